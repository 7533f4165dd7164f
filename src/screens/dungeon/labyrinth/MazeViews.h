#pragma once
// What the labyrinth's board views share: placing a board object (its transform is the truth, its
// rectangle follows it), the frame time, the UI particles taken from and given back to the pool,
// and the data-fault line of the board.

#include <functional>
#include <string_view>

#include "core/AssetBundleType.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"
#include "model/define/HeroRecords.h"
#include "tables/rewards/Rewards.h"

class ParticleBase;

namespace MazeViews {

// The pool the board's particles come from.
inline constexpr AssetBundleType kParticlePool = AssetBundleType::Prefab_Particle_UI;

// The local position of a board object; on a UI object its rectangle is moved there too.
void SetLocalPosition(engine::SceneObject& o, engine::Vec3 p);
inline engine::Vec3 LocalPosition(const engine::SceneObject& o) {
  return o.transform().local_position();
}
// The game time of the current frame (0 outside a world).
float FrameTime();
// A particle of the pool under `parent` at local position zero (none when the pool lacks it).
ParticleBase* TakeParticle(std::string_view name, engine::SceneObject* parent);
void ReturnParticle(engine::SceneObject* particle);
// A float of `owner` driven to `end` over `seconds` of game time.
engine::tween::Tween TweenFloat(engine::Object* owner, std::function<float()> get,
                                std::function<void(float)> set, float end, float seconds);
// The local y of a board object driven to `end` over `seconds` of game time.
engine::tween::Tween TweenLocalY(engine::SceneObject* o, float end, float seconds);
// Each pass point as a RESETPOINT reward, its name read upper-cased (DAILYQUESTPOINT when it
// names no kind).
void AppendPassPoints(RewardList& list,
                      const SharedList<Shared<ZKShare::Define::SPassPoint>>& points);
// One data-fault line about what the board was given.
void DataFault(std::string_view what);

}  // namespace MazeViews
