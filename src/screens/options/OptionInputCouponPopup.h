#pragma once
// The coupon popup: a code sent to Event/Coupon exactly as typed (an input of spaces only sends
// nothing). A redeemed code leaves its reward in the mailbox: the new-mail flag and the mail dot
// are set, a toast tells and the input empties; any refusal shows the failure toast alone and
// keeps the input. The popup stays open either way.

#include <string>

#include "engine/ui/controls.h"
#include "ui/popups/PopupBase.h"

class OptionInputCouponPopup : public PopupBase {
 public:
  engine::Ref<engine::ui::InputField> m_couponInputField;

  // Whether a typed code is sent: it holds something besides spaces.
  static bool Sendable(const std::string& input);

  void InitializePopup();
  void OnClick_Confirm();
  void OnExit() override;

  // Shows the popup on the Front layer, emptied.
  static void Open();
  static void Register();

 protected:
  void OnEnter() override;
};
