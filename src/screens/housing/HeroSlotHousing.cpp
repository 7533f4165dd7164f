/*
 * Fills a housing hero row with its name and floor badge, and builds the row's template. Register
 * hands BuildHeroSlotHousing to the template registry; the builder wires the label and badge
 * references that InitHousingSlot later fills for a hero.
 */
#include "screens/housing/HeroSlotHousing.h"

#include <string>
#include <utility>

#include "content/housing/HousingManager.h"
#include "engine/assets/templates.h"
#include "ui/popups/PopupTemplates.h"

void HeroSlotHousing::InitHousingSlot(Shared<SHero> hero, int32_t floor,
                                      std::function<void(Shared<SHero>)> callback) {
  // The base slot takes the hero first, because the name below is read from m_baseInfo.
  Init(std::move(hero), std::move(callback));
  if (LocalizeString* name = m_name.get()) {
    if (m_baseInfo)
      name->SetLocaleKey(m_baseInfo->Name);
    else
      name->SetCustomText("");
  }
  if (LocalizeString* label = m_floor.get())
    label->SetLocaleKey("ui_housing_floor", {std::to_string(floor)});
  // Floor 0 hides the badge. With floor 2 shown, a hero on 2 gets the yellow tint and one on 3
  // plain white.
  if (engine::ui::Image* badge = m_floorBg.get()) {
    badge->object().set_active(floor > 0);
    badge->color = floor == HousingManager::Instance()->GetFloor() ? kShownFloorColor
                                                                   : engine::Color{1, 1, 1, 1};
  }
}

namespace {

// The slot 150 x 150 with the name under it and the floor badge over its top right corner.
void BuildHeroSlotHousing(engine::SceneObject& root) {
  auto* slot = HeroSlotTemplates::Build<HeroSlotHousing>(root);
  slot->m_name = PopupTemplates::Label(root, "Name", {0, -95}, {170, 36});
  engine::SceneObject* badge = PopupTemplates::Child(root, "FloorBg", {45, 60}, {70, 36});
  auto* image = badge->add_component<engine::ui::Image>();
  // Leaves taps on the badge to the slot beneath.
  image->raycast_target = false;
  slot->m_floorBg = image;
  slot->m_floor = PopupTemplates::Label(*badge, "Floor", {0, 0}, {66, 32});
  badge->set_active(false);
}

}  // namespace

void HeroSlotHousing::Register() { engine::TemplateRegistry::add(kTemplate, BuildHeroSlotHousing); }
