#pragma once
// One decided race of the race mini game: the runner of each track, the blocks of each track,
// the speed factors of each track, the finishing order and the finishing times. The game server
// sends it for a race replay, and the race simulator builds one from a seed.
//
// The JSON keys are capitalised as the server sends them, and every map is keyed by the track
// index (the JSON object's keys parsed as integers). The containers are plain values, so a new
// record, and a reply that leaves a key out, has every container empty rather than absent.

#include <cstdint>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/io/json.h"
#include "model/RaceTileType.h"

#define ZK_FIELDS_RunRaceResultData(F, W) \
  F(UnitMap, Unit, {})                    \
  F(TileMap, Tile, {}) F(SpeedMap, Speed, {}) F(std::vector<int32_t>, Rank, {}) F(TimeMap, Time, {})
struct RunRaceResultData {
  // Track index to the unit table id of its runner.
  using UnitMap = engine::OrderedMap<int32_t, int32_t>;
  // Track index to the kind of each of its blocks, from the start block to the finish block.
  using TileMap = engine::OrderedMap<int32_t, std::vector<RaceTileType>>;
  // Track index to its speed factors, one per speed segment.
  using SpeedMap = engine::OrderedMap<int32_t, std::vector<float>>;
  // Track index to its runner's finishing time in seconds.
  using TimeMap = engine::OrderedMap<int32_t, float>;

  ENGINE_FIELDS(RunRaceResultData, ZK_FIELDS_RunRaceResultData)

  // The number of tracks (entries of Tile).
  int32_t GetPlayers() const;
  // The number of blocks of track 0, 0 when there is no such track; every track is expected to
  // have as many.
  int32_t GetBlockCount() const;
  // Empties all five containers.
  void Clear();
};
