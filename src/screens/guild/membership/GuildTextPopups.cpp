/*
 * Holds two text popups, one for the guild notice or the join guide and one for the guild's name.
 * Both follow the same path: InitPopup fills the field, and OnClickConfirm reads it back, asks
 * Refusal and either stops or goes on. For a player in a guild, a notice or a name is sent through
 * the manager first and announced by a static event in the callback; a join guide, or a text
 * confirmed without a guild, is announced at once without a request.
 */
#include "screens/guild/membership/GuildTextPopups.h"

#include <utility>

#include "content/guild/GuildManager.h"
#include "engine/assets/templates.h"
#include "engine/base/utf16.h"
#include "localization/LocalizeManager.h"
#include "model/define/Versions.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/membership/GuildCreateWithSettingPopup.h"
#include "screens/guild/membership/GuildManagePopup.h"
#include "tables/registry/Config.h"
#include "tables/registry/Guild.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

GuildManager& TextGuild() { return *GuildManager::Instance(); }

void TextToast(const char* key) { GuiManager::Instance()->ShowToastMessage(key, 1.0f); }

// The confirm and cancel buttons of a text popup.
template <class P>
void TextButtons(engine::SceneObject& frame, P* popup, void (P::*confirm)(), void (P::*cancel)()) {
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(frame, "Confirm", {180, -250}, &label)
      ->on_click.add(popup, confirm);
  label->SetLocaleKey("ui_localize_Check");
  PopupTemplates::ButtonWithLabel(frame, "Cancel", {-180, -250}, &label)
      ->on_click.add(popup, cancel);
  label->SetLocaleKey("ui_localize_Cancel");
}

void BuildGuildNoticePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<GuildNoticePopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 700});
  frame->add_component<engine::ui::Image>();
  popup->m_titleText = PopupTemplates::Label(*frame, "Title", {0, 280}, {700, 70});
  engine::ui::InputField* field = PopupTemplates::InputBox(*frame, "Input", {0, 30}, {800, 300});
  // The hint is a child of the input field. Its Text component becomes the field's placeholder,
  // and InitPopup sets the words through m_infoText.
  popup->m_infoText = PopupTemplates::Label(field->object(), "Placeholder", {0, 0}, {780, 280});
  field->placeholder = popup->m_infoText->object().get_component<engine::ui::Text>();
  popup->m_notifyInputField = field;
  TextButtons(*frame, popup, &GuildNoticePopup::OnClickConfirm, &GuildNoticePopup::OnCancel);
}

void BuildGuildNameChangePopup(engine::SceneObject& root) {
  auto* popup = PopupTemplates::DimmedWindow<GuildNameChangePopup>(root);
  engine::SceneObject* frame = PopupTemplates::Child(root, "Frame", {0, 0}, {900, 700});
  frame->add_component<engine::ui::Image>();
  PopupTemplates::Label(*frame, "Title", {0, 280}, {700, 70})
      ->SetLocaleKey("ui_localize_guild_name_change");
  popup->m_guildName = PopupTemplates::InputBox(*frame, "Input", {0, 120}, {700, 100});
  engine::SceneObject* price = PopupTemplates::Child(*frame, "Price", {0, -40}, {600, 80});
  // Only the price part is switched by EnableCurrencyParent. The owned and cost labels hang from
  // the frame, so the free text set by SetCurrency stays visible when that part is off.
  popup->m_currencyParent.push_back(price);
  popup->m_userCurrencyText = PopupTemplates::Label(*frame, "Owned", {-200, -40}, {250, 60});
  popup->m_costCurrencyText = PopupTemplates::Label(*frame, "Cost", {200, -40}, {250, 60});
  TextButtons(*frame, popup, &GuildNameChangePopup::OnClickConfirm,
              &GuildNameChangePopup::OnClickCancel);
}

}  // namespace

// ---- GuildNoticePopup ----

void GuildNoticePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GuildNoticePopup", BuildGuildNoticePopup);
  GuiManager::RegisterWindow<GuildNoticePopup>().method("InitPopup", &GuildNoticePopup::InitPopup);
}

void GuildNoticePopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void GuildNoticePopup::InitPopup(bool isJoinNotify, std::string notice) {
  m_isJoinNotify = isJoinNotify;
  if (engine::ui::InputField* field = m_notifyInputField.get()) field->set_text(std::move(notice));
  if (LocalizeString* title = m_titleText.get())
    title->SetLocaleKey(isJoinNotify ? "ui_localize_guild_singin_guide"
                                     : "ui_localize_guild_notice");
  if (LocalizeString* hint = m_infoText.get())
    hint->SetLocaleKey(isJoinNotify ? "ui_localize_guild_singin_guide_input"
                                    : "ui_localize_guild_notice_input");
}

std::string GuildNoticePopup::Refusal(const std::string& text, int32_t limit) {
  // The length is in UTF-16 units and the limit itself is refused: with a limit of 100, 99 units
  // pass and 100 don't. The cast keeps the comparison signed, so a negative limit refuses instead
  // of turning into a huge unsigned number.
  if (static_cast<int64_t>(engine::length16(text)) >= limit)
    return "ui_not_allow_because_of_long_message";
  return "";
}

void GuildNoticePopup::OnClickConfirm() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Select);
  engine::ui::InputField* field = m_notifyInputField.get();
  const std::string text = field ? field->text() : std::string();
  const std::string refusal = Refusal(text, TableManager::Config::FindInt("Guild.Notice.Length"));
  if (!refusal.empty()) {
    TextToast(refusal.c_str());
    return;
  }
  // The length was checked on the typed text; from here on only the filtered text is announced or
  // sent.
  const std::string filtered = LocalizeManager::Instance()->GetLocalizeExceptStr(text);
  // Without a guild there is no notice to change by request, so the text goes to the listeners of
  // the creation popup's event; a join guide takes this way even when the player has a guild.
  if (!TextGuild().IsHaveGuild() || m_isJoinNotify) {
    GuildCreateWithSettingPopup::OnChangeGuildJoinGuide.raise(filtered);
    TextToast(m_isJoinNotify ? "Toast_guild_signin_notice_change" : "Toast_guild_notice_change");
    OnExit();
    return;
  }
  // The text is captured by value and announced even if the popup has gone by the time of the
  // reply; only OnExit needs the popup itself.
  TextGuild().Send_ChangeGuildNotify(filtered,
                                     [self = engine::Ref<GuildNoticePopup>(this), filtered] {
                                       GuildManagePopup::OnChangeNotify.raise(filtered);
                                       TextToast("Toast_guild_notice_change");
                                       if (GuildNoticePopup* p = self.get()) p->OnExit();
                                     });
}

void GuildNoticePopup::OnCancel() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  OnExit();
}

// ---- GuildNameChangePopup ----

void GuildNameChangePopup::Register() {
  engine::TemplateRegistry::add("UI/Popup/GuildNameChangePopup", BuildGuildNameChangePopup);
  GuiManager::RegisterWindow<GuildNameChangePopup>().method("InitPopup",
                                                            &GuildNameChangePopup::InitPopup);
}

void GuildNameChangePopup::InitPopup(std::string name) {
  if (engine::ui::InputField* field = m_guildName.get()) field->set_text(std::move(name));
  SetCurrency();
}

void GuildNameChangePopup::EnableCurrencyParent(bool enable) {
  for (const auto& part : m_currencyParent) {
    if (engine::SceneObject* o = part.get()) o->set_active(enable);
  }
}

void GuildNameChangePopup::SetCurrency() {
  LocalizeString* owned = m_userCurrencyText.get();
  LocalizeString* cost = m_costCurrencyText.get();
  const TableData::TableData_Guild* config = TableManager::Guild::GuildConfig();
  // Both labels are written or neither; a missing table row or an empty cost leaves the widgets as
  // they are.
  if (!owned || !cost || !config) return;
  const std::optional<RewardList> rewards =
      Helper_Reward::ReturnRewards(config->GuildCreateCost, 0, 0);
  if (!rewards || rewards->empty()) return;
  // A reference into the reward list, valid until the function returns. Only the first entry of
  // the cost is shown.
  const CURRENCY_Rewards& price = rewards->front().Currency;
  owned->SetCustomText(
      Helper_Currency::ChangeMeasureToNumber(Helper_Currency::GetCurrency(price.CurrencyType)));
  if (TextGuild().IsHaveGuild()) {
    EnableCurrencyParent(true);
    cost->SetCustomText(Helper_Currency::ChangeMeasureToNumber(price.Amount));
    // The result picks the colour: white for a price the player can pay, red otherwise.
    const bool affordable = Helper_Currency::IsVaildCurrency(price.CurrencyType, price.Amount);
    cost->SetColor(affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
  } else {
    cost->SetLocaleKey("ui_localize_free");
    // White is set again, since an earlier call may have left the cost red.
    cost->SetColor({1, 1, 1, 1});
    EnableCurrencyParent(false);
  }
}

const char* GuildNameChangePopup::Refusal(const std::string& name, const std::string& current) {
  if (name.empty()) return "";
  // Both bounds are themselves allowed lengths. Units are UTF-16, so a precomposed Hangul syllable
  // counts as 1 and a character outside the basic plane as 2.
  const size_t length = engine::length16(name);
  if (length < static_cast<size_t>(ZKShare::Define::SizeInfo::MIN_GUILDNAME_LETTER_LENGTH))
    return "ERROR_EXCEED_NICKNAME_MIN_LENGTH";
  if (length > static_cast<size_t>(ZKShare::Define::SizeInfo::MAX_GUILDNAME_LETTER_LENGTH))
    return "ui_not_allow_because_of_long_nickname";
  // The comparison is exact, so a change of case alone counts as a new name.
  if (name == current) return "ui_localize_nickname_inputfield_desc";
  if (LocalizeManager::Instance()->IsLocalizeExceptStrGuild(name))
    return "ui_not_allow_because_of_except";
  // Null is the one result that lets OnClickConfirm go on.
  return nullptr;
}

void GuildNameChangePopup::OnClickConfirm() {
  engine::ui::InputField* field = m_guildName.get();
  const std::string name = field ? field->text() : std::string();
  GuildManager& guild = TextGuild();
  if (const char* refusal = Refusal(name, guild.GetGuildName())) {
    // A key with no characters gets the lock sound, any other is shown as a toast.
    if (*refusal == '\0') {
      PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
    } else {
      TextToast(refusal);
    }
    return;
  }
  // One closure serves both ways: as the callback of the request, or called at once without a
  // guild. It owns a copy of the name, because the local string may be gone when the reply comes.
  auto done = [self = engine::Ref<GuildNameChangePopup>(this), name] {
    PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
    GuildCreateWithSettingPopup::OnChangeGuildName.raise(name);
    if (GuildNameChangePopup* p = self.get()) p->OnExit();
  };
  if (guild.IsHaveGuild()) {
    guild.Send_ChangeGuildName(name, std::move(done));
  } else {
    done();
  }
}

void GuildNameChangePopup::OnClickCancel() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
  OnExit();
}
