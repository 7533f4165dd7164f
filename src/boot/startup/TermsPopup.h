#pragma once
// The terms popup, asked once per device after the first login: the mandatory consents (terms
// and privacy), the optional push consents (general, night) and an accept-all switch; confirm is
// usable only while every mandatory consent is on. The back key does nothing here.
//
// Its two links open the privacy and terms pages of the gate reply only when they are absolute
// http or https addresses.

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "ui/popups/PopupBase.h"

class TermsPopup : public PopupBase {
 public:
  struct TermToggle {
    engine::Ref<engine::ui::Toggle> toggle;
    bool isOn = false;
  };

  engine::Ref<engine::ui::Toggle> m_ToggleAll;
  std::vector<TermToggle> m_liTermToggle;
  std::vector<TermToggle> m_liPushToggle;
  engine::Ref<engine::ui::Button> m_ConfirmButton;
  std::function<void()> OnAgreeCallback;
  bool bIsAllToggleCheck = false;

  void InitializePopup(std::function<void()> cbAgree);
  void RefreshButtonEnable();
  void OnClick_Privacy();
  void OnClick_Terms();
  void OnClick_Confirm();
  // The push-choice text with today's date ("MM-dd-yyyy" in English, else "yyyy-MM-dd").
  static std::string GetAgreePush(bool isNight, bool isAgree);
  // The back key and close buttons: nothing.
  void OnExit() override {}

  // Registers the template "UI/Popup/TermsPopup" and the window.
  static void Register();

 private:
  void SetToggle();
  void OnToggleAll(bool on);
  void OnToggleOne(TermToggle* entry, bool on);
  bool AllOn() const;
  static void OpenPage(size_t which);
};

// The row of login provider buttons on the title.
class LoginPlatformView : public engine::Component {
 public:
  struct PlatformButton {
    int32_t platform = 0;  // StartupLoginType
    engine::Ref<engine::ui::Button> button;
  };
  std::vector<PlatformButton> m_liPlatformButton;

  // Hides the first Apple button; every button logs in through its provider when tapped.
  void InitializePlatform();
};
