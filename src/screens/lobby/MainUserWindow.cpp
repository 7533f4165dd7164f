/*
 * Builds the lobby's object tree in code and runs what happens on entering it. Register files
 * BuildLobby as the window's template, and the Build functions create the widgets and store
 * references to them in MainButtonWindow, whose methods later show, hide and restyle them.
 * InitalizeMenu is the entry point after creation: it puts up the theme, selects a menu through
 * the panel and, for the campaign, starts the chain of banners, tutorial and greeting. Child order
 * matters in BuildLobby, because later siblings lie over earlier ones and take the taps.
 */
#include "screens/lobby/MainUserWindow.h"

#include "battle/presentation/AudioManager.h"
#include "battle/presentation/AudioTheme.h"
#include "engine/assets/templates.h"
#include "engine/ui/controls.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/chat/ChatScreens.h"
#include "screens/lobby/DialogManager.h"
#include "screens/lobby/LobbyBadges.h"
#include "screens/lobby/LobbyDecorations.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/quest/UnlockComponent.h"
#include "screens/shop/AdsPopup.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "screens/worldboss/WorldBossEntry.h"
#include "tables/Hooks.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/service/ServiceManager.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/MenuSpread.h"
#include "ui/windows/GuiManager.h"

namespace {

// Makes a container that fills its parent, so children placed in it use the same coordinates as in
// the parent.
engine::SceneObject* Part(engine::SceneObject& parent, const char* name) {
  engine::SceneObject* o = engine::create_object(name, &parent);
  engine::ui::rect_of(*o).stretch();
  return o;
}

// The bottom row: one button per main menu, named by the menu's window class.
void BuildBottomRow(engine::SceneObject& row, MainButtonWindow& panel) {
  for (MainMenuType menu :
       {MainMenuType::CampainMainWindow, MainMenuType::ChatMainWindow, MainMenuType::AreaMainWindow,
        MainMenuType::HeroMainWindow, MainMenuType::CampMainWindow}) {
    // One string serves as object name, as m_strMenuName and in the icon names. HandlerChangeMenu
    // hands the same enum name to SetActiveBottomButton, so the selected look depends on
    // m_strMenuName being exactly this.
    const std::string name = engine::enum_name(menu);
    engine::SceneObject* obj = engine::create_object(name, &row);
    auto& rect = engine::ui::rect_of(*obj);
    rect.size_delta = {120, 120};
    // The place comes from the menu's enum value, not from its position in the list: value 1
    // stands at x = -300, value 3 at 0 and value 5 at 300. Renumbering MainMenuType would move the
    // buttons.
    rect.anchored_position = {-300.0f + 150.0f * (static_cast<float>(menu) - 1), -500};
    obj->add_component<engine::ui::Image>();
    auto* frame = obj->add_component<AtlasImage>();
    auto* bottom = obj->add_component<BottomMenuBase>();
    bottom->m_strMenuName = name;
    bottom->ButtonFrame = frame;
    // Plain icon first, selected second, as ActiveButton indexes them; for the chat these are
    // Icon_ChatMainWindow and Icon_ChatMainWindow_On.
    bottom->ButtonIconSprite = {"Icon_" + name, "Icon_" + name + "_On"};
    auto* button = obj->add_component<engine::ui::Button>();
    // The panel is captured as a reference that is checked at the click, so a press after the
    // panel has gone does nothing.
    button->on_click.add([p = engine::Ref<MainButtonWindow>(&panel), menu] {
      if (MainButtonWindow* w = p.get()) w->OnClickSelectMenu(static_cast<int32_t>(menu));
    });
    panel.m_liBottomMenuList.emplace_back(bottom);
    LobbyBadges::Add(LobbyBadges::kLobby, *obj);
  }
}

// The idle reward chest and the fast idle button with its badge, shown in the campaign only.
void BuildIdleButtons(engine::SceneObject& parent, MainButtonWindow& panel) {
  for (bool fast : {false, true}) {
    engine::SceneObject* obj = engine::create_object(fast ? "FastIdle" : "IdleReward", &parent);
    auto& rect = engine::ui::rect_of(*obj);
    rect.size_delta = {140, 140};
    rect.anchored_position = {fast ? 300.0f : -300.0f, -300};
    obj->add_component<engine::ui::Image>();
    obj->add_component<engine::ui::Button>()->on_click.add(
        [p = engine::Ref<MainButtonWindow>(&panel), fast] {
          if (MainButtonWindow* w = p.get()) w->OnClick_IdleReward(fast);
        });
    if (!fast) {
      // The chest: one picture per stage of the idle reward's accumulation.
      auto* chest = obj->add_component<TreasureboxGroup>();
      // Pictures are appended in stage order, so the index in m_obTreasureBox equals the stage and
      // Box0 is the first.
      for (size_t stage = 0; stage < TreasureboxGroup::kStages; ++stage) {
        const std::string name = "Box" + std::to_string(stage);
        chest->m_obTreasureBox.emplace_back(
            PopupTemplates::Child(*obj, name.c_str(), {0, 0}, {140, 140}));
      }
      // The chest ends its pass here and gets no lobby badge; the fast idle button goes on to the
      // line below.
      continue;
    }
    LobbyBadges::Add(LobbyBadges::kLobby, *obj);
  }
}

// The side buttons, shown in every menu but the chat; the content buttons hide until their
// contents run.
void BuildSideButtons(engine::SceneObject& parent, MainButtonWindow& panel) {
  using Click = void (MainButtonWindow::*)();
  // One row of the table below. The click is a pointer to a panel method, and shown points to the
  // panel field that is to receive the button. A null shown means the panel keeps no reference, so
  // its view setters never hide that button.
  struct Side {
    const char* name;
    Click click;
    engine::Ref<engine::SceneObject> MainButtonWindow::*shown;
    // The content whose lock overlay the button carries.
    ContentType content = ContentType::None;
  };
  const Side sides[] = {
      {"Profile", &MainButtonWindow::OnClick_Profile, nullptr},
      {"WorldMap", &MainButtonWindow::OnClick_WorldMap, nullptr},
      {"CashShop", &MainButtonWindow::OnClick_CashShop, nullptr},
      {"Leaflet", &MainButtonWindow::OnClick_Leaflet, &MainButtonWindow::m_Leaflet},
      {"GuildWar", &MainButtonWindow::OnClick_GuildWar, &MainButtonWindow::m_GuildWar},
      {"House", &MainButtonWindow::OnClick_House, nullptr, ContentType::Housing},
      {"EventBoss", &MainButtonWindow::OnClick_EventBoss, &MainButtonWindow::m_EventBoss},
      {"Roulette", &MainButtonWindow::OnClick_EventRoulette, &MainButtonWindow::m_EventRoulette},
      {"Ads", &MainButtonWindow::OnClick_Ads, nullptr},
  };
  // The column is laid out from the table's order, 100 units per row for buttons 90 high: Profile
  // at 300, WorldMap at 200, Leaflet at 0, Ads at -500. A row inserted in the middle moves the
  // ones after it down.
  float y = 300;
  for (const Side& side : sides) {
    engine::SceneObject* obj = PopupTemplates::Child(parent, side.name, {-500, y}, {90, 90});
    y -= 100;
    obj->add_component<engine::ui::Image>();
    obj->add_component<engine::ui::Button>()->on_click.add(
        [p = engine::Ref<MainButtonWindow>(&panel), click = side.click] {
          if (MainButtonWindow* w = p.get()) (w->*click)();
        });
    // Fills the field that on_enable and the view setters use, for example m_GuildWar for
    // SetGuildWarView. Left empty, the button would simply stay visible.
    if (side.shown) panel.*side.shown = obj;
    if (side.content != ContentType::None)
      UnlockComponent::AddLobbyOverlay(*obj, side.content, 90, 90);
    // The event boss's button shows the boss's icon and title, under its badge.
    if (side.shown == &MainButtonWindow::m_EventBoss) {
      engine::SceneObject* icon = PopupTemplates::Child(*obj, "Icon", {0, 0}, {80, 80});
      // The icon covers most of the button, so it must not catch taps itself; they go to the
      // button beneath.
      icon->add_component<engine::ui::Image>()->raycast_target = false;
      panel.m_EventBossIcon = icon->add_component<AtlasImage>();
      panel.m_EventBossTitle = PopupTemplates::Label(*obj, "Title", {0, -50}, {120, 30});
    }
    LobbyBadges::Add(LobbyBadges::kLobby, *obj);
  }
}

// The campaign's battle button of each difficulty, with its caption.
void BuildBattleButtons(engine::SceneObject& parent, MainButtonWindow& panel) {
  // Both buttons stand on the same spot and call the same method. RefreshBattleButton activates
  // one of them by difficulty, so it has to run before the player sees the campaign.
  for (bool hard : {false, true}) {
    LocalizeString* label = nullptr;
    engine::ui::Button* button =
        PopupTemplates::ButtonWithLabel(parent, hard ? "BattleHard" : "Battle", {0, -300}, &label);
    button->on_click.add(&panel, &MainButtonWindow::OnClick_Battle);
    (hard ? panel.m_BattleHardBtn : panel.m_BattleBtn) = &button->object();
    (hard ? panel.m_BattleHardBtnText : panel.m_BattleBtnText) = label;
  }
}

// One top-bar button: icon, badge, title, countdown box and hot mark.
engine::SceneObject* BuildTopMenuButton(engine::SceneObject& parent) {
  // Stored as m_MenuTemplate, so the top bar can make its buttons from it when needed.
  // TopMenuCache collects the parts, which spares its users a search by child name.
  engine::SceneObject* obj = engine::create_object("Menu", &parent);
  engine::ui::rect_of(*obj).size_delta = {100, 100};
  obj->add_component<engine::ui::Image>();
  auto* cache = obj->add_component<TopMenuCache>();
  cache->m_cButton = obj->add_component<CustomButton>();
  engine::SceneObject* icon = PopupTemplates::Child(*obj, "Icon", {0, 0}, {80, 80});
  icon->add_component<engine::ui::Image>()->raycast_target = false;
  cache->m_ImageIcon = icon->add_component<AtlasImage>();
  engine::SceneObject* dot = PopupTemplates::Child(*obj, "RedDot", {40, 40}, {30, 30});
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  cache->m_RedDot = dot->add_component<AtlasImage>();
  cache->m_cTitle = PopupTemplates::Label(*obj, "Title", {0, -45}, {100, 30});
  engine::SceneObject* timer = PopupTemplates::Child(*obj, "Timer", {0, -70}, {100, 30});
  // The box is kept apart from its text: m_timerObject switches the whole countdown on or off,
  // m_timer holds the label to write into.
  cache->m_timerObject = timer;
  cache->m_timer = PopupTemplates::Label(*timer, "Text", {0, 0}, {100, 30});
  cache->m_hotIcon = PopupTemplates::Child(*obj, "Hot", {-40, 40}, {30, 30});
  return obj;
}

// A top bar in the screen's upper corner on its side, spreading downwards: its panel, the grid of
// buttons, the arrow and the summary dot.
TopMenuBase* BuildTopMenu(engine::SceneObject& parent, const char* name, TopMenuPosition side,
                          std::vector<TopMenuType> menus) {
  engine::SceneObject* panel = engine::create_object(name, &parent);
  auto& rect = engine::ui::rect_of(*panel);
  // 0 is the left edge and 1 the right. Both anchors sit at that upper corner, and the x offset is
  // mirrored, +200 or -200, so the bar's centre lies 200 units inwards on either side.
  const float corner = side == TopMenuPosition::LEFT ? 0.0f : 1.0f;
  rect.anchor_min = rect.anchor_max = {corner, 1.0f};
  // With the pivot at the top centre, a change in height leaves the upper edge in place and the
  // panel grows downwards.
  rect.pivot = {0.5f, 1.0f};
  rect.anchored_position = {side == TopMenuPosition::LEFT ? 200.0f : -200.0f, -20.0f};
  rect.size_delta = {110, 150};
  auto* row = panel->add_component<TopMenuBase>();
  auto* spread = panel->add_component<MenuSpread>();
  spread->m_Parent = &engine::ui::rect_of(*panel);
  engine::SceneObject* grid = PopupTemplates::Stretched(*panel, "Grid");
  auto* layout = grid->add_component<engine::ui::GridLayout>();
  // Equal to the 100 by 100 size that BuildTopMenuButton gives its object; the two should be
  // changed together.
  layout->cell_size = {100, 100};
  spread->m_GridLayoutGroup = layout;
  // The arrow spreads the bar out and collapses it again.
  engine::SceneObject* arrow = PopupTemplates::Child(*panel, "Arrow", {0, -60}, {40, 20});
  arrow->add_component<engine::ui::Image>();
  arrow->add_component<engine::ui::Button>()->on_click.add([s = engine::Ref<MenuSpread>(spread)] {
    if (MenuSpread* m = s.get()) m->Show();
  });
  spread->m_ArrowIcon = &engine::ui::rect_of(*arrow);
  engine::SceneObject* dot = PopupTemplates::Child(*panel, "RedDot", {45, -60}, {30, 30});
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  // The summary dot starts hidden and stays so until the bar has something to report.
  dot->set_active(false);
  row->m_reddot = dot;
  row->m_MenuSpread = spread;
  // The bar takes the grid's object, while MenuSpread above takes the layout component on it,
  // although both fields have the same name.
  row->m_GridLayoutGroup = grid;
  row->m_MenuTemplate = BuildTopMenuButton;
  row->m_liDefaultMenu = std::move(menus);
  return row;
}

void BuildLobby(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* window = root.add_component<MainUserWindow>();
  engine::SceneObject* panelObj = Part(root, "MainButtonWindow");
  auto* panel = panelObj->add_component<MainButtonWindow>();
  window->m_MainButtonWindow = panel;

  engine::SceneObject* bottom = Part(*panelObj, "Bottom");
  panel->m_BottomParent = bottom;
  // Holds the idle and battle buttons. HandlerChangeMenu activates this container for the campaign
  // alone, so widgets added here need no check of their own.
  engine::SceneObject* campain = Part(*bottom, "Campain");
  panel->m_BottomCampainParent = campain;
  BuildIdleButtons(*campain, *panel);
  BuildBattleButtons(*campain, *panel);
  // Hidden in the chat menu together with the side buttons and the world boss widgets inside it.
  panel->m_BottomMainParent = Part(*bottom, "Main");
  BuildSideButtons(*Part(*panel->m_BottomMainParent, "Side"), *panel);
  WorldBossEntry::BuildLobbyWidgets(*panel->m_BottomMainParent);
  // The menu row hangs directly under Bottom, outside the two containers above, so it remains in
  // place when they are switched off and the player can still leave the chat.
  BuildBottomRow(*Part(*bottom, "Menus"), *panel);

  // The top bars come after the bottom part, so that their spread-out buttons lie over the
  // lobby's widgets (the world boss's icons stand where the right bar spreads) and take the taps.
  engine::SceneObject* top = Part(*panelObj, "Top");
  auto* bars = top->add_component<TopMenuController>();
  TopMenuBase* left = BuildTopMenu(*top, "TopMenuLeft", TopMenuPosition::LEFT,
                                   {TopMenuType::EVENT, TopMenuType::DAILY});
  left->m_useBuyInapp = left->m_useSpecialSeller = left->m_leftMenu = true;
  TopMenuBase* right =
      BuildTopMenu(*top, "TopMenuRight", TopMenuPosition::RIGHT,
                   {TopMenuType::SHOP, TopMenuType::POST, TopMenuType::FRIEND,
                    TopMenuType::INVENTORY, TopMenuType::QUEST, TopMenuType::NOTICE});
  right->m_useLimitedSeller = true;
  // TopMenuController works on this list when SetInterfaceView hides or rebuilds the menus; a bar
  // missing from it would not follow the view.
  bars->m_liTopMenuList = {left, right};
  panel->m_TopParent = top;
  panel->m_TopMenuContorller = bars;
  // The whisper banner lies over the lobby's menus.
  ChatScreens::BuildWhisperBanner(root);
}

}  // namespace

void MainUserWindow::Register() {
  // The template and the window class are registered here along with the lobby's other windows, so
  // this has to run before the lobby is first shown.
  engine::TemplateRegistry::add("UI/Popup/MainUserWindow", BuildLobby);
  GuiManager::RegisterWindow<MainUserWindow>().method("InitalizeMenu",
                                                      &MainUserWindow::InitalizeMenu);
  ThemePopup::Register();
  CampMainWindow::Register();
  AreaMainWindow::Register();
  BuyConfirmPopup::Register();
  BuyConfirmPopup_IdleReward::Register();
  AdsPopup::Register();
  RedDotKinds::Register();
  TopMenuKinds::Register();
  // The world map's difficulty switch refreshes the battle button of the lobby shown.
  WorldmapPopup::RefreshBattleButton = [] {
    if (MainUserWindow* lobby = GuiManager::Instance()->Find<MainUserWindow>()) {
      if (MainButtonWindow* buttons = lobby->m_MainButtonWindow.get())
        buttons->RefreshBattleButton();
    }
  };
}

void MainUserWindow::OnCreate() { Hooks::Call(LobbySources::StartChat); }

void MainUserWindow::OnEnter() {
  // Checked before Instance() is touched, so that entering the window during shutdown does not
  // reach for the audio manager. The old music is stopped before the lobby's starts, and the event
  // below is raised in either case.
  if (!AudioManager::IsQuitting()) {
    AudioManager* audio = AudioManager::Instance();
    audio->Stop(TrackPlayType::BGM);
    audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, DefineAudio::GetBGM(), true, false,
                kMusicVolume);
  }
  OnMainWindowEvent.raise();
}

void MainUserWindow::InitalizeMenu(int32_t type, bool useSubEvent) {
  // The theme goes to the Back layer, where the menu windows are shown too, so it is put up before
  // SelectMenu opens the menu.
  if (auto* theme = GuiManager::Instance()->Show<ThemePopup>(GuiManager::ELayerType::Back, true)) {
    theme->InitPopup();
  }
  const auto menu = static_cast<MainMenuType>(type);
  if (MainButtonWindow* panel = m_MainButtonWindow.get()) panel->SelectMenu(menu);
  if (useSubEvent && menu == MainMenuType::CampainMainWindow) RunEntryEvents();
  // Does not wait for the entry events: when banners are shown, RunEntryEvents returns at once and
  // the red dots are refreshed while they are still up.
  RedDotManager::AllRefresh();
}

void MainUserWindow::RefreshBattleButton() {
  if (MainButtonWindow* panel = m_MainButtonWindow.get()) panel->RefreshBattleButton();
}

MainMenuType MainUserWindow::GetCurrentMenuType() const {
  const MainButtonWindow* panel = m_MainButtonWindow.get();
  return panel ? panel->CurrentMenuType() : MainMenuType::None;
}

// A main-menu tutorial of priority 1 or more goes before the banners; after them a ready one of
// any priority begins instead of the greeting.
void MainUserWindow::RunEntryEvents() {
  ServiceManager* service = ServiceManager::Instance();
  // The 1 is the lowest priority asked about. With new banners and a ready tutorial of priority 0,
  // the banners come first and AfterBanners then begins the tutorial; with priority 1 the banners
  // are skipped. Without new banners the hook is not asked here.
  if (!service->CheckNewImageBanner() ||
      Hooks::Value(LobbySources::MainMenuTutorialReady, false, 1)) {
    AfterBanners();
    return;
  }
  // Runs on when the banners are closed; if the lobby has gone by then, neither tutorial nor
  // greeting follows.
  service->ShowImageBanner([self = engine::Ref<MainUserWindow>(this)] {
    if (MainUserWindow* w = self.get()) w->AfterBanners();
  });
}

void MainUserWindow::AfterBanners() {
  // Asks again with 0, which admits the tutorials that had to wait for the banners as well as
  // those that skipped them.
  if (Hooks::Value(LobbySources::MainMenuTutorialReady, false, 0)) {
    Hooks::Call(LobbySources::BeginTutorial, std::string("JoinMainMenu"));
    DialogManager::Instance()->DontShowWellComeDialog();
    return;  // the tutorial stands in for the greeting
  }
  DialogManager::Instance()->ShowWellComeDialog(SkinKeyType::GREETING);
}
