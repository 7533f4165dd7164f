#pragma once
// The run game's templates, built in code, which the run game bundle's "prefab" entries name: the
// runner, and the tile sets of a start point, two straight lines, a cross line and a destination;
// and the pickup effect, which the UI effects' bundle names.
//
// Every set is three lanes of steps + 1 tiles on the isometric grid: tile (i, lane) stands at
// i × (g.x, -g.y) + lane × (g.x, g.y), so one step along the track is (g.x, -g.y) and the lane
// above is g away. The runner runs the middle lane; its start tile is (0, 1) and its destination
// tile (steps, 1). The hierarchy holds (0, 2), (0, 1), (1, 1) first and (steps, 1),
// (steps - 1, 1), (steps, 0) last, so that the set finds g, its start and its destination.
//
// In a straight, start or destination set only the middle lane is track, the lanes beside it are
// decoration; its branch choice begins three steps before its destination. In a cross line the
// upper and lower lanes are track up to steps - 2 (their ends three steps before the
// destination, where the runner turns back), and the middle lane is track from steps - 2 on,
// where the branches join; before that it is the decoration between the branches.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/canvas.h"
#include "model/content/minigames/RunGameTypes.h"

namespace RunGameTemplates {

// A template's builder is "UI/Rungame/" + its pool name.
inline constexpr const char* kBuilderPrefix = "UI/Rungame/";
std::string BuilderName(const std::string& poolName);

// The pickup effect, a UI effect of kRewardEffectTime seconds.
inline constexpr const char* kRewardEffectName = "run_eat";
inline constexpr float kRewardEffectTime = 0.5f;

// The grid step g between a tile and the tile of the lane above.
inline constexpr engine::ui::Vec2 kStep{100.0f, 50.0f};

// What one tile of a template holds besides its lane's kind.
struct Content {
  int32_t step = 0;
  int32_t lane = 1;
  RunObstacleType obstacle = RunObstacleType::NONE;
  RunRewardType reward = RunRewardType::NONE;
};

struct TileSetTemplate {
  const char* name;
  RunPatternType kind;
  int32_t steps;  // from the start tile to the destination tile; 3 or more
  std::vector<Content> contents;
};
// Startpoint_1, Straightline_1, Straightline_2, crossline_1 and Destination_1.
const std::vector<TileSetTemplate>& TileSets();

// The tiles of a template in hierarchy order, as (step, lane).
std::vector<std::pair<int32_t, int32_t>> TileOrder(int32_t steps);
// Whether the runner can stand on tile (step, lane) of a set of this kind.
bool IsTrack(RunPatternType kind, int32_t steps, int32_t step, int32_t lane);

// Registers the runner's, every tile set's and the pickup effect's builder.
void Register();

}  // namespace RunGameTemplates
