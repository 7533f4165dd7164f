#pragma once
// One runner of the race replay, taken from the race screen's pool: the hero's skeleton on its
// track, its speed phases, its place mark and pick mark, its dust and win effects.
//
// A runner stands at its anchored position: it is anchored at the centre of the players' layer,
// whose centre the track blocks share, so that the anchored positions of runners and blocks are
// positions in one plane.

#include <cstdint>
#include <string>

#include "battle/BattleEventEnums.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "ui/widgets/AtlasImage.h"

namespace engine {
class SceneObject;
namespace anim {
class UiSkeleton;
}
}  // namespace engine
class ParticleBase;

class RaceCharacter : public engine::Component {
 public:
  // The pool's name of the runner's template.
  static constexpr const char* kPoolName = "RaceCharacter";

  engine::Ref<engine::anim::UiSkeleton> m_character;
  engine::Ref<AtlasImage> m_Rank;             // the place mark
  engine::Ref<engine::SceneObject> m_MyPick;  // the mark on the player's pick
  engine::Ref<ParticleBase> m_DustParticle;
  engine::Ref<ParticleBase> m_WinParticle;

  int32_t nPlayerIndex = 0;  // the track
  int32_t nBlockIndex = 0;   // blocks entered so far: the next block to enter
  int32_t nRank = -1;        // place in the finishing order, 0 the winner; -1 not placed
  float fOriginSpeed = 0.0f;
  float fChangeSpeed = 0.0f;
  float fBeginSpdTime = 0.0f, fBeginSpeed = 0.0f;
  float fFinishSpdTime = 0.0f, fFinishSpeed = 0.0f;
  float fMoveDistance = 0.0f;
  bool bIsFinish = false;    // reached the finish
  bool bIsComplete = false;  // finished and done
  bool bIsReady = false;     // running

  // Resets the runner and sets it up on track nIndex as unit nUnitIndex, placed nRankIndex, at
  // base speed fSpeed: standing (IDLE_UNARM, looping), its pick mark on the player's vote.
  void Initialize(int32_t nIndex, int32_t nUnitIndex, int32_t nRankIndex, float fSpeed);
  // Stops its sequences and hides its effects and place mark; no block entered, no flag, no
  // timer. The speeds and multipliers stay until the next block entry sets them.
  void Release();
  // The start: running, MOVE_UNARM played once.
  void StartRun();
  // One step of `movespeed` seconds towards the finish `moveToTarget`; nothing once complete.
  void Run(float movespeed, engine::Vec3 moveToTarget);

  // Plays a block's animation once (AnimType of its row), unless finished, or unless it is the
  // plain run while another animation than the standing one plays.
  void SetAnimationState(const std::string& animName);
  // Starts the clip anew from the skeleton's start, looping or not; the dust shows exactly with
  // MOVE_UNARM.
  void OverWriteAnimSkeleton(ANIMATION_CLIP clip, bool loop);
  // The place mark of places 0 to 2 (the pick mark hidden, the winner's effect shown); none for
  // the others.
  void ViewRank();

  // The anchored position as a point of the plane (z 0).
  engine::Vec3 GetLocalPosition() const;
  void SetLocalPosition(engine::Vec3 position);

  void SetBlockIndex(int32_t index) { nBlockIndex = index; }
  void SetChangeSpeed(float speed) { fChangeSpeed = speed; }
  void SetBeginSpdTime(float time) { fBeginSpdTime = time; }
  void SetBeginSpeed(float speed) { fBeginSpeed = speed; }
  void SetFinishSpdTime(float time) { fFinishSpdTime = time; }
  void SetFinishSpeed(float speed) { fFinishSpeed = speed; }
  void SetReady(bool enable) { bIsReady = enable; }
  void SetComplete(bool enable) { bIsComplete = enable; }
  // Sets the finish flag; on reaching the finish also plays the place's animation: the winner
  // WIN looping, places 1 and 2 and the unplaced LOSE once, the others STUN_UNARM looping.
  void SetFinish(bool enable);
  int32_t GetIndex() const { return nPlayerIndex; }
  int32_t GetBlockIndex() const { return nBlockIndex; }
  float GetChangeSpeed() const { return fChangeSpeed; }
  float GetBeginTime() const { return fBeginSpdTime; }
  float GetFinishTime() const { return fFinishSpdTime; }
  bool IsReady() const { return bIsReady; }
  bool IsFinish() const { return bIsFinish; }
  bool IsComplete() const { return bIsComplete; }
  int32_t GetRank() const { return nRank; }
  float GetMoveDistance() const { return fMoveDistance; }

  void SetActiveMyPick(bool enable);
  void SetActiveRank(bool enable);
  void SetActiveDustParticle(bool enable);
  void SetActiveWinParticle(bool enable);

  // The animation name the skeleton starts from, "" without a skeleton.
  std::string CurrentAnimation() const;

 private:
  void AttachComplete();
  void DetachComplete();
  void OnCompleteAnimation();
  // After an animation: waits while a second phase with multiplier 0 holds the runner still, then
  // stands (before the start) or runs on at the segment speed (until the finish).
  engine::Sequence CoWaitAnimation();
  engine::SequenceSlot m_coWait;
};
