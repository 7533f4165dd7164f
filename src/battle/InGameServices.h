#pragma once
// What the battle controller asks of the managers above the battle layer: the "all cameras off"
// switch of the game manager, the main camera of the camera manager, the in-battle volumes of the
// audio manager, the tutorial's back-key block and the pause popup of the window manager. The
// client installs an implementation at start-up; until then, and in tests, nothing is asked (or
// RecordingInGameServices keeps what was asked).

#include <cstdint>
#include <optional>
#include <string>

#include "core/AssetBundleType.h"
#include "engine/core/hook.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"

namespace engine {
class SceneObject;
}

namespace TableData {
struct TableData_Eventbossreward;
struct TableData_Guildhuntingreward;
}  // namespace TableData

class InGameServices {
 public:
  virtual ~InGameServices() = default;

  // The installed services, or none.
  static inline engine::HookSlot<InGameServices> Installed{"InGameServices::Installed"};

  // GameManager::ALL_CAMERA_DISENABLED: a battle is simulated without display.
  virtual bool AllCameraDisabled() = 0;

  // The main camera of MainCameraManager: whether there is one, its orthographic size and its
  // position.
  virtual bool HasMainCamera() = 0;
  virtual float GetMainCameraOrthographicSize() = 0;
  virtual void SetMainCameraOrthographicSize(float size) = 0;
  virtual engine::Vec3 GetMainCameraPosition() = 0;

  // AudioManager::SetOriginalVolumeForIngame: the saved volumes become the in-battle base
  // volumes (reapplied first when refresh is set).
  virtual void SetOriginalVolumeForIngame(bool refresh) = 0;
  // AudioManager::UpdateForIngameVoice: one frame of the voice ducking.
  virtual void UpdateForIngameVoice(float lerpDeltaTime, float durationDeltaTime) = 0;

  // The reward tier of a damage dealt to the event boss (EventManager) and to the guild boss
  // (GuildManager), or none.
  virtual const TableData::TableData_Eventbossreward* GetEventBossHuntingRewardData(
      int64_t damage) = 0;
  virtual const TableData::TableData_Guildhuntingreward* GetGuildHuntingRewardData(
      int64_t damage) = 0;

  // TutorialManager::BlockEscapeKey: a tutorial battle or a fixed tutorial runs.
  virtual bool BlockEscapeKey() = 0;
  // GuiManager::Show of the pause popup on the Front layer.
  virtual void ShowPausePopup() = 0;

  // AudioManager::PlayForIngameVoice: plays a voice on its bundle type's track, lowering the other
  // sounds; the clip's length in seconds (0 when nothing plays).
  virtual float PlayForIngameVoice(AssetBundleType type, const std::string& name, bool loop) {
    (void)type, (void)name, (void)loop;
    return 0.0f;
  }
  // AudioManager::Play of a named sound on a track (kTrackSFX, kTrackVoice), with its loop,
  // duplicate and volume; nothing until the audio manager answers.
  static constexpr int32_t kTrackSFX = 2;
  static constexpr int32_t kTrackVoice = 3;
  virtual void PlaySound(AssetBundleType, int32_t, const std::string&, bool, bool, float) {}
  // Puts the main camera at a position.
  virtual void SetMainCameraPosition(engine::Vec3) {}
  // BattleMainWindow::RefreshUI_DPS: the DPS panel of the HUD.
  virtual void RefreshUI_DPS() {}

  // The battle scene's background follows these (BattleSceneManager).
  // The object of MainCameraManager's camera, or none.
  virtual engine::SceneObject* MainCameraObject() { return nullptr; }
  // GameManager::OnCemeraSetActive, raised with the new state when the cameras are switched; none
  // without a game manager.
  virtual engine::Signal<bool>* CameraSetActiveEvent() { return nullptr; }
  // The loading page of the window manager while the battle cameras are switched: hidden when
  // they come on; shown on the MostFront layer and initialized when they go off; then, when a
  // loading page exists, its black background shown exactly while they are off.
  virtual void SetLoadingPageForCameras(bool camerasActive) { (void)camerasActive; }

  // ---- Battle sound, guild-war cut scenes and the lobby's touch voices -------------------------
  static constexpr int32_t kTrackBGM = 1;
  // AudioManager::Stop of a track.
  virtual void StopSound(int32_t track) { (void)track; }
  // Stops a looping effect sound by its name (a channel's song that its break cuts short).
  virtual void StopSoundSFX(const std::string& name) { (void)name; }
  // The guild-war cut scenes, kept in the controller's m_KillCutscene and m_SupportCutScene:
  // whether one is on screen, one fixed step of it (it asks the controller to remove it when
  // done), its spawn from the pool (which sets the controller's handle) and its return to the
  // pool. The kill cut-in ends itself when its time has run out, so by default these are the
  // controller's own: its shown cut-in, KillCutsceneBase::UpdateCutscene, SpawnKillCutscene and the
  // world-UI pool (InGameServices.cpp). The support cut-in ends when its closing clip completes,
  // which only its picture knows: none is on screen until the presentation answers.
  virtual bool HasKillCutscene();
  virtual void UpdateKillCutscene();
  virtual void SpawnKillCutscene(int32_t killSkinID, int32_t deathSkinID, bool ally,
                                 int32_t killCount);
  virtual void ReturnKillCutscene();
  virtual bool HasSupportCutScene() { return false; }
  virtual void UpdateSupportCutScene() {}
  virtual void SpawnSupportCutScene(int32_t skinID, bool ally) { (void)skinID, (void)ally; }
  virtual void ReturnSupportCutScene() {}
  // A touch on the lobby may not make a hero speak: a tutorial plays (TutorialManager::IsPlaying)
  // or more than one window is shown on the Front layer.
  virtual bool IdleTouchBlocked() { return false; }
  // A screen point (pixels, origin bottom left) in world coordinates through the main camera;
  // none without a camera.
  virtual std::optional<engine::ui::Vec2> ScreenToWorldPoint(engine::ui::Vec2 screen) {
    (void)screen;
    return std::nullopt;
  }

  // ---- Mode start-ups and guild war ----------------------------------------------------------
  // GameManager::SetActiveAllCamerasForBattleSimulation: the cameras of a battle simulated
  // without display.
  virtual void SetActiveAllCamerasForBattleSimulation(bool active, bool fasten, bool frontCanvas) {
    (void)active, (void)fasten, (void)frontCanvas;
  }
  // PveRankingManager::IsBreakTime: the ranked season is in its break.
  virtual bool IsPveRankingBreakTime() { return false; }
  // The break's one-button Front box (closable by a tap on its background), title
  // "ui_localize_alarm", text "ERROR_SEASON_REST_TIME", whose answer goes to the main scene.
  virtual void ShowPveRankingBreakBox() {}
  // The guild-war HUD: a side's hero slots spread for a support unit, and a side's remaining unit
  // count.
  virtual void GuildWarHud_InitHeroSlotSpread(bool ally) { (void)ally; }
  virtual void GuildWarHud_SetUnitCountText(bool ally, int32_t count) { (void)ally, (void)count; }
  // The battle HUD (BattleMainWindow) is shown: the guild-hunt calls below reach it. Without it
  // the guild boss's damage check does nothing at all (no damage counted, no box dropped).
  virtual bool HasBattleHud() { return false; }
  // The guild-hunt HUD: the damage dealt and the next step's damage, the reward step reached,
  // the count of the boss's stacking buff.
  virtual void GuildHuntHud_SetTextBossDamage(double damage, int64_t nextStepDamage) {
    (void)damage, (void)nextStepDamage;
  }
  virtual void GuildHuntHud_SetBossTreasureIcon(int32_t step) { (void)step; }
  virtual void GuildHuntHud_SetTextBossBuffCount(int32_t count) { (void)count; }
  // The world-boss HUD (BattleMainWindow_WorldBoss) is shown: its HP slider follows the boss.
  virtual bool HasWorldBossHud() { return false; }
  // The world-boss HUD's HP slider.
  virtual void WorldBossHud_SetHPSlider(double hp, double maxHP, float ratio) {
    (void)hp, (void)maxHP, (void)ratio;
  }
  // BattleMainWindow_WorldBoss::StartWorldBossUI: the HUD after the intro.
  virtual void WorldBossHud_StartUI() {}
};
