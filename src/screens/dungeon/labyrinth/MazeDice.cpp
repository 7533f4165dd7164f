/*
 * Shows the dice as a row of slots to tap, as a still face and as a timed roll. MazeDiceGroup
 * reads the held dice from MazeManager and gives each slot the caller's callback, which MazeDice
 * calls with its face. For a roll, PlayDice stores its callbacks and starts CoRollDice, which sets
 * up the skeleton, counts animation time and finishes in EndRoll. Meanwhile the skeleton's events
 * reach HandleEffectEvent, whose particles are collected in m_poolObjects until EndRoll gives them
 * back.
 */
#include "screens/dungeon/labyrinth/MazeDice.h"

#include <algorithm>
#include <utility>

#include "battle/skills/fx/ParticleBase.h"
#include "content/dungeon/labyrinth/MazeManager.h"
#include "engine/base/format.h"
#include "engine/ui/input.h"
#include "screens/dungeon/labyrinth/MazeViews.h"
#include "ui/popups/PopupTemplates.h"

std::string MazeDiceSpriteName(int32_t number) {
  return engine::format(DefineMaze::DICE_NAME_DEFAULT, number);
}

// ---- MazeDice ----

void MazeDice::InitDice(int32_t, int32_t number, std::function<void(int32_t)> callBack) {
  m_diceNumber = number;
  m_callBack = std::move(callBack);
  if (AtlasImage* image = m_diceImage.get())
    image->SetAtlas(AtlasType::UIMAZE, MazeDiceSpriteName(number));
}

void MazeDice::OnClickDice() {
  if (m_callBack) m_callBack(m_diceNumber);
}

// ---- MazeDiceGroup ----

void MazeDiceGroup::InitDiceGroup(std::function<void(int32_t)> callBack) {
  for (const auto& ref : m_diceList)
    if (MazeDice* slot = ref.get()) slot->object().set_active(false);
  // Tested after the slots are hidden, so during shutdown the row is simply empty and the manager
  // is not touched.
  if (MazeManager::IsQuitting()) return;
  const SharedList<int32_t> dice = MazeManager::Instance()->GetDiceList();
  // A null list counts as no dice, and dice beyond the slots are not shown: six dice with four
  // slots show the first four.
  const size_t shown = std::min(m_diceList.size(), dice ? dice->size() : size_t{0});
  for (size_t i = 0; i < shown; ++i) {
    MazeDice* slot = m_diceList[i].get();
    if (!slot) continue;
    slot->object().set_active(true);
    // The callback is copied and not moved, because the next slot needs it too.
    slot->InitDice(static_cast<int32_t>(i), (*dice)[i], callBack);
  }
}

// ---- MazeDiceImageEffect ----

void MazeDiceImageEffect::ShowDice(int32_t diceNumber) {
  if (engine::SceneObject* parent = m_diceParent.get()) parent->set_active(true);
  if (AtlasImage* image = m_diceImage.get())
    image->SetAtlas(AtlasType::UIMAZE, MazeDiceSpriteName(diceNumber));
}

void MazeDiceImageEffect::HideDice() {
  if (engine::SceneObject* parent = m_diceParent.get()) parent->set_active(false);
}

// ---- MazeDiceSkeletonEffect ----

void MazeDiceSkeletonEffect::PlayDice(int32_t diceNumber, float timeScale,
                                      std::function<void()> callBackEffect02,
                                      std::function<void()> callBackEnd) {
  // Both callbacks are set before the sequence starts, so the events and the end of this roll
  // reach this caller.
  OnDiceEffect02 = std::move(callBackEffect02);
  OnDiceEnd = std::move(callBackEnd);
  // Slower speeds are raised to normal: 0.5 becomes 1, while 1.5 stays.
  m_defalutTimeScale = std::max(timeScale, 1.0f);
  m_roll.start(*this, CoRollDice(diceNumber), "CoRollDice");
}

engine::Sequence MazeDiceSkeletonEffect::CoRollDice(int32_t diceNumber) {
  PopupTemplates::PlayUiSound(ButtonSound::Effect_Dice_Btn);
  if (ParticleBase* trail = m_particleFollow.get()) {
    trail->object().set_active(true);
    trail->InitParticleForUI(nullptr, true, 1.0f);
  }
  if (engine::SceneObject* parent = m_diceSkeletonParent.get()) parent->set_active(true);
  engine::anim::UiSkeleton* die = m_diceSkeleton.get();
  if (die) {
    if (engine::anim::AnimationState* tracks = die->state()) tracks->clear_tracks();
    // Skins are named with a leading zero, so face 3 selects "03".
    die->initial_skin = "0" + std::to_string(diceNumber);
    die->starting_animation = "root";
    die->starting_loop = false;
    die->time_scale = 1.0f;
    // Skin, animation and loop are set before this forced initialization, which builds the
    // skeleton from them. The bone followers are bound after it, to the bones of the rebuilt
    // skeleton.
    die->initialize(true);
    if (engine::anim::UiBoneFollower* body = m_boneFollowerBody.get()) body->set_bone(die, "body");
    if (engine::anim::UiBoneFollower* effect = m_boneFollowerEffect.get())
      effect->set_bone(die, "effect");
    // Removed before it is added, so a roll started over an unfinished one does not handle each
    // event twice.
    die->on_event.remove(this, &MazeDiceSkeletonEffect::HandleEffectEvent);
    die->on_event.add(this, &MazeDiceSkeletonEffect::HandleEffectEvent);
  }
  float elapsed = 0.0f;
  for (;;) {
    co_await engine::next_frame();
    engine::anim::UiSkeleton* shown = m_diceSkeleton.get();
    // The frame is counted at the speed it was played at, and the speed for the next frame is
    // chosen afterwards. At speed 1 the roll takes two seconds, and at speed 2 about one. If the
    // skeleton is gone, time still runs on and EndRoll is reached.
    elapsed += MazeViews::FrameTime() * (shown ? shown->time_scale : m_defalutTimeScale);
    const bool held = engine::ui::Input::touch_count() > 0 || engine::ui::Input::pointer_held();
    if (shown) shown->time_scale = held ? kHeldTimeScale : m_defalutTimeScale;
    if (elapsed >= kRollSeconds) break;
  }
  EndRoll();
}

void MazeDiceSkeletonEffect::EndRoll() {
  if (engine::anim::UiSkeleton* die = m_diceSkeleton.get()) {
    die->on_event.remove(this, &MazeDiceSkeletonEffect::HandleEffectEvent);
    if (engine::anim::AnimationState* tracks = die->state()) tracks->clear_tracks();
  }
  if (engine::SceneObject* parent = m_diceSkeletonParent.get()) parent->set_active(false);
  if (OnDiceEnd) {
    // Called through a copy, so that assigning OnDiceEnd during the call cannot destroy the
    // function that is running.
    std::function<void()> end = OnDiceEnd;
    end();
  }
  // The exchange empties the member before the particles go back, so none of them can be returned
  // a second time by a later roll.
  for (const auto& ref : std::exchange(m_poolObjects, {}))
    if (ParticleBase* particle = ref.get()) MazeViews::ReturnParticle(&particle->object());
  // Also ends a CoEffect02Particle still waiting for its frame, which would otherwise spawn a
  // particle after the list was handed back.
  stop_all_sequences();
}

void MazeDiceSkeletonEffect::HandleEffectEvent(const engine::anim::EventData& e) {
  if (e.name == "effect_01") {
    SpawnParticle("maze_dice_01", m_boneFollowerEffect.get());
  } else if (e.name == "effect_02") {
    // The particle comes one frame later through a sequence, while the caller hears of the landing
    // at once.
    start(CoEffect02Particle(), "CoEffect02Particle");
    if (OnDiceEffect02) {
      std::function<void()> landed = OnDiceEffect02;
      landed();
    }
  }
}

engine::Sequence MazeDiceSkeletonEffect::CoEffect02Particle() {
  co_await engine::next_frame();
  SpawnParticle("maze_dice_02", m_boneFollowerBody.get());
}

void MazeDiceSkeletonEffect::SpawnParticle(const char* name, engine::anim::UiBoneFollower* at) {
  engine::anim::UiSkeleton* die = m_diceSkeleton.get();
  ParticleBase* particle = MazeViews::TakeParticle(name, die ? &die->object() : nullptr);
  if (!particle) return;
  // Recorded here so that EndRoll can return it. Without a follower the particle keeps the
  // position it was given when taken.
  m_poolObjects.emplace_back(particle);
  particle->InitParticleForUI(nullptr, false, 1.0f);
  if (at) particle->object().transform().set_position(at->world_position());
}
