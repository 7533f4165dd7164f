// The bounty board against the loopback game server, worked through the UI driver from the
// lobby's adventure window: the fetched board on its solo tab with its rows in the manager's
// order, the tabs, the buttons' scan, the reset countdown of each tab and its fetch at zero, a
// row's lifetime and its countdown to the claim button, the claim with its level-up particle, the
// reset's price check and the way back out.

#include "screens/bounty/BountyPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/skills/fx/ParticleBase.h"
#include "content/RequestFixture.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/bounty/BountyScreensTest.h"
#include "screens/lobby/LobbyHubWindows.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/ShownRows.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/BountyTables.h"
#include "tables/rows/ClientConfigTables.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using BountyType = DefineBounty::BOUNTY_TYPE;
using engine::DateTime;
using engine::TimeSpan;

DateTime At(const char* text) { return *DateTime::parse(text); }

// A quest of the board's reply: offered until `expire`, or dispatched with hero 31 until `finish`.
std::string Quest(int32_t id, int32_t index, const char* expire, const char* finish = nullptr) {
  std::string q = R"({"id":)" + std::to_string(id) + R"(,"index":)" + std::to_string(index) +
                  R"(,"faction1":1,"faction2":2,"expire":")" + expire + "\"";
  if (finish) q += R"(,"dispatchids":["31"],"finish":")" + std::string(finish) + "\"";
  return q + "}";
}

std::string Board(const std::vector<std::string>& quests, int32_t level = 2) {
  std::string list;
  for (const std::string& q : quests) list += (list.empty() ? "" : ",") + q;
  return R"("level":)" + std::to_string(level) + R"(,"solocount":0,"teamcount":0,"quests":[)" +
         list + "]";
}

class BountyPopupTest : public bountytest::BountyScreensTest {
 protected:
  void AddTables(TableData::TableGroup& group) override {
    for (auto [name, value] : config) {
      auto row = registrytest::AddRow(group.ConfigTable);
      row->Name = name;
      row->Value = value;
    }
  }
  // Runs the game for `seconds` in steps of 10 ms (the requests run in steps of 1 ms).
  void Wait(double seconds) {
    time_->set_step(0.01);
    world().run_seconds(seconds);
    time_->set_step(0.001);
  }
  static void SetNow(const char* text) { TimeManager::Instance()->SetBaseTime(At(text)); }

  // Answers the board with these quests and opens it from the lobby.
  BountyPopup* Open(const std::vector<std::string>& quests) { return OpenBoard(Board(quests)); }
  // The shown rows from the top.
  static std::vector<BountyQuestEntity*> Rows(BountyPopup& popup) {
    return testsupport::ShownRowsFromTop(popup.m_scrollContent->GetInstnaceList());
  }
  static std::vector<int32_t> Ids(BountyPopup& popup) {
    std::vector<int32_t> ids;
    for (BountyQuestEntity* row : Rows(popup)) ids.push_back(row->m_bountyData->id);
    return ids;
  }
  static std::string Text(const engine::Ref<LocalizeString>& label) {
    std::string out = label->key;
    for (const std::string& p : label->paramList.value_or(std::vector<std::string>{}))
      out += " " + p;
    return out;
  }
  // How many requests of "/Bounty/<action>" arrived.
  size_t Sent(const char* action) const {
    const std::string path = std::string("/Bounty/") + action;
    return static_cast<size_t>(
        std::ranges::count_if(game_.requests(), [&path](const auto& r) { return r.path == path; }));
  }
  static std::string Shown(const engine::Ref<LocalizeString>& label) { return label->GetText(); }

  std::vector<std::pair<std::string, std::string>> config = {{"Bounty.SoloResetHour", "24"},
                                                             {"Bounty.RaidAddHour", "48"},
                                                             {"Bounty.SoloResetPrice", "50"}};
};

TEST(BountyCycleTest, TheCountdownRunsToTheEndOfTheCurrentPeriodOfItsHours) {
  struct Case {
    int32_t hours;
    const char* now;
    std::optional<TimeSpan> left;
  } cases[] = {
      {24, "2024-03-01T21:15:30", TimeSpan::from_seconds(2 * 3600 + 44 * 60 + 30)},
      {48, "2020-01-07T21:15:30", TimeSpan::from_seconds(2 * 3600 + 44 * 60 + 30)},
      {48, "2020-01-08T00:00:00", TimeSpan::from_hours(48)},  // a new period starts
      {36, "2020-01-07T11:00:00", TimeSpan::from_hours(1)},   // periods of 36 hours from the base
      {6, "2020-01-06T05:00:00", TimeSpan::from_hours(1)},
      {24, "2019-12-31T23:00:00", TimeSpan::from_hours(1)},  // before the base date
      {0, "2024-03-01T21:15:30", std::nullopt},
      {-1, "2024-03-01T21:15:30", std::nullopt},  // a missing key
  };
  for (const Case& c : cases)
    EXPECT_EQ(BountyScreens::CycleLeft(c.hours, At(c.now)), c.left) << c.hours << " " << c.now;
  // Only the hours within the day show: 26 hours read 02:00:00.
  EXPECT_EQ(BountyScreens::ClockParams(TimeSpan::from_hours(26)),
            (std::vector<std::string>{"02", "00", "00"}));
}

TEST_F(BountyPopupTest, TheAdventureButtonFetchesTheBoardAndShowsTheSoloTab) {
  // Offered at 14:00, under way until 18:00, finished at 11:00, offered at 13:00; one team quest.
  BountyPopup* popup =
      Open({Quest(11, 1, "2024-03-01T14:00:00"),
            Quest(12, 1, "2024-03-01T20:00:00", "2024-03-01T18:00:00"),
            Quest(13, 1, "2024-03-01T20:00:00", "2024-03-01T11:00:00"),
            Quest(14, 1, "2024-03-01T13:00:00"), Quest(21, 2, "2024-03-02T18:00:00")});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Sent("Enter"), 1u);
  EXPECT_EQ(popup->m_currencyBountyTab, BountyType::SOLO);
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{13, 14, 11, 12}));
  EXPECT_TRUE(drv::visible(popup->m_selectButtons[0].get()));
  EXPECT_FALSE(drv::visible(popup->m_unSelectButtons[0].get()));
  EXPECT_FALSE(drv::visible(&popup->m_emptyText->object()));
  // The first row is finished: the scan ends there, so the offered quests behind it leave the
  // automatic dispatch off.
  EXPECT_TRUE(popup->m_fastRewardButton->interactable);
  EXPECT_FALSE(popup->m_autoDispatchButton->interactable);
  BountyQuestEntity* finished = Rows(*popup)[0];
  EXPECT_TRUE(drv::visible(finished->m_rewardButtonObject.get()));
  EXPECT_FALSE(drv::visible(finished->m_dispatchButtonObject.get()));
  // Three of six stars.
  std::vector<std::string> stars;
  for (const auto& star : finished->m_stars) stars.push_back(star->GetImageName());
  EXPECT_EQ(stars, (std::vector<std::string>{"Star1", "Star1", "Star1", "Star_Slot1", "Star_Slot1",
                                             "Star_Slot1"}));
  BountyQuestEntity* offered = Rows(*popup)[1];
  EXPECT_TRUE(drv::visible(offered->m_dispatchButtonObject.get()));
  EXPECT_EQ(Text(offered->m_questTimeText), "ui_localize_bounty_extime 6");
  EXPECT_FALSE(drv::visible(&offered->m_expireText->object()));  // solo quests have no lifetime
  EXPECT_EQ(Shown(popup->m_bountyTopMenu->m_levelText), "Lv.2");
}

TEST_F(BountyPopupTest, TheTeamTabShowsLifetimesAndTheEmptyTextOfItsKind) {
  SetNow("2024-03-01T12:00:00");
  BountyPopup* popup =
      Open({Quest(21, 2, "2024-03-02T18:00:00"), Quest(22, 2, "2024-03-01T17:10:00")});
  ASSERT_NE(popup, nullptr);
  // The solo tab has no quest.
  EXPECT_TRUE(drv::visible(&popup->m_emptyText->object()));
  EXPECT_EQ(popup->m_emptyText->key, "ui_localize_bounty_allsoloclear");
  EXPECT_TRUE(drv::click(popup->m_unSelectButtons[1].get()));
  EXPECT_EQ(popup->m_currencyBountyTab, BountyType::TEAM);
  EXPECT_FALSE(drv::visible(&popup->m_emptyText->object()));
  std::vector<std::string> lifetimes;
  for (BountyQuestEntity* row : Rows(*popup)) lifetimes.push_back(Text(row->m_expireText));
  // Expiring in 5 hours 10 minutes, then in 30 hours.
  EXPECT_EQ(lifetimes,
            (std::vector<std::string>{"ui_localize_time_hours 5", "ui_localize_bounty_limit 1"}));
  // The team tab shows help instead of the reset, and its own countdown title.
  EXPECT_TRUE(drv::visible(&popup->m_bountyTopMenu->m_helpButton->object()));
  EXPECT_FALSE(drv::visible(&popup->m_bountyTopMenu->m_resetButton->object()));
  EXPECT_EQ(popup->m_bountyTopMenu->m_resetTimeTitleText->key, "ui_localize_bounty_addteam");
}

TEST_F(BountyPopupTest, TheResetCountdownTicksAndFetchesTheBoardOnceAtZero) {
  SetNow("2024-03-01T23:59:57");
  BountyPopup* popup = Open({Quest(11, 1, "2024-03-02T14:00:00")});
  ASSERT_NE(popup, nullptr);
  BountyTopMenu& menu = *popup->m_bountyTopMenu;
  EXPECT_EQ(menu.m_resetTimeTitleText->key, "ui_localize_bounty_resetremain");
  EXPECT_EQ(Text(menu.m_resetTimeText), "ui_localize_instant_purchase_time_out 00 00 03");
  Wait(1.0);
  EXPECT_EQ(Text(menu.m_resetTimeText), "ui_localize_instant_purchase_time_out 00 00 02");
  // At zero, a second later, the board is fetched again; the new board restarts the countdown
  // to the next midnight.
  Answer(Area::Bounty, Action::Enter, Board({Quest(15, 1, "2024-03-02T14:00:00")}));
  Wait(3.5);
  Done();
  world().tick();
  EXPECT_EQ(Sent("Enter"), 2u);
  EXPECT_EQ(Ids(*popup), (std::vector<int32_t>{15}));
  Wait(3.0);
  EXPECT_EQ(Sent("Enter"), 2u);
  EXPECT_EQ(Text(menu.m_resetTimeText).substr(0, 43),
            "ui_localize_instant_purchase_time_out 23 59");
}

TEST_F(BountyPopupTest, AResetValueOfNoHoursShowsNoCountdownAndFetchesNothing) {
  config = {{"Bounty.SoloResetHour", "0"}};
  TearDown();
  SetUp();
  BountyPopup* popup = Open({Quest(11, 1, "2024-03-02T14:00:00")});
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(drv::visible(&popup->m_bountyTopMenu->m_resetTimeText->object()));
  Wait(5.0);
  EXPECT_EQ(Sent("Enter"), 1u);
}

TEST_F(BountyPopupTest, ARowCountsDownToItsClaimAndTheClaimRaisesTheLevelWhenThePopupCloses) {
  SetNow("2024-03-01T12:00:00");
  BountyPopup* popup = Open({Quest(12, 1, "2024-03-01T20:00:00", "2024-03-01T12:00:03")});
  ASSERT_NE(popup, nullptr);
  BountyQuestEntity* row = Rows(*popup)[0];
  EXPECT_FALSE(drv::visible(row->m_rewardButtonObject.get()));
  EXPECT_EQ(Text(row->m_progressText), "ui_localize_instant_purchase_time_out 00 00 03");
  EXPECT_NEAR(row->m_progressSlider->value(), (6 * 3600 - 3) / (6.0 * 3600), 1e-6);
  Wait(3.5);
  EXPECT_TRUE(drv::visible(row->m_rewardButtonObject.get()));
  EXPECT_FALSE(drv::visible(&row->m_progressSlider->object()));
  // Changing tabs twice subscribes the level-up particle once.
  EXPECT_TRUE(drv::click(popup->m_unSelectButtons[1].get()));
  EXPECT_TRUE(drv::click(popup->m_unSelectButtons[0].get()));
  row = Rows(*popup)[0];
  Answer(Area::Bounty, Action::Receive,
         R"("levelup":true,"level":3,"solocount":0,"teamcount":0,"gain":{"currency":{"gold":5}})");
  EXPECT_TRUE(drv::click(row->m_rewardButtonObject.get()));
  Done();
  world().tick();
  EXPECT_EQ(Sent("Receive"), 1u);
  EXPECT_TRUE(Ids(*popup).empty());
  EXPECT_EQ(popup->m_emptyText->key, "ui_localize_bounty_allsoloclear");
  int particles = 0;
  engine::Connection count = BountyManager::OnShowLevelUpParticle.add([&] { ++particles; });
  const auto levelUps = [] {
    return std::ranges::count(testsupport::HeardClips(), std::string("Effect_Levelup_User"));
  };
  const auto before = levelUps();
  for (const auto& s : rewards->shown)
    if (s.exit) s.exit();
  BountyManager::OnShowLevelUpParticle.remove(count);
  EXPECT_EQ(particles, 1);
  EXPECT_EQ(levelUps(), before + 1);  // the level-up sound, once
  EXPECT_TRUE(drv::visible(&popup->m_bountyTopMenu->m_levelupParticle->object()));
  EXPECT_EQ(Shown(popup->m_bountyTopMenu->m_levelText), "Lv.3");
}

TEST_F(BountyPopupTest, ClaimAllNeedsAFinishBeforeNow) {
  SetNow("2024-03-01T12:00:00");
  BountyPopup* popup = Open({Quest(12, 1, "2024-03-01T20:00:00", "2024-03-01T18:00:00")});
  ASSERT_NE(popup, nullptr);
  popup->m_isUnlockVip = true;
  popup->OnClickAllReward();
  tick(3);
  EXPECT_EQ(Sent("ReceiveAll"), 0u);
}

TEST_F(BountyPopupTest, TheResetWithTooLittleStarToastsAndSendsNothing) {
  BountyPopup* popup = Open({Quest(11, 1, "2024-03-02T14:00:00")});
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->m_bountyTopMenu->m_resetButton->interactable);
  EXPECT_TRUE(drv::click(&popup->m_bountyTopMenu->m_resetButton->object()));
  auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->m_ViewText->key, "ERROR_NOT_ENOUGH_CASH");
  tick(3);
  EXPECT_EQ(Sent("Reset"), 0u);
}

TEST_F(BountyPopupTest, ClosingTheBoardRefreshesTheAreaMenuDot) {
  BountyPopup* popup = Open({});
  ASSERT_NE(popup, nullptr);
  std::vector<RedDotType> refreshed;
  engine::Connection c =
      RedDotManager::OnRefresh.add([&](RedDotType t) { refreshed.push_back(t); });
  popup->OnExit();
  EXPECT_EQ(GuiManager::Instance()->Find<BountyPopup>(), nullptr);
  RedDotManager::OnRefresh.remove(c);
  EXPECT_NE(std::ranges::find(refreshed, RedDotType::AREA_MENU), refreshed.end());
}

}  // namespace
