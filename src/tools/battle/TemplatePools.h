#pragma once
// The headless runner's object pools: real copies of the code-built unit templates and effect
// templates (EffectTemplates; any other effect a sample names is a 0.5 s one), kept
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

// The projectiles of the sample set, built in code: the kind, its speed (for a bomb the curve's
// progress per second), the effect spawned where it ends (none: empty) and, for a piercing shot,
// its piercing rate. Each carries a travelling effect of 1 s on its first child.
enum class SampleProjectileKind { Straight, Bomb, Penetration, Boomerang, Fallen };
struct SampleProjectile {
  std::string_view name;
  SampleProjectileKind kind;
  float speed;
  std::string_view exitEffect;
  float penetrationRate;
};
inline constexpr SampleProjectile kSampleProjectiles[] = {
    {"proj_shot", SampleProjectileKind::Straight, 10.0f, "", 1.0f},
    {"proj_bomb", SampleProjectileKind::Bomb, 1.2f, "fx_burst", 1.0f},
    {"proj_pierce", SampleProjectileKind::Penetration, 8.0f, "fx_swing", 0.5f},
    {"proj_boomerang", SampleProjectileKind::Boomerang, 6.0f, "", 1.0f},
};
// The projectiles hero effects launch by the battle names rather than from an animation event:
// the cannon ball that falls on the cannoneer's random points (the names' UNIT_12_ULT_BALL).
inline constexpr SampleProjectile kSampleEffectProjectiles[] = {
    {"PirateBall", SampleProjectileKind::Fallen, 7.0f, "fx_burst", 1.0f},
};
// The sample projectile of that name (of either list), or none.
const SampleProjectile* FindSampleProjectile(std::string_view name);

class TemplatePools final : public InGamePools {
 public:
  // Registers the code-built unit and effect templates.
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
