// The ranked PvE screen against the loopback game server, through the UI driver: the adventure
// area's button sends PveRanking/Enter and opens the screen on its stages; the shop tab opens the
// ranked PvE shop only after ContentShop/Enter; the season's last day change closes the screen
// after its notice, an earlier one redraws it.

#include "screens/pveranking/PveRankingPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../shop/ShopScreens.h"
#include "account/TimeEventManager.h"
#include "content/pveranking/PveRankingManager.h"
#include "content/shop/ContentShopManager.h"
#include "engine/assets/templates.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/shop/ContentShopPopup.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/UIScreenEffect.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

class PveRankingPopupTest : public shopscreens::ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    PopupTemplates::RegisterCommonPopups();
    ASSERT_TRUE(UIScreenEffectManager::Instance()->Initialize());
    PveRankingPopup::Register();
    ContentShopPopup::Register();
    Tables({.more = [](TableData::TableGroup& g) {
      auto league = registrytest::AddRow(g.PveNoblityTable);
      league->idx = 0;
      league->Noblity = "Baron";
      league->Challenge1_ID = league->Challenge2_ID = league->Challenge3_ID = 1;
      auto challenge = registrytest::AddRow(g.PveChallengeTable);
      challenge->Challenge_ID = 1;
      challenge->Challenge_Lv = 1;
      challenge->Challenge_Name = "CHALLENGE_1";
      auto shop = registrytest::AddRow(g.ContentShopTable);
      shop->Index = 60;
      shop->ShopCatogoryId = "PveRanking";
      auto slot = registrytest::AddRow(g.ContentShopArrangementTable);
      slot->Index = 3001;
      slot->SubIndex = 1;
      slot->ShopCategoryID = "PveRanking";
    }});
    LobbySources::PveRankingEnter = [](std::function<void()> entered) {
      PveRankingManager::Instance()->Send_Enter(std::move(entered));
    };
  }
  void TearDown() override {
    LobbySources::PveRankingEnter = nullptr;
    PveRankingManager::Instance()->currentInfo = nullptr;
    GuiManager::Instance()->HideGuiBaseAll(false);
    for (const char* name : {"UI/Popup/PveRankingPopup", "UI/Popup/ContentShopPopup",
                             "UI/Popup/ContentShopPurchasePopup", "UI/Popup/ContentShopResetPopup"})
      engine::TemplateRegistry::remove(name);
    ShopScreenTest::TearDown();
  }
  static PveRankingPopup* Popup() { return GuiManager::Instance()->Find<PveRankingPopup>(); }
  static bool Shown() { return GuiManager::Instance()->IsShowExistGUI<PveRankingPopup>(); }
  // The area's button: Enter with two stages, then the screen behind the wipe.
  void OpenFromTheArea() {
    Answer(Area::PveRanking, Action::Enter,
           R"("stagelist":[{"difficultys":[{"lastedgrade":1,"score":900}]},)"
           R"({"difficultys":[{"lastedgrade":2,"score":500}]}])");
    engine::SceneObject* area = world().create_object("Area");
    area->add_component<AreaMainWindow>()->OnClickPveRanking();
    Done();
    world().run_seconds(1.5);
  }
};

TEST_F(PveRankingPopupTest, TheAreaButtonEntersAndOpensTheScreenOnItsStages) {
  const size_t before = game_.requests().size();
  OpenFromTheArea();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/PveRanking/Enter"});
  ASSERT_TRUE(Shown());
  PveRankingPopup* popup = Popup();
  std::vector<int32_t> shown;
  for (const auto& card : popup->m_stageWindow->m_liStageEntity)
    if (card->object().active_self()) shown.push_back(card->m_number);
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(popup->m_stageWindow->m_liStageEntity[0]->m_scoreText->GetText(),
            "score <color=yellow>900</color>");
}

TEST_F(PveRankingPopupTest, TheShopTabOpensTheRankedShopOnlyAfterItsEnter) {
  OpenFromTheArea();
  ASSERT_TRUE(Shown());
  // A refused Enter opens nothing.
  size_t before = game_.requests().size();
  game_.answer_result(Area::ContentShop, Action::Enter, 5);
  ASSERT_TRUE(drv::click("Front/PveRankingPopup/Tabs/Shop"));
  EXPECT_TRUE(PathsSince(before).empty()) << "not before the wipe covers the screen";
  world().run_seconds(0.7);
  Done();
  world().run_seconds(0.7);
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/ContentShop/Enter"});
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ContentShopPopup>());
  before = game_.requests().size();
  Answer(Area::ContentShop, Action::Enter, R"("goods":["3001;1;1;0;1;5;40"])");
  ASSERT_TRUE(drv::click("Front/PveRankingPopup/Tabs/Shop"));
  world().run_seconds(0.7);
  Done();
  world().tick();
  EXPECT_EQ(PathsSince(before), std::vector<std::string>{"/ContentShop/Enter"});
  auto* shop = GuiManager::Instance()->Find<ContentShopPopup>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<ContentShopPopup>());
  EXPECT_EQ(shop->m_currCategoryType, DefineContentShop::ContentShopCategoryType::PVERANKING);
}

TEST_F(PveRankingPopupTest, TheSeasonsLastDayChangeClosesTheScreenAfterItsNotice) {
  OpenFromTheArea();
  ASSERT_TRUE(Shown());
  // A day with days of the season left redraws the screen.
  Popup()->m_resetDay = 3;
  TimeEventManager::OnDailyChange.raise();
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI("ConfirmPopup"));
  Popup()->m_resetDay = 0;
  TimeEventManager::OnDailyChange.raise();
  world().tick();
  ASSERT_TRUE(GuiManager::Instance()->IsShowExistGUI("ConfirmPopup"));
  EXPECT_TRUE(Shown());
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  world().tick();
  EXPECT_FALSE(Shown());
}

}  // namespace
