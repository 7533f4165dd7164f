// The local settings survive a kill at any moment: a child saves generation after generation of
// values (a number, a long text, a float, a key that comes and goes) and is killed with SIGKILL at
// random moments; after each kill the file opens and holds one whole generation, the one the child
// last reported saved or the one it was saving, never a mix of two and never an older one.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/settings.h"
#include "model/DataStorage/PrefsManager.h"
#include "support/KillLoop.h"
#include "support/TempPaths.h"

namespace {

// A text of some kilobytes, so that one generation spans several pages of the file.
std::string TextOf(int32_t generation) {
  std::string text;
  while (text.size() < 6000) text += "generation " + std::to_string(generation) + ";";
  return text;
}

TEST(SettingsKill, EveryKillLeavesOneWholeGeneration) {
  testsupport::TempPaths temp;
  const std::filesystem::path file = temp.paths().data / DataStorage::PrefsManager::kFileName;
  int32_t seen = 0;  // the generation found after the previous kill
  testsupport::KillLoop(
      {.kills = 300, .seed = 38, .max_delay_us = 4000},
      [&](const testsupport::Report& report) {
        auto opened = engine::Settings::open(file);
        if (!opened) ::_exit(4);
        DataStorage::PrefsManager::Init(std::move(opened).value());
        using DataStorage::PrefsManager;
        for (int32_t g = PrefsManager::GetInt("generation") + 1;; ++g) {
          PrefsManager::SetInt("generation", g);
          PrefsManager::SetString("text", TextOf(g));
          PrefsManager::SetFloat("half", static_cast<float>(g) * 0.5f);
          if (g % 2 == 0) {
            PrefsManager::SetInt("even", g);
          } else {
            PrefsManager::DeleteKey("even");
          }
          PrefsManager::Save();
          report(g);
        }
      },
      [&](std::optional<int64_t> saved) {
        auto opened = engine::Settings::open(file);
        ASSERT_TRUE(opened.ok()) << opened.error().message;
        const engine::Settings& s = *opened.value();
        const int32_t g = s.get_int("generation");
        const int64_t last = saved.value_or(seen);
        EXPECT_TRUE(g == last || g == last + 1) << g << " after " << last;
        EXPECT_GE(g, seen);
        if (g > 0) {
          EXPECT_EQ(s.get_string("text"), TextOf(g));
          EXPECT_EQ(s.get_float("half"), static_cast<float>(g) * 0.5f);
          EXPECT_EQ(s.has_key("even"), g % 2 == 0);
          if (g % 2 == 0) {
            EXPECT_EQ(s.get_int("even"), g);
          }
        }
        seen = g;
      });
  // The kills came at enough different moments to see saves completed.
  EXPECT_GT(seen, 20);
}

}  // namespace
