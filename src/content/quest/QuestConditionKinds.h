#pragma once
// The sub-kinds that the quest condition rows name in their text columns. The game server counts
// the progress by them; the client parses only those its titles and the battle-result summary
// read, and an unparsable text reads as the enumeration's first member.

#include <cstdint>

#include "engine/base/enum.h"

namespace DefineQuest {

// QuestStageIdle.IdleKind.
#define ZK_ENUM_DefineQuest_StageIdleType(X) X(All, 0) X(Idle, 1) X(Instance, 2)
ENGINE_ENUM(StageIdleType, int32_t, ZK_ENUM_DefineQuest_StageIdleType)
// QuestStageTry.Contents.
#define ZK_ENUM_DefineQuest_StageTryType(X) X(Stage, 0) X(StageTower, 1)
ENGINE_ENUM(StageTryType, int32_t, ZK_ENUM_DefineQuest_StageTryType)
// QuestHeroUpgrade.UpgradeKind.
#define ZK_ENUM_DefineQuest_HeroUpgradeKind(X) X(Level, 0) X(Enhance, 1)
ENGINE_ENUM(HeroUpgradeKind, int32_t, ZK_ENUM_DefineQuest_HeroUpgradeKind)
// QuestEquipUpgrade.Group.
#define ZK_ENUM_DefineQuest_UpgradeGroup(X) X(All, 0) X(Grade, 1)
ENGINE_ENUM(UpgradeGroup, int32_t, ZK_ENUM_DefineQuest_UpgradeGroup)
// QuestFriend.PointKind.
#define ZK_ENUM_DefineQuest_FriendPointKind(X) X(Send, 0) X(Reception, 1)
ENGINE_ENUM(FriendPointKind, int32_t, ZK_ENUM_DefineQuest_FriendPointKind)
// QuestPrizeBoard.PrizeKind.
#define ZK_ENUM_DefineQuest_PrizeBoardKind(X) X(Single, 0) X(Collaboration, 1)
ENGINE_ENUM(PrizeBoardKind, int32_t, ZK_ENUM_DefineQuest_PrizeBoardKind)
// QuestBuy.ShopGroup.
#define ZK_ENUM_DefineQuest_ShopGroupType(X) X(All, 0) X(Content, 1) X(Guild, 2) X(Labyrinth, 3)
ENGINE_ENUM(ShopGroupType, int32_t, ZK_ENUM_DefineQuest_ShopGroupType)
// QuestArena.ArenaKind and CountGroup.
#define ZK_ENUM_DefineQuest_ArenaKind(X) X(Arena, 0) X(WorldArena, 1)
ENGINE_ENUM(ArenaKind, int32_t, ZK_ENUM_DefineQuest_ArenaKind)
#define ZK_ENUM_DefineQuest_ArenaCountType(X) X(Win, 0) X(Point, 1)
ENGINE_ENUM(ArenaCountType, int32_t, ZK_ENUM_DefineQuest_ArenaCountType)
// QuestHeroGet.Group.
#define ZK_ENUM_DefineQuest_HeroGetGroupType(X) X(All, 0) X(Faction, 1) X(Grade, 2)
ENGINE_ENUM(HeroGetGroupType, int32_t, ZK_ENUM_DefineQuest_HeroGetGroupType)
// QuestLevel.Group.
#define ZK_ENUM_DefineQuest_LevelGroupType(X) X(Account, 0) X(Character, 1)
ENGINE_ENUM(LevelGroupType, int32_t, ZK_ENUM_DefineQuest_LevelGroupType)
// QuestGetItem.GetGroup.
#define ZK_ENUM_DefineQuest_GetContentType(X) X(All, 0) X(Stage, 1) X(StageIdle, 2)
ENGINE_ENUM(GetContentType, int32_t, ZK_ENUM_DefineQuest_GetContentType)
// QuestMove.Group.
#define ZK_ENUM_DefineQuest_MoveGroupType(X) X(Site, 0) X(Content, 1)
ENGINE_ENUM(MoveGroupType, int32_t, ZK_ENUM_DefineQuest_MoveGroupType)
// QuestResonance.Group.
#define ZK_ENUM_DefineQuest_ResonanceGroupType(X) X(Slot, 0) X(Level, 1)
ENGINE_ENUM(ResonanceGroupType, int32_t, ZK_ENUM_DefineQuest_ResonanceGroupType)

}  // namespace DefineQuest
