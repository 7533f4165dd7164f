#pragma once
// The run mini game's constants: its settings asset, loaded from the ScriptableData bundle on
// first use and kept (a failed load answers the defaults, logs once and is tried again on the
// next use), the runner's scale, place and template name, and the simulation's step.

#include <string_view>

#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "model/content/minigames/RunGameSettings.h"

struct Define_RunGame {
  static constexpr std::string_view kSettingsAssetName = "RunGameSettings";

  static const RunGameSettings& Settings();
  // Forgets the loaded asset (tests, and a reload after the bundles changed).
  static void Reset();

  static constexpr engine::Vec3 RUNGAME_UNIT_SCALE{0.12f, 0.12f, 0.12f};
  // (UnitPositionX, 50, 0) of the settings.
  static engine::Vec3 RUNGAME_UNIT_LOCAL_POSITION();
  static constexpr std::string_view RUNGAME_UNIT_NAME = "RunGameUnit";
  static constexpr float TARGET_DELTA_TIME = 0.0166f;
};
