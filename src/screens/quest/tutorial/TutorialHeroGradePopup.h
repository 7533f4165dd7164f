#pragma once
// A small explanatory popup of the hero grades: three fixed hero types side by side, a rare one,
// an epic one and the slime, each as a plain hero slot. A tutorial step shows it as its template.

#include <cstdint>

#include "engine/core/scene_object.h"
#include "ui/popups/PopupBase.h"

class HeroSlot;

class TutorialHeroGradePopup : public PopupBase {
 public:
  static constexpr const char* kTemplate = "TutorialHeroGradePopup";
  static constexpr int32_t kRareHero = 3;
  static constexpr int32_t kEpicHero = 20;
  static constexpr int32_t kSlimeHero = 901;

  engine::Ref<engine::SceneObject> m_rareGradeIconParent;
  engine::Ref<engine::SceneObject> m_epicGradeIconParent;
  engine::Ref<HeroSlot> m_rareHeroSlot;
  engine::Ref<HeroSlot> m_epicHeroSlot;
  engine::Ref<HeroSlot> m_slimeHeroSlot;

  void InitPopup();
  // Destroys every grade icon under the two parents.
  void Clear();
  // The hero type's unit row in the slot, without click; nothing for a missing slot.
  static void SetHeroSlot(HeroSlot* target, int32_t tableId);

  static void Register();

 protected:
  void OnEnter() override { InitPopup(); }
};
