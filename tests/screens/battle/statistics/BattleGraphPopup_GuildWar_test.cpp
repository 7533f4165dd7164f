// The guild-war statistics popup through the window manager, the UI driver and the loopback game
// server: which guild each tab shows, the tab buttons, the MVP mark and the own-unit arrow, the
// bars against both guilds' best, the score and nickname bubbles, the replay and the close.

#include "screens/battle/statistics/BattleGraphPopup_GuildWar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "content/guild/GuildManager.h"
#include "screens/ShownRows.h"
#include "screens/battle/statistics/StatisticsFixture.h"
#include "ui/popups/ClickMessagePopup.h"

namespace {

using namespace statstest;

// Ends in a slash, so a child's name is appended directly. It is a plain char pointer, which is
// why each use wraps it in std::string before adding to it.
constexpr const char* kGuildPopup = "Front/BattleGraphPopup_GuildWar/Frame/";

TEST(GuildWarGraphBar, TheWidthIsTheFullWidthTimesTheValueOverTheBest) {
  // With a full width of 560, 50 of 100 gives 280. A best of zero gives 0 instead of a division,
  // and a negative value is not clamped: -5 of 100 gives -28.
  const struct {
    float full;
    double value, max;
    float width;
  } cases[] = {{560, 50, 100, 280}, {560, 100, 100, 560}, {560, 0, 100, 0}, {560, -5, 100, -28},
               {560, 0, 0, 0},      {560, 10, 0, 0},      {0, 50, 100, 0}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(BattleGraphEntity_GuildWar::BarWidth(c.full, c.value, c.max), c.width)
        << c.full << " " << c.value << " / " << c.max;
  }
}

class GuildWarGraphTest : public StatisticsFixture {
 protected:
  // The popup is shown here but stays unfilled until a test calls Open, so a test can still change
  // the stage's lists, names or nicknames first. A failed assertion here keeps the test body from
  // running.
  void SetUp() override {
    StatisticsFixture::SetUp();
    GuildManager::Instance()->m_playerGuild = std::make_shared<ZKShare::Define::SGuild>();
    GuildManager::Instance()->m_playerGuild->name = "Ours";
    stage_->CurrentGuildWarGuildInfo_Ally = {1, 0, 3, "Ours"};
    stage_->CurrentGuildWarGuildInfo_Enemy = {2, 0, 4, "Theirs"};
    stage_->SetTotalPower(std::string("AllyCP"), std::string("EnemyCP"));
    // Sorted by score already, as the battle's end leaves them; empty positions are dropped.
    stage_->GW_CurrentGraphList_Ally = {Value(11, 400, 100, 0, 3), Value(0),
                                        Value(12, 0, 50, 80, 1)};
    // The arguments of Value are unit id, damage dealt, damage taken, heal and kills. Unit 2025 is
    // all zeros but has an id, so it keeps its row, unlike the Value(0) entry in the ally list.
    stage_->GW_CurrentGraphList_Enemy = {Value(21, 200, 300, 40, 2), Value(2025, 0, 0, 0, 0)};
    // The maxima are set by hand and have to match the lists above. Damage peaks on the ally side
    // (400 against 200), damage taken on the enemy side (300 against 100), so a bar scaled by its
    // own side alone would show.
    stage_->GW_CurrentMaxValueDamage_Ally = 400;
    stage_->GW_CurrentMaxValueDamage_Enemy = 200;
    stage_->GW_CurrentMaxValueHit_Ally = 100;
    stage_->GW_CurrentMaxValueHit_Enemy = 300;
    stage_->GW_CurrentMaxValueHeal_Ally = 80;
    stage_->GW_CurrentMaxValueHeal_Enemy = 40;
    // Unit 12 is the second row of the ally list, which keeps the arrow's row apart from the MVP's
    // first row.
    stage_->CurrentGuildWarMyUnitID = 12;
    popup = Show<BattleGraphPopup_GuildWar>();
    ASSERT_NE(popup, nullptr);
  }
  void TearDown() override {
    stage_->GW_CurrentGraphList_Ally.clear();
    stage_->GW_CurrentGraphList_Enemy.clear();
    StatisticsFixture::TearDown();
  }
  // May be called repeatedly on the same popup: each call refills it and brings the own tab back,
  // even if the previous case ended on the other one. The last emblem argument picks the tab, true
  // for the player's own.
  void Open(bool win) {
    popup->Init(win, false);
    popup->InitGuildEmblem(1, 3, "Ours", true);
    popup->InitGuildEmblem(2, 4, "Theirs", false);
    tick(2);
  }
  // Decided by the ally window alone: whenever that is inactive the enemy window is returned,
  // without a look at its own state.
  BattleGraphWindow_GuildWar* ShownTab() const {
    return popup->m_GraphWindowAlly->object().active_self() ? popup->m_GraphWindowAlly.get()
                                                            : popup->m_GraphWindowEnemy.get();
  }
  // The shown tab's rows, top first.
  std::vector<BattleGraphEntity_GuildWar*> Rows() const {
    return screenstest::ShownRows(*ShownTab()->m_Scrollcontent);
  }
  // Gives null past the last row, so a test can assert on a missing row instead of reading out of
  // range.
  BattleGraphEntity_GuildWar* RowAt(size_t index) const {
    const auto rows = Rows();
    return index < rows.size() ? rows[index] : nullptr;
  }
  // The unit ids of the shown tab's rows, top first.
  std::vector<int32_t> ShownUnits() const {
    std::vector<int32_t> out;
    for (const BattleGraphEntity_GuildWar* row : Rows()) out.push_back(row->m_GraphValue.unitID);
    return out;
  }
  static bool Shown(const engine::Ref<engine::SceneObject>& o) { return o->active_self(); }
  // Not owned here. A test that loads another scene has to show the popup again and assign the new
  // pointer.
  BattleGraphPopup_GuildWar* popup = nullptr;
};

TEST_F(GuildWarGraphTest, TheOwnTabShowsTheSideOfThePlayersGuildWithItsFlag) {
  struct Case {
    const char* allyGuild;
    bool win;
    bool allyIsOurs;
    std::vector<int32_t> ownUnits, otherUnits;
    const char* ownFlag;
    const char* ownCP;
  };
  // The win flag belongs to the battle's ally side. If that side is "Theirs", a win reads as LOSE
  // on the own tab, which then takes units 21 and 2025 and the EnemyCP text. An empty ally guild
  // name counts as the player's side.
  const Case cases[] = {
      {"Ours", true, true, {11, 12}, {21, 2025}, "WIN!", "AllyCP"},
      {"", false, true, {11, 12}, {21, 2025}, "LOSE", "AllyCP"},
      // The player's guild defended: it is the battle's enemy side, its flag the battle's inverted.
      {"Theirs", true, false, {21, 2025}, {11, 12}, "LOSE", "EnemyCP"},
      {"Theirs", false, false, {21, 2025}, {11, 12}, "WIN!", "EnemyCP"},
  };
  for (const Case& c : cases) {
    // Set before Open, because the fill decides from this name which list goes to which tab.
    stage_->CurrentGuildWarGuildInfo_Ally.guildName = c.allyGuild;
    Open(c.win);
    EXPECT_EQ(popup->m_bAllyIsAttacker, c.allyIsOurs) << c.allyGuild;
    ASSERT_EQ(ShownTab(), popup->m_GraphWindowAlly.get());
    EXPECT_EQ(ShownUnits(), c.ownUnits) << c.allyGuild << c.win;
    EXPECT_EQ(drv::text_of(std::string(kGuildPopup) + "Ally/WinText"), c.ownFlag)
        << c.allyGuild << c.win;
    EXPECT_EQ(drv::text_of(std::string(kGuildPopup) + "Ally/TotalCP"), c.ownCP)
        << c.allyGuild << c.win;
    // The names do not follow the swap of sides: the own tab reads "Ours" even when the battle's
    // ally guild is named "Theirs".
    EXPECT_EQ(drv::text_of(std::string(kGuildPopup) + "Ally/UserName"), "Ours");
    // Each tab has two button objects, one for the shown state and one for the hidden state, and
    // exactly one of each pair is visible.
    EXPECT_TRUE(Shown(popup->m_goViewAllyActiveButton) &&
                Shown(popup->m_goViewEnemyDisactiveButton));
    EXPECT_FALSE(Shown(popup->m_goViewAllyDisactiveButton) ||
                 Shown(popup->m_goViewEnemyActiveButton));

    ASSERT_TRUE(drv::click(std::string(kGuildPopup) + "EnemyTab"));
    tick(2);
    ASSERT_EQ(ShownTab(), popup->m_GraphWindowEnemy.get());
    EXPECT_FALSE(popup->m_GraphWindowAlly->object().active_self());
    EXPECT_EQ(ShownUnits(), c.otherUnits) << c.allyGuild << c.win;
    EXPECT_NE(drv::text_of(std::string(kGuildPopup) + "Enemy/WinText"), c.ownFlag)
        << c.allyGuild << c.win;
    EXPECT_EQ(drv::text_of(std::string(kGuildPopup) + "Enemy/UserName"), "Theirs");
    EXPECT_TRUE(Shown(popup->m_goViewEnemyActiveButton) &&
                Shown(popup->m_goViewAllyDisactiveButton));
  }
}

TEST_F(GuildWarGraphTest, PressingTheShownTabDoesNothing) {
  Open(true);
  BattleGraphWindow_GuildWar* own = popup->m_GraphWindowAlly.get();
  // The counter catches a refill by itself, and the replaced list below makes the same refill
  // visible in the rows.
  const int32_t updates = own->m_nScrollContentUpdateCount;
  stage_->GW_CurrentGraphList_Ally = {Value(21, 1)};  // a refill would show this
  ASSERT_TRUE(drv::click(std::string(kGuildPopup) + "AllyTabActive"));
  tick(2);
  EXPECT_EQ(own->m_nScrollContentUpdateCount, updates);
  EXPECT_EQ(ShownUnits(), (std::vector<int32_t>{11, 12}));
  EXPECT_TRUE(popup->m_bCurrentViewAlly);
}

TEST_F(GuildWarGraphTest, TheMvpMarksTheWinningTabsFirstRowAndTheArrowThePlayersUnit) {
  struct Case {
    bool win;
    bool ownTab;
    std::vector<bool> mvp, arrow;
  };
  // The MVP goes to the first row of the winner's tab, so a loss moves it to the other guild's.
  // The arrow ignores the result and stays on unit 12, the own tab's second row.
  const Case cases[] = {
      {true, true, {true, false}, {false, true}},
      {true, false, {false, false}, {false, false}},
      {false, true, {false, false}, {false, true}},
      {false, false, {true, false}, {false, false}},
  };
  for (const Case& c : cases) {
    Open(c.win);
    if (!c.ownTab) {
      ASSERT_TRUE(drv::click(std::string(kGuildPopup) + "EnemyTab"));
    }
    tick(2);
    // The player's own unit 12 is also in the other guild's list: no arrow there.
    if (!c.ownTab) stage_->CurrentGuildWarMyUnitID = 21;
    // Unit 21 is the other guild's first row, so a match by id alone would put an arrow there. The
    // rows were filled before the id changed, hence another list update before they are read.
    if (!c.ownTab) ShownTab()->m_Scrollcontent->TryListUpdate();
    for (size_t i = 0; i < 2; ++i) {
      BattleGraphEntity_GuildWar* row = RowAt(i);
      ASSERT_NE(row, nullptr) << i;
      EXPECT_EQ(Shown(row->m_goMVP), c.mvp[i]) << c.win << c.ownTab << i;
      EXPECT_EQ(Shown(row->m_goArrow), c.arrow[i]) << c.win << c.ownTab << i;
    }
    // Restored for the next case: the third one looks at the own tab again and expects the arrow
    // on unit 12.
    stage_->CurrentGuildWarMyUnitID = 12;
  }
}

TEST_F(GuildWarGraphTest, BarsScaleAgainstTheBestOfBothGuildsAndHideAtZero) {
  Open(true);
  // Unit 11: 400 of the best 400 damage, 100 of the best 300 taken, no heal.
  BattleGraphEntity_GuildWar* striker = RowAt(0);
  ASSERT_NE(striker, nullptr);
  const float full = striker->m_fOriginWidth;
  EXPECT_FLOAT_EQ(full, 560.0f);
  auto width = [](const engine::Ref<engine::ui::Image>& bar) {
    return engine::ui::rect_of(bar->object()).size_delta.x;
  };
  EXPECT_FLOAT_EQ(width(striker->m_BarDamage), full);
  // 100 of 300 is a third of 560, about 186.7. The 300 comes from the other guild; against the own
  // guild's best of 100 the bar would be full.
  EXPECT_FLOAT_EQ(width(striker->m_BarHit), full / 3.0f);
  EXPECT_FALSE(striker->m_BarHeal->object().active_self());
  EXPECT_EQ(drv::text_of(&striker->m_TextKills->object()), "3 Kill");
  // Unit 12 dealt nothing but healed: no damage bar, the heal bar against the best healer (80).
  BattleGraphEntity_GuildWar* healer = RowAt(1);
  ASSERT_NE(healer, nullptr);
  EXPECT_FALSE(healer->m_BarDamage->object().active_self());
  EXPECT_TRUE(healer->m_BarHeal->object().active_self());
  EXPECT_FLOAT_EQ(width(healer->m_BarHeal), full);
  // 50 of the same 300 is a sixth of the width, about 93.3.
  EXPECT_FLOAT_EQ(width(healer->m_BarHit), full / 6.0f);
  // Unit 2025 did nothing: all three bars hidden.
  ASSERT_TRUE(drv::click(std::string(kGuildPopup) + "EnemyTab"));
  tick(2);
  BattleGraphEntity_GuildWar* idle = RowAt(1);
  ASSERT_NE(idle, nullptr);
  for (const auto* bar : {&idle->m_BarDamage, &idle->m_BarHit, &idle->m_BarHeal}) {
    EXPECT_FALSE((*bar)->object().active_self());
  }
  // The full width stays the first one taken, though bars were shortened since.
  EXPECT_FLOAT_EQ(idle->m_fOriginWidth, full);
}

TEST_F(GuildWarGraphTest, AScoreTapShowsTheThreeNumbersAndAPortraitTapTheOwner) {
  // Replaced before Open so that the rows carry these numbers. Fractions are dropped, not rounded:
  // 999.9 shows as 999, without a suffix as it is below a thousand, and 12345.6 shows as 12K.
  stage_->GW_CurrentGraphList_Ally = {Value(11, 12345.6, 999.9, 20000)};
  stage_->CurrentGuildWarNicknameDic_Ally = {{11, "Owner"}};
  Open(true);
  BattleGraphEntity_GuildWar* row = RowAt(0);
  ASSERT_NE(row, nullptr);
  // The tap lands on the parent of the damage bar, not on the bar itself, so it does not depend on
  // how long the bar is.
  ASSERT_TRUE(drv::click(row->m_BarDamage->object().parent()));
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<ClickMessagePopup_GuildWarScore>());
  // The label holds the coloured text; the driver reads what it shows.
  const std::string bubble = "Front/ClickMessagePopup_GuildWarScore/Frame/Text";
  EXPECT_EQ(drv::find(bubble)->get_component<LocalizeString>()->GetText(),
            "<color=#EC2707>12K</color>\n<color=#08BFC4>999</color>\n<color=#87F009>20K</color>");
  EXPECT_EQ(drv::text_of(bubble), "12K\n999\n20K");
  // Hidden first, so the portrait tap is checked without the score bubble still open.
  GuiManager::Instance()->Hide<ClickMessagePopup_GuildWarScore>();
  ASSERT_TRUE(drv::click(row->object().find_child("HeroButton")));
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<ClickMessagePopup>());
  EXPECT_EQ(drv::text_of("Front/ClickMessagePopup/Frame/Text"), "Owner");
}

TEST_F(GuildWarGraphTest,
       TheReplayOutsideTheBattleSendsTheHistorysReplayAndCloseIsHeldDuringALoad) {
  Open(true);
  // Assigned after the popup was filled: the replay id is read from the stage when the button is
  // pressed.
  stage_->CurrentGuildWarHistory = std::make_shared<ZKShare::Define::SGuildWarHistory>();
  stage_->CurrentGuildWarHistory->replayid = "gw-11";
  // The reply has to be in place before the click that sends the request.
  Answer(Area::GuildWar, Action::Replay,
         R"("replay":{"randomseed":5,"left":{"heroes":[]},"right":{"heroes":[]}})");
  ASSERT_TRUE(drv::click(std::string(kGuildPopup) + "Replay"));
  ASSERT_TRUE(Settle());
  const auto sent = RequestsTo("/GuildWar/Replay");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Field(sent[0], "replayid"), "gw-11");
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup_GuildWar>());
  EXPECT_EQ(stage_->CurrentGameMode, GameModeType::GUILD_WAR);
  EXPECT_EQ(stage_->CurrentBattleState, Battle::BattleStateType::REPLAY_SELECT);

  bool loading = true;
  // The variable is captured by reference, so changing it below ends the load without installing
  // another function.
  BattleGraphs::Services::IsLoading = [&loading] { return loading; };
  ASSERT_NE(Show<BattleGraphPopup_GuildWar>(), nullptr);
  popup->Init(true, true);
  ASSERT_TRUE(drv::click(std::string(kGuildPopup) + "Close"));
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup_GuildWar>());
  loading = false;
  ASSERT_TRUE(drv::click(std::string(kGuildPopup) + "Close"));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup_GuildWar>());
  // One entry only: neither the popup's closing for the replay nor the press held back by the load
  // counted as an exit.
  EXPECT_EQ(exits_, std::vector<std::string>{"main"});
}

TEST_F(GuildWarGraphTest, TheReplayInsideTheBattleSceneReplaysTheCurrentStageWithoutARequest) {
  // An empty scene is enough, since only being in the scene named "Battle" matters to the popup
  // here.
  world().scene_registry().add("Battle", [](engine::World&) {});
  ASSERT_TRUE(world().load_scene("Battle"));
  tick(2);
  ASSERT_TRUE(InGameController::IsBattleScene());
  popup = Show<BattleGraphPopup_GuildWar>();
  ASSERT_NE(popup, nullptr);
  Open(false);
  // Set to a known state, so that REPLAY_CURRENT afterwards can only come from the button. No
  // reply is prepared because no request is expected.
  stage_->CurrentBattleState = Battle::BattleStateType::NORMAL;
  ASSERT_TRUE(drv::click(std::string(kGuildPopup) + "Replay"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(stage_->CurrentBattleState, Battle::BattleStateType::REPLAY_CURRENT);
  EXPECT_TRUE(RequestsTo("/GuildWar/Replay").empty());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup_GuildWar>());
}

}  // namespace
