// A finished battle through the client's answers to the battle's end, against the loopback game
// server and worked through the UI driver: a won campaign battle sends its finish, the reply
// opens the campaign's result popup with the win title, its rewards and idle lines, the quest
// state request reaches the server and the summary fills from its reply; statistics open the
// battle's statistics popup, a close during a load does nothing and next leads to the main scene; a
// lost battle counts the defeat and shows the lose title.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "boot/ClientBattleResultServices.h"
#include "boot/loading/LoadTaskManager.h"
#include "content/shop/CashShopManager.h"
#include "engine/base/log.h"
#include "engine/core/presentation.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/battle/hud/PausePopup.h"
#include "screens/battle/results/ResultPopupStage.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "screens/battle/results/ResultPopups.h"
#include "screens/battle/statistics/BattleGraphPopup.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "screens/quest/QuestGrid.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using Battle::GameModeType;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";
constexpr const char* kPopup = "Front/ResultPopup_Campaign";

class BattleResultFlow : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    // The popups' sounds are heard with the display on (a battle simulated without display
    // switches it off).
    engine::presentation().set_enabled(true);
    time_->set_step(1.0 / 60.0);
    auto group = registrytest::MakeMinimalGroup();
    // Two daily quests of campaign tries: three tries and two.
    for (int32_t index : {3, 4}) {
      auto quest = registrytest::AddRow(group->QuestTable);
      quest->Index = index, quest->Content = "Quest", quest->Group = "DAILY";
      quest->QuestGroupID = "G" + std::to_string(index), quest->QuestListView = true;
      auto step = registrytest::AddRow(group->QuestGroupTable);
      step->Index = index, step->TYPE = "StageTry", step->QuestGroupID = quest->QuestGroupID;
      step->QuestID = "try" + std::to_string(index), step->QuestStep = 1;
      auto tries = registrytest::AddRow(group->QuestStageTryTable);
      tries->QuestID = tries->QuestName = step->QuestID;
      tries->Contents = "Stage", tries->Count = 6 - index;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    Answer(Area::Campaign, Action::Finish, R"("gain":{"currency":{"gold":500,"heroexp":40}})");
    Answer(Area::Quest, Action::Enter,
           R"("daily":{"list":[{"index":3,"score":1},{"index":4,"score":2}]})");
    stage_.Enter();
    BattleGraphTemplates::Register();
    ResultPopupBase::IsLoading = [] { return LoadTaskManager::IsLoading(); };
    stage_.idle.BasicRewardCD = 30;
    stage_.idle.BasicReward = "CURRENCY,GOLD,600,CURRENCY,HERO_EXP,25";
    BattleResultServices::Installed = &services_;
    BattleStageManager::Instance()->CurrentGameMode = GameModeType::CAMPAIN;
  }
  void TearDown() override {
    stage_.Leave();
    LoadTaskManager::isLoading = false;
    BattleResultServices::Installed = nullptr;
    NetTest::TearDown();
  }
  void Answer(Area area, Action action, const std::string& members) {
    game_.answer(area, action,
                 gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"," +
                                          members + "}"));
  }
  int RequestsTo(const std::string& path) const {
    int n = 0;
    for (const auto& got : game_.requests()) n += got.path == path;
    return n;
  }
  // The battle ends with the outcome and its result popup is asked for.
  void EndBattle(bool win) {
    InGameController* controller = InGameController::Instance();
    controller->m_nCurBattleWin = win ? 1 : 0;
    if (win) {
      controller->ShowVictoryPopup();
    } else {
      controller->ShowDefeatPopup();
    }
  }
  static std::string Frame(const std::string& rest) {
    return std::string(kPopup) + "/Frame/" + rest;
  }

  gametest::LoopbackGameServer game_{server_};
  ClientBattleResultServices services_;
  resulttest::ResultPopupStage stage_;
  Strings& scenes = stage_.asked;
};

TEST_F(BattleResultFlow, AWonCampaignBattleOpensItsPopupFromTheFinishReplyAndLeadsToTheMainScene) {
  EndBattle(true);
  ASSERT_TRUE(Pump([] { return drv::visible(kPopup); }));
  EXPECT_EQ(RequestsTo("/Campaign/Finish"), 1);
  EXPECT_TRUE(drv::visible(Frame("WinGroup/WinTitle")));
  EXPECT_FALSE(drv::visible(Frame("LoseGroup")));
  auto* rewards = drv::find(Frame("WinGroup/Rewards"))->get_component<ItemRewardGroup>();
  ASSERT_EQ(rewards->Count(), 2);  // gold and hero experience
  EXPECT_EQ(rewards->m_liRewardBoxList[0].Amount, 500);
  EXPECT_EQ(drv::text_of(Frame("WinGroup/AutoReward/Gold")), "+ 1,200 /m");
  EXPECT_EQ(drv::text_of(Frame("WinGroup/AutoReward/HeroExp")), "+ 50 /m");
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Effect_Battle_Win"});

  // The quest summary fills once the quest state's reply has been applied.
  ASSERT_TRUE(Pump([] { return drv::visible(Frame("WinGroup/Quests/Quest1")); }));
  EXPECT_EQ(RequestsTo("/Quest/Enter"), 1);
  EXPECT_EQ(drv::text_of(Frame("WinGroup/Quests/Quest0/Desc")), "try3");
  EXPECT_EQ(drv::text_of(Frame("WinGroup/Quests/Quest0/Amount")), "1/3");
  EXPECT_EQ(drv::text_of(Frame("WinGroup/Quests/Quest1/Amount")), "2/2");
  auto* second = drv::find(Frame("WinGroup/Quests/Quest1"))->get_component<QuestSummary>();
  EXPECT_EQ(second->color, QuestSummary::kAchievedColor);
  EXPECT_FALSE(drv::visible(Frame("WinGroup/Quests/Quest2")));

  // The title loops "idle" after "in".
  tick(40);
  auto* title = drv::find(Frame("WinGroup/WinTitle"))->get_component<engine::anim::UiSkeleton>();
  EXPECT_EQ(title->current()->name, "idle");

  // Statistics open the battle's statistics popup over the result; its close leaves the result.
  EXPECT_TRUE(drv::click(Frame("Statistics")));
  tick();
  ASSERT_TRUE(drv::visible("Front/BattleGraphPopup"));
  GuiManager::Instance()->Find<BattleGraphPopup>()->OnExit();
  tick();
  EXPECT_FALSE(drv::visible("Front/BattleGraphPopup"));
  EXPECT_TRUE(drv::visible(kPopup));

  // A close while a load runs does nothing; afterwards next leads to the main scene.
  LoadTaskManager::isLoading = true;
  EXPECT_TRUE(drv::click(Frame("Next")));
  EXPECT_TRUE(drv::visible(kPopup));
  EXPECT_TRUE(scenes.empty());
  LoadTaskManager::isLoading = false;
  engine::AudioLog::clear();
  EXPECT_TRUE(drv::click(Frame("Next")));
  EXPECT_FALSE(drv::visible(kPopup));
  EXPECT_EQ(scenes, Strings{"main"});
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Effect_Back"});
}

TEST_F(BattleResultFlow, ALostCampaignBattleCountsTheDefeatAndShowsTheLoseTitle) {
  CashShopManager::Instance()->m_nLoseCampainCount = 0;
  EndBattle(false);
  tick();
  ASSERT_TRUE(drv::visible(kPopup));
  EXPECT_EQ(RequestsTo("/Campaign/Finish"), 0);
  EXPECT_TRUE(drv::visible(Frame("LoseGroup/LoseTitle")));
  EXPECT_FALSE(drv::visible(Frame("WinGroup")));
  EXPECT_EQ(CashShopManager::Instance()->m_nLoseCampainCount, 1);
  EXPECT_EQ(testsupport::HeardClips(), Strings{"Effect_Battle_Lose"});
  EXPECT_EQ(RequestsTo("/Quest/Enter"), 0);
}

}  // namespace
