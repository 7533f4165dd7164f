/*
 * Turns a pooled template copy into a placeable piece of track. Initialize resets the transform,
 * makes the three row parents and runs InitTiles, which reads the start, the destination and the
 * grid step from the order of the tiles, moves the start tile to the origin and finds the fork
 * tiles. SetTilesPositionWithStartpoint relies on that origin and on StepCount, so it has to come
 * after Initialize.
 */
#include "screens/minigames/run/RunGameTileSet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "screens/minigames/run/RunGameTile.h"

namespace {
using Vec2 = engine::ui::Vec2;
}  // namespace

void RunGameTileSet::Initialize(int32_t crossSelectCount) {
  // A pooled copy may still hold the place of its last track, and InitTiles measures world
  // positions, so the transform is reset first.
  m_Transform = &transform();
  m_Transform->set_local_scale({1, 1, 1});
  m_Transform->set_local_position({0, 0, 0});
  // The set draws within the popup: a canvas of its own is removed.
  engine::ui::Canvas* canvas = object().get_component<engine::ui::Canvas>();
  if (!canvas) {
    auto inChildren = object().components_in_children<engine::ui::Canvas>(true);
    if (!inChildren.empty()) canvas = inChildren.front();
  }
  if (canvas) object().world().destroy(canvas);
  m_Canvas = nullptr;
  // Made in this order, the bottom row is drawn last.
  TopLineTrans = object().world().create_object("TopLineTrans", &object());
  MiddleLineTrans = object().world().create_object("MiddleLineTrans", &object());
  BottomLineTrans = object().world().create_object("BottomLineTrans", &object());
  // Runs last because it moves the tiles under the row objects made above.
  InitTiles(crossSelectCount);
}

void RunGameTileSet::InitTiles(int32_t crossSelectCount) {
  TileList.clear();
  TrackTileList.clear();
  SeperatorTileList.clear();
  StartpointTile = CrossStartTile = CrossEndTopTile = CrossEndBottomTile = DestinationTile =
      nullptr;
  const std::vector<RunGameTile*> t = object().components_in_children<RunGameTile>(true);
  if (t.empty()) return;
  const size_t k = t.size();
  // The lookups below read the first three and last three tiles. Returning here leaves the lists
  // empty, so StepCount is -1 and the set cannot be placed.
  if (k < 3) return;
  for (RunGameTile* tile : t) tile->TileBase::Initialize();
  // Of the second and third tile the one further left is the start, and of the two before the last
  // the one further right is the destination. With a step of (100, -50), tile (0, 1) is at x 100
  // and (1, 1) at x 200, so the start is (0, 1).
  RunGameTile* start = t[1]->TransformPosition().x < t[2]->TransformPosition().x ? t[1] : t[2];
  RunGameTile* dest =
      t[k - 2]->TransformPosition().x > t[k - 3]->TransformPosition().x ? t[k - 2] : t[k - 3];
  StartpointTile = start;
  DestinationTile = dest;
  dest->IsDestinationTile = true;

  // Both values are read before the loop, which moves the start tile and the first tile as well.
  const engine::Vec3 s = start->transform().local_position();
  const Vec2 g = t[0]->TransformPosition() - start->TransformPosition();
  RightLowerTileGap = {g.x, -g.y};
  LeftUpperTileGap = {-g.x, g.y};
  for (RunGameTile* tile : t) {
    if (tile->runTileType == RunTileType::TRACK)
      TrackTileList.emplace_back(tile);
    else if (tile->runTileType == RunTileType::SEPERATOR)
      SeperatorTileList.emplace_back(tile);
    TileList.emplace_back(tile);
    // The points are taken before the tile is shifted by the start's position; Displacement then
    // accounts for the shift, so the two steps may not be merged into stored points.
    tile->Initialize(g);
    const engine::Vec3 p = tile->transform().local_position();
    tile->transform().set_local_position({p.x - s.x, p.y - s.y, 0});
  }

  // Rows: the lowest three grid rows, bottom to top.
  int32_t m = 9999;
  // Rows count from the lowest one found: if that is 4, rows 4, 5 and 6 become BOTTOM, MIDDLE and
  // TOP. A tile in a higher row keeps its parent and LineType.
  for (const auto& tile : TileList) m = std::min(m, static_cast<int32_t>(tile->m_vArrayPosition.y));
  for (const auto& ref : TileList) {
    RunGameTile* tile = ref.get();
    const auto row = static_cast<int32_t>(tile->m_vArrayPosition.y);
    engine::SceneObject* parent = nullptr;
    if (row == m)
      tile->LineType = RunTileLineType::BOTTOM, parent = BottomLineTrans.get();
    else if (row == m + 1)
      tile->LineType = RunTileLineType::MIDDLE, parent = MiddleLineTrans.get();
    else if (row == m + 2)
      tile->LineType = RunTileLineType::TOP, parent = TopLineTrans.get();
    if (parent) tile->object().set_parent(parent, true);
  }

  // Fork tiles, from the destination tile's centre.
  const Vec2 c = dest->GetPositionWithType(RunDirectionType::CENTER);
  // One lane up or down and three steps back from the destination's centre. With g = (100, 50) the
  // offsets are (-200, 200) and (-400, 100), the centres of tiles (steps - 3, 2) and (steps - 3,
  // 0).
  if (runPatternType == RunPatternType::CROSSLINE) {
    const Vec2 top = c + g + LeftUpperTileGap * 3;
    const Vec2 bottom = c - g + LeftUpperTileGap * 3;
    for (const auto& ref : TrackTileList) {
      if (ref->IsUnitInTile(top))
        CrossEndTopTile = ref;
      else if (ref->IsUnitInTile(bottom))
        CrossEndBottomTile = ref;
      if (CrossEndTopTile && CrossEndBottomTile) break;
    }
  } else {
    // The window opens at the destination tile at the latest and at the set's first track tile
    // at the earliest: without a start tile the fork would come without a branch chosen.
    const int32_t from = std::clamp(crossSelectCount - 1, 0, std::max(StepCount(), 0));
    // Walks from the far end of the window towards the destination and stops at the first track
    // tile. A crossSelectCount of 4 probes 3, 2, 1 and 0 steps back; a count of 0 is clamped to
    // the destination alone.
    for (int32_t back = from; back >= 0 && !CrossStartTile; --back)
      CrossStartTile = FirstTrackTileAt(c + LeftUpperTileGap * static_cast<float>(back));
  }
}

RunGameTile* RunGameTileSet::FirstTrackTileAt(Vec2 p) const {
  for (const auto& ref : TrackTileList) {
    if (ref->IsUnitInTile(p)) return ref.get();
  }
  return nullptr;
}

// Three lanes of steps + 1 tiles: 33 tiles give (33 - 3) / 3 = 10 steps. Five tiles give 0 by
// integer division and an empty list gives -1, so callers test for more than 0.
int32_t RunGameTileSet::StepCount() const {
  return (static_cast<int32_t>(TileList.size()) - 3) / 3;
}

bool RunGameTileSet::SetTilesPositionWithStartpoint(Vec2 p) {
  const int32_t steps = StepCount();
  if (steps <= 0 || !StartpointTile || !DestinationTile) return false;
  const auto q = static_cast<float>(steps);
  const Vec2 start = StartpointTile->TransformPosition();
  const Vec2 end = DestinationTile->TransformPosition();
  engine::Transform& tr = transform();
  const engine::Vec3 now = tr.position();
  // The set's position stands for its start tile, which InitTiles put at the local origin. If
  // start and destination are (1000, -500) apart over 10 steps, one step is (100, -50), and p =
  // (1000, -500) puts the set at (1100, -550). The depth is kept.
  tr.set_position({p.x + (end.x - start.x) / q, p.y + (end.y - start.y) / q, now.z});
  return true;
}
