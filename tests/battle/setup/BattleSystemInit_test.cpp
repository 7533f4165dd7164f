/*
 * Checks how the battle initializer turns spawn lists into placed units. The fixture builds a
 * battle scene with a recorder in place of its window and menu services, then each test fills the
 * shared stage manager with line-ups, sets a mode and runs a spawn routine, directly or through
 * the spawn event. Results are read back from the in-game controller's unit lists, its statistics
 * lines and a tally of buff events. Routines called directly take the mode from the initializer's
 * own copy as well as the stage's, so both must be set first. Later tests cover the preparation,
 * the idle battle, the screen darkening and destruction.
 */
#include "battle/setup/BattleSystemInit.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../SpawnFixture.h"
#include "battle/setup/RecordingBattleSceneServices.h"
#include "model/DataStorage/DataAreas.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

namespace {

using Battle::BattleStateType;
using Battle::CharacterFlag;
using Battle::GameModeType;
using Battle::StateAndSkillID;
using Place = BattleSystemInit::SpawnUnitType;

// Stage, controller and spawn event are shared state reached through static or fixture accessors,
// so a test that runs several cases has to clear what the previous case left behind.
class BattleSystemInitTest : public battletest::SpawnFixture {
 protected:
  // The base set-up comes first because building the scene needs its world. The recorder is
  // installed before the build, so no request of the initializer can miss it. The buff listener is
  // added before a test spawns anything, otherwise buffs given during placement would go
  // uncounted.
  void SetUp() override {
    SpawnFixture::SetUp();
    BattleSceneServices::Installed = &scene;
    init = BattleSystemInit::BuildBattleScene(world());
    Controller().OnAddBuff.add([this](const engine::Ref<CharacterBase>& u) { ++buffs[u.get()]; });
  }
  // The installed pointer is static but points at a member of this fixture, so it has to be
  // cleared before the fixture object goes away.
  void TearDown() override {
    BattleSceneServices::Installed = nullptr;
    SpawnFixture::TearDown();
  }
  // Preparation copies the stage's mode into the initializer. Tests that call a spawn routine
  // directly skip that step, so this writes both copies and keeps them equal.
  void Mode(GameModeType mode) {
    Stage().CurrentGameMode = mode;
    init->m_eGameModeType = mode;
  }
  // count entries of one unit on a side.
  static BattleStageManager::SpawnList LineUp(int32_t count, int32_t unitID = 101) {
    // Entry is called once per element, so a test can change one entry, such as its hpRatio, and
    // leave its neighbours as they are.
    auto out = std::make_shared<std::vector<Shared<UnitSpawnInfo>>>();
    for (int32_t k = 0; k < count; ++k) out->push_back(Entry(unitID));
    return out;
  }
  static BattleStageManager::SpawnList List(std::vector<Shared<UnitSpawnInfo>> entries) {
    return std::make_shared<std::vector<Shared<UnitSpawnInfo>>>(std::move(entries));
  }
  static SharedList<int32_t> Ids(std::vector<int32_t> ids) {
    return std::make_shared<std::vector<int32_t>>(std::move(ids));
  }
  static std::vector<int32_t> Positions(const std::vector<engine::Ref<CharacterBase>>& list) {
    std::vector<int32_t> out;
    for (const auto& u : list) out.push_back(u->PositionNumber);
    return out;
  }
  // Both ends are included: Range(5, 9) gives the five indices 5 to 9. A start above the end gives
  // an empty list.
  static std::vector<int32_t> Range(int32_t from, int32_t to) {
    std::vector<int32_t> out;
    for (int32_t k = from; k <= to; ++k) out.push_back(k);
    return out;
  }
  // The world position of a spawn point.
  static engine::ui::Vec2 At(const std::vector<engine::Transform*>& list, size_t index) {
    // Depth is dropped, because the placement checks compare x and y alone.
    const engine::Vec3 p = list[index]->position();
    return {p.x, p.y};
  }

  RecordingBattleSceneServices scene;
  BattleSystemInit* init = nullptr;
  // Counts buff events per unit, not distinct buffs. Reading a unit that got none inserts and
  // returns 0, which the guild war test relies on.
  std::map<const CharacterBase*, int> buffs;
};

// ---- The scene's spawn points
// ----------------------------------------------------------------------

TEST_F(BattleSystemInitTest, TheBattleSceneHasThePointsEveryModeNeeds) {
  // The side is judged by the sign of x: player points lie left of zero, and a point at exactly
  // zero would count as the other side.
  struct Case {
    const std::vector<engine::Transform*>* list;
    size_t count;
    bool playerSideLeft;
  } cases[] = {
      {&init->spawnPosListAlly, 5, true},
      {&init->spawnPosListEnemy, 5, false},
      {&init->spawnPosListAlly_Big, 27, true},
      {&init->spawnPosListEnemy_Big, 27, false},
      {&init->spawnPosListAlly_WorldBoss, 10, true},
      {&init->spawnPosListAlly_PVE, 10, true},
      {&init->spawnPosListEnemy_PVE, 10, false},
      {&init->spawnPosListAlly_Idle, 1, true},
      {&init->spawnPosListEnemy_Idle, 2, false},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.list->size(), c.count);
    for (const engine::Transform* t : *c.list) EXPECT_EQ(t->position().x < 0.0f, c.playerSideLeft);
  }
  // The lists are compared by address, so GetSpawnPosList has to return a reference to the member
  // itself; an equal copy would fail. The world boss mode pairs its own ally list with the
  // ordinary enemy list.
  struct ModeCase {
    GameModeType mode;
    const std::vector<engine::Transform*>* player;
    const std::vector<engine::Transform*>* other;
  } modes[] = {
      {GameModeType::CAMPAIN, &init->spawnPosListAlly, &init->spawnPosListEnemy},
      {GameModeType::GUILD_WAR, &init->spawnPosListAlly_Big, &init->spawnPosListEnemy_Big},
      {GameModeType::WORLDBOSS, &init->spawnPosListAlly_WorldBoss, &init->spawnPosListEnemy},
      {GameModeType::PVE_RANKING, &init->spawnPosListAlly_PVE, &init->spawnPosListEnemy_PVE},
  };
  for (const ModeCase& m : modes) {
    Mode(m.mode);
    EXPECT_EQ(&init->GetSpawnPosList(true), m.player) << engine::enum_name(m.mode);
    EXPECT_EQ(&init->GetSpawnPosList(false), m.other) << engine::enum_name(m.mode);
  }
}

// ---- Position indices per mode ------------------------------------------------------------------

TEST_F(BattleSystemInitTest, PositionIndicesPerMode) {
  Build();
  // The other side's first index depends on the mode, not on the number of units: ranked PvE
  // starts it at 10 even with five allies, which leaves 5 to 9 unused, while the five-a-side modes
  // start it at 5.
  struct Case {
    GameModeType mode;
    int32_t units;
    std::vector<int32_t> allies, enemies;
  } cases[] = {
      {GameModeType::CAMPAIN, 5, Range(0, 4), Range(5, 9)},
      {GameModeType::ARENA, 5, Range(0, 4), Range(5, 9)},
      {GameModeType::PVE_RANKING, 5, Range(0, 4), Range(10, 14)},
      {GameModeType::PVE_RANKING, 10, Range(0, 9), Range(10, 19)},
  };
  for (const Case& c : cases) {
    // Units of the previous case must go first, or the position lists below would hold both cases'
    // units.
    Controller().RemoveObjectAll(false);
    Controller().Units_All_Main.clear();
    Controller().m_lisGraphValue.clear();
    // Twenty lines cover the highest index in the table, 19 in the ten-a-side case. They are made
    // anew for each case, so a unitID left by an earlier one can't satisfy the check.
    for (int k = 0; k < 20; ++k)
      Controller().m_lisGraphValue.push_back(std::make_shared<Battle::BattleGraphValue>());
    Mode(c.mode);
    Stage().CurrentSpawnInfo_Ally = LineUp(c.units);
    Stage().CurrentSpawnInfo_Enemy = LineUp(c.units);
    // Ranked PvE has a spawn routine of its own; the other modes in this table share the in-game
    // one.
    if (c.mode == GameModeType::PVE_RANKING) {
      init->HandleSpawnUnitsForPveRanking();
    } else {
      init->HandleSpawnUnitsForInGameBattle();
    }
    EXPECT_EQ(Positions(Controller().Units_Allies_Current), c.allies) << engine::enum_name(c.mode);
    EXPECT_EQ(Positions(Controller().Units_Enemies_Current), c.enemies)
        << engine::enum_name(c.mode);
    // Every placed unit fills the statistics line of its index.
    for (const auto& u : Controller().Units_All_Current)
      EXPECT_EQ(Controller().m_lisGraphValue[static_cast<size_t>(u->PositionNumber)]->unitID,
                u->UnitID);
    // Each unit stands on its own point and dashes toward the middle.
    const auto& points = init->GetSpawnPosList(false);
    // List position and spawn point agree here because the line-up has no gaps, so the k-th placed
    // enemy came from the k-th entry.
    for (size_t k = 0; k < Controller().Units_Enemies_Current.size(); ++k) {
      CharacterBase* u = Controller().Units_Enemies_Current[k].get();
      EXPECT_FLOAT_EQ(u->CenterPosition().x, At(points, k).x);
      EXPECT_FLOAT_EQ(u->CenterPosition().y, At(points, k).y);
      EXPECT_TRUE(u->IsStateExist(StateAndSkillID::MOVE_STARTHAST));
    }
  }
}

// A unit's index comes from its place in the spawn list, not from the number of units placed.
// Entries 1 (no HP left) and 3 (null) are skipped, so the allies keep 0, 2 and 4, and the enemies
// still start at 5.
TEST_F(BattleSystemInitTest, AUnitThatFellEarlierIsNotPlacedAndKeepsItsIndex) {
  Build();
  Mode(GameModeType::TOWER);
  Stage().CurrentSpawnInfo_Ally = LineUp(5);
  (*Stage().CurrentSpawnInfo_Ally)[1]->hpRatio = 0.0f;
  (*Stage().CurrentSpawnInfo_Ally)[3] = nullptr;
  (*Stage().CurrentSpawnInfo_Ally)[4]->hpRatio = 40.0f;
  Stage().CurrentSpawnInfo_Enemy = LineUp(2);
  init->HandleSpawnUnitsForInGameBattle();
  EXPECT_EQ(Positions(Controller().Units_Allies_Current), (std::vector<int32_t>{0, 2, 4}));
  EXPECT_EQ(Positions(Controller().Units_Enemies_Current), (std::vector<int32_t>{5, 6}));
  // The third placed ally is entry 4, since two entries before it were skipped. Its ratio is a
  // percentage: 40 becomes 0.4 of the maximum HP.
  CharacterBase* hurt = Controller().Units_Allies_Current[2].get();
  EXPECT_FLOAT_EQ(hurt->CurHP, 0.4f * hurt->MaxHP());
  // The routine ran once: a second spawn event places nothing.
  InGameController::OnCallSpawnUnits.raise();
  // Three allies and two enemies, the same as before the event.
  EXPECT_EQ(Controller().Units_All_Current.size(), 5u);
}

TEST_F(BattleSystemInitTest, GuildHuntBossStandsAtItsDashDestinationAndDoesNotDash) {
  Build();
  Mode(GameModeType::GUILD_HUNT);
  // The boss's expected x is worked out from this point, so the test stops here if the scene's
  // layout changes instead of failing later with a puzzling number.
  ASSERT_FLOAT_EQ(At(init->spawnPosListEnemy, 0).x, 3.0f);
  Stage().CurrentSpawnInfo_Ally = LineUp(1);
  // The third argument marks the entry as a boss. The second entry leaves it out and acts as the
  // control: an ordinary guard in the same line-up still dashes.
  Stage().CurrentSpawnInfo_Enemy = List({Entry(101, 100.0f, true), Entry(101)});
  init->HandleSpawnUnitsForInGameBattle();
  CharacterBase* boss = Controller().Units_Enemies_Current[0].get();
  EXPECT_FLOAT_EQ(boss->CenterPosition().x, 0.4f);  // 3.0 - 2.0 - 0.6
  EXPECT_FLOAT_EQ(boss->CenterPosition().y, At(init->spawnPosListEnemy, 0).y);
  EXPECT_TRUE(boss->IsGuildBoss);
  EXPECT_FALSE(boss->IsStateExist(StateAndSkillID::MOVE_STARTHAST));
  CharacterBase* guard = Controller().Units_Enemies_Current[1].get();
  EXPECT_FALSE(guard->IsGuildBoss);
  EXPECT_TRUE(guard->IsStateExist(StateAndSkillID::MOVE_STARTHAST));
}

// Each added value differs from the others, so a value that landed in the wrong field would show
// up.
TEST_F(BattleSystemInitTest, OtherSideGetsItsBuffAndInitialMultipliers) {
  Build();
  Mode(GameModeType::CAMPAIN);
  Stage().CurrentFactionBuffIDList_Ally = Ids({7, 8});
  Stage().CurrentFactionBuffIDList_Enemy = Ids({9});
  Stage().CurrentSpawnInfo_Ally = LineUp(1);
  auto enemy = Entry(101);
  enemy->buffID = 44;
  // addHP and addDMG are percentages, stored divided by 100: 50 becomes 0.5 and 30 becomes 0.3.
  // The mpRatio is a percentage of the maximum MP, while multMPR is taken over unchanged.
  enemy->addHP = 50.0f;
  enemy->addDMG = 30.0f;
  enemy->mpRatio = 50.0f;
  enemy->multMPR = 0.25f;
  Stage().CurrentSpawnInfo_Enemy = List({enemy});
  init->HandleSpawnUnitsForInGameBattle();
  CharacterBase* a = Controller().Units_Allies_Current[0].get();
  CharacterBase* e = Controller().Units_Enemies_Current[0].get();
  EXPECT_EQ(buffs[a], 2);      // the side's faction buffs
  EXPECT_EQ(buffs[e], 1 + 1);  // faction buff and the entry's buff
  EXPECT_FLOAT_EQ(e->MultHP_InitData, 0.5f);
  EXPECT_FLOAT_EQ(e->MultDamage_InitData, 0.3f);
  EXPECT_FLOAT_EQ(e->MultMPR, 0.25f);
  // Current HP has to be filled after the multiplier is applied; filled earlier, it would stay at
  // the lower, unraised maximum.
  EXPECT_FLOAT_EQ(e->CurHP, e->MaxHP());  // full of the raised maximum
  EXPECT_FLOAT_EQ(e->CurMP, 0.5f * e->MaxMP());
}

// ---- Guild war ----------------------------------------------------------------------------------

TEST_F(BattleSystemInitTest, GuildWarRegistersStatisticsLinesFirstAndCountsSpawnedHP) {
  Build();
  Mode(GameModeType::GUILD_WAR);
  InGameController& c = Controller();
  c.m_lisGraphValue.clear();
  // Forty lines give room for both sides, as the other side's block begins at 20 whatever the size
  // of the first.
  for (int k = 0; k < 40; ++k)
    c.m_lisGraphValue.push_back(std::make_shared<Battle::BattleGraphValue>());
  BattleStageManager& stage = Stage();
  stage.CurrentSpawnInfo_Ally = LineUp(12);
  stage.CurrentSpawnInfo_Ally->push_back(Entry(0));  // an empty cell
  stage.CurrentSupportSpawnInfo_Ally = LineUp(3, 2001);
  stage.CurrentSpawnInfo_Enemy = LineUp(2);
  stage.CurrentSupportSpawnInfo_Enemy = LineUp(1, 2002);
  stage.CurrentFactionBuffIDList_Ally = Ids({7});  // guild war gives no faction buffs
  init->HandleSpawnUnitsForInGameBattle_Big();
  // Player side: slots 0 to 14 (12 main, then 3 support); other side from 20.
  for (int k = 0; k < 15; ++k) EXPECT_EQ(c.m_lisGraphValue[k]->unitID, k < 12 ? 101 : 2001) << k;
  // A unitID of 0 is the state of a line nobody registered.
  EXPECT_EQ(c.m_lisGraphValue[15]->unitID, 0);
  EXPECT_EQ(c.m_lisGraphValue[20]->unitID, 101);
  EXPECT_EQ(c.m_lisGraphValue[21]->unitID, 101);
  EXPECT_EQ(c.m_lisGraphValue[22]->unitID, 2002);
  EXPECT_EQ(c.m_lisGraphValue[20]->skinName, "slime_01");
  // The main units take the running indices from 0 and 20 again.
  EXPECT_EQ(Positions(c.Units_Allies_Current), Range(0, 11));
  EXPECT_EQ(Positions(c.Units_Enemies_Current), Range(20, 21));
  for (const auto& u : c.Units_All_Current) EXPECT_EQ(buffs[u.get()], 0);
  // Each side's HP total is the sum of its spawned units' HP.
  const double hp = c.Units_Allies_Current[0]->MaxHP();
  // Support units waiting to be called are left out of the totals: 12 units, not 15, and 2, not 3.
  EXPECT_DOUBLE_EQ(c.SpawnedUnitTotalHP_Ally, 12 * hp);
  EXPECT_DOUBLE_EQ(c.SpawnedUnitTotalHP_Enemy, 2 * hp);
}

TEST_F(BattleSystemInitTest, GuildWarSupportUnitComesAtAPointFromTheBattleGenerator) {
  Build();
  Mode(GameModeType::GUILD_WAR);
  InGameController& c = Controller();
  Stage().CurrentSupportSpawnInfo_Enemy = LineUp(2, 2003);
  c.CurrentGuildWarSupportInitMP = 30.0f;
  // The test learns the coming draw by copying the generator, drawing once with the bounds 19 and
  // 28, and putting the copy back. The spawn then draws the same number, provided it makes this
  // draw first and with the same bounds.
  InGameController::m_RandomClass = Battle::BattleRandom(1234);
  const Battle::BattleRandom saved = InGameController::m_RandomClass;
  const int32_t point = InGameController::GetRandomInt(19, 28);
  InGameController::m_RandomClass = saved;
  // The running index normally advanced by earlier spawns is set by hand; the new unit takes it as
  // its PositionNumber.
  init->m_nGuildBattlePositionIndex_Enemy = 22;
  // The first argument counts from 1, so 2 means the second entry of the two. The drawn point also
  // counts from 1, hence the point - 1 when the list is indexed: point 19 is element 18.
  init->SpawnUnit_Support(2, false);
  ASSERT_EQ(c.Units_Enemies_Current.size(), 1u);
  CharacterBase* u = c.Units_Enemies_Current[0].get();
  EXPECT_EQ(u->UnitID, 2003);
  EXPECT_TRUE(u->IsGuildBattleSupportUnit);
  EXPECT_FLOAT_EQ(u->CenterPosition().x,
                  At(init->spawnPosListEnemy_Big, static_cast<size_t>(point - 1)).x);
  EXPECT_FLOAT_EQ(u->CenterPosition().y,
                  At(init->spawnPosListEnemy_Big, static_cast<size_t>(point - 1)).y);
  EXPECT_EQ(u->PositionNumber, 22);
  // The starting MP is capped by what the unit can hold, so a unit whose maximum is below 30
  // starts full.
  EXPECT_FLOAT_EQ(u->CurMP, std::min(30.0f, u->MaxMP()));
  // A support count past the list places nothing.
  init->SpawnUnit_Support(3, false);
  EXPECT_EQ(c.Units_Enemies_Current.size(), 1u);
}

TEST_F(BattleSystemInitTest, AMainUnitsDeathBringsTheNextSupportUnitOnTheFollowingStep) {
  Build();
  Mode(GameModeType::GUILD_WAR);
  InGameController& c = Controller();
  // The initializer registers itself with the controller when it starts, and no world tick runs in
  // this test, so it is registered by hand.
  c.SetBattleSystemInit(init);
  Stage().CurrentSupportSpawnInfo_Ally = LineUp(2, 2001);
  // The remaining cool time is half a step, so the first cool time check uses it up.
  c.m_SupportInfoAlly = {true, InGameController::DeltaTimeReal() * 0.5f, 0, 0};
  c.SpawnGuildBattleSupportUnit(true);                 // a main unit fell
  c.HandleCheckGuildBattleSpawnSupportUnitCooltime();  // the cool time runs out: the unit is called
  EXPECT_EQ(c.m_SupportInfoAlly.curCountSpawnSupportUnit, 1);
  EXPECT_TRUE(c.Units_Allies_Current.empty());  // it comes with the next step's timers
  c.HandleUpdateInGameTimer();
  ASSERT_EQ(c.Units_Allies_Current.size(), 1u);
  EXPECT_EQ(c.Units_Allies_Current[0]->UnitID, 2001);
  // One death, one support unit: the cool time waits for the next death.
  for (int k = 0; k < 200; ++k) c.HandleCheckGuildBattleSpawnSupportUnitCooltime();
  // The second entry of the list is still available after 200 further steps, so what holds it back
  // is the lack of a second death.
  EXPECT_EQ(c.m_SupportInfoAlly.curCountSpawnSupportUnit, 1);
  // Nothing comes after the battle's end.
  c.SpawnGuildBattleSupportUnit(true);
  // The flag is set after a second death was reported. A support unit is therefore due, and the
  // end of the battle is the one thing that stops it.
  c.IsGameEnd = true;
  for (int k = 0; k < 200; ++k) c.HandleCheckGuildBattleSpawnSupportUnitCooltime();
  c.HandleUpdateInGameTimer();
  EXPECT_EQ(c.Units_Allies_Current.size(), 1u);
}

// ---- World boss and DPS -------------------------------------------------------------------------

TEST_F(BattleSystemInitTest, WorldBossKeepsEarlierDamageAndTeamsTakeTheirFactionBuffs) {
  Build();
  Mode(GameModeType::WORLDBOSS);
  BattleStageManager& stage = Stage();
  // Ten allies form two teams of five. The first team takes the first ally list with two buffs,
  // the second takes the Ally2 list with three, which gives the split at k < 5 below.
  stage.CurrentSpawnInfo_Ally = LineUp(10);
  stage.CurrentSpawnInfo_Enemy = List({Entry(101, 100.0f, true)});
  stage.CurrentFactionBuffIDList_Ally = Ids({7, 8});
  stage.CurrentFactionBuffIDList_Ally2 = Ids({7, 8, 9});
  stage.CurrentFactionBuffIDList_Enemy = Ids({9});
  TableData::TableData_Worldbossstep step;
  step.StartBuff = 55;
  stage.CurrentWorldBossStepTable = &step;
  // Damage dealt in earlier attempts is taken off the boss's full HP at the spawn, so it starts
  // 120 below its maximum.
  stage.WorldBoss_PrevRecieveDamage = 120;
  init->HandleSpawnUnitsForWorldBoss();
  InGameController& c = Controller();
  ASSERT_EQ(c.Units_Allies_Current.size(), 10u);
  for (size_t k = 0; k < 10; ++k) {
    CharacterBase* u = c.Units_Allies_Current[k].get();
    EXPECT_EQ(buffs[u], k < 5 ? 2 : 3) << k;
    EXPECT_TRUE(u->IsStateExist(StateAndSkillID::MOVE_STARTHAST));
  }
  EXPECT_EQ(Positions(c.Units_Allies_Current), Range(0, 9));
  ASSERT_EQ(c.Units_Enemies_Current.size(), 1u);
  CharacterBase* boss = c.Units_Enemies_Current[0].get();
  EXPECT_TRUE(boss->IsWorldBoss);
  // The boss follows the ten allies, which hold 0 to 9.
  EXPECT_EQ(boss->PositionNumber, 10);
  EXPECT_FLOAT_EQ(boss->CenterPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(boss->CenterPosition().y, 1.5f);
  EXPECT_EQ(buffs[boss], 2 + 1);  // buff 19 and the step's start buff, then the boss side's list
  EXPECT_FLOAT_EQ(boss->CurHP, boss->MaxHP() - 120.0f);
  EXPECT_FALSE(boss->IsStateExist(StateAndSkillID::MOVE_STARTHAST));
  // The routine stays subscribed.
  EXPECT_EQ(InGameController::OnCallSpawnUnits.count(), 0);
}

// The ally line-up has three entries on purpose: the routine places one hero whatever the list
// offers, but takes all five enemies.
TEST_F(BattleSystemInitTest, DpsTestPlacesOneHeroAgainstFive) {
  Build();
  Mode(GameModeType::DPS);
  Stage().CurrentSpawnInfo_Ally = LineUp(3);
  Stage().CurrentSpawnInfo_Enemy = LineUp(5);
  init->HandleSpawnUnitsForDPSTest();
  EXPECT_EQ(Controller().Units_Allies_Current.size(), 1u);
  EXPECT_EQ(Controller().Units_Enemies_Current.size(), 5u);
  for (const auto& u : Controller().Units_Allies_Current) EXPECT_EQ(buffs[u.get()], 1);
}

// ---- The battle scene's preparation -------------------------------------------------------------

TEST_F(BattleSystemInitTest, PreparationSubscribesTheModesRoutineAndShowsItsWindow) {
  // For one mode the state decides between the troop popup and the battle window: guild war asks
  // for the popup in the tutorial state and for its own window in a replay. The routines field is
  // the expected number of spawn event subscribers: two for the demo, none for the idle battle.
  struct Case {
    GameModeType mode;
    BattleStateType state;
    std::vector<std::string> asked;
    int routines;
  } cases[] = {
      {GameModeType::CAMPAIN, BattleStateType::NORMAL, {"ShowTroopPopup CAMPAIN"}, 1},
      {GameModeType::DUNGEON, BattleStateType::REPLAY_CURRENT, {"ShowWindow BattleMainWindow"}, 1},
      {GameModeType::PVE_RANKING, BattleStateType::NONE, {"ShowTroopPopup PVE_RANKING"}, 1},
      {GameModeType::WORLDBOSS,
       BattleStateType::CUSTOM,
       {"ShowWindow BattleMainWindow_WorldBoss"},
       1},
      {GameModeType::GUILD_WAR, BattleStateType::TUTORIAL, {"ShowTroopPopup GUILD_WAR"}, 1},
      {GameModeType::GUILD_WAR,
       BattleStateType::REPLAY_SELECT,
       {"ShowWindow BattleMainWindow_GuildWar"},
       1},
      {GameModeType::DEMO, BattleStateType::NORMAL, {"ShowWindow BattleMainWindow"}, 2},
      {GameModeType::DPS, BattleStateType::NORMAL, {"ShowWindow BattleMainWindow"}, 1},
      {GameModeType::IDLE, BattleStateType::NORMAL, {}, 0},
  };
  for (const Case& c : cases) {
    scene.asked.clear();
    // The spawn event is emptied so that the count belongs to this case alone. The sprite event is
    // left as it is, and its count must stay 1 through all eighteen preparations of the loop.
    InGameController::OnCallSpawnUnits.clear();
    // Just the stage's mode is set here, because copying it into the initializer is part of what
    // is checked.
    Stage().CurrentGameMode = c.mode;
    Stage().SetCurrentBattleState(c.state);
    init->InitalizeEvent();
    init->InitalizeEvent();  // subscribed once
    EXPECT_EQ(init->m_eGameModeType, c.mode);
    // Two calls ask for the window twice but subscribe the routine once, so the expected requests
    // are doubled and the expected subscriber count is not.
    std::vector<std::string> twice = c.asked;
    twice.insert(twice.end(), c.asked.begin(), c.asked.end());
    EXPECT_EQ(scene.asked, twice) << engine::enum_name(c.mode);
    EXPECT_EQ(InGameController::OnCallSpawnUnits.count(), c.routines) << engine::enum_name(c.mode);
    EXPECT_EQ(InGameController::OnChangeSpriteActive.count(), 1);
  }
  // The demo's wave points: points 3 to 5 of the ally list, then of the enemy list.
  ASSERT_EQ(init->m_lisDemoSpawnPoints.size(), 6u);
  EXPECT_EQ(init->m_lisDemoSpawnPoints[0], init->spawnPosListAlly[2]);
  EXPECT_EQ(init->m_lisDemoSpawnPoints[5], init->spawnPosListEnemy[4]);
}

// ---- The lobby's idle battle --------------------------------------------------------------------

TEST_F(BattleSystemInitTest, IdleAlliesTakeTheSlotOrderOfTheTroop) {
  Build();
  for (int32_t id : {10, 20}) {
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->heroid = id;
    // The tableid differs from the heroid, so the UnitID checks below show that the troop's hero
    // id was looked up among the owned heroes and not used as the unit id.
    hero->tableid = id == 10 ? 25 : 101;
    hero->level = 30;
    hero->grade = 1;
    scene.heroes[id] = hero;
  }
  // The saved troop, walked from its last entry: 20 (list index 0), then 10 (list index 1).
  auto troop = std::make_shared<std::vector<std::optional<Battle::HeroSelectValue>>>();
  // Walked from the back, 20 takes slot 0, the unowned 99 slot 1, the empty place slot 2 and 10
  // slot 3. The two middle slots place nobody but still count, which is why the second unit has
  // index 3.
  troop->push_back(Battle::HeroSelectValue(10));
  troop->push_back(std::nullopt);
  troop->push_back(Battle::HeroSelectValue(99));  // not owned
  troop->push_back(Battle::HeroSelectValue(20));
  DataStorage::DATA_BATTLE::SetTroop(DataStorage::DATA_BATTLE::TroopModeType::CAMPAIN_CLEAR, troop);
  Mode(GameModeType::IDLE);
  init->HandleSpawnAllyUnitsForIdleBattle();
  InGameController& c = Controller();
  ASSERT_EQ(c.Units_Allies_Current.size(), 2u);
  EXPECT_EQ(c.Units_Allies_Current[0]->UnitID, 101);
  EXPECT_EQ(c.Units_Allies_Current[0]->PositionNumber, 0);
  EXPECT_EQ(c.Units_Allies_Current[1]->UnitID, 25);
  EXPECT_EQ(c.Units_Allies_Current[1]->PositionNumber, 3);
  // Rows go down by the idle distance per slot, empty slots included; x within the jitter.
  const engine::Vec3 first = init->GetIdleAllySpawnPOS();
  const float step = Battle::Constants::BattleConstants->IdleUnitDistanceY;
  // Slot 3 lies three distances below the first position, even though just one unit stands above
  // it.
  EXPECT_FLOAT_EQ(c.Units_Allies_Current[1]->CenterPosition().y, first.y - 3 * step);
  EXPECT_LE(std::abs(c.Units_Allies_Current[1]->CenterPosition().x - first.x),
            Battle::Constants::SPAWN_POSX_GAP_MAX);
  for (const auto& u : c.Units_Allies_Current) {
    EXPECT_EQ(buffs[u.get()], 1);
    // The comparison holds for either value of IsIdle: the flag has to agree with the controller's
    // state.
    EXPECT_TRUE(u->FlagEquals(CharacterFlag::MAIN_IDLE) == c.IsIdle);
  }
}

TEST_F(BattleSystemInitTest, IdleBattleWithoutHeroesShowsFiveStandIns) {
  Build();
  Mode(GameModeType::IDLE);
  init->HandleSpawnAllyUnitsForIdleBattle();
  std::vector<int32_t> ids;
  for (const auto& u : Controller().Units_Allies_Current) ids.push_back(u->UnitID);
  // Units 2 to 5 have no rows here and fall back to unit 1.
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_EQ(ids.front(), 1);
  EXPECT_EQ(Positions(Controller().Units_Allies_Current), Range(0, 4));
}

TEST_F(BattleSystemInitTest, EnteringTheCampaignMenuStartsTheIdleBattleAtTheEndOfTheFrame) {
  Build();
  // The first tick runs the initializer's start, which registers it with the controller and
  // subscribes the main menu handler used below.
  world().tick();  // the initializer starts outside the battle scene
  EXPECT_EQ(Controller().CurrentBattleSystemInit.get(), init);
  ASSERT_TRUE(scene.mainMenuHandler);
  scene.mainMenuHandler(false);  // another menu: nothing
  world().tick();
  EXPECT_TRUE(Controller().Units_All_Current.empty());
  // The two coordinates are told apart on purpose: x ends up in the safe area's position and y in
  // the spawn parent's height.
  scene.campaignPosition = engine::ui::Vec2{12.0f, 34.0f};
  scene.mainMenuHandler(true);
  // The handler is gone before the next tick, so entering the menu again within the same frame
  // can't start a second idle battle.
  EXPECT_FALSE(scene.mainMenuHandler);  // unsubscribed at once
  world().tick();
  InGameController& c = Controller();
  EXPECT_TRUE(c.IsIdle);
  EXPECT_TRUE(c.IsGameStart);
  EXPECT_EQ(Stage().CurrentGameMode, GameModeType::IDLE);
  EXPECT_FLOAT_EQ(init->SafeAreaAnchoredPosition.x, 12.0f);
  EXPECT_FLOAT_EQ(init->SpawnParentPosY, 34.0f);
  // The spawn event placed the five stand-ins and the enemy waves' two points.
  EXPECT_EQ(c.Units_Allies_Current.size(), 5u);
  // One point for each of the two idle enemy points in the scene; the second is compared so that a
  // mix-up of their order shows.
  ASSERT_EQ(c.m_vecSpawnEnemy.size(), 2u);
  EXPECT_FLOAT_EQ(c.m_vecSpawnEnemy[1].y, init->spawnPosListEnemy_Idle[1]->position().y);
  EXPECT_EQ(InGameController::OnCallSpawnUnits.count(), 0);
}

TEST_F(BattleSystemInitTest, TheBattleScenePreparesItsModeAndTheInitializePhasePlacesTheLineUps) {
  Build();
  // Loading the scene by name builds a new initializer whose returned pointer is dropped, so from
  // here on the test reads the controller's CurrentBattleSystemInit and not init.
  world().scene_registry().add("Battle",
                               [](engine::World& w) { BattleSystemInit::BuildBattleScene(w); });
  Stage().CurrentGameMode = GameModeType::CAMPAIN;
  // This state skips the troop popup that the campaign shows in its NORMAL state, so the battle
  // window comes up directly.
  Stage().SetCurrentBattleState(BattleStateType::NORMAL_NO_TROOP);
  Stage().CurrentSpawnInfo_Ally = LineUp(5);
  Stage().CurrentSpawnInfo_Enemy = LineUp(3);
  // An earlier battle made the phases; entering the battle scene resets the controller.
  InGameController& c = Controller();
  c.Init(false, false, 1);
  c.InitForGameReady();
  ASSERT_TRUE(world().load_scene("Battle"));
  // Cleared after the load and before the tick, so the list holds what the new initializer asks
  // for when it starts.
  scene.asked.clear();
  world().tick();
  ASSERT_NE(c.CurrentBattleSystemInit.get(), nullptr);
  EXPECT_TRUE(c.CurrentBattleSystemInit->m_bBattleScene);
  EXPECT_EQ(c.CurGameState, Battle::InGameStateType::PREVIEW);
  EXPECT_EQ(scene.asked, std::vector<std::string>{"ShowWindow BattleMainWindow"});
  c.Init(false, false, 77);
  EXPECT_EQ(Positions(c.Units_Allies_Current), Range(0, 4));
  EXPECT_EQ(Positions(c.Units_Enemies_Current), Range(5, 7));
  // Five allies and three enemies; each placed unit is also entered in the main list.
  EXPECT_EQ(c.Units_All_Main.size(), 8u);
  // The line-up is placed once: a second battle of the same scene (the shown fight after a
  // simulation) needs the routine subscribed again.
  c.Init(false, false, 77);
  // The new battle removes the earlier units, and with no routine subscribed nobody takes their
  // place.
  EXPECT_TRUE(c.Units_All_Current.empty());
}

TEST_F(BattleSystemInitTest, SkillDarkeningFadesOverItsDuration) {
  Mode(GameModeType::CAMPAIN);
  init->InitalizeEvent();
  // A fixed frame time makes the fade countable: two ticks are 0.1 s, half of the 0.2 s duration,
  // so alpha is half of 0.7; four ticks complete it.
  SetFrameTime(0.05);
  InGameController::OnChangeSpriteActive.raise(true);
  EXPECT_FLOAT_EQ(init->SkillFadeTargetAlpha, 0.7f);
  world().tick();
  world().tick();
  EXPECT_NEAR(init->SkillFadeAlpha, 0.35f, 1e-5f);  // halfway through 0.2 s
  world().tick();
  world().tick();
  EXPECT_FLOAT_EQ(init->SkillFadeAlpha, 0.7f);
  InGameController::OnChangeSpriteActive.raise(false);
  // Five ticks are 0.25 s, longer than the fade, so this also checks that alpha stops at zero and
  // doesn't go below it.
  for (int k = 0; k < 5; ++k) world().tick();
  EXPECT_FLOAT_EQ(init->SkillFadeAlpha, 0.0f);
}

TEST_F(BattleSystemInitTest, DestroyingTheInitializerEmptiesTheSpawnEvents) {
  Mode(GameModeType::CAMPAIN);
  init->InitalizeEvent();
  EXPECT_EQ(Controller().CurrentBattleSystemInit.get(), nullptr);  // registered only when it starts
  world().destroy(&init->object());
  // The subscriptions are checked after a tick, which gives the destruction requested above its
  // chance to run. Both events are static and outlive the initializer, so a handler left in them
  // would refer to a destroyed object.
  world().tick();
  EXPECT_EQ(InGameController::OnCallSpawnUnits.count(), 0);
  EXPECT_EQ(InGameController::OnChangeSpriteActive.count(), 0);
}

}  // namespace
