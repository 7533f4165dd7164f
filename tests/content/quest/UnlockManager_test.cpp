// Quest packages and content unlocks over a small table group: the targets of the condition
// kinds (the StageClear battle ranges included), the progress in percent, which condition rows a
// package holds, the unlock rule against the normal campaign progress, the map-point variant for
// another player's progress, the recent list and the change event.

#include "content/quest/UnlockManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "../LookupFixture.h"
#include "account/AccountManager.h"
#include "content/campaign/StageManager.h"
#include "content/quest/QuestManager.h"
#include "content/quest/QuestPackage.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SystemTables.h"
#include "tables/rows/TowerTables.h"

namespace {

using registrytest::AddRow;

// Normal chapter 1 has stages 1 to 30 (battle id = stage number), chapter 9 stage 1 is battle
// 15000; faction 0's tower floor 7 is battle 20001.
class QuestUnlock : public contenttest::LookupTest {
 protected:
  // These rows join the ones a test adds itself; InitOk comes after both, once the tables are
  // complete.
  void SetUp() override {
    LookupTest::SetUp();
    for (int32_t s = 1; s <= 30; ++s) Stage(s, 1, s);
    Stage(15000, 9, 1);
    // Links battle 20001 to floor 7, which is how a StageClear condition on that battle gets the
    // target 7 instead of the battle id.
    auto floor = AddRow(group->TowerNormalTable);
    floor->FloorID = 7;
    floor->BattleID = 20001;
    floor->Enable = true;
  }
  // Two tests leave Hard selected on the stage manager, so the selection is put back before the
  // base class tears down.
  void TearDown() override {
    StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Normal;
    LookupTest::TearDown();
  }
  // MappiontName has the same form as the progress strings, so Stage(26, 1, 26) lets the progress
  // "1-26" be traced to index 26. A progress string without such a row cannot be measured.
  void Stage(int32_t index, int32_t chapter, int32_t stage) {
    auto row = AddRow(group->StageTable);
    row->Index = index;
    row->ChapterID = chapter;
    row->StageID = stage;
    row->MappiontName = std::to_string(chapter) + "-" + std::to_string(stage);
  }
  // One quest group step of that kind and condition id.
  void Step(const std::string& groupId, const std::string& type, const std::string& questId) {
    auto row = AddRow(group->QuestGroupTable);
    row->Index = ++rowIndex_;
    row->TYPE = type;
    row->QuestGroupID = groupId;
    row->QuestID = questId;
  }
  // The condition row is found by questId, so a step may name an id that has no row. HardMode
  // steps read their chapter from this table too.
  void Chapter(const std::string& questId, int32_t chapter) {
    auto row = AddRow(group->QuestChapterClearTable);
    row->Index = ++rowIndex_;
    row->QuestID = questId;
    row->ChapterID = chapter;
  }
  void Battle(const std::string& questId, int32_t battle) {
    auto row = AddRow(group->QuestStageClearTable);
    row->Index = ++rowIndex_;
    row->QuestID = questId;
    row->BattleID = battle;
  }
  // Stores the content by its enum name, which is how the table refers to it. The index is the key
  // for the IsUnlockContent overload that takes an int.
  void Unlock(ContentType content, int32_t index, const std::string& questGroup) {
    auto row = AddRow(group->ContentUnlockTable);
    row->Index = index;
    row->ContentId = std::string(engine::enum_name(content));
    row->QuestGroupId = questGroup;
  }
  // Returns a copy of the first package of the group. A missing group fails the test but still
  // returns a package built from an empty row, since front() on an empty list is undefined.
  static QuestPackage Package(const std::string& groupId) {
    const auto& packages = QuestManager::Instance()->FindCacheQuestGroupID(groupId);
    EXPECT_FALSE(packages.empty()) << groupId;
    return packages.empty() ? QuestPackage(TableData::TableData_Questgroup{}) : packages.front();
  }
  // Sets the own progress in campaign 0, the normal one. Map point and chapter are stored
  // separately, so a test can give values that do not belong together, such as "1-2" with chapter
  // 4.
  static void Progress(const std::string& normal, int32_t chapter) {
    AccountManager::Instance()->UpdateCampaign(0, normal);
    AccountManager::Instance()->UpdateChapter(0, chapter);
  }
  static UnlockManager& unlocks() { return *UnlockManager::Instance(); }

  // Shared by the step, chapter and battle rows, so no two of them get the same Index.
  int32_t rowIndex_ = 0;
};

// The target of a StageClear step depends on its battle id: 15000 stays as it is, 17000 and 20000
// become 0, and 20001 becomes its tower floor. Where nothing fits, the target falls back to 1, as
// for B14000 without a stage row or an id without a condition row.
TEST_F(QuestUnlock, TargetsFollowTheConditionKind) {
  Battle("B15000", 15000);
  Battle("B17000", 17000);
  Battle("B20000", 20000);
  Battle("B20001", 20001);
  Battle("B14000", 14000);  // no stage row: a data fault
  Chapter("C3", 3);
  struct Case {
    const char* type;
    const char* questId;
    int64_t target;
  };
  const std::vector<Case> cases = {
      {"StageClear", "B15000", 15000},
      {"StageClear", "B17000", 0},
      {"StageClear", "B20000", 0},
      {"StageClear", "B20001", 7},
      {"StageClear", "B14000", 1},
      {"StageClear", "none", 1},
      {"ChapterClear", "C3", 3},
      {"HardMode", "C3", 3},
      {"NONE", "C3", 1},
      {"End", "C3", 1},
      {"Mystery", "C3", 1},
      {"Gacha", "C3", 1},
  };
  // The group id carries the position of the case, so the checks after the loop depend on the
  // order of the list: G1 is the battle 17000 with target 0, and G10 is the type Mystery.
  for (size_t i = 0; i < cases.size(); ++i)
    Step("G" + std::to_string(i), cases[i].type, cases[i].questId);
  InitOk();
  for (size_t i = 0; i < cases.size(); ++i) {
    const QuestPackage package = Package("G" + std::to_string(i));
    EXPECT_EQ(package.GetConditionAmount(), cases[i].target)
        << cases[i].type << " " << cases[i].questId;
  }
  EXPECT_EQ(Package("G10").QuestType, QuestAdvanceType::NONE);  // an unknown TYPE
  // A target of 0 is reached by any amount of 0 or more.
  EXPECT_TRUE(Package("G1").IsAchieve(0));
  EXPECT_FALSE(Package("G1").IsAchieve(-1));
}

// Progress is amount / target * 100, so 5 of 20 gives 25. A plain division by a target of 0 would
// give NaN for 0 and infinity for 3; instead an amount of 0 or more counts as 100 and a negative
// one as 0.
TEST_F(QuestUnlock, ProgressIsPercentOfTheTargetAndFiniteForTargetZero) {
  auto level = AddRow(group->QuestLevelTable);
  level->QuestID = "L20";
  level->Count = 20;
  Battle("B17000", 17000);
  Step("Level", "Level", "L20");
  Step("Zero", "StageClear", "B17000");
  InitOk();
  const QuestPackage twenty = Package("Level");
  EXPECT_FLOAT_EQ(twenty.GetProgress(5), 25.0f);
  EXPECT_FLOAT_EQ(twenty.GetProgress(20), 100.0f);
  EXPECT_FALSE(twenty.IsAchieve(19));
  EXPECT_TRUE(twenty.IsAchieve(20));
  const QuestPackage zero = Package("Zero");
  EXPECT_FLOAT_EQ(zero.GetProgress(0), 100.0f);
  EXPECT_FLOAT_EQ(zero.GetProgress(3), 100.0f);
  EXPECT_FLOAT_EQ(zero.GetProgress(-1), 0.0f);
  EXPECT_TRUE(std::isfinite(zero.GetProgress(0)));
}

// The step's own type is ChapterClear, yet the package answers for Move as well, because it
// collects rows by quest id and not by type.
TEST_F(QuestUnlock, PackagesHoldEveryConditionRowOfTheirQuestId) {
  Chapter("Q", 2);
  auto move = AddRow(group->QuestMoveTable);
  move->QuestID = "Q";
  // This row does reach the package, as the SpiritTower check at the end shows, but IsThisQuest
  // still denies SpiritTowerClear. The chapter row likewise does not make it a HardMode quest.
  auto tower = AddRow(group->QuestSpiritTowerClearTable);
  tower->QuestID = "Q";
  Step("G", "ChapterClear", "Q");
  InitOk();
  const QuestPackage package = Package("G");
  struct Case {
    QuestAdvanceType type;
    bool holds;
  };
  for (const Case& c : std::vector<Case>{{QuestAdvanceType::ChapterClear, true},
                                         {QuestAdvanceType::Move, true},
                                         {QuestAdvanceType::StageClear, false},
                                         {QuestAdvanceType::SpiritTowerClear, false},
                                         {QuestAdvanceType::HardMode, false},
                                         {QuestAdvanceType::NONE, false},
                                         {QuestAdvanceType::End, false}}) {
    EXPECT_EQ(package.IsThisQuest(c.type), c.holds) << engine::enum_name(c.type);
  }
  // The quest row is never absent: a step without one gets an empty row.
  EXPECT_EQ(package.QuestParent.Index, 0);
  // With an empty quest row there is no content to unlock, so the answer is false.
  EXPECT_FALSE(package.IsUnlockContents());
  EXPECT_NE(package.SpiritTower, nullptr);
}

// Progress must lie past the condition, not on it: at "1-25" the stage index 25 equals the
// condition 25 and Maze stays locked, while 26 opens it. Friend needs chapter 4 for a condition on
// chapter 3 in the same way.
TEST_F(QuestUnlock, ContentsUnlockStrictlyPastTheirNormalCampaignCondition) {
  Chapter("C3", 3);
  Battle("B25", 25);
  Step("Chapter3", "ChapterClear", "C3");
  Step("Stage25", "StageClear", "B25");
  // Neither this step nor the next has a condition row; Gacha and PropertyPoint open regardless of
  // progress, while Level without a row stays locked.
  Step("Always", "Gacha", "none");
  Step("Point", "PropertyPoint", "none");
  Step("Never", "Level", "none");
  Step("Hard", "HardMode", "C3");
  Unlock(ContentType::Friend, 1, "Chapter3");
  Unlock(ContentType::Maze, 2, "Stage25");
  Unlock(ContentType::Drav, 3, "Always");
  Unlock(ContentType::Mercenary, 4, "Point");
  Unlock(ContentType::RankingBoard, 5, "Never");
  Unlock(ContentType::ResetHero, 6, "Hard");
  // An unlock row whose quest group does not exist keeps its content locked, as does a content
  // without an unlock row, which GeneralArena stands for below.
  Unlock(ContentType::ContentShop, 7, "NoSuchGroup");
  InitOk();
  struct Case {
    const char* normal;
    int32_t chapter;
    bool hard;
    std::vector<ContentType> open;
  };
  const std::vector<Case> cases = {
      {"1-25", 3, false, {ContentType::Drav, ContentType::Mercenary}},
      {"1-26",
       4,
       false,
       {ContentType::Friend, ContentType::Maze, ContentType::Drav, ContentType::Mercenary}},
      // Hard selected changes nothing: the normal progress decides.
      {"1-26",
       4,
       true,
       {ContentType::Friend, ContentType::Maze, ContentType::Drav, ContentType::Mercenary}},
  };
  // The first seven entries must stay in the order of the Unlock calls above, because the loop
  // derives the row index from the position: entry 0 is Friend with index 1.
  const std::vector<ContentType> all = {ContentType::Friend,       ContentType::Maze,
                                        ContentType::Drav,         ContentType::Mercenary,
                                        ContentType::RankingBoard, ContentType::ResetHero,
                                        ContentType::ContentShop,  ContentType::GeneralArena};
  for (const Case& c : cases) {
    Progress(c.normal, c.chapter);
    // Puts campaign 1 far past chapter 3, so a rule that looked there would wrongly open the
    // contents conditioned on chapter 3, ResetHero among them.
    AccountManager::Instance()->UpdateChapter(1, 9);
    StageManager::Instance()->m_eCurrentDifficult =
        c.hard ? StageDifficult::Hard : StageDifficult::Normal;
    for (size_t i = 0; i < all.size(); ++i) {
      const bool open = std::find(c.open.begin(), c.open.end(), all[i]) != c.open.end();
      EXPECT_EQ(unlocks().IsUnlockContent(all[i]), open)
          << c.normal << " " << engine::enum_name(all[i]) << (c.hard ? " hard" : "");
      // The unlock row's Index asks the same rule.
      if (i < 7) {
        EXPECT_EQ(unlocks().IsUnlockContent(static_cast<int>(i) + 1), open);
      }
    }
  }
  // No unlock row has the index 99, and an unknown index counts as locked.
  EXPECT_FALSE(unlocks().IsUnlockContent(99));
}

// The other player's map point supplies both measures. For Maze "1-26" gives stage index 26, past
// 25. For Friend its chapter counts: "1-30" is still chapter 1 and not past 3, while "9-1" is. A
// map point without a stage row, "7-7", opens neither.
TEST_F(QuestUnlock, MapPointVariantMeasuresStagesAgainstTheOtherPlayer) {
  Chapter("C3", 3);
  Battle("B25", 25);
  Step("Chapter3", "ChapterClear", "C3");
  Step("Stage25", "StageClear", "B25");
  Unlock(ContentType::Friend, 1, "Chapter3");
  Unlock(ContentType::Maze, 2, "Stage25");
  InitOk();
  Progress("1-2", 4);  // the own chapter opens Friend, the own stage keeps Maze locked
  struct Case {
    const char* other;
    bool hard;  // the own campaign's selection, which says nothing of the other player
    ContentType content;
    bool open;
  };
  for (const Case& c : std::vector<Case>{{"1-26", false, ContentType::Maze, true},
                                         {"1-25", false, ContentType::Maze, false},
                                         {"1-26", true, ContentType::Maze, true},
                                         {"7-7", false, ContentType::Maze, false},  // no stage row
                                         // The other player's chapter, not the own one.
                                         {"1-1", false, ContentType::Friend, false},
                                         {"1-30", false, ContentType::Friend, false},
                                         {"9-1", false, ContentType::Friend, true},
                                         {"9-1", true, ContentType::Friend, true},
                                         {"7-7", false, ContentType::Friend, false}}) {
    // Set for each case, since the stage manager keeps the selection of the case before. The same
    // map point must give the same answer under both.
    StageManager::Instance()->m_eCurrentDifficult =
        c.hard ? StageDifficult::Hard : StageDifficult::Normal;
    EXPECT_EQ(unlocks().IsUnlockContent(c.other, c.content), c.open)
        << c.other << (c.hard ? " hard " : " ") << engine::enum_name(c.content);
  }
}

// Adding Maze a second time neither duplicates it nor moves it to the end, so the list stays Maze,
// Friend.
TEST_F(QuestUnlock, RecentListKeepsOneEntryPerContentInOrder) {
  InitOk();
  unlocks().AddRecentlyUnlock(ContentType::Maze);
  unlocks().AddRecentlyUnlock(ContentType::Friend);
  unlocks().AddRecentlyUnlock(ContentType::Maze);
  EXPECT_EQ(unlocks().RecentlyUnlocked(),
            (std::vector<ContentType>{ContentType::Maze, ContentType::Friend}));
  // Drav was not added; removing an absent content leaves the other entries alone.
  unlocks().RemoveRecentlyUnlock(ContentType::Drav);
  unlocks().RemoveRecentlyUnlock(ContentType::Maze);
  EXPECT_TRUE(unlocks().IsRecentlyUnlock(ContentType::Friend));
  EXPECT_FALSE(unlocks().IsRecentlyUnlock(ContentType::Maze));
}

TEST_F(QuestUnlock, RefreshRaisesTheChangeEventUntilTheManagerIsReleased) {
  InitOk();
  UnlockManager::RefreshUnLockContent();  // no listener: nothing happens
  int raised = 0;
  // Makes sure the manager exists before the listener is added, so that the release below has a
  // manager to release.
  UnlockManager::Instance();
  UnlockManager::OnChangeUnLockContent.add([&raised] { ++raised; });
  UnlockManager::RefreshUnLockContent();
  EXPECT_EQ(raised, 1);
  // The event is static, but releasing the manager drops its listeners. The refresh that follows
  // therefore leaves raised at 1, and no listener is left holding a reference to the local
  // counter.
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  UnlockManager::RefreshUnLockContent();
  EXPECT_EQ(raised, 1);
  // Instance() works again after the release and hands out a manager with an empty recent list.
  EXPECT_TRUE(UnlockManager::Instance()->RecentlyUnlocked().empty());
}

}  // namespace
