#pragma once
// A tile set of the run game's track (a start point, a straight line, a cross line where the
// track forks and joins again, or a destination): prepared when taken from the pool (its start
// and destination tiles, its step, its rows and the tiles that open and close a fork), and placed
// one step beyond the previous set's destination tile.

#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "model/content/minigames/RunGameTypes.h"
#include "ui/maptool/TileSetBase.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
class RunGameTile;

class RunGameTileSet : public TileSetBase {
 public:
  RunPatternType runPatternType = RunPatternType::STRAIGHTLINE;
  engine::Ref<RunGameTile> StartpointTile;
  engine::Ref<RunGameTile> DestinationTile;
  engine::Ref<RunGameTile> CrossStartTile;
  engine::Ref<RunGameTile> CrossEndTopTile, CrossEndBottomTile;
  std::vector<engine::Ref<RunGameTile>> TileList;
  std::vector<engine::Ref<RunGameTile>> TrackTileList;
  std::vector<engine::Ref<RunGameTile>> SeperatorTileList;
  engine::ui::Vec2 RightLowerTileGap;  // one step along the track
  engine::ui::Vec2 LeftUpperTileGap;   // one step back
  engine::Ref<engine::SceneObject> TopLineTrans, MiddleLineTrans, BottomLineTrans;
  engine::Transform* m_Transform = nullptr;

  // Prepares the set just taken from the pool; crossSelectCount is the settings' distance of the
  // branch choice before a fork.
  void Initialize(int32_t crossSelectCount);
  // Places the set so that its start tile lies one step beyond p; false (nothing moved) for a
  // set with fewer than 6 tiles, which has no step.
  bool SetTilesPositionWithStartpoint(engine::ui::Vec2 p);
  // The steps from the start tile to the destination tile: (tiles - 3) / 3.
  int32_t StepCount() const;

 private:
  void InitTiles(int32_t crossSelectCount);
  RunGameTile* FirstTrackTileAt(engine::ui::Vec2 p) const;
};
