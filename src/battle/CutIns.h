#pragma once
// The cut-in objects of the battle: the skill cut-in's posed character (CutScenePrefabBase), the
// guild war's kill cut-in (KillCutsceneBase) and its support-unit cut-in (SupportCutSceneBase).
// Pooled presentation components: these bases keep what their Init was given and count the fixed
// steps they were advanced by (the headless runner's cut-ins); the shown cut-ins of
// screens/battle/world/ derive from them and draw the pictures, the texts and the voices.

#include <cstdint>
#include <string_view>
#include <vector>

#include "battle/InGameController.h"
#include "battle/character/ObjectBase.h"
#include "engine/core/component.h"
#include "engine/ui/canvas.h"

// The skill cut-in's character, posed from the unit's cut-in data.
class CutScenePrefabBase : public ObjectBase {
 public:
  // The unit ids it was initialized with, oldest first.
  std::vector<int32_t> InitLog;
  virtual void InitCutScene(int32_t unitID) { InitLog.push_back(unitID); }
};

// The guild war's kill cut-in: on screen for m_Duration battle seconds, its victim shown after
// m_DeathDelay; once its time has run out it asks the controller to remove it.
class KillCutsceneBase : public engine::Component {
 public:
  // Where the cut-in is anchored on the guild-war HUD.
  float anchorY = 120.0f;
  float m_Duration = 3.0f;
  float m_DeathDelay = 0.5f;
  // Seconds left on screen and until the victim shows; the victim is shown.
  float m_fCurDuration = 0.0f, m_fCurDeathDelay = 0.0f;
  bool VictimShown = false;
  std::vector<InGameController::KillCutsceneInfo> InitLog;
  int32_t UpdateCount = 0;
  virtual void Init(const InGameController::KillCutsceneInfo& info) {
    InitLog.push_back(info);
    UpdateCount = 0;
    m_fCurDuration = m_Duration;
    m_fCurDeathDelay = m_DeathDelay;
    VictimShown = m_DeathDelay <= 0.0f;
  }
  // One fixed step of the cut-in, by the step's DeltaTimeReal: while time is left it runs down,
  // else the controller removes the cut-in (RemoveKillCutscene); the victim's delay runs down
  // the same way and the victim shows when it reaches 0.
  virtual void UpdateCutscene();
};

class SupportCutSceneBase : public engine::Component {
 public:
  engine::ui::Vec2 AnchorPosition{0.0f, -80.0f};
  std::vector<int32_t> InitLog;
  int32_t UpdateCount = 0;
  virtual void Init(int32_t skinID) {
    InitLog.push_back(skinID);
    UpdateCount = 0;
  }
  virtual void UpdateSupportCutScene() { ++UpdateCount; }
};

namespace CutInTemplates {

// The builders' names, the templates' own names: the kill cut-in (the settings' KILL_CUTSCENE
// default), the support cut-ins of either side, and the skill cut-in's character (the settings'
// SKILL_START_CUTSCENE default).
inline constexpr std::string_view KILL_CUTSCENE_BUILDER = "kill_cutscene";
inline constexpr std::string_view SUPPORT_CUTSCENE_ALLY_BUILDER = "SupportCutScene_Ally";
inline constexpr std::string_view SUPPORT_CUTSCENE_ENEMY_BUILDER = "SupportCutScene_Enemy";
inline constexpr std::string_view SKILL_CUTSCENE_BUILDER = "cutscene_";

// Registers the four builders (again: replaces them).
void Register();

}  // namespace CutInTemplates
