#include "screens/minigames/MiniGameScreens.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "account/AccountRequestHooks.h"
#include "content/minigames/RaceManager.h"
#include "screens/devtools/ConsoleCheatManager.h"
#include "screens/heroes/ui/HeroSlotVariants.h"
#include "screens/lobby/RedDotSources.h"
#include "screens/minigames/MiniGamePopup.h"
#include "screens/minigames/race/RaceGamePopup.h"
#include "screens/minigames/race/RacePastPopup.h"
#include "screens/minigames/race/RaceResultPopup.h"
#include "screens/minigames/race/RaceSelectPopup.h"
#include "screens/minigames/run/RunGameHud.h"
#include "screens/minigames/run/RunGameManager.h"
#include "screens/minigames/run/RunGamePopup.h"
#include "screens/minigames/run/RunGameRewardPopup.h"
#include "screens/minigames/run/RunGameTemplates.h"
#include "screens/quest/QuestMove.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace MiniGameScreens {

namespace {

// The run game: the login's amounts, run records and time, its red dot, its bundle's tile sets
// built in code, its screens (the popup with its hero list's rows, the result, today's rewards
// and the help panel), the controller's restart and result popup, the hero list's chosen runner,
// and the developer console's reset of its admin reply.
void InstallRunGame() {
  AccountRequestHooks::RunGame = [](SharedList<int32_t> amounts,
                                    SharedList<Shared<ZKShare::Define::SRunHero>> heroes,
                                    engine::DateTime now) {
    RunGameManager::Instance()->SetLoginData(std::move(amounts), std::move(heroes), now);
  };
  RedDotSources::RunGameReddot = [] { return RunGameManager::Instance()->IsReddot(); };
  RunGameTemplates::Register();
  RunGamePopup::Register();
  RunGameWindows::Restart = &RunGamePopup::ReopenForRestart;
  RunGameWindows::ShowRewardPopup = &RunGameRewardPopup::Open;
  HeroSlotInventory_RunGame::ChosenUnitID = [] { return RunGameManager::Instance()->m_nUnitID; };
  ConsoleCheatHooks::ResetRunGame = [] {
    RunGameManager* run = RunGameManager::Instance();
    // An empty list (not none): the server's run records are gone, and the rest times with them.
    run->SetTimers(MakeSharedList<Shared<ZKShare::Define::SRunHero>>());
    std::fill(run->CurrentReward.begin(), run->CurrentReward.end(), 0);
    // A shown run game popup leaves through its exit action: the game ends, the lobby's music.
    if (GuiManager::IsQuitting()) return;
    if (RunGamePopup* popup = GuiManager::Instance()->Find<RunGamePopup>()) popup->OnExit();
  };
}

// The race: the race dots' inputs and their refresh after a race reply, the quests' entry to the
// race, the mini-game menu (the adventure hub's opener of it), the race selection, the past races,
// the result and the replay screen with its pooled runners and tiles.
void InstallRace() {
  RedDotSources::RaceNew = [] { return RaceManager::Instance()->IsEnableRedDot(); };
  RedDotSources::RaceNewReward = [] { return RaceManager::Instance()->IsEnableRewardDot(); };
  RaceManager::RefreshRaceRedDot = [] {
    RedDotManager::Refresh(RedDotType::MINIGAME);
    RedDotManager::Refresh(RedDotType::RACE_REWARD);
  };
  QuestMove::RaceEnter = [](std::function<void()> then) {
    RaceManager::Instance()->Send_RaceEnter(std::move(then));
  };
  MiniGamePopup::Register();
  RaceSelectPopup::Register();
  RacePastPopup::Register();
  RaceResultPopup::Register();
  RaceGamePopup::Register();
}

}  // namespace

void Install() {
  InstallRunGame();
  InstallRace();
}

}  // namespace MiniGameScreens
