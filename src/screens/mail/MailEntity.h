#pragma once
// One row of the mailbox list: the mail's title, its days left, its look by whether it was taken
// (icon, opacity, new-mail dot) and up to five of its attachments. A tap raises OnClickEvent with
// the mail. MailScreens holds the text rules the row and the reading view share.

#include <cstdint>
#include <string>

#include "content/mail/MailManager.h"
#include "content/mail/MailText.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ItemRewardGroup.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

namespace MailScreens {

inline constexpr const char* kExpireKey = "ui_localize_Mail Expire";
inline constexpr const char* kUnlimitedKey = "ui_localize_unlimited";
// The opacity of a taken mail's icon, background and title.
inline constexpr float kTakenOpacity = 0.58f;

// Shows a server text on the label: the text of its first part with the texts of the later parts
// as parameters. Answers the split.
MailText::Keys SetLocalString(LocalizeString& label, const std::string& text);
// The whole days from the server's now to the expiry, never below 0.
int64_t GetExpireDateToInt(engine::DateTime expire);
// The days left on the label, or the unlimited text from MailManager::kUnlimitedDays on.
void GetExpireDateToString(LocalizeString& label, engine::DateTime expire);

}  // namespace MailScreens

class MailEntity : public engine::Component {
 public:
  static constexpr int32_t kRewardBoxes = 5;

  // A tap on a row, with its mail.
  static inline engine::Signal<Shared<ZKShare::Define::SMail>> OnClickEvent;

  engine::Ref<LocalizeString> m_cMailTitle;
  engine::Ref<LocalizeString> m_cMailTime;
  engine::Ref<AtlasImage> m_cMailNewDot;
  engine::Ref<AtlasImage> m_cMailIcon;
  engine::Ref<AtlasImage> m_cMailBackground;
  engine::Ref<ItemRewardGroup> m_cItemRewardGroup;
  Shared<ZKShare::Define::SMail> m_MailInfo;
  MailText::Keys m_MailTitleKey;

  void InitMailInfo(Shared<ZKShare::Define::SMail> mail);
  // The look of a taken or an untaken mail.
  void AlreadyReceiveMail();
  // Plays the open sound and raises OnClickEvent.
  void OnClickMail();
  int64_t GetExpireDateToInt() const;
  void GetExpireDateToString();
};

class ScrollContent_MailEntity : public ScrollContent<MailEntity> {};
