/*
 * Feeds a scrolling list from one stored reward vector. The rewards are arranged and stored, then
 * the list is told their count, and its rows are filled through an update handler that reads the
 * vector by index. That handler is installed on the list only while the component is enabled.
 */
#include "ui/widgets/TableRewardController.h"

#include <algorithm>

#include "tables/rewards/Helper_Reward.h"
#include "ui/widgets/ItemRewardGroup.h"

using ZKShare::Define::Wealth;

RewardList TableRewardController::Arrange(RewardList rewards, bool combine) {
  if (combine) Helper_Reward::CombineRewardList(rewards, true);
  RewardList heroes;
  auto isHero = [](const Rewards& r) { return r.wealth == Wealth::HERO; };
  std::copy_if(rewards.begin(), rewards.end(), std::back_inserter(heroes), isHero);
  rewards.erase(std::remove_if(rewards.begin(), rewards.end(), isHero), rewards.end());
  const size_t firstHero = rewards.size();
  // A hero entry without a unit counts as id 0, so such entries merge with each other when their
  // grades match.
  auto unitId = [](const Rewards& r) { return r.Hero.tUnit ? r.Hero.tUnit->ID : 0; };
  for (const Rewards& hero : heroes) {
    // The search covers only the heroes appended so far. Amounts 1, 1 and 2 of heroes A, B and A
    // in one grade end as A with 3, then B with 1.
    auto same =
        std::find_if(rewards.begin() + static_cast<std::ptrdiff_t>(firstHero), rewards.end(),
                     [&](const Rewards& r) {
                       return unitId(r) == unitId(hero) && r.Hero.Grade() == hero.Hero.Grade();
                     });
    if (same != rewards.end()) {
      same->Hero.Amount += hero.Hero.Amount;
    } else {
      rewards.push_back(hero);
    }
  }
  return rewards;
}

void TableRewardController::InitTableReward(RewardList rewards, bool combine) {
  // Stored before the list update, because the row handler checks its index against Count().
  m_liRewards = Arrange(std::move(rewards), combine);
  if (ScrollContent_StageReward* list = m_ScrollContent.get()) {
    list->TryListUpdate(Count());
    list->SelectedItemIndex(0);
  }
}

void TableRewardController::SetScrollLimit() {
  if (ScrollContent_StageReward* list = m_ScrollContent.get()) SetRewardScrollLimit(*list, Count());
}

void TableRewardController::on_enable() {
  if (ScrollContent_StageReward* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<TableRewardController>(this)](
                                int32_t index, ItemTableRewardSlot* row) {
      TableRewardController* c = self.get();
      if (!c || !row || index < 0 || index >= c->Count()) return;
      row->InitializeBox(c->m_liRewards[static_cast<size_t>(index)]);
    };
  }
}

void TableRewardController::on_disable() {
  if (ScrollContent_StageReward* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
}
