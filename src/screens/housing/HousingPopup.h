#pragma once
// The house: the full-screen window that holds the housing camera, the floor field and the edit
// window, shows the player's gold, stars and dismantle currency, draws the wall pieces of the
// upper floors and leaves in up to three back presses (a visit, then edit mode, then the house
// itself behind the black wipe). Every opener shows it and calls InitPopup, also when it is
// already open, to build the house anew for the owner or floor the manager now shows.

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AmountSlot.h"

class HousingEditWindow;
class HousingField;

class HousingPopup : public PopupBase {
 public:
  engine::Ref<HousingEditWindow> m_editWindow;
  engine::Ref<engine::SceneObject> m_camera;
  engine::Ref<HousingField> m_mainField;
  engine::Ref<AmountSlot> m_goldAmount;
  engine::Ref<AmountSlot> m_starAmount;
  engine::Ref<AmountSlot> m_slimeAmount;
  // The wall pieces of the upper floors.
  std::vector<engine::Ref<engine::SceneObject>> m_walls;
  engine::Ref<engine::SceneObject> m_bg;

  // The background's place on the first floor and how far it moves down per extra wall piece.
  static constexpr float kBackgroundX = 10.0f;
  static constexpr float kBackgroundY = 160.0f;
  static constexpr float kWallHeight = 557.0f;

  // The house data released and the pooled objects given back, then the field and the edit
  // window started on the shown floor, subscribed once.
  void InitPopup();
  // As many upper-floor wall pieces as floors below the shown one, two at most.
  void HandleChangeFloor();
  void HandleChangeInfo();
  void OnClickHelp();
  void OnExit() override;

  // The window, its template and the lobby's opener.
  static void Register();

 protected:
  void OnLeave() override;
  void OnDelete() override;

 private:
  void BindEvent();
  void RemoveEvent();
};
