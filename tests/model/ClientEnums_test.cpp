#include <gtest/gtest.h>

#include <string>

#include "core/Utils.h"
#include "model/ContentType.h"
#include "model/HEROGRADE.h"

namespace {

TEST(HeroGrade, StarGradesShowGradeMinusSssStars) {
  struct Case {
    int32_t grade;
    int32_t stars;
  };
  const Case cases[] = {
      {static_cast<int32_t>(HEROGRADE::S15), 15},
      {static_cast<int32_t>(HEROGRADE::S1), 1},
      {static_cast<int32_t>(HEROGRADE::SSS), 0},
      {static_cast<int32_t>(HEROGRADE::C), 0},
      {static_cast<int32_t>(HEROGRADE::NONE), 0},
      {-5, 0},  // a broken grade from data shows no stars
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(HeroGradeStarCount(c.grade), c.stars);
  }
  EXPECT_EQ(static_cast<int32_t>(HEROGRADE::S15), 25);
  EXPECT_EQ(HeroGradeStarCount(HEROGRADE::S15), 15);
}

// Balance tables name contents by these names, so every value from None to End must have exactly
// one name and parse back from it.
TEST(ContentTypeNames, FiftyFiveContiguousNamesRoundTrip) {
  const auto& members = engine::enum_table<ContentType>().members();
  ASSERT_EQ(members.size(), 55u);
  for (size_t i = 0; i < members.size(); ++i) {
    SCOPED_TRACE(std::string(members[i].name));
    EXPECT_EQ(static_cast<int32_t>(members[i].value), static_cast<int32_t>(i));
    EXPECT_EQ(Utils::ParseEnum<ContentType>(members[i].name, ContentType::End), members[i].value);
  }
  EXPECT_EQ(members.front().name, "None");
  EXPECT_EQ(members.back().name, "End");
  EXPECT_EQ(Utils::ParseEnum<ContentType>("hardmode", ContentType::End), ContentType::End);
}

}  // namespace
