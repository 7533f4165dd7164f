// The lobby against the loopback game server: the fast idle button offers the next use in the
// idle buy box at the price of its use number, a confirmation claims it (Account/Idle) and
// applies the reply, and the box opens again for the use after it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/RecordingAccountUi.h"
#include "battle/presentation/AudioManager.h"
#include "battle/presentation/AudioTheme.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/lobby/LobbyDecorations.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/shop/BuyConfirmPopup.h"
#include "support/AudioClips.h"
#include "support/ClipFixtures.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/StageTables.h"
#include "ui/service/RedDotBase.h"
#include "ui/service/RedDotManager.h"
#include "ui/widgets/MenuSpread.h"
#include "ui/widgets/TopMenuBase.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;

// One value for three places: saved as the client's table digest, set on the server, and written
// into each reply by Answer. They have to stay equal for the client to see its tables as current.
constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";
constexpr const char* kFastIdle = "Front/MainUserWindow/MainButtonWindow/Bottom/Campain/FastIdle";
// This path and the next end in a slash because a child's name is appended to them; kFastIdle is a
// button's whole path.
constexpr const char* kBox = "Front/BuyConfirmPopup_IdleReward/Frame/";
constexpr const char* kQuestion = "Front/ConfirmPopup/Frame/";

// The cases fit row = 3 + vipBonus - usesLeft + 1, with three uses a day before the bonus. One use
// left with a bonus of 2 means four of five are spent, so the next is the fifth; four left with a
// bonus of 1 means none is spent, so it is the first.
TEST(FastIdleUseNumber, TheRowIsTheUseNumberOfTheNextUse) {
  struct Case {
    int32_t usesLeft, vipBonus, row;
  } cases[] = {{3, 0, 1}, {3, 1, 2}, {1, 0, 3}, {1, 2, 5}, {4, 1, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(FastIdleUseNumber(c.usesLeft, c.vipBonus), c.row) << c.usesLeft << " " << c.vipBonus;
  }
}

// Runs the account manager and the lobby window against the loopback server, with the reward
// windows replaced by a recorder. Hooks and recorder are static settings and are taken out again
// in TearDown, since they refer to this fixture.
class LobbyServerTest : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    // Five rows, as many as the use number reaches with a bonus of 2. The price is 100 times the
    // index, so the price shown in the box tells which row was picked.
    for (int32_t index = 1; index <= 5; ++index) {
      auto row = registrytest::AddRow(group->FastIdleTable);
      row->Index = index;
      row->FastIdleCash = 100 * index;
    }
    uitest::AddTopMenuRows(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    DataStorage::DATA_PLAYINFO::SaveBalanceMD5(kDigest);
    game_.set_table_digest(kDigest);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    MainUserWindow::Register();
    rewards_ = std::make_shared<RecordingRewardUi>();
    // The recorder notes each reward window instead of showing it, and a test closes one by
    // calling its exit.
    RewardEnvironment::SetUi(rewards_);
    // 1000 stars pay for any row of the table, so a purchase falls short only where a test lowers
    // the balance.
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"tok-9","now":"2024-03-01T12:00:00","currency":{"star":1000},
            "basic":{"playerid":7,"nickname":"Lobby","level":3}})"));
    // Reads the member at each call, so a test can change vipBonus after SetUp and have it count.
    AccountEnvironment::GetFastIdleAddCount = [this] { return vipBonus; };
    // Purchases look at the account's own currency object, so a balance written there by a test is
    // the one they see.
    RewardEnvironment::Wallet = [] { return AccountManager::Instance()->GetCurrency(); };
    // Shown after the tables, the registration, the account data and the hooks are in place, as
    // the window draws on them.
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
  }
  void TearDown() override {
    AccountEnvironment::GetFastIdleAddCount = nullptr;
    RewardEnvironment::Wallet = nullptr;
    RewardEnvironment::SetUi(nullptr);
    GuiManager::ClearAll();
    NetTest::TearDown();
  }
  // members is the inside of a JSON object without its braces: "newmail":true becomes an object
  // with result 0, the digest and newmail. It must not be empty, or the comma before it would
  // leave invalid JSON.
  void Answer(Area area, Action action, const std::string& members) {
    game_.answer(area, action,
                 gametest::Reply(200, "{\"result\":0,\"table\":\"" + std::string(kDigest) + "\"," +
                                          members + "}"));
  }
  static bool BoxShown() {
    return GuiManager::Instance()->IsShowExistGUI<BuyConfirmPopup_IdleReward>();
  }
  // Counts over the whole test, since nothing resets the server's list: a second claim is expected
  // as 2, and an unchanged number means that no new claim was sent.
  int IdleRequests() const {
    int n = 0;
    for (const auto& got : game_.requests())
      n += got.path.find("/Account/Idle") != std::string::npos;
    return n;
  }
  // Looks the dot up on each call and does not check that it was found, so the lobby window has to
  // be up.
  RedDotBase* FastIdleDot() const {
    return drv::find(std::string(kFastIdle) + "/RedDot")->get_component<RedDotBase>();
  }

  // Built on server_ from the base class, which is constructed before any member here.
  gametest::LoopbackGameServer game_{server_};
  std::shared_ptr<RecordingRewardUi> rewards_;
  MainUserWindow* lobby = nullptr;
  int32_t vipBonus = 1;
};

TEST_F(LobbyServerTest, TheFastIdleButtonOffersTheNextUseAndAConfirmationClaimsIt) {
  AccountManager::Instance()->UpdateFastIdleCount(3);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  EXPECT_TRUE(FastIdleDot()->IsDotShown());

  // Three uses left with one VIP use more: the second use, priced by row 2.
  ASSERT_TRUE(drv::click(kFastIdle));
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(drv::text_of(std::string(kBox) + "Price"), "200");

  // Prepared before the press, so the answer is ready when the claim arrives. It leaves two uses,
  // one fewer than before.
  Answer(Area::Account, Action::Idle,
         R"("lastidle":"2024-03-01T12:00:00","fastidle":2,"gain":{"currency":{"gold":50}})");
  ASSERT_TRUE(drv::click(std::string(kBox) + "Confirm"));
  // A priced use asks once more before it is claimed.
  ASSERT_TRUE(Settle());
  // The first confirmation sends nothing; the claim goes out with the one in the question box.
  EXPECT_EQ(IdleRequests(), 0);
  ASSERT_TRUE(drv::click(std::string(kQuestion) + "Confirm"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(IdleRequests(), 1);
  // The count is taken from the reply's fastidle.
  EXPECT_EQ(AccountManager::Instance()->GetUserData().fastidleCount, 2);
  std::vector<RecordingRewardUi::Shown*> bags;
  // The recorder lists windows of every kind, so the reward bags are picked out before they are
  // counted.
  for (auto& shown : rewards_->shown) {
    if (shown.kind == RecordingRewardUi::Kind::RewardBag) bags.push_back(&shown);
  }
  ASSERT_EQ(bags.size(), 1u);

  // Closing the reward offers the use after it.
  EXPECT_FALSE(BoxShown());
  // Stands for the player closing the reward; the box must not come back before this.
  bags[0]->exit();
  ASSERT_TRUE(BoxShown());
  // Two uses left with a bonus of 1 give 3 + 1 - 2 + 1 = 3, the row priced at 300.
  EXPECT_EQ(drv::text_of(std::string(kBox) + "Price"), "300");

  // Not enough stars for a use: the notice instead of a claim.
  ASSERT_TRUE(drv::click(std::string(kBox) + "Cancel"));
  // Written straight into the account, with no request: 100 stars against the 300 asked.
  AccountManager::Instance()->GetCurrency()->star = 100;
  ASSERT_TRUE(drv::click(kFastIdle));
  ASSERT_TRUE(drv::click(std::string(kBox) + "Confirm"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(IdleRequests(), 1);
  EXPECT_FALSE(BoxShown());
  // The box opens even with too few stars, as the balance matters only on confirmation.
  ASSERT_TRUE(drv::click(kFastIdle));

  // Cancelling claims nothing.
  ASSERT_TRUE(drv::click(std::string(kBox) + "Cancel"));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(IdleRequests(), 1);
}

TEST_F(LobbyServerTest, NewsOfNewMailShowsTheCollapsedBarsSummaryDotAndTheMailBadge) {
  // The fixture leaves the red dots uninitialised, so this test does it before the menu is set up.
  RedDotManager::Instance()->Initialize();
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  const std::string bar = "Front/MainUserWindow/MainButtonWindow/Top/TopMenuRight";
  TopMenuBase* right =
      lobby->m_MainButtonWindow->m_TopMenuContorller->GetMenu(TopMenuPosition::RIGHT);
  ASSERT_FALSE(right->m_MenuSpread->IsShowing());
  EXPECT_FALSE(drv::visible(bar + "/RedDot"));

  Answer(Area::Account, Action::New, R"("newmail":true)");
  // No callback is passed, so the dots can change only through what the account manager does with
  // the reply.
  AccountManager::Instance()->Send_AccountNew(nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(drv::visible(bar + "/RedDot"));

  // Spread out, the post button shows with its badge and the summary dot goes.
  right->m_MenuSpread->Refresh(true, false);
  EXPECT_FALSE(drv::visible(bar + "/RedDot"));
  TopMenuChild* post = right->m_liChildMenu[1].get();
  // Guards the fixed index: if the order of the menu rows changes, the test stops here instead of
  // reading another button's badge.
  ASSERT_EQ(post->MenuType, TopMenuType::POST);
  RedDotBase* badge = post->m_cTopMenuCache->GetRedDotComponent();
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->IsDotShown());
  // The neighbouring button stays without a dot, so the mail lights its own badge and not the
  // whole bar.
  EXPECT_FALSE(right->m_liChildMenu[2]->m_cTopMenuCache->GetRedDotComponent()->IsDotShown());
}

TEST_F(LobbyServerTest, TheChestPreviewsTheIdleRewardAndOpensItsPopup) {
  auto accountUi = std::make_shared<RecordingAccountUi>();
  // The account's UI is static and the fixture's TearDown does not reset it, so the test does so
  // at its end.
  AccountManager::SetUi(accountUi);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  Answer(Area::Account, Action::PreviewIdle, R"("gain":{"currency":{"gold":70}})");
  ASSERT_TRUE(drv::click("Front/MainUserWindow/MainButtonWindow/Bottom/Campain/IdleReward"));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(accountUi->shown.size(), 1u);
  EXPECT_EQ(accountUi->shown[0].kind, RecordingAccountUi::Kind::IdleReward);
  ASSERT_NE(accountUi->shown[0].rewards, nullptr);
  EXPECT_EQ(IdleRequests(), 0);  // a preview claims nothing
  AccountManager::SetUi(nullptr);
}

TEST_F(LobbyServerTest, NoUsesLeftOffersNothingAndANegativeCountFetchesTheAccount) {
  AccountManager::Instance()->UpdateFastIdleCount(0);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);
  EXPECT_FALSE(FastIdleDot()->IsDotShown());
  ASSERT_TRUE(drv::click(kFastIdle));
  EXPECT_FALSE(BoxShown());
  ASSERT_TRUE(Settle());
  // Checked after the traffic has settled, so a late request would be caught too.
  EXPECT_TRUE(game_.requests().empty());

  // A negative count is not the same as none left: the press opens no box, but asks the server for
  // the account.
  AccountManager::Instance()->UpdateFastIdleCount(-1);
  ASSERT_TRUE(drv::click(kFastIdle));
  EXPECT_FALSE(BoxShown());
  // Waits just for the request to arrive, since no answer was prepared for it. The list was empty
  // until now, so its first entry is the one this press caused.
  ASSERT_TRUE(Pump([this] { return !game_.requests().empty(); }));
  EXPECT_NE(game_.requests().front().path.find("/Account/First"), std::string::npos);
}

TEST_F(LobbyServerTest, TheLobbyPlaysItsMusicAndItsChestFollowsTheIdleClaims) {
  // The lobby's music next to the UI sounds, and a claim 65 minutes before the server's now.
  std::vector<std::pair<TrackPlayType, AudioManager::Clip>> clips{
      {TrackPlayType::BGM, testsupport::MakeClip(DefineAudio::GetBGM(), 60.0f)}};
  // Taken from the enum's members, so a newly added button sound gets its clip without a change
  // here.
  for (const auto& m : engine::enum_table<ButtonSound>().members()) {
    if (m.value != ButtonSound::None)
      clips.emplace_back(TrackPlayType::SFX, testsupport::MakeClip(std::string(m.name), 0.1f));
  }
  AudioManager* audio = AudioManager::Instance();
  audio->PrepareClipGroups(clips);
  // Cleared before the window is shown again, so the music entry found below comes from that
  // showing.
  engine::AudioLog::clear();
  // A second login in place of the fixture's, now with a claim time: 10:55 to 12:00 is the 65
  // minutes. It names no fast idle count, which is why that is set separately.
  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"token":"tok-9","now":"2024-03-01T12:00:00","currency":{"star":1000},
          "lastidle":"2024-03-01T10:55:00","basic":{"playerid":7,"nickname":"Lobby","level":3}})"));
  AccountManager::Instance()->UpdateFastIdleCount(3);
  // The window from SetUp came up before the music clip and the claim time existed, so it is
  // hidden and shown afresh.
  GuiManager::Instance()->Hide("MainUserWindow");
  lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(lobby, nullptr);
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), false);

  EXPECT_TRUE(audio->IsPlaying(TrackPlayType::BGM, DefineAudio::GetBGM()));
  const auto entries = engine::AudioLog::entries();  // a copy: the entry is read after the loop
  const engine::AudioLogEntry* music = nullptr;
  for (const engine::AudioLogEntry& e : entries) {
    if (e.clip_name() == DefineAudio::GetBGM()) music = &e;
  }
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->loop);
  // The music track takes every clip at three quarters of the volume asked for.
  EXPECT_FLOAT_EQ(music->volume,
                  MainUserWindow::kMusicVolume * 0.75f * audio->GetSoundVolume(TrackPlayType::BGM));

  // 65 minutes since the claim: the chest of the hour.
  const std::string chest = "Front/MainUserWindow/MainButtonWindow/Bottom/Campain/IdleReward/Box";
  // Collects every visible box instead of testing the expected one, so two boxes shown together
  // would fail as well.
  const auto shownBoxes = [&] {
    std::vector<int> shown;
    for (int stage = 0; stage < static_cast<int>(TreasureboxGroup::kStages); ++stage) {
      if (drv::visible(chest + std::to_string(stage))) shown.push_back(stage);
    }
    return shown;
  };
  // Stages count from zero, so 65 minutes gives the third box.
  EXPECT_EQ(shownBoxes(), std::vector<int>{2});

  // A fast idle claim leaves the claim time: the chest stays.
  ASSERT_TRUE(drv::click(kFastIdle));
  // The reply does carry a lastidle of 12:00; the check after it shows that a fast claim does not
  // move the chest's start.
  Answer(Area::Account, Action::Idle,
         R"("lastidle":"2024-03-01T12:00:00","fastidle":2,"gain":{"currency":{"gold":50}})");
  ASSERT_TRUE(drv::click(std::string(kBox) + "Confirm"));
  ASSERT_TRUE(drv::click(std::string(kQuestion) + "Confirm"));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(IdleRequests(), 1);
  EXPECT_EQ(shownBoxes(), std::vector<int>{2});

  // The idle reward's own claim restarts the count: the first chest.
  Answer(Area::Account, Action::Idle,
         R"("lastidle":"2024-03-01T12:00:00","fastidle":2,"gain":{"currency":{"gold":50}})");
  // False makes this the ordinary claim. The same reply now counts: from a lastidle of 12:00 to a
  // now of 12:00 no time has passed, so the chest falls back to box 0.
  AccountManager::Instance()->Send_AccountIdle(false, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(IdleRequests(), 2);
  EXPECT_EQ(shownBoxes(), std::vector<int>{0});
}

}  // namespace
