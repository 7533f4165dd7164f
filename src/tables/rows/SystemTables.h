#pragma once
// The game-wide tables: the one-row system settings (hero slots, prices, shop refreshes, labyrinth
// settings) and friend settings, the help pages of each content, the player level curve and the
// quests that unlock each content.

#include <cstdint>

#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_SystemBasic(C, A)                                                           \
  C(Int, UNIT_SLOT_MAX) C(Int, UNIT_SLOT_DEF) C(Int, UNIT_SLOT_DIA) C(Int, UNIT_SLOT_CNT)    \
  C(Int, UNIT_SLOT_EXT_DIA) C(Int, UNIT_SLOT_EXT) C(Int, NICK_EDIT_DIA)                      \
  C(Int, BUY_PROPERTY_PRICE) C(Int, BUY_PROPERTY_LIMIT) C(Int, BUY_GACHA_LIMIT)              \
  C(Text, FirstCharGet) C(Text, BasicCurrency) C(Int, EnhanceGold) C(Int, StageIdleTime)     \
  C(Text, SignatureGet) C(Float, Wishlist) C(Int, MazeResetTime) C(Text, MazeDecideMove)     \
  C(Int, MazeDecideMoveIncrease) C(Int, MazeDecideMoveLimit) C(Int, MazeHealItem)            \
  C(Int, MazeHealItemLv) C(Int, HeroResetCost) C(Int, NormalShopRefresh)                     \
  C(Int, NormalShopRefresh_EXT_DIA) C(Int, NormalShopRefresh_MAX_DIA)                        \
  C(Int, LabyrinthShopRefresh) C(Int, LeaveGameDelayDay) C(Int, GuildShopRefresh)            \
  C(Int, GuildShopRefresh_EXT_DIA) C(Int, GuildShopRefresh_MAX_DIA) C(Int, ArenaShopRefresh) \
  C(Int, DismissShopRefresh) C(Int, PveRankingShopRefresh)                                   \
  C(Int, PveRankingShopRefresh_EXT_DIA) C(Int, PveRankingShopRefresh_MAX_DIA)                \
  C(Int, MazeMateListReset) C(Int, TiersReviverCount) C(Int, TiersHpRecover)
// clang-format on
// clang-format off
#define ZK_TABLE_ContentHelp(C, A)                                                  \
  C(Int, Index) C(Text, ContentId) C(Text, HelpId) C(Text, StoryId) C(Text, RoleId) \
  C(Bool, helponoff) C(Bool, Storyonoff) C(Bool, Roleonoff) C(Text, Priority)
// clang-format on
// clang-format off
#define ZK_TABLE_Friend(C, A)                                                                 \
  C(Int, MaxFriendCount) C(Int, DailyFshipGive) C(Int, DailyFshipTake) C(Int, MaxFriendApply) \
  C(Int, SupplyMercenaryCount) C(Int, RequestMercenaryCount) C(Int, RequestMercenaryGrade)    \
  C(Int, OfflineTime)
// clang-format on
#define ZK_TABLE_UserLvExp(C, A) C(Int, index) C(Int, NextLvExp) C(Text, LvUpReward)
// clang-format off
#define ZK_TABLE_ContentUnlock(C, A)                                                             \
  C(Int, Index) C(Text, ContentId) C(Bool, ViewType) C(Text, QuestGroupId) C(Text, ContentTitle) \
  C(Text, ContentDescription)
// clang-format on

namespace TableData {

ZK_TABLE(SystemBasic, Systembasic, ZK_TABLE_SystemBasic)
ZK_TABLE(ContentHelp, Contenthelp, ZK_TABLE_ContentHelp)
ZK_TABLE(Friend, Friend, ZK_TABLE_Friend)
ZK_TABLE(UserLvExp, Userlvexp, ZK_TABLE_UserLvExp)
ZK_TABLE(ContentUnlock, Contentunlock, ZK_TABLE_ContentUnlock)

// The price of a shop refresh after `refreshedToday` refreshes of the day: the first price plus
// `extPrice` per refresh done, never more than `maxPrice`.
int32_t ShopRefreshPrice(int32_t firstPrice, int32_t extPrice, int32_t maxPrice,
                         int32_t refreshedToday);
// The same for the shops whose three prices the system settings hold.
int32_t NormalShopRefreshPrice(const TableData_Systembasic& row, int32_t refreshedToday);
int32_t GuildShopRefreshPrice(const TableData_Systembasic& row, int32_t refreshedToday);
int32_t PveRankingShopRefreshPrice(const TableData_Systembasic& row, int32_t refreshedToday);

// The price of the next hero slot expansion: UNIT_SLOT_DIA plus UNIT_SLOT_EXT_DIA for every
// full price step of bought slots (UNIT_SLOT_CNT expansions of UNIT_SLOT_EXT slots each). The
// bought slots are the player's slots less UNIT_SLOT_DEF and the VIP and housing bonus slots.
// Without a step size (a zero divisor) the price stays UNIT_SLOT_DIA.
int64_t HeroSlotExpansionPrice(const TableData_Systembasic& row, int32_t heroSlots,
                               int32_t vipBonusSlots, int32_t housingBonusSlots);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_System(X) \
  X(SystemBasic) X(ContentHelp) X(Friend) X(UserLvExp) X(ContentUnlock)
// clang-format on
