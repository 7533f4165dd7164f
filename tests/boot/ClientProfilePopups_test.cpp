// The player's own popups through the client's installation against the loopback game server: an
// idle collection that raises the account level from 5 to 8 shows the gain, then the level-up
// popup with the merged rewards of levels 6 to 8, which refuses the back key during its title's
// entrance (the stage map's clear waits while it shows); the profile editing popups open as the
// options screen will open them; a community button opens its page in the recorded browser and
// reports the visit to the game server.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "boot/ClientServerWorld.h"
#include "core/TimeManager.h"
#include "engine/core/world.h"
#include "engine/services/local_services.h"
#include "engine/ui/driver.h"
#include "net/GameServer.h"
#include "platform/DravSDKProcesser.h"
#include "screens/campaign/CampainMainWindow.h"
#include "screens/campaign/IdleRewardPopup.h"
#include "screens/lobby/LevelupPopup.h"
#include "screens/options/OptionChangeGenderPopup.h"
#include "screens/options/OptionChangeProfilePopup.h"
#include "screens/options/OptionCustomProfilePopup.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/rewards/Helper_Reward.h"
#include "ui/popups/ServicePopups.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Strings = std::vector<std::string>;

// Levels 1 to 9 at 10 experience each; levels 6 and 8 give gold, 8 also stars, 9 stars. The
// publisher's SDK stands ready for the level events a rise logs.
class ClientProfilePopupsTest : public boottest::ClientServerWorld {
 protected:
  void SetUp() override {
    ClientServerWorld::SetUp();
    local_.emplace();
    local_->install();
    DRAVSDK::DravSDKProcesser::Instance();
    DRAVSDK::DravSDKProcesser::IsInitialized(true);
  }
  Shared<TableData::TableGroup> Tables() override {
    auto group = registrytest::MakeMinimalGroup();
    for (int32_t level = 1; level <= 9; ++level) {
      auto row = registrytest::AddRow(group->UserLvExpTable);
      row->index = level;
      row->NextLvExp = 10;
      row->LvUpReward = level == 6   ? "CURRENCY,GOLD,100"
                        : level == 8 ? "CURRENCY,GOLD,50,CURRENCY,STAR,5"
                        : level == 9 ? "CURRENCY,STAR,99"
                                     : "";
    }
    return group;
  }
  void TearDown() override {
    Helper_Reward::ResetLastCurrentLevel();
    DRAVSDK::DravSDKProcesser::ResetStatics();
    ClientServerWorld::TearDown();
    local_.reset();
  }

  std::optional<engine::services::LocalServices> local_;
};

TEST_F(ClientProfilePopupsTest, ALevelUpShowsTheMergedRewardsAndRefusesBackDuringItsEntrance) {
  AccountManager::Instance()->SetUserLevel(5, 0);
  auto gain = std::make_shared<ZKShare::Define::SProperty>(
      testsupport::Decode<ZKShare::Define::SProperty>(R"({"currency":{"gold":70}})"));
  ASSERT_NE(IdleRewardPopup::Open(TimeManager::Instance()->GetServerNow(), gain), nullptr);
  Answer(Area::Account, Action::Idle,
         R"("lastidle":"2024-03-01T12:00:00","gain":{"userexp":30,"currency":{"gold":70}})");
  Answer(Area::Quest, Action::New, "");  // the quest state the collection asks for after it
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click("Front/IdleRewardPopup/Frame/Collect"));
  Done();
  tick();
  Done();
  EXPECT_EQ(PathsSince(before), (Strings{"/Account/Idle", "/Quest/New"}));
  EXPECT_EQ(AccountManager::Instance()->Level(), 8);
  ASSERT_TRUE(gui->IsShowExistGUI("RewardPopup"));
  EXPECT_FALSE(gui->IsShowExistGUI<LevelupPopup>());

  // Closing the gain opens the level-up from the level before.
  ASSERT_TRUE(drv::click("Front/RewardPopup/Close"));
  auto* popup = gui->Find<LevelupPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(gui->IsShowExistGUI<LevelupPopup>());
  EXPECT_EQ(drv::text_of("Front/LevelupPopup/Frame/Before"), "Lv 5");
  EXPECT_EQ(drv::text_of("Front/LevelupPopup/Frame/After"), "Lv 8");
  Strings rewards;
  for (const Rewards& r : popup->m_TableRewardController->m_liRewards)
    rewards.push_back(engine::enum_name(r.Currency.CurrencyType) + " " +
                      std::to_string(r.Currency.Amount));
  EXPECT_EQ(rewards, (Strings{"GOLD 150", "STAR 5"}));
  ASSERT_TRUE(CampainMainWindow::LevelUpPopupShown);
  EXPECT_TRUE(CampainMainWindow::LevelUpPopupShown());

  // The back key is refused while the title enters, then closes the popup with the title idle.
  tick();
  EXPECT_TRUE(popup->m_bIsPlayingAnimate);
  EXPECT_TRUE(gui->OnEscape());
  EXPECT_TRUE(gui->IsShowExistGUI<LevelupPopup>());
  RunSeconds(0.3);
  EXPECT_TRUE(popup->m_bIsPlayingAnimate);
  ASSERT_NE(popup->m_LevelupTitle->current(), nullptr);
  EXPECT_EQ(popup->m_LevelupTitle->current()->name, LevelupPopup::kTitleIn);
  EXPECT_TRUE(gui->OnEscape());
  EXPECT_TRUE(gui->IsShowExistGUI<LevelupPopup>());
  RunSeconds(1.0);
  EXPECT_FALSE(popup->m_bIsPlayingAnimate);
  EXPECT_EQ(popup->m_LevelupTitle->current()->name, LevelupPopup::kTitleIdle);
  EXPECT_TRUE(gui->OnEscape());
  EXPECT_FALSE(gui->IsShowExistGUI<LevelupPopup>());
  EXPECT_FALSE(CampainMainWindow::LevelUpPopupShown());
}

TEST_F(ClientProfilePopupsTest, TheProfileEditingPopupsOpenAsTheOptionsScreenOpensThem) {
  for (const auto& [name, open] : std::vector<std::pair<std::string, void (*)()>>{
           {"OptionChangeGenderPopup", &OptionChangeGenderPopup::Open},
           {"OptionChangeProfilePopup", &OptionChangeProfilePopup::Open},
           {"OptionCustomProfilePopup", &OptionCustomProfilePopup::Open}}) {
    SCOPED_TRACE(name);
    open();
    EXPECT_EQ(gui->GetCurrentGUIName(), name);
    EXPECT_TRUE(gui->OnEscape());
    EXPECT_FALSE(gui->IsShowExistGUI(name));
  }
}

TEST_F(ClientProfilePopupsTest, ACommunityButtonOpensItsPageAndReportsTheVisit) {
  const Shared<GameServer::CommunityMap> saved = GameServer::CommunityURL;
  auto map = std::make_shared<GameServer::CommunityMap>();
  map->insert_or_assign("Forum", "https://forum.example.com/game");
  GameServer::CommunityURL = map;
  auto* popup = gui->Show<CommunityPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitializePopup();
  const size_t before = game_.requests().size();
  Answer(Area::Quest, Action::VisitSite, "");
  ASSERT_TRUE(drv::click("Front/CommunityPopup/Frame/Buttons/Community0"));
  Done();
  EXPECT_EQ(world().application().opened_urls(), Strings{"https://forum.example.com/game"});
  EXPECT_EQ(PathsSince(before), Strings{"/Quest/VisitSite"});
  GameServer::CommunityURL = saved;
}

}  // namespace
