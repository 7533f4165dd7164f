#pragma once
// A popup that sends one change of the player's profile and closes once the account shows it:
// while shown it follows the account's change event, and only after its own request was sent and
// the account shows the value it sent does it close. Another reply's change (currencies, level)
// or a refused request (which changes nothing) leaves it open.

#include "ui/popups/PopupBase.h"

class ProfileChangePopup : public PopupBase {
 protected:
  void OnEnter() override;
  void OnLeave() override;
  // The request is sent: the next change event that shows it closes the popup.
  void MarkSent() { m_pending = true; }
  // Whether the account shows the value the popup sent.
  virtual bool ShowsSentChange() const = 0;
  // The change was made: the popup's toast, then its close.
  virtual void OnChangeShown() = 0;

 private:
  void HandlerChangeUserInfo();
  bool m_pending = false;
};
