// The dungeon's party list and clear notice through the UI driver: the list's rows with their
// carried bars and mate marks, the caller's list kept, the empty text, the taps and long presses
// of each mode; the notice's title running its intro once and then its idle loop, its text and its
// combined rewards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DungeonFrames.h"
#include "DungeonScreenFixture.h"
#include "engine/base/enum.h"
#include "engine/ui/driver.h"
#include "screens/dungeon/ClearPopup.h"
#include "screens/dungeon/ConditionHeroListPopup.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "tables/rewards/Helper_Reward.h"

namespace dungeontest {
namespace {

namespace drv = engine::ui::driver;
using Mode = Battle::GameModeType;

class ConditionPopupsTest : public DungeonScreenTest {
 protected:
  void SetUp() override {
    DungeonScreenTest::SetUp();
    HeroManagePopup::Register();
    HeroManagePopup::RegisterTemplate();
  }
  ConditionHeroListPopup* OpenList(const std::vector<ConditionHeroData>& party, Mode mode) {
    auto* popup =
        GuiManager::Instance()->Show<ConditionHeroListPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitPopup(party, mode, [this] { exits++; });
    return popup;
  }
  HeroSlotMaze* Row(ConditionHeroListPopup& popup, int32_t i) {
    engine::SceneObject* row = popup.m_scrollContent->GetInstanceObject(i);
    return row ? row->get_component<HeroSlotMaze>() : nullptr;
  }
  // The hero window's calls since the last look, the window closed again.
  std::vector<std::string> HeroWindowCalls() {
    auto* window = GuiManager::Instance()->Find<HeroManagePopup>();
    if (!window || !GuiManager::Instance()->IsShowExistGUI<HeroManagePopup>()) return {};
    std::vector<std::string> calls = window->m_Requests;
    window->m_Requests.clear();
    GuiManager::Instance()->Show<HeroManagePopup>(GuiManager::ELayerType::Front, false);
    return calls;
  }
  void Step(float seconds) { dungeontest::StepFrames(world(), seconds); }
  int32_t exits = 0;
};

TEST_F(ConditionPopupsTest, ThePartyListShowsTheCallersListWithBarsAndMateMarks) {
  std::vector<ConditionHeroData> party{{Hero(1, 30), 50000, 2500, false},
                                       {Hero(900, 20), 100000, 10000, true}};
  ConditionHeroListPopup* popup = OpenList(party, Mode::DUNGEON);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->m_scrollContent->itemCount(), 2);
  EXPECT_FALSE(popup->m_emptyText->object().active_self());
  HeroSlotMaze* first = Row(*popup, 0);
  HeroSlotMaze* mate = Row(*popup, 1);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(mate, nullptr);
  EXPECT_FLOAT_EQ(first->m_hpSlider->value(), 0.5f);
  EXPECT_FLOAT_EQ(first->m_mpSlider->value(), 0.25f);
  EXPECT_FALSE(first->m_mateMark->active_self());
  EXPECT_TRUE(mate->m_mateMark->active_self());
  // The list is the caller's: a change shows when the row is bound again.
  party[0].hpPercent = 25000;
  popup->HandleScrollContent(0, first);
  EXPECT_FLOAT_EQ(first->m_hpSlider->value(), 0.25f);

  ASSERT_TRUE(drv::click(popup->object().find("Frame/Close")));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ConditionHeroListPopup>());
  EXPECT_EQ(exits, 1);
}

TEST_F(ConditionPopupsTest, AnEmptyPartyShowsTheEmptyTextAndNoRows) {
  const std::vector<ConditionHeroData> party;
  ConditionHeroListPopup* popup = OpenList(party, Mode::MAZE);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_scrollContent->itemCount(), 0);
  EXPECT_TRUE(popup->m_emptyText->object().active_self());
}

TEST_F(ConditionPopupsTest, TapsAndLongPressesOpenTheHeroWindowOfTheMode) {
  // Hero 1 is in the roster; hero 900 is a mate nobody owns.
  struct Case {
    Mode mode;
    bool mate;
    std::vector<std::string> tap;
    std::vector<std::string> longPress;
  };
  const Case cases[] = {
      {Mode::DUNGEON,
       false,
       {"InitalizeDungeon(1,false)"},
       {"InitalizeHero_Dungeon(1,0,true,false)"}},
      {Mode::DUNGEON, true, {"InitalizeDungeon(900,false)"}, {"InitalizeDungeon(900,false)"}},
      {Mode::MAZE, false, {"InitalizeMaze(1,false)"}, {"InitalizeMaze(1,false)"}},
      {Mode::MAZE, true, {"InitalizeMaze(900,false)"}, {}},
      {Mode::CAMPAIN, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(engine::enum_name(c.mode)) + (c.mate ? " mate" : " own hero"));
    const std::vector<ConditionHeroData> party{{Hero(c.mate ? 900 : 1, 30), 100000, 10000, c.mate}};
    ConditionHeroListPopup* popup = OpenList(party, c.mode);
    ASSERT_NE(popup, nullptr);
    HeroSlotMaze* slot = Row(*popup, 0);
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(drv::click(&slot->Cache()->m_Button->object()));
    EXPECT_EQ(HeroWindowCalls(), c.tap);
    slot->Cache()->m_buttonLongPress->onLongPress.raise();
    EXPECT_EQ(HeroWindowCalls(), c.longPress);
    popup->OnExit();
  }
}

TEST_F(ConditionPopupsTest, TheClearNoticeRunsItsIntroThenIdlesWithItsTextAndCombinedRewards) {
  auto* popup = GuiManager::Instance()->Show<ClearPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  // The popup's own title: an intro of 0.6 s, then the idle loop.
  ASSERT_NE(popup->m_title->data, nullptr);
  popup->InitPopup("ui_localize_dungeon_clear_desc",
                   {Helper_Reward::MakeCurrency(D::Currency::GOLD, 5),
                    Helper_Reward::MakeCurrency(D::Currency::GOLD, 7)});
  EXPECT_EQ(popup->m_desc->Key(), "ui_localize_dungeon_clear_desc");
  ASSERT_NE(popup->m_title->current(), nullptr);
  EXPECT_EQ(popup->m_title->current()->name, "intro");
  ASSERT_EQ(popup->m_rewardController->Count(), 1);
  EXPECT_EQ(popup->m_rewardController->m_liRewards[0].Currency.Amount, 12);
  Step(0.3f);
  EXPECT_EQ(popup->m_title->current()->name, "intro");
  Step(0.4f);
  EXPECT_EQ(popup->m_title->current()->name, "idle");
  // The idle loop goes on: no second switch when it wraps.
  Step(1.2f);
  EXPECT_EQ(popup->m_title->current()->name, "idle");
  EXPECT_EQ(popup->m_title->on_complete.count(), 0);
  ASSERT_TRUE(drv::click(popup->object().find("Frame/Next")));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ClearPopup>());
}

}  // namespace
}  // namespace dungeontest
