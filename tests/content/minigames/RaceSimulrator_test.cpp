// The race simulation from a seed: the weighted picks of the tile and speed rows, the block counts
// and tracks the tile table gives, the fixed order of the draws (runners, each track's blocks,
// each track's speed factors with the rejected draws), the speed segments and phases of the
// timing with its finishing order, one record per seed, and the bounds outside which the
// simulation gives an empty record.

#include "content/minigames/RaceSimulrator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/SeededRandom.h"
#include "engine/base/log.h"
#include "engine/io/json.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"

namespace {

using Kind = RaceTileType;
using Kinds = std::vector<Kind>;

struct SimTile {
  const char* type;
  float percent;
  int32_t limit, interval;
  float beginTime = 0, beginSpeed = 0, finishTime = 0, finishSpeed = 0;
};
struct SimAccel {
  float speed, percent;
  int32_t limit;
};
struct SimHero {
  int32_t id, grade;
  bool enable = true;
};

// The example of the tile table: 26 blocks a track, at most 3 of them ICE.
const std::vector<SimTile> kExampleTiles = {
    {"START", 0, 0, 1}, {"NORMAL", 50, 20, 1}, {"ICE", 30, 3, 2}, {"FINISH", 0, 0, 1}};
// Heroes 11 to 16 can run; 17 has grade 1 and 18 is disabled.
const std::vector<SimHero> kHeroes = {{11, 3}, {12, 2}, {13, 4}, {14, 3},
                                      {15, 5}, {16, 3}, {17, 1}, {18, 3, false}};

class RaceSimulation : public testsupport::SingletonWorld {
 protected:
  void TearDown() override {
    if (listener_) engine::log::remove_listener(listener_);
    SingletonWorld::TearDown();
  }
  void Load(const std::vector<SimTile>& tiles, const std::vector<SimAccel>& accels,
            std::vector<std::pair<std::string, std::string>> config = {},
            const std::vector<SimHero>& heroes = kHeroes) {
    auto group = registrytest::MakeMinimalGroup();
    std::vector<std::pair<std::string, std::string>> rows = {{"Race.MaxPlayer", "3"},
                                                             {"Race.BlockInterval", "10"},
                                                             {"Race.DefaultSpeed", "100"},
                                                             {"Race.AccelTerm", "3"}};
    for (const auto& given : config) {
      const auto same = std::find_if(rows.begin(), rows.end(),
                                     [&](const auto& row) { return row.first == given.first; });
      if (same != rows.end()) rows.erase(same);
      rows.push_back(given);
    }
    registrytest::AddConfigRows(*group, rows);
    int32_t index = 1;
    for (const SimTile& t : tiles) {
      auto row = registrytest::AddRow(group->RaceTileTable);
      row->Index = index++;
      row->TileType = t.type;
      row->Percent = t.percent;
      row->Limit = t.limit;
      row->Interval = t.interval;
      row->BeginTileTime = t.beginTime;
      row->BeginSpeedValue = t.beginSpeed;
      row->FinishTileTime = t.finishTime;
      row->FinishSpeedValue = t.finishSpeed;
    }
    index = 1;
    for (const SimAccel& a : accels) {
      auto row = registrytest::AddRow(group->RaceAccelTable);
      row->Index = index++;
      row->Speed = a.speed;
      row->Percent = a.percent;
      row->Limit = a.limit;
    }
    for (const SimHero& h : heroes) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = row->ID = h.id;
      row->UnitType = "HERO";
      row->Enable = h.enable;
      row->INITGrade = h.grade;
    }
    const engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
    listener_ = engine::log::add_listener(
        [this](engine::log::Level, std::string_view line) { lines_.emplace_back(line); });
  }
  static const Kinds& TrackOf(const RaceSimulrator& sim, int32_t k) {
    static const Kinds none;
    const Kinds* track = sim.GetResult().Tile.find(k);
    return track ? *track : none;
  }
  // The float sum of n steps of 0.02 seconds.
  static float StepsTime(int n) {
    float time = 0.0f;
    for (int i = 0; i < n; ++i) time += RaceSimulrator::kMoveFrameSpeed;
    return time;
  }

  uint64_t listener_ = 0;
  std::vector<std::string> lines_;
};

TEST(RaceSimulatorPicks, ATileRowIsTheFirstOpenWeightedRowWhoseRunningSumReachesThePoint) {
  // START 0, NORMAL 50, ICE 30, JUMP 20, FINISH 0: total 100.
  const std::vector<float> percents = {0, 50, 30, 20, 0};
  const std::vector<bool> open = {true, true, true, true, true};
  const std::vector<bool> iceFull = {true, true, false, true, true};
  const std::vector<bool> allFull = {true, false, false, false, true};
  const struct {
    const char* what;
    const std::vector<bool>& open;
    double r;
    size_t row;
  } cases[] = {
      {"the point 0 skips the weightless first row", open, 0.0, 1},
      {"inside NORMAL's share", open, 0.3, 1},
      {"on NORMAL's running sum", open, 0.5, 1},
      {"just past it: ICE", open, 0.5000001, 2},
      {"inside JUMP's share", open, 0.95, 3},
      {"ICE at its limit: the next open row reaching the point", iceFull, 0.6, 3},
      {"a full row before the point is not taken back", iceFull, 0.3, 1},
      {"no open row: the first row", allFull, 0.6, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RaceSimulrator::PickTile(percents, c.open, c.r), c.row) << c.what;
}

TEST(RaceSimulatorPicks, ASpeedRowIsTheFirstWhoseRunningSumReachesThePoint) {
  const std::vector<float> percents = {60, 0, 40};
  const struct {
    double r;
    size_t row;
  } cases[] = {{0.0, 0}, {0.6, 0}, {0.61, 2}, {0.99, 2}};
  for (const auto& c : cases) EXPECT_EQ(RaceSimulrator::PickSpeed(percents, c.r), c.row) << c.r;
  EXPECT_EQ(RaceSimulrator::PickSpeed({}, 0.5), 0u);
}

TEST_F(RaceSimulation, TheTileTableGivesTheBlockCountsAndEveryTracksShape) {
  Load(kExampleTiles, {{1.0f, 100, 3}});
  for (int32_t seed : {1, 7, 42, 1000, -5}) {
    SCOPED_TRACE(seed);
    RaceSimulrator sim;
    ASSERT_TRUE(sim.Setup(seed));
    EXPECT_EQ(sim.nBlockCount, 26);
    EXPECT_EQ(sim.nTrapBlockCount, 3);
    EXPECT_EQ(sim.nMaxSpeedCount, 8);
    EXPECT_EQ(sim.MaxDistance(), 260.0f);
    ASSERT_EQ(sim.GetResult().Tile.size(), 3u);
    const auto ices = [](const Kinds& t) { return std::count(t.begin(), t.end(), Kind::ICE); };
    std::vector<int32_t> units;
    for (int32_t k = 0; k < 3; ++k) {
      const Kinds& track = TrackOf(sim, k);
      ASSERT_EQ(track.size(), 26u) << k;
      EXPECT_EQ(track[0], Kind::START);
      EXPECT_EQ(track[1], Kind::NORMAL);
      EXPECT_EQ(track.back(), Kind::FINISH);
      EXPECT_LE(ices(track), 3);
      // Every ICE but one right before the finish is followed by a plain block.
      for (size_t j = 0; j + 2 < track.size(); ++j)
        if (track[j] == Kind::ICE) EXPECT_EQ(track[j + 1], Kind::NORMAL) << k << ":" << j;
      // A draw on ICE's share once ICE is at its limit finds no row and takes the first, START.
      for (size_t j = 2; j + 1 < track.size(); ++j)
        EXPECT_TRUE(track[j] == Kind::NORMAL || track[j] == Kind::ICE ||
                    (track[j] == Kind::START && ices(track) == 3))
            << k << ":" << j;
      units.push_back(*sim.GetResult().Unit.find(k));
      ASSERT_NE(sim.GetResult().Speed.find(k), nullptr);
      EXPECT_EQ(sim.GetResult().Speed.find(k)->size(), 3u);
    }
    // Three different heroes of grade 2 and above, enabled.
    std::sort(units.begin(), units.end());
    EXPECT_EQ(std::unique(units.begin(), units.end()), units.end());
    for (int32_t unit : units) EXPECT_TRUE(unit >= 11 && unit <= 16) << unit;
  }
  EXPECT_TRUE(lines_.empty());
}

TEST_F(RaceSimulation, TheDrawsComeInTheOrderRunnersBlocksThenSpeedsWithRejections) {
  // Only plain blocks with weight: 10 blocks, 8 tile draws a track. Speed 1 is likely but allowed
  // once a track; speed 2 is allowed three times.
  Load({{"START", 0, 0, 1}, {"NORMAL", 100, 10, 1}, {"FINISH", 0, 0, 1}},
       {{1.0f, 90, 1}, {2.0f, 10, 3}});
  constexpr int32_t kSeed = 20240301;
  RaceSimulrator sim;
  ASSERT_TRUE(sim.Setup(kSeed));

  SeededRandom mirror(kSeed);
  std::vector<int32_t> candidates = {11, 12, 13, 14, 15, 16};
  for (int32_t k = 0; k < 3; ++k) {
    const int32_t i = mirror.Next(static_cast<int32_t>(candidates.size()));
    EXPECT_EQ(*sim.GetResult().Unit.find(k), candidates[static_cast<size_t>(i)]) << k;
    candidates.erase(candidates.begin() + i);
  }
  for (int32_t k = 0; k < 3; ++k) {
    EXPECT_EQ(TrackOf(sim, k),
              (Kinds{Kind::START, Kind::NORMAL, Kind::NORMAL, Kind::NORMAL, Kind::NORMAL,
                     Kind::NORMAL, Kind::NORMAL, Kind::NORMAL, Kind::NORMAL, Kind::FINISH}));
    for (int d = 0; d < 8; ++d) mirror.NextDouble();
  }
  int rejected = 0;
  for (int32_t k = 0; k < 3; ++k) {
    std::vector<float> expected;
    for (int32_t segment = 0; segment < 3; ++segment) {
      for (;;) {
        const float speed = mirror.NextDouble() * 100.0 <= 90.0 ? 1.0f : 2.0f;
        const auto taken = std::count(expected.begin(), expected.end(), speed);
        if (taken < (speed == 1.0f ? 1 : 3)) {
          expected.push_back(speed);
          break;
        }
        ++rejected;
      }
    }
    EXPECT_EQ(*sim.GetResult().Speed.find(k), expected) << k;
  }
  EXPECT_GT(rejected, 0) << "the seed makes the speed draws reject some";
}

TEST_F(RaceSimulation, RunnersRunInStepsThroughSegmentsAndPhasesAndRankByTime) {
  // 26 plain blocks; SLOW halves the speed for 0.1 s, then doubles it for 0.1 s.
  Load({{"START", 0, 0, 1},
        {"NORMAL", 100, 26, 1},
        {"FINISH", 0, 0, 1},
        {"SCREAM", 0, 0, 1, 0.1f, 0.5f, 0.1f, 2.0f}},
       {{1.0f, 100, 3}});
  RaceSimulrator sim;
  ASSERT_TRUE(sim.Setup(3));
  ASSERT_EQ(sim.nBlockCount, 26);
  Kinds plain = TrackOf(sim, 0);
  Kinds slow = plain;
  slow[1] = Kind::SCREAM;
  // Track 0 plain at factor 1: 2 units a step, 130 steps. Track 1 at factors 1, 2 and 4 from
  // blocks 0, 8 and 16: 40 steps to block 8, block 16 entered at step 61, the rest at 8 a step.
  // Track 2 plain but slowed: 5 steps at 1, 4 at 4, the rest at 2: 129 steps.
  sim.data.Tile.insert_or_assign(2, slow);
  sim.data.Speed.insert_or_assign(0, std::vector<float>{1, 1, 1});
  sim.data.Speed.insert_or_assign(1, std::vector<float>{1, 2, 4});
  sim.data.Speed.insert_or_assign(2, std::vector<float>{1, 1, 1});
  ASSERT_TRUE(sim.CalulationTime());
  const RunRaceResultData& record = sim.GetResult();
  EXPECT_EQ(*record.Time.find(0), StepsTime(130));
  EXPECT_NEAR(*record.Time.find(0), 2.6f, 1e-5f);
  EXPECT_EQ(*record.Time.find(1), StepsTime(73));
  EXPECT_EQ(*record.Time.find(2), StepsTime(129));
  EXPECT_EQ(record.Rank, (std::vector<int32_t>{1, 2, 0}));

  // Equal times keep the track order; timing the same setup again replaces the order.
  sim.data.Tile.insert_or_assign(2, plain);
  sim.data.Speed.insert_or_assign(1, std::vector<float>{1, 1, 1});
  ASSERT_TRUE(sim.CalulationTime());
  EXPECT_EQ(record.Rank, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(record.Time.size(), 3u);
}

TEST_F(RaceSimulation, OneSeedGivesOneRecordAndAnotherSeedAnother) {
  Load(kExampleTiles, {{1.0f, 50, 2}, {1.2f, 30, 2}, {0.8f, 20, 2}});
  const auto run = [](int32_t seed) {
    RaceSimulrator sim;
    EXPECT_TRUE(sim.Setup(seed));
    EXPECT_TRUE(sim.CalulationTime());
    return engine::json::encode(sim.GetResult());
  };
  const std::string first = run(99);
  EXPECT_EQ(run(99), first);
  EXPECT_NE(run(100), first);
  // Setup starts over: a second setup of the same simulator gives the same record.
  RaceSimulrator sim;
  ASSERT_TRUE(sim.Setup(99));
  ASSERT_TRUE(sim.CalulationTime());
  ASSERT_TRUE(sim.Setup(99));
  ASSERT_TRUE(sim.CalulationTime());
  EXPECT_EQ(engine::json::encode(sim.GetResult()), first);
  EXPECT_EQ(sim.GetResult().Rank.size(), 3u);
}

TEST_F(RaceSimulation, OutsideItsBoundsTheSimulationGivesAnEmptyRecordAndALogLine) {
  const std::vector<SimAccel> accel = {{1.0f, 100, 3}};
  const struct {
    const char* what;
    std::vector<SimTile> tiles;
    std::vector<SimAccel> accels;
    std::vector<std::pair<std::string, std::string>> config;
    std::vector<SimHero> heroes;
    const char* logged;  // a part of the line
    bool atTiming = false;
  } cases[] = {
      {"too few heroes for the field",
       kExampleTiles,
       accel,
       {},
       {{11, 3}, {12, 3}, {17, 1}},
       "2 heroes can run in a field of 3"},
      {"no field", kExampleTiles, accel, {{"Race.MaxPlayer", "0"}}, kHeroes, "no field"},
      {"no block to lay",
       {{"START", 0, 0, 1}, {"FINISH", 0, 0, 1}},
       accel,
       {},
       kHeroes,
       "0 blocks per track"},
      {"no speed segment", kExampleTiles, accel, {{"Race.AccelTerm", "0"}}, kHeroes, "no segment"},
      {"no acceleration row", kExampleTiles, {}, {}, kHeroes, "no row"},
      {"limits that cannot fill a track's segments",
       kExampleTiles,
       {{1.0f, 100, 2}},
       {},
       kHeroes,
       "cannot fill segment 2 of track 0"},
      {"an open row that is never drawn",
       kExampleTiles,
       {{1.0f, 100, 1}, {2.0f, 0, 3}},
       {},
       kHeroes,
       "cannot fill segment 1 of track 0"},
      {"a speed that never reaches the finish",
       kExampleTiles,
       accel,
       {{"Race.DefaultSpeed", "0"}},
       kHeroes,
       "has not finished",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (listener_) engine::log::remove_listener(listener_);
    listener_ = 0;
    lines_.clear();
    Load(c.tiles, c.accels, c.config, c.heroes);
    RaceSimulrator sim;
    const bool setup = sim.Setup(5);
    EXPECT_EQ(setup, c.atTiming);
    if (setup) EXPECT_FALSE(sim.CalulationTime());
    EXPECT_TRUE(sim.GetResult().Unit.empty());
    EXPECT_TRUE(sim.GetResult().Tile.empty());
    EXPECT_TRUE(sim.GetResult().Rank.empty());
    ASSERT_EQ(lines_.size(), 1u);
    EXPECT_NE(lines_[0].find(c.logged), std::string::npos) << lines_[0];
    // Nothing is timed after a failed set-up.
    EXPECT_FALSE(sim.CalulationTime());
  }
}

}  // namespace
