// The battle set-up's entries per game mode, troop keys, stage modes, the spawn-list builders,
// the stat bonus by mode, the faction-buff unit lists and the shown level and combat power of
// fixed enemies.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "SetupFixture.h"
#include "battle/BattleConstants.h"
#include "content/arena/ArenaManager.h"
#include "engine/base/log.h"
#include "tables/registry/Common.h"
#include "tables/rewards/Helper_Currency.h"
#include "tables/rows/ArenaMazeTables.h"
#include "tables/rows/DungeonTables.h"

namespace setuptest {
namespace {

using TroopModeType = DataStorage::DATA_BATTLE::TroopModeType;

// ---- Entries
// ---------------------------------------------------------------------------------------

TEST_F(SetupTest, EachEntryStoresItsFieldsStateAndAsksTheSceneChange) {
  struct Case {
    const char* name;
    std::function<void(BattleStageManager&)> enter;
    GameModeType mode;
    BattleStateType state;
    Log log;
    std::vector<int32_t> enemies;  // unit ids, -1 null; empty: not checked
    bool own = true;               // stores the player's name, icon and bonus
  };
  // One enemy in slot 1, so the labyrinth case expects null entries around it: -1, 201, -1, -1,
  // -1.
  const auto maze = ListOf<D::SConditionHero>({ConditionHero(201, 1, 50000, 2000)});
  // The expected lists keep two kinds of empty slot apart. Lists built from a stage or challenge
  // row hold an entry with unit id 0, while the labyrinth list, built from hero records, holds a
  // null pointer, shown as -1. The log column also fixes the order: where a tutorial request is
  // made, it comes before the scene change.
  const Case cases[] = {
      {"campaign stage",
       [](BattleStageManager& s) { s.GoToBattleSceneForStage(GameModeType::CAMPAIN, 1001); },
       GameModeType::CAMPAIN,
       BattleStateType::NORMAL,
       {"tutorial CAMPAIN", "scene"},
       {201, 202, 0, 0, 203}},
      {"guild boss",
       [](BattleStageManager& s) { s.GoToBattleSceneForGuildHunt(5001); },
       GameModeType::GUILD_HUNT,
       BattleStateType::NORMAL,
       {"scene"},
       {201, 0, 0, 0, 0}},
      {"demo",
       [](BattleStageManager& s) { s.GoToBattleSceneForDemo(101, 1011); },
       GameModeType::DEMO,
       BattleStateType::NORMAL,
       {"tutorial DEMO", "scene"},
       {},
       false},
      {"labyrinth",
       [&maze](BattleStageManager& s) { s.GoToBattleSceneForMaze(maze); },
       GameModeType::MAZE,
       BattleStateType::NORMAL,
       {"scene"},
       {-1, 201, -1, -1, -1}},
      {"tutorial BOSS",
       [](BattleStageManager& s) { s.GoToBattleSceneForTutorialBattle(9001, nullptr); },
       GameModeType::CAMPAIN,
       BattleStateType::TUTORIAL,
       {"tutorial CAMPAIN", "scene"},
       {201, 0, 0, 0, 0},
       false},
      {"tutorial GUILDBOSS",
       [](BattleStageManager& s) { s.GoToBattleSceneForTutorialBattle(9002, nullptr); },
       GameModeType::GUILD_HUNT,
       BattleStateType::TUTORIAL,
       {"scene"},
       {},
       false},
      {"ranked PvE",
       [](BattleStageManager& s) { s.GoToBattleSceneForPVE(7, 1, 0); },
       GameModeType::PVE_RANKING,
       BattleStateType::NORMAL,
       {"scene"},
       {0, 201, 0, 0, 202, 0, 0, 0, 0, 0}},
      {"ranked PvE without a row stops",
       [](BattleStageManager& s) { s.GoToBattleSceneForPVE(7, 2, 0); },
       GameModeType::PVE_RANKING,
       BattleStateType::NONE,
       {},
       {},
       false},
      {"world boss",
       [](BattleStageManager& s) { s.GoToBattleSceneForWorldBoss(3003, 80, 7, 12345); },
       GameModeType::WORLDBOSS,
       BattleStateType::NORMAL,
       {"scene"},
       {3003}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleStageManager& s = Stage();
    // The state, enemies, ally name, profile and bonus are emptied before each entry, so a value
    // left by the previous case cannot pass for one that this entry stored.
    s.CurrentBattleState = BattleStateType::NONE;
    s.CurrentSpawnInfo_Enemy = nullptr;
    s.SetAllyNickname(std::nullopt);
    s.SetAllyProfileInfo({});
    s.CurrentStatBonus_My = nullptr;
    log.clear();
    c.enter(s);
    EXPECT_EQ(s.CurrentGameMode, c.mode);
    EXPECT_EQ(s.CurrentBattleState, c.state);
    EXPECT_EQ(log, c.log);
    if (!c.enemies.empty()) {
      EXPECT_EQ(Units(s.CurrentSpawnInfo_Enemy), c.enemies);
    }
    if (c.own) {
      EXPECT_EQ(s.GetAllyNickname(), "Me");
      EXPECT_EQ(s.GetAllyProfileInfo(),
                PlayerProfileInfo(PlayerProfileType::HIDESEX, 77, "2;1;4", 12, 0));
      // An assert, not an expect, because the next line reads through the pointer.
      ASSERT_NE(s.CurrentStatBonus_My, nullptr);
      EXPECT_EQ(s.CurrentStatBonus_My->traininglv, 3);
    }
  }
  // The demo hero and the world boss.
  Stage().GoToBattleSceneForDemo(101, 1011);
  // The demo builds an ally list of one hero from the two arguments, unit 101 wearing skin 1011.
  ASSERT_EQ(Units(Stage().CurrentSpawnInfo_Ally), (std::vector<int32_t>{101}));
  EXPECT_EQ((*Stage().CurrentSpawnInfo_Ally)[0]->skinID, 1011);
  Stage().GoToBattleSceneForWorldBoss(3003, 80, 7, 12345);
  EXPECT_EQ(Stage().WorldBoss_PrevRecieveDamage, 12345);
  // The world boss has no opposing player, so no opponent's bonus may be set. The level 80 and
  // grade 7 checked below come straight from the call's arguments.
  EXPECT_EQ(Stage().CurrentStatBonus_VS, nullptr);
  const auto& boss = *(*Stage().CurrentSpawnInfo_Enemy)[0];
  EXPECT_EQ(std::tuple(boss.unitLV, boss.unitGrade), std::tuple(80, 7));
}

TEST_F(SetupTest, AStageWithoutItsBattleRowIsNotEntered) {
  // The previous battle's enemies and stage stay where they are, and no scene change starts:
  // the battle would otherwise fight them and report its win as the new stage's.
  Stage().GoToBattleSceneForStage(GameModeType::CAMPAIN, 1001);
  BattleStageManager& s = Stage();
  const auto enemies = s.CurrentSpawnInfo_Enemy;
  const auto* stage = s.CurrentStageData;
  // Mode and state are set to values that a stage entry would overwrite, so a refused entry that
  // had already begun storing fields would show here.
  s.CurrentGameMode = GameModeType::IDLE;
  s.CurrentBattleState = BattleStateType::NONE;
  log.clear();
  // Setting up the first stage may have logged lines of its own. Emptying the record lets the test
  // demand exactly one data fault, which must name the missing id 4242.
  engine::log::clear_recent();
  s.GoToBattleSceneForStage(GameModeType::CAMPAIN, 4242);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(std::tuple(s.CurrentGameMode, s.CurrentBattleState),
            std::tuple(GameModeType::IDLE, BattleStateType::NONE));
  EXPECT_EQ(s.CurrentSpawnInfo_Enemy, enemies);
  EXPECT_EQ(s.CurrentStageData, stage);
  std::vector<std::string> faults;
  for (const auto& line : engine::log::recent()) {
    if (line.text.find("data fault") != std::string::npos) faults.push_back(line.text);
  }
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("stage battle 4242"), std::string::npos) << faults[0];
}

// Both battles run as GUILD_HUNT, so the mode alone cannot tell which troop to load. The event
// flag decides: the event entry sets it, and the guild entry must clear it again, or the guild
// battle would go on using the event boss's troop. Entering the event boss first is what makes the
// clearing visible.
TEST_F(SetupTest, EventBossAndGuildBossShareTheModeAndDifferInTheFlagAndTroop) {
  EventManager& events = *EventManager::Instance();
  Stage().GoToBattleSceneForEventBoss(5002);
  EXPECT_EQ(Stage().CurrentGameMode, GameModeType::GUILD_HUNT);
  EXPECT_TRUE(events.m_eventBossBattle);
  EXPECT_TRUE(Stage().IsEventBoss1st());
  EXPECT_EQ(Stage().ConvertGameModeToTroopMode(GameModeType::GUILD_HUNT),
            TroopModeType::EVENT_BOSS);
  Stage().GoToBattleSceneForGuildHunt(5001);
  EXPECT_FALSE(events.m_eventBossBattle);
  EXPECT_FALSE(Stage().IsEventBoss1st());
  EXPECT_EQ(Stage().ConvertGameModeToTroopMode(GameModeType::GUILD_HUNT),
            TroopModeType::GUILD_HUNT);
}

TEST_F(SetupTest, ArenaEntriesByTypeAndTheOtherTypeStopsBeforeTheScene) {
  ArenaTargetUser target{900, "Rival", 102, 2, 40};
  const auto enemies = ListOf<D::SBattleHero>({BattleHero(101, 0), BattleHero(102, 3)});
  ArenaManager& arena = *ArenaManager::Instance();
  arena.currentWorldArenaInfo = std::make_shared<ServerProtocol::ResWorldArenaEnter>();
  // Own tier 6 and the rival's tier 6 differ from the rival's level 40, so the profile checks
  // below can tell whether a level or a tier was stored.
  arena.currentWorldArenaInfo->mytier = 6;
  auto rival = std::make_shared<D::SWorldArenaTarget>();
  // One number per formation slot, where 1 hides the hero: slot 3 here, the slot of hero 102 in
  // the enemy list. The record carries the same player id 900 as the target.
  rival->playerid = 900, rival->tier = 6, rival->blinds = MakeSharedList({0, 0, 0, 1, 0});
  arena.currentWorldArenaInfo->targets = MakeSharedList({rival});

  Stage().GoToBattleSceneForArena(D::ArenaSubType::GENERAL, target, enemies);
  EXPECT_EQ(Stage().CurrentGameMode, GameModeType::ARENA);
  EXPECT_EQ(Stage().GetEnemyProfileInfo(),
            PlayerProfileInfo(PlayerProfileType::HIDESEX, 900, "102", 40, 2));
  // The world arena's record is already loaded at this point, yet the general arena must not hide
  // anybody by it.
  EXPECT_FALSE((*Stage().CurrentSpawnInfo_Enemy)[3]->isBlind);

  Stage().GoToBattleSceneForArena(D::ArenaSubType::WORLD, target, enemies);
  EXPECT_EQ(Stage().CurrentGameMode, GameModeType::ARENA_HIGH);
  EXPECT_TRUE((*Stage().CurrentSpawnInfo_Enemy)[3]->isBlind);  // only slot 3 is hidden
  EXPECT_FALSE((*Stage().CurrentSpawnInfo_Enemy)[0]->isBlind);
  // In the world arena the level field of the profile carries the tier. The own side shows 6, and
  // the rival shows 6 where the general arena gave 40.
  EXPECT_EQ(Stage().GetAllyProfileInfo().level, 6);
  EXPECT_EQ(Stage().GetEnemyProfileInfo(),
            PlayerProfileInfo(PlayerProfileType::HIDELEVELWITHSEXSHOWTIER, 900, "102", 6, 2));
  EXPECT_EQ(log, (Log{"scene", "scene"}));

  // Cleared so that the third entry has something to prove: with type NONE both must still be
  // empty afterwards. The target is stored even so, and the log stays at the two scene changes
  // from before.
  Stage().CurrentBattleState = BattleStateType::NONE;
  Stage().CurrentSpawnInfo_Enemy = nullptr;
  Stage().GoToBattleSceneForArena(D::ArenaSubType::NONE, target, enemies);
  EXPECT_EQ(Stage().CurrentSpawnInfo_Enemy, nullptr);
  EXPECT_EQ(Stage().CurrentBattleState, BattleStateType::NONE);
  EXPECT_EQ(Stage().GetCurrentArenaTarget().playerid, 900);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(SetupTest, DungeonEntryAppliesTheStageOverTheConditionListWithoutRebuilding) {
  DungeonManager& dungeon = *DungeonManager::Instance();
  // No group: each monster addition is 100.
  const auto enemies = ListOf<D::SConditionHero>(
      {ConditionHero(999, 0, 40000, 0), ConditionHero(999, 1, 100000, 3000)});
  // Stage id 0 means no stage, so the units come from the condition records alone: unit 999, both
  // additions 100. The record's HP counts in thousandths of a percent, so 40000 becomes a ratio of
  // 40.
  Stage().GoToBattleSceneForDungeon(enemies, 0);
  EXPECT_EQ(Stage().CurrentStageData, nullptr);
  const auto& first = *(*Stage().CurrentSpawnInfo_Enemy)[0];
  EXPECT_EQ(std::tuple(first.unitID, first.addHP, first.addDMG), std::tuple(999, 100.0f, 100.0f));
  EXPECT_FLOAT_EQ(first.hpRatio, 40.0f);

  // With a stage the row's units, additions and boss go over the condition records; the HP comes
  // from the record, the MP from the record when above 0.
  Stage().GoToBattleSceneForDungeon(enemies, 1001);
  const auto& list = *Stage().CurrentSpawnInfo_Enemy;
  // The two records gave just slots 0 and 1 with unit 999. The row replaces those ids and also
  // fills slot 4, so the list has the stage's five entries.
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Enemy), (std::vector<int32_t>{201, 202, 0, 0, 203}));
  EXPECT_FLOAT_EQ(list[0]->hpRatio, 40.0f);
  // The MP has a rule of its own. Slot 0's record holds 0, so the row's 10 is used; slot 1's
  // record holds 3000, which becomes 30 and stays.
  EXPECT_FLOAT_EQ(list[0]->mpRatio, 10.0f);  // the record's 0 gives the row's
  EXPECT_FLOAT_EQ(list[1]->mpRatio, 30.0f);  // the record's 30 is kept
  EXPECT_TRUE(list[1]->isBoss);
  // The addition was 100 from the missing group, and the row's value for the boss, 30, is written
  // over it.
  EXPECT_FLOAT_EQ(list[1]->addHP, 30.0f);
  EXPECT_EQ(Stage().CurrentGameMode, GameModeType::DUNGEON);
  (void)dungeon;
}

TEST_F(SetupTest, RetryKeepsThePreparedBattleAndEndsACurrentReplay) {
  Stage().GoToBattleSceneForStage(GameModeType::CAMPAIN, 1001);
  const auto enemies = Stage().CurrentSpawnInfo_Enemy;
  // The seed and the enemy list must come through the retry unchanged, so that the same battle is
  // fought again. Only the replay state goes back to NORMAL.
  Stage().CurrentRandomSeed = 4242;
  Stage().CurrentBattleState = BattleStateType::REPLAY_CURRENT;
  log.clear();
  Stage().StartRetryCurrentStage();
  EXPECT_EQ(Stage().CurrentBattleState, BattleStateType::NORMAL);
  EXPECT_EQ(Stage().CurrentSpawnInfo_Enemy, enemies);
  EXPECT_EQ(Stage().CurrentRandomSeed, 4242);
  EXPECT_EQ(log, (Log{"tutorial CAMPAIN", "scene"}));

  // A DPS battle enters again and reloads its test data.
  int loads = 0;
  // Stands in for the test data file and counts its uses. It holds the local counter by reference,
  // so it must not be called after this test has ended.
  BattleSetupServices::LoadDPSTestData = [&loads] {
    ++loads;
    DPSTestUnitSetting hero{0, 3, 1, {}};
    // The blank setting between the hero and the enemy gives no entry in either list, as the two
    // lists of one below show.
    DPSTestUnitSetting enemy{201, 2, 40, {}};
    return std::vector<DPSTestUnitSetting>{hero, DPSTestUnitSetting{}, enemy};
  };
  Stage().GoToBattleSceneForDPS();
  Stage().StartRetryCurrentStage();
  // One load for the first entry and one for the retry: this mode goes through its entry again
  // instead of keeping the prepared lists.
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Ally), (std::vector<int32_t>{1}));  // raised to 1
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Enemy), (std::vector<int32_t>{201}));
}

// A test unit carries six equipment settings, and their index matters. The values differ in each
// setting, so the level found on the result tells which one was used: 11 for the weapon and 13 for
// the artifact.
TEST_F(SetupTest, ADpsTestUnitBecomesAHeroWithItsArtifactAndPieces) {
  DPSTestUnitSetting setting;
  setting.unitID = 102;
  setting.grade = 4;
  // Level 0 is raised to 1 in the converted hero, just as the unit id 0 is raised to 1 in the test
  // above.
  setting.level = 0;
  setting.equips[0] = {0, 5, 9, true};  // setting 0 is not used
  setting.equips[1] = {0, 3, 11, true};
  setting.equips[2] = {0, 0, 12, true};  // no grade: no piece
  setting.equips[3] = {4, 2, 13, false};
  setting.equips[4] = {8, 0, 14, false};  // no artifact type 8: the one before stays
  setting.equips[5] = {0, 1, 15, false};  // a grade without a slot: no piece
  const auto hero = BattleStageManager::ConvertDPSTestUnit(setting);
  EXPECT_EQ(std::tuple(hero->tableid, hero->grade, hero->level), std::tuple(102, 4, 1));
  ASSERT_NE(hero->artifact, nullptr);
  // Setting 3 has artifact type 4, which gives id 20004 with level 13. Setting 4 comes later but
  // names type 8, so it must not replace or clear the artifact already found.
  EXPECT_EQ(std::tuple(hero->artifact->artifactid, hero->artifact->level), std::tuple(20004, 13));
  // Setting 1 is the one that yields a piece. An extra entry here would mean that setting 0, a
  // zero grade or setting 5 had been accepted.
  ASSERT_EQ(hero->equips->size(), 1u);
  const auto& weapon = *(*hero->equips)[0];
  EXPECT_EQ(std::tuple(weapon.lv, weapon.bonusid), std::tuple(11, 2));  // the unit's faction

  // Artifact types 1 and 7 are the first and the last; types above 7 name none.
  const struct {
    int32_t type;
    int32_t artifact;  // 0: none
  } types[] = {{1, 20001}, {7, 20007}, {8, 0}, {42, 0}};
  for (const auto& t : types) {
    SCOPED_TRACE(t.type);
    DPSTestUnitSetting one;
    one.unitID = 102;
    // Setting 5 gives no piece of equipment, but it may still name the artifact. With grade 0 the
    // equipment list has to stay empty, while types 1 and 7 give 20001 and 20007.
    one.equips[5] = {t.type, 0, 3, false};
    const auto got = BattleStageManager::ConvertDPSTestUnit(one);
    EXPECT_EQ(got->artifact ? got->artifact->artifactid : 0, t.artifact);
    EXPECT_TRUE(got->equips->empty());
  }
}

TEST_F(SetupTest, IdleAndGameReadyClearWhatTheyName) {
  BattleStageManager& s = Stage();
  // Each of these fields gets a value that is not its default, because a reset can be seen just on
  // fields that were filled before.
  s.CurrentRandomSeed = 5;
  s.CurrentFactionBuffIDList_Ally = MakeSharedList<int32_t>({1});
  s.SetTotalPower(10, 20);
  s.GoToBattleSceneForStage(GameModeType::CAMPAIN, 1001);
  // The smaller of the two resets: it drops the faction buffs but has to keep the enemies, which
  // the battle about to start still needs.
  s.InitializeCurrentSettingsForGameReady();
  EXPECT_EQ(s.CurrentFactionBuffIDList_Ally, nullptr);
  EXPECT_NE(s.CurrentSpawnInfo_Enemy, nullptr);
  // The full reset. Besides mode, state and seed it empties the enemies, the power text and the
  // player's name that the stage entry had stored.
  s.InitializeCurrentSettingsForIdle();
  EXPECT_EQ(std::tuple(s.CurrentGameMode, s.CurrentBattleState, s.CurrentRandomSeed),
            std::tuple(GameModeType::IDLE, BattleStateType::NONE, 0));
  EXPECT_EQ(s.CurrentSpawnInfo_Enemy, nullptr);
  EXPECT_EQ(s.GetTotalPower_String(true), "");
  EXPECT_EQ(s.GetAllyNickname(), "");
}

// ---- Modes and troops
// -------------------------------------------------------------------------------

TEST_F(SetupTest, ModesMapOntoTroopsAndStageTypesOntoModes) {
  struct TroopCase {
    GameModeType mode;
    int32_t faction;
    TroopModeType troop;
  };
  // The tower faction selects the troop just for TOWER_FACTION, where 1 to 4 are fire, wind,
  // nature and water. The values on either side, 0 and 5, give NONE, as do modes that keep no
  // troop.
  const TroopCase troops[] = {
      {GameModeType::CAMPAIN, 0, TroopModeType::CAMPAIN},
      {GameModeType::DEMO, 0, TroopModeType::DEMO},
      {GameModeType::TOWER, 0, TroopModeType::TOWER},
      {GameModeType::TOWER_FACTION, 1, TroopModeType::TOWER_FIRE},
      {GameModeType::TOWER_FACTION, 2, TroopModeType::TOWER_WIND},
      {GameModeType::TOWER_FACTION, 3, TroopModeType::TOWER_NATURE},
      {GameModeType::TOWER_FACTION, 4, TroopModeType::TOWER_WATER},
      {GameModeType::TOWER_FACTION, 5, TroopModeType::NONE},
      {GameModeType::TOWER_FACTION, 0, TroopModeType::NONE},
      {GameModeType::ARENA, 0, TroopModeType::ARENA},
      {GameModeType::ARENA_HIGH, 0, TroopModeType::ARENA_HIGH},
      {GameModeType::MAZE, 0, TroopModeType::MAZE},
      {GameModeType::GUILD_WAR, 0, TroopModeType::GUILD_BATTLE},
      {GameModeType::DUNGEON, 0, TroopModeType::DUNGEON},
      {GameModeType::WORLDBOSS, 0, TroopModeType::WORLDBOSS},
      {GameModeType::PVE_RANKING, 0, TroopModeType::PVE_RANKING},
      {GameModeType::DPS, 0, TroopModeType::NONE},
      {GameModeType::IDLE, 0, TroopModeType::NONE},
      {GameModeType::FRIEND_BATTLE, 0, TroopModeType::NONE},
      {GameModeType::NONE, 0, TroopModeType::NONE},
  };
  for (const TroopCase& c : troops) {
    SCOPED_TRACE(engine::enum_name(c.mode) + " " + std::to_string(c.faction));
    // The faction is not an argument of the conversion; it is read from the tower manager, so it
    // is set before each call.
    StagetowerManager::Instance()->m_factionType = c.faction;
    EXPECT_EQ(Stage().ConvertGameModeToTroopMode(c.mode), c.troop);
  }

  // Stage 5002, the one the event boss is entered with, gives NONE here although its entry sets
  // GUILD_HUNT, so the row alone does not supply that mode. Id 0 has no row and also gives NONE.
  const std::pair<int32_t, GameModeType> stages[] = {{1001, GameModeType::CAMPAIN},
                                                     {9001, GameModeType::CAMPAIN},
                                                     {5001, GameModeType::GUILD_HUNT},
                                                     {5002, GameModeType::NONE},
                                                     {0, GameModeType::NONE}};
  for (auto [id, mode] : stages) {
    Stage().SetCurrentStageBattleData(id);
    EXPECT_EQ(Stage().GetGameModeWithCurrentStageData(), mode) << id;
  }
}

TEST_F(SetupTest, AFactionTowerOutsideOneToFourKeepsItsTroopUnderNone) {
  StagetowerManager::Instance()->m_factionType = 9;
  // Three kinds of selection: an own hero by id 11, an empty slot as 0, and a lent hero 12 from
  // player 555. As text they become "11", nothing, and "r555.12", joined by semicolons, so the
  // empty slot keeps its place.
  auto selection = std::make_shared<std::vector<std::optional<Battle::HeroSelectValue>>>(
      std::vector<std::optional<Battle::HeroSelectValue>>{Battle::HeroSelectValue(11),
                                                          Battle::HeroSelectValue(0),
                                                          Battle::HeroSelectValue(12, 555)});
  Stage().SetHeroSelectList(GameModeType::TOWER_FACTION, selection);
  // Faction 9 has no troop of its own, so the selection is stored under NONE, with the empty slot
  // counted. Reading it back by mode works because the same conversion leads to the same key.
  EXPECT_EQ(DataStorage::DATA_BATTLE::GetTroop(TroopModeType::NONE).size(), 3u);
  EXPECT_EQ(Stage().GetHeroSelectListToString(GameModeType::TOWER_FACTION), "11;;r555.12");
  // Outside the player-versus-player modes the ally list is not built from the selection.
  EXPECT_EQ(Stage().CurrentSpawnInfo_Ally, nullptr);
  // A null selection is ignored and does not erase the stored troop.
  Stage().SetHeroSelectList(GameModeType::TOWER_FACTION, nullptr);
  EXPECT_EQ(Stage().GetHeroSelectListToString(GameModeType::TOWER_FACTION), "11;;r555.12");

  // In the arena the selection becomes the ally list: the own hero found, the unknown lent one a
  // null entry.
  Stage().CurrentGameMode = GameModeType::ARENA;
  Stage().SetHeroSelectList(GameModeType::ARENA, selection);
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Ally), (std::vector<int32_t>{101, -1, -1}));

  Stage().SetHeroSelectList(GameModeType::CAMPAIN, selection);
  // Keeps the campaign selection as the one that cleared the stage. It has to follow the line
  // above, which stores the selection, and all three slots count, the empty one too.
  Stage().SetHeroListCampainClear();
  EXPECT_EQ(Stage().GetHeroListCampainClear().size(), 3u);
}

// ---- Spawn-list builders
// ------------------------------------------------------------------------------

TEST_F(SetupTest, TheStageFormRebuildsFromFiveEmptyEntriesWithTheBossAtItsOneBasedSlot) {
  Stage().CurrentGameMode = GameModeType::CAMPAIN;
  Stage().SetCurrentStageBattleData(1001);
  // The result is asserted before the list is read, since the form returns null when there is no
  // stage row.
  ASSERT_NE(Stage().SetEnemyUnitSpawnInfoListWithStageData(GameModeType::CAMPAIN, true), nullptr);
  const auto& list = *Stage().CurrentSpawnInfo_Enemy;
  ASSERT_EQ(list.size(), 5u);
  struct Expect {
    int32_t unit, lv, grade, tier, buff;
    float mp, addHP, addDMG, size;
    bool boss;
    std::vector<int32_t> equips;
  };
  // Slot 1 is the boss, as the row counts from 1 and names 2. It gets the additions 30 and 40,
  // size 1.5 and buff 77, while the others get 10, 20 and 1. The empty slots 2 and 3 receive the
  // ordinary additions as well, though their unit id is 0.
  const Expect expected[] = {
      {201, 5, 1, 0, 0, 10, 10, 20, 1, false, {301, 302}},
      {202, 6, 2, 1, 77, 0, 30, 40, 1.5f, true, {}},
      {0, 0, 0, 0, 0, 0, 10, 20, 1, false, {}},
      {0, 0, 0, 0, 0, 0, 10, 20, 1, false, {}},
      {203, 7, 3, 2, 0, 30, 10, 20, 1, false, {303, 304, 305, 306}},
  };
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const UnitSpawnInfo& e = *list[i];
    const Expect& x = expected[i];
    EXPECT_EQ(std::tuple(e.unitID, e.unitLV, e.unitGrade, e.unitTier, e.buffID),
              std::tuple(x.unit, x.lv, x.grade, x.tier, x.buff));
    EXPECT_EQ(std::tuple(e.mpRatio, e.addHP, e.addDMG, e.size, e.isBoss),
              std::tuple(x.mp, x.addHP, x.addDMG, x.size, x.boss));
    // These values are the same in all five entries, including the ones without a unit.
    EXPECT_FLOAT_EQ(e.multMPR, 0.5f);
    EXPECT_EQ(e.signatureLV, -1);
    EXPECT_FLOAT_EQ(e.hpRatio, 100.0f);
    std::vector<int32_t> ids;
    for (const auto& piece : *e.equipList) ids.push_back(piece->tableid);
    EXPECT_EQ(ids, x.equips);
  }

  // Without rebuild an MP ratio above 0 stays, and a boss flag of a non-boss slot is left alone.
  (*Stage().CurrentSpawnInfo_Enemy)[0]->mpRatio = 55;
  (*Stage().CurrentSpawnInfo_Enemy)[4]->isBoss = true;
  (*Stage().CurrentSpawnInfo_Enemy)[4]->size = 3;
  // Works on the existing entries. Slot 0 keeps its 55 instead of the row's 10. Slot 4 keeps the
  // boss flag set by hand, but its size goes from 3 back to 1, so size is rewritten and the flag
  // is not.
  Stage().SetEnemyUnitSpawnInfoListWithStageData(GameModeType::CAMPAIN, false);
  EXPECT_FLOAT_EQ((*Stage().CurrentSpawnInfo_Enemy)[0]->mpRatio, 55.0f);
  EXPECT_TRUE((*Stage().CurrentSpawnInfo_Enemy)[4]->isBoss);
  EXPECT_FLOAT_EQ((*Stage().CurrentSpawnInfo_Enemy)[4]->size, 1.0f);

  // Without a stage row nothing changes.
  const auto before = Stage().CurrentSpawnInfo_Enemy;
  Stage().SetCurrentStageBattleData(4444);
  EXPECT_EQ(Stage().SetEnemyUnitSpawnInfoListWithStageData(GameModeType::CAMPAIN, true), nullptr);
  EXPECT_EQ(Stage().CurrentSpawnInfo_Enemy, before);
}

TEST_F(SetupTest, TheAllyMpRuleRunsOnlyInTheStageDataModes) {
  const auto heroes = ListOf<D::SBattleHero>({BattleHero(101, 0), BattleHero(102, 4)});
  struct Case {
    GameModeType mode;
    float mp;
  };
  // The stage row is loaded in all of these modes, so the mode alone decides. A dungeon also has
  // stages, yet its allies keep an MP ratio of 0 here.
  for (const Case& c : {Case{GameModeType::CAMPAIN, 60}, Case{GameModeType::TOWER, 60},
                        Case{GameModeType::TOWER_FACTION, 60}, Case{GameModeType::GUILD_HUNT, 60},
                        Case{GameModeType::DUNGEON, 0}, Case{GameModeType::ARENA, 0},
                        Case{GameModeType::MAZE, 0}}) {
    SCOPED_TRACE(engine::enum_name(c.mode));
    Stage().CurrentGameMode = c.mode;
    Stage().SetCurrentStageBattleData(1001);
    Stage().SetUnitSpawnInfoList(heroes, true);
    const auto& list = *Stage().CurrentSpawnInfo_Ally;
    // Each hero goes to the slot in its own record, not to the next free one: slots 0 and 4 are
    // filled, and the three between are null entries.
    EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Ally), (std::vector<int32_t>{101, -1, -1, -1, 102}));
    // In the stage modes the row raises the MP of the hero in slot 4 from 0 to 60 and sets the
    // multiplier to 1.25. Elsewhere both stay 0.
    EXPECT_FLOAT_EQ(list[4]->mpRatio, c.mp);
    EXPECT_FLOAT_EQ(list[4]->multMPR, c.mp > 0 ? 1.25f : 0.0f);
  }
}

// The three forms differ in their length: five slots, ten for the PvE ranking, and one for the
// world boss's enemy side. A record whose slot lies outside is dropped, and the list keeps its
// full length.
TEST_F(SetupTest, RecordsOutsideTheirListsSlotsGiveEmptySlots) {
  Stage().CurrentGameMode = GameModeType::ARENA;
  Stage().SetUnitSpawnInfoList(
      ListOf<D::SBattleHero>({BattleHero(101, 5), BattleHero(102, -1), BattleHero(103, 2)}), false);
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Enemy), (std::vector<int32_t>{-1, -1, 103, -1, -1}));
  Stage().SetUnitSpawnInfoList_ForPveRanking(
      ListOf<D::SBattleHero>({BattleHero(101, 9), BattleHero(102, 10)}), true);
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Ally),
            (std::vector<int32_t>{-1, -1, -1, -1, -1, -1, -1, -1, -1, 101}));
  // The enemy side holds just the boss at slot 0, so a record for slot 1 is dropped and leaves the
  // single entry null.
  Stage().SetUnitSpawnInfoList_WorldBoss(ListOf<D::SBattleHero>({BattleHero(101, 1)}), false);
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Enemy), (std::vector<int32_t>{-1}));
  // A missing list keeps the previous one.
  const auto before = Stage().CurrentSpawnInfo_Ally;
  Stage().SetUnitSpawnInfoList(SharedList<Shared<D::SBattleHero>>(), true);
  EXPECT_EQ(Stage().CurrentSpawnInfo_Ally, before);
}

TEST_F(SetupTest, ThePveChallengeFormPlacesUnitsByAscendingFormationPosition) {
  struct Case {
    int32_t challenge;
    int32_t difficulty;
    std::vector<int32_t> units;
  };
  // Challenge 7 has units at formation positions 1 and 4, and the lower position takes the first
  // unit: 201 at 1, 202 at 4. The difficulty does not move them. Challenge 8 ends up with a single
  // unit at position 0.
  for (const Case& c : {Case{7, 0, {0, 201, 0, 0, 202, 0, 0, 0, 0, 0}},
                        Case{7, 1, {0, 201, 0, 0, 202, 0, 0, 0, 0, 0}},
                        // Values shorter than the formation: the unit without values stays empty.
                        Case{8, 0, {201, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}) {
    SCOPED_TRACE(c.challenge * 10 + c.difficulty);
    Stage().GoToBattleSceneForPVE(c.challenge, 1, c.difficulty);
    EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Enemy), c.units);
  }
  // Entered again for difficulty 1, because the loop above ended with challenge 8 and its list
  // would be read instead.
  Stage().GoToBattleSceneForPVE(7, 1, 1);
  const auto& list = *Stage().CurrentSpawnInfo_Enemy;
  const UnitSpawnInfo& second = *list[4];
  EXPECT_EQ(std::tuple(second.unitLV, second.unitGrade, second.unitTier), std::tuple(21, 2, 3));
  EXPECT_FLOAT_EQ(second.addHP, 2.5f);
  std::vector<int32_t> equips;
  for (const auto& piece : *second.equipList) equips.push_back(piece->tableid);
  EXPECT_EQ(equips, (std::vector<int32_t>{305, 306}));  // ids 4 to 7 that exist
  // An empty position keeps an HP ratio and size of 0, while a placed unit gets 100 and 1. This is
  // unlike the stage form, where empty slots also get 100 and 1. The signature level is -1 in
  // both.
  EXPECT_EQ(std::tuple(list[0]->signatureLV, list[0]->hpRatio, list[0]->size),
            std::tuple(-1, 0.0f, 0.0f));
  EXPECT_EQ(std::tuple(second.signatureLV, second.hpRatio, second.size),
            std::tuple(-1, 100.0f, 1.0f));
}

TEST_F(SetupTest, LabyrinthAndDungeonEnemiesTakeTheirAdditions) {
  TableData::TableData_Mazebattle maze;
  maze.AddHp = 15;
  maze.AddDMG = 25;
  TableData::TableData_Dungeongroup group;
  group.MonsterAddHP = 140;
  group.MonsterAddDMG = 160;
  const auto heroes = ListOf<D::SConditionHero>({ConditionHero(201, 0, 100000, 0)});
  struct Case {
    const char* name;
    std::function<void()> build;
    bool ally;
    float addHP, addDMG;
  };
  // The order of the cases matters. Each row is set by one case and stays set for the following
  // ones, so the case without a row comes before it. The ally case comes after it and shows that
  // allies get no additions even while the row is present. Without a row the labyrinth adds 0, but
  // the dungeon adds 100.
  const Case cases[] = {
      {"labyrinth without a row", [&] { Stage().SetUnitSpawnInfoListForMaze(heroes, false); },
       false, 0, 0},
      {"labyrinth",
       [&] {
         Stage().CurrentMazeBattleData = &maze;
         Stage().SetUnitSpawnInfoListForMaze(heroes, false);
       },
       false, 15, 25},
      {"labyrinth ally", [&] { Stage().SetUnitSpawnInfoListForMaze(heroes, true); }, true, 0, 0},
      {"dungeon without a group", [&] { Stage().SetUnitSpawnInfoList_ForDungeon(heroes, false); },
       false, 100, 100},
      {"dungeon",
       [&] {
         DungeonManager::Instance()->m_CurrentGroup = &group;
         Stage().SetUnitSpawnInfoList_ForDungeon(heroes, false);
       },
       false, 140, 160},
      {"dungeon ally", [&] { Stage().SetUnitSpawnInfoList_ForDungeon(heroes, true); }, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.build();
    const auto& e = *(*Stage().GetCurrentUnitSpawnInfoList(c.ally))[0];
    EXPECT_EQ(std::tuple(e.addHP, e.addDMG), std::tuple(c.addHP, c.addDMG));
  }
  // Both managers hold raw pointers to locals of this test, so they are cleared before the rows go
  // out of scope.
  Stage().CurrentMazeBattleData = nullptr;
  DungeonManager::Instance()->m_CurrentGroup = nullptr;
}

TEST_F(SetupTest, StageEnemyPreviewAndUnitQueries) {
  // The preview leaves empty slots null, shown as -1, where the battle's own list further down has
  // entries with unit id 0. Code that reads the preview must check each entry.
  EXPECT_EQ(Units(BattleStageManager::FindUnitStageByTableID(1001)),
            (std::vector<int32_t>{201, 202, -1, -1, 203}));
  const auto preview = BattleStageManager::FindUnitStageByTableID(1001);
  EXPECT_TRUE((*preview)[1]->isBoss);
  EXPECT_FLOAT_EQ((*preview)[0]->mpRatio, 10.0f);
  // An unknown stage gives an empty list and not a null one, so the result can be walked without a
  // check.
  EXPECT_TRUE(BattleStageManager::FindUnitStageByTableID(4444)->empty());

  Stage().GoToBattleSceneForStage(GameModeType::CAMPAIN, 1001);
  EXPECT_EQ(Stage().GetCurrentEnemyUnitIDList(), (std::vector<int32_t>{201, 202, 0, 0, 203}));
  EXPECT_EQ(Stage().GetCurrentUnitSpawnInfo(false, 4)->unitID, 203);
  // Slot 5 is one past the five enemies, and this test has built no ally list. Both queries give
  // null, so a caller can ask for a slot without checking the range first.
  EXPECT_EQ(Stage().GetCurrentUnitSpawnInfo(false, 5), nullptr);
  EXPECT_EQ(Stage().GetCurrentUnitSpawnInfo(true, 0), nullptr);
}

TEST_F(SetupTest, FactionBuffUnitListsSplitTheAlliesAtFiveOrTen) {
  using Helper_FactionBuff::FactionBuffType;
  auto allies = std::make_shared<std::vector<Shared<D::SBattleHero>>>();
  for (int32_t slot = 0; slot < 10; ++slot) {
    // Slot 2 is left out, so a split by slot number can be told from a split by count. The unit
    // ids are 100 plus the slot.
    if (slot != 2) allies->push_back(BattleHero(100 + slot, slot));
  }
  // Entering the stage supplies the enemies for the third check. The mode is changed afterwards,
  // because the entry itself sets CAMPAIN.
  Stage().GoToBattleSceneForStage(GameModeType::CAMPAIN, 1001);
  Stage().CurrentGameMode = GameModeType::WORLDBOSS;
  Stage().SetUnitSpawnInfoList_WorldBoss(allies, true);
  // The first group covers slots 0 to 4 and so has four units, not five; 105 belongs to slot 5 and
  // opens the second group. Empty slots are left out, on the enemy side as well, where the two
  // entries with id 0 disappear.
  EXPECT_EQ(Stage().GetCurrentUnitIDListForBuffIcon(FactionBuffType::Ally),
            (std::vector<int32_t>{100, 101, 103, 104}));
  EXPECT_EQ(Stage().GetCurrentUnitIDListForBuffIcon(FactionBuffType::Ally2),
            (std::vector<int32_t>{105, 106, 107, 108, 109}));
  EXPECT_EQ(Stage().GetCurrentUnitIDListForBuffIcon(FactionBuffType::Enemy),
            (std::vector<int32_t>{201, 202, 203}));
  Stage().CurrentGameMode = GameModeType::PVE_RANKING;
  // The PvE ranking fights with all ten slots as one team, so the nine heroes come in the first
  // group and the second is empty.
  EXPECT_EQ(Stage().GetCurrentUnitIDListForBuffIcon(FactionBuffType::Ally).size(), 9u);
  EXPECT_TRUE(Stage().GetCurrentUnitIDListForBuffIcon(FactionBuffType::Ally2).empty());
}

// ---- Stat bonuses
// ---------------------------------------------------------------------------------

TEST_F(SetupTest, TheOpponentsBonusAppliesOnlyInThePlayerVersusPlayerModes) {
  // The two records are told apart by pointer, so their content does not matter.
  auto my = std::make_shared<D::SStatBonus>();
  auto vs = std::make_shared<D::SStatBonus>();
  Stage().SetCurrentStatBonus_My(my);
  Stage().SetCurrentStatBonus_VS(vs);
  // Walks through the whole enumeration up to LAST. A mode added later is expected to give the
  // opponent no bonus until it is named in the condition below.
  for (int32_t v = 0; v < static_cast<int32_t>(GameModeType::LAST); ++v) {
    const auto mode = static_cast<GameModeType>(v);
    SCOPED_TRACE(engine::enum_name(mode));
    const bool pvp = mode == GameModeType::ARENA || mode == GameModeType::ARENA_HIGH ||
                     mode == GameModeType::FRIEND_BATTLE;
    EXPECT_EQ(Stage().GetCurrentStatBonusWithGameMode(true, mode), my);
    EXPECT_EQ(Stage().GetCurrentStatBonusWithGameMode(false, mode), pvp ? vs : nullptr);
  }
  // The formation editor's preview outside a battle start reads the account's record.
  Stage().CurrentGameMode = GameModeType::ARENA;
  EXPECT_EQ(Stage().GetCurrentStatBonusForTroop(false), vs);
  // With the formation editor open, the stored records are not used: the opponent gets none, and
  // the own side gets the account's record with training level 3, not the empty one set above.
  BattleSetupServices::IsTroopMode = [] { return true; };
  EXPECT_EQ(Stage().GetCurrentStatBonusForTroop(false), nullptr);
  EXPECT_EQ(Stage().GetCurrentStatBonusForTroop(true)->traininglv, 3);
}

// ---- Shown level and power
// -------------------------------------------------------------------------

TEST_F(SetupTest, ShownLevelsAndCorrectedCombatPower) {
  const auto* row = TableManager::GetStageBattle(1001);
  // The shown level is found by unit, level and grade together. 202 with level 6 and grade 2 is in
  // the row and shows 60; grade 3 matches nothing and gives 1, as a missing row does.
  EXPECT_EQ(BattleStageManager::GetFakeStageDataLevel(row, 202, 6, 2), 60);
  EXPECT_EQ(BattleStageManager::GetFakeStageDataLevel(row, 202, 6, 3), 1);
  EXPECT_EQ(BattleStageManager::GetFakeStageDataLevel(nullptr, 202, 6, 2), 1);

  Battle::Constants::MonsterCharRate = 0.25f;
  struct Case {
    int64_t view;
    int32_t monsters;
    int64_t expected;
  };
  // The figures fit a fifth of the power for each unit, of which a monster keeps a quarter. From
  // 1000 each monster takes away 200 - 50 = 150, so one leaves 850 and two leave 700. Nine would
  // go below zero and give 0. From 4 a fifth is 0 in whole numbers, so nothing is taken away.
  for (const Case& c : {Case{1000, 0, 1000}, Case{1000, 2, 700}, Case{4, 3, 4}, Case{1000, 9, 0},
                        Case{1000, 1, 850}}) {
    EXPECT_EQ(BattleStageManager::CorrectedCP(c.view, c.monsters), c.expected)
        << c.view << " " << c.monsters;
  }
  // The stage has two monster enemies (unit 203 is a boss).
  EXPECT_EQ(BattleStageManager::GetFakeStageDataCP(row), 700);
  // The rate is shared by the whole program, so it goes back to 0. The labyrinth figures below are
  // read with it at 0.
  Battle::Constants::MonsterCharRate = 0.0f;

  TableData::TableData_Mazebattle maze;
  maze.View_Cp = 500;
  maze.ViewEnemyN_LV = {8, 9};
  Stage().CurrentMazeBattleData = &maze;
  EXPECT_EQ(Stage().GetFakeMazeDataCP({201}), 500);
  // The level list is read from 0, so index 1 is the second value, 9. Index 2 lies past its end
  // and gives 1.
  EXPECT_EQ(Stage().GetFakeMazeDataLevel(1), 9);
  EXPECT_EQ(Stage().GetFakeMazeDataLevel(2), 1);
  Stage().CurrentMazeBattleData = nullptr;

  Stage().SetTotalPower(1500, 12'345'678);
  EXPECT_EQ(Stage().GetTotalPower(true), 1500);
  // The expected text comes from the same helper, so this checks that the opponent's power is
  // chosen and passed through it, not how the helper shortens a number.
  EXPECT_EQ(Stage().GetTotalPower_String(false),
            Helper_Currency::ChangeMeasureToNumber(12'345'678));
}

}  // namespace
}  // namespace setuptest
