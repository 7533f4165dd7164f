/*
 * Checks how the configured theme text becomes a theme index and the name of the lobby music. Each
 * case writes one row into the static config table and asks both functions, which must agree on
 * it.
 */
#include "battle/presentation/AudioTheme.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tables/TableManager.h"
#include "tables/registry/ConfigFields.h"

namespace {

class LobbyThemeTest : public ::testing::Test {
 protected:
  // The table is static and outlives a test, so it is emptied on both sides.
  void SetUp() override { TableManager::mConfig1.clear(); }
  void TearDown() override { TableManager::mConfig1.clear(); }
};

TEST_F(LobbyThemeTest, ThemeAndMusicFollowTheConfiguredSeason) {
  struct Case {
    std::optional<std::string> value;  // "Background.Theme"; nullopt: no such row
    int32_t theme;
    const char* bgm;
  };
  // A missing row gives -1, an unknown text 0. An index above 0 doesn't promise music of its own:
  // spring (1) and 1st (5) still play Lobby.
  const Case cases[] = {
      {std::nullopt, -1, "Lobby"},  {"spring", 1, "Lobby"},
      {"Summer", 2, "Main_Summer"}, {"SUMMER", 2, "Main_Summer"},
      {"summer", 2, "Main_Summer"}, {"Fall", 3, "Main_Fall"},
      {"winter", 4, "Main_Winter"}, {"1st", 5, "Lobby"},
      {"autumn", 0, "Lobby"},       {"", 0, "Lobby"},
      {" summer", 0, "Lobby"},  // the value is compared as written, without trimming
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.value_or("<absent>"));
    TableManager::mConfig1.clear();
    if (c.value) TableManager::mConfig1.try_add("background.theme", *c.value);
    EXPECT_EQ(DefineAudio::GetThemeIndex(), c.theme);
    EXPECT_EQ(DefineAudio::GetBGM(), c.bgm);
  }
}

// The second theme would be missed if either function kept its first answer.
TEST_F(LobbyThemeTest, ThemeIsReadAfreshOnEveryCall) {
  TableManager::mConfig1.try_add("background.theme", "winter");
  EXPECT_EQ(DefineAudio::GetBGM(), "Main_Winter");
  TableManager::mConfig1.clear();
  TableManager::mConfig1.try_add("background.theme", "fall");
  EXPECT_EQ(DefineAudio::GetThemeIndex(), 3);
  EXPECT_EQ(DefineAudio::GetBGM(), "Main_Fall");
}

}  // namespace
