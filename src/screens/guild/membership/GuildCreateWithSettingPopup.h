#pragma once
// Founding a guild or editing its settings in one form: emblem and frame, name, join guide, join
// type, the level needed to join and the language. Without a guild the form starts from the
// defaults and Create founds the guild for its price after a confirmation; with one it starts from
// the guild's record, each change is sent at once and Confirm sends the level requirement. The
// name, guide, emblem and language popups hand their results back through the four events.

#include <cstdint>
#include <string>

#include "content/guild/GuildManager.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/ServerEnums.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/guild/membership/GuildWindowRequireDropDown.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"

class GuildCreateWithSettingPopup : public PopupBase {
 public:
  using AcceptType = ZKShare::Define::GuildAcceptType;

  static inline engine::Signal<int32_t, int32_t> OnChangeGuildEmblem;
  static inline engine::Signal<std::string> OnChangeGuildName;
  static inline engine::Signal<std::string> OnChangeGuildJoinGuide;
  static inline engine::Signal<std::string> OnChangeGuildLanguage;

  engine::Ref<GuildEmblemSlot> m_guildEmblemSlot;
  engine::Ref<GuildWindowRequireDropDown> m_guildRequireDropdown;
  engine::Ref<LocalizeString> m_titleText, m_guildNameText, m_guildJoinNotice, m_userPriceText,
      m_costPriceText, m_guildLevelRequireText, m_emptyJoinNoticeText;
  engine::Ref<engine::SceneObject> m_createObject, m_settingButton, m_exitButton;

  int64_t m_amount = 0;
  // The price's currency (stars unless the table says otherwise).
  ZKShare::Define::Currency m_priceCurrency = ZKShare::Define::Currency::STAR;
  AcceptType m_guildRequireType = AcceptType::IMMEDIATELY;
  int32_t m_levelRequire = 10;
  int32_t m_guildEmblemIndex = 1;
  int32_t m_guildFrameIndex = 1;
  std::string m_guildLang;
  // The name and the join guide as typed (the labels show them escaped).
  std::string m_guildName, m_joinGuide;

  // The create form without a guild, the settings form with one.
  void InitPopup();
  bool IsCreateMode() const;
  void OnClickEmblemChange();
  void OnClickNameChange();
  void OnClickNotifyChange();
  void OnClickGuildLanguageChange();
  void OnClickAddLevelRequire();
  void OnClickMinusLevelRequire();
  // Refused with a toast when the price cannot be paid in its currency, then when the name or the
  // guide is empty; else a confirmation, then Guild/Create (the frame is not sent).
  void OnClickCreate();
  // Sends the level requirement; the other settings were sent when they changed.
  void OnClickConfirm();
  void OnExit() override;

  void HandleChangeGuildName(std::string name);
  void HandleChangeGuildJoinGuide(std::string notify);
  void HandleGuildEmblemChange(int32_t icon, int32_t frame);
  void HandleGuildRequireChange(AcceptType guildRequireType);
  void HandleGuildLanguageChange(std::string lang);

  static void Register();

 protected:
  void OnEnter() override;
  // A destroyed form takes every subscriber of the four events with it.
  void OnDelete() override;

 private:
  void BindEvent();
  void RemoveEvent();
  void SetJoinGuide(const std::string& text);
  void SetLevelRequire();
  void SetPrice();
};
