/*
 * Checks how numbered path files are loaded from the map-data bundle and how the text of one file
 * becomes PathData rows. The loading tests pack a real bundle into the temporary shipped folder
 * and then construct a PathGroup, which loads in its constructor, so the bundle has to exist
 * first. The parsing cases hand text straight to the static ParsePathText and need neither folders
 * nor a bundle. A last test pins the defaults of SystemData.
 */
#include "core/PathGroup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/SystemData.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/io/paths.h"
#include "support/PathsWorld.h"

namespace {

// A world with temporary folders, where the test ships the map-data bundle.
class PathGroupTest : public testsupport::PathsWorld {
 protected:
  // A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
  // runs on without a bundle.
  void MapBundle(const std::vector<engine::BundleFile>& files) {
    ASSERT_TRUE(engine::pack_bundle(paths().shipped / "AssetBundle" / "mapdata.pak", files).ok());
  }
};

// Fills the second line of a path file. The parser drops that line whatever it holds, so it need
// not match the order or number of the columns.
constexpr const char* kTypes = "int,float,float,float\n";

TEST_F(PathGroupTest, LoadsTheMapsZeroToTheCountAndSkipsMissingFiles) {
  const std::string header = std::string("Index,X,Y,Offset\n") + kTypes;
  MapBundle({
      {"1", "text", "csv", header + "1,0.5,-2,0.25\n2,3,4,0\n"},
      {"2", "text", "csv", header + "7,1.5,2.5,3.5\n"},
      {"4", "text", "csv", header + "1,1,1,1\n"},    // past the count: never loaded
      {"3", "text", "bytes", header + "1,1,1,1\n"},  // not a csv asset
  });
  // The count is inclusive: 3 tries the maps 0, 1, 2 and 3. Map 0 is absent and 3 is no csv, which
  // leaves 1 and 2.
  const PathGroup group(3);
  EXPECT_EQ(group.GetPathData(0), nullptr);
  EXPECT_EQ(group.GetPathData(3), nullptr);
  EXPECT_EQ(group.GetPathData(4), nullptr);
  EXPECT_EQ(group.GetPathData(-1), nullptr);
  // A map that could not be loaded gets no entry at all, not an entry with a null list.
  EXPECT_EQ(group.DataList.size(), 2u);

  const auto one = group.GetPathData(1);
  ASSERT_NE(one, nullptr);
  ASSERT_EQ(one->size(), 2u);
  EXPECT_EQ((*one)[0].Index, 1);
  EXPECT_FLOAT_EQ((*one)[0].X, 0.5f);
  EXPECT_FLOAT_EQ((*one)[0].Y, -2.0f);
  EXPECT_FLOAT_EQ((*one)[0].Offset, 0.25f);
  EXPECT_EQ((*one)[1].Index, 2);  // file order
  const auto two = group.GetPathData(2);
  ASSERT_NE(two, nullptr);
  ASSERT_EQ(two->size(), 1u);
  EXPECT_EQ((*two)[0].Index, 7);
  EXPECT_FLOAT_EQ((*two)[0].Offset, 3.5f);
}

TEST_F(PathGroupTest, NegativeCountOrNoBundleLoadsNothing) {
  // Has to run before MapBundle, while the shipped folder still lacks the bundle.
  EXPECT_TRUE(PathGroup(5).DataList.empty());  // no map-data bundle at all
  MapBundle({{"0", "text", "csv", std::string("Index,X,Y,Offset\n") + kTypes + "1,1,1,1\n"}});
  // The bundle now holds map 0, so an empty list here comes from the count alone; a count of 0
  // does load that map.
  EXPECT_TRUE(PathGroup(-1).DataList.empty());
  EXPECT_NE(PathGroup(0).GetPathData(0), nullptr);
}

TEST(PathGroupParse, RowsOfAPathFile) {
  struct Point {
    int32_t index;
    float x, y, offset;
  };
  struct Case {
    const char* name;
    std::string text;
    // Keeps a null result apart from an empty list: a file with only a header gives a list without
    // rows, a file without a needed column gives null.
    bool none;                  // the file gives no list
    std::vector<Point> points;  // otherwise
  };
  const std::string types = kTypes;
  // Columns are found by their header name, and a quoted cell may hold a comma. An empty cell is
  // treated by column: an empty Index reads as 0, while the empty Offset in "3,3,3," costs the
  // whole row.
  const Case cases[] = {
      {"plain rows, CR LF",
       "Index,X,Y,Offset\r\n" + types + "1,1.5,2,3\r\n2,4,5,6\r\n",
       false,
       {{1, 1.5f, 2, 3}, {2, 4, 5, 6}}},
      {"columns in another order, extra column",
       "Offset,Note,Y,X,Index\n" + types + "9,\"a,b\",2,1,5\n",
       false,
       {{5, 1, 2, 9}}},
      {"the second line is never data",
       "Index,X,Y,Offset\n1,1,1,1\n2,2,2,2\n",
       false,
       {{2, 2, 2, 2}}},
      {"header only", "Index,X,Y,Offset\n", false, {}},
      {"a short row is skipped",
       "Index,X,Y,Offset\n" + types + "1,1,1\n2,2,2,2\n",
       false,
       {{2, 2, 2, 2}}},
      {"a cell that is no number skips its row",
       "Index,X,Y,Offset\n" + types + "1,abc,1,1\nx,1,1,1\n3,3,3,\n4,4,4,4\n",
       false,
       {{4, 4, 4, 4}}},
      {"an empty index reads as 0",
       "Index,X,Y,Offset\n" + types + ",1,2,3\n",
       false,
       {{0, 1, 2, 3}}},
      {"a missing column gives no list", "Index,X,Y\n" + types + "1,1,1\n", true, {}},
      {"an empty file gives no list", "", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SharedList<PathData> points = PathGroup::ParsePathText(c.text, "0.csv");
    if (c.none) {
      EXPECT_EQ(points, nullptr);
      continue;
    }
    ASSERT_NE(points, nullptr);
    // Fatal, because the loop below indexes both lists by the expected size.
    ASSERT_EQ(points->size(), c.points.size());
    for (size_t i = 0; i < c.points.size(); ++i) {
      EXPECT_EQ((*points)[i].Index, c.points[i].index) << i;
      EXPECT_FLOAT_EQ((*points)[i].X, c.points[i].x) << i;
      EXPECT_FLOAT_EQ((*points)[i].Y, c.points[i].y) << i;
      EXPECT_FLOAT_EQ((*points)[i].Offset, c.points[i].offset) << i;
    }
  }
}

TEST(SystemData, SoundOnAtHalfVolumeByDefault) {
  const SystemData data;
  EXPECT_TRUE(data.BGMEnable);
  EXPECT_TRUE(data.SFXEnable);
  EXPECT_FLOAT_EQ(data.BGMVolume, 0.5f);
  EXPECT_FLOAT_EQ(data.SFXVolume, 0.5f);
}

}  // namespace
