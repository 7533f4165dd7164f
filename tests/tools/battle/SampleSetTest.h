#pragma once
// A fixture for battles on the sample set under samples/battle: the set is read once for the
// test suite, and each test starts with the set's tables in the registry.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "tools/battle/BattleSamples.h"

namespace testsupport {

class SampleSetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto loaded = headless::LoadBattleSamples(headless::DefaultSamplesFolder());
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    samples = std::move(loaded).value();
  }
  static void TearDownTestSuite() { samples.reset(); }
  void SetUp() override {
    ASSERT_TRUE(samples);
    auto built = samples->InitTables();
    ASSERT_TRUE(built.ok()) << built.error().message;
  }

  static inline std::shared_ptr<const headless::BattleSamples> samples;
};

}  // namespace testsupport
