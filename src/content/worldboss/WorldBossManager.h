#pragma once
// The world boss: out on the first seven days of a 14-day cycle counted from the server date, one
// boss index per open day. The manager derives today's boss from the server clock, keeps the
// server's record of the player's progress on it (damage, tries, missions), the bosses fought,
// the banner and tutorial switches and the mission red dots, and sends the four world-boss calls.
// The battle set-up reads today's step row and sends the begin request through it; the boss
// screen, its missions and the result popup build on it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/ContentType.h"
#include "model/define/ContentRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SProperty.h"
#include "net/protocol/WorldBossRecords.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

// What the world boss asks of the layers above it; until they are installed a caller gets the
// neutral value written beside it.
namespace WorldBossHooks {
// UnlockManager::IsUnlockContent: false (locked) until installed.
inline engine::Hook<bool(ContentType)> IsUnlockContent{"WorldBossHooks::IsUnlockContent"};
// The HP of the battle's default stats of a unit (its table id, level, grade and tier); 0 until
// the battle installs it.
inline engine::Hook<double(int32_t unitID, int32_t level, int32_t grade, int32_t tier)>
    DefaultStatHp{"WorldBossHooks::DefaultStatHp"};
// Opens the boss screen, or the mission popup of a boss index, on the front layer; nothing until
// the world-boss screens install them.
inline engine::Hook<void()> OpenBossPopup{"WorldBossHooks::OpenBossPopup"};
inline engine::Hook<void(int32_t bossIndex)> OpenMissionPopup{"WorldBossHooks::OpenMissionPopup"};
}  // namespace WorldBossHooks

class WorldBossManager : public Singleton::Data::SingletonData<WorldBossManager> {
 public:
  // Today's schedule, rebuilt in place by Compute.
  struct BossData {
    // Subtracted in the boss index.
    int32_t OFFSET = 2;
    // Today's boss; negative in the first days of the schedule.
    int32_t bossIndex = 0;
    // Today's step, 1 to 14: the key of the step row.
    int32_t stepId = 0;
    bool isOpen = false;
    // Yesterday's boss is listed as closed today.
    bool isConnectDay = false;
    // The boss that can be fought now, and the boss whose missions can still be claimed.
    std::vector<int32_t> openList;
    std::vector<int32_t> closeList;
    // From the whole days d between 2021-10-18 00:00 and now: c = d mod 14 is the day of the
    // cycle; the boss is out while c < 7, its index 7 (d div 14) + c - OFFSET and its step c + 1;
    // on days 1 to 7 of the cycle yesterday's boss is closed.
    void Compute(engine::DateTime now);
  };

  // ---- Schedule and today's boss ----
  // The schedule again from the server clock; the daily reset runs it before the day change.
  void UpdateCurrentBossData();
  int32_t GetCurrBossIndex() const { return m_bossData.bossIndex; }
  int32_t GetCurrBossStepID() const { return m_bossData.stepId; }
  const std::vector<int32_t>& GetOpenBossList() const { return m_bossData.openList; }
  const std::vector<int32_t>& GetCloseBossList() const { return m_bossData.closeList; }
  const BossData& GetWorldBossTableData() const { return m_bossData; }
  // Today's step row, or any step's; none when the step has no row.
  const TableData::TableData_Worldbossstep* GetWorldBossStepTableData() const {
    return GetWorldBossStepTableData(m_bossData.stepId);
  }
  static const TableData::TableData_Worldbossstep* GetWorldBossStepTableData(int32_t stepId);
  // Today's step row's values; 0 or empty without the row.
  int32_t GetBattleID() const;
  int32_t GetBossID() const;
  int32_t GetBossLevel() const;
  int32_t GetBossGrade() const;
  std::string GetBossStepReward() const;
  std::string GetBossBasicReward() const;
  // The boss's full HP at a step: the HP of its default stats at its level's tier, truncated; 0
  // without the step row.
  static int64_t GetBossHp(int32_t step);
  // The mission rows of today's boss (today's step), else of yesterday's (the step before).
  const std::vector<Shared<const TableData::TableData_Worldbossmission>>&
  GetWorldBossMissionTableData(int32_t index) const;
  // The time to the next server midnight while a boss is out; zero else.
  engine::TimeSpan GetExpireTime() const;

  // ---- The server's record ----
  const Shared<ZKShare::Define::SWorldBoss>& GetBossData() const { return m_currBossData; }
  // The record's values; false, 0 and none before the first Enter reply.
  bool GetClear() const { return m_currBossData && m_currBossData->clear; }
  int64_t GetDamage() const { return m_currBossData ? m_currBossData->damage : 0; }
  SharedList<Shared<ZKShare::Define::SMainQuest>> GetMissionList() const {
    return m_currBossData ? m_currBossData->missions : nullptr;
  }

  // ---- Visibility, switches and red dots ----
  // The content is unlocked and a boss is out (or listed as closed).
  bool IsEmergence() const;
  bool IsShowCloseBoss() const;
  // The first open boss whose banner this device has not shown: its banner and tutorial are
  // marked shown. False while the banner is off or no boss is out.
  bool IsShowBanner();
  // The first open boss whose tutorial this device has not shown, marked only with update.
  bool IsShowTutorial(bool update);
  void SetBanner(bool enable) { m_bannerEnable = enable; }
  bool IsAttackBoss(int32_t index) const;
  void SetAttackBossIndex(const SharedList<int32_t>& list);
  // Appended unless fought already.
  void AddAttackBossIndex(int32_t index);
  // A missing list is an empty one.
  void SetMissionReddot(const SharedList<int32_t>& list);
  void SetMissionReddot(int32_t bossIdx, bool enable);
  // False while the content is locked.
  bool IsMissionReddot(int32_t idx) const;

  // ---- Requests ----
  // A negative index is today's boss. A closed boss's index opens its mission popup after the
  // Enter reply; an open one the boss screen; nothing while no boss is out.
  void OpenPopup(int32_t index);
  // WorldBoss/Enter: the reply's record kept (a reply without one keeps the last), then the
  // callback.
  void Send_Enter(int32_t index, std::function<void()> callback);
  // WorldBoss/Take of a mission: the wallet and the gain applied and shown, the mission at its
  // position in the record replaced by the reply's, then the callback.
  void Send_Take(int32_t listIndex, int32_t bossIndex, int32_t index,
                 std::function<void()> callBack);
  // WorldBoss/Begin with today's boss and the troop's hero-id text; the callback gets the reply.
  void Send_BeginBattle(std::string heroids,
                        std::function<void(Shared<ServerProtocol::ResWorldBossBegin>)> callback);
  // WorldBoss/Finish (no boss index, no damage): the wallet and the gain applied, today's boss
  // fought, the record replaced, then the callback with the gain. A failure reaches `failed`.
  void Send_FinishBattle(std::string statistics, std::string playData, int64_t lcp,
                         std::string HpMps, double damage, bool isWin,
                         std::function<void(Shared<ZKShare::Define::SProperty>)> callBack,
                         std::function<void(int32_t)> failed = nullptr);

  // ---- State ----
  Shared<ZKShare::Define::SWorldBoss> m_currBossData;
  std::vector<int32_t> m_attackBossIndexList;
  // While off neither the banner nor the tutorial is offered (the return from a boss battle).
  bool m_bannerEnable = true;
  std::vector<int32_t> m_missionReddots;
  BossData m_bossData;

 protected:
  bool InitInstance() override {
    UpdateCurrentBossData();
    return true;
  }
  void ReleaseInstance() override {}
};
