#pragma once
// Definitions of the quest system: the destinations of a quest's or a trigger mission's go-to
// button, named by the Move and MoveContentsType columns of the tables. A text that names no
// destination ("URL" among them) reads as None.

#include <cstdint>

#include "engine/base/enum.h"

namespace DefineQuest {

// clang-format off
#define ZK_ENUM_DefineQuest_MoveContentsType(X)                                                  \
  X(None, 0) X(Main, 1) X(Hero, 2) X(Friend, 3) X(Drav, 4) X(StageTower, 5) X(GeneralArena, 6) \
  X(WorldArena, 7) X(GuildRaid, 8) X(PrizeBoard, 9) X(Heo, 10) X(Maze, 11) X(ContentShop, 12)  \
  X(ContentShop_Maze, 13) X(Resonance, 14) X(GoddessTemple, 15) X(Guild, 16) X(Bounty, 17)     \
  X(Dungeon, 18) X(Community, 19) X(Minigame, 20) X(CashShop_Star, 21) X(FactionTower, 22)     \
  X(WorldBoss, 23) X(PveRanking, 24) X(Housing, 25) X(Ability, 26) X(EventBoss, 27)
// clang-format on
ENGINE_ENUM(MoveContentsType, int32_t, ZK_ENUM_DefineQuest_MoveContentsType)

}  // namespace DefineQuest
