#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpawnFixture.h"
#include "battle/CutIns.h"
#include "battle/character/CharacterState.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "support/BundleWorld.h"
#include "tables/rows/DemoPveRankingTables.h"

namespace {

using Battle::CharacterFlag;
using Battle::StateAndSkillID;
using Kind = InGameController::SpawnUnitType;
using Mode = InGameController::SpawnModeType;

class SpawnTest : public battletest::SpawnFixture {
 protected:
  CharacterBase* Spawn(int32_t unit, bool player, Kind kind = Kind::MAIN,
                       engine::ui::Vec2 at = {0.0f, 0.0f}, float size = 1.0f,
                       const InGameController::EquipList* equips = nullptr) {
    return Controller().SpawnCharacterAllOptions(unit, 0, 30, 1, 0, -1, player, at, equips, nullptr,
                                                 size, Mode::NORMAL, kind);
  }
  static bool Listed(const std::vector<engine::Ref<CharacterBase>>& list, const CharacterBase* u) {
    for (const auto& r : list)
      if (r.get() == u) return true;
    return false;
  }
};

// ---- The general spawn ------------------------------------------------------------------------

TEST_F(SpawnTest, UnitsTheClientCannotShowAreReplacedBySideAndClass) {
  Build();
  struct Case {
    int32_t asked;
    bool player;
    int32_t spawned;
  } cases[] = {
      {kMonster, false, kMonster},  // shown as itself
      {501, true, 1},               // any class on the player's side
      {501, false, 2001},           // KNIGHT
      {502, false, 2002},           // MAGE
      {503, false, 2003},           // SUPPORTER
      {505, false, 2004},           // RANGER whose basic attack reaches only close by
      {504, false, 2005},           // RANGER
      {506, false, 2007},           // WARRIOR
      {507, false, 1},              // no class
  };
  for (const Case& c : cases) {
    CharacterBase* u = Controller().SpawnCharacterAllOptions(
        c.asked, 0, 30, 1, 0, -1, c.player, {}, nullptr, nullptr, 1.0f, Mode::NORMAL, Kind::NORMAL);
    ASSERT_NE(u, nullptr) << c.asked;
    EXPECT_EQ(u->UnitID, c.spawned) << c.asked;
    EXPECT_EQ(u->UnitLV, 30) << c.asked;
  }
}

TEST_F(SpawnTest, NothingForUnitZeroOrAFailedInit) {
  Build();
  EXPECT_EQ(Spawn(0, true), nullptr);
  EXPECT_TRUE(unitPools.asked.empty());  // unit 0 does not even take an object
  // Without unit rows the unit is replaced by the stand-in 1, which has no row either: Init
  // fails, nothing enters the lists and the object taken goes back to its pool for reuse.
  group->UnitBaseTable->List.clear();
  Build();
  unitPools.asked.clear();
  EXPECT_EQ(Spawn(kMonster, true), nullptr);
  EXPECT_TRUE(Controller().Units_All_Current.empty());
  EXPECT_EQ(unitPools.asked,
            (std::vector<std::string>{"GetItem Unit Prefab_UNIT", "ReturnItem Prefab_UNIT"}));
  EXPECT_EQ(unitPools.free["Unit"].size(), 1u);
}

// A level, grade or tier without its table row counts as zeros (without its grade row the unit
// has no HP), and the spawn names the unit and the rows it lacks in one data-fault line.
TEST_F(SpawnTest, AUnitWithoutItsStatRowsSaysWhichInOneDataFaultLine) {
  Build();
  struct Case {
    int32_t level, grade, tier;
    float maxHP;
    const char* line;  // nullptr: no line
  };
  const Case cases[] = {
      {30, 1, 3, kFullHP, nullptr},
      {30, 1, 0, kFullHP, nullptr},  // the tier of level 30
      {31, 1, 3, 0.0f,
       "data fault: unit 101 has no table row for its level 31; its stats count them as zeros"},
      {30, 2, 3, 0.0f,
       "data fault: unit 101 has no table row for its grade 2; its stats count them as zeros"},
      {30, 1, 4, kFullHP,
       "data fault: unit 101 has no table row for its tier 4; its stats count them as zeros"},
      {0, 0, 4, 0.0f,
       "data fault: unit 101 has no table row for its level 0, grade 0, tier 4; its stats count "
       "them as zeros"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.grade << " " << c.tier);
    engine::log::clear_recent();
    CharacterBase* u =
        Controller().SpawnCharacterAllOptions(kMonster, 0, c.level, c.grade, c.tier, -1, true, {},
                                              nullptr, nullptr, 1.0f, Mode::NORMAL, Kind::MAIN);
    ASSERT_NE(u, nullptr);
    EXPECT_FLOAT_EQ(u->MaxHP(), c.maxHP);
    std::vector<std::string> faults;
    for (const auto& line : engine::log::recent())
      if (line.text.find("data fault") != std::string::npos) faults.push_back(line.text);
    EXPECT_EQ(faults, c.line ? std::vector<std::string>{c.line} : std::vector<std::string>{});
  }
}

TEST_F(SpawnTest, KindsDecideTheListsAndFlags) {
  Build();
  struct Case {
    Kind kind;
    bool player;
    bool main;
    bool summoner;
    std::string templateName;
  } cases[] = {
      {Kind::MAIN, true, true, false, "Unit"},
      {Kind::IDLE_ALLY, true, true, false, "Unit"},
      {Kind::BOSS_BIG, false, true, false, "Unit_Boss_Big"},
      {Kind::NORMAL, false, false, false, "Unit"},
      {Kind::IDLE_EMEMY, false, false, false, "Unit"},
      {Kind::SUMMONER, true, false, true, "Unit"},
  };
  for (const Case& c : cases) {
    unitPools.asked.clear();
    CharacterBase* u = Spawn(kMonster, c.player, c.kind, {-1.0f, 0.5f}, 1.5f);
    ASSERT_NE(u, nullptr);
    InGameController& ctl = Controller();
    EXPECT_EQ(unitPools.asked.front(), "GetItem " + c.templateName + " Prefab_UNIT");
    EXPECT_EQ(Listed(ctl.Units_All_Main, u), c.main);
    EXPECT_EQ(Listed(c.player ? ctl.Units_Allies_Main : ctl.Units_Enemies_Main, u), c.main);
    EXPECT_EQ(u->FlagEquals(CharacterFlag::UNIT_MAIN), c.main);
    EXPECT_EQ(u->IsSummoner(), c.summoner);
    EXPECT_TRUE(Listed(ctl.Units_All_Current, u));
    EXPECT_TRUE(Listed(c.player ? ctl.Units_Allies_Current : ctl.Units_Enemies_Current, u));
    EXPECT_FALSE(Listed(c.player ? ctl.Units_Enemies_Current : ctl.Units_Allies_Current, u));
    // Placed without the area check, at full HP, no SP, sized, entry done.
    EXPECT_FLOAT_EQ(u->CenterPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(u->CenterPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(u->CurHP, u->MaxHP());
    EXPECT_GT(u->CurHP, 0.0f);
    EXPECT_FLOAT_EQ(u->CurMP, 0.0f);
    EXPECT_FLOAT_EQ(u->UnitSize, 1.5f);
    EXPECT_FLOAT_EQ(u->transform().local_scale().x, 1.5f);
    EXPECT_TRUE(u->FlagEquals(CharacterFlag::START));
    // Only the big template carries body points, which make the unit the world boss.
    EXPECT_EQ(u->IsWorldBoss, c.kind == Kind::BOSS_BIG);
    EXPECT_EQ(u->BossHitPositions.size(),
              c.kind == Kind::BOSS_BIG ? std::size(UnitTemplates::BOSS_HIT_POSITIONS) : 0u);
  }
  // Spawn order is list order.
  EXPECT_EQ(Controller().Units_All_Current.size(), std::size(cases));
}

TEST_F(SpawnTest, ThinFormsFixTheirOptions) {
  Build();
  InGameController& c = Controller();
  CharacterBase* support = c.SpawnCharacterGuildBattleSupporter(nullptr, nullptr, kMonster, 0, 30,
                                                                1, 0, -1, true, {}, 1.0f);
  EXPECT_TRUE(support->IsGuildBattleSupportUnit);
  EXPECT_TRUE(support->FlagEquals(CharacterFlag::UNIT_MAIN));
  CharacterBase* idle = c.SpawnCharacterForIdleEnemy(kMonster, 30, 1, 0, false, {}, 1.0f);
  EXPECT_EQ(idle->SkinID, kMonster);
  EXPECT_FALSE(idle->FlagEquals(CharacterFlag::UNIT_MAIN));
  CharacterBase* boss = c.SpawnCharacterForWorldBoss(kMonster, 30, 1, {0.0f, 1.5f});
  EXPECT_FALSE(boss->IsPlayer());
  EXPECT_TRUE(boss->IsWorldBoss);
  EXPECT_NE(dynamic_cast<CharacterBase_WorldBoss*>(boss), nullptr);
  CharacterBase* demo = c.SpawnCharacterForDemoSpawnUnit(kMonster, 30, 1, 0, true, {});
  EXPECT_TRUE(demo->FlagEquals(CharacterFlag::SUMMONER_DEMO));
  CharacterBase* tool = c.SpawnCharacterForSyncTool(kMonster, 0, 30, 1, true, {}, 1.0f);
  EXPECT_TRUE(tool->FlagEquals(CharacterFlag::SYNCTOOL_ONLY));
  EXPECT_EQ(tool->UnitTier, 1);
  // The sync tool refuses a unit the client cannot show instead of replacing it.
  EXPECT_EQ(c.SpawnCharacterForSyncTool(501, 0, 30, 1, true, {}, 1.0f), nullptr);
}

TEST_F(SpawnTest, DemoHeroLevelAndGrade) {
  auto lv240 = registrytest::AddRow(group->UnitLVTable);
  lv240->LV = 240;
  Build();
  struct Case {
    int32_t cheat;
    int32_t level;
  } cases[] = {{300, 240}, {55, 55}};
  for (const Case& k : cases) {
    Controller().CheatDemoUnitLevel = k.cheat;
    CharacterBase* u = Controller().SpawnCharacterForDemoMaxLevelAlly(kHero, 0, true, {});
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->UnitLV, k.level) << k.cheat;
    EXPECT_EQ(u->UnitGrade, 10);  // the row's MaxGrade 12, capped
    EXPECT_TRUE(u->FlagEquals(CharacterFlag::UNIT_MAIN));
  }
}

TEST_F(SpawnTest, SummonedEquipmentIsConvertedToTheSummonsClass) {
  constexpr int32_t kSummon = 26;
  Unit(kSummon, "flower", "MAGE")->EquipmentType = "STAFF";
  auto piece = [&](int32_t index, const char* slot, int32_t grade, const char* classType) {
    auto row = registrytest::AddRow(group->EquipmentTable);
    row->Index = index;
    row->EquipSlot = slot;
    row->Grade = grade;
    row->ClassType = classType;
    const std::string s(slot);
    row->Type = s == "SIGNATURE" || s == "ARTIFACT" ? s : std::string(classType) + "_" + s;
  };
  piece(10, "WEAPON", 3, "SWORD");
  piece(20, "WEAPON", 3, "STAFF");
  piece(11, "HELMET", 2, "SWORD");  // no grade-2 staff helmet
  piece(30, "SIGNATURE", 1, "SWORD");
  piece(40, "ARTIFACT", 1, "SWORD");
  Build();
  InGameController::EquipList given;
  for (int32_t id : {10, 30, 40, 11}) {
    ZKShare::Define::SEquip e;
    e.tableid = id;
    e.lv = id;
    e.bonusid = 7;
    given.push_back(e);
  }
  const auto converted = InGameController::ConvertSummonerEquipments(given, kSummon);
  ASSERT_EQ(converted.size(), 2u);  // signature and artifact dropped
  EXPECT_EQ(converted[0].tableid, 20);
  EXPECT_EQ(converted[0].lv, 10);
  EXPECT_EQ(converted[0].bonusid, 7);
  EXPECT_EQ(converted[1].tableid, 0);
  EXPECT_EQ(converted[1].lv, 11);
  CharacterBase* summon =
      Controller().SpawnCharacterForSummoner(&given, kSummon, 0, 30, 1, 0, true, {}, 1.0f);
  ASSERT_NE(summon, nullptr);
  ASSERT_EQ(summon->EquipList.size(), 2u);
  EXPECT_EQ(summon->EquipList[0].tableid, 20);
  EXPECT_TRUE(summon->m_lisArtifact.empty());
}

// ---- Removal ------------------------------------------------------------------------------------

TEST_F(SpawnTest, RemovalTakesUnitsOffTheFieldOnly) {
  Build();
  InGameController& c = Controller();
  CharacterBase* main = Spawn(kMonster, true, Kind::MAIN);
  CharacterBase* other = Spawn(kMonster, true, Kind::MAIN);
  CharacterBase* summon = Spawn(kMonster, true, Kind::SUMMONER);
  // Only-when-dead on a living unit changes nothing.
  c.RemoveCharacter(main, true);
  EXPECT_TRUE(Listed(c.Units_Allies_Current, main));
  EXPECT_FALSE(main->FlagEquals(CharacterFlag::DEATH_REMOVE));
  EXPECT_FLOAT_EQ(c.GetHPRatioAllUnits(true), 1.0f);

  main->SetFlag(CharacterFlag::DEATH, true);
  main->CurHP = 0.0f;
  unitPools.asked.clear();
  c.RemoveCharacter(main, true);
  EXPECT_TRUE(main->FlagEquals(CharacterFlag::DEATH_REMOVE));
  EXPECT_FALSE(Listed(c.Units_All_Current, main));
  EXPECT_FALSE(Listed(c.Units_Allies_Current, main));
  EXPECT_TRUE(Listed(c.Units_Allies_Main, main));
  // A main unit counts as referenced: it is parked, never handed out again.
  EXPECT_EQ(unitPools.asked, std::vector<std::string>{"ReturnItem Prefab_UNIT disable"});
  // Still counted with 0 HP: one of two main units' HP remains.
  EXPECT_FLOAT_EQ(c.GetHPRatioAllUnits(true), 0.5f);
  EXPECT_EQ(c.GetUnitCount(true, false), 2);
  EXPECT_EQ(c.GetUnitCount(true, true), 1);

  // A summon without references returns for reuse.
  unitPools.asked.clear();
  c.RemoveCharacter(summon, false);
  EXPECT_EQ(unitPools.asked, std::vector<std::string>{"ReturnItem Prefab_UNIT"});
  CharacterBase* again = Spawn(kMonster, false, Kind::NORMAL);
  EXPECT_EQ(again, summon);
  EXPECT_FALSE(again->FlagEquals(CharacterFlag::DEATH_REMOVE));
  (void)other;
}

TEST_F(SpawnTest, WhatAUnitRemembersOfAnotherReadsMissingOnceThatOneIsGivenBackAndSpawnedAgain) {
  Build();
  InGameController& c = Controller();
  // The first watcher reads what it remembers once the summon is given back, the second only
  // once it is spawned again (a remembered target that read missing is forgotten).
  CharacterBase* first = Spawn(kMonster, true, Kind::MAIN);
  CharacterBase* second = Spawn(kMonster, true, Kind::MAIN);
  CharacterBase* summon = Spawn(kMonster, false, Kind::SUMMONER);
  // Each field a unit remembers another unit in, read as the battle reads it.
  struct Field {
    const char* name;
    bool (*readsAs)(CharacterBase& watcher, const CharacterBase* unit);
  };
  const Field fields[] = {
      {"current target", [](auto& w, auto u) { return w.GetCurTarget() == u; }},
      {"previous target", [](auto& w, auto u) { return w.GetPrevTarget() == u; }},
      {"move target", [](auto& w, auto u) { return w.GetMoveTarget() == u; }},
      {"killer", [](auto& w, auto u) { return w.KilledAttacker == u; }},
      {"passive's target", [](auto& w, auto u) { return w.Target_Passive == u; }},
      {"owner", [](auto& w, auto u) { return w.m_Owner == u; }},
      {"ultimate's target", [](auto& w, auto u) { return w.Sabre_ULT_Target == u; }},
      {"third skill's target", [](auto& w, auto u) { return w.Sabre_SP03_Target == u; }},
      {"ultimate's target list",
       [](auto& w, auto u) { return w.Akimbo_ULT_TargetList.at(0) == u; }},
  };
  for (CharacterBase* watcher : {first, second}) {
    watcher->SetCurTarget(summon);
    watcher->SetPrevTarget(summon);
    watcher->SetMoveTarget(summon, StateAndSkillID::NONE);
    watcher->KilledAttacker = summon;
    watcher->Target_Passive = summon;
    watcher->SetOwner(summon);
    watcher->Sabre_ULT_Target = summon;
    watcher->Sabre_SP03_Target = summon;
    watcher->Akimbo_ULT_TargetList.push_back(summon);
  }
  for (const Field& f : fields) EXPECT_TRUE(f.readsAs(*second, summon)) << f.name;

  c.RemoveCharacter(summon, false);
  for (const Field& f : fields) EXPECT_TRUE(f.readsAs(*first, nullptr)) << f.name << ", given back";
  // The same pooled object, spawned as another unit.
  CharacterBase* again = Spawn(kMonster, false, Kind::NORMAL);
  ASSERT_EQ(again, summon);
  for (CharacterBase* watcher : {first, second}) {
    for (const Field& f : fields)
      EXPECT_TRUE(f.readsAs(*watcher, nullptr)) << f.name << ", spawned again";
  }
  // What is remembered of the new spawn reads as it.
  first->KilledAttacker = again;
  EXPECT_TRUE(first->KilledAttacker == again);
}

TEST_F(SpawnTest, RemoveObjectAllRemovesEveryUnitFromTheLast) {
  Build();
  InGameController& c = Controller();
  CharacterBase* a = Spawn(kMonster, true, Kind::NORMAL);
  CharacterBase* b = Spawn(kMonster, false, Kind::NORMAL);
  unitPools.asked.clear();
  c.RemoveObjectAll(true);
  EXPECT_EQ(c.Units_All_Current.size(), 2u);  // units stay
  c.RemoveObjectAll(false);
  EXPECT_TRUE(c.Units_All_Current.empty());
  EXPECT_TRUE(c.Units_Allies_Current.empty() && c.Units_Enemies_Current.empty());
  EXPECT_TRUE(a->FlagEquals(CharacterFlag::DEATH_REMOVE) &&
              b->FlagEquals(CharacterFlag::DEATH_REMOVE));
  EXPECT_EQ(unitPools.free["Unit"].front(), &b->object());  // the last unit went back first
}

TEST_F(SpawnTest, DeathAnimationRemovesTheUnit) {
  Build();
  CharacterBase* u = Spawn(kMonster, false, Kind::NORMAL);
  u->SetFlag(CharacterFlag::DEATH, true);
  ASSERT_TRUE(u->ChangeState(StateAndSkillID::DEATH, Battle::StateRecursiveType::ENABLE, false));
  auto* death = static_cast<CharacterState_Death*>(u->CurState);
  death->DeathAnimComplete(death->m_AnimID);
  EXPECT_TRUE(u->FlagEquals(CharacterFlag::DEATH_REMOVE));
  EXPECT_TRUE(Controller().Units_All_Current.empty());
}

// ---- Waves ------------------------------------------------------------------------------------

TEST_F(SpawnTest, IdleWaveNeverSpawnsAFifthMonster) {
  Build();
  InGameController& c = Controller();
  c.IsIdle = true;
  c.m_vecSpawnEnemy = {{4.0f, 0.5f, 0.0f}, {4.0f, -0.5f, 0.0f}};
  auto info = Entry(kMonster);
  info->addHP = 50.0f;
  info->addDMG = 20.0f;
  c.tmp_lisUnitIdleEnemy = {info};
  for (int k = 0; k < 8; ++k) {
    c.SpawnIdleEnemy();
    EXPECT_GE(c.m_fCurEnemyWaveCD_Enemy, Battle::Constants::IDLE_SPAWN_DELAY_TIME_MIN);
    EXPECT_LE(c.m_fCurEnemyWaveCD_Enemy, Battle::Constants::IDLE_SPAWN_DELAY_TIME_MAX);
  }
  EXPECT_EQ(c.GetUnitCount(false, true), 4);
  CharacterBase* first = c.Units_Enemies_Current.front().get();
  EXPECT_FLOAT_EQ(first->MultHP_InitData, 0.5f);
  EXPECT_FLOAT_EQ(first->MultDamage_InitData, 0.2f);
  EXPECT_FLOAT_EQ(first->CurHP, first->MaxHP());  // full again after the HP multiplier
  EXPECT_FLOAT_EQ(first->CenterPosition().x, 4.0f);
  EXPECT_TRUE(first->IsStateExist(StateAndSkillID::MOVE_STARTHAST));
  // A dead monster frees a place.
  first->SetFlag(CharacterFlag::DEATH, true);
  c.SpawnIdleEnemy();
  EXPECT_EQ(c.Units_Enemies_Current.size(), 5u);
}

TEST_F(SpawnTest, IdleWaveTimerCallsTheNextWaveOnceItRunsOut) {
  Build();
  InGameController& c = Controller();
  c.IsIdle = true;
  c.m_vecSpawnEnemy = {{4.0f, 0.5f, 0.0f}, {4.0f, -0.5f, 0.0f}};
  c.tmp_lisUnitIdleEnemy = {Entry(kMonster)};
  c.m_fCurEnemyWaveCD_Enemy = InGameController::DeltaTimeReal() * 0.5f;
  c.HandleCheckIdleWave();  // counted down below 0
  EXPECT_TRUE(c.Units_All_Current.empty());
  c.HandleCheckIdleWave();  // fires: the wave spawns and re-arms the timer
  EXPECT_EQ(c.Units_All_Current.size(), 1u);
  EXPECT_GE(c.m_fCurEnemyWaveCD_Enemy, Battle::Constants::IDLE_SPAWN_DELAY_TIME_MIN);
  c.IsIdle = false;
  c.m_fCurEnemyWaveCD_Enemy = 0.0f;
  c.HandleCheckIdleWave();
  EXPECT_EQ(c.Units_All_Current.size(), 1u);  // only in the idle battle
}

TEST_F(SpawnTest, DemoWavesShareOneAlternation) {
  Build();
  InGameController& c = Controller();
  TableData::TableData_Demodata row;
  row.Ally1_ID = 2001;
  row.Ally2_ID = 2002;
  row.Enemy1_ID = 2003;
  row.Enemy2_ID = 2004;
  row.Ally_Qty = row.Enemy_Qty = 5;
  row.Ally_LV = row.Enemy_LV = 30;
  row.Ally_Grade = row.Enemy_Grade = 1;
  row.Ally_Time = 4.0f;
  row.Enemy_Time = 6.0f;
  Stage().CurrentDemoData = &row;
  for (int k = 0; k < 6; ++k) c.m_vecSpawnEnemy.push_back({static_cast<float>(k), 0.0f, 0.0f});
  int32_t silenced = 0;
  c.OnAddBuff.add([&](const engine::Ref<CharacterBase>&) { ++silenced; });
  c.SpawnDemoUnit(true, true);
  c.SpawnDemoUnit(false, true);
  ASSERT_EQ(c.Units_All_Current.size(), 2u);
  EXPECT_EQ(silenced, 2);  // each demo unit is silenced
  EXPECT_EQ(c.Units_Allies_Current.front()->UnitID, 2001);
  EXPECT_EQ(c.Units_Enemies_Current.front()->UnitID, 2004);
  EXPECT_FLOAT_EQ(c.m_fCurEnemyWaveCD_Ally, 4.0f);
  EXPECT_FLOAT_EQ(c.m_fCurEnemyWaveCD_Enemy, 6.0f);
  // With the lock, allies come at point 0 or 2 and enemies at 3 or later.
  const float ax = c.Units_Allies_Current.front()->CenterPosition().x;
  EXPECT_TRUE(ax == 0.0f || ax == 2.0f) << ax;
  EXPECT_GE(c.Units_Enemies_Current.front()->CenterPosition().x, 3.0f);
  // Full sides spawn nothing but still re-arm the wave.
  row.Ally_Qty = 1;
  Stage().CurrentDemoData = &row;
  c.m_fCurEnemyWaveCD_Ally = 0.0f;
  c.SpawnDemoUnit(true, false);
  EXPECT_EQ(c.Units_Allies_Current.size(), 1u);
  EXPECT_FLOAT_EQ(c.m_fCurEnemyWaveCD_Ally, 4.0f);
}

// ---- Team operations and the guild-war counters -------------------------------------------------

TEST_F(SpawnTest, TeamOperationsWalkTheChosenList) {
  Build();
  InGameController& c = Controller();
  CharacterBase* ally = Spawn(kMonster, true, Kind::MAIN);
  CharacterBase* enemy = Spawn(kMonster, false, Kind::MAIN);
  ally->CurHP = enemy->CurHP = 100.0f;
  c.AddHPtoAllTeamUnits(Battle::UnitListType::UNIT_ALLIES_CURRENT, 0.1f);
  EXPECT_FLOAT_EQ(ally->CurHP, 100.0f + 0.1f * ally->MaxHP());
  EXPECT_FLOAT_EQ(enemy->CurHP, 100.0f);
  c.AddHPtoAllTeamUnits(static_cast<Battle::UnitListType>(99),
                        0.1f);  // any other value: all current units
  EXPECT_FLOAT_EQ(enemy->CurHP, 100.0f + 0.1f * enemy->MaxHP());

  c.HandleFlipAllUnits();
  EXPECT_FALSE(ally->IsFacingLeft());
  EXPECT_TRUE(enemy->IsFacingLeft());

  c.CheckLastAllySurviveUnit();
  EXPECT_EQ(c.m_LastSurviveUnit.get(), ally);
  ally->SetFlag(CharacterFlag::DEATH, true);
  c.CheckLastAllySurviveUnit();
  EXPECT_EQ(c.m_LastSurviveUnit.get(), ally);  // unchanged when none lives
}

TEST_F(SpawnTest, GuildWarSupportUnitsWaitForDeathsAndTheirCoolTime) {
  Build();
  InGameController& c = Controller();
  Stage().CurrentSupportSpawnInfo_Ally = std::make_shared<std::vector<Shared<UnitSpawnInfo>>>(
      std::vector<Shared<UnitSpawnInfo>>{Entry(2001), nullptr, Entry(2003)});
  // One and a half steps: the unit comes on the second step after a death.
  const float cd = InGameController::DeltaTimeReal() * 1.5f;
  c.m_SupportInfoAlly = {true, cd, 0, 0};
  c.m_SupportInfoEnemy = {false, cd, 0, 0};
  // No death: the cool time does not run.
  c.HandleCheckGuildBattleSpawnSupportUnitCooltime();
  EXPECT_FLOAT_EQ(c.m_SupportInfoAlly.supportUnitCooltime, cd);
  c.SpawnGuildBattleSupportUnit(true);
  c.SpawnGuildBattleSupportUnit(false);  // the enemy side has no support list
  c.HandleCheckGuildBattleSpawnSupportUnitCooltime();
  EXPECT_FLOAT_EQ(c.m_SupportInfoEnemy.supportUnitCooltime, cd);
  EXPECT_EQ(c.m_SupportInfoAlly.curCountSpawnSupportUnit, 0);
  c.HandleCheckGuildBattleSpawnSupportUnitCooltime();
  EXPECT_EQ(c.m_SupportInfoAlly.curCountSpawnSupportUnit, 1);
  EXPECT_FLOAT_EQ(c.m_SupportInfoAlly.supportUnitCooltime, Battle::Constants::GW_SupportorCooltime);
  // The waiting heroes: from the next support entry on, missing entries skipped.
  auto waiting = c.GetGuildBattleSupportUnitSHeroList(true);
  ASSERT_TRUE(waiting.has_value());
  ASSERT_EQ(waiting->size(), 1u);
  EXPECT_EQ((*waiting)[0].tableid, 2003);
  EXPECT_FALSE(c.GetGuildBattleSupportUnitSHeroList(false).has_value());
}

TEST_F(SpawnTest, GuildWarSupportMPGrowsOncePerSecondPast100) {
  InGameController& c = Controller();
  c.IsGameStart = true;
  c.CurrentGuildWarSupportInitMP = 97.0f;
  c.m_fGuildWarSupportAddMPCooltime = 1.0f;
  const int steps = static_cast<int>(1.0f / InGameController::DeltaTimeReal()) + 1;
  for (int k = 0; k < steps; ++k) c.HandleCheckGuildWarSupportAddMPCooltime();
  EXPECT_FLOAT_EQ(c.CurrentGuildWarSupportInitMP,
                  97.0f + Battle::Constants::GW_SupportAddMPPerSecond);
  EXPECT_FLOAT_EQ(c.m_fGuildWarSupportAddMPCooltime, 1.0f);
  for (int k = 0; k < steps * 3; ++k) c.HandleCheckGuildWarSupportAddMPCooltime();
  EXPECT_FLOAT_EQ(c.CurrentGuildWarSupportInitMP,
                  97.0f + Battle::Constants::GW_SupportAddMPPerSecond);
}

}  // namespace

namespace {

// ---- Cut-in templates
// -----------------------------------------------------------------------------

TEST_F(SpawnTest, CutInBuildersMakeComponentsThatKeepTheirInit) {
  CutInTemplates::Register();
  auto make = [](std::string_view builder) {
    return engine::instantiate_named(*engine::TemplateRegistry::find(builder), std::string(builder),
                                     nullptr, engine::Placement::World);
  };
  auto* kill = make(CutInTemplates::KILL_CUTSCENE_BUILDER)->get_component<KillCutsceneBase>();
  ASSERT_NE(kill, nullptr);
  kill->Init({2025, 101, true, 3});
  kill->UpdateCutscene();
  ASSERT_EQ(kill->InitLog.size(), 1u);
  EXPECT_EQ(kill->InitLog[0].killCount, 3);
  EXPECT_EQ(kill->UpdateCount, 1);
  kill->Init({});  // reused from the pool: the steps count again from 0
  EXPECT_EQ(kill->UpdateCount, 0);
  for (auto builder : {CutInTemplates::SUPPORT_CUTSCENE_ALLY_BUILDER,
                       CutInTemplates::SUPPORT_CUTSCENE_ENEMY_BUILDER}) {
    auto* support = make(builder)->get_component<SupportCutSceneBase>();
    ASSERT_NE(support, nullptr) << builder;
    support->Init(2025);
    EXPECT_EQ(support->InitLog, std::vector<int32_t>{2025});
  }
  auto* skill = make(CutInTemplates::SKILL_CUTSCENE_BUILDER)->get_component<CutScenePrefabBase>();
  ASSERT_NE(skill, nullptr);
  skill->InitCutScene(25);
  EXPECT_EQ(skill->InitLog, std::vector<int32_t>{25});
}

// The guild-war cut-ins come from the world-UI pool, keep their Init, become the shown cut-in and
// sit on the guild-war HUD: the kill cut-in beside it, the support cut-in on it.
TEST_F(SpawnTest, GuildWarCutInsSpawnOntoTheHud) {
  Build();
  CutInTemplates::Register();
  InGameController& c = Controller();
  engine::SceneObject* canvas = engine::World::current()->create_object("Canvas");
  engine::SceneObject* hud = engine::World::current()->create_object("GuildWarHud", canvas);
  c.m_GuildWarHudTrans = &hud->transform();
  unitPools.asked.clear();
  KillCutsceneBase* kill = c.SpawnKillCutscene({2025, 101, true, 3});
  ASSERT_NE(kill, nullptr);
  EXPECT_EQ(c.m_KillCutscene.get(), kill);
  ASSERT_EQ(kill->InitLog.size(), 1u);
  EXPECT_EQ(kill->InitLog[0].killCount, 3);
  EXPECT_EQ(kill->object().parent(), canvas);
  EXPECT_FLOAT_EQ(kill->transform().local_position().z, 0.0f);
  for (bool ally : {true, false}) {
    SupportCutSceneBase* support = c.SpawnSupportCutScene(501, ally);
    ASSERT_NE(support, nullptr) << ally;
    EXPECT_EQ(c.m_SupportCutScene.get(), support);
    EXPECT_EQ(support->InitLog, std::vector<int32_t>{501});
    EXPECT_EQ(support->object().parent(), hud);
    EXPECT_FLOAT_EQ(support->transform().local_scale().x, 1.0f);
  }
  EXPECT_EQ(unitPools.asked,
            (std::vector<std::string>{"GetItem kill_cutscene Prefab_WorldUI",
                                      "GetItem SupportCutScene_Ally Prefab_WorldUI",
                                      "GetItem SupportCutScene_Enemy Prefab_WorldUI"}));
  c.m_GuildWarHudTrans = nullptr;
}

// The kill cut-in ends itself: the controller steps its own cut-in until the cut-in's time has
// run out, then gives it back to the pool.
TEST_F(SpawnTest, TheKillCutInEndsItselfWhenItsTimeHasRunOut) {
  Build();
  CutInTemplates::Register();
  InGameController& c = Controller();
  services.controllerKillCutscene = true;
  auto settings = std::make_shared<Battle::BattleConstantsGroup>();
  settings->KillCutsceneCooltime = 0.75f;
  Battle::Constants::BattleConstants = settings;
  c.m_fCutsceneCooltime = 0.0f;
  c.SetKillCutscene(11, 21, true, 2);
  unitPools.asked.clear();
  c.HandleCheckKillCutscene_Ally();  // spawned
  KillCutsceneBase* kill = c.m_KillCutscene.get();
  ASSERT_NE(kill, nullptr);
  EXPECT_FALSE(kill->VictimShown);
  // The duration runs down by the step's battle time; the step that finds it at or below 0
  // removes the cut-in.
  int32_t steps = 0, victimAt = -1;
  while (c.m_KillCutscene.get() != nullptr && steps < 1000) {
    c.HandleCheckKillCutscene_Ally();
    ++steps;
    if (victimAt < 0 && kill->VictimShown) victimAt = steps;
  }
  // The expected steps, counted with the same float subtractions: the countdown runs while it is
  // positive and the removal comes in the step after it reached 0 or below; the victim shows in
  // the step its delay reaches 0.
  const float step = InGameController::DeltaTimeReal();
  int32_t expectedSteps = 1;
  for (float left = kill->m_Duration; left > 0.0f; left -= step) ++expectedSteps;
  int32_t expectedVictim = 0;
  for (float left = kill->m_DeathDelay; left > 0.0f; left -= step) ++expectedVictim;
  ASSERT_GT(expectedVictim, 0);
  EXPECT_EQ(steps, expectedSteps);
  EXPECT_EQ(victimAt, expectedVictim);
  // The removal sets the gap, which the same step then shortens by the engine's frame time.
  EXPECT_EQ(c.m_fCutsceneCooltime, 0.75f - engine::World::current()->time().delta());
  EXPECT_EQ(kill->UpdateCount, steps);
  EXPECT_EQ(services.asked.back(), "ReturnKillCutscene");
  EXPECT_EQ(unitPools.asked, (std::vector<std::string>{"GetItem kill_cutscene Prefab_WorldUI",
                                                       "ReturnItem Prefab_WorldUI"}));
  services.controllerKillCutscene = false;
}

}  // namespace

namespace {

// Through the client's pools: the unit bundle names the templates built in code.
class UnitsFromBundles : public battletest::SpawnFixtureOn<testsupport::BundleWorld> {
 protected:
  void SetUp() override {
    SpawnFixtureOn::SetUp();
    InGamePools::Installed = clientPools_;
    std::vector<engine::BundleFile> files;
    for (std::string_view name :
         {Battle::Constants::UNIT_NAME, Battle::Constants::UNIT_BOSS_BIG_NAME})
      files.push_back({std::string(name), "template", "prefab", std::string(name)});
    ShipBundle(AssetBundleManager::GetBundleName(AssetBundleType::Prefab_UNIT, {"prefab"}), files);
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    pools->assetBundleTypeList = {AssetBundleType::Prefab_UNIT};
    pools->Init();
  }
  void TearDown() override {
    ResourceManager::PoolRoot = nullptr;
    SpawnFixtureOn::TearDown();
  }
};

TEST_F(UnitsFromBundles, UnitsComeFromThePoolAndARemovedOneIsReused) {
  Build();
  InGameController& c = Controller();
  using Kind = InGameController::SpawnUnitType;
  using Mode = InGameController::SpawnModeType;
  CharacterBase* u = c.SpawnCharacterAllOptions(kMonster, 0, 30, 1, 0, -1, false, {}, nullptr,
                                                nullptr, 1.0f, Mode::NORMAL, Kind::NORMAL);
  ASSERT_NE(u, nullptr);
  EXPECT_EQ(u->object().name(), "Unit");
  CharacterBase* boss = c.SpawnCharacterForWorldBoss(kMonster, 30, 1, {0.0f, 1.5f});
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->object().name(), "Unit_Boss_Big");
  EXPECT_TRUE(boss->IsWorldBoss);
  c.RemoveCharacter(u, false);
  EXPECT_EQ(c.SpawnCharacterAllOptions(kMonster, 0, 30, 1, 0, -1, true, {}, nullptr, nullptr, 1.0f,
                                       Mode::NORMAL, Kind::NORMAL),
            u);  // reused, now on the player's side
  EXPECT_TRUE(u->IsPlayer());
}

}  // namespace
