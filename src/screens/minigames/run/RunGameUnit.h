#pragma once
// The run game's runner: the hero's skeleton on the popup's canvas, advanced only by the run's
// controller, facing left or right, with its running dust, the effect started when it is set up,
// and a blink while it cannot be hurt.

#include <cstdint>
#include <functional>

#include "battle/BattleEventEnums.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace engine {
class SceneObject;
namespace anim {
class UiSkeleton;
}
}  // namespace engine
namespace TableData {
struct TableData_Unitbase;
}
class ParticleBase;

class RunGameUnit : public engine::Component {
 public:
  // The blink: the opacity goes to 0 and back in kBlinkTime each way, kBlinkPasses passes.
  static constexpr float kBlinkTime = 0.2f;
  static constexpr int32_t kBlinkPasses = 9999;

  // The skeleton (the first in the runner's children unless set) and the running dust (the
  // child kRaceParticleName unless set): a pooled copy finds them at Initialize.
  static constexpr const char* kRaceParticleName = "RaceParticle";
  engine::Ref<engine::anim::UiSkeleton> m_Anim;
  engine::Ref<engine::SceneObject> m_goRaceParticle;  // shown while running
  engine::Ref<ParticleBase> m_SelectParticle;         // started at set-up
  const TableData::TableData_Unitbase* m_tUnitBase = nullptr;
  engine::SequenceSlot m_Sequence;
  std::function<void()> m_OnCompleteAnimation;  // at the end of each pass of an animation
  // The local scales: as the template sets it, facing right (mirrored) and facing left.
  engine::Vec3 m_vOriginScale, m_vRightDirection, m_vLeftDirection;

  // Sets the runner up as the unit row of skinId: its skeleton and skin, the completion relay
  // (registered once), and the select effect started.
  void Initialize(int32_t skinId);
  void SetDirection(bool left);
  // Plays the clip on track 0; the callback runs at the end of every pass. A clip the skeleton
  // lacks (or a runner without one) logs a warning and ends at the next UpdateAnimation, once.
  void SetAnimation(ANIMATION_CLIP clip, bool loop, std::function<void()> callback);
  void UpdateAnimation(float dt);
  // Starts the blink anew; KillAlphaTween ends it with the runner fully shown.
  void SetAlphaTween();
  void KillAlphaTween();
  void SetAlpha(float a);
  void SetActiveRaceParticle(bool b);

 private:
  engine::Sequence CoBlink();
  bool m_completeRegistered = false;
  bool m_bClipMissing = false;  // the clip set last is not in the skeleton
};
