/*
 * Runs one form in two modes, picked in InitPopup by whether the player has a guild. InitPopup
 * binds the events, fills the members from defaults or from the guild's record, and then shows the
 * parts that belong to the mode. Sub-popups report back through static signals, whose handlers
 * update the members and labels. The members are the form's working copy: OnClickCreate sends them
 * together, while OnClickConfirm sends just the level requirement. OnExit unbinds the handlers, so
 * the form needs InitPopup again before it reacts to another result.
 */
#include "screens/guild/membership/GuildCreateWithSettingPopup.h"

#include <algorithm>
#include <utility>

#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "model/DataStorage/Option_Game.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/membership/GuildEmblemSettingPopup.h"
#include "screens/guild/membership/GuildLanguageChangePopup.h"
#include "tables/registry/Guild.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace D = ZKShare::Define;

// Dereferences the instance without a test, so the guild manager must exist before the form is
// used.
GuildManager& FoundingGuild() { return *GuildManager::Instance(); }

void BuildGuildCreateWithSettingPopup(engine::SceneObject& root) {
  using PopupTemplates::Child;
  using PopupTemplates::Label;
  auto* popup = PopupTemplates::DimmedWindow<GuildCreateWithSettingPopup>(root);
  engine::SceneObject* frame = Child(root, "Frame", {0, 0}, {1000, 1500});
  frame->add_component<engine::ui::Image>();
  popup->m_titleText = Label(*frame, "Title", {0, 680}, {600, 70});
  popup->m_guildEmblemSlot = GuildEmblemSlot::Build(*frame, "Emblem", {-300, 480}, 160);
  popup->m_guildNameText = Label(*frame, "Name", {100, 520}, {400, 60});
  popup->m_guildJoinNotice = Label(*frame, "Guide", {0, 200}, {800, 200});
  popup->m_emptyJoinNoticeText = Label(*frame, "GuidePlaceholder", {0, 200}, {800, 200});
  popup->m_emptyJoinNoticeText->SetLocaleKey("ui_localize_guild_singin_guide_input");
  popup->m_guildLevelRequireText = Label(*frame, "LevelRequire", {0, -200}, {300, 60});
  popup->m_guildRequireDropdown = GuildWindowRequireDropDown::Build(*frame, "Require", {0, -40});
  // One row for each plain button, with its handler as a member pointer, so a new button needs a
  // row here and no wiring of its own.
  struct FormButton {
    const char* name;
    engine::ui::Vec2 pos;
    const char* key;
    void (GuildCreateWithSettingPopup::*click)();
  };
  const FormButton buttons[] = {
      {"EmblemChange",
       {-300, 330},
       "ui_localize_guild_crest_change",
       &GuildCreateWithSettingPopup::OnClickEmblemChange},
      {"NameChange",
       {330, 520},
       "ui_localize_guild_name_change",
       &GuildCreateWithSettingPopup::OnClickNameChange},
      {"GuideChange",
       {330, 350},
       "ui_localize_guild_singin_guide",
       &GuildCreateWithSettingPopup::OnClickNotifyChange},
      {"Language",
       {330, -360},
       "ui_locailze_guild_name_lang",
       &GuildCreateWithSettingPopup::OnClickGuildLanguageChange},
      {"LevelPlus", {300, -200}, "+", &GuildCreateWithSettingPopup::OnClickAddLevelRequire},
      {"LevelMinus", {-300, -200}, "-", &GuildCreateWithSettingPopup::OnClickMinusLevelRequire},
      {"Confirm", {0, -640}, "ui_localize_Check", &GuildCreateWithSettingPopup::OnClickConfirm},
      {"Exit", {440, 780}, "ui_localize_Close", &GuildCreateWithSettingPopup::OnExit},
  };
  // ButtonWithLabel writes the new button's label here, so the text must be set before the next
  // call overwrites the pointer.
  LocalizeString* label = nullptr;
  for (const FormButton& b : buttons) {
    engine::ui::Button* button = PopupTemplates::ButtonWithLabel(*frame, b.name, b.pos, &label);
    label->SetLocaleKey(b.key);
    // The handler is copied into the capture because the table is local to this function and is
    // gone when a click arrives. The Ref is tested on each click in case the form no longer
    // exists.
    button->on_click.add([p = engine::Ref<GuildCreateWithSettingPopup>(popup), click = b.click] {
      if (GuildCreateWithSettingPopup* w = p.get()) (w->*click)();
    });
    // These two are matched by their row names and kept because InitPopup switches them by mode.
    // Renaming either row without changing the comparison leaves its reference empty, and the
    // button would then stay visible in both modes.
    if (std::string_view(b.name) == "Confirm") popup->m_settingButton = &button->object();
    if (std::string_view(b.name) == "Exit") popup->m_exitButton = &button->object();
  }
  // The prices and the Create button share one parent, so InitPopup can show or hide them
  // together. It stands at nearly the same height as Confirm, and the two are never active at
  // once.
  engine::SceneObject* create = Child(*frame, "CreateGroup", {0, -600}, {900, 200});
  popup->m_createObject = create;
  popup->m_userPriceText = Label(*create, "UserPrice", {-300, 50}, {250, 50});
  popup->m_costPriceText = Label(*create, "CostPrice", {0, 50}, {250, 50});
  PopupTemplates::ButtonWithLabel(*create, "Create", {300, -40}, &label)
      ->on_click.add(popup, &GuildCreateWithSettingPopup::OnClickCreate);
  label->SetLocaleKey("ui_localize_guild_singin_create");
}

}  // namespace

// Registers the two sub-popups with the form, since the form opens them by class. InitPopup is
// also registered by name, which lets a caller that has just the window key run it.
void GuildCreateWithSettingPopup::Register() {
  GuildEmblemSettingPopup::Register();
  GuildLanguageChangePopup::Register();
  engine::TemplateRegistry::add("UI/Popup/GuildCreateWithSettingPopup",
                                BuildGuildCreateWithSettingPopup);
  GuiManager::RegisterWindow<GuildCreateWithSettingPopup>().method(
      "InitPopup", &GuildCreateWithSettingPopup::InitPopup);
}

// Asks the manager on each call, so the answer changes once a guild exists. InitPopup reads it
// once to keep one opening consistent.
bool GuildCreateWithSettingPopup::IsCreateMode() const { return !FoundingGuild().IsHaveGuild(); }

void GuildCreateWithSettingPopup::OnEnter() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void GuildCreateWithSettingPopup::OnDelete() {
  // The signals are static and outlive the form, so a handler left in them would point at a
  // destroyed object.
  OnChangeGuildEmblem.clear();
  OnChangeGuildName.clear();
  OnChangeGuildJoinGuide.clear();
  OnChangeGuildLanguage.clear();
}

void GuildCreateWithSettingPopup::BindEvent() {
  // Unbinding first keeps one subscription for each event when InitPopup runs again on the same
  // form. Otherwise a single emblem change would be handled, and sent, twice.
  RemoveEvent();
  OnChangeGuildEmblem.add(this, &GuildCreateWithSettingPopup::HandleGuildEmblemChange);
  OnChangeGuildName.add(this, &GuildCreateWithSettingPopup::HandleChangeGuildName);
  OnChangeGuildJoinGuide.add(this, &GuildCreateWithSettingPopup::HandleChangeGuildJoinGuide);
  OnChangeGuildLanguage.add(this, &GuildCreateWithSettingPopup::HandleGuildLanguageChange);
  if (GuildWindowRequireDropDown* dropdown = m_guildRequireDropdown.get())
    dropdown->OnChangeDropdownEvent.add(this,
                                        &GuildCreateWithSettingPopup::HandleGuildRequireChange);
}

void GuildCreateWithSettingPopup::RemoveEvent() {
  OnChangeGuildEmblem.remove(this, &GuildCreateWithSettingPopup::HandleGuildEmblemChange);
  OnChangeGuildName.remove(this, &GuildCreateWithSettingPopup::HandleChangeGuildName);
  OnChangeGuildJoinGuide.remove(this, &GuildCreateWithSettingPopup::HandleChangeGuildJoinGuide);
  OnChangeGuildLanguage.remove(this, &GuildCreateWithSettingPopup::HandleGuildLanguageChange);
  if (GuildWindowRequireDropDown* dropdown = m_guildRequireDropdown.get())
    dropdown->OnChangeDropdownEvent.remove(this,
                                           &GuildCreateWithSettingPopup::HandleGuildRequireChange);
}

// Must run after the form is shown, because it binds the events and chooses the mode. It fills the
// fields through HandleChangeGuildName and SetJoinGuide, which send nothing.
// HandleChangeGuildJoinGuide would send the starting text as if the player had edited it.
void GuildCreateWithSettingPopup::InitPopup() {
  BindEvent();
  if (LocalizeString* title = m_titleText.get())
    title->SetLocaleKey("ui_localize_guild_admin_setting");
  const bool create = IsCreateMode();
  GuildWindowRequireDropDown* dropdown = m_guildRequireDropdown.get();
  if (create) {
    const TableData::TableData_Guild* config = TableManager::Guild::GuildConfig();
    HandleChangeGuildName("");
    SetJoinGuide(Localize::TextOrKey("ui_localize_guild_join_welcome"));
    m_guildRequireType = AcceptType::IMMEDIATELY;
    // Without a config row the level keeps its present value, which is 10 on a new form.
    m_levelRequire = config ? config->GuildSignupLvMin : m_levelRequire;
    m_guildEmblemIndex = 1;
    m_guildFrameIndex = 1;
    // The language is stored as the enumerator's name, because the guild record and the language
    // event carry it as text too.
    m_guildLang = engine::enum_name(DataStorage::Option_Game::LanguageCode());
    SetPrice();
  } else {
    // The dereference relies on IsHaveGuild having just answered true in IsCreateMode.
    const D::SGuild& g = *FoundingGuild().GetPlayerGuild();
    m_guildEmblemIndex = g.emblemid;
    m_guildFrameIndex = g.frameid;
    m_guildRequireType = static_cast<AcceptType>(g.accepttype);
    m_levelRequire = g.reqlevel;
    m_guildLang = g.lang;
    HandleChangeGuildName(g.name);
    SetJoinGuide(g.guide);
  }
  // Comes after both branches, so the dropdown opens on the join type chosen above.
  if (dropdown) dropdown->InitializeDropdown(m_guildRequireType);
  if (engine::SceneObject* group = m_createObject.get()) group->set_active(create);
  // Create mode offers Exit and the create group, and settings mode offers Confirm in their place.
  if (engine::SceneObject* exit = m_exitButton.get()) exit->set_active(create);
  if (engine::SceneObject* confirm = m_settingButton.get()) confirm->set_active(!create);
  if (GuildEmblemSlot* emblem = m_guildEmblemSlot.get())
    emblem->InitEmblem(m_guildEmblemIndex, m_guildFrameIndex, 1);
  SetLevelRequire();
}

// Keeps the raw text in m_joinGuide for sending and for editing again, and escapes it just for the
// label, so markup typed by a player is shown as text. The guide and its placeholder occupy the
// same spot, so exactly one is active: an empty text shows the placeholder.
void GuildCreateWithSettingPopup::SetJoinGuide(const std::string& text) {
  m_joinGuide = text;
  if (LocalizeString* guide = m_guildJoinNotice.get()) {
    guide->SetCustomText(RichText::Escape(text));
    guide->object().set_active(!text.empty());
  }
  if (LocalizeString* placeholder = m_emptyJoinNoticeText.get())
    placeholder->object().set_active(text.empty());
}

void GuildCreateWithSettingPopup::SetLevelRequire() {
  LocalizeString* label = m_guildLevelRequireText.get();
  if (!label) return;
  // Any level under 1 means no requirement, so 0 shows the unlimited text while 1 shows the text
  // with the number.
  if (m_levelRequire < 1) {
    label->SetLocaleKey("ui_localize_unlimited");
  } else {
    label->SetLocaleKey("ui_localize_guild_singin_level_detail", {std::to_string(m_levelRequire)});
  }
}

// Raises the requirement by the table's step and caps it at the maximum. With a step of 5 and a
// maximum of 100, 98 becomes 100 rather than 103. The change stays in the form until Create or
// Confirm sends it, and without a config row the level does not move.
void GuildCreateWithSettingPopup::OnClickAddLevelRequire() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  if (const TableData::TableData_Guild* config = TableManager::Guild::GuildConfig())
    m_levelRequire = std::min(m_levelRequire + config->GuildSignupLvExt, config->GuildSignupLvMax);
  SetLevelRequire();
}

void GuildCreateWithSettingPopup::OnClickMinusLevelRequire() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The same step downwards, held at the minimum: with a step of 5 and a minimum of 10, 12 gives 7
  // and is raised to 10.
  if (const TableData::TableData_Guild* config = TableManager::Guild::GuildConfig())
    m_levelRequire = std::max(m_levelRequire - config->GuildSignupLvExt, config->GuildSignupLvMin);
  SetLevelRequire();
}

// Reads the founding cost from the table and stores its currency and amount for OnClickCreate.
// Just the first reward entry counts as the price. When the row or the entry is missing, the
// stored price and both labels stay as they were.
void GuildCreateWithSettingPopup::SetPrice() {
  const TableData::TableData_Guild* config = TableManager::Guild::GuildConfig();
  if (!config) return;
  const std::optional<RewardList> rewards =
      Helper_Reward::ReturnRewards(config->GuildCreateCost, 0, 0);
  if (!rewards || rewards->empty()) return;
  const Rewards& price = rewards->front();
  m_priceCurrency = price.Currency.CurrencyType;
  m_amount = price.Currency.Amount;
  if (LocalizeString* user = m_userPriceText.get())
    user->SetCustomText(
        Helper_Currency::ChangeMeasureToNumber(Helper_Currency::GetCurrency(m_priceCurrency)));
  if (LocalizeString* cost = m_costPriceText.get()) {
    cost->SetCustomText(Helper_Currency::ChangeMeasureToNumber(m_amount));
    // A balance equal to the price is enough, matching the test in OnClickCreate: with a price of
    // 500, 500 shows white and 499 shows red.
    const bool affordable = Helper_Currency::GetCurrency(m_priceCurrency) >= m_amount;
    cost->SetColor(affordable ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1});
  }
}

// ---- The sub-popups ----

void GuildCreateWithSettingPopup::OnClickEmblemChange() {
  // The emblem popup registers no method by name, so it is shown by class and initialised through
  // the returned pointer. Nothing happens if Show returns null.
  if (auto* emblem = GuiManager::Instance()->Show<GuildEmblemSettingPopup>(
          GuiManager::ELayerType::Front, true))
    emblem->InitPopup(GuildEmblemSettingPopup::GuildEmblemSetType::ICON);
}

void GuildCreateWithSettingPopup::OnClickNameChange() {
  GuildHomeScreens::OpenByKey("GuildNameChangePopup", "InitPopup", {engine::Value(std::string())});
}

void GuildCreateWithSettingPopup::OnClickNotifyChange() {
  // Passes the raw guide, not the label's escaped text, so that editing it again does not escape
  // it twice.
  GuildHomeScreens::OpenByKey("GuildNoticePopup", "InitPopup",
                              {engine::Value(true), engine::Value(m_joinGuide)});
}

void GuildCreateWithSettingPopup::OnClickGuildLanguageChange() {
  if (auto* language = GuiManager::Instance()->Show<GuildLanguageChangePopup>(
          GuiManager::ELayerType::Front, true))
    language->LoadLocalizeType();
}

// ---- The sub-popups' results ----

void GuildCreateWithSettingPopup::HandleChangeGuildName(std::string name) {
  // Stores and shows the name but sends nothing, which lets InitPopup use it for the starting
  // value too.
  m_guildName = std::move(name);
  if (LocalizeString* label = m_guildNameText.get())
    label->SetCustomText(RichText::Escape(m_guildName));
}

void GuildCreateWithSettingPopup::HandleChangeGuildJoinGuide(std::string notify) {
  FoundingGuild().Send_UpdateJoinGuide(notify, nullptr);
  SetJoinGuide(notify);
}

// Sends the pair and updates the form without waiting for an answer, as the null callback shows.
void GuildCreateWithSettingPopup::HandleGuildEmblemChange(int32_t icon, int32_t frame) {
  FoundingGuild().Send_UpdateEmblem(icon, frame, nullptr);
  m_guildEmblemIndex = icon;
  m_guildFrameIndex = frame;
  if (GuildEmblemSlot* emblem = m_guildEmblemSlot.get()) emblem->InitEmblem(icon, frame, 1);
}

void GuildCreateWithSettingPopup::HandleGuildRequireChange(AcceptType guildRequireType) {
  FoundingGuild().Send_UpdateGuildAcceptType(static_cast<int32_t>(guildRequireType), nullptr);
  m_guildRequireType = guildRequireType;
}

void GuildCreateWithSettingPopup::HandleGuildLanguageChange(std::string lang) {
  // The send has to precede the move, because a moved-from string no longer reliably holds the
  // language.
  FoundingGuild().Send_UpdateGuildLang(lang, nullptr);
  m_guildLang = std::move(lang);
}

// ---- Create, confirm and close ----

void GuildCreateWithSettingPopup::OnClickCreate() {
  // The balance is read again at the click, since it may have changed after SetPrice coloured the
  // label.
  GuiManager* gui = GuiManager::Instance();
  if (Helper_Currency::GetCurrency(m_priceCurrency) < m_amount) {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
    gui->ShowToastMessage("ERROR_NOT_ENOUGH_CASH", 1.0f);
    return;
  }
  if (m_joinGuide.empty() || m_guildName.empty()) {
    PopupTemplates::PlayUiSound(ButtonSound::Effect_Lock);
    gui->ShowToastMessage("toast_guild_setting_not", 1.0f);
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  gui->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [self = engine::Ref<GuildCreateWithSettingPopup>(this)](bool yes) {
        // The form may be gone by the time the player answers, so it is looked up again. The
        // values are read from it at that moment, not when the box opened. The inner callback
        // repeats the lookup because the server's reply comes later still.
        GuildCreateWithSettingPopup* p = self.get();
        if (!yes || !p) return;
        FoundingGuild().Send_GuildCreate(p->m_guildEmblemIndex, p->m_guildName, p->m_guildLang,
                                         static_cast<int32_t>(p->m_guildRequireType),
                                         p->m_levelRequire, p->m_joinGuide, [self] {
                                           if (GuildCreateWithSettingPopup* w = self.get())
                                             w->OnExit();
                                         });
      },
      true, true,
      {Localize::TextOrKey("ui_localize_guild_singin_create"),
       Localize::TextOrKey("ui_localize_guild_singin_create_desc", {std::to_string(m_amount)})});
}

void GuildCreateWithSettingPopup::OnClickConfirm() {
  // The level buttons change just the member, so this is where settings mode sends it. The form
  // closes from the callback, not from the click.
  FoundingGuild().Send_UpdateGuildMinReq(m_levelRequire,
                                         [self = engine::Ref<GuildCreateWithSettingPopup>(this)] {
                                           if (GuildCreateWithSettingPopup* p = self.get())
                                             p->OnExit();
                                         });
}

void GuildCreateWithSettingPopup::OnExit() {
  GuiBase::OnExit();
  RemoveEvent();
}
