#pragma once
// The asset templates of the battle units, built in code: "Unit" for every unit and
// "Unit_Boss_Big" for the large boss, whose body points (BossHitPositions) make it the world
// boss. A template's children are what the unit reads of its object: the animation transform
// with its mesh renderer and the two shader changers (normal look, dissolve), the world-space UI
// (damage numbers, status bar, buff icons, the own-unit marker, the unit's fields set to them) and,
// on the big one, the body points.

#include <functional>
#include <string_view>

#include "engine/core/hook.h"

namespace engine {
class SceneObject;
}

namespace UnitTemplates {

// The builders' names, the templates' own names: the unit bundle's entries of type "template"
// name them.
inline constexpr std::string_view UNIT_BUILDER = "Unit";
inline constexpr std::string_view UNIT_BOSS_BIG_BUILDER = "Unit_Boss_Big";

// The shaders of a unit's normal look and of its dissolve.
inline constexpr std::string_view UNIT_SHADER = "Unit/Skeleton";
inline constexpr std::string_view UNIT_DISSOLVE_SHADER = "Unit/Dissolve";

// The local positions of the big boss's body points, in order.
inline constexpr float BOSS_HIT_POSITIONS[][2] = {{0.0f, 0.0f},  {-0.8f, 0.6f}, {0.8f, 0.6f},
                                                  {-1.2f, 1.6f}, {0.0f, 2.2f},  {1.2f, 1.6f}};

// Adds the world-space status bar to a unit's "StatusBar" child while a template is built. The
// bar is battle presentation, which installs this (UnitStatusBar::InstallOnUnitTemplates); without
// it a unit has no bar and reports to none.
inline engine::Hook<void(engine::SceneObject& statusBar)> AddStatusBar{
    "UnitTemplates::AddStatusBar"};

// Registers both builders (again: replaces them).
void Register();

}  // namespace UnitTemplates
