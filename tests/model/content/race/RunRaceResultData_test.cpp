// A decided race: its track count, its block count and emptying it for a new race.

#include "model/content/race/RunRaceResultData.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Tiles = std::vector<RaceTileType>;

TEST(RunRaceResultData, TracksBlocksAndClear) {
  RunRaceResultData race;
  EXPECT_EQ(race.GetPlayers(), 0);
  EXPECT_EQ(race.GetBlockCount(), 0);

  race.Unit.insert_or_assign(1, 1301);
  race.Tile.insert_or_assign(1, Tiles{RaceTileType::START, RaceTileType::FINISH});
  EXPECT_EQ(race.GetPlayers(), 1);
  EXPECT_EQ(race.GetBlockCount(), 0);  // the count is read from track 0, which is missing

  race.Unit.insert_or_assign(0, 1203);
  race.Tile.insert_or_assign(
      0, Tiles{RaceTileType::START, RaceTileType::ICE, RaceTileType::JUMP, RaceTileType::FINISH});
  race.Speed.insert_or_assign(0, std::vector<float>{1.25f, 0.5f});
  race.Rank = {0, 1};
  race.Time.insert_or_assign(0, 11.75f);
  EXPECT_EQ(race.GetPlayers(), 2);
  EXPECT_EQ(race.GetBlockCount(), 4);

  race.Clear();
  EXPECT_TRUE(race.Unit.empty());
  EXPECT_TRUE(race.Tile.empty());
  EXPECT_TRUE(race.Speed.empty());
  EXPECT_TRUE(race.Rank.empty());
  EXPECT_TRUE(race.Time.empty());
  EXPECT_EQ(race.GetPlayers(), 0);
  EXPECT_EQ(race.GetBlockCount(), 0);
}

}  // namespace
