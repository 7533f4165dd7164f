#pragma once
// The gender mark of the player's profile: one icon per gender (none, male, female), the chosen one
// marked and at full opacity, the others at 0.7. Confirm sends the account's current profile with
// the chosen gender through Account/UpdateProfile, also when it did not change; the popup closes
// once the account shows the gender it sent.

#include <vector>

#include "account/UserData.h"
#include "engine/core/scene_object.h"
#include "screens/options/ProfileChangePopup.h"
#include "ui/widgets/AtlasImage.h"

class OptionChangeGenderPopup : public ProfileChangePopup {
 public:
  // The opacity of the icons not chosen.
  static constexpr float kOtherOpacity = 0.7f;

  // Both indexed by the gender value.
  std::vector<engine::Ref<engine::SceneObject>> m_obSelectImage;
  std::vector<engine::Ref<AtlasImage>> m_obSelectIcon;
  // The profile confirm sends.
  SProfile sUpdateProfile;

  // The icon of gender `index` pressed: its mark and full opacity, the profile to send.
  void OnClick_Gender(int32_t index);
  // The confirm button.
  void Send_UpdateProfile();
  void OnExit() override;

  // Shows the popup on the Front layer.
  static void Open();
  static void Register();

 protected:
  void OnEnter() override;
  bool ShowsSentChange() const override;
  void OnChangeShown() override { OnExit(); }
};
