/*
 * Carries out what the end of a battle asks for: popups, music, scene changes and tutorial steps,
 * each handed to the manager in charge. The class keeps no state of its own. Requests for windows
 * are dropped while the window manager is quitting, and the music and two of the tutorial calls
 * check their own manager in the same way.
 */
#include "boot/ClientBattleResultServices.h"

#include "battle/InGameServices.h"
#include "battle/presentation/AudioManager.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/GameSceneManager.h"
#include "content/guild/GuildManager.h"
#include "content/quest/tutorial/TutorialManager.h"
#include "engine/base/log.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/battle/statistics/BattleGraphPopup_GuildWar.h"
#include "ui/windows/GuiManager.h"

using ELayerType = GuiManagerDefine::ELayerType;

void ClientBattleResultServices::ShowResultPopup(const std::string& popup,
                                                 const std::string& operation,
                                                 const FinishReply* reply) {
  if (GuiManager::IsQuitting()) return;
  // The popups of other contents (guild boss, world boss) are logged until they exist.
  if (!ResultPopupTemplates::Show(popup, operation, reply))
    engine::log::info("battle result: " + popup + "." + operation);
}

void ClientBattleResultServices::ShowBattleGraph(const GraphPopup& popup) {
  if (GuiManager::IsQuitting()) return;
  // The popup is opened by name, so its type is known only afterwards, and the casts below choose
  // the matching setup. A null result fails both casts and nothing is set up.
  GuiBase* shown =
      GuiManager::Instance()->ShowByKey(popup.name, ELayerType::Front, true, std::nullopt);
  if (auto* guildWar = dynamic_cast<BattleGraphPopup_GuildWar*>(shown)) {
    guildWar->Init(popup.win, popup.selectReplay);
    // Each guild gets its own call, and isOurs tells the popup which side the emblem belongs to.
    for (const GraphPopup::Guild& guild : popup.guilds) {
      guildWar->InitGuildEmblem(guild.info.emblemID, guild.info.level, guild.info.guildName,
                                guild.isOurs);
    }
  } else if (auto* graph = dynamic_cast<BattleGraphPopup*>(shown)) {
    graph->InitForCurrent(popup.win, popup.selectReplay, popup.ally, popup.enemy);
  }
}

std::string ClientBattleResultServices::PlayerGuildName() {
  return GuildManager::Instance()->GetGuildName();
}

void ClientBattleResultServices::ShowFrontMessageBox(const std::string& titleKey,
                                                     const std::string& textKey,
                                                     std::function<void()> onAnswer) {
  // When quitting, onAnswer is dropped without being called, so nothing that must happen may
  // depend on it alone.
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowMessageBox(ELayerType::Front,
                                         [onAnswer = std::move(onAnswer)](bool) {
                                           // Either answer leads to the same callback, as the
                                           // box's bool is ignored. An empty function is allowed
                                           // and skipped, since calling it would throw.
                                           if (onAnswer) onAnswer();
                                         },
                                         false, true, {titleKey, textKey});
}

void ClientBattleResultServices::GotoMainScene() { GameSceneManager::GotoMainScene(); }

void ClientBattleResultServices::HideBattleHudBottomControls() {
  BattleMainWindow* hud = BattleMainWindow::Current();
  // A HUD that exists may still be setting up its controls; until that has ended the request has
  // no effect and is not repeated later.
  if (hud != nullptr && hud->IsInitializeUIEnd) hud->SetActiveBottomUIs(false, false);
}

void ClientBattleResultServices::PlayResultBgm(AssetBundleType type, const std::string& name) {
  if (AudioManager::IsQuitting()) return;
  AudioManager* audio = AudioManager::Instance();
  // The running track is stopped first, so the result clip takes over the BGM track.
  audio->Stop(TrackPlayType::BGM);
  audio->Play(type, TrackPlayType::BGM, name, false, false, 1.0f);
}

// The simulation decided the fight with the cameras off; the shown fight replays it from the
// same seed in the battle scene made again, without a troop choice, the cameras back on.
void ClientBattleResultServices::StartShownFight(bool guildWar) {
  engine::log::info(guildWar ? "battle: the guild war's shown fight"
                             : "battle: the arena's shown fight");
  BattleStageManager* stage = BattleStageManager::Instance();
  if (guildWar) {
    stage->StartGuildWarResult();
  } else {
    stage->StartArenaResult();
  }
  // The cameras come back only after the stage was told to start the shown fight. Without
  // installed services the fight starts all the same and this step is left out.
  if (InGameServices* cameras = InGameServices::Installed)
    cameras->SetActiveAllCamerasForBattleSimulation(true, false, true);
}

void ClientBattleResultServices::TutorialBattleEnd() {
  // Raised on the class's static event, so no manager instance is needed here.
  TutorialManager::OnProcessEvent.raise(TutorialProcessType::BattleEnd);
}

void ClientBattleResultServices::BeginDefeatTutorial() {
  if (!TutorialManager::IsQuitting())
    TutorialManager::Instance()->BeginTutorial(TutorialStartType::Defeat);
}

void ClientBattleResultServices::BeginOpeningBattle() {
  if (TutorialManager::IsQuitting()) return;
  TutorialManager* tutorial = TutorialManager::Instance();
  // If the final opening battle's tutorial is already playing, it is left to run and no other is
  // started over it.
  if (tutorial->GetPlayingTutorialType() != TutorialType::OpeningFinalBattle)
    tutorial->BeginOpeningBattle(true);
}

void ClientBattleResultServices::OnCampaignCleared() {
  // The line-up that won is remembered for the idle battle before the newly opened contents are
  // announced.
  BattleStageManager::Instance()->SetHeroListCampainClear();
  TutorialManager::OnCheckToastPopup.raise();
}
