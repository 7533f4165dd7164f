/*
 * Listens for account changes between enter and leave, and turns the first one that shows the sent
 * value into a single OnChangeShown call.
 */
#include "screens/options/ProfileChangePopup.h"

#include "account/AccountManager.h"

void ProfileChangePopup::OnEnter() {
  m_pending = false;
  AccountManager::OnChangeUserInfo.remove(this, &ProfileChangePopup::HandlerChangeUserInfo);
  AccountManager::OnChangeUserInfo.add(this, &ProfileChangePopup::HandlerChangeUserInfo);
}

void ProfileChangePopup::OnLeave() {
  m_pending = false;
  AccountManager::OnChangeUserInfo.remove(this, &ProfileChangePopup::HandlerChangeUserInfo);
}

void ProfileChangePopup::HandlerChangeUserInfo() {
  if (!m_pending || !ShowsSentChange()) return;
  // Cleared first, so a change event raised within OnChangeShown is ignored.
  m_pending = false;
  OnChangeShown();
}
