/*
 * Carries out the guild manager's requests to the screen by passing them to GuiManager,
 * PopupTemplates and the lobby and war hooks. A popup is named by its Popup value, which KeyOf
 * turns into the window key that the showing test, the closing and the search popup's opening
 * share. The class holds no state, so each answer comes from the window manager at the time of the
 * call. Install has to run before the manager can reach any of this.
 */
#include "screens/guild/home/GuildScreenUi.h"

#include <memory>
#include <utility>

#include "content/guild/GuildManager.h"
#include "screens/guild/home/GuildHomeScreens.h"
#include "screens/guild/home/GuildHousePopup.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/membership/GuildCreateWithSettingPopup.h"
#include "screens/guild/membership/GuildManagePopup.h"
#include "screens/guild/membership/GuildPastChangeMasterPopup.h"
#include "screens/guild/membership/GuildPostCalanderPopups.h"
#include "screens/guild/membership/GuildSearchPopup.h"
#include "screens/guild/membership/GuildTextPopups.h"
#include "screens/guild/membership/GuildWantRegisterPopup.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "screens/lobby/LobbySources.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// Popup value added without a key.
const char* GuildScreenUi::KeyOf(Popup popup) {
  switch (popup) {
    case Popup::Main:
      return "GuildMainPopup";
    case Popup::Manage:
      return "GuildManagePopup";
    case Popup::House:
      return "GuildHousePopup";
    case Popup::Search:
      return "GuildSearchPopup";
    case Popup::Boss:
      return "GuildGeneralBossPopup";
  }
  return "";
}

void GuildScreenUi::ShowToast(std::string key, float duration, std::vector<std::string> params) {
  GuiManager::Instance()->ShowToastMessage(std::move(key), duration, std::move(params));
}

bool GuildScreenUi::IsShowing(Popup popup) {
  return GuiManager::Instance()->IsShowExistGUI(KeyOf(popup));
}

// Does nothing unless the popup is showing, so callers may ask for a close without testing first.
void GuildScreenUi::Close(Popup popup) {
  GuiManager* gui = GuiManager::Instance();
  if (!gui->IsShowExistGUI(KeyOf(popup))) return;
  // Find takes the window's class as a template argument, so the runtime value has to be matched
  // to a class by hand. A popup without a branch, such as Boss, leaves the pointer null and is
  // hidden by its key below, without a call to OnExit from here.
  GuiBase* shown = nullptr;
  if (popup == Popup::Main) shown = gui->Find<GuildMainPopup>();
  if (popup == Popup::Manage) shown = gui->Find<GuildManagePopup>();
  if (popup == Popup::House) shown = gui->Find<GuildHousePopup>();
  if (popup == Popup::Search) shown = gui->Find<GuildSearchPopup>();
  if (shown) {
    shown->OnExit();
  } else {
    gui->Hide(KeyOf(popup));
  }
}

void GuildScreenUi::OpenSearchPopup() {
  GuildHomeScreens::OpenByKey(KeyOf(Popup::Search), "InitPopup");
}

void GuildScreenUi::PlayPopupOpenSound() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void GuildScreenUi::BeginJoinGuildTutorial() {
  // The hook is optional: while it is unset the request is dropped.
  if (LobbySources::BeginTutorial) LobbySources::BeginTutorial("JoinGuild");
}

void GuildScreenUi::OpenWarUnsetHeroPopup(ZKShare::Define::GuildWarPosition position,
                                          Shared<ZKShare::Define::SLegionHero> hero,
                                          SharedList<Shared<ZKShare::Define::SLegionHero>> placed,
                                          std::function<void(std::string uniqueid)> replace) {
  if (GuildWarScreenHooks::OpenUnsetHeroPopup)
    GuildWarScreenHooks::OpenUnsetHeroPopup(position, std::move(hero), std::move(placed),
                                            std::move(replace));
}

void GuildScreenUi::OnWarLineupReplaced() {
  if (GuildWarScreenHooks::LineupReplaced) GuildWarScreenHooks::LineupReplaced();
}

// The windows are registered before SetUi, so the manager never holds an interface whose guild
// home windows are still unknown. GuildCreateWithSettingPopup::Register also brings in the emblem
// and language popups, which is why they are not listed here.
void GuildScreenUi::Install() {
  GuildMainPopup::Register();
  GuildHousePopup::Register();
  GuildManagePopup::Register();
  GuildWantRegisterPopup::Register();
  GuildSearchPopup::Register();
  GuildCreateWithSettingPopup::Register();
  GuildNoticePopup::Register();
  GuildNameChangePopup::Register();
  GuildPostPopup::Register();
  GuildCalanderPopup::Register();
  GuildPastChangeMasterPopup::Register();
  GuildManager::SetUi(std::make_shared<GuildScreenUi>());
}
