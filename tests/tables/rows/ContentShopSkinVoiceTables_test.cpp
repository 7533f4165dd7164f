/*
 * Holds ParseContentShopBadge to badge texts of the form key;percent and passes the group's table
 * list to the shared table test macro.
 */
#include "tables/rows/ContentShopSkinVoiceTables.h"

#include <gtest/gtest.h>

#include <string>

#include "tables/rows/TableRowsTestSupport.h"

namespace {

using namespace TableData;

ZK_ROWS_TEST_EVERY_TABLE(ContentShopSkinVoiceTablesTest, ZK_TABLES_ContentShopSkinVoice)

TEST(ContentShopSkinVoiceTablesTest, PackageBadges) {
  struct Case {
    const char* text;
    ContentShopBadge badge;
  };
  // Blanks around the number are dropped, so "SALE; 15 " reads as 15. A missing or unreadable
  // percentage gives 0 and keeps the key, and an empty key keeps its percentage.
  const Case cases[] = {
      {"", {"", 0}},  // no badge
      {"SALE;20", {"SALE", 20}},
      {"badge_hot;0", {"badge_hot", 0}},
      {"SALE; 15 ", {"SALE", 15}},
      {"SALE;20;x", {"SALE", 20}},  // parts after the percentage are ignored
      {"SALE", {"SALE", 0}},        // no percentage
      {"SALE;", {"SALE", 0}},
      {"SALE;twenty", {"SALE", 0}},  // a percentage that is no integer
      {";30", {"", 30}},
  };
  for (const Case& c : cases) {
    const ContentShopBadge badge = ParseContentShopBadge(c.text);
    EXPECT_EQ(badge, c.badge) << c.text << " gives " << badge.key << " " << badge.percent;
  }
}

}  // namespace
