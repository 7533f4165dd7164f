#pragma once
// A named list of colours shipped as a data asset ("<name>.asset" in the ScriptableData bundle):
// {"ColorValues": [{"r": 1, "g": 0.5, "b": 0, "a": 1}, ...]}; a channel left out is 1.

#include <vector>

#include "battle/BattleSettings.h"
#include "engine/io/json.h"

#define ZK_FIELDS_ColorGroup(F, W) F(std::vector<Battle::SettingsColor>, ColorValues, {})
struct ColorGroup {
  ENGINE_FIELDS(ColorGroup, ZK_FIELDS_ColorGroup)
};
