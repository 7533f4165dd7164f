/*
 * Drives the ranked PvE main screen and the tab bar that leads to the clear rewards, the shop and
 * the board. InitializePopup subscribes to the day change, hands the stored difficulty to
 * PveRankingManager, works out the whole days left, then fills the countdown and both windows.
 * HandleDailyChange later branches on that day count, and OnLeave ends the subscription. The tab
 * bar runs a switch inside the wipe effect's callback and closes its own popup just before it
 * opens the next. The board is opened with the reply to Send_Ranking, whichever button asked for
 * it.
 */
#include "screens/pveranking/PveRankingPopup.h"

#include <string>

#include "account/TimeEventManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/shop/ContentShopManager.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/pveranking/PveRankingBoard.h"
#include "screens/shop/ContentShopPopup.h"
#include "tables/registry/Config.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

// ---- PveRankTabWindow ----

void PveRankTabWindow::InitWindow() {
  // The slot index is compared with the TAB_TYPE value, so the icons must stay in enum order. NONE
  // is 3, past the last index of 2, and so lights no mark.
  for (size_t i = 0; i < m_tabActiveIcons.size(); ++i)
    if (engine::SceneObject* icon = m_tabActiveIcons[i].get())
      icon->set_active(static_cast<int32_t>(i) == static_cast<int32_t>(m_currWindow));
}

// The popup is looked up by type when it is to be closed, not kept as a pointer, and the null test
// covers a Find without a result. A SHOP or NONE bar also ends with null, so the main screen stays
// open under what its tabs show.
void PveRankTabWindow::ExitCurrPopup() {
  GuiManager* gui = GuiManager::Instance();
  GuiBase* shown = m_currWindow == TAB_TYPE::CLEAR_REWARD
                       ? static_cast<GuiBase*>(gui->Find<PveRankClearRewardPopup>())
                   : m_currWindow == TAB_TYPE::RANKING
                       ? static_cast<GuiBase*>(gui->Find<PveRankingBoardPopup>())
                       : nullptr;
  if (shown) shown->OnExit();
}

// Shared by the screen's own Ranking button and the tab bar. The popup is filled only after Show
// has returned it; without a popup the reply is dropped.
void PveRankingPopup::OpenBoard(Shared<ServerProtocol::ResPveRankingRanking> reply) {
  if (auto* board =
          GuiManager::Instance()->Show<PveRankingBoardPopup>(GuiManager::ELayerType::Front, true))
    board->InitPopup(std::move(reply));
}

// Goes straight to the request, without the page wipe that the tab bar plays for the same board.
void PveRankingPopup::OnClick_Ranking() {
  PveRankingManager::Instance()->Send_Ranking(
      [](Shared<ServerProtocol::ResPveRankingRanking> reply) { OpenBoard(std::move(reply)); });
}

void PveRankTabWindow::OnClick(TAB_TYPE tab) {
  // A tap on the bar's own tab ends here, so the open popup is not closed and reopened and no
  // request is sent.
  if (tab == m_currWindow) return;
  // The effect and the server replies call back later, when the bar may be gone. The callbacks
  // therefore hold this reference and test it before touching the bar; the new popup opens either
  // way.
  const engine::Ref<PveRankTabWindow> self(this);
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [self, tab] {
        switch (tab) {
          case TAB_TYPE::CLEAR_REWARD:
            // The clear rewards need no request in this branch, so the swap happens at once in the
            // effect's callback.
            if (PveRankTabWindow* bar = self.get()) bar->ExitCurrPopup();
            if (auto* clears = GuiManager::Instance()->Show<PveRankClearRewardPopup>(
                    GuiManager::ELayerType::Front, true))
              clears->InitPopup();
            break;
          case TAB_TYPE::SHOP:
            // The current popup is closed inside the reply callback, not before the request, so it
            // stays on screen while the shop's answer is awaited. The ranking tab follows the same
            // order.
            ContentShopManager::Instance()->Send_ShopEnter([self] {
              if (PveRankTabWindow* bar = self.get()) bar->ExitCurrPopup();
              ContentShopPopup::Open(DefineContentShop::ContentShopCategoryType::PVERANKING);
            });
            break;
          case TAB_TYPE::RANKING:
            PveRankingManager::Instance()->Send_Ranking(
                [self](Shared<ServerProtocol::ResPveRankingRanking> reply) {
                  if (PveRankTabWindow* bar = self.get()) bar->ExitCurrPopup();
                  PveRankingPopup::OpenBoard(std::move(reply));
                });
            break;
          case TAB_TYPE::NONE:
            break;
        }
      },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

PveRankTabWindow* PveRankTabWindow::Build(engine::SceneObject& parent, TAB_TYPE own) {
  using PopupTemplates::Child;
  auto* bar = parent.add_component<PveRankTabWindow>();
  bar->m_currWindow = own;
  // The rows follow TAB_TYPE order, because the loop index also picks the slot in m_tabActiveIcons
  // that InitWindow compares with the bar's own tab.
  const struct {
    const char* name;
    void (PveRankTabWindow::*click)();
  } tabs[] = {{"ClearReward", &PveRankTabWindow::OnClick_ClearReward},
              {"Shop", &PveRankTabWindow::OnClick_Shop},
              {"Ranking", &PveRankTabWindow::OnClick_Ranking}};
  // The buttons sit 300 apart around the centre: index 0 at x = -300, index 1 at 0 and index 2 at
  // 300.
  for (size_t i = 0; i < 3; ++i) {
    LocalizeString* label = nullptr;
    engine::ui::Button* button = PopupTemplates::ButtonWithLabel(
        parent, tabs[i].name, {-300.0f + 300.0f * static_cast<float>(i), 0}, &label);
    button->on_click.add(bar, tabs[i].click);
    engine::SceneObject* active = Child(button->object(), "Active", {0, -40}, {200, 10});
    // The mark is a child of the button and only decoration, so it takes no raycasts.
    active->add_component<engine::ui::Image>()->raycast_target = false;
    bar->m_tabActiveIcons[i] = active;
  }
  return bar;
}

// ---- PveRankingPopup ----

void PveRankingPopup::InitializePopup() {
  // Removing the handler first keeps a repeated call of InitializePopup from registering it twice,
  // which would run the redraw or the season notice twice per day change.
  TimeEventManager::OnDailyChange.remove(this, &PveRankingPopup::HandleDailyChange);
  TimeEventManager::OnDailyChange.add(this, &PveRankingPopup::HandleDailyChange);
  PveRankingManager::Instance()->SetDifficulty(
      static_cast<DefinePveRanking::DIFFICULTY>(DataStorage::DATA_PVERANK::GetDifficult()));
  TimeManager& time = *TimeManager::Instance();
  const int32_t seasonDays = TableManager::Config::FindInt("PveRank.SeasonDays");
  // The cast drops the fraction: 216000 seconds left are 2.5 days and give 2, while anything under
  // 86400 seconds gives 0. HandleDailyChange takes 0 as the sign to close the screen.
  m_resetDay = static_cast<int32_t>(
      time.GetLeftTimeSpanByCustom(time.GetPveRankingDefaultTime(), seasonDays).total_seconds() /
      86400.0);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  if (SeasonTimeText* season = m_seasonTime.get())
    season->InitializeText(seasonDays, time.GetPveRankingDefaultTime(),
                           "ui_localize_desc_arena_seasontime",
                           "ui_localize_arena_season_end_time_sec");
  if (PveStageWindow* stages = m_stageWindow.get()) stages->InitializeWindow();
  if (PveStatusWindow* status = m_statusWindow.get()) status->InitializeWindow();
}

void PveRankingPopup::HandleDailyChange() {
  if (m_resetDay != 0) {
    if (PveStageWindow* stages = m_stageWindow.get()) stages->InitializeWindow();
    if (PveStatusWindow* status = m_statusWindow.get()) status->InitializeWindow();
    return;
  }
  // The season ended with this day: its notice, then the screen closes.
  const engine::Ref<PveRankingPopup> self(this);
  // The callback ignores its bool, so any answer closes the screen. The qualified call to
  // GuiBase::OnExit bypasses the override below, and with it the back sound. The reference guards
  // against a popup that went away while the notice was open.
  GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::Front,
                                         [self](bool) {
                                           if (PveRankingPopup* popup = self.get())
                                             popup->GuiBase::OnExit();
                                         },
                                         false, false, {"ui_localize_alarm", kSeasonEndText});
}

void PveRankingPopup::OnClick_Help() { CommonStoryPopup::OpenContentHelp(ContentType::PveRanking); }

void PveRankingPopup::OnExit() {
  GuiBase::OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void PveRankingPopup::OnLeave() {
  // Pairs with the add in InitializePopup; without it a day change could still call a screen that
  // has been left.
  TimeEventManager::OnDailyChange.remove(this, &PveRankingPopup::HandleDailyChange);
}

bool PveRankingPopup::Open() {
  auto* popup = GuiManager::Instance()->Show<PveRankingPopup>(GuiManager::ELayerType::Front, true);
  if (!popup) return false;
  popup->InitializePopup();
  return true;
}

void PveRankingPopup::Register() {
  PveRankingTemplates::Register();
  PveRankingBoardScreens::Register();
  engine::TemplateRegistry::add("UI/Popup/PveRankingPopup", [](engine::SceneObject& root) {
    using PopupTemplates::Child;
    engine::ui::rect_of(root).stretch();
    auto* popup = root.add_component<PveRankingPopup>();
    engine::SceneObject* season = Child(root, "Season", {0, 880}, {600, 60});
    popup->m_seasonTime = season->add_component<SeasonTimeText>();
    popup->m_seasonTime->m_localizeText = PopupTemplates::Label(*season, "Text", {0, 0}, {600, 60});
    popup->m_stageWindow = PveStageWindow::Build(*Child(root, "Stages", {0, 200}, {1000, 1200}), 3);
    popup->m_statusWindow = PveStatusWindow::Build(*Child(root, "Status", {0, -600}, {1000, 400}));
    // NONE marks the bar as belonging to no tab, so all three buttons react here.
    PveRankTabWindow::Build(*Child(root, "Tabs", {0, -860}, {1000, 120}),
                            PveRankTabWindow::TAB_TYPE::NONE);
    LocalizeString* label = nullptr;
    // Calls the popup's own OnExit, so leaving by this button plays the back sound.
    PopupTemplates::ButtonWithLabel(root, "Back", {-450, 880}, &label)->on_click.add([popup] {
      popup->OnExit();
    });
    PopupTemplates::ButtonWithLabel(root, "Ranking", {450, 880}, &label)
        ->on_click.add(popup, &PveRankingPopup::OnClick_Ranking);
    PopupTemplates::ButtonWithLabel(root, "Help", {450, 760}, &label)
        ->on_click.add(popup, &PveRankingPopup::OnClick_Help);
  });
  GuiManager::RegisterWindow<PveRankingPopup>().method("InitializePopup",
                                                       &PveRankingPopup::InitializePopup);
}
