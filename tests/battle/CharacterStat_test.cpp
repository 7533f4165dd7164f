/*
 * Checks how stat vectors are built, combined and turned into combat power. Results are mostly
 * flattened to 25 floats and compared whole, so a value that lands in a wrong field fails the test
 * too. Plain vectors come first and need no tables. The table tests then add rows through the
 * fixture, call InitOk and ask for a stat by id, where a missing row generally counts as zeros. A
 * derived fixture lays down the linked rows that the bonus tests need, and those tests switch one
 * bonus source on at a time.
 */
#include "battle/CharacterStat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/StatusEnvironment.h"
#include "content/items/EquipManager.h"
#include "engine/io/crypto.h"
#include "support/RegistryFixture.h"
#include "support/TableGroups.h"
#include "tables/rows/AbilityTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaTrainingTables.h"

namespace {

using Battle::CharacterStat;
using StatType = CharacterStat::StatType;

// Every field of a vector, in StatType order 1 to 25.
std::vector<float> Fields(const CharacterStat& s) {
  // Type t ends up at index t - 1. The comparisons made on this list are exact, so expected values
  // have to be rounded the same way as the computed ones.
  std::vector<float> out;
  for (int32_t t = 1; t <= 25; ++t) out.push_back(s.GetValue(static_cast<StatType>(t)));
  return out;
}

// A vector described by (type, value) pairs; every other field 0.
std::vector<float> Only(std::vector<std::pair<StatType, float>> values) {
  std::vector<float> out(25, 0.0f);
  // A pair must name a type from 1 to 25, because a type of 0 would wrap around to a huge index.
  // When a type appears twice the last value stays; nothing is added up.
  for (auto [type, value] : values)
    out[static_cast<size_t>(engine::to_underlying(type)) - 1] = value;
  return out;
}

// ---- Vectors without tables -----------------------------------------------------------------

TEST(CharacterStatVector, ValueConstructorsFillTheirFieldsInOrder) {
  using T = StatType;
  // Each field gets its argument position as its value, so two swapped arguments cannot cancel
  // out.
  const std::vector<std::pair<T, float>> base = {
      {T::HP, 1},    {T::MP, 2},    {T::MPR, 3},   {T::ATK, 4},  {T::DEF, 5},   {T::MR, 6},
      {T::PCRI, 7},  {T::MCRI, 8},  {T::DODG, 9},  {T::SPD, 10}, {T::HAST, 11}, {T::ACC, 12},
      {T::RGHP, 13}, {T::PRDC, 14}, {T::MRDC, 15}, {T::SHP, 16}};
  // Works on a copy of base, which keeps the cases independent of each other.
  auto with = [&base](std::vector<std::pair<T, float>> more) {
    auto all = base;
    all.insert(all.end(), more.begin(), more.end());
    return Only(all);
  };
  const std::vector<std::pair<T, float>> resist = {
      {T::PCRIR, 17}, {T::MCRIR, 18}, {T::CRIDMG, 19}, {T::CRIDMGR, 20}, {T::CCR, 21}};
  struct Case {
    const char* name;
    CharacterStat stat;
    std::vector<float> expected;
  };
  // The number of arguments decides what the later ones mean. The 17th is PCRIR in the forms with
  // 21 and 25 values but HP_P in the form with 20, so adding or dropping one argument in a call
  // moves values to other fields without a compile error.
  const Case cases[] = {
      {"zero", CharacterStat(), Only({})},
      {"16", CharacterStat(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16), with({})},
      {"21",
       CharacterStat(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21),
       with(resist)},
      {"20", CharacterStat(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20),
       with({{T::HP_P, 17}, {T::ATK_P, 18}, {T::DEF_P, 19}, {T::MR_P, 20}})},
      {"25",
       CharacterStat(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                     23, 24, 25),
       [&] {
         // The form with 25 values takes the five resistance fields first and the four percentages
         // after them, at 22 to 25.
         auto all = resist;
         all.insert(all.end(), {{T::HP_P, 22}, {T::ATK_P, 23}, {T::DEF_P, 24}, {T::MR_P, 25}});
         return with(all);
       }()},
  };
  for (const Case& c : cases) EXPECT_EQ(Fields(c.stat), c.expected) << c.name;
}

TEST(CharacterStatVector, GetStatCoversTypesOneToTwentyGetValueAll) {
  const CharacterStat s(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                        22, 23, 24, 25);
  // 0 and 26 lie just outside the 25 types, and both getters must answer 0 there instead of
  // reading past the fields.
  for (int32_t t = 0; t <= 26; ++t) {
    const auto type = static_cast<StatType>(t);
    const float value = s.GetValue(type);
    EXPECT_EQ(s.GetStat(type), t >= 1 && t <= 20 ? value : 0.0f) << t;
  }
  EXPECT_EQ(s.GetValue(StatType::CCR), 21.0f);
  // CCR has a type number above 20, so GetStat gives 0 although the field holds 21.
  EXPECT_EQ(s.GetStat(StatType::CCR), 0.0f);
  EXPECT_EQ(s.GetValue(StatType::HP_P), 22.0f);
  // HP_P has a type number within 1 to 20 although the constructor takes it as the 22nd value.
  // Type order and argument order are therefore different and must not be used for one another.
  EXPECT_EQ(s.GetStat(StatType::HP_P), 22.0f);
  EXPECT_EQ(s.GetValue(StatType::NONE), 0.0f);
  EXPECT_EQ(s.GetValue(StatType::END), 0.0f);
}

TEST(CharacterStatVector, SumsMakeNewVectorsAndMultiplyChangesItsOperand) {
  const auto a = std::make_shared<CharacterStat>(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                 16, 17, 18, 19, 20, 21, 22, 23, 24, 25);
  const auto b = std::make_shared<CharacterStat>();
  // The three fields set here lie at the start, in the middle and at the end of the argument
  // order, so a sum that stops early would be noticed.
  b->HP = 0.5f;
  b->CCR = 2.0f;
  b->MR_P = -1.0f;

  const auto sum = CharacterStat::op_Addition(a, b);
  // The pointers differ, so the sum is a new vector and both operands can be used again below.
  EXPECT_NE(sum, a);
  EXPECT_EQ(sum->HP, 1.5f);
  EXPECT_EQ(sum->CCR, 23.0f);
  EXPECT_EQ(sum->MR_P, 24.0f);
  const auto difference = CharacterStat::op_Subtraction(a, b);
  EXPECT_EQ(difference->HP, 0.5f);
  EXPECT_EQ(difference->CCR, 19.0f);
  EXPECT_EQ(difference->MR_P, 26.0f);
  EXPECT_EQ(a->HP, 1.0f);  // the operands are unchanged
  // A null operand counts as a zero vector, which leaves the sum equal to the other side.
  EXPECT_EQ(*CharacterStat::op_Addition(a, nullptr), *a);

  const auto product = CharacterStat::op_Multiply(b, 3.0f);
  // Multiplying writes into the operand and returns the same pointer. Code that still needs the
  // unscaled vector has to copy it first.
  EXPECT_EQ(product, b);  // the same vector, changed
  EXPECT_EQ(b->HP, 1.5f);
  EXPECT_EQ(b->CCR, 6.0f);
  EXPECT_EQ(b->MR_P, -3.0f);
}

TEST(CharacterStatVector, PercentagesOfTheBase) {
  CharacterStat base(1000, 50, 5, 200, 100, 80, 10, 10, 5, 3, 1, 1, 0, 0, 0, 0);
  CharacterStat percent;
  percent.HP_P = 0.1f;
  percent.DEF_P = 0.5f;
  percent.ATK = 7.0f;  // not a percentage: ignored
  // The result holds just the gain, not the base plus the gain: 0.5 of DEF 100 gives 50, not 150.
  const CharacterStat normal = CharacterStat::PercentageToNormalStat(base, percent);
  // The product is written out with float factors so that it rounds as the computed gain does.
  EXPECT_EQ(Fields(normal), Only({{StatType::HP, 0.1f * 1000.0f}, {StatType::DEF, 50.0f}}));
}

// ---- Vectors from the tables ----------------------------------------------------------------

class CharacterStatTables : public registrytest::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    // Both tables are emptied before their row is added, so the row a test changes is the one that
    // lookups find.
    group->BasicTable->List.clear();
    basic = registrytest::AddRow(group->BasicTable);
    group->HeroLvSyncTable->List.clear();
    sync = registrytest::AddRow(group->HeroLvSyncTable);
  }
  void TearDown() override {
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
  }

  // Fills just the identity of the unit. The caller sets stats through the returned row, and
  // fields it does not set keep the defaults of the row type.
  Shared<TableData::TableData_Unitbase> Unit(int32_t id) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->Index = id;
    row->ID = id;
    row->UnitType = "MONSTER";
    return row;
  }
  // Tier stays at its default here. A test that looks up a hero without passing a tier has to set
  // it on the returned row.
  Shared<TableData::TableData_Unitlv> Level(int32_t lv, float hp, float atk, float def, float mr) {
    auto row = registrytest::AddRow(group->UnitLVTable);
    row->LV = lv;
    row->HP = hp;
    row->ATK = atk;
    row->DEF = def;
    row->MR = mr;
    return row;
  }
  // Pieces share slot and class by default, so a test changes just the property it wants to tell
  // them apart by.
  Shared<TableData::TableData_Equipment> Equipment(int32_t index, std::string type, int32_t grade) {
    auto row = registrytest::AddRow(group->EquipmentTable);
    row->Index = index;
    row->Type = std::move(type);
    row->Grade = grade;
    row->EquipSlot = "WEAPON";
    row->ClassType = "STR";
    return row;
  }
  // The index is the number that ability lists refer to, and the default value type is the one
  // that counts as a stat.
  void Ability(int32_t index, std::string option, float value, int32_t condition,
               std::string valueType = "STAT") {
    auto row = registrytest::AddRow(group->AbilityOptionValueTable);
    row->index = index;
    row->AbilityOptionID = std::move(option);
    row->AbilityValue = value;
    row->AbilityValueCondition = condition;
    row->AbilityValueType = std::move(valueType);
  }
  void Training(std::string contents, float raise) {
    auto row = registrytest::AddRow(group->TrainingRoomTable);
    // The size already includes the row just added, so the steps are numbered from 1 in the order
    // of the calls.
    row->index = static_cast<int32_t>(group->TrainingRoomTable->List.size());
    row->Contents = std::move(contents);
    row->RaiseCount = raise;
  }

  // Tests change coefficients through this pointer, even after InitOk, as the combat power test
  // does.
  Shared<TableData::TableData_Basic> basic;
  Shared<TableData::TableData_Herolvsync> sync;
};

TEST_F(CharacterStatTables, RowConstructorsAndMissingRows) {
  TableData::TableData_Unitbase unit;
  unit.HP = 100;
  unit.MP = 50;
  unit.MPR = 2;
  unit.ATK = 30;
  unit.DEF = 20;
  unit.MR = 10;
  unit.PCRI = 5;
  unit.MCRI = 6;
  unit.SPD = 1.5f;
  // The growth factor and the initial grade are set to show that they do not leak into the vector;
  // the same goes for Tier and AddHP below.
  unit.HP_CF = 9;
  unit.INITGrade = 4;
  TableData::TableData_Unitlv lv;
  lv.HP = 11;
  lv.ATK = 12;
  lv.DEF = 13;
  lv.MR = 14;
  lv.Tier = 3;
  TableData::TableData_Unitgrade grade;
  grade.HP = 1.5f;
  grade.ATK = 2;
  grade.DEF = 3;
  grade.MR = 4;
  grade.AddHP = 99;
  TableData::TableData_Unittier tier;
  tier.HP = 7;
  tier.ATK = 8;
  tier.DEF = 9;
  tier.MR = 10;
  TableData::TableData_Basic b;
  // The grade, level and tier parts of a chance are added without weights: 1 + 2 + 3 gives PCRI 6.
  // The other chances set one part each, so together the cases cover the three sources.
  b.UNIT_GRADE_PCRI = 1;
  b.UNIT_LV_PCRI = 2;
  b.UNIT_TIER_PCRI = 3;
  b.UNIT_GRADE_MCRI = 0.5f;
  b.UNIT_GRADE_DODG = 4;
  b.UNIT_TIER_SPD = 0.25f;
  b.UNIT_LV_HAST = 6;
  b.UNIT_TIER_ACC = 7;

  using T = StatType;
  struct Case {
    const char* name;
    CharacterStat stat;
    std::vector<float> expected;
  };
  // The null cases need their casts: a bare nullptr would fit several of the row constructors and
  // the call would be ambiguous.
  const Case cases[] = {
      {"unit", CharacterStat(&unit),
       Only({{T::HP, 100},
             {T::MP, 50},
             {T::MPR, 2},
             {T::ATK, 30},
             {T::DEF, 20},
             {T::MR, 10},
             {T::PCRI, 5},
             {T::MCRI, 6},
             {T::SPD, 1.5f}})},
      {"level", CharacterStat(&lv), Only({{T::HP, 11}, {T::ATK, 12}, {T::DEF, 13}, {T::MR, 14}})},
      {"grade", CharacterStat(&grade), Only({{T::HP, 1.5f}, {T::ATK, 2}, {T::DEF, 3}, {T::MR, 4}})},
      {"tier", CharacterStat(&tier), Only({{T::HP, 7}, {T::ATK, 8}, {T::DEF, 9}, {T::MR, 10}})},
      {"basic: plain sums", CharacterStat(&b),
       Only({{T::PCRI, 6},
             {T::MCRI, 0.5f},
             {T::DODG, 4},
             {T::SPD, 0.25f},
             {T::HAST, 6},
             {T::ACC, 7}})},
      {"missing unit", CharacterStat(static_cast<const TableData::TableData_Unitbase*>(nullptr)),
       Only({})},
      {"missing level", CharacterStat(static_cast<const TableData::TableData_Unitlv*>(nullptr)),
       Only({})},
      {"missing basic", CharacterStat(static_cast<const TableData::TableData_Basic*>(nullptr)),
       Only({})},
      {"missing equipment",
       CharacterStat(static_cast<const TableData::TableData_Equipment*>(nullptr), 5, true),
       Only({})},
  };
  for (const Case& c : cases) EXPECT_EQ(Fields(c.stat), c.expected) << c.name;
}

TEST_F(CharacterStatTables, EquipmentGrowsWithItsLevelAndFactionBonus) {
  auto row = Equipment(1, "SWORD", 1);
  row->HP = 100;
  row->AddHP = 10;
  row->ATK = 20;
  row->AddATK = 2.5f;
  row->SPD = 10;
  // With no growth per level, speed stays at 1 for levels 0 and 4, and just the bonus moves it.
  row->AddSPD = 0;
  row->ATK_Per = 0.1f;
  row->AddATK_Per = 0.01f;
  row->SHP = 1;
  row->AddSHP = 1;
  row->FactionBonusRate = 1.5f;
  InitOk();
  using T = StatType;
  struct Case {
    int32_t level;
    bool bonus;
    std::vector<float> expected;
  };
  // Each stat is factor x (base + growth x level), where the factor is 1 without the faction
  // bonus. HP at level 4 is 100 + 10 x 4 = 140, and 1.5 x 140 = 210 with it. The inexact values
  // are spelled out as float products instead of rounded decimals, because the comparison is
  // exact.
  const Case cases[] = {
      // Speed is a tenth of the row's: SPD 10 at level 0 gives 1.
      {0, false,
       Only({{T::HP, 100}, {T::ATK, 20}, {T::SPD, 10.0f * 0.1f}, {T::SHP, 1}, {T::ATK_P, 0.1f}})},
      {4, false,
       Only({{T::HP, 140},
             {T::ATK, 30},
             {T::SPD, 10.0f * 0.1f},
             {T::SHP, 5},
             {T::ATK_P, 1.0f * (0.1f + 0.01f * 4.0f)}})},
      {4, true,
       Only({{T::HP, 210},
             {T::ATK, 45},
             {T::SPD, 1.5f * 10.0f * 0.1f},
             {T::SHP, 7.5f},
             {T::ATK_P, 1.5f * (0.1f + 0.01f * 4.0f)}})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Fields(CharacterStat::GetEquipmentStat(1, c.level, c.bonus)), c.expected)
        << c.level << " " << c.bonus;
  }
  EXPECT_EQ(Fields(CharacterStat::GetEquipmentStat(99, 4, true)), Only({}));  // no such piece
}

TEST_F(CharacterStatTables, DefaultStatKeepsEachFormulasShape) {
  auto unit = Unit(101);
  unit->HP = 100;
  unit->HP_CF = 2;
  unit->ATK = 50;
  unit->ATK_CF = 1.5f;
  unit->DEF = 40;
  unit->DEF_CF = 0.5f;
  unit->MR = 30;
  unit->MR_CF = 0.25f;
  unit->MP = 60;
  unit->MPR = 3;
  unit->PCRI = 5;
  unit->MCRI = 4;
  unit->SPD = 1;
  auto lv = Level(10, 10, 6, 8, 4);
  // The hero form below is not given a tier and takes it from this row, so the value has to match
  // the tier row that is added further down.
  lv->Tier = 2;
  auto grade = registrytest::AddRow(group->UnitGradeTable);
  grade->ID = 101;
  grade->Grade = 3;
  grade->HP = 1.5f;
  grade->AddHP = 7;
  grade->ATK = 2;
  grade->AddATK = 3;
  grade->DEF = 1;
  // With factor 1 and addition 0, DEF shows the inner sum alone: 0.5 x 8 + 2 + 40 = 46.
  grade->AddDEF = 0;
  grade->MR = 3;
  grade->AddMR = 1;
  auto tier = registrytest::AddRow(group->UnitTierTable);
  tier->ID = 101;
  tier->Tier = 2;
  tier->HP = 5;
  tier->ATK = 4;
  tier->DEF = 2;
  tier->MR = 1;
  // These parts are added after the grade has been applied and are not multiplied by it: PCRI is 5
  // + 1 + 1 + 1 = 8, and SPD is 1 + 0.5.
  basic->UNIT_GRADE_PCRI = 1;
  basic->UNIT_LV_PCRI = 1;
  basic->UNIT_TIER_PCRI = 1;
  basic->UNIT_LV_SPD = 0.5f;
  basic->UNIT_GRADE_DODG = 2;
  basic->UNIT_TIER_HAST = 3;
  basic->UNIT_LV_ACC = 4;
  InitOk();

  using T = StatType;
  // HP = AddHP + (lv.HP x HP_CF + tier.HP + base.HP) x grade.HP = 7 + 125 x 1.5;
  // ATK = AddATK + grade.ATK x (base.ATK + (tier.ATK + ATK_CF x lv.ATK)) = 3 + 2 x 63.
  const std::vector<float> full = Only({{T::HP, 194.5f},
                                        {T::ATK, 129},
                                        {T::DEF, 46},
                                        {T::MR, 1 + 3 * 32.0f},
                                        {T::MP, 60},
                                        {T::MPR, 3},
                                        {T::PCRI, 8},
                                        {T::MCRI, 4},
                                        {T::SPD, 1.5f},
                                        {T::DODG, 2},
                                        {T::HAST, 3},
                                        {T::ACC, 4}});
  // MR follows the same pattern: 1 + 3 x (0.25 x 4 + 1 + 30) = 97. MP and MPR come straight from
  // the unit row, untouched by level or grade.
  EXPECT_EQ(Fields(CharacterStat::GetDefaultStat(101, 10, 3, 2)), full);
  ZKShare::Define::SHero hero;
  hero.tableid = 101;
  hero.level = 10;  // its level row names tier 2
  hero.grade = 3;
  EXPECT_EQ(Fields(CharacterStat::GetDefaultStat(hero)), full);

  // A missing grade row counts as zeros: HP, ATK, DEF and MR collapse to their Add terms (0).
  EXPECT_EQ(Fields(CharacterStat::GetDefaultStat(101, 10, 9, 2)), Only({{T::MP, 60},
                                                                        {T::MPR, 3},
                                                                        {T::PCRI, 8},
                                                                        {T::MCRI, 4},
                                                                        {T::SPD, 1.5f},
                                                                        {T::DODG, 2},
                                                                        {T::HAST, 3},
                                                                        {T::ACC, 4}}));
  // An unknown unit keeps only the basic row's chances.
  EXPECT_EQ(Fields(CharacterStat::GetDefaultStat(999, 10, 3, 2)),
            Only({{T::PCRI, 3}, {T::SPD, 0.5f}, {T::DODG, 2}, {T::HAST, 3}, {T::ACC, 4}}));
}

TEST_F(CharacterStatTables, CombatPower) {
  basic->ATTC_HP_COEF = 0.3f;
  basic->ATTC_ATK_COEF = 2;
  basic->ATTC_DEF_COEF = 1;
  basic->ATTC_MR_COEF = 1;
  basic->ATTC_PCRI_COEF = 10;
  basic->ATTC_MCRI_COEF = 10;
  basic->ATTC_DODG_COEF = 5;
  basic->ATTC_SPD_COEF = 100;
  basic->ATTC_HAST_COEF = 3;
  basic->ATTC_ACC_COEF = 4;
  basic->ATTC_RGHP_COEF = 6;
  basic->ATTC_PRDC_COEF = 7;
  basic->ATTC_MRDC_COEF = 8;
  InitOk();
  // A vector with nothing but HP isolates one product, so the result shows the rounding of that
  // product and of the sum.
  auto hp = [](float v) {
    CharacterStat s;
    s.HP = v;
    return s;
  };
  CharacterStat all(1000, 1, 1, 10, 10, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                    1);
  struct Case {
    const char* name;
    CharacterStat stat;
    int64_t cp;
  };
  // Power is the floor of 1 plus the weighted sum. HP 999 gives 299.7 + 1 = 300.7 and so 300,
  // which would also be the answer for 1 + floor(299.7); HP -10 gives -3 + 1 = -2, so the result
  // is not held at 0.
  const Case cases[] = {
      {"zero vector: the 1 inside the floor", CharacterStat(), 1},
      {"HP 1000 x 0.3", hp(1000), 301},
      {"HP 999 x 0.3 = 299.7", hp(999), 300},
      // 300 + 1 + 20 + 10 + 10 + 10 + 10 + 5 + 100 + 3 + 4 + 6 + 7 + 8; MP, MPR, SHP, the
      // percentages and the resistances do not count.
      {"every counted field", all, 494},
      {"negative", hp(-10), -2},
  };
  for (const Case& c : cases) EXPECT_EQ(c.stat.GetCP(), c.cp) << c.name;

  // Each product is single precision: 1000 x 0.7f is 700 in float, 699.99998 in double.
  basic->ATTC_HP_COEF = 0.7f;
  // A product computed in double would leave the sum just under 701, and the floor would make it
  // 700. The new coefficient works without another InitOk, so the power reads the row at the time
  // of the call.
  EXPECT_EQ(hp(1000).GetCP(), 701);
  // The sum is double: 2^24 + 1 is lost in float, kept in double.
  basic->ATTC_HP_COEF = 1.0f;
  // 16777216 + 1 needs 25 bits, one more than a float can hold.
  EXPECT_EQ(hp(16777216.0f).GetCP(), 16777217);
  // Beyond the 64-bit range the conversion gives the smallest value rather than undefined.
  EXPECT_EQ(hp(3.0e38f).GetCP(), INT64_MIN);
}

TEST_F(CharacterStatTables, RelationEntriesUpToTheLevel) {
  auto relation = registrytest::AddRow(group->RelationTable);
  relation->Relation_Idx = 5;
  relation->Enable = true;
  // The row is handed over directly below, so these ids play no part in finding it.
  relation->HeroN_ID = {101, 102, 0};
  relation->LV1_StatType1 = "CRIDMG";  // contains CRI: both chances
  relation->LV1_StatQty1 = 5;
  relation->LV1_StatType2 = "DEF";  // exactly DEF: DEF and MR
  relation->LV1_StatQty2 = 10;
  // The percentage is doubled up like the plain stat: DEF_P raises both DEF_P and MR_P by 0.1.
  relation->LV2_StatType1 = "DEF_P";
  relation->LV2_StatQty1 = 0.1f;
  relation->LV3_StatType1 = "MRDC";  // neither CRI nor DEF_P: the field of that name
  relation->LV3_StatQty1 = 3;
  relation->LV4_StatType1 = "ATK";
  relation->LV4_StatQty1 = 20;
  // A name that matches no stat adds nothing, and the entries before it still count, as the level
  // 20 case shows.
  relation->LV5_StatType1 = "NOT_A_STAT";
  relation->LV5_StatQty1 = 1;
  InitOk();
  const TableData::TableData_Relation* row = relation.get();
  using T = StatType;
  struct Case {
    int32_t level;
    std::vector<float> expected;
  };
  // Level 0 already opens the first LV1 entry, level 1 adds the second, and at level 3 the LV2 and
  // LV3 entries count too, but not yet LV4. A level far above the last entry simply takes them
  // all, and a negative one takes none.
  const Case cases[] = {
      {-1, Only({})},
      {0, Only({{T::PCRI, 5}, {T::MCRI, 5}})},
      {1, Only({{T::PCRI, 5}, {T::MCRI, 5}, {T::DEF, 10}, {T::MR, 10}})},
      {3, Only({{T::PCRI, 5},
                {T::MCRI, 5},
                {T::DEF, 10},
                {T::MR, 10},
                {T::DEF_P, 0.1f},
                {T::MR_P, 0.1f},
                {T::MRDC, 3}})},
      {20, Only({{T::PCRI, 5},
                 {T::MCRI, 5},
                 {T::DEF, 10},
                 {T::MR, 10},
                 {T::DEF_P, 0.1f},
                 {T::MR_P, 0.1f},
                 {T::MRDC, 3},
                 {T::ATK, 20}})},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Fields(CharacterStat::GetRelationStat(c.level, row)), c.expected) << c.level;
  }
  EXPECT_EQ(Fields(CharacterStat::GetRelationStat(3, nullptr)), Only({}));
}

TEST(CharacterStatFurniture, TheFirstMatchingTestAssigns) {
  using T = StatType;
  struct Case {
    std::vector<TableData::TableText> types;
    std::vector<float> qty;
    std::vector<float> expected;
  };
  // Names are tested by what they contain, in a fixed order: RGHP contains HP, so its 8 goes to
  // HP_P and not to RGHP. Plain HP, DEF and MR also mean percentages here, and CRI fills both
  // chances.
  const Case cases[] = {
      {{"HP", "HP", ""}, {0.1f, 0.2f, 0}, Only({{T::HP_P, 0.2f}})},  // the second, not the sum
      {{"ATK_P", "DEF", "MR"}, {1, 2, 3}, Only({{T::ATK_P, 1}, {T::DEF_P, 2}, {T::MR_P, 3}})},
      {{"DODG", "HAST", "ACC"}, {4, 5, 6}, Only({{T::DODG, 4}, {T::HAST, 5}, {T::ACC, 6}})},
      {{"CRI", "RGHP", "NONE"}, {7, 8, 9}, Only({{T::PCRI, 7}, {T::MCRI, 7}, {T::HP_P, 8}})},
  };
  for (const Case& c : cases) {
    TableData::TableData_Furnitureheroeffect row;
    // Types and quantities are parallel lists, so the quantity at index i belongs to the type at
    // index i.
    row.ParamTypeN = c.types;
    row.ParamQtyN = c.qty;
    EXPECT_EQ(Fields(CharacterStat::GetFurnitureStat(&row)), c.expected) << c.types[0];
  }
  EXPECT_EQ(Fields(CharacterStat::GetFurnitureStat(nullptr)), Only({}));
}

TEST_F(CharacterStatTables, AbilityOptions) {
  using T = StatType;
  struct Case {
    const char* option;
    float value;
    int32_t condition;
    int32_t unitLevel, signatureLevel;
    std::vector<float> expected;
  };
  // The signature options count steps as the level options do: level 5 with a step of 2 is 2
  // steps, so 0.5 x 2 = 1.0. A unit below the first step gets nothing, since 9 / 10 is 0.
  const Case cases[] = {
      {"HP_UP", 10, 0, 1, 0, Only({{T::HP, 10}})},
      {"hp_up_per", 0.1f, 0, 1, 0, Only({{T::HP_P, 0.1f}})},  // matched upper-cased
      {"ATK_UP", 5, 0, 1, 0, Only({{T::ATK, 5}})},
      {"ATK_UP_PER", 0.2f, 0, 1, 0, Only({{T::ATK_P, 0.2f}})},
      {"DEF_UP", 3, 0, 1, 0, Only({{T::DEF, 3}, {T::MR, 3}})},
      {"DEF_UP_PER", 0.3f, 0, 1, 0, Only({{T::DEF_P, 0.3f}, {T::MR_P, 0.3f}})},
      {"ACC_UP", 4, 0, 1, 0, Only({{T::ACC, 4}})},
      {"DODG_UP", 6, 0, 1, 0, Only({{T::DODG, 6}})},
      {"MP_HEAL_UP", 7, 0, 1, 0, Only({{T::MPR, 7}})},
      {"RGHP_UP", 8, 0, 1, 0, Only({{T::RGHP, 8}})},
      {"SHP_UP", 9, 0, 1, 0, Only({{T::SHP, 9}})},
      {"CRIDMG_UP", 11, 0, 1, 0, Only({{T::CRIDMG, 11}})},
      {"CRIDMG_DOWN", 12, 0, 1, 0, Only({{T::CRIDMGR, 12}})},
      {"CRIR_UP", 13, 0, 1, 0, Only({{T::PCRIR, 13}, {T::MCRIR, 13}})},
      {"CCR_UP", 14, 0, 1, 0, Only({{T::CCR, 14}})},
      // Level steps in integer division: level 59 with a step of 10 is 5 steps.
      {"LEVEL_UP_HP_UP", 2, 10, 59, 0, Only({{T::HP, 10}})},
      {"LEVEL_UP_ATK_UP", 2, 10, 9, 0, Only({})},
      {"LEVEL_UP_DEF_UP", 2, 10, 30, 0, Only({{T::DEF, 6}, {T::MR, 6}})},
      {"LEVEL_UP_HP_UP", 2, 0, 59, 0, Only({})},  // a condition of 0 gives 0
      {"SIG_LEVEL_HP_UP_PER", 0.5f, 2, 1, 5, Only({{T::HP_P, 1.0f}})},
      {"SIG_LEVEL_ATK_UP_PER", 0.5f, 2, 1, -1, Only({})},  // no signature item
      {"SIG_LEVEL_DEF_UP_PER", 0.5f, 1, 1, 3, Only({{T::DEF_P, 1.5f}, {T::MR_P, 1.5f}})},
      {"UNKNOWN_UP", 5, 0, 1, 0, Only({})},
  };
  int32_t index = 1;
  // Rows are numbered from 1 in case order, and the second loop restarts at 1 so that each case
  // asks for its own row.
  for (const Case& c : cases) Ability(index++, c.option, c.value, c.condition);
  Ability(100, "HP_UP", 50, 0, "SKILL");  // not a STAT option
  InitOk();
  index = 1;
  for (const Case& c : cases) {
    auto list = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{index++});
    EXPECT_EQ(Fields(CharacterStat::GetAbilityStat(list, c.unitLevel, c.signatureLevel)),
              c.expected)
        << c.option;
  }
  // The repeated index counts twice, so HP is 10 + 10. Index 3 adds ATK 5, while 100 is skipped
  // for its value type and 999 because it has no row. The first and third cases above must keep
  // their places for this to hold.
  auto several = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{1, 1, 3, 100, 999});
  EXPECT_EQ(Fields(CharacterStat::GetAbilityStat(several, 1, 0)), Only({{T::HP, 20}, {T::ATK, 5}}));
  // A null list and an empty one both give zeros.
  EXPECT_EQ(Fields(CharacterStat::GetAbilityStat(nullptr, 1, 0)), Only({}));
  EXPECT_EQ(Fields(CharacterStat::GetAbilityStat(std::make_shared<std::vector<int32_t>>(), 1, 0)),
            Only({}));
}

// Adds one small set of linked rows for each bonus source and calls InitOk itself, so a test just
// has to fill an SStatBonus.
class CharacterStatBonus : public CharacterStatTables {
 protected:
  void SetUp() override {
    CharacterStatTables::SetUp();
    // Eight training steps of RaiseCount 10: level 19 is group 2, individual 3, so the first
    // three steps give 30 and the rest 20.
    for (const char* contents : {"hp", "ATK", "DEF", "MR", "HP_P", "ATK_P", "DEF_P", "MR_P"}) {
      // The lower-case "hp" among the names shows that contents are matched without regard to
      // case. The order matters as well, since it decides which steps get the remainder: 19 = 2 x
      // 8 + 3.
      Training(contents, 10);
    }
    auto unit = Unit(101);
    // Resonance depends on this value: unit 101 with 4 receives it, unit 102 with 3 does not.
    unit->INITGrade = 4;
    Unit(102)->INITGrade = 3;
    // From level 30 to 31 HP grows by 100, ATK by 10, DEF by 8 and MR by 0. The resonance results
    // are built from these differences, so both rows are needed.
    Level(30, 1000, 100, 50, 40);
    Level(31, 1100, 110, 58, 40);
    sync->LevelUpStepCount = 4;
    auto relation = registrytest::AddRow(group->RelationTable);
    relation->Relation_Idx = 7;
    relation->Enable = true;
    relation->HeroN_ID = {101, 102, 103};
    // Level 0 opens just this ATK entry, and level 1 would add the HP entry. That difference lets
    // a test see which level was used.
    relation->LV1_StatType1 = "ATK";
    relation->LV1_StatQty1 = 4;
    relation->LV1_StatType2 = "HP";
    relation->LV1_StatQty2 = 40;
    // Furniture 10 gives unit 101 effect 7 at level 1 (the level-type row of level 2).
    auto furniture = registrytest::AddRow(group->FurnitureTable);
    // The effect is reached in three hops: the furniture names a level type, the level row of that
    // type names a hero and an effect id, and the effect row holds the stats. A wrong key in any
    // of them leaves the bonus at zero.
    furniture->FurnitureID = 10;
    furniture->Furniture_EffectLevelType = "A";
    auto level = registrytest::AddRow(group->FurnitureLevelTypeListTable);
    level->Furniture_LevelUpType = "A";
    level->FurnitureEffect_Level = 2;
    level->HeroEffectID = 7;
    level->HeroID = 101;
    auto effect = registrytest::AddRow(group->FurnitureHeroEffectTable);
    effect->HeroEffectID = 7;
    effect->ParamTypeN = {"ATK", "DODG", ""};
    effect->ParamQtyN = {0.05f, 2, 0};
    InitOk();
  }

  // The bonus carries the housing data as base64 text, so the raw bytes are encoded before they
  // are stored.
  static std::string Housing(std::vector<uint8_t> bytes) {
    return engine::crypto::base64_encode(bytes);
  }
};

TEST_F(CharacterStatBonus, FiveStepsInOrder) {
  using T = StatType;
  ZKShare::Define::SStatBonus bonus;
  bonus.traininglv = 19;
  const std::vector<float> training = Only({{T::HP, 30},
                                            {T::ATK, 30},
                                            {T::DEF, 30},
                                            {T::MR, 20},
                                            {T::HP_P, 20},
                                            {T::ATK_P, 20},
                                            {T::DEF_P, 20},
                                            {T::MR_P, 20}});
  EXPECT_EQ(Fields(CharacterStat::GetBonusStat(101, 30, &bonus)), training);
  // Without a bonus record the result is a zero vector.
  EXPECT_EQ(Fields(CharacterStat::GetBonusStat(101, 30, nullptr)), Only({}));

  // Relations: the first entry of the unit's relation counts, at its level.
  bonus.traininglv = 0;
  bonus.relations = std::make_shared<std::vector<Shared<ZKShare::Define::SRelationMini>>>();
  // The entry for 3 does not belong to the unit and is passed over. Of the two for 7, the first
  // has level 0 and gives ATK 4; had the later one counted, HP 40 would appear as well.
  for (auto [index, level] : {std::pair{3, 8}, {7, 0}, {7, 1}}) {
    auto entry = std::make_shared<ZKShare::Define::SRelationMini>();
    entry->index = index;
    entry->level = level;
    bonus.relations->push_back(entry);
  }
  EXPECT_EQ(Fields(CharacterStat::GetBonusStat(101, 30, &bonus)), Only({{T::ATK, 4}}));
  EXPECT_EQ(Fields(CharacterStat::GetBonusStat(104, 30, &bonus)), Only({}));  // in no relation

  // Dungeon buff, in percent.
  bonus.relations = nullptr;
  bonus.dungeonbuff = std::make_shared<ZKShare::Define::SDungeonBuff>();
  bonus.dungeonbuff->atk = 15;
  // One dungeon value raises both defences: 30 becomes 0.3 in DEF_P and in MR_P.
  bonus.dungeonbuff->def = 30;
  EXPECT_EQ(Fields(CharacterStat::GetBonusStat(101, 30, &bonus)),
            Only({{T::ATK_P, 15.0f * 0.01f}, {T::DEF_P, 30.0f * 0.01f}, {T::MR_P, 30.0f * 0.01f}}));

  // Resonance: 2 of 4 steps is e = 0.5; each stat grows by half its next-level growth times e.
  bonus.dungeonbuff = nullptr;
  // HP gains 100 x 0.5 x 0.5 = 25, ATK 2.5 and DEF 2. MR does not grow between the two levels, so
  // it stays 0.
  bonus.resonancecount = 2;
  EXPECT_EQ(Fields(CharacterStat::GetBonusStat(101, 30, &bonus)),
            Only({{T::HP, 25}, {T::ATK, 2.5f}, {T::DEF, 2}}));
  EXPECT_EQ(Fields(CharacterStat::GetBonusStat(102, 30, &bonus)), Only({}));  // INITGrade 3
  bonus.resonancecount = 3;  // float division: 0.75
  // An integer division would turn 3 / 4 into 0 and wipe out the bonus; here HP gains 37.5.
  EXPECT_EQ(CharacterStat::GetBonusStat(101, 30, &bonus).HP, 100.0f * 0.5f * 0.75f);

  // Housing: the unit's furniture effects, each once per listed effect id.
  bonus.resonancecount = 0;
  bonus.housinggroup = Housing({2, 10, 0, 1, 10, 0, 1});
  // The result is twice effect 7: 0.05 + 0.05 for attack and 2 + 2 for DODG. Effects of separate
  // entries add up, unlike repeated types inside one row. Unit 102 gets nothing because the level
  // row names hero 101.
  EXPECT_EQ(Fields(CharacterStat::GetBonusStat(101, 30, &bonus)),
            Only({{T::ATK_P, 0.1f}, {T::DODG, 4}}));
  EXPECT_EQ(Fields(CharacterStat::GetBonusStat(102, 30, &bonus)), Only({}));
}

TEST_F(CharacterStatBonus, TrainingStepPowerAndTheStatusHooks) {
  basic->ATTC_HP_COEF = 0.5f;
  basic->ATTC_ATK_COEF = 3;
  InitOk();
  // The power of a single step is that of a vector holding just its raise, so it includes the
  // constant 1. Step powers must therefore not be added up to get a total.
  EXPECT_EQ(CharacterStat::GetRaiseTrainingStatCP(StatType::HP), 6);    // 10 x 0.5 + 1
  EXPECT_EQ(CharacterStat::GetRaiseTrainingStatCP(StatType::ATK), 31);  // 10 x 3 + 1
  EXPECT_EQ(CharacterStat::GetRaiseTrainingStatCP(StatType::HP_P), 1);  // not counted
  // SPD has no training row, which gives 0, while a step whose stat carries no weight still gives
  // 1.
  EXPECT_EQ(CharacterStat::GetRaiseTrainingStatCP(StatType::SPD), 0);   // no step

  // The StatusEnvironment calls below reach the stat code through what is installed here, so this
  // has to come first.
  Battle::InstallCharacterStatServices();
  ZKShare::Define::SStatBonus bonus;
  bonus.traininglv = 8;                                          // one pass: 10 for every step
  // The constant 1 enters once for the whole vector: 5 + 30 + 1 = 36, not the 37 that adding 6 and
  // 31 would give.
  EXPECT_EQ(StatusEnvironment::BonusPower(101, 30, bonus), 36);  // 10 x 0.5 + 1 + 10 x 3
  EXPECT_EQ(StatusEnvironment::RaiseTrainingStatPower(engine::to_underlying(StatType::ATK)), 31);
  // Unknown ids yield zero vectors, whose power is the constant 1 and not 0.
  EXPECT_EQ(StatusEnvironment::BasePower(999, 1, 1, 1), 1);
  EXPECT_EQ(StatusEnvironment::EquipmentPower(999, 1, false), 1);
}

TEST_F(CharacterStatTables, ReadySmartEquipFindsABetterUnwornPiece) {
  // ATK is the one weighted stat, so comparing power comes down to comparing ATK.
  basic->ATTC_ATK_COEF = 1;
  auto worn = Equipment(1, "SWORD", 1);
  worn->ATK = 100;
  worn->AddATK = 10;
  auto weaker = Equipment(2, "SWORD", 2);
  weaker->ATK = 90;
  weaker->FactionBonusRate = 1.2f;  // 108 with the bonus
  auto otherType = Equipment(3, "AXE", 3);
  // With 500 this piece would win easily, so the false results below prove that the type is
  // checked. The SWORD for another slot does the same for the slot.
  otherType->ATK = 500;
  auto otherSlot = Equipment(4, "SWORD", 4);
  otherSlot->ATK = 500;
  otherSlot->EquipSlot = "HELMET";
  InitOk();

  // The bonus id sits on the owned piece, not on its table row, so two pieces of one kind can
  // favour different factions.
  auto piece = [](int32_t tableid, int32_t bonusid) {
    auto p = std::make_shared<ZKShare::Define::SEquip>(tableid);
    p->bonusid = bonusid;
    return p;
  };
  // The reference points at the manager's own list, so assigning to it or clearing it changes what
  // the search sees.
  auto& owned = *EquipManager::Instance()->m_liEquipList;
  owned = {piece(2, 4), piece(3, 0), piece(4, 0)};
  // Without a matching bonus the weaker sword counts with its plain 90 and loses to 100.
  EXPECT_FALSE(CharacterStat::GetReadySmartEquip(1, 0, false, 0));
  EXPECT_FALSE(CharacterStat::GetReadySmartEquip(1, 0, false, 3));  // not the piece's bonus
  EXPECT_TRUE(CharacterStat::GetReadySmartEquip(1, 0, false, 4));   // 108 beats 100
  // The level of the worn piece counts: 100 + 10 = 110 is more than the 108 of the candidate.
  EXPECT_FALSE(CharacterStat::GetReadySmartEquip(1, 1, false, 4));  // 110 at level 1
  owned.clear();
  // The same question that was answered with true above turns false once nothing is owned.
  EXPECT_FALSE(CharacterStat::GetReadySmartEquip(1, 0, false, 4));
}

}  // namespace
