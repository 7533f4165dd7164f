/*
 * Keeps a screen arrow pointed at a target tile by recomputing it once per frame in a coroutine.
 * SetTarget starts that loop, and CloseTarget stops it and hides the arrow. The three steps of a
 * frame depend on their order: ComputeLimit places the circle's centre, ComputeArrow measures from
 * it and stores m_targetPosition, and ComputeArrowRotate turns the arrow from both values.
 */
#include "screens/dungeon/DungeonNaviArrow.h"

#include <cmath>

#include "engine/ui/camera_points.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonMap.h"
#include "ui/windows/GuiManager.h"

void DungeonNaviArrow::InitArrow(DungeonMap* map) {
  m_dungeonMap = map;
  CloseTarget();
}

void DungeonNaviArrow::CloseTarget() {
  m_targetPoint = UNKOWN_POINT;
  StopCoroutine();
  HideArrow();
}

// The running loop is stopped before a new one starts, so changing the target leaves a single
// coroutine moving the arrow.
void DungeonNaviArrow::SetTarget(DefineDungeon::GridPoint point, TARGET_TYPE targetType) {
  m_targetPoint = point;
  StopCoroutine();
  m_targetType = targetType;
  m_updateCoroutine = start(CoUpdate(), "CoUpdate");
}

void DungeonNaviArrow::StopCoroutine() {
  if (m_updateCoroutine) stop_sequence(m_updateCoroutine);
  m_updateCoroutine = {};
}

void DungeonNaviArrow::HideArrow() {
  if (engine::ui::RectTransform* arrow = m_arrow.get()) arrow->object().set_active(false);
}

// Has no end of its own; it runs until StopCoroutine stops it through the stored handle.
engine::Sequence DungeonNaviArrow::CoUpdate() {
  for (;;) {
    ComputeLimit();
    ComputeArrow();
    ComputeArrowRotate();
    co_await engine::next_frame();
  }
}

engine::ui::Vec2 DungeonNaviArrow::InterfacePosition(engine::Vec3 world) {
  GuiManager* gui = GuiManager::Instance();
  const engine::ui::Camera* camera = gui->FrontCamera();
  const engine::ui::RectTransform* canvas = gui->FrontCanvasRectTransform();
  if (!camera || !canvas) return {};
  const engine::Vec3 viewport = engine::ui::world_to_viewport_point(*camera, world);
  const engine::ui::Vec2 size = canvas->size_delta;
  // Viewport coordinates run from 0 to 1 from a corner, while the result is relative to the canvas
  // centre: on a canvas 1000 wide, x 0.75 becomes 750 - 500 = 250.
  return {viewport.x * size.x - size.x / 2, viewport.y * size.y - size.y / 2};
}

namespace {

// ComputeLimit and ComputeArrow both add this offset to their world point; changing it in one
// alone would skew the distance and angle between party and tile.
engine::Vec3 DungeonNaviCameraAt() {
  const engine::ui::Camera* camera = GuiManager::Instance()->FrontCamera();
  return camera ? camera->object().transform().position() : engine::Vec3{};
}

}  // namespace

void DungeonNaviArrow::ComputeLimit() {
  engine::ui::RectTransform* limit = m_limit.get();
  const DungeonFieldCharacter* party =
      m_dungeonMap ? m_dungeonMap->m_dungeonFieldCharacter.get() : nullptr;
  if (!limit || !party) return;
  limit->anchored_position = InterfacePosition(party->object().transform().position() +
                                               DungeonNaviCameraAt() + engine::Vec3{0, 1, 0});
}

void DungeonNaviArrow::ComputeArrow() {
  engine::ui::RectTransform* arrow = m_arrow.get();
  engine::ui::RectTransform* limit = m_limit.get();
  if (!arrow) return;
  if (!m_dungeonMap || m_targetPoint == UNKOWN_POINT || !m_dungeonMap->ExistTile(m_targetPoint) ||
      !limit) {
    HideArrow();
    return;
  }
  arrow->object().set_active(true);
  arrow->anchored_position =
      InterfacePosition(m_dungeonMap->GetTileWorldPosition(m_targetPoint) + DungeonNaviCameraAt());
  arrow->anchored_position.y += kRaise;
  const engine::Vec3 at{arrow->anchored_position.x, arrow->anchored_position.y, 0};
  const engine::Vec3 centre{limit->anchored_position.x, limit->anchored_position.y, 0};
  // Stored before the arrow is pulled back to the circle, so the rotation follows the tile's own
  // raised point.
  m_targetPosition = at;
  const engine::Vec3 d = at - centre;
  const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (dist <= m_range) {
    HideArrow();
    return;
  }
  // The direction is scaled to m_range, then raised. With the centre at 0,0 and d = 300,400, dist
  // is 500 and the arrow lands at 90, 120 + 50 = 170.
  arrow->anchored_position = {centre.x + d.x / dist * m_range,
                              centre.y + d.y / dist * m_range + kRaise};
}

float DungeonNaviArrow::Rotation(engine::Vec3 target, engine::Vec3 limit) {
  // Passing x before y makes atan2 measure clockwise from straight up. A target up and to the left
  // gives -45, which becomes 315 and returns 45.
  float a = std::atan2(target.x - limit.x, target.y - limit.y) * 180.0f / 3.14159265358979f;
  if (a < 0.0f) a += 360.0f;
  return 360.0f - a;
}

void DungeonNaviArrow::ComputeArrowRotate() {
  engine::ui::RectTransform* arrow = m_arrow.get();
  const engine::ui::RectTransform* limit = m_limit.get();
  if (!arrow || !limit) return;
  const engine::Vec3 centre{limit->anchored_position.x, limit->anchored_position.y, 0};
  arrow->object().transform().set_local_euler_angles({0, 0, Rotation(m_targetPosition, centre)});
}
