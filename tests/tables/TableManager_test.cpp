#include "tables/TableManager.h"

#include <gtest/gtest.h>

#include "tables/registry/Config.h"
#include "tables/registry/ConfigFields.h"

namespace {

class ConfigFindTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TableManager::mConfig1.clear();
    // The registry keys Config.csv by the lower-cased name.
    TableManager::mConfig1.try_add("pverank.startday", "2024-05-01");
    TableManager::mConfig1.try_add("background.theme", "");
  }
  void TearDown() override { TableManager::mConfig1.clear(); }
};

TEST_F(ConfigFindTest, FindsTheValueIgnoringLetterCase) {
  for (const char* name : {"PveRank.StartDay", "pverank.startday", "PVERANK.STARTDAY"}) {
    SCOPED_TRACE(name);
    auto value = TableManager::Config::Find(name);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, "2024-05-01");
  }
}

TEST_F(ConfigFindTest, AbsentKeyIsNoneAndAnEmptyValueIsNot) {
  EXPECT_FALSE(TableManager::Config::Find("PveRank.SeasonDays").has_value());
  EXPECT_FALSE(TableManager::Config::Find("").has_value());
  // A present key with an empty value is found, as the empty text.
  auto empty = TableManager::Config::Find("Background.Theme");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, "");
}

}  // namespace
