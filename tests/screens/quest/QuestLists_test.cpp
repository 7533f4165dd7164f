// What the quest popup reads of the quest state: the boxes' points and opened marks, whether a box
// waits to be opened, and the main tab's lines by their entries' steps.

#include "screens/quest/QuestLists.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "content/LookupFixture.h"
#include "content/quest/QuestManager.h"
#include "model/define/ContentRecords.h"
#include "model/define/ServerEnums.h"

namespace {

namespace D = ZKShare::Define;

// The tests write the boards and main entries straight into the QuestManager's fields, so no
// server reply is needed. QuestLists reads them from there.
class QuestListsTest : public contenttest::LookupTest {
 protected:
  void SetUp() override {
    LookupTest::SetUp();
    InitOk();
  }  // the quest manager goes with the other data singletons after each test
  // The exchanges hold the numbers of the opened boxes, counted from 1. The list is present even
  // when empty, so a missing board is tested on its own with null.
  static Shared<D::SQuest> Board(int32_t point, std::vector<int32_t> exchanges) {
    auto board = std::make_shared<D::SQuest>();
    board->point = point;
    board->exchanges = std::make_shared<std::vector<int32_t>>(std::move(exchanges));
    return board;
  }
};

TEST_F(QuestListsTest, ABoxWaitsWhenUnopenedWithItsPointsHeld) {
  const struct {
    const char* name;
    int32_t point;
    std::vector<int32_t> opened;
    int32_t boxes;
    bool ready;
  } cases[] = {
      {"no points", 0, {}, 5, false},
      {"19 points", 19, {}, 5, false},
      {"20 points, box 1 closed", 20, {}, 5, true},
      {"60 points, boxes 1 to 3 opened", 60, {1, 2, 3}, 5, false},
      {"60 points, box 2 closed", 60, {1, 3}, 5, true},
      {"100 points, all opened", 100, {1, 2, 3, 4, 5}, 5, false},
      {"100 points beyond the widgets", 100, {1, 2}, 2, false},
  };
  // The board not under test gets 100 points and no opened box, which would make it ready. Reading
  // the wrong board would therefore turn the false cases true.
  for (const QuestGroupType group : {QuestGroupType::DAILY, QuestGroupType::WEEKLY}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(engine::enum_name(group)) + ": " + c.name);
      QuestManager* quests = QuestManager::Instance();
      quests->m_DailyQuest =
          group == QuestGroupType::DAILY ? Board(c.point, c.opened) : Board(100, {});
      quests->m_WeeklyQuest =
          group == QuestGroupType::WEEKLY ? Board(c.point, c.opened) : Board(100, {});
      // With 60 points and boxes 1 and 3 opened, box 2 needs 40 and is still closed, so it waits.
      // The last argument limits the search: with 2 boxes, the closed boxes 3 to 5 are ignored
      // although 100 points would pay for them.
      EXPECT_EQ(QuestLists::BoxReady(group, c.boxes), c.ready);
    }
  }
  // The main lines have no boxes, so both boards being filled at this point must not matter.
  EXPECT_FALSE(QuestLists::BoxReady(QuestGroupType::MAIN, 5));
  QuestManager::Instance()->m_DailyQuest = nullptr;
  EXPECT_FALSE(QuestLists::BoxReady(QuestGroupType::DAILY, 5));  // before the first Enter
}

TEST_F(QuestListsTest, BoxNeedsAndOpenedMarks) {
  // BoxNeed counts boxes from 0 in steps of 20 points, so index 2 is the third box and needs 60.
  EXPECT_EQ(QuestLists::BoxNeed(0), 20);
  EXPECT_EQ(QuestLists::BoxNeed(2), 60);
  const auto board = Board(60, {3});
  // The index counts from 0 but the exchanges from 1: index 2 matches the stored 3, while index 3
  // would need a 4. A null board reads as nothing opened.
  EXPECT_TRUE(QuestLists::BoxOpened(board.get(), 2));
  EXPECT_FALSE(QuestLists::BoxOpened(board.get(), 3));
  EXPECT_FALSE(QuestLists::BoxOpened(nullptr, 2));
}

TEST_F(QuestListsTest, TheMainLinesShowEachEntrysStep) {
  using Status = D::MainQuestStatus;
  // Two lines (Quest row Index 1 and 2) of three steps each.
  std::vector<QuestPackage> listed;
  for (int32_t index : {1, 2}) {
    for (int32_t step = 1; step <= 3; ++step) {
      TableData::TableData_Questgroup group;
      group.QuestStep = step;
      group.Index = index * 10 + step;
      QuestPackage package(QuestAdvanceType::NONE, group);
      package.QuestParent.Index = index;
      listed.push_back(package);
    }
  }
  const struct {
    const char* name;
    std::vector<std::tuple<int32_t, int32_t, Status>> entries;  // index, step, status
    std::vector<int32_t> shown;                                 // QuestGroup Index of each line
  } cases[] = {
      {"the current steps", {{1, 2, Status::NOT_COMPLETE}, {2, 1, Status::NOT_COMPLETE}}, {12, 21}},
      {"nothing more shows the step before, last",
       {{1, 3, Status::NO_MORE}, {2, 2, Status::NOT_COMPLETE}},
       {22, 12}},
      {"a step without package is left out",
       {{1, 4, Status::NOT_COMPLETE}, {2, 3, Status::COMPLETED}},
       {23}},
      {"an entry of no listed line is left out", {{7, 1, Status::NOT_COMPLETE}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto entries = std::make_shared<std::vector<Shared<D::SMainQuest>>>();
    for (const auto& [index, step, status] : c.entries) {
      auto entry = std::make_shared<D::SMainQuest>();
      entry->index = index;
      entry->step = step;
      entry->status = static_cast<int32_t>(status);
      entries->push_back(entry);
    }
    QuestManager::Instance()->m_MainQuest = entries;
    std::vector<int32_t> shown;
    for (const QuestPackage& p : QuestLists::MainLines(listed)) shown.push_back(p.QuestGroup.Index);
    EXPECT_EQ(shown, c.shown);
  }
  QuestManager::Instance()->m_MainQuest = nullptr;
  EXPECT_TRUE(QuestLists::MainLines(listed).empty());  // before the first Enter
}

}  // namespace
