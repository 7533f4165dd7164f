#pragma once
// The events' state as battles read it: whether the prepared guild-hunt battle is the event boss,
// the current event boss and its begin request. The event screens and timers build on it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/define/ContentRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "net/protocol/EventRecords.h"
#include "tables/rows/EventBossTables.h"

class EventManager : public Singleton::Data::SingletonData<EventManager> {
 public:
  bool m_eventBossBattle = false;
  int32_t m_nCurrentBossIndex = 0;

  // The reward step of the current event boss's reward group for a total damage
  // (TableData::GetEventBossRewardStep); kept until the next call; none without steps.
  const TableData::TableData_Eventbossreward* GetEventBossHuntingRewardData(int64_t damage);

  // The passes the player holds; a campaign or tower finish that unlocks one adds it.
  SharedList<Shared<ZKShare::Define::SPass>> m_passList =
      MakeSharedList<Shared<ZKShare::Define::SPass>>();
  void AddPass(Shared<ZKShare::Define::SPass> pass) {
    if (pass) m_passList->push_back(std::move(pass));
  }
  // A premium pass bought: the held passes of that event become premium; an id below 1 (a package
  // without a pass) changes nothing.
  void SetPassPremium(int32_t eventId) {
    if (eventId < 1) return;
    for (const auto& pass : *m_passList) {
      if (pass && pass->eventid == eventId) pass->premium = true;
    }
  }

  // The event pass points granted for clearing a labyrinth floor; nothing when no event grants
  // any. The event passes fill m_mazeClearFloorPassPoints by floor.
  SharedList<Shared<ZKShare::Define::SPassPoint>> GetMazeClearFloorRewardBySPass(
      int32_t floor) const {
    auto found = m_mazeClearFloorPassPoints.find(floor);
    return found == m_mazeClearFloorPassPoints.end() ? nullptr : found->second;
  }
  std::map<int32_t, SharedList<Shared<ZKShare::Define::SPassPoint>>> m_mazeClearFloorPassPoints;

  // Event/Begin with the current boss and the troop's hero-id text; the callback gets the reply.
  void Send_BossBegin(std::string heroids,
                      std::function<void(Shared<ServerProtocol::ResEventBegin>)> callback);
  // Event/Replay of a recorded event-boss fight, as the guild boss's: the callback gets the reply;
  // a failed request reaches no callback.
  void Send_BossReplay(std::string replayId,
                       std::function<void(Shared<ServerProtocol::ResEventReplay>)> callback);

 protected:
  Shared<const TableData::TableData_Eventbossreward> m_BossRewardStep;

  bool InitInstance() override { return true; }
  void ReleaseInstance() override {
    m_passList = MakeSharedList<Shared<ZKShare::Define::SPass>>();
    m_mazeClearFloorPassPoints.clear();
  }

  // ---- The event boss's records, reward tiers and finish (EventManager_Boss.cpp) ----
 public:
  using BossTier = Shared<const TableData::TableData_Eventbossreward>;

  // The player's event boss records (tries left today, last damage) from the login; may be none.
  SharedList<Shared<ZKShare::Define::SEventBoss>> m_eventBossList;
  void SetEventBossData(SharedList<Shared<ZKShare::Define::SEventBoss>> eventBossList) {
    m_eventBossList = std::move(eventBossList);
  }
  // The record of that boss index; none without one or without records.
  Shared<ZKShare::Define::SEventBoss> FindEventBoss(int32_t index) const;

  // The next tier of a reward group to reach with a damage: the first whose threshold exceeds it,
  // else the tier beyond the last; none for a group without rows.
  static BossTier GetEventBossHuntingRewardData(int32_t rewardId, int64_t damage);
  // The tier of a reward group a damage has reached: the last whose threshold it reaches, the
  // first when it reaches none, the tier beyond the last when it reaches all; none without rows.
  static BossTier GetEventBossHuntingRewardDataByPrev(int32_t hutingRewardID, int64_t damage);
  // The tier reached in the current boss's reward group (m_nCurrentBossIndex); none without its
  // row or tiers.
  BossTier GetEventBossHuntingRewardDataByPrev(int64_t damage) const;
  // The tier beyond prev: its index, group and threshold, the step number one higher, no
  // rewards; none for none.
  static BossTier CreateDummyTable(const TableData::TableData_Eventbossreward* prev);

  // Event/Finish of the current boss's battle: the reply's wallet and gain, the hired heroes'
  // counts, then the current boss's record gets the tries left and the damage truncated to 64
  // bits; action with the gain. A failed request reaches only `failed` with its code.
  void Send_BossFinish(std::string statistics, std::string playData, int64_t lcp,
                       std::string hpmps, double bossTotalDamage,
                       std::function<void(Shared<ZKShare::Define::SProperty>)> action,
                       std::function<void(int32_t)> failed = nullptr);
};
