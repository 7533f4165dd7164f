// The housing grid's rules without a scene: a piece's stored and standing layer and its placement
// text, the floor lattice and its tiles, mirrored footprints, the place check on the manager's
// occupancy (ground furniture and carpets apart, off-lattice cells, the wall-ground rule), the
// edit state's looks, the sweep's targets, the end of a piece's work, the countdown's parts and
// the nearest-space search of a snap.

#include "content/housing/HousingPlacement.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/housing/HousingFixture.h"
#include "content/housing/HousingManager.h"
#include "support/SingletonWorld.h"

namespace {

using DH = DefineHousing;
using L = DH::LAYER;
using S = DH::HOUSING_STATE;
using W = DH::SWEEP;
using Point = DH::Point;
using Points = std::vector<Point>;
namespace Place = HousingPlacement;

// Builds state values through the manager's own conversion, so the tables below name states and
// don't rely on a state's numeric value. An event that combines several states, such as STATE_ADD
// with EDIT_WINDOW, is passed as one list.
int32_t StateBits(std::initializer_list<S> states) {
  return HousingManager::ConvertStateToValue(states);
}

// Follows one table row through three steps: the layer text gives the stored layer, the rotation
// may move it to the other wall, and the result is written as id, layer, x, y and mirror flag. The
// type is matched in any letter case, and an unknown or empty type falls back to HOUSING_OBJECT.
TEST(HousingPlacement, ALayerTypeStoresItsLayerAndTheMirrorPicksTheWallThePieceStandsOn) {
  const struct {
    const char* type;
    int32_t rot;
    // The stored layer comes from the table row alone, so a wall piece is stored as WALL_RIGHT
    // whatever its rotation. The standing layer is the one written into the text: the mirrored
    // wall piece writes 2 where the unmirrored one writes 3.
    L stored, standing;
    const char* snapText;
  } cases[] = {
      {"WALL", 1, L::WALL_RIGHT, L::WALL_LEFT, "57,2,-3,13,1"},
      {"wall", 0, L::WALL_RIGHT, L::WALL_RIGHT, "57,3,-3,13,0"},
      // Only a rotation of 1 mirrors.
      {"Wall", 2, L::WALL_RIGHT, L::WALL_RIGHT, "57,3,-3,13,0"},
      {"CARPET", 1, L::CARPET, L::CARPET, "57,4,-3,13,1"},
      {"Furniture", 0, L::HOUSING_OBJECT, L::HOUSING_OBJECT, "57,1,-3,13,0"},
      {"TILE", 0, L::ETC, L::ETC, "57,5,-3,13,0"},
      {"Shelf", 1, L::HOUSING_OBJECT, L::HOUSING_OBJECT, "57,1,-3,13,1"},
      {"", 0, L::HOUSING_OBJECT, L::HOUSING_OBJECT, "57,1,-3,13,0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " rot " + std::to_string(c.rot));
    TableData::TableData_Furniture row;
    row.FurnitureLayerType = c.type;
    const L stored = Place::StoredLayer(row);
    EXPECT_EQ(stored, c.stored);
    // The flag is worked out once and feeds both the layer and the last number of the text. That
    // is why rotation 2 on a wall gives layer 3 and a final 0, not a final 2.
    const bool mirrored = Place::IsReverseRot(c.rot);
    EXPECT_EQ(Place::EffectiveLayer(stored, mirrored), c.standing);
    EXPECT_EQ(Place::PlacementText(57, Place::EffectiveLayer(stored, mirrored), {-3, 13}, mirrored),
              c.snapText);
  }
  // Unsnapped, the stored location is written as it stands, whatever its rotation.
  ZKShare::Define::SHousingObjLocation loc;
  // The floor differs from the other fields so that its absence from the text shows: 2 for the
  // floor is left out, and the rest reads 57,3,4,6,2. Here the last number is the raw rotation,
  // not the 0 or 1 that a snapped piece writes.
  loc.floor = 2;
  loc.layer = 3;
  loc.x = 4;
  loc.y = 6;
  loc.rot = 2;
  EXPECT_EQ(Place::PlacementText(57, loc), "57,3,4,6,2");
}

// Reads FurnitureType, a different column from the FurnitureLayerType that decides the layer. An
// empty type is not a pattern.
TEST(HousingPlacement, PatternsAreFloorTilesAndWallpapersInAnyCase) {
  for (const auto& [type, pattern] : std::vector<std::pair<std::string, bool>>{{"Tile", true},
                                                                               {"WALLPAPER", true},
                                                                               {"wallPaper", true},
                                                                               {"Furniture", false},
                                                                               {"", false}}) {
    TableData::TableData_Furniture row;
    row.FurnitureType = type;
    EXPECT_EQ(Place::IsPatternRow(row), pattern) << type;
  }
}

TEST(HousingPlacement, TilesCoverTheirFourSpacesOnTheLatticeAndAreLaidRowByRow) {
  // The tile's point is doubled to reach the finer lattice of spaces, then its four spaces follow
  // at offsets (0, 0), (1, 1), (-1, 1) and (0, 2). For (-2, 3) the first is (-4, 6) and the last
  // (-4, 8). The order of the array is part of the comparison.
  EXPECT_EQ(Place::TileCover({0, 0}), (std::array<Point, 4>{{{0, 0}, {1, 1}, {-1, 1}, {0, 2}}}));
  EXPECT_EQ(Place::TileCover({-2, 3}),
            (std::array<Point, 4>{{{-4, 6}, {-3, 7}, {-5, 7}, {-4, 8}}}));
  for (const Point& covered : Place::TileCover({3, 5})) EXPECT_TRUE(Place::IsFloorPoint(covered));
  // The arguments are row, then column. The point is (column - row, column + row), so row 2 and
  // column 5 give (3, 7), while row 4 and column 1 give (-3, 5).
  EXPECT_EQ(Place::TilePoint(0, 0), (Point{0, 0}));
  EXPECT_EQ(Place::TilePoint(2, 5), (Point{3, 7}));
  EXPECT_EQ(Place::TilePoint(4, 1), (Point{-3, 5}));
  // Tiles are numbered along a row before the next row starts: 2 * 9 + 5 = 23 with 9 tiles in a
  // row. Row 0 gives the column itself.
  EXPECT_EQ(Place::TileIndex(2, 5, 9), 23);
  EXPECT_EQ(Place::TileIndex(0, 8, 9), 8);
  // A floor point needs x + y even and x between -y and y. So (1, 2) fails on the odd sum, (3, 1)
  // has an even sum but lies outside the range, and (-12, 14) meets both conditions.
  const struct {
    Point p;
    bool floor;
  } lattice[] = {{{0, 0}, true},  {{1, 1}, true},   {{-3, 5}, true},  {{1, 2}, false},
                 {{3, 1}, false}, {{-2, 0}, false}, {{0, -2}, false}, {{-12, 14}, true}};
  for (const auto& c : lattice)
    EXPECT_EQ(Place::IsFloorPoint(c.p), c.floor) << c.p.x << "," << c.p.y;
}

TEST(HousingPlacement, SpacesStandOnTheirIntervalsAndWallSpacesRiseWithTheirColumn) {
  // Both intervals, and the rise of 3.5, are exact in binary floating point, so the products can
  // be compared for equality: 2 * 67.875 = 135.75 and 4 * 35 = 140. The y axis points the other
  // way from the row number, hence -140.
  const engine::Vec3 interval{67.875f, 35.0f, 0.0f};
  EXPECT_EQ(Place::SpacePosition({2, 4}, interval, false, false),
            (engine::Vec3{135.75f, -140.0f, 0}));
  // Off the wall the reversed flag changes nothing: the x still follows the signed column and
  // there is no rise.
  EXPECT_EQ(Place::SpacePosition({-2, 4}, interval, false, true),
            (engine::Vec3{-135.75f, -140.0f, 0}));
  // A wall space rises by 3.5 per column: the right wall by x, the reversed left wall by |x|.
  EXPECT_EQ(Place::SpacePosition({2, 4}, interval, true, false),
            (engine::Vec3{135.75f, -133.0f, 0}));
  // Column -2 on the reversed wall counts as 2, so the rise is 2 * 3.5 = 7 and y goes from -140 to
  // -133, level with column 2 of the right wall.
  EXPECT_EQ(Place::SpacePosition({-2, 4}, interval, true, true),
            (engine::Vec3{-135.75f, -133.0f, 0}));
  // Without the reversed flag the signed column is used, so column -2 lowers the space by 7, to
  // -147. A caller placing on the left wall has to pass the flag.
  EXPECT_EQ(Place::SpacePosition({-2, 4}, interval, true, false),
            (engine::Vec3{-135.75f, -147.0f, 0}));
}

TEST(HousingPlacement, AMirroredFootprintNegatesItsCellsColumns) {
  const Points cells{{0, 0}, {1, 1}, {-1, 3}};
  // Mirroring changes the sign of x and leaves y and the order of the cells alone. The vectors are
  // compared element by element, so a reordered footprint would fail here too.
  EXPECT_EQ(Place::MirrorPoints(cells, false), cells);
  EXPECT_EQ(Place::MirrorPoints(cells, true), (Points{{0, 0}, {-1, 1}, {1, 3}}));
}

TEST(HousingPlacement, TheWallGroundListsTheFloorEdgeInFrontOfTheWallsFloorRow) {
  // On the right wall the floor row of column x is y = x + 10, standing on the floor space (x, x).
  const Points along{{0, 0}, {1, 1}};  // both cells on one wall row
  const Points up{{0, 0}, {0, 2}};     // two rows of one column
  // The cells land on (3, 13) and (4, 14). Both satisfy y = x + 10, so each yields its own floor
  // space, (3, 3) and (4, 4). Two rows lower, at (3, 11), neither cell does and the list is empty.
  EXPECT_EQ(Place::WallGroundList(along, {3, 13}), (Points{{3, 3}, {4, 4}}));
  EXPECT_EQ(Place::WallGroundList(along, {3, 11}), Points{});
  // The cells are (3, 11) and (3, 13), and the upper one meets the floor row. At (3, 13) it is the
  // lower cell that meets it, and the one at (3, 15) adds nothing.
  EXPECT_EQ(Place::WallGroundList(up, {3, 11}), (Points{{3, 3}}));
  EXPECT_EQ(Place::WallGroundList(up, {3, 13}), (Points{{3, 3}}));
  // The cells (3, 9) and (3, 11) both miss row 13, so a tall piece can still have an empty list.
  EXPECT_EQ(Place::WallGroundList(up, {3, 9}), Points{});
  // The left wall's columns are negative; the floor row stands on (x, |x|).
  EXPECT_EQ(Place::WallGroundList({{0, 0}, {-1, 1}}, {-3, 13}), (Points{{-3, 3}, {-4, 4}}));
}

// A manager with every floor point of a small room as a ground and a carpet space, and a right
// wall whose spaces include the floor row.
class HousingPlaceCheck : public testsupport::SingletonWorld {
 protected:
  using Space = housingtest::GridSpace;

  // Both grids are built first, then handed to the manager as plain pointers. The base set-up has
  // to run before that, since the lists are given to the manager instance the test works with.
  void SetUp() override {
    SingletonWorld::SetUp();
    // Row y holds the columns -y to y in steps of 2, which are the points with an even sum inside
    // the triangle. Rows 0 to 12 make 91 spaces, and (12, 12) and (-12, 12) are the room's far
    // corners.
    for (int32_t y = 0; y <= 12; ++y) {
      for (int32_t x = -y; x <= y; x += 2) floor_.push_back(std::make_unique<Space>(Point{x, y}));
    }
    // Column x rises from (x, x) to (x, x + 12) in steps of 2, seven spaces in all. The sixth is
    // the floor row at x + 10, with one more space past it, so column 3 runs 3, 5, ..., 13, 15.
    for (int32_t x = 0; x <= 8; ++x) {
      for (int32_t y = x; y <= x + 12; y += 2)
        wall_.push_back(std::make_unique<Space>(Point{x, y}));
    }
    std::vector<HousingGridSpace*> floor, wall;
    for (const auto& s : floor_) floor.push_back(s.get());
    for (const auto& s : wall_) wall.push_back(s.get());
    housing().SetSpaceList(static_cast<int32_t>(L::HOUSING_OBJECT), floor);
    // The same space objects serve both layers. What keeps chairs and carpets apart is therefore
    // the occupancy, which Block records per layer, and not separate grids.
    housing().SetSpaceList(static_cast<int32_t>(L::CARPET), floor);
    housing().SetSpaceList(static_cast<int32_t>(L::WALL_RIGHT), wall);
  }
  HousingManager& housing() { return *HousingManager::Instance(); }
  // Marks the footprint's cells as taken on one layer, without asking whether they fit. The chair
  // at (0, 4) takes (0, 4), (1, 5), (-1, 5) and (0, 6).
  void Block(L layer, const Points& points, Point at) {
    for (const Point& p : points)
      housing().AddBlock(static_cast<int32_t>(layer), {at.x + p.x, at.y + p.y});
  }
  // Runs the place check with the two special rules off unless a case turns them on. It changes no
  // occupancy itself, so a piece that fits must be put down with Block before a later check can
  // collide with it.
  bool Check(L layer, const Points& footprint, Point at, bool wallGround = false,
             bool pattern = false) {
    Place::PlaceQuery query;
    query.layer = layer;
    query.footprint = footprint;
    query.useWallGround = wallGround;
    query.pattern = pattern;
    return Place::CheckPlace(housing(), query, at);
  }

  // Owns the spaces whose plain pointers the manager is given, so these vectors must not be
  // cleared or refilled while checks still run.
  std::vector<std::unique_ptr<Space>> floor_, wall_;
  const Points chair_{{0, 0}, {1, 1}, {-1, 1}, {0, 2}};
};

TEST_F(HousingPlaceCheck, GroundFurnitureAndCarpetsKeepApartAndEveryCellMustBeAFreeSpace) {
  Block(L::HOUSING_OBJECT, chair_, {0, 4});  // a chair on (0, 4)
  // The chair beside the first takes (2, 6), (3, 7), (1, 7) and (2, 8), all free. The off-lattice
  // case fails on its second cell, (3, 6), and the case outside the room on (-13, 13), because the
  // last row is 12. One unusable cell is enough to refuse the whole footprint.
  const struct {
    const char* what;
    L layer;
    Points footprint;
    Point at;
    bool fits;
  } cases[] = {
      {"a carpet over the chair", L::CARPET, chair_, {0, 4}, true},
      {"a second chair on it", L::HOUSING_OBJECT, chair_, {0, 4}, false},
      {"a chair overlapping by a cell", L::HOUSING_OBJECT, {{0, 0}, {1, 1}}, {-1, 5}, false},
      {"a chair beside it", L::HOUSING_OBJECT, chair_, {2, 6}, true},
      {"a cell off the lattice", L::HOUSING_OBJECT, {{0, 0}, {1, 0}}, {2, 6}, false},
      {"a cell outside the room", L::HOUSING_OBJECT, {{0, 0}, {-1, 1}}, {-12, 12}, false},
      {"no footprint cell off the room's edge", L::HOUSING_OBJECT, {{0, 0}}, {12, 12}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(Check(c.layer, c.footprint, c.at), c.fits) << c.what;
  // Two carpets cannot overlap.
  Block(L::CARPET, chair_, {4, 8});
  // The carpet at (4, 8) covers (5, 9), so a second carpet is refused there, while the next check
  // passes furniture on the very same point.
  EXPECT_FALSE(Check(L::CARPET, {{0, 0}}, {5, 9}));
  EXPECT_TRUE(Check(L::HOUSING_OBJECT, {{0, 0}}, {5, 9}));
  // A pattern takes no cells: it passes anywhere.
  EXPECT_TRUE(Check(L::HOUSING_OBJECT, chair_, {0, 4}, false, true));
}

TEST_F(HousingPlaceCheck, AWallPieceOnTheWallGroundNeedsTheFloorSpaceInFrontOfItsFloorRowFree) {
  const Points shelf{{0, 0}, {0, 2}};  // its upper cell reaches the floor row at (3, 13)
  // At (3, 11) the shelf's cells are (3, 11) and (3, 13), so it depends on the floor space (3, 3).
  // At (3, 7) it ends at (3, 9), reaches no floor row, and is refused under the rule even though
  // the floor is free.
  const struct {
    const char* what;
    Point at;
    bool floorTaken;
    bool fits;
  } cases[] = {
      {"reaching the floor row, floor free", {3, 11}, false, true},
      {"reaching the floor row, floor taken", {3, 11}, true, false},
      {"not reaching the floor row", {3, 7}, false, false},
  };
  for (const auto& c : cases) {
    // Drops the occupancy left by the previous case, so the block on (3, 3) doesn't carry over.
    // The spaces themselves remain, which the checks that must pass further down rely on.
    housing().ClearFloorData();
    if (c.floorTaken) housing().AddBlock(static_cast<int32_t>(L::HOUSING_OBJECT), {3, 3});
    EXPECT_EQ(Check(L::WALL_RIGHT, shelf, c.at, true), c.fits) << c.what;
    // Without the rule only the wall's own spaces count.
    EXPECT_TRUE(Check(L::WALL_RIGHT, shelf, c.at, false)) << c.what;
  }
  // Column 3 has odd rows, so neither (3, 10) nor (3, 12) is a wall space.
  EXPECT_FALSE(Check(L::WALL_RIGHT, shelf, {3, 10}, false)) << "off the lattice";
  // An empty list counts as not free. This is what refuses a wall piece that touches no floor row,
  // so the result must not be changed to true for no cells.
  EXPECT_FALSE(Place::WallGroundFree(housing(), {}));
  EXPECT_TRUE(Place::WallGroundFree(housing(), {{3, 3}}));
  EXPECT_FALSE(Place::WallGroundFree(housing(), {{3, 4}})) << "no space there";
}

TEST(HousingPlacement, TheEditStateHidesLayersAndFadesEveryPieceButTheSelectedOne) {
  // Being shown and being opaque are separate results. HIDE_OBJECT gives opacity 0 but leaves the
  // piece shown, a layer flag does the opposite, and both together give hidden with opacity 0. The
  // wall flag covers both walls, the ground flag carpets, and the furniture flag HOUSING_OBJECT.
  const struct {
    int32_t state;
    bool selected;
    L layer;
    bool shown;
    float opacity;
  } cases[] = {
      {StateBits({S::NONE}), false, L::HOUSING_OBJECT, true, 1.0f},
      {StateBits({S::HIDE_OBJECT}), false, L::CARPET, true, 0.0f},
      {StateBits({S::HIDE_OBJECT}), true, L::CARPET, true, 1.0f},
      {StateBits({S::HIDE_LAYER_FURNITURE}), false, L::HOUSING_OBJECT, false, 1.0f},
      {StateBits({S::HIDE_LAYER_FURNITURE}), false, L::CARPET, true, 1.0f},
      {StateBits({S::HIDE_LAYER_WALL}), false, L::WALL_LEFT, false, 1.0f},
      {StateBits({S::HIDE_LAYER_WALL}), false, L::WALL_RIGHT, false, 1.0f},
      {StateBits({S::HIDE_LAYER_WALL}), false, L::HOUSING_OBJECT, true, 1.0f},
      {StateBits({S::HIDE_LAYER_GROUND}), false, L::CARPET, false, 1.0f},
      {StateBits({S::HIDE_LAYER_GROUND, S::HIDE_OBJECT}), false, L::CARPET, false, 0.0f},
      // The selected piece is never hidden by its layer.
      {StateBits({S::HIDE_LAYER_GROUND, S::HIDE_LAYER_WALL, S::HIDE_LAYER_FURNITURE}), true,
       L::CARPET, true, 1.0f},
      {StateBits({S::HIDE_LAYER_FURNITURE}), true, L::HOUSING_OBJECT, true, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.state << (c.selected ? " selected " : " ") << static_cast<int>(c.layer));
    const Place::Look look = Place::EditStateLook(c.state, c.selected, c.layer);
    EXPECT_EQ(look.shown, c.shown);
    EXPECT_EQ(look.opacity, c.opacity);
  }
}

TEST(HousingPlacement, ASweepTakesItsKindsOfPiecesButNeverAWastePile) {
  // The kinds are turned into integers so that one sweep value can combine them with a bitwise or.
  const int32_t ground = static_cast<int32_t>(W::GROUND), wall = static_cast<int32_t>(W::WALL),
                effect = static_cast<int32_t>(W::EFFECT),
                tiles = static_cast<int32_t>(W::WALL_TILE);
  // Waste is ruled out first, even with every one of these kinds asked for. An effect piece is
  // taken by the effect kind even on a wall, where an ordinary piece needs the wall kind. The tile
  // kind takes no furniture, and a piece on ETC is taken by neither ground nor wall.
  const struct {
    bool waste, isEffect;
    L layer;
    int32_t sweep;
    bool target;
  } cases[] = {
      {true, true, L::HOUSING_OBJECT, ground | wall | effect | tiles, false},
      {false, true, L::WALL_LEFT, effect, true},
      {false, false, L::WALL_LEFT, effect, false},
      {false, false, L::WALL_LEFT, wall, true},
      {false, false, L::WALL_RIGHT, wall, true},
      {false, false, L::WALL_RIGHT, ground, false},
      {false, false, L::HOUSING_OBJECT, ground, true},
      {false, false, L::CARPET, ground, true},
      {false, false, L::CARPET, wall, false},
      {false, false, L::ETC, ground | wall, false},
      {false, false, L::HOUSING_OBJECT, tiles, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Place::IsSweepTarget(c.waste, c.isEffect, c.layer, c.sweep), c.target)
        << c.waste << c.isEffect << static_cast<int>(c.layer) << " " << c.sweep;
  }
}

TEST(HousingPlacement, WorkIsDoneOnlyAfterItsEnd) {
  // The three checks sit one tick before the end, on it and one tick after it. The comparison is
  // strict, so work whose end equals the present moment is still running.
  const engine::DateTime end = *engine::DateTime::from_fields(2024, 5, 1, 12, 0, 0);
  EXPECT_FALSE(Place::IsWorkDone(end.add_ticks(-1), end));
  EXPECT_FALSE(Place::IsWorkDone(end, end));
  EXPECT_TRUE(Place::IsWorkDone(end.add_ticks(1), end));
}

TEST(HousingPlacement, ACountdownSplitsIntoWholeHoursMinutesAndSeconds) {
  // The fraction is cut off before the split: 3725.9 becomes 3725 = 3600 + 2 * 60 + 5. Hours don't
  // roll over into days, so 90061 gives 25. A negative time is cut towards zero, so -3.5 gives -3
  // seconds.
  const struct {
    float seconds;
    int32_t h, m, s;
  } cases[] = {{3725.9f, 1, 2, 5}, {59.99f, 0, 0, 59},   {3600.0f, 1, 0, 0},
               {0.0f, 0, 0, 0},    {90061.0f, 25, 1, 1}, {-3.5f, 0, 0, -3}};
  for (const auto& c : cases) {
    const Place::Countdown parts = Place::CountdownParts(c.seconds);
    EXPECT_EQ(parts.hours, c.h) << c.seconds;
    EXPECT_EQ(parts.minutes, c.m) << c.seconds;
    EXPECT_EQ(parts.seconds, c.s) << c.seconds;
  }
  // The endless wait of an unread end truncates to the smallest integer, not to undefined
  // behaviour.
  (void)Place::CountdownParts(std::numeric_limits<float>::max());
}

TEST(HousingPlacement, TheNearestSpaceIsTheFirstOfEquallyNearAndTheLeftWallWinsTies) {
  using V = std::vector<engine::Vec3>;
  // No candidates give -1, which callers have to check before using the result as an index.
  EXPECT_EQ(Place::NearestSpace({}, {0, 0, 0}), -1);
  // The squared distances are 25, 25 and 2, so the third space wins. The result is an index into
  // the given list, not a position.
  EXPECT_EQ(Place::NearestSpace(V{{5, 0, 0}, {-3, 4, 0}, {1, 1, 0}}, {0, 0, 0}), 2);
  EXPECT_EQ(Place::NearestSpace(V{{3, 0, 0}, {0, 3, 0}}, {0, 0, 0}), 0) << "a tie keeps the first";
  // The index counts within the chosen wall's own list, so it means nothing without the left flag.
  // In the second case the distances are 2 and 9 on the left, 9 and 1 on the right, giving index 1
  // of the right wall. An empty wall leaves the choice to the other.
  const struct {
    V left, right;
    bool isLeft;
    int32_t index;
  } cases[] = {
      {{{-2, 0, 0}}, {{2, 0, 0}}, true, 0},  // exactly between: the left wall
      {{{-2, 0, 0}, {-9, 0, 0}}, {{9, 0, 0}, {1, 0, 0}}, false, 1},
      {{}, {{4, 0, 0}}, false, 0},
      {{{-4, 0, 0}}, {}, true, 0},
  };
  for (const auto& c : cases) {
    const Place::WallSnap snap = Place::NearestWallSpace(c.left, c.right, {0, 0, 0});
    EXPECT_EQ(snap.left, c.isLeft);
    EXPECT_EQ(snap.index, c.index);
  }
  EXPECT_EQ(Place::NearestWallSpace({}, {}, {0, 0, 0}).index, -1);
}

}  // namespace

namespace {

using V = engine::Vec3;

// The result lists indices into the input, in drawing order. Heights decide first, x breaks a tie
// with the smaller first, and places equal in both keep the order they came in.
TEST(HousingPlacement, TheDepthOrderPutsTheLowestFirstOnTheFloorTheHighestOnTheWallsAndTiesLeft) {
  // The smallest positive float. Heights this close to 0 count as equal, so in the near-zero case
  // x decides between 0, 5 and -5, and the order is 2, 0, 1.
  const float tiny = std::numeric_limits<float>::denorm_min();
  const struct {
    const char* name;
    std::vector<V> positions;
    bool highestFirst;
    std::vector<size_t> order;
  } cases[] = {
      {"floor: lowest first", {{0, 5, 0}, {0, -3, 0}, {0, 1, 0}}, false, {1, 2, 0}},
      {"walls: highest first", {{0, 5, 0}, {0, -3, 0}, {0, 1, 0}}, true, {0, 2, 1}},
      {"equal y: left first, either way", {{4, 2, 0}, {-4, 2, 0}, {0, 2, 0}}, false, {1, 2, 0}},
      {"equal y on the walls: left first", {{4, 2, 0}, {-4, 2, 0}}, true, {1, 0}},
      {"within the smallest float is a tie", {{3, tiny, 0}, {-3, 0, 0}}, false, {1, 0}},
      {"the heights next to 0 are one height",
       {{0, tiny, 0}, {5, 0, 0}, {-5, 2 * tiny, 0}},
       false,
       {2, 0, 1}},
      {"equal keys keep their order", {{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}, false, {0, 1, 2}},
      // A walker as low as a piece counts 0.15 higher: the piece comes first, in front.
      {"a walker as low as a piece",
       {{0, 7 + Place::kWalkerDepthLift, 0}, {0, 7, 0}},
       false,
       {1, 0}},
      {"nothing", {}, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Place::DepthOrder(c.positions, c.highestFirst), c.order);
  }
  // A strict weak ordering over ties, equal places and the heights next to 0 (where closeness
  // within the smallest float would chain): irreflexive, transitive, and places neither before
  // the other fall into classes.
  const std::vector<V> places{{1, 2, 0},    {1, 2, 0},        {0, 2, 0},  {-1, 2, 0},
                              {0, tiny, 0}, {0, 2 * tiny, 0}, {0, 0, 0},  {2, -tiny, 0},
                              {0, 7, 0},    {0, 7.15f, 0},    {3, -4, 0}, {-3, -4, 0}};
  for (bool highestFirst : {false, true}) {
    // Fixes the direction, so the same laws are checked for the floor order and for the wall
    // order.
    const auto before = [&](const V& a, const V& b) {
      return Place::DepthBefore(a, b, highestFirst);
    };
    for (const V& a : places) {
      EXPECT_FALSE(before(a, a));
      for (const V& b : places) {
        for (const V& c : places) {
          // Sorting with a comparison that breaks these laws is undefined in the standard library.
          // The loops try all triples, with repeats, so a place is also compared with itself.
          if (before(a, b) && before(b, c)) EXPECT_TRUE(before(a, c));
          // Two places are equal when neither comes before the other. This must carry over from a
          // to b to c. With heights of 0, tiny and 2 * tiny a plain test for closeness would not:
          // each neighbour is close, but the ends are not.
          const auto equal = [&](const V& p, const V& q) { return !before(p, q) && !before(q, p); };
          if (equal(a, b) && equal(b, c)) EXPECT_TRUE(equal(a, c));
        }
      }
    }
  }
}

TEST(HousingPlacement, TheHighlightingFollowsTheSelectedPiecesLayer) {
  using H = Place::Highlight;
  using Marks = std::vector<std::pair<L, bool>>;
  // No selection (or a piece on no layer) shows every grid and hides every mark.
  const Marks none{{L::HOUSING_OBJECT, false},
                   {L::CARPET, false},
                   {L::WALL_LEFT, false},
                   {L::WALL_RIGHT, false}};
  // Selecting a piece on either wall marks both walls and keeps their grid on, since a mirrored
  // piece can stand on the other one.
  const Marks walls{{L::WALL_LEFT, true}, {L::WALL_RIGHT, true}};
  const struct {
    std::optional<L> selected;
    bool spaces, ground, walls, outline;
    Marks marks;
    engine::Color color;
  } cases[] = {
      {std::nullopt, true, true, true, false, none, DH::SPACE_TRANSPARENT},
      {L::NONE, true, true, true, false, none, DH::SPACE_TRANSPARENT},
      {L::HOUSING_OBJECT, true, false, false, true, {{L::HOUSING_OBJECT, false}}, DH::SPACE_BLOCK},
      {L::WALL_LEFT, true, false, true, false, walls, DH::WALL_BLOCK},
      {L::WALL_RIGHT, true, false, true, false, walls, DH::WALL_BLOCK},
      {L::CARPET, false, true, false, true, {{L::CARPET, false}}, DH::GROUND_BLOCK},
      {L::ETC, false, false, false, false, {}, DH::SPACE_TRANSPARENT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected ? static_cast<int>(*c.selected) : -1);
    const H h = Place::HighlightFor(c.selected);
    EXPECT_EQ(h.spaces, c.spaces);
    EXPECT_EQ(h.ground, c.ground);
    EXPECT_EQ(h.walls, c.walls);
    EXPECT_EQ(h.outline, c.outline);
    // Stops here on a different count, because the loop below indexes both lists with the same i.
    // For ETC both are empty, and the colour in its row is then not compared.
    ASSERT_EQ(h.marks.size(), c.marks.size());
    for (size_t i = 0; i < h.marks.size(); ++i) {
      EXPECT_EQ(h.marks[i].layer, c.marks[i].first);
      EXPECT_EQ(h.marks[i].grid, c.marks[i].second);
      EXPECT_EQ(h.marks[i].blockColor, c.color);
    }
  }
  using M = Place::SpaceMark;
  // A block mark needs a space that is both under the selected piece and blocked, and then the
  // grid flag doesn't matter. In the other rows the flag alone chooses between GRID and HIDDEN.
  const struct {
    bool selected, blocked, grid;
    M mark;
  } marks[] = {
      {true, true, false, M::BLOCK}, {true, true, true, M::BLOCK},
      {true, false, true, M::GRID},  {true, false, false, M::HIDDEN},
      {false, true, true, M::GRID},  {false, true, false, M::HIDDEN},
  };
  for (const auto& m : marks) EXPECT_EQ(Place::MarkOf(m.selected, m.blocked, m.grid), m.mark);
}

TEST(HousingPlacement, EditModesBeginHidesTheWalkersAndItsEndOrHideCharacterPlacesThem) {
  // Both answers are read from the combination of bits. EDIT_WINDOW hides on add and places on
  // remove, HIDE_CHARACTER places on either, and STATE_CHANGE does neither. An extra OBJECT_SELECT
  // doesn't disturb the match.
  const struct {
    int32_t event;
    bool hides, places;
  } cases[] = {
      {StateBits({S::STATE_ADD, S::EDIT_WINDOW}), true, false},
      {StateBits({S::STATE_ADD, S::EDIT_WINDOW, S::OBJECT_SELECT}), true, false},
      {StateBits({S::STATE_REMOVE, S::EDIT_WINDOW}), false, true},
      {StateBits({S::STATE_ADD, S::HIDE_CHARACTER}), false, true},
      {StateBits({S::STATE_REMOVE, S::HIDE_CHARACTER}), false, true},
      {StateBits({S::STATE_CHANGE, S::EDIT_WINDOW}), false, false},
      {StateBits({S::STATE_ADD, S::OBJECT_SELECT}), false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    EXPECT_EQ(Place::HidesWalkers(c.event), c.hides);
    EXPECT_EQ(Place::PlacesWalkers(c.event), c.places);
  }
}

TEST(HousingPlacement, TheWalkingOrderSwapsTheFirstDirectionFiftyTimesWithOneOfTheOthers) {
  using A = DH::ARROW;
  std::vector<std::pair<int32_t, int32_t>> asked;
  int32_t n = 0;
  // Stands in for the random source: it notes the range it was asked for and returns 1, 2, 3 in
  // turn, the positions the first direction can be swapped with.
  const auto order = Place::MovePointList([&](int32_t lo, int32_t hi) {
    asked.emplace_back(lo, hi);
    return 1 + (n++ % 3);
  });
  EXPECT_EQ(asked.size(), 50u);
  // The order starts as LEFT, RIGHT, TOP, BOTTOM. Three swaps with 1, 2 and 3 move the last entry
  // to the front, so 16 such rounds bring the start back. Swaps 49 and 50, with 1 and 2, then give
  // TOP, LEFT, RIGHT, BOTTOM.
  for (const auto& a : asked) EXPECT_EQ(a, (std::pair<int32_t, int32_t>{1, 4}));
  // Swaps with 1, 2, 3 in turn.
  EXPECT_EQ(order, (std::array<A, 4>{A::TOP, A::LEFT, A::RIGHT, A::BOTTOM}));
  // Swapping the same two entries 50 times undoes itself, so the starting order comes back.
  const auto fixed = Place::MovePointList([](int32_t, int32_t) { return 1; });
  EXPECT_EQ(fixed, (std::array<A, 4>{A::LEFT, A::RIGHT, A::TOP, A::BOTTOM})) << "an even count";
}

TEST(HousingPlacement, ASweepKeepsLevellingPiecesAndWhatItDoesNotTakeAndJoinsItsIds) {
  // The first record has no state object at all, the second has state 1 and the third state 0.
  // Only state 1 protects a piece that the sweep would take.
  ZKShare::Define::SHousingObj plain, levelling, cleaning;
  levelling.state = std::make_shared<ZKShare::Define::SHousingObjCondition>();
  levelling.state->state = 1;
  cleaning.state = std::make_shared<ZKShare::Define::SHousingObjCondition>();
  cleaning.state->state = 0;
  // A null record is judged by the target flag alone: a target is not kept, anything else is.
  const struct {
    const ZKShare::Define::SHousingObj* record;
    bool target, keeps;
  } cases[] = {
      {&plain, true, false},    {&plain, false, true},  {&levelling, true, true},
      {&cleaning, true, false}, {nullptr, true, false}, {nullptr, false, true},
  };
  for (const auto& c : cases) EXPECT_EQ(Place::SweepKeeps(c.record, c.target), c.keeps);
  // Separators stand between ids, not after the last, and an empty list gives an empty text.
  EXPECT_EQ(Place::JoinIds({}), "");
  EXPECT_EQ(Place::JoinIds({7}), "7");
  EXPECT_EQ(Place::JoinIds({7, -3, 12}), "7;-3;12");
}

}  // namespace
