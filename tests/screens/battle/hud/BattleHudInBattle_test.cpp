// The battle HUD over the sample set's campaign stage, entered as the stage screen enters it and
// shown as the troop popup's start shows it: its showing starts the battle, whose begin request
// reaches the loopback game server; the time label and the five status slots follow the battle
// through the UI driver; speed, auto and pause queue their inputs, and the pause's exit asks for
// the lobby. The battle shown with its HUD and the units' status bars fights step for step as
// the same battle run headless without display: the faction buffs the HUD's rows show are the
// battle's own.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "battle/UnitTemplates.h"
#include "engine/core/component.h"
#include "engine/io/json.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "net/protocol/CampaignRecords.h"
#include "screens/battle/hud/BattleHudTemplates.h"
#include "screens/battle/hud/BattleMainWindow.h"
#include "screens/battle/hud/BattleMainWindow_GuildWar.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/battle/world/UnitStatusBar.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/ResonanceVipTables.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using Battle::BattleSpeedType;
using Battle::BuffIconType;
using headless::BattleOptions;
using headless::BattleOutcome;
using headless::SampleLineUps;

constexpr const char* kHud = "Front/BattleMainWindow/";

// Runs a script once a frame, in the world of the battle it is created in.
class FrameScript : public engine::Component {
 public:
  std::function<void()> each;
  void on_update() override {
    if (each) each();
  }
};

// Shows the battle HUD as the troop popup's start does (the battle starts as it shows); the
// units spawned from now on carry their world status bars.
BattleMainWindow* ShowHud() {
  UnitStatusBar::InstallOnUnitTemplates();
  BattleHudTemplates::Register();
  testsupport::PrepareUiSounds();
  return GuiManager::Instance()->Show<BattleMainWindow>(GuiManager::ELayerType::Front, true);
}

std::string Label(const std::string& path) {
  engine::SceneObject* o = drv::find(kHud + path);
  return o ? o->get_component<LocalizeString>()->GetText() : "(missing)";
}

// The five status slots: "X" shown, "." hidden.
std::string Slots() {
  std::string s;
  for (int i = 0; i < 5; ++i)
    s += drv::visible(kHud + ("StatusSlots/Slot" + std::to_string(i))) ? "X" : ".";
  return s;
}

// The speed button shown: "x2", "x3", "x4", with "*" when its glow is on.
std::string Speed() {
  std::string s;
  for (const char* b : {"FastX2", "FastX3", "FastX4"}) {
    const std::string path = kHud + std::string("BottomRight/") + b;
    if (!drv::visible(path)) continue;
    s += std::string(b).substr(4) + (drv::visible(path + "/Glow") ? "*" : "");
  }
  return s;
}

// Taps the speed button shown.
bool ClickShownSpeed() {
  for (const char* b : {"FastX2", "FastX3", "FastX4"}) {
    const std::string path = kHud + std::string("BottomRight/") + b;
    if (drv::visible(path)) return drv::click(path);
  }
  return false;
}

// The kinds a faction-buff row shows, in order.
std::vector<BuffIconType> Icons(const BuffIconSpread* row) {
  std::vector<BuffIconType> out;
  if (row == nullptr) return out;
  for (const auto& icon : row->m_lisBuffIcon) {
    if (icon.get() != nullptr && icon->object().active_self()) out.push_back(icon->m_eBuffType);
  }
  return out;
}

class BattleHudInBattleTest : public testsupport::SampleSetTest {
 protected:
  void TearDown() override {
    BattleSceneExits::GotoMainScene = nullptr;
    UnitTemplates::AddStatusBar = nullptr;
    SampleSetTest::TearDown();
  }

  // The campaign stage of the sample set, entered through the set-up.
  static BattleOptions Stage(int32_t seed) {
    BattleOptions o;
    o.seed = seed;
    o.samples = samples;
    o.allies.assign(std::begin(SampleLineUps::kHeroes), std::end(SampleLineUps::kHeroes));
    o.campaignStage = SampleLineUps::kCampaignBattleID;
    return o;
  }
  // A run; the status bars a shown HUD installed go with it.
  static BattleOutcome Run(const BattleOptions& o) {
    BattleOutcome out = headless::HeadlessBattle().Run(o);
    UnitTemplates::AddStatusBar = nullptr;
    return out;
  }

  // The sample set's tables with one VIP row every player has reached, unlocking the x3 and x4
  // speeds.
  static void InitTablesWithSpeedUnlocks() {
    auto group = std::make_shared<TableData::TableGroup>(*samples->tables);
    group->VipTable = std::make_shared<TableData::VipTable>();
    auto row = registrytest::AddRow(group->VipTable);
    row->VIPLevel = 1;
    row->VIPLevelUpPoint = 100;
    row->UnlockBattleAccelx3 = true;
    row->UnlockBattleAccelx4 = true;
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
};

TEST_F(BattleHudInBattleTest, TheStageBattleWithItsHudDigestsEveryStepAsHeadlessWithoutDisplay) {
  for (int32_t seed : {3, 7}) {
    SCOPED_TRACE(seed);
    const BattleOutcome bare = Run(Stage(seed));
    BattleOptions shown = Stage(seed);
    shown.presentation = true;
    std::vector<BuffIconType> allyIcons, enemyIcons;
    shown.troopStart = [&] {
      BattleMainWindow* hud = ShowHud();
      ASSERT_NE(hud, nullptr);
      InGameController::OnInitializeComplete.add([&allyIcons, &enemyIcons] {
        const BattleMainWindow* w = BattleMainWindow::Current();
        allyIcons = Icons(w ? w->m_BuffSpreadAlly.get() : nullptr);
        enemyIcons = Icons(w ? w->m_BuffSpreadEnemy.get() : nullptr);
      });
    };
    const BattleOutcome withHud = Run(shown);
    ASSERT_TRUE(bare.decided);
    EXPECT_TRUE(bare.win);
    EXPECT_GT(bare.hashes.size(), 500u);
    EXPECT_EQ(withHud.steps, bare.steps);
    EXPECT_EQ(withHud.hashes, bare.hashes);
    EXPECT_EQ(withHud.statistics, bare.statistics);
    EXPECT_EQ(withHud.resultAsks, bare.resultAsks);
    // Both line-ups are five units of one faction: each row shows the sample row's two buffs.
    const std::vector<BuffIconType> bonded{BuffIconType::ATK, BuffIconType::DEF};
    EXPECT_EQ(allyIcons, bonded);
    EXPECT_EQ(enemyIcons, bonded);
  }
}

// A guild war's attack is simulated with the display off, then shown: the shown fight, under the
// guild-war HUD whose HP bars follow it, goes step for step as the simulation did.
TEST_F(BattleHudInBattleTest, AGuildWarsShownFightUnderItsHudDigestsEveryStepAsItsSimulation) {
  for (int32_t seed : {3, 7}) {
    SCOPED_TRACE(seed);
    BattleOptions simulated;
    simulated.seed = seed;
    simulated.samples = samples;
    simulated.allies.assign(std::begin(SampleLineUps::kHeroes), std::end(SampleLineUps::kHeroes));
    simulated.enemies = samples->CampaignEnemies(SampleLineUps::kCampaignBattleID);
    simulated.guildWar = true;
    const BattleOutcome simulation = Run(simulated);
    BattleOptions shown = simulated;
    shown.presentation = true;
    std::set<float> allyBars, enemyBars;
    shown.display = [&](InGameController& c) {
      BattleHudTemplates::Register();
      testsupport::PrepareUiSounds();
      auto* hud = GuiManager::Instance()->Show<BattleMainWindow_GuildWar>(
          GuiManager::ELayerType::Front, true);
      ASSERT_NE(hud, nullptr);
      // The HUD's fight part, on the battle the runner spawned: the controller holds it, its
      // texts are set, and its bars follow the units.
      c.SetBattleMainWindow_GuildBattle(hud);
      hud->InitializeInGameUI();
      auto* script = engine::create_object("Driver")->add_component<FrameScript>();
      engine::Ref<BattleMainWindow_GuildWar> window(hud);
      script->each = [&allyBars, &enemyBars, window] {
        if (BattleMainWindow_GuildWar* w = window.get()) {
          allyBars.insert(w->m_HPBarAlly->value());
          enemyBars.insert(w->m_HPBarEnemy->value());
        }
      };
    };
    const BattleOutcome fight = Run(shown);
    ASSERT_GT(simulation.gameOverStep, 0);
    ASSERT_EQ(fight.gameOverStep, simulation.gameOverStep);
    const std::vector<uint64_t> simulatedSteps(simulation.hashes.begin(),
                                               simulation.hashes.begin() + simulation.gameOverStep);
    const std::vector<uint64_t> shownSteps(fight.hashes.begin(),
                                           fight.hashes.begin() + fight.gameOverStep);
    EXPECT_EQ(shownSteps, simulatedSteps);
    EXPECT_EQ(fight.win, simulation.win);
    // The bars moved as the sides lost HP.
    EXPECT_GT(allyBars.size(), 2u);
    EXPECT_GT(enemyBars.size(), 2u);
  }
}

// The flow through the UI driver, against the loopback game server: the time label and the
// slots once the battle plays, the speed taps by the unlocks, auto, pause and resume, and the
// pause's exit.
TEST_F(BattleHudInBattleTest, TheHudDrivesTheStageBattleAgainstTheGameServer) {
  struct Case {
    const char* what;
    bool unlocks;
    std::vector<std::string> speeds;  // the speed button after each tap, from the player's x2
    std::vector<BattleSpeedType> tiers;
  };
  const Case cases[] = {
      {"without unlocks",
       false,
       {"X2", "X2*"},
       {BattleSpeedType::NORMAL, BattleSpeedType::FAST_X2}},
      {"with the x3 and x4 unlocks",
       true,
       {"X3*", "X4*", "X2", "X2*"},
       {BattleSpeedType::FAST_X3, BattleSpeedType::FAST_X4, BattleSpeedType::NORMAL,
        BattleSpeedType::FAST_X2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.unlocks) InitTablesWithSpeedUnlocks();
    engine::testing::LoopbackServer http;
    gametest::LoopbackGameServer game(http);
    ASSERT_TRUE(http.start());
    // The begin reply: the seed and the heroes in their places.
    ServerProtocol::ResCampaignBegin begin;
    begin.randomseed = 7;
    begin.campaign = "1-1";
    begin.myheroes = std::make_shared<std::vector<Shared<ZKShare::Define::SBattleHero>>>();
    for (int32_t slot = 0; slot < 5; ++slot) {
      auto hero = std::make_shared<ZKShare::Define::SBattleHero>();
      hero->tableid = SampleLineUps::kHeroes[slot];
      hero->grade = 1;
      hero->level = 30;
      hero->slot = slot;
      begin.myheroes->push_back(hero);
    }
    game.answer(gametest::Area::Campaign, gametest::Action::Begin,
                gametest::Reply(200, engine::json::encode(begin)));

    std::vector<std::string> asked;
    BattleSceneExits::GotoMainScene = [&asked] { asked.push_back("main"); };
    // The seed is the reply's, not the runner's.
    BattleOptions o = Stage(99);
    o.presentation = true;
    o.gameServer = http.url("");
    o.maxSteps = 600;

    // What the driver saw, in order.
    std::string timeAtStart, slotsAtPlay, speedAtPlay, timeLater, timeShouldRead;
    std::vector<std::string> speeds;
    std::vector<BattleSpeedType> tiers;
    bool autoBefore = false, autoAfter = false;
    Battle::InGameStateType pausedState{}, resumedState{};
    bool pausePopupShown = false, spawnedBeforeReply = true;
    int frame = 0, playFrame = -1;
    o.troopStart = [&] {
      ASSERT_NE(ShowHud(), nullptr);
      // The time as the HUD's in-game initialization sets it, before the first step of play.
      InGameController::OnInitializeUI.add([&] { timeAtStart = Label("Top/LimitTime"); });
      // Nothing is spawned before the begin reply.
      spawnedBeforeReply = !InGameController::Instance()->Units_All_Current.empty();
      auto* script = engine::create_object("Driver")->add_component<FrameScript>();
      script->each = [&] {
        InGameController& ctl = *InGameController::Instance();
        ++frame;
        // The bottom groups show after the slot bar's entry.
        if (playFrame < 0) {
          if (!ctl.IsGameStart || !drv::visible(std::string(kHud) + "BottomRight")) return;
          playFrame = frame;
          slotsAtPlay = Slots();
          speedAtPlay = Speed();
          return;
        }
        const int at = frame - playFrame;
        if (at == 100) {
          timeLater = Label("Top/LimitTime");
          timeShouldRead =
              BattleMainWindow::TimeText(static_cast<int32_t>(std::floor(ctl.m_fCurLimitTime)));
        } else if (at > 100 && at <= 100 + static_cast<int>(c.speeds.size())) {
          EXPECT_TRUE(ClickShownSpeed());
          speeds.push_back(Speed());
          tiers.push_back(InGameController::GameSpeedType);
        } else if (at == 110) {
          autoBefore = ctl.IsAuto;
          EXPECT_TRUE(drv::click(std::string(kHud) + "BottomRight/Auto"));
        } else if (at == 112) {
          autoAfter = ctl.IsAuto;
          EXPECT_TRUE(drv::click(std::string(kHud) + "Top/Pause"));
          pausePopupShown = drv::visible("Front/PausePopup");
        } else if (at == 115) {
          pausedState = ctl.CurGameState;
          EXPECT_TRUE(drv::click("Front/PausePopup/Frame/Play"));
        } else if (at == 117) {
          resumedState = ctl.CurGameState;
          EXPECT_TRUE(drv::click(std::string(kHud) + "Top/Pause"));
        } else if (at == 119) {
          EXPECT_TRUE(drv::click("Front/PausePopup/Frame/Exit"));
        }
      };
    };
    const BattleOutcome out = Run(o);

    const std::vector<gametest::ServerRequest> requests = game.requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.front().path, "/Campaign/Begin");
    EXPECT_FALSE(spawnedBeforeReply);
    EXPECT_EQ(out.seed, 7);
    EXPECT_EQ(slotsAtPlay, "XXXXX");
    EXPECT_EQ(timeAtStart, "01:30");
    EXPECT_EQ(speedAtPlay, "X2*");
    EXPECT_EQ(timeLater, timeShouldRead);
    EXPECT_NE(timeLater, "01:30");
    EXPECT_EQ(speeds, c.speeds);
    EXPECT_EQ(tiers, c.tiers);
    EXPECT_NE(autoAfter, autoBefore);
    EXPECT_TRUE(pausePopupShown);
    EXPECT_EQ(pausedState, Battle::InGameStateType::PAUSE);
    EXPECT_EQ(resumedState, Battle::InGameStateType::PLAY);
    EXPECT_EQ(asked, std::vector<std::string>{"main"});
    ASSERT_TRUE(samples->InitTables().ok());
  }
}

}  // namespace
