/*
 * Checks the lookups made on client configuration rows: which text key a trigger shows, how a
 * config value becomes an integer, and how an event log row is found and its name built. Rows are
 * filled in by hand, so these tests depend on no file. For event logs, FindFBEventLog picks the
 * row by type and value, and FBEventLogKey turns a row's key into the final name.
 */
#include "tables/rows/ClientConfigTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;

ZK_ROWS_TEST_EVERY_TABLE(ClientConfigTablesTest, ZK_TABLES_ClientConfig)

TEST(ClientConfigTablesTest, TriggerKeysForAtLeastTriggers) {
  struct Case {
    const char* gteTitle;
    const char* gteDesc;
    bool atLeast;
    const char* title;
    const char* desc;
  };
  // The GTE keys count only when atLeast is true, and each falls back to its plain key separately
  // when empty or blank.
  const Case cases[] = {
      {"t_gte", "d_gte", true, "t_gte", "d_gte"},
      {"t_gte", "d_gte", false, "t", "d"},
      {"", "d_gte", true, "t", "d_gte"},  // each key on its own
      {"   ", "", true, "t", "d"},        // blank counts as missing
      {"", "", false, "t", "d"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.gteTitle << "\" " << c.atLeast);
    TableData_Triggerdata row;
    row.Title = "t";
    row.Desc = "d";
    row.GTE_Title = c.gteTitle;
    row.GTE_Desc = c.gteDesc;
    EXPECT_EQ(TriggerTitleKey(row, c.atLeast), c.title);
    EXPECT_EQ(TriggerDescKey(row, c.atLeast), c.desc);
  }
}

TEST(ClientConfigTablesTest, ConfigValuesAsIntegers) {
  struct Case {
    const char* value;
    std::optional<int32_t> number;
  };
  // Spaces around the number are accepted, but the rest must be a whole int32: "1.5" is not cut to
  // 1, and 2147483648, one above the maximum, gives no value instead of wrapping.
  const Case cases[] = {
      {"12", 12},
      {"-3", -3},
      {" 7 ", 7},
      {"1.5", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"2147483648", std::nullopt},
      {"2147483647", 2147483647},
  };
  for (const Case& c : cases) {
    TableData_Config row;
    row.Name = "PveRank.SeasonDays";
    row.Value = c.value;
    EXPECT_EQ(ConfigIntValue(row), c.number) << c.value;
  }
}

Shared<const TableData_Fbeventlog> EventLogRow(const char* type, const char* typeValue,
                                               const char* key) {
  auto row = std::make_shared<TableData_Fbeventlog>();
  row->type = type;
  row->typeValue = typeValue;
  row->key = key;
  return row;
}

TEST(ClientConfigTablesTest, EventLogRowLookup) {
  // Order matters: the STAGEEND row with an empty typeValue matches any value and stands before
  // the "1-10" row. The null entry sits before the GUEST row, so finding GUEST proves that nulls
  // are skipped and do not end the search.
  const std::vector<Shared<const TableData_Fbeventlog>> rows = {
      EventLogRow("STAGEEND", "", "stage_any"),       EventLogRow("STAGEEND", "1-10", "stage_1_10"),
      EventLogRow("LOGIN", "GOOGLE", "login_google"), nullptr,
      EventLogRow("LOGIN", "GUEST", "login_guest"),   EventLogRow("PLAYERLEVEL", "10", "level_10"),
  };
  struct Case {
    const char* type;
    const char* value;
    const char* key;  // nullptr: no row
  };
  // Only an empty typeValue in the row acts as a catch-all. An empty value in the request does
  // not, so PLAYERLEVEL with "" finds nothing.
  const Case cases[] = {
      {"STAGEEND", "1-10", "stage_any"},  // the earlier catch-all row wins
      {"STAGEEND", "", "stage_any"},
      {"LOGIN", "GUEST", "login_guest"},
      {"LOGIN", "APPLE", nullptr},
      {"login", "GUEST", nullptr},  // kinds match exactly
      {"PLAYERLEVEL", "10", "level_10"},
      {"PLAYERLEVEL", "", nullptr},
      {"TITLE", "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.value);
    // The result is a plain pointer to a row owned by the list, so the list has to stay alive
    // while it is used.
    const TableData_Fbeventlog* row = FindFBEventLog(rows, c.type, c.value);
    if (!c.key) {
      EXPECT_EQ(row, nullptr);
    } else {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->key, c.key);
    }
  }
  EXPECT_EQ(FindFBEventLog({}, "STAGEEND", "1-10"), nullptr);
}

TEST(ClientConfigTablesTest, EventLogNames) {
  struct Case {
    const char* key;
    const char* value;
    const char* name;
  };
  // Every "<>" is replaced by the value first, then spaces and hyphens become underscores:
  // "stage_<>_clear" with "1-10" passes through "stage_1-10_clear". The replaced text is not
  // searched again, so "<<>>" gives "<7>".
  const Case cases[] = {
      {"stage_<>_clear", "1-10", "stage_1_10_clear"},  // the value's "-" too
      {"<>_<>", "a b", "a_b_a_b"},
      {"first-lobby entry", "x", "first_lobby_entry"},
      {"level_<>", "", "level_"},
      {"plain", "7", "plain"},
      {"", "7", ""},
      {"<", "7", "<"},
      {"<<>>", "7", "<7>"},
  };
  for (const Case& c : cases) {
    TableData_Fbeventlog row;
    row.key = c.key;
    EXPECT_EQ(FBEventLogKey(row, c.value), c.name) << c.key << " / " << c.value;
  }
}

}  // namespace
