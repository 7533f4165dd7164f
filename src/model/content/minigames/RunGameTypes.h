#pragma once
// The run mini game's enumerations: the kinds of tile set, tile, row, obstacle and pickup of its
// track, the reward columns of its reward table, the runner's states and its directions.

#include <cstdint>

enum class RunPatternType : int32_t {
  STRAIGHTLINE = 0,
  CROSSLINE = 1,
  STARTPOINT = 2,
  DESTINATION = 3
};

enum class RunTileType : int32_t { TRACK = 0, SEPERATOR = 1 };

enum class RunTileLineType : int32_t { NONE = 0, TOP = 1, MIDDLE = 2, BOTTOM = 3 };

// CAT, RABBIT and ICE make the runner fall; FEAR frightens it.
enum class RunObstacleType : int32_t { NONE = 0, CAT = 1, RABBIT = 2, ICE = 3, FEAR = 4 };

// Odd values lie on the ground (collected by running over them), even ones (_UP) float
// (collected by jumping through them).
enum class RunRewardType : int32_t {
  NONE = 0,
  REWARD_01 = 1,
  REWARD_01_UP = 2,
  REWARD_02 = 3,
  REWARD_02_UP = 4,
  REWARD_03 = 5,
  REWARD_03_UP = 6,
  REWARD_04 = 7,
  REWARD_04_UP = 8,
  REWARD_LIFE = 9,
  REWARD_LIFE_UP = 10,
};

// Reward kind k (1 to 4) has the columns Reward{k}_Max and Reward{k}_One.
enum class RunRewardColumn : int32_t {
  None = 0,
  Reward1_Max = 1,
  Reward2_Max = 2,
  Reward3_Max = 3,
  Reward4_Max = 4,
  Reward1_One = 5,
  Reward2_One = 6,
  Reward3_One = 7,
  Reward4_One = 8,
};

// The runner's state during a run.
enum class RunGameState : int32_t {
  NONE = 0,
  READY = 1,
  RUN = 2,
  RUN_CROSS = 3,
  JUMP = 4,
  FALL = 5,
  FEAR = 6,
  DEATH = 7,
  WIN = 8,
};

// A movement choice of the runner (LOWER, RIGHT, RIGHT_LOWER along the track) and, all but
// RIGHT, a point of a track tile.
enum class RunDirectionType : int32_t {
  CENTER = 0,
  LOWER = 1,
  RIGHT = 2,
  LEFT_UPPER = 3,
  LEFT_LOWER = 4,
  RIGHT_UPPER = 5,
  RIGHT_LOWER = 6,
};
