// The element popups through the UI driver against the loopback game server: the pool cards
// (open with the countdown to midnight, closed with the STAR price), a closed pool's refusals in
// order and its purchase with the flip on the manual clock, the choice told on every close and
// kept on the device, the re-selection on the faction refresh, and the element-choice draw
// (Water sends priceid 0 and factionid 4 and opens the result popup; a full inventory refuses).

#include "screens/gacha/GachaElementPopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/RecordingAccountUi.h"
#include "content/RequestFixture.h"
#include "content/gacha/GachaManager.h"
#include "core/TimeManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "screens/gacha/GachaResultPopup.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
using gametest::Action;
using gametest::Area;
using Texts = std::vector<std::string>;
namespace GachaStore = DataStorage::DATA_GACHA;

// Each test starts at noon with 500 STAR, 20 hero slots, pools 1 and 3 open and pools 2 and 4
// closed. The recording UIs keep what would have been shown, and a test plays the player's reply
// to a purchase question by calling the recorded `answer`.
class GachaElementPopupsTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    auto group = registrytest::MakeMinimalGroup();
    // The row is copied and the copy put in its place, so the prices below are not written into
    // the row object the group came with.
    auto basic =
        std::make_shared<TableData::TableData_Systembasic>(*group->SystemBasicTable->List.front());
    basic->BUY_PROPERTY_PRICE = 300;
    // In seconds: 1800 / 60 gives the "30" that the refusal toast carries, and 23:50, 600 seconds
    // before midnight, falls inside the limit.
    basic->BUY_PROPERTY_LIMIT = 1800;
    group->SystemBasicTable->List.front() = basic;
    // Two rows that differ only in Index (31 and 32), so that the draw popup has to settle on the
    // first of them.
    for (int32_t i = 0; i < 2; ++i) {
      auto row = registrytest::AddRow(group->GachaTable);
      row->Index = 31 + i;
      row->Category = 4;
      row->GachaCount = 1;
      row->FactionType = "Select";
    }
    // The hero that the draw's reply names; its faction is the element chosen in that test.
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->Index = 1;
    unit->ID = 1401;
    unit->FactionID = 4;
    unit->INITGrade = 2;
    unit->Enable = true;
    unit->UnitType = "HERO";
    ASSERT_TRUE(TableManager::Init(group).ok());
    wallet->star = 500;
    // Hands out the fixture's own wallet, so a test changes the balance by writing `wallet->star`.
    // The lambda holds `this`, which is why TearDown has to remove it.
    RewardEnvironment::Wallet = [this] { return wallet; };
    rewardUi = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewardUi);
    accountUi = std::make_shared<RecordingAccountUi>();
    AccountManager::SetUi(accountUi);
    AccountManager::Instance()->UpdateHeroSlot(20);
    // The chosen element is kept on the device and would carry over from one test to the next, so
    // it is cleared here and again in TearDown.
    GachaStore::ClearCurrentProperty();
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    PopupTemplates::RegisterCommonPopups();
    GachaResultPopup::Register();
    GachaSelectPopup::Register();
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T12:00:00"));
    // Comes last because it already talks to the game server, and the login, tables and UIs have
    // to be in place by then.
    Enter("[true,false,true,false]");
  }
  void TearDown() override {
    GuiManager::ClearAll();
    // The event is static and the tests add handlers that refer to a local vector, so none may be
    // left for the next test.
    GachaSelectPopup::OnSelectEvent.clear();
    RewardEnvironment::Wallet = nullptr;
    RewardEnvironment::SetUi(nullptr);
    AccountManager::SetUi(nullptr);
    GachaStore::ClearCurrentProperty();
    RequestTestOn::TearDown();
  }
  // Makes the server report which pools are open. The flags are in element order starting at 1:
  // "[true,false,true,false]" leaves elements 2 and 4 closed.
  void Enter(const std::string& pools) {
    Answer(Area::Gacha, Action::Enter, R"("accgacha":0,"pools":)" + pools);
    GachaManager::Instance()->Send_EnterGacha(nullptr);
    Done();
  }
  // Opens the popup with `element` (1 to 4) as the current choice and runs one frame, so that the
  // cards' texts are up to date when a test reads them.
  GachaSelectPopup* OpenSelect(int32_t element) {
    auto* popup =
        GuiManager::Instance()->Show<GachaSelectPopup>(GuiManager::ELayerType::Front, true);
    if (popup) popup->InitializePopup(element);
    world().tick();
    return popup;
  }
  // One flag per card in card order, so the entry at position i belongs to element i + 1.
  static std::vector<bool> Marks(const GachaSelectPopup& popup) {
    std::vector<bool> out;
    for (const auto& card : popup.m_liPropertyCard)
      out.push_back(card->m_SelectEffect->active_self());
    return out;
  }
  // Gives "" both when no toast exists and when it is hidden, so a case that expects no toast can
  // compare with an empty key.
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->object().active_in_hierarchy() ? toast->m_ViewText->key : "";
  }
  // Counts by path because the server's list also holds requests made by the fixture, such as the
  // one from Enter.
  size_t Sent(const char* path) const {
    size_t n = 0;
    for (const auto& r : game_.requests()) n += r.path == path;
    return n;
  }

  Shared<ZKShare::Define::SCurrency> wallet = std::make_shared<ZKShare::Define::SCurrency>();
  std::shared_ptr<RecordingRewardUi> rewardUi;
  std::shared_ptr<RecordingAccountUi> accountUi;
};

TEST_F(GachaElementPopupsTest, OpenPoolsCountDownToMidnightAndClosedOnesShowTheirStarPrice) {
  GachaSelectPopup* popup = OpenSelect(3);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Marks(*popup), (std::vector<bool>{false, false, true, false}));
  // The clock may move on between setting the time and reading the label, so up to ten seconds of
  // drift from 12:00:00 are accepted.
  const std::regex clock("(11:59:5[0-9]|12:00:00)");
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    GachaLimitCard& card = *popup->m_liPropertyCard[static_cast<size_t>(i)];
    const bool open = i % 2 == 0;
    EXPECT_EQ(card.m_bIsBuy, open);
    if (open) EXPECT_EQ(card.m_LimitIcon->GetImageName(), "Time1");
    const std::string shown = card.m_LimitAmount->GetText();
    if (open)
      EXPECT_TRUE(std::regex_match(shown, clock)) << shown;
    else
      EXPECT_EQ(shown, "300");
    // The colour table is indexed by element and not by card, hence the + 1: the first card takes
    // entry 1.
    EXPECT_EQ(card.m_PropertyName->localizeTarget->color(),
              GachaElementColors::kDefault[static_cast<size_t>(i + 1)]);
  }
  // An hour before midnight the countdown shows the hours of the day.
  TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T23:00:00"));
  world().tick();
  const std::string shown = popup->m_liPropertyCard[0]->m_LimitAmount->GetText();
  EXPECT_TRUE(shown == "01:00:00" || shown == "00:59:59") << shown;
}

TEST_F(GachaElementPopupsTest, AClosedPoolIsRefusedNearMidnightThenWithoutStarElseAsksToBuy) {
  struct Case {
    const char* what;
    const char* now;
    int64_t star;
    const char* toast;
    bool notEnough, asks;
  };
  // The STAR amounts sit on both sides of the price of 300: 299 is refused and exactly 300 is
  // enough. The second row breaks both rules at once and so fixes the order of the checks.
  const Case cases[] = {
      {"10 minutes before midnight", "2024-03-01T23:50:00", 500, "ui_localize_gacha_buylimittime",
       false, false},
      {"near midnight and short of STAR: the limit first", "2024-03-01T23:50:00", 10,
       "ui_localize_gacha_buylimittime", false, false},
      {"short of STAR", "2024-03-01T12:00:00", 299, "", true, false},
      {"enough STAR", "2024-03-01T12:00:00", 300, "", false, true},
  };
  GachaSelectPopup* popup = OpenSelect(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(c.now));
    wallet->star = c.star;
    rewardUi->shown.clear();
    accountUi->shown.clear();
    // Takes down the toast of the case before. Without this the third case, which expects none,
    // would still find the key from the second.
    GuiManager::Instance()->Show<ToastMessagePopup>(GuiManager::ELayerType::Front, false);
    ASSERT_TRUE(drv::click(&popup->m_liPropertyCard[1]->object()));
    EXPECT_EQ(ToastKey(), c.toast);
    if (*c.toast) {
      auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
      ASSERT_NE(toast, nullptr);
      EXPECT_EQ(toast->m_ViewText->paramList, (Texts{"30"}));
    }
    // The two outcomes go to different UIs: a shortage of STAR appears in the reward UI, the
    // purchase question in the account UI.
    EXPECT_EQ(rewardUi->shown.size(), c.notEnough ? 1u : 0u);
    ASSERT_EQ(accountUi->shown.size(), c.asks ? 1u : 0u);
    if (c.asks) {
      EXPECT_EQ(accountUi->shown[0].currency, ZKShare::Define::Currency::STAR);
      EXPECT_EQ(accountUi->shown[0].amount, 300);
      accountUi->shown[0].answer(false);  // no: nothing is sent
    }
    EXPECT_EQ(Sent("/Gacha/BuyFactionPool"), 0u);
  }
}

TEST_F(GachaElementPopupsTest, ABoughtPoolFlipsOpenOnTheManualClockAndBecomesTheChoice) {
  GachaSelectPopup* popup = OpenSelect(1);
  std::vector<int32_t> told;
  GachaSelectPopup::OnSelectEvent.add([&told](int32_t e) { told.push_back(e); });
  GachaLimitCard& wind = *popup->m_liPropertyCard[1];
  ASSERT_TRUE(drv::click(&wind.object()));
  ASSERT_EQ(accountUi->shown.size(), 1u);
  // The tap only brought up the question; the request goes out when it is answered with yes, so
  // the reply has to be ready before that.
  Answer(Area::Gacha, Action::BuyFactionPool, R"("factionid":2)");
  accountUi->shown[0].answer(true);
  Done();
  const auto sent = game_.requests();
  EXPECT_EQ(sent.back().path, "/Gacha/BuyFactionPool");
  EXPECT_EQ(sent.back().fields,
            (gametest::Fields{{"factionid", "2"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_TRUE(GachaManager::Instance()->IsBuyFaction(2));
  ASSERT_TRUE(wind.m_bIsPlayingAnimation);
  // A tap during the flip does nothing.
  accountUi->shown.clear();
  ASSERT_TRUE(drv::click(&wind.object()));
  EXPECT_TRUE(accountUi->shown.empty());
  float highest = 0;
  int32_t frames = 0;
  // Each pass is one frame. The angle climbs to 90 and falls back to 0, so an angle below 90
  // occurs in both halves; `highest` tells them apart, and the old choice 1 must stand only during
  // the climb. The cap of 40 frames ends the loop if the flip never finishes.
  while (wind.m_bIsPlayingAnimation && frames < 40) {
    // The pool is chosen at the turn, not before.
    if (wind.FlipAngle() < 90.0f && highest < 90.0f) EXPECT_EQ(popup->m_nSelectProperty, 1);
    world().tick();
    ++frames;
    highest = std::max(highest, wind.FlipAngle());
  }
  // Compared exactly: some frame has to show the card at precisely 90 degrees, neither stepping
  // over it nor turning back early.
  EXPECT_EQ(highest, 90.0f);
  EXPECT_LE(frames, 20);
  EXPECT_EQ(wind.FlipAngle(), 0.0f);
  EXPECT_TRUE(wind.m_bIsBuy);
  EXPECT_EQ(popup->m_nSelectProperty, 2);
  EXPECT_EQ(Marks(*popup), (std::vector<bool>{false, true, false, false}));
  popup->OnExit();
  // A single entry: choosing the pool during the flip told nobody, only leaving the popup did.
  EXPECT_EQ(told, (std::vector<int32_t>{2}));
  EXPECT_EQ(GachaStore::GetCurrentProperty(), PropertyType::Wind);
}

TEST_F(GachaElementPopupsTest, ClosingTellsTheChoiceEvenUnchangedAndTheRefreshReselects) {
  std::vector<int32_t> told;
  GachaSelectPopup::OnSelectEvent.add([&told](int32_t e) { told.push_back(e); });
  GachaSelectPopup* popup = OpenSelect(3);
  ASSERT_TRUE(drv::click("Front/GachaSelectPopup/Frame/Close"));
  // No card was tapped, so the 3 is the element the popup was opened with.
  EXPECT_EQ(told, (std::vector<int32_t>{3}));
  EXPECT_EQ(GachaStore::GetCurrentProperty(), PropertyType::Natrue);
  EXPECT_FALSE(drv::visible("Front/GachaSelectPopup"));

  // An open pool's tap chooses it; the faction refresh chooses the first open (or stored) pool.
  popup = OpenSelect(3);
  ASSERT_TRUE(drv::click(&popup->m_liPropertyCard[0]->object()));
  EXPECT_EQ(popup->m_nSelectProperty, 1);
  EXPECT_EQ(Marks(*popup), (std::vector<bool>{true, false, false, false}));
  // Cleared so that no stored choice can decide the refresh; what remains is the first open pool,
  // which is 1 with these flags.
  GachaStore::ClearCurrentProperty();
  GachaManager::OnUpdateFactionEvent.raise();
  EXPECT_EQ(popup->m_nSelectProperty, GachaManager::Instance()->GetFirstIndexIsBuyFaction());
  // A hidden popup no longer listens.
  popup->OnExit();
  // Pool 3 is open, so a popup still listening would switch to it. The choice staying at 1 shows
  // that leaving removed the handler.
  GachaLimitCard::OnClickEvent.raise(3);
  EXPECT_EQ(popup->m_nSelectProperty, 1);
}

TEST_F(GachaElementPopupsTest,
       TheElementChoiceDrawSendsTheChosenElementForNoPriceAndOpensTheResult) {
  auto* popup =
      GuiManager::Instance()->Show<GachaPropertyPopup>(GuiManager::ELayerType::Front, true);
  ASSERT_NE(popup, nullptr);
  popup->InitializePopup();
  EXPECT_EQ(popup->m_GachaInfo.Index, 31);  // the first "Select" row
  // Pool 4 is closed in this fixture, yet the tap chooses it at once: this popup does not ask for
  // the pool to be bought.
  ASSERT_TRUE(drv::click(&popup->m_liPropertyCard[3]->object()));
  EXPECT_EQ(popup->m_nSelectProperty, 4);
  std::vector<bool> marks;
  for (const auto& card : popup->m_liPropertyCard)
    marks.push_back(card->m_SelectEffect->active_self());
  EXPECT_EQ(marks, (std::vector<bool>{false, false, false, true}));

  // A full hero inventory refuses.
  AccountManager::Instance()->UpdateHeroSlot(0);
  ASSERT_TRUE(drv::click("Front/GachaPropertyPopup/Frame/Confirm"));
  EXPECT_EQ(Sent("/Gacha/Buy"), 0u);
  EXPECT_FALSE(accountUi->shown.empty());
  AccountManager::Instance()->UpdateHeroSlot(20);

  Answer(Area::Gacha, Action::Buy, R"("oldaccgacha":0,"newaccgacha":0,"buyresult":"1401")");
  ASSERT_TRUE(drv::click("Front/GachaPropertyPopup/Frame/Confirm"));
  Done();
  const auto sent = game_.requests();
  ASSERT_EQ(Sent("/Gacha/Buy"), 1u);
  for (const auto& r : sent) {
    // Finds the draw by its path instead of taking the last request, so other requests in the list
    // do not matter.
    if (r.path != "/Gacha/Buy") continue;
    EXPECT_EQ(r.fields, (gametest::Fields{{"gachaid", "31"},
                                          {"priceid", "0"},
                                          {"factionid", "4"},
                                          {"token", std::string(nettest::kToken)}}));
  }
  EXPECT_FALSE(drv::visible("Front/GachaPropertyPopup"));
  auto* result = GuiManager::Instance()->Find<GachaResultPopup>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->m_bIsProperty);
  // The id from the reply's "buyresult" has reached the first result card.
  EXPECT_EQ(result->m_liGachaCard[0]->GetIndex(), 1401);
}

}  // namespace
