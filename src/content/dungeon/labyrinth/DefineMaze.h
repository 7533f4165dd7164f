#pragma once
// The labyrinth's definitions: the kinds of squares (the server's square ids are their values),
// the four move directions, the route-outline kinds, one floor's course record and the board's
// constants. `NULL` is a macro in C++, so the members of that name are spelled NULL_; their name
// in texts stays "NULL", which is what the name tables hold.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "engine/core/math.h"

// The kinds of squares; 6..11 are the reward squares.
// clang-format off
#define ZK_ENUM_TILE_TYPE(X)                                                                      \
  X(NORMAL, 1) X(BATTLE, 2) X(REVIVAL, 3) X(HEAL, 4) X(MATE, 5) X(GOLDREWARD, 6)                \
  X(HEROEXPREWARD, 7) X(JEWELREWARD, 8) X(TICKETREWARD, 9) X(STARREWARD, 10) X(TIERSREWARD, 11) \
  X(FINISH, 12) X(START, 13)
// clang-format on

enum class TILE_TYPE : int32_t { ZK_ENUM_TILE_TYPE(ENGINE_ENUM_MEMBER_) NULL_ = 14 };
inline const ::engine::EnumTable<TILE_TYPE>& engine_enum_table(TILE_TYPE*) {
  using EngineEnumSelf_ = TILE_TYPE;
  static const ::engine::EnumTable<TILE_TYPE> table(
      {ZK_ENUM_TILE_TYPE(ENGINE_ENUM_ENTRY_){"NULL", TILE_TYPE::NULL_}}, "TILE_TYPE");
  return table;
}

namespace DefineMaze {

// The direction of the step from the previous square (from the start point, for square 0).
#define ZK_ENUM_DefineMaze_MOVE_TYPE(X) X(UP, 0) X(DOWN, 1) X(RIGHT, 2) X(LEFT, 3)
enum class MOVE_TYPE : int32_t { ZK_ENUM_DefineMaze_MOVE_TYPE(ENGINE_ENUM_MEMBER_) NULL_ = 4 };
inline const ::engine::EnumTable<MOVE_TYPE>& engine_enum_table(MOVE_TYPE*) {
  using EngineEnumSelf_ = MOVE_TYPE;
  static const ::engine::EnumTable<MOVE_TYPE> table(
      {ZK_ENUM_DefineMaze_MOVE_TYPE(ENGINE_ENUM_ENTRY_){"NULL", MOVE_TYPE::NULL_}}, "MOVE_TYPE");
  return table;
}

// PASS: a square the hero passes over during a move; DEST: the square the move ends on.
#define ZK_ENUM_DefineMaze_TILE_OUTLINE_TYPE(X) X(PASS, 0) X(DEST, 1)
enum class TILE_OUTLINE_TYPE : int32_t {
  ZK_ENUM_DefineMaze_TILE_OUTLINE_TYPE(ENGINE_ENUM_MEMBER_) NULL_ = 2
};
inline const ::engine::EnumTable<TILE_OUTLINE_TYPE>& engine_enum_table(TILE_OUTLINE_TYPE*) {
  using EngineEnumSelf_ = TILE_OUTLINE_TYPE;
  static const ::engine::EnumTable<TILE_OUTLINE_TYPE> table(
      {ZK_ENUM_DefineMaze_TILE_OUTLINE_TYPE(ENGINE_ENUM_ENTRY_){"NULL", TILE_OUTLINE_TYPE::NULL_}},
      "TILE_OUTLINE_TYPE");
  return table;
}

// One floor's course: square i moves by moveTypeList[i] and is of kind tileTypeList[i]. Both lists
// always have the same length, which `count` equals after a build.
struct MazeCourseData {
  int32_t count = 0;
  std::vector<MOVE_TYPE> moveTypeList;
  std::vector<TILE_TYPE> tileTypeList;

  void Clear() {
    count = 0;
    moveTypeList.clear();
    tileTypeList.clear();
  }
};

// The base date of the reset periods (a Monday).
inline const engine::DateTime MazeDefaultTime = *engine::DateTime::from_fields(2020, 1, 6);

inline constexpr float ZOOM_MIN = 0.7f;
inline constexpr float ZOOM_MAX = 1.0f;
// Seconds before a square reacts to the landing hero, it sinks under him, before a left square
// rises back, and of one hop (and of the camera's follow per square).
inline constexpr float WALK_IN_TIME = 0.28f;
inline constexpr float WALK_CENTER_TIME = 0.08f;
inline constexpr float WALK_OUT_TIME = 0.04f;
inline constexpr float WALK_TILE_MOVE_TIME = 0.4f;
inline constexpr float WALK_ANIM_START = 0.1f;
// Sinking and rising speeds of a square, board units per second.
inline constexpr float HERO_WEIGHT = 200.0f;
inline constexpr float TILE_ROLLBACK_POWER = 80.0f;
// The margin unit around the board's scroll area and the distances between neighbouring squares.
inline constexpr float TILE_LENGTH = 305.0f;
inline constexpr float TILE_INTERVAL_X = 138.5f;
inline constexpr float TILE_INTERVAL_Y = 72.0f;
// The step of each move direction on the board.
inline constexpr engine::Vec3 TILE_UP{-TILE_INTERVAL_X, TILE_INTERVAL_Y, 0.0f};
inline constexpr engine::Vec3 TILE_DOWN{TILE_INTERVAL_X, -TILE_INTERVAL_Y, 0.0f};
inline constexpr engine::Vec3 TILE_RIGHT{TILE_INTERVAL_X, TILE_INTERVAL_Y, 0.0f};
inline constexpr engine::Vec3 TILE_LEFT{-TILE_INTERVAL_X, -TILE_INTERVAL_Y, 0.0f};

inline constexpr int32_t DICE_MAX_NUMBER = 6;
inline constexpr float DICE_ROLLING_TIME = 0.1f;
inline constexpr int32_t DICE_ROLLING_COUNT = 10;
inline constexpr std::string_view DICE_NAME_DEFAULT = "Dice{0}";

// The square sprites of the UI icon atlas.
inline constexpr std::string_view NORMAL_TILE_NAME = "Normal_Tile1";
inline constexpr std::string_view BATTLE_TILE_NAME = "Battle_Tile1";
inline constexpr std::string_view HEAL_TILE_NAME = "Heal_Tile1";
inline constexpr std::string_view REVIVAL_TILE_NAME = "Revival_Tile1";
inline constexpr std::string_view MATE_TILE_NAME = "Mate_Tile1";
inline constexpr std::string_view FINISH_TILE_NAME = "Finish_Tile1";
inline constexpr std::string_view GOLD_TILE_NAME = "Maze_Gold_Tile1";
inline constexpr std::string_view HEROEXP_TILE_NAME = "Maze_HeroEXP_Tile1";
inline constexpr std::string_view JEWEL_TILE_NAME = "Maze_Jewel_Tile1";
inline constexpr std::string_view TICKET_TILE_NAME = "Maze_Ticket_Tile1";
inline constexpr std::string_view STAR_TILE_NAME = "Maze_Star_Tile1";
inline constexpr std::string_view TIERS_TILE_NAME = "Maze_Tiers_Tile1";
// The start square's sprite by the direction of square 1 from it.
inline constexpr std::string_view START_LEFT_TILE_NAME = "Start_Tile_L1";
inline constexpr std::string_view START_UP_TILE_NAME = "Start_Tile_L2";
inline constexpr std::string_view START_DOWN_TILE_NAME = "Start_Tile_R1";
inline constexpr std::string_view START_RIGHT_TILE_NAME = "Start_Tile_R2";
inline constexpr std::string_view TILE_OUTLINE_PASS_NAME = "Tile_Effect1";
inline constexpr std::string_view TILE_OUTLINE_DEST_NAME = "Tile_Effect2";

// The step of a move direction; none for NULL_ and any other value.
inline engine::Vec3 MoveStep(MOVE_TYPE moveType) {
  switch (moveType) {
    case MOVE_TYPE::UP:
      return TILE_UP;
    case MOVE_TYPE::DOWN:
      return TILE_DOWN;
    case MOVE_TYPE::RIGHT:
      return TILE_RIGHT;
    case MOVE_TYPE::LEFT:
      return TILE_LEFT;
    default:
      return {};
  }
}

// A reward square (gold, hero experience, jewels, tickets, stars, tiers).
inline bool IsRewardTile(TILE_TYPE type) {
  return type >= TILE_TYPE::GOLDREWARD && type <= TILE_TYPE::TIERSREWARD;
}

}  // namespace DefineMaze
