// A recorded fight's statistics text read into statistics values: three parts per value in
// order, a broken text giving none at all, and the heroes of both sides (or the stage's enemies)
// at their positions with their shown units.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleValues.h"
#include "battle/Helper_Hero.h"
#include "support/RegistryFixture.h"
#include "support/TableGroups.h"
#include "tables/rows/UnitTables.h"

namespace {

namespace D = ZKShare::Define;
using Heroes = SharedList<Shared<D::SSmallHero>>;
using Values = Helper_Hero::BattleGraphValues;
const Heroes kNone;

// Unit 11 (faction 3, skeleton "knight"), unit 21 (faction 4, "slime") and skin 111 of unit 11
// (skeleton "knight_gold").
class ArenaGraphView : public registrytest::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    for (auto [id, faction, skeleton] :
         {std::tuple{11, 3, "knight"}, {21, 4, "slime"}, {111, 3, "knight_gold"}}) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->Index = unit->ID = id;
      unit->UnitType = "HERO";
      unit->Enable = true;
      unit->FactionID = faction;
      unit->SkeletonDataName = skeleton;
    }
    InitOk();
  }
  static Shared<D::SSmallHero> Hero(int32_t table, int32_t slot, int32_t skin = 0) {
    auto hero = std::make_shared<D::SSmallHero>();
    hero->tableid = table;
    hero->slot = slot;
    hero->skinid = skin;
    hero->grade = 12;
    hero->level = 40;
    return hero;
  }
  // Damage dealt, taken and heal of each of the ten positions.
  static std::vector<std::vector<double>> Numbers(
      const std::vector<Shared<Battle::BattleGraphValue>>& values) {
    std::vector<std::vector<double>> out;
    for (const auto& v : values) out.push_back({v->TotalDamage, v->TotalHit, v->TotalHeal});
    return out;
  }
};

TEST_F(ArenaGraphView, TheTextGivesThreeNumbersPerValueOrNothingWhenItIsBroken) {
  using N = std::vector<std::vector<double>>;
  struct Case {
    const char* what;
    std::string text;
    N numbers;
  };
  const Case cases[] = {
      {"empty", "", {}},
      {"one value", "10;20;30", {{10, 20, 30}}},
      {"fractions and exponents of the decimals", "1;0.25;2e3", {{1, 0.25, 2000}}},
      {"ten values",
       "1;1;1;2;2;2;3;3;3;4;4;4;5;5;5;6;6;6;7;7;7;8;8;8;9;9;9;10;10;10",
       {{1, 1, 1},
        {2, 2, 2},
        {3, 3, 3},
        {4, 4, 4},
        {5, 5, 5},
        {6, 6, 6},
        {7, 7, 7},
        {8, 8, 8},
        {9, 9, 9},
        {10, 10, 10}}},
      {"cut inside a value", "10;20", {}},
      {"one part too many", "10;20;30;40", {}},
      {"a word", "a;1;1", {}},
      {"an empty part", ";;5", {}},
      {"damage is an integer", "1.5;0;0", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Numbers(Helper_Hero::ReturnBattleGraphView(c.text, kNone, kNone)), c.numbers)
        << c.what;
  }
  // Values past both sides' ten are read too (no entry numbers them for a hero).
  std::string eleven;
  for (int k = 1; k <= 11; ++k) eleven += (eleven.empty() ? "" : ";") + std::to_string(k) + ";0;0";
  EXPECT_EQ(Helper_Hero::ReturnBattleGraphView(eleven, kNone, kNone).size(), 11u);
}

TEST_F(ArenaGraphView, HeroesFillTheirSlotsWithTheirShownUnitsTheOtherSideFiveOn) {
  Heroes attackers =
      MakeSharedList<Shared<D::SSmallHero>>({Hero(11, 2), nullptr, Hero(11, 0, 111)});
  Heroes defenders =
      MakeSharedList<Shared<D::SSmallHero>>({Hero(21, 4), Hero(21, 5), Hero(21, -1), Hero(99, 1)});
  std::string ten;
  for (int k = 0; k < 10; ++k) ten += (ten.empty() ? "" : ";") + std::string("1;2;3");
  const Values values = Helper_Hero::ReturnBattleGraphView(ten, attackers, defenders);
  struct Expect {
    int32_t unitID, factionID;
    const char* skin;
  };
  const Expect expected[] = {
      {111, 3, "knight_gold"},  // the skin is the shown unit
      {0, 0, ""},
      {11, 3, "knight"},
      {0, 0, ""},
      {0, 0, ""},
      // the other side: slot 1 is a unit without a row, slots 5 and -1 are dropped
      {0, 0, ""},
      {0, 0, ""},
      {0, 0, ""},
      {0, 0, ""},
      {21, 4, "slime"}};
  ASSERT_EQ(values.size(), 10u);
  for (size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(values[k]->unitID, expected[k].unitID) << k;
    EXPECT_EQ(values[k]->factionID, expected[k].factionID) << k;
    EXPECT_EQ(values[k]->skinName, expected[k].skin) << k;
    EXPECT_EQ(values[k]->level, expected[k].unitID > 0 ? 40 : 0) << k;
    EXPECT_EQ(values[k]->grade, expected[k].unitID > 0 ? 12 : 0) << k;
  }
  // A hero whose value the text does not hold fills nothing.
  const Values one = Helper_Hero::ReturnBattleGraphView("1;2;3", attackers, defenders);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0]->unitID, 111);
}

TEST_F(ArenaGraphView, FullBattleRecordsAndStageEnemiesFillTheOtherSide) {
  std::string ten;
  for (int k = 0; k < 10; ++k) ten += (ten.empty() ? "" : ";") + std::string("0;0;0");
  auto record = [](int32_t table, int32_t slot) {
    auto hero = std::make_shared<D::SBattleHero>();
    hero->tableid = table;
    hero->slot = slot;
    hero->level = 7;
    hero->grade = 3;
    return hero;
  };
  const Values full = Helper_Hero::ReturnBattleGraphView(
      ten, MakeSharedList<Shared<D::SBattleHero>>({record(11, 1)}),
      MakeSharedList<Shared<D::SBattleHero>>({record(21, 0)}));
  ASSERT_EQ(full.size(), 10u);
  EXPECT_EQ(full[1]->unitID, 11);
  EXPECT_EQ(full[5]->unitID, 21);
  EXPECT_EQ(full[5]->level, 7);

  // Stage enemies by list position: position k fills value k + 5 with its level and grade; an
  // absent entry is skipped; past value 9 there is nothing to fill.
  auto enemy = [](int32_t unit, int32_t level, int32_t grade) {
    return std::make_shared<UnitSpawnInfo>(unit, level, grade, 0, -1, 0, 1.0f, 0.0f, 1.0f, 0.0f,
                                           0.0f, 1.0f, false, nullptr, nullptr);
  };
  auto enemies =
      MakeSharedList<Shared<UnitSpawnInfo>>({enemy(21, 30, 5), nullptr, enemy(11, 31, 6),
                                             enemy(21, 1, 1), enemy(21, 1, 1), enemy(11, 9, 9)});
  const Values stage = Helper_Hero::ReturnBattleGraphView(
      ten, MakeSharedList<Shared<D::SSmallHero>>({Hero(11, 0)}), enemies);
  ASSERT_EQ(stage.size(), 10u);
  EXPECT_EQ(stage[0]->unitID, 11);
  EXPECT_EQ(stage[5]->unitID, 21);
  EXPECT_EQ(stage[5]->level, 30);
  EXPECT_EQ(stage[5]->grade, 5);
  EXPECT_EQ(stage[6]->unitID, 0);
  EXPECT_EQ(stage[7]->unitID, 11);
  EXPECT_EQ(stage[7]->grade, 6);
}

}  // namespace
