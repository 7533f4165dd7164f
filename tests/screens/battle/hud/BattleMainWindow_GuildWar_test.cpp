// The guild-war HUD through the window manager and the UI driver on a manual clock: the opening
// before the fight, the top bar's texts and HP bars, and the attack simulated with the display
// off.

#include "screens/battle/hud/BattleMainWindow_GuildWar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/InGameController.h"
#include "battle/RecordingInGameServices.h"
#include "battle/setup/BattleStageManager.h"
#include "engine/ui/input.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "ui/UiWorld.h"

namespace {

namespace drv = engine::ui::driver;
using OpeningStep = GuildWarStartAnimation::Phase;

class GuildWarHudTest : public uitest::UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    BattleHudTemplates::Register();
    InGameServices::Installed = &services;
    controller = InGameController::Instance();
    stage = BattleStageManager::Instance();
    stage->CurrentGameMode = Battle::GameModeType::GUILD_WAR;
    stage->CurrentGuildWarGuildInfo_Ally = {3, 2, 7, "Northwind"};
    stage->CurrentGuildWarGuildInfo_Enemy = {999, 0, 1, ""};  // unknown emblem, empty name
    stage->SetTotalPower(std::string("12,345"), std::string("9,876"));
    InGameController::GameSpeedType = Battle::BattleSpeedType::NORMAL;
  }
  void TearDown() override {
    InGameServices::Installed = nullptr;
    InGameController::GameSpeedType = Battle::BattleSpeedType::TOGGLE_FAST_X2;
    UiWorld::TearDown();
  }
  BattleMainWindow_GuildWar* Show() {
    return gui->Show<BattleMainWindow_GuildWar>(GuiManager::ELayerType::Front, true);
  }
  static bool Shown(const std::string& path) {
    return drv::visible("Front/BattleMainWindow_GuildWar/" + path);
  }
  // Top bar, bottom bar, opening: "T", "B", "O" when shown.
  static std::string Groups() {
    return std::string(Shown("Top") ? "T" : "") + (Shown("Bottom") ? "B" : "") +
           (Shown("StartAnimation") ? "O" : "");
  }

  RecordingInGameServices services;
  InGameController* controller = nullptr;
  BattleStageManager* stage = nullptr;
};

TEST_F(GuildWarHudTest, TheOpeningPlaysItsHoldThenTheFightShowsBothGuilds) {
  BattleMainWindow_GuildWar* w = Show();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Groups(), "");
  world().run_seconds(0.35);
  EXPECT_EQ(Groups(), "O");
  GuildWarStartAnimation* opening = w->m_StartAnimation.get();
  EXPECT_EQ(opening->allyInfo.guildName, "Northwind");
  EXPECT_EQ(opening->m_AllyGuildLevel->m_Level->GetText(), "7");
  EXPECT_EQ(controller->CurrentBattleMainWindow_GuildBattle.get(), nullptr);

  opening->HandleAllyAnimationComplete();  // "in" ends
  world().run_frames(1);
  ASSERT_EQ(opening->phase(), OpeningStep::Hold);
  const struct {
    double after;
    OpeningStep phase;
  } taps[] = {{0.4, OpeningStep::Hold}, {0.2, OpeningStep::Out}};  // at 0.4 s, then at 0.6 s
  for (const auto& t : taps) {
    world().run_seconds(t.after);
    engine::ui::InputSim::tap({5, 5});
    world().run_frames(2);
    EXPECT_EQ(opening->phase(), t.phase) << t.after;
  }
  opening->HandleAllyAnimationComplete();  // "out" ends
  world().run_frames(1);
  EXPECT_EQ(Groups(), "TB");
  EXPECT_TRUE(Shown("BottomRight"));
  EXPECT_EQ(controller->CurrentBattleMainWindow_GuildBattle.get(), w);
  EXPECT_EQ(controller->m_GuildWarHudTrans, &w->transform());  // where the cut-ins go

  InGameController::OnInitializeUI.raise();
  EXPECT_EQ(w->m_LimitTime->GetText(), "03:00");
  EXPECT_EQ(w->m_CPTextAlly->text(), "12,345");
  EXPECT_EQ(w->m_CPTextEnemy->text(), "9,876");
  EXPECT_EQ(w->m_BattleTopUI->m_GuildName_Ally->GetText(), "Northwind");
  EXPECT_EQ(w->m_BattleTopUI->m_GuildName_Enemy->GetText(), "");
  EXPECT_EQ(w->m_BattleTopUI->m_GuildLevelSlot_Ally->m_Level->GetText(), "7");
  EXPECT_TRUE(Shown("BottomRight/FastX2"));
  // The controller's counts as a side loses units, down to its last.
  const struct {
    bool ally;
    int32_t count;
    const char* ally_text;
    const char* enemy_text;
  } counts[] = {{true, 5, "x5", "x0"}, {false, 5, "x5", "x5"}, {false, 0, "x5", "x0"}};
  for (const auto& c : counts) {
    w->SetUnitCountText(c.ally, c.count);
    EXPECT_EQ(w->m_UnitCountTextAlly->text(), c.ally_text);
    EXPECT_EQ(w->m_UnitCountTextEnemy->text(), c.enemy_text);
  }
  InGameController::OnChangeTime.raise(75.9f);
  EXPECT_EQ(w->m_LimitTime->GetText(), "01:15");
  gui->Hide<BattleMainWindow_GuildWar>();
  EXPECT_EQ(controller->m_GuildWarHudTrans, nullptr);
  EXPECT_EQ(InGameController::OnInitializeUI.count(), 0);
}

TEST_F(GuildWarHudTest, HPBarsWaitForThePlayPhaseThenRefreshEveryHalfSecond) {
  BattleMainWindow_GuildWar* w = Show();
  ASSERT_NE(w, nullptr);
  world().run_seconds(1.0);
  EXPECT_EQ(w->m_HPBarAlly->value(), 1.0f);
  EXPECT_EQ(w->m_HPBarEnemy->value(), 1.0f);
  controller->IsGameStart = true;
  world().run_frames(1);  // no living units: both sides at 0
  EXPECT_EQ(w->m_HPBarAlly->value(), 0.0f);
  EXPECT_EQ(w->m_HPBarEnemy->value(), 0.0f);
  // Between two refreshes the bars keep their value.
  w->m_HPBarAlly->set_value(0.7f);
  world().run_seconds(0.4);
  EXPECT_EQ(w->m_HPBarAlly->value(), 0.7f);
  world().run_seconds(0.15);
  EXPECT_EQ(w->m_HPBarAlly->value(), 0.0f);
  controller->IsGameStart = false;
}

TEST_F(GuildWarHudTest, TheSimulatedAttackSwitchesTheDisplayOffAndNeverOpens) {
  const struct {
    const char* name;
    bool test;
    bool simulated;
  } cases[] = {{"simulated attack", false, true}, {"guild-war test", true, false}};
  for (const auto& c : cases) {
    gui->HideGuiBaseAll(true);
    services.asked.clear();
    controller->IsSimulation = false;
    controller->IsGuildWarTest = c.test;
    BattleMainWindow_GuildWar* w = Show();
    ASSERT_NE(w, nullptr) << c.name;
    w->InitializeForSimulation();
    EXPECT_EQ(controller->IsSimulation, c.simulated) << c.name;
    const bool camerasAsked =
        std::find(services.asked.begin(), services.asked.end(),
                  "SetActiveAllCamerasForBattleSimulation 0 1 1") != services.asked.end();
    EXPECT_EQ(camerasAsked, c.simulated) << c.name;
    EXPECT_EQ(controller->CurrentBattleMainWindow_GuildBattle.get() == w, c.simulated) << c.name;
    world().run_seconds(0.5);
    EXPECT_EQ(Groups(), c.simulated ? "TB" : "O") << c.name;
    // A simulated battle shows the window again without its entry.
    if (c.simulated) {
      gui->HideGuiBaseAll(true);
      Show();
      world().run_seconds(0.5);
      EXPECT_EQ(Groups(), "TB") << c.name;
    }
  }
  controller->IsSimulation = controller->IsGuildWarTest = false;
}

}  // namespace
