#pragma once
// A fixture for battles on the sample set under samples/battle: the set is read once for the
// test suite, and each test starts with the set's tables in the registry.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/battle/BattleSamples.h"

namespace testsupport {

// Units as a game server's battle reply lists them: `[{"tableid":..,"grade":1,"level":30,
// "slot":k},...]`, a unit per place k, none for an id of 0.
inline std::string BattleHeroesJson(const std::vector<int32_t>& ids) {
  std::string heroes;
  for (size_t slot = 0; slot < ids.size(); ++slot) {
    if (ids[slot] == 0) continue;
    heroes += (heroes.empty() ? "" : ",") + std::string(R"({"tableid":)") +
              std::to_string(ids[slot]) + R"(,"grade":1,"level":30,"slot":)" +
              std::to_string(slot) + "}";
  }
  return "[" + heroes + "]";
}

// Makes a group's table, copied from the sample set's group, the group's own, so rows added to it
// leave the set's table (shared by every test of the suite) as it is; an absent table becomes an
// empty one.
template <class Table>
void OwnTable(std::shared_ptr<Table>& table) {
  table = table ? std::make_shared<Table>(*table) : std::make_shared<Table>();
}

// Reads the sample set from its folder into `samples`; a set that does not read fails the test.
inline void LoadSampleSet(std::shared_ptr<const headless::BattleSamples>& samples) {
  auto loaded = headless::LoadBattleSamples(headless::DefaultSamplesFolder());
  ASSERT_TRUE(loaded.ok()) << loaded.error().message;
  samples = std::move(loaded).value();
}

class SampleSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { LoadSampleSet(samples); }
  static void TearDownTestSuite() { samples.reset(); }
  void SetUp() override {
    ASSERT_TRUE(samples);
    auto built = samples->InitTables();
    ASSERT_TRUE(built.ok()) << built.error().message;
  }

  static inline std::shared_ptr<const headless::BattleSamples> samples;
};

}  // namespace testsupport
