/*
 * Builds the battle units' objects in code and registers the builders by name. Register hands two
 * builders to the template registry; both run BuildUnit, which puts the unit component on the
 * root, hangs the child objects under it and stores those children in the unit's fields. The big
 * boss builder then adds its body points.
 */
#include "battle/UnitTemplates.h"

#include <string>

#include "battle/character/CharacterBase.h"
#include "battle/skills/fx/ShaderChanger.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/media/material.h"
#include "engine/media/render.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"

namespace UnitTemplates {

namespace {

// Needs a current world, which is used unchecked. The position is relative to the parent and
// defaults to its origin.
engine::SceneObject* Child(engine::SceneObject& parent, const char* name, engine::Vec3 local = {}) {
  engine::SceneObject* child = engine::World::current()->create_object(name, &parent);
  child->transform().set_local_position(local);
  return child;
}

// The parts every unit has; the unit component comes first on the root.
template <class Unit>
Unit* BuildUnit(engine::SceneObject& root) {
  auto* unit = root.add_component<Unit>();
  engine::SceneObject* anim = Child(root, "Anim");
  // The unit's look: its atlas material, which the changers copy, and the dissolve of its death.
  static const engine::MaterialPtr unitMaterial =
      std::make_shared<engine::Material>(engine::Shader::find(UNIT_SHADER), "Unit");
  // The material is a static of a function template, so there is one per unit class: normal units
  // share one and world bosses another, each made at the first build of its class.
  anim->add_component<engine::MeshRenderer>()->material = unitMaterial;
  anim->add_component<ShaderChanger_Original>()->ShaderType = Battle::UnitShaderType::ORIGINAL;
  auto* dissolve = anim->add_component<ShaderChanger_Dissolve>();
  dissolve->ShaderType = Battle::UnitShaderType::DISSOLVE;
  dissolve->m_Shader = engine::Shader::find(UNIT_DISSOLVE_SHADER);
  engine::SceneObject* ui = Child(root, "WorldUI");
  unit->m_WorldUICanvas = ui;
  unit->m_DamageMarkerTrans = Child(*ui, "DamageMarker", {0.0f, 1.2f, 0.0f});
  engine::SceneObject* bar = Child(*ui, "StatusBar", {0.0f, -0.2f, 0.0f});
  // Without the hook the StatusBar child still exists, only empty.
  if (AddStatusBar) AddStatusBar(*bar);
  unit->m_UnitBuffSpace = Child(*ui, "BuffSpace", {0.0f, 1.0f, 0.0f});
  unit->m_goMyUnitMarker = Child(*ui, "MyUnitMarker", {0.0f, -0.3f, 0.0f});
  // The speech bubble: its background and its text, hidden until the unit speaks.
  engine::SceneObject* dialogue = Child(*ui, "Dialogue", {0.0f, 1.5f, 0.0f});
  unit->m_DialogueParent = dialogue;
  unit->m_DialogueBackground = dialogue->add_component<engine::ui::Image>();
  unit->m_DialogueText = Child(*dialogue, "Text")->add_component<engine::ui::Text>();
  // Hiding the parent hides the text below it too.
  dialogue->set_active(false);
  return unit;
}

}  // namespace

void Register() {
  engine::TemplateRegistry::add(std::string(UNIT_BUILDER),
                                [](engine::SceneObject& root) { BuildUnit<CharacterBase>(root); });
  engine::TemplateRegistry::add(std::string(UNIT_BOSS_BIG_BUILDER), [](engine::SceneObject& root) {
    auto* boss = BuildUnit<CharacterBase_WorldBoss>(root);
    engine::SceneObject* points = Child(root, "BossHitPositions");
    int index = 0;
    for (const auto& p : BOSS_HIT_POSITIONS) {
      const std::string name = "HitPosition_" + std::to_string(index++);
      engine::SceneObject* point = engine::World::current()->create_object(name, points);
      point->transform().set_local_position({p[0], p[1], 0.0f});
      // Pushed in table order, so index 4 is HitPosition_4 at (0, 2.2). The list points into the
      // child objects and does not own them.
      boss->BossHitPositions.push_back(&point->transform());
    }
  });
}

}  // namespace UnitTemplates
