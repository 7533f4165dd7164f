#include "screens/lobby/LobbyHubWindows.h"

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/assets/templates.h"
#include "engine/core/type_registry.h"
#include "engine/ui/controls.h"
#include "screens/arena/ArenaListPopup.h"
#include "screens/arena/ArenaRecordPopup.h"
#include "screens/arena/GeneralArenaPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/heroes/growth/RelationScreens.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/pveranking/PveRankingPopup.h"
#include "screens/quest/UnlockComponent.h"
#include "screens/shop/ContentShopPopup.h"
#include "tables/Hooks.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

template <class W>
W* BuildHub(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* w = root.add_component<W>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>();
  w->m_background = bg;
  return w;
}

// The hub's building buttons, each pressing its handler on the hub.
template <class W>
void AddBuildings(engine::SceneObject& parent, W& hub,
                  std::initializer_list<std::pair<const char*, void (*)(W&)>> buildings) {
  float y = 400;
  for (const auto& [name, press] : buildings) {
    engine::SceneObject* obj = PopupTemplates::Child(parent, name, {0, y}, {160, 80});
    y -= 90;
    obj->add_component<engine::ui::Image>();
    obj->add_component<engine::ui::Button>()->on_click.add(
        [w = engine::Ref<W>(&hub), press = press] {
          if (W* h = w.get()) press(*h);
        });
    // The house carries the housing's lock overlay.
    if (std::string_view(name) == "House") {
      UnlockComponent::AddLobbyOverlay(*obj, ContentType::Housing, 160, 80);
    }
  }
}

std::string D2(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

// An arena screen on the Front layer, initialized by `init`; logged by its name while it has no
// window.
template <class T, class Init>
void AreaArenaOpen(const char* logged, Init init) {
  if (T* popup = GuiManager::Instance()->Show<T>(GuiManager::ELayerType::Front, true)) {
    init(*popup);
  } else {
    MainUserWindow::OpenedLog.push_back(logged);
  }
}

}  // namespace

void LobbyWipe(std::function<void()> then) {
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      std::move(then), DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

void LobbyOpenLater(const std::string& popup, bool wipe, bool back, std::string logged,
                    std::string init) {
  auto open = [popup, back, logged = logged.empty() ? popup : std::move(logged),
               init = std::move(init)] {
    const auto layer = back ? GuiManager::ELayerType::Back : GuiManager::ELayerType::Front;
    GuiBase* shown = GuiManager::Instance()->ShowByKey(popup, layer, true, std::nullopt);
    if (!shown) {
      MainUserWindow::OpenedLog.push_back(logged);
      return;
    }
    if (!init.empty() && engine::TypeRegistry::has_method(popup, init))
      engine::TypeRegistry::invoke(*shown, init, {});
  };
  if (wipe) {
    LobbyWipe(open);
  } else {
    open();
  }
}

// ---- CampMainWindow ----

void CampMainWindow::ChangeScrollVerticalPosition(float value) {
  if (engine::ui::ScrollRect* scroll = m_ScrollRect.get())
    scroll->set_vertical_normalized_position(value);
}

void CampMainWindow::OnClickLibrary() {
  LobbyWipe([] {
    auto* list = dynamic_cast<RelationListPopup*>(GuiManager::Instance()->ShowByKey(
        "RelationListPopup", GuiManager::ELayerType::Front, true, std::nullopt));
    if (list) {
      list->InitializePopup();
    } else {
      MainUserWindow::OpenedLog.push_back("RelationListPopup");
    }
  });
}

void CampMainWindow::OnClickGuild() {
  if (Hooks::Value(IsHaveGuild, false)) {
    LobbyOpenLater("GuildMainPopup", true);
    return;
  }
  if (!SendGuildRecommend) return;
  SendGuildRecommend([](bool joined) {
    LobbyOpenLater(joined ? "GuildMainPopup" : "GuildSearchPopup", true);
    RedDotManager::Refresh(RedDotType::GUILD);
  });
}

namespace {

// The content's entry request, then its popup behind the wipe when the reply arrives.
void EnterThenOpen(const LobbySources::EnterRequest& enter, std::string popup, bool wipe,
                   std::string logged = {}, std::string init = {}) {
  Hooks::Call(enter,
              [popup = std::move(popup), wipe, logged = std::move(logged), init = std::move(init)] {
                LobbyOpenLater(popup, wipe, false, logged, init);
              });
}

}  // namespace

void CampMainWindow::OnClickAscension() {
  LobbyWipe([] {
    Hooks::Call(LobbySources::BeginTutorial, std::string("JoinAscend"));
    LobbyOpenLater("HeroPromotePopup", false);
  });
}

void CampMainWindow::OnClickRankingBoard() {
  EnterThenOpen(LobbySources::RankBoardEnter, "RankingBoardPopup", true);
}

void CampMainWindow::OnClickStore() {
  Hooks::Call(LobbySources::ContentShopEnter, std::function<void()>([] {
    LobbyWipe([] {
      if (!ContentShopPopup::Open(DefineContentShop::ContentShopCategoryType::NORMAL))
        MainUserWindow::OpenedLog.push_back("ContentShopPopup NORMAL");
    });
  }));
}

void CampMainWindow::OnClickResonating() {
  EnterThenOpen(LobbySources::ResonanceEnter, "HeroResonatingPopup", true);
}

void CampMainWindow::OnClick_House() {
  if (!RedDotSources::Ask(RedDotSources::IsUnlockContent, ContentType::Housing)) return;
  EnterThenOpen(LobbySources::HousingEnter, "HousingPopup", true);
}

void CampMainWindow::OnClickNobletavern() { Hooks::Call(LobbySources::OpenGachaShop); }

void CampMainWindow::Register() {
  engine::TemplateRegistry::add("UI/Popup/CampMainWindow", [](engine::SceneObject& root) {
    auto* w = BuildHub<CampMainWindow>(root);
    engine::SceneObject* view = PopupTemplates::Stretched(root, "Town");
    w->m_ScrollRect = view->add_component<engine::ui::ScrollRect>();
    using C = CampMainWindow;
    AddBuildings<C>(*view, *w,
                    {{"Cart", [](C& c) { c.OnClickCart(); }},
                     {"RankingBoard", [](C& c) { c.OnClickRankingBoard(); }},
                     {"Store", [](C& c) { c.OnClickStore(); }},
                     {"Nobletavern", [](C& c) { c.OnClickNobletavern(); }},
                     {"Resonating", [](C& c) { c.OnClickResonating(); }},
                     {"Ascension", [](C& c) { c.OnClickAscension(); }},
                     {"Library", [](C& c) { c.OnClickLibrary(); }},
                     {"Guild", [](C& c) { c.OnClickGuild(); }},
                     {"House", [](C& c) { c.OnClick_House(); }}});
  });
  GuiManager::RegisterWindow<CampMainWindow>();
}

// ---- AreaMainWindow ----

std::array<std::string, 3> AreaMainWindow::BreakTexts(BreakTime time) {
  const engine::TimeSpan left = time.length - time.elapsed;
  return {D2(static_cast<int64_t>(left.total_days())), D2(left.hours()), D2(left.minutes())};
}

void AreaMainWindow::OnClickAreaHeroes(ZKShare::Define::ArenaSubType type, bool showEffect,
                                       bool isBattleToArea) {
  using Kind = ZKShare::Define::ArenaSubType;
  auto open = [type, isBattleToArea] {
    AreaArenaOpen<ArenaListPopup>("ArenaListPopup", [](ArenaListPopup& p) { p.InitializePopup(); });
    if (!isBattleToArea) return;
    if (type == Kind::WORLD)
      AreaArenaOpen<WorldArenaPopup>("WorldArenaPopup", [](WorldArenaPopup& p) {
        p.InitializePopup(WorldArenaTapType::Fight);
      });
    if (type == Kind::GENERAL)
      AreaArenaOpen<GeneralArenaPopup>("GeneralArenaPopup",
                                       [](GeneralArenaPopup& p) { p.InitializePopup(); });
    if (Hooks::Value(FromReplayList, false))
      AreaArenaOpen<ArenaRecordPopup>("ArenaRecordPopup",
                                      [type](ArenaRecordPopup& p) { p.InitializePopup(type); });
  };
  if (showEffect) {
    LobbyWipe(open);
  } else {
    open();
  }
}

void AreaMainWindow::OnClickKingsTower(bool showEffect) {
  if (showEffect) {
    LobbyWipe([] { Hooks::Call(LobbySources::OpenTowerPopup); });
  } else {
    Hooks::Call(LobbySources::OpenTowerPopup);
  }
}

void AreaMainWindow::OnClickMaze() { Hooks::Call(LobbySources::GotoMazeScene); }

void AreaMainWindow::OnClickBountyBoard() {
  Hooks::Call(LobbySources::BountyEnter, [] {
    LobbyOpenLater("BountyPopup", false, false, "BountyPopup SOLO");
    Hooks::Call(LobbySources::BeginTutorial, std::string("JoinBounty"));
  });
}

void AreaMainWindow::OnClickDungeon() {
  EnterThenOpen(LobbySources::DungeonEnter, "DungeonStagePopup", true, {}, "InitPopup");
}

void AreaMainWindow::OnClickPveRanking() {
  if (std::optional<BreakTime> pause = Hooks::Value(PveBreakTime, std::optional<BreakTime>{})) {
    const std::array<std::string, 3> left = BreakTexts(*pause);
    GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::MostFront, nullptr, false, true,
                                           {kBreakTitle, kBreakText});
    if (auto* box = GuiManager::Instance()->Find<ConfirmPopup>()) {
      if (LocalizeString* text = box->m_ConfirmMessage.get())
        text->SetLocaleKey(kBreakText, {left.begin(), left.end()});
    }
    return;
  }
  Hooks::Call(LobbySources::PveRankingEnter, std::function<void()>([] {
    LobbyWipe([] {
      if (!PveRankingPopup::Open()) MainUserWindow::OpenedLog.push_back("PveRankingPopup");
    });
  }));
}

void AreaMainWindow::Register() {
  engine::TemplateRegistry::add("UI/Popup/AreaMainWindow", [](engine::SceneObject& root) {
    auto* w = BuildHub<AreaMainWindow>(root);
    using A = AreaMainWindow;
    AddBuildings<A>(root, *w,
                    {{"KingsTower", [](A& a) { a.OnClickKingsTower(true); }},
                     {"Maze", [](A& a) { a.OnClickMaze(); }},
                     {"AreaHeroes", [](A& a) { a.OnClickAreaHeroes(); }},
                     {"BountyBoard", [](A& a) { a.OnClickBountyBoard(); }},
                     {"Minigame", [](A& a) { a.OnClickMinigame(); }},
                     {"Dungeon", [](A& a) { a.OnClickDungeon(); }},
                     {"PveRanking", [](A& a) { a.OnClickPveRanking(); }}});
  });
  GuiManager::RegisterWindow<AreaMainWindow>();
}
