/*
 * Drives the guild action menu from opening to the sent request. OpenOwnMenu and OpenMemberMenu
 * pick a button list by the player's rank and pass it to InitWindow, which grows the pool, hides
 * its buttons and binds the needed ones to a member, an action and a closing callback. A tap runs
 * GuildManageButton::OnClick, which opens a popup, sends a request or asks for confirmation, then
 * calls that callback. Confirmed rank changes and expulsions report back through
 * GuildManagePopup::OnChangeMemberData. The button template has to be registered before the first
 * menu opens.
 */
#include "screens/guild/membership/GuildManageWindow.h"

#include <utility>

#include "core/Localize.h"
#include "engine/assets/templates.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/membership/GuildManagePopup.h"
#include "screens/guild/membership/GuildWantRegisterPopup.h"
#include "tables/registry/Guild.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using ManageButton = GuildDefine::GUILD_MANAGE_BTN;
using ManagePosition = GuildDefine::GUILD_POSITION;

GuildManager& ManageGuild() { return *GuildManager::Instance(); }

// Member records keep the position as a plain integer, so the enum is cast before it is compared
// with one.
constexpr int32_t AsInt(ManagePosition p) { return static_cast<int32_t>(p); }

// The GuildManageButton component is added early because the click handler is bound to it and the
// label and dot references are stored in it.
void BuildGuildManageButton(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {320, 100};
  auto* button = root.add_component<GuildManageButton>();
  root.add_component<engine::ui::Image>();
  root.add_component<engine::ui::Button>()->on_click.add(button, &GuildManageButton::OnClick);
  button->m_buttonName = PopupTemplates::Label(root, "Name", {0, 0}, {300, 80});
  engine::SceneObject* dot = PopupTemplates::Child(root, "Reddot", {140, 35}, {24, 24});
  // The dot lies over the button's corner; as it is no raycast target, it does not catch the taps
  // meant for the button.
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  button->m_reddot = dot;
}

// A yes/no box of resolved texts (a key without a text shows as the key), closable by a tap on
// the background.
void ManageConfirm(const char* title, const char* body, std::vector<std::string> bodyParams,
                   std::function<void()> onYes) {
  // Only a true answer runs onYes; a false one changes nothing. The handler owns onYes, since the
  // answer can come after this function has returned.
  GuiManager::Instance()->ShowMessageBox(
      GuiManager::ELayerType::Front,
      [onYes = std::move(onYes)](bool yes) {
        if (yes) onYes();
      },
      true, true, {Localize::TextOrKey(title), Localize::TextOrKey(body, bodyParams)});
}

}  // namespace

// ---- GuildManageButton ----

void GuildManageButton::Register() {
  engine::TemplateRegistry::add(kTemplate, BuildGuildManageButton);
}

// Rebinds a pooled button. The fields are replaced before the label and the dot are set, because
// SetButtonName reads the type and the member and SetReddot reads the type; in the other order the
// button would show the state of its previous binding.
void GuildManageButton::InitManageButton(Shared<ZKShare::Define::SGuildMember> member,
                                         Button btnType, std::function<void()> callBack) {
  m_sMember = std::move(member);
  m_buttonType = btnType;
  m_callBack = std::move(callBack);
  SetButtonName();
  SetReddot();
}

// The elder and captain entries are toggles: their key depends on the member's present state, and
// a null member gets the appointing key. OnClick repeats the same tests to choose the request, so
// a change to a condition here has to be made there too, or the label and the action would
// disagree.
std::string GuildManageButton::ButtonName(Button type,
                                          const ZKShare::Define::SGuildMember* member) {
  switch (type) {
    case Button::GUILD_SEARCH:
      return "ui_localize_guild_admin_serch";
    case Button::GUILD_QUIT:
      return "ui_localize_guild_admin_out";
    case Button::GUILD_NOTIFY_CHANGE:
      return "ui_localize_guild_admin_noticeedit";
    case Button::GUILD_SETTING:
      return "ui_localize_guild_admin_setting";
    case Button::GUILD_MAIL:
      return "ui_localize_guild_admin_mail";
    case Button::GUILD_GUILD_REGISTERLIST:
      return "ui_localize_guild_admin_signinlist";
    case Button::GUILD_MASTER_CHANGE:
      return "ui_localize_guild_crew_settiing_changeboss";
    case Button::GUILD_ELDER_CHANGE:
      return member && member->position == AsInt(ManagePosition::ELDER)
                 ? "ui_localize_guild_crew_settiing_subboss_strikes"
                 : "ui_localize_guild_crew_settiing_subboss";
    case Button::GUILD_CAPTAIN_CHANGE:
      return member && member->auth == 1 ? "ui_localize_guild_crew_settiing_commander_strikes"
                                         : "ui_localize_guild_crew_settiing_commander";
    case Button::GUILD_KICK:
      return "ui_localize_guild_crew_settiing_guildout";
    default:
      return "";
  }
}

void GuildManageButton::SetButtonName() {
  LocalizeString* label = m_buttonName.get();
  if (!label) return;
  const std::string key = ButtonName(m_buttonType, m_sMember.get());
  // The label is written even for an empty key, since a reused button would otherwise keep the
  // text of its former action.
  if (key.empty()) {
    label->SetCustomText("");
  } else {
    label->SetLocaleKey(key);
  }
}

void GuildManageButton::SetReddot() {
  engine::SceneObject* dot = m_reddot.get();
  if (!dot) return;
  // Sets the dot off as well as on, so a reused button that listed the applicants before loses it.
  // IsNewRequester is read when this runs and not followed afterwards.
  dot->set_active(m_buttonType == Button::GUILD_GUILD_REGISTERLIST && ManageGuild().IsNewRequester);
}

// Starts the action and calls the callback in the same pass, so the menu asks to close without
// waiting for a confirmation or a reply. Code that runs later, from a message box or a reply, must
// therefore not rely on this button still being bound to the same member.
void GuildManageButton::OnClick() {
  GuildManager& guild = ManageGuild();
  switch (m_buttonType) {
    case Button::GUILD_SEARCH:
      // The flag in the reply is not looked at: the sound and the search popup follow either way,
      // but not before the reply has come.
      guild.Send_GuildRecommend([](bool) {
        PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
        GuildHomeScreens::OpenByKey("GuildSearchPopup", "InitPopup");
      });
      break;
    case Button::GUILD_QUIT:
      Quit();
      break;
    case Button::GUILD_NOTIFY_CHANGE: {
      // Without a guild the popup gets an empty notice instead of reading through a null pointer.
      const Shared<ZKShare::Define::SGuild>& g = guild.GetPlayerGuild();
      GuildHomeScreens::OpenByKey(
          "GuildNoticePopup", "InitPopup",
          {engine::Value(false), engine::Value(g ? g->notice : std::string())});
      break;
    }
    case Button::GUILD_SETTING:
      GuildHomeScreens::OpenByKey("GuildCreateWithSettingPopup", "InitPopup");
      break;
    case Button::GUILD_MAIL:
      GuildHomeScreens::OpenByKey("GuildPostPopup", "");
      break;
    case Button::GUILD_GUILD_REGISTERLIST:
      // The popup is shown from the reply, so it opens with the applicants at hand; if Show gives
      // no popup, the list is dropped.
      guild.Send_GuildRequesters([](SharedList<Shared<ZKShare::Define::SPlayer>> list) {
        if (auto* popup = GuiManager::Instance()->Show<GuildWantRegisterPopup>(
                GuiManager::ELayerType::Front, true))
          popup->InitPopup(std::move(list));
      });
      break;
    case Button::GUILD_MASTER_CHANGE:
      ConfirmRankChange("ui_localize_guild_crew_settiing_changeboss",
                        "ui_localize_guild_crew_settiing_changeboss_desc",
                        &GuildManager::Send_GuildMasterInherit);
      break;
    case Button::GUILD_ELDER_CHANGE:
      if (m_sMember && m_sMember->position == AsInt(ManagePosition::ELDER)) {
        ConfirmRankChange("ui_localize_guild_crew_settiing_subboss_strikes",
                          "ui_localize_guild_crew_settiing_subboss_strikes_desc",
                          &GuildManager::Send_ElderDemote);
      } else {
        ConfirmRankChange("ui_localize_guild_crew_settiing_subboss",
                          "ui_localize_guild_crew_settiing_subboss_desc",
                          &GuildManager::Send_ElderPromotion);
      }
      break;
    case Button::GUILD_CAPTAIN_CHANGE:
      if (m_sMember && m_sMember->auth == 1) {
        ConfirmRankChange("ui_localize_guild_crew_settiing_commander_strikes",
                          "ui_localize_guild_crew_settiing_commander_striker_desc",
                          &GuildManager::Send_CaptainDemote);
      } else {
        ConfirmRankChange("ui_localize_guild_crew_settiing_commander",
                          "ui_localize_guild_crew_settiing_commander_desc",
                          &GuildManager::Send_CaptainPromotion);
      }
      break;
    case Button::GUILD_KICK:
      Kick();
      break;
    default:
      break;
  }
  // Reached after every case, including an action that Quit refused with a toast.
  if (m_callBack) m_callBack();
}

// A master cannot leave a guild that still has others in it: with two members the toast appears
// and nothing is sent. As the last member, the master is asked to dissolve the guild instead.
// Other ranks get the ordinary leave question.
void GuildManageButton::Quit() {
  GuildManager& guild = ManageGuild();
  const std::string name = guild.GetGuildName();
  if (guild.GetLocalPlayerGuildPosition() == ManagePosition::MASTER) {
    if (guild.GetMemberList()->size() > 1) {
      GuiManager::Instance()->ShowToastMessage("toast_guild_boss_out", 1.0f);
      return;
    }
    ManageConfirm("ui_localize_guild_admin_disperse", "ui_localize_guild_admin_disperse_desc",
                  {name}, [] { ManageGuild().Send_GuildDestroy([] {}); });
    return;
  }
  // The leave text takes the guild name and the rejoin time from the guild table; without a table
  // row the time reads 0.
  const TableData::TableData_Guild* config = TableManager::Guild::GuildConfig();
  const std::string wait = std::to_string(config ? config->GuildReSignUpTime : 0);
  ManageConfirm("ui_localize_guild_admin_out", "ui_localize_guild_admin_out_desc", {name, wait},
                [] { ManageGuild().Send_GuildLeave([] {}); });
}

// The rank actions share this path by passing the request as a pointer to a GuildManager method.
// The handler copies the player id and that pointer instead of using the button, which may be
// bound to another member by the time yes is tapped. Without a member no box appears.
void GuildManageButton::ConfirmRankChange(const char* title, const char* body,
                                          void (GuildManager::*send)(int64_t,
                                                                     GuildManager::Callback)) {
  if (!m_sMember) return;
  ManageConfirm(title, body, {m_sMember->nickname}, [id = m_sMember->playerid, send] {
    (ManageGuild().*send)(id, [] { GuildManagePopup::OnChangeMemberData.raise(); });
  });
}

void GuildManageButton::Kick() {
  if (!m_sMember) return;
  // Copied because the toast needs the name after the reply, when the button may already hold
  // another member.
  const std::string nickname = m_sMember->nickname;
  ManageConfirm("ui_localize_guild_crew_settiing_guildout",
                "ui_localize_guild_crew_settiing_guildout_desc", {nickname},
                [id = m_sMember->playerid, nickname] {
                  // Runs as the request's callback, not when yes is tapped. An open profile popup
                  // is hidden first, as the menu on a member is reached from there; the toast and
                  // the signal that refreshes the member list follow.
                  ManageGuild().Send_GuildKick(id, [nickname] {
                    GuiManager* gui = GuiManager::Instance();
                    if (gui->IsShowExistGUI(Helper_Account::kProfilePopup))
                      gui->Hide(Helper_Account::kProfilePopup);
                    gui->ShowToastMessage("toast_guild_member_out", 1.0f, {nickname});
                    GuildManagePopup::OnChangeMemberData.raise();
                  });
                });
}

// ---- GuildManageWindow ----

std::vector<ManageButton> GuildManageWindow::OwnMenu(Position local) {
  // The order in each list is the order on screen. An elder has the master's entries except the
  // notice, four against five; the remaining ranks get two.
  switch (local) {
    case Position::MASTER:
      return {Button::GUILD_GUILD_REGISTERLIST, Button::GUILD_NOTIFY_CHANGE, Button::GUILD_SETTING,
              Button::GUILD_SEARCH, Button::GUILD_QUIT};
    case Position::ELDER:
      return {Button::GUILD_GUILD_REGISTERLIST, Button::GUILD_SETTING, Button::GUILD_SEARCH,
              Button::GUILD_QUIT};
    default:
      return {Button::GUILD_SEARCH, Button::GUILD_QUIT};
  }
}

// The master's case comes first and does not look at the member. An elder may act on other elders
// too, but not on the master. When the player id was not found, the member is null and an elder
// gets an empty list, which OpenMemberMenu takes as no menu.
std::vector<ManageButton> GuildManageWindow::MemberMenu(
    Position local, const ZKShare::Define::SGuildMember* member) {
  if (local == Position::MASTER)
    return {Button::GUILD_MASTER_CHANGE, Button::GUILD_ELDER_CHANGE, Button::GUILD_CAPTAIN_CHANGE,
            Button::GUILD_KICK};
  if (local == Position::ELDER && member && member->position != AsInt(Position::MASTER))
    return {Button::GUILD_CAPTAIN_CHANGE, Button::GUILD_KICK};
  return {};
}

void GuildManageWindow::OpenOwnMenu() {
  GuildManager& guild = ManageGuild();
  object().set_active(true);
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The buttons carry the player's own record here. OwnMenu has entries for every rank, so no
  // check for an empty list is needed.
  InitWindow(guild.GetLocalPlayerMemberData(), OwnMenu(guild.GetLocalPlayerGuildPosition()));
}

void GuildManageWindow::OpenMemberMenu(int64_t playerId) {
  GuildManager& guild = ManageGuild();
  Shared<ZKShare::Define::SGuildMember> member = guild.FindMemberData(playerId);
  const std::vector<Button> buttons = MemberMenu(guild.GetLocalPlayerGuildPosition(), member.get());
  // Tested before the window is activated, or a rank without actions would bring up an empty
  // frame.
  if (buttons.empty()) return;
  object().set_active(true);
  InitWindow(std::move(member), buttons);
}

// Fills the window from the pool, in list order. If a menu of two is followed by one of five,
// three buttons are added; when a menu of two comes next, the first two are bound again and the
// other three stay hidden.
void GuildManageWindow::InitWindow(Shared<ZKShare::Define::SGuildMember> member,
                                   const std::vector<Button>& buttons) {
  engine::SceneObject* container = parent.get();
  if (!container) container = &object();
  while (m_cashingList.size() < buttons.size()) {
    engine::SceneObject* made = engine::instantiate(GuildManageButton::kTemplate, container);
    // A failed instantiation leaves a null entry and ends the growth. The loop below skips null
    // entries and stops at the end of the pool, so the menu then shows fewer buttons.
    m_cashingList.push_back(made ? made->get_component<GuildManageButton>() : nullptr);
    if (!made) break;
  }
  // Everything is hidden first, or buttons left from a longer menu would stay visible and keep
  // their old actions.
  SetEnableButtons(false);
  for (size_t i = 0; i < buttons.size() && i < m_cashingList.size(); ++i) {
    GuildManageButton* button = m_cashingList[i].get();
    if (!button) continue;
    button->object().set_active(true);
    // The callback holds a Ref and checks it before use, so a tap does not depend on a bare
    // pointer to the window.
    button->InitManageButton(member, buttons[i], [self = engine::Ref<GuildManageWindow>(this)] {
      if (GuildManageWindow* w = self.get()) w->OnClickHide();
    });
  }
  m_exitWait = false;
  m_touchBlock.start(*this, CoTouchBlock(), "GuildManageWindow.TouchBlock");
}

// Holds the flag up for the blocking time. OnClickHide does nothing while it is set, so the last
// line has to be reached for the menu to become closable again.
engine::Sequence GuildManageWindow::CoTouchBlock() {
  m_exitWait = true;
  co_await engine::seconds(kTouchBlockSeconds);
  m_exitWait = false;
}

void GuildManageWindow::SetEnableButtons(bool enable) {
  for (const auto& button : m_cashingList) {
    if (GuildManageButton* b = button.get()) b->object().set_active(enable);
  }
}

void GuildManageWindow::OnClickHide() {
  // Only the closing is ignored, not the tap: a button pressed 0.1 s after opening runs its action
  // and leaves the menu up, while at 0.3 s the menu closes as well.
  if (!m_exitWait) object().set_active(false);
}

GuildManageWindow* GuildManageWindow::Build(engine::SceneObject& parentObject, const char* name,
                                            engine::ui::Vec2 pos) {
  engine::SceneObject* root = PopupTemplates::Child(parentObject, name, pos, {360, 600});
  root->add_component<engine::ui::Image>();
  auto* window = root->add_component<GuildManageWindow>();
  engine::SceneObject* buttons = PopupTemplates::Child(*root, "Buttons", {0, 0}, {340, 580});
  // InitWindow instantiates the buttons under this container; without it they would hang on the
  // window itself, outside the column layout.
  window->parent = buttons;
  // The menu's buttons one under another, from the top: instantiated in one place, they would
  // lie on each other and a tap would reach only the last.
  auto* column = buttons->add_component<engine::ui::VerticalLayout>();
  // The longest menu has five buttons of height 100, which with four gaps of 10 take 540 of the
  // container's 580. A sixth would need 650 and run over the edge.
  column->spacing = 10;
  column->child_alignment = engine::ui::TextAnchor::UpperCenter;
  root->set_active(false);
  return window;
}
