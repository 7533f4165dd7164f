// The arena history's statistics text read into the ten statistics values: three parts per
// position in position order, the heroes of both sides at their slots, and the server's short,
// empty or broken texts and lists read as zeros and empty positions.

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

TEST_F(ArenaGraphView, TheTextGivesThreeNumbersPerPositionAndMissingOrBrokenPartsReadAsZero) {
  const std::vector<double> z{0, 0, 0};
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::vector<double>> numbers;
  };
  const Case cases[] = {
      {"empty", "", {z, z, z, z, z, z, z, z, z, z}},
      {"first position only", "10;20;30", {{10, 20, 30}, z, z, z, z, z, z, z, z, z}},
      {"cut inside a position", "10;20", {{10, 20, 0}, z, z, z, z, z, z, z, z, z}},
      {"no numbers", "a;b;c;1", {z, {1, 0, 0}, z, z, z, z, z, z, z, z}},
      {"empty parts", ";;5;;", {{0, 0, 5}, z, z, z, z, z, z, z, z, z}},
      {"defender's first position",
       std::string(15 * 2, ';').substr(0, 15) + "7;8;9",
       {z, z, z, z, z, {7, 8, 9}, z, z, z, z}},
      {"parts past the ten positions are ignored",
       "1;1;1;2;2;2;3;3;3;4;4;4;5;5;5;6;6;6;7;7;7;8;8;8;9;9;9;10;10;10;11;11;11",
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
      {"fractions", "1.5;0.25;2e3", {{1.5, 0.25, 2000}, z, z, z, z, z, z, z, z, z}},
  };
  for (const Case& c : cases) {
    const auto values = Helper_Hero::ReturnBattleGraphView(c.text, nullptr, nullptr);
    ASSERT_EQ(values.size(), 10u) << c.what;
    EXPECT_EQ(Numbers(values), c.numbers) << c.what;
  }
}

TEST_F(ArenaGraphView, HeroesStandAtTheirSlotsTheDefendersFiveOnAndShortListsLeaveEmptyPositions) {
  Heroes attackers =
      MakeSharedList<Shared<D::SSmallHero>>({Hero(11, 2), nullptr, Hero(11, 0, 111)});
  Heroes defenders =
      MakeSharedList<Shared<D::SSmallHero>>({Hero(21, 4), Hero(21, 5), Hero(21, -1), Hero(99, 1)});
  const auto values = Helper_Hero::ReturnBattleGraphView("1;2;3", attackers, defenders);
  struct Expect {
    int32_t unitID, factionID;
    const char* skin;
  };
  const Expect expected[] = {
      {11, 3, "knight_gold"},
      {0, 0, ""},
      {11, 3, "knight"},
      {0, 0, ""},
      {0, 0, ""},
      // defenders: slot 1 is a unit without a row, slots 5 and -1 are dropped
      {0, 0, ""},
      {99, 0, ""},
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
  EXPECT_DOUBLE_EQ(values[0]->TotalDamage, 1.0);
  // Lists that are absent or empty leave every position empty.
  for (const Heroes& none : {Heroes(), MakeSharedList<Shared<D::SSmallHero>>({})}) {
    for (const auto& v : Helper_Hero::ReturnBattleGraphView("", none, none))
      EXPECT_EQ(v->unitID, 0);
  }
}

}  // namespace
