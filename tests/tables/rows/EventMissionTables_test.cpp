#include "tables/rows/EventMissionTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/FakeCSVTableSource.h"
#include "tables/rows/EventHousingRowChecks.h"

namespace {

using rows_test::Signature;

TEST(EventMissionTablesTest, ColumnsAsTheFilesWriteThem) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {Signature<TableData::EventMissionTable>(),
       "Int index, Int EventMissionID, Int EventMissionStep, Text Trigger, Int MissonCount, "
       "Int EventMissonPoint, Text EventMissionStepReward"},
      {Signature<TableData::EventMissionPointTable>(),
       "Int index, Int EventMissionID, Int EventMissionPointCount, Text PointReward"},
      {Signature<TableData::EventPassTable>(),
       "Int EventID, Text PassName, Text CategoryType, Text Trigger, Text ResetPointType, "
       "Int TermDays, Bool Repeat, Int EventPreset, Text PassInappID, Text NotReceivedMailName, "
       "Text NotReceivedMaildesc, Bool EventListShow, Bool SubMenuShow, Text SubMenuEventTitle, "
       "Text ContentsID, Int VipPoint"},
      {Signature<TableData::EventPassRewardTable>(),
       "Int index, Int EventID, Int PassStepCount, Text PassBasicReward, Text PassPayReward"},
      {Signature<TableData::EventQuestTable>(), "Int index, Int EventQuestID, Text EventGroup"},
      {Signature<TableData::EventQuestGroupTable>(),
       "Int index, Text EventQuestType, Text EventQuestGroup, Text EventQuestTrigger, "
       "Int EventQuestCount, Text EventQuestPoint"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EventMissionTablesTest,
     EveryTableLoadsFromAFixture){ZK_ROWS_TEST_LOAD_ALL(ZK_TABLES_EventMission)}

TEST(EventMissionTablesTest, ReadsAPassRowFromItsFile) {
  tables_test::ScopedFakeSource source;
  source->AddToBank("EventPass.csv",
                    TableData::EventPassTable::FixtureCells({
                        {"900", "ROYAL", "Pass", "", "royalpoint", "28", "true", "", "pass_01",
                         "mail_n", "mail_d", "true", "TRUE", "EVENT_MENU", "Pass", "300"},
                    }));
  auto table = TableData::EventPassTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  ASSERT_EQ((*table)->List.size(), 1u);
  const TableData::TableData_Eventpass& row = *(*table)->List[0];
  EXPECT_EQ(row.EventID, 900);
  EXPECT_EQ(row.PassName, "ROYAL");
  EXPECT_EQ(row.ResetPointType, "royalpoint");
  EXPECT_EQ(row.TermDays, 28);
  EXPECT_TRUE(row.Repeat);
  EXPECT_EQ(row.EventPreset, 0);  // empty int cell
  EXPECT_EQ(row.PassInappID, "pass_01");
  EXPECT_EQ(row.NotReceivedMaildesc, "mail_d");
  EXPECT_TRUE(row.SubMenuShow);
  EXPECT_EQ(row.SubMenuEventTitle, "EVENT_MENU");
  EXPECT_EQ(row.VipPoint, 300);
}

TEST(EventMissionTablesTest, HeadersMustBeSpeltAsTheFilesSpellThem) {
  rows_test::ExpectMisspeltColumnFails<TableData::EventMissionTable>("MissonCount", "MissionCount");
  rows_test::ExpectMisspeltColumnFails<TableData::EventMissionTable>("EventMissonPoint",
                                                                     "EventMissionPoint");
  rows_test::ExpectMisspeltColumnFails<TableData::EventPassTable>("NotReceivedMaildesc",
                                                                  "NotReceivedMailDesc");
}

Shared<const TableData::TableData_Eventmission> Mission(int32_t eventMissionID, int32_t step) {
  auto row = std::make_shared<TableData::TableData_Eventmission>();
  row->EventMissionID = eventMissionID;
  row->EventMissionStep = step;
  return row;
}

TEST(EventMissionTablesTest, MissionEventLength) {
  const std::vector<Shared<const TableData::TableData_Eventmission>> missions = {
      Mission(5, 1), Mission(5, 7), Mission(6, 14), nullptr, Mission(5, 3),
  };
  struct Case {
    const char* name;
    int32_t typeEventID;
    int32_t bonusDay;
    int64_t days;
  };
  const Case cases[] = {
      {"highest step of its own missions", 5, 0, 7},
      {"plus the bonus days", 5, 2, 9},
      {"another event", 6, 1, 15},
      {"no missions: the bonus alone", 8, 3, 3},
      {"no missions, no bonus", 8, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableData::TableData_Event event;
    event.TypeEventID = c.typeEventID;
    event.MissionEventBonusDay = c.bonusDay;
    EXPECT_EQ(TableData::GetMissionEventDays(missions, event), c.days);
  }
  // Both numbers at their limits do not overflow.
  TableData::TableData_Event event;
  event.TypeEventID = 9;
  event.MissionEventBonusDay = INT32_MAX;
  const std::vector<Shared<const TableData::TableData_Eventmission>> wide = {Mission(9, INT32_MAX)};
  EXPECT_EQ(TableData::GetMissionEventDays(wide, event), 2 * static_cast<int64_t>(INT32_MAX));
}

TEST(EventMissionTablesTest, PassStepsOpenAtTheirPoints) {
  struct Case {
    int32_t stepCount;
    int64_t points;
    bool open;
  };
  const Case cases[] = {
      {0, 0, true},  // open from the start
      {100, 99, false},
      {100, 100, true},
      {100, 5'000'000'000LL, true},
  };
  for (const Case& c : cases) {
    TableData::TableData_Eventpassreward step;
    step.PassStepCount = c.stepCount;
    EXPECT_EQ(TableData::IsPassStepOpen(step, c.points), c.open)
        << c.stepCount << " at " << c.points;
  }
}

}  // namespace
