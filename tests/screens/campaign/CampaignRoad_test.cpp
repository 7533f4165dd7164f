// The campaign's main road through the UI driver, on the battle sample line-ups: the lobby's
// battle button opens the first stage's popup, its start enters the stage battle, which begins
// with the troop (Campaign/Begin), is stepped to a win and finishes (Campaign/Finish); the finish
// reply's progress and gold are applied and the result popup is asked; back in the lobby the map
// plays the clear on point 1 and the marker stands on point 2.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/campaign/StageManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "screens/battle/results/ResultPopupTemplates.h"
#include "screens/battle/results/ResultPopups.h"
#include "screens/campaign/CampainMainWindow.h"
#include "screens/campaign/StageInformationPopup.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/BattleSample.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/StageTables.h"
#include "tools/battle/HeadlessBattle.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
constexpr const char* kBattleButton = "Front/MainUserWindow/MainButtonWindow/Bottom/Campain/Battle";
constexpr const char* kStart = "Front/StageInformationPopup/Frame/Start";

// A directing sequence of the stage map, run from the next frame on, as the load pipeline does.
engine::Sequence Later(std::function<engine::Sequence()> directing) {
  co_await engine::next_frame();
  co_await directing();
}

// The stage skeleton's animations, the clear 0.1 seconds long.
std::shared_ptr<const engine::anim::SkeletonData> StageData() {
  auto d = std::make_shared<engine::anim::SkeletonData>();
  d->bones.push_back({"root"});
  for (auto [name, length] : {std::pair{"idle", 0.0f}, {"clearing", 0.1f}})
    d->animations.push_back({name, length, {}});
  EXPECT_TRUE(engine::anim::validate_skeleton(*d).ok());
  return d;
}

// Chapter 1: stage 1 (a battle without enemies, won in its first step) shows its popup; stage 2
// (the five monsters) and 3 follow. Its map has three points.
class CampaignRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    auto group = battlesample::MakeGroup();
    const int32_t battles[] = {battlesample::kEmptyStage, battlesample::kStage, 1003};
    for (int32_t s = 1; s <= 3; ++s) {
      auto row = registrytest::AddRow(group->StageTable);
      row->Index = battles[s - 1];
      row->ChapterID = 1;
      row->StageID = s;
      row->MappiontName = "1-" + std::to_string(s);
      row->Type = "NORMAL";
      row->InfoView = s == 1;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    ResultPopupTemplates::Register();
    MainUserWindow::Register();
    StageInformationPopup::Register();
    CampainMainWindow::Register();
    // The account's wallet takes the finish reply's currencies, as the client's account services
    // do.
    RewardEnvironment::UpdateSAsset = [](Shared<ZKShare::Define::SCurrency> currency) {
      AccountManager::Instance()->UpdateSAsset(std::move(currency));
    };
  }
  void TearDown() override {
    RewardEnvironment::UpdateSAsset = nullptr;
    CampainMainWindow::PushDirecting = nullptr;
    MainUserWindow::OpenedLog.clear();
  }
  // The battle of stage 1-1 with the sample heroes, won in its first step; the finish reply moves
  // the progress on to 1-2 and sets the gold to 900.
  static headless::BattleOptions WonStageOne() {
    headless::BattleOptions o;
    o.seed = 5;
    o.allies.assign(std::begin(battlesample::kHeroes), std::end(battlesample::kHeroes));
    o.campaignStage = battlesample::kEmptyStage;
    o.finishBody = R"({"result":0,"campaign":"1-2","currency":{"gold":900},"gain":{"userexp":0}})";
    return o;
  }
};

TEST_F(CampaignRoad, TheBattleButtonToAWonStageAndBackToTheMovedMarker) {
  headless::BattleOptions o = WonStageOne();
  // The lobby at the campaign, the progress on 1-1: the battle button opens the stage's popup,
  // whose start enters its battle.
  bool popupShown = false;
  o.enterCampaign = [&] {
    AccountManager* account = AccountManager::Instance();
    account->UpdateCampaign(0, "1-1");
    account->UpdateChapter(0, 1);
    StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Normal;
    engine::ui::InputSim::reset();
    GuiManager* gui = GuiManager::Instance();
    testsupport::PrepareUiSounds();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    auto* lobby = gui->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
    lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
    ASSERT_TRUE(drv::click(kBattleButton));
    popupShown = gui->IsShowExistGUI<StageInformationPopup>();
    ASSERT_TRUE(drv::click(kStart));
  };
  // Back in the lobby: the campaign menu shows again and plays the clear of stage 1.
  int32_t gold = -1;
  std::string progress;
  bool clearPlayed = false;
  int32_t marker = 0;
  bool pointOneCleared = false;
  o.afterResult = [&](const std::function<void()>& tick) {
    gold = static_cast<int32_t>(AccountManager::Instance()->Gold());
    progress = AccountManager::Instance()->GetUserData().campaign;
    auto paths = std::make_shared<PathGroup>(-1);
    auto points = MakeSharedList<PathData>();
    for (int32_t i = 0; i < 3; ++i) points->push_back(PathData{i, 200.0f * i, 0.0f, 0.0f});
    paths->DataList[1] = points;
    GameDataManager::Instance()->MapPath = paths;
    auto* host = engine::create_object("DirectingHost")->add_component<PathMaker>();
    CampainMainWindow::PushDirecting = [host](std::function<engine::Sequence()> directing) {
      host->start(Later(std::move(directing)));
      return true;
    };
    StageManager::Instance()->buddyRefreshTime =
        TimeManager::Instance()->GetServerNow() + engine::TimeSpan::from_hours(1);
    GuiManager* gui = GuiManager::Instance();
    gui->Hide<CampainMainWindow>();
    auto* map = gui->Show<CampainMainWindow>(GuiManager::ELayerType::Back, true);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->m_liStagePointList.size(), 3u);
    StagePoint* one = map->m_liStagePointList[0].get();
    engine::anim::UiSkeleton* skeleton = one->m_StageSkeleton.get();
    skeleton->data = StageData();
    skeleton->initialize(true);
    tick();
    tick();
    clearPlayed = one->IsAnimation && one->m_AnimationName == "clearing";
    for (int i = 0; i < 30; ++i) tick();
    for (const auto& ref : map->m_liStagePointList) {
      StagePoint* p = ref.get();
      if (p->object().active_self() && p->m_MyPosition.get()->object().active_self())
        marker = p->m_StageInfo->StageID;
    }
    pointOneCleared = map->m_liStagePointList[0].get()->m_bIsClear;
  };

  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  EXPECT_TRUE(popupShown);
  ASSERT_TRUE(out.decided);
  EXPECT_TRUE(out.win);
  const auto begins = out.RequestsTo("/Campaign/Begin");
  ASSERT_EQ(begins.size(), 1u);
  EXPECT_EQ(begins[0]->Field("heroids"), "1;2;3;4;5");
  EXPECT_EQ(out.RequestsTo("/Campaign/Finish").size(), 1u);
  EXPECT_NE(std::find(out.resultAsks.begin(), out.resultAsks.end(),
                      "ResultPopup_Campaign.InitializeWin reply"),
            out.resultAsks.end());
  EXPECT_EQ(progress, "1-2");
  EXPECT_EQ(gold, 900);
  EXPECT_TRUE(clearPlayed);
  EXPECT_TRUE(pointOneCleared);
  EXPECT_EQ(marker, 2);
}

// Campaign/Begin names no stage: after the win of 1-1 the server begins 1-2. The result's retry
// sets up 1-2, its row and its five monsters, and begins it, so the fight is the stage credited.
TEST_F(CampaignRoad, ARetryAfterAWinBeginsTheNextStageWithItsEnemies) {
  headless::BattleOptions o = WonStageOne();
  o.enterCampaign = [] {
    AccountManager::Instance()->UpdateCampaign(0, "1-1");
    AccountManager::Instance()->UpdateChapter(0, 1);
    StageManager::Instance()->m_eCurrentDifficult = StageDifficult::Normal;
    engine::ui::InputSim::reset();
    testsupport::PrepareUiSounds();
    BattleStageManager::Instance()->GoToBattleSceneForStage(Battle::GameModeType::CAMPAIN,
                                                            battlesample::kEmptyStage);
  };
  o.showResult = [](const std::string& popup, const std::string& operation,
                    const BattleResultServices::FinishReply* reply) {
    ResultPopupTemplates::Show(popup, operation, reply);
  };
  int32_t retried = 0;
  size_t enemies = 0;
  o.afterResult = [&](const std::function<void()>& tick) {
    tick();
    auto* result = GuiManager::Instance()->Find<ResultPopup_Campaign>();
    ASSERT_NE(result, nullptr);
    result->OnRetry();
    for (int i = 0; i < 10; ++i) tick();  // the battle scene
    BattleStageManager& stage = *BattleStageManager::Instance();
    stage.StartBattleFromBattleScene();  // the troop popup's start
    for (int i = 0; i < 10; ++i) tick();
    retried = stage.CurrentStageData ? stage.CurrentStageData->Index : 0;
    if (stage.CurrentSpawnInfo_Enemy) {
      for (const auto& e : *stage.CurrentSpawnInfo_Enemy) enemies += e != nullptr;
    }
  };

  headless::HeadlessBattle battle;
  const headless::BattleOutcome out = battle.Run(o);
  ASSERT_TRUE(out.win);
  EXPECT_EQ(retried, battlesample::kStage);
  EXPECT_EQ(enemies, 5u);
  EXPECT_EQ(out.RequestsTo("/Campaign/Begin").size(), 2u);
}

}  // namespace
