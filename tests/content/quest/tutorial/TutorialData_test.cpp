// The tutorials built from Tutorial rows: the grouping into tutorials and steps, the tutorial
// columns read from a group's first row with their defaults, the start conditions each row asks
// for, how the conditions are checked and ended, and the world-boss and equipment conditions.

#include "content/quest/tutorial/TutorialData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "../../LookupFixture.h"
#include "account/AccountManager.h"
#include "content/campaign/StageManager.h"
#include "content/heroes/HeroManager.h"
#include "content/worldboss/WorldBossManager.h"
#include "engine/io/settings.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "tables/registry/Content.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/TutorialTables.h"

namespace {

using registrytest::AddRow;
using Row = TableData::TableData_Tutorial;

// The base fixture supplies `group`, the tables under construction, and InitOk, which loads them.
// A test therefore adds its rows first and calls InitOk, directly or through Build, before it asks
// anything that reads a table.
class TutorialDataTest : public contenttest::LookupTest {
 protected:
  void SetUp() override {
    LookupTest::SetUp();
    // Each test starts on fresh in-memory settings, so a completion flag stored by an earlier test
    // cannot decide a condition here.
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
  }
  void TearDown() override {
    // The hook outlives the fixture object, so an answer installed by one test would still be
    // given in the next one unless it is cleared here.
    WorldBossHooks::IsUnlockContent = nullptr;
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    LookupTest::TearDown();
  }
  // A tutorial row of that index and group; `fill` sets the other columns.
  template <class Fill>
  void Tutorial(int32_t index, int32_t groupNumber, Fill fill) {
    auto row = AddRow(group->TutorialTable);
    row->Index = index;
    row->Group = groupNumber;
    // `fill` runs last and may therefore also overwrite the index and the group.
    fill(*row);
  }
  void Tutorial(int32_t index, int32_t groupNumber) {
    Tutorial(index, groupNumber, [](Row&) {});
  }
  // Rows must be added before this call, because the list is built from what the loaded table
  // returns. Its order follows the order in which the rows were added, not their Index.
  std::vector<std::shared_ptr<TutorialData>> Build() {
    InitOk();
    return TutorialData::BuildList(TableManager::Tutorial::FindAll());
  }
  // One tutorial built from a single row.
  static std::shared_ptr<TutorialData> One(const Row& row) {
    // The row goes straight to InitData, past the tables and the grouping, so a test can change
    // one column and build again without reloading anything.
    auto tutorial = std::make_shared<TutorialData>();
    tutorial->InitData(row);
    return tutorial;
  }
};

// The kind names of a tutorial's conditions, in list order.
std::vector<std::string> Kinds(const TutorialData& tutorial) {
  std::vector<std::string> out;
  for (const auto& r : tutorial.requirementList) {
    // typeid yields the dynamic type through a reference to a polymorphic object. The list entries
    // are dereferenced unchecked, so this helper must not be given a list with a null entry.
    const TutorialRequirementBase& req = *r;
    // The match is on the exact class. A condition class without a line here adds no name, so a
    // new kind needs its own line before these comparisons can see it.
    if (typeid(req) == typeid(TutorialRequirementOnce)) out.push_back("once");
    if (typeid(req) == typeid(TutorialRequirementStage)) out.push_back("stage");
    if (typeid(req) == typeid(TutorialRequirementChapter)) out.push_back("chapter");
    if (typeid(req) == typeid(TutorialRequirementContentUnlock)) out.push_back("unlock");
    if (typeid(req) == typeid(TutorialRequirementIsAnotherChapter)) out.push_back("another");
    if (typeid(req) == typeid(TutorialRequirementEquipUp)) out.push_back("equip");
    if (typeid(req) == typeid(TutorialRequirementBeginType)) out.push_back("begin");
  }
  return out;
}

// The four rows have the groups 1, 1, 2, 1. A change of group starts a new tutorial, which gives
// three of them: rows 4 and 9, row 5, and row 6.
TEST_F(TutorialDataTest, RunsOfOneGroupAreOneTutorialAndItsFirstRowDescribesIt) {
  Tutorial(4, 1, [](Row& r) {
    r.StartType = "JoinArena";
    r.TutorialType = "Free";
    r.UnlockEffect = "Maze";
    r.Priority = 3;
    r.Skip = true;
    // Lower case on purpose: the name must still be read as WORLDBOSS.
    r.BeginType = "worldboss";
    r.ProcessType = "ButtonClick";
  });
  // A later row of the group only adds its step.
  Tutorial(9, 1, [](Row& r) {
    // These values differ from those of row 4, so a tutorial column taken from the wrong row of
    // the group would show in the checks on `first`.
    r.StartType = "JoinShop";
    r.TutorialType = "Opening";
    r.Priority = 8;
    r.ProcessType = "Auto";
    r.CursorRotaion = 90;
  });
  Tutorial(5, 2, [](Row& r) {
    // Text that names no enumerator falls back to a default instead of failing, and the default
    // differs by column: None for the start type, but Fix for the tutorial type and End for the
    // content.
    r.StartType = "no such occasion";
    r.TutorialType = "no such type";
    r.UnlockEffect = "";
    r.ProcessType = "???";
    r.ButtonType = "???";
    r.DialogType = "???";
  });
  Tutorial(6, 1);  // group 1 again: a tutorial of its own
  const auto list = Build();
  ASSERT_EQ(list.size(), 3u);
  const TutorialData& first = *list[0];
  EXPECT_EQ(first.tutorialIndex, 4);
  EXPECT_EQ(first.tutorialStartType, TutorialStartType::JoinArena);
  EXPECT_EQ(first.tutorialType, TutorialType::Free);
  EXPECT_EQ(first.contentType, ContentType::Maze);
  EXPECT_EQ(first.priority, 3);
  EXPECT_TRUE(first.isSkip);
  EXPECT_EQ(first.beginType, TutorialBeginType::WORLDBOSS);
  ASSERT_EQ(first.taskList.size(), 2u);
  EXPECT_EQ(first.taskList[0]->tutorialProcessType, TutorialProcessType::ButtonClick);
  EXPECT_EQ(first.taskList[1]->tutorialProcessType, TutorialProcessType::Auto);
  // The rotation column belongs to the step, so the later row's 90 arrives in the second task.
  EXPECT_FLOAT_EQ(first.taskList[1]->fingerRotate, 90.0f);

  const TutorialData& second = *list[1];
  EXPECT_EQ(second.tutorialStartType, TutorialStartType::None);
  EXPECT_EQ(second.tutorialType, TutorialType::Fix);
  EXPECT_EQ(second.contentType, ContentType::End);
  EXPECT_EQ(second.beginType, TutorialBeginType::NONE);
  ASSERT_EQ(second.taskList.size(), 1u);
  // An unknown process type becomes All, whereas an unknown button or dialog type becomes None.
  EXPECT_EQ(second.taskList[0]->tutorialProcessType, TutorialProcessType::All);
  EXPECT_EQ(second.taskList[0]->tutorialButtonType, TutorialButtonType::None);
  EXPECT_EQ(second.taskList[0]->dialogType, DialogType::None);
  EXPECT_EQ(list[2]->tutorialIndex, 6);
}

TEST_F(TutorialDataTest, EachColumnAsksForItsConditionInTheFixedOrder) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*fill)(Row&);
    std::vector<std::string> kinds;
  };
  // Refeat takes away the "once" condition, which a default row has. The cases that set it can
  // thus show the remaining conditions alone.
  const std::vector<Case> cases = {
      {"nothing asked", [](Row& r) { r.Refeat = true; }, {}},
      {"once only", [](Row&) {}, {"once"}},
      {"every column",
       [](Row& r) {
         // The conditions are listed here and not checked, so these numbers need no matching stage
         // or chapter rows.
         r.StageRequire = 3;
         r.ChapterRequire = 2;
         r.UnlockRequire = 7;
         r.ReadyAnotherChapter = true;
         r.ReadyEquipUp = true;
         r.BeginType = "WORLDBOSSINFO";
       },
       {"once", "stage", "chapter", "unlock", "another", "equip", "begin"}},
      {"a begin type naming nothing",
       [](Row& r) {
         r.Refeat = true;
         // Text that names no begin type still adds the condition, while the blank text of the
         // next case adds none. What counts is whether the column holds something other than
         // spaces, not whether it can be parsed.
         r.BeginType = "later";
       },
       {"begin"}},
      {"a blank begin type",
       [](Row& r) {
         r.Refeat = true;
         r.BeginType = "  ";
       },
       {}},
  };
  for (const Case& c : cases) {
    Row row;
    c.fill(row);
    EXPECT_EQ(Kinds(*One(row)), c.kinds) << c.name;
  }
}

// A condition with a fixed answer that counts its checks and ends.
class CountingRequirement final : public TutorialRequirementBase {
 public:
  // The trace is held by reference, so the vector must be alive whenever a condition is checked or
  // ended.
  CountingRequirement(bool answer, std::vector<std::string>& trace, std::string name)
      : answer_(answer), trace_(trace), name_(std::move(name)) {}
  bool CheckRequire(const TutorialData&) const override {
    // Writing from a const method works because constness covers the reference member, not the
    // vector it refers to.
    trace_.push_back("check " + name_);
    return answer_;
  }
  void EndRequire(const TutorialData&) override { trace_.push_back("end " + name_); }

 private:
  bool answer_;
  std::vector<std::string>& trace_;
  std::string name_;
};

TEST_F(TutorialDataTest, ChecksStopAtTheFirstFailureAndEndsReachOnlyHoldingConditions) {
  TutorialData tutorial;
  std::vector<std::string> trace;
  tutorial.requirementList.push_back(std::make_unique<CountingRequirement>(true, trace, "a"));
  tutorial.requirementList.push_back(nullptr);  // passed over
  tutorial.requirementList.push_back(std::make_unique<CountingRequirement>(false, trace, "b"));
  tutorial.requirementList.push_back(std::make_unique<CountingRequirement>(true, trace, "c"));
  EXPECT_FALSE(tutorial.CheckRequire());
  // The null entry between a and b neither fails the check nor stops it. b answers false, so c is
  // not asked.
  EXPECT_EQ(trace, (std::vector<std::string>{"check a", "check b"}));
  trace.clear();
  tutorial.EndRequire();
  // EndRequire asks each condition again and goes on past a failure: a holds and ends, b fails and
  // is left alone, c is still reached and ends.
  EXPECT_EQ(trace, (std::vector<std::string>{"check a", "end a", "check b", "check c", "end c"}));
}

TEST_F(TutorialDataTest, ProgressConditionsFollowTheCompletionFlagAndTheCampaign) {
  for (int32_t s = 1; s <= 3; ++s) {
    auto stage = AddRow(group->StageTable);
    stage->Index = s;
    stage->ChapterID = 1;
    stage->StageID = s;
    stage->MappiontName = "1-" + std::to_string(s);
  }
  InitOk();
  // The progress stands on "1-2", the row with Index 2, so a StageRequire of 2 holds below and 3
  // does not.
  AccountManager::Instance()->UpdateCampaign(0, "1-2");
  AccountManager::Instance()->UpdateChapter(0, 1);
  Row row;
  row.Index = 12;
  const auto once = One(row);
  EXPECT_TRUE(once->CheckRequire());
  // ClearTutorial marks the tutorial as completed. The same object then answers differently, which
  // shows that the flag is read at each check and not when the row is loaded.
  DataStorage::DATA_TUTORIAL::ClearTutorial(12);
  EXPECT_FALSE(once->CheckRequire());
  row.Refeat = true;
  EXPECT_TRUE(One(row)->CheckRequire());

  struct Case {
    int32_t stage, chapter;
    bool anotherChapter, ready;
  };
  StageManager& stages = *StageManager::Instance();
  // A zero column asks for nothing, so {2, 0} tests the stage alone and {0, 1} the chapter alone.
  // In the last case both must hold together.
  for (const Case& c : std::vector<Case>{{2, 0, false, true},
                                         {3, 0, false, false},
                                         {0, 1, false, true},
                                         {0, 2, false, false},
                                         {2, 1, false, true}}) {
    Row r;
    r.Refeat = true;
    r.StageRequire = c.stage;
    r.ChapterRequire = c.chapter;
    EXPECT_EQ(One(r)->CheckRequire(), c.ready) << c.stage << " " << c.chapter;
  }
  // Viewing chapter 2 while the progress is in chapter 1: the stage condition fails even on the
  // current stage, and the another-chapter condition holds.
  AccountManager::Instance()->UpdateChapter(0, 2);
  ASSERT_TRUE(stages.IsAnotherChapter());
  Row onStage;
  onStage.Refeat = true;
  onStage.StageRequire = 2;
  EXPECT_FALSE(One(onStage)->CheckRequire());
  Row another;
  another.Refeat = true;
  another.ReadyAnotherChapter = true;
  EXPECT_TRUE(One(another)->CheckRequire());
}

TEST_F(TutorialDataTest, TheWorldBossIntroductionIsReadyOncePerOpenBoss) {
  InitOk();
  WorldBossManager& boss = *WorldBossManager::Instance();
  // Only the world boss counts as unlocked; any other content type is answered with false.
  WorldBossHooks::IsUnlockContent = [](ContentType type) { return type == ContentType::WorldBoss; };
  Row row;
  // Without the "once" condition the begin type alone decides the answers below.
  row.Refeat = true;
  row.BeginType = "WorldBossInfo";  // any letter case
  const auto info = One(row);
  ASSERT_EQ(info->beginType, TutorialBeginType::WORLDBOSSINFO);
  boss.m_bossData.openList.clear();
  EXPECT_FALSE(info->CheckRequire());  // no boss out
  boss.m_bossData.openList = {6};
  EXPECT_TRUE(info->CheckRequire());
  // Ending the tutorial records that boss 6 has been introduced, so the next check fails although
  // the boss is still out.
  info->EndRequire();
  EXPECT_FALSE(info->CheckRequire());
  // Boss 7 has joined the list and has not been introduced, so the condition holds again.
  boss.m_bossData.openList = {6, 7};
  EXPECT_TRUE(info->CheckRequire());

  row.BeginType = "WORLDBOSS";
  EXPECT_TRUE(One(row)->CheckRequire());
  boss.m_bossData.openList.clear();
  EXPECT_FALSE(One(row)->CheckRequire());
  row.BeginType = "NONE";
  // The open list is still empty here, so NONE does not depend on a boss.
  EXPECT_TRUE(One(row)->CheckRequire());
}

TEST_F(TutorialDataTest, AnUpgradablePieceOnAnyHeroMakesTheEquipmentConditionHold) {
  const std::pair<int32_t, int32_t> pieces[] = {{100, 1}, {200, 2}};  // piece, upgrade row
  for (const auto& [index, enhance] : pieces) {
    auto piece = AddRow(group->EquipmentTable);
    piece->Index = index;
    piece->Type = "piece" + std::to_string(index);
    piece->Grade = index;
    piece->EnhanceEquip = enhance;
  }
  auto fixed = AddRow(group->EnhanceEquipTable);
  fixed->Index = 1;
  // A maximum grade of 0 leaves piece 100 nothing to upgrade to, while piece 200 can rise to 5
  // through the second row.
  fixed->MaxGrade = 0;
  auto upgradable = AddRow(group->EnhanceEquipTable);
  upgradable->Index = 2;
  upgradable->MaxGrade = 5;
  InitOk();
  // Replaces the whole roster with a single hero wearing these pieces. `tutorial` is built once,
  // so its condition has to read the heroes anew at each check.
  const auto wearing = [](std::vector<int32_t> tableIds) {
    auto hero = std::make_shared<ZKShare::Define::SHero>();
    hero->heroid = 1;
    hero->equips = MakeSharedList<Shared<ZKShare::Define::SEquip>>();
    for (int32_t id : tableIds) {
      auto equip = std::make_shared<ZKShare::Define::SEquip>();
      equip->tableid = id;
      hero->equips->push_back(std::move(equip));
    }
    auto list = MakeSharedList<Shared<ZKShare::Define::SHero>>();
    list->push_back(std::move(hero));
    HeroManager::Instance()->SetHeroList(list);
  };
  Row row;
  row.Refeat = true;
  row.ReadyEquipUp = true;
  const auto tutorial = One(row);
  struct Case {
    std::vector<int32_t> worn;
    bool ready;
  };
  // One upgradable piece is enough: {100, 200} holds although 100 cannot be upgraded. Piece 999
  // has no equipment row and counts as not upgradable instead of causing an error.
  for (const Case& c :
       std::vector<Case>{{{}, false}, {{100}, false}, {{100, 200}, true}, {{999}, false}}) {
    wearing(c.worn);
    EXPECT_EQ(tutorial->CheckRequire(), c.ready) << c.worn.size();
  }
}

}  // namespace
