#pragma once
// The reading view of one mail: its title and body as the server wrote them (keys with key
// parameters), its days left and, unless told to hide them, all of its attachments, faded once
// the mail was taken.

#include <string>

#include "content/mail/MailManager.h"
#include "content/mail/MailText.h"
#include "engine/core/component.h"
#include "ui/widgets/ItemRewardGroup.h"
#include "ui/widgets/LocalizeString.h"

class MailView : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_cMailTitle;
  engine::Ref<LocalizeString> m_cMailContext;
  engine::Ref<LocalizeString> m_cMailExpire;
  engine::Ref<engine::SceneObject> m_MailRewardGroup;
  engine::Ref<ItemRewardGroup> m_cItemRewardList;
  Shared<ZKShare::Define::SMail> m_MailInfo;
  MailText::Keys m_MailStringKey;

  void InitMailView(Shared<ZKShare::Define::SMail> mail, bool noAttach);
  void SetLocalString(LocalizeString* label, const std::string& text);
  bool IsActive() const { return object().active_self(); }
  void SetActive(bool active) { object().set_active(active); }
  int64_t GetExpireDateToInt() const;
  void GetExpireDateToString();
};
