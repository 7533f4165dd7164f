// The dungeon's reward lists and capped amounts, the coin reward records, the progress percents,
// the open-condition texts and the toasts of a random-reward tile.

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/dungeon/DungeonManager.h"
#include "core/Localize.h"
#include "engine/base/format.h"
#include "tables/rewards/Helper_Reward.h"

namespace D = ZKShare::Define;
using DefineDungeon::GridPoint;
using DefineDungeon::TILETYPE;

namespace {

// A percent of 100 or more reads as exactly 100.
float DungeonRewardsWhole(float percent) {
  // The tolerance is the smallest positive float, so in practice this asks whether the percent has
  // reached 100: 99.5 stays 99.5, while 104 becomes 100.
  return 100.0f - percent <= std::numeric_limits<float>::denorm_min() ? 100.0f : percent;
}

const TableData::TableData_Dungeonreward* DungeonRewardsFirstAt(int32_t dungeonID, GridPoint p) {
  // The row stays owned by the table; the caller gets a plain pointer, or null when the tile has
  // no reward row.
  const auto* rows = TableManager::Dungeon::DungeonReward::FindMany(dungeonID, p.x, p.y);
  return rows && !rows->empty() ? rows->front().get() : nullptr;
}

}  // namespace

RewardList DungeonManager::ReadRewards(std::string_view text) {
  // Text that does not read as rewards gives an empty list, so callers need no error path.
  return Helper_Reward::ReturnRewards(text, 0, 0).value_or(RewardList{});
}

// ---- Reward lists -------------------------------------------------------------------------------

RewardList DungeonManager::GetTileRewardList(int32_t dungeonID, GridPoint point) const {
  RewardList out;
  if (const auto* rows =
          TableManager::Dungeon::DungeonReward::FindMany(dungeonID, point.x, point.y))
    for (const auto& row : *rows) {
      // One tile can have several rows and one row several rewards. All are joined in table order,
      // and IsAllReceivedCoinReward relies on the total number.
      RewardList more = ReadRewards(row->Reward);
      out.insert(out.end(), more.begin(), more.end());
    }
  return out;
}

RewardList DungeonManager::GetTileRewardList(int32_t dungeonID, TILETYPE tileType) const {
  RewardList out;
  if (const auto* rows = TableManager::Dungeon::DungeonReward::FindMany(dungeonID))
    for (const auto& row : *rows) {
      // The table does not filter by tile type, so each row's position is looked up on the map and
      // rows on other tiles are skipped.
      if (GetTileType(dungeonID, {row->PositionX, row->PositionY}) != tileType) continue;
      RewardList more = ReadRewards(row->Reward);
      out.insert(out.end(), more.begin(), more.end());
    }
  return out;
}

std::vector<GridPoint> DungeonManager::GetRewardPointList(int32_t dungeonID,
                                                          TILETYPE tileType) const {
  std::vector<GridPoint> out;
  if (const auto* rows = TableManager::Dungeon::DungeonReward::FindMany(dungeonID))
    for (const auto& row : *rows) {
      const GridPoint point{row->PositionX, row->PositionY};
      // Several reward rows can share a position; the search keeps each point once, in the order
      // of its first row.
      if (GetTileType(dungeonID, point) == tileType && std::ranges::find(out, point) == out.end())
        out.push_back(point);
    }
  return out;
}

std::string DungeonManager::GetOpenTrigger(int32_t dungeonID, GridPoint point) const {
  // Just the first row of the tile is asked, so a condition on a later row has no effect here.
  const auto* row = DungeonRewardsFirstAt(dungeonID, point);
  return row ? row->OpenCondition : std::string();
}

// ---- Dungeon coin limit -------------------------------------------------------------------------

int64_t DungeonManager::GetLeftGainDungeonCoin(int32_t dungeonId) const {
  const auto* row = TableManager::Dungeon::Find(dungeonId);
  const auto gained = m_dungeonCoinGainValueDic.find(dungeonId);
  // May be negative when more was gained than the limit allows: a limit of 500 with 620 gained
  // gives -120. Code that turns this into an amount has to clamp it at 0, as CutRewardLimitCoin
  // and GetBattleReward do. A dungeon without a row counts as limit 0.
  return (row ? row->DungeonCoinLimit : 0) -
         (gained == m_dungeonCoinGainValueDic.end() ? 0 : gained->second);
}

int64_t DungeonManager::GetGainDungeonCoin(int32_t dungeonId) const {
  const auto* row = TableManager::Dungeon::Find(dungeonId);
  const auto gained = m_dungeonCoinGainValueDic.find(dungeonId);
  // The gain is capped for display, so 620 gained under a limit of 500 reads as 500.
  return std::min<int64_t>(row ? row->DungeonCoinLimit : 0,
                           gained == m_dungeonCoinGainValueDic.end() ? 0 : gained->second);
}

// Works on its own copy of the list and caps the first dungeon coin entry; other rewards pass
// through unchanged.
RewardList DungeonManager::CutRewardLimitCoin(RewardList cutTarget) const {
  const auto coin = std::ranges::find_if(cutTarget, [](const Rewards& r) {
    return r.wealth == D::Wealth::CURRENCY && r.Currency.CurrencyType == D::Currency::DUNGEONCOIN;
  });
  const int64_t left = GetLeftGainDungeonCoin(m_dungeonID);
  // The end test has to come first, because the amount is read through the iterator.
  if (coin == cutTarget.end() || coin->Currency.Amount <= left) return cutTarget;
  Rewards capped;
  capped.wealth = D::Wealth::CURRENCY;
  capped.Currency.CurrencyType = D::Currency::DUNGEONCOIN;
  // With 30 left, a reward of 50 becomes 30. With -120 left it becomes 0, and the entry stays in
  // the list with that amount.
  capped.Currency.Amount = std::max<int64_t>(left, 0);
  *coin = capped;
  return cutTarget;
}

RewardList DungeonManager::GetBattleRewards() const {
  const auto* row = GetCurrDungeonData();
  return CutRewardLimitCoin(row ? ReadRewards(row->BattleReward) : RewardList{});
}

RewardList DungeonManager::GetBattleBossRewards() const {
  const auto* row = GetCurrDungeonData();
  RewardList out = CutRewardLimitCoin(row ? ReadRewards(row->BossBattleReward) : RewardList{});
  // The key is added after the cut, as it does not count towards the coin limit.
  if (row && row->WallKeyUse) {
    Rewards key;
    key.wealth = D::Wealth::DUNGEONITEM;
    key.DungeonItem = {DefineDungeon::KEY_INDEX, 1};
    out.push_back(key);
  }
  return out;
}

Shared<D::SProperty> DungeonManager::GetBattleReward() const {
  const auto* row = GetCurrDungeonData();
  if (!row) return nullptr;
  // Any tile type other than BATTLE takes the boss text, so the party must be standing on one of
  // the two battle tiles for the result to fit.
  const std::string& text =
      GetTileType() == TILETYPE::BATTLE ? row->BattleReward : row->BossBattleReward;
  auto bag = D::SProperty::FromRewards(text, 1);
  // Checked before value() is taken; a text that does not read is reported and gives null.
  if (!bag.ok()) {
    DataFault("battle reward of dungeon " + std::to_string(row->DungeonID) + " does not read");
    return nullptr;
  }
  Shared<D::SProperty> out = std::move(bag).value();
  // The outer maximum handles an overdrawn limit: with 50 coins and -120 left, the minimum is -120
  // and the result 0.
  if (out && out->currency)
    out->currency->dungeoncoin = std::max<int64_t>(
        std::min(out->currency->dungeoncoin, GetLeftGainDungeonCoin(m_dungeonID)), 0);
  return out;
}

// ---- Coin reward records ------------------------------------------------------------------------

int32_t DungeonManager::GetReceivedCoinRewardCount(GridPoint point) const {
  const auto found = m_coinRewardDic.find(point);
  return found == m_coinRewardDic.end() ? 0 : static_cast<int32_t>(found->second.size());
}

bool DungeonManager::IsReceivedCoinReward(GridPoint point, int32_t index) const {
  const auto found = m_coinRewardDic.find(point);
  return found != m_coinRewardDic.end() &&
         std::ranges::find(found->second, index) != found->second.end();
}

bool DungeonManager::IsAllReceivedCoinReward(GridPoint point) const {
  // A tile without rewards counts as fully received, since 0 >= 0 holds.
  return static_cast<size_t>(GetReceivedCoinRewardCount(point)) >=
         GetTileRewardList(m_dungeonID, point).size();
}

// The index arrives counting from 1 and is stored counting from 0, while the record's text keeps
// the original number. Index 3 is stored as 2 and noted as the point's text followed by "_3".
void DungeonManager::AddCoinRewardData(GridPoint point, int32_t index) {
  std::vector<int32_t>& received = m_coinRewardDic[point];
  // A repeated index returns before the record is touched, so neither list gets a duplicate.
  if (std::ranges::find(received, index - 1) != received.end()) return;
  received.push_back(index - 1);
  if (D::SDungeon* record = FindUnlockRecord(m_dungeonID)) {
    // The record outlives the single run: the next Send_DungeonExploreStart fills the received
    // coin rewards from this list.
    if (!record->coinrewardrecvs) record->coinrewardrecvs = MakeSharedList<std::string>();
    record->coinrewardrecvs->push_back(DefineDungeon::PointToText(point) + "_" +
                                       std::to_string(index));
  }
}

// ---- Progress percents --------------------------------------------------------------------------

float DungeonManager::GetDungeonProgressPercent(int32_t dungeonID, bool isBest) const {
  if (isBest) return GetBestDungeonProgressPercent(dungeonID);
  const auto found = m_dungeonProgressDic.find(dungeonID);
  return found == m_dungeonProgressDic.end() ? 0.0f : found->second;
}

float DungeonManager::GetBestDungeonProgressPercent(int32_t dungeonID) const {
  const auto found = m_dungeonBestProgressDic.find(dungeonID);
  // Capped at 100 on reading, whereas the current percent above is returned just as stored.
  return found == m_dungeonBestProgressDic.end() ? 0.0f : DungeonRewardsWhole(found->second);
}

float DungeonManager::FindRewardPercent(int32_t dungeonId) const {
  // Works for the dungeon being explored, as the tile list and the used tiles belong to it. The
  // empty test also prevents a division by zero.
  if (dungeonId != m_dungeonID || m_conditionRewardList.empty()) return 0.0f;
  // Received condition rewards are marked as used tiles, so counting those gives the share: 2 of 8
  // tiles make 25 percent.
  const auto used =
      std::ranges::count_if(m_conditionRewardList, [this](GridPoint p) { return IsUseTile(p); });
  return DungeonRewardsWhole(static_cast<float>(used) /
                             static_cast<float>(m_conditionRewardList.size()) * 100.0f);
}

// ---- Open conditions ----------------------------------------------------------------------------

std::string DungeonManager::GetDescDungeonRewardOpenCondition(std::string_view trigger) const {
  std::optional<DefineDungeon::OpenCondition> condition = DefineDungeon::ReadOpenCondition(trigger);
  if (!condition) return {};
  // The buff total goes behind the parameters read from the trigger, so the text must expect it
  // last. With 10 attack and 5 defence the added parameter is "15".
  if (condition->addsBuff) condition->params.push_back(std::to_string(m_buffs.atk + m_buffs.def));
  return Localize::TextOrKey(condition->key, condition->params);
}

// ---- Random-reward toasts -----------------------------------------------------------------------

void DungeonManager::ShowSmallReward() {
  const auto* row = GetCurrDungeonData();
  // Without a dungeon row the limits are 0, so neither gold nor hero experience counts as open.
  const int32_t goldLimit = row ? row->DailyGoldLimit : 0;
  const int32_t expLimit = row ? row->DailyHeroExpLimit : 0;
  const auto& made = m_dungeonRandomRewardLimitData;
  const bool goldOpen = made.makeGold < goldLimit;
  const bool expOpen = made.makeHeroExp < expLimit;
  const bool coinOpen = GetLeftGainDungeonCoin(m_dungeonID) > 0;
  const auto toast = [](const char* key, std::vector<std::string> params) {
    if (DungeonUi* ui = Ui())
      ui->ShowToast(key, 2.0f, std::move(params), DefineDungeon::DUNGEON_TOAST_Y);
  };
  // No reward came, so the toast explains which limit was reached. If gold, hero experience and
  // coins are all still open, nothing is shown.
  if (!m_rewardResponse) {
    if (!goldOpen && !expOpen && !coinOpen) {
      toast("toast_dungeon_randomreard_all_limit", {});
    } else if (goldOpen && expOpen) {
      if (!coinOpen) toast("toast_dungeon_coin_limit", {});
    } else if (goldOpen) {
      // Gold is still open here, so it is hero experience that has run out and is named.
      toast("toast_dungeon_daily_randomreward_limit", {Localize::TextOrKey("ui_localize_heroexp")});
    } else {
      toast("toast_dungeon_daily_randomreward_limit", {Localize::TextOrKey("ui_localize_gold")});
    }
    // Leaves before the event below, whose listeners therefore get a reward that is not null.
    return;
  }
  if (const auto& currency = m_rewardResponse->currency) {
    const auto count = [&toast](const char* name, int32_t madeValue, int32_t limit) {
      toast("toast_dungeon_daily_randomreward_count",
            {Localize::TextOrKey(name), engine::format("{0:N0}", madeValue),
             engine::format("{0:N0}", limit)});
    };
    // One toast at most: gold comes first, and hero experience is named just when the bag holds no
    // gold.
    if (currency->gold != 0) {
      count("ui_localize_gold", made.makeGold, goldLimit);
    } else if (currency->heroexp != 0) {
      count("ui_localize_heroexp", made.makeHeroExp, expLimit);
    }
  }
  // Raised for a reward of any content, including one that showed no toast, such as coins alone.
  OnShowSmallReward.raise(m_rewardResponse);
}
