#pragma once
// A row of the housing hero list: a hero slot with the hero's name and, for a hero placed in the
// house, a badge with the floor it stands on, tinted when that is the floor shown.

#include <cstdint>
#include <functional>

#include "engine/base/shared.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class HeroSlotHousing : public HeroSlot {
 public:
  static constexpr const char* kTemplate = "UI/Slot/HeroSlotHousing";
  // The badge's tint on the floor shown.
  static constexpr engine::Color kShownFloorColor{1, 1, 0.5f, 1};

  engine::Ref<LocalizeString> m_name;
  engine::Ref<LocalizeString> m_floor;
  engine::Ref<engine::ui::Image> m_floorBg;

  // The hero's slot, its name and the badge of `floor` (none for 0: not placed).
  void InitHousingSlot(Shared<SHero> hero, int32_t floor,
                       std::function<void(Shared<SHero>)> callback);

  // Registers the row template.
  static void Register();
};

class ScrollContent_HeroSlotHousing : public ScrollContent<HeroSlotHousing> {};
