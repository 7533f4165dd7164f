// The battle start per mode against the loopback game server: the begin request each mode sends
// (address, hero-id text and its other fields), what the reply stores (ally and enemy lists, the
// seed) and the controller start; the seed rules; replays and shown passes.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SetupFixture.h"
#include "account/AccountEnvironment.h"
#include "battle/InGameController.h"
#include "content/arena/ArenaManager.h"
#include "content/dungeon/DungeonManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "tables/rows/DungeonTables.h"

namespace setuptest {
namespace {

using TroopModeType = DataStorage::DATA_BATTLE::TroopModeType;
using gametest::Fields;

// Fixture for every test here. Stage, controller and manager objects are reached through
// singletons or statics, so values set by one test or table row stay until something overwrites
// them. That is why Prepare resets what the checks read and why the tests clear the pointers and
// hooks they install.
class BattleStart : public SetupTest {
 protected:
  void SetUp() override {
    SetupTest::SetUp();
    BattleStageManager::InstallLocalSettingsSource();
  }
  void TearDown() override {
    // This static outlives the fixture, so it is cleared here to keep a challenge chosen in one
    // test from reaching the troop lookup of the next.
    DataStorage::Environment::CurrentPveChallengeID = nullptr;
    SetupTest::TearDown();
  }

  // The troop of every mode: an own hero, an empty slot and a borrowed one.
  static void SaveTroop(TroopModeType mode) {
    DataStorage::DATA_BATTLE::SetTroop(
        mode, std::make_shared<std::vector<std::optional<Battle::HeroSelectValue>>>(
                  std::vector<std::optional<Battle::HeroSelectValue>>{
                      Battle::HeroSelectValue(11), Battle::HeroSelectValue(0),
                      Battle::HeroSelectValue(12, 555)}));
  }
  // Prepares a battle of the mode as its entry would, started fresh.
  void Prepare(GameModeType mode, int32_t stage) {
    // The reset values are markers. A null ally list and a stage seed of 0 mean no reply was
    // stored, and a controller seed of -1 means no start happened; 0 would not do for the
    // controller, because the stage itself uses 0 as its unset seed.
    Stage().CurrentGameMode = mode;
    Stage().CurrentBattleState = BattleStateType::NORMAL;
    Stage().SetCurrentStageBattleData(stage);
    Stage().CurrentSpawnInfo_Ally = nullptr;
    Stage().CurrentRandomSeed = 0;
    Controller().m_nRandomSeed = -1;
    // The troop is stored under the troop mode that belongs to the game mode, which is where the
    // begin request later reads its hero-id text from.
    SaveTroop(Stage().ConvertGameModeToTroopMode(mode));
  }
};

// A fragment without outer braces, so that each case can append its own seed and progress fields.
// Slots 0 and 3 are filled, which Units reports as 101, -1, -1, 102, -1: list position is the slot
// and -1 marks a slot the reply left out.
constexpr const char* kHeroes =
    R"("myheroes":[{"tableid":101,"slot":0,"level":9},{"tableid":102,"slot":3}])";
// Carries hp and mp as well as an enemy side. The enemy sits in slot 2, so the expected enemy list
// is -1, -1, 201, -1, -1.
constexpr const char* kConditionHeroes =
    R"("myheroes":[{"tableid":101,"slot":0,"hp":50000}],"vsheroes":[{"tableid":201,"slot":2,"mp":1000}])";

// One table drives every mode through the same steps: prepare, arrange, queue the reply, start,
// wait, compare. The rows share one server and the same singletons, so their order matters: the
// checks after the loop read what the last hard campaign row and the closing ranked PvE row left
// behind.
TEST_F(BattleStart, EachServerModeSendsItsBeginAndStartsTheControllerWithTheReplysSeed) {
  struct Case {
    const char* name;
    GameModeType mode;
    int32_t stage;
    // Runs after Prepare and sets what only this mode reads, such as the difficulty, faction or
    // boss index that must show up in the path or fields of the request.
    std::function<void()> arrange;
    Area area;
    std::string reply;
    std::string path;
    Fields fields;  // in the order sent; the token follows
    // Expected table ids by slot. The world boss and ranked PvE rows expect ten slots, the other
    // modes five.
    std::vector<int32_t> allies;
    std::vector<int32_t> enemies;  // empty: not checked
    std::string logged = {};       // the analytics event of the begin, if any
  };
  // Text form of the troop from SaveTroop: 11 stays "11", the empty slot becomes an empty piece
  // between two semicolons, and hero 12 borrowed from player 555 becomes "r555.12".
  const std::string troop = "11;;r555.12";
  // Seeds in the replies rise by one per row from 321, matching the counter in the loop, so a row
  // added in the middle means renumbering those after it. The guild boss and event boss rows share
  // GUILD_HUNT but differ in stage, 5001 against 5002, and must reach different addresses.
  const Case cases[] = {
      {"campaign",
       GameModeType::CAMPAIN,
       1001,
       [] { StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Normal; },
       Area::Campaign,
       std::string(kHeroes) + R"(,"randomseed":321,"campaign":"3-7")",
       "/Campaign/Begin",
       {{"heroids", troop}},
       {101, -1, -1, 102, -1},
       {},
       "stage 3-7 start"},
      {"hard campaign",
       GameModeType::CAMPAIN,
       1001,
       [] { StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Hard; },
       Area::HardCampaign,
       std::string(kHeroes) + R"(,"randomseed":322,"hcampaign":"2-4")",
       "/HardCampaign/Begin",
       {{"heroids", troop}},
       {101, -1, -1, 102, -1},
       {},
       "stage 2-4 start"},
      {"faction tower",
       GameModeType::TOWER_FACTION,
       1001,
       [] { StagetowerManager::Instance()->m_factionType = 2; },
       Area::Tower,
       std::string(kHeroes) + R"(,"randomseed":323,"towerfloor":12)",
       "/Tower/Begin",
       {{"heroids", troop}, {"factionid", "2"}},
       {101, -1, -1, 102, -1},
       {}},
      {"general tower",
       GameModeType::TOWER,
       1001,
       [] { StagetowerManager::Instance()->m_factionType = 0; },
       Area::Tower,
       std::string(kHeroes) + R"(,"randomseed":324,"towerfloor":13)",
       "/Tower/Begin",
       {{"heroids", troop}, {"factionid", "0"}},
       {101, -1, -1, 102, -1},
       {},
       "floor 13 start"},
      {"labyrinth",
       GameModeType::MAZE,
       0,
       [] {},
       Area::Maze,
       std::string(kConditionHeroes) + R"(,"randomseed":325)",
       "/Maze/Begin",
       {{"heroids", troop}},
       {101, -1, -1, -1, -1},
       {-1, -1, 201, -1, -1}},
      {"guild boss",
       GameModeType::GUILD_HUNT,
       5001,
       [] { GuildManager::Instance()->SelectBoss = 3; },
       Area::Guild,
       std::string(kHeroes) + R"(,"randomseed":326)",
       "/Guild/Begin",
       {{"bossindex", "3"}, {"heroids", troop}},
       {101, -1, -1, 102, -1},
       {}},
      {"event boss",
       GameModeType::GUILD_HUNT,
       5002,
       [] { EventManager::Instance()->m_nCurrentBossIndex = 4; },
       Area::Event,
       std::string(kHeroes) + R"(,"randomseed":327)",
       "/Event/Begin",
       {{"bossindex", "4"}, {"heroids", troop}},
       {101, -1, -1, 102, -1},
       {}},
      {"dungeon",
       GameModeType::DUNGEON,
       0,
       [] {},
       Area::Dungeon,
       std::string(kConditionHeroes) + R"(,"randomseed":328)",
       "/Dungeon/Begin",
       {{"heroids", troop}},
       {101, -1, -1, -1, -1},
       {-1, -1, 201, -1, -1}},
      {"world boss",
       GameModeType::WORLDBOSS,
       0,
       [] { WorldBossManager::Instance()->m_bossData.bossIndex = 2; },
       Area::WorldBoss,
       std::string(kHeroes) + R"(,"randomseed":329)",
       "/WorldBoss/Begin",
       {{"bossindex", "2"}, {"heroids", troop}},
       {101, -1, -1, 102, -1, -1, -1, -1, -1, -1},
       {}},
      {"ranked PvE",
       GameModeType::PVE_RANKING,
       0,
       [] {
         // Enters ranked PvE through its scene change, so that challenge 7 is in place before the
         // troop is saved again in the loop.
         Stage().GoToBattleSceneForPVE(7, 1, 0);
         PveRankingManager::Instance()->m_difficulty = DefinePveRanking::DIFFICULTY::NORMAL;
         PveRankingManager::Instance()->m_battleChallengeNumber = 7;
       },
       Area::PveRanking,
       std::string(kHeroes) + R"(,"randomseed":330)",
       "/PveRanking/Begin",
       {{"difficulty", "1"}, {"challenge", "7"}, {"heroids", troop}},
       {101, -1, -1, 102, -1, -1, -1, -1, -1, -1},
       {}},
  };
  std::vector<std::string> logged;
  // Both hooks append to one list as plain text, so a row can compare the kind of event, its value
  // and whether it was a start in a single check.
  AccountEnvironment::LogStage = [&](const std::string& stage, bool start) {
    logged.push_back("stage " + stage + (start ? " start" : " end"));
  };
  AccountEnvironment::LogTowerFloor = [&](int32_t floor, bool start) {
    logged.push_back("floor " + std::to_string(floor) + (start ? " start" : " end"));
  };
  // The server's request list grows over the whole test. This holds its length before the current
  // row, which makes got[seen] the one request that the row sent.
  size_t seen = 0;
  int32_t seed = 321;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logged.clear();
    Prepare(c.mode, c.stage);
    c.arrange();
    // Arrange may itself change scene, as the ranked PvE row does, so mode and state are set again
    // before the start.
    Stage().CurrentGameMode = c.mode;
    Stage().CurrentBattleState = BattleStateType::NORMAL;
    // The troop is saved a second time because the ranked PvE key contains the challenge number,
    // which is known only after arrange; the copy saved by Prepare would not be found under
    // PVE_RANKING_7.
    SaveTroop(Stage().ConvertGameModeToTroopMode(c.mode));
    Answer(c.area, Action::Begin, c.reply);
    Stage().StartBattleFromBattleScene();
    EXPECT_EQ(Controller().m_nRandomSeed, -1);  // nothing starts before the reply
    Done();
    const auto got = Requests();
    // An assert rather than an expect, since the next lines index the new entry. It also catches a
    // mode that sends two requests.
    ASSERT_EQ(got.size(), seen + 1);
    EXPECT_EQ(got[seen].path, c.path);
    Fields fields = c.fields;
    fields.emplace_back("token", std::string(nettest::kToken));
    // Fields compare as an ordered list, so a changed sending order fails as well as a changed
    // value.
    EXPECT_EQ(got[seen].fields, fields);
    seen = got.size();
    EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Ally), c.allies);
    if (!c.enemies.empty()) {
      EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Enemy), c.enemies);
    }
    EXPECT_EQ(Stage().CurrentRandomSeed, seed);
    EXPECT_EQ(Controller().m_nRandomSeed, seed);
    EXPECT_FALSE(Controller().IsReplay);
    // Rows without an expected event compare against an empty list, which proves that the faction
    // tower, for one, logs no floor although the general tower does.
    EXPECT_EQ(logged,
              c.logged.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.logged});
    ++seed;
  }
  // The hooks refer to the local list, so they are cleared once the last row has run.
  AccountEnvironment::LogStage = nullptr;
  AccountEnvironment::LogTowerFloor = nullptr;
  // The ranked PvE troop is kept per challenge.
  EXPECT_EQ(DataStorage::DATA_BATTLE::TroopKey(TroopModeType::PVE_RANKING), "PVE_RANKING_7");
  // The last campaign begin (hard 2-4) stored its progress and its stage number.
  EXPECT_EQ(AccountManager::Instance()->GetUserData().hcampaign, "2-4");
  // The stage number is the part after the dash: "2-4" gives 4.
  EXPECT_EQ(StageManager::Instance()->LastJoinStage, 4);
}

TEST_F(BattleStart, OnTheDungeonsBossTileTheGroupsStageGoesOverTheReplysEnemies) {
  TableData::TableData_Dungeongroup group;
  group.BattleStage = 1001;
  DungeonManager& dungeon = *DungeonManager::Instance();
  // The manager holds a plain pointer to this local row, hence the reset to null at the end of the
  // test.
  dungeon.m_CurrentGroup = &group;
  dungeon.m_dungeonID = 3;
  dungeon.m_playerPoint = {0, 0};
  Prepare(GameModeType::DUNGEON, 0);
  Answer(
      Area::Dungeon, Action::Begin,
      R"("randomseed":5,"myheroes":[],"vsheroes":[{"tableid":999,"slot":1,"hp":25000,"mp":4000}])");
  Stage().StartBattleFromBattleScene();
  Done();
  // Stage 1001 supplies the units, so the reply's 999 in slot 1 gives way to 202. What survives
  // from the reply is the condition of that slot, checked next.
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Enemy), (std::vector<int32_t>{201, 202, 0, 0, 203}));
  const auto& boss = *(*Stage().CurrentSpawnInfo_Enemy)[1];
  // The reply's hp of 25000 becomes 25.0, a division by 1000, while its mp of 4000 becomes 40.0, a
  // division by 100. The two scales differ.
  EXPECT_FLOAT_EQ(boss.hpRatio, 25.0f);
  EXPECT_FLOAT_EQ(boss.mpRatio, 40.0f);
  EXPECT_TRUE(boss.isBoss);
  EXPECT_EQ(Stage().CurrentStageData, nullptr);  // the stage row is applied, not stored
  EXPECT_EQ(Controller().m_nRandomSeed, 5);
  // The manager's list has the single enemy of the reply, not the five slots built for the battle.
  EXPECT_EQ(dungeon.m_enemyBattleHeroList->size(), 1u);  // the manager keeps the reply's lists
  dungeon.m_CurrentGroup = nullptr;
  dungeon.m_dungeonID = 0;
}

// Zero counts as no seed and is replaced by a draw from 1 to 2147483646. The stored and started
// seeds must be equal, or a replay would run differently from the battle that was fought.
TEST_F(BattleStart, ASeedOfZeroIsReplacedAndTheWorldBossStartsWithTheStoredOne) {
  Prepare(GameModeType::WORLDBOSS, 0);
  Answer(Area::WorldBoss, Action::Begin, std::string(kHeroes) + R"(,"randomseed":0)");
  Stage().StartBattleFromBattleScene();
  Done();
  const int32_t stored = Stage().CurrentRandomSeed;
  EXPECT_GE(stored, 1);
  EXPECT_LE(stored, 2147483646);
  EXPECT_EQ(Controller().m_nRandomSeed, stored);  // the replay of this battle uses the same seed
  EXPECT_TRUE(Controller().IsWorldBossMode);

  // The seed rule over many draws, and the friend seed's range.
  for (int i = 0; i < 200; ++i) {
    Stage().SetRandomSeed(0);
    ASSERT_GE(Stage().CurrentRandomSeed, 1);
    ASSERT_LE(Stage().CurrentRandomSeed, 2147483646);
  }
  // Only zero is replaced; a negative seed is kept as it is.
  Stage().SetRandomSeed(-5);
  EXPECT_EQ(Stage().CurrentRandomSeed, -5);
  for (int i = 0; i < 50; ++i) {
    // The friend battle draws its own seed from a smaller range, 1 to 999999, and the hero list
    // may be null.
    Stage().GoToBattleSceneForFriendBattle(nullptr, 900);
    ASSERT_GE(Stage().CurrentRandomSeed, 1);
    ASSERT_LE(Stage().CurrentRandomSeed, 999999);
  }
  // Each friend entry asks the server for the friend's detail, so the outstanding requests are
  // settled before the fixture is torn down.
  Done();
}

// With an error result the markers from Prepare must all survive: seed 0, controller seed -1 and a
// null ally list.
TEST_F(BattleStart, AFailedBeginStoresNoSeedAndStartsNothing) {
  Prepare(GameModeType::CAMPAIN, 1001);
  StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Normal;
  game_.answer_result(Area::Campaign, Action::Begin, 5);
  Stage().StartBattleFromBattleScene();
  Done();
  EXPECT_EQ(Stage().CurrentRandomSeed, 0);
  EXPECT_EQ(Controller().m_nRandomSeed, -1);
  EXPECT_EQ(Stage().CurrentSpawnInfo_Ally, nullptr);

  // A campaign difficulty other than normal and hard sends nothing and starts nothing.
  StageManager::Instance()->m_eCurrentDifficult = static_cast<StageDifficult>(2);
  // The failed begin above is already in the server's list, so the check is that the count does
  // not grow, not that it is zero.
  const size_t before = Requests().size();
  Stage().StartBattleFromBattleScene();
  Done();
  EXPECT_EQ(Requests().size(), before);
  EXPECT_EQ(Controller().m_nRandomSeed, -1);
}

// These starts need no reply, so the controller is checked right after the call, without waiting.
// The stored seed 41 is used everywhere except in the arena simulation, which takes 77 from the
// arena manager.
TEST_F(BattleStart, LocalModesReplaysAndScriptedBattlesStartAtOnceWithTheStoredSeed) {
  struct Case {
    const char* name;
    GameModeType mode;
    BattleStateType state;
    std::function<void()> arrange;
    bool replay;
    // The two arena rows preset the opposite of the expected flag, which proves that the start
    // writes it; the guild-war rows preset the expected value and show that it is kept.
    bool simulation;  // the controller runs the hidden simulation afterwards
    int32_t seed;
  };
  const Case cases[] = {
      {"selected replay", GameModeType::CAMPAIN, BattleStateType::REPLAY_SELECT, [] {}, true, false,
       41},
      {"current replay", GameModeType::ARENA, BattleStateType::REPLAY_CURRENT, [] {}, true, false,
       41},
      {"tutorial", GameModeType::CAMPAIN, BattleStateType::TUTORIAL, [] {}, false, false, 41},
      {"custom", GameModeType::TOWER, BattleStateType::CUSTOM, [] {}, false, false, 41},
      {"friend", GameModeType::FRIEND_BATTLE, BattleStateType::NORMAL, [] {}, false, false, 41},
      {"arena simulation", GameModeType::ARENA, BattleStateType::NORMAL,
       [] {
         ArenaManager::Instance()->nRandomSeed = 77;
         Controller().IsSimulation = false;
       },
       false, true, 77},
      {"arena shown pass", GameModeType::ARENA_HIGH, BattleStateType::NORMAL_NO_TROOP,
       [] { Controller().IsSimulation = true; }, false, false, 41},
      {"guild-war simulation", GameModeType::GUILD_WAR, BattleStateType::NORMAL,
       [] { Controller().IsSimulation = true; }, false, true, 41},
      {"guild-war shown pass", GameModeType::GUILD_WAR, BattleStateType::NORMAL_NO_TROOP,
       [] { Controller().IsSimulation = false; }, false, false, 41},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage().CurrentGameMode = c.mode;
    Stage().CurrentBattleState = c.state;
    Stage().CurrentRandomSeed = 41;
    Controller().m_nRandomSeed = -1;
    c.arrange();
    Stage().StartBattleFromBattleScene();
    EXPECT_EQ(Controller().m_nRandomSeed, c.seed);
    EXPECT_EQ(Controller().IsReplay, c.replay);
    EXPECT_EQ(Controller().IsSimulation, c.simulation);
  }
  Done();
  // Checked after waiting, so a request sent late by one of the starts would be seen too.
  EXPECT_TRUE(Requests().empty());
  // The player owns heroes: no toast.
  EXPECT_EQ(std::count(log.begin(), log.end(), "toast ui_localize_notequiphero"), 0);
  // A null hero list counts as owning no heroes, and the next start shows the toast.
  HeroManager::Instance()->SetHeroList(nullptr);
  Stage().StartBattleFromBattleScene();
  EXPECT_EQ(log.back(), "toast ui_localize_notequiphero");
}

TEST_F(BattleStart, ReplaysAndShownPassesReloadTheSceneAsStated) {
  const auto allies = std::make_shared<std::vector<Shared<D::SBattleHero>>>(
      std::vector<Shared<D::SBattleHero>>{BattleHero(101, 0)});
  const auto enemies = std::make_shared<std::vector<Shared<D::SBattleHero>>>(
      std::vector<Shared<D::SBattleHero>>{BattleHero(102, 1)});

  // A campaign replay rebuilds the enemies from the stage row and gives the allies its MP.
  Stage().StartReplay(GameModeType::CAMPAIN, 1001, 99, std::string("1;2"), allies, enemies);
  // The record's enemy, 102 in slot 1, is ignored here: the five units come from stage 1001.
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Enemy), (std::vector<int32_t>{201, 202, 0, 0, 203}));
  EXPECT_FLOAT_EQ((*Stage().CurrentSpawnInfo_Ally)[0]->mpRatio, 60.0f);
  EXPECT_EQ(std::tuple(Stage().CurrentRandomSeed, Stage().CurrentStageReplayData,
                       Stage().CurrentBattleState),
            std::tuple(99, std::string("1;2"), BattleStateType::REPLAY_SELECT));
  EXPECT_EQ(log.back(), "scene");

  // An arena replay takes the record's enemies; the stage is none.
  Stage().StartReplayArena(GameModeType::ARENA, 5, allies, enemies);
  // The same record now decides the enemies, and 102 lands in slot 1 with the other slots empty.
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Enemy), (std::vector<int32_t>{-1, 102, -1, -1, -1}));
  EXPECT_EQ(Stage().CurrentStageData, nullptr);
  EXPECT_EQ(Stage().CurrentStageReplayData, "");

  struct Case {
    const char* name;
    std::function<void()> start;
    BattleStateType state;
    std::string scene;
  };
  // The rows run on the state left by the arena replay and by each other. The scene text tells
  // apart a reload without a page from a plain scene change, which only the guild-war replay
  // makes.
  const Case cases[] = {
      {"current replay", [] { Stage().StartReplayCurrentStage(); }, BattleStateType::REPLAY_CURRENT,
       "scene no page"},
      {"arena result", [] { Stage().StartArenaResult(); }, BattleStateType::NORMAL_NO_TROOP,
       "scene no page"},
      {"guild-war result", [] { Stage().StartGuildWarResult(); }, BattleStateType::NORMAL_NO_TROOP,
       "scene no page"},
      {"guild-war replay", [] { Stage().StartReplayGuildWar(); }, BattleStateType::REPLAY_SELECT,
       "scene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.start();
    EXPECT_EQ(Stage().CurrentBattleState, c.state);
    EXPECT_EQ(log.back(), c.scene);
  }
  // The arena replay had set ARENA, so the guild-war calls must have switched the mode themselves.
  EXPECT_EQ(Stage().CurrentGameMode, GameModeType::GUILD_WAR);
}

TEST_F(BattleStart, TheFriendBattleChangesSceneOnceTheFriendsDetailArrives) {
  Answer(Area::Account, Action::Detail,
         R"("basic":{"playerid":900,"nickname":"Pal","level":33,"profileids":"5;1;1","gender":2})");
  Stage().GoToBattleSceneForFriendBattle(
      std::make_shared<std::vector<Shared<D::SBattleHero>>>(
          std::vector<Shared<D::SBattleHero>>{BattleHero(103, 4)}),
      900);
  // The scene change waits for the detail reply, because the enemy's nickname and profile come
  // from it.
  EXPECT_TRUE(log.empty());
  Done();
  const auto got = Requests();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].path, "/Account/Detail");
  EXPECT_EQ(got[0].fields, (Fields{{"targetid", "900"},
                                   {"faction", "0"},
                                   {"floor", "0"},
                                   {"arena", "0"},
                                   {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(log, (Log{"scene"}));
  EXPECT_EQ(Stage().GetEnemyNickname(), "Pal");
  // The profile combines the reply's player id, profile ids, level and gender, here 900, "5;1;1",
  // 33 and 2.
  EXPECT_EQ(Stage().GetEnemyProfileInfo(),
            PlayerProfileInfo(PlayerProfileType::HIDESEX, 900, "5;1;1", 33, 2));
  EXPECT_EQ(std::tuple(Stage().CurrentGameMode, Stage().CurrentBattleState),
            std::tuple(GameModeType::FRIEND_BATTLE, BattleStateType::NORMAL));
  EXPECT_EQ(Units(Stage().CurrentSpawnInfo_Enemy), (std::vector<int32_t>{-1, -1, -1, -1, 103}));
}

}  // namespace
}  // namespace setuptest
