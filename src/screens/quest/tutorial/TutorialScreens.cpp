#include "screens/quest/tutorial/TutorialScreens.h"

#include <memory>
#include <string>

#include "battle/setup/BattleStageManager.h"
#include "content/campaign/CampaignHooks.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "core/Utils.h"
#include "screens/arena/ArenaListPopup.h"
#include "screens/arena/WorldArenaPopup.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/guild/war/GuildWarPopup.h"
#include "screens/heroes/growth/AbilityPickers.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/lobby/LobbySources.h"
#include "screens/quest/ContentUnlockMessagePopup.h"
#include "screens/quest/dialog/DialogPopup.h"
#include "screens/quest/tutorial/TutorialTemplates.h"
#include "screens/tower/StageTowerPopup.h"

namespace TutorialScreens {

void Install() {
  // The tutorials of a campaign battle scene being loaded, and the tutorial-battle fact the back
  // key reads.
  BattleSetupServices::BeginTutorial = [](Battle::GameModeType mode) {
    if (mode == Battle::GameModeType::CAMPAIN)
      TutorialManager::Instance()->BeginTutorial(TutorialStartType::JoinStage);
  };
  TutorialHooks::IsTutorialBattle = [] {
    return !BattleStageManager::IsQuitting() && BattleStageManager::Instance()->IsTutorial();
  };
  // The lobby's tutorials: the main menu's readiness, an occasion by its name, the limit break.
  LobbySources::MainMenuTutorialReady = [](int32_t priority) {
    return TutorialManager::Instance()->CheckReadyTutorial(TutorialStartType::JoinMainMenu,
                                                           priority);
  };
  LobbySources::BeginTutorial = [](const std::string& startType) {
    TutorialManager::Instance()->BeginTutorial(
        Utils::ParseEnum(startType, TutorialStartType::None));
  };
  LobbySources::BeginLimitBreak = [] { TutorialManager::Instance()->BeginLimitBreak(); };
  // The announcement of the contents a won campaign stage unlocked, opened by the tutorials.
  ContentUnlockMessagePopup::Register();
  // The story dialogue popup, which the dialogue manager opens for the lobby, the dungeon and the
  // guild house.
  DialogPopup::Register();
  // The tutorial window, its dialogs and the fade-out, and the manager's interface to them.
  TutorialTemplates::Register();
  TutorialManager::SetUi(std::make_shared<QuestScreensTutorialUi>());
  // The guild war screen's tutorial for the master and the captains.
  GuildWarScreenHooks::BeginWarTutorial = [] {
    TutorialManager::Instance()->BeginTutorial(TutorialStartType::JoinGuildWarByWarMemeber);
  };
  // The tutorials the contents begin on their own occasions: the ability screen's first chosen
  // hero, the next chapter's reply, the tower's floor screen and the end of a draw.
  const auto beginTutorial = [](TutorialStartType type) {
    return [type] {
      if (!TutorialManager::IsQuitting()) TutorialManager::Instance()->BeginTutorial(type);
    };
  };
  AbilityPickers::BeginJoinAbilityTutorial = beginTutorial(TutorialStartType::JoinAbility);
  CampaignHooks::BeginNextChapterTutorial = beginTutorial(TutorialStartType::InNextChapter);
  TowerFloorHooks::BeginJoinKingsTowerTutorial = beginTutorial(TutorialStartType::JoinKingsTower);
  GachaResultHooks::BeginGachaEndTutorial = beginTutorial(TutorialStartType::GachaEnd);
  // The arena list's tutorial fact, the world arena's join tutorial, and the saved arena defence
  // deck as the arena tutorial's save step.
  ArenaListHooks::IsTutorialPlaying = [] { return TutorialManager::Instance()->IsPlaying(); };
  WorldArenaScreenHooks::BeginJoinWorldArenaTutorial = [] {
    TutorialManager::Instance()->BeginTutorial(TutorialStartType::JoinWorldArena);
  };
  TroopEditorServices::OnArenaDeckSaved = [] {
    TutorialManager::OnProcessEvent.raise(TutorialProcessType::ArenaSave);
  };
}

}  // namespace TutorialScreens
