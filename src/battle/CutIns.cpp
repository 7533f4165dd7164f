/*
 * Runs the timers of a kill cut-in and registers the builders that give kill, support and skill
 * cut-ins their root component and named child objects.
 */
#include "battle/CutIns.h"

#include <string>

#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

void KillCutsceneBase::UpdateCutscene() {
  ++UpdateCount;
  const float step = InGameController::DeltaTimeReal();
  // Removal waits for the update after the time runs out: with 0.1 left and a step of 0.25 this
  // call only stores -0.15, and the next one asks for the removal.
  if (m_fCurDuration > 0.0f) {
    m_fCurDuration -= step;
  } else if (InGameController* controller = InGameController::Instance()) {
    controller->RemoveKillCutscene();
  }
  if (m_fCurDeathDelay > 0.0f) {
    m_fCurDeathDelay -= step;
    // Passes once per delay, since the reset to 0 closes the outer test; a delay that starts at 0
    // never sets VictimShown.
    if (m_fCurDeathDelay <= 0.0f) {
      m_fCurDeathDelay = 0.0f;
      VictimShown = true;
    }
  }
}

namespace CutInTemplates {

namespace {
void Child(engine::SceneObject& parent, const char* name) {
  engine::World::current()->create_object(name, &parent);
}
}  // namespace

void Register() {
  engine::TemplateRegistry::add(std::string(KILL_CUTSCENE_BUILDER), [](engine::SceneObject& root) {
    root.add_component<KillCutsceneBase>();
    Child(root, "Killer");
    Child(root, "Victim");
    Child(root, "KillCount");
  });
  for (std::string_view name : {SUPPORT_CUTSCENE_ALLY_BUILDER, SUPPORT_CUTSCENE_ENEMY_BUILDER}) {
    // The name is not captured, so both sides get the same layout.
    engine::TemplateRegistry::add(std::string(name), [](engine::SceneObject& root) {
      root.add_component<SupportCutSceneBase>();
      Child(root, "Character");
    });
  }
  engine::TemplateRegistry::add(std::string(SKILL_CUTSCENE_BUILDER), [](engine::SceneObject& root) {
    root.add_component<CutScenePrefabBase>();
    Child(root, "CutSceneEntity");
  });
}

}  // namespace CutInTemplates
