/*
 * Pins down how the Utils helpers treat enum texts, flag sets, rounding, tolerant comparison, a
 * countdown, field lookup by name and list clearing. The enums and the row type declared first
 * supply the names and values that the enum, flag and lookup tests pass to those helpers. The
 * tests share these types but no objects, so they can run in any order. Within the flag and
 * countdown tests each call builds on the value left by the one before.
 */
#include "core/Utils.h"

#include <gtest/gtest.h>

#include <limits>

namespace ut {

// The kinds of owned things, as the server numbers them.
// clang-format off
#define UT_ENUM_Wealth(X)                                                              \
  X(CURRENCY, 0) X(ITEM, 1) X(HERO, 2) X(EQUIP, 3) X(USEREXP, 4) X(VIPPOINT, 5)        \
  X(RESETPOINT, 6) X(SKIN, 7) X(ARTIFACT, 8) X(DUNGEONITEM, 9) X(FRAME, 10) X(FURNITURE, 11)
// clang-format on
ENGINE_ENUM(Wealth, int32_t, UT_ENUM_Wealth)

#define UT_ENUM_CharacterFlag(X) \
  X(NONE, 0) X(PLAYER, 1) X(DEATH, 2) X(MAIN_IDLE, 4) X(IGNORE_DEF, 3)
ENGINE_ENUM(CharacterFlag, int32_t, UT_ENUM_CharacterFlag)

#define UT_ENUM_Small(X) X(Low, 0) X(High, 200)
ENGINE_ENUM(Small, uint8_t, UT_ENUM_Small)

#define UT_FIELDS_Row(F, W) F(int32_t, GradeA, 0) F(int32_t, GradeS, 0) F(float, Rate, 0.0f)
struct Row {
  ENGINE_FIELDS(Row, UT_FIELDS_Row)
};

// CURRENCY is the fallback here, so a row that expects it shows the text was rejected. One bad
// piece rejects the whole list: "ITEM,Nope" does not give ITEM.
TEST(UtilsParseEnum, TextsToMembers) {
  struct Case {
    const char* text;
    Wealth expected;
  };
  // The or-ed rows work on values: ITEM (1) with HERO (2) gives 3, and ITEM (1) with SKIN (7)
  // gives 7, the value of SKIN itself.
  const Case cases[] = {
      {"ITEM", Wealth::ITEM},
      {"item", Wealth::CURRENCY},
      {" ITEM ", Wealth::ITEM},
      {"7", Wealth::SKIN},
      {"99", static_cast<Wealth>(99)},  // a number is accepted without a member
      {"-3", static_cast<Wealth>(-3)},
      {"+2", Wealth::HERO},
      {"", Wealth::CURRENCY},
      {"   ", Wealth::CURRENCY},
      {"ITEM,HERO", static_cast<Wealth>(3)},  // names are or-ed
      {"ITEM , SKIN", static_cast<Wealth>(7)},
      {"ITEM,Nope", Wealth::CURRENCY},
      {"ITEM,", Wealth::CURRENCY},
      {"12abc", Wealth::CURRENCY},
      {"99999999999", Wealth::CURRENCY},  // beyond the underlying type
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::ParseEnum(c.text, Wealth::CURRENCY), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(Utils::ParseEnum_Upper("item", Wealth::CURRENCY), Wealth::ITEM);
  // Cut down to eight bits, 300 would become 44, so Low can only be the fallback.
  EXPECT_EQ(Utils::ParseEnum("300", Small::Low), Small::Low);  // does not fit uint8_t
  EXPECT_EQ(Utils::ParseEnum("200", Small::Low), Small::High);
  // The fallback is High this time; a wrapped -1 would be 255, not 200.
  EXPECT_EQ(Utils::ParseEnum("-1", Small::High), Small::High);
}

// Stricter than ParseEnum, which accepts " ITEM", "1" and "ITEM,HERO".
TEST(UtilsParseEnum, IsDefinedIsExact) {
  EXPECT_TRUE(Utils::IsDefinedEnum<Wealth>("ITEM"));
  for (const char* t : {"Item", "1", " ITEM", "ITEM,HERO", ""}) {
    EXPECT_FALSE(Utils::IsDefinedEnum<Wealth>(t)) << t;
  }
}

TEST(UtilsParseEnum, ListsGoByAscendingValue) {
  const auto names = Utils::ToListEnum<CharacterFlag>();
  // IGNORE_DEF (3) is declared after MAIN_IDLE (4) but listed before it.
  EXPECT_EQ(names,
            (std::vector<std::string>{"NONE", "PLAYER", "DEATH", "IGNORE_DEF", "MAIN_IDLE"}));
  const auto dict = Utils::ToDictionaryEnum(Wealth::ITEM);
  // The argument ITEM only selects the enum: all twelve members come back. A new Wealth member
  // changes this count, and one numbered 12 would break the GetEnum check below.
  ASSERT_EQ(dict.size(), 12u);
  EXPECT_EQ(dict.begin()->first, "CURRENCY");
  EXPECT_EQ(*dict.find("FURNITURE"), Wealth::FURNITURE);
  EXPECT_EQ(Utils::GetEnum<Wealth>(7), Wealth::SKIN);
  EXPECT_EQ(Utils::GetEnum<Wealth>(12), std::nullopt);
}

TEST(UtilsFlags, SetClearAndCompare) {
  using F = CharacterFlag;
  F flag = F::NONE;
  EXPECT_TRUE(Utils::FlagEquals(flag, F::NONE));  // compare 0 is always true
  Utils::SetFlag(flag, F::PLAYER, true);
  Utils::SetFlag(flag, F::DEATH, true);
  EXPECT_TRUE(Utils::FlagEquals(flag, F::PLAYER));
  Utils::SetFlag(flag, F::PLAYER, true);  // already set: unchanged
  EXPECT_EQ(flag, static_cast<F>(3));
  Utils::SetFlag(flag, F::MAIN_IDLE, false);  // not set: unchanged
  EXPECT_EQ(flag, static_cast<F>(3));
  Utils::SetFlag(flag, F::DEATH, false);
  EXPECT_EQ(flag, F::PLAYER);
  // Every bit of the compared value must be set: 1 & 3 is 1, not 3.
  EXPECT_FALSE(Utils::FlagEquals(flag, static_cast<F>(3)));
  // A composite value is added when only part of it is set: PLAYER (1) + IGNORE_DEF (3) = 4.
  Utils::SetFlag(flag, F::IGNORE_DEF, true);
  // A bitwise or would have given 3 here.
  EXPECT_EQ(flag, F::MAIN_IDLE);
  Utils::ClearFlag(flag);
  EXPECT_EQ(flag, F::NONE);
}

TEST(UtilsRounding, HalvesGoToEven) {
  struct Case {
    float in;
    int32_t expected;
  };
  const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2}, {3.5f, 4},
                        {-1.5f, -2}, {-2.5f, -2}, {2.6f, 3}, {-0.4f, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Utils::GetRoundInt(c.in), c.expected) << c.in;
    EXPECT_EQ(Utils::ToInt(c.in), c.expected) << c.in;
    EXPECT_EQ(Utils::ToLong(static_cast<double>(c.in)), c.expected) << c.in;
    // -0.4 may round to negative zero, which still compares equal to 0.
    EXPECT_EQ(Utils::GetRound(c.in), static_cast<float>(c.expected)) << c.in;
  }
  // Out of range and NaN give the smallest integer instead of undefined behaviour.
  EXPECT_EQ(Utils::ToInt(3e10f), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(Utils::ToInt(std::numeric_limits<float>::quiet_NaN()),
            std::numeric_limits<int32_t>::min());
}

TEST(UtilsCompare, ToleranceIsStrict) {
  EXPECT_TRUE(Utils::IsEqual(1.0f, 1.00005f));
  EXPECT_FALSE(Utils::IsEqual(1.0f, 1.0002f));
  EXPECT_TRUE(Utils::IsEqualOrLarge(2.0f, 1.0f));
  // The left side is smaller, but by less than the tolerance, so it counts as equal.
  EXPECT_TRUE(Utils::IsEqualOrLarge(1.0f, 1.00005f));
  EXPECT_FALSE(Utils::IsEqualOrLarge(1.0f, 2.0f));
  EXPECT_TRUE(Utils::IsEqualOrSmall(1.0f, 2.0f));
  EXPECT_FALSE(Utils::IsEqualOrSmall(2.0f, 1.0f));
}

TEST(UtilsCooltime, FiresOnceUntilRearmed) {
  // 0.5 falls to 0.2, then to about -0.1. The call that crosses zero still returns false; the next
  // one fires.
  float c = 0.5f;
  EXPECT_FALSE(Utils::CheckCooltime(c, 0.3f));
  EXPECT_FALSE(Utils::CheckCooltime(c, 0.3f));
  EXPECT_NEAR(c, -0.1f, 1e-6f);
  EXPECT_TRUE(Utils::CheckCooltime(c, 0.3f));
  EXPECT_FALSE(Utils::CheckCooltime(c, 0.3f));
  EXPECT_FALSE(Utils::CheckCooltime(c, 0.3f));
  c = 0.1f;  // re-armed
  EXPECT_FALSE(Utils::CheckCooltime(c, 0.3f));
  EXPECT_TRUE(Utils::CheckCooltime(c, 0.3f));
}

TEST(UtilsReflection, ReadsOnlyKnownFieldsOfTheRightType) {
  Row r;
  r.GradeS = 42;
  r.Rate = 1.5f;
  EXPECT_EQ(Utils::GetReflection<int32_t>(r, "GradeS"), 42);
  EXPECT_EQ(Utils::GetReflection<float>(r, "Rate"), 1.5f);
  EXPECT_EQ(Utils::GetReflection<int32_t>(r, "GradeSS"), std::nullopt);
  // A float field asked for as an integer gives nothing rather than a converted 1.
  EXPECT_EQ(Utils::GetReflection<int32_t>(r, "Rate"), std::nullopt);
}

TEST(UtilsSafeClear, EmptiesTheSameListOrMakesOne) {
  auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2});
  auto same = Utils::SafeClear(list);
  // Pointers are compared, not contents: other holders of the list see it emptied too.
  EXPECT_EQ(same, list);
  EXPECT_TRUE(list->empty());
  // The element type is spelled out because nullptr gives nothing to deduce it from.
  auto fresh = Utils::SafeClear<int>(nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->empty());
}

}  // namespace ut
