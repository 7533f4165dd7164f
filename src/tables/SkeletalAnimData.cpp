/*
 * Fills and reads an ordered map of skeleton assets: Init passes on the names found in the unit
 * rows, and storing and lookup both lower-case the name, so the two must keep the same folding.
 */
#include "tables/SkeletalAnimData.h"

#include <string>

#include "core/AssetBundleType.h"
#include "core/ResourceManager.h"
#include "engine/base/strings.h"
#include "tables/registry/Unit.h"

void SkeletalAnimData::Init() {
  for (const auto& row : TableManager::Unit::Base::FindAll()) {
    if (!row || row->SkeletonDataName.empty()) continue;
    LoadAddSkelectonData(row->SkeletonDataName);
  }
}

void SkeletalAnimData::LoadAddSkelectonData(std::string_view strData) {
  if (strData.empty()) return;
  SkeletonDataAsset asset = ResourceManager::Instance()->LoadAsset<engine::anim::SkeletonDataAsset>(
      AssetBundleType::SkelectonData, strData, {"asset"});
  // A failed load returns before the map is touched, so an asset stored earlier under this name
  // stays.
  if (!asset) return;
  data.insert_or_assign(engine::to_lower_ascii(strData), asset);
}

SkeletonDataAsset SkeletalAnimData::GetAsset(std::string_view name) const {
  if (name.empty()) return {};
  const SkeletonDataAsset* found = data.find(engine::to_lower_ascii(name));
  return found ? *found : SkeletonDataAsset();
}

std::vector<SkeletonDataAsset> SkeletalAnimData::GetAllLists() const {
  std::vector<SkeletonDataAsset> all;
  all.reserve(data.size());
  for (const auto& [name, asset] : data) all.push_back(asset);
  return all;
}
