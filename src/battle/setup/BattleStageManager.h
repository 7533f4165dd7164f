#pragma once
// What is fought next: the game mode, how the battle is started, its seed and its replay text.
// The battle controller reads these at every initialization; the entry operations of each mode
// write them.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "model/define/ServerEnums.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "model/DataStorage/DataAreas.h"

#include <optional>
#include <vector>

namespace Battle {

#define ZK_ENUM_Battle_GameModeType(X)                                                         \
  X(NONE, 0) X(CAMPAIN, 1) X(DEMO, 2) X(DPS, 3) X(IDLE, 4) X(TOWER, 5) X(TOWER_FACTION, 6)      \
  X(ARENA, 7) X(ARENA_HIGH, 8) X(MAZE, 9) X(FRIEND_BATTLE, 10) X(GUILD_WAR, 11)                 \
  X(GUILD_HUNT, 12) X(DUNGEON, 13) X(WORLDBOSS, 14) X(PVE_RANKING, 15) X(LAST, 16)
ENGINE_ENUM(GameModeType, int32_t, ZK_ENUM_Battle_GameModeType)

#define ZK_ENUM_Battle_BattleStateType(X)                                                      \
  X(NONE, 0) X(NORMAL, 1) X(NORMAL_NO_TROOP, 2) X(REPLAY_SELECT, 3) X(REPLAY_CURRENT, 4)        \
  X(CUSTOM, 6) X(TUTORIAL, 7)
ENGINE_ENUM(BattleStateType, int32_t, ZK_ENUM_Battle_BattleStateType)

}  // namespace Battle

class BattleStageManager : public Singleton::Component::SingletonComponent<BattleStageManager> {
 public:
  // The mode of the battle; NONE until a battle is prepared.
  Battle::GameModeType CurrentGameMode = Battle::GameModeType::NONE;
  // How the battle is started.
  Battle::BattleStateType CurrentBattleState = Battle::BattleStateType::NONE;
  // How the battle was started, kept on entering the battle scene for the return to the lobby.
  Battle::BattleStateType CurrentBattleState_Origin = Battle::BattleStateType::NONE;
  // A guild-war test battle is fought as the attacking side's captain.
  bool GuildWarTest_IsAttackCaptain = false;
  // The stage row of stage-based battles, or none.
  const TableData::TableData_Stagebattle* CurrentStageData = nullptr;
  // The seed of the battle's generator.
  int32_t CurrentRandomSeed = 0;
  // The replay text (manual-cast record) of the battle to replay, or of the last battle.
  std::string CurrentStageReplayData;
  // The unit table id of the player's own hero in the guild-war ally deck, 0 when none (set by
  // the guild-war line-ups: completed by the battle set-up work).
  int32_t CurrentGuildWarMyUnitID = 0;

  // The stage is the event boss: its row's battle type is "EVENTBOSS".
  bool IsEventBoss1st() const {
    return CurrentStageData != nullptr &&
           CurrentStageData->BattleType == engine::enum_name(ZKShare::Define::BattleType::EVENTBOSS);
  }

  void SetCurrentBattleState(Battle::BattleStateType state) { CurrentBattleState = state; }

  void SetCurrentStageReplayData(std::string data) {
    CurrentStageReplayData = std::move(data);
  }

  // ---- Spawn lists and side information the battlefield reads (completed by the battle set-up
  // work) ----
  // Units of each side by slot index; a null entry or unit id 0 is an empty slot.
  std::vector<Shared<UnitSpawnInfo>> CurrentSpawnInfo_Ally, CurrentSpawnInfo_Enemy;
  // Guild-war support units of each side; none outside guild war.
  std::optional<std::vector<Shared<UnitSpawnInfo>>> CurrentSupportSpawnInfo_Ally,
      CurrentSupportSpawnInfo_Enemy;
  // Faction buffs of the first and second ally team and of the enemies.
  std::vector<int32_t> CurrentFactionBuffIDList_Ally, CurrentFactionBuffIDList_Ally2,
      CurrentFactionBuffIDList_Enemy;
  // The hero demo's row (an empty row until a demo is set up) and the world boss's step row.
  std::optional<TableData::TableData_Demodata> CurrentDemoData = TableData::TableData_Demodata{};
  const TableData::TableData_Worldbossstep* CurrentWorldBossStepTable = nullptr;
  // Damage the world boss received in earlier attempts.
  int64_t WorldBoss_PrevRecieveDamage = 0;

  std::vector<Shared<UnitSpawnInfo>>& GetCurrentUnitSpawnInfoList(bool ally) {
    return ally ? CurrentSpawnInfo_Ally : CurrentSpawnInfo_Enemy;
  }
  // The entry, or none when index is not below the list's count.
  Shared<UnitSpawnInfo> GetCurrentUnitSpawnInfo(bool ally, int32_t index) {
    const auto& list = GetCurrentUnitSpawnInfoList(ally);
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : nullptr;
  }
  std::optional<std::vector<Shared<UnitSpawnInfo>>>& GetCurrentSupportUnitSpawnInfoList(bool ally) {
    return ally ? CurrentSupportSpawnInfo_Ally : CurrentSupportSpawnInfo_Enemy;
  }
  // The campaign troop the lobby's idle battle shows: the saved CAMPAIN_CLEAR troop.
  static DataStorage::DATA_BATTLE::TroopSlots GetHeroListCampainClear() {
    return DataStorage::DATA_BATTLE::GetTroop(DataStorage::DATA_BATTLE::TroopModeType::CAMPAIN_CLEAR);
  }
  // The lobby's idle battle: seed 0, no replay text, mode IDLE, state NONE, no spawn lists and
  // no faction buffs.
  void InitializeCurrentSettingsForIdle() {
    CurrentRandomSeed = 0;
    CurrentStageReplayData.clear();
    CurrentGameMode = Battle::GameModeType::IDLE;
    CurrentBattleState = Battle::BattleStateType::NONE;
    CurrentSpawnInfo_Ally.clear();
    CurrentSpawnInfo_Enemy.clear();
    CurrentFactionBuffIDList_Ally.clear();
    CurrentFactionBuffIDList_Ally2.clear();
    CurrentFactionBuffIDList_Enemy.clear();
  }

  // ---- Read by the battle's end and statistics (completed by the battle set-up work) ----------
  // Per guild-war support slot of a side: whether it was used; none when the line-up gave none.
  std::optional<std::vector<bool>> CurrentSupportSlotUseInfo_Ally, CurrentSupportSlotUseInfo_Enemy;
  // The guilds of a guild-war battle, for the statistics popup's emblems.
  struct GuildWarGuildInfo {
    int32_t emblemID = 0;
    int32_t level = 0;
    std::string name;
  };
  GuildWarGuildInfo CurrentGuildWarGuildInfo_Ally, CurrentGuildWarGuildInfo_Enemy;
  // The total combat power of a side's line-up (completed by the battle set-up work).
  int64_t GetTotalPower(bool _bPlayer) const {
    (void)_bPlayer;
    return 0;
  }
  // The guild war's ally formation and its deck's unique ids ("uniqueids").
  int32_t CurrentFormationID_Ally = 0;
  std::string CurrentGuildWarUniqueIDs;
  // The heroes selected for the mode, as the arena's finish sends them (completed by the battle
  // set-up work).
  std::string GetHeroSelectListToString() const { return {}; }
  bool IsCustom() const { return CurrentBattleState == Battle::BattleStateType::CUSTOM; }
  bool IsTutorial() const { return CurrentBattleState == Battle::BattleStateType::TUTORIAL; }
  bool IsSelectReplay() const { return CurrentBattleState_Origin == Battle::BattleStateType::REPLAY_SELECT; }

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
