#pragma once
// A guide arrow of the dungeon screen: while a bomb runs it points from a circle around the party
// toward a tile that clears it, hidden while that tile lies within the circle.

#include <cstdint>
#include <limits>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "model/content/dungeon/DefineDungeon.h"

class DungeonMap;

class DungeonNaviArrow : public engine::Component {
 public:
  enum class TARGET_TYPE : int32_t { BOMB = 0 };
  static constexpr DefineDungeon::GridPoint UNKOWN_POINT{std::numeric_limits<int32_t>::min(),
                                                         std::numeric_limits<int32_t>::min()};
  // The arrow sits this far above the point it marks.
  static constexpr float kRaise = 50.0f;

  engine::Ref<engine::ui::RectTransform> m_arrow;
  engine::Ref<engine::ui::RectTransform> m_limit;  // the circle's centre, over the party
  DefineDungeon::GridPoint m_targetPoint = UNKOWN_POINT;
  DungeonMap* m_dungeonMap = nullptr;
  engine::SequenceHandle m_updateCoroutine;
  engine::Vec3 m_targetPosition;
  TARGET_TYPE m_targetType = TARGET_TYPE::BOMB;
  float m_range = 150.0f;

  void InitArrow(DungeonMap* map);
  void CloseTarget();
  void SetTarget(DefineDungeon::GridPoint point, TARGET_TYPE targetType);
  void StopCoroutine();
  void ClearEvent() {}
  void HideArrow();
  void ComputeLimit();
  void ComputeArrow();
  void ComputeArrowRotate();

  // The arrow's turn about z in degrees for a target seen from the circle's centre: 360 minus
  // the clockwise angle from straight up (up 360, right 270, left 90).
  static float Rotation(engine::Vec3 target, engine::Vec3 limit);
  // Where a world point shows on the front canvas, relative to its centre.
  static engine::ui::Vec2 InterfacePosition(engine::Vec3 world);

 private:
  engine::Sequence CoUpdate();
};
