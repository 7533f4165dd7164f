/*
 * Exercises the operators of Rewards through tables of cases: addition, which returns a result and
 * a merged flag, then raising and scaling by a number. The operands come from the builders and the
 * row makers below, and AmountOf reads the result whatever its kind. Two smaller tests cover the
 * hero grade fallback and the state of a new reward.
 */
#include "tables/rewards/Rewards.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "tables/rewards/RewardBuilders.h"

namespace {

using ZKShare::Define::Currency;
using ZKShare::Define::ResetPointType;
using ZKShare::Define::Wealth;
using namespace rewardtest;

// Each call makes a separate object, so two rows with the same index are equal by key but not by
// pointer.
Shared<const TableData::TableData_Item> ItemRow(int32_t index) {
  auto row = std::make_shared<TableData::TableData_Item>();
  row->Index = index;
  return row;
}

Shared<const TableData::TableData_Equipment> EquipRow(int32_t index) {
  auto row = std::make_shared<TableData::TableData_Equipment>();
  row->Index = index;
  return row;
}

// Furniture is keyed by FurnitureID, not by Index as the other rows are.
Shared<const TableData::TableData_Furniture> FurnitureRow(int32_t id) {
  auto row = std::make_shared<TableData::TableData_Furniture>();
  row->FurnitureID = id;
  return row;
}

// Index and ID get the same number; initGrade is what Grade() returns while the reward's own grade
// is 0.
Shared<const TableData::TableData_Unitbase> UnitRow(int32_t index, int32_t initGrade) {
  auto row = std::make_shared<TableData::TableData_Unitbase>();
  row->Index = index;
  row->ID = index;
  row->INITGrade = initGrade;
  return row;
}

// Which pairs are the same reward, and what the merge leaves.
TEST(Rewards, AdditionMergesOnlyTheSameReward) {
  const auto itemA = ItemRow(1001);
  // Both hero operands share this row, so their refusal to merge cannot come from differing rows.
  const auto hero = UnitRow(101, 5);
  struct Case {
    const char* name;
    Rewards a;
    Rewards b;
    // When false, the result is expected to keep the left operand's amount: gold 100 plus crystal
    // 50 gives 100.
    bool merged;
    int64_t amount;  // of the result
  };
  // Amounts are summed with their sign and not held at zero: vip 1 plus -3 gives -2. The equip
  // without a row is paired with a row of index 0, so a missing row must not pass for index 0.
  const Case cases[] = {
      {"gold + gold", Gold(100), Gold(50), true, 150},
      {"gold + crystal", Gold(100), Gold(50, Currency::CRYSTAL), false, 100},
      {"gold + item (other kind)", Gold(100), Item(itemA, 5), false, 100},
      {"item + same item, other row object", Item(itemA, 3), Item(ItemRow(1001), 4), true, 7},
      {"item + other item", Item(itemA, 3), Item(ItemRow(1002), 4), false, 3},
      {"equip + same equip", Equip(EquipRow(7), 1), Equip(EquipRow(7), 1), true, 2},
      {"equip + other equip", Equip(EquipRow(7), 1), Equip(EquipRow(8), 1), false, 1},
      {"exp + exp", UserExp(30), UserExp(20), true, 50},
      {"vip + vip", VipPoint(1), VipPoint(-3), true, -2},
      {"exp + vip", UserExp(30), VipPoint(20), false, 30},
      {"reset point, same type", ResetPoint(ResetPointType::ROYALEXP, 2),
       ResetPoint(ResetPointType::ROYALEXP, 5), true, 7},
      {"reset point, other type", ResetPoint(ResetPointType::ROYALEXP, 2),
       ResetPoint(ResetPointType::BATTLEEXP, 5), false, 2},
      {"dungeon item, same id", DungeonItem(4, 1), DungeonItem(4, 2), true, 3},
      {"dungeon item, other id", DungeonItem(4, 1), DungeonItem(5, 2), false, 1},
      {"furniture, same id", Furniture(FurnitureRow(9), 1), Furniture(FurnitureRow(9), 1), true, 2},
      {"furniture, other id", Furniture(FurnitureRow(9), 1), Furniture(FurnitureRow(8), 1), false,
       1},
      {"hero + same hero", Hero(hero), Hero(hero), false, 1},
      {"skin + skin", Skin(), Skin(), false, 1},
      {"artifact + artifact", Artifact(), Artifact(), false, 1},
      {"frame + frame", Frame(), Frame(), false, 1},
      // Rewards that lost their row cannot be told apart, so they are never summed.
      {"item without row + item", Item(nullptr, 3), Item(itemA, 4), false, 3},
      {"item + item without row", Item(itemA, 3), Item(nullptr, 4), false, 3},
      {"items without rows", Item(nullptr, 3), Item(nullptr, 4), false, 3},
      {"equip without row", Equip(nullptr, 1), Equip(EquipRow(0), 1), false, 1},
      {"furniture without rows", Furniture(nullptr, 1), Furniture(nullptr, 1), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Copied before the addition, to have an amount to compare the operand with afterwards.
    const Rewards a = c.a;
    const auto [sum, merged] = c.a + c.b;
    EXPECT_EQ(merged, c.merged);
    // Holds for refused pairs too: exp plus vip stays exp.
    EXPECT_EQ(sum.wealth, c.a.wealth);
    EXPECT_EQ(AmountOf(sum), c.amount);
    // The operands stay as they were.
    EXPECT_EQ(AmountOf(c.a), AmountOf(a));
  }
  // The sum keeps the first reward's row and key.
  const auto [sum, merged] = Item(itemA, 3) + Item(ItemRow(1001), 4);
  // Without a merge the result would hold the first row anyway, so the next check would prove
  // nothing.
  ASSERT_TRUE(merged);
  // Compares pointers: the second operand has its own row with index 1001, so an equal index would
  // not be enough.
  EXPECT_EQ(sum.Item.tItem, itemA);
}

// Raising and scaling touch the counted kinds only, and never the operand.
TEST(Rewards, RaisingAndScalingApplyToCountedKinds) {
  struct Case {
    const char* name;
    Rewards r;
    int64_t plus2;   // r + 2
    int64_t times4;  // r * 4
  };
  // Heroes, skins, artifacts and frames stay at 1 under both operators. Unlike addition, these
  // need no row: an item without one goes from 3 to 5 and to 12.
  const Case cases[] = {
      {"gold", Gold(100), 102, 400},
      {"item", Item(ItemRow(1), 3), 5, 12},
      {"equip", Equip(EquipRow(1), 1), 3, 4},
      {"exp", UserExp(10), 12, 40},
      {"vip", VipPoint(10), 12, 40},
      {"reset point", ResetPoint(ResetPointType::DAILYQUESTPOINT, 5), 7, 20},
      {"dungeon item", DungeonItem(1, 5), 7, 20},
      {"furniture", Furniture(FurnitureRow(1), 1), 3, 4},
      {"item without row", Item(nullptr, 3), 5, 12},
      {"hero", Hero(UnitRow(1, 1)), 1, 1},
      {"skin", Skin(), 1, 1},
      {"artifact", Artifact(), 1, 1},
      {"frame", Frame(), 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int64_t before = AmountOf(c.r);
    EXPECT_EQ(AmountOf(c.r + 2), c.plus2);
    EXPECT_EQ(AmountOf(c.r * 4), c.times4);
    // The 64-bit factor selects the other overload, which must agree with the int one.
    EXPECT_EQ(AmountOf(c.r * int64_t{4}), c.times4);
    EXPECT_EQ(AmountOf(c.r), before);
  }
  // The 32-bit forms widen with their sign; the product is 64-bit.
  EXPECT_EQ(AmountOf(Gold(100) + -30), 70);
  EXPECT_EQ(AmountOf(Gold(3) * -2), -6);
  // The factor fits in 32 bits but the product does not, so multiplying in 32 bits would lose the
  // upper part.
  EXPECT_EQ(AmountOf(Gold(2000000000) * 3), 6000000000);
  // Here the factor itself is beyond 32 bits, so it has to arrive through the 64-bit overload.
  EXPECT_EQ(AmountOf(Gold(2) * int64_t{5000000000}), 10000000000);
  // Beyond 64 bits the amount wraps instead of being undefined.
  EXPECT_EQ(AmountOf(Gold(std::numeric_limits<int64_t>::max()) + 1),
            std::numeric_limits<int64_t>::min());
}

// Grade 0 means no explicit grade. The unit starts at 5, setting 7 overrides it, and setting 0
// brings 5 back.
TEST(Rewards, HeroGradeFallsBackToTheUnitsStartingGrade) {
  Rewards r = Hero(UnitRow(101, 5));
  EXPECT_EQ(r.Hero.Grade(), 5);
  r.Hero.SetGrade(7);
  EXPECT_EQ(r.Hero.Grade(), 7);
  // Reads the raw field, to show that SetGrade stores the value there.
  EXPECT_EQ(r.Hero.grade, 7);
  r.Hero.SetGrade(0);
  EXPECT_EQ(r.Hero.Grade(), 5);
  // Without an explicit grade and without the unit row there is no grade to show.
  EXPECT_EQ(Hero(nullptr).Hero.Grade(), 0);
  // An explicit grade is returned without consulting the row, so a missing unit does not matter.
  EXPECT_EQ(Hero(nullptr, 3).Hero.Grade(), 3);
}

// A new reward is an empty currency reward: every part empty, enumerations at their first member.
TEST(Rewards, ANewRewardIsEmpty) {
  const Rewards r;
  EXPECT_EQ(r.wealth, Wealth::CURRENCY);
  EXPECT_EQ(r.Currency.CurrencyType, Currency::GOLD);
  EXPECT_EQ(r.ResetPoint.PointType, ResetPointType::DAILYQUESTPOINT);
  EXPECT_EQ(r.Item.tItem, nullptr);
  EXPECT_EQ(r.Hero.tUnit, nullptr);
  EXPECT_EQ(r.Hero.grade, 0);
  // The kind is CURRENCY, so this reads the currency amount; the amounts of the other parts are
  // not checked here.
  EXPECT_EQ(AmountOf(r), 0);
}

}  // namespace
