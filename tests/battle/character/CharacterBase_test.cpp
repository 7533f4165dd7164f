/*
 * Drives battle units through spawning, stepping, state changes, stats, gear and removal, and
 * checks the public fields they leave behind. A fixture fills a table group with a few rows, a
 * test adds its own, and Build then hands the group to the table manager, after which units can be
 * created and initialised from those rows. Most tests are tables of cases, run either on a fresh
 * unit each or deliberately in turn on one reused unit. Step length, random generator, battle
 * constants and controller switches are shared by every unit, so a test sets them before the step
 * that reads them. Two suites need no battle and work on plain stat vectors and on the state index
 * alone.
 */
#include "battle/character/CharacterBase.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "../BattleFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/character/CharacterState.h"
#include "battle/skills/artifacts/ArtifactBase.h"
#include "battle/skills/passives/Passive_Base.h"
#include "battle/skills/states/CharacterSkill_Hero.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/AbilityTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

namespace {

using Battle::CharacterFlag;
using Battle::StateAndSkillID;
using Battle::StateRecursiveType;
using StatType = Battle::CharacterStat::StatType;
using Stat = Battle::CharacterStat;

constexpr int32_t kHero = 25;      // SWORDCAT
constexpr int32_t kMonster = 101;  // a plain monster
constexpr int32_t kSkin = 2025;

// A battle with a unit table, unit levels and skills, and a unit object to spawn on.
class CharacterTest : public battletest::BattleFixture {
 protected:
  // The rows are laid down here but not built, because a test still has to add or change rows
  // before it calls Build. The base fixture goes first, since the units made later live in its
  // world.
  void SetUp() override {
    BattleFixture::SetUp();
    group = registrytest::MakeMinimalGroup();
    monster = Unit(kMonster, "slime", 10, 2.0f);
    hero = Unit(kHero, "swordcat", 3, 4.0f);
    Unit(kSkin, "swordcat_h", 3, 4.0f);
    // This is the one level row, for level 30, so a unit spawned at another level finds none. Its
    // tier of 3 is what a tier argument of 0 resolves to, and its 500 HP, with factors of 1 in the
    // unit and grade rows, is the full HP of a fresh monster.
    auto lv = registrytest::AddRow(group->UnitLVTable);
    lv->LV = 30;
    lv->Tier = 3;
    lv->HP = 500;
    lv->ATK = 40;
  }
  // The battle constants are a global that some tests replace with their own settings. Dropping
  // them here keeps one test's tween speed or hit face duration out of the next test.
  void TearDown() override {
    Battle::Constants::BattleConstants.reset();
    BattleFixture::TearDown();
  }

  // Adds a unit row together with the grade row that shares its id, and returns the unit row so
  // that a test can still edit it before Build, as is done with Index, SignatureID and MP.
  Shared<TableData::TableData_Unitbase> Unit(int32_t id, const char* skeleton, int32_t faction,
                                             float spd) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    // Init refuses a row whose Index is 0, so the index takes the id, which is nonzero for every
    // unit made here.
    row->Index = id;
    row->ID = id;
    row->UnitType = "MONSTER";
    row->SkeletonDataName = skeleton;
    row->FactionID = faction;
    row->SPD = spd;
    // A factor of 1 here and in the grade's HP lets the level row's 500 HP come through unchanged,
    // which keeps the expected totals easy to read.
    row->HP_CF = 1.0f;
    auto grade = registrytest::AddRow(group->UnitGradeTable);
    grade->ID = id;
    grade->Grade = 1;
    grade->HP = 1.0f;
    return row;
  }
  // Adds a skill for the unit given as caster. The two priorities are insert positions in the
  // follow-up lists of idle and move, not weights. A skill in a slot other than 0 also needs
  // UnlockSlots, or the unit has no level in it.
  Shared<TableData::TableData_Skillbase> Skill(int32_t id, int32_t caster, int32_t slot,
                                               int32_t pIdle, int32_t pMove) {
    auto row = registrytest::AddRow(group->SkillBaseTable);
    row->ID = id;
    row->CasterID = caster;
    row->SkillSlot = slot;
    // Slot 0 is the basic attack and slot 1 the special skill that a player triggers by touch; the
    // other slots are normal skills.
    row->SkillType = slot == 0 ? "DEFAULT" : slot == 1 ? "SPECIAL" : "NORMAL";
    row->ActiveType = "ACTIVE";
    row->PriorityIDLE = pIdle;
    row->PriorityMOVE = pMove;
    // One enemy-aimed effect: a skill takes its target types from its first effect.
    auto fx = registrytest::AddRow(group->SkillFXTable);
    // Taking the list's size as the index gives each effect its own number as the list grows.
    fx->Index = static_cast<int32_t>(group->SkillFXTable->List.size());
    // The effect id is built from the skill id, so skill 10101 gets effect 1010111 and two skills
    // cannot share an effect.
    fx->ID = id * 100 + 11;
    fx->SkillBaseID = id;
    fx->SkillLV = 1;
    fx->SkillFXType = "ATTACK";
    fx->TargetType1 = "ENEMY";
    fx->TargetType3 = "NEAR";
    return row;
  }
  // A failed ASSERT returns from this helper but not from the test that called it, so the test
  // runs on with the failure recorded.
  void Build() {
    auto built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  // Gives a unit component that has not been initialised. The object belongs to the world, so the
  // raw pointer is not to be deleted by the test.
  CharacterBase* NewUnit() { return world().create_object("Unit")->add_component<CharacterBase>(); }
  // A unit spawned as a plain enemy monster at level 30, tier from the level row.
  CharacterBase* Spawned(int32_t id = kMonster, bool player = false) {
    // A failed Init is reported with EXPECT because googletest's fatal assertions work only in
    // functions returning void, and this one returns the unit. The caller gets the pointer even
    // when Init failed.
    CharacterBase* u = NewUnit();
    EXPECT_TRUE(u->Init(id, 0, 30, 1, 0, -1, player, false, false, false));
    return u;
  }
  static std::vector<StateAndSkillID> Ids(std::vector<int32_t> v) {
    std::vector<StateAndSkillID> out;
    for (int32_t x : v) out.push_back(static_cast<StateAndSkillID>(x));
    return out;
  }
  // Skill slots of units of grade class 0 that reach level 1 at the tier of the slot's number
  // (slot 0 always has it; the units here are of tier 3).
  void UnlockSlots(std::initializer_list<int32_t> slots) {
    // The tier needed for level 1 equals the slot number, so slot 2 opens at tier 2 and slot 3 at
    // tier 3, both within reach of a unit whose tier comes from the level row. A slot above 3
    // would stay closed for such a unit.
    for (int32_t slot : slots) {
      auto lv = registrytest::AddRow(group->SkillLVTable);
      lv->Index = slot;
      lv->MaxGrade = 0;
      lv->SkillSlot = slot;
      lv->SkillLV1 = slot;
    }
  }
  // The battle started, with one unit of each side in its lists on the spot every unit stands
  // on, so that automatic skill checks find a target in sight.
  void StartWithTargets() {
    // Call this after Build, because the two targets are initialised from the tables. Without them
    // an automatic skill check has nobody to aim at and would refuse for that reason instead of
    // the one under test.
    Controller().IsGameStart = true;
    for (bool player : {true, false}) {
      // The targets are plain monsters left at their spawn position, one on each side, so a unit
      // of either side has an opponent on its own spot.
      CharacterBase* t = NewUnit();
      ASSERT_TRUE(t->Init(kMonster, 0, 30, 1, 0, -1, player, false, false, false));
      (player ? Controller().Units_Allies_Current : Controller().Units_Enemies_Current)
          .push_back(t);
    }
  }
  // Sets the step time of the battle to the given seconds.
  static void StepSeconds(float s) {
    // Dividing by the base step cancels it out, so that one step then advances by s seconds. The
    // multiplier is static and therefore applies to every unit stepped afterwards.
    InGameController::DeltaTimeMult = s / Battle::Constants::DELTA_TIME_SYNC;
  }

  // The group is shared with the table manager once Build has run. The two rows below are kept so
  // that tests can reach them by name.
  Shared<TableData::TableGroup> group;
  Shared<TableData::TableData_Unitbase> monster;
  Shared<TableData::TableData_Unitbase> hero;
};

// ---- Init ---------------------------------------------------------------------------------------

TEST_F(CharacterTest, InitFailsWithoutAUsableUnitRow) {
  // Two ways to have no usable row: unit 7 exists but its Index is put back to 0, and unit 999 has
  // no row at all. Init has to report both by returning false.
  Unit(7, "x", 1, 1)->Index = 0;
  Build();
  for (int32_t id : {7, 999})
    EXPECT_FALSE(NewUnit()->Init(id, 0, 1, 1, 1, -1, false, false, false, false)) << id;
}

TEST_F(CharacterTest, InitIdentityCases) {
  Build();
  struct Case {
    // The fields up to params are what goes into Init; the rest is what must be read back from the
    // unit.
    const char* name;
    int32_t unit, skin, tier, signature;
    std::vector<std::string> params;
    int32_t skinID, expectTier, expectSignature;
    bool useSkin, signatureEnable, supporter;
  };
  // The signature level is held between -1 and 40: -5 becomes -1 and 55 becomes 40, while 0 and 3
  // pass unchanged. Signature counts as enabled from 0 up. A skin of 0 falls back to the unit's
  // own id, and skin 4444, which has no row, is kept as the id but leaves UseSkin false.
  const Case cases[] = {
      {"no skin, tier from level row", kHero, 0, 0, -5, {}, kHero, 3, -1, false, false, false},
      {"skin equal to unit", kHero, kHero, 2, 55, {"x"}, kHero, 2, 40, false, true, false},
      {"skin", kHero, kSkin, 1, 0, {"guildbattle_supporter"}, kSkin, 1, 0, true, true, true},
      {"missing skin row", kHero, 4444, 1, 3, {}, 4444, 1, 3, false, true, false},
  };
  CharacterBase* u = NewUnit();  // one pooled object serves every case in turn
  // The order matters on a reused object. The third case turns on both the skin and the guild
  // battle support mark, so the fourth, which expects both off, would show a value left over from
  // the spawn before.
  for (const Case& c : cases) {
    ASSERT_TRUE(
        u->Init(c.unit, c.skin, 30, 1, c.tier, c.signature, false, false, false, false, c.params));
    EXPECT_EQ(u->SkinID, c.skinID) << c.name;
    EXPECT_EQ(u->SkinID_StringNumber, std::to_string(c.skinID)) << c.name;
    EXPECT_EQ(u->UseSkin, c.useSkin) << c.name;
    EXPECT_EQ(u->UnitTier, c.expectTier) << c.name;
    EXPECT_EQ(u->SignatureLV, c.expectSignature) << c.name;
    EXPECT_EQ(u->SignatureEnable, c.signatureEnable) << c.name;
    EXPECT_EQ(u->IsGuildBattleSupportUnit, c.supporter) << c.name;
    EXPECT_EQ(u->PositionNumber, -1) << c.name;
  }
}

TEST_F(CharacterTest, TierBelowOneWithoutLevelRowIsOne) {
  Build();
  CharacterBase* u = NewUnit();
  // Level 77 has no row and the tier argument is 0, so there is nothing to take a tier from. Init
  // still succeeds and settles on tier 1.
  ASSERT_TRUE(u->Init(kMonster, 0, 77, 1, 0, -1, false, false, false, false));
  EXPECT_EQ(u->UnitTier, 1);
}

TEST_F(CharacterTest, UnitNamesParseUpperCaseAndDefaultToRedeye) {
  Unit(3003, "evilpet", 1, 0);
  Unit(3004, "nosuchunit", 1, 0);
  Build();
  // The lower-case skeleton names match the upper-case enum names. A name with no match gives
  // REDEYE rather than a failure, which is also what the slime of kMonster gets, so REDEYE alone
  // does not prove a unit is that one.
  const std::pair<int32_t, Battle::UnitNameID> cases[] = {{kHero, Battle::UnitNameID::SWORDCAT},
                                                          {3003, Battle::UnitNameID::EVILPET},
                                                          {3004, Battle::UnitNameID::REDEYE},
                                                          {kMonster, Battle::UnitNameID::REDEYE}};
  for (auto [id, name] : cases) EXPECT_EQ(Spawned(id)->UnitID_Enum, name) << id;
}

// Units are pooled, so one object lives many lives. The first life here sets as much state as it
// can, and the second Init, with no RemoveInit in between, has to bring each of those fields back
// to its starting value.
TEST_F(CharacterTest, ReinitialisedObjectKeepsNothingOfItsLastUnit) {
  Skill(25011, kHero, 1, 0, 0);
  Build();
  CharacterBase* u = NewUnit();
  ASSERT_TRUE(
      u->Init(kHero, kSkin, 30, 1, 0, 10, true, true, false, false, {"guildbattle_supporter"}));
  CharacterBase* other = Spawned();
  // One counter serves three events of the first life. If any handler outlived the second Init,
  // raising its event would push the count above 0.
  int raised = 0;
  u->OnAlways.add([&] { ++raised; });
  u->OnDeath.add([&] { ++raised; });
  u->OnHitWithAttackerDamage_PreCalc.add([&](CharacterBase*, float) { ++raised; });
  u->SetFlag(CharacterFlag::DEATH, true);
  u->SetFlag(CharacterFlag::UNIT_MAIN, true);
  u->SetCurTarget(other);
  u->SetMoveTarget(other, StateAndSkillID::MOVE);
  u->MovePOS = CharacterBase::Vec2{1, 1};
  u->Sugar_fMultHPMP = 3;
  u->Blood_fMultDamage = 2;
  // This field starts out true, unlike the other switches, so false is the value that shows
  // whether it is reset.
  u->Lamplight_SP01_FX2_START = false;
  u->Swordcat_bCounter = true;
  u->AddStat(std::make_shared<Stat>());
  u->AddReference(5);
  u->MultCooltime = 0.5f;

  // The second life differs in unit, skin, side and signature, so a value that stays from the
  // first cannot pass for a correct one.
  ASSERT_TRUE(u->Init(kMonster, 0, 30, 1, 0, -1, false, false, false, false));
  u->OnAlways.raise();
  u->OnDeath.raise();
  u->OnHitWithAttackerDamage_PreCalc.raise(other, 1.0f);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(u->m_eFlag, CharacterFlag::NONE);
  EXPECT_FALSE(u->UseSkin);
  EXPECT_FALSE(u->IsGuildBattleSupportUnit);
  EXPECT_EQ(u->m_CurTarget, nullptr);
  EXPECT_EQ(u->m_MoveTarget, nullptr);
  EXPECT_FALSE(u->MovePOS.has_value());
  EXPECT_EQ(u->Sugar_fMultHPMP, 1.0f);
  EXPECT_EQ(u->Blood_fMultDamage, 1.0f);
  EXPECT_TRUE(u->Lamplight_SP01_FX2_START);
  EXPECT_FALSE(u->Swordcat_bCounter);
  // The single vector is the default one made for the new unit; the vector added in the first life
  // is gone.
  EXPECT_EQ(u->StatList.size(), 1u);
  EXPECT_TRUE(u->m_DicRefNum.empty());
  EXPECT_EQ(u->MultCooltime, 0.0f);
  // The hero's skill states must go with the hero. A monster that still had one could enter a
  // skill it does not own.
  EXPECT_FALSE(u->IsStateExist(StateAndSkillID::SWORDCAT_ULT));
  EXPECT_EQ(u->m_TouchSkillID, StateAndSkillID::NONE);
  EXPECT_EQ(u->CurStateEnum, StateAndSkillID::IDLE);
  // The state object itself is rebuilt, not just its id: the hero idles with a class of its own,
  // and the monster must have the plain one.
  EXPECT_EQ(typeid(*u->CurState), typeid(CharacterState_Idle));
  EXPECT_EQ(u->SignatureLV, -1);
  EXPECT_EQ(u->CurMP, 0.0f);
  EXPECT_EQ(u->CurHP, u->MaxHP());
  EXPECT_EQ(u->CurHP, 500.0f);

  // The unit's state list owns the states and CurState only points at one of them, so clearing the
  // list has to null the pointer as well.
  u->RemoveInit();
  EXPECT_TRUE(u->m_lisState.empty());
  EXPECT_EQ(u->CurState, nullptr);
}

TEST_F(CharacterTest, InitSetsFlagsFromItsArguments) {
  Build();
  // Replay is a switch of the controller, not an argument of Init, so it shows up even in the case
  // where all four arguments are false.
  Controller().IsReplay = true;
  struct Case {
    bool player, idle, sync, demo;
    CharacterFlag expected;
  };
  // The idle and sync cases both raise 4096 besides a bit of their own. As the same unit runs all
  // the cases, a bit such as the 1 of the player case must vanish in the next one, which shows
  // that Init replaces the flags and does not add to them.
  const Case cases[] = {
      {false, false, false, false, CharacterFlag::REPLAY},
      {true, false, false, false, static_cast<CharacterFlag>(1 | 8192)},
      {false, true, false, false, static_cast<CharacterFlag>(4 | 4096 | 8192)},
      {false, false, true, true, static_cast<CharacterFlag>(256 | 4096 | 65536 | 8192)},
  };
  CharacterBase* u = NewUnit();
  for (const Case& c : cases) {
    ASSERT_TRUE(u->Init(kMonster, 0, 30, 1, 1, -1, c.player, c.idle, c.sync, c.demo));
    EXPECT_EQ(static_cast<int32_t>(u->m_eFlag), static_cast<int32_t>(c.expected));
  }
}

// ---- Stepping -----------------------------------------------------------------------------------

TEST_F(CharacterTest, PerSecondEventWhileAccumulatorIsStrictlyAboveOne) {
  Build();
  struct Case {
    std::vector<float> steps;
    int raised;
    float left;
  };
  // The step takes 1 off the accumulator and raises the event for as long as more than 1 is left.
  // So 2.5 goes to 1.5 and then 0.5 with two events, exactly 1.0 raises none and stays, and 0.75 +
  // 0.5 = 1.25 raises one and leaves 0.25.
  const Case cases[] = {
      {{2.5f}, 2, 0.5f}, {{1.0f}, 0, 1.0f}, {{0.5f, 0.5f}, 0, 1.0f}, {{0.75f, 0.5f}, 1, 0.25f}};
  for (const Case& c : cases) {
    // The accumulator belongs to the unit, so each case starts on a fresh one with nothing carried
    // over.
    CharacterBase* u = Spawned();
    int raised = 0;
    u->OnCheckCooltimePerSecond.add([&] { ++raised; });
    for (float s : c.steps) {
      StepSeconds(s);
      u->UpdateObject();
    }
    EXPECT_EQ(raised, c.raised);
    EXPECT_FLOAT_EQ(u->m_fCurDOTDeltaTime, c.left);
  }
}

TEST_F(CharacterTest, EndPosesStepOnlyStatesAndAnimation) {
  Build();
  // NONE is the control case: setting it raises no flag, and the unit takes the full step.
  for (CharacterFlag f : {CharacterFlag::VICTORY, CharacterFlag::DEFEAT, CharacterFlag::GAMEEND,
                          CharacterFlag::NONE}) {
    CharacterBase* u = Spawned();
    u->SetFlag(f, true);
    int always = 0, presentation = 0, perSecond = 0;
    u->OnAlways.add([&] { ++always; });
    u->OnAlways_NoAffectGame.add([&] { ++presentation; });
    u->OnCheckCooltimePerSecond.add([&] { ++perSecond; });
    // A step of 1.5 seconds makes one per-second event due, so a count of 0 for the end poses
    // means it was withheld and not merely too early.
    StepSeconds(1.5f);
    u->UpdateObject();
    const bool full = f == CharacterFlag::NONE;
    EXPECT_EQ(always, full ? 1 : 0);
    EXPECT_EQ(perSecond, full ? 1 : 0);
    // The presentation event is raised in all four cases, because end poses still have to be drawn
    // and animated after the battle's own logic has stopped for the unit.
    EXPECT_EQ(presentation, 1);
    EXPECT_GT(u->m_fAnimElapseTime, 0.0f);
  }
}

TEST_F(CharacterTest, PausedUnitOnlyContinuesItsKnockback) {
  Build();
  CharacterBase* u = Spawned();
  // A push of 1.0 spread over ten steps moves the unit 0.1 per step. After the one paused step
  // nine remain, so the knockback flag must still be up.
  u->SetKnockBack({1.0f, 0.0f}, 10 * InGameController::DeltaTime());
  int always = 0;
  u->OnAlways.add([&] { ++always; });
  u->SetFlag(CharacterFlag::PAUSED, true);
  const float x0 = u->CenterPosition().x;
  // A paused unit is stepped through this separate entry point, which carries on the push but does
  // not raise OnAlways.
  u->Update_PauseOnly();
  EXPECT_FLOAT_EQ(u->CenterPosition().x - x0, 0.1f);
  EXPECT_EQ(always, 0);
  EXPECT_TRUE(u->FlagEquals(CharacterFlag::KNOCKBACK));
}

// ---- Stat list ----------------------------------------------------------------------------------

TEST(CharacterStatList, ReadingsByType) {
  // Each vector also gets a percent part of 9, so that the reading of 0 expected for HP_P is a
  // rule of the reading and not just an unset field.
  auto v = [](float hp, float mpr, float atk, float hast, float spd) {
    Stat s;
    s.HP = hp;
    s.MPR = mpr;
    s.ATK = atk;
    s.HAST = hast;
    s.SPD = spd;
    s.HP_P = 9;
    return std::make_shared<Stat>(s);
  };
  // The sums to keep in mind are HP 150, MPR 6, ATK -20, HAST 60 and SPD 3.
  const CharacterBase::StatList_t two = {v(100, 2, 10, 50, 1), v(50, 4, -30, 10, 2)};
  const CharacterBase::StatList_t empty;
  struct Case {
    const char* name;
    const CharacterBase::StatList_t* list;
    StatType type;
    bool apply;
    float multHP, multMPR, expected;
  };
  // HAST reads as a multiplier, 1 + 60 / 100 = 1.6, so an empty list gives 1, while a null list
  // gives 0 even for HAST. A multiplier of 0 means none is applied: HP stays 150, and becomes 300
  // with 2. MPR is raised by its multiplier's share, 2 * 1.5 + 4 * 1.5 = 9. The ATK sum of -20 is
  // floored to 0.
  const Case cases[] = {
      {"empty hast", &empty, StatType::HAST, true, 0, 0, 1.0f},
      {"empty hp", &empty, StatType::HP, true, 0, 0, 0.0f},
      {"none", nullptr, StatType::HAST, true, 0, 0, 0.0f},
      {"hp plain", &two, StatType::HP, true, 0, 0, 150.0f},
      {"hp multiplied", &two, StatType::HP, true, 2, 0, 300.0f},
      {"hp multiplier off", &two, StatType::HP, false, 2, 0, 150.0f},
      {"mpr per vector", &two, StatType::MPR, true, 0, 0.5f, 9.0f},
      {"atk floored", &two, StatType::ATK, true, 0, 0, 0.0f},
      {"hast", &two, StatType::HAST, true, 0, 0, 1.6f},
      {"spd", &two, StatType::SPD, true, 0, 0, 3.0f},
      {"percent parts read 0", &two, StatType::HP_P, true, 0, 0, 0.0f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(
        CharacterBase::GetStatFromListStruct(c.list, c.type, c.apply, c.multHP, c.multMPR),
        c.expected)
        << c.name;
  // One vector: no floor on ATK, resistances read 0.
  EXPECT_FLOAT_EQ(CharacterBase::GetStatFromStruct(two[1].get(), StatType::ATK, true, 0), -30.0f);
  // A single vector uses the same HAST formula, 1 + 50 / 100.
  EXPECT_FLOAT_EQ(CharacterBase::GetStatFromStruct(two[0].get(), StatType::HAST, true, 0), 1.5f);
  EXPECT_FLOAT_EQ(CharacterBase::GetStatFromStruct(two[0].get(), StatType::HP, true, 3), 300.0f);
  // A null vector reads 0 and is not an error, so callers need no check of their own.
  EXPECT_FLOAT_EQ(CharacterBase::GetStatFromStruct(nullptr, StatType::HP, true, 3), 0.0f);
}

TEST_F(CharacterTest, AddAndRemoveStatClampHPDownwardOnly) {
  Build();
  CharacterBase* u = Spawned();
  ASSERT_EQ(u->CurHP, 500.0f);
  auto more = std::make_shared<Stat>();
  more->HP = 100;
  u->AddStat(more);
  EXPECT_EQ(u->CurHP, 500.0f);  // never raised
  EXPECT_EQ(u->MaxHP(), 600.0f);
  // CurHP is written directly because adding the vector raised the maximum alone. With CurHP at
  // the new maximum, taking the vector away has something to cut.
  u->CurHP = 600;
  u->RemoveStat(more);
  EXPECT_EQ(u->CurHP, 500.0f);
  auto less = std::make_shared<Stat>();
  less->HP = -200;
  // The maximum falls from 500 to 300 and pulls the current HP down with it.
  u->AddStat(less);
  EXPECT_EQ(u->CurHP, 300.0f);
  // Neither a null vector nor the removal of one that is not in the list changes anything. The two
  // left are the default vector and the negative one.
  u->AddStat(nullptr);
  u->RemoveStat(more);  // absent: nothing
  EXPECT_EQ(u->StatList.size(), 2u);
}

// The totals a unit keeps between changes of its list (the HAST multiplier and the move speed of
// every step, MPR and the maxima of every recovery tick, the other stats of every hit) follow
// every change of it and of the HP and MPR multipliers: after each change every reading is the
// list reading of the list as it then stands.
TEST_F(CharacterTest, KeptTotalsFollowEveryChangeOfTheStatList) {
  Build();
  CharacterBase* u = Spawned();
  // Every field set, each to its own value: a negative vector takes the attack sum below 0.
  auto vector = [](float hast, float spd) {
    auto v = std::make_shared<Stat>();
    // Index 0 is skipped, and each remaining field gets a value tied to its number. Mixing up two
    // fields would then change a reading instead of going unnoticed.
    for (int32_t t = 1; t < static_cast<int32_t>(StatType::END); ++t)
      *v->Field(static_cast<StatType>(t)) = spd * static_cast<float>(t) * 1000.0f;
    v->HAST = hast;
    v->SPD = spd;
    return v;
  };
  // With slow alone on top of the default vector the ATK sum is negative, so the floor at 0 is
  // covered as well as the plain sums.
  const auto fast = vector(50, 1.5f), slow = vector(-20, -0.5f);
  // This is the yardstick: it sums the list afresh with the unit's present multipliers on every
  // call, so it cannot be out of date.
  auto listReading = [&](StatType type) {
    return CharacterBase::GetStatFromListStruct(&u->StatList, type, true, u->MultHP_InitData,
                                                u->MultMPR);
  };
  // Kept to show at the end that the readings really moved. If nothing changed at all, the
  // comparisons in the loop would pass without proving much.
  const float spawnedHAST = u->GetTotalStat(StatType::HAST);
  // The changes build on each other and must stay in this order. After the first three the list
  // holds the default vector and slow; the direct push later adds fast beside it, and removing
  // slow leaves the default vector and fast.
  const struct {
    const char* name;
    std::function<void()> change;
  } changes[] = {
      {"added", [&] { u->AddStat(fast); }},
      {"another added", [&] { u->AddStat(slow); }},
      {"one removed", [&] { u->RemoveStat(fast); }},
      // The same length, another vector: only the operations themselves tell.
      {"one swapped for another",
       [&] {
         // The removal and the addition run with no reading in between. The list has two entries
         // before and after, so totals refreshed by comparing lengths would still be those of
         // slow.
         u->RemoveStat(slow);
         u->AddStat(fast);
       }},
      {"swapped back",
       [&] {
         u->RemoveStat(fast);
         u->AddStat(slow);
       }},
      // HP and MPR read their multipliers too: a change of either is a change of those totals.
      {"the HP multiplier set", [&] { u->MultHP_InitData = 0.25f; }},
      {"the MPR multiplier set", [&] { u->MultMPR = 0.5f; }},
      {"both multipliers back to zero", [&] { u->MultHP_InitData = u->MultMPR = 0.0f; }},
      {"pushed onto the list directly", [&] { u->StatList.push_back(fast); }},
      {"the other removed", [&] { u->RemoveStat(slow); }},
      {"equipment of none",
       [&] {
         // This is an empty list of pieces, not a null one, which SetEquipments ignores.
         const std::vector<ZKShare::Define::SEquip> none;
         u->SetEquipments(&none);
       }},
  };
  for (const auto& c : changes) {
    c.change();
    // The loop takes in both 0 and END, which are no real stats, so that the kept totals and the
    // list reading also agree at the edges of the enum.
    for (int32_t t = 0; t <= static_cast<int32_t>(StatType::END); ++t) {
      const auto type = static_cast<StatType>(t);
      // The comparison is exact, not within a tolerance, because a kept total must be the very
      // value a fresh sum would give.
      EXPECT_EQ(u->GetTotalStat(type), listReading(type)) << c.name << ", type " << t;
    }
  }
  EXPECT_NE(u->GetTotalStat(StatType::HAST), spawnedHAST);  // the list still holds the fast vector
}

// The totals summed without the list reading's dispatch give its very bits, with the multipliers
// set and vectors whose sum depends on the order.
TEST_F(CharacterTest, UnitTotalsEqualTheListReadingBitForBit) {
  Build();
  CharacterBase* u = Spawned();
  // Near 1e7 neighbouring floats are 1 apart, so what is left of 0.1, -0.3 and 3.7 depends on when
  // they are added. Summing in another order than the list would change the last bits.
  for (float x : {0.1f, 1e7f, -0.3f, 3.7f}) {
    auto v = std::make_shared<Stat>();
    v->HP = x * 11;
    v->MP = x * 3;
    v->MPR = x;
    v->RGHP = x * 0.7f;
    u->AddStat(v);
  }
  // Odd multipliers bring rounding into the product too, so applying them at another point of the
  // sum would also show.
  u->MultMPR = 0.37f;
  u->MultHP_InitData = 0.13f;
  for (StatType type :
       {StatType::HP, StatType::MP, StatType::MPR, StatType::RGHP, StatType::HAST, StatType::SPD}) {
    const float list = CharacterBase::GetStatFromListStruct(&u->StatList, type, true,
                                                            u->MultHP_InitData, u->MultMPR);
    EXPECT_EQ(u->GetTotalStat(type), list) << static_cast<int>(type);
  }
}

TEST_F(CharacterTest, AbilitiesCountTwiceAndBuffOptionsChangeModifiers) {
  // Adds one option row. The ability list given to the unit refers to options by this index.
  auto option = [&](int32_t index, const char* type, const char* id, float value) {
    auto row = registrytest::AddRow(group->AbilityOptionValueTable);
    row->index = index;
    row->AbilityValueType = type;
    row->AbilityOptionID = id;
    row->AbilityValue = value;
  };
  option(1, "BUFF", "skill_cooltime_down", 0.1f);
  option(2, "BUFF", "BOSSMONSTER_DMG", 0.2f);
  option(3, "BUFF", "UNKNOWN", 5.0f);
  option(4, "STAT", "MP_RESTORE_UP_PER", 5.0f);
  Build();
  CharacterBase* u = Spawned();
  // Index 99 has no row. It is skipped when the options are applied, yet stays in the list the
  // unit keeps.
  const std::vector<int32_t> list = {1, 2, 3, 4, 99};
  u->SetAbilityList(&list);
  // A cool-down reduction is stored as a negative modifier, so 0.1 becomes -0.1. The option's id
  // is in lower case and still matches.
  EXPECT_FLOAT_EQ(u->MultCooltime, -0.1f);
  EXPECT_FLOAT_EQ(u->MultDamageBoss, 0.2f);
  // Option 4 names a modifier but is of type STAT, and only BUFF options reach the modifiers. Its
  // 5.0 would be plain to see here if the type were ignored.
  EXPECT_EQ(u->MultRestoreMP, 0.0f);
  EXPECT_EQ(u->m_lisAblities, list);
  EXPECT_EQ(u->StatList.size(), 2u);  // the ability vector, then the new default vector
  // A null list means no change, so the vectors of the first call stay.
  u->SetAbilityList(nullptr);
  EXPECT_EQ(u->StatList.size(), 2u);
}

// ---- Equipment, passives, artifacts -------------------------------------------------------------

TEST_F(CharacterTest, EquipmentSignatureAndFirstArtifact) {
  int32_t grade = 0;
  // The HP values 10, 20, 40, 80 and the ATK values 1, 2, 4, 8 double each time, so any total
  // tells exactly which pieces were counted. Each row also gets a grade of its own.
  auto equipment = [&](int32_t index, const char* type, float hp, float atk) {
    auto row = registrytest::AddRow(group->EquipmentTable);
    row->Index = index;
    row->Type = type;
    row->Grade = ++grade;
    row->HP = hp;
    row->ATK = atk;
  };
  equipment(500, "WEAPON", 10, 1);
  equipment(20001, "ARTIFACT", 20, 2);
  equipment(20002, "ARTIFACT", 40, 4);
  equipment(900, "SIGNATURE", 80, 8);
  // The signature piece is not worn through the list; the unit's own row names it. The row has to
  // be changed before Build.
  monster->SignatureID = 900;
  Build();
  auto piece = [](int32_t id) {
    ZKShare::Define::SEquip e;
    e.tableid = id;
    e.lv = 0;
    return e;
  };
  // The piece with id 0 has no table row. It adds no stats but still counts as an entry of the
  // equipment list.
  const std::vector<ZKShare::Define::SEquip> worn = {piece(500), piece(0), piece(20001),
                                                     piece(20002)};
  struct Case {
    const char* name;
    int32_t signature;
    bool summon;
    size_t pieces;
    float addedHP, addedATK;
  };
  // Without a signature the worn pieces give 10 + 20 + 40 = 70 HP and 1 + 2 + 4 = 7 ATK. A
  // signature level of 0 is enough to add the fifth piece, for 150 and 15. A summon takes the ATK
  // of its gear but none of the HP.
  const Case cases[] = {
      {"no signature", -1, false, 4, 70, 7},
      {"signature at 0", 0, false, 5, 150, 15},
      {"summon: no HP", 0, true, 5, 0, 15},
  };
  for (const Case& c : cases) {
    CharacterBase* u = NewUnit();
    ASSERT_TRUE(u->Init(kMonster, 0, 30, 1, 0, c.signature, false, false, false, false));
    // The summon flag has to be up before the equipment is set, as it decides whether the HP of
    // the pieces counts. Init has just cleared the flags, so it is set after Init.
    u->SetFlag(CharacterFlag::SUMMONER, c.summon);
    // The totals are taken before the gear, so the checks compare what the gear added and do not
    // depend on the unit's base stats.
    const float hp = u->MaxHP(), atk = u->GetTotalStat(StatType::ATK);
    u->SetEquipments(&worn);
    EXPECT_EQ(u->EquipList.size(), c.pieces) << c.name;
    EXPECT_FLOAT_EQ(u->MaxHP() - hp, c.addedHP) << c.name;
    EXPECT_FLOAT_EQ(u->GetTotalStat(StatType::ATK) - atk, c.addedATK) << c.name;
    // Both artifacts give their stats, but only the first in the list becomes a working artifact.
    ASSERT_EQ(u->m_lisArtifact.size(), 1u) << c.name;
    EXPECT_EQ(typeid(*u->m_lisArtifact[0]), typeid(Artifact_KasimShield)) << c.name;
    // Null leaves the worn pieces alone, in contrast to a list that is empty.
    u->SetEquipments(nullptr);
    EXPECT_EQ(u->EquipList.size(), c.pieces) << c.name;
    u->RemoveInit();
    EXPECT_TRUE(u->m_lisArtifact.empty());
  }
}

TEST_F(CharacterTest, ArtifactFactoryById) {
  Build();
  CharacterBase* u = Spawned();
  const std::pair<int32_t, const std::type_info*> cases[] = {
      {20001, &typeid(Artifact_KasimShield)},   {20002, &typeid(Artifact_KasimWing)},
      {20003, &typeid(Artifact_KasimNecklace)}, {20004, &typeid(Artifact_KasimEarring)},
      {20005, &typeid(Artifact_KasimGlass)},    {20006, &typeid(Artifact_KasimCrown)},
      {20007, &typeid(Artifact_KasimHeart)},    {20008, nullptr}};
  for (auto [id, type] : cases) {
    // One unit collects all the artifacts in turn, so the count is compared with the one just
    // before. AddArtifact itself has no limit of one; that rule belongs to setting the equipment.
    const size_t before = u->m_lisArtifact.size();
    u->AddArtifact(id, 3);
    if (type == nullptr) {
      EXPECT_EQ(u->m_lisArtifact.size(), before) << id;
      continue;
    }
    ASSERT_EQ(u->m_lisArtifact.size(), before + 1) << id;
    EXPECT_EQ(typeid(*u->m_lisArtifact.back()), *type) << id;
    EXPECT_EQ(u->m_lisArtifact.back()->ArtifactLV, 2);  // worn level 3 uses table level 2
  }
}

TEST_F(CharacterTest, PassiveFactoryByConditionType) {
  // Unit 38 takes its identity from the skeleton name. The same COOLDOWN condition then gives it a
  // passive class of its own, while a plain unit gets the general one.
  Unit(38, "akimbo", 1, 0);
  Build();
  CharacterBase* plain = Spawned();
  CharacterBase* akimbo = Spawned(38);
  using P = Battle::PassiveConditionType;
  struct Case {
    CharacterBase* unit;
    P type;
    const std::type_info* cls;
  };
  // Conditions with a null class are ones the factory makes nothing for, so whoever calls it has
  // to expect a null result. NOTFREE is served by Passive_Free.
  const Case cases[] = {
      {plain, P::START, &typeid(Passive_Start)},
      {plain, P::COOLDOWN, &typeid(Passive_Cooltime)},
      {akimbo, P::COOLDOWN, &typeid(Passive_AKIMBO_Cooltime)},
      {plain, P::NOTFREE, &typeid(Passive_Free)},
      {plain, P::HP_OVER, &typeid(Passive_HP)},
      {plain, P::HP_CHANGE_UNDER, &typeid(Passive_HP_Change)},
      {plain, P::CHANGE_FX, &typeid(Passive_ChangeFX)},
      {plain, P::DODGE, &typeid(Passive_Avoid)},
      {plain, P::SHAMAN_HORROR, &typeid(Passive_SHAMAN_Horror)},
      {plain, P::NONE, nullptr},
      {plain, P::ALTERNATIVE, nullptr},
      {plain, P::BUFFEXIST, nullptr},
      {plain, P::ADDFX, nullptr},
  };
  for (const Case& c : cases) {
    auto p = c.unit->GetPassiveClass(c.type);
    if (c.cls == nullptr) {
      EXPECT_EQ(p, nullptr) << engine::enum_name(c.type);
    } else {
      // The null check must stop the test, because typeid on the next line reads the object behind
      // the pointer.
      ASSERT_NE(p, nullptr) << engine::enum_name(c.type);
      EXPECT_EQ(typeid(*p), *c.cls) << engine::enum_name(c.type);
    }
  }
}

TEST_F(CharacterTest, PassivesAddedOnceAndNotForDemoUnits) {
  // Slot 0: its level is always 1, so the passive is made.
  auto passive = [&](int32_t id, const char* condition) {
    // Skill makes an active skill, so the type and the condition are overwritten on the returned
    // row before Build.
    auto row = Skill(id, kMonster, 0, 0, 0);
    row->ActiveType = "PASSIVE";
    row->PasvCOND = condition;
  };
  // BUFFEXIST has no passive class, so this skill leaves no entry. That is why the unit ends up
  // with one passive although it owns two passive skills.
  passive(10121, "BUFFEXIST");
  passive(10122, "START");
  Build();
  CharacterBase* u = Spawned();
  ASSERT_EQ(u->m_lisPassive.size(), 1u);
  EXPECT_NE(u->FindPassiveBySkillID(10122), nullptr);
  EXPECT_EQ(u->FindPassiveBySkillID(10121), nullptr);
  EXPECT_TRUE(u->IsPassiveEnable);
  // Adding a passive the unit already has is ignored, so its effect cannot run twice.
  u->AddPassive(10122);
  EXPECT_EQ(u->m_lisPassive.size(), 1u);
  u->AddFXChanger(1, 2);
  CharacterBase* demo = NewUnit();
  ASSERT_TRUE(demo->Init(kMonster, 0, 30, 1, 1, -1, false, false, false, true));
  EXPECT_TRUE(demo->m_lisPassive.empty());
  EXPECT_FALSE(demo->IsPassiveEnable);
  // The same object, which already holds a passive and an effect substitution, becomes a demo
  // unit. Init has to drop both as well as add no new passives.
  ASSERT_TRUE(u->Init(kMonster, 0, 30, 1, 1, -1, false, false, false, true));
  EXPECT_TRUE(u->m_lisPassive.empty());
  EXPECT_TRUE(u->m_dicFXChanger.empty());
}

TEST_F(CharacterTest, EffectSubstitutions) {
  Build();
  CharacterBase* u = Spawned();
  EXPECT_EQ(u->GetFXChanger(7), 7);
  // An effect without a substitute maps to itself, and a second substitute replaces the first. One
  // removal therefore leads straight back to 7, not to 8, and a further removal does nothing.
  u->AddFXChanger(7, 8);
  u->AddFXChanger(7, 9);
  EXPECT_EQ(u->GetFXChanger(7), 9);
  u->RemoveFXChanger(7);
  u->RemoveFXChanger(7);
  EXPECT_EQ(u->GetFXChanger(7), 7);
}

// ---- State factory and follow-ups ---------------------------------------------------------------

TEST_F(CharacterTest, StateFactoryByIdAndUnit) {
  Unit(3003, "evilpet", 1, 0);
  Unit(28, "bdragon", 1, 0);
  Build();
  CharacterBase* plain = Spawned();
  CharacterBase* evil = Spawned(3003);
  CharacterBase* dragon = Spawned(28);
  CharacterBase* cat = Spawned(kHero);
  CharacterBase* boss = Spawned();
  // The flag is set after Init because the factory reads it when it is asked for a state. The
  // states this unit was spawned with are not looked at.
  boss->IsWorldBoss = true;
  struct Case {
    CharacterBase* unit;
    int32_t id;
    const std::type_info& type;
  };
  // Idle, move and death depend on the unit asking, by its name or its boss flag, whereas the
  // listed skill ids give the same class even to a plain unit that does not own them. An id
  // without a class of its own, such as 12345, gets the general active skill.
  const Case cases[] = {
      {plain, 1, typeid(CharacterState_Idle)},
      {evil, 1, typeid(CharacterState_Idle_WorldBoss)},
      {dragon, 1, typeid(CharacterState_BDRAGON_Idle)},
      {cat, 1, typeid(CharacterState_Swordcat_Idle)},
      {plain, 2, typeid(CharacterState_Move)},
      {boss, 2, typeid(CharacterState_Move_WorldBoss)},
      {plain, 3, typeid(CharacterState_Death)},
      {boss, 3, typeid(CharacterState_Death_WorldBoss)},
      {plain, 4, typeid(CharacterState_StartHAST)},
      {plain, 5, typeid(CharacterState_Launch)},
      {plain, 6, typeid(CharacterSkill_Active)},
      {plain, 7, typeid(CharacterState_Stun)},
      {plain, 8, typeid(CharacterState_Freeze)},
      {plain, 9, typeid(CharacterState_Sleep)},
      {plain, 10, typeid(CharacterState_Fall)},
      {plain, 20031, typeid(CharacterSkill_ICE_03)},
      {plain, 23021, typeid(CharacterSkill_ALCHEMY_02)},
      {plain, 24011, typeid(CharacterSkill_Rabbit)},
      {plain, 25031, typeid(CharacterSkill_Swordcat)},
      {plain, 29021, typeid(CharacterSkill_QUEEN_ATK_SP02)},
      {plain, 38031, typeid(CharacterSkill_Akimbo)},
      {plain, 44011, typeid(CharacterSkill_Sabre_01)},
      {plain, 44021, typeid(CharacterSkill_Sabre_02)},
      {plain, 50011, typeid(CharacterSkill_Breeze_01)},
      {plain, 53021, typeid(CharacterSkill_Lamplight_02)},
      {plain, 12345, typeid(CharacterSkill_Active)},
  };
  for (const Case& c : cases) {
    auto state = c.unit->GetStateClass(static_cast<StateAndSkillID>(c.id), true);
    EXPECT_EQ(typeid(*state), c.type) << c.id;
    EXPECT_TRUE(state->IsStateEnable()) << c.id;
    // Move, id 2, is the one listed state that may be entered again while it is running, so a unit
    // can be sent to a new position in mid-move.
    EXPECT_EQ(state->FlagEquals(Battle::StateFlag::RecursiveEnable), c.id == 2) << c.id;
  }
}

TEST_F(CharacterTest, FollowUpListsFromPriorities) {
  // Unit 101: A, B, C in table order with idle priorities 1, 2, 0 and move priorities 0, 0, 0.
  Skill(10101, kMonster, 0, 1, 0);
  // Skills go in by table order, each at its priority or at the end if the list is shorter. For
  // idle, A at 1 lands in an empty list, B at 2 follows it, and C at 0 goes in front: C, A, B.
  // Move is added after the skills, so any usable skill is tried before walking.
  Skill(10102, kMonster, 2, 2, 0);
  Skill(10103, kMonster, 3, 0, 0);
  UnlockSlots({2, 3});
  Build();
  CharacterBase* u = Spawned();
  EXPECT_EQ(u->FindState(StateAndSkillID::IDLE)->NextStateIndexList, Ids({10103, 10101, 10102, 2}));
  // Equal priorities: each is inserted at 0, so table order comes out reversed.
  EXPECT_EQ(u->FindState(StateAndSkillID::MOVE)->NextStateIndexList,
            Ids({10103, 10102, 10101, 2, 1}));
  // After a skill the only follow-up is idle, which then picks the next action.
  EXPECT_EQ(u->FindState(static_cast<StateAndSkillID>(10101))->NextStateIndexList, Ids({1}));
  // The dash goes first in both lists.
  u->SetStartHAST();
  EXPECT_EQ(u->FindState(StateAndSkillID::IDLE)->NextStateIndexList.front(),
            StateAndSkillID::MOVE_STARTHAST);
  EXPECT_EQ(u->FindState(StateAndSkillID::MOVE)->NextStateIndexList.front(),
            StateAndSkillID::MOVE_STARTHAST);
  // A priority past the list's end appends.
  u->AddStateToNextStateList(StateAndSkillID::STUN, 50, {StateAndSkillID::IDLE});
  EXPECT_EQ(u->FindState(StateAndSkillID::IDLE)->NextStateIndexList.back(), StateAndSkillID::STUN);
  // Removing a state also takes its id out of the follow-up lists of other states, so idle is not
  // left pointing at a state that is gone.
  u->RemoveState(StateAndSkillID::STUN);
  EXPECT_EQ(u->FindState(StateAndSkillID::IDLE)->NextStateIndexList.back(), StateAndSkillID::MOVE);
}

TEST_F(CharacterTest, ChangeStateRefusals) {
  Build();
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the preparing lambdas capture nothing.
    void (*prepare)(CharacterBase&);
    StateAndSkillID next;
    StateRecursiveType recursive;
    bool accepted;
  };
  // NONE leaves re-entry to the state's own setting, so idle refuses itself and move accepts.
  // ENABLE forces re-entry and DISENABLE forbids it. Forcing does not override the other refusals:
  // a state the unit lacks, a disabled state, and any state but death for a dead unit.
  const Case cases[] = {
      {"idle again", [](CharacterBase&) {}, StateAndSkillID::IDLE, StateRecursiveType::NONE, false},
      {"idle again forced", [](CharacterBase&) {}, StateAndSkillID::IDLE,
       StateRecursiveType::ENABLE, true},
      {"idle again never", [](CharacterBase&) {}, StateAndSkillID::IDLE,
       StateRecursiveType::DISENABLE, false},
      {"unknown", [](CharacterBase&) {}, StateAndSkillID::STUN, StateRecursiveType::ENABLE, false},
      {"dead to idle", [](CharacterBase& u) { u.SetFlag(CharacterFlag::DEATH, true); },
       StateAndSkillID::IDLE, StateRecursiveType::ENABLE, false},
      {"dead to death", [](CharacterBase& u) { u.SetFlag(CharacterFlag::DEATH, true); },
       StateAndSkillID::DEATH, StateRecursiveType::NONE, true},
      {"disabled", [](CharacterBase& u) { u.SetEnableState(StateAndSkillID::DEATH, false); },
       StateAndSkillID::DEATH, StateRecursiveType::ENABLE, false},
      {"move without position", [](CharacterBase&) {}, StateAndSkillID::MOVE,
       StateRecursiveType::NONE, false},
      {"move again",
       [](CharacterBase& u) {
         // A move needs a position to be accepted. It is given again before the second request, so
         // that the request cannot fail just because the first move had used its position up.
         u.MovePOS = CharacterBase::Vec2{1, 0};
         u.ChangeState(StateAndSkillID::MOVE, StateRecursiveType::NONE, false);
         u.MovePOS = CharacterBase::Vec2{1, 0};
       },
       StateAndSkillID::MOVE, StateRecursiveType::NONE, true},
  };
  for (const Case& c : cases) {
    CharacterBase* u = Spawned();
    c.prepare(*u);
    // A refused request must leave the unit exactly in the state it had, and the previous state is
    // only looked at when a change took place.
    const StateAndSkillID before = u->CurStateEnum;
    EXPECT_EQ(u->ChangeState(c.next, c.recursive, false), c.accepted) << c.name;
    EXPECT_EQ(u->CurStateEnum, c.accepted ? c.next : before) << c.name;
    if (c.accepted) {
      EXPECT_EQ(u->PrevStateEnum, before) << c.name;
    }
  }
}

TEST_F(CharacterTest, AllySpecialSkillWaitsForTouchAndIsRecorded) {
  Skill(10111, kMonster, 1, 0, 0);  // ULT
  UnlockSlots({1});
  Build();
  StartWithTargets();
  struct Case {
    const char* name;
    bool player, autoOn, summon, replay;
    bool entersWithoutTouch;
    size_t recorded;  // numbers in the record after the touch (step, slot)
  };
  // A manual ally waits for the touch, while auto play, a summon and an enemy enter at once. The
  // record holds the casts of the player's side, manual or automatic, as two numbers each. Nothing
  // is written during a replay or for an enemy.
  const Case cases[] = {
      {"ally, manual", true, false, false, false, false, 2},
      {"ally, auto", true, true, false, false, true, 2},
      {"ally summon, manual", true, false, true, false, true, 2},
      {"ally, manual, replay", true, false, false, true, false, 0},
      {"enemy", false, false, false, false, true, 0},
  };
  for (const Case& c : cases) {
    Controller().IsAuto = c.autoOn;
    // Full auto is switched on for each case because a manual ally's refused request switches it
    // off, which is checked below.
    Controller().IsFullAuto = true;
    Controller().IsReplay = c.replay;
    Controller().m_lisSkillRecord = std::vector<int32_t>{};
    CharacterBase* u = Spawned(kMonster, c.player);
    u->PositionNumber = 0;
    u->SetFlag(CharacterFlag::SUMMONER, c.summon);
    u->IsSummonerEnableULT = c.summon;  // a summoner casts its ultimate only when allowed
    ASSERT_EQ(u->m_TouchSkillID, static_cast<StateAndSkillID>(10111)) << c.name;
    // This is an ordinary request without a touch, the way a follow-up would be tried. The touch
    // itself is sent afterwards, only to the units that refused.
    const bool entered = u->ChangeState(u->m_TouchSkillID, StateRecursiveType::NONE, false);
    EXPECT_EQ(entered, c.entersWithoutTouch) << c.name;
    if (!entered) {
      EXPECT_FALSE(Controller().IsFullAuto) << c.name;
      // The touch makes the skill pending, and the next step enters it. Both calls are needed, as
      // the first does not change the state by itself.
      u->SetNextStateToTouchSkill();
      u->UpdateObject();
      EXPECT_EQ(u->CurStateEnum, u->m_TouchSkillID) << c.name;
    }
    if (c.player && !c.replay) {
      EXPECT_EQ(Controller().m_lisSkillRecord->size(), c.recorded) << c.name;
    } else {
      EXPECT_TRUE(Controller().m_lisSkillRecord->empty()) << c.name;
    }
  }
}

TEST_F(CharacterTest, PendingStateIsTriedFirstAndDroppedWhenRefused) {
  Skill(10101, kMonster, 0, 0, 0);
  Build();
  StartWithTargets();
  CharacterBase* u = Spawned();
  // A unit has room for one pending state. The request for death that follows does not push this
  // one out, although this one is bound to fail.
  u->SetNextState(StateAndSkillID::MOVE, false);   // refused: no move position
  u->SetNextState(StateAndSkillID::DEATH, false);  // ignored: one is pending
  EXPECT_EQ(u->NextStateEnum, StateAndSkillID::MOVE);
  // The refused move is dropped and not kept for a later step. The same step then goes on with the
  // idle state's own follow-ups, so no time is lost.
  u->UpdateObject();
  EXPECT_EQ(u->NextState, nullptr);
  // The idle step then tried its follow-ups: the basic attack, on the target in sight.
  EXPECT_EQ(u->CurStateEnum, static_cast<StateAndSkillID>(10101));
  // With nothing pending any more the request is taken, and the next step enters death ahead of
  // the attack's own step.
  u->SetNextState(StateAndSkillID::DEATH, true);
  u->UpdateObject();
  EXPECT_EQ(u->CurStateEnum, StateAndSkillID::DEATH);
}

// The idle step: the clip (unless an exit was asked, which ends the state without it), then the
// follow-ups in their order, then idle again, which only a recursive idle takes.
TEST_F(CharacterTest, AnIdleStepSetsItsClipThenTriesItsFollowUpsInOrder) {
  // Idle's follow-ups become this attack and then move, which gives the order the cases below rely
  // on.
  Skill(10101, kMonster, 0, 0, 0);  // the basic attack, ahead of the move
  Build();
  StartWithTargets();
  using Clip = ANIMATION_CLIP;
  constexpr auto kAttack = static_cast<StateAndSkillID>(10101);
  struct Case {
    const char* name;
    bool attack;  // the attack enabled
    void (*prepare)(CharacterBase&, CharacterState_Idle&);
    StateAndSkillID state;  // after the step
    Clip clip;              // the unit's clip after the step (NONE: not looked at)
    Clip idleClip;          // the idle state's clip after the step (JUMP: not set)
  };
  // The idle clip is set before the follow-ups are tried, so it reads IDLE even when the unit goes
  // on to move or attack. An exit that was asked ends the state first: HORROR keeps playing and
  // JUMP stays in place. For a defeated unit a delay count of 1 runs out in this step, which
  // brings the LOSE pose.
  const Case cases[] = {
      {"steady", false, [](CharacterBase&, CharacterState_Idle&) {}, StateAndSkillID::IDLE,
       Clip::IDLE, Clip::IDLE},
      {"another clip playing", false,
       [](CharacterBase& u, CharacterState_Idle&) { u.SetAnimation(Clip::HORROR, true, false); },
       StateAndSkillID::IDLE, Clip::IDLE, Clip::IDLE},
      {"an exit asked", false,
       [](CharacterBase& u, CharacterState_Idle&) {
         u.SetAnimation(Clip::HORROR, true, false);
         u.SetExitCurrentStateWhenNextUpdate(true);
       },
       StateAndSkillID::IDLE, Clip::HORROR, Clip::JUMP},
      {"defeated, its end pose due", false,
       [](CharacterBase& u, CharacterState_Idle& idle) {
         u.SetFlag(CharacterFlag::DEFEAT, true);
         idle.m_nCurEndPoseDelayCount = 1;
       },
       StateAndSkillID::IDLE, Clip::LOSE, Clip::LOSE},
      {"a move position", false,
       [](CharacterBase& u, CharacterState_Idle&) {
         u.MovePOS = CharacterBase::Vec2{1, 0};
       },
       StateAndSkillID::MOVE, Clip::NONE, Clip::IDLE},
      {"the attack before the move", true,
       [](CharacterBase& u, CharacterState_Idle&) {
         u.MovePOS = CharacterBase::Vec2{1, 0};
       },
       kAttack, Clip::NONE, Clip::IDLE},
      {"a recursive idle takes itself again", false,
       [](CharacterBase&, CharacterState_Idle& idle) {
         idle.SetFlag(Battle::StateFlag::RecursiveEnable, true);
         idle.m_nCurEndPoseDelayCount = 3;
       },
       StateAndSkillID::IDLE, Clip::IDLE, Clip::IDLE},
  };
  for (const Case& c : cases) {
    CharacterBase* u = Spawned();
    auto& idle = static_cast<CharacterState_Idle&>(*u->FindState(StateAndSkillID::IDLE));
    ASSERT_EQ(u->CurState, &idle) << c.name;
    // The attack has a target in sight and comes first, so it would win each time if it were not
    // switched off in the other cases.
    u->SetEnableState(kAttack, c.attack);
    // JUMP with no loop is a mark that no idle step sets, so it still being there proves that the
    // step did not touch the clip.
    idle.m_AnimID = Clip::JUMP;  // what the step sets is seen
    idle.m_bLoop = false;
    int exits = 0;
    // The handler refers to a counter that ends with this pass of the loop, while the unit lives
    // on in the world. It is therefore taken off again at the end of the pass.
    const engine::Connection counting = u->OnStateExit.add([&] { ++exits; });
    c.prepare(*u, idle);
    // Read before the step, because it decides what the step should do: taking itself again counts
    // as an exit and a new start, which clears the delay count of 3.
    const bool recursive = idle.FlagEquals(Battle::StateFlag::RecursiveEnable);
    u->UpdateObject();
    EXPECT_EQ(u->CurStateEnum, c.state) << c.name;
    if (c.clip != Clip::NONE) {
      EXPECT_EQ(u->CurAnimID, c.clip) << c.name;
    }
    EXPECT_EQ(idle.m_AnimID, c.idleClip) << c.name;
    // The idle clip loops, the defeat's pose does not; an ended state set neither.
    EXPECT_EQ(idle.m_bLoop, c.idleClip == Clip::IDLE) << c.name;
    EXPECT_FALSE(idle.m_bExitNextUpdate) << c.name;
    // Leaving idle, or taking it again, exits it once; staying exits nothing.
    EXPECT_EQ(exits, c.state != StateAndSkillID::IDLE || recursive ? 1 : 0) << c.name;
    if (recursive) {
      EXPECT_EQ(u->PrevStateEnum, StateAndSkillID::IDLE) << c.name;
      EXPECT_EQ(idle.m_nCurEndPoseDelayCount, 0) << c.name;  // started again
    }
    u->OnStateExit.remove(counting);
  }
}

// A state that notes, when the follow-up walk asks it, its tag and what the unit's idle state
// and pending state were; it accepts when told, and refuses otherwise.
class ProbeState : public CharacterState {
 public:
  // The log is held by reference, so a unit carrying probes may be stepped only while its log is
  // alive. Several probes write to one log, which records the order in which they were asked.
  ProbeState(char tag, std::string& log) : CharacterState(true, false), tag_(tag), log_(log) {}
  bool accept = false;
  void (*inCheck)(CharacterBase&) = nullptr;
  bool CheckStateEnable(bool touch) override {
    const CharacterBase& u = *m_Character;
    const auto* idle = static_cast<const CharacterState_Idle*>(u.FindState(StateAndSkillID::IDLE));
    log_ += tag_;
    // The idle state's clip and loop as the check sees them, then whether the unit was idle with
    // nothing pending: "i" for the idle clip looping, "o" for any other clip, then "." or "!";
    // "t" last when the unit's touch asked it (a pending state is tried as a touch).
    log_ += idle->m_AnimID == ANIMATION_CLIP::IDLE && idle->m_bLoop ? 'i' : 'o';
    log_ += u.CurState == idle && u.NextState == nullptr ? '.' : '!';
    if (touch) log_ += 't';
    // The hook runs after the entry is written, so the log shows the unit as the walk left it and
    // not what the hook changed.
    if (inCheck) inCheck(*m_Character);
    return accept;
  }

 private:
  char tag_;
  std::string& log_;
};

// The idle step's walk, on its short road (the plain clip) and off it: each follow-up is asked in
// its list's order after the step's clip is set, with the unit idle and nothing pending, for a
// list of one as for a longer one; a state its check makes pending is taken at the next step.
TEST_F(CharacterTest, AnIdleStepAsksItsFollowUpsAfterItsClipInEveryRoute) {
  Build();
  using Clip = ANIMATION_CLIP;
  // The tables here define no skills with these ids. The probe states are put into the unit by
  // hand.
  constexpr auto kP = static_cast<StateAndSkillID>(90001);
  constexpr auto kQ = static_cast<StateAndSkillID>(90002);
  // kExitAsked: with another clip playing; kExitAskedPlain: with the plain idle clip playing.
  enum class Route { kPlain, kOtherClip, kExitAsked, kExitAskedPlain };
  struct Case {
    const char* name;
    Route route;
    std::vector<StateAndSkillID> list;
    bool pAccepts, qAccepts;
    const char* log;        // the first step's questions
    StateAndSkillID state;  // after the first step
  };
  // The walk stops at the first state that accepts: with Q before P and both willing, only Q is
  // asked. When an exit was asked the entry reads "o" and not "i", because the state ended without
  // setting its clip, even if the unit itself was already playing the idle clip.
  const Case cases[] = {
      {"plain, a list of one", Route::kPlain, {kP}, false, false, "Pi.", StateAndSkillID::IDLE},
      {"plain, a list of one taken", Route::kPlain, {kP}, true, false, "Pi.", kP},
      {"plain, two", Route::kPlain, {kP, kQ}, false, false, "Pi.Qi.", StateAndSkillID::IDLE},
      {"plain, the second taken", Route::kPlain, {kQ, kP}, true, false, "Qi.Pi.", kP},
      {"plain, the first taken", Route::kPlain, {kQ, kP}, true, true, "Qi.", kQ},
      {"other clip, one", Route::kOtherClip, {kP}, false, false, "Pi.", StateAndSkillID::IDLE},
      {"other clip, two", Route::kOtherClip, {kP, kQ}, false, true, "Pi.Qi.", kQ},
      {"an exit asked, one", Route::kExitAsked, {kP}, false, false, "Po.", StateAndSkillID::IDLE},
      {"an exit asked, two", Route::kExitAsked, {kQ, kP}, true, false, "Qo.Po.", kP},
      {"an exit asked, idle clip, one",
       Route::kExitAskedPlain,
       {kP},
       false,
       false,
       "Po.",
       StateAndSkillID::IDLE},
      {"an exit asked, idle clip, two",
       Route::kExitAskedPlain,
       {kP, kQ},
       false,
       false,
       "Po.Qo.",
       StateAndSkillID::IDLE},
      {"no follow-ups", Route::kPlain, {}, true, true, "", StateAndSkillID::IDLE},
  };
  for (const Case& c : cases) {
    CharacterBase* u = Spawned();
    auto& idle = static_cast<CharacterState_Idle&>(*u->FindState(StateAndSkillID::IDLE));
    ASSERT_EQ(u->CurState, &idle) << c.name;
    std::string log;
    ProbeState* probes[2] = {};
    const StateAndSkillID ids[2] = {kP, kQ};
    for (int i = 0; i < 2; ++i) {
      auto probe = std::make_unique<ProbeState>(i == 0 ? 'P' : 'Q', log);
      // The probe is bound to its unit and id first, since its check reads the unit through
      // m_Character.
      ASSERT_TRUE(probe->InitState(u, static_cast<int32_t>(ids[i]))) << c.name;
      probes[i] = probe.get();
      // The index keeps a bare pointer and the list takes ownership. The index must be filled
      // first, as the unique pointer is empty once it has been moved into the list.
      u->m_dicState.set(ids[i], probe.get());
      u->m_lisState.push_back(std::move(probe));
    }
    probes[0]->accept = c.pAccepts;
    probes[1]->accept = c.qAccepts;
    // The list is replaced as a whole, so the move added at spawn is not asked and the log holds
    // nothing but the probes.
    idle.NextStateIndexList = c.list;
    idle.m_AnimID = Clip::JUMP;  // what the step sets is seen
    idle.m_bLoop = false;
    const bool plainClip = c.route == Route::kPlain || c.route == Route::kExitAskedPlain;
    // The short road depends on the unit already playing the idle clip. This is asserted, as a
    // case that silently took the other road would test nothing new.
    if (plainClip) {
      ASSERT_EQ(u->CurAnimID, Clip::IDLE) << c.name;  // the plain clip's road
    } else {
      u->SetAnimation(Clip::HORROR, true, false);
    }
    const bool exit = c.route == Route::kExitAsked || c.route == Route::kExitAskedPlain;
    if (exit) u->SetExitCurrentStateWhenNextUpdate(true);
    // Only the state part of the step is run, as the rest of the unit's step has no bearing on the
    // walk.
    u->UpdateState();
    EXPECT_EQ(log, c.log) << c.name;
    EXPECT_EQ(u->CurStateEnum, c.state) << c.name;
    EXPECT_FALSE(idle.m_bExitNextUpdate) << c.name;  // the exit asked was taken
  }
  // A check that makes a state pending: the walk goes on, and the next step takes the pending
  // state before any follow-up.
  CharacterBase* u = Spawned();
  std::string log;
  auto p = std::make_unique<ProbeState>('P', log);
  auto q = std::make_unique<ProbeState>('Q', log);
  ASSERT_TRUE(p->InitState(u, static_cast<int32_t>(kP)));
  ASSERT_TRUE(q->InitState(u, static_cast<int32_t>(kQ)));
  // P refuses but leaves Q pending. Q is not in the follow-up list, so if it is asked at all it
  // can only be as the pending state.
  p->inCheck = [](CharacterBase& unit) { unit.SetNextState(kQ, false); };
  q->accept = true;
  u->m_dicState.set(kP, p.get());
  u->m_dicState.set(kQ, q.get());
  u->m_lisState.push_back(std::move(p));
  u->m_lisState.push_back(std::move(q));
  u->CurState->NextStateIndexList = {kP};
  u->UpdateState();
  EXPECT_EQ(log, "Pi.");
  EXPECT_EQ(u->CurStateEnum, StateAndSkillID::IDLE);
  // Within the same step the request is only noted: the unit is still idle and Q has not been
  // asked, which the log of one entry confirms.
  EXPECT_EQ(u->NextStateEnum, kQ);
  log.clear();
  u->UpdateState();
  EXPECT_EQ(log, "Qi.t");  // asked as the pending state, before the idle step's walk
  EXPECT_EQ(u->CurStateEnum, kQ);
}

TEST_F(CharacterTest, DeathClipComesFromTheBattleGenerator) {
  Build();
  // A fixed seed makes the twelve deaths the same on every run, so the last check on variety
  // cannot fail by chance.
  InGameController::m_RandomClass = Battle::BattleRandom(77);
  std::set<int32_t> seen;
  for (int i = 0; i < 12; ++i) {
    CharacterBase* u = Spawned();
    u->SetFlag(CharacterFlag::DEATH, true);
    // The generator is copied as a value. Putting this copy back after the death and drawing once
    // by hand shows which number the death must have used.
    const Battle::BattleRandom before = InGameController::m_RandomClass;
    ASSERT_TRUE(u->ChangeState(StateAndSkillID::DEATH, StateRecursiveType::ENABLE, false));
    const Battle::BattleRandom after = InGameController::m_RandomClass;
    InGameController::m_RandomClass = before;
    const int32_t pick = InGameController::GetRandomInt(0, 3);
    // The generator goes back to where the death left it. Otherwise each unit would start from the
    // hand-made draw's position and not from the real sequence.
    InGameController::m_RandomClass = after;
    EXPECT_EQ(static_cast<int32_t>(u->CurAnimID),
              static_cast<int32_t>(ANIMATION_CLIP::DEATH_01) + pick);
    seen.insert(pick);
  }
  // At least two different clips must turn up, since a pick that was constant would satisfy the
  // comparison in the loop as well.
  EXPECT_GT(seen.size(), 1u);
}

TEST_F(CharacterTest, SwordcatCounterDrawsFromTheBattleGenerator) {
  Skill(25001, kHero, 0, 0, 0);
  // The counter is a passive and needs no target effect, so its row is made directly and not
  // through Skill.
  auto counter = registrytest::AddRow(group->SkillBaseTable);
  counter->ID = 25041;
  counter->CasterID = kHero;
  counter->SkillSlot = 4;
  // The four parameters below are, in turn, the chance at level 1, the chance from level 2 up, the
  // MP gained from level 3 up, and the id of the buff.
  counter->ActiveType = "PASSIVE";
  counter->PParam1 = 0.0f;  // level 1: never
  counter->PParam2 = 1.0f;  // level 2 and more: always
  counter->PParam3 = 7.0f;  // MP at level 3 and more
  counter->PParam4 = 99.0f;
  auto lv = registrytest::AddRow(group->SkillLVTable);
  lv->MaxGrade = 0;
  lv->SkillSlot = 4;
  // Levels 1, 2 and 3 open at tiers 1, 2 and 3, so the tier given to Init is also the passive's
  // level.
  lv->SkillLV1 = 1;
  lv->SkillLV2 = 2;
  lv->SkillLV3 = 3;
  // Room for the counter's SP gain, which is clamped to the unit's max SP.
  hero->MP = 100.0f;
  // The counter's buff: with it only avoided attacks count.
  auto dodge = registrytest::AddRow(group->BuffTable);
  dodge->ID = 99;
  dodge->Time = 10.0f;
  dodge->Effect1 = "SWORDCAT_DODGE";
  Build();
  StartWithTargets();
  struct Case {
    int32_t tier;
    bool counters;
    float mp;
  };
  // Level 1 draws but its chance is 0; level 2 always counters; level 3 also gains MP.
  for (const Case c : {Case{1, false, 0}, Case{2, true, 0}, Case{3, true, 7}}) {
    // Each tier starts from the same seed, so the outcomes differ through the level alone.
    InGameController::m_RandomClass = Battle::BattleRandom(5);
    CharacterBase* cat = NewUnit();
    ASSERT_TRUE(cat->Init(kHero, 0, 30, 1, c.tier, -1, false, false, false, false));
    // The unit is idle already and a plain request would be refused, so re-entry is forced.
    ASSERT_TRUE(cat->ChangeState(StateAndSkillID::IDLE, StateRecursiveType::ENABLE, false));
    auto* idle = static_cast<CharacterState_Swordcat_Idle*>(cat->CurState);
    CharacterBase* attacker = Spawned();
    const Battle::BattleRandom before = InGameController::m_RandomClass;
    // Avoiding an attack does nothing yet. The unit must stay idle here, or the hit that follows
    // would not be what sets off the counter.
    cat->OnAvoidWithAttacker.raise(attacker);  // without the dodge buff only hits count
    EXPECT_EQ(cat->CurStateEnum, StateAndSkillID::IDLE);
    cat->OnHitWithAttackerDamage_PreCalc.raise(attacker, 10.0f);
    // Both generators are advanced by one and compared: if the hit had drawn nothing they would
    // still be in step. The real one moves on by this check, which does no harm because the next
    // pass seeds it again.
    const bool drew =
        !(InGameController::m_RandomClass.Next() == Battle::BattleRandom(before).Next());
    EXPECT_EQ(cat->CurStateEnum == StateAndSkillID::SWORDCAT_ATK, c.counters) << c.tier;
    // The idle's counter marks the unit, and the basic attack's own check clears the mark as the
    // counter enters it.
    EXPECT_FALSE(cat->Swordcat_bCounter) << c.tier;
    // MP is 0 at tiers 1 and 2 and 7 at tier 3, so the gain comes with level 3 and not with the
    // counter as such.
    EXPECT_FLOAT_EQ(cat->CurMP, c.mp) << c.tier;
    EXPECT_EQ(idle->m_nPassiveSkillLV, c.tier);
    EXPECT_TRUE(drew) << c.tier;
    auto* atk = cat->FindActiveSkillWithSlot(0);
    ASSERT_NE(atk, nullptr);
    // The attack must show these settings whether or not a counter has just gone through it, so a
    // counter leaves no special setting behind for normal attacks.
    EXPECT_TRUE(atk->m_bCheckCooltime);
    EXPECT_FALSE(atk->m_bFindTargetWithSightCollider);
    EXPECT_EQ(cat->CheckBuffExist(99), c.counters) << c.tier;
    if (!c.counters) continue;
    // Under the dodge buff a hit no longer counters; an avoided attack does.
    ASSERT_TRUE(cat->ChangeState(StateAndSkillID::IDLE, StateRecursiveType::ENABLE, false));
    // The dodge buff gained from the first counter swaps the two triggers: the hit that worked
    // before is now ignored, and the avoided attack ignored before now works.
    cat->OnHitWithAttackerDamage_PreCalc.raise(attacker, 10.0f);
    EXPECT_EQ(cat->CurStateEnum, StateAndSkillID::IDLE) << c.tier;
    cat->OnAvoidWithAttacker.raise(attacker);
    EXPECT_EQ(cat->CurStateEnum, StateAndSkillID::SWORDCAT_ATK) << c.tier;
  }
}

// ---- Helpers ------------------------------------------------------------------------------------

TEST_F(CharacterTest, PositionFacingAndKnockback) {
  Build();
  CharacterBase* u = Spawned();
  // During battle the depth follows the height, z = 0.1 * y - 1, so y = 3 gives -0.7.
  u->SetUnitPosition({2.0f, 3.0f}, false);
  EXPECT_FLOAT_EQ(u->transform().position().z, 3.0f * 0.1f - 1.0f);
  EXPECT_FLOAT_EQ(u->CenterPosition().x, 2.0f);
  struct Flip {
    float dir, before, after;
    bool worldBoss;
  };
  // The scale ends up with the sign opposite to the direction, whatever it was before. A direction
  // of 0 leaves it as it is, and a world boss does not turn at all.
  const Flip flips[] = {{1, 1, -1, false}, {1, -1, -1, false}, {-1, -1, 1, false},
                        {-1, 1, 1, false}, {0, 1, 1, false},   {1, 1, 1, true}};
  for (const Flip& f : flips) {
    u->IsWorldBoss = f.worldBoss;
    u->m_fAnimScaleX = f.before;
    u->FlipCharacterDIR({f.dir, 0});
    EXPECT_EQ(u->m_fAnimScaleX, f.after) << f.dir << " " << f.before;
  }
  u->IsWorldBoss = false;
  struct Knock {
    CharacterBase::Vec2 amount;
    float duration;
    bool idle, starts;
    CharacterBase::Vec2 perStep;
  };
  const float dt = InGameController::DeltaTime();
  // A push needs a nonzero amount and a duration that is not negative, or it does not start. The
  // move per step is amount / duration * step time, so 2 over half a second is 4 per second. A
  // unit with MAIN_IDLE is pushed along x only.
  const Knock knocks[] = {{{0, 0}, 1, false, false, {}},
                          {{1, 0}, -1, false, false, {}},
                          {{2, 1}, 0.5f, false, true, {2 / 0.5f * dt, 1 / 0.5f * dt}},
                          {{2, 1}, 0.5f, true, true, {2 / 0.5f * dt, 0}}};
  for (const Knock& k : knocks) {
    CharacterBase* v = Spawned();
    v->SetFlag(CharacterFlag::MAIN_IDLE, k.idle);
    v->SetKnockBack(k.amount, k.duration);
    EXPECT_EQ(v->FlagEquals(CharacterFlag::KNOCKBACK), k.starts);
    EXPECT_FLOAT_EQ(v->m_vecKnockBackMoveAmount.x, k.perStep.x);
    EXPECT_FLOAT_EQ(v->m_vecKnockBackMoveAmount.y, k.perStep.y);
  }
}

TEST_F(CharacterTest, RememberedTargetsClearWhenNoLongerEnabled) {
  Build();
  CharacterBase* u = Spawned();
  // A target stops counting both when it is dead and when it is marked for removal, so each flag
  // is tried with a target of its own.
  for (CharacterFlag gone : {CharacterFlag::DEATH, CharacterFlag::DEATH_REMOVE}) {
    CharacterBase* t = Spawned();
    u->SetCurTarget(t);
    u->SetPrevTarget(t);
    EXPECT_EQ(u->GetCurTarget(), t);
    t->SetFlag(gone, true);
    // The getter does the cleaning: it finds the target no longer enabled, returns null and clears
    // the field too, as the next check shows. Code reading the field directly could still see the
    // old target.
    EXPECT_EQ(u->GetCurTarget(), nullptr);
    EXPECT_EQ(u->m_CurTarget, nullptr);
    EXPECT_EQ(u->GetPrevTarget(), nullptr);
  }
  // With the controller in idle mode the position counts as well, and a living unit at x = 5.5 is
  // too far out to be a target.
  Controller().IsIdle = true;
  CharacterBase* far = Spawned();
  far->SetUnitPosition({5.5f, 0}, false);
  EXPECT_FALSE(CharacterBase::CheckTargetEnable(far, true));
  EXPECT_FALSE(CharacterBase::CheckTargetEnable(nullptr, true));
}

TEST_F(CharacterTest, RemovedUnitReturnsToPoolWithItsLastReference) {
  Build();
  struct Case {
    bool removed, main;
    size_t returns;
  };
  // All conditions must hold for the return: the unit is marked for removal, it is not a main
  // unit, and the last reference is gone.
  for (const Case c : {Case{true, false, 1}, Case{true, true, 0}, Case{false, false, 0}}) {
    pools.asked.clear();
    CharacterBase* u = Spawned();
    u->SetFlag(CharacterFlag::DEATH_REMOVE, c.removed);
    u->SetFlag(CharacterFlag::UNIT_MAIN, c.main);
    u->AddReference(1);
    u->AddReference(2);
    // One of two references is still held, so the object must not go back yet, because its holder
    // may still use it.
    u->RemoveReference(1);
    EXPECT_TRUE(pools.asked.empty());
    u->RemoveReference(2);
    EXPECT_EQ(pools.asked.size(), c.returns);
    if (c.returns) {
      EXPECT_EQ(pools.asked.back(), "ReturnItemDisableToUnused 20");
    }
  }
}

TEST_F(CharacterTest, ColourWritesSkipTinyChangesAndDisplayOff) {
  Build();
  CharacterBase* u = Spawned();
  // Spawning may already have written colours, so the checks count from here.
  const int32_t base = u->m_nColorWrites;
  u->SetColor({1, 1, 1, 1}, false, true);          // same colour: skipped
  u->SetColor({1, 1, 1, 1 - 1e-6f}, false, true);  // squared distance below 1e-10: skipped
  EXPECT_EQ(u->m_nColorWrites, base);
  u->SetColor({0.5f, 1, 1, 1}, false, true);
  u->SetColor({0.5f, 1, 1, 1}, false, false);  // no test: written
  EXPECT_EQ(u->m_nColorWrites, base + 2);
  // With every camera off a colour is neither written nor remembered, so the current colour stays
  // at the 0.5 set before.
  services.allCameraDisabled = true;
  u->SetColor({0, 0, 0, 1}, false, false);
  EXPECT_EQ(u->m_nColorWrites, base + 2);
  EXPECT_EQ(u->m_currentColor.r, 0.5f);
}

TEST_F(CharacterTest, BattleEndDisablesSkillsAndEntersAnimationOnlyMode) {
  Skill(10101, kMonster, 0, 0, 0);
  Skill(10111, kMonster, 1, 0, 0);
  UnlockSlots({1});
  Build();
  CharacterBase* u = Spawned();
  u->SetUnitPosition({1.0f, 2.0f}, false);
  // A hit flash is left running and the colour darkened, so that the end of the battle has
  // something to clear.
  u->m_bHit = true;
  u->m_fCurBossHitColorTime = 1.0f;
  u->SetColor({0.2f, 0.2f, 0.2f, 1}, false, false);
  u->SetBattleEndState();
  EXPECT_TRUE(u->FlagEquals(CharacterFlag::GAMEEND));
  // Both skills are switched off while idle stays on, so the unit keeps a state to stand in during
  // its end pose.
  for (int32_t id : {10101, 10111})
    EXPECT_FALSE(u->FindState(static_cast<StateAndSkillID>(id))->IsStateEnable());
  EXPECT_TRUE(u->FindState(StateAndSkillID::IDLE)->IsStateEnable());
  EXPECT_FALSE(u->m_bHit);
  EXPECT_EQ(u->m_fCurBossHitColorTime, 0.0f);
  EXPECT_EQ(u->m_currentColor.r, 1.0f);
  EXPECT_EQ(u->m_currentColorTint.r, 0.0f);
  EXPECT_FLOAT_EQ(u->transform().position().z, 2.0f);
  int always = 0;
  u->OnAlways.add([&] { ++always; });
  // The end of the battle raised GAMEEND, so this step moves the animation on but no longer raises
  // the battle's own event.
  u->UpdateObject();
  EXPECT_EQ(always, 0);
  EXPECT_EQ(u->CurStateEnum, StateAndSkillID::IDLE);  // no skill is entered any more
}

TEST_F(CharacterTest, WorldBossIsHeldAtItsPlace) {
  Build();
  auto* boss = world().create_object("Unit_Boss_Big")->add_component<CharacterBase_WorldBoss>();
  ASSERT_TRUE(boss->Init(kMonster, 0, 30, 1, 1, -1, false, false, false, false));
  // The boss is put somewhere else on purpose. The next step has to bring it back, so nothing can
  // push a world boss away for longer than a step.
  boss->SetUnitPosition({4.0f, 4.0f}, false);
  boss->UpdateObject();
  EXPECT_FLOAT_EQ(boss->CenterPosition().x, Battle::Constants::WORLDBOSS_POSITION.x);
  EXPECT_FLOAT_EQ(boss->CenterPosition().y, Battle::Constants::WORLDBOSS_POSITION.y);
}

TEST_F(CharacterTest, ColourTweenPulsesTheTint) {
  auto settings = std::make_shared<Battle::BattleConstantsGroup>();
  settings->ColorTweenSpeed = 25.0f;  // 0.5 of the ratio per step
  // The settings are global and must be in place before the first tween step reads the speed.
  Battle::Constants::BattleConstants = settings;
  Build();
  CharacterBase* u = Spawned();
  // Red is 1.0, so the red part of the tint is the ratio itself and can be read off directly.
  u->SetColorTween({1.0f, 0.5f, 0.0f, 1.0f});
  std::vector<float> reds;
  for (int i = 0; i < 6; ++i) {
    // A step writes the tint before it moves the ratio on, which is why the first value is 0. The
    // ratio turns only after it has gone past 1, so it reaches 1.5 once at this speed.
    u->UpdateObject();
    reds.push_back(u->m_currentColorTint.r);
  }
  // Ratio 0, 0.5, 1, 1.5 (turns), 1, 0.5.
  EXPECT_EQ(reds, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.5f, 1.0f, 0.5f}));
  // Ending the tween does not wait for the pulse to come round; the next step shows no tint.
  u->SetColorTweenExit();
  u->UpdateObject();
  EXPECT_EQ(u->m_currentColorTint.r, 0.0f);
}

// ---- The step's work word -----------------------------------------------------------------------

// Each of the step's rare parts armed through the member that arms it, stepped until it has run
// out, then ended by the member that ends it: the word reads as the conditions do after every
// one of those writes, so the step's group tests skip no part that has work.
TEST_F(CharacterTest, EveryWriteKeepsTheStepWorkWord) {
  using Battle::UnitStepWork;
  auto settings = std::make_shared<Battle::BattleConstantsGroup>();
  const float dt = InGameController::DeltaTime();
  // The half step keeps the end clear of a step boundary, where rounding could shift it by one.
  // The hit face is still on after two steps and ends in the third.
  settings->HitFaceDuration = 2.5f * dt;
  settings->KillCountCooltimes = {1.5f * dt};
  Battle::Constants::BattleConstants = settings;
  auto buff = registrytest::AddRow(group->BuffTable);
  buff->ID = 99;
  buff->Time = 10.0f;
  Skill(25001, kHero, 0, 0, 0)->CD = 1.0f;  // the hero's attack counts a cool-down
  Build();
  using Write = std::function<void(CharacterBase&)>;
  struct Case {
    const char* name;
    UnitStepWork bit;
    Write arm;
    int raisedUntil;  // the last of 8 steps after which the bit is still raised
    Write end;        // when set, a write that ends the part: the bit is lowered after it
  };
  // Some parts have no member that ends them, and others may still be running when a unit is
  // spawned anew. Init then has to lower the bit together with the condition.
  const Write respawn = [](CharacterBase& u) {
    ASSERT_TRUE(u.Init(kMonster, 0, 30, 1, 0, -1, false, false, false, false));
  };
  // The count is the last step after which the bit is still up, so a push of two steps reads 2 and
  // is cleared by the third. A count of 8 means the part was still at work when the loop ended,
  // and 0 that the first step finished it. A null end marks parts for which no ending write is
  // tried.
  const Case cases[] = {
      // Three steps of the hit face, then three of its way back, which its end arms.
      {"hit face", UnitStepWork::HIT_FACE, [](CharacterBase& u) { u.HitEffect(true); }, 5, nullptr},
      {"hit face, effect only", UnitStepWork::HIT_FACE,
       [](CharacterBase& u) { u.HitEffect(true, true); }, 2, nullptr},
      {"knock-back", UnitStepWork::KNOCKBACK,
       [dt](CharacterBase& u) {
         u.SetKnockBack({1.0f, 0.0f}, 2 * dt);
       },
       2, nullptr},
      {"knock-back to the next spawn", UnitStepWork::KNOCKBACK,
       [dt](CharacterBase& u) {
         u.SetKnockBack({1.0f, 0.0f}, 20 * dt);
       },
       8, respawn},
      {"colour tween", UnitStepWork::TWEEN_COLOR,
       [](CharacterBase& u) {
         u.SetColorTween({1, 0, 0, 1});
       },
       8, [](CharacterBase& u) { u.SetColorTweenExit(); }},
      {"colour tween to the next spawn", UnitStepWork::TWEEN_COLOR,
       [](CharacterBase& u) {
         u.SetColorTween({1, 0, 0, 1});
       },
       8, respawn},
      {"dialogue", UnitStepWork::DIALOGUE, [](CharacterBase& u) { u.SetDialogue("line", 0.0f); }, 0,
       nullptr},
      {"common cool time", UnitStepWork::COMMON_COOLTIME,
       [](CharacterBase& u) { u.SetBuffCommonCooltime(7, 1.0f); }, 8, respawn},
      // Taken by the first step; asked again and taken back by its setter.
      {"next control effect", UnitStepWork::NEXT_BUFF,
       [](CharacterBase& u) { u.SetCheckNextBuffWithUpdate(true); }, 0,
       [](CharacterBase& u) {
         u.SetCheckNextBuffWithUpdate(true);
         u.SetCheckNextBuffWithUpdate(false);
       }},
      {"buff container", UnitStepWork::BUFF_CONTAINERS,
       [](CharacterBase& u) { u.AddBuff(99, nullptr, 0); }, 8,
       [](CharacterBase& u) { u.RemoveBuffAll(true, false); }},
      {"buff container to the next spawn", UnitStepWork::BUFF_CONTAINERS,
       [](CharacterBase& u) { u.AddBuff(99, nullptr, 0); }, 8, respawn},
      {"artifact", UnitStepWork::ARTIFACTS, [](CharacterBase& u) { u.AddArtifact(20001, 3); }, 8,
       [](CharacterBase& u) { u.ReleaseArtifacts(); }},
      {"artifact to the pool", UnitStepWork::ARTIFACTS,
       [](CharacterBase& u) { u.AddArtifact(20002, 3); }, 8,
       [](CharacterBase& u) { u.RemoveInit(); }},
      {"cool-downs", UnitStepWork::COOLTIMES,
       [](CharacterBase& u) {
         ASSERT_TRUE(u.Init(kHero, 0, 30, 1, 0, -1, false, false, false, false));
       },
       8, respawn},
      // Outside a guild war the count's cool-down is not counted down: the bit stays with it.
      {"kill count", UnitStepWork::KILL_COUNT,
       [this](CharacterBase& u) {
         // The killed unit is put on the player's side, opposite to the unit that is credited with
         // the kill.
         CharacterBase* killed = NewUnit();
         ASSERT_TRUE(killed->Init(kMonster, 0, 30, 1, 0, -1, true, false, false, false));
         u.HandleGuildWarKillUnit(killed);
       },
       8, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterBase* u = Spawned();
    // One side is the word kept by the setters, the other is worked out afresh from the conditions
    // themselves. They must agree already at spawn, with the bit under test still down.
    EXPECT_EQ(u->StepWork(), u->StepWorkOfState());
    EXPECT_FALSE(u->HasStepWork(c.bit));
    c.arm(*u);
    EXPECT_TRUE(u->HasStepWork(c.bit));
    EXPECT_EQ(u->StepWork(), u->StepWorkOfState());
    int raisedUntil = 0;
    for (int step = 1; step <= 8; ++step) {
      u->UpdateObject();
      EXPECT_EQ(u->StepWork(), u->StepWorkOfState()) << "step " << step;
      // The last raised step is noted instead of stopping at the first lowered one, so a bit that
      // came back later would also show in the count.
      if (u->HasStepWork(c.bit)) raisedUntil = step;
    }
    EXPECT_EQ(raisedUntil, c.raisedUntil);
    if (!c.end) continue;
    c.end(*u);
    EXPECT_EQ(u->StepWork(), u->StepWorkOfState());
    EXPECT_FALSE(u->HasStepWork(c.bit));
  }
}

// A write of a part's condition that leaves the word as it was (a setter missing its
// SetStepWork) reads otherwise than the word, and the step then skips the part: the check of
// every unit at every step catches it, as the knock-back's step here shows.
TEST_F(CharacterTest, AWriteThatMissesTheStepWorkWordIsCaughtAndItsPartSkipped) {
  Build();
  const float dt = InGameController::DeltaTime();
  for (bool missed : {false, true}) {
    CharacterBase* u = Spawned();
    u->SetUnitPosition({0.0f, 0.0f}, false);
    u->SetKnockBack({1.0f, 0.0f}, 4 * dt);
    // The bit is lowered by hand after the push has raised it, while the push itself stays armed.
    // This is the state a setter would leave if it forgot the word.
    if (missed) u->SetStepWork(Battle::UnitStepWork::KNOCKBACK, false);
    EXPECT_EQ(u->StepWork() == u->StepWorkOfState(), !missed);
    u->UpdateObject();
    // The unit starts at x = 0 and is pushed to the right, so any x above 0 means the push was
    // stepped. With the bit down the unit stays put although the push is pending.
    EXPECT_EQ(u->CenterPosition().x > 0.0f, !missed) << missed;
  }
}

// The state index answers as one list of (id, state) in the order of their making would, for the
// plain states' ids, kept at the back, and every other id, kept at the front (skill ids, negative
// ids, the plain range's edges): random sets, replacements, erasures and clears, every probe
// after every change.
TEST(CharacterStateIndexTest, AnswersAsOneSearchedListOfIds) {
  std::vector<std::unique_ptr<CharacterState>> states;
  // Four separate states let the checks tell by address which one is stored, so a replacement that
  // kept the old pointer would show.
  for (int k = 0; k < 4; ++k) states.push_back(std::make_unique<CharacterState_Idle>(true, false));
  // The ids sit on both sides of the borders between the two stores, with -1, 0 and large skill
  // ids next to the small ones, since a wrong border would misplace exactly these.
  const std::vector<int32_t> ids{-1, 0, 1, 2, 3, 4, 7, 10, 11, 16, 3100, 3102, 25041};
  std::vector<std::pair<StateAndSkillID, CharacterState*>> reference;
  CharacterStateIndex index;
  // A fixed seed repeats the same run of changes, so a step number in a failure message leads back
  // to the same change.
  std::mt19937 draw(213);
  auto check = [&](int step) {
    ASSERT_EQ(index.size(), reference.size()) << step;
    EXPECT_EQ(index.empty(), reference.empty()) << step;
    for (int32_t raw : ids) {
      const auto id = static_cast<StateAndSkillID>(raw);
      // Two answers are kept apart: find gives null both for an absent id and for one stored
      // without a state, and only contains tells them apart.
      CharacterState* want = nullptr;
      bool has = false;
      for (const auto& [i, s] : reference)
        if (i == id) {
          want = s;
          has = true;
        }
      EXPECT_EQ(index.find(id), want) << step << " id " << raw;
      EXPECT_EQ(index.contains(id), has) << step << " id " << raw;
    }
  };
  for (int step = 0; step < 600; ++step) {
    const auto id = static_cast<StateAndSkillID>(ids[draw() % ids.size()]);
    // Of ten draws six set, one of these with no state, and three erase. The tenth clears in one
    // case out of eight, about once in 80 steps, so the index has time to fill up between clears.
    const uint32_t op = draw() % 10;
    if (op < 6) {
      // A set may hand over no state: the id is then present with none.
      CharacterState* state = op == 5 ? nullptr : states[draw() % states.size()].get();
      index.set(id, state);
      bool replaced = false;
      for (auto& entry : reference)
        if (entry.first == id) {
          entry.second = state;
          replaced = true;
        }
      // A new id goes to the end and a known one is changed in place, so the reference holds each
      // id once and its length can be compared with the index's size.
      if (!replaced) reference.emplace_back(id, state);
    } else if (op < 9) {
      // The id may well be absent. Erasing it must then change nothing, just as the reference's
      // erase finds no entry to remove.
      index.erase(id);
      std::erase_if(reference, [id](const auto& entry) { return entry.first == id; });
    } else if (draw() % 8 == 0) {
      index.clear();
      reference.clear();
    }
    check(step);
    // A fatal failure inside the lambda leaves only the lambda, so the loop has to stop by itself.
    // Otherwise one wrong size would be reported again at every later step.
    if (HasFatalFailure()) return;
  }
}

}  // namespace
