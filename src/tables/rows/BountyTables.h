#pragma once
// The bounty tables: BountyLV describes each bounty level and the clears that raise it,
// BountyQuest each kind of dispatch quest the game server hands out (named by its Index).

#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_BountyLV(C, A)                                                              \
  C(Int, LV) C(Int, Quest_STAR6) C(Int, Quest_STAR5) C(Int, Quest_STAR4) C(Int, Quest_STAR3) \
  C(Int, Quest_STAR2) C(Int, Quest_STAR1) C(Int, C_RewardDust) C(Int, C_RewardGold)          \
  C(Int, C_RewardSoul) C(Int, C_RewardStar) C(Int, Lvup_SoloStar) C(Int, Lvup_SoloQty)       \
  C(Int, Lvup_TeamStar) C(Int, Lvup_TeamQty) C(Text, Lvup_Desc) C(Text, Lvup_SoloCond)       \
  C(Text, Lvup_TeamCond)
// clang-format on
// clang-format off
#define ZK_TABLE_BountyQuest(C, A)                                                 \
  C(Int, Index) C(Text, BountyType) C(Int, Star) C(Text, Reward) C(Int, SpendTime) \
  C(Int, StarUnitQty) C(Int, Faction1Qty) C(Int, Faction2Qty)
// clang-format on

namespace TableData {

ZK_TABLE(BountyLV, Bountylv, ZK_TABLE_BountyLV)
ZK_TABLE(BountyQuest, Bountyquest, ZK_TABLE_BountyQuest)

}  // namespace TableData

#define ZK_TABLES_Bounty(X) X(BountyLV) X(BountyQuest)
