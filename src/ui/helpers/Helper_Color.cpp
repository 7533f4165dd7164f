/*
 * Looks up colour groups by name in one shared cache and loads a missing group from its data
 * asset. GetColors builds on GetColorGroup and turns a failed lookup into white.
 */
#include "ui/helpers/Helper_Color.h"

#include <map>

#include "core/DataAsset.h"
#include "core/ResourceManager.h"

namespace Helper_Color {

namespace {
std::map<std::string, Shared<const ColorGroup>>& Cache() {
  static std::map<std::string, Shared<const ColorGroup>> cache;
  return cache;
}
}  // namespace

Shared<const ColorGroup> GetColorGroup(const std::string& name) {
  auto& cache = Cache();
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  engine::Ref<DataAsset<ColorGroup>> asset =
      ResourceManager::Instance()->LoadAsset<DataAsset<ColorGroup>>(AssetBundleType::ScriptableData,
                                                                    name, {"asset"});
  if (!asset) return nullptr;
  // The record is copied out of the asset, so a group a caller still holds stays usable after
  // Clear.
  auto group = std::make_shared<const ColorGroup>(asset->record());
  cache.emplace(name, group);
  return group;
}

engine::Color GetColors(const std::string& name, int32_t index) {
  Shared<const ColorGroup> group = GetColorGroup(name);
  // With three colours, index 3 reads ColorValues[2], while 0 and 4 give white.
  if (!group || index < 1 || index > static_cast<int32_t>(group->ColorValues.size())) {
    return {1, 1, 1, 1};
  }
  return group->ColorValues[index - 1].ToColor();
}

void Clear() { Cache().clear(); }

}  // namespace Helper_Color
