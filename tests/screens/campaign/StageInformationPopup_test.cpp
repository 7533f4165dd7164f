// The stage information popup through the UI driver, against the loopback game server: the start
// button only on the stage the progress names (chapter and stage), the start fighting the current
// stage whatever stage is shown, the hard title and records request, the description placeholder,
// the rewards, the enemies in boss-first order at their shown levels, the stable enemy order, and
// the stage's clear records with their relation marks and statistics.

#include "screens/campaign/StageInformationPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "battle/setup/BattleStageManager.h"
#include "content/campaign/StageManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/battle/statistics/BattleGraphTemplates.h"
#include "screens/campaign/StageVictoryUserPopup.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rows/BattleStageTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/UnitTables.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";
constexpr const char* kFrame = "Front/StageInformationPopup/Frame/";

std::string At(const char* part) { return std::string(kFrame) + part; }

// Normal stages 2-4 (battle 204) and 3-1 to 3-4 (301 to 304; 3-3 a boss with a description,
// rewards and a popup), hard stage 2-1 (battle 2201). Battle 303 has enemies 21 to 25 with the
// boss on place 3 and the shown levels 11 to 15; units 21 to 25 are monsters, 11 a hero.
class StageInformationPopupTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto stage = [&](int32_t chapter, int32_t s, int32_t index, const char* type, const char* desc,
                     const char* rewards) {
      auto row = registrytest::AddRow(group->StageTable);
      row->Index = index;
      row->ChapterID = chapter;
      row->StageID = s;
      row->MappiontName = std::to_string(chapter) + "-" + std::to_string(s);
      row->Type = type;
      row->Desctription = desc;
      row->Rewards = rewards;
      row->UserExp = 30;
      auto battle = registrytest::AddRow(group->BattleCampaignTable);
      battle->Index = index;
      battle->BattleType = "NORMAL";
      battle->StageName = "stage-" + std::to_string(index);
      for (int32_t k = 0; k < 5; ++k) {
        battle->EnemyN_ID.push_back(index == 303 ? 21 + k : 0);
        battle->EnemyN_LV.push_back(1);
        battle->EnemyN_Grade.push_back(12);
        battle->ViewEnemyN_LV.push_back(11 + k);
      }
      if (index == 303) battle->BossPOS = 3;
    };
    stage(2, 4, 204, "NORMAL", "", "");
    for (int32_t s = 1; s <= 4; ++s) {
      stage(3, s, 300 + s, s == 3 ? "BOSS" : "NORMAL", s == 3 ? "stage_desc_3_3" : "",
            s == 3 ? "GOLD,0,100" : "");
    }
    auto hard = registrytest::AddRow(group->HardStageTable);
    hard->Index = 2201;
    hard->ChapterID = 2;
    hard->StageID = 1;
    hard->MappiontName = "H2-1";
    auto hardBattle = registrytest::AddRow(group->BattleCampaignTable);
    hardBattle->Index = 2201;
    hardBattle->BattleType = "NORMAL";
    for (int32_t id = 21; id <= 25; ++id) {
      auto unit = registrytest::AddRow(group->UnitBaseTable);
      unit->ID = id;
      unit->Index = id;
      unit->Enable = true;
      unit->UnitType = "MONSTER";
      unit->FactionID = 1;
      unit->Name = "unit_" + std::to_string(id);
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    StageInformationPopup::Register();
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"tok-9","now":"2024-03-01T12:00:00","basic":{"playerid":7}})"));
    BattleSetupServices::GotoBattleScene = [this](bool) { ++sceneChanges; };
  }
  void TearDown() override {
    BattleSetupServices::GotoBattleScene = nullptr;
    StageInformationPopup::ShowVictoryUsers = nullptr;
    GuiManager::ClearAll();
    NetTest::TearDown();
  }

  // The progress of both difficulties, the difficulty played and the popup of stage c-s.
  StageInformationPopup* Open(StageDifficult difficult, const char* normal, const char* hard,
                              int32_t c, int32_t s) {
    AccountManager* account = AccountManager::Instance();
    account->UpdateCampaign(0, normal);
    account->UpdateCampaign(1, hard);
    StageManager::Instance()->m_eCurrentDifficult = difficult;
    auto* popup =
        GuiManager::Instance()->Show<StageInformationPopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitView(c, s);
    return popup;
  }

  gametest::LoopbackGameServer game_{server_};
  int sceneChanges = 0;
};

TEST_F(StageInformationPopupTest, TheStartShowsOnTheCurrentStageOnlyAndFightsIt) {
  struct Case {
    const char* name;
    StageDifficult difficult;
    const char* normal;
    const char* hard;
    int32_t chapter, stage;
    bool normalStart, hardStart;
    int32_t popupStage;  // the normal row kept for the return from a replay (0: none)
  };
  const Case cases[] = {
      {"the current stage", StageDifficult::Normal, "3-4", "1-1", 3, 4, true, false, 4},
      // The same stage number in another chapter is another stage: no start there.
      {"the stage number of another chapter", StageDifficult::Normal, "3-4", "1-1", 2, 4, false,
       false, 4},
      {"a stage won before", StageDifficult::Normal, "3-4", "1-1", 3, 3, false, false, 3},
      {"hard mode on its current stage", StageDifficult::Hard, "3-4", "2-1", 2, 1, false, true, 0},
      {"a stage without rows", StageDifficult::Normal, "9-1", "1-1", 9, 1, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Open(c.difficult, c.normal, c.hard, c.chapter, c.stage), nullptr);
    EXPECT_EQ(drv::visible(At("Start")), c.normalStart);
    EXPECT_EQ(drv::visible(At("HardStart")), c.hardStart);
    EXPECT_EQ(StageManager::Instance()->LastestPopupStageData.StageID, c.popupStage);
  }
  // Starting fights the current stage of the difficulty.
  Open(StageDifficult::Normal, "3-4", "2-1", 3, 4);
  ASSERT_TRUE(drv::click(At("Start")));
  EXPECT_EQ(sceneChanges, 1);
  ASSERT_NE(BattleStageManager::Instance()->CurrentStageData, nullptr);
  EXPECT_EQ(BattleStageManager::Instance()->CurrentStageData->Index, 304);
  Open(StageDifficult::Hard, "3-4", "2-1", 2, 1);
  ASSERT_TRUE(drv::click(At("HardStart")));
  EXPECT_EQ(sceneChanges, 2);
  EXPECT_EQ(BattleStageManager::Instance()->CurrentStageData->Index, 2201);
}

TEST_F(StageInformationPopupTest, TitleDescriptionRewardsAndTheBossInformation) {
  ASSERT_NE(Open(StageDifficult::Normal, "3-4", "1-1", 3, 3), nullptr);
  EXPECT_EQ(drv::text_of(At("Title")), "3-3");
  EXPECT_TRUE(drv::visible(At("DescriptionScroll")));
  EXPECT_FALSE(drv::visible(At("EmptyDescription")));
  EXPECT_TRUE(drv::visible(At("Info")));
  auto* popup = GuiManager::Instance()->Find<StageInformationPopup>();
  // The user experience first, then the row's rewards.
  ASSERT_EQ(popup->m_tRewards.size(), 2u);
  EXPECT_EQ(popup->_mScrollContentStageReward.get()->itemCount(), 2);

  // The description starts at its top after the frame.
  engine::ui::ScrollRect* scroll = drv::scroll_view_of(drv::find(At("DescriptionScroll")));
  ASSERT_NE(scroll, nullptr);
  scroll->set_vertical_normalized_position(0.0f);
  world().tick();
  EXPECT_FLOAT_EQ(scroll->vertical_normalized_position(), 1.0f);

  // A stage without description shows the placeholder; a normal stage has no information button.
  Open(StageDifficult::Normal, "3-4", "1-1", 3, 4);
  EXPECT_FALSE(drv::visible(At("DescriptionScroll")));
  EXPECT_TRUE(drv::visible(At("EmptyDescription")));
  EXPECT_FALSE(drv::visible(At("Info")));

  // Hard mode: the hard row's map point name with "(Hard)"; the records ask for that name.
  Open(StageDifficult::Hard, "3-4", "2-1", 2, 1);
  EXPECT_EQ(drv::text_of(At("Title")), "H2-1(Hard)");
  game_.answer(Area::HardCampaign, Action::Info,
               gametest::Reply(200, std::string(R"({"result":0,"table":")") + kDigest +
                                        R"(","infos":[{"playerid":5}]})"));
  int32_t shownIndex = 0;
  size_t shownCount = 0;
  StageInformationPopup::ShowVictoryUsers = [&](int32_t index,
                                                StageInformationPopup::VictoryUsers infos) {
    shownIndex = index;
    shownCount = infos ? infos->size() : 0;
  };
  ASSERT_TRUE(drv::click(At("Records")));
  ASSERT_TRUE(Settle());
  ASSERT_FALSE(game_.requests().empty());
  EXPECT_EQ(game_.requests().back().path, "/HardCampaign/Info");
  EXPECT_EQ(game_.requests().back().fields.front(),
            (std::pair<std::string, std::string>{"campaign", "H2-1"}));
  EXPECT_EQ(shownIndex, 2201);
  EXPECT_EQ(shownCount, 1u);
}

TEST_F(StageInformationPopupTest, TheBossLeadsTheEnemiesAtTheirShownLevels) {
  auto* popup = Open(StageDifficult::Normal, "3-4", "1-1", 3, 3);
  ASSERT_NE(popup, nullptr);
  std::vector<std::pair<int32_t, bool>> shown;  // (level, boss mark) of each shown slot
  for (const auto& ref : popup->m_cHeroStageInfoSlots) {
    HeroStageInfoSlotBase* slot = ref.get();
    if (!slot->object().active_self()) continue;
    shown.emplace_back(slot->tooltipunit.level, slot->bossmark.get()->active_self());
  }
  // The boss stood on place 3 (level 13); the others keep their order.
  EXPECT_EQ(shown, (std::vector<std::pair<int32_t, bool>>{
                       {13, true}, {11, false}, {12, false}, {14, false}, {15, false}}));
  // A stage without enemies hides every slot.
  popup = Open(StageDifficult::Normal, "3-4", "1-1", 3, 4);
  EXPECT_TRUE(std::none_of(popup->m_cHeroStageInfoSlots.begin(), popup->m_cHeroStageInfoSlots.end(),
                           [](const auto& s) { return s.get()->object().active_self(); }));
}

TEST_F(StageInformationPopupTest, TheRecordsButtonListsTheStagesClearsMarkedByTheirRelation) {
  BattleGraphTemplates::Register();
  ASSERT_NE(Open(StageDifficult::Normal, "3-4", "1-1", 3, 3), nullptr);
  game_.answer(
      Area::Campaign, Action::Info,
      gametest::Reply(200, std::string(R"({"result":0,"table":")") + kDigest +
                               R"(","infos":[{"playerid":50,"relation":0,"nickname":"n0"},)"
                               R"({"playerid":51,"relation":1,"cp":2500},)"
                               R"({"playerid":52,"relation":2},{"playerid":53,"relation":3}]})"));
  ASSERT_TRUE(drv::click(At("Records")));
  ASSERT_TRUE(Settle());
  world().tick();
  ASSERT_FALSE(game_.requests().empty());
  EXPECT_EQ(game_.requests().back().path, "/Campaign/Info");
  EXPECT_EQ(game_.requests().back().fields.front(),
            (std::pair<std::string, std::string>{"campaign", "3-3"}));
  GuiManager* gui = GuiManager::Instance();
  ASSERT_TRUE(gui->IsShowExistGUI<StageVictoryUserPopup>());
  auto* records = gui->Find<StageVictoryUserPopup>();
  EXPECT_EQ(records->nBattleID, 303);
  ScrollContents_VictoryUserInfo* list = records->m_cScrollContentVictoryUserInfo.get();
  struct Case {
    int32_t relation;
    bool friendMark, guildMark;
  };
  const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, false, false}};
  ASSERT_EQ(list->itemCount(), 4);
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(cases[i].relation);
    VictoryUserEntity* row = list->GetInstance(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_eGameMode, Battle::GameModeType::CAMPAIN);
    EXPECT_EQ(row->m_FriendIcon->object().active_self(), cases[i].friendMark);
    EXPECT_EQ(row->m_GuildIcon->object().active_self(), cases[i].guildMark);
    // The right side is the stage's enemies, named by the first enemy.
    EXPECT_EQ(row->RightBattleGraph.Representative_nickName, "unit_21");
    EXPECT_EQ(row->RightBattleGraph.lisGraphValue.size(), 5u);
  }
  // The statistics of a record name the stage-battle row's stage.
  ASSERT_TRUE(drv::click(list->GetInstance(1)->object().find_child("Graph")));
  auto* graph = gui->Find<BattleGraphPopup>();
  ASSERT_NE(graph, nullptr);
  EXPECT_TRUE(gui->IsShowExistGUI<BattleGraphPopup>());
  EXPECT_EQ(graph->m_sMapPointName, "stage-303");
  EXPECT_EQ(graph->m_eGameMode, Battle::GameModeType::CAMPAIN);
  EXPECT_EQ(graph->m_lSelectedPlayerID, 51);
}

TEST(CompareStageUnit, OrdersBossesUnitsEmptySlotsThenAbsentStably) {
  auto info = [](int32_t id, bool boss) {
    return std::make_shared<UnitSpawnInfo>(id, id * 10 + (boss ? 1 : 0), 1, 0, -1, 0, 100.0f, 0.0f,
                                           0.0f, 0.0f, 0.0f, 1.0f, boss, nullptr, nullptr);
  };
  std::vector<Shared<UnitSpawnInfo>> records = {nullptr,       info(0, false), info(3, false),
                                                info(0, true), info(5, true),  info(2, false),
                                                nullptr,       info(4, true)};
  std::stable_sort(records.begin(), records.end(), CompareStageUnit{});
  std::vector<int32_t> order;
  for (const auto& r : records) order.push_back(r ? r->unitLV : -1);
  // An empty slot marked boss is still an empty slot.
  EXPECT_EQ(order, (std::vector<int32_t>{51, 41, 30, 20, 0, 1, -1, -1}));
}

}  // namespace
