/*
 * Turns the account's VIP points into a row of the Vip table at each query and derives levels,
 * thresholds and bonuses from it. Rewards take another path: a list of claimable levels is
 * replaced at login, extended by level-ups and shortened when a claim's reply arrives. The popup
 * is reached through an installed VipUi, looked up again at each use.
 */
#include "content/vip/VIPManager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "account/AccountManager.h"
#include "content/ContentRequests.h"
#include "engine/core/hook.h"
#include "net/protocol/CashShopRecords.h"
#include "tables/registry/Config.h"
#include "tables/registry/Shop.h"
#include "tables/rewards/Helper_Reward.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

namespace {

engine::HookSlot<VipUi> g_InstalledUi{"VIPManager::Ui"};
engine::HookSlot<VipUi>& InstalledUi() { return g_InstalledUi; }

const VIPManager::Row& EmptyRow() {
  // Static, because callers receive a reference that must outlive the call.
  static const VIPManager::Row empty{};
  return empty;
}

const auto& Rows() { return TableManager::VIP::FindAll(); }

bool IsVipOn() { return TableManager::Config::FindInt("VipShow") != 0; }

int32_t Saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The running sum of VIPLevelUpPoint at the current row: the first sum above the points, the
// whole sum when none is.
int64_t RunningSumAtPoints(int32_t points) {
  int64_t sum = 0;
  for (const auto& row : Rows()) {
    if (!row) continue;
    sum += row->VIPLevelUpPoint;
    // The comparison is strict. With rows of 100, 200 and 300, 150 points stop at 300 (100 is
    // passed, 300 is above), and exactly 100 points also give 300, since reaching a sum already
    // means the next level.
    if (points < sum) break;
  }
  return sum;
}

}  // namespace

void VIPManager::SetUi(std::shared_ptr<VipUi> ui) { InstalledUi() = std::move(ui); }
VipUi* VIPManager::Ui() { return InstalledUi().get(); }

void VIPManager::ReleaseInstance() {
  m_showCoroutine.stop();
  m_rewardList.clear();
  // The signal is static and would otherwise keep its listeners after the instance is released.
  OnReceiveReward.clear();
}

// ---- Level and thresholds ----

const VIPManager::Row& VIPManager::GetCurrentVipTableData() {
  if (!IsVipOn()) return EmptyRow();
  // An empty table has no current row: it answers the empty row, level 0.
  const Row* row = TableData::VipRowOfPoints(Rows(), GetVipPoint());
  return row ? *row : EmptyRow();
}

int32_t VIPManager::GetVipMaxLevel() { return static_cast<int32_t>(Rows().size()); }

const VIPManager::Row& VIPManager::GetVipTableData(int32_t vipLevel) {
  const Row* row = TableData::VipRowOfLevel(Rows(), vipLevel);
  return row ? *row : EmptyRow();
}

int32_t VIPManager::GetVipPoint() { return AccountManager::Instance()->GetVipPoint(); }

int32_t VIPManager::GetCurrentVipAccPoint() {
  if (!IsVipOn()) return 0;
  return Saturate(RunningSumAtPoints(GetVipPoint()));
}

int32_t VIPManager::GetAccVipPoint(int32_t level) {
  if (level < 0 || !IsVipOn()) return 0;
  int64_t sum = 0;
  int32_t position = 0;
  for (const auto& row : Rows()) {
    // The position is compared before it is incremented, so level 1 adds rows 0 and 1 and stops at
    // position 2. A missing row still takes up a position.
    if (position++ > level) break;
    if (row) sum += row->VIPLevelUpPoint;
  }
  return Saturate(sum);
}

int32_t VIPManager::GetPrevVipPoint() {
  const int32_t level = GetVipLevel();
  // The row's VIPLevel is used here as a table position, so that column has to match the row
  // order. At level 2 with rows of 100, 200 and 300 the answer is 300, the sum of rows 0 and 1.
  return level == 0 ? 0 : GetAccVipPoint(level - 1);
}

float VIPManager::GetIdleGoldAddPercent() {
  return static_cast<float>(GetCurrentVipTableData().StageIdleGold) / 100.0f;
}
float VIPManager::GetIdleHeroExpAddPercent() {
  return static_cast<float>(GetCurrentVipTableData().StageIdleHeroexp) / 100.0f;
}
float VIPManager::GetMazeBattleGoldAddPercent() {
  return static_cast<float>(GetCurrentVipTableData().MazeBattleGold) / 100.0f;
}

// ---- Rewards ----

std::optional<RewardList> VIPManager::GetVipReward(int32_t vipLevel) {
  const Row* row = TableData::VipRowOfLevel(Rows(), std::min(vipLevel, GetVipMaxLevel() - 1));
  if (!row) return std::nullopt;
  std::optional<RewardList> rewards = Helper_Reward::ReturnRewards(row->VIPReward, 0, 0);
  // An empty list is turned into none, so callers need only test the optional.
  if (rewards && rewards->empty()) return std::nullopt;
  return rewards;
}

bool VIPManager::IsReward(int32_t vipLevel) const {
  return std::ranges::find(m_rewardList, vipLevel) != m_rewardList.end();
}

void VIPManager::AddRewardVIP(std::vector<int32_t> levels) {
  m_rewardList = std::move(levels);
  const int32_t count = GetVipMaxLevel();
  for (int32_t level = 0; level < count; ++level) {
    // The loop runs over table levels rather than over m_rewardList, so erasing from the list
    // cannot disturb it. std::erase also removes duplicates of the level.
    if (IsReward(level) && !GetVipReward(level)) std::erase(m_rewardList, level);
  }
}

void VIPManager::AddRewardVIP(int32_t level) {
  // A level already listed returns before the start below, so a repeated call neither adds a
  // duplicate nor restarts a running wait.
  if (!GetVipReward(level) || IsReward(level)) return;
  m_rewardList.push_back(level);
  m_showCoroutine.start(*this, CoWaitShowVip(), "CoWaitShowVip");
}

engine::Sequence VIPManager::CoWaitShowVip() {
  // Two frames pass before the first check for a popup in the way. Ui() is read again on each pass
  // and before the opening, so a UI removed meanwhile ends the wait without a popup.
  co_await engine::next_frame();
  co_await engine::next_frame();
  while (Ui() && Ui()->IsPopupInTheWay()) co_await engine::next_frame();
  if (VipUi* ui = Ui()) ui->ShowVipRewardPopup(true);
}

void VIPManager::ChangeVipLevel(int32_t prev, int32_t now) {
  AccountManager& account = Account();
  // Only the difference between the two rows is applied, so collections already used stay used: 3
  // left, with FastIdleCount going from 1 to 2, gives 4. The sum is 64-bit so it cannot overflow
  // before Saturate.
  const int64_t remaining = int64_t{account.GetFastIdleCount()} +
                            GetVipTableData(now).FastIdleCount -
                            GetVipTableData(prev).FastIdleCount;
  account.UpdateFastIdleCount(Saturate(remaining));
}

void VIPManager::Send_RewardVip(int32_t vipLevel, Callback callBack) {
  if (!IsReward(vipLevel)) return;
  Net().Send_VIPReward(
      true, Proto::ReqCashShopVIPReward(Account().UserToken(), vipLevel),
      [this, vipLevel, callBack = std::move(callBack)](Shared<Proto::ResCashShopVIPReward> res) {
        Helper_Reward::UpdateReward(res->currency, res->gain);
        // The table's reward of the level is what the popup shows, whatever the reply's gain.
        if (std::optional<RewardList> rewards = GetVipReward(vipLevel))
          Helper_Reward::ShowReward(std::move(*rewards), nullptr);
        // Removed before the callback and the signal, so a listener that asks IsReward or
        // GetRewardCount already sees the claim done.
        std::erase(m_rewardList, vipLevel);
        Call(callBack);
        OnReceiveReward.raise();
      });
}
