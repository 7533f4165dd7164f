#pragma once
// The hero view of the reward popup: the received heroes as a recycled list of hero slots, equal
// heroes (same tableid, grade and level) sharing one slot with their count. A long press on a
// slot opens the hero's information, a tap the hero result window.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/widgets/ScrollContent.h"

// A hero slot of the reward list; nothing of its own.
class HeroSlotRewrad : public HeroSlot {};

class ScrollContents_HeroRewards : public ScrollContent<HeroSlotRewrad> {};

class HeroRewardController : public engine::Component {
 public:
  using SHero = ZKShare::Define::SHero;

  // One row: the first hero of its kind and how many of the kind were received.
  struct HeroRewardCount {
    SHero hero;
    int64_t amount = 0;
  };

  // The row template of the list.
  static constexpr const char* kRowTemplate = "UI/Slot/HeroSlotRewrad";
  // A count above 1 is shown at the slot's middle right in this font size.
  static constexpr int kAmountFontSize = 24;

  engine::Ref<ScrollContents_HeroRewards> scrollContentsHeroRewards;
  std::vector<HeroRewardCount> m_tHeroes;

  // One entry per kind in the order first met, then one row per entry, scrolled to the first.
  void InitRewards(const std::vector<SHero>& heroes);
  // One row high up to 5 entries (centred), two from 6 (laid out from the left).
  void SetScrollLimit();
  int32_t Count() const { return static_cast<int32_t>(m_tHeroes.size()); }
  void HandlerHeroReward(int32_t index, HeroSlotRewrad* slot);
  // A tap: the hero result window of the hero.
  void HandlerHeroSlotClick(const SHero& hero);

  // The entries of a list of heroes: equal in tableid, grade and level counts one entry up.
  static std::vector<HeroRewardCount> GroupHeroes(const std::vector<SHero>& heroes);
};
