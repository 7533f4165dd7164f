// The quest lists' orders over the quest manager's state: each key of the daily, weekly and main
// comparers decides only when the keys before it are equal, and a sort keeps equal quests in
// their listed order.

#include "screens/quest/QuestSort.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "content/LookupFixture.h"
#include "content/quest/QuestManager.h"

namespace {

namespace D = ZKShare::Define;

// A quest of the visit kind: its Quest row Index and Priority, and its target.
struct Quest {
  // Package and Board both use this number, so it ties a quest to the board row or main line that
  // carries its score.
  int32_t index;
  int32_t priority;
  int32_t target;
};

class QuestSortTest : public contenttest::LookupTest {
 protected:
  void SetUp() override {
    LookupTest::SetUp();
    InitOk();
  }  // the quest manager goes with the other data singletons after each test
  QuestPackage Package(const Quest& q) {
    TableData::TableData_Questgroup group;
    QuestPackage package(QuestAdvanceType::Move, group);
    package.QuestParent.Index = q.index;
    package.QuestParent.Priority = q.priority;
    // The row lives in the fixture because the package stores only its address; a local row would
    // be gone by the time Compare runs.
    TableData::TableData_Questmove& row = rows.emplace_back();
    row.Count = q.target;
    package.Move = &row;
    return package;
  }
  // The board's rows, by Quest row Index and score; a score of none leaves the quest without row.
  static Shared<D::SQuest> Board(
      std::initializer_list<std::pair<int32_t, std::optional<int32_t>>> scores) {
    auto board = std::make_shared<D::SQuest>();
    board->list = std::make_shared<std::vector<Shared<D::SQuestRow>>>();
    for (const auto& entry : scores) {
      // A missing score is not the same as a score of 0: no row with that Index reaches the board
      // at all.
      if (!entry.second) continue;
      auto row = std::make_shared<D::SQuestRow>();
      row->index = entry.first;
      row->score = *entry.second;
      board->list->push_back(row);
    }
    return board;
  }
  // Reduces a comparer's result to -1, 0 or 1, since the cases fix only its direction: -7 gives 0
  // - 1 = -1.
  static int Sign(int32_t v) { return (v > 0) - (v < 0); }

  // A deque, because emplace_back leaves references to older elements valid; with a vector, the
  // second Package call could move the row the first package points to.
  std::deque<TableData::TableData_Questmove> rows;
};

TEST_F(QuestSortTest, TheDailyAndWeeklyOrdersDecideKeyByKey) {
  // `expected` is the sign of Compare(x, y): -1 puts x first, 1 puts y first. A score of -1 means
  // claimed. Later keys may pull the other way: in the first case x has priority 1 against 9 and
  // still goes second, because it is claimed.
  const struct {
    const char* name;
    Quest x, y;
    std::optional<int32_t> xScore, yScore;
    int expected;
  } cases[] = {
      {"claimed after unclaimed", {1, 1, 10}, {2, 9, 10}, -1, 0, 1},
      {"two claimed go on to the priority", {1, 1, 10}, {2, 9, 10}, -1, -1, -1},
      {"higher progress first", {1, 1, 10}, {2, 0, 10}, 5, 2, -1},
      {"progress before the priority", {1, 0, 10}, {2, 1, 20}, 2, 8, 1},
      {"lower priority first", {1, 3, 10}, {2, 2, 10}, 4, 4, 1},
      {"equal", {1, 2, 10}, {2, 2, 10}, 4, 4, 0},
      {"a quest without row scores 0", {1, 1, 10}, {2, 2, 10}, std::nullopt, 0, -1},
      {"a quest without row is behind any progress", {1, 1, 10}, {2, 2, 10}, std::nullopt, 1, 1},
  };
  for (const QuestGroupType group : {QuestGroupType::DAILY, QuestGroupType::WEEKLY}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(engine::enum_name(group)) + ": " + c.name);
      QuestManager* quests = QuestManager::Instance();
      // The other board holds the opposite scores, which must not be read.
      auto board = Board({{c.x.index, c.xScore}, {c.y.index, c.yScore}});
      // Were the wrong board read, the case of 5 against 2 would compare 2 against 5 and give 1
      // instead of -1.
      auto other = Board({{c.x.index, c.yScore}, {c.y.index, c.xScore}});
      quests->m_DailyQuest = group == QuestGroupType::DAILY ? board : other;
      quests->m_WeeklyQuest = group == QuestGroupType::WEEKLY ? board : other;
      const QuestPackage x = Package(c.x), y = Package(c.y);
      const int32_t got = group == QuestGroupType::DAILY ? Sort_QuestDailyCompare().Compare(x, y)
                                                         : Sort_QuestWeeklyCompare().Compare(x, y);
      EXPECT_EQ(Sign(got), c.expected);
      // Swapped arguments must flip the sign, and 0 must stay 0; without this symmetry a sort has
      // no consistent order to follow.
      const int32_t back = group == QuestGroupType::DAILY ? Sort_QuestDailyCompare().Compare(y, x)
                                                          : Sort_QuestWeeklyCompare().Compare(y, x);
      EXPECT_EQ(Sign(back), -c.expected);
    }
  }
}

TEST_F(QuestSortTest, TheMainOrderDecidesKeyByKey) {
  using Status = D::MainQuestStatus;
  struct Entry {
    int64_t score;
    Status status;
  };
  // NO_MORE goes behind even with 9 points against 0. COMPLETED alone does not bring a line
  // forward: with score -1 it goes behind, with 10 of 10 it goes ahead despite priority 9 against
  // 0. Progress counts only at equal priority, where 1 of 10 against 9 of 10 expects 1, so the
  // line with 9 goes first.
  const struct {
    const char* name;
    Quest x, y;
    Entry xe, ye;
    int expected;
  } cases[] = {
      {"nothing more after a running line",
       {1, 0, 10},
       {2, 9, 10},
       {9, Status::NO_MORE},
       {0, Status::INDISTINGUISHABLE},
       1},
      {"two with nothing more go on",
       {1, 0, 10},
       {2, 9, 10},
       {1, Status::NO_MORE},
       {1, Status::NO_MORE},
       -1},
      {"claimed after unclaimed",
       {1, 0, 10},
       {2, 9, 10},
       {-1, Status::COMPLETED},
       {0, Status::NOT_COMPLETE},
       1},
      {"achieved before the priority",
       {1, 9, 10},
       {2, 0, 10},
       {10, Status::COMPLETED},
       {3, Status::NOT_COMPLETE},
       -1},
      {"priority before the progress",
       {1, 1, 10},
       {2, 2, 10},
       {1, Status::NOT_COMPLETE},
       {9, Status::NOT_COMPLETE},
       -1},
      {"higher progress last",
       {1, 1, 10},
       {2, 1, 10},
       {1, Status::NOT_COMPLETE},
       {9, Status::NOT_COMPLETE},
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = std::make_shared<std::vector<Shared<D::SMainQuest>>>();
    for (const auto& [quest, entry] : {std::pair{c.x, c.xe}, std::pair{c.y, c.ye}}) {
      auto line = std::make_shared<D::SMainQuest>();
      line->index = quest.index;
      line->score = entry.score;
      line->status = static_cast<int32_t>(entry.status);
      lines->push_back(line);
    }
    // Replaces the whole list for each case, since every case uses the Index values 1 and 2 again.
    QuestManager::Instance()->m_MainQuest = lines;
    const QuestPackage x = Package(c.x), y = Package(c.y);
    EXPECT_EQ(Sign(Sort_QuestMainCompare().Compare(x, y)), c.expected);
    EXPECT_EQ(Sign(Sort_QuestMainCompare().Compare(y, x)), -c.expected);
  }
}

TEST_F(QuestSortTest, ASortKeepsEqualQuestsInTheirListedOrder) {
  // Priority and target are the same for all five, so only the scores decide: 5 goes first, the
  // claimed -1 last, and the three quests with 3 points must stay as 1, 3, 5. An unstable sort
  // could shuffle those three.
  QuestManager::Instance()->m_DailyQuest = Board({{1, 3}, {2, 5}, {3, 3}, {4, -1}, {5, 3}});
  std::vector<QuestPackage> list;
  for (int32_t i = 1; i <= 5; ++i) list.push_back(Package({i, 0, 10}));
  SortQuestList(list, Sort_QuestDailyCompare());
  std::vector<int32_t> order;
  for (const QuestPackage& p : list) order.push_back(p.QuestParent.Index);
  EXPECT_EQ(order, (std::vector<int32_t>{2, 1, 3, 5, 4}));
}

}  // namespace
