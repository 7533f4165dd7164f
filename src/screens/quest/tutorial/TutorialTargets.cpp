// The tutorial's target finders, one per button type, each on the class of the screen that shows
// it. "From the last" walks the scene's objects of the kind from the last to the first; inactive
// objects are never examined.
#include <string>
#include <vector>

#include "content/campaign/StageManager.h"
#include "content/quest/tutorial/TutorialData.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "screens/battle/world/UnitStatusBar.h"
#include "screens/bounty/BountyDispatchPopup.h"
#include "screens/bounty/BountySupportPopups.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/guild/war/GuildWarEditWindow.h"
#include "screens/heroes/troops/TroopCharacterViewGroup_New.h"
#include "screens/heroes/ui/HeroEquipmentWindow.h"
#include "screens/heroes/ui/HeroSlot.h"
#include "screens/housing/HousingObjectSimpleMenu.h"
#include "screens/quest/tutorial/TutorialWindow.h"
#include "ui/windows/GuiManager.h"

namespace {

// The whole text as a decimal number; 0 when empty or not a number.
int32_t ParseId(const std::string& name) { return engine::parse_int32(name).value_or(0); }

template <class T>
std::vector<T*> Active() {
  return engine::find_objects_of_type<T>(false);
}

template <class T, class Pred>
T* LastWhere(Pred pred) {
  std::vector<T*> all = Active<T>();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    if (pred(**it)) return *it;
  }
  return nullptr;
}

engine::SceneObject* ObjectOf(engine::Component* c) { return c ? &c->object() : nullptr; }

// No fitting slot: the first slot of the scene, deselected; none without a slot.
engine::SceneObject* FirstSlotDeselected() {
  HeroSlotInventory* first = engine::find_object_of_type<HeroSlotInventory>(false);
  if (!first) return nullptr;
  first->SetSelected(false);
  return &first->object();
}

HeroSlotInventory* HeroSlotById(int32_t id) {
  std::vector<HeroSlotInventory*> all = Active<HeroSlotInventory>();
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    HeroSlotInventory* slot = *it;
    if (id != 0) {
      if (slot->GetUnitTableID() != id) continue;
      // A selected slot of the hero is clicked once (its own click handling) and taken.
      if (slot->IsSelected) slot->OnClick();
      return slot;
    }
    if (!slot->IsSelected) return slot;
  }
  return nullptr;
}

engine::SceneObject* FindHeroSlot(const std::string& name) {
  const int32_t id = ParseId(name);
  HeroSlotInventory* slot = HeroSlotById(id);
  if (!slot && id != 0) slot = HeroSlotById(0);
  return slot ? &slot->object() : FirstSlotDeselected();
}

engine::SceneObject* FindHeroSlotByGrade(const std::string& name) {
  const int32_t grade = ParseId(name);
  if (grade <= 0) return FindHeroSlot(name);
  HeroSlotInventory* slot = LastWhere<HeroSlotInventory>(
      [grade](const HeroSlotInventory& s) { return !s.IsSelected && s.GetUnitGrade() == grade; });
  return slot ? &slot->object() : FirstSlotDeselected();
}

engine::SceneObject* FindEquipUpHeroSlot(const std::string&) {
  return ObjectOf(LastWhere<HeroSlotInventory>([](const HeroSlotInventory& s) {
    const auto& hero = s.GetSHero();
    if (!hero || !hero->equips) return false;
    for (const auto& equip : *hero->equips) {
      if (equip && TutorialRequirementEquipUp::IsUpgradeable(equip->tableid)) return true;
    }
    return false;
  }));
}

engine::SceneObject* FindUnitBattleStatusSlot(const std::string&) {
  return ObjectOf(LastWhere<UnitBattleStatusSlot>(
      [](const UnitBattleStatusSlot& s) { return s.IsReadySkill(); }));
}

engine::SceneObject* FindTroopCharacter(const std::string&) {
  return ObjectOf(LastWhere<TroopCharacterViewEntity>(
      [](const TroopCharacterViewEntity& e) { return !e.IsEmpty; }));
}

engine::SceneObject* FindChapterPoint(const std::string&) {
  const int32_t chapter = StageManager::Instance()->GetCurrentChapterNumber();
  for (ChapterPoint* point : Active<ChapterPoint>()) {
    if (point->m_nChapterID == chapter) return &point->object();
  }
  return nullptr;
}

engine::SceneObject* FindAscendSlot(const std::string&) {
  return ObjectOf(LastWhere<HeroSlot>([](const HeroSlot&) { return true; }));
}

engine::SceneObject* FindBRankOverItem(const std::string&) {
  return ObjectOf(LastWhere<HeroEquipmentSlot>([](const HeroEquipmentSlot& s) {
    return TutorialRequirementEquipUp::IsUpgradeable(s.Equip().tableid);
  }));
}

engine::SceneObject* FindBountyHelpSlot(const std::string&) {
  BountyDispatchSupportEntity* entity = LastWhere<BountyDispatchSupportEntity>(
      [](const BountyDispatchSupportEntity& e) { return e.IsEmpty() && e.GetHeroSlotBounty(); });
  return entity ? &entity->GetHeroSlotBounty()->object() : nullptr;
}

engine::SceneObject* FindBountyHelpSelectSlot(const std::string&) {
  GuiManager* gui = GuiManager::Instance();
  auto* popup = gui ? gui->Find<BountyDispatchSupportSelectPopup>() : nullptr;
  if (!popup || !popup->object().active_in_hierarchy()) return nullptr;
  std::vector<HeroSlotBounty*> slots =
      popup->object().components_in_children<HeroSlotBounty>(false);
  return slots.empty() ? nullptr : &slots.front()->object();
}

engine::SceneObject* FindGuildWarEditSlot(const std::string&) {
  return ObjectOf(
      LastWhere<HeroGuildWarEditSlot>([](const HeroGuildWarEditSlot&) { return true; }));
}

// The storage row of the edit panel showing the furniture id of the name.
// With a furniture id, the shown slot of that furniture; without one, or when no shown slot holds
// it, the scene's last storage slot, shown or not (the step still points into the storage list).
engine::SceneObject* FindHousingStorageSlot(const std::string& name) {
  if (const int32_t id = ParseId(name); id != 0) {
    if (auto* slot = LastWhere<HousingStorageSlot>(
            [id](const HousingStorageSlot& s) { return s.GetTableId() == id; }))
      return &slot->object();
  }
  const std::vector<HousingStorageSlot*> all =
      engine::find_objects_of_type<HousingStorageSlot>(true);
  return all.empty() ? nullptr : &all.back()->object();
}

engine::SceneObject* FindUnique(const std::string& name) {
  if (name.empty()) return nullptr;
  engine::World* world = engine::World::current();
  return world ? world->find_object(name) : nullptr;
}

using Finder = engine::SceneObject* (*)(const std::string& name);
struct FinderRow {
  TutorialButtonType type;
  Finder finder;
};

// The housing storage slot's finder joins the table with that slot.
constexpr FinderRow kFinders[] = {
    {TutorialButtonType::Unique, FindUnique},
    {TutorialButtonType::Spot, FindUnique},
    {TutorialButtonType::HeroSlotInventory, FindHeroSlot},
    {TutorialButtonType::HeroSlotInventory_Grade, FindHeroSlotByGrade},
    {TutorialButtonType::EquipUpHeroSlotInventory, FindEquipUpHeroSlot},
    {TutorialButtonType::UnitBattleStatusSlot, FindUnitBattleStatusSlot},
    {TutorialButtonType::TroopCharacterViewEntity, FindTroopCharacter},
    {TutorialButtonType::AnotherChapterPoint, FindChapterPoint},
    {TutorialButtonType::AscendSlot, FindAscendSlot},
    {TutorialButtonType::BRankOverItem, FindBRankOverItem},
    {TutorialButtonType::BountyHelp, FindBountyHelpSlot},
    {TutorialButtonType::BountyHelpSelectSlot, FindBountyHelpSelectSlot},
    {TutorialButtonType::HeroGuildWarEditSlot, FindGuildWarEditSlot},
    {TutorialButtonType::HousingStorageSlot, FindHousingStorageSlot},
};

}  // namespace

engine::SceneObject* FindTutorialTarget(TutorialButtonType type, const std::string& name) {
  for (const FinderRow& row : kFinders) {
    if (row.type == type) return row.finder(name);
  }
  return nullptr;
}
