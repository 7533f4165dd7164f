#pragma once
// The run game's track: a start-point set, "Run.MapPattern" patterns of straight and cross-line
// sets (a cross line is always followed by a straight line) and a destination set, taken from the
// run game's templates by name prefix and a number drawn from 1 to the count, laid end to end
// under the root "Tileset Parent" inside the popup. Only the first two sets are shown.
//
// A set with fewer than 6 tiles has no step to be placed by: it is refused with a log line when
// the track is built, and the next of its kind is tried (none when every one is refused).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "engine/ui/canvas.h"
#include "model/content/minigames/RunGameSettings.h"
#include "model/content/minigames/RunGameTypes.h"

namespace engine {
class SceneObject;
}
class RunGameTile;
class RunGameTileSet;

namespace RunTrack {

inline constexpr std::string_view kRootName = "Tileset Parent";

// The kinds of the n patterns, drawing 0 or 1 for each that does not follow a cross line (1 a
// straight line, 0 a cross line); none for n <= 0.
std::vector<RunPatternType> Patterns(int32_t n, engine::Random& random);

// The name of a template: the prefix followed by r drawn from 1 to count inclusive.
std::string PickName(std::string_view prefix, int32_t count, engine::Random& random);

// The directions of the track from its start tile and the start set's destination tile: along
// the track, only across and only up or down, each of length 1 (zero when shorter than 1e-5).
struct Directions {
  engine::ui::Vec2 straight, right, bottom;
};
Directions DirectionsOf(engine::ui::Vec2 startTile, engine::ui::Vec2 startSetDestination);

struct Track {
  engine::SceneObject* root = nullptr;
  std::vector<RunGameTileSet*> sets;  // start, patterns, destination
  RunGameTile* startTile = nullptr;
  RunGameTile* endTile = nullptr;
  Directions directions;
};

// A tile set of the named template, taken from the pool; nullptr when there is none.
using TakeSet = std::function<RunGameTileSet*(const std::string& name)>;

// Builds the track under `popup` (the root placed second among its children); none, with a log
// line, when no start or destination set could be taken.
std::optional<Track> Build(engine::SceneObject& popup, const RunGameSettings& settings,
                           int32_t patterns, engine::Random& random, const TakeSet& take);

// The sets taken from the run game's pool (ResourceManager, Prefab_UI_Rungame).
TakeSet PoolSets();

}  // namespace RunTrack
