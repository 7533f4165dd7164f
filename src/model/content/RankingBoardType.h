#pragma once
// The kinds of ranking board the ranking screens show, among them boards whose lists other
// managers hold (arena, guild boss, mini games).

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_RankingBoardType(X)                                                            \
  X(NONE, 0) X(FACTION_FIRE, 1) X(FACTION_WIND, 2) X(FACTION_NATURE, 3) X(FACTION_WATER, 4)    \
  X(CAMPAIGN, 10) X(TOWER, 11) X(HARDCAMPAIGN, 12) X(ARENA, 13) X(WORLDARENA, 14)               \
  X(GUILDBOSS, 100) X(GUILDBOSS_PERSON, 101) X(MINIGAME_RACE, 201) X(MINIGAME_RUN, 202) X(End, 203)
// clang-format on
ENGINE_ENUM(RankingBoardType, int32_t, ZK_ENUM_RankingBoardType)
