// The world boss's main road through the UI driver against the loopback game server, on the
// battle sample set (its campaign heroes against a monster of stage 1-1 as the boss): OpenPopup of
// the first open boss sends Enter and shows the boss screen, its battle button leads the headless
// runner into the world-boss fight, whose begin reply carries the seed and the heroes; the finish
// goes to the server without a boss index or damage, its reply is applied (the gold, the boss
// fought, the new record) and the result popup shows the HP left of the server's damage total.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountManager.h"
#include "content/RequestFixture.h"
#include "content/worldboss/WorldBossManager.h"
#include "core/TimeManager.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetworkManager.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "screens/worldboss/ResultPopup_WorldBoss.h"
#include "screens/worldboss/WorldBossPopup.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/WorldArenaConfigBossTables.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

constexpr double kBossHp = 1'000'000.0;

class WorldBossRoad : public testsupport::SampleSetTest {
 protected:
  void SetUp() override {
    SampleSetTest::SetUp();
    // Step 2 (day 1 of a cycle, boss index 6): the first monster of stage 1-1 at level 30 in the
    // stage's battle.
    const std::vector<int32_t> monsters =
        samples->CampaignEnemies(headless::SampleLineUps::kCampaignBattleID);
    for (int32_t id : monsters) {
      if (id != 0 && bossUnit == 0) bossUnit = id;
    }
    ASSERT_NE(bossUnit, 0);
    auto group = std::make_shared<TableData::TableGroup>(*samples->tables);
    testsupport::OwnTable(group->WorldBossStepTable);
    testsupport::OwnTable(group->ConfigTable);
    for (int32_t step : {1, 2}) {
      auto row = registrytest::AddRow(group->WorldBossStepTable);
      row->StepID = step, row->WorldBossID = bossUnit, row->WorldBossLevel = 30;
      row->WorldBossGrade = 1, row->BattleID = headless::SampleLineUps::kCampaignBattleID;
      row->StepReward = "CURRENCY,GOLD,5", row->BasicReward = "CURRENCY,GOLD,3";
    }
    auto tries = registrytest::AddRow(group->ConfigTable);
    tries->Name = "Worldboss.DailyPlayCount", tries->Value = "3";
    ASSERT_TRUE(TableManager::Init(group).ok());
    WorldBossPopup::Register();
    ResultPopupTemplates::Register();
    WorldBossHooks::IsUnlockContent = [](ContentType type) {
      return type == ContentType::WorldBoss;
    };
    WorldBossHooks::DefaultStatHp = [](int32_t, int32_t, int32_t, int32_t) { return kBossHp; };
    RewardEnvironment::UpdateSAsset = [](Shared<ZKShare::Define::SCurrency> currency) {
      AccountManager::Instance()->UpdateSAsset(std::move(currency));
    };
  }
  void TearDown() override {
    WorldBossHooks::IsUnlockContent = nullptr;
    WorldBossHooks::DefaultStatHp = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    ASSERT_TRUE(samples->InitTables().ok());
  }

  int32_t bossUnit = 0;
};

TEST_F(WorldBossRoad, TheScreensBattleButtonToTheResultOfTheServersDamage) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  const std::vector<int32_t> heroes(std::begin(headless::SampleLineUps::kHeroes),
                                    std::end(headless::SampleLineUps::kHeroes));
  game.answer(Area::WorldBoss, Action::Enter,
              gametest::GoodReply(R"("data":{"damage":100,"count":2})"));
  game.answer(Area::WorldBoss, Action::Begin,
              gametest::GoodReply(R"("randomseed":4242,"myheroes":)" +
                                  testsupport::BattleHeroesJson(heroes)));
  game.answer(
      Area::WorldBoss, Action::Finish,
      gametest::GoodReply(R"("data":{"damage":5100,"count":1},"currency":{"gold":777},"gain":{})"));

  headless::BattleOptions o;
  o.seed = 99;  // the begin reply's seed is the one that counts
  o.samples = samples;
  o.allies = heroes;
  o.gameServer = http.url("");
  o.contentMode = Battle::GameModeType::WORLDBOSS;
  o.showResult = [](const std::string& popup, const std::string& operation,
                    const BattleResultServices::FinishReply* reply) {
    ResultPopupTemplates::Show(popup, operation, reply);
  };
  bool screenShown = false;
  int32_t bossIndex = -1;
  o.enterContent = [&] {
    // Day 1 of a cycle at noon: boss 6 (step 2) is out.
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::from_fields(2021, 11, 2, 12, 0, 0));
    engine::ui::InputSim::reset();
    testsupport::PrepareUiSounds();
    WorldBossManager& boss = *WorldBossManager::Instance();
    boss.UpdateCurrentBossData();
    bossIndex = boss.GetCurrBossIndex();
    boss.OpenPopup(-1);
    for (int i = 0; i < 5000 && NetworkManager::Instance()->HttpClient().pending() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine::World::current()->tick();
    }
    engine::World::current()->tick();
    auto* popup = GuiManager::Instance()->Find<WorldBossPopup>();
    ASSERT_NE(popup, nullptr);
    screenShown = drv::visible(&popup->object());
    ASSERT_TRUE(drv::click(&popup->m_battleButton->object()));
  };
  std::vector<int32_t> attacked;
  int64_t damage = 0, gold = 0;
  std::string hpText;
  bool resultShown = false;
  o.afterResult = [&](const std::function<void()>& tick) {
    tick();
    const WorldBossManager& boss = *WorldBossManager::Instance();
    attacked = boss.m_attackBossIndexList;
    damage = boss.GetDamage();
    gold = AccountManager::Instance()->Gold();
    if (auto* result = GuiManager::Instance()->Find<ResultPopup_WorldBoss>()) {
      resultShown = drv::visible(&result->object());
      if (result->m_totalDamageText) hpText = result->m_totalDamageText->text();
    }
  };

  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  ASSERT_TRUE(screenShown);
  EXPECT_EQ(bossIndex, 6);
  ASSERT_TRUE(out.decided);
  EXPECT_EQ(out.seed, 4242);
  std::vector<std::string> paths;
  for (const auto& r : game.requests()) paths.push_back(r.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"/WorldBoss/Enter", "/WorldBoss/Begin",
                                             "/WorldBoss/Finish"}));
  const auto requests = game.requests();
  ASSERT_EQ(requests.size(), 3u);
  auto field = [&](size_t request, const char* name) {
    for (const auto& [n, v] : requests[request].fields)
      if (n == name) return v;
    return std::string("(none)");
  };
  EXPECT_EQ(field(1, "bossindex"), "6");
  EXPECT_EQ(field(1, "heroids"), "1;2;3;4;5");
  // The finish names neither the boss nor the damage: the server keeps both.
  EXPECT_EQ(field(2, "bossindex"), "(none)");
  EXPECT_EQ(field(2, "damage"), "(none)");
  EXPECT_EQ(field(2, "win"), out.win ? "True" : "False");
  EXPECT_FALSE(field(2, "statistics").empty());
  // The reply applied: the gold, today's boss fought once, the record replaced.
  EXPECT_EQ(gold, 777);
  EXPECT_EQ(attacked, (std::vector<int32_t>{6}));
  EXPECT_EQ(damage, 5100);
  EXPECT_NE(std::ranges::find(out.resultAsks,
                              std::string("SendFinish WorldBossManager::Send_FinishBattle")),
            out.resultAsks.end());
  // The result shows the HP left of the server's total, not of this fight alone.
  EXPECT_TRUE(resultShown);
  EXPECT_EQ(hpText, ResultPopup_WorldBoss::DamageText(1'000'000 - 5100, 1'000'000));
}

}  // namespace
