// The run game's picker rules: the best copy of each hero kind without the kinds above 900, a
// resting kind's seconds around the whole seconds and zero, and the default runner; and the
// resonance picker's heroes by mode and top five.

#include "content/heroes/HeroPickerRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "HeroFixture.h"
#include "content/heroes/ResonanceRules.h"

namespace {

using namespace herotest;
using HeroPickerRules::RunnerRow;

// Reduces a result list to its ids in list order, so the comparisons below check the order as well
// as the members.
std::vector<int32_t> HeroIds(const std::vector<Shared<D::SHero>>& list) {
  std::vector<int32_t> out;
  for (const auto& h : list) out.push_back(h->heroid);
  return out;
}

TEST(HeroPickerRules, TheBestCopyOfEachKindByGradeThenLevel) {
  // Type 101: heroes 1 (grade 3, level 50), 2 (grade 5, level 10), 3 (grade 5, level 20);
  // type 102: hero 4; type 901: hero 5, dropped.
  auto list = MakeSharedList<Shared<D::SHero>>(
      {MakeHero({1, 101, 50, 3}), MakeHero({2, 101, 10, 5}), MakeHero({3, 101, 20, 5}),
       MakeHero({4, 102, 30, 2}), MakeHero({5, 901, 90, 9})});
  // Grade is compared before level: hero 1 at level 50 loses to grade 5, and hero 3 beats hero 2
  // by 20 to 10. Hero 5 is dropped although it has the highest grade and level.
  EXPECT_EQ(HeroIds(HeroPickerRules::BestPerKind(list)), (std::vector<int32_t>{4, 3}))
      << "hero-inventory order: the higher level first";
  EXPECT_TRUE(HeroPickerRules::BestPerKind(nullptr).empty());
}

TEST(HeroPickerRules, RestSecondsTruncateTowardZeroPlusOne) {
  struct Case {
    std::optional<double> remaining;
    int32_t seconds;
  };
  // The fraction is cut toward zero and one is added: 58.3 gives 58 + 1 = 59, and -5.5 gives -5 +
  // 1 = -4. Rounding down instead would turn -0.99 into 0, where 1 is expected. No remaining time
  // at all gives 0, not 1.
  const Case cases[] = {{58.3, 59}, {64.9, 65}, {0.0, 1},         {-0.99, 1},
                        {-1.0, 0},  {-5.5, -4}, {std::nullopt, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(HeroPickerRules::RestSeconds(c.remaining), c.seconds)
        << (c.remaining ? *c.remaining : -999);
  }
}

TEST(HeroPickerRules, TheDefaultRunnerIsThePreviousFreeKindElseTheStrongestFree) {
  const auto a = MakeHero({1, 103, 10, 5});
  const auto b = MakeHero({2, 102, 10, 5});
  const auto c = MakeHero({3, 101, 10, 7});
  struct Case {
    const char* what;
    // The second value of a row marks the hero as resting; rows that leave it out are free.
    std::vector<RunnerRow> rows;
    // This is a table id, matched against the kind and not against the heroid; 0 stands for no
    // previous runner.
    int32_t previous;
    Shared<D::SHero> chosen;
  };
  const Case cases[] = {
      {"the previous runner, free", {{a}, {b}, {c}}, 103, a},
      {"the previous runner resting: the highest grade", {{a, true}, {b}, {c}}, 103, c},
      {"grade ties: the lowest table id", {{a}, {b}, {c, true}}, 0, b},
      {"a previous kind not shown", {{a}, {b}}, 555, b},
      {"everyone resting", {{a, true}, {b, true}}, 0, nullptr},
      {"no rows", {}, 103, nullptr},
  };
  for (const Case& k : cases) {
    // The heroes are compared as shared pointers, so the rule must hand back the very object from
    // the row, not an equal copy.
    EXPECT_EQ(HeroPickerRules::DefaultRunner(k.rows, k.previous), k.chosen) << k.what;
  }
}

TEST(ResonanceRules, TheSelectableHeroesByModeAndTopFive) {
  // Heroes 2 and 4 have the fifth field, levelsync, at 1 and 2, which keeps them out of both
  // modes. Hero 3 is held back only by the top five, and only when the flag is false.
  auto roster = MakeSharedList<Shared<D::SHero>>({MakeHero({1, 101}), MakeHero({2, 102, 1, 1, 1}),
                                                  MakeHero({3, 103}), MakeHero({4, 104, 1, 1, 2})});
  auto top = MakeSharedList<Shared<D::SHero>>({MakeHero({3, 103})});
  EXPECT_EQ(HeroIds(ResonanceRules::SelectableHeroes(roster, false, top)),
            (std::vector<int32_t>{1}));
  EXPECT_EQ(HeroIds(ResonanceRules::SelectableHeroes(roster, true, top)),
            (std::vector<int32_t>{1, 3}));
  EXPECT_TRUE(ResonanceRules::SelectableHeroes(roster, false, nullptr).empty())
      << "normal mode without the top five lists nothing";
  // With the flag true the top five is not needed, so null gives the same list as before.
  EXPECT_EQ(HeroIds(ResonanceRules::SelectableHeroes(roster, true, nullptr)),
            (std::vector<int32_t>{1, 3}));
}

}  // namespace
