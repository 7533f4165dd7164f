/*
 * Hands out and takes back pooled scene objects, with one record of three lists (stock, used,
 * parked) per bundle type and object name. GetItem reuses a live object from the stock or builds a
 * copy, and lists it as used; a return moves it to the stock, or to the parked list until it is
 * released from there. Returns find their record by the object's own name, so a copy must keep the
 * name it was requested under.
 */
#include "tools/battle/TemplatePools.h"

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "battle/BattleConstants.h"
#include "battle/UnitTemplates.h"
#include "battle/skills/ProjectileBase.h"
#include "battle/skills/fx/EffectTemplates.h"
#include "battle/skills/fx/ParticleBase.h"
#include "battle/skills/fx/Projectile_Kinds.h"
#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"

namespace headless {
namespace {

using engine::Ref;
using engine::SceneObject;

bool IsParticlePool(AssetBundleType type) {
  return type == Battle::Constants::PARTICLE_POOL_NAME ||
         type == Battle::Constants::PARTICLE_BG_POOL_NAME ||
         type == Battle::Constants::PARTICLE_UI_POOL_NAME;
}

// Removes the first entry for the object; answers whether there was one.
bool RemoveFirst(std::vector<Ref<SceneObject>>& list, const SceneObject* item) {
  auto it = std::find(list.begin(), list.end(), Ref<SceneObject>(item));
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool Holds(const std::vector<Ref<SceneObject>>& list, const SceneObject* item) {
  return std::find(list.begin(), list.end(), Ref<SceneObject>(item)) != list.end();
}

// An effect a sample names that has no template: the effect on the root, a main system of half a
// second on the first child.
SceneObject* MakeOtherEffect(std::string_view name) {
  SceneObject* o = engine::create_object(std::string(name));
  o->add_component<ParticleBase>()->Duration = 0.5f;
  // The child is made through the current world, so one must exist when an effect is built;
  // MakeProjectile relies on the same.
  SceneObject* main = engine::World::current()->create_object(std::string(name), o);
  main->add_component<engine::ParticleSystem>()->duration = 0.5f;
  return o;
}

// Only the Penetration kind reads rate. Straight has no class of its own, so it leaves the switch
// and gets the plain ProjectileBase.
ProjectileBase* AddProjectile(SceneObject& o, SampleProjectileKind kind, float rate) {
  switch (kind) {
    case SampleProjectileKind::Bomb:
      return o.add_component<Projectile_Bomb>();
    case SampleProjectileKind::Boomerang:
      return o.add_component<Projectile_Boomerang>();
    case SampleProjectileKind::Fallen:
      return o.add_component<Projectile_Fallen>();
    case SampleProjectileKind::Penetration: {
      auto* p = o.add_component<Projectile_Penetration>();
      p->m_PenetrationRate = rate;
      return p;
    }
    case SampleProjectileKind::Straight:
      break;
  }
  return o.add_component<ProjectileBase>();
}

// A projectile object: the kind on the root, its travelling effect on the first child.
SceneObject* MakeProjectile(std::string_view name, const SampleProjectile& p) {
  SceneObject* o = engine::create_object(std::string(name));
  ProjectileBase* shot = AddProjectile(*o, p.kind, p.penetrationRate);
  shot->m_Speed = p.speed;
  shot->m_ExitEffectName = std::string(p.exitEffect);
  SceneObject* trail = engine::World::current()->create_object("trail", o);
  trail->add_component<ParticleBase>();
  trail->add_component<engine::ParticleSystem>()->duration = 1.0f;
  return o;
}

// A new copy of the template of that name (the code-built effects among them), or for an effect
// of a particle pool without one an effect of half a second, or a sample projectile; none
// otherwise.
SceneObject* MakeCopy(std::string_view name, AssetBundleType type) {
  // A registered template wins over a sample projectile of the same name. Without one, "proj_bomb"
  // in the projectile pool becomes a Projectile_Bomb with speed 1.2 and exit effect "fx_burst",
  // while in a particle pool the same name gives a half-second effect.
  if (const engine::TemplateBuilder* b = engine::TemplateRegistry::find(name))
    return engine::instantiate_named(*b, std::string(name), nullptr, engine::Placement::World);
  if (type == Battle::Constants::PROJECTILE_POOL_NAME) {
    const SampleProjectile* p = FindSampleProjectile(name);
    return p != nullptr ? MakeProjectile(name, *p) : nullptr;
  }
  if (!IsParticlePool(type)) return nullptr;
  return MakeOtherEffect(name);
}

}  // namespace

const SampleProjectile* FindSampleProjectile(std::string_view name) {
  // The first list wins if a name is in both. The result points into these constant arrays, not
  // into the local spans, so it stays valid for the whole run.
  const std::span<const SampleProjectile> lists[] = {kSampleProjectiles, kSampleEffectProjectiles};
  for (std::span<const SampleProjectile> list : lists) {
    for (const SampleProjectile& p : list) {
      if (p.name == name) return &p;
    }
  }
  return nullptr;
}

TemplatePools::TemplatePools() {
  UnitTemplates::Register();
  EffectTemplates::Register();
}

TemplatePools::Record* TemplatePools::RecordOf(const SceneObject* item, AssetBundleType type) {
  if (item == nullptr) return nullptr;
  auto pool = pools_.find(type);
  if (pool == pools_.end()) return nullptr;
  auto record = pool->second.find(item->name());
  return record == pool->second.end() ? nullptr : &record->second;
}

// Empties the lists but keeps the record in its pool, so callers can run this while they iterate
// over the map.
void TemplatePools::DestroyAll(Record& record) {
  for (RefList* list : {&record.used, &record.stock, &record.parked}) {
    for (const Ref<SceneObject>& r : *list) {
      if (SceneObject* o = r.get()) engine::destroy(o);
    }
    list->clear();
  }
}

void TemplatePools::DeleteAllItems() {
  for (auto& [type, pool] : pools_) {
    for (auto& [name, record] : pool) DestroyAll(record);
  }
}

void TemplatePools::DeleteAllPoolItems(AssetBundleType type) {
  auto pool = pools_.find(type);
  if (pool == pools_.end()) return;
  for (auto& [name, record] : pool->second) DestroyAll(record);
}

SceneObject* TemplatePools::GetItem(std::string_view name, AssetBundleType type) {
  Pool& pool = pools_[type];
  auto found = pool.find(name);
  if (found == pool.end()) found = pool.emplace(std::string(name), Record{}).first;
  Record& record = found->second;
  SceneObject* item = nullptr;
  // Takes from the back, so the object returned last goes out first. Dead handles are popped on
  // the way: with a live object under two destroyed ones the loop runs three times, and the two
  // are gone from the stock for good.
  while (item == nullptr && !record.stock.empty()) {
    item = record.stock.back().get();
    record.stock.pop_back();
    if (item != nullptr && item->dying()) item = nullptr;  // destroyed elsewhere: dropped
  }
  if (item == nullptr) item = MakeCopy(name, type);
  // When nothing could be built the caller gets null, and the empty record made above stays.
  if (item != nullptr) record.used.emplace_back(item);
  return item;
}

void TemplatePools::ReturnAllPoolItems(AssetBundleType type) {
  auto pool = pools_.find(type);
  if (pool == pools_.end()) return;
  for (auto& [name, record] : pool->second) {
    for (RefList* list : {&record.used, &record.parked}) {
      // The exchange empties the member list and the loop walks the detached old one, so used and
      // parked end up empty while their live objects go on the stock.
      for (const Ref<SceneObject>& r : std::exchange(*list, {})) {
        if (SceneObject* o = r.get(); o != nullptr && !o->dying()) record.stock.push_back(r);
      }
    }
  }
}

// Null, or an item whose name has no record in this pool, is ignored. A parked item returned again
// with disable false stays parked: it is no longer in used and parked still holds it, so it takes
// ReturnItemDisableToUnused or ReturnAllPoolItems to put it back on the stock.
void TemplatePools::ReturnItem(SceneObject* item, AssetBundleType type, bool disable) {
  Record* record = RecordOf(item, type);
  if (record == nullptr) return;
  // An object the record does not list as used is taken back too, but never a second time.
  if (!RemoveFirst(record->used, item) &&
      (Holds(record->stock, item) || Holds(record->parked, item)))
    return;
  (disable ? record->parked : record->stock).emplace_back(item);
}

void TemplatePools::ReturnItemDisableToUnused(SceneObject* item, AssetBundleType type) {
  Record* record = RecordOf(item, type);
  if (record != nullptr && RemoveFirst(record->parked, item)) record->stock.emplace_back(item);
}

}  // namespace headless
