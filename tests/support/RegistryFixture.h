#pragma once
// The registry test fixture: a minimal table group (support/TableGroups.h) that each test fills
// before it builds the registry.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "support/TableGroups.h"
#include "tables/TableGroup.h"
#include "tables/TableManager.h"

namespace registrytest {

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
