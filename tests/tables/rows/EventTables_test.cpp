#include "tables/rows/EventTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tables/FakeCSVTableSource.h"
#include "tables/rows/EventHousingRowChecks.h"

namespace {

using DefineEvent::EVENT_MISSION_TYPE;
using DefineEvent::EVENT_TYPE;
using engine::DateTime;
using rows_test::Signature;

TEST(EventTablesTest, ColumnsAsTheFilesWriteThem) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  const Case cases[] = {
      {Signature<TableData::EventTable>(),
       "Int EventID, Text EventName, Text CategoryType, Text EventType, Int TypeEventID, "
       "Text EventStartDate, Text EventEndDate, Int MissionEventBonusDay, Int EventTimeSectionID, "
       "Int EventPreset, Text EventMissionStepCondition, Text EventExchangeRefund, Text LogID, "
       "Text MailTitle, Text MailDesc, Bool EventListShow, Bool SubMenuShow, "
       "Text SubMenuEventKey, Text ContentsID, Text TapBottonTitle"},
      {Signature<TableData::EventPageTable>(),
       "Int index, Int EventPageID, Text EventPagePrefab, Text EventEntityName, "
       "Text EventPageText, Text EventPageImage, Text EventPageFormPos, Text EventPageEffect, "
       "Text TextInlineColor, Text TextOutlineColor"},
      {Signature<TableData::EventPresetTable>(),
       "Int index, Int EventPageID, Text EventBannerImage, Text EventBannerTitleText, "
       "Text BannerTitleColorInline, Text BannerTitleColorOutline, Text EventBannerInfoText, "
       "Text BannerinfoColor"},
      {Signature<TableData::EventTimeSectionTable>(),
       "Int index, Int EventID, Text EventTimeWeek, Int EventTimeDay, "
       "Text EventTimeSectionStart, Text EventeTimeSectionEnd"},
      {Signature<TableData::EventSingleTable>(),
       "Int index, Int EventSingleID, Text EventSingleReward"},
      {Signature<TableData::EventGroupTable>(),
       "Int index, Int EventGroupID, Text EventSingleReward"},
      {Signature<TableData::EventSelectTable>(),
       "Int index, Int EventSelectID, Text EventSelectCount, Text EventSelectReward"},
      {Signature<TableData::EventBuyInAppTable>(),
       "Int index, Int EventBuyInAppID, Text Trigger, Text BuyInAppReward"},
      {Signature<TableData::EventExchangeTable>(),
       "Int index, Int EventExchageID, Text EventCurrency, Text EventExchageReward, "
       "Int EventExchangeLimit, Bool Reddot"},
      {Signature<TableData::EventAttendanceTable>(),
       "Int index, Int EventCheckID, Int AttendanceGroup, Int AttendanceGroupStart, "
       "Text EventCheckType, Int EventCheckDay, Text EventCheckReward, Text Log"},
      {Signature<TableData::EventHotTimeTable>(),
       "Int index, Int HotTimeID, Int HotTimeIncrease, Text HotTimeLocation, "
       "Text HotTimeTargetCurrency, Int HotTimeTargetItem"},
      {Signature<TableData::EventCurrencyLocalTable>(),
       "Int index, Text Type, Int EventID, Text Trigger, Text Reward"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(EventTablesTest, EveryTableLoadsFromAFixture){ZK_ROWS_TEST_LOAD_ALL(ZK_TABLES_Event)}

TEST(EventTablesTest, ReadsAnEventRowFromItsFile) {
  tables_test::ScopedFakeSource source;
  source->AddToBank(
      "Event.csv", TableData::EventTable::FixtureCells({
                       {"7",     "Spring", "Normal", "mission", "301",        "2024-03-01 00:00:00",
                        "",      "2",      "",       "15",      "DailyClear", "",
                        "log7",  "mail_t", "mail_d", "TRUE",    "false",      "event_menu",
                        "Event", "tab_key"},
                   }));
  auto table = TableData::EventTable::Create();
  ASSERT_TRUE(table.ok()) << table.error().message;
  ASSERT_EQ((*table)->List.size(), 1u);
  const TableData::TableData_Event& row = *(*table)->List[0];
  EXPECT_EQ(row.EventID, 7);
  EXPECT_EQ(row.TypeEventID, 301);
  EXPECT_EQ(row.EventStartDate, "2024-03-01 00:00:00");
  EXPECT_EQ(row.EventEndDate, "");
  EXPECT_EQ(row.MissionEventBonusDay, 2);
  EXPECT_EQ(row.EventTimeSectionID, 0);  // empty int cell
  EXPECT_EQ(row.EventPreset, 15);
  EXPECT_TRUE(row.EventListShow);
  EXPECT_FALSE(row.SubMenuShow);
  EXPECT_EQ(row.TapBottonTitle, "tab_key");
  // Kind cells stay text in the row; the readers upper-case them.
  EXPECT_EQ(row.EventType, "mission");
  EXPECT_EQ(TableData::GetEventType(row), EVENT_TYPE::MISSION);
  EXPECT_EQ(TableData::GetEventMissionStepCondition(row), EVENT_MISSION_TYPE::DAILYCLEAR);
}

TEST(EventTablesTest, HeadersMustBeSpeltAsTheFilesSpellThem) {
  rows_test::ExpectMisspeltColumnFails<TableData::EventExchangeTable>("EventExchageID",
                                                                      "EventExchangeID");
  rows_test::ExpectMisspeltColumnFails<TableData::EventExchangeTable>("EventExchageReward",
                                                                      "EventExchangeReward");
  rows_test::ExpectMisspeltColumnFails<TableData::EventTimeSectionTable>("EventeTimeSectionEnd",
                                                                         "EventTimeSectionEnd");
  rows_test::ExpectMisspeltColumnFails<TableData::EventTable>("TapBottonTitle", "TapButtonTitle");
  rows_test::ExpectMisspeltColumnFails<TableData::EventPresetTable>("BannerinfoColor",
                                                                    "BannerInfoColor");
}

TEST(EventTablesTest, EventKinds) {
  struct Case {
    const char* type;
    EVENT_TYPE kind;
  };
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
  const Case cases[] = {{0, 0, true}, {0, 3, true}, {3, 3, true}, {3, 0, false}, {3, 4, false}};
  for (const Case& c : cases) {
    TableData::TableData_Eventattendance row;
    row.AttendanceGroup = c.rowGroup;
    EXPECT_EQ(TableData::IsAttendanceForGroup(row, c.playerGroup), c.serves)
        << c.rowGroup << " for " << c.playerGroup;
  }
}

}  // namespace
