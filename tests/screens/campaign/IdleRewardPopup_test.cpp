// The idle reward popup: the clock's rules as tables (longest idle time, first tick with clock
// skew, the two time labels, the per-minute texts), and through the UI driver against the
// loopback game server the lobby's idle button (Account/PreviewIdle) opening the popup with its
// clock on real time, the collect (Account/Idle) closing it and showing the gain, a fast
// collection keeping it open while fast collections are left, and an empty bag refusing taps.

#include "screens/campaign/IdleRewardPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/AccountUi.h"
#include "content/campaign/IdleClock.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/SystemTables.h"
#include "ui/windows/GuiManager.h"

namespace idlerewardtest {
namespace {

namespace drv = engine::ui::driver;
using engine::TimeSpan;
using gametest::Action;
using gametest::Area;

// Shared by the client's saved digest, the loopback server and the replies built in Answer, which
// therefore agree on the tables in use.
constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";
constexpr const char* kFrame = "Front/IdleRewardPopup/Frame/";

std::string At(const char* part) { return std::string(kFrame) + part; }

TEST(IdleClock, TheLongestTimeAndTheFirstTick) {
  // The three arguments are hours that add up before they become seconds: 12 + 2 + 1 = 15 hours,
  // or 54000 seconds.
  EXPECT_EQ(IdleClock::MaxSeconds(12, 0, 0), 12 * 3600);
  EXPECT_EQ(IdleClock::MaxSeconds(12, 2, 1), 15 * 3600);
  struct Case {
    TimeSpan since;
    int64_t tick;
  };
  // Fractions are cut off, not rounded: 90 seconds plus one tick less than a second is still 90.
  // Thirty hours stay 108000 here, because the first tick knows no maximum; NextTick applies it. A
  // negative span becomes 0.
  const Case cases[] = {
      {TimeSpan::from_seconds(90), 90},
      {TimeSpan(TimeSpan::from_seconds(90).ticks() + TimeSpan::kTicksPerSecond - 1), 90},
      {TimeSpan::from_hours(30), 30 * 3600},
      {TimeSpan(0), 0},
      // A last collection after the server's now.
      {TimeSpan::from_seconds(-45), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(IdleClock::FirstTick(c.since), c.tick) << c.tick;
  // One second more below the maximum; the maximum at or above it.
  EXPECT_EQ(IdleClock::NextTick(90, 43200), 91);
  // With a maximum of 43200 (12 hours), 43199 steps up to exactly the maximum, which then holds. A
  // start far above it, 108000, falls to it in one step.
  EXPECT_EQ(IdleClock::NextTick(43199, 43200), 43200);
  EXPECT_EQ(IdleClock::NextTick(43200, 43200), 43200);
  EXPECT_EQ(IdleClock::NextTick(108000, 43200), 43200);
}

TEST(IdleClock, TimeAndRateTexts) {
  struct Clock {
    int64_t seconds;
    const char* day;    // the first label: hours within the day
    const char* total;  // the running label: total hours
  };
  // The two labels part after a day. 30 hours give 30 - 24 = 6 on the day label but 30 on the
  // running one; 100 hours and 61 seconds leave 100 - 96 = 4 hours, so 04:01:01 against 100:01:01.
  const Clock clocks[] = {
      {91, "00:01:31", "00:01:31"},        {43200, "12:00:00", "12:00:00"},
      {30 * 3600, "06:00:00", "30:00:00"}, {100 * 3600 + 61, "04:01:01", "100:01:01"},
      {0, "00:00:00", "00:00:00"},
  };
  for (const Clock& c : clocks) {
    EXPECT_EQ(IdleClock::DayClockText(TimeSpan::from_seconds(c.seconds)), c.day) << c.seconds;
    EXPECT_EQ(IdleClock::ClockText(c.seconds), c.total) << c.seconds;
  }
  // A negative span reads as zero, with no minus sign in the label.
  EXPECT_EQ(IdleClock::DayClockText(TimeSpan::from_seconds(-5)), "00:00:00");
  struct Rate {
    int64_t value;
    const char* text;
  };
  // Zero drops the digit but keeps both spaces around it. Thousands are grouped with commas, and a
  // negative value keeps its own minus behind the fixed plus.
  const Rate rates[] = {{0, "+  /m"},          {7, "+ 7 /m"},          {999, "+ 999 /m"},
                        {1000, "+ 1,000 /m"},  {12345, "+ 12,345 /m"}, {1234567, "+ 1,234,567 /m"},
                        {-1500, "+ -1,500 /m"}};
  for (const Rate& r : rates) EXPECT_EQ(IdleClock::PerMinuteText(r.value), r.text) << r.value;
}

// Forwards the account's idle reward popup to the window; the rest is not asked here.
class IdleWindowUi final : public AccountUi {
 public:
  // Toasts, rewards and purchase questions sent through this interface are swallowed. The reward
  // bags that the tests count arrive through RecordingRewardUi instead.
  void ShowToastMessage(std::string, float, std::vector<std::string>) override {}
  void ShowReward(Shared<ZKShare::Define::SProperty>) override {}
  // The link between the preview request and the window: the account hands over the last
  // collection time and the gain, and the popup opens with them.
  void ShowIdleReward(engine::DateTime clearTime,
                      Shared<ZKShare::Define::SProperty> rewards) override {
    IdleRewardPopup::Open(clearTime, std::move(rewards));
  }
  void ShowBuyMessageBox(ZKShare::Define::Currency, int64_t, std::string, std::string,
                         std::function<void(bool)>) override {}
};

// The system table's idle time is 12 hours; no VIP or housing hours.
class IdleRewardPopupTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // The list hands its row out as const, so the cast allows the minimal group's existing row to
    // be changed in place. This happens before the group goes to TableManager. Twelve hours make
    // the 43200-second maximum that the clock test expects.
    const_cast<TableData::TableData_Systembasic&>(*group->SystemBasicTable->List.front())
        .StageIdleTime = 12;
    ASSERT_TRUE(TableManager::Init(group).ok());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    IdleRewardPopup::Register();
    // The lobby window is needed just for the test that starts from its idle button; the others
    // open the popup directly.
    MainUserWindow::Register();
    // The fixture keeps its own pointer to the recorder, so the tests can read what was shown
    // after the code under test has reported it.
    rewards_ = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewards_);
    AccountManager::SetUi(std::make_shared<IdleWindowUi>());
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"tok-9","now":"2024-03-01T12:00:00",
            "basic":{"playerid":7,"nickname":"Idle","level":3}})"));
  }
  // The account and reward interfaces are taken away before the windows are cleared, and the base
  // fixture with its server goes last.
  void TearDown() override {
    AccountManager::SetUi(nullptr);
    RewardEnvironment::SetUi(nullptr);
    GuiManager::ClearAll();
    NetTest::TearDown();
  }
  // Wraps the given members into a successful reply that carries the table digest. The members are
  // bare JSON text without outer braces, and the call has to come before the click that sends the
  // request.
  void Answer(Area area, Action action, const std::string& members) {
    game_.answer(area, action,
                 gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"," +
                                          members + "}"));
  }
  static IdleRewardPopup* Popup() { return GuiManager::Instance()->Find<IdleRewardPopup>(); }
  static bool Shown() { return GuiManager::Instance()->IsShowExistGUI<IdleRewardPopup>(); }
  // Turns a time span into a last collection time by counting back from the server's now. A
  // negative span thus lies in the future: -600 seconds means ten minutes ahead. The bag is the
  // JSON of a property, so "{}" gives an existing but empty bag, not a null one.
  IdleRewardPopup* Open(TimeSpan since, const char* bag) {
    auto gain = std::make_shared<ZKShare::Define::SProperty>(
        testsupport::Decode<ZKShare::Define::SProperty>(bag));
    return IdleRewardPopup::Open(TimeManager::Instance()->GetServerNow() - since, gain);
  }
  // Counts the reward bags alone; the recorder may hold other kinds of entries, which add 0.
  int Bags() const {
    int n = 0;
    for (const auto& s : rewards_->shown) n += s.kind == RecordingRewardUi::Kind::RewardBag;
    return n;
  }

  gametest::LoopbackGameServer game_{server_};
  std::shared_ptr<RecordingRewardUi> rewards_;
};

TEST_F(IdleRewardPopupTest, TheClockCountsRealSecondsUpToTheMaximum) {
  struct Case {
    const char* name;
    TimeSpan since;
    std::vector<const char*> labels;  // at once, then after each real second
  };
  // The label is one second ahead at once, because the first tick is advanced before it is shown:
  // 90 becomes 91, so 00:01:31. Thirty hours are 108000 and drop to 43200, where the label stays.
  // A future collection starts from 0 and shows 1.
  const Case cases[] = {
      {"90 seconds", TimeSpan::from_seconds(90), {"00:01:31", "00:01:32", "00:01:33"}},
      {"30 hours at a 12-hour maximum",
       TimeSpan::from_hours(30),
       {"12:00:00", "12:00:00", "12:00:00"}},
      {"a last collection after now",
       TimeSpan::from_seconds(-600),
       {"00:00:01", "00:00:02", "00:00:03"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(Open(c.since, R"({"currency":{"gold":70}})"), nullptr);
    // The first label is checked without letting time pass, which proves that the clock does not
    // wait a second before it shows anything.
    for (size_t i = 0; i < c.labels.size(); ++i) {
      if (i > 0) {
        ASSERT_TRUE(world().run_seconds(1.0, 2000));
      }
      EXPECT_EQ(drv::text_of(At("Time")), c.labels[i]) << i;
    }
  }
  // The rates of a campaign without idle row: nothing between the sign and the unit.
  EXPECT_EQ(drv::text_of(At("Gold")), "+  /m");
  EXPECT_EQ(drv::text_of(At("HeroExp")), "+  /m");
  EXPECT_EQ(drv::text_of(At("UserExp")), "+  /m");
}

TEST_F(IdleRewardPopupTest, TheIdleButtonPreviewsAndTheCollectShowsTheGain) {
  auto* lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  // Brings up the campaign tab, under which the idle button clicked below sits.
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  Answer(Area::Account, Action::PreviewIdle, R"("gain":{"currency":{"gold":70}})");
  ASSERT_TRUE(drv::click("Front/MainUserWindow/MainButtonWindow/Bottom/Campain/IdleReward"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().back().path, "/Account/PreviewIdle");
  ASSERT_TRUE(Shown());
  // Any text will do here, since the exact labels are covered by the clock test. What counts is
  // that a popup opened from the lobby has its clock running too.
  EXPECT_FALSE(drv::text_of(At("Time")).empty());
  EXPECT_TRUE(Popup()->OnProcessFlowTime.running());

  Answer(Area::Account, Action::Idle,
         R"("lastidle":"2024-03-01T12:00:00","gain":{"currency":{"gold":70}})");
  ASSERT_TRUE(drv::click(At("Collect")));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(game_.requests().back().path, "/Account/Idle");
  EXPECT_FALSE(Shown());
  // Must hold before the loop, which would otherwise pass without having checked a single bag.
  ASSERT_EQ(Bags(), 1);
  for (const auto& s : rewards_->shown) {
    if (s.kind != RecordingRewardUi::Kind::RewardBag) continue;
    EXPECT_NE(s.property, nullptr);
    EXPECT_TRUE(static_cast<bool>(s.exit));  // the level-up check when it closes
  }
}

TEST_F(IdleRewardPopupTest, AFastCollectionClosesOnlyWhenNoneIsLeft) {
  ASSERT_NE(Open(TimeSpan::from_hours(1), R"({"currency":{"gold":70}})"), nullptr);
  // The order matters: the popup is opened once, before the loop. The round with one collection
  // left has to keep it open so that the second round can click again, and the round with none
  // left closes it.
  for (int32_t left : {1, 0}) {
    SCOPED_TRACE(left);
    Answer(Area::Account, Action::Idle,
           R"("fastidle":)" + std::to_string(left) + R"(,"gain":{"currency":{"gold":5}})");
    ASSERT_TRUE(drv::click(At("FastCollect")));
    ASSERT_TRUE(Settle());
    // The count is taken over from the reply's fastidle member, and the popup's staying open
    // follows from it.
    EXPECT_EQ(AccountManager::Instance()->GetUserData().fastidleCount, left);
    EXPECT_EQ(Shown(), left > 0);
  }
  // One bag for each round: the collection that closes the popup shows its gain as well.
  EXPECT_EQ(Bags(), 2);
}

TEST_F(IdleRewardPopupTest, AnEmptyBagCannotBeCollected) {
  ASSERT_NE(Open(TimeSpan::from_hours(1), "{}"), nullptr);
  // Compared with the count after the tap, so requests made earlier do not disturb the check.
  const size_t before = game_.requests().size();
  // The result of the click is left unchecked because the button refuses it. The proof lies in
  // what follows: a button that is not interactable, no new request and a popup still on show.
  drv::click(At("Collect"));
  EXPECT_FALSE(Popup()->m_RewardButton.get()->interactable);
  EXPECT_EQ(game_.requests().size(), before);
  EXPECT_TRUE(Shown());
}

}  // namespace
}  // namespace idlerewardtest
