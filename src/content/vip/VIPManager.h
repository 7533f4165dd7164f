#pragma once
// The VIP level: the account's VIP points walked through the Vip table, and the level's switches
// and bonuses that the battle HUD, the arena, bounty, the guild boss, the race, idle rewards and
// the hero slots read. Every query reads the points and the rows at the moment of the call, so a
// change of points shows at the next query; the queries keep no state and are static.
//
// A row's position in the table is its level (the first row is level 0). The current row is the
// first whose running sum of VIPLevelUpPoint exceeds the points, the last row when none does. The
// configuration integer "VipShow" 0 switches VIP off: the current row is then an empty row (level
// 0, every switch off, every bonus 0). An empty table also answers the empty row.
//
// The manager also keeps the levels whose one-time reward can still be claimed (the login list,
// grown by level-ups, shrunk by claims), claims a reward (CashShop/VIPReward), and after a level-up
// to a level with a reward opens the VIP reward popup once no purchase notice or reward popup is in
// the way. The popup is the screens' (VipUi, installed by them): this layer never includes the UI.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/ResonanceVipTables.h"

// What the manager asks of the screens: whether a popup the VIP reward popup waits for (the
// purchase notice, the reward popup) is shown, and the VIP reward popup opened with its level-up
// presentation. The VIP screens install it; tests use RecordingVipUi.
class VipUi {
 public:
  virtual ~VipUi() = default;
  virtual bool IsPopupInTheWay() = 0;
  virtual void ShowVipRewardPopup(bool showUnlock) = 0;
};

class VIPManager : public Singleton::Component::SingletonComponent<VIPManager> {
 public:
  using Row = TableData::TableData_Vip;
  using Callback = std::function<void()>;

  // Raised after a claimed reward has been applied.
  static inline engine::Signal<> OnReceiveReward;

  static void SetUi(std::shared_ptr<VipUi> ui);
  static VipUi* Ui();

  // ---- Level and thresholds ----
  // The current row; the empty row when VIP is off or the table is empty.
  static const Row& GetCurrentVipTableData();
  static int32_t GetVipLevel() { return GetCurrentVipTableData().VIPLevel; }
  // The number of levels (rows).
  static int32_t GetVipMaxLevel();
  // The row of a level clamped into the table, whatever "VipShow" says; the empty row for an
  // empty table.
  static const Row& GetVipTableData(int32_t vipLevel);
  static int32_t GetVipPoint();
  // The points at which the level after the current one begins (the sum of every row at the top
  // level); 0 when VIP is off or the table is empty.
  static int32_t GetCurrentVipAccPoint();
  // The sum of VIPLevelUpPoint over rows 0 .. level (every row from the last on); 0 below 0 or
  // when VIP is off.
  static int32_t GetAccVipPoint(int32_t level);
  // The points at which the current level began: 0 at level 0.
  static int32_t GetPrevVipPoint();

  // ---- Switches and bonuses of the current row ----
  static bool IsUnlockBattleAccelx3() { return GetCurrentVipTableData().UnlockBattleAccelx3; }
  static bool IsUnlockBattleAccelx4() { return GetCurrentVipTableData().UnlockBattleAccelx4; }
  static bool IsUnlockBountyAuto() { return GetCurrentVipTableData().UnlockBountyAutofill; }
  static bool IsUnlockArenaBattleSkip() { return GetCurrentVipTableData().UnlockArenaBattleSkip; }
  static bool IsUnlockGuildBossSweep() { return GetCurrentVipTableData().HuntingFast; }
  static bool IsUnlockRaceSkip() { return GetCurrentVipTableData().UnlockRaceSkip; }
  static int32_t GetFastIdleAddCount() { return GetCurrentVipTableData().FastIdleCount; }
  // Hours added to the idle time cap.
  static int32_t GetIdleAddMaxTime() { return GetCurrentVipTableData().StageIdleTimeUp; }
  static int32_t GetGuildHuntingAddCount() { return GetCurrentVipTableData().HuntingCountUp; }
  static int32_t GetArenaDailyFree() { return GetCurrentVipTableData().ArenaDailyFree; }
  static int32_t GetArenaLimitRewardCount() { return GetCurrentVipTableData().ArenaWinRewardCount; }
  static int32_t GetAddHeroSlotCount() { return GetCurrentVipTableData().HeroSlotCount; }
  // The percent columns as fractions.
  static float GetIdleGoldAddPercent();
  static float GetIdleHeroExpAddPercent();
  static float GetMazeBattleGoldAddPercent();

  // ---- Rewards ----
  // The one-time reward of the row min(level, count - 1), whatever "VipShow" says; none for an
  // empty reward text (or table).
  static std::optional<RewardList> GetVipReward(int32_t vipLevel);
  bool IsReward(int32_t vipLevel) const;
  int32_t GetRewardCount() const { return static_cast<int32_t>(m_rewardList.size()); }
  const std::vector<int32_t>& RewardLevels() const { return m_rewardList; }
  // Login: the server's list of claimable levels, without the table's levels that have no reward
  // (levels beyond the table stay).
  void AddRewardVIP(std::vector<int32_t> levels);
  // Level-up: a level with a reward not yet listed is added and the popup wait (re)started, so
  // several level-ups in a row open one popup.
  void AddRewardVIP(int32_t level);
  // The remaining fast idle collections follow the change of the level's FastIdleCount.
  static void ChangeVipLevel(int32_t prev, int32_t now);
  // Claims one listed level's reward (nothing for a level not listed): the reply's wallet and gain
  // applied, the table's reward of the level shown, the level removed, then the callback and
  // OnReceiveReward. A refused claim changes nothing.
  void Send_RewardVip(int32_t vipLevel, Callback callBack);

  // Whether the popup wait runs.
  bool IsWaitingToShowVip() const { return m_showCoroutine.running(); }

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override;

 private:
  engine::Sequence CoWaitShowVip();

  std::vector<int32_t> m_rewardList;
  engine::SequenceSlot m_showCoroutine;
};
