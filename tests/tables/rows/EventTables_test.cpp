/*
 * Tests the event tables by loading CSV cells through a fake source and by calling the reader
 * functions on rows built by hand. Rows keep kinds and dates as text, so the parsing rules live in
 * the readers, and the case tables below spell those rules out. A reader test sets the fields its
 * reader needs and leaves the rest of the row at its defaults. The time is passed in as an
 * argument, so the date results do not depend on the clock. The last test follows a local currency
 * row into the trigger built from it.
 */
#include "tables/rows/EventTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/content/events/TriggerData.h"
#include "tables/FakeCSVTableSource.h"
#include "tables/rows/TableRowsTestSupport.h"

namespace {

using DefineEvent::EVENT_MISSION_TYPE;
using DefineEvent::EVENT_TYPE;
using engine::DateTime;

// Runs the common checks for the event group's tables; the test over the whole table list expects
// each table to be checked by its group exactly once.
ZK_ROWS_TEST_EVERY_TABLE(EventTablesTest, ZK_TABLES_Event)

TEST(EventTablesTest, KindCellsStayTextUntilTheirReadersParseThem) {
  tables_test::ScopedFakeSource source;
  // The twenty cells follow the column order of Event.csv: the fourth is EventType, the eleventh
  // EventMissionStepCondition. The ninth, a number column, is empty, and the load must still
  // succeed.
  source->AddToBank(
      "Event.csv", TableData::EventTable::FixtureCells({
                       {"7",     "Spring", "Normal", "mission", "301",        "2024-03-01 00:00:00",
                        "",      "2",      "",       "15",      "DailyClear", "",
                        "log7",  "mail_t", "mail_d", "TRUE",    "false",      "event_menu",
                        "Event", "tab_key"},
                   }));
  auto table = TableData::EventTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  // Fatal, because the next line indexes the first row.
  ASSERT_EQ((*table)->List.size(), 1u);
  const TableData::TableData_Event& row = *(*table)->List[0];
  // Kind cells stay text in the row; the readers upper-case them.
  EXPECT_EQ(row.EventType, "mission");
  EXPECT_EQ(TableData::GetEventType(row), EVENT_TYPE::MISSION);
  EXPECT_EQ(TableData::GetEventMissionStepCondition(row), EVENT_MISSION_TYPE::DAILYCLEAR);
}

TEST(EventTablesTest, HeadersMustBeSpeltAsTheFilesSpellThem) {
  // The first name is the column as the file has it, the second a corrected spelling that must
  // make the load fail. Tidying a name in the loader alone therefore breaks loading.
  tables_test::ExpectMisspeltColumnFails<TableData::EventExchangeTable>("EventExchageID",
                                                                        "EventExchangeID");
  tables_test::ExpectMisspeltColumnFails<TableData::EventExchangeTable>("EventExchageReward",
                                                                        "EventExchangeReward");
  tables_test::ExpectMisspeltColumnFails<TableData::EventTimeSectionTable>("EventeTimeSectionEnd",
                                                                           "EventTimeSectionEnd");
  tables_test::ExpectMisspeltColumnFails<TableData::EventTable>("TapBottonTitle", "TapButtonTitle");
  tables_test::ExpectMisspeltColumnFails<TableData::EventPresetTable>("BannerinfoColor",
                                                                      "BannerInfoColor");
}

TEST(EventTablesTest, EventKinds) {
  struct Case {
    const char* type;
    EVENT_TYPE kind;
  };
  // Case does not matter, a number is taken as the enum's value (9 is COMPLETE), and empty or
  // unknown text gives NULL_ instead of an error.
  const Case cases[] = {
      {"EXCHANGE", EVENT_TYPE::EXCHANGE},
      {"roulette", EVENT_TYPE::ROULETTE},
      {"BuyInApp", EVENT_TYPE::BUYINAPP},
      {"Pass", EVENT_TYPE::PASS},
      {"", EVENT_TYPE::NULL_},
      {"LOTTERY", EVENT_TYPE::NULL_},
      {"null", EVENT_TYPE::NULL_},
      {"9", EVENT_TYPE::COMPLETE},
  };
  for (const Case& c : cases) {
    TableData::TableData_Event row;
    row.EventType = c.type;
    EXPECT_EQ(TableData::GetEventType(row), c.kind) << c.type;
  }
  TableData::TableData_Event row;
  // An unknown condition falls back to NONE.
  row.EventMissionStepCondition = "weekly";
  EXPECT_EQ(TableData::GetEventMissionStepCondition(row), EVENT_MISSION_TYPE::NONE);
  row.EventMissionStepCondition = "stepclear";
  EXPECT_EQ(TableData::GetEventMissionStepCondition(row), EVENT_MISSION_TYPE::STEPCLEAR);
}

TEST(EventTablesTest, RunningWindow) {
  const DateTime now = *DateTime::from_fields(2024, 5, 10, 12, 0, 0);
  struct Case {
    const char* name;
    const char* start;
    const char* end;
    bool running;
    bool expired;
  };
  // Both ends are inclusive: at 12:00:00 an event ending at 12:00:00 still runs, while one ending
  // at 11:59:59 has expired. An empty date or a blank start sets no limit. Unreadable text closes
  // the window: a bad start counts as not yet begun, a bad end as already over.
  const Case cases[] = {
      {"no dates: always", "", "", true, false},
      {"started, endless", "2024-05-01 00:00:00", "", true, false},
      {"not yet started", "2024-05-10 12:00:01", "", false, false},
      {"starts this very second", "2024-05-10 12:00:00", "2024-06-01 00:00:00", true, false},
      {"ends this very second", "2024-05-01 00:00:00", "2024-05-10 12:00:00", true, false},
      {"ended", "2024-05-01 00:00:00", "2024-05-10 11:59:59", false, true},
      {"no start, ended", "", "2024-01-01 00:00:00", false, true},
      {"date only", "2024-05-10", "2024-05-11", true, false},
      {"blank start", "  ", "2024-05-11 00:00:00", true, false},
      {"unreadable start", "soon", "", false, false},
      {"unreadable end", "", "2024-13-40 00:00:00", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TableData::TableData_Event row;
    row.EventStartDate = c.start;
    row.EventEndDate = c.end;
    EXPECT_EQ(TableData::IsEventRunning(row, now), c.running);
    EXPECT_EQ(TableData::IsEventExpired(row, now), c.expired);
  }
}

TEST(EventTablesTest, PageOffsets) {
  struct Case {
    const char* text;
    std::optional<engine::Vec3> offset;
  };
  // Two parts are needed: "12" gives no offset, while "," has two empty parts and gives 0,0. A
  // third part is dropped, and z stays 0.
  const Case cases[] = {
      {"", std::nullopt},
      {"DEFAULT", std::nullopt},
      {"default", std::nullopt},
      {"12", std::nullopt},
      {"12,-4.5", engine::Vec3{12.0f, -4.5f, 0.0f}},
      {" 3 , 4 ", engine::Vec3{3.0f, 4.0f, 0.0f}},
      {"1,2,3", engine::Vec3{1.0f, 2.0f, 0.0f}},
      {"x,7", engine::Vec3{0.0f, 7.0f, 0.0f}},  // a part that is no number counts 0
      {",", engine::Vec3{0.0f, 0.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<engine::Vec3> offset = TableData::GetEventPageOffset(c.text);
    // Stops the test on a mismatch, because the comparison below needs a value on both sides.
    ASSERT_EQ(offset.has_value(), c.offset.has_value());
    if (offset) {
      EXPECT_EQ(*offset, *c.offset);
    }
  }
}

TEST(EventTablesTest, AttendanceGroups) {
  struct Case {
    int32_t rowGroup;
    int32_t playerGroup;
    bool serves;
  };
  // Row group 0 serves every player group; another row group serves just its equal. Player group 0
  // is no wildcard: row group 3 refuses it.
  const Case cases[] = {{0, 0, true}, {0, 3, true}, {3, 3, true}, {3, 0, false}, {3, 4, false}};
  for (const Case& c : cases) {
    TableData::TableData_Eventattendance row;
    row.AttendanceGroup = c.rowGroup;
    EXPECT_EQ(TableData::IsAttendanceForGroup(row, c.playerGroup), c.serves)
        << c.rowGroup << " for " << c.playerGroup;
  }
}

}  // namespace

namespace {

TEST(EventTablesTest, ALocalCurrencyRowBuildsItsTriggerBoundToItsEvent) {
  TableData::TableData_Eventcurrencylocal row;
  row.index = 4;
  row.Type = "QUEST";
  row.EventID = 12;
  row.Trigger = "MAZE_CLEAR;7F";
  // Type, EventID and Trigger of the row end up in TriggerType, TriggerRequireValue and
  // TriggerEnum, the last one named by the text before the semicolon.
  const DefineEvent::TriggerData trigger(row);
  EXPECT_EQ(trigger.Index, 4);
  EXPECT_EQ(trigger.TriggerType, "QUEST");
  EXPECT_EQ(trigger.TriggerRequireValue, 12);
  EXPECT_EQ(trigger.TriggerEnum, DefineEvent::TRIGGERS::MAZE_CLEAR);
  EXPECT_TRUE(trigger.CheckTrigger("MAZE_CLEAR;7F", "QUEST", 12));
  EXPECT_FALSE(trigger.CheckTrigger("MAZE_CLEAR;7F", "QUEST", 13));
  // A negative event id accepts any event.
  row.EventID = -1;
  // A new trigger is built from the changed row; event 13, refused above while the id was 12, now
  // passes.
  EXPECT_TRUE(DefineEvent::TriggerData(row).CheckTrigger("MAZE_CLEAR;7F", "QUEST", 13));
}

}  // namespace
