/*
 * Exercises a record of fourteen 64-bit amounts: access by kind, arithmetic on values and on
 * shared handles, summing a list, and JSON. Whole records are compared through arrays of all
 * amounts, so a stray change in another field is caught as well. The operations treat extremes
 * differently: subtraction floors at zero, plain addition wraps, and the list sum fails on
 * overflow.
 */
#include "model/define/SCurrency.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/io/json.h"

namespace ZKShare::Define {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The fourteen amounts in field order.
std::array<int64_t, 14> Amounts(const SCurrency& c) {
  // The order has to match the fourteen-value constructor and the JSON order. A field left out
  // here would escape most checks in this file.
  return {c.gold,     c.star,      c.heroexp,   c.fship,     c.crystal,     c.dismiss,  c.herocard,
          c.mazecoin, c.guildcoin, c.arenacoin, c.worldcoin, c.dungeoncoin, c.pvecoin1, c.pvecoin2};
}

SCurrency Gold(int64_t gold) {
  SCurrency c;
  c.gold = gold;
  return c;
}

TEST(SCurrency, KindsMapToTheirFields) {
  // Pairs a kind with a pointer to the member it should reach, so the loop can read the field
  // directly and compare it with access by kind.
  struct Case {
    Currency type;
    int64_t SCurrency::*field;
  };
  const Case cases[] = {
      {Currency::GOLD, &SCurrency::gold},
      {Currency::STAR, &SCurrency::star},
      {Currency::FSHIP, &SCurrency::fship},
      {Currency::CRYSTAL, &SCurrency::crystal},
      {Currency::HERO_EXP, &SCurrency::heroexp},
      {Currency::DISMISS, &SCurrency::dismiss},
      {Currency::HEROCARD, &SCurrency::herocard},
      {Currency::MAZECOIN, &SCurrency::mazecoin},
      {Currency::GUILDCOIN, &SCurrency::guildcoin},
      {Currency::ARENACOIN, &SCurrency::arenacoin},
      {Currency::WORLDCOIN, &SCurrency::worldcoin},
      {Currency::DUNGEONCOIN, &SCurrency::dungeoncoin},
      {Currency::PVECOIN1, &SCurrency::pvecoin1},
      {Currency::PVECOIN2, &SCurrency::pvecoin2},
  };
  for (const Case& c : cases) {
    SCurrency bag;
    // 5 and then -2 leave 3, which shows that Add accepts negative amounts and accumulates instead
    // of overwriting.
    ASSERT_TRUE(bag.Add(c.type, 5).ok());
    ASSERT_TRUE(bag.Add(c.type, -2).ok());
    EXPECT_EQ(bag.*c.field, 3) << engine::enum_name(c.type);
    EXPECT_EQ(bag.GetAmount(c.type).value(), 3) << engine::enum_name(c.type);
    // Only that field changed.
    bag.*c.field = 0;
    EXPECT_TRUE(bag.IsEmpty()) << engine::enum_name(c.type);
  }
  // The fourteen-value constructor follows field order: hero experience third, fship fourth.
  const SCurrency ordered(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14);
  EXPECT_EQ(ordered.GetAmount(Currency::HERO_EXP).value(), 3);
  EXPECT_EQ(ordered.GetAmount(Currency::FSHIP).value(), 4);
  EXPECT_EQ(ordered.GetAmount(Currency::CRYSTAL).value(), 5);
}

TEST(SCurrency, KindsOutsideTheFourteenFail) {
  // These raw numbers match no kind; 14 would be the index after fourteen kinds counted from zero.
  // Add and GetAmount both fail, each with its own message, and a failed Add leaves the bag as it
  // was.
  for (int32_t raw : {-1, 14, 1000}) {
    SCurrency bag = Gold(7);
    const auto added = bag.Add(static_cast<Currency>(raw), 5);
    ASSERT_FALSE(added.ok()) << raw;
    EXPECT_EQ(added.error().message, "Currency Type Error");
    EXPECT_EQ(Amounts(bag), Amounts(Gold(7)));  // nothing changed
    const auto amount = bag.GetAmount(static_cast<Currency>(raw));
    ASSERT_FALSE(amount.ok()) << raw;
    EXPECT_EQ(amount.error().message, "Currency Type2 Error");
  }
}

TEST(SCurrency, EmptyMeansAllZero) {
  EXPECT_TRUE(SCurrency().IsEmpty());
  SCurrency bag;
  // Emptiness means every amount is exactly zero, so a negative amount counts as content. The last
  // field is used so that a check that stops early would be noticed.
  bag.pvecoin2 = -1;
  EXPECT_FALSE(bag.IsEmpty());
}

TEST(SCurrency, ArithmeticOnPresentRecords) {
  struct Case {
    const char* what;
    SCurrency result;
    SCurrency expected;
  };
  SCurrency wallet = Gold(100);
  SCurrency cost = Gold(150);
  cost.crystal = 3;
  // Negative amounts in the second and last fields tell the operators apart: subtraction lifts
  // them to 0 even when nothing is taken away, while scaling keeps or flips their sign.
  SCurrency mixed(1, -2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -14);
  // Worked rows: gold 100 - 150 and crystal 0 - 3 both end at 0. Adding 1 to the largest amount
  // gives the smallest one. 3000000000 * 4 must be computed in 64 bits to reach 12000000000.
  const Case cases[] = {
      {"cost above the wallet leaves 0", wallet - cost, SCurrency()},
      {"subtraction per field", SCurrency(10, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1) - Gold(4),
       SCurrency(6, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1)},
      {"negative left amount floors at 0", mixed - SCurrency(),
       SCurrency(1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)},
      {"addition", wallet + cost,
       [] {
         SCurrency c = Gold(250);
         c.crystal = 3;
         return c;
       }()},
      {"addition wraps", Gold(kMax) + Gold(1), Gold(kMin)},
      {"scale by 0", mixed * 0, SCurrency()},
      {"scale by -1", mixed * -1, SCurrency(-1, 2, -3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14)},
      {"scale by 3", mixed * 3, SCurrency(3, -6, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -42)},
      {"scale widens the factor", Gold(3'000'000'000) * 4, Gold(12'000'000'000)},
  };
  for (const Case& c : cases) EXPECT_EQ(Amounts(c.result), Amounts(c.expected)) << c.what;
}

TEST(SCurrency, AbsentOperands) {
  const Shared<SCurrency> none;
  const auto wallet = std::make_shared<SCurrency>(Gold(100));
  const auto cost = std::make_shared<SCurrency>(Gold(30));

  // A null handle on the left of a minus gives null whatever is on the right, and scaling null
  // gives null. Only addition can turn a null left operand into a record.
  EXPECT_EQ(none + none, nullptr);
  EXPECT_EQ(none - wallet, nullptr);
  EXPECT_EQ(none - none, nullptr);
  EXPECT_EQ(none * 3, nullptr);

  // A copy, never the operand itself.
  for (const Shared<SCurrency>& copy : {none + wallet, wallet + none, wallet - none}) {
    // The copy must be a separate record, otherwise changing the result would change the wallet
    // too.
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, wallet);
    EXPECT_EQ(copy->gold, 100);
  }
  const Shared<SCurrency> left = wallet - cost;
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->gold, 70);
  EXPECT_EQ(wallet->gold, 100);  // operands unchanged
  EXPECT_EQ((wallet * 2)->gold, 200);
}

TEST(SCurrency, SumOfAList) {
  // Only gold differs from the second record in the sum: 5 + 1 = 6.
  auto list = MakeSharedList<Shared<SCurrency>>(
      {std::make_shared<SCurrency>(Gold(5)),
       std::make_shared<SCurrency>(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14)});
  const auto sum = SCurrency::Create(list);
  ASSERT_TRUE(sum.ok());
  EXPECT_EQ(Amounts(*sum), Amounts(SCurrency(6, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14)));

  // An empty list is valid and sums to an all-zero record, whereas a null list or a null entry is
  // an error.
  const auto empty = SCurrency::Create(MakeSharedList<Shared<SCurrency>>());
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty->IsEmpty());

  EXPECT_FALSE(SCurrency::Create(nullptr).ok());
  EXPECT_FALSE(
      SCurrency::Create(MakeSharedList<Shared<SCurrency>>({std::make_shared<SCurrency>(), nullptr}))
          .ok());
  // The sum reports overflow instead of wrapping.
  EXPECT_FALSE(
      SCurrency::Create(MakeSharedList<Shared<SCurrency>>({std::make_shared<SCurrency>(Gold(kMax)),
                                                           std::make_shared<SCurrency>(Gold(1))}))
          .ok());
}

TEST(SCurrency, Json) {
  const auto decoded =
      engine::json::decode<SCurrency>(R"({"gold":12,"heroexp":5000000000,"fship":3})");
  ASSERT_TRUE(decoded.ok());
  // Keys missing from the input leave their amounts at 0. heroexp holds 5000000000, which needs 64
  // bits.
  EXPECT_EQ(Amounts(*decoded),
            Amounts(SCurrency(12, 0, 5'000'000'000, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)));
  // The encoder writes all amounts in field order, with fship after heroexp.
  EXPECT_EQ(engine::json::encode(SCurrency(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14)),
            R"({"gold":1,"star":2,"heroexp":3,"fship":4,"crystal":5,"dismiss":6,"herocard":7,)"
            R"("mazecoin":8,"guildcoin":9,"arenacoin":10,"worldcoin":11,"dungeoncoin":12,)"
            R"("pvecoin1":13,"pvecoin2":14})");
}

}  // namespace
}  // namespace ZKShare::Define
