#pragma once
// The profile message: the input starts empty; confirm refuses a message longer than
// kMaxMessageLength UTF-16 units, otherwise sends the account's current profile with the message,
// its filtered words masked, through Account/UpdateProfile (an empty message as the empty text).
// The popup closes with a toast once the account shows the message it sent.

#include <cstddef>
#include <string>

#include "engine/ui/controls.h"
#include "screens/options/ProfileChangePopup.h"

class OptionChangeProfilePopup : public ProfileChangePopup {
 public:
  static constexpr size_t kMaxMessageLength = 80;

  engine::Ref<engine::ui::InputField> m_inputField;

  // The confirm button.
  void OnClick_UpdateProfileMessage();
  void OnExit() override;

  // The toast key refusing the message, nullptr when it may be sent.
  static const char* Refusal(const std::string& message);
  // Shows the popup on the Front layer.
  static void Open();
  static void Register();

 protected:
  void OnEnter() override;
  bool ShowsSentChange() const override;
  void OnChangeShown() override;

 private:
  // The message last sent, its filtered words masked.
  std::string m_sentMessage;
};
