// The lobby's dressing: the idle chest's stage and its wait for the next one, and the season
// theme's decorations that follow the main menu and take the theme's picture and skin.
#include "screens/lobby/LobbyDecorations.h"

#include <gtest/gtest.h>

#include "engine/anim/skeleton.h"
#include "engine/ui/graphic.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "tables/registry/ConfigFields.h"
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

// The configured theme's group shows, its picture taking the theme's sprite at its size and its
// figure the theme's skin (the new year's and the winter's own, the normal one otherwise).
TEST_F(ThemePopupTest, TheShownGroupsDecorationsTakeTheConfiguredThemesPictureAndSkin) {
  const struct {
    const char* configured;  // "Background.Theme"; none: no such row
    size_t group;
    const char* skin;
  } cases[] = {{nullptr, 0, "normal"},
               {"summer", 2, "normal"},
               {"winter", 4, "winter"},
               {"1st", 5, "year_01"},
               {"fall", 3, "normal"}};
  auto* lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.configured ? c.configured : "no theme");
    TableManager::mConfig1.clear();
    if (c.configured) TableManager::mConfig1.try_add("background.theme", c.configured);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    auto* popup = GuiManager::Instance()->Find<ThemePopup>();
    ASSERT_NE(popup, nullptr);
    for (size_t g = 0; g < popup->m_themeDatas.size(); ++g) {
      EXPECT_EQ(popup->m_themeDatas[g].parent->active_self(), g == c.group) << g;
    }
    engine::SceneObject* group = popup->m_themeDatas[c.group].parent.get();
    auto* picture = group->find("Picture")->get_component<engine::ui::Image>();
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(picture->sprite, group->find("Picture")->get_component<Theme>()->m_sprites[c.group]);
    EXPECT_EQ(engine::ui::rect_of(picture->object()).size_delta,
              (engine::ui::Vec2{picture->sprite->rect.width, picture->sprite->rect.height}));
    EXPECT_EQ(group->find("Figure")->get_component<engine::anim::UiSkeleton>()->skin(), c.skin);
  }
  TableManager::mConfig1.clear();
}

}  // namespace
}  // namespace uitest
