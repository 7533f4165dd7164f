/*
 * Switches the lobby's main menus and handles the campaign's battle and idle reward buttons. A
 * bottom-row press stores the wanted menu in m_eMenuType and raises OnChangeMainMenu from the
 * wipe's callback, while SelectMenu raises it directly. HandlerChangeMenu answers the signal: it
 * swaps the window held in m_CurMenu, restyles the bottom row, sets the interface view and pauses
 * or resumes the idle battle. The two fields differ on purpose: m_eMenuType is the menu asked for,
 * m_CurMenu the window shown. The panel hears the signal between on_enable and on_disable, so a
 * menu selected outside that span opens no window here.
 */
#include "screens/lobby/MainButtonWindow.h"

#include <algorithm>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/TimeEventManager.h"
#include "battle/InGameController.h"
#include "battle/presentation/effects/MainCameraManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/campaign/StageManager.h"
#include "core/Localize.h"
#include "core/TimeManager.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "model/DefineAccount.h"
#include "platform/DravManager.h"
#include "screens/campaign/ChapterStoryPopup.h"
#include "screens/campaign/StageInformationPopup.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/chat/ChatMainWindow.h"
#include "screens/heroes/ui/HeroMainWindow.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "tables/Hooks.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/StageTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/service/ServiceManager.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

void SetActive(const engine::Ref<engine::SceneObject>& obj, bool active) {
  // An empty reference is skipped, so callers may pass parts that a layout does not have.
  if (engine::SceneObject* o = obj.get()) o->set_active(active);
}

// The static back-key event of the menu's window class; none for the campaign, and none for the
// menus whose windows have not landed.
engine::Signal<>* ExitEventOf(MainMenuType type) {
  switch (type) {
    case MainMenuType::CampMainWindow:
      return &CampMainWindow::OnExitEvent;
    case MainMenuType::AreaMainWindow:
      return &AreaMainWindow::OnExitEvent;
    case MainMenuType::HeroMainWindow:
      return &HeroMainWindow::OnExitEvent;
    case MainMenuType::ChatMainWindow:
      return &ChatMainWindow::OnExitEvent;
    default:
      return nullptr;
  }
}

// Whether the chapter's row of the difficulty exists and is enabled.
bool ChapterEnabled(bool hard, int32_t chapter) {
  if (hard) {
    const TableData::TableData_Hardchapter* row = TableManager::FindHardChapterTable(chapter);
    return row && row->Enable;
  }
  const TableData::TableData_Chapter* row = TableManager::FindChapterTable(chapter);
  return row && row->Enable;
}

}  // namespace

void BottomMenuBase::ActiveButton(const std::string& menuName) {
  const bool selected = menuName == m_strMenuName;
  if (AtlasImage* frame = ButtonFrame.get())
    frame->SetImageName(selected ? kSelectedFrame : kFrame);
  if (AtlasImage* icon = ButtonIcon.get()) {
    // Index 0 is the plain icon and index 1 the selected one. The native size is applied after the
    // image is set, because it depends on the image now shown.
    icon->SetImageName(ButtonIconSprite[selected ? 1 : 0]);
    icon->SetNativeSize();
  }
}

// Chat keeps the bottom part without the top bars, and the hero window keeps both parts but hides
// the menus in the top one. A menu not listed falls to NONE, which hides both parts, so a new menu
// needs its own case here to keep the panel visible.
MainParentType InterfaceViewOf(MainMenuType type) {
  switch (type) {
    case MainMenuType::ChatMainWindow:
      return MainParentType::ONLYBOTTOM;
    case MainMenuType::HeroMainWindow:
      return MainParentType::ALLHIDEMENU;
    case MainMenuType::CampainMainWindow:
    case MainMenuType::AreaMainWindow:
    case MainMenuType::CampMainWindow:
      return MainParentType::ALL;
    default:
      return MainParentType::NONE;
  }
}

// Counts uses from 1. With a bonus of 2 the day holds MAX_FASTIDLE + 2 uses: with all of them left
// the result is 1, after one use it is 2, and with a single use left it is MAX_FASTIDLE + 2.
int32_t FastIdleUseNumber(int32_t usesLeft, int32_t vipBonus) {
  return DefineAccount::MAX_FASTIDLE + vipBonus - usesLeft + 1;
}

void MainButtonWindow::on_enable() {
  // Each handler is removed before it is added, so that enabling the panel again leaves it
  // subscribed once and a signal does not run the same handler twice.
  OnChangeMainMenu.remove(this, &MainButtonWindow::HandlerChangeMenu);
  OnChangeMainMenu.add<&MainButtonWindow::HandlerChangeMenu>(this);
  TimeEventManager::OnDailyChange.remove(this, &MainButtonWindow::HandlerDailyChange);
  TimeEventManager::OnDailyChange.add<&MainButtonWindow::HandlerDailyChange>(this);
  LobbySources::OnChangeGuild.remove(this, &MainButtonWindow::HandlerCheckGuildWarIcon);
  LobbySources::OnChangeGuild.add<&MainButtonWindow::HandlerCheckGuildWarIcon>(this);
  ChapterStoryPopup::OnNextChapterEvent.remove(this, &MainButtonWindow::HandlerChangeChapter);
  ChapterStoryPopup::OnNextChapterEvent.add<&MainButtonWindow::HandlerChangeChapter>(this);
  RefreshBattleButton();
  RedDotManager::Refresh(RedDotType::QUEST);
  SetActive(m_Leaflet, ServiceManager::Instance()->CheckUseImageBanner());
  SetGuildWarView();
  SetRouletteView();
  SetEventBossView();
}

void MainButtonWindow::on_disable() {
  OnChangeMainMenu.remove(this, &MainButtonWindow::HandlerChangeMenu);
  TimeEventManager::OnDailyChange.remove(this, &MainButtonWindow::HandlerDailyChange);
  LobbySources::OnChangeGuild.remove(this, &MainButtonWindow::HandlerCheckGuildWarIcon);
  ChapterStoryPopup::OnNextChapterEvent.remove(this, &MainButtonWindow::HandlerChangeChapter);
  // HandlerChangeMenu returns early when m_CurMenu already bears the wanted name. Clearing it here
  // lets the same menu be shown again once the panel is enabled, and keeps the next switch from
  // hiding a window that belonged to the earlier session.
  m_CurMenu = nullptr;
}

void MainButtonWindow::OnClickSelectMenu(int32_t type) {
  // Runs before the same-menu return below because the sequence holds equal values in a row (2,
  // 2); recorded any later, the second of them would be lost.
  EasterEgg(type);
  const auto menu = static_cast<MainMenuType>(type);
  if (menu == MainMenuType::CampMainWindow) Hooks::Call(LobbySources::BeginLimitBreak);
  if (menu == m_eMenuType) return;
  // Stored before the wipe starts, so a second press of the same button during the wipe is dropped
  // by the check above. The callback reads the field again when it runs, so a press of another
  // button in the meantime decides which menu opens.
  m_eMenuType = menu;
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      [self = engine::Ref<MainButtonWindow>(this)] {
        if (MainButtonWindow* w = self.get()) OnChangeMainMenu.raise(w->m_eMenuType);
      },
      DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

// Unlike a button press, this raises the signal even when the type equals m_eMenuType;
// HandlerChangeMenu then decides by the window actually open.
void MainButtonWindow::SelectMenu(MainMenuType type) {
  m_eMenuType = type;
  OnChangeMainMenu.raise(type);
}

void MainButtonWindow::HandlerChangeMenu(MainMenuType type) {
  // None and End name no window: a stray value switches nothing.
  if (type == MainMenuType::None || type == MainMenuType::End) return;
  const std::string name = engine::enum_name(type);
  // The window's object name is matched against the enum name, so the names in MainMenuType must
  // stay equal to the keys the windows are shown by.
  if (GuiBase* cur = m_CurMenu.get(); cur && cur->object().name() == name) return;
  SetActive(m_BottomCampainParent, type == MainMenuType::CampainMainWindow);
  SetActive(m_BottomMainParent, type != MainMenuType::ChatMainWindow);
  MainCameraManager::Instance()->SetEnableCamera(type == MainMenuType::CampainMainWindow);

  GuiManager* gui = GuiManager::Instance();
  // The old window is hidden before m_CurMenu is overwritten below, since that reference is what
  // tells which window to hide.
  if (GuiBase* cur = m_CurMenu.get()) gui->Hide(cur->TypeName());
  m_CurMenu = gui->ShowByKey(name, GuiManager::ELayerType::Back, true, std::nullopt);
  SetActiveBottomButton(name);
  SetInterfaceView(InterfaceViewOf(type));

  // The idle battle runs behind the campaign only; without one in the scene nothing pauses.
  InGameController* battle = engine::find_object_of_type<InGameController>();
  if (type == MainMenuType::CampainMainWindow) {
    if (battle) battle->PauseGameState(false);
    return;
  }
  // Reached by the menus other than the campaign, which has returned above with the battle
  // resumed.
  if (battle) battle->PauseGameState(true);
  if (engine::Signal<>* exit = ExitEventOf(type)) {
    // The exit event is static and belongs to the window class, so it outlives one visit to the
    // menu. Without the removal, a second visit could attach the handler twice.
    exit->remove(this, &MainButtonWindow::HandlerExit);
    exit->add<&MainButtonWindow::HandlerExit>(this);
  }
}

// Goes through SelectMenu so that m_eMenuType changes too. If it kept the closed menu's value, the
// next press of that menu's button would be taken for a repeat and ignored.
void MainButtonWindow::HandlerExit() { SelectMenu(MainMenuType::CampainMainWindow); }

void MainButtonWindow::SetInterfaceView(MainParentType viewType) {
  TopMenuController* bars = m_TopMenuContorller.get();
  // Undoes the hiding left by an earlier view. Going from the hero window (ALLHIDEMENU) to the
  // camp (ALL), the menus are switched on here, then both parts are shown and the bars rebuilt;
  // the two HIDEMENU views switch them off again below.
  if (bars) bars->SetActiveMenus(true);
  const auto rebuild = [bars] {
    if (bars) bars->InitializeMenu();
  };
  const auto hideBars = [bars] {
    if (bars) bars->SetActiveMenus(false);
  };
  switch (viewType) {
    case MainParentType::NONE:
      SetTopBottomActiveController(false, false);
      break;
    case MainParentType::ONLYTOP:
      SetTopBottomActiveController(true, false);
      rebuild();
      break;
    case MainParentType::ONLYTOPHIDEMENU:
      hideBars();
      SetTopBottomActiveController(true, false);
      break;
    case MainParentType::ONLYBOTTOM:
      SetTopBottomActiveController(false, true);
      break;
    case MainParentType::ALL:
      SetTopBottomActiveController(true, true);
      rebuild();
      break;
    case MainParentType::ALLHIDEMENU:
      hideBars();
      SetTopBottomActiveController(true, true);
      break;
  }
}

void MainButtonWindow::SetTopBottomActiveController(bool isTop, bool isBottom) {
  SetActive(m_TopParent, isTop);
  SetActive(m_BottomParent, isBottom);
}

// The name goes to the whole row, not just to the new button, so the button selected before falls
// back to its plain look.
void MainButtonWindow::SetActiveBottomButton(const std::string& name) {
  for (const auto& button : m_liBottomMenuList) {
    if (BottomMenuBase* b = button.get()) b->ActiveButton(name);
  }
}

// The support sequence's action asks first (DravManager::TryDetach opens a yes/no box, whose
// default answer is no), so a chance match of the presses changes nothing by itself.
void MainButtonWindow::EasterEgg(int32_t type) {
  // The queue is a sliding window over the latest presses, trimmed from the front to the
  // sequence's length of 16. Until 16 presses are in, the lengths differ and the comparison fails;
  // wrong presses before the sequence do no harm, as they slide out.
  m_QueueCode.push_back(type);
  while (m_QueueCode.size() > m_DetachCode.size()) m_QueueCode.pop_front();
  if (std::ranges::equal(m_QueueCode, m_DetachCode)) DravManager::Instance()->TryDetach();
}

void MainButtonWindow::RefreshBattleButton() {
  StageManager* stages = StageManager::Instance();
  const bool hard = stages->IsDifficultHard();
  SetActive(m_BattleBtn, !hard);
  SetActive(m_BattleHardBtn, hard);
  const char* caption =
      stages->IsAnotherChapter() ? "ui_localize_nextchapter" : "ui_localize_battlestart";
  // Both captions are set, including the hidden button's, so neither is out of date when the
  // difficulty changes.
  for (const auto& text : {m_BattleBtnText, m_BattleHardBtnText}) {
    if (LocalizeString* t = text.get()) t->SetLocaleKey(caption);
  }
}

void MainButtonWindow::HandlerChangeChapter() {
  RefreshBattleButton();
  StageManager::Instance()->LastJoinStage = 1;
}

void MainButtonWindow::OnClick_Battle() {
  StageManager& stages = *StageManager::Instance();
  if (stages.IsAnotherChapter()) {
    PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
    // The next chapter is the progress chapter; a chapter without an enabled row ends the
    // campaign.
    const int32_t chapter = stages.GetCurrentChapterNumber();
    if (ChapterEnabled(stages.IsDifficultHard(), chapter)) {
      // Open reports failure by returning false, and the popup's name is then noted in OpenedLog.
      if (!WorldmapPopup::Open(true, false)) MainUserWindow::OpenedLog.push_back("WorldmapPopup");
    } else {
      GuiManager::Instance()->ShowMessageBox(
          GuiManager::ELayerType::Front, nullptr, false, true,
          {"ui_localize_alarm", "ui_localize_last_chapter_clear"});
    }
    return;
  }
  // A stage with InfoView leaves the start of the battle to its popup: the method returns here
  // even when the popup could not be shown.
  if (stages.GetCurrentStage()->InfoView) {
    if (auto* popup = GuiManager::Instance()->Show<StageInformationPopup>(
            GuiManager::ELayerType::Front, true)) {
      popup->InitView(stages.GetCurrentChapterNumber(), stages.GetCurrentStageNumber());
    }
    return;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Battle_Start);
  BattleStageManager::Instance()->GoToBattleSceneForStage(
      Battle::GameModeType::CAMPAIN, stages.IsDifficultHard()
                                         ? stages.GetCurrentHardStageBattleID()
                                         : stages.GetCurrentNormalStageBattleID());
}

void MainButtonWindow::OnClick_IdleReward(bool isFast) {
  AccountManager* account = AccountManager::Instance();
  if (!isFast) {
    // The reward comes with the reply, so the account is asked for again inside the callback and
    // lastidle is read at that moment rather than at the press.
    account->Send_AccountPreviewIdle([](Shared<ZKShare::Define::SProperty> reward) {
      PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
      AccountManager* a = AccountManager::Instance();
      a->UpdateRewardIdlePopup(a->GetUserData().lastidle, std::move(reward));
    });
    return;
  }
  const int32_t usesLeft = account->GetUserData().fastidleCount;
  if (usesLeft == 0) return;
  // A negative count is not a number of uses. The account is requested again and this press offers
  // nothing; the player has to press once more.
  if (usesLeft < 0) {
    account->Send_AccountFirst(nullptr);
    return;
  }
  const TableData::TableData_Fastidle* row = BuyConfirmPopup_IdleReward::NextFastIdleRow(usesLeft);
  if (!row) return;  // no price for that use: nothing is offered
  auto* box = GuiManager::Instance()->Show<BuyConfirmPopup_IdleReward>(
      GuiManager::ELayerType::Front, true,
      std::vector<std::string>{
          "ui_localize_fastidle_title", "ui_localize_fastidle_desc",
          Localize::TextOrKey("ui_localize_remain_value", {std::to_string(usesLeft)})});
  if (!box) return;
  // A yes claims the reward, shows it, then the level reward, and calls OnClick_IdleReward(true)
  // again to offer the next use. The chain ends with a no, a count of 0 or a missing price row.
  // The panel is held by reference and checked at the end, so the rewards still appear if it has
  // gone, without a new offer.
  box->InitalizeConfirm(
      ZKShare::Define::Currency::STAR, row->FastIdleCash,
      [self = engine::Ref<MainButtonWindow>(this)](bool yes) {
        if (!yes) return;
        AccountManager::Instance()->Send_AccountIdle(
            true, [self](Shared<ZKShare::Define::SProperty> gain) {
              RedDotManager::AllRefresh();
              Helper_Reward::ShowReward(std::move(gain), [self] {
                Helper_Reward::ShowLevelReward();
                if (MainButtonWindow* w = self.get()) w->OnClick_IdleReward(true);
              });
            });
      },
      ButtonSound::Effect_Lock, ButtonSound::Effect_Back);
  box->SetRemainTime(TimeManager::Instance()->GetServerInitializationTime(1));
}

void MainButtonWindow::OnClick_Leaflet() {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
  ServiceManager::Instance()->ShowImageBanner();
}
