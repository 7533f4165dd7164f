#pragma once
// The cache of skeleton data assets, keyed by the skeleton data name in lower case. After login
// it is filled with the skeleton of every unit that names one, so that battles find them loaded.
//
// A skeleton data asset is the parsed skeleton (engine/anim) of that name from the skeleton data
// bundle, handed out as the handle the resource manager gives; an entry that is no skeleton loads
// as none.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/assets/asset.h"
#include "engine/base/ordered_map.h"

// A loaded skeleton data asset; reads missing once its bundle is unloaded.
using SkeletonDataAsset = engine::Ref<engine::anim::SkeletonDataAsset>;

class SkeletalAnimData {
 public:
  // Loads the skeleton data asset of every unit base row that names one.
  void Init();

  // Loads the skeleton data asset strData ("<strData>.asset" from the skeleton data bundle) and
  // stores it under the name in lower case, replacing an older entry; nothing when there is no
  // such asset.
  void LoadAddSkelectonData(std::string_view strData);

  // The stored asset of the name in any letter case; none for an empty or unknown name.
  SkeletonDataAsset GetAsset(std::string_view name) const;

  // All stored assets, in the order their names were first stored.
  std::vector<SkeletonDataAsset> GetAllLists() const;

  // Lower-cased skeleton data name -> its asset.
  engine::OrderedMap<std::string, SkeletonDataAsset> data;
};
