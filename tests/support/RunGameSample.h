#pragma once
// The sample's run game bundle (its tile sets and its runner) and its settings asset, packed into
// the shipped folder of a test's temporary paths as the client ships them, for the tests and
// benchmarks of the run game.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/AssetBundleManager.h"
#include "core/AssetBundleType.h"
#include "engine/assets/asset_bundle.h"
#include "support/TempPaths.h"

namespace testsupport {

inline std::string ReadSampleFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The folder of the sample's run game templates under the sample folder.
inline std::string RunGameSampleFolder(const std::string& sample) {
  return sample + "/Bundles/prefabs/ui/rungame";
}

// The names of the sample's run game templates, sorted.
inline std::vector<std::string> RunGameSampleNames(const std::string& sample) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(RunGameSampleFolder(sample))) {
    if (entry.path().extension() == ".prefab") names.push_back(entry.path().stem().string());
  }
  std::ranges::sort(names);
  return names;
}

// False when a bundle cannot be written.
inline bool PackRunGameSample(const TempPaths& temp, const std::string& sample) {
  std::vector<engine::BundleFile> prefabs;
  for (const std::string& name : RunGameSampleNames(sample)) {
    prefabs.push_back({name, "template", "prefab",
                       ReadSampleFile(RunGameSampleFolder(sample) + "/" + name + ".prefab")});
  }
  const auto shipped = temp.paths().shipped / "AssetBundle";
  if (!engine::pack_bundle(shipped / AssetBundleManager::GetBundleName(
                                         AssetBundleType::Prefab_UI_Rungame, {"prefab"}),
                           prefabs)
           .ok())
    return false;
  return engine::pack_bundle(
             shipped /
                 AssetBundleManager::GetBundleName(AssetBundleType::ScriptableData, {"asset"}),
             {{"RunGameSettings", "data", "asset",
               ReadSampleFile(sample + "/Bundles/scriptabledata/RunGameSettings.asset")}})
      .ok();
}

}  // namespace testsupport
