// The day's ads popup worked through the UI driver with a logged-in player and the local ad
// service: the slots, the top text and the final button by the collected kinds, a tap showing the
// rewarded ad and marking its slot, a collected slot ignored, and the final claim.

#include "screens/shop/AdsPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopScreens.h"
#include "account/TimeEventManager.h"
#include "platform/AdsManager.h"
#include "platform/NewAdmobManager.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "ui/windows/GuiServices.h"

namespace {

namespace drv = engine::ui::driver;
using Kind = TableManager::Ads::AdsRewardType;

// Slot and button names are appended to this prefix to form the paths given to the click driver,
// such as Slot2 or Final.
constexpr const char* kAds = "Front/AdsPopup/Frame/";

// SetUp builds the tables, texts and reward UI; Collected then sets the day's record and Open
// shows the popup against it, so a test sets the record first when it wants a given state from the
// start.
class AdsPopupTest : public shopscreens::ShopScreenTest {
 protected:
  void SetUp() override {
    ShopScreenTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // The ids match those in the reward strings below, and each row's name is the key looked up in
    // texts_, so item 101 reads as Dust and item 105 as Chest.
    for (int32_t id : {101, 102, 103, 104, 105}) {
      auto item = registrytest::AddRow(group->ItemTable);
      item->Index = id;
      item->Name = "item_" + std::to_string(id);
    }
    // Each value holds a type, an id and a count. AD.Reward.1 is one of item 101, which slot one
    // shows as "Dust x1"; AD.Reward.Final is five of item 105, which the top text receives as
    // "Chest" and "5".
    for (auto [key, value] :
         {std::pair{"AD.Reward.1", "ITEM,101,1"}, std::pair{"AD.Reward.2", "ITEM,102,2"},
          std::pair{"AD.Reward.3", "ITEM,103,3"}, std::pair{"AD.Reward.4", "ITEM,104,4"},
          std::pair{"AD.Reward.Final", "ITEM,105,5"}}) {
      auto row = registrytest::AddRow(group->ConfigTable);
      row->Name = key;
      row->Value = value;
    }
    // The item and config rows have to be in the group before this call, since the popup reads its
    // rewards from the initialised tables.
    ASSERT_TRUE(TableManager::Init(group).ok());
    texts_["item_101"] = "Dust";
    texts_["item_105"] = "Chest";
    texts_["ui_localize_guild_hunting_sweep_reward_count"] = "x<%1%>";
    RewardEnvironment::SetUi(std::make_shared<GuiRewardUi>());
    AdsPopup::Register();
  }
  void TearDown() override {
    // The reward UI is held in static state, so it is cleared here to keep it from reaching the
    // next test.
    RewardEnvironment::SetUi(nullptr);
    ShopScreenTest::TearDown();
  }
  // Replaces the whole record instead of adding to it. The kinds are written as the strings "1" to
  // "4" and "Final".
  static void Collected(std::vector<std::string> kinds) {
    AdsManager::Instance()->SetPickupRewards(
        std::make_shared<std::vector<std::string>>(std::move(kinds)));
  }
  AdsPopup* Open() {
    auto* popup = GuiManager::Instance()->Show<AdsPopup>(GuiManager::ELayerType::Front, true);
    // Initialize runs on each opening, after Show, so a repeated Open fills the popup from the
    // record as it stands then. A failed Show gives null to the caller.
    if (popup) popup->Initialize();
    return popup;
  }
  static std::vector<bool> Marks(const AdsPopup& popup) {
    std::vector<bool> out;
    // The result follows slot order, and true means the slot's cover object is active, which is
    // how a collected reward looks.
    for (const auto& slot : popup.m_liRewardSlot) out.push_back(slot->m_hide->active_self());
    return out;
  }
  int FinalClaims() const {
    int n = 0;
    // The comparison adds 1 or 0, so this counts the final claims among all requests the test has
    // sent so far.
    for (const auto& got : game_.requests()) n += got.path == "/AD/FinalReward";
    return n;
  }
};

TEST_F(AdsPopupTest, TheCollectedKindsDecideTheMarksTheTopTextAndTheFinalButton) {
  struct Case {
    const char* what;
    std::vector<std::string> collected;
    std::vector<bool> marks;
    bool top, final, finalTaken;
  };
  // The top text and the final button exclude each other: the text stays while any of the four
  // kinds is missing, and the button replaces it once all four are there. Taking the final reward
  // keeps the button and adds its disabled look.
  const Case cases[] = {
      {"none", {}, {false, false, false, false}, true, false, false},
      {"kinds 1, 2 and 4", {"1", "2", "4"}, {true, true, false, true}, true, false, false},
      {"all four", {"1", "2", "3", "4"}, {true, true, true, true}, false, true, false},
      {"the final taken",
       {"1", "2", "3", "4", "Final"},
       {true, true, true, true},
       false,
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Collected(c.collected);
    AdsPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Marks(*popup), c.marks);
    EXPECT_EQ(popup->m_topText->object().active_self(), c.top);
    EXPECT_EQ(popup->m_finalRewardBtn->object().active_self(), c.final);
    EXPECT_EQ(popup->m_finalRewardDisable->active_self(), c.finalTaken);
    if (c.top) {
      EXPECT_EQ(popup->m_topText->Key(), "ui_localize_ad_popup_desc");
      EXPECT_EQ(popup->m_topText->paramList.value_or(std::vector<std::string>{}),
                (std::vector<std::string>{"#4945FF", "28", "Chest", "5"}));
    }
  }
  // The slots: sprite, title and reward by kind.
  AdsRewardSlot& first = *Open()->m_liRewardSlot[0];
  EXPECT_EQ(first.m_rewardIcon->GetImageName(), "AD_AD1");
  EXPECT_EQ(first.m_rewardIcon->GetAtlasType(), AtlasType::UIADS);
  EXPECT_EQ(first.m_title->Key(), "ui_localize_ad_popup_btn");
  EXPECT_EQ(first.m_title->paramList.value_or(std::vector<std::string>{}),
            std::vector<std::string>{"1"});
  EXPECT_EQ(first.m_rewardText->GetText(), "Dust x1");
  EXPECT_EQ(Open()->m_liRewardSlot[2]->m_rewardIcon->GetImageName(), "AD_AD3");
}

TEST_F(AdsPopupTest, ASlotTapShowsTheRewardedAdAndMarksTheSlotACollectedSlotIgnoresTaps) {
  NewAdmobManager::Instance()->InitializeAdmob(nullptr);
  for (int i = 0; i < 6; ++i) world().tick();
  Collected({"2"});
  AdsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  services().log.clear();
  ASSERT_TRUE(drv::click(std::string(kAds) + "Slot2"));
  for (int i = 0; i < 3; ++i) world().tick();
  std::vector<std::string> shows;
  for (const std::string& line : services().log.take()) {
    // rfind with position 0 matches only at the start of the line, so this is a prefix test.
    if (line.rfind("ads.show(", 0) == 0) shows.push_back(line);
  }
  EXPECT_TRUE(shows.empty()) << "a collected slot shows no ad";

  // The list of shows is not cleared between the two taps, so the single entry expected below
  // covers both of them.
  ASSERT_TRUE(drv::click(std::string(kAds) + "Slot3"));
  for (int i = 0; i < 3; ++i) world().tick();
  for (const std::string& line : services().log.take()) {
    if (line.rfind("ads.show(", 0) == 0) shows.push_back(line);
  }
  EXPECT_EQ(shows.size(), 1u);
  EXPECT_TRUE(AdsManager::Instance()->IsAlreadyGetReward(Kind::ADReward3));
  // Slot 2 was marked from the start and slot 3 by the ad just watched. The popup was not opened
  // again, so the new mark had to reach it while open.
  EXPECT_EQ(Marks(*popup), (std::vector<bool>{false, true, true, false}))
      << "the record's change refreshes the open popup";
}

TEST_F(AdsPopupTest, TheFinalClaimIsSentOnceAndMarksTheButton) {
  Collected({"1", "2", "3", "4"});
  AdsPopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // The reply is prepared before the tap so that it is ready when the claim goes out.
  Answer(gametest::Area::AD, gametest::Action::FinalReward, R"("currency":{"gold":10})");
  ASSERT_TRUE(drv::click(std::string(kAds) + "Final"));
  Done();
  world().tick();
  EXPECT_EQ(FinalClaims(), 1);
  EXPECT_TRUE(AdsManager::Instance()->IsAlreadyGetReward(Kind::ADRewardFinal));
  EXPECT_TRUE(popup->m_finalRewardDisable->active_self());
  ASSERT_TRUE(drv::click(std::string(kAds) + "Final"));
  Done();
  EXPECT_EQ(FinalClaims(), 1) << "a second tap does nothing";

  // The day change with the record cleared takes every mark away.
  AdsManager::Instance()->ResetDailyAdsReward();
  // The record is emptied before the event is raised, so a refresh on the day change finds no
  // collected kinds. With none collected the top text comes back as well.
  TimeEventManager::OnDailyChange.raise();
  EXPECT_EQ(Marks(*popup), (std::vector<bool>{false, false, false, false}));
  EXPECT_TRUE(popup->m_topText->object().active_self());
}

}  // namespace
