/*
 * Pauses the battle behind a popup and carries out the player's choice to resume, leave, retry or
 * change the guild-war display. SetPause does both the pausing and the resuming: OnEnter calls it
 * with true and the popup's own OnExit with false. Exit and retry call GuiBase::OnExit directly,
 * so the battle stays paused while a scene hook or the stage manager takes over. The options popup
 * works on three pending flags: Initialize loads them from storage, the toggles change them, and
 * OnClickAccept saves them and applies them to the controller.
 */
#include "screens/battle/hud/PausePopup.h"

#include "battle/InGameController.h"
#include "battle/presentation/AudioManager.h"
#include "battle/presentation/AudioTheme.h"
#include "battle/setup/BattleStageManager.h"
#include "content/dungeon/DungeonManager.h"
#include "model/DataStorage/Option_Game.h"
#include "screens/battle/hud/HudObjects.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

using BattleHud::SetShown;

// An empty function is skipped, since calling an empty std::function throws.
void Ask(const std::function<void()>& change) {
  if (change) change();
}

}  // namespace

// ---- PausePopup -------------------------------------------------------------------------

void PausePopup::OnEnter() {
  SetPause(true);
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open);
}

void PausePopup::SetPause(bool enable) {
  if (!AudioManager::IsQuitting()) AudioManager::Instance()->Pause(TrackPlayType::SFX, enable);
  InGameController* controller = InGameController::Instance();
  controller->PauseGameState(enable);
  if (controller->IsArena) {
    SetShown(m_RetryButton, false);
    SetShown(m_ExitButton, false);
  }
  if (controller->IsGuildWar) {
    SetShown(m_GuildBattleOptionButton, true);
    SetShown(m_RetryButton, false);
    SetShown(m_ExitButton, false);
  } else {
    SetShown(m_GuildBattleOptionButton, false);
  }
  // This block must come last because it overrides the ones above. For a replay of an arena
  // battle, the arena block hides exit and this one shows it again, while retry stays hidden.
  if (controller->IsReplay || controller->IsGuildWarTest) {
    SetShown(m_RetryButton, false);
    SetShown(m_ExitButton, true);
  }
}

void PausePopup::OnExit() {
  SetPause(false);
  GuiBase::OnExit();
}

void PausePopup::OnClickPlay() {
  // This is the popup's own OnExit, which resumes the battle before hiding.
  OnExit();
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Back);
}

void PausePopup::OnClickExit() {
  // The base is called on purpose: the popup's own OnExit would run SetPause(false) and let the
  // battle go on while the scene changes.
  GuiBase::OnExit();
  switch (InGameController::CurrentGameMode()) {
    case Battle::GameModeType::DUNGEON: {
      const auto* group = DungeonManager::Instance()->CurrentGroup();
      // Without a current group the dungeon scene is asked for with id 0.
      if (BattleSceneExits::GotoDungeonScene)
        BattleSceneExits::GotoDungeonScene(group ? group->DungeonID : 0);
      break;
    }
    case Battle::GameModeType::MAZE:
      Ask(BattleSceneExits::GotoMazeScene);
      break;
    default:
      Ask(BattleSceneExits::GotoMainScene);
      break;
  }
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void PausePopup::OnClickRetry() {
  GuiBase::OnExit();
  // A dungeon retry leaves the music track untouched.
  if (InGameController::CurrentGameMode() != Battle::GameModeType::DUNGEON &&
      !AudioManager::IsQuitting()) {
    AudioManager* audio = AudioManager::Instance();
    audio->Stop(TrackPlayType::BGM);
    audio->Play(AssetBundleType::Bgm, TrackPlayType::BGM, DefineAudio::GetBGM(), true, true, 0.75f);
  }
  BattleStageManager::Instance()->StartRetryCurrentStage();
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
}

void PausePopup::OnClickGuildBattleOption() {
  if (auto* options =
          GuiManager::Instance()->Show<OptionGuildWarPopup>(GuiManager::ELayerType::Front, true)) {
    // Reloading here makes the popup open with the stored values, whatever the pending flags held
    // before.
    options->Initialize();
  }
}

// ---- OptionGuildWarPopup ----------------------------------------------------------------

void OptionGuildWarPopup::Initialize() {
  namespace O = DataStorage::Option_Game;
  m_bHPMPActive = O::LoadGuildBattleHpView();
  m_bBuffActive = O::LoadGuildBattleBuffView();
  m_bDamageActive = O::LoadGuildBattleDamageView();
  const std::pair<engine::Ref<engine::ui::Toggle>*, bool> toggles[] = {
      {&m_goToggleHPMP, m_bHPMPActive},
      {&m_goToggleBuff, m_bBuffActive},
      {&m_goToggleDamage, m_bDamageActive}};
  for (const auto& [toggle, on] : toggles) {
    // Set without notifying, so a refresh does not look like a tap on the toggle.
    if (engine::ui::Toggle* t = toggle->get()) t->set_is_on_without_notify(on);
  }
}

void OptionGuildWarPopup::OnEnter() { PopupTemplates::PlayUiSound(ButtonSound::Effect_Popup_Open); }

void OptionGuildWarPopup::OnClickToggleHPMP(bool bActive) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  // Changes the pending value alone; storage and the running battle wait for OnClickAccept.
  m_bHPMPActive = bActive;
}

void OptionGuildWarPopup::OnClickToggleBuff(bool bActive) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  m_bBuffActive = bActive;
}

void OptionGuildWarPopup::OnClickToggleDamage(bool bActive) {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  m_bDamageActive = bActive;
}

void OptionGuildWarPopup::OnClickAccept() {
  namespace O = DataStorage::Option_Game;
  InGameController* controller = InGameController::Instance();
  O::SaveGuildBattleHpView(m_bHPMPActive);
  controller->SetActiveHPMPGage(m_bHPMPActive);
  O::SaveGuildBattleBuffView(m_bBuffActive);
  controller->SetActiveBuffImage(m_bBuffActive);
  O::SaveGuildBattleDamageView(m_bDamageActive);
  controller->SetActiveDamageFont(m_bDamageActive);
  // Closing must follow the saves: OnExit reloads the flags from storage, so a value not yet saved
  // would be lost from the popup.
  OnExit();
}

void OptionGuildWarPopup::OnExit() {
  Initialize();
  GuiBase::OnExit();
}
