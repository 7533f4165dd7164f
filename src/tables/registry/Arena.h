#pragma once
// The arena and profile indexes: arena rank rewards, the profile decorations in use, chat
// emoticons, the world arena's champion rewards, tiers and settings, and the training room.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/ArenaFields.h).

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/datetime.h"
#include "engine/base/enum.h"
#include "model/ProfileSkinType.h"
#include "model/battle/BattleEnums.h"
#include "model/define/ServerEnums.h"
#include "tables/registry/Index.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "tables/rows/WorldArenaTrainingTables.h"

namespace TableManager {

namespace ArenaRank {
const TableData::TableData_Arenarank* Find(int32_t index);
}  // namespace ArenaRank

namespace Profile {
const Rows<TableData::TableData_Profileskin>& FindAll();
// The decorations of a kind, in table order: the rows whose ProfileSkinType matches the kind's
// name ignoring letter case.
Rows<TableData::TableData_Profileskin> FindSelectAll(ProfileSkinType type);
// The decoration of a kind with that index; none when absent.
const TableData::TableData_Profileskin* Find(ProfileSkinType type, int32_t index);
}  // namespace Profile

namespace Emoticon {
const Rows<TableData::TableData_Emoticon>& FindAll();
// The first emoticon whose Chat text is exactly `chat`; none when absent.
const TableData::TableData_Emoticon* Find(const std::string& chat);
}  // namespace Emoticon

namespace WorldArena {

// The names of the world arena settings (the ArenaConfig table's Name column).
// clang-format off
#define ZK_ENUM_TableManager_WorldArena_WorldArenaConfigKey(X)                                 \
  X(WorldArenaListResetCost, 0) X(WorldArenaFreeListResetCD, 1) X(WorldArenaUnitHideTier, 2)   \
  X(WorldArenaMatchingRangeN, 3) X(DailyFreeTicket, 4) X(WorldArenaEntryItem, 5)               \
  X(TrainingRoationMax, 6) X(WorldArenaSeasonStart, 7) X(WorldArenaSeasonRotation, 8)          \
  X(SeasonReward, 9) X(SeasonRankRewardCount, 10) X(SeasonRankReward, 11) X(AttackerWinF1, 12) \
  X(AttackerWinF2, 13) X(AttackerWinRange, 14) X(AttackerLoseF1, 15) X(AttackerLoseF2, 16)     \
  X(AttackerLoseRange, 17) X(DefenderWinF1, 18) X(DefenderWinF2, 19) X(DefenderWinRange, 20)   \
  X(DefenderLoseF1, 21) X(DefenderLoseF2, 22) X(DefenderLoseRange, 23) X(DailyBreakTime, 24)   \
  X(WorldArenaTicketPrice, 25) X(WorldArenaUnitHideCount, 26) X(RankApplyTier, 27)
// clang-format on
ENGINE_ENUM(WorldArenaConfigKey, int32_t, ZK_ENUM_TableManager_WorldArena_WorldArenaConfigKey)

const Rows<TableData::TableData_Worldarenachampreward>& CampRewardAll();

// The number of tiers.
int32_t TierCount();
const TableData::TableData_Worldarenatier2* GetTier(int32_t tierStep);

const Rows<TableData::TableData_Trainingroom>& TrainingAll();
namespace Training {
const Rows<TableData::TableData_Trainingroom>& FindAll();
}  // namespace Training

// The first training step whose Contents, upper-cased, is the stat's (currency's) name; none
// when absent. The index overloads give its position in the training list, -1 when absent.
const TableData::TableData_Trainingroom* GetTraining(Battle::CharacterStatEnums::StatType stat);
int32_t GetTrainingIndex(Battle::CharacterStatEnums::StatType stat);
const TableData::TableData_Trainingroom* GetTraining(ZKShare::Define::Currency currency);
int32_t GetTrainingIndex(ZKShare::Define::Currency currency);

// The setting under the key's name, matched exactly; the empty text when absent.
std::string GetConfig(WorldArenaConfigKey key);
// The setting as a 32-bit integer (float); 0 when absent or not a number.
int32_t GetConfigInt(WorldArenaConfigKey key);
float GetConfigFloat(WorldArenaConfigKey key);
// The setting read as a date and time; the server's current time when absent or unreadable.
engine::DateTime GetConfigDateTime(WorldArenaConfigKey key);

// The next tier above `tierStep` that carries a tier reward: the first tier n (1, 2, ... up to
// the tier count) above the given one whose TierReward text is not empty. When none is left,
// the top is reached: the tier count and the last tier's TierReward text (empty without tiers).
struct TierRewardStep {
  bool reachedTop = true;
  int32_t tier = 0;
  std::string rewardText;  // the tier's TierReward text; its first reward is the tier reward
};
TierRewardStep GetTierRewardStep(int32_t tierStep);

// The setting read as a reward string; nothing when it is absent or empty.
std::optional<RewardList> GetConfigRewards(WorldArenaConfigKey key);

// The cost of the training step at `position` of the training list for a rotation group: the
// step's basic cost, and from group 1 on the rotation raise cost times the group added to it,
// merged and in display order. Nothing for a position outside the list; a cost text that is
// empty adds nothing (nothing when both are).
std::optional<RewardList> GetTrainingReward(int32_t groupIndex, int32_t position);

// The rewards a tier gives for a battle won, for reaching it, each day and at the season's end;
// nothing for an absent tier or an empty text.
std::optional<RewardList> GetTierBattleWinReward(int32_t tierStep);
std::optional<RewardList> GetTierRaiseReward(int32_t tierStep);
std::optional<RewardList> GetTierDailyReward(int32_t tierStep);
std::optional<RewardList> GetTierSeasonReward(int32_t tierStep);

// The next tier reward above `tierStep`, as GetTierRewardStep finds it: the tier and the first
// reward of its TierReward text (an empty reward when the text holds none).
struct TierReward {
  bool reachedTop = true;
  int32_t tier = 0;
  Rewards reward;
};
TierReward GetTierReward(int32_t tierStep);

}  // namespace WorldArena

}  // namespace TableManager
