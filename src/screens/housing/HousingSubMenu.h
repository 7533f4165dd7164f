#pragma once
// The drop-down menu of the housing screen: the furniture shop, the inventory's furniture, the
// saved layouts, the sweep, the hero selection, the effects, the furniture summon behind the black
// wipe, a random house's visit and the guest book. Every button closes the drop-down.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "screens/housing/HousingEditWindow.h"

class HousingSubMenu : public engine::Component {
 public:
  static constexpr const char* kTemplate = "UI/Housing/HousingSubMenu";

  engine::Ref<engine::SceneObject> m_parent;
  engine::Ref<HousingEditWindow> m_housingEditWindow;

  void InitMenu(HousingEditWindow* housingEditWindow);
  void HideMenu();
  void BindEvent() {}
  void RemoveEvent() {}
  void OnClickShop();
  void OnClickInven();
  // The saved layouts: the list fetched (a stored list answers at once, then the fresh one), the
  // edit window in save view and the popup opened; its closing leaves save view and the preview.
  void OnClickSave();
  void OnClickSweep();
  void OnClickHeroSelect();
  void OnClickEffect();
  void OnClickFurnitureGacha();
  void OnClickRandom();
  void OnClickGuestBook();

  static void Register();
};
