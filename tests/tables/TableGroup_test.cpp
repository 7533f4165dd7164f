#include "tables/TableGroup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "support/GeneratedTables.h"
#include "support/TableGroups.h"
#include "tables/CSVTableReader.h"
#include "tables/FakeCSVTableSource.h"
#include "tables/rows/AbilityTables.h"
#include "tables/rows/AllTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

namespace {

using tables_test::ScopedFakeSource;
using tables_test::ScopedLoadThreads;

// Every table of the group as an empty file (header and type line), in creation order.
std::vector<std::pair<std::string, std::string>> EmptyFiles() {
  return registrytest::GroupFiles(*registrytest::MakeEmptyGroup());
}

TEST(TableGroup, LoadsAllTablesInCreationOrder) {
  ScopedFakeSource source;
  const auto files = EmptyFiles();
  ASSERT_EQ(files.size(), 193u);
  for (const auto& [file, text] : files) source->AddToBank(file, text);
  auto group = TableData::TableGroup::Create();
  ASSERT_TRUE(group.ok()) << group.error().message;
  EXPECT_TRUE((*group)->AbilityGradeTable);
  EXPECT_TRUE((*group)->WorldBossStepTable);
  EXPECT_TRUE((*group)->AbilityGradeTable->List.empty());
  EXPECT_TRUE(source->bank.empty());  // every bank entry was read once
}

TEST(TableGroup, StopsAtTheFirstMissingTable) {
  ScopedFakeSource source;
  const auto files = EmptyFiles();
  const std::string missing = TableData::ItemTable::FileName();
  for (const auto& [file, text] : files) {
    if (file != missing) source->AddToBank(file, text);
  }
  auto group = TableData::TableGroup::Create();
  ASSERT_FALSE(group.ok());
  // Tables before the missing one were read; later ones were never created.
  EXPECT_FALSE(source->bank.count(TableData::AbilityGradeTable::FileName()));
  EXPECT_TRUE(source->bank.count(TableData::WorldBossStepTable::FileName()));
  EXPECT_NE(TableData::CSVTableReader::TraceMessage().find("파일"), std::string::npos);
}

// The whole generated set loads the same on the pool of threads as one table after another, and
// a table failing while others are parsed gives the sequential failure. The first failure of the
// process keeps its trace text (checked in a process of its own, whose trace starts empty).

engine::Result<Shared<TableData::TableGroup>> LoadWith(const registrytest::GeneratedTables& set,
                                                       size_t threads) {
  ScopedLoadThreads pool(threads);
  return registrytest::LoadGeneratedTables(set);
}

TEST(TableGroup, ParallelLoadOfTheFullSetMatchesTheSequentialOne) {
  const registrytest::GeneratedTables set = registrytest::GenerateTables(40);
  auto sequential = LoadWith(set, 1);
  auto parallel = LoadWith(set, 4);
  ASSERT_TRUE(sequential.ok()) << sequential.error().message;
  ASSERT_TRUE(parallel.ok()) << parallel.error().message;
#define TABLEGROUP_TEST_SAME_(Name)                                                             \
  EXPECT_EQ((*sequential)->Name##Table->FixtureList(), (*parallel)->Name##Table->FixtureList()) \
      << #Name;
  ZK_TABLE_LIST(TABLEGROUP_TEST_SAME_)
#undef TABLEGROUP_TEST_SAME_
}

// A set whose UnitBase has a bad cell in its last row and whose later tables fail too.
registrytest::GeneratedTables FailingSet() {
  registrytest::GeneratedTables set = registrytest::GenerateTables(200);
  std::string& unit = set.files.at("UnitBase");
  unit.insert(unit.rfind('\n', unit.size() - 2) + 1, "x");
  set.files.erase("WorldBossStep");
  set.files.at("Voice") = "Broken\nx\n";
  return set;
}

TEST(TableGroup, TableFailingWhileOthersParseGivesTheSequentialFailure) {
  const registrytest::GeneratedTables set = FailingSet();
  auto sequential = LoadWith(set, 1);
  ASSERT_FALSE(sequential.ok());
  EXPECT_NE(sequential.error().message.find("UnitBase.csv 파일"), std::string::npos);
  for (int run = 0; run < 5; ++run) {
    auto parallel = LoadWith(set, 4);
    ASSERT_FALSE(parallel.ok());
    EXPECT_EQ(parallel.error().code, sequential.error().code);
    EXPECT_EQ(parallel.error().message, sequential.error().message);
  }
}

TEST(TableGroupDeathTest, ParallelLoadKeepsTheFirstFailuresTrace) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const registrytest::GeneratedTables set = FailingSet();
  EXPECT_EXIT(
      {
        const bool fresh = TableData::CSVTableReader::TraceMessage().empty();
        auto parallel = LoadWith(set, 4);
        const bool kept = !parallel.ok() &&
                          TableData::CSVTableReader::TraceMessage() == parallel.error().message &&
                          parallel.error().message.find("UnitBase.csv") != std::string::npos;
        std::exit(fresh && kept ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
