#pragma once
// The nickname change: the input prefilled with the current nickname, the premium currency owned
// and the price (free while the account's free change is unused, else the basic table's
// NICK_EDIT_DIA), the checks of the typed name, then Account/UpdateNickName, at once when free and
// after a yes/no box otherwise. The popup closes when the account reports the new nickname. In its
// forced form, which the arena screens open while the free change is unused, both close buttons
// are hidden and closing (the back key too) is refused until a change succeeds.

#include <cstddef>
#include <string>

#include "engine/ui/controls.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class OptionChangeNickNamePopup : public PopupBase {
 public:
  engine::Ref<engine::ui::InputField> m_inputField;
  engine::Ref<engine::SceneObject> m_TopExitButton, m_BottomExitButton;
  engine::Ref<LocalizeString> m_textNeedMoney, m_useMoney;
  // The forced form: closing is refused.
  bool m_bDefenseExit = false;

  // Called right after the popup is shown; with `bDefenseExit` the forced form.
  void InitializeWindow(bool bDefenseExit);
  // The confirm button: the checks in order, the first failure toasted; then the request.
  void OnClick_UpdateNickName();
  // Refused in the forced form; otherwise hides the popup with the back sound.
  void OnExit() override;

  // The toast key refusing `name` against the current nickname, nullptr when it passes: empty,
  // longer than the nickname's letter limit (in UTF-16 units), unchanged, or against the nickname
  // rules or the word filter.
  static const char* Refusal(const std::string& name, const std::string& current);
  // Shows the popup on the Front layer and initializes it.
  static void Open(bool bDefenseExit);
  static void Register();

 protected:
  void OnCreate() override;
  void OnEnter() override;
  void OnLeave() override;

 private:
  void HandlerChangeUserInfo();
  void Send(const std::string& nickname);
  // The nickname when the popup was initialized: an account change that leaves it as it was
  // (currencies, level, another reply) is not this popup's change and leaves the popup open.
  std::string m_openedNickName;
};
