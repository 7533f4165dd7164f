// The labyrinth's course: its shape from the course table, the kinds of its squares from the
// server's square ids, the square queries and where each square lies on the board.

#include <string>

#include "content/dungeon/labyrinth/MazeManager.h"
#include "core/Utils.h"
#include "engine/base/log.h"
#include "tables/registry/Dungeon.h"

using DefineMaze::MOVE_TYPE;

// Three passes build a course, each over the one before: InitMapData lays out the table's squares
// without a kind, writes the server's ids over them, then forces the two ends. PushMoveType grows
// the move list and the kind list together, so one index serves both. The kind and position
// queries check their index against the list sizes, while GetHeroPositionIndex goes by the
// separately stored count.
void MazeManager::DataFault(std::string_view what) {
  engine::log::warning("data fault: labyrinth " + std::string(what));
}

void MazeManager::InitMapData(int32_t mazeID) {
  const auto* rows = TableManager::Maze::Course::FindMany(mazeID);
  m_mazeCourseData.Clear();
  if (!rows) DataFault("course " + std::to_string(mazeID) + " has no rows");
  if (rows) {
    for (const auto& row : *rows) {
      const MOVE_TYPE moveType =
          Utils::ParseEnum_Upper<MOVE_TYPE>(row->CourseType, MOVE_TYPE::NULL_);
      PushMoveType(moveType, TILE_TYPE::NULL_, row->CourseCount);
    }
  }
  const int32_t count = static_cast<int32_t>(m_mazeCourseData.moveTypeList.size());
  // Lengths may differ: surplus ids are logged and dropped, and squares without an id stay NULL_.
  // With 30 squares and 28 ids, squares 28 and 29 get none, and 29 then becomes FINISH.
  if (m_mazeTileIds) {
    const int32_t ids = static_cast<int32_t>(m_mazeTileIds->size());
    if (ids > count)
      DataFault("course " + std::to_string(mazeID) + " has " + std::to_string(count) +
                " squares, the server sent " + std::to_string(ids) + " ids");
    bool unknownId = false;
    for (int32_t i = 0; i < ids && i < count; ++i) {
      const int32_t id = (*m_mazeTileIds)[i];
      // 0 is a square of no listed kind; NULL_ (14) is no square.
      const bool known = id >= 0 && id <= static_cast<int32_t>(TILE_TYPE::NULL_);
      // Gathered over the loop, so that a bad list gives one log line and not one for each square.
      unknownId = unknownId || !known;
      UpdateTileType(known ? static_cast<TILE_TYPE>(id) : TILE_TYPE::NULL_, i);
    }
    if (unknownId) DataFault("course " + std::to_string(mazeID) + " got a square id of no kind");
  }
  m_mazeCourseData.count = count;
  if (count > 0) {
    // The order matters for a course of one square: FINISH is written last and wins.
    m_mazeCourseData.tileTypeList.front() = TILE_TYPE::START;
    m_mazeCourseData.tileTypeList.back() = TILE_TYPE::FINISH;
  }
}

void MazeManager::PushMoveType(MOVE_TYPE moveType, TILE_TYPE tileType, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    m_mazeCourseData.moveTypeList.push_back(moveType);
    m_mazeCourseData.tileTypeList.push_back(tileType);
  }
}

void MazeManager::UpdateTileType(TILE_TYPE tileType, int32_t index) {
  auto& tiles = m_mazeCourseData.tileTypeList;
  if (index < 0 || index >= static_cast<int32_t>(tiles.size())) return;
  tiles[index] = tileType;
}

TILE_TYPE MazeManager::GetTileType(int32_t tileIndex) const {
  const auto& tiles = m_mazeCourseData.tileTypeList;
  if (tileIndex >= 0 && tileIndex < static_cast<int32_t>(tiles.size())) return tiles[tileIndex];
  // At the end is asked for in play (the square after the last); before the start is not.
  if (tileIndex < 0) {
    // Static, so a negative index is logged once for the whole run of the program, however often
    // it is asked for.
    static bool reported = false;
    if (!reported) DataFault("square " + std::to_string(tileIndex) + " asked for");
    reported = true;
  }
  return TILE_TYPE::NULL_;
}

int32_t MazeManager::GetHeroPositionIndex() const {
  // An empty course gives last = -1, so a stored square 0 comes back as -1. Only the upper end is
  // limited.
  const int32_t last = m_mazeCourseData.count - 1;
  return m_heroPositionIndex > last ? last : m_heroPositionIndex;
}

engine::Vec3 MazeManager::GetTilePosition(int32_t tileIndex) const {
  engine::Vec3 position = m_startPoint;
  const auto& moves = m_mazeCourseData.moveTypeList;
  // The bound includes tileIndex: square 2 adds the steps of squares 0, 1 and 2, and a negative
  // index adds none and gives the start point.
  for (int32_t i = 0; i <= tileIndex && i < static_cast<int32_t>(moves.size()); ++i)
    position = position + DefineMaze::MoveStep(moves[i]);
  return position;
}
