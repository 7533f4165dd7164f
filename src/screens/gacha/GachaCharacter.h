#pragma once
// The lucky hero's figure in the attic and furniture summon rooms: it idles, runs to random points
// of its area (a half width and half height around a centre), turns to face where it runs, plays a
// short animation when tapped and, when a buy button is tapped, runs to the box of that purchase
// (200 above the box marker), idles there a second and wanders on. Without a lucky hero it is
// hidden and ignores taps and buy taps. It draws from the world's presentation generator.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"

class GachaCharacter : public engine::Component {
 public:
  // Where the next walk goes.
  static constexpr int32_t kRandomDest = 0, kSingleDest = 1, kMultiDest = 2;
  // How far above a box marker the figure stops.
  static constexpr float kBoxRaise = 200.0f;
  static constexpr const char* kIdle = "idle_unarmed";
  static constexpr const char* kRun = "run_unarmed";

  // Raised by the buy buttons just before their question, with whether one is drawn.
  static inline engine::Signal<bool> OnMoveDest;

  engine::Ref<engine::anim::UiSkeleton> m_character;
  engine::Vec3 m_moveDist;
  engine::Vec3 m_center;
  engine::Vec3 m_defaultScale = engine::Vec3::one();
  float m_speed = 1.0f;
  engine::Ref<engine::SceneObject> m_singleDest;
  engine::Ref<engine::SceneObject> m_multiDest;
  std::string m_curAnim;
  int32_t m_moveDest = kRandomDest;
  std::function<void()> m_callBack;

  // Shows the unit's figure walking, or hides the figure for 0 (or a unit without its row).
  void InitCharacter(int32_t unitId);
  // Plays the animation on track 0; nothing at all when it is the one playing. A one-shot
  // animation with an action runs it once when it completes.
  void SetAnimation(const std::string& name, bool loop, std::function<void()> action);
  // The tap: stop, then "cc_sleep", "win" or "cc_terror_unarmed" (a draw of 0 to 5, two each)
  // once, then walk again.
  void OnClick();
  void HandleOnMoveBox(bool single);
  // The animation a tap draw plays.
  static const char* TapAnimation(int32_t draw);
  // Restarts the walk.
  void StartMove();
  bool IsMoving() const { return m_move.running(); }
  // The figure's place in its room (its rectangle's local position).
  engine::Vec3 LocalPosition();

  // The figure in a room: the walker with its skeleton, tappable.
  static GachaCharacter* Build(engine::SceneObject& parent, engine::ui::Vec2 pos);

 protected:
  void on_disable() override;
  void on_destroy() override;

 private:
  engine::Sequence CoMove();
  void HandleComplete();
  engine::Vec3 NextDestination();
  engine::SequenceSlot m_move;
};
