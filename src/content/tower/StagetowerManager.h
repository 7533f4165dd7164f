#pragma once
// The tower: a climb of numbered floors, each one battle. Faction 0 is the general tower, always
// open; the faction towers (1 to 6) admit only heroes of their faction, open on given weekdays and
// may limit the floors cleared per day. The manager holds the selected tower, the floors cleared
// today per tower, the other players standing on the selected tower's floors and the last floor
// information shown; it runs the five Tower calls and answers the troop editor, the battle set-up
// and the tower screens. The player's floor per tower is the account's (towerFloors), written
// back from the begin and finish replies.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/tower/TowerTexts.h"
#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "model/ContentType.h"
#include "model/define/PlayerRecords.h"
#include "model/define/SProperty.h"
#include "net/protocol/TowerRecords.h"
#include "tables/rows/TowerTables.h"

// What the tower asks of the layers above it; until they are installed a caller gets the neutral
// value written beside it.
namespace TowerHooks {
// UnlockManager::IsUnlockContent: false (locked) until installed.
inline engine::Hook<bool(ContentType)> IsUnlockContent{"TowerHooks::IsUnlockContent"};
// Opens the tower list with its doors (false) or the selected tower's floor screen (true) on the
// front layer; nothing until the tower screens install it.
inline engine::Hook<void(bool floorScreen)> OpenTowerScreen{"TowerHooks::OpenTowerScreen"};
}  // namespace TowerHooks

class StagetowerManager : public Singleton::Data::SingletonData<StagetowerManager> {
 public:
  using Faction = ZKShare::Define::Faction;
  using Records = SharedList<Shared<ZKShare::Define::STowerRecord>>;
  using Users = SharedList<Shared<ZKShare::Define::STowerUser>>;
  using Floor = TableData::TableData_Towerfloor;
  static constexpr int32_t kFactionCount = 7;  // the general tower and six factions

  // The selected tower: 0 the general tower, 1 to 6 the faction towers.
  int32_t m_factionType = 0;
  // Floors cleared today per tower, factions 0 to 6.
  std::map<int32_t, int32_t> m_challengeCountDic;
  // The other players on each floor of the selected tower, from the last Tower/Others reply.
  std::map<int32_t, std::vector<Shared<ZKShare::Define::STowerUser>>> OtherTowerUsers;
  // Set by a won floor; the floor screen plays its clear once and clears it.
  bool m_showClearEffect = false;
  // The last floor information shown, kept to show again after one of its replays.
  Records m_lisReplayTowerRecord;
  std::string m_sReplayReward;
  int32_t m_nReplayBttleID = 0;

  // Raised with every Tower/Ranking reply.
  static inline engine::Signal<const ServerProtocol::ResTowerRanking&> OnChangeTowerRanking;

  // ---- Queries and settings ----
  void SetFactionType(int32_t faction) { m_factionType = faction; }
  Faction GetCurFaction() const { return static_cast<Faction>(m_factionType); }
  int32_t GetCurFactionToInt() const { return m_factionType; }
  // The player's floor of the tower; 1 when the account's list has no entry for it.
  static int32_t GetFactionFloor(int32_t faction);
  // The player's floor of the selected tower; 1 when the account's list has no entry for it.
  int32_t GetCurFloor() const;
  const Floor* GetCurStageTower() const;
  const Floor* FindStageTower(int32_t floorId) const {
    return FindStageTower(m_factionType, floorId);
  }
  static const Floor* FindStageTower(int32_t faction, int32_t floorId);
  const Floor* FindLast() const;
  // The content named by the selected tower's ContentId; StageTower when the row or name is
  // missing.
  ContentType GetCurContentType() const;
  // Whether a floor of the selected tower may be fought today: no daily limit, or the floors
  // climbed today (m_challengeCountDic, the general tower's too) below it.
  bool IsChallengeCurTower() const;
  // 0 for a faction without a count, the largest int for the general tower, else the count.
  int32_t GetChallengeCount(int32_t faction) const;
  // The login's counts: position i is faction i + 1 (the general tower is not set).
  void SetChallengeCount(const SharedList<int32_t>& counts);
  // The daily reset: each tower with a row is at 0 on an open day, at its daily limit on a
  // closed one (so it refuses battles for the rest of the day).
  void ResetChallengeCount();
  // Whether a tower of these open days is open today (server time): "ALL" any day, else the
  // three-letter day names in "[MON,WED]"; an empty text is never open.
  static bool IsUnlockDay(std::string_view enterDay);
  // The tower of the faction; open when the tower table has no row for it.
  static bool IsUnlockDay(int32_t faction);
  // Whether the troop may enter the selected tower: any troop in the general tower; in a faction
  // tower every hero (own, else rented) is of its faction. Ids of 0 or below are empty slots.
  bool IsAccurateFactionHeros(const std::vector<int32_t>& heroIds) const;
  // The tower list (when the faction towers are unlocked) or the general tower's floor screen;
  // with `directTowerPopup` the selected tower's floor screen.
  void OpenTowerPopup(bool directTowerPopup);
  bool GetIsShowClearEffect() const { return m_showClearEffect; }
  void SetIsShowClearEffect(bool enable) { m_showClearEffect = enable; }
  void SetLastReplayTowerData(Records records, std::string reward, int32_t battleId);
  std::tuple<Records, std::string, int32_t> GetLastReplayTowerData() const {
    return {m_lisReplayTowerRecord, m_sReplayReward, m_nReplayBttleID};
  }
  // Every known floor's list emptied, then each user appended to its floor's list.
  void LoadOtherTowerUsers(const Users& users);

  // ---- Requests (each with the loading mark; each reply calls its own request's callback; a
  // failed reply changes nothing and calls nobody) ----
  // Tower/Begin with the troop's hero-id text: the reply's currencies and items applied, the
  // player's floor of the selected tower stored, the general tower's start logged, then the
  // callback gets the reply (the battle set-up takes the heroes and the seed from it).
  void Send_BeginStageTower(std::string heroids,
                            std::function<void(Shared<ServerProtocol::ResTowerBegin>)> callback);
  // Tower/Finish of a won floor: the general tower's end logged with the floor just won, the
  // lending counts, the new floor, the wallet and gain applied, today's count up by one, the
  // callback with the gain, the clear effect due.
  using FinishFailed = std::function<void(int32_t code)>;
  void Send_StageTowerEnd(std::string playdata, std::string statistics, int64_t lcp,
                          std::string hpmps,
                          std::function<void(Shared<ZKShare::Define::SProperty>)> callback,
                          FinishFailed failed = nullptr);
  // Tower/Ranking: the reply reaches the subscribers OnChangeTowerRanking has when it is sent.
  void Send_StageTowerRank();
  // Tower/Others: LoadOtherTowerUsers, then the callback with the same list.
  void Send_StageTowerOthers(std::function<void(Users)> callback);
  // Tower/Info of a floor: the callback with its records.
  void Send_StageTowerInfo(int32_t floor, std::function<void(Records)> callback);

 protected:
  bool InitInstance() override;
  void ReleaseInstance() override { OnChangeTowerRanking.clear(); }

 private:
  // The tower row of a faction; none when the table has none.
  static const TableData::TableData_Tower* TowerRow(int32_t faction);
};
