// The artifact stat line's texts: which types are listed, the value text of percentage and flat
// types, and the flat amount a percentage gives on a hero's default stats.

#include "screens/heroes/ui/ArtifactStatusEntity.h"

#include <gtest/gtest.h>

#include <string>

#include "localization/LocalizeManager.h"

namespace {

using Battle::CharacterStat;
using StatType = ArtifactStatusEntity::StatType;

// ATK, MR, MCRI, ATK_P and MR_P all hold a value here, so the false expected for the two
// resistances and the critical can only come from their type, while HP is false because it was
// left unset.
TEST(ArtifactStatusEntityTest, ListsEveryTypeWithAValueButTheMagicResistancesAndMagicCritical) {
  CharacterStat stats;
  stats.ATK = 10;
  stats.MR = 5;
  stats.MCRI = 5;
  stats.MR_P = 0.1f;
  stats.ATK_P = 0.05f;
  struct Case {
    StatType type;
    bool listed;
  };
  const Case cases[] = {
      {StatType::ATK, true},  {StatType::ATK_P, true}, {StatType::HP, false},
      {StatType::MR, false},  {StatType::MCRI, false}, {StatType::MR_P, false},
      {StatType::END, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.type));
    EXPECT_EQ(ArtifactStatusEntity::IsListed(c.type, stats), c.listed);
  }
}

TEST(ArtifactStatusEntityTest, ValueTextsOfPercentageAndFlatTypes) {
  CharacterStat stats;
  stats.ATK_P = 0.05f;
  stats.HP_P = 0.125f;
  stats.ATK = 2.5f;
  stats.DEF = 3.5f;
  struct Case {
    StatType type;
    std::string prefix, number;
  };
  // Percentages are scaled by 100 and keep one decimal, so 0.125 reads 12.5 and 0.05 keeps its
  // trailing zero. The flat values are both ties: 2.5 goes down to 2 and 3.5 up to 4, which plain
  // rounding up of halves would not give.
  const Case cases[] = {
      {StatType::ATK_P, "", "5.0"},
      {StatType::HP_P, "+", "12.5"},
      {StatType::ATK, "", "2"},  // half to even
      {StatType::DEF, "+", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.type));
    EXPECT_EQ(ArtifactStatusEntity::StatValueText(c.type, stats, c.prefix),
              c.prefix + c.number + LocalizeManager::GetMeasureString(c.type));
  }
}

// The amount is the default stat times the percentage: 2000 * 0.05 gives 100 and 1000 * 0.05 gives
// 50. A flat type has nothing to convert and gives an empty text, even with ATK at 7.
TEST(ArtifactStatusEntityTest, TheAddedTextIsTheFlatAmountOfAPercentageOnTheDefaultStats) {
  CharacterStat defaults;
  defaults.ATK = 2000;
  defaults.HP = 1000;
  CharacterStat stats;
  stats.ATK_P = 0.05f;
  stats.HP_P = 0.05f;
  stats.ATK = 7;
  EXPECT_EQ(ArtifactStatusEntity::AddStatText(StatType::ATK_P, defaults, stats), "(+100)");
  EXPECT_EQ(ArtifactStatusEntity::AddStatText(StatType::HP_P, defaults, stats), "(+50)");
  EXPECT_EQ(ArtifactStatusEntity::AddStatText(StatType::ATK, defaults, stats), "");
}

}  // namespace
