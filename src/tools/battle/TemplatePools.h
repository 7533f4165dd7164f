#pragma once
// The headless runner's object pools: real copies of the code-built unit templates (and, for an
// effect a sample names, an object with one particle system, so that its plays are logged), kept
// per bundle type and template name as the client's ObjectPool keeps them. A copy handed out is
// in use until it is returned; a return with `disable` parks it until it is moved back to the
// stock; an object is taken back once only (on the stock twice, it would be handed out twice).
// Entries are weak handles, and a copy destroyed elsewhere is dropped. The copies live in the
// run's world: Clear empties the pools when that world goes.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/InGamePools.h"
#include "engine/core/object.h"

namespace headless {

class TemplatePools final : public InGamePools {
 public:
  // Registers the code-built unit templates.
  TemplatePools();

  void DeleteAllItems() override;
  void DeleteAllPoolItems(AssetBundleType type) override;
  engine::SceneObject* GetItem(std::string_view name, AssetBundleType type) override;
  void ReturnAllPoolItems(AssetBundleType type) override;
  void ReturnItem(engine::SceneObject* item, AssetBundleType type, bool disable) override;
  void ReturnItemDisableToUnused(engine::SceneObject* item, AssetBundleType type) override;

  // Forgets every copy without destroying it: for the end of the world they live in.
  void Clear() { pools_.clear(); }

 private:
  using RefList = std::vector<engine::Ref<engine::SceneObject>>;
  struct Record {
    RefList stock;  // top at the back
    RefList used;
    RefList parked;
  };
  using Pool = std::map<std::string, Record, std::less<>>;
  // The record of the object's name in the pool of the type, or none.
  Record* RecordOf(const engine::SceneObject* item, AssetBundleType type);
  static void DestroyAll(Record& record);

  std::map<AssetBundleType, Pool> pools_;
};

}  // namespace headless
