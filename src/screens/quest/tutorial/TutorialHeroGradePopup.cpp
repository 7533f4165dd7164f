/*
 * Builds and fills a popup showing a rare, an epic and a slime hero side by side. Register ties
 * the builder to the template name, the builder creates the slots and icon rows, and InitPopup
 * then puts the fixed heroes into those slots.
 */
#include "screens/quest/tutorial/TutorialHeroGradePopup.h"

#include "engine/assets/templates.h"
#include "engine/core/world.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

void BuildHeroGradePopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  auto* popup = PopupTemplates::DimmedWindow<TutorialHeroGradePopup>(root);
  engine::SceneObject* main = Child(root, "Main", {0, 0}, {900, 500});
  popup->m_rareGradeIconParent = Child(*main, "RareGrade", {-250, 150}, {300, 60});
  popup->m_epicGradeIconParent = Child(*main, "EpicGrade", {0, 150}, {300, 60});
  // Each row pairs an object's name and x position with the popup member that receives its slot,
  // so the loop can fill them all alike. The "EpicHero" row, for example, builds a slot at (0,
  // -50) and stores it in m_epicHeroSlot.
  const struct {
    const char* name;
    float x;
    engine::Ref<HeroSlot> TutorialHeroGradePopup::*slot;
  } slots[] = {{"RareHero", -250, &TutorialHeroGradePopup::m_rareHeroSlot},
               {"EpicHero", 0, &TutorialHeroGradePopup::m_epicHeroSlot},
               {"SlimeHero", 250, &TutorialHeroGradePopup::m_slimeHeroSlot}};
  for (const auto& s : slots) {
    engine::SceneObject* o = Child(*main, s.name, {s.x, -50}, {150, 150});
    popup->*s.slot = HeroSlotTemplates::Build<HeroSlot>(*o);
  }
}

// Only the children go; the parent stays, so the popup can be filled again.
void DestroyChildren(const engine::Ref<engine::SceneObject>& parent) {
  engine::SceneObject* p = parent.get();
  if (!p) return;
  for (engine::SceneObject* child : p->children()) {
    if (child) engine::destroy(child);
  }
}

}  // namespace

void TutorialHeroGradePopup::InitPopup() {
  // Clearing first keeps icons from an earlier showing out of the rows.
  Clear();
  SetHeroSlot(m_rareHeroSlot.get(), kRareHero);
  SetHeroSlot(m_epicHeroSlot.get(), kEpicHero);
  SetHeroSlot(m_slimeHeroSlot.get(), kSlimeHero);
}

void TutorialHeroGradePopup::Clear() {
  DestroyChildren(m_rareGradeIconParent);
  DestroyChildren(m_epicGradeIconParent);
}

void TutorialHeroGradePopup::SetHeroSlot(HeroSlot* target, int32_t tableId) {
  // A slot the template did not set is skipped, and the others are still filled.
  if (!target) return;
  target->Init(TableManager::Unit::Base::Find(tableId), nullptr);
}

void TutorialHeroGradePopup::Register() {
  engine::TemplateRegistry::add(kTemplate, BuildHeroGradePopup);
  GuiManager::RegisterWindow<TutorialHeroGradePopup>();
}
