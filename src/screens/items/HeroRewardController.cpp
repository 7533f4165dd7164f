/*
 * Condenses a list of received heroes into counted entries and feeds them to a scrolling list row
 * by row. InitRewards stores the entries before it starts the list, because Count() and the row
 * handler both read m_tHeroes. SetScrollLimit works from the same count, so it needs the entries
 * in place when it is called. The callbacks hold a Ref to the controller and check it before use.
 */
#include "screens/items/HeroRewardController.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/heroes/HeroPromoteManager.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "ui/widgets/InfoPopups.h"
#include "ui/widgets/ItemRewardGroup.h"

std::vector<HeroRewardController::HeroRewardCount> HeroRewardController::GroupHeroes(
    const std::vector<SHero>& heroes) {
  // Searching the entries found so far keeps first-met order: kinds A, B, A give A with 2, then B
  // with 1.
  std::vector<HeroRewardCount> out;
  for (const SHero& hero : heroes) {
    auto same = [&](const HeroRewardCount& e) {
      return e.hero.tableid == hero.tableid && e.hero.grade == hero.grade &&
             e.hero.level == hero.level;
    };
    if (auto it = std::find_if(out.begin(), out.end(), same); it != out.end()) {
      ++it->amount;
    } else {
      // The first hero of a kind stands for the whole entry; later ones only raise the amount.
      out.push_back({hero, 1});
    }
  }
  return out;
}

void HeroRewardController::InitRewards(const std::vector<SHero>& heroes) {
  m_tHeroes = GroupHeroes(heroes);
  ScrollContents_HeroRewards* list = scrollContentsHeroRewards.get();
  if (!list) return;
  list->eventItemUpdate = [self = engine::Ref<HeroRewardController>(this)](int32_t index,
                                                                           HeroSlotRewrad* slot) {
    if (HeroRewardController* c = self.get()) c->HandlerHeroReward(index, slot);
  };
  list->TryListUpdate(Count());
  list->SelectedItemIndex(0);
}

void HeroRewardController::SetScrollLimit() {
  if (ScrollContents_HeroRewards* list = scrollContentsHeroRewards.get())
    SetRewardScrollLimit(*list, Count());
}

void HeroRewardController::HandlerHeroReward(int32_t index, HeroSlotRewrad* slot) {
  if (!slot || index < 0 || index >= Count()) return;
  const HeroRewardCount& entry = m_tHeroes[static_cast<size_t>(index)];
  // The slot gets its own copy of the hero, so a later tap does not depend on m_tHeroes staying
  // unchanged.
  auto hero = std::make_shared<SHero>(entry.hero);
  slot->Init(hero, [self = engine::Ref<HeroRewardController>(this)](Shared<SHero> tapped) {
    HeroRewardController* c = self.get();
    if (c && tapped) c->HandlerHeroSlotClick(*tapped);
  });
  if (entry.amount > 1)
    slot->SetAmount(entry.amount, engine::ui::TextAnchor::MiddleRight, kAmountFontSize);
  slot->SetLongPressEvent([tableid = hero->tableid, grade = hero->grade] {
    InfoPopups::Request("HeroManagePopup", "InitalizeInfo",
                        std::to_string(tableid) + "," + std::to_string(grade));
  });
}

void HeroRewardController::HandlerHeroSlotClick(const SHero& hero) {
  HeroPromoteManager::OpenHeroRewardWindow(hero);
}
