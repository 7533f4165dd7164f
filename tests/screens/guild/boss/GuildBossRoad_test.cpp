// The guild boss's main road through the UI driver against the loopback game server, on the
// battle sample set (its campaign heroes against the monsters of stage 1-1 as the boss's battle):
// the guild entered with its bosses (the stage's first monster as the boss), the boss screen's
// battle button leads the headless runner into the hunt, whose begin reply carries the seed and the
// heroes; the finish sends the battle's texts, its reply is applied (the gold, the tries, the
// boss's last and best damage of this fight) and the result popup shows the damage against the next
// reward step.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../BossRoad.h"
#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "engine/base/format.h"
#include "engine/testing/loopback_server.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetworkManager.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "screens/guild/boss/GuildGeneralBossPopup.h"
#include "screens/guild/boss/ResultPopup_GuildBoss.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/GuildTables.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using gametest::GoodReply;

using testsupport::SettleRoad;

class GuildBossRoad : public testsupport::SampleSetTest {
 protected:
  void SetUp() override {
    SampleSetTest::SetUp();
    const testsupport::SampleBoss sampleBoss = testsupport::FirstCampaignMonster(*samples);
    ASSERT_NE(sampleBoss.unit, 0);
    // One common boss in the stage's battle, three tries a day until 20 o'clock; its reward steps
    // at 1,000 and 5,000,000 damage.
    auto group = std::make_shared<TableData::TableGroup>(*samples->tables);
    testsupport::OwnTable(group->GuildTable);
    testsupport::OwnTable(group->GuildBossTable);
    testsupport::OwnTable(group->GuildHuntingRewardTable);
    testsupport::OwnTable(group->BattleCampaignTable);
    auto settings =
        group->GuildTable->List.empty()
            ? registrytest::AddRow(group->GuildTable)
            : std::make_shared<TableData::TableData_Guild>(*group->GuildTable->List.front());
    settings->HuntingCount = 3;
    settings->HuntingTime = 20;
    group->GuildTable->List.front() = settings;
    // The stage's battle with the boss in its slot, as a hunt's battle names it.
    testsupport::MakeCampaignBossBattle(*group, sampleBoss.slot);
    auto boss = registrytest::AddRow(group->GuildBossTable);
    boss->index = 1, boss->BossType = "COMMON", boss->HuntingRewardID = 1;
    boss->BattleID = headless::SampleLineUps::kCampaignBattleID, boss->BossID = sampleBoss.unit;
    for (int step : {1, 2}) {
      auto row = registrytest::AddRow(group->GuildHuntingRewardTable);
      row->index = 10 + step, row->HuntingRewardID = 1, row->HuntingRewardStep = step;
      row->StepUpDamage = step == 1 ? 1000 : 5'000'000;
      row->HuntingBasicReward = "CURRENCY,GOLD,100";
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    GuildGeneralBossPopup::Register();
    ResultPopupTemplates::Register();
    GuildGeneralBossPopup::m_lastPage = 0;
    RewardEnvironment::UpdateSAsset = [](Shared<ZKShare::Define::SCurrency> currency) {
      AccountManager::Instance()->UpdateSAsset(std::move(currency));
    };
  }
  void TearDown() override {
    RewardEnvironment::UpdateSAsset = nullptr;
    GuildManager::OnRefreshBoss.clear();
    ASSERT_TRUE(samples->InitTables().ok());
  }
};

TEST_F(GuildBossRoad, TheBossScreensBattleButtonToTheResultOfTheHunt) {
  engine::testing::LoopbackServer http;
  gametest::LoopbackGameServer game(http);
  ASSERT_TRUE(http.start());
  // The runner's player (id 1) is the guild's master; the common boss has two tries left.
  game.answer(Area::Guild, Action::Enter,
              GoodReply(R"("info":{"guildid":9,"name":"Nine","point":500},)"
                        R"("members":[{"playerid":1,"nickname":"me","position":0}],)"
                        R"("bosses":[{"index":1,"count":2,"lastdamage":0,"topdamage":0}],)"
                        R"("joinsecs":100000)"));
  testsupport::AnswerHunt(game, Area::Guild, 777, 1);
  headless::BattleOptions o = testsupport::HuntOptions(samples, http.url(""));
  bool screenShown = false;
  o.enterContent = [&] {
    testsupport::StartHuntScreens();
    GuildManager::Instance()->Send_GuildEnter(nullptr);
    SettleRoad();
    auto* popup =
        GuiManager::Instance()->Show<GuildGeneralBossPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
    popup->InitPopup(0);
    engine::World::current()->tick();
    screenShown = drv::visible(&popup->object());
    ASSERT_TRUE(drv::click(&popup->m_battleButton->object()));
  };
  int64_t gold = 0, lastDamage = -1, topDamage = -1, topPlayer = -1;
  int32_t tries = -1;
  std::string damageText;
  bool resultShown = false;
  o.afterResult = [&](const std::function<void()>& tick) {
    tick();
    GuildManager& guild = *GuildManager::Instance();
    if (const auto boss = guild.FindUnlockBoss(1)) {
      tries = boss->count;
      lastDamage = boss->lastdamage;
      topDamage = boss->topdamage;
      topPlayer = boss->topplayerid;
    }
    gold = AccountManager::Instance()->Gold();
    if (auto* result = GuiManager::Instance()->Find<ResultPopup_GuildBoss>()) {
      resultShown = drv::visible(&result->object());
      if (result->m_totalDamageText) damageText = result->m_totalDamageText->GetText();
    }
  };

  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  ASSERT_TRUE(screenShown);
  ASSERT_TRUE(out.decided);
  EXPECT_EQ(out.seed, 4242);
  testsupport::ExpectHuntSent(game, "/Guild", {"/Guild/Enter", "/Guild/Begin", "/Guild/Finish"},
                              "1");
  // The reply applied: the gold, the tries the server counted, the fight's damage as the boss's
  // last and best (the best was 0), by this player.
  EXPECT_EQ(gold, 777);
  EXPECT_EQ(tries, 1);
  EXPECT_GT(lastDamage, 0);
  EXPECT_EQ(topDamage, lastDamage);
  EXPECT_EQ(topPlayer, 1);
  EXPECT_TRUE(resultShown);
  EXPECT_EQ(damageText, testsupport::HuntDamageText(lastDamage));
}

}  // namespace
