// The published chances of a summon: the drop pattern's quote-aware grade split and number reads,
// the wish list read (complete or inactive), and a grade's heroes with their table chances, the
// equal share, the wish raise that keeps the total, the element filter and a grade without heroes.

#include "content/gacha/GachaRates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "GachaRows.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

using Texts = std::vector<std::string>;
using Ids = std::vector<int32_t>;

TEST(GachaRatesTexts, GradesSplitAtCommasOutsideQuotesAndPiecesThatAreNoNumberRead0) {
  struct Case {
    const char* text;
    Texts pieces;
  };
  const Case cases[] = {
      {"0,2,3", {"0", "2", "3"}},
      {"1,\"2,3\",4", {"1", "\"2,3\"", "4"}},
      {"\"a,b\"", {"\"a,b\""}},
      {"", {""}},
      {",,", {"", "", ""}},
      {"1,\"2", {"1,\"2"}},  // an odd quote: no comma before it splits
      {"\"x\",\"y\"", {"\"x\"", "\"y\""}},
  };
  for (const Case& c : cases) EXPECT_EQ(GachaRates::SplitOutsideQuotes(c.text), c.pieces) << c.text;

  struct Number {
    const char* piece;
    int32_t grade;
    float percent;
  };
  const Number numbers[] = {
      {"3", 3, 3.0f}, {" 4 ", 4, 4.0f}, {"12.5", 0, 12.5f}, {"\"2,3\"", 0, 0.0f},
      {"", 0, 0.0f},  {"x", 0, 0.0f},   {"-1", -1, -1.0f},  {"99999999999", 0, 99999999999.0f}};
  for (const Number& n : numbers) {
    EXPECT_EQ(GachaRates::ReadGrade(n.piece), n.grade) << n.piece;
    EXPECT_FLOAT_EQ(GachaRates::ReadPercent(n.piece), n.percent) << n.piece;
  }
}

TEST(GachaRatesTexts, TheWishListCountsOnlyWhenEverySlotHoldsAHero) {
  const Texts full{"1;2;3;4;5", "6;7;8;9;10", "11;12;13;14;15", "16;17;18;19;20"};
  ASSERT_TRUE(GachaRates::ReadWishIds(full).has_value());
  EXPECT_EQ(GachaRates::ReadWishIds(full)->size(), 20u);
  Texts oneEmpty = full;
  oneEmpty[2] = "11;;13;14;15";
  EXPECT_FALSE(GachaRates::ReadWishIds(oneEmpty).has_value());
  Texts word = full;
  word[0] = "1;2;x;4;5";
  EXPECT_FALSE(GachaRates::ReadWishIds(word).has_value());
  EXPECT_FALSE(GachaRates::ReadWishIds({"1;2;3"}).has_value());  // fewer than 20
  EXPECT_FALSE(GachaRates::ReadWishIds({}).has_value());
}

class GachaRatesTest : public testsupport::SingletonWorld {
 protected:
  // Ten grade-4 heroes 401..410 of elements 1 and 2 in turn, at 0.5% in column 2 and 9% in
  // column 3; two grade-2 heroes 201, 202.
  void SetUp() override {
    SingletonWorld::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto add = [&group](int32_t id, int32_t grade, int32_t faction) {
      auto chance = gachatest::AddRateHero(*group, id, grade, faction);
      chance->UnitDropPercent2 = 0.5f;
      chance->UnitDropPercent3 = 9.0f;
    };
    for (int32_t i = 0; i < 10; ++i) add(401 + i, 4, 1 + i % 2);
    add(201, 2, 1);
    add(202, 2, 2);
    auto orphan = registrytest::AddRow(group->GachaUnitPercentTable);  // no unit row
    orphan->Index = 999;
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  static std::vector<float> Chances(const GachaRates::Section& s) {
    std::vector<float> out;
    for (const auto& h : s.heroes) out.push_back(h.percent);
    return out;
  }
  // A full wish list whose ids are `wished` followed by ids of no hero.
  static std::optional<Ids> Wishes(Ids wished) {
    while (wished.size() < 20) wished.push_back(9000 + static_cast<int32_t>(wished.size()));
    return wished;
  }
};

TEST_F(GachaRatesTest, WishedHeroesCountDoubleAndTheSectionKeepsItsTotal) {
  struct Case {
    const char* what;
    const char* column;
    bool table;
    int32_t faction;
    std::optional<Ids> wishes;
    size_t heroes;
    float wished, other;  // the chances of hero 401 and of hero 402
  };
  const Case cases[] = {
      {"no wish list: table chances", "UnitDropPercent2", true, 0, std::nullopt, 10, 0.5f, 0.5f},
      {"two wished of ten", "UnitDropPercent2", true, 0, Wishes({401, 403}), 10, 5.0f / 6.0f,
       5.0f / 12.0f},
      {"equal shares", "UnitDropPercent3", false, 0, std::nullopt, 10, 0.5f, 0.5f},
      {"a column it does not name", "Nothing", true, 0, std::nullopt, 10, 0.0f, 0.0f},
      // Element 1 only: five heroes, 401 wished; 402 is of element 2 and not listed.
      {"the element filter", "UnitDropPercent2", false, 1, Wishes({401, 402}), 5, 5.0f / 3.0f,
       5.0f / 6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GachaRates::Section s =
        GachaRates::MakeSection(4, 5.0f, c.column, c.table, c.faction, c.wishes);
    ASSERT_EQ(s.heroes.size(), c.heroes);
    EXPECT_EQ(s.heroes[0].unitId, 401);
    EXPECT_NEAR(s.heroes[0].percent, c.wished, 1e-5f);
    EXPECT_NEAR(s.heroes[1].percent, c.other, 1e-5f);
    if (c.wishes && c.table) {
      float total = 0;
      for (float p : Chances(s)) total += p;
      EXPECT_NEAR(total, 5.0f, 1e-4f);
    }
  }
}

TEST_F(GachaRatesTest, AGradeWithoutHeroesListsNoneAndTheSlimeGradeNeedsNoRows) {
  const GachaRates::Section none =
      GachaRates::MakeSection(5, 10.0f, "UnitDropPercent2", true, 0, Wishes({}));
  EXPECT_TRUE(none.heroes.empty());
  EXPECT_EQ(none.wishPercent, 1.0f);
  EXPECT_EQ(none.defaultPercent, 0.0f);
  const GachaRates::Section slime =
      GachaRates::MakeSection(0, 80.0f, "UnitDropPercent2", true, 0, std::nullopt);
  EXPECT_TRUE(slime.heroes.empty());
  EXPECT_EQ(slime.percent, 80.0f);
  const GachaRates::Section rare =
      GachaRates::MakeSection(2, 15.0f, "UnitDropPercent2", false, 0, std::nullopt);
  EXPECT_EQ(Chances(rare), (std::vector<float>{7.5f, 7.5f}));
}

}  // namespace
