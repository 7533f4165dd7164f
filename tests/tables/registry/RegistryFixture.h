#pragma once
// Table groups built in memory for the registry tests: every loader present, rows pushed
// straight into the loaders' lists.
//
//   auto group = registrytest::MakeMinimalGroup();
//   auto item = registrytest::AddRow(group->ItemTable);  // a mutable row already in the list
//   item->Index = 5;
//   ASSERT_TRUE(TableManager::Init(group).ok());

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/shared.h"
#include "tables/TableGroup.h"
#include "tables/TableManager.h"

namespace registrytest {

// A new row appended to a loader's list; the caller fills it in afterwards (the list holds the
// same object).
template <class Table>
Shared<typename Table::Row> AddRow(const Shared<Table>& table) {
  auto row = std::make_shared<typename Table::Row>();
  table->List.push_back(row);
  return row;
}

// Every loader of the group present, every list empty.
inline Shared<TableData::TableGroup> MakeEmptyGroup() {
  auto group = std::make_shared<TableData::TableGroup>();
#define REGISTRYTEST_MAKE_LOADER_(Name) group->Name##Table = std::make_shared<TableData::Name##Table>();
  ZK_TABLE_LIST(REGISTRYTEST_MAKE_LOADER_)
#undef REGISTRYTEST_MAKE_LOADER_
  return group;
}

// The fewest rows with which the whole Init succeeds: one row in each single-row table (Basic,
// SystemBasic, Friend, Arena, HeroLvSync, Guild, DungeonSetting), one floor in each of the five
// tower floor tables (their last floor is a derived row), one housing floor and one housing
// gacha row (their highest number is a derived value).
inline Shared<TableData::TableGroup> MakeMinimalGroup() {
  auto group = MakeEmptyGroup();
  AddRow(group->BasicTable);
  AddRow(group->SystemBasicTable);
  AddRow(group->FriendTable);
  AddRow(group->ArenaTable);
  AddRow(group->HeroLvSyncTable);
  AddRow(group->GuildTable);
  AddRow(group->DungeonSettingTable);
  AddRow(group->TowerNormalTable)->FloorID = 1;
  AddRow(group->TowerFireTable)->FloorID = 1;
  AddRow(group->TowerWindTable)->FloorID = 1;
  AddRow(group->TowerNaturalTable)->FloorID = 1;
  AddRow(group->TowerWaterTable)->FloorID = 1;
  AddRow(group->HousingFloorTable);
  AddRow(group->HousingGachaTable);
  return group;
}

// A test on a minimal group that each test fills before it builds the registry.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override { group = MakeMinimalGroup(); }

  // Builds the registry from the group; a failure fails the test.
  void InitOk() {
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  // Builds the registry from the group, which must fail; answers the failure's message.
  std::string InitFails() {
    engine::Result<void> built = TableManager::Init(group);
    EXPECT_FALSE(built.ok());
    return built.ok() ? std::string() : built.error().message;
  }

  // Replaces the group by a fresh minimal one changed by `change`, whose build must fail;
  // answers the failure's message.
  std::string FailsAfter(void (*change)(TableData::TableGroup&)) {
    group = MakeMinimalGroup();
    change(*group);
    return InitFails();
  }

  Shared<TableData::TableGroup> group;
};

}  // namespace registrytest
