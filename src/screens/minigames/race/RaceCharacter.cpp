/*
 * Moves one runner of the race and picks its animation, dust, rank mark and win effect. Initialize
 * resets it and sets its track, rank and speed, StartRun marks it ready, and Run then advances it
 * by one step per call. A clip that ends goes through OnCompleteAnimation to CoWaitAnimation,
 * which falls back to idle before the start and to the looping run after it. SetFinish ends that
 * fallback and chooses the closing animation by rank, and ViewRank shows the mark.
 */
#include "screens/minigames/race/RaceCharacter.h"

#include "battle/Utils_Skeleton.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/minigames/RaceManager.h"
#include "content/minigames/RaceRules.h"
#include "engine/anim/skeleton.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "model/DefineSpriteAtlas.h"
#include "tables/registry/Unit.h"

namespace {

constexpr float kDefaultMix = 0.2f;

}  // namespace

void RaceCharacter::Initialize(int32_t nIndex, int32_t nUnitIndex, int32_t nRankIndex,
                               float fSpeed) {
  // Comes first, since it clears what an earlier race left behind. The pick marker is not part of
  // Release and is therefore set anew here.
  Release();
  SetActiveMyPick(nIndex == RaceManager::Instance()->nMySelectTrack);
  fOriginSpeed = fSpeed;
  nPlayerIndex = nIndex;
  nRank = nRankIndex;
  fMoveDistance = 0.0f;
  if (engine::anim::UiSkeleton* skeleton = m_character.get()) {
    Utils::SetSkeletonGraphics(skeleton, TableManager::Unit::Base::Find(nUnitIndex), nullptr, false,
                               AnimState::StateToString(ANIMATION_CLIP::IDLE_UNARM), "", true,
                               false, true);
    if (engine::anim::AnimationState* state = skeleton->state()) state->default_mix = kDefaultMix;
  }
}

// The pending wait is stopped first, so that it can't change the animation of a released runner.
// fChangeSpeed, fBeginSpeed, fFinishSpeed and the distance moved are left as they are.
void RaceCharacter::Release() {
  m_coWait.stop();
  stop_all_sequences();
  SetActiveDustParticle(false);
  SetActiveWinParticle(false);
  SetActiveRank(false);
  nBlockIndex = 0;
  bIsFinish = bIsComplete = bIsReady = false;
  fBeginSpdTime = 0.0f;
  fFinishSpdTime = 0.0f;
  DetachComplete();
}

// The run clip is started without looping; its completion brings in CoWaitAnimation, which loops
// it at fChangeSpeed.
void RaceCharacter::StartRun() {
  bIsReady = true;
  OverWriteAnimSkeleton(ANIMATION_CLIP::MOVE_UNARM, false);
  AttachComplete();
}

// Only bIsComplete stops the movement; a runner with bIsFinish set still moves. RunStep works on a
// copy of the phases, of which only the two times are written back, as the speeds are mere input.
void RaceCharacter::Run(float movespeed, engine::Vec3 moveToTarget) {
  if (bIsComplete) return;
  RaceRules::Phases phases{fBeginSpdTime, fBeginSpeed, fFinishSpdTime, fFinishSpeed};
  const float step = RaceRules::RunStep(phases, fOriginSpeed, fChangeSpeed, movespeed);
  fBeginSpdTime = phases.beginTime;
  fFinishSpdTime = phases.finishTime;
  SetLocalPosition(RaceRules::MoveTowards(GetLocalPosition(), moveToTarget, step));
  // The whole step is counted, whatever distance the position really changed.
  fMoveDistance += step;
}

// The run clip is accepted only from idle. During any other clip the request is dropped, as that
// clip's completion returns to the run anyway. Other clips are accepted at any time before the
// finish.
void RaceCharacter::SetAnimationState(const std::string& animName) {
  if (bIsFinish) return;
  if (CurrentAnimation() != AnimState::StateToString(ANIMATION_CLIP::IDLE_UNARM) &&
      animName == AnimState::StateToString(ANIMATION_CLIP::MOVE_UNARM)) {
    return;
  }
  // A wait left from the previous clip would otherwise replace the new one midway.
  m_coWait.stop();
  OverWriteAnimSkeleton(AnimState::StateToEnum(animName), false);
  if (engine::anim::UiSkeleton* skeleton = m_character.get()) skeleton->time_scale = 1.0f;
  AttachComplete();
}

// The starting fields are what the forced initialize plays, and CurrentAnimation reads the clip's
// name back from them, so a clip has to be changed through here.
void RaceCharacter::OverWriteAnimSkeleton(ANIMATION_CLIP clip, bool loop) {
  if (engine::anim::UiSkeleton* skeleton = m_character.get()) {
    skeleton->starting_animation = AnimState::StateToString(clip);
    skeleton->starting_loop = loop;
    skeleton->initialize(true);
  }
  SetActiveDustParticle(clip == ANIMATION_CLIP::MOVE_UNARM);
}

// The flag is set before the clip: from then on SetAnimationState ignores requests and
// CoWaitAnimation no longer returns to the run. Rank 0 loops the win, rank 1 plays the defeat
// once, rank 3 loops the stun.
void RaceCharacter::SetFinish(bool enable) {
  bIsFinish = enable;
  if (!enable) return;
  if (nRank == 0) {
    OverWriteAnimSkeleton(ANIMATION_CLIP::WIN, true);
  } else if (nRank < 3) {  // 1, 2 and the unplaced -1
    OverWriteAnimSkeleton(ANIMATION_CLIP::LOSE, false);
  } else {
    OverWriteAnimSkeleton(ANIMATION_CLIP::STUN_UNARM, true);
  }
}

// Ranks count from 0. An unplaced runner (-1) or one beyond the marks keeps its pick marker and
// gets no mark.
void RaceCharacter::ViewRank() {
  const auto& marks = DefineSpriteAtlas::RANK;
  if (nRank < 0 || static_cast<size_t>(nRank) >= marks.size()) return;
  SetActiveRank(true);
  if (AtlasImage* mark = m_Rank.get()) mark->SetImage(AtlasType::UIICON, marks[nRank]);
  SetActiveMyPick(false);
  if (nRank == 0) SetActiveWinParticle(true);
}

engine::Vec3 RaceCharacter::GetLocalPosition() const {
  const engine::ui::Vec2 p = engine::ui::rect_of(object()).anchored_position;
  return {p.x, p.y, 0.0f};
}

void RaceCharacter::SetLocalPosition(engine::Vec3 position) {
  engine::ui::rect_of(object()).anchored_position = {position.x, position.y};
}

void RaceCharacter::SetActiveMyPick(bool enable) {
  if (engine::SceneObject* pick = m_MyPick.get()) pick->set_active(enable);
}

void RaceCharacter::SetActiveRank(bool enable) {
  if (AtlasImage* mark = m_Rank.get()) mark->object().set_active(enable);
}

void RaceCharacter::SetActiveDustParticle(bool enable) {
  if (ParticleBase* dust = m_DustParticle.get()) dust->object().set_active(enable);
}

void RaceCharacter::SetActiveWinParticle(bool enable) {
  if (ParticleBase* win = m_WinParticle.get()) win->object().set_active(enable);
}

std::string RaceCharacter::CurrentAnimation() const {
  const engine::anim::UiSkeleton* skeleton = m_character.get();
  return skeleton ? skeleton->starting_animation : std::string();
}

void RaceCharacter::AttachComplete() {
  engine::anim::UiSkeleton* skeleton = m_character.get();
  if (!skeleton) return;
  // StartRun and SetAnimationState both attach, so the old subscription is removed first to keep
  // one call per completion.
  skeleton->on_complete.remove(this, &RaceCharacter::OnCompleteAnimation);
  skeleton->on_complete.add(this, &RaceCharacter::OnCompleteAnimation);
}

void RaceCharacter::DetachComplete() {
  if (engine::anim::UiSkeleton* skeleton = m_character.get())
    skeleton->on_complete.remove(this, &RaceCharacter::OnCompleteAnimation);
}

void RaceCharacter::OnCompleteAnimation() {
  m_coWait.stop();
  m_coWait.start(*this, CoWaitAnimation(), "CoWaitAnimation");
}

// Holds while finish time is left and the finish speed is 0: 1.5 left at speed 0 waits, 1.5 left
// at speed 2 goes on at once. Run updates that time, so the wait depends on it still being called.
engine::Sequence RaceCharacter::CoWaitAnimation() {
  while (!(fFinishSpdTime <= 0.0f || fFinishSpeed != 0.0f)) co_await engine::next_frame();
  engine::anim::UiSkeleton* skeleton = m_character.get();
  if (!bIsReady) {
    OverWriteAnimSkeleton(ANIMATION_CLIP::IDLE_UNARM, true);
    if (skeleton) skeleton->time_scale = 1.0f;
  } else if (!bIsFinish) {
    OverWriteAnimSkeleton(ANIMATION_CLIP::MOVE_UNARM, true);
    if (skeleton) skeleton->time_scale = fChangeSpeed;
    SetActiveDustParticle(true);
  }
}
