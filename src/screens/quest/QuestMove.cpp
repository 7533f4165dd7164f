/*
 * Takes the player from a "go" button to the content it names. MoveContent picks the route by
 * type, and most of the routes are built from the same pieces: an enter request, the page wipe,
 * clearing the windows, the lobby on a main menu, then the popup. Those pieces run in nested
 * callbacks, so their nesting is the order of the move. Register puts MoveContent behind the hook
 * through which quest packages reach it.
 */
#include "screens/quest/QuestMove.h"

#include <optional>
#include <string>
#include <utility>

#include "content/bounty/BountyManager.h"
#include "content/campaign/StageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/events/EventManager.h"
#include "content/friends/FriendManager.h"
#include "content/gacha/GachaManager.h"
#include "content/guild/GuildManager.h"
#include "content/heroes/ResonanceManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/quest/QuestHooks.h"
#include "content/quest/UnlockManager.h"
#include "content/shop/ContentShopManager.h"
#include "content/tower/StagetowerManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/arena/ArenaListPopup.h"
#include "screens/bounty/BountyPopup.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/friends/FriendPopup.h"
#include "screens/guild/boss/GuildGeneralBossPopup.h"
#include "screens/guild/home/GuildMainPopup.h"
#include "screens/guild/membership/GuildSearchPopup.h"
#include "screens/heroes/growth/AbilityScreens.h"
#include "screens/heroes/growth/HeroPromotePopup.h"
#include "screens/heroes/growth/HeroResonatingPopup.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "screens/pveranking/PveRankingPopup.h"
#include "screens/shop/CashShopPopup.h"
#include "screens/shop/ContentShopPopup.h"
#include "tables/Hooks.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace QuestMove {

namespace {

using Move = DefineQuest::MoveContentsType;
using Step = std::function<void()>;

GuiManager* Gui() { return GuiManager::Instance(); }

// Every shown window hidden, the hidden ones kept.
void QuestMoveClear() { Gui()->HideGuiBaseAll(false); }

// The lobby on a main menu with its entry events.
void QuestMoveLobby(MainMenuType menu) {
  if (auto* main = Gui()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true))
    main->InitalizeMenu(static_cast<int32_t>(menu), true);
}

// The content's enter request, then `then` on its reply; a request that has not landed is logged
// and never replies.
void QuestMoveSendFirst(const LobbySources::EnterRequest& request, const char* name, Step then) {
  if (!request) {
    MainUserWindow::OpenedLog.push_back(name);
    return;
  }
  request(std::move(then));
}

// The wipe, then the clear, the lobby on `menu` and `then`.
void QuestMoveWipeToLobby(MainMenuType menu, Step then) {
  // `then` is moved into the closure because it runs on the wipe's event. Inside, the order
  // matters: clearing after the lobby or popup was shown would hide them again, and `then` may
  // look for the menu's window, as QuestMoveArena does. An empty `then` ends the move on the
  // lobby.
  LobbyWipe([menu, then = std::move(then)] {
    QuestMoveClear();
    QuestMoveLobby(menu);
    if (then) then();
  });
}

void QuestMoveArena(ZKShare::Define::ArenaSubType type, bool listFirst) {
  // AreaMainWindow is looked up inside the callback, after the lobby has been put on that menu.
  // With listFirst the arena list is shown before the area window handles the entry; the world
  // arena asks for this, the general arena does not.
  QuestMoveWipeToLobby(MainMenuType::AreaMainWindow, [type, listFirst] {
    if (listFirst)
      LobbyShow<ArenaListPopup>("ArenaListPopup::InitializePopup",
                                [](ArenaListPopup& p) { p.InitializePopup(); });
    if (auto* area = Gui()->Find<AreaMainWindow>()) area->OnClickAreaHeroes(type, false, true);
  });
}

void QuestMoveContentShop(DefineContentShop::ContentShopCategoryType category) {
  // The enter request goes out first and the wipe starts in its reply, so the current windows stay
  // up while it is pending. Both closures hold the category by value, since this call may have
  // returned by the time they run.
  ContentShopManager::Instance()->Send_ShopEnter([category] {
    QuestMoveWipeToLobby(MainMenuType::CampMainWindow, [category] {
      if (!ContentShopPopup::Open(category))
        MainUserWindow::OpenedLog.push_back("ContentShopPopup::InitializePopup " +
                                            std::string(engine::enum_name(category)));
    });
  });
}

void QuestMoveGuildMain() {
  // Expects the lobby to be in place already, as nothing here wipes or clears. The tutorial hook
  // comes after the popup has been shown.
  GuildManager::Instance()->Send_GuildEnter([] {
    LobbyShow<GuildMainPopup>("GuildMainPopup::InitPopup",
                              [](GuildMainPopup& p) { p.InitPopup(); });
    Hooks::Call(LobbySources::BeginTutorial, std::string("JoinGuild"));
  });
}

void QuestMoveGuild() {
  // The wipe runs before the guild requests here, unlike the shop move, so the camp menu is
  // already up while the replies are awaited. Membership is read at the wipe's event, not at the
  // tap.
  QuestMoveWipeToLobby(MainMenuType::CampMainWindow, [] {
    GuildManager* guild = GuildManager::Instance();
    if (guild->IsHaveGuild()) {
      QuestMoveGuildMain();
      return;
    }
    // A true reply takes the same path as a player who already had a guild; false opens the guild
    // search instead.
    guild->Send_GuildRecommend([](bool joined) {
      if (joined) {
        QuestMoveGuildMain();
        return;
      }
      LobbyShow<GuildSearchPopup>("GuildSearchPopup::InitPopup",
                                  [](GuildSearchPopup& p) { p.InitPopup(); });
      PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
      Hooks::Call(LobbySources::BeginTutorial, std::string("JoinGuild"));
    });
  });
}

bool QuestMoveUnlocked(ContentType content) {
  return UnlockManager::Instance()->IsUnlockContent(content);
}

}  // namespace

// A return from this function does not mean arrival: on many routes a reply or the wipe's event is
// still to come, and the windows change only then.
void MoveContent(DefineQuest::MoveContentsType type) {
  switch (type) {
    case Move::Main:
      QuestMoveClear();
      QuestMoveLobby(MainMenuType::CampainMainWindow);
      return;
    case Move::Hero:
      QuestMoveClear();
      QuestMoveLobby(MainMenuType::HeroMainWindow);
      return;
    case Move::Friend:
      // The clear and the lobby wait for the friend list's reply, and no wipe is played on this
      // route.
      FriendManager::Instance()->Send_FriendList([] {
        QuestMoveClear();
        QuestMoveLobby(MainMenuType::CampainMainWindow);
        LobbyShow<FriendPopup>("FriendPopup::InitializePopup",
                               [](FriendPopup& p) { p.InitializePopup(); });
      });
      return;
    case Move::Drav:
      // No clear or lobby step is taken on this side; the route is left to OpenGachaShop.
      GachaManager::Instance()->OpenGachaShop(true);
      return;
    case Move::StageTower:
    case Move::FactionTower:
      QuestMoveWipeToLobby(MainMenuType::AreaMainWindow,
                           [] { StagetowerManager::Instance()->OpenTowerPopup(false); });
      return;
    case Move::GeneralArena:
      QuestMoveArena(ZKShare::Define::ArenaSubType::GENERAL, false);
      return;
    case Move::WorldArena:
      QuestMoveArena(ZKShare::Define::ArenaSubType::WORLD, true);
      return;
    case Move::GuildRaid:
      // Tested before the wipe, so a player without a guild gets the toast and keeps the current
      // windows.
      if (!GuildManager::Instance()->IsHaveGuild()) {
        Gui()->ShowToastMessage("ERROR_DONT_HAVE_GUILD", 1.0f);
        return;
      }
      // The wipe plays before the request here, and the clear waits for the reply.
      // QuestMoveWipeToLobby does not fit, as it would clear at the wipe's event, before the guild
      // reply is in.
      LobbyWipe([] {
        GuildManager::Instance()->Send_GuildEnter([] {
          QuestMoveClear();
          QuestMoveLobby(MainMenuType::CampMainWindow);
          LobbyShow<GuildGeneralBossPopup>("GuildGeneralBossPopup::InitPopup 0",
                                           [](GuildGeneralBossPopup& p) { p.InitPopup(0); });
        });
      });
      return;
    case Move::Maze:
      // The windows are cleared but no lobby menu is chosen, since the move goes on through the
      // maze scene hook.
      QuestMoveClear();
      Hooks::Call(LobbySources::GotoMazeScene);
      return;
    case Move::ContentShop:
      QuestMoveContentShop(DefineContentShop::ContentShopCategoryType::NORMAL);
      return;
    case Move::ContentShop_Maze:
      QuestMoveContentShop(DefineContentShop::ContentShopCategoryType::MAZE);
      return;
    case Move::Resonance:
      ResonanceManager::Instance()->Send_Enter([] {
        QuestMoveWipeToLobby(MainMenuType::CampMainWindow, [] {
          LobbyShow<HeroResonatingPopup>("HeroResonatingPopup::InitializeWindow",
                                         [](HeroResonatingPopup& p) { p.InitializeWindow(); });
        });
      });
      return;
    case Move::GoddessTemple:
      QuestMoveWipeToLobby(MainMenuType::CampMainWindow, [] {
        LobbyShow<HeroPromotePopup>("HeroPromotePopup", [](HeroPromotePopup&) {});
      });
      return;
    case Move::Guild:
      QuestMoveGuild();
      return;
    case Move::Bounty:
      BountyManager::Instance()->Send_BountyEnter([] {
        QuestMoveWipeToLobby(MainMenuType::AreaMainWindow, [] {
          LobbyShow<BountyPopup>("BountyPopup::InitBountyPopup SOLO", [](BountyPopup& p) {
            p.InitBountyPopup(DefineBounty::BOUNTY_TYPE::SOLO);
          });
        });
      });
      return;
    case Move::Dungeon:
      DungeonManager::Instance()->Send_Enter([] {
        QuestMoveWipeToLobby(MainMenuType::AreaMainWindow, [] {
          LobbyShow<DungeonStagePopup>("DungeonStagePopup::InitPopup",
                                       [](DungeonStagePopup& p) { p.InitPopup(); });
        });
      });
      return;
    case Move::Community:
      // Hides just the quest popup by name and opens the community popup with no wipe and no
      // change of lobby menu.
      Gui()->Hide("QuestPopup");
      LobbyShow<CommunityPopup>("CommunityPopup::InitializePopup",
                                [](CommunityPopup& p) { p.InitializePopup(); });
      return;
    case Move::Minigame:
      QuestMoveSendFirst(RaceEnter, "RaceManager::Send_RaceEnter", [] {
        QuestMoveWipeToLobby(MainMenuType::AreaMainWindow, [] {
          LobbyShow<RaceSelectPopup>("RaceSelectPopup::InitializePopup",
                                     [](RaceSelectPopup& p) { p.InitializePopup(); });
        });
      });
      return;
    case Move::CashShop_Star:
      // This route clears at the wipe's event without choosing a lobby menu, which is why it calls
      // LobbyWipe directly.
      LobbyWipe([] {
        QuestMoveClear();
        if (!CashShopPopup::Open(DefineCashShop::CashShopCategoryType::Advenced,
                                 DefineCashShop::CashShopTabType::Cash))
          MainUserWindow::OpenedLog.push_back("CashShopPopup::InitializePopup Advenced Cash");
      });
      return;
    case Move::WorldBoss:
      // Leaves before the wipe when the boss is not out, so the tap changes nothing.
      if (!WorldBossManager::Instance()->IsEmergence()) return;
      QuestMoveWipeToLobby(MainMenuType::CampainMainWindow, [] {
        // The world map is opened before the boss popup, and a map that does not open is logged
        // without stopping the boss popup.
        if (!WorldmapPopup::Open(StageManager::Instance()->IsAnotherChapter(), true))
          MainUserWindow::OpenedLog.push_back("WorldmapPopup::InitializePopup");
        WorldBossManager::Instance()->OpenPopup(-1);
      });
      return;
    case Move::PveRanking:
      PveRankingManager::Instance()->Send_Enter([] {
        QuestMoveWipeToLobby(MainMenuType::AreaMainWindow, [] {
          if (!PveRankingPopup::Open()) MainUserWindow::OpenedLog.push_back("PveRankingPopup");
        });
      });
      return;
    case Move::Housing:
      // Locked content ends the move silently, here and for Ability below: no toast, no request
      // and no wipe.
      if (!QuestMoveUnlocked(ContentType::Housing)) return;
      QuestMoveSendFirst(LobbySources::HousingEnter, "HousingManager::Send_Enter", [] {
        QuestMoveWipeToLobby(MainMenuType::CampMainWindow,
                             [] { LobbyOpenLater(LobbySources::OpenHousingPopup, false); });
      });
      return;
    case Move::Ability:
      if (!QuestMoveUnlocked(ContentType::Ability)) return;
      QuestMoveWipeToLobby(MainMenuType::CampMainWindow, [] {
        LobbyShow<HeroResonatingPopup>("HeroResonatingPopup::InitializeWindow",
                                       [](HeroResonatingPopup& p) { p.InitializeWindow(); });
        // The hero id is read at the wipe's event, not at the tap, and goes into both the popup
        // and its log text. The resonating popup has been opened first.
        const int32_t hero = DataStorage::DATA_ABILITY::GetSelecHeroTableId();
        LobbyShow<AbilityPopup>("AbilityPopup::InitPopup " + std::to_string(hero),
                                [hero](AbilityPopup& p) { p.InitPopup(hero); });
      });
      return;
    case Move::EventBoss:
      EventManager::Instance()->Send_EventEnter([] {
        QuestMoveWipeToLobby(MainMenuType::CampainMainWindow, [] {
          LobbyCallOrLog(LobbySources::OpenEventBossPopup, "EventManager::OpenEventBossPopup");
        });
      });
      return;
    default:  // None, PrizeBoard, Heo
      return;
  }
}

// Until this has run, the hook does not lead to MoveContent above.
void Register() { QuestHooks::MoveContent = MoveContent; }

}  // namespace QuestMove
