/*
 * Fills the battle's shared settings at start-up and puts them back for a restart. Initialize
 * tries all six assets first and stops with one error if any is absent; only then does it read the
 * nine configuration numbers. A bad number is milder than a bad asset: it is logged and becomes 0.
 * InitializeOrRestart turns the error into a message box, or a log entry when there is no window
 * to show it.
 */
#include "battle/BattleConstants.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleSettings.h"
#include "core/AssetBundleType.h"
#include "core/DataAsset.h"
#include "core/GameRestart.h"
#include "core/ResourceManager.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Config.h"

namespace Battle::Constants {

namespace {

constexpr const char* kSettingsErrorTitle = "Battle settings error";

// The record of a settings asset, copied out of its bundle; none when the asset does not load.
template <class T>
Shared<const T> LoadSettings(std::string_view assetName) {
  engine::Ref<DataAsset<T>> asset = ResourceManager::Instance()->LoadAsset<DataAsset<T>>(
      AssetBundleType::ScriptableData, assetName, {"asset"});
  if (!asset) return nullptr;
  // The copy lets the record outlive the asset reference, which ends with this function.
  return std::make_shared<const T>(asset->record());
}

// The configured text of a key read as a number; 0, with a log line naming the key, when the key
// is missing or its text is not a number.
template <class N>
N ReadConfig(std::string_view key) {
  std::optional<std::string> text = TableManager::Config::Find(key);
  std::optional<N> value;
  if (text) {
    // Any type other than int32_t takes the float path, so a wider integer would need its own
    // branch: a float holds whole numbers exactly only up to 16777216.
    if constexpr (std::is_same_v<N, int32_t>)
      value = engine::parse_int32(*text);
    else
      value = engine::parse_float(*text);
  }
  // A configured "0" passes without a warning, so only the log tells it from a missing key.
  if (!value) {
    engine::log::warning("battle constants: configuration key \"" + std::string(key) + "\"" +
                         (text ? " is not a number" : " is missing") + "; using 0");
    return N{};
  }
  return *value;
}

}  // namespace

engine::Result<void> Initialize() {
  // The six assets in their fixed order; each field is replaced (emptied on a failed load).
  std::vector<std::string> missing;
  // T is deduced from the field, so the asset is loaded as the record type its variable holds.
  // Failures are collected rather than returned at once, so one error names them all.
  auto load = [&missing]<class T>(Shared<const T>& field, std::string_view assetName) {
    field = LoadSettings<T>(assetName);
    if (!field) missing.emplace_back(assetName);
  };
  load(Names, "ParticleProjectileNames");
  load(BattleConstants, "BattleConstants");
  load(Audios, "BattleAudios");
  load(BuffIconNames, "BuffIconNames");
  load(IdleConstants, "IdleConstants");
  load(Gizmos, "BattleGizmos");
  if (!missing.empty()) {
    std::string names;
    // Two failures read "BattleAudios, BattleGizmos".
    for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
    return engine::Error("battle settings asset not loaded: " + names);
  }

  GW_CCTimeMult = ReadConfig<float>("GB.CCReduction");
  GW_TimeLimit = ReadConfig<float>("GB.TimeLimit");
  GW_SupportorCooltime = ReadConfig<float>("GB.ReinforceCoolTime");
  GW_SupportAddMPPerSecond = ReadConfig<float>("GB.RearMPregen");
  PveRanking_LimitTime = ReadConfig<int32_t>("PveRank.TimeLimit");
  UnlockCP_Arena = ReadConfig<float>("Arena.UnlockCP");
  UnlockCP_WorldArena = ReadConfig<float>("WorldArena.UnlockCP");
  MonsterCharRate = ReadConfig<float>("CP.MonsterCharRate");
  UnlockCP_PveRanking = ReadConfig<float>("PveRank.UnlockCP");
  return {};
}

bool InitializeOrRestart() {
  engine::Result<void> initialized = Initialize();
  if (initialized.ok()) return true;
  const std::string& message = initialized.error().message;
  // Without a window there is no button to press, so the failure is only logged and no restart is
  // requested.
  if (!GameDataManager::Ui) {
    engine::log::error(std::string(kSettingsErrorTitle) + "\n" + message);
    return false;
  }
  // The callback ignores its argument, so either answer restarts the game.
  GameDataManager::Ui->ShowMessageBox(
      GameDataUi::ELayerType::Front, [](bool) { GameRestart::Request(); }, false, false,
      {kSettingsErrorTitle, message, GameDataManager::kRestartLabel});
  return false;
}

// These numbers repeat the initial values in the header; change both together, or a restarted game
// begins with different values than a fresh one.
void Reset() {
  GW_TimeLimit = 150.0f;
  GW_SupportorCooltime = 1.0f;
  GW_CCTimeMult = 1.0f;
  GW_SupportAddMPPerSecond = 5.0f;
  PveRanking_LimitTime = 90;
  UnlockCP_Arena = 0.1f;
  UnlockCP_WorldArena = 0.1f;
  MonsterCharRate = 0.0f;
  UnlockCP_PveRanking = 0.1f;
  // The battle area and camera ratio do not come from Initialize, but they are writable during
  // play and so are restored here too.
  ResetBattleArea();
  DEFAULT_CAMERA_RATIO = 0.5625f;
  // Drops only this reference; a reader still holding the record keeps it alive.
  Names.reset();
  BattleConstants.reset();
  Audios.reset();
  BuffIconNames.reset();
  IdleConstants.reset();
  Gizmos.reset();
}

}  // namespace Battle::Constants
