#pragma once
// The game's contents, for unlock checks, red dots, help pages and navigation. Balance tables name
// contents by these names, so the names are part of the table format.

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_ContentType(X)                                                                  \
  X(None, 0) X(BattleAcceleration, 1) X(ContentShop, 2) X(Friend, 3) X(GeneralArena, 4)         \
  X(GoddessTemple, 5) X(ImmediatelyHunt, 6) X(Maze, 7) X(Mercenary, 8)                          \
  X(Drav, 9) /* the in-game tavern */                                                           \
  X(RankingBoard, 10) X(ResetHero, 11) X(StageTower, 12) X(Troop, 13) X(Resonance, 14)          \
  X(EventBattlePass, 15) X(EventRoyalPass, 16) X(Event7daynewbie, 17) X(EventSnowflower, 18)    \
  X(EventSpringSeed, 19) X(WorldArena, 20) X(Training, 21) X(Guild, 22) X(Bounty, 23)           \
  X(Revert, 24) X(Event7dayArena, 25) X(EventExchangeRotationA, 26)                             \
  X(EventExchangeRotationB, 27) X(EventExchangeRotationC, 28) X(Relation, 29)                   \
  X(FactionTower, 30) X(Minigame, 31) X(ArtifactEnhance, 32) X(Dungeon, 33)                     \
  X(ArtifactUpgrade, 34) X(GuildWaste, 35) X(EventMissionShort, 36) X(StageTowerFire, 37)       \
  X(StageTowerWind, 38) X(StageTowerNature, 39) X(StageTowerWater, 40) X(GuildWar, 41)          \
  X(ResonanceUp, 42) X(Dismiss, 43) X(WorldBoss, 44) X(PveRanking, 45) X(HighGacha, 46)         \
  X(Signature, 47) X(Housing, 48) X(Housing_dismiss, 49) X(Ability, 50) X(EventBoss, 51)        \
  X(EventComplete, 52) X(Hardmode, 53) X(End, 54)
// clang-format on
ENGINE_ENUM(ContentType, int32_t, ZK_ENUM_ContentType)
