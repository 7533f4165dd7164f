#include "screens/lobby/MainUserWindow.h"

#include "battle/presentation/AudioManager.h"
#include "battle/presentation/AudioTheme.h"
#include "engine/assets/templates.h"
#include "engine/ui/controls.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/service/ServiceManager.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/windows/GuiManager.h"

namespace {

// The later pieces' popups open by class name; until their templates land the window manager
// shows nothing and the lobby logs the request.
void OpenLater(const std::string& key, const std::string& line) {
  if (!GuiManager::Instance()->ShowByKey(key, GuiManager::ELayerType::Back, true, std::nullopt)) {
    MainUserWindow::OpenedLog.push_back(line);
  }
}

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
    const std::string name = engine::enum_name(menu);
    engine::SceneObject* obj = engine::create_object(name, &row);
    auto& rect = engine::ui::rect_of(*obj);
    rect.size_delta = {120, 120};
    rect.anchored_position = {-300.0f + 150.0f * (static_cast<float>(menu) - 1), -500};
    obj->add_component<engine::ui::Image>();
    auto* frame = obj->add_component<AtlasImage>();
    auto* bottom = obj->add_component<BottomMenuBase>();
    bottom->m_strMenuName = name;
    bottom->ButtonFrame = frame;
    bottom->ButtonIconSprite = {"Icon_" + name, "Icon_" + name + "_On"};
    auto* button = obj->add_component<engine::ui::Button>();
    button->on_click.add([p = engine::Ref<MainButtonWindow>(&panel), menu] {
      if (MainButtonWindow* w = p.get()) w->OnClickSelectMenu(static_cast<int32_t>(menu));
    });
    panel.m_liBottomMenuList.emplace_back(bottom);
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
    if (!fast) continue;
    engine::SceneObject* dot = engine::create_object("RedDot", obj);
    engine::ui::rect_of(*dot).size_delta = {30, 30};
    dot->add_component<engine::ui::Image>()->raycast_target = false;
    dot->add_component<AtlasImage>();
    dot->add_component<RedDotFastIdle>();
  }
}

void BuildLobby(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* window = root.add_component<MainUserWindow>();
  engine::SceneObject* panelObj = Part(root, "MainButtonWindow");
  auto* panel = panelObj->add_component<MainButtonWindow>();
  window->m_MainButtonWindow = panel;

  engine::SceneObject* top = Part(*panelObj, "Top");
  auto* bars = top->add_component<TopMenuController>();
  bars->m_TopMenus = {Part(*top, "TopMenuLeft"), Part(*top, "TopMenuRight")};
  panel->m_TopParent = top;
  panel->m_TopMenuContorller = bars;

  engine::SceneObject* bottom = Part(*panelObj, "Bottom");
  panel->m_BottomParent = bottom;
  engine::SceneObject* campain = Part(*bottom, "Campain");
  panel->m_BottomCampainParent = campain;
  BuildIdleButtons(*campain, *panel);
  panel->m_BottomMainParent = Part(*bottom, "Main");
  BuildBottomRow(*Part(*bottom, "Menus"), *panel);
}

}  // namespace

void MainUserWindow::Register() {
  engine::TemplateRegistry::add("UI/Popup/MainUserWindow", BuildLobby);
  GuiManager::RegisterWindow<MainUserWindow>().method("InitalizeMenu",
                                                      &MainUserWindow::InitalizeMenu);
  CampMainWindow::Register();
  AreaMainWindow::Register();
  BuyConfirmPopup::Register();
  BuyConfirmPopup_IdleReward::Register();
  RedDotKinds::Register();
}

void MainUserWindow::OnEnter() {
  if (!AudioManager::IsQuitting()) {
    AudioManager* audio = AudioManager::Instance();
    audio->Stop(TrackPlayType::BGM);
    audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, DefineAudio::GetBGM(), true, false,
                kMusicVolume);
  }
  OnMainWindowEvent.raise();
}

void MainUserWindow::InitalizeMenu(int32_t type, bool useSubEvent) {
  OpenLater(kThemePopup, kThemePopup);
  const auto menu = static_cast<MainMenuType>(type);
  if (MainButtonWindow* panel = m_MainButtonWindow.get()) panel->SelectMenu(menu);
  if (useSubEvent && menu == MainMenuType::CampainMainWindow) RunEntryEvents();
  RedDotManager::AllRefresh();
}

MainMenuType MainUserWindow::GetCurrentMenuType() const {
  const MainButtonWindow* panel = m_MainButtonWindow.get();
  return panel ? panel->CurrentMenuType() : MainMenuType::None;
}

// No main-menu tutorial is ever ready until the tutorial engine lands, so the banners come first
// and the greeting after them.
void MainUserWindow::RunEntryEvents() {
  ServiceManager* service = ServiceManager::Instance();
  if (!service->CheckNewImageBanner()) {
    ShowGreeting();
    return;
  }
  service->ShowImageBanner([self = engine::Ref<MainUserWindow>(this)] {
    if (MainUserWindow* w = self.get()) w->ShowGreeting();
  });
}

void MainUserWindow::ShowGreeting() { OpenedLog.push_back("WellComeDialog GREETING"); }
