#pragma once
// What the battle controller asks of the managers above it, answered by the client: the game
// manager's "all cameras off" switch, the scene's main camera, and the battle's sounds, voices
// and in-battle volumes through the audio manager, the tutorial's back-key block. The boss reward
// tiers and the pause popup answer as absent until those managers exist: no tier, no popup.

#include "battle/InGameServices.h"
#include "content/quest/tutorial/TutorialManager.h"

class ClientInGameServices final : public InGameServices {
 public:
  bool AllCameraDisabled() override;
  bool HasMainCamera() override;
  float GetMainCameraOrthographicSize() override;
  void SetMainCameraOrthographicSize(float size) override;
  engine::Vec3 GetMainCameraPosition() override;
  void SetOriginalVolumeForIngame(bool refresh) override;
  void UpdateForIngameVoice(float lerpDeltaTime, float durationDeltaTime) override;
  // A unit's voice with ducking: on the voice track for the voice bundle types, on the effect
  // track for the others.
  float PlayForIngameVoice(AssetBundleType type, const std::string& name, bool loop) override;
  const TableData::TableData_Eventbossreward* GetEventBossHuntingRewardData(
      int64_t damage) override;
  const TableData::TableData_Guildhuntingreward* GetGuildHuntingRewardData(int64_t damage) override;
  // The battle HUD is shown and has set up its controls.
  bool HasBattleHud() override;
  bool BlockEscapeKey() override { return TutorialManager::BlockEscapeKey(); }
  // A tutorial plays, or more than one window is shown on the Front layer.
  bool IdleTouchBlocked() override;
  // Through the shown battle HUD (none in a live arena battle).
  void ShowPausePopup() override;
  void RefreshUI_DPS() override;
  void GuildHuntHud_SetTextBossDamage(double damage, int64_t nextStepDamage) override;
  void GuildHuntHud_SetBossTreasureIcon(int32_t step) override;
  void GuildHuntHud_SetTextBossBuffCount(int32_t count) override;
  // Through the shown guild-war HUD.
  void GuildWarHud_InitHeroSlotSpread(bool ally) override;
  void GuildWarHud_SetUnitCountText(bool ally, int32_t count) override;
  // The guild war's support cut-in, placed by the controller inside the guild-war HUD: the shown
  // one, its step, its spawn from the world-UI pool and its return there.
  bool HasSupportCutScene() override;
  void UpdateSupportCutScene() override;
  void SpawnSupportCutScene(int32_t skinID, bool ally) override;
  void ReturnSupportCutScene() override;
  // Through the shown world-boss HUD.
  bool HasWorldBossHud() override;
  void WorldBossHud_SetHPSlider(double hp, double maxHP, float ratio) override;
  void WorldBossHud_StartUI() override;
  // The named sound from its bundle type on the track.
  void PlaySound(AssetBundleType type, int32_t track, const std::string& name, bool loop,
                 bool duplicate, float volume) override;
  void StopSound(int32_t track) override;
  void SetMainCameraPosition(engine::Vec3 position) override;
  // MainCameraManager's camera object and the game manager's camera event; the loading page
  // answers as absent until the window manager keeps one.
  engine::SceneObject* MainCameraObject() override;
  engine::Signal<bool>* CameraSetActiveEvent() override;
  // Through the main orthographic camera: the screen's centre is the camera's position and half
  // the screen's height is the camera's size.
  std::optional<engine::ui::Vec2> ScreenToWorldPoint(engine::ui::Vec2 screen) override;
  // The game manager's camera switch of a simulated battle; the ranked season's break as the
  // scene-change services know it, and its box on the Front layer whose answer goes to the main
  // scene.
  void SetActiveAllCamerasForBattleSimulation(bool active, bool fasten, bool frontCanvas) override;
  bool IsPveRankingBreakTime() override;
  void ShowPveRankingBreakBox() override;
};
