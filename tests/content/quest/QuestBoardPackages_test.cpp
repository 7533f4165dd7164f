// The quest packages of a content's quest group, filtered by the list-view flag and kept in
// table order, and the packages' localized titles of the ranking boards' condition kinds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/quest/QuestManager.h"
#include "support/ClockFixture.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

// Tests fill the table group through Quest and Step and then call Built, which hands it to
// TableManager. Rows have to be added before that call, since the lookups go through the
// initialized tables.
class QuestBoardPackages : public testsupport::ClockWorld {
 protected:
  void SetUp() override {
    ClockWorld::SetUp();
    group = registrytest::MakeMinimalGroup();
  }
  void TearDown() override {
    // The hook is static and would outlive the test that set it, so it is cleared here for the
    // next one.
    QuestPackage::PropertyName = nullptr;
    ClockWorld::TearDown();
  }
  // The id is the link between the two tables: a quest's packages are the Step rows that carry the
  // same id. The view flag sits on the quest and thus holds for all its steps.
  void Quest(int32_t index, const char* content, const char* questGroup, const char* id,
             bool listView) {
    auto row = registrytest::AddRow(group->QuestTable);
    row->Index = index, row->Content = content, row->Group = questGroup;
    row->QuestGroupID = id, row->QuestListView = listView;
  }
  // No index is set on the row; the expected orders below follow the order in which steps are
  // added.
  void Step(const char* id, const char* type, const char* questId) {
    auto row = registrytest::AddRow(group->QuestGroupTable);
    row->QuestGroupID = id, row->TYPE = type, row->QuestID = questId;
  }
  void Built() { ASSERT_TRUE(TableManager::Init(group).ok()); }
  // Packages are compared by QuestID, which differs from step to step in the first test and so
  // shows which steps were returned and in what order.
  static std::vector<std::string> Ids(const std::vector<QuestPackage>& packages) {
    std::vector<std::string> out;
    for (const QuestPackage& p : packages) out.push_back(p.QuestGroup.QuestID);
    return out;
  }
  Shared<TableData::TableGroup> group;
};

TEST_F(QuestBoardPackages, APairsPackagesAreEveryStepOfItsQuestsKeptByTheViewFlag) {
  // The first three quests share content and group and differ in the view flag; the fourth changes
  // the group and the fifth the content. A lookup that ignored one of the three keys would return
  // a step too many.
  Quest(1, "RankingBoard", "STAGE", "R.Stage", true);
  Quest(2, "RankingBoard", "STAGE", "R.Hidden", false);
  Quest(3, "RankingBoard", "STAGE", "R.Stage2", true);
  Quest(4, "RankingBoard", "TOWER", "R.Tower", true);
  Quest(5, "Quest", "STAGE", "Q.Stage", true);
  Step("R.Stage", "ChapterClear", "c1");
  Step("R.Stage", "ChapterClear", "c2");
  Step("R.Hidden", "ChapterClear", "h1");
  Step("R.Stage2", "ChapterClear", "c3");
  Step("R.Tower", "SpiritTowerClear", "t1");
  Step("Q.Stage", "ChapterClear", "q1");
  Built();
  using C = QuestContentType;
  using G = QuestGroupType;
  QuestManager& quests = *QuestManager::Instance();
  // Quest 1 gives c1 and c2, hidden quest 2 is passed over, and quest 3 adds c3.
  EXPECT_EQ(Ids(quests.FindCacheQuestPackage(C::RankingBoard, G::STAGE, true)),
            (std::vector<std::string>{"c1", "c2", "c3"}));
  EXPECT_EQ(Ids(quests.FindCacheQuestPackage(C::RankingBoard, G::STAGE, false)),
            (std::vector<std::string>{"h1"}));
  EXPECT_EQ(Ids(quests.FindCacheQuestPackage(C::RankingBoard, G::TOWER, true)),
            (std::vector<std::string>{"t1"}));
  EXPECT_EQ(Ids(quests.FindCacheQuestPackage(C::Quest, G::STAGE, true)),
            (std::vector<std::string>{"q1"}));
  // A pair that has no quest gives an empty list, not an error.
  EXPECT_TRUE(quests.FindCacheQuestPackage(C::RankingBoard, G::FIRE, true).empty());
  // The package knows its quest row and its kind; a second read answers the same.
  const auto again = quests.FindCacheQuestPackage(C::RankingBoard, G::STAGE, true);
  ASSERT_EQ(again.size(), 3u);
  // The third package is c3, and it points back to quest 3, the owner of its group, not to quest 1
  // at the head of the list.
  EXPECT_EQ(again[2].QuestParent.Index, 3);
  EXPECT_EQ(again[0].QuestType, QuestAdvanceType::ChapterClear);
}

// All steps share the group "G", so the titles come back in the order the steps are added here.
// The step "missing" has no condition row and the hero row leaves its group unset; both end in an
// empty title.
TEST_F(QuestBoardPackages, TitlesFillTheConditionRowsNameWithItsNumbersAndNames) {
  Step("G", "ChapterClear", "chapter");
  // This step reads the same condition row as the one before it; the kind alone adds "(Hard)" to
  // the chapter number.
  Step("G", "HardMode", "chapter");
  Step("G", "PropertyPoint", "point");
  Step("G", "SpiritTowerClear", "tower");
  Step("G", "Level", "level");
  Step("G", "ChapterClear", "missing");
  Step("G", "HeroGet", "hero");
  auto chapter = registrytest::AddRow(group->QuestChapterClearTable);
  chapter->QuestID = "chapter", chapter->ChapterID = 4, chapter->QuestName = "q_chapter";
  auto point = registrytest::AddRow(group->QuestPropertyPointTable);
  point->QuestID = "point", point->FactionID = 2, point->ClearPoint = 1500;
  point->QuestName = "q_point";
  auto tower = registrytest::AddRow(group->QuestSpiritTowerClearTable);
  tower->QuestID = "tower", tower->Floor = 30, tower->QuestName = "q_tower";
  auto level = registrytest::AddRow(group->QuestLevelTable);
  level->QuestID = "level", level->Count = 20, level->QuestName = "q_level";
  auto hero = registrytest::AddRow(group->QuestHeroGetTable);
  hero->QuestID = "hero", hero->Count = 2, hero->QuestName = "q_hero";
  Built();
  // The hook supplies the name for a faction number: 2 becomes "faction2", the first argument of
  // the property point title.
  QuestPackage::PropertyName = [](int32_t faction) { return "faction" + std::to_string(faction); };
  // The titles are built in a lambda called on the spot, which lets the finished list be const.
  // The tower title is nested, because the floor text is itself a localized key with the number 30
  // in it.
  const std::vector<std::string> titles = [] {
    std::vector<std::string> out;
    for (const QuestPackage& p : QuestManager::Instance()->FindCacheQuestGroupID("G"))
      out.push_back(p.GetTitle());
    return out;
  }();
  EXPECT_EQ(titles, (std::vector<std::string>{"q_chapter[4]", "q_chapter[4(Hard)]",
                                               "q_point[faction2,1500]",
                                               "q_tower[quest_floor[30]]", "q_level[20]", "",
                                               ""}));
  // Without the faction names the name is empty, the number stays.
  QuestPackage::PropertyName = nullptr;
  // Position 2 is the property point step. Its title is built at the call, so clearing the hook
  // shows at once even though the package is cached.
  EXPECT_EQ(QuestManager::Instance()->FindCacheQuestGroupID("G")[2].GetTitle(),
            "q_point[,1500]");
}

}  // namespace
