/*
 * Plays the training scene by running two timelines side by side. CoTrainning fills the bar frame
 * by frame and, whenever the hero's attack crosses its hit time, starts the target's hit
 * animation. The target's animation state then calls back: its event shows the hit effect, and its
 * completion returns the target to idle. InitializeAnimation must set up the skeletons, the attack
 * data and these callbacks before it starts the sequence, which runs the finish callback and
 * deactivates the object at the end.
 */
#include "screens/arena/StartTrainningAnimation.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/data/AnimSyncData.h"
#include "battle/presentation/AudioManager.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/core/world.h"
#include "screens/arena/ArenaTrainningProcess.h"
#include "tables/registry/Unit.h"

namespace {

constexpr const char* kTrainningIdle = "idle";
constexpr const char* kTrainningHit = "hit";

// Without a current world the frame lasts 0 seconds, so the bar stands still and no hit is
// detected.
float TrainningFrameTime() {
  engine::World* w = engine::World::current();
  return w ? w->time().delta() : 0.0f;
}

}  // namespace

// The window includes its start but not its end, so a hit on the border of two adjoining frames
// counts once. With a hit time of 0.5 and frames of 0.1, a frame starting at 0.45 matches and the
// next, at 0.55, does not.
bool StartTrainningAnimation::IsHitFrame(float hitTime, float animationTime, float frameTime) {
  return animationTime <= hitTime && hitTime < animationTime + frameTime;
}

void StartTrainningAnimation::InitializeAnimation(int32_t nStatID,
                                                  std::function<void()> finishCallback) {
  ArenaTrainning::HideEffect(m_HitEffect.get());
  object().set_active(true);
  // Starting again replaces a callback that has not run yet; the earlier one is then dropped
  // without being called.
  onFinishCallback = std::move(finishCallback);
  if (LocalizeString* text = m_TrainningText.get())
    text->SetLocaleKey("ui_locailze_training_hunting_ing");
  if (engine::anim::UiSkeleton* enemy = m_Enemy.get()) {
    // Skins are named by number, so stat 3 wears the skin "3". The skin and starting animation are
    // set ahead of initialize so that it can apply them.
    enemy->initial_skin = std::to_string(nStatID);
    enemy->starting_animation = kTrainningIdle;
    enemy->starting_loop = true;
    enemy->initialize(true);
  }
  if (engine::anim::UiSkeleton* character = m_Character.get()) character->initialize(true);

  unitData = TableManager::Unit::Base::Find(kAttackerUnitID);
  syncData = unitData ? ActorAnimSyncData::LoadSyncData(*unitData) : nullptr;
  // This pointer refers to an event held by syncData, so it is cleared and looked up again
  // whenever syncData is replaced.
  atkAnimEvent = nullptr;
  if (syncData) {
    const auto& events = syncData->Events(ANIMATION_CLIP::ATK_01);
    const auto it = std::ranges::find(events, ANIMEVENT_TYPE::PROJECTILE, &AnimEvent::eEventType);
    if (it != events.end()) atkAnimEvent = &*it;
  }

  // Removing the handlers before adding them keeps a repeated start from connecting them twice to
  // the same state.
  Unsubscribe();
  if (engine::anim::UiSkeleton* enemy = m_Enemy.get()) {
    if (engine::anim::AnimationState* state = enemy->state()) {
      state->on_event.add(this, &StartTrainningAnimation::AnimationState_Event);
      state->on_complete.add(this, &StartTrainningAnimation::AnimationState_Complete);
    }
  }
  m_sequence.stop();
  m_sequence.start(*this, CoTrainning(), "training scene");
}

void StartTrainningAnimation::Unsubscribe() {
  engine::anim::UiSkeleton* enemy = m_Enemy.get();
  engine::anim::AnimationState* state = enemy ? enemy->state() : nullptr;
  if (!state) return;
  state->on_event.remove(this, &StartTrainningAnimation::AnimationState_Event);
  state->on_complete.remove(this, &StartTrainningAnimation::AnimationState_Complete);
}

engine::Sequence StartTrainningAnimation::CoTrainning() {
  float fill = 0.0f;
  if (engine::ui::Slider* bar = m_Slider.get()) bar->set_value(fill);
  while (fill < 1.0f) {
    const float frameTime = TrainningFrameTime();
    // Capped at 1 so a long frame cannot overshoot. At 60 frames a second each step adds about
    // 0.0083, which fills the bar in about 120 frames.
    fill = std::min(1.0f, fill + frameTime * kFillPerSecond);
    if (engine::ui::Slider* bar = m_Slider.get()) bar->set_value(fill);
    engine::anim::UiSkeleton* character = m_Character.get();
    // Without a projectile event the bar still fills and the scene still finishes, only with no
    // shots.
    if (atkAnimEvent && character &&
        IsHitFrame(atkAnimEvent->info.timeHit, character->animation_time(), frameTime)) {
      if (!AudioManager::IsQuitting())
        AudioManager::Instance()->Play(AssetBundleType::Sfx_Unit, TrackPlayType::SFX, kArrowSound,
                                       false, false, 1.0f);
      if (engine::anim::UiSkeleton* enemy = m_Enemy.get())
        enemy->set_animation(kTrainningHit, false);
    }
    // The wait is skipped once the bar is full, so the complete text appears in that same frame.
    if (fill < 1.0f) co_await engine::next_frame();
  }
  if (LocalizeString* text = m_TrainningText.get())
    text->SetLocaleKey("ui_locailze_training_hunting_complete");
  co_await engine::seconds(kCompleteSeconds);
  // The callback is taken out of the member and the member cleared before the call, so it runs
  // once and its captures are not kept afterwards.
  std::function<void()> finish = std::move(onFinishCallback);
  onFinishCallback = nullptr;
  if (finish) finish();
  object().set_active(false);
}

void StartTrainningAnimation::AnimationState_Event(engine::anim::TrackEntry*,
                                                   engine::anim::EventData e) {
  if (e.name != kTrainningHit) return;
  if (ParticleBase* effect = m_HitEffect.get()) {
    effect->object().set_active(true);
    effect->InitParticleForUI(nullptr, 1.0f);
  }
}

void StartTrainningAnimation::AnimationState_Complete(engine::anim::TrackEntry* entry) {
  // The looping idle animation can complete too, so only the end of the hit switches the target
  // back to idle.
  if (!entry || entry->animation().name != kTrainningHit) return;
  if (engine::anim::UiSkeleton* enemy = m_Enemy.get()) {
    if (engine::anim::AnimationState* state = enemy->state())
      state->set_animation(0, kTrainningIdle, true);
  }
}
