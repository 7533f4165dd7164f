#pragma once
// The account popup, opened from the player's information: one row per sign-in provider to link
// (Google only is offered), the log-out button (for a guest: sign in with another account) and,
// for an account tied to a provider, the deletion request. A finished link attempt closes it.

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/controls.h"
#include "model/DefineDravSDK.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

// One provider row: its name, icon, the linked address (masked) and the link button.
class AccountPlatformEntity : public engine::Component {
 public:
  using DravLoginType = DRAVSDK::DefineDravSDK::DravLoginType;

  engine::Ref<LocalizeString> m_PlatformName, m_Email, m_ConversionButtonStr;
  engine::Ref<AtlasImage> m_PlatformIcon;
  engine::Ref<engine::ui::Button> m_ConversionButton;
  DravLoginType eLoginType = DravLoginType::None;
  std::string strMail;

  // An address as shown: every character after the first and before the first "@" becomes "*";
  // a text without "@" (or starting with it) stays as it is.
  static std::string MaskMail(const std::string& mail);

  void InitializeEntity(DravLoginType type, std::string mail);
  // Name, icon, button and address from the provider's link state.
  void SetView();
  // A guest signs in with the provider and attaches it; a provider account links one more.
  void OnClick_Link();
};

class OptionAccountPlatform : public engine::Component {
 public:
  std::vector<engine::Ref<AccountPlatformEntity>> m_liAccountPlatform;  // Google, then Apple
  std::map<AccountPlatformEntity::DravLoginType, std::string> dicPlatformMail;

  // Rows from the linked addresses; the Apple row is then hidden.
  void Initialize();
};

class OptionAccountSettingsPopup : public PopupBase {
 public:
  engine::Ref<OptionAccountPlatform> m_platformGrid;
  engine::Ref<LocalizeString> m_loginButtonLocalize;
  engine::Ref<engine::SceneObject> m_accountDeleteButton;

  // The delete button and the log-out label from the current login type.
  void InitializePopup();
  void OnClickAccountLogin();
  // Asks, then sends the account's deletion request; nothing for a guest.
  void OnClickAccountDelete();
  void OnExit() override;

  // Shows the popup on the Front layer, initialized.
  static void Open();
  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override;

 private:
  void OnRefresh();
  void Unsubscribe();
};
