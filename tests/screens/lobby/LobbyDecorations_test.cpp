// The lobby's dressing: the idle chest's stage and its wait for the next one, and the season
// theme's decorations that follow the main menu.
#include "screens/lobby/LobbyDecorations.h"

#include <gtest/gtest.h>

#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "ui/windows/UIScreenEffect.h"

namespace uitest {
namespace {

TEST(TreasureboxGroupStage, TheStageFollowsTheMinutesSinceTheClaim) {
  const std::array<int32_t, TreasureboxGroup::kStages> defaults{0, 10, 60, 360, 600};
  struct Case {
    const char* name;
    int32_t seconds;
    size_t stage;
    std::optional<int32_t> wait;
  } cases[] = {
      {"9 minutes", 9 * 60, 0, 60},
      {"10 minutes", 10 * 60, 1, 50 * 60},
      {"just under an hour", 60 * 60 - 1, 1, 1},
      {"6 hours", 360 * 60, 3, 240 * 60},
      {"10 hours", 600 * 60, 4, std::nullopt},
      {"2 days", 2 * 24 * 3600, 4, std::nullopt},
      {"a claim in the future", -30, 0, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TreasureboxGroup::Stage s = TreasureboxGroup::StageOf(c.seconds, defaults);
    EXPECT_EQ(s.index, c.stage);
    EXPECT_EQ(s.waitSeconds, c.wait);
  }
}

class ThemePopupTest : public LobbyWorld {};

TEST_F(ThemePopupTest, ACampaignOnlyThemeHidesInTheCampAndReturnsWithTheCampaign) {
  auto* lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  auto* theme = GuiManager::Instance()->Find<ThemePopup>();
  ASSERT_NE(theme, nullptr);
  // No configured theme: the normal one, shown in the campaign only; the others stay hidden.
  engine::SceneObject* normal = theme->m_themeDatas[0].parent.get();
  EXPECT_TRUE(normal->active_self());
  EXPECT_FALSE(theme->m_themeDatas[2].parent->active_self());

  lobby->m_MainButtonWindow->SelectMenu(MainMenuType::CampMainWindow);
  EXPECT_FALSE(normal->active_self());
  // Drawn over the camp window the panel has just shown on the Back layer.
  EXPECT_EQ(theme->object().sibling_index(), theme->object().parent()->child_count() - 1);
  lobby->m_MainButtonWindow->SelectMenu(MainMenuType::CampainMainWindow);
  EXPECT_TRUE(normal->active_self());
}

}  // namespace
}  // namespace uitest
