// The labyrinth's course: its shape from the course table's rows in order, the kinds of its squares
// from the server's square ids with START and FINISH forced at the ends, the square queries and the
// board positions of the squares.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "content/dungeon/labyrinth/MazeManager.h"
#include "engine/base/log.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

using DefineMaze::MOVE_TYPE;
using T = TILE_TYPE;
using Rows = std::vector<std::pair<const char*, int32_t>>;

// Course 1 of the first rows, course 2 of the second (to show rows of another id are not taken).
void CourseTables(const Rows& course1, const Rows& course2 = {}) {
  auto group = registrytest::MakeMinimalGroup();
  int32_t index = 0;
  for (int32_t id : {1, 2}) {
    for (const auto& [type, count] : id == 1 ? course1 : course2) {
      auto row = registrytest::AddRow(group->MazeCourseTable);
      // The index keeps running across both courses, so the rows of course 2 follow those of
      // course 1 and MazeID alone tells them apart.
      row->index = ++index;
      row->MazeID = id;
      row->CourseType = type;
      row->CourseCount = count;
    }
  }
  ASSERT_TRUE(TableManager::Init(group).ok());
}

// Counts only what the log still holds, so a caller clears the log before the step it wants to
// measure.
size_t FaultLines() {
  size_t n = 0;
  for (const auto& line : engine::log::recent())
    if (line.text.find("data fault: labyrinth") != std::string::npos) ++n;
  return n;
}

class MazeCourse : public testsupport::SingletonWorld {
 protected:
  MazeManager& maze() { return *MazeManager::Instance(); }
  // Builds course 1 with these server ids (none: no id list).
  void Build(const Rows& rows, std::vector<int32_t> ids, bool noIds = false) {
    // Course 2 is present in each build; were its rows taken too, the count would be 4 higher.
    CourseTables(rows, {{"RIGHT", 4}});
    maze().m_mazeTileIds = noIds ? nullptr : std::make_shared<std::vector<int32_t>>(std::move(ids));
    // Cleared after the tables load and before the course is built, so FaultLines() sees just the
    // faults of InitMapData.
    engine::log::clear_recent();
    maze().InitMapData(1);
  }
};

TEST_F(MazeCourse, ShapeFromTheRowsAndKindsFromTheIds) {
  struct Case {
    const char* what;
    Rows rows;
    std::vector<int32_t> ids;
    std::vector<MOVE_TYPE> moves;
    std::vector<T> tiles;
    size_t faults;
  };
  // In the first case 2 + 1 + 2 gives five squares. Id 5 gives way to START, ids 2, 7 and 4 become
  // BATTLE, HEROEXPREWARD and HEAL, and the fifth square, which has no id, is FINISH. Two bad ids
  // in one list (15 and -1, the latter under FINISH) or two ids too many cost a single fault line,
  // and with one square FINISH wins over START.
  const Case cases[] = {
      {"mixed case directions, ids at the ends replaced",
       {{"Up", 2}, {"left", 1}, {"DOWN", 2}},
       {5, 2, 7, 4},
       {MOVE_TYPE::UP, MOVE_TYPE::UP, MOVE_TYPE::LEFT, MOVE_TYPE::DOWN, MOVE_TYPE::DOWN},
       {T::START, T::BATTLE, T::HEROEXPREWARD, T::HEAL, T::FINISH},
       0},
      {"a full id list loses its two ends",
       {{"UP", 3}, {"right", 2}},
       {1, 3, 5, 9, 2},
       {MOVE_TYPE::UP, MOVE_TYPE::UP, MOVE_TYPE::UP, MOVE_TYPE::RIGHT, MOVE_TYPE::RIGHT},
       {T::START, T::REVIVAL, T::MATE, T::TICKETREWARD, T::FINISH},
       0},
      {"squares without an id stay NULL",
       {{"UP", 3}, {"RIGHT", 2}},
       {1, 3, 5},
       {MOVE_TYPE::UP, MOVE_TYPE::UP, MOVE_TYPE::UP, MOVE_TYPE::RIGHT, MOVE_TYPE::RIGHT},
       {T::START, T::REVIVAL, T::MATE, T::NULL_, T::FINISH},
       0},
      {"a word of no direction moves NULL; counts of 0 or less add nothing",
       {{"north", 1}, {"UP", 0}, {"DOWN", -3}, {"RIGHT", 2}},
       {},
       {MOVE_TYPE::NULL_, MOVE_TYPE::RIGHT, MOVE_TYPE::RIGHT},
       {T::START, T::NULL_, T::FINISH},
       0},
      {"id 0 is a square of no listed kind, ids outside 0..14 read NULL",
       {{"UP", 4}},
       {0, 0, 15, -1},
       {MOVE_TYPE::UP, MOVE_TYPE::UP, MOVE_TYPE::UP, MOVE_TYPE::UP},
       {T::START, static_cast<T>(0), T::NULL_, T::FINISH},
       1},
      {"ids past the course are ignored",
       {{"UP", 2}},
       {1, 2, 3, 4},
       {MOVE_TYPE::UP, MOVE_TYPE::UP},
       {T::START, T::FINISH},
       1},
      {"a single square is the finish", {{"UP", 1}}, {}, {MOVE_TYPE::UP}, {T::FINISH}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.rows, c.ids);
    const auto& course = maze().GetMazeCourseData();
    EXPECT_EQ(course.moveTypeList, c.moves);
    EXPECT_EQ(course.tileTypeList, c.tiles);
    EXPECT_EQ(course.count, static_cast<int32_t>(c.moves.size()));
    EXPECT_EQ(FaultLines(), c.faults);
  }
}

TEST_F(MazeCourse, ARebuildReplacesTheCourseAndACourseWithoutRowsHasNoSquares) {
  Build({{"UP", 3}}, {1, 1, 1});
  ASSERT_EQ(maze().GetMazeCourseData().count, 3);
  // A null id list is accepted without a fault line, just as an empty one is.
  Build({{"UP", 1}}, {}, true);
  EXPECT_EQ(maze().GetMazeCourseData().count, 1);
  EXPECT_EQ(FaultLines(), 0u);

  // No row has MazeID 9, so the old course must give way to an empty one and leave one fault line.
  // The log was last cleared in Build and held none since, so the line comes from this call.
  maze().InitMapData(9);
  const auto& course = maze().GetMazeCourseData();
  EXPECT_EQ(course.count, 0);
  EXPECT_TRUE(course.moveTypeList.empty());
  EXPECT_TRUE(course.tileTypeList.empty());
  EXPECT_EQ(FaultLines(), 1u);
  EXPECT_EQ(maze().GetTileType(0), T::NULL_);
  // Kinds set on an empty course change nothing.
  maze().UpdateTileType(T::HEAL, 0);
  EXPECT_TRUE(course.tileTypeList.empty());
}

TEST_F(MazeCourse, SquareQueriesClampOnlyThePosition) {
  // Five squares, so the last index is 4. A stored 5 gives position 4 but kind NULL, and so does
  // not count as the finish.
  Build({{"UP", 3}, {"RIGHT", 2}}, {0, 2, 4, 7});
  struct Case {
    int32_t stored;
    int32_t position;
    T current;
    bool finish;
  };
  const Case cases[] = {
      {0, 0, T::START, false},  {1, 1, T::BATTLE, false}, {4, 4, T::FINISH, true},
      {5, 4, T::NULL_, false},  // past the last square: the position clamps, the kind does not
      {40, 4, T::NULL_, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    maze().m_heroPositionIndex = c.stored;
    EXPECT_EQ(maze().GetHeroPositionIndex(), c.position);
    EXPECT_EQ(maze().GetCurrTileType(), c.current);
    EXPECT_EQ(maze().IsFinishBattle(), c.finish);
  }
  EXPECT_EQ(maze().GetTileType(5), T::NULL_);
  engine::log::clear_recent();
  EXPECT_EQ(maze().GetTileType(-1), T::NULL_);
  EXPECT_EQ(maze().GetTileType(-2), T::NULL_);
  // Two bad queries may leave at most one line; whether they log at all is left open.
  EXPECT_LE(FaultLines(), 1u);
}

TEST_F(MazeCourse, EachSquareLiesOneStepOnFromTheSquareBefore) {
  struct Case {
    const char* what;
    Rows rows;
    std::vector<engine::Vec3> positions;
  };
  // A step is 138.5 across and 72 up or down: UP goes left and up, RIGHT right and up, LEFT left
  // and down, DOWN right and down. The first square already lies one step from the start point at
  // the origin. From (-277, 144), LEFT leads to (-415.5, 72) and DOWN from there to (-277, 0).
  const Case cases[] = {
      {"up, left and down",
       {{"Up", 2}, {"left", 1}, {"DOWN", 2}},
       {{-138.5f, 72, 0}, {-277, 144, 0}, {-415.5f, 72, 0}, {-277, 0, 0}, {-138.5f, -72, 0}}},
      {"up and right",
       {{"UP", 3}, {"RIGHT", 2}},
       {{-138.5f, 72, 0}, {-277, 144, 0}, {-415.5f, 216, 0}, {-277, 288, 0}, {-138.5f, 360, 0}}},
      {"a NULL move sits on the square before",
       {{"RIGHT", 1}, {"stay", 1}},
       {{138.5f, 72, 0}, {138.5f, 72, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build(c.rows, {});
    EXPECT_EQ(maze().GetStartPoint(), (engine::Vec3{}));
    for (size_t i = 0; i < c.positions.size(); ++i)
      EXPECT_EQ(maze().GetTilePosition(static_cast<int32_t>(i)), c.positions[i]) << i;
  }
}

}  // namespace
