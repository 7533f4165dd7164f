#pragma once
// A whole race built from a seed, in the form the game server sends for a replay: the runners
// drawn from the heroes, each track's blocks drawn from the race tile table's weights and limits,
// each track's speed factors drawn from the race acceleration table, and then every runner run in
// fixed steps of 0.02 seconds along a straight track for its finishing time and the finishing
// order. The movement is the replay's (block entry with the block's offset, the two timed speed
// phases, the speed segments), measured as a distance instead of screen positions.
//
// All randomness comes from one seeded generator (core/SeededRandom.h), drawn in a fixed order:
// the runners by track, then each track's blocks in order, track by track, then each track's speed
// factors segment by segment (rejected draws included), track by track. The same seed, tables and
// configuration give the same record.
//
// Tables and configuration outside the simulation's bounds (too few heroes for the field, no
// block to lay, no speed segment, speed rows whose limits cannot fill a track's segments, a field
// that never reaches the finish) give an empty record and a log line instead of a race.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/SeededRandom.h"
#include "model/content/race/RunRaceResultData.h"
#include "tables/registry/Index.h"
#include "tables/rows/RaceRelationRunTables.h"

class RaceSimulrator {
 public:
  // Seconds per step.
  static constexpr float kMoveFrameSpeed = 0.02f;
  // Draws of one speed factor before the speed rows count as unable to fill a segment.
  static constexpr int32_t kMaxSpeedDraws = 10000;
  // Steps of one runner before the field counts as never reaching the finish.
  static constexpr int64_t kMaxSteps = 1000000;

  int32_t nMaxSpeedCount = 0;   // blocks per speed segment
  int32_t nBlockCount = 0;      // blocks per track
  int32_t nTrapBlockCount = 0;  // blocks of kinds other than NORMAL the table allows
  RunRaceResultData data;       // the race
  // The acceleration rows, taken from the tables when the simulator is made.
  TableManager::Rows<TableData::TableData_Raceaccel> RunAccelData;

  RaceSimulrator();

  // Refills the record from scratch for a seed: the runners, the tracks and the speed factors.
  // False, with an empty record and a log line, outside the simulation's bounds.
  bool Setup(int32_t seed);
  // Runs every runner of the last successful Setup and adds the times and the finishing order
  // (by time, ties in track order). The order is emptied only by Setup: timing one setup twice
  // lists the runners twice. False, with an empty record and a log line, for a field that never
  // reaches the finish; nothing after a failed Setup.
  bool CalulationTime();
  const RunRaceResultData& GetResult() const { return data; }

  // The tables and configuration, read anew at each use: the race tile rows in table order,
  // "Race.BlockInterval" and "Race.DefaultSpeed" as real numbers (0 when missing or not a
  // number), "Race.MaxPlayer" and "Race.AccelTerm" (-1 when missing).
  static const TableManager::Rows<TableData::TableData_Racetile>& RunTileData();
  static float BlockInterval();
  static int32_t JoinPlayer();
  float MaxDistance() const { return BlockInterval() * static_cast<float>(nBlockCount); }
  static float OriginSpeed();
  static float MoveFrameSpeed() { return kMoveFrameSpeed; }
  static int32_t SplitAccelInterval();

  // The weighted choices of one draw r in [0, 1), as the rows stand in table order. A tile row is
  // chosen at the first row whose weight is positive, that is still open (under its limit on the
  // track) and whose running sum of weights (every row's, the skipped ones' too) reaches
  // total × r; a speed row at the first whose running sum reaches it. Without such a row, row 0.
  static size_t PickTile(const std::vector<float>& percents, const std::vector<bool>& open,
                         double r);
  static size_t PickSpeed(const std::vector<float>& percents, double r);

 private:
  bool SetupRunner(SeededRandom& random);
  bool SetupTile(SeededRandom& random);
  bool SetupSpeed(SeededRandom& random);
  // One tile draw for a track: its result, after appending what a placement of several blocks
  // lays before it.
  RaceTileType GetRandomTile(SeededRandom& random, std::vector<RaceTileType>& track) const;
  // One accepted speed factor for a track; false when the rows cannot give one.
  bool GetRandomSpeed(SeededRandom& random, const std::vector<float>& track, float* speed) const;
  bool Fail(const std::string& why);

  bool bIsSetup = false;
};
