/*
 * Checks how many days a mission event lasts, when a pass step opens, and how a pass is turned
 * into an event row. Missions belong to an event when their EventMissionID equals its TypeEventID,
 * and the length is the highest such step plus the bonus days. Three header checks hold the loader
 * to the column names as the files spell them.
 */
#include "tables/rows/EventMissionTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

ZK_ROWS_TEST_EVERY_TABLE(EventMissionTablesTest, ZK_TABLES_EventMission)

TEST(EventMissionTablesTest, HeadersMustBeSpeltAsTheFilesSpellThem) {
  tables_test::ExpectMisspeltColumnFails<TableData::EventMissionTable>("MissonCount",
                                                                       "MissionCount");
  tables_test::ExpectMisspeltColumnFails<TableData::EventMissionTable>("EventMissonPoint",
                                                                       "EventMissionPoint");
  tables_test::ExpectMisspeltColumnFails<TableData::EventPassTable>("NotReceivedMaildesc",
                                                                    "NotReceivedMailDesc");
}

Shared<const TableData::TableData_Eventmission> Mission(int32_t eventMissionID, int32_t step) {
  auto row = std::make_shared<TableData::TableData_Eventmission>();
  row->EventMissionID = eventMissionID;
  row->EventMissionStep = step;
  return row;
}

TEST(EventMissionTablesTest, MissionEventLength) {
  // For event 5, step 7 comes before step 3 and a null entry lies between, so neither taking the
  // last match nor reading every pointer unchecked will do. The 14 belongs to event 6 and has to
  // stay out.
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
  // The sum is 4294967294, which needs the 64-bit result; adding in 32 bits would overflow.
  EXPECT_EQ(TableData::GetMissionEventDays(wide, event), 2 * static_cast<int64_t>(INT32_MAX));
}

TEST(EventMissionTablesTest, PassStepsOpenAtTheirPoints) {
  struct Case {
    int32_t stepCount;
    int64_t points;
    bool open;
  };
  // A step opens when the points reach its PassStepCount, so 100 is enough and 99 is not. Points
  // are 64-bit, and the last case would not fit in 32 bits.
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

TEST(EventMissionTablesTest, APassStandsAsAnEventRowOfKindPassWithoutDates) {
  EXPECT_EQ(DefineEvent::ConvertTableDataEventByPass(nullptr), nullptr);
  TableData::TableData_Eventpass pass;
  pass.EventID = 41;
  pass.PassName = "pass_name";
  pass.CategoryType = "1st";
  pass.EventPreset = 8;
  pass.EventListShow = true;
  pass.SubMenuShow = true;
  pass.SubMenuEventTitle = "pass_menu";
  pass.ContentsID = "BattlePass";
  pass.TermDays = 30;
  const auto row = DefineEvent::ConvertTableDataEventByPass(&pass);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->EventID, 41);
  // The one id of the pass fills both ids of the event row.
  EXPECT_EQ(row->TypeEventID, 41);
  EXPECT_EQ(row->EventName, "pass_name");
  EXPECT_EQ(row->EventType, "PASS");
  // The type text has to be one that GetEventType reads back as PASS, so text and enumerator are
  // tied together here.
  EXPECT_EQ(TableData::GetEventType(*row), DefineEvent::EVENT_TYPE::PASS);
  EXPECT_EQ(row->EventStartDate, "");
  EXPECT_EQ(row->EventEndDate, "");
  EXPECT_EQ(row->EventTimeSectionID, 0);
  EXPECT_EQ(row->EventPreset, 8);
  EXPECT_EQ(row->CategoryType, "1st");
  EXPECT_TRUE(row->EventListShow);
  EXPECT_TRUE(row->SubMenuShow);
  // SubMenuEventTitle of the pass ends up in a field of another name, SubMenuEventKey.
  EXPECT_EQ(row->SubMenuEventKey, "pass_menu");
  EXPECT_EQ(row->ContentsID, "BattlePass");
  EXPECT_EQ(row->MissionEventBonusDay, 0);
  // Every call makes its own row.
  EXPECT_NE(DefineEvent::ConvertTableDataEventByPass(&pass), row);
}

}  // namespace
