/*
 * Pins the constant lookup tables that translate grade, faction and other names to numbers and
 * back. Sample entries fix the numbers themselves, and a walk over each forward map and its
 * inverse proves that the two agree. The faction table is also held against its enumeration, so a
 * change to one without the other fails here.
 */
#include "model/define/Data.h"

#include <gtest/gtest.h>

#include <string>

#include "model/define/ServerEnums.h"

namespace ZKShare::Define {
namespace {

TEST(DefineData, GradeNamesAndNumbers) {
  struct Case {
    const Data::NameToNumber* map;
    const char* name;
    int32_t number;
  };
  const Case cases[] = {
      {&Data::HeroGradeMap, "C", 1},      {&Data::HeroGradeMap, "SSS", 10},
      {&Data::HeroGradeMap, "S1", 11},    {&Data::HeroGradeMap, "S10", 20},
      {&Data::HeroGradeMap, "S15", 25},   {&Data::HeroGradeMap, "SS", 8},
      {&Data::EquipGradeMap, "D", 1},     {&Data::EquipGradeMap, "B+", 4},
      {&Data::EquipGradeMap, "SSS", 11},  {&Data::HousingGradeMap, "B", 2},
      {&Data::HousingGradeMap, "SSS", 6}, {&Data::AbilityGradeMap, "A", 1},
      {&Data::AbilityGradeMap, "SSS", 4}, {&Data::FactionMap, "NATURAL", 3},
      {&Data::FactionMap, "DARK", 6},
  };
  for (const Case& c : cases) {
    // find() gives null for an unknown key, so the pointer is asserted before it is read.
    const int32_t* n = c.map->find(c.name);
    ASSERT_NE(n, nullptr) << c.name;
    EXPECT_EQ(*n, c.number) << c.name;
  }
  EXPECT_EQ(Data::HeroGradeMap.size(), 25u);
  EXPECT_EQ(Data::HeroGradeMap.find("ss"), nullptr);  // looked up as written
  // The numbered grades run from S1 at 11 to S15 at 25, that is 10 plus the number, so S0 and S16
  // fall just outside.
  EXPECT_EQ(Data::HeroGradeMap.find("S16"), nullptr);
  EXPECT_EQ(Data::HeroGradeMap.find("S0"), nullptr);
}

TEST(DefineData, InverseMapsGiveTheNamesBack) {
  EXPECT_EQ(*Data::HeroGradeRevMap.find(20), "S10");
  EXPECT_EQ(*Data::HeroGradeRevMap.find(9), "SS+");
  EXPECT_EQ(*Data::EquipGradeRevMap.find(4), "B+");
  EXPECT_EQ(*Data::HousingGradeRevMap.find(2), "B");
  EXPECT_EQ(*Data::AbilityGradeRevMap.find(3), "SS");
  EXPECT_EQ(Data::HeroGradeRevMap.find(26), nullptr);
  EXPECT_EQ(Data::HousingGradeRevMap.find(1), nullptr);
  // Every forward entry comes back from its inverse, in the same order.
  auto round_trip = [](const Data::NameToNumber& forward, const Data::NumberToName& inverse) {
    // Equal sizes are required first, because the loop advances `it` without testing for the end.
    // A failed assertion leaves only this lambda.
    ASSERT_EQ(forward.size(), inverse.size());
    auto it = inverse.begin();
    for (const auto& [name, number] : forward) {
      EXPECT_EQ(it->first, number);
      EXPECT_EQ(it->second, name);
      ++it;
    }
  };
  round_trip(Data::HeroGradeMap, Data::HeroGradeRevMap);
  round_trip(Data::EquipGradeMap, Data::EquipGradeRevMap);
  round_trip(Data::FactionMap, Data::FactionRevMap);
  round_trip(Data::HousingGradeMap, Data::HousingGradeRevMap);
  round_trip(Data::AbilityGradeMap, Data::AbilityGradeRevMap);
}

TEST(DefineData, FactionMapAgreesWithTheEnumeration) {
  for (const auto& [name, number] : Data::FactionMap) {
    EXPECT_EQ(engine::enum_name(static_cast<Faction>(number)), name);
  }
  EXPECT_EQ(*Data::FactionRevMap.find(engine::to_underlying(Faction::WATER)), "WATER");
}

TEST(DefineData, SmallLookups) {
  // Two stars share grade 2, so this table cannot be inverted.
  EXPECT_EQ(*Data::BountyStarGradeMap.find(1), 2);
  EXPECT_EQ(*Data::BountyStarGradeMap.find(2), 2);
  EXPECT_EQ(*Data::BountyStarGradeMap.find(6), 10);
  EXPECT_EQ(Data::BountyStarGradeMap.find(7), nullptr);
  EXPECT_EQ(*Data::PveGradeMap.find(5), "SSS");
  EXPECT_EQ(*Data::PveGradeMap.find(6), "SSS");
  // The values here are strings, not numbers.
  EXPECT_EQ(*Data::CompanyMap.find("TWITTER"), "2");
}

}  // namespace
}  // namespace ZKShare::Define
