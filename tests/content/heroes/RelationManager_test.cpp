/*
 * Checks how hero relations are looked up, how grade texts are read, and how a relation's levels
 * are counted and unlocked. The first tests read relation rows through static lookups, the next
 * ones feed hand-made level arrays and grades to the counting rule. The last group drives the
 * manager itself, where the best grades in the player's book are counted against a relation's
 * levels and raise the level stored in its state. Table rows are filled before InitOk, and a trace
 * cleared between steps shows which dots were re-checked.
 */
#include "content/heroes/RelationManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "../LookupFixture.h"
#include "HeroFixture.h"
#include "support/TableGroups.h"
#include "tables/rows/RaceRelationRunTables.h"

namespace {

class RelationLookups : public contenttest::LookupTest {};

TEST_F(RelationLookups, RelationOfAHeroAndItsLevelEntries) {
  // Hands the row back so that a test can go on filling its columns; this has to be finished
  // before InitOk.
  auto add = [this](int32_t idx, bool enable, std::vector<int32_t> heroes, std::string stat1) {
    auto row = registrytest::AddRow(group->RelationTable);
    row->Relation_Idx = idx;
    row->Enable = enable;
    row->HeroN_ID = std::move(heroes);
    row->LV1_StatType1 = std::move(stat1);
    return row;
  };
  add(1, false, {101, 0, 0}, "HP");  // disabled: never found
  auto second = add(2, true, {102, 101, 0}, "ATK");
  add(3, true, {101, 103, 0}, "DEF");  // 101 is already in relation 2
  second->LV1_StatType2 = "MR";
  second->LV1_StatQty2 = 4;
  second->LV1_Grade1 = "S+";
  second->LV1_Qty1 = 2;
  second->LV2_StatType1 = "DEF_P";
  second->LV8_StatType1 = "CRI";
  second->LV8_StatQty1 = 8;
  second->LV8_Grade2 = "SS";
  InitOk();

  // Hero 101 stands in all three rows. Row 1 is disabled, so the first enabled row in table order
  // wins, although 101 is only in its second place.
  const auto* found = RelationManager::FindRelationTableData(101);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Relation_Idx, 2);
  EXPECT_EQ(RelationManager::FindRelationTableData(103)->Relation_Idx, 3);
  EXPECT_EQ(RelationManager::FindRelationTableData(999), nullptr);

  const auto statuses = RelationManager::GetRelationStatusArray(2);
  ASSERT_TRUE(statuses.has_value());
  // Entries 0 and 1 are both level 1 with its two stats; entry n is level n.
  EXPECT_EQ((*statuses)[0].StatType, "ATK");
  EXPECT_EQ((*statuses)[0].ConditionGrade1, "S+");
  EXPECT_EQ((*statuses)[0].ConditionAmount1, 2);
  EXPECT_EQ((*statuses)[1].StatType, "MR");
  EXPECT_EQ((*statuses)[1].StatValue, 4.0f);
  // The grade condition belongs to the level, not to the stat, so both entries of level 1 carry
  // the same "S+".
  EXPECT_EQ((*statuses)[1].ConditionGrade1, "S+");
  EXPECT_EQ((*statuses)[2].StatType, "DEF_P");
  EXPECT_EQ((*statuses)[8].StatType, "CRI");
  EXPECT_EQ((*statuses)[8].StatValue, 8.0f);
  EXPECT_EQ((*statuses)[8].ConditionGrade2, "SS");
  EXPECT_FALSE(RelationManager::GetRelationStatusArray(1).has_value());  // disabled
  // A disabled relation and an index without a row give the same empty optional.
  EXPECT_FALSE(RelationManager::GetRelationStatusArray(9).has_value());
}

}  // namespace

namespace {

using herotest::HeroTest;
using herotest::Trace;
namespace D = ZKShare::Define;
// These numbers match the parsed texts below: a plus adds one, so "S" is 6, "S+" is 7 and "SS+" is
// 9.
constexpr int32_t A = 4, S = 6, SS = 8;

TEST(RelationGrades, ConditionGradeTexts) {
  struct Case {
    const char* text;
    int32_t grade;
  };
  // A bare number is taken as the grade itself, while a number after S is not simply added: "S15"
  // gives 25, not 6 + 15. Lower case, a lone plus and a doubled plus are unreadable and give 0,
  // just like an empty text.
  for (const Case& c : {Case{"S", 6},
                        {"S+", 7},
                        {"SS+", 9},
                        {"B+", 3},
                        {"S15", 25},
                        {"7", 7},
                        {"0", 0},
                        {"", 0},
                        {"XYZ", 0},
                        {"s", 0},
                        {"+", 0},
                        {"S++", 0}}) {
    EXPECT_EQ(RelationManager::ParseConditionGrade(c.text), c.grade) << '"' << c.text << '"';
  }
}

// A relation's entries: (grade 1, amount 1, grade 2, amount 2) per level from 1; the levels not
// given ask for three SSS heroes, which no case meets.
RelationManager::StatusArray Levels(
    std::initializer_list<std::tuple<const char*, int32_t, const char*, int32_t>> levels) {
  RelationManager::StatusArray out;
  // Filling the whole array first makes the count stop after the given levels; a blank entry would
  // ask nobody and count as met.
  for (auto& s : out) s = RelationStatus{"SSS", 3, "", 0, "", 0};
  size_t entry = 1;
  for (auto [g1, a1, g2, a2] : levels) {
    out[entry] = RelationStatus{g1, a1, g2, a2, "", 0};
    // Entry 0 repeats level 1 as in the arrays built from the table, so the first level given
    // lands in entries 0 and 1 and the second in entry 2.
    if (entry == 1) out[0] = out[1];
    ++entry;
  }
  return out;
}

TEST(RelationLevels, GreedyCountConditionOneFirst) {
  const auto oneThenTwoS = Levels({{"S", 1, "", 0}, {"S", 2, "", 0}});
  const auto sAndTwoA = Levels({{"S", 1, "A", 2}});
  // The same needs as the array before, in the other order. With heroes S, A, A the first
  // condition takes the S and one A, which leaves an A for the S condition, so the order of
  // conditions decides the result.
  const auto twoAAndS = Levels({{"A", 2, "S", 1}});
  const auto free = Levels({{"", 0, "", 0}, {"", 0, "", 0}});
  struct Case {
    const char* name;
    const RelationManager::StatusArray& levels;
    // The order of the grades matters too, because a condition takes the first heroes that are
    // good enough, not the weakest ones that would do.
    std::vector<int32_t> grades;
    int32_t level;
  };
  const Case cases[] = {
      {"S S A meet both levels", oneThenTwoS, {S, S, A}, 2},
      {"S A A meet level 1", oneThenTwoS, {S, A, A}, 1},
      {"A A A meet none", oneThenTwoS, {A, A, A}, 0},
      {"SS fills the S, S and A the two A", sAndTwoA, {SS, S, A}, 1},
      {"A A fill the two A, SS the S", sAndTwoA, {A, A, SS}, 1},
      {"S taken by the first condition leaves the second empty", twoAAndS, {S, A, A}, 0},
      {"A A S in that order", twoAAndS, {A, A, S}, 1},
      {"levels asking nobody are met", free, {0, 0, 0}, 2},
      {"a type never owned has grade 0", oneThenTwoS, {S, 0, S}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RelationManager::CountSatisfiedLevels(c.levels, c.grades), c.level) << c.name;
  }
}

class RelationStates : public HeroTest {
 protected:
  // Relation 7 of hero types 101, 102, 103: level 1 one S, level 2 two S, level 3 three SS.
  void SetUp() override {
    HeroTest::SetUp();
    auto row = registrytest::AddRow(group->RelationTable);
    row->Relation_Idx = 7;
    row->Enable = true;
    row->HeroN_ID = {101, 102, 103};
    row->LV1_Grade1 = "S";
    row->LV1_Qty1 = 1;
    row->LV2_Grade1 = "S";
    row->LV2_Qty1 = 2;
    // Levels 4 to 8 get a condition as well, since an empty grade with amount 0 asks nobody and
    // would count as met.
    for (auto* lv : {&row->LV3_Grade1, &row->LV4_Grade1, &row->LV5_Grade1, &row->LV6_Grade1,
                     &row->LV7_Grade1, &row->LV8_Grade1}) {
      *lv = "SS";
    }
    for (auto* qty : {&row->LV3_Qty1, &row->LV4_Qty1, &row->LV5_Qty1, &row->LV6_Qty1,
                      &row->LV7_Qty1, &row->LV8_Qty1}) {
      *qty = 3;
    }
    InitOk();
  }
  RelationManager& relations() { return *RelationManager::Instance(); }
  std::vector<int32_t> State(int32_t index) {
    // An empty vector means that the relation has no state yet, which differs from a state at {0,
    // 0}.
    auto s = relations().GetRelationData(index);
    if (!s) return {};
    // The first number is the level already activated, the second the highest one unlocked. {0, 1}
    // can be activated, while {5, 5} has nothing left to activate.
    return {s->relationlevel, s->activatelevel};
  }
};

TEST_F(RelationStates, TheBookUnlocksLevelsThatNeverFall) {
  // Even a null list leaves a usable empty list behind and builds the index of hero types per
  // relation.
  relations().SetRelationList(nullptr);
  ASSERT_NE(relations().GetRelationList(), nullptr);
  EXPECT_EQ(relations().liRelationUnitID.at(7), (std::vector<int32_t>{101, 102, 103}));

  // Best grades A, A: level 1 is not met, so no state is made; the dots are re-checked anyway.
  Book({{101, A}, {102, A}});
  relations().RefreshLatestRelation(101);
  EXPECT_TRUE(relations().GetRelationList()->empty());
  EXPECT_EQ(trace, (Trace{"dot RELATION", "dot CAMP_MENU"}));

  // A gain at grade S: a new state at level 1, waiting for its activation.
  trace.clear();
  D::SLittleHero gained;
  gained.heroid = 1;
  gained.tableid = 103;
  gained.grade = S;
  // The gain starts the recount by itself, without a call to RefreshLatestRelation: 103 at S is
  // the one S that level 1 asks for.
  heroes().IncreaseHero(gained);
  EXPECT_EQ(State(7), (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(relations().IsPossiableActivateRelation());
  EXPECT_EQ(trace.back(), "dot ASEND");

  // A best grade raised to S: level 2.
  heroes().ChangeMaxGradeSBook(*herotest::MakeHero({2, 101, 1, S}));
  // Now 101 and 103 are both at S, which meets level 2; level 3 would need three heroes at SS.
  EXPECT_EQ(State(7), (std::vector<int32_t>{0, 2}));
  // A lower best grade is not written back; an unlocked level never falls.
  relations().GetRelationData(7)->activatelevel = 5;
  // The recount still gives level 2, so the stored 5 has to survive it.
  relations().RefreshLatestRelation(102);
  EXPECT_EQ(State(7), (std::vector<int32_t>{0, 5}));

  // A type in no relation changes nothing and re-checks no dot.
  trace.clear();
  relations().RefreshLatestRelation(104);
  EXPECT_TRUE(trace.empty());

  // The flags of the types the player has owned.
  const std::vector<int32_t> places = {101, 0, 104, 103};
  // Place 0 is empty and 104 was never booked, so both are false; 103 counts although it came in
  // through the gain and not through Book.
  EXPECT_EQ(RelationManager::IsUseArrayUnit(&places),
            (std::vector<bool>{true, false, false, true}));
  EXPECT_FALSE(RelationManager::IsUseArrayUnit(nullptr).has_value());

  relations().GetRelationData(7)->relationlevel = 5;
  EXPECT_FALSE(relations().IsPossiableActivateRelation());
}

TEST_F(RelationStates, IndexesAreBuiltOnceAndAStatusArrayIsNeeded) {
  relations().SetRelationList(MakeSharedList<Shared<D::SRelation>>());
  // This edit marks the built entry: if the second call built the index again, the amount would be
  // back at 1.
  relations().liRelationStatus.at(7)[1].ConditionAmount1 = 0;  // level 1 asks nobody now
  relations().SetRelationList(MakeSharedList<Shared<D::SRelation>>());
  EXPECT_EQ(relations().liRelationStatus.at(7)[1].ConditionAmount1, 0) << "not rebuilt";
  // No grade is booked in this test. Level 1 is met because its amount is 0, even though its grade
  // text is still "S", and level 2 still asks for two S.
  relations().RefreshLatestRelation(101);
  EXPECT_EQ(State(7), (std::vector<int32_t>{0, 1}));

  // Without its status entry a relation meets no level.
  relations().liRelationStatus.clear();
  // The state made above has to go as well, because an unlocked level is kept and would hide that
  // nothing is met now.
  relations().liRelation->clear();
  relations().RefreshLatestRelation(101);
  EXPECT_TRUE(relations().GetRelationList()->empty());
}

}  // namespace
