/*
 * Assembles a whole track under a new root in the popup. Build takes the start and destination
 * sets, draws the kinds between them and takes a set for each, then chains them, each placed from
 * the destination tile of the one before. Sets come through the TakeSet callable, for which
 * PoolSets supplies the resource pool. TakePrepared prepares each set on arrival, since placing
 * and the directions need its start and destination tiles.
 */
#include "screens/minigames/run/RunTrack.h"

#include <cmath>

#include "core/AssetBundleType.h"
#include "core/ResourceManager.h"
#include "engine/base/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "screens/minigames/run/RunGameTile.h"
#include "screens/minigames/run/RunGameTileSet.h"

namespace RunTrack {

namespace {

using Vec2 = engine::ui::Vec2;

// A vector of almost no length gives zero instead of a division by zero; (3, 4) gives (0.6, 0.8).
Vec2 Normalized(Vec2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length <= 1e-5f ? Vec2{} : Vec2{v.x / length, v.y / length};
}

// A set of the kind, prepared; a set too short to be placed is given back and another tried.
RunGameTileSet* TakePrepared(std::string_view prefix, int32_t count, engine::Random& random,
                             const TakeSet& take, engine::SceneObject& root,
                             int32_t crossSelectCount) {
  // The first draw is the template's; the others look for one that can be placed.
  std::string name = PickName(prefix, count, random);
  // Pass 0 uses the random name, later passes go through the numbers 1 to count in order. With a
  // count of 2 and a draw of 2 the tries are 2, 1, 2, so the drawn template can come up twice.
  for (int32_t tried = 0; tried <= count; ++tried) {
    if (tried > 0) name = std::string(prefix) + std::to_string(tried);
    RunGameTileSet* set = take(name);
    if (!set) continue;
    // Parented before Initialize, which resets the local position and scale and so places the set
    // at the root's origin.
    set->object().set_parent(&root, false);
    set->Initialize(crossSelectCount);
    if (set->StepCount() > 0) return set;
    engine::log::warning("run game: tile set " + name + " has " +
                         std::to_string(set->TileList.size()) + " tiles, fewer than 6; not used");
    // Hidden and handed back, so that a rejected set neither shows nor stays out of the pool.
    set->object().set_active(false);
    ResourceManager::Instance()->ReturnObjectToPool(&set->object());
  }
  return nullptr;
}

}  // namespace

// A cross line is always followed by a straight line, so two forks never touch. That forced entry
// draws no random number, so the number of draws depends on the kinds that come up.
std::vector<RunPatternType> Patterns(int32_t n, engine::Random& random) {
  std::vector<RunPatternType> out;
  for (int32_t i = 0; i < n; ++i) {
    if (!out.empty() && out.back() == RunPatternType::CROSSLINE) {
      out.push_back(RunPatternType::STRAIGHTLINE);
      continue;
    }
    out.push_back(random.range(0, 2) == 1 ? RunPatternType::STRAIGHTLINE
                                          : RunPatternType::CROSSLINE);
  }
  return out;
}

std::string PickName(std::string_view prefix, int32_t count, engine::Random& random) {
  // The upper bound is exclusive: a count of 2 gives 1 or 2.
  return std::string(prefix) + std::to_string(random.range(1, count + 1));
}

// Points from the set's destination back to its start, the way the track scrolls under the runner.
// For a set reaching (1000, -500) from its start, v is (-1000, 500), and the results are about
// (-0.89, 0.45), (-1, 0) and (0, 1).
Directions DirectionsOf(Vec2 startTile, Vec2 startSetDestination) {
  const Vec2 v = startTile - startSetDestination;
  return {Normalized(v), Normalized({v.x, 0}), Normalized({0, v.y})};
}

std::optional<Track> Build(engine::SceneObject& popup, const RunGameSettings& settings,
                           int32_t patterns, engine::Random& random, const TakeSet& take) {
  Track track;
  engine::SceneObject* root = popup.world().create_object(std::string(kRootName), &popup);
  root->add_component<engine::ui::RectTransform>();
  root->set_sibling_index(1);
  root->transform().set_local_scale({1, 1, 1});
  root->transform().set_local_position({settings.UnitPositionX, 0, 0});
  track.root = root;

  const int32_t cross = settings.CrossSelectCount;
  // The start and the destination are picked first, then the patterns.
  RunGameTileSet* start =
      TakePrepared(settings.StartpointName, settings.StartpointCount, random, take, *root, cross);
  RunGameTileSet* destination =
      TakePrepared(settings.DestinationName, settings.DestinationCount, random, take, *root, cross);
  // Both ends are required, as the first and last tile of the track come from them; a middle set
  // that cannot be had only shortens it.
  if (!start || !destination) {
    engine::log::warning("run game: no start-point or destination tile set; no track");
    popup.world().destroy(root);
    return std::nullopt;
  }
  track.sets.push_back(start);
  // The kinds are all drawn before the loop picks the first template. With a seeded generator,
  // changing this order would change the track.
  for (RunPatternType kind : Patterns(patterns, random)) {
    const bool straight = kind == RunPatternType::STRAIGHTLINE;
    RunGameTileSet* set = straight
                              ? TakePrepared(settings.StraightlineName, settings.StraightlineCount,
                                             random, take, *root, cross)
                              : TakePrepared(settings.CrosslineName, settings.CrosslineCount,
                                             random, take, *root, cross);
    if (set) track.sets.push_back(set);
  }
  track.sets.push_back(destination);

  // Every set after the first one step beyond the previous set's destination tile.
  for (size_t i = 1; i < track.sets.size(); ++i) {
    RunGameTileSet* previous = track.sets[i - 1];
    // The destination set was parented before the sets between, so the sibling order is put back
    // into track order here.
    track.sets[i]->object().set_sibling_index(static_cast<int>(i));
    track.sets[i]->SetTilesPositionWithStartpoint(previous->DestinationTile->TransformPosition());
  }
  track.startTile = start->StartpointTile.get();
  track.endTile = destination->DestinationTile.get();
  track.directions = DirectionsOf(track.startTile->TransformPosition(),
                                  start->DestinationTile->TransformPosition());
  // Only the first two sets start out shown; the rest are placed but inactive.
  for (size_t i = 0; i < track.sets.size(); ++i) track.sets[i]->object().set_active(i < 2);
  return track;
}

// Wraps the pool lookup by template name; Build itself depends only on the callable, so sets can
// also come from another source.
TakeSet PoolSets() {
  return [](const std::string& name) {
    return ResourceManager::Instance()->GetObjectFromPool<RunGameTileSet>(
        AssetBundleType::Prefab_UI_Rungame, name, true, 1);
  };
}

}  // namespace RunTrack
