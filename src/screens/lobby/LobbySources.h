#pragma once
// What the lobby's side buttons, its hubs, its start and its entry events read and ask of the
// feature managers, and the openers of the contents' popups its buttons lead to: start-up installs
// each (the hook census names those it leaves unset). Unset, a query gives the neutral answer (no
// guild war, no event boss, no roulette, no tutorial ready) and a request never replies, so its
// button does nothing.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "model/ContentType.h"
#include "tables/rows/SystemTables.h"

namespace LobbySources {

// GuildManager::IsPossiableGuildWar: a guild war can be entered now.
inline engine::Hook<bool()> GuildWarOpen{"LobbySources::GuildWarOpen"};
// GuildManager::Send_GuildEnter: loads the guild state; the callback runs on success.
inline engine::Hook<void(std::function<void()>)> GuildEnter{"LobbySources::GuildEnter"};
// GuildManager::OnChangeGuild: raised by the guild manager when the player's guild changes.
inline engine::Signal<> OnChangeGuild;

// HousingManager::Send_Enter: loads the housing state; the callback runs on success.
inline engine::Hook<void(std::function<void()>)> HousingEnter{"LobbySources::HousingEnter"};

// The event boss button's looks of the running boss event: whether the boss is playing, the
// ShortCutIcon of its row and the EventBannerTitleText key of its event preset.
struct EventBossButton {
  bool playing = false;
  std::string icon;
  std::string title;
};
// EventManager::FindPlayingEventBossTable with IsPlayingEventBoss; none without a boss event.
inline engine::Hook<std::optional<EventBossButton>()> EventBoss{"LobbySources::EventBoss"};
// EventManager::IsExpireEventBoss: the boss event's time is over.
inline engine::Hook<bool()> EventBossExpired{"LobbySources::EventBossExpired"};
// EventManager::Send_EventEnter: loads the event state; the callback runs on success.
inline engine::Hook<void(std::function<void()>)> EventEnter{"LobbySources::EventEnter"};
// EventManager::IsShowRouletteMainBanner: the lobby shows the roulette button.
inline engine::Hook<bool()> RouletteShown{"LobbySources::RouletteShown"};
// EventManager::OpenEventBossPopup and OpenEventRoulettePopup: the pages of the running boss event
// and of the roulettes kept off the event list, in the event host.
inline engine::Hook<void()> OpenEventBossPopup{"LobbySources::OpenEventBossPopup"};
inline engine::Hook<void()> OpenEventRoulettePopup{"LobbySources::OpenEventRoulettePopup"};

// QuestManager::FindCacheQuestGroupID with QuestPackage::GetTitle: the localized title of the
// first quest package of a quest group; empty without one.
inline engine::Hook<std::string(const std::string& questGroupId)> QuestGroupTitle{
    "LobbySources::QuestGroupTitle"};
// The title and text of the locked-content box of a content: the localized ContentTitle of its
// unlock row, then "<size=18><color=#AB735E>" + the title of the first quest of the row's
// QuestGroupId + "</color></size>\n\n" + the localized ContentDescription; empty without a row.
std::vector<std::string> LockedContentTexts(ContentType content);
// The same texts from a row and the title of its quest group's first quest.
std::vector<std::string> LockedContentTexts(const TableData::TableData_Contentunlock& row,
                                            const std::string& questTitle);

// ChatServerManager's initialization: creates its logger and, when the account has a chat
// address, starts the chat client's connection.
inline engine::Hook<void()> StartChat{"LobbySources::StartChat"};

// TutorialManager::CheckReadyTutorial(JoinMainMenu, priority), BeginTutorial of a start type
// ("JoinMainMenu", "JoinAscend", "JoinBounty") and BeginLimitBreak (the StartLimitBreak tutorial
// when it is due).
inline engine::Hook<bool(int32_t priority)> MainMenuTutorialReady{
    "LobbySources::MainMenuTutorialReady"};
inline engine::Hook<void(const std::string& startType)> BeginTutorial{
    "LobbySources::BeginTutorial"};
inline engine::Hook<void()> BeginLimitBreak{"LobbySources::BeginLimitBreak"};

// The hubs' entry requests, each loading its content's state; the callback runs on success:
// RankBoardManager::Send_EnterBoard, ContentShopManager::Send_ShopEnter,
// ResonanceManager::Send_Enter, BountyManager::Send_BountyEnter, DungeonManager::Send_Enter and
// PveRankingManager::Send_Enter.
using EnterRequest = engine::Hook<void(std::function<void()>)>;
inline EnterRequest RankBoardEnter{"LobbySources::RankBoardEnter"};
inline EnterRequest ContentShopEnter{"LobbySources::ContentShopEnter"};
inline EnterRequest ResonanceEnter{"LobbySources::ResonanceEnter"};
inline EnterRequest BountyEnter{"LobbySources::BountyEnter"};
inline EnterRequest DungeonEnter{"LobbySources::DungeonEnter"};
inline EnterRequest PveRankingEnter{"LobbySources::PveRankingEnter"};

// The contents' popups the lobby's buttons open, each shown on the Front layer and filled by its
// own initialiser. A popup's registration installs its opener, so an opener left unset is a popup
// the client does not register: the hook census names it, and a press does nothing.
// HeroWagonPopup at the reset tab (InitializePopup(Reset)).
inline engine::Hook<void()> OpenHeroWagonPopup{"LobbySources::OpenHeroWagonPopup"};
inline engine::Hook<void()> OpenRankingBoardPopup{"LobbySources::OpenRankingBoardPopup"};
// HeroResonatingPopup::InitializeWindow, after the resonance's entry.
inline engine::Hook<void()> OpenHeroResonatingPopup{"LobbySources::OpenHeroResonatingPopup"};
inline engine::Hook<void()> OpenHeroPromotePopup{"LobbySources::OpenHeroPromotePopup"};
// GuildMainPopup::InitPopup and GuildSearchPopup::InitPopup, after the guild's entry or its
// recommendation.
inline engine::Hook<void()> OpenGuildMainPopup{"LobbySources::OpenGuildMainPopup"};
inline engine::Hook<void()> OpenGuildSearchPopup{"LobbySources::OpenGuildSearchPopup"};
// GuildWarPopup::InitializePopup.
inline engine::Hook<void()> OpenGuildWarPopup{"LobbySources::OpenGuildWarPopup"};
// BountyPopup on its solo board.
inline engine::Hook<void()> OpenBountyPopup{"LobbySources::OpenBountyPopup"};
inline engine::Hook<void()> OpenHousingPopup{"LobbySources::OpenHousingPopup"};
inline engine::Hook<void()> OpenMiniGamePopup{"LobbySources::OpenMiniGamePopup"};
inline engine::Hook<void()> OpenOptionPopup{"LobbySources::OpenOptionPopup"};
// GachaManager::OpenGachaShop(false): enters the gacha and opens its shop.
inline engine::Hook<void()> OpenGachaShop{"LobbySources::OpenGachaShop"};
// StagetowerManager::OpenTowerPopup(false): the tower list when the faction towers are unlocked,
// else the tower.
inline engine::Hook<void()> OpenTowerPopup{"LobbySources::OpenTowerPopup"};
// GameSceneManager::GotoMazeScene: the labyrinth scene.
inline engine::Hook<void()> GotoMazeScene{"LobbySources::GotoMazeScene"};

}  // namespace LobbySources
