#pragma once
// What is fought next: the game mode, how the battle is started, its seed and its replay text.
// The battle controller reads these at every initialization; the entry operations of each mode
// write them.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleValues.h"
#include "battle/setup/FactionBuffType.h"
#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "model/DataStorage/DataAreas.h"
#include "model/PlayerProfileInfo.h"
#include "model/battle/HeroSelectValue.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

namespace Battle {

// clang-format off
#define ZK_ENUM_Battle_GameModeType(X)                                                         \
  X(NONE, 0) X(CAMPAIN, 1) X(DEMO, 2) X(DPS, 3) X(IDLE, 4) X(TOWER, 5) X(TOWER_FACTION, 6)      \
  X(ARENA, 7) X(ARENA_HIGH, 8) X(MAZE, 9) X(FRIEND_BATTLE, 10) X(GUILD_WAR, 11)                 \
  X(GUILD_HUNT, 12) X(DUNGEON, 13) X(WORLDBOSS, 14) X(PVE_RANKING, 15) X(LAST, 16)
// clang-format on
ENGINE_ENUM(GameModeType, int32_t, ZK_ENUM_Battle_GameModeType)

// clang-format off
#define ZK_ENUM_Battle_BattleStateType(X)                                                      \
  X(NONE, 0) X(NORMAL, 1) X(NORMAL_NO_TROOP, 2) X(REPLAY_SELECT, 3) X(REPLAY_CURRENT, 4)        \
  X(CUSTOM, 6) X(TUTORIAL, 7)
// clang-format on
ENGINE_ENUM(BattleStateType, int32_t, ZK_ENUM_Battle_BattleStateType)

// The battle type text of a stage row, as the set-up maps it onto a game mode.
// clang-format off
#define ZK_ENUM_Battle_StageBattleType(X) \
  X(NONE, 0) X(NORMAL, 1) X(BOSS, 2) X(IDLE, 3) X(TOWER, 4) X(GUILDBOSS, 5) X(WORLDBOSS, 6)
// clang-format on
ENGINE_ENUM(StageBattleType, int32_t, ZK_ENUM_Battle_StageBattleType)

}  // namespace Battle

namespace TableData {
struct TableData_Demodata;
struct TableData_Mazebattle;
struct TableData_Pvechallenge;
struct TableData_Worldbossstep;
}  // namespace TableData
namespace ServerProtocol {
struct ResGuildWarChoice;
struct ResGuildWarReplay;
struct ResGuildWarFinish;
struct ResPveRankingBegin;
}  // namespace ServerProtocol

// One unit setting of the developer DPS test: the unit and its five equipment settings (setting 0
// is not used).
struct DPSTestUnitSetting {
  struct Equip {
    int32_t artifactType = 0;  // above 0: the setting is the hero's artifact
    int32_t grade = 0;         // above 0: a piece of that grade
    int32_t level = 0;
    bool factionBuff = false;  // the piece carries the unit's faction bonus
  };
  int32_t unitID = 0;
  int32_t grade = 0;
  int32_t level = 0;
  std::array<Equip, 6> equips{};
};

class InGameController;
class HeroTroopPopup_GuildWar;
namespace engine::ui {
struct Sprite;
class Image;
}  // namespace engine::ui

class BattleStageManager : public Singleton::Component::SingletonComponent<BattleStageManager> {
 public:
  using SpawnList = SharedList<Shared<UnitSpawnInfo>>;
  using GameModeType = Battle::GameModeType;
  using BattleStateType = Battle::BattleStateType;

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
  // the guild-war line-ups).
  int32_t CurrentGuildWarMyUnitID = 0;

  // The stage is the event boss: its row's battle type is "EVENTBOSS".
  bool IsEventBoss1st() const {
    return CurrentStageData != nullptr &&
           CurrentStageData->BattleType ==
               engine::enum_name(ZKShare::Define::BattleType::EVENTBOSS);
  }

  void SetCurrentBattleState(Battle::BattleStateType state) { CurrentBattleState = state; }

  void SetCurrentStageReplayData(std::string data) { CurrentStageReplayData = std::move(data); }

  // ---- What the battle set-up holds besides the fields above
  // --------------------------------------
  const TableData::TableData_Demodata* CurrentDemoData = nullptr;
  // Set by the labyrinth battle popup before the entry.
  const TableData::TableData_Mazebattle* CurrentMazeBattleData = nullptr;
  const TableData::TableData_Pvechallenge* CurrentPveChallengeData = nullptr;
  // An index into the challenge row's per-difficulty columns.
  int32_t CurrentPveRankingDifficulty = 0;
  const TableData::TableData_Worldbossstep* CurrentWorldBossStepTable = nullptr;
  int64_t WorldBoss_PrevRecieveDamage = 0;
  // The stat bonuses of the player's side and of the opposing player; none is no bonus.
  Shared<ZKShare::Define::SStatBonus> CurrentStatBonus_My, CurrentStatBonus_VS;
  // The units of each side by slot; a null entry (or unit id 0) is an empty slot.
  SpawnList CurrentSpawnInfo_Ally, CurrentSpawnInfo_Enemy;
  // Faction-buff ids of the first ally team, the second ally team and the enemies, which the units
  // get when they spawn (SetCurrentFactionBuffIDLists).
  SharedList<int32_t> CurrentFactionBuffIDList_Ally, CurrentFactionBuffIDList_Ally2,
      CurrentFactionBuffIDList_Enemy;
  int64_t m_lCurrentTotalPowerAlly = 0, m_lCurrentTotalPowerEnemy = 0;
  std::optional<std::string> m_sCurrentTotalPowerAlly, m_sCurrentTotalPowerEnemy;
  ArenaTargetUser m_CurrentArenaTarget;
  PlayerProfileInfo m_CurrentAllyProfileInfo, m_CurrentEnemyProfileInfo;
  std::optional<std::string> m_sCurrentAllyNickname, m_sCurrentEnemyNickname;

  // ---- Entry per game mode (each ends in the scene change unless it says otherwise) ------------
  // A battle id without its stage-battle row is refused: one data-fault line, nothing changes.
  void GoToBattleSceneForStage(GameModeType mode, int32_t battleID);
  void GoToBattleSceneForDemo(int32_t unitID, int32_t skinID);
  void GoToBattleSceneForDPS();
  void GoToBattleSceneForTutorialBattle(int32_t battleID,
                                        const SharedList<Shared<ZKShare::Define::SHero>>& heroes);
  void GoToBattleSceneForArena(ZKShare::Define::ArenaSubType type, const ArenaTargetUser& target,
                               const SharedList<Shared<ZKShare::Define::SBattleHero>>& enemies);
  void GoToBattleSceneForMaze(const SharedList<Shared<ZKShare::Define::SConditionHero>>& enemies);
  // Changes scene once the friend's account detail arrives.
  void GoToBattleSceneForFriendBattle(
      const SharedList<Shared<ZKShare::Define::SBattleHero>>& enemies, int64_t friendPlayerID);
  void GoToBattleSceneForGuildHunt(int32_t battleID);
  void GoToBattleSceneForEventBoss(int32_t battleID);
  void GoToBattleSceneForDungeon(const SharedList<Shared<ZKShare::Define::SConditionHero>>& enemies,
                                 int32_t battleID);
  void GoToBattleSceneForPVE(int32_t challengeID, int32_t challengeLV, int32_t difficulty);
  void GoToBattleSceneForWorldBoss(int32_t bossId, int32_t bossLevel, int32_t bossGrade,
                                   int64_t damage);
  // The developer world boss: boss 3003 at its highest level and grade.
  void GoToBattleSceneForWorldBoss();
  // The pause and result popups' retry.
  void StartRetryCurrentStage();
  // The result popups' retry. The campaign's and the towers' begin requests name no stage: the
  // server begins the progress's stage or floor. When that is no longer the one fought (a win
  // moved the progress on), the retry sets it up as the lobby's battle button and the floor's
  // start do, with its enemies and row; it starts nothing, and answers false, when there is none
  // to enter (the chapter's end, the last open floor, the tower's daily limit). Otherwise, as
  // StartRetryCurrentStage.
  bool StartRetryFromResult();

  // ---- Scene change and state ------------------------------------------------------------------
  void SceneChange(GameModeType mode, bool noLoadingPage);
  void ChangeToBattleScene(GameModeType mode, BattleStateType state);
  void SetCurrentStageBattleData(int32_t battleID);
  void InitializeCurrentSettingsForIdle();
  void InitializeCurrentSettingsForGameReady();
  bool IsReplay() const {
    return CurrentBattleState == BattleStateType::REPLAY_SELECT ||
           CurrentBattleState == BattleStateType::REPLAY_CURRENT;
  }
  bool IsSelectReplay() const { return CurrentBattleState == BattleStateType::REPLAY_SELECT; }
  bool IsCurrentReplay() const { return CurrentBattleState == BattleStateType::REPLAY_CURRENT; }
  bool IsCustom() const { return CurrentBattleState == BattleStateType::CUSTOM; }
  bool IsTutorial() const { return CurrentBattleState == BattleStateType::TUTORIAL; }
  bool IsArena() const {
    return CurrentGameMode == GameModeType::ARENA || CurrentGameMode == GameModeType::ARENA_HIGH;
  }
  static bool CheckUseStageData(GameModeType mode);
  bool CheckUseStageData() const { return CheckUseStageData(CurrentGameMode); }
  static bool IsPlayerVersusPlayer(GameModeType mode);
  const engine::Secret& UserToken() const;
  GameModeType GetGameModeWithCurrentStageData() const;

  // ---- Troops
  // ------------------------------------------------------------------------------------
  DataStorage::DATA_BATTLE::TroopModeType ConvertGameModeToTroopMode(GameModeType mode) const;
  DataStorage::DATA_BATTLE::TroopSlots GetHeroSelectList(GameModeType mode) const;
  std::optional<std::string> GetHeroSelectListToString(GameModeType mode) const;
  virtual void SetHeroSelectList(
      GameModeType mode, const SharedList<std::optional<Battle::HeroSelectValue>>& selection);
  void SetHeroListCampainClear();
  DataStorage::DATA_BATTLE::TroopSlots GetHeroListCampainClear() const;

  // ---- Spawn lists
  // -------------------------------------------------------------------------------
  void SetUnitSpawnInfoList(const SharedList<Shared<ZKShare::Define::SHero>>& heroes, bool ally);
  void SetUnitSpawnInfoList(const SharedList<Shared<ZKShare::Define::SBattleHero>>& heroes,
                            bool ally);
  void SetUnitSpawnInfoList(const SharedList<Shared<ZKShare::Define::SBattleHero>>& heroes,
                            const std::vector<int32_t>& blinds, bool ally);
  void SetUnitSpawnInfoList(const SharedList<Shared<ZKShare::Define::SConditionHero>>& heroes,
                            bool ally);
  void SetUnitSpawnInfoListForMaze(
      const SharedList<Shared<ZKShare::Define::SConditionHero>>& heroes, bool ally);
  void SetUnitSpawnInfoList_ForDungeon(
      const SharedList<Shared<ZKShare::Define::SConditionHero>>& heroes, bool ally);
  void SetUnitSpawnInfoList_ForPveRanking(
      const SharedList<Shared<ZKShare::Define::SBattleHero>>& heroes, bool ally);
  void SetUnitSpawnInfoList_WorldBoss(
      const SharedList<Shared<ZKShare::Define::SBattleHero>>& heroes, bool ally);
  // The stage form over the enemy list (rebuilt from five empty slots first when asked); the
  // enemy list, or none without a stage row.
  SpawnList SetEnemyUnitSpawnInfoListWithStageData(GameModeType mode, bool rebuild);
  void SetEnemyUnitSpawnInfoListWithPVEChallengeData();
  void SetAllyUnitInfoListWithSelectList(
      const SharedList<std::optional<Battle::HeroSelectValue>>& selection);
  void CreateEmptyEnemyUnitSpawnInfoList();
  void UpdateAllyUnitSpawnDataWithStageData();
  // The DPS test's units as heroes.
  static Shared<ZKShare::Define::SHero> ConvertDPSTestUnit(const DPSTestUnitSetting& setting);

  SpawnList GetCurrentUnitSpawnInfoList(bool ally) const {
    return ally ? CurrentSpawnInfo_Ally : CurrentSpawnInfo_Enemy;
  }
  Shared<UnitSpawnInfo> GetCurrentUnitSpawnInfo(bool ally, int32_t index) const;
  std::vector<int32_t> GetCurrentAllyUnitIDList() const;
  std::vector<int32_t> GetCurrentEnemyUnitIDList() const;
  std::vector<int32_t> GetCurrentUnitIDListForBuffIcon(
      Helper_FactionBuff::FactionBuffType type) const;
  // Fills the three faction-buff lists with the buffs each line-up of the spawn lists meets
  // (FactionBuffs::CountActive over GetCurrentUnitIDListForBuffIcon); none in the demo, the DPS
  // test and the idle battle. The controller calls it as it initializes, before the units
  // spawn, with the display on or off: the battle's buffs never depend on its HUD.
  void SetCurrentFactionBuffIDLists();
  // The five enemies of a stage row, for previews; an empty list for an unknown stage.
  static SpawnList FindUnitStageByTableID(int32_t stageID);

  // ---- Stat bonuses
  // ------------------------------------------------------------------------------
  Shared<ZKShare::Define::SStatBonus> GetCurrentStatBonusForBattle(bool ally) const {
    return GetCurrentStatBonusWithGameMode(ally, CurrentGameMode);
  }
  Shared<ZKShare::Define::SStatBonus> GetCurrentStatBonusWithGameMode(bool ally,
                                                                      GameModeType mode) const;
  Shared<ZKShare::Define::SStatBonus> GetCurrentStatBonusForTroop(bool ally) const;
  Shared<ZKShare::Define::SStatBonus> GetCurrentStatBonus(bool ally) const;
  void SetCurrentStatBonus_My(Shared<ZKShare::Define::SStatBonus> bonus) {
    CurrentStatBonus_My = std::move(bonus);
  }
  void SetCurrentStatBonus_VS(Shared<ZKShare::Define::SStatBonus> bonus) {
    CurrentStatBonus_VS = std::move(bonus);
  }

  // ---- Shown levels and combat power of fixed enemies
  // ----------------------------------------------
  static int32_t GetFakeStageDataLevel(const TableData::TableData_Stagebattle* row, int32_t unitID,
                                       int32_t level, int32_t grade);
  int32_t GetFakeStageDataLevel(int32_t unitID, int32_t level, int32_t grade) const {
    return GetFakeStageDataLevel(CurrentStageData, unitID, level, grade);
  }
  int32_t GetFakeMazeDataLevel(int32_t index) const;
  static int64_t GetFakeStageDataCP(const TableData::TableData_Stagebattle* row);
  int64_t GetFakeStageDataCP() const { return GetFakeStageDataCP(CurrentStageData); }
  int64_t GetFakeMazeDataCP(const std::vector<int32_t>& unitIDs) const;
  // The corrected shown power: View_Cp less (1 - rate) x (View_Cp / 5) per monster enemy.
  static int64_t CorrectedCP(int64_t viewCp, int32_t monsters);

  // ---- Side information
  // ----------------------------------------------------------------------------
  void SetTotalPower(int64_t ally, int64_t enemy);
  void SetTotalPower(std::string ally, std::string enemy) {
    m_sCurrentTotalPowerAlly = std::move(ally);
    m_sCurrentTotalPowerEnemy = std::move(enemy);
  }
  int64_t GetTotalPower(bool ally) const {
    return ally ? m_lCurrentTotalPowerAlly : m_lCurrentTotalPowerEnemy;
  }
  std::string GetTotalPower_String(bool ally) const {
    return (ally ? m_sCurrentTotalPowerAlly : m_sCurrentTotalPowerEnemy).value_or("");
  }
  void SetAllyProfileInfo(PlayerProfileInfo info) { m_CurrentAllyProfileInfo = std::move(info); }
  const PlayerProfileInfo& GetAllyProfileInfo() const { return m_CurrentAllyProfileInfo; }
  void SetEnemyProfileInfo(PlayerProfileInfo info) { m_CurrentEnemyProfileInfo = std::move(info); }
  const PlayerProfileInfo& GetEnemyProfileInfo() const { return m_CurrentEnemyProfileInfo; }
  void SetAllyNickname(std::optional<std::string> name) {
    m_sCurrentAllyNickname = std::move(name);
  }
  std::string GetAllyNickname() const { return m_sCurrentAllyNickname.value_or(""); }
  void SetEnemyNickname(std::optional<std::string> name) {
    m_sCurrentEnemyNickname = std::move(name);
  }
  std::string GetEnemyNickname() const { return m_sCurrentEnemyNickname.value_or(""); }
  void SetCurrentArenaTarget(ArenaTargetUser target) { m_CurrentArenaTarget = std::move(target); }
  const ArenaTargetUser& GetCurrentArenaTarget() const { return m_CurrentArenaTarget; }
  // The local player's own icon of that kind.
  static PlayerProfileInfo OwnProfile(PlayerProfileType type);
  // The local settings read the PvE challenge being set up from here (its troop key).
  static void InstallLocalSettingsSource();

  // ---- Battle start
  // ----------------------------------------------------------------------------------
  void StartBattleFromBattleScene();
  // Stores the seed; 0 becomes a draw in 1..2147483646 of the general random source.
  void SetRandomSeed(int32_t seed);
  void Send_PveRanking(std::string heroIDs,
                       std::function<void(Shared<ServerProtocol::ResPveRankingBegin>)> callback);
  void StartReplay(GameModeType mode, int32_t stageID, int32_t seed,
                   std::optional<std::string> replayText,
                   const SharedList<Shared<ZKShare::Define::SBattleHero>>& allies,
                   const SharedList<Shared<ZKShare::Define::SBattleHero>>& enemies);
  void StartReplayArena(GameModeType mode, int32_t seed,
                        const SharedList<Shared<ZKShare::Define::SBattleHero>>& allies,
                        const SharedList<Shared<ZKShare::Define::SBattleHero>>& enemies);
  void StartReplayCurrentStage();
  void StartArenaResult();
  void StartReplayGuildWar();
  void StartGuildWarResult();

  // ---- Guild war
  // -----------------------------------------------------------------------------------
  struct GuildWarGuildInfo {
    int32_t emblemID = 0;
    int32_t frameID = 0;
    int32_t level = 0;
    std::string guildName;
    GuildWarGuildInfo() = default;
    GuildWarGuildInfo(int32_t _emblemID, int32_t _frameID, int32_t _level, std::string _guildName)
        : emblemID(_emblemID), frameID(_frameID), level(_level), guildName(std::move(_guildName)) {}
  };
  struct GuildWarMVPInfo {
    Shared<ZKShare::Define::SHero> sHero;
    std::string nickname;
    int32_t skinID = 0;
  };
  using GuildWarHeroKey = std::pair<int32_t, int64_t>;  // (heroid, playerid)
  using GuildWarHeroList = SharedList<Shared<ZKShare::Define::SGuildWarHero>>;

  int32_t CurrentFormationID_Ally = 0, CurrentFormationID_Enemy = 0;
  std::vector<int32_t> CurrentFormationList_My, CurrentFormationList_VS;
  GuildWarHeroList CurrentSGuildWarHero_Ally, CurrentSGuildWarHero_Enemy;
  std::map<GuildWarHeroKey, Shared<ZKShare::Define::SGuildWarHero>> m_DicSGuildWarHero_Ally,
      m_DicSGuildWarHero_Enemy;
  SpawnList CurrentSupportSpawnInfo_Ally, CurrentSupportSpawnInfo_Enemy;
  std::vector<bool> CurrentSupportSlotUseInfo_Ally, CurrentSupportSlotUseInfo_Enemy;
  int32_t CurrentMaxCPSupportUnitSkinID_Ally = 0, CurrentMaxCPSupportUnitSkinID_Enemy = 0;
  std::map<int32_t, std::string> CurrentGuildWarNicknameDic_Ally, CurrentGuildWarNicknameDic_Enemy;
  std::map<int32_t, Shared<ZKShare::Define::SStatBonus>> CurrentGuildWarBonusStatDic_Ally,
      CurrentGuildWarBonusStatDic_Enemy;
  int32_t CurrentGuildWarMyProfileUnitID = 0;
  int32_t CurrentGuildWarAttackCaptainID = 0, CurrentGuildWarDefenseCaptainID = 0;
  int32_t CurrentGuildBattleUnitCount_Ally = 0, CurrentGuildBattleUnitCount_Enemy = 0;
  std::string CurrentGuildWarUniqueIDs;
  // The guild-war formation editor last opened, where the tactic popup finds it (read only
  // above the battle layer).
  engine::Ref<HeroTroopPopup_GuildWar> CurrentTroopPopup_GuildBattle;
  Shared<ServerProtocol::ResGuildWarFinish> CurrentResGuildWarFinish;
  GuildWarGuildInfo CurrentGuildWarGuildInfo_Ally, CurrentGuildWarGuildInfo_Enemy;
  GuildWarMVPInfo CurrentGuildWarMVPInfo;
  Shared<ZKShare::Define::SGuildWarHistory> CurrentGuildWarHistory;
  std::vector<Shared<Battle::BattleGraphValue>> GW_CurrentGraphList_Ally, GW_CurrentGraphList_Enemy;
  double GW_CurrentMaxValueDamage_Ally = 0, GW_CurrentMaxValueDamage_Enemy = 0;
  double GW_CurrentMaxValueHit_Ally = 0, GW_CurrentMaxValueHit_Enemy = 0;
  double GW_CurrentMaxValueHeal_Ally = 0, GW_CurrentMaxValueHeal_Enemy = 0;
  double GW_CurrentMaxValueDamage() const {
    return std::max(GW_CurrentMaxValueDamage_Ally, GW_CurrentMaxValueDamage_Enemy);
  }
  double GW_CurrentMaxValueHit() const {
    return std::max(GW_CurrentMaxValueHit_Ally, GW_CurrentMaxValueHit_Enemy);
  }
  double GW_CurrentMaxValueHeal() const {
    return std::max(GW_CurrentMaxValueHeal_Ally, GW_CurrentMaxValueHeal_Enemy);
  }

  void GoToBattleSceneForGuildWar(const Shared<ServerProtocol::ResGuildWarChoice>& reply);
  void GoToBattleSceneForGuildWarTest();
  void SetGuildWarStatBonusAndNickname(
      const SharedList<Shared<ZKShare::Define::SGuildWarBattleHero>>& heroes, bool ally);
  void SetGuildWarHeroListForBattle(
      bool ally, const SharedList<Shared<ZKShare::Define::SGuildWarBattleHero>>& heroes);
  void SetGuildWarHeroListForReplay(const SharedList<Shared<ZKShare::Define::SBattleHero>>& heroes,
                                    bool ally);
  void SetGuildWarHeroList(const GuildWarHeroList& heroes, bool ally);
  void SetSpawnUnitListWithGuildWarHeros(bool ally);
  void SetUnitSpawnInfoList(const GuildWarHeroList& heroes, bool ally);
  void SetSupportUnitSpawnInfoList(const GuildWarHeroList& heroes, bool ally);
  SpawnList GetCurrentSupportUnitSpawnInfoList(bool ally) const {
    return ally ? CurrentSupportSpawnInfo_Ally : CurrentSupportSpawnInfo_Enemy;
  }
  Shared<ZKShare::Define::SGuildWarHero> FindGuildWarHero(int32_t heroID, int64_t playerID,
                                                          bool ally) const;
  Shared<ZKShare::Define::SStatBonus> FindGuildWarStatBonusWithUnitID(int32_t unitID,
                                                                      bool ally) const;
  std::string FindGuildWarNicknameWithUnitID(int32_t unitID, bool ally) const;
  GuildWarHeroList FindGuildWarHeroListWithProperty(int32_t property) const;
  bool GuildWar_AllyIsAttacker() const;
  void SetFormation(std::vector<int32_t> cells, int32_t tacticID, bool ally);
  void SetFormation(int32_t tacticID, bool ally);
  void SetGuildBattleUnitCount();
  int32_t DiscountGuildBattleUnitCount(bool ally);
  int32_t GetCurrentGuildBattleUnitCount(bool ally) const {
    return ally ? CurrentGuildBattleUnitCount_Ally : CurrentGuildBattleUnitCount_Enemy;
  }
  void SetGuildWarGuildInfos(int32_t emblemID, int32_t frameID, int32_t level,
                             std::string guildName, bool ally);
  void SetGuildWarReplayDatasWithHistory(const Shared<ZKShare::Define::SGuildWarHistory>& history);
  void SetGuildWarReplayDatas(const Shared<ServerProtocol::ResGuildWarReplay>& reply);
  void SortBattleGraphValueAndSelectMVP(bool ally,
                                        const std::vector<Shared<Battle::BattleGraphValue>>* list,
                                        bool setMVP);
  // The MVP score of one statistics entry over the side's sums (see the guild-war source).
  static double GuildWarMVPScore(const Battle::BattleGraphValue& value, double totalDamage,
                                 double totalHit, double totalKills, double spawnedHP);
  void SetGuildWarNicknameForReplayGraph(
      const SharedList<Shared<ZKShare::Define::SGuildWarBattleHero>>& heroes, bool ally);
  void SetGuildWarNickname_GuildWarTest(
      const GuildWarHeroList& heroes,
      const SharedList<Shared<ZKShare::Define::SStatBonusHero>>& bonusHeroes, bool ally);
  int32_t GuildWarTest_GetVSCaptianProfileID() const {
    return GuildWarTest_IsAttackCaptain ? CurrentGuildWarAttackCaptainID
                                        : CurrentGuildWarDefenseCaptainID;
  }

  // ---- Battle backgrounds
  // ------------------------------------------------------------------------ The background of a
  // mode: a fixed name per mode, the event boss's own in guild hunts, the stage row's BG_IMG for
  // the stage modes (empty without a stage row).
  std::string GetChapterBackgroundName(Battle::GameModeType mode) const;
  std::string GetChapterBackgroundNameWithCurrentGameMode() const {
    return GetChapterBackgroundName(CurrentGameMode);
  }
  // The background of a mode as a sprite of the in-game texture bundle (its "png" picture), or
  // none when the mode names none or the picture is missing.
  std::shared_ptr<const engine::ui::Sprite> GetChapterBGSpriteWithGameMode(
      Battle::GameModeType mode) const;
  // The formation editor's background: the image takes the mode's sprite when one is found and
  // is left unchanged otherwise; the guild-war form takes the support view's or the battle's.
  void ChangeForegroundImageMatchStage(engine::ui::Image* image, Battle::GameModeType mode) const;
  void ChangeForegroundImageMatchStage_ForGuildBattle(engine::ui::Image* image,
                                                      bool supportView) const;

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}

 private:
  // Stores a built list on its side and applies the ally MP rule in the stage-data modes.
  void StoreSpawnList(SpawnList list, bool ally, bool allyMpRule);
  // The list of n null slots with each record's unit at its slot; records outside are data faults.
  template <class Record, class Make>
  SpawnList PlaceBySlot(const SharedList<Shared<Record>>& records, size_t slots, Make make,
                        const char* what) const;
  // The stage row over the existing enemy list, without rebuilding it.
  void ApplyStageRowToEnemies(const TableData::TableData_Stagebattle& row);
  // The owner maps of a guild-war side, each hero's bonus taken by `bonusOf`.
  template <class Hero, class BonusOf>
  void SetOwners(const SharedList<Shared<Hero>>& heroes, bool ally, BonusOf bonusOf);
  // The shared end of the begin replies that carry the player's units: the ally list, the seed,
  // then the controller's start of the mode with the stored seed.
  void StartWithAllies(const SharedList<Shared<ZKShare::Define::SBattleHero>>& heroes, int32_t seed,
                       void (InGameController::*init)(int32_t));
};

// What the battle set-up asks of the parts above the battle layer; each is installed by its
// owner, and a missing one does nothing (or gives the neutral value beside it).
namespace BattleSetupServices {
// The battle scene's load through the load-task pipeline (GameSceneManager::GotoBattleScene).
inline engine::Hook<void(bool noLoadingPage)> GotoBattleScene{
    "BattleSetupServices::GotoBattleScene"};
// The tutorials that start when a battle of that mode is entered (TutorialManager::BeginTutorial).
inline engine::Hook<void(Battle::GameModeType)> BeginTutorial{"BattleSetupServices::BeginTutorial"};
// A toast with the text of a localization key.
inline engine::Hook<void(const std::string& key)> ShowToast{"BattleSetupServices::ShowToast"};
// The formation editor edits a troop preset (HeroTroopPopup_New::IsTroopMode); false without one.
inline engine::Hook<bool()> IsTroopMode{"BattleSetupServices::IsTroopMode"};
// The PvE result popup's clear grade (ResultPopup_PveRanking::ClearGrade).
inline engine::Hook<void(int32_t)> SetPveClearGrade{"BattleSetupServices::SetPveClearGrade"};
// The DPS test data's unit settings (DPSTestSave::LoadSaveData); none without test data.
inline engine::Hook<std::vector<DPSTestUnitSetting>()> LoadDPSTestData{
    "BattleSetupServices::LoadDPSTestData"};
}  // namespace BattleSetupServices
