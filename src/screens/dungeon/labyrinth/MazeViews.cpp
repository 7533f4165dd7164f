/*
 * Helpers shared by the labyrinth views: positions, frame time, pooled particles, tweens, reward
 * lists and data warnings. Particles are taken from and returned to the same pool, kParticlePool,
 * and both calls do nothing while the pool manager is quitting. TweenLocalY builds on TweenFloat
 * and writes through SetLocalPosition.
 */
#include "screens/dungeon/labyrinth/MazeViews.h"

#include <string>
#include <utility>

#include "battle/skills/fx/ParticleBase.h"
#include "core/ObjectPoolManager.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"

namespace MazeViews {

// Writes the rect transform as well when there is one; it takes only x and y, so z lives in the
// plain transform.
void SetLocalPosition(engine::SceneObject& o, engine::Vec3 p) {
  o.transform().set_local_position(p);
  if (auto* rt = o.get_component<engine::ui::RectTransform>()) rt->set_local_position({p.x, p.y});
}

// Without a world the result is 0, so loops that add it up make no progress.
float FrameTime() {
  engine::World* w = engine::World::current();
  return w ? w->time().delta() : 0.0f;
}

ParticleBase* TakeParticle(std::string_view name, engine::SceneObject* parent) {
  if (ObjectPoolManager::IsQuitting()) return nullptr;
  engine::SceneObject* o = ObjectPoolManager::Instance()->GetItem(name, kParticlePool);
  if (!o) {
    DataFault("particle " + std::string(name) + " is not in the pool");
    return nullptr;
  }
  if (parent) o->set_parent(parent, false);
  SetLocalPosition(*o, {});
  o->set_active(true);
  auto* particle = o->get_component<ParticleBase>();
  // An item without a ParticleBase goes straight back, and the caller gets null.
  if (!particle) ReturnParticle(o);
  return particle;
}

void ReturnParticle(engine::SceneObject* particle) {
  if (!particle || ObjectPoolManager::IsQuitting()) return;
  ObjectPoolManager::Instance()->ReturnItem(particle, kParticlePool, false);
}

engine::tween::Tween TweenFloat(engine::Object* owner, std::function<float()> get,
                                std::function<void(float)> set, float end, float seconds) {
  return engine::tween::to(std::move(get), std::move(set), end, seconds).target(owner);
}

engine::tween::Tween TweenLocalY(engine::SceneObject* o, float end, float seconds) {
  return TweenFloat(
      o, [o] { return o->transform().local_position().y; },
      [o](float v) {
        // Reads the whole position each step, so x and z changes made meanwhile survive.
        engine::Vec3 p = o->transform().local_position();
        p.y = v;
        SetLocalPosition(*o, p);
      },
      end, seconds);
}

void AppendPassPoints(RewardList& list,
                      const SharedList<Shared<ZKShare::Define::SPassPoint>>& points) {
  if (!points) return;
  namespace D = ZKShare::Define;
  for (const auto& point : *points) {
    if (!point) continue;
    Rewards r;
    r.wealth = D::Wealth::RESETPOINT;
    // Names match in any ASCII case; an unknown one counts as DAILYQUESTPOINT instead of being
    // dropped.
    const D::ResetPointType* type =
        engine::enum_table<D::ResetPointType>().find(engine::to_upper_ascii(point->name));
    r.ResetPoint.PointType = type ? *type : D::ResetPointType::DAILYQUESTPOINT;
    r.ResetPoint.Amount = point->point;
    list.push_back(r);
  }
}

void DataFault(std::string_view what) {
  engine::log::warning("data fault: labyrinth board " + std::string(what));
}

}  // namespace MazeViews
