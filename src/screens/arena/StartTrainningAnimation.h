#pragma once
// The short scene a bought training step plays: a hero shoots a training target dressed in the
// trained row's skin while a bar fills over two seconds; each time the shot's hit time passes in
// the hero's attack the arrow sounds and the target plays its hit, whose "hit" event flashes the
// hit effect. At the full bar the complete text shows, and half a second later the finish
// callback runs and the scene hides itself.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "ui/widgets/LocalizeString.h"

namespace TableData {
struct TableData_Unitbase;
}
class ActorAnimSyncData;
class AnimEvent;
class ParticleBase;

class StartTrainningAnimation : public engine::Component {
 public:
  // The unit row whose attack the hero plays, and the sound its arrow makes.
  static constexpr int32_t kAttackerUnitID = 34;
  static constexpr const char* kArrowSound = "U_Arrow";
  // The bar fills at half its length per second.
  static constexpr float kFillPerSecond = 0.5f;
  static constexpr float kCompleteSeconds = 0.5f;

  engine::Ref<engine::anim::UiSkeleton> m_Character, m_Enemy;
  engine::Ref<ParticleBase> m_HitEffect;
  engine::Ref<engine::ui::Slider> m_Slider;
  engine::Ref<LocalizeString> m_TrainningText;
  const TableData::TableData_Unitbase* unitData = nullptr;
  std::shared_ptr<ActorAnimSyncData> syncData;
  // The first projectile event of the attack; none when the hero's data has none.
  const AnimEvent* atkAnimEvent = nullptr;
  std::function<void()> onFinishCallback;

  // Starts the scene for the trained row's 1-based number.
  void InitializeAnimation(int32_t nStatID, std::function<void()> finishCallback);
  // Whether the hit time falls in this frame of an attack at `animationTime`.
  static bool IsHitFrame(float hitTime, float animationTime, float frameTime);

  void AnimationState_Event(engine::anim::TrackEntry* entry, engine::anim::EventData e);
  void AnimationState_Complete(engine::anim::TrackEntry* entry);

 private:
  engine::Sequence CoTrainning();
  void Unsubscribe();
  engine::SequenceSlot m_sequence;
};
