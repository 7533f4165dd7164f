#pragma once
// The object pools of one asset bundle type started on templates a test registered: the named
// templates are packed into that type's bundle under the temporary paths, and the pool manager
// is started on that type alone.

#include <string>
#include <string_view>
#include <vector>

#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "engine/assets/asset_bundle.h"
#include "support/TempPaths.h"

namespace testsupport {

// False when the bundle cannot be written.
inline bool StartTemplatePool(const TempPaths& temp, AssetBundleType type,
                              const std::vector<std::string_view>& templates) {
  std::vector<engine::BundleFile> entries;
  for (std::string_view name : templates)
    entries.push_back({std::string(name), "template", "prefab", std::string(name)});
  if (!engine::pack_bundle(temp.paths().shipped / "AssetBundle" /
                               AssetBundleManager::GetBundleName(type, {"prefab"}),
                           entries)
           .ok())
    return false;
  ObjectPoolManager::Instance()->assetBundleTypeList = {type};
  ObjectPoolManager::Instance()->Init();
  return true;
}

}  // namespace testsupport
