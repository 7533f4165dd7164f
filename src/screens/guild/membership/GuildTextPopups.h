#pragma once
// The guild's two text entries. GuildNoticePopup edits the guild notice or the join guide: a text
// whose length in UTF-16 units reaches "Guild.Notice.Length" is refused, the rest is filtered
// with asterisks; the join guide (and any text while founding) goes to the creation popup by
// event, the notice to the server and then to the member screen. GuildNameChangePopup takes the
// guild name (2 to 12 units, not the current name, past the word filter): a held guild is renamed
// for its price, a guild being founded gets the name by event.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/controls.h"
#include "model/define/ServerEnums.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class GuildNoticePopup : public PopupBase {
 public:
  engine::Ref<engine::ui::InputField> m_notifyInputField;
  engine::Ref<LocalizeString> m_titleText, m_infoText;
  bool m_isJoinNotify = false;

  void InitPopup(bool isJoinNotify, std::string notice);
  void OnClickConfirm();
  void OnCancel();
  // The refusal toast of a text, "" when it passes: at least the limit of UTF-16 units (a
  // missing limit, -1, refuses every text).
  static std::string Refusal(const std::string& text, int32_t limit);

  static void Register();

 protected:
  void OnEnter() override;
};

class GuildNameChangePopup : public PopupBase {
 public:
  engine::Ref<engine::ui::InputField> m_guildName;
  engine::Ref<LocalizeString> m_userCurrencyText, m_costCurrencyText;
  std::vector<engine::Ref<engine::SceneObject>> m_currencyParent;

  void InitPopup(std::string name);
  void SetCurrency();
  void EnableCurrencyParent(bool enable);
  void OnClickConfirm();
  void OnClickCancel();
  // What refuses a name, in order: "" empty (the lock sound only), the length below 2 or above 12
  // UTF-16 units, the current name, the word filter; nullptr when it passes.
  static const char* Refusal(const std::string& name, const std::string& current);

  static void Register();
};
