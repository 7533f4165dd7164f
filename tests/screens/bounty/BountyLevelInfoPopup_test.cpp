// The bounty level information, opened by the board's level button: the title with the level,
// the current and next level's descriptions (the last level's text without a next row), and the
// solo and team progress toward the next level, full with "MAX" from the last level on.

#include "screens/bounty/BountyLevelInfoPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/driver.h"
#include "screens/bounty/BountyPopup.h"
#include "screens/bounty/BountyScreensTest.h"
#include "support/TableGroups.h"
#include "tables/rows/BountyTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;

// Progress is called without a popup. The bar is count over quantity and isn't capped: 12 of 10
// gives 1.2. A quantity of 0 or below gives 1.0 whatever the count, so 0 of -1 is full as well.
TEST(BountyLevelProgress, TheBarIsTheClearsOverTheNeedAndFullWhenNothingIsNeeded) {
  struct Case {
    int32_t count, quantity;
    float bar;
  } cases[] = {{4, 10, 0.4f},  {10, 10, 1.0f}, {0, 3, 0.0f},
               {12, 10, 1.2f}, {5, 0, 1.0f},   {0, -1, 1.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(BountyLevelInfoPopup::Progress(c.count, c.quantity), c.bar)
        << c.count << "/" << c.quantity;
}

// Level rows: 3 (solo 10 clears, team 5), 4 (solo only: the team condition empty), 5 (a team
// need of 0), 8. No row 6, 7 or 9.
class BountyLevelInfoTest : public bountytest::BountyScreensTest {
 protected:
  void AddTables(TableData::TableGroup& group) override {
    group.BountyLVTable = std::make_shared<TableData::BountyLVTable>();
    struct Level {
      int32_t lv, soloQty, teamQty;
      const char* teamCond;
    } levels[] = {{3, 10, 5, "bounty_team_cond_{0}"},
                  {4, 10, 5, ""},
                  {5, 10, 0, "bounty_team_cond_{0}"},
                  {8, 0, 0, ""}};
    // Row 4 keeps a team quantity of 5 beside its empty condition, so the hidden team bar expected
    // at level 4 must come from the empty text and not from the quantity.
    for (const Level& l : levels) {
      auto row = registrytest::AddRow(group.BountyLVTable);
      row->LV = l.lv;
      row->Lvup_Desc = "bounty_level_desc_" + std::to_string(l.lv);
      // The popup is expected to put the level into {0}: level 3 gives the key bounty_solo_cond_3.
      // The quantity travels separately, as the text's parameter.
      row->Lvup_SoloCond = "bounty_solo_cond_{0}";
      row->Lvup_SoloQty = l.soloQty;
      row->Lvup_TeamCond = l.teamCond;
      row->Lvup_TeamQty = l.teamQty;
    }
  }
  // Presses the board's level button with the manager at this level and these clears.
  BountyLevelInfoPopup* OpenLevel(BountyPopup& board, int32_t level, int32_t solo, int32_t team) {
    // The data must be in place before the click, as the expected texts and bars follow these
    // values and not the board's reply. One open board can thus serve several levels.
    BountyManager::Instance()->m_bountyUserData = {level, solo, team};
    EXPECT_TRUE(drv::click(board.m_bountyTopMenu->object().find_child("LevelInfo")));
    // Callers must check the result for null before using it.
    return GuiManager::Instance()->Find<BountyLevelInfoPopup>();
  }
};

TEST_F(BountyLevelInfoTest, TheBarsShowTheClearsTowardTheNextLevel) {
  BountyPopup* board = OpenBoard(R"("level":3,"solocount":4,"teamcount":1,"quests":[])");
  ASSERT_NE(board, nullptr);
  // A count text is green once the clears reach the need, as at 10/10, and white below it, as at
  // 4/10.
  const engine::Color white{1, 1, 1, 1}, green{0, 1, 0, 1};
  struct Case {
    int32_t level, solo, team;
    float soloBar;
    const char* soloCount;
    engine::Color soloColor;
    bool teamShown;
    float teamBar;
    const char* teamCount;
    const char* next;
  } cases[] = {
      {3, 4, 1, 0.4f, "4/10", white, true, 0.2f, "1/5", "bounty_level_desc_4"},
      {3, 10, 5, 1.0f, "10/10", green, true, 1.0f, "5/5", "bounty_level_desc_4"},
      {4, 2, 0, 0.2f, "2/10", white, false, 0.0f, "", "bounty_level_desc_5"},
      // A need of 0 is met: the bar is full.
      {5, 0, 0, 0.0f, "0/10", white, true, 1.0f, "0/0", BountyLevelInfoPopup::kMaxLevelKey},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    BountyLevelInfoPopup* popup = OpenLevel(*board, c.level, c.solo, c.team);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_titleText->GetText(),
              "ui_localize_bounty_name Lv." + std::to_string(c.level));
    EXPECT_EQ(popup->m_currentLevelText->key, "bounty_level_desc_" + std::to_string(c.level));
    // Level 5 has no row 6, so the max-level text stands here although row 8 exists. Its bars
    // still use row 5's own needs, 0/10 and 0/0, and don't read "MAX".
    EXPECT_EQ(popup->m_nextLevelText->key, c.next);
    EXPECT_TRUE(drv::visible(popup->m_soloSliderParent.get()));
    EXPECT_FLOAT_EQ(popup->m_soloBountySlider->value(), c.soloBar);
    EXPECT_EQ(popup->m_soloBountyText->GetText(), c.soloCount);
    EXPECT_EQ(popup->m_soloBountyText->localizeTarget->color(), c.soloColor);
    EXPECT_EQ(popup->m_soloRequireText->key, "bounty_solo_cond_" + std::to_string(c.level));
    EXPECT_EQ(popup->m_soloRequireText->paramList, (std::vector<std::string>{"10"}));
    EXPECT_EQ(drv::visible(popup->m_raidSliderParent.get()), c.teamShown);
    // For level 4 the team bar and count in the case are only fillers, since the hidden slider's
    // contents aren't checked.
    if (c.teamShown) {
      EXPECT_FLOAT_EQ(popup->m_raidBountySlider->value(), c.teamBar);
      EXPECT_EQ(popup->m_raidBountyText->GetText(), c.teamCount);
    }
    // Each case closes its popup, so the next click opens it anew with the new data. The object is
    // still read after closing, so closing has to hide it and not destroy it at once.
    ASSERT_TRUE(drv::click(popup->object().find("Frame/Close")));
    EXPECT_FALSE(drv::visible(&popup->object()));
  }
}

TEST_F(BountyLevelInfoTest, FromTheLastLevelOnBothBarsAreFullWithMax) {
  BountyPopup* board = OpenBoard(R"("level":8,"quests":[])");
  ASSERT_NE(board, nullptr);
  // Level 8 is the last row and 9 has none; both must give the same display.
  for (int32_t level : {8, 9}) {
    SCOPED_TRACE(level);
    // With 3 clears each against row 8's needs of 0, an ordinary count would read "3/0", so the
    // "MAX" expected below shows that the last level is handled apart from a need of 0.
    BountyLevelInfoPopup* popup = OpenLevel(*board, level, 3, 3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_nextLevelText->key, BountyLevelInfoPopup::kMaxLevelKey);
    for (engine::ui::Slider* bar :
         {popup->m_soloBountySlider.get(), popup->m_raidBountySlider.get()})
      EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    for (LocalizeString* count : {popup->m_soloBountyText.get(), popup->m_raidBountyText.get()})
      EXPECT_EQ(count->GetText(), "MAX");
    // Row 8 does have a solo condition, so the empty text shows that the last level drops the
    // requirement even when its row supplies one.
    for (LocalizeString* require : {popup->m_soloRequireText.get(), popup->m_raidRequireText.get()})
      EXPECT_EQ(require->GetText(), "");
    ASSERT_TRUE(drv::click(popup->object().find("Frame/Close")));
  }
}

}  // namespace
