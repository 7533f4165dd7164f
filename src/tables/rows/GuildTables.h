#pragma once
// The guild tables: the guild settings (one row), the guild levels, the guild waste rewards, the
// guild bosses and the damage steps of guild boss hunting with their rewards.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "model/content/guild/GuildDefine.h"
#include "tables/TableLoader.h"

// clang-format off
#define ZK_TABLE_Guild(C, A)                                                                \
  C(Int, GuildSignupLvMin) C(Int, GuildSignupLvMax) C(Int, GuildSignupLvExt)                \
  C(Int, GuildReSignUpTime) C(Int, GuildSameReSignUpTime) C(Int, GuildListMax)              \
  C(Int, HuntingTime) C(Int, HuntingCount) C(Int, HuntingRecordListCount)                   \
  C(Int, GuildBDDayilyLimit) C(Text, GuildWasteTime) C(Text, GuildWasteCount)               \
  C(Int, GuildRoomPeopleCount) C(Int, GuildRoadPeopleCount) C(Text, GuildCreateCost)        \
  C(Text, GuildNameChange) C(Int, GuildGeneralTime) C(Int, GuildMasterChangeDay)            \
  C(Int, ChangeGuildMasterRequireDay)
// clang-format on
// clang-format off
#define ZK_TABLE_GuildLevel(C, A)                                                           \
  C(Int, index) C(Int, GuildLV) C(Int, GuildPointLvUp) C(Int, GuildMemberCount)             \
  C(Int, GuildPointHoldLimit) C(Int, GuildPointPersonalLimit) C(Int, GuildSubMasterCount)   \
  C(Int, GuildGneralCount) C(Text, GuildCrestUnlock) C(Int, GuildMapExtend)                 \
  C(Int, GuildMapMember)
// clang-format on
#define ZK_TABLE_GuildWaste(C, A) C(Int, GuildLv) C(Int, Percent) C(Text, Reward)
// clang-format off
#define ZK_TABLE_GuildBoss(C, A)                                                            \
  C(Int, index) C(Text, BossType) C(Int, ChallengeTimes) C(Int, BattleID) C(Int, BossID)    \
  C(Int, HuntingRewardID) C(Int, RequireContribution) C(Int, RemainTime) C(Int, TryTime)
// clang-format on
// Seven equipment chests, A to G, each a rate column before its id list column.
// clang-format off
#define ZK_TABLE_GuildHuntingReward(C, A)                                                   \
  C(Int, index) C(Int, HuntingRewardID) C(Int, HuntingRewardStep) C(Long, StepUpDamage)     \
  C(Text, HuntingBasicReward) C(Text, DailyBestReward) C(Text, HuntingItem)                 \
  C(Float, HuntingItemDropPercent)                                                          \
  C(Int, HuntingChestARate) C(Text, HuntingEquipA) C(Int, HuntingChestBRate)                \
  C(Text, HuntingEquipB) C(Int, HuntingChestCRate) C(Text, HuntingEquipC)                   \
  C(Int, HuntingChestDRate) C(Text, HuntingEquipD) C(Int, HuntingChestERate)                \
  C(Text, HuntingEquipE) C(Int, HuntingChestFRate) C(Text, HuntingEquipF)                   \
  C(Int, HuntingChestGRate) C(Text, HuntingEquipG) C(Text, EqiupRewardView)
// clang-format on

namespace TableData {

ZK_TABLE(Guild, Guild, ZK_TABLE_Guild)
ZK_TABLE(GuildLevel, Guildlevel, ZK_TABLE_GuildLevel)
ZK_TABLE(GuildWaste, Guildwaste, ZK_TABLE_GuildWaste)
ZK_TABLE(GuildBoss, Guildboss, ZK_TABLE_GuildBoss)
ZK_TABLE(GuildHuntingReward, Guildhuntingreward, ZK_TABLE_GuildHuntingReward)

// ---- Guild levels ----

// The emblem ids unlocked at a level: the ","-separated entries of GuildCrestUnlock that parse as
// integers, in order; other entries are skipped.
std::vector<int32_t> GuildCrestUnlockIds(const TableData_Guildlevel& row);

// ---- Guild bosses ----

// The boss kind, read upper-cased ("common" is COMMON); NULL for a text that names no kind, which
// the boss screens treat like EPIC.
GuildDefine::GUILD_BOSSTYPE GuildBossType(const TableData_Guildboss& row);

// ---- Hunting steps ----

// The hunting step of a total damage within one reward group (the group's rows in order of
// ascending StepUpDamage): the first row whose StepUpDamage exceeds the damage, so a damage equal
// to a row's StepUpDamage belongs to the next row. A damage at or beyond the last row's
// StepUpDamage gives a new row one step beyond the last: the last row's index, HuntingRewardID
// and StepUpDamage, HuntingRewardStep one higher and no rewards. None for an empty group.
Shared<const TableData_Guildhuntingreward> FindHuntingRewardStep(
    const std::vector<Shared<const TableData_Guildhuntingreward>>& group, int64_t damage);
// The row one step beyond `last`: its index, HuntingRewardID and StepUpDamage, HuntingRewardStep
// one higher and no rewards.
Shared<const TableData_Guildhuntingreward> HuntingStepBeyond(
    const TableData_Guildhuntingreward& last);

// The equipment that can drop at a step, one entry per chest A to G whose rate is not 0: the
// ","-separated ids of its list that parse as integers (one of them is shown as the drop). A
// chest whose list holds no id gives no entry, since there is nothing to show.
std::vector<std::vector<int32_t>> HuntingEquipChests(const TableData_Guildhuntingreward& row);

}  // namespace TableData

#define ZK_TABLES_Guild(X) X(Guild) X(GuildLevel) X(GuildWaste) X(GuildBoss) X(GuildHuntingReward)
