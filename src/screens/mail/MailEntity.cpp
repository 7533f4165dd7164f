/*
 * Fills one mailbox row from a mail and turns a tap on it into an event. InitMailInfo keeps the
 * mail, then sets the title, time, look and attachments from it; the row's other methods read that
 * kept mail, so it has to run first. The text rules are free functions that work on a given label
 * and date, without a row.
 */
#include "screens/mail/MailEntity.h"

#include <utility>
#include <vector>

#include "core/Localize.h"
#include "core/TimeManager.h"
#include "model/DefineSpriteAtlas.h"
#include "ui/popups/PopupTemplates.h"

namespace MailScreens {

MailText::Keys SetLocalString(LocalizeString& label, const std::string& text) {
  MailText::Keys keys = MailText::Split(text);
  std::vector<std::string> params;
  // The later parts go in as finished texts, in their order, while the first part goes in as a
  // key.
  for (const std::string& key : keys.paramKeys) params.push_back(Localize::TextOrKey(key));
  label.SetLocaleKey(keys.key, std::move(params));
  return keys;
}

int64_t GetExpireDateToInt(engine::DateTime expire) {
  return MailManager::ExpireDays(expire, TimeManager::Instance()->GetServerNow());
}

void GetExpireDateToString(LocalizeString& label, engine::DateTime expire) {
  const int64_t days = GetExpireDateToInt(expire);
  if (days < MailManager::kUnlimitedDays)
    label.SetLocaleKey(kExpireKey, {std::to_string(days)});
  else
    label.SetLocaleKey(kUnlimitedKey);
}

}  // namespace MailScreens

void MailEntity::InitMailInfo(Shared<ZKShare::Define::SMail> mail) {
  m_MailInfo = std::move(mail);
  // A null mail drops the kept one but leaves the old title and icon on screen; later taps then
  // raise nothing.
  if (!m_MailInfo) return;
  if (LocalizeString* title = m_cMailTitle.get())
    m_MailTitleKey = MailScreens::SetLocalString(*title, m_MailInfo->title);
  GetExpireDateToString();
  AlreadyReceiveMail();
  if (ItemRewardGroup* group = m_cItemRewardGroup.get())
    group->InitRewardGroup(m_MailInfo->attached, m_MailInfo->recved, kRewardBoxes, {});
}

void MailEntity::AlreadyReceiveMail() {
  if (!m_MailInfo) return;
  // Both states are written in full, so a row filled again after a taken mail loses the dimmed
  // look. Taken gives icon 1, opacity 0.58 and no dot; untaken gives icon 0, opacity 1 and the
  // dot.
  const bool taken = m_MailInfo->recved;
  const float opacity = taken ? MailScreens::kTakenOpacity : 1.0f;
  if (AtlasImage* icon = m_cMailIcon.get()) {
    icon->SetAtlas(AtlasType::UICOMMON, DefineSpriteAtlas::MAILICON[taken ? 1 : 0]);
    icon->SetOpecity(opacity);
  }
  if (AtlasImage* background = m_cMailBackground.get()) background->SetOpecity(opacity);
  if (LocalizeString* title = m_cMailTitle.get()) title->SetOpecity(opacity);
  if (AtlasImage* dot = m_cMailNewDot.get()) dot->object().set_active(!taken);
}

void MailEntity::OnClickMail() {
  // The sound plays even on a row without a mail; only the event needs one.
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (m_MailInfo) OnClickEvent.raise(m_MailInfo);
}

int64_t MailEntity::GetExpireDateToInt() const {
  // 0 also stands for no mail, not just for an expiry already reached.
  return m_MailInfo ? MailScreens::GetExpireDateToInt(m_MailInfo->expire) : 0;
}

void MailEntity::GetExpireDateToString() {
  LocalizeString* time = m_cMailTime.get();
  if (time && m_MailInfo) MailScreens::GetExpireDateToString(*time, m_MailInfo->expire);
}
