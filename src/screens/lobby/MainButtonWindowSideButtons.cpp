// The lobby panel's side buttons and the views that show them while their contents run.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/TimeEventManager.h"
#include "content/campaign/StageManager.h"
#include "core/Localize.h"
#include "model/ContentType.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainButtonWindow.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/shop/AdsPopup.h"
#include "screens/shop/CashShopPopup.h"
#include "tables/Hooks.h"
#include "tables/registry/Content.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/windows/GuiManager.h"

namespace {

constexpr const char* kEventBossOver = "toast_event_time_expiration";

// Missing buttons are passed over, which lets the view setters run on a layout that lacks some of
// them.
void ShowSideButton(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->set_active(shown);
}

bool SideContentUnlocked(ContentType content) {
  return RedDotSources::Ask(RedDotSources::IsUnlockContent, content);
}

}  // namespace

// Content without an unlock row gives an empty list. Otherwise the quest group's title is fetched
// through a hook, with an empty string as the fallback, and the overload below builds the texts.
std::vector<std::string> LobbySources::LockedContentTexts(ContentType content) {
  const TableData::TableData_Contentunlock* row = TableManager::ContentUnlock::Find(content);
  if (!row) return {};
  return LockedContentTexts(
      *row, Hooks::Value(LobbySources::QuestGroupTitle, std::string(), row->QuestGroupId));
}

// Returns two texts in the order the message box takes them: the title, then the body. The body is
// one string with the small coloured quest title first, a blank line, then the description. The
// quest title is inserted as given, while the title and description go through Localize.
std::vector<std::string> LobbySources::LockedContentTexts(
    const TableData::TableData_Contentunlock& row, const std::string& questTitle) {
  return {Localize::TextOrKey(row.ContentTitle), "<size=18><color=#AB735E>" + questTitle +
                                                     "</color></size>\n\n" +
                                                     Localize::TextOrKey(row.ContentDescription)};
}

void MainButtonWindow::OnClick_Profile() { LobbyOpenLater(LobbySources::OpenOptionPopup, false); }

void MainButtonWindow::OnClick_WorldMap() {
  // Read at the press and captured by value, so the map opens for the chapter state the player
  // saw, whatever changes during the wipe.
  const bool next = StageManager::Instance()->IsAnotherChapter();
  LobbyWipe([next] {
    if (!WorldmapPopup::Open(next, true)) {
      MainUserWindow::OpenedLog.push_back(std::string("WorldmapPopup::InitializePopup ") +
                                          (next ? "next-chapter" : "not-next-chapter") +
                                          " world-boss");
    }
  });
}

void MainButtonWindow::OnClick_CashShop() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  LobbyWipe([] {
    if (!CashShopPopup::Open(DefineCashShop::CashShopCategoryType::Advenced,
                             DefineCashShop::CashShopTabType::Cash))
      MainUserWindow::OpenedLog.push_back("CashShopPopup::InitializePopup Advenced Cash");
  });
}

// The guild's entry reply leads through the wipe to the camp hub with the guild war over it.
void MainButtonWindow::OnClick_GuildWar() {
  // Without a guild the press does nothing. Past this check the steps are nested because each
  // waits for the one before: the entry reply, then the wipe, then the lobby on its camp menu,
  // then the guild war popup.
  if (!Hooks::Value(CampMainWindow::IsHaveGuild, false)) return;
  Hooks::Call(LobbySources::GuildEnter, [] {
    LobbyWipe([] {
      PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
      if (auto* lobby =
              GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true)) {
        // The true allows entry events, but InitalizeMenu runs them for the campaign only, so no
        // banner or greeting comes between the camp hub and the popup.
        lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampMainWindow), true);
      }
      LobbyOpenLater(LobbySources::OpenGuildWarPopup, false);
    });
  });
}

void MainButtonWindow::OnClick_House() {
  // The button stays pressable while housing is locked; the press then explains the lock instead
  // of sending the entry request.
  if (!SideContentUnlocked(ContentType::Housing)) {
    GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::Front, nullptr, false, true,
                                           LobbySources::LockedContentTexts(ContentType::Housing));
    return;
  }
  Hooks::Call(LobbySources::HousingEnter,
              [] { LobbyOpenLater(LobbySources::OpenHousingPopup, true); });
}

void MainButtonWindow::OnClick_EventBoss() {
  // Asked at the press because the button may still be on screen from the last SetEventBossView
  // when the event runs out.
  if (Hooks::Value(LobbySources::EventBossExpired, false)) {
    GuiManager::Instance()->ShowToastMessage(kEventBossOver, 2.0f);
    return;
  }
  Hooks::Call(LobbySources::EventEnter, [] {
    LobbyWipe([] { LobbyCallOrLog(LobbySources::OpenEventBossPopup, "EventBossPopup"); });
  });
}

void MainButtonWindow::OnClick_EventRoulette() {
  LobbyCallOrLog(LobbySources::OpenEventRoulettePopup, "EventRoulettePopup");
}

void MainButtonWindow::OnClick_Ads() {
  LobbyShow<AdsPopup>("AdsPopup::InitPopup", [](AdsPopup& ads) { ads.Initialize(); });
}

void MainButtonWindow::SetEventBossView() {
  const std::optional<LobbySources::EventBossButton> boss =
      Hooks::Value(LobbySources::EventBoss, std::optional<LobbySources::EventBossButton>{});
  // No value means there is no boss event at all, so the old icon and title are left untouched
  // under the hidden button. A boss that exists but is not playing also hides the button, yet its
  // icon and title are filled in below.
  if (!boss) {
    ShowSideButton(m_EventBoss, false);
    return;
  }
  ShowSideButton(m_EventBoss, boss->playing);
  if (AtlasImage* icon = m_EventBossIcon.get()) icon->SetImage(AtlasType::UIICON, boss->icon);
  if (LocalizeString* title = m_EventBossTitle.get()) title->SetLocaleKey(boss->title);
}

void MainButtonWindow::SetGuildWarView() {
  // Three conditions in order: the content is unlocked, the player has a guild, and the war is
  // open. The first that fails ends the check, and both hooks fall back to false, so the button
  // stays hidden in doubt. It is evaluated on enable, on a guild change and on a new day.
  ShowSideButton(m_GuildWar, SideContentUnlocked(ContentType::GuildWar) &&
                                 Hooks::Value(CampMainWindow::IsHaveGuild, false) &&
                                 Hooks::Value(LobbySources::GuildWarOpen, false));
}

void MainButtonWindow::SetRouletteView() {
  ShowSideButton(m_EventRoulette, Hooks::Value(LobbySources::RouletteShown, false));
}

// These views depend on the calendar and are otherwise set in on_enable, so a lobby left open past
// the day change would keep showing yesterday's buttons.
void MainButtonWindow::HandlerDailyChange() {
  SetGuildWarView();
  SetEventBossView();
  SetRouletteView();
}
