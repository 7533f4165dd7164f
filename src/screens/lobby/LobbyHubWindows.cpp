/*
 * Builds the camp and adventure hubs in code and routes each building press to the content behind
 * it. Register adds a template that creates the window, its background and a column of buttons; a
 * press then calls the matching OnClick handler. Handlers combine up to three steps: an entry
 * request whose reply continues the flow, a page wipe, and the opening of a popup through a hook
 * or by class name. The order of these steps differs between contents and decides what the player
 * sees while waiting. Reply and wipe callbacks run after the handler has returned, so they capture
 * no window, just plain values or references to long-lived hooks.
 */
#include "screens/lobby/LobbyHubWindows.h"

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/ui/controls.h"
#include "model/ContentType.h"
#include "screens/arena/ArenaListPopup.h"
#include "screens/arena/ArenaRecordPopup.h"
#include "screens/arena/GeneralArenaPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/heroes/growth/RelationScreens.h"
#include "screens/lobby/LobbyBadges.h"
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

// Shared by both Register templates: puts the hub component W on the root and returns it, so that
// the caller can add its own parts and bind buttons to it. The background is created here, before
// the caller adds any buttons to the root.
template <class W>
W* BuildHub(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* w = root.add_component<W>();
  engine::SceneObject* bg = PopupTemplates::Stretched(root, "Background");
  bg->add_component<engine::ui::Image>();
  w->m_background = bg;
  return w;
}

// One entry of a hub's button list; W is the hub class whose handler the button calls.
template <class W>
struct Building {
  const char* name;
  // A plain function pointer, so the entries in Register must be lambdas without captures; the hub
  // arrives as the argument instead.
  void (*press)(W&);
  // The content whose lock overlay the building carries.
  ContentType content = ContentType::None;
};

// The hub's building buttons, each pressing its handler on the hub (after the press sound, when
// the hub has one), with the badge the lobby's table gives it.
template <class W>
void AddBuildings(engine::SceneObject& parent, W& hub, std::string_view window,
                  std::initializer_list<Building<W>> buildings,
                  ButtonSound pressSound = ButtonSound::None) {
  // The buttons form one column, 90 units apart and 80 high, which leaves a gap of 10. The camp's
  // nine buildings therefore run from y = 400 down to 400 - 8 * 90 = -320, and the list order is
  // the order on screen.
  float y = 400;
  for (const Building<W>& building : buildings) {
    engine::SceneObject* obj = PopupTemplates::Child(parent, building.name, {0, y}, {160, 80});
    y -= 90;
    obj->add_component<engine::ui::Image>();
    // The handler pointer and the sound are copied into the closure because the initializer list
    // no longer exists when a press comes. The hub is held through a Ref and looked up at each
    // press, so a press that finds no hub calls no handler.
    obj->add_component<engine::ui::Button>()->on_click.add(
        [w = engine::Ref<W>(&hub), press = building.press, pressSound] {
          if (pressSound != ButtonSound::None) PopupTemplates::PlayUiSound(pressSound);
          if (W* h = w.get()) press(*h);
        });
    // The overlay gets the button's own size, 160 by 80; keep the two in step when resizing.
    // Entries that leave out the content, such as all those of the adventure hub, get no overlay.
    if (building.content != ContentType::None)
      UnlockComponent::AddLobbyOverlay(*obj, building.content, 160, 80);
    LobbyBadges::Add(window, *obj);
  }
}

// Pads to at least two digits without cutting longer numbers: 5 gives "05" and 123 gives "123".
// The longest 64-bit value takes 20 characters plus the terminator, so 24 bytes are enough.
std::string D2(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

}  // namespace

// Takes ownership of `then` and hands it to the effect, which calls it later. Whatever it refers
// to must still exist at that point, so locals of the calling handler must not be captured by
// reference.
void LobbyWipe(std::function<void()> then) {
  UIScreenEffectManager::Instance()->PlayScreenEffect(
      DefineUIScreenEffect::UISCREEN_EFFECT_TYPE::EFFECT_PAGE, DefineUIScreenEffect::WIPE,
      std::move(then), DefineUIScreenEffect::CALLBACK_TYPE::EVENT);
}

// Returns null after logging when no window came up. LobbyShow passes the result through a
// dynamic_cast, which keeps null as null, so its initialiser is skipped in that case.
GuiBase* LobbyShowOrLog(const std::string& popup, const std::string& logged) {
  GuiBase* shown =
      GuiManager::Instance()->ShowByKey(popup, GuiManager::ELayerType::Front, true, std::nullopt);
  if (!shown) MainUserWindow::OpenedLog.push_back(logged);
  return shown;
}

// The test comes first because calling an empty std::function throws.
void LobbyCallOrLog(const std::function<void()>& open, const std::string& logged) {
  if (open) {
    open();
  } else {
    MainUserWindow::OpenedLog.push_back(logged);
  }
}

// The closure keeps a reference to the hook, not a copy, and with a wipe it runs after this
// function has returned. Pass hooks with static lifetime, as those in LobbySources are, and never
// a temporary. Whether the hook is set is checked when the closure runs, not at the press.
void LobbyOpenLater(const engine::Hook<void()>& open, bool wipe) {
  auto run = [&open] {
    if (open) {
      open();
    } else {
      engine::log::error("lobby: " + std::string(open.name()) + " has no popup to open");
    }
  };
  if (wipe) {
    LobbyWipe(run);
  } else {
    run();
  }
}

// ---- CampMainWindow ----

void CampMainWindow::ChangeScrollVerticalPosition(float value) {
  if (engine::ui::ScrollRect* scroll = m_ScrollRect.get())
    scroll->set_vertical_normalized_position(value);
}

void CampMainWindow::OnClickLibrary() {
  LobbyWipe([] {
    LobbyShow<RelationListPopup>("RelationListPopup",
                                 [](RelationListPopup& p) { p.InitializePopup(); });
  });
}

namespace {

// The guild's home, after the guild's entry, with the JoinGuild tutorial.
void OpenGuildHome() {
  // No wipe is requested here because both paths in OnClickGuild already call this from inside or
  // by way of LobbyWipe. The popup is opened before the tutorial starts.
  LobbyOpenLater(LobbySources::OpenGuildMainPopup, false);
  Hooks::Call(LobbySources::BeginTutorial, std::string("JoinGuild"));
}

// The content's entry request, then its popup behind the wipe when the reply arrives.
void EnterThenOpen(const LobbySources::EnterRequest& enter, const engine::Hook<void()>& open) {
  // `open` is captured by reference and used again when the reply arrives, so it must be a
  // long-lived hook. The wipe starts at the reply: until then the hub stays visible, and without a
  // reply nothing opens.
  Hooks::Call(enter, std::function<void()>([&open] { LobbyOpenLater(open, true); }));
}

}  // namespace

void CampMainWindow::OnClickGuild() {
  // When the hook is unset the fallback false sends the player down the recommendation path.
  if (Hooks::Value(IsHaveGuild, false)) {
    LobbyWipe([] { Hooks::Call(LobbySources::GuildEnter, std::function<void()>(&OpenGuildHome)); });
    return;
  }
  // Captures nothing, so the reply can be handled even if the camp window has gone in the
  // meantime.
  Hooks::Call(SendGuildRecommend, std::function<void(bool)>([](bool joined) {
                if (joined) {
                  Hooks::Call(LobbySources::GuildEnter,
                              std::function<void()>([] { LobbyWipe(&OpenGuildHome); }));
                } else {
                  LobbyWipe([] {
                    LobbyOpenLater(LobbySources::OpenGuildSearchPopup, false);
                    PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
                    Hooks::Call(LobbySources::BeginTutorial, std::string("JoinGuild"));
                  });
                }
                // Stands outside both branches, so the refresh follows either outcome. It does not
                // wait for the wipe's callback to open the popup.
                RedDotManager::Refresh(RedDotType::GUILD);
              }));
}

void CampMainWindow::OnClickCart() { LobbyOpenLater(LobbySources::OpenHeroWagonPopup, true); }

void CampMainWindow::OnClickAscension() {
  LobbyWipe([] {
    // The tutorial begins before the popup is opened here, the reverse of the guild home.
    Hooks::Call(LobbySources::BeginTutorial, std::string("JoinAscend"));
    LobbyOpenLater(LobbySources::OpenHeroPromotePopup, false);
  });
}

void CampMainWindow::OnClickRankingBoard() {
  EnterThenOpen(LobbySources::RankBoardEnter, LobbySources::OpenRankingBoardPopup);
}

void CampMainWindow::OnClickStore() {
  Hooks::Call(LobbySources::ContentShopEnter, std::function<void()>([] {
                LobbyWipe([] {
                  // Open reports whether the shop came up; a failure is noted in OpenedLog, in the
                  // same way as LobbyShowOrLog does for windows opened by name.
                  if (!ContentShopPopup::Open(DefineContentShop::ContentShopCategoryType::NORMAL))
                    MainUserWindow::OpenedLog.push_back("ContentShopPopup NORMAL");
                });
              }));
}

void CampMainWindow::OnClickResonating() {
  EnterThenOpen(LobbySources::ResonanceEnter, LobbySources::OpenHeroResonatingPopup);
}

void CampMainWindow::OnClick_House() {
  // Checked again at the press, independently of the lock overlay that Register puts on the
  // building, so a locked housing sends no entry request.
  if (!RedDotSources::Ask(RedDotSources::IsUnlockContent, ContentType::Housing)) return;
  EnterThenOpen(LobbySources::HousingEnter, LobbySources::OpenHousingPopup);
}

void CampMainWindow::OnClickNobletavern() { Hooks::Call(LobbySources::OpenGachaShop); }

void CampMainWindow::Register() {
  engine::TemplateRegistry::add("UI/Popup/CampMainWindow", [](engine::SceneObject& root) {
    auto* w = BuildHub<CampMainWindow>(root);
    engine::SceneObject* view = PopupTemplates::Stretched(root, "Town");
    w->m_ScrollRect = view->add_component<engine::ui::ScrollRect>();
    using C = CampMainWindow;
    // The buttons are children of the scrolling view, not of the root, so they belong to the town
    // that m_ScrollRect moves.
    AddBuildings<C>(*view, *w, LobbyBadges::kCamp,
                    {{"Cart", [](C& c) { c.OnClickCart(); }},
                     {"RankingBoard", [](C& c) { c.OnClickRankingBoard(); }},
                     {"Store", [](C& c) { c.OnClickStore(); }},
                     {"Nobletavern", [](C& c) { c.OnClickNobletavern(); }},
                     {"Resonating", [](C& c) { c.OnClickResonating(); }},
                     {"Ascension", [](C& c) { c.OnClickAscension(); }},
                     {"Library", [](C& c) { c.OnClickLibrary(); }},
                     {"Guild", [](C& c) { c.OnClickGuild(); }},
                     {"House", [](C& c) { c.OnClick_House(); }, ContentType::Housing}});
  });
  GuiManager::RegisterWindow<CampMainWindow>();
}

// ---- AreaMainWindow ----

std::array<std::string, 3> AreaMainWindow::BreakTexts(BreakTime time) {
  // The day count is truncated to whole days and leftover seconds are dropped. With a break of 3
  // days and 1 day, 2 hours and 30 minutes elapsed, 1 day, 21 hours and 30 minutes remain, giving
  // "01", "21" and "30".
  const engine::TimeSpan left = time.length - time.elapsed;
  return {D2(static_cast<int64_t>(left.total_days())), D2(left.hours()), D2(left.minutes())};
}

void AreaMainWindow::OnClickAreaHeroes(ZKShare::Define::ArenaSubType type, bool showEffect,
                                       bool isBattleToArea) {
  using Kind = ZKShare::Define::ArenaSubType;
  // Captures both arguments by value because the wipe may run it after this call has ended.
  auto open = [type, isBattleToArea] {
    // The arena list is shown on each path and before the others, so a return from battle adds the
    // specific arena's popup after it.
    LobbyShow<ArenaListPopup>("ArenaListPopup", [](ArenaListPopup& p) { p.InitializePopup(); });
    if (!isBattleToArea) return;
    if (type == Kind::WORLD)
      LobbyShow<WorldArenaPopup>("WorldArenaPopup", [](WorldArenaPopup& p) {
        p.InitializePopup(WorldArenaTapType::Fight);
      });
    if (type == Kind::GENERAL)
      LobbyShow<GeneralArenaPopup>("GeneralArenaPopup",
                                   [](GeneralArenaPopup& p) { p.InitializePopup(); });
    // Tested separately from the arena type, so a battle started from the replay list opens the
    // records after the arena's own popup, with the same type passed on.
    if (Hooks::Value(FromReplayList, false))
      LobbyShow<ArenaRecordPopup>("ArenaRecordPopup",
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

void AreaMainWindow::OnClickMinigame() { LobbyOpenLater(LobbySources::OpenMiniGamePopup, true); }

void AreaMainWindow::OnClickMaze() { Hooks::Call(LobbySources::GotoMazeScene); }

void AreaMainWindow::OnClickBountyBoard() {
  // The reply alone drives the opening; without one, neither the board nor the tutorial appears.
  Hooks::Call(LobbySources::BountyEnter, [] {
    LobbyOpenLater(LobbySources::OpenBountyPopup, false);
    Hooks::Call(LobbySources::BeginTutorial, std::string("JoinBounty"));
  });
}

void AreaMainWindow::OnClickDungeon() {
  Hooks::Call(LobbySources::DungeonEnter, [] {
    LobbyWipe([] {
      LobbyShow<DungeonStagePopup>("DungeonStagePopup",
                                   [](DungeonStagePopup& p) { p.InitPopup(); });
    });
  });
}

void AreaMainWindow::OnClickPveRanking() {
  // An empty result, which is also the fallback for an unset hook, means no break and leads on to
  // the entry request below.
  if (std::optional<BreakTime> pause = Hooks::Value(PveBreakTime, std::optional<BreakTime>{})) {
    const std::array<std::string, 3> left = BreakTexts(*pause);
    GuiManager::Instance()->ShowMessageBox(GuiManager::ELayerType::MostFront, nullptr, false, true,
                                           {kBreakTitle, kBreakText});
    // The box has to be shown before it can be found. It was given the bare text key, so the key
    // is set again here together with the days, hours and minutes as its arguments.
    if (auto* box = GuiManager::Instance()->Find<ConfirmPopup>()) {
      if (LocalizeString* text = box->m_ConfirmMessage.get())
        text->SetLocaleKey(kBreakText, {left.begin(), left.end()});
    }
    // Ends the press during the break, so no entry request is sent.
    return;
  }
  Hooks::Call(LobbySources::PveRankingEnter, std::function<void()>([] {
                LobbyWipe([] {
                  if (!PveRankingPopup::Open())
                    MainUserWindow::OpenedLog.push_back("PveRankingPopup");
                });
              }));
}

void AreaMainWindow::Register() {
  // The template has to set up the same class that is registered as a window below. Unlike the
  // camp there is no scroll view, so the buttons sit directly on the root.
  engine::TemplateRegistry::add("UI/Popup/AreaMainWindow", [](engine::SceneObject& root) {
    auto* w = BuildHub<AreaMainWindow>(root);
    using A = AreaMainWindow;
    // Every button of the adventure hub first plays the main button sound.
    AddBuildings<A>(root, *w, LobbyBadges::kArea,
                    {{"KingsTower", [](A& a) { a.OnClickKingsTower(true); }},
                     {"Maze", [](A& a) { a.OnClickMaze(); }},
                     {"AreaHeroes", [](A& a) { a.OnClickAreaHeroes(); }},
                     {"BountyBoard", [](A& a) { a.OnClickBountyBoard(); }},
                     {"Minigame", [](A& a) { a.OnClickMinigame(); }},
                     {"Dungeon", [](A& a) { a.OnClickDungeon(); }},
                     {"PveRanking", [](A& a) { a.OnClickPveRanking(); }}},
                    ButtonSound::Btn_Main);
  });
  GuiManager::RegisterWindow<AreaMainWindow>();
}
