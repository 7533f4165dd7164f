// The battle HUD window, shown through the window manager and worked through the UI driver and
// the controller's events: the speed cycle, the time texts, the boss panels, the pause and skip
// buttons after the slot bar's entry, auto, the status slots and the window's subscriptions.

#include "screens/battle/hud/BattleMainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleStageManager.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "screens/battle/hud/PausePopup.h"
#include "ui/UiWorld.h"

namespace {

namespace drv = engine::ui::driver;
using Battle::BattleSpeedType;
using Battle::GameModeType;

// NextSpeedTier depends on its three arguments alone, so it is checked without a window. From
// FAST_X2 with x3 unlocked the next tier is FAST_X3, and from there FAST_X4 if x4 is unlocked too.
// A missing unlock sends the cycle back to NORMAL, and IDLE comes back unchanged.
TEST(BattleHudSpeed, TheSpeedButtonCyclesThroughTheUnlockedTiers) {
  struct Case {
    BattleSpeedType from;
    bool x3, x4;
    BattleSpeedType next;
  };
  const Case cases[] = {
      {BattleSpeedType::NORMAL, false, false, BattleSpeedType::FAST_X2},
      {BattleSpeedType::FAST_X2, false, false, BattleSpeedType::NORMAL},
      {BattleSpeedType::FAST_X2, false, true, BattleSpeedType::NORMAL},  // x4 only through x3
      {BattleSpeedType::FAST_X2, true, false, BattleSpeedType::FAST_X3},
      {BattleSpeedType::FAST_X3, true, false, BattleSpeedType::NORMAL},
      {BattleSpeedType::FAST_X3, true, true, BattleSpeedType::FAST_X4},
      {BattleSpeedType::FAST_X4, true, true, BattleSpeedType::NORMAL},
      {BattleSpeedType::IDLE, true, true, BattleSpeedType::IDLE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BattleMainWindow::NextSpeedTier(c.from, c.x3, c.x4), c.next)
        << engine::enum_name(c.from) << " x3 " << c.x3 << " x4 " << c.x4;
  }
}

class BattleMainWindowTest : public uitest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    BattleHudTemplates::Register();
    controller = InGameController::Instance();
    stage = BattleStageManager::Instance();
    // Mode NONE keeps the boss panel hidden, which the boss test checks before it switches to
    // GUILD_HUNT.
    stage->CurrentGameMode = GameModeType::NONE;
    InGameController::GameSpeedType = BattleSpeedType::NORMAL;
  }
  void TearDown() override {
    // GameSpeedType is static and outlives the test, so a tier left by a tap is overwritten here.
    InGameController::GameSpeedType = BattleSpeedType::TOGGLE_FAST_X2;
    UiWorld::TearDown();
  }

  // The window subscribes while it is shown, so OnInitializeUI is raised after gui->Show; raised
  // earlier, it would not reach a new window. The pointer is returned unchecked, and callers that
  // use it assert it first.
  BattleMainWindow* Show() {
    BattleMainWindow* w = gui->Show<BattleMainWindow>(GuiManager::ELayerType::Front, true);
    InGameController::OnInitializeUI.raise();
    return w;
  }
  // The path is relative to the window. A path that finds nothing gives "(missing)", so a renamed
  // object fails the comparison instead of crashing, but an object that is found must carry a
  // LocalizeString.
  static std::string Text(const char* path) {
    engine::SceneObject* o = drv::find(std::string("Front/BattleMainWindow/") + path);
    return o ? o->get_component<LocalizeString>()->GetText() : "(missing)";
  }
  // The speed button shown: "x2", "x3", "x4", with "*" when its glow is on.
  static std::string Speed() {
    std::string s;
    for (const char* b : {"FastX2", "FastX3", "FastX4"}) {
      const std::string path = std::string("Front/BattleMainWindow/BottomRight/") + b;
      if (!drv::visible(path)) continue;
      // Dropping the first four letters turns "FastX2" into "X2", and a lit glow makes it "X2*".
      // Names of several visible buttons would run together, as in "X2X3", so a match on one name
      // also proves the other two hidden.
      s += std::string(b).substr(4) + (drv::visible(path + "/Glow") ? "*" : "");
    }
    return s;
  }

  InGameController* controller = nullptr;
  BattleStageManager* stage = nullptr;
};

TEST_F(BattleMainWindowTest, TimeTextsFloorTheRemainingSeconds) {
  BattleMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  // No OnChangeTime has been raised yet, so this is the text the window has before the first time
  // update.
  EXPECT_EQ(Text("Top/LimitTime"), "01:30");
  // Fractions are cut, not rounded: 75.9 counts as 75 seconds, one minute and 15, and 59.99 stays
  // at "00:59" instead of reaching "01:00". Minutes take two digits, as 600.5 shows with "10:00".
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{75.9f, "01:15"}, {60.0f, "01:00"}, {59.99f, "00:59"},
               {1.0f, "00:01"},  {0.99f, "00:00"}, {600.5f, "10:00"}};
  for (const auto& c : cases) {
    InGameController::OnChangeTime.raise(c.seconds);
    EXPECT_EQ(Text("Top/LimitTime"), c.text) << c.seconds;
  }
}

TEST_F(BattleMainWindowTest, SpeedTapsWithoutUnlocksAlternateNormalAndDouble) {
  BattleMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  InGameController::OnInitializeComplete.raise();
  world().run_seconds(0.6);  // the bottom groups show after the slot bar's entry
  EXPECT_EQ(Speed(), "X2");
  // Entry i of both arrays describes the state after tap i. Starting from NORMAL, the first tap
  // stores FAST_X2 and lights the glow, and the second returns to NORMAL with the same button
  // unlit.
  const char* shown[] = {"X2*", "X2", "X2*"};
  const BattleSpeedType stored[] = {BattleSpeedType::FAST_X2, BattleSpeedType::NORMAL,
                                    BattleSpeedType::FAST_X2};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(drv::click(std::string("Front/BattleMainWindow/BottomRight/") + "FastX2"));
    EXPECT_EQ(InGameController::GameSpeedType, stored[i]) << i;
    // The window keeps its own copy of the tier, which must stay in step with the controller's
    // static one.
    EXPECT_EQ(w->m_eCurrentSpeedType, stored[i]) << i;
    EXPECT_EQ(Speed(), shown[i]) << i;
  }
  // A tier set by the controller shows as it is.
  InGameController::GameSpeedType = BattleSpeedType::FAST_X4;
  // The window rereads the static tier on this event. The taps above never got past x2, yet
  // FAST_X4 shows, so the display does not depend on the unlocks.
  InGameController::OnInitializeUI.raise();
  EXPECT_EQ(Speed(), "X4*");
}

// The slider shows (current - lower) / (target - lower), where lower starts at 0 and becomes the
// previous target when a higher one arrives. After 10,000 the target 30,000 gives (16,000 -
// 10,000) / 20,000 = 0.3. With target 20,000 the bound stays at 10,000, giving 8,000 / 10,000 =
// 0.8.
TEST_F(BattleMainWindowTest, BossPanelMovesItsLowerBoundWithEachHigherTarget) {
  BattleMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(drv::visible("Front/BattleMainWindow/BossUIs"));
  stage->CurrentGameMode = GameModeType::GUILD_HUNT;
  InGameController::OnInitializeUI.raise();
  EXPECT_TRUE(drv::visible("Front/BattleMainWindow/BossUIs"));
  EXPECT_EQ(Text("BossUIs/DamageText"), "<color=#ffe867>0</color> / 0");
  EXPECT_EQ(Text("BossUIs/TreasureCount"), "0");
  struct Step {
    double current, target;
    const char* text;
    float slider;
  };
  // The steps build on each other, because the window remembers the bound between calls.
  // Reordering them or running one alone changes the expected slider values.
  const Step steps[] = {
      {2500.0, 10000.0, "<color=#ffe867>2,500</color> / 10,000", 0.25f},
      {10000.0, 10000.0, "<color=#ffe867>10,000</color> / 10,000", 1.0f},
      {16000.0, 30000.0, "<color=#ffe867>16,000</color> / 30,000", 0.3f},
      {18000.0, 30000.0, "<color=#ffe867>18,000</color> / 30,000", 0.4f},
      {18000.0, 20000.0, "<color=#ffe867>18,000</color> / 20,000",
       0.8f},  // a lower target keeps the bounds
      {18000.0, 10000.0, "<color=#ffe867>18,000</color> / 10,000",
       0.0f},  // no span above the lower bound
  };
  for (const Step& s : steps) {
    w->SetTextBossDamage(s.current, s.target);
    EXPECT_EQ(Text("BossUIs/DamageText"), s.text) << s.current << " / " << s.target;
    EXPECT_FLOAT_EQ(w->m_BossDamageSlider->value(), s.slider) << s.current << " / " << s.target;
  }
  // The count is the step less one. The sprite changes every five steps and stops at the fourth:
  // step 5 still has GuildReward_1, step 6 has GuildReward_2, and step 40 stays at GuildReward_4.
  const struct {
    int32_t step;
    const char* sprite;
    const char* count;
  } chests[] = {{1, "GuildReward_1", "0"},
                {5, "GuildReward_1", "4"},
                {6, "GuildReward_2", "5"},
                {16, "GuildReward_4", "15"},
                {40, "GuildReward_4", "39"}};
  for (const auto& c : chests) {
    w->SetBossTreasureIcon(c.step);
    EXPECT_EQ(w->m_BossTreasureImage->GetImageName(), c.sprite) << c.step;
    EXPECT_EQ(Text("BossUIs/TreasureCount"), c.count) << c.step;
  }
  w->SetTextBossBuffCount(3);
  // A negative count leaves the text as it was, so the 3 set just before must still show.
  w->SetTextBossBuffCount(-1);
  EXPECT_EQ(w->m_BossBuffCountText->text(), "3");
}

// After the slot bar's entry the bottom groups show, with pause or skip by the kind of battle;
// the back key opens the pause popup except in a live arena battle.
TEST_F(BattleMainWindowTest, PauseAndSkipAfterTheEntryByKindOfBattle) {
  struct Case {
    const char* name;
    GameModeType mode;
    bool replay;
    bool pause, skip, backPauses;
  };
  const Case cases[] = {
      {"campaign", GameModeType::NONE, false, true, false, true},
      {"live arena without the VIP skip", GameModeType::ARENA, false, false, false, false},
      {"live high arena", GameModeType::ARENA_HIGH, false, false, false, false},
      {"arena replay", GameModeType::ARENA, true, true, false, true},
  };
  for (const Case& c : cases) {
    // Each case starts with the previous case's window hidden, so that the bottom groups are
    // hidden again before the entry.
    gui->HideGuiBaseAll(true);
    stage->CurrentGameMode = GameModeType::NONE;
    BattleMainWindow* w = Show();
    ASSERT_NE(w, nullptr) << c.name;
    EXPECT_FALSE(drv::visible("Front/BattleMainWindow/BottomRight")) << c.name;
    // Mode and replay flag must be in place before OnInitializeComplete, since the choice between
    // pause and skip follows it.
    stage->CurrentGameMode = c.mode;
    controller->IsReplay = c.replay;
    InGameController::OnInitializeComplete.raise();
    world().run_seconds(0.6);
    EXPECT_TRUE(drv::visible("Front/BattleMainWindow/BottomRight")) << c.name;
    EXPECT_TRUE(drv::visible("Front/BattleMainWindow/BottomLeft")) << c.name;
    EXPECT_EQ(drv::visible("Front/BattleMainWindow/Top/Pause"), c.pause) << c.name;
    EXPECT_EQ(drv::visible("Front/BattleMainWindow/Top/Skip"), c.skip) << c.name;
    // The comparison is exact, so the entry has to end on the stored origin itself, not merely
    // near it, within the 0.6 seconds.
    EXPECT_EQ(w->m_rectStatusSlotParent->transform().position().y,
              w->m_vecStatusSlotParentOriginPOS.y)
        << c.name;
    gui->OnEscape();
    PausePopup* pause = gui->Find<PausePopup>();
    // A popup closed in an earlier case may still be found, so being non-null does not prove that
    // the back key opened it; it must also be active.
    EXPECT_EQ(pause != nullptr && pause->object().active_self(), c.backPauses) << c.name;
    if (pause != nullptr) pause->OnExit();
  }
  // The last case is a replay, and the flag would otherwise stay set on the controller.
  controller->IsReplay = false;
}

TEST_F(BattleMainWindowTest, AutoTintsAndGlowsExceptInATutorialWithAutoOn) {
  BattleMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  const engine::Color yellow{1.0f, 0.92156863f, 0.015686275f, 1.0f}, white{1, 1, 1, 1};
  EXPECT_EQ(w->m_Auto->Parent()->color, white);
  controller->IsAuto = true;
  stage->SetCurrentBattleState(Battle::BattleStateType::TUTORIAL);
  // In the tutorial with auto on, the tap is refused: IsAuto stays true and the tint stays white,
  // because nothing is redrawn from the flag.
  w->SetToggleAuto();
  EXPECT_TRUE(controller->IsAuto);
  EXPECT_EQ(w->m_Auto->Parent()->color, white);
  // Elsewhere the tap queues the switch and shows the new value at once.
  stage->SetCurrentBattleState(Battle::BattleStateType::NORMAL);
  // Starting from off makes on the new value, hence yellow and the particle. IsAuto itself is not
  // checked after the tap, since the switch is only queued.
  controller->IsAuto = false;
  w->SetToggleAuto();
  EXPECT_EQ(w->m_Auto->Parent()->color, yellow);
  EXPECT_TRUE(w->m_goAutoParticle->active_self());
}

// Main ally units get the slot of their position number; one outside the slots gets none.
TEST_F(BattleMainWindowTest, StatusSlotsFollowTheAllyMainUnits) {
  BattleMainWindow* w = Show();
  ASSERT_NE(w, nullptr);
  auto& allies = controller->GetUnitList(Battle::UnitListType::UNIT_ALLIES_MAIN);
  allies.clear();
  // Positions 0 and 2 lie within the five slots, 7 beyond them. The gap at 1 shows that a unit's
  // slot comes from its position number and not from its place in the list, where position 2 is
  // second.
  for (int32_t position : {0, 2, 7}) {
    auto* unit = world().create_object("Unit")->add_component<CharacterBase>();
    unit->PositionNumber = position;
    allies.push_back(unit);
  }
  // The slots are filled from the ally list on this event, so the units must be in the list before
  // it is raised.
  InGameController::OnInitializeComplete.raise();
  std::string shown;
  for (int i = 0; i < 5; ++i) {
    shown +=
        drv::visible("Front/BattleMainWindow/StatusSlots/Slot" + std::to_string(i)) ? "X" : ".";
  }
  EXPECT_EQ(shown, "X.X..");
  EXPECT_EQ(w->GetUnitStatusSlot(2)->m_TouchIndex, 2);
  // The touch-skill state reaches its slot; an index beyond the slots is ignored.
  InGameController::OnTouchSkillEnable.raise(true, 2);
  InGameController::OnTouchSkillEnable.raise(true, 9);
  EXPECT_TRUE(w->GetUnitStatusSlot(2)->IsReadySkill());
  EXPECT_FALSE(w->GetUnitStatusSlot(0)->IsReadySkill());
  // The list belongs to the controller and holds pointers to units of this test's world, so it is
  // emptied before that world goes.
  allies.clear();
}

TEST_F(BattleMainWindowTest, AWindowShownTwiceHoldsEachSubscriptionOnce) {
  Show();
  InGameController::OnInitializeComplete.raise();
  gui->Hide<BattleMainWindow>();
  // Hiding must release the subscriptions, as the events are static and would otherwise go on
  // calling a hidden window.
  EXPECT_EQ(InGameController::OnInitializeUI.count(), 0);
  EXPECT_EQ(InGameController::OnTouchSkillEnable.count(), 0);
  Show();
  // Showing again without a hide between, and completing twice, are the two ways a handler could
  // be added a second time; a count of 2 below would mean it runs twice for each event.
  Show();
  InGameController::OnInitializeComplete.raise();
  InGameController::OnInitializeComplete.raise();
  EXPECT_EQ(InGameController::OnInitializeUI.count(), 1);
  EXPECT_EQ(InGameController::OnInitializeComplete.count(), 1);
  EXPECT_EQ(InGameController::OnChangeTime.count(), 1);
  EXPECT_EQ(InGameController::OnTouchSkillEnable.count(), 1);
  EXPECT_EQ(controller->CurrentBattleMainWindow.get(), gui->Find<BattleMainWindow>());
}

}  // namespace
