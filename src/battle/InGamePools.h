#pragma once
// The object-pool operations the battle controller calls, in the form of ObjectPoolManager. By
// default they go to the client's ObjectPoolManager (ClientPools); tests install a recording
// stand-in that keeps what was asked.

#include <cstdint>
#include <string_view>

#include "core/AssetBundleType.h"
#include "engine/core/hook.h"

namespace engine {
class SceneObject;
}

class InGamePools {
 public:
  virtual ~InGamePools() = default;

  // The pools the controller asks: the client's pool manager unless a test installed others;
  // none asks nothing.
  static engine::HookSlot<InGamePools> Installed;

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
  virtual void ReturnItemDisableToUnused(engine::SceneObject* item, AssetBundleType type) = 0;
};

// The operations on the client's ObjectPoolManager singleton; nothing while it is being released.
class ClientPools final : public InGamePools {
 public:
  void DeleteAllItems() override;
  void DeleteAllPoolItems(AssetBundleType type) override;
  engine::SceneObject* GetItem(std::string_view name, AssetBundleType type) override;
  void ReturnAllPoolItems(AssetBundleType type) override;
  void ReturnItem(engine::SceneObject* item, AssetBundleType type, bool disable) override;
  void ReturnItemDisableToUnused(engine::SceneObject* item, AssetBundleType type) override;
};
