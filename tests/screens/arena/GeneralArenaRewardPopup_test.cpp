// The general arena's reward overview through the UI driver: the daily and season rewards of the
// player's bracket row and the rank from 1, a player without rank or without a bracket row, the
// next daily payout counted down on the manual clock; and the titled reward group.

#include "screens/arena/GeneralArenaRewardPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/RequestFixture.h"
#include "content/arena/ArenaManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/ArenaMazeTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/ItemSlotTemplate.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;

// Bracket 3 pays 100 gold and 5 stars a day and 1,000 gold at the season's end.
class GeneralArenaRewardPopupTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    auto bracket = registrytest::AddRow(group->ArenaRankTable);
    bracket->Index = 3;
    bracket->DailyReward = "CURRENCY,GOLD,100,CURRENCY,STAR,5";
    bracket->SeasonReward = "CURRENCY,GOLD,1000";
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    GeneralArenaRewardPopup::Register();
    texts_["ui_localize_desc_dailyrewardresult"] = "<%1%>:<%2%>";
    texts_["ui_localize_arena_daily_time_sec"] = "<%1%>s";
  }
  void TearDown() override {
    GuiManager::ClearAll();
    RequestTestOn::TearDown();
  }
  static void At(const char* when) {
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(when));
  }
  GeneralArenaRewardPopup* Open(int32_t rewardIndex, int32_t rank) {
    ArenaManager::Instance()->nRewardIndex = rewardIndex;
    ArenaManager::Instance()->nMyRank = rank;
    auto* popup =
        GuiManager::Instance()->Show<GeneralArenaRewardPopup>(GuiManager::ELayerType::Front, true);
    EXPECT_NE(popup, nullptr);
    if (popup) popup->InitializePopup();
    world().tick();
    return popup;
  }
};

TEST_F(GeneralArenaRewardPopupTest, TheBracketsRewardsAndTheRankFromOne) {
  At("2024-03-06T22:30:00");
  struct Case {
    int32_t index, rank;
    const char* shownRank;
    int32_t daily, season;
  };
  const Case cases[] = {
      {3, 4, "5", 2, 1},
      // Without a rank the popup reads 0.
      {3, -1, "0", 2, 1},
      // No bracket row (before an enter reply): both lists stay empty.
      {9, 4, "5", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index * 100 + c.rank);
    GeneralArenaRewardPopup* popup = Open(c.index, c.rank);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_MyRank->GetText(), c.shownRank);
    EXPECT_EQ(popup->m_DailyReward->Count(), c.daily);
    EXPECT_EQ(popup->m_SeasonReward->Count(), c.season);
    // The next daily payout: 1 hour 29 minutes away, then the seconds in the last minute.
    EXPECT_EQ(popup->m_SeasonTimeout->GetText(), "01:29");
    popup->OnExit();
  }
  GeneralArenaRewardPopup* popup = Open(3, 0);
  At("2024-03-06T23:59:30");
  world().tick();
  EXPECT_EQ(popup->m_SeasonTimeout->GetText(), "29s");
}

TEST(TierRewardGroupTest, HiddenWithoutRewardsAndOneSlotPerReward) {
  auto world = std::make_unique<engine::World>(std::make_unique<engine::ManualTimeSource>());
  engine::SceneObject* root = world->create_object("Group");
  auto* group = root->add_component<TierRewardGroup>();
  group->m_SpecChar = PopupTemplates::Label(*root, "Character", {0, 0}, {100, 40});
  group->m_Title = PopupTemplates::Label(*root, "Title", {0, 0}, {100, 40});
  for (const char* name : {"Slot0", "Slot1", "Slot2"})
    group->m_liRewardBox.emplace_back(ItemSlotTemplate::Create<ItemTableRewardSlot>(*root, name));
  group->InitializeGroup(std::nullopt, "A", "title_key");
  EXPECT_FALSE(root->active_self());
  group->InitializeGroup(Helper_Reward::ReturnRewards("CURRENCY,GOLD,10,CURRENCY,STAR,2", 0, 0),
                         "A", "title_key");
  EXPECT_TRUE(root->active_self());
  EXPECT_EQ(group->m_SpecChar->GetText(), "A");
  EXPECT_EQ(group->m_Title->key, "title_key");
  EXPECT_EQ(group->liRewards.size(), 2u);
  EXPECT_TRUE(group->m_liRewardBox[0]->object().active_self());
  EXPECT_TRUE(group->m_liRewardBox[1]->object().active_self());
  EXPECT_FALSE(group->m_liRewardBox[2]->object().active_self());
  EXPECT_EQ(group->m_liRewardBox[1]->m_RewardInfo.Currency.Amount, 2);
}

}  // namespace
