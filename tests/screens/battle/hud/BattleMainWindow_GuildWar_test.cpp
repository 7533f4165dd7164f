// The guild-war HUD through the window manager and the UI driver on a manual clock: the opening
// before the fight, the top bar's texts and HP bars, and the attack simulated with the display
// off.

#include "screens/battle/hud/BattleMainWindow_GuildWar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterStat.h"
#include "battle/InGameController.h"
#include "battle/RecordingBattleResultServices.h"
#include "battle/RecordingInGameServices.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleStageManager.h"
#include "engine/ui/input.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "screens/battle/world/GuildWarCutIns.h"
#include "screens/battle/world/WorldObjectsFixture.h"
#include "tables/UnitSpawnInfo.h"
#include "tools/battle/TemplatePools.h"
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

  // The opening played to its end (a tap ends its hold): the fight starts.
  void PlayOpening(BattleMainWindow_GuildWar* w) {
    world().run_seconds(0.35);
    GuildWarStartAnimation* opening = w->m_StartAnimation.get();
    opening->HandleAllyAnimationComplete();
    world().run_seconds(0.6);
    engine::ui::InputSim::tap({5, 5});
    world().run_frames(2);
    opening->HandleAllyAnimationComplete();
    world().run_frames(1);
  }
  // A main unit of a side with HP out of 1000.
  CharacterBase* MainUnit(bool ally, float hp) {
    auto* u = world().create_object("Unit")->add_component<CharacterBase>();
    u->SetFlag(Battle::CharacterFlag::PLAYER, ally);
    auto stat = std::make_shared<Battle::CharacterStat>();
    stat->HP = 1000.0f;
    u->AddStat(stat);
    u->CurHP = hp;
    (ally ? controller->Units_Allies_Main : controller->Units_Enemies_Main).push_back(u);
    return u;
  }
  // The spawn entries of a side: a unit id each, 0 for an empty place, -1 for a missing entry.
  static BattleStageManager::SpawnList Entries(const std::vector<int32_t>& unitIDs) {
    auto list = std::make_shared<std::vector<Shared<UnitSpawnInfo>>>();
    for (int32_t id : unitIDs) {
      if (id < 0) {
        list->push_back(nullptr);
        continue;
      }
      list->push_back(std::make_shared<UnitSpawnInfo>(id, 1, 1, 1, -1, 0, 100.0f, 0.0f, 0.0f, 0.0f,
                                                      0.0f, 1.0f, false, nullptr, nullptr));
    }
    return list;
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

TEST_F(GuildWarHudTest, HPBarsFollowTheLivingMainUnitsOfEachSide) {
  BattleMainWindow_GuildWar* w = Show();
  ASSERT_NE(w, nullptr);
  world().run_seconds(1.0);
  CharacterBase* a = MainUnit(true, 1000.0f);
  CharacterBase* b = MainUnit(true, 500.0f);
  CharacterBase* e = MainUnit(false, 200.0f);
  MainUnit(false, 1000.0f);
  controller->IsGameStart = true;
  // Each change, then the bars one refresh later: the living units' HP over every main unit's
  // maximum, a fallen unit counting with none.
  const struct {
    const char* what;
    std::function<void()> change;
    float ally, enemy;
  } changes[] = {
      {"at the start", [] {}, 0.75f, 0.6f},
      {"a hit", [&] { a->CurHP = 600.0f; }, 0.55f, 0.6f},
      {"a fall", [&] { b->SetFlag(Battle::CharacterFlag::DEATH, true); }, 0.3f, 0.6f},
      {"a heal", [&] { e->CurHP = 1000.0f; }, 0.3f, 1.0f},
  };
  for (const auto& c : changes) {
    c.change();
    world().run_seconds(0.55);
    EXPECT_FLOAT_EQ(w->m_HPBarAlly->value(), c.ally) << c.what;
    EXPECT_FLOAT_EQ(w->m_HPBarEnemy->value(), c.enemy) << c.what;
  }
  controller->IsGameStart = false;
  controller->Units_Allies_Main.clear();
  controller->Units_Enemies_Main.clear();
}

TEST_F(GuildWarHudTest, TheUnitCountsAreTheSpawnEntriesOfEachSideAndFallWithEachLoss) {
  const struct {
    std::vector<int32_t> ally, allySupport, enemy, enemySupport;
    const char* allyText;
    const char* enemyText;
  } cases[] = {
      {{11, 12, 13, 14, 15}, {}, {21, 22, 23, 24, 25}, {}, "x5", "x5"},
      // Empty places and missing entries are no unit; the support units count with their side.
      {{11, 0, 13, -1, 15}, {31, 32}, {21}, {0, 41}, "x5", "x2"},
      {{}, {}, {0, 0}, {}, "x0", "x0"},
  };
  for (const auto& c : cases) {
    gui->HideGuiBaseAll(true);
    stage->CurrentSpawnInfo_Ally = Entries(c.ally);
    stage->CurrentSupportSpawnInfo_Ally = Entries(c.allySupport);
    stage->CurrentSpawnInfo_Enemy = Entries(c.enemy);
    stage->CurrentSupportSpawnInfo_Enemy = Entries(c.enemySupport);
    BattleMainWindow_GuildWar* w = Show();
    ASSERT_NE(w, nullptr);
    PlayOpening(w);
    InGameController::OnInitializeUI.raise();
    EXPECT_EQ(w->m_UnitCountTextAlly->text(), c.allyText);
    EXPECT_EQ(w->m_UnitCountTextEnemy->text(), c.enemyText);
  }
  // A loss takes one from the side's count and asks the shown HUD to show it.
  stage->CurrentSpawnInfo_Ally = Entries({11, 12, 13});
  stage->CurrentSupportSpawnInfo_Ally = Entries({});
  InGameController::OnInitializeUI.raise();
  services.asked.clear();
  controller->SetUnitCountForGuildBattle(true);
  EXPECT_EQ(stage->GetCurrentGuildBattleUnitCount(true), 2);
  EXPECT_EQ(services.asked, std::vector<std::string>{"SetUnitCountText ally 2"});
  stage->CurrentSpawnInfo_Ally = stage->CurrentSpawnInfo_Enemy = nullptr;
  stage->CurrentSupportSpawnInfo_Ally = stage->CurrentSupportSpawnInfo_Enemy = nullptr;
}

TEST_F(GuildWarHudTest, ASupportCutInPlaysInsideTheHudAndAsksToLeaveAfterItsOut) {
  headless::TemplatePools pools;
  InGamePools* before = InGamePools::Installed;
  InGamePools::Installed = &pools;
  BattleWorldObjects::RegisterCutIns();
  BattleMainWindow_GuildWar* w = Show();
  ASSERT_NE(w, nullptr);
  // The fight's start hands the controller the HUD's rectangle.
  PlayOpening(w);
  ASSERT_EQ(controller->m_GuildWarHudTrans, &w->transform());

  SupportCutSceneBase* spawned = controller->SpawnSupportCutScene(501, true);
  auto* cut = dynamic_cast<SupportCutScene*>(spawned);
  ASSERT_NE(cut, nullptr);
  cut->m_Animation->data = worldobjectstest::Clips({{"in", 0.1f}, {"out", 0.1f}});
  cut->Init(501);
  const std::string path = "Front/BattleMainWindow_GuildWar/" + cut->object().name();
  EXPECT_TRUE(drv::visible(path)) << path;
  services.supportCutSceneLeft = 1000;  // shown until it asks to go
  services.asked.clear();
  // Battle steps: "in", the one-second hold, "out", then the request to go.
  bool sawOut = false;
  int steps = 0;
  while (steps < 200 && std::find(services.asked.begin(), services.asked.end(),
                                  "ReturnSupportCutScene") == services.asked.end()) {
    cut->UpdateSupportCutScene();
    controller->HandleUpdateInGameTimer();
    sawOut = sawOut || cut->m_bExiting;
    ++steps;
  }
  EXPECT_TRUE(sawOut);
  EXPECT_LT(steps, 200);
  EXPECT_GT(steps,
            static_cast<int>(SupportCutScene::HOLD_TIME / InGameController::DeltaTimeReal()));
  gui->HideGuiBaseAll(true);
  pools.DeleteAllItems();
  InGamePools::Installed = before;
}

TEST_F(GuildWarHudTest, TheSimulatedAttackSwitchesTheDisplayOffAndNeverOpens) {
  // The simulated fight may end within the frames run: its finish waits for a reply here, so the
  // simulation is still on when the window shows again (an answer through the network would end
  // it after as much real time as the machine takes).
  RecordingBattleResultServices held;
  held.holdReplies = true;
  BattleResultServices::Installed = &held;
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
  BattleResultServices::Installed = nullptr;
}

}  // namespace
