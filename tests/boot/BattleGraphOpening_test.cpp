// The statistics popups opened by the battle's end through the client's services: a battle of the
// sample set (samples/battle/) fought to its result in the headless runner leaves its statistics,
// which the controller hands to the client; the popup it names shows each side's rows, bars and
// headers (guild war: the sorted guilds, one emblem each).

#include <gtest/gtest.h>

#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/setup/BattleStageManager.h"
#include "boot/ClientBattleResultServices.h"
#include "content/guild/GuildManager.h"
#include "engine/ui/driver.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/battle/statistics/BattleGraphPopup_GuildWar.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "support/SingletonWorld.h"
#include "tables/TableManager.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using Battle::GameModeType;
using GraphList = std::vector<Shared<Battle::BattleGraphValue>>;

class BattleGraphOpening : public testsupport::SingletonWorld {
 protected:
  // The sample heroes against the monsters of the first campaign battle, fought to the result;
  // the statistics as the battle ended them.
  static void SetUpTestSuite() {
    auto loaded = headless::LoadBattleSamples(headless::DefaultSamplesFolder());
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    samples = std::move(loaded).value();
    ASSERT_TRUE(samples->InitTables().ok());
    headless::BattleOptions options;
    options.seed = 3;
    options.samples = samples;
    options.allies.assign(std::begin(headless::SampleLineUps::kHeroes),
                          std::end(headless::SampleLineUps::kHeroes));
    options.enemies = samples->CampaignEnemies(headless::SampleLineUps::kCampaignBattleID);
    engine::Connection ended;
    options.display = [&ended](InGameController& controller) {
      // The spawned units name their statistics slots, as the set-up's spawn has them do.
      for (const auto* side : {&controller.Units_Allies_Main, &controller.Units_Enemies_Main}) {
        for (const auto& unit : *side) {
          if (CharacterBase* u = unit.get()) u->SetPositionIndex(u->PositionNumber);
        }
      }
      ended = InGameController::OnGameEnd.add([&controller] {
        InGameController::CopyGraphList(&controller.m_lisGraphValue, statistics);
      });
    };
    outcome = headless::HeadlessBattle().Run(options);
    InGameController::OnGameEnd.remove(ended);
  }
  static void TearDownTestSuite() { samples.reset(); }
  void SetUp() override {
    SingletonWorld::SetUp();
    ASSERT_TRUE(samples && samples->InitTables().ok());
    GuiManager::Instance();
    BattleGraphTemplates::Register();
    BattleResultServices::Installed = &services;
    stage = BattleStageManager::Instance();
    controller = InGameController::Instance();
    InGameController::CopyGraphList(&statistics, controller->m_lisGraphValue);
  }
  void TearDown() override {
    BattleResultServices::Installed = nullptr;
    GuiManager::ClearAll();
    SingletonWorld::TearDown();
  }
  static float Slider(const std::string& path) {
    return drv::find(path)->get_component<engine::ui::Slider>()->value();
  }

  static inline std::shared_ptr<const headless::BattleSamples> samples;
  static inline headless::BattleOutcome outcome;
  static inline GraphList statistics;
  ClientBattleResultServices services;
  BattleStageManager* stage = nullptr;
  InGameController* controller = nullptr;
};

TEST_F(BattleGraphOpening, AFinishedSampleBattleOpensThePopupWithItsRowsBarsAndHeaders) {
  ASSERT_TRUE(outcome.decided);
  ASSERT_EQ(statistics.size(), 10u);
  stage->CurrentGameMode = GameModeType::ARENA;
  stage->SetAllyNickname("Me");
  stage->SetEnemyNickname("Rival");
  stage->SetTotalPower(std::string("5K"), std::string("4K"));
  controller->ShowBattleGraph(outcome.win);
  world().tick();
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI<BattleGraphPopup>());
  const std::string frame = "Front/BattleGraphPopup/Frame/";
  EXPECT_EQ(drv::text_of(frame + "Ally/WinText"), outcome.win ? "WIN!" : "LOSE");
  EXPECT_EQ(drv::text_of(frame + "Enemy/WinText"), outcome.win ? "LOSE" : "WIN!");
  EXPECT_EQ(drv::text_of(frame + "Ally/UserName"), "Me");
  EXPECT_EQ(drv::text_of(frame + "Enemy/UserName"), "Rival");
  EXPECT_EQ(drv::text_of(frame + "Enemy/TotalCP"), "4K");
  // Every unit fought: five rows a side, each bar the unit's share of its side's total, so the
  // shares of a side with any damage add up to one.
  for (int side = 0; side < 2; ++side) {
    const std::string at = frame + (side == 0 ? "Ally" : "Enemy");
    double total = 0;
    for (int k = 0; k < 5; ++k) total += statistics[static_cast<size_t>(5 * side + k)]->TotalDamage;
    float shares = 0;
    for (int k = 0; k < 5; ++k) {
      const Battle::BattleGraphValue& v = *statistics[static_cast<size_t>(5 * side + k)];
      const std::string row = at + "/Row" + std::to_string(k);
      ASSERT_GT(v.unitID, 0) << row;
      EXPECT_TRUE(drv::visible(row)) << row;
      EXPECT_EQ(drv::text_of(row + "/DamageText"), BattleGraphs::MeasureText(v.TotalDamage)) << row;
      EXPECT_FLOAT_EQ(Slider(row + "/Damage"),
                      total > 0 ? static_cast<float>(v.TotalDamage / total) : 0.0f)
          << row;
      shares += Slider(row + "/Damage");
    }
    if (total > 0) {
      EXPECT_NEAR(shares, 1.0f, 1e-5f) << at;
    }
  }
  EXPECT_GT(outcome.damageDealt, 0.0);
}

TEST_F(BattleGraphOpening, AGuildWarBattlesEndSortsBothGuildsAndOpensTheirPopupWithTheEmblems) {
  GuildManager::Instance()->m_playerGuild = std::make_shared<ZKShare::Define::SGuild>();
  GuildManager::Instance()->m_playerGuild->name = "Ours";
  stage->CurrentGameMode = GameModeType::GUILD_WAR;
  stage->CurrentGuildWarGuildInfo_Ally = {3, 0, 5, "Ours"};
  stage->CurrentGuildWarGuildInfo_Enemy = {4, 0, 6, "Theirs"};
  // The end's sort: each side's statistics in the order of the guild-war score.
  const GraphList ally(statistics.begin(), statistics.begin() + 5);
  const GraphList enemy(statistics.begin() + 5, statistics.end());
  services.SelectGuildWarMVP(true, ally, outcome.win);
  services.SelectGuildWarMVP(false, enemy, !outcome.win);
  ASSERT_EQ(stage->GW_CurrentGraphList_Ally.size(), 5u);
  ASSERT_EQ(stage->GW_CurrentGraphList_Enemy.size(), 5u);
  controller->ShowBattleGraph(outcome.win);
  world().tick();
  auto* popup = GuiManager::Instance()->Find<BattleGraphPopup_GuildWar>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->m_bAllyIsAttacker);
  const std::string frame = "Front/BattleGraphPopup_GuildWar/Frame/";
  EXPECT_EQ(drv::text_of(frame + "Ally/UserName"), "Ours");
  EXPECT_EQ(drv::text_of(frame + "Enemy/UserName"), "Theirs");
  EXPECT_EQ(popup->m_GraphWindowAlly->m_GuildEmblemSlot->m_emblemIndex, 3);
  EXPECT_EQ(popup->m_GraphWindowEnemy->m_GuildEmblemSlot->m_emblemIndex, 4);
  EXPECT_EQ(drv::text_of(frame + "Ally/WinText"), outcome.win ? "WIN!" : "LOSE");
  EXPECT_EQ(popup->m_GraphWindowAlly->m_lisBattleGraphValue, stage->GW_CurrentGraphList_Ally);
}

}  // namespace
