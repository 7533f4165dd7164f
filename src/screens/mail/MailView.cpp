/*
 * Binding stores the mail first, because the expiry text is then read from the stored record; a
 * missing label or group is skipped on its own.
 */
#include "screens/mail/MailView.h"

#include <utility>

#include "screens/mail/MailEntity.h"

void MailView::InitMailView(Shared<ZKShare::Define::SMail> mail, bool noAttach) {
  m_MailInfo = std::move(mail);
  // Binding no mail leaves the earlier texts and rewards on screen.
  if (!m_MailInfo) return;
  SetLocalString(m_cMailTitle.get(), m_MailInfo->title);
  SetLocalString(m_cMailContext.get(), m_MailInfo->body);
  GetExpireDateToString();
  if (engine::SceneObject* area = m_MailRewardGroup.get()) area->set_active(!noAttach);
  if (ItemRewardGroup* group = m_cItemRewardList.get())
    group->InitRewardGroup(m_MailInfo->attached, m_MailInfo->recved, 0, {});
}

void MailView::SetLocalString(LocalizeString* label, const std::string& text) {
  // Title and body share this one field, so the later call's keys remain.
  if (label) m_MailStringKey = MailScreens::SetLocalString(*label, text);
}

int64_t MailView::GetExpireDateToInt() const {
  return m_MailInfo ? MailScreens::GetExpireDateToInt(m_MailInfo->expire) : 0;
}

void MailView::GetExpireDateToString() {
  LocalizeString* expire = m_cMailExpire.get();
  if (expire && m_MailInfo) MailScreens::GetExpireDateToString(*expire, m_MailInfo->expire);
}
