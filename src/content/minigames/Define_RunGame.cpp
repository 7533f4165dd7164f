/*
 * Keeps one copy of the run game's settings for all callers: the first successful load fills
 * g_settings, and later calls answer from it until Reset.
 */
#include "content/minigames/Define_RunGame.h"

#include "core/AssetBundleType.h"
#include "core/ResourceManager.h"
#include "engine/base/log.h"

namespace {

Shared<const RunGameSettings> g_settings;
bool g_warned = false;

}  // namespace

const RunGameSettings& Define_RunGame::Settings() {
  if (!g_settings) {
    engine::Ref<RunGameSettingsAsset> asset =
        ResourceManager::Instance()->LoadAsset<RunGameSettingsAsset>(
            AssetBundleType::ScriptableData, kSettingsAssetName, {"asset"});
    if (asset) {
      // The record is copied, so the settings do not depend on the asset staying loaded.
      g_settings = std::make_shared<const RunGameSettings>(asset->record());
    } else {
      if (!g_warned) engine::log::warning("run game: no settings asset; using the defaults");
      g_warned = true;
      static const RunGameSettings defaults;
      return defaults;
    }
  }
  return *g_settings;
}

// References returned earlier from the loaded settings may dangle after this, so fetch them again.
void Define_RunGame::Reset() {
  g_settings.reset();
  g_warned = false;
}

engine::Vec3 Define_RunGame::RUNGAME_UNIT_LOCAL_POSITION() {
  return {Settings().UnitPositionX, 50.0f, 0.0f};
}
