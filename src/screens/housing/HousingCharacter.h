#pragma once
// A hero walking on the house's floor: it stands on a free ground-furniture space, idles now and
// then for 5 to 7 seconds, otherwise steps in a second to a free neighbouring space of the
// diamond lattice (facing the way it goes), and says one of its lines in a talk bubble when
// tapped, at most once every 3 seconds. The floor field holds a fixed set of walkers and gives
// each the hero it shows; every draw is the world's presentation random, never a battle's.

#include <array>
#include <cstdint>

#include "content/housing/DefineHousing.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/tween/tween.h"
#include "ui/widgets/UISkeletonCharacter.h"

class HousingCharacter : public engine::Component {
 public:
  using Point = DefineHousing::Point;

  // The grid the walkers walk on: the ground furniture's.
  static constexpr int32_t CHARACTER_LAYER = 1;
  static constexpr int32_t kStartTries = 200;
  static constexpr float kStepTime = 1.0f;
  static constexpr float kTalkWait = 3.0f;

  // Set on the template.
  engine::Ref<UISkeletonCharacter> m_characterSkel;
  // The hero shown last; 0 before the first.
  int32_t m_oldTableId = 0;
  Point m_point;
  Point m_dest;

  // Shows the hero (loading its figure when it changed). With refresh a new hero, or the same
  // hero whose point is now blocked, takes a new free start point; with none found it hides.
  // Then the walking starts.
  void InitCharacter(int32_t tableId, bool refresh);
  // Stopped, the figure hidden, at the space of its point (kept where it is without one).
  void HideCharacter();
  void EnableCharacter();
  // A talk bubble for the hero, unless the last one is less than 3 seconds old.
  void OnClick();
  // Both sequences stopped, the walk's tween killed, the point taken to the destination.
  void Clear();
  void StopSequences();
  // A random free space of the walkers' grid in up to 200 draws; false when every draw was
  // blocked or the grid is empty.
  bool SetInitPoint();
  std::array<DefineHousing::ARROW, 4> GetMovePointList();
  Point GetPoint() const { return m_point; }
  bool IsTalking() const { return m_talkSequence.running(); }

 protected:
  void on_disable() override { Clear(); }

 private:
  engine::Sequence CoUpdate();
  engine::Sequence CoTalkWait();
  int32_t Draw(int32_t lo, int32_t hi);
  // Where a space of the grid lies in the walker's parent: the place it stands on the space.
  engine::Vec3 PlaceOf(engine::SceneObject& space);
  void ShowFigure(bool show);

  engine::SequenceSlot m_walkSequence, m_talkSequence;
  engine::tween::Tween m_moveTween;
};
