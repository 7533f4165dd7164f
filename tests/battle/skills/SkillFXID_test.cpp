/*
 * Checks the conversion of effect ids between text, number and enum member, then the choice of
 * enumeration for a unit's effects. The first test needs no tables; the second fills unit rows,
 * loads them with InitOk and then registers a hero enumeration before asking for units.
 */
#include "battle/skills/SkillFXID.h"

#include <gtest/gtest.h>

#include "support/RegistryFixture.h"
#include "tables/rows/UnitTables.h"

namespace Battle {
namespace {

TEST(SkillFXIDTest, NamesAndNumbersConvertBothWays) {
  struct Case {
    const char* text;
    int32_t id;
  };
  // Text lookup is case-sensitive and knows member names alone: "crusader_1_fx3" and "150113" both
  // give 0, the number of the real member NONE, so the result does not tell a failed lookup from
  // NONE.
  const Case cases[] = {{"CRUSADER_1_FX3", 150113},
                        {"CARROT_H_1_FX2", 20040112},
                        {"REDEYE_2_FX1", 10211},
                        {"NONE", 0},
                        {"crusader_1_fx3", 0},
                        {"150113", 0},
                        {"", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(engine::to_underlying(SkillFXID_Converter::StringToEnum(c.text)), c.id) << c.text;
  }
  EXPECT_EQ(SkillFXID_Converter::EnumToString(SkillFXID::CRUSADER_1_FX3), "CRUSADER_1_FX3");
  // An id without a member keeps its number.
  EXPECT_EQ(SkillFXID_Converter::IntToEnum(999911), static_cast<SkillFXID>(999911));
  EXPECT_EQ(SkillFXID_Converter::EnumToString(SkillFXID_Converter::IntToEnum(999911)), "999911");
}

class SkillFXEnumTypeTest : public registrytest::RegistryTest {};

TEST_F(SkillFXEnumTypeTest, AUnitReadsItsOwnEnumerationElseTheCommonOne) {
  registrytest::AddRow(group->UnitGradeLVTable);
  for (auto [id, skeleton] : {std::pair{1, "redeye"}, std::pair{2, "Crusader"}}) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->ID = id;
    row->SkeletonDataName = skeleton;
  }
  InitOk();
  // Unit 1 finds this type although its row spells the skeleton "redeye" in lower case; unit 2 has
  // no enumeration registered here and gets the common one.
  SkillFXID_Converter::RegisterEnumType({"Battle.SkillFXID_REDEYE", {{"REDEYE_2_FX1", 10211}}});

  const SkillFXEnumType* common = SkillFXID_Converter::GetEnumType("Battle.SkillFXID");
  ASSERT_NE(common, nullptr);
  EXPECT_EQ(common->members.front(), (std::pair<std::string, int32_t>{"NONE", 0}));
  EXPECT_EQ(SkillFXID_Converter::GetEnumType("Battle.SkillFXID_NOBODY"), nullptr);

  struct Case {
    int32_t unit;
    const char* type;  // nullptr: nothing
  };
  // Unit 3 has no base row, so its answer is empty, not the common type.
  const Case cases[] = {{1, "Battle.SkillFXID_REDEYE"}, {2, "Battle.SkillFXID"}, {3, nullptr}};
  for (const Case& c : cases) {
    auto v = SkillFXID_Converter::GetEnumByUnitID(c.unit, SkillFXID::REDEYE_2_FX1);
    ASSERT_EQ(v.has_value(), c.type != nullptr) << c.unit;
    if (!v) continue;
    EXPECT_EQ(v->type->name, c.type);
    EXPECT_EQ(v->value, 10211);
  }
}

}  // namespace
}  // namespace Battle
