#pragma once
// The battle stage tables: the enemy side of every battle fought on a fixed stage (campaign in
// normal and hard mode, tower, dungeon, the idle battle behind the lobby, tutorial battles and
// the guild boss). One row is one battle: five enemy slots, the boss slot and its bonuses, the
// mana settings of both sides, the background images and the shown combat power.
//
// The seven files share the row layout TableData_Stagebattle; each file has its own row record
// deriving from it with no fields of its own. Which columns a file carries differs: the two
// campaign files read View_Cp as a 64-bit number, the tower file as a 32-bit one, and the other
// four read neither CorrectionApply nor View_Cp nor the shown enemy levels, which stay false, 0
// and empty there.

#include <array>
#include <cstdint>
#include <optional>

#include "tables/TableLoader.h"

// The columns every battle file reads up to the shown combat power.
// clang-format off
#define ZK_TABLE_STAGEBATTLE_HEAD_(C, A)                                                     \
  C(Int, Index) C(Text, StageName) C(Float, UnlockCP) C(Text, BattleType) C(Int, BossPOS)    \
  C(Float, BossSizeUp) C(Int, BossAddHP) C(Int, BossAddDMG) C(Int, MonsterAddHP)             \
  C(Int, MonsterAddDMG) C(Float, EnemyAddMP_CF) C(Int, HeroINIT_MP) C(Float, HeroINIT_MP_CF) \
  C(Text, FG_IMG) C(Text, BG_IMG) C(Text, ENV_IMG)
// clang-format on
// The five enemy slots: element k-1 of each run belongs to slot k.
// clang-format off
#define ZK_TABLE_STAGEBATTLE_ENEMIES_(C, A)                                                   \
  A(Int, EnemyN_ID, "Enemy{}_ID", 1, 5) A(Int, EnemyN_Grade, "Enemy{}_Grade", 1, 5)           \
  A(Int, EnemyN_Tier, "Enemy{}_Tier", 1, 5) A(Int, EnemyN_LV, "Enemy{}_LV", 1, 5)             \
  A(Int, EnemyN_MP, "Enemy{}_MP", 1, 5) A(Int, EnemyN_INITBuff, "Enemy{}_INITBuff", 1, 5)     \
  A(Int, Enemy1_EquipN, "Enemy1_Equip{}", 1, 4) A(Int, Enemy2_EquipN, "Enemy2_Equip{}", 1, 4) \
  A(Int, Enemy3_EquipN, "Enemy3_Equip{}", 1, 4) A(Int, Enemy4_EquipN, "Enemy4_Equip{}", 1, 4) \
  A(Int, Enemy5_EquipN, "Enemy5_Equip{}", 1, 4)
// clang-format on
#define ZK_TABLE_STAGEBATTLE_VIEWLV_(C, A) A(Int, ViewEnemyN_LV, "ViewEnemy{}_LV", 1, 5)

// The shared layout, every field in reading order.
// clang-format off
#define ZK_TABLE_Stagebattle(C, A)                                           \
  ZK_TABLE_STAGEBATTLE_HEAD_(C, A) C(Bool, CorrectionApply) C(Long, View_Cp) \
  ZK_TABLE_STAGEBATTLE_ENEMIES_(C, A) ZK_TABLE_STAGEBATTLE_VIEWLV_(C, A)
// clang-format on

// The campaign files read every column, View_Cp as a 64-bit number.
#define ZK_TABLE_BattleCampaign(C, A) ZK_TABLE_Stagebattle(C, A)
#define ZK_TABLE_BattleHardCampaign(C, A) ZK_TABLE_Stagebattle(C, A)
// The tower file writes View_Cp as a 32-bit number, read into the 64-bit field.
// clang-format off
#define ZK_TABLE_BattleTower(C, A)                                          \
  ZK_TABLE_STAGEBATTLE_HEAD_(C, A) C(Bool, CorrectionApply) C(Int, View_Cp) \
  ZK_TABLE_STAGEBATTLE_ENEMIES_(C, A) ZK_TABLE_STAGEBATTLE_VIEWLV_(C, A)
// clang-format on
// These files read neither the shown combat power nor the shown enemy levels.
// clang-format off
#define ZK_TABLE_BattleDungeon(C, A) \
  ZK_TABLE_STAGEBATTLE_HEAD_(C, A) ZK_TABLE_STAGEBATTLE_ENEMIES_(C, A)
// clang-format on
#define ZK_TABLE_BattleIdle(C, A) ZK_TABLE_BattleDungeon(C, A)
#define ZK_TABLE_BattleTutorial(C, A) ZK_TABLE_BattleDungeon(C, A)
#define ZK_TABLE_BattleGuildboss(C, A) ZK_TABLE_BattleDungeon(C, A)

namespace TableData {

ZK_TABLE_ROW(Stagebattle, ZK_TABLE_Stagebattle)
ZK_TABLE_DERIVED(BattleCampaign, Battlecampaign, Stagebattle, ZK_TABLE_BattleCampaign)
ZK_TABLE_DERIVED(BattleHardCampaign, Battlehardcampaign, Stagebattle, ZK_TABLE_BattleHardCampaign)
ZK_TABLE_DERIVED(BattleTower, Battletower, Stagebattle, ZK_TABLE_BattleTower)
ZK_TABLE_DERIVED(BattleDungeon, Battledungeon, Stagebattle, ZK_TABLE_BattleDungeon)
ZK_TABLE_DERIVED(BattleIdle, Battleidle, Stagebattle, ZK_TABLE_BattleIdle)
ZK_TABLE_DERIVED(BattleTutorial, Battletutorial, Stagebattle, ZK_TABLE_BattleTutorial)
ZK_TABLE_DERIVED(BattleGuildboss, Battleguildboss, Stagebattle, ZK_TABLE_BattleGuildboss)

// One enemy slot of a battle row as the battle set-up places it.
struct StageBattleEnemy {
  int32_t ID = 0;  // unit id; 0 leaves the slot empty
  int32_t Grade = 0;
  int32_t Tier = 0;
  int32_t LV = 0;
  int32_t MP = 0;  // starting MP ratio, used when the spawn data carries no positive one
  int32_t INITBuff = 0;
  std::array<int32_t, 4> Equip{};
  std::optional<int32_t> ViewLV;  // none in the tables that carry no shown levels
  bool IsBoss = false;
  float SizeUp = 1.0f;  // BossSizeUp for the boss, 1 for every other enemy
  int32_t AddHP = 0;    // BossAddHP for the boss, MonsterAddHP for every other enemy
  int32_t AddDMG = 0;   // BossAddDMG for the boss, MonsterAddDMG for every other enemy
};

// True when `slot` (1 to 5) holds the boss: BossPOS names it. A BossPOS outside 1 to 5 means the
// battle has no boss.
bool IsBossSlot(const TableData_Stagebattle& row, int32_t slot);

// The enemy of slot 1 to 5, none for any other slot. A run shorter than five elements (a row
// made outside a loader) reads 0 for the missing elements.
std::optional<StageBattleEnemy> GetStageBattleEnemy(const TableData_Stagebattle& row, int32_t slot);

}  // namespace TableData

// clang-format off
#define ZK_TABLES_BattleStage(X)                                                        \
  X(BattleCampaign) X(BattleHardCampaign) X(BattleTower) X(BattleDungeon) X(BattleIdle) \
  X(BattleTutorial) X(BattleGuildboss)
// clang-format on
