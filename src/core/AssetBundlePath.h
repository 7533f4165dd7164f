#pragma once
// The folder of each asset-bundle type inside the bundle build. A type's bundle is named after
// its folder (lower-cased when the name is built), so two types with one folder share a bundle.

#include <string_view>

#include "core/AssetBundleType.h"

namespace AssetBundlePath {

// The folder of the type, in its mixed case; empty for None, End, the values without a member
// and the types that have no folder (Effect, Scene, ui).
std::string_view GetPath(AssetBundleType type);

}  // namespace AssetBundlePath
