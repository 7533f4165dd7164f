#pragma once
// The demo battle, in which one hero fights waves of units, and the PvE ranking content: its
// leagues with their noble ranks, challenges and rank rewards, the challenges with their line-ups
// per difficulty, and the rewards for the number of clears.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/shared.h"
#include "tables/TableLoader.h"

// One row per demo hero: the buff it gets and the allied and enemy waves around it.
// clang-format off
#define ZK_TABLE_DemoData(C, A)                                                                \
  C(Int, Index) C(Int, Hero_Buff) C(Int, Ally1_ID) C(Int, Ally2_ID) C(Int, Ally_Grade)         \
  C(Int, Ally_Tier) C(Int, Ally_LV) C(Float, Ally_Time) C(Int, Ally_Qty) C(Int, Enemy1_ID)     \
  C(Int, Enemy2_ID) C(Int, Enemy_Grade) C(Int, Enemy_Tier) C(Int, Enemy_LV) C(Float, Enemy_Time) \
  C(Int, Enemy_Qty)
// clang-format on

// One row per league; reward tier k is position k - 1 of AccountReward_TN.
// clang-format off
#define ZK_TABLE_PveNoblity(C, A)                                                 \
  C(Int, idx) C(Text, Noblity) C(Int, Challenge1_ID) C(Int, Challenge2_ID)        \
  C(Int, Challenge3_ID) A(Text, AccountReward_TN, "AccountReward_T{}", 1, 7)
// clang-format on

// One row per challenge and challenge level; difficulty d (0 to 3) is position d of the level
// and tier arrays.
// clang-format off
#define ZK_TABLE_PveChallenge(C, A)                                                            \
  C(Int, Challenge_ID) C(Text, Challenge_Name) C(Int, Challenge_Lv) C(Text, Clear_Reward)      \
  C(Int, Clear_UserExp) C(Text, Ally_Formation) C(Text, Enemy_Formation) C(Text, Enemy_ID)     \
  C(Text, Enemy_Grade) C(Text, Enemy_Eq) C(Text, Enemy_AddHP) C(Int, Bg_Map)                   \
  A(Text, Enemy_LV_N, "Enemy_LV_{}", 1, 4) A(Text, Enemy_Tier_N, "Enemy_Tier_{}", 1, 4)
// clang-format on

#define ZK_TABLE_PveClearReward(C, A) C(Int, ClearCount) C(Text, Reward)

namespace TableData {

ZK_TABLE(DemoData, Demodata, ZK_TABLE_DemoData)
ZK_TABLE(PveNoblity, Pvenoblity, ZK_TABLE_PveNoblity)
ZK_TABLE(PveChallenge, Pvechallenge, ZK_TABLE_PveChallenge)
ZK_TABLE(PveClearReward, Pveclearreward, ZK_TABLE_PveClearReward)

// ---- Challenge line-ups ----

inline constexpr int32_t kPveChallengePositionCount = 10;
inline constexpr int32_t kPveChallengeDifficultyCount = 4;
inline constexpr size_t kPveChallengeEquipPerEnemy = 4;

// One place of a challenge's enemy line-up; a place without an enemy has unit id 0 and no
// equipment.
struct PveChallengeEnemy {
  int32_t unitID = 0;
  int32_t level = 0;
  int32_t grade = 0;
  int32_t tier = 0;
  float addHP = 0.0f;
  std::vector<int32_t> equipIDs;
};

// A list text of a challenge: spaces, double quotes and square brackets removed, split at ",",
// the parts that read as integers (floats for the second) kept in order, the others dropped.
std::vector<int32_t> PveChallengeIntList(std::string_view text);
std::vector<float> PveChallengeFloatList(std::string_view text);

// The 0-based places of a formation text (Ally_Formation, Enemy_Formation: 1-based place numbers
// joined by ","): the text split at "," as it stands, each part that reads as an integer giving
// its value less 1, the others (and the one number without a predecessor) skipped.
std::vector<int32_t> PveFormationPlaces(std::string_view text);

// The enemy line-up of a challenge at difficulty `difficulty`: one entry per place 1 to 10.
// Walking the places in ascending order, a place listed in Enemy_Formation (split at "," as it
// stands; parts that are no integer are skipped) takes the next enemy k: entry k of the id, level,
// grade, tier and added-HP lists and the equipment ids 4k to 4k + 3 that exist. Every other place
// is empty. None, so the caller keeps its line-up, when Enemy_ID is empty or the difficulty is
// not 0 to 3. A listed place whose enemy lacks an id, level, grade, tier or added HP stays empty.
std::optional<std::vector<PveChallengeEnemy>> PveChallengeEnemies(const TableData_Pvechallenge& row,
                                                                  int32_t difficulty);

// ---- Clear rewards ----

// The next clear reward: the first row, in file order, whose ClearCount is above the player's
// clear count; none when every reward is reached.
const TableData_Pveclearreward* NextPveClearReward(
    const std::vector<Shared<const TableData_Pveclearreward>>& rows, int32_t clearCount);

}  // namespace TableData

#define ZK_TABLES_DemoPveRanking(X) X(DemoData) X(PveNoblity) X(PveChallenge) X(PveClearReward)
