#pragma once
// The stand-in for the managers the battle controller asks: fixed answers a test sets, and every
// request kept in order as a short text.

#include <string>
#include <utility>
#include <vector>

#include "battle/InGameController.h"
#include "battle/InGameServices.h"
#include "engine/base/enum.h"

class RecordingInGameServices final : public InGameServices {
 public:
  bool allCameraDisabled = false;
  bool hasMainCamera = true;
  float orthographicSize = 5.0f;
  engine::Vec3 cameraPosition{0.0f, 0.0f, -10.0f};
  bool blockEscapeKey = false;
  const TableData::TableData_Eventbossreward* eventBossReward = nullptr;
  const TableData::TableData_Guildhuntingreward* guildReward = nullptr;
  // The requests so far, oldest first: "SetOriginalVolumeForIngame true", "ShowPausePopup", ...
  std::vector<std::string> asked;
  // The sizes given to the main camera and the arguments of each voice-ducking frame.
  std::vector<float> sizesSet;
  std::vector<std::pair<float, float>> voiceUpdates;

  bool AllCameraDisabled() override { return allCameraDisabled; }
  bool HasMainCamera() override { return hasMainCamera; }
  float GetMainCameraOrthographicSize() override { return orthographicSize; }
  void SetMainCameraOrthographicSize(float size) override {
    orthographicSize = size;
    asked.push_back("SetMainCameraOrthographicSize");
    sizesSet.push_back(size);
  }
  engine::Vec3 GetMainCameraPosition() override { return cameraPosition; }
  void SetOriginalVolumeForIngame(bool refresh) override {
    asked.push_back(std::string("SetOriginalVolumeForIngame ") + (refresh ? "true" : "false"));
  }
  void UpdateForIngameVoice(float lerpDeltaTime, float durationDeltaTime) override {
    asked.push_back("UpdateForIngameVoice");
    voiceUpdates.emplace_back(lerpDeltaTime, durationDeltaTime);
  }
  const TableData::TableData_Eventbossreward* GetEventBossHuntingRewardData(
      int64_t damage) override {
    asked.push_back("GetEventBossHuntingRewardData " + std::to_string(damage));
    return eventBossReward;
  }
  const TableData::TableData_Guildhuntingreward* GetGuildHuntingRewardData(
      int64_t damage) override {
    asked.push_back("GetGuildHuntingRewardData " + std::to_string(damage));
    return guildReward;
  }
  bool BlockEscapeKey() override { return blockEscapeKey; }
  void ShowPausePopup() override { asked.push_back("ShowPausePopup"); }
  // The length each voice answers.
  float voiceLength = 1.5f;
  float PlayForIngameVoice(AssetBundleType type, const std::string& name, bool loop) override {
    asked.push_back("PlayForIngameVoice " + std::string(engine::enum_name(type)) + " " + name +
                    (loop ? " loop" : ""));
    return voiceLength;
  }
  // "PlaySound <bundle> <track> <name> <loop> <volume>"
  void PlaySound(AssetBundleType type, int32_t track, const std::string& name, bool loop, bool,
                 float volume) override {
    asked.push_back("PlaySound " + std::to_string(engine::to_underlying(type)) + " " +
                    std::to_string(track) + " " + name + (loop ? " loop " : " once ") +
                    std::to_string(volume));
  }
  void SetMainCameraPosition(engine::Vec3 p) override {
    cameraPosition = p;
    asked.push_back("SetMainCameraPosition");
  }
  void RefreshUI_DPS() override { asked.push_back("RefreshUI_DPS"); }
  // The main camera's object a test sets, the camera event it raises, and
  // "SetLoadingPageForCameras <on|off>" for each loading-page request.
  engine::SceneObject* mainCameraObject = nullptr;
  engine::Signal<bool> cameraSetActive;
  engine::SceneObject* MainCameraObject() override { return mainCameraObject; }
  engine::Signal<bool>* CameraSetActiveEvent() override { return &cameraSetActive; }
  void SetLoadingPageForCameras(bool camerasActive) override {
    asked.push_back(std::string("SetLoadingPageForCameras ") + (camerasActive ? "on" : "off"));
  }
  // "StopSound <track>".
  void StopSound(int32_t track) override { asked.push_back("StopSound " + std::to_string(track)); }
  // "StopSoundSFX <name>".
  void StopSoundSFX(const std::string& name) override { asked.push_back("StopSoundSFX " + name); }
  // Cut scenes stand in for the presentation's: each spawned one ("SpawnKillCutscene <killer>
  // <killed> <ally|enemy> <count>", "SpawnSupportCutScene <skin> <ally|enemy>") stays on screen
  // for the set number of its steps and then asks the controller to remove it.
  // With controllerKillCutscene the kill cut-in is the controller's own (the default services),
  // its spawn and return still kept here.
  int32_t cutsceneSteps = 3;
  int32_t killCutsceneLeft = 0, supportCutSceneLeft = 0;
  bool controllerKillCutscene = false;
  bool HasKillCutscene() override {
    return controllerKillCutscene ? InGameServices::HasKillCutscene() : killCutsceneLeft > 0;
  }
  void UpdateKillCutscene() override {
    if (controllerKillCutscene) return InGameServices::UpdateKillCutscene();
    if (--killCutsceneLeft == 0) {
      killCutsceneLeft = 1;  // still shown while the controller removes it
      InGameController::Instance()->RemoveKillCutscene();
    }
  }
  void SpawnKillCutscene(int32_t killSkinID, int32_t deathSkinID, bool ally,
                         int32_t killCount) override {
    asked.push_back("SpawnKillCutscene " + std::to_string(killSkinID) + " " +
                    std::to_string(deathSkinID) + (ally ? " ally " : " enemy ") +
                    std::to_string(killCount));
    killCutsceneLeft = cutsceneSteps;
    if (controllerKillCutscene)
      InGameServices::SpawnKillCutscene(killSkinID, deathSkinID, ally, killCount);
  }
  void ReturnKillCutscene() override {
    asked.push_back("ReturnKillCutscene");
    killCutsceneLeft = 0;
    if (controllerKillCutscene) InGameServices::ReturnKillCutscene();
  }
  bool HasSupportCutScene() override { return supportCutSceneLeft > 0; }
  void UpdateSupportCutScene() override {
    if (--supportCutSceneLeft == 0) {
      supportCutSceneLeft = 1;
      InGameController::Instance()->RemoveSupportCutScene();
    }
  }
  void SpawnSupportCutScene(int32_t skinID, bool ally) override {
    asked.push_back("SpawnSupportCutScene " + std::to_string(skinID) + (ally ? " ally" : " enemy"));
    supportCutSceneLeft = cutsceneSteps;
  }
  void ReturnSupportCutScene() override {
    asked.push_back("ReturnSupportCutScene");
    supportCutSceneLeft = 0;
  }
  // The lobby's touch block, and the screen-to-world answer: world = screen x scale + offset.
  bool idleTouchBlocked = false;
  float screenToWorldScale = 0.01f;
  engine::ui::Vec2 screenToWorldOffset{0.0f, 0.0f};
  bool IdleTouchBlocked() override { return idleTouchBlocked; }
  // "SetActiveAllCamerasForBattleSimulation <active> <fasten> <front>", the break answer and box,
  // and the guild-war HUD's "InitHeroSlotSpread <ally|enemy>", "SetUnitCountText <ally|enemy> <n>".
  bool pveRankingBreak = false;
  void SetActiveAllCamerasForBattleSimulation(bool active, bool fasten, bool frontCanvas) override {
    asked.push_back(std::string("SetActiveAllCamerasForBattleSimulation ") + (active ? "1" : "0") +
                    (fasten ? " 1" : " 0") + (frontCanvas ? " 1" : " 0"));
  }
  bool IsPveRankingBreakTime() override { return pveRankingBreak; }
  void ShowPveRankingBreakBox() override { asked.push_back("ShowPveRankingBreakBox"); }
  void GuildWarHud_InitHeroSlotSpread(bool ally) override {
    asked.push_back(std::string("InitHeroSlotSpread ") + (ally ? "ally" : "enemy"));
  }
  // "SetTextBossDamage <damage> <next>", "SetBossTreasureIcon <step>", "SetTextBossBuffCount <n>",
  // "SetWorldBossHPSlider <hp> <max>"; the battle HUD and the world-boss HUD are shown unless a
  // test hides them.
  bool battleHud = true;
  bool HasBattleHud() override { return battleHud; }
  bool worldBossHud = true;
  bool HasWorldBossHud() override { return worldBossHud; }
  void GuildHuntHud_SetTextBossBuffCount(int32_t count) override {
    asked.push_back("SetTextBossBuffCount " + std::to_string(count));
  }
  void GuildHuntHud_SetTextBossDamage(double damage, int64_t nextStepDamage) override {
    asked.push_back("SetTextBossDamage " + std::to_string(static_cast<int64_t>(damage)) + " " +
                    std::to_string(nextStepDamage));
  }
  void GuildHuntHud_SetBossTreasureIcon(int32_t step) override {
    asked.push_back("SetBossTreasureIcon " + std::to_string(step));
  }
  void WorldBossHud_SetHPSlider(double hp, double maxHP, float) override {
    asked.push_back("SetWorldBossHPSlider " + std::to_string(static_cast<int64_t>(hp)) + " " +
                    std::to_string(static_cast<int64_t>(maxHP)));
  }
  void WorldBossHud_StartUI() override { asked.push_back("StartWorldBossUI"); }
  void GuildWarHud_SetUnitCountText(bool ally, int32_t count) override {
    asked.push_back(std::string("SetUnitCountText ") + (ally ? "ally " : "enemy ") +
                    std::to_string(count));
  }
  std::optional<engine::ui::Vec2> ScreenToWorldPoint(engine::ui::Vec2 screen) override {
    if (!hasMainCamera) return std::nullopt;
    return engine::ui::Vec2{screen.x * screenToWorldScale + screenToWorldOffset.x,
                            screen.y * screenToWorldScale + screenToWorldOffset.y};
  }
};
