#pragma once
// The object-pool operations the battle controller calls, in the form of ObjectPoolManager: the
// pool manager installs an implementation; until then, and in tests, nothing is asked (or a
// recording stand-in keeps what was asked).

#include <cstdint>
#include <string_view>

#include "core/AssetBundleType.h"

namespace engine {
class SceneObject;
}

class InGamePools {
 public:
  virtual ~InGamePools() = default;

  // The installed pools, or none.
  static inline InGamePools* Installed = nullptr;

  // Destroys every pooled object of every pool.
  virtual void DeleteAllItems() = 0;
  // Destroys the used and unused objects of one bundle type's pool.
  virtual void DeleteAllPoolItems(AssetBundleType type) = 0;
  // A pooled object of the named template from the pool of that bundle type, or none.
  virtual engine::SceneObject* GetItem(std::string_view name, AssetBundleType type) = 0;
  // Returns every used object of one bundle type's pool to its unused stock.
  virtual void ReturnAllPoolItems(AssetBundleType type) = 0;
  // Takes an object out of its pool's used list: free at once, or parked while disable is set.
  virtual void ReturnItem(engine::SceneObject* item, AssetBundleType type, bool disable) = 0;
  // Moves a parked object of that pool kind back to the unused stock.
  virtual void ReturnItemDisableToUnused(engine::SceneObject* item, int32_t kind) = 0;
};
