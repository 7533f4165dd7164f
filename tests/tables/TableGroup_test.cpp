#include "tables/TableGroup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TableGroups.h"
#include "tables/FakeCSVTableSource.h"
#include "tables/rows/AbilityTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"

namespace {

using tables_test::ScopedFakeSource;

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

}  // namespace
