// The hero draw through the UI driver against the loopback game server: the price a summon button
// chooses and the order of its refusals, the purchase and its reply opening the result popup, the
// ten-card entrance at the sample skeleton's bones, back refused while cards are closed, open-all
// and skip (grades 1 and 2 at once with one item and one rare sound, then grade 3 and the epic
// presentation one after the other), the card sounds, the auto-dismiss reward, the review prompt
// and the after-draw tutorial, the retry into the same popup, and an element-choice card that
// opens without its hidden skeleton.

#include "screens/gacha/GachaResultPopup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "account/RecordingAccountUi.h"
#include "battle/skills/fx/ParticleBase.h"
#include "content/RequestFixture.h"
#include "content/gacha/GachaManager.h"
#include "content/gacha/GachaRows.h"
#include "content/heroes/HeroManager.h"
#include "content/items/ItemManager.h"
#include "core/TimeManager.h"
#include "engine/anim/skeleton.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "screens/heroes/ui/HeroManagePopup.h"
#include "screens/items/RewardPopup.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/SystemTables.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/popups/ServicePopups.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace Record = DataStorage::DATA_PLAYRECORD;
using gametest::Action;
using gametest::Area;
using Texts = std::vector<std::string>;
using Row = TableData::TableData_Gacha;

// The trailing slash lets a test append a child's name, as in kPopup + "Open"; the popup itself is
// addressed without it, as "Front/GachaResultPopup".
constexpr const char* kPopup = "Front/GachaResultPopup/";
// Units 1001 to 1004 of grades 1 to 4 (1004 epic), 1005 grade 1 auto-dismissed.
constexpr int32_t kSlime = 1001, kRare = 1002, kGrade3 = 1003, kEpic = 1004, kDismissed = 1005;

// Reads the whole skeleton file into memory and parses it once it is text. A file that fails to
// parse records a test failure but doesn't stop the test, and the caller then gets null, so a null
// result here means the sample data was not found or not readable as a skeleton.
std::shared_ptr<const engine::anim::SkeletonData> SampleSkeleton() {
  std::ifstream in(std::string(ZK_SAMPLE_DIR) +
                   "/Bundles/arts/ui_01/GachaResult_SkeletonData.asset.skel");
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = engine::anim::parse_skeleton(text.str());
  EXPECT_TRUE(parsed.ok());
  return parsed.ok() ? std::make_shared<const engine::anim::SkeletonData>(std::move(*parsed))
                     : nullptr;
}

using gachatest::GachaRow;

// Fixture for the hero draw: a logged-in account, five hero units, 500 gold, five of item 901,
// recorders in place of the reward and account notices, and hooks that write into `trace`. Tests
// open the popup directly through Open, or tap a price button from Button and let the loopback
// server answer the buy.
class GachaDrawTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    LogInWithSlots(20, false);
    auto group = registrytest::MakeMinimalGroup();
    struct Unit {
      int32_t id, grade;
    };
    int32_t index = 1;
    for (const Unit& u :
         {Unit{kSlime, 1}, Unit{kRare, 2}, Unit{kGrade3, 3}, Unit{kEpic, 4}, Unit{kDismissed, 1}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = index++;
      row->ID = u.id;
      row->FactionID = 1;
      row->INITGrade = u.grade;
      row->Enable = true;
      row->UnitType = "HERO";
      auto voice = registrytest::AddRow(group->VoiceTable);
      voice->UnitID = u.id;
      voice->Key = "GET";
      voice->Valuse = "v" + std::to_string(u.id) + "_get";
    }
    // The values the expectations are worked from: each auto-dismissed hero is worth 10 gold, so
    // two of them give 20; the first review prompt needs a count of 2 and a later one a count of
    // 4.
    for (auto [name, value] : {std::pair{"Dismiss.Slime.Rewards", "CURRENCY,GOLD,10"},
                               {"Review.FirstViewCount", "2"},
                               {"Review.TryViewCount", "4"}}) {
      auto row = registrytest::AddRow(group->ConfigTable);
      row->Name = name;
      row->Value = value;
    }
    auto item = registrytest::AddRow(group->ItemTable);
    item->Index = 901;
    item->Name = "item_901";
    // The row is copied and the copy put in its place, so whoever else holds the original shared
    // row doesn't see the changed limit. The limit is in seconds: 600 reads as "10" minutes in the
    // notice, and a tap 300 s before midnight falls inside it.
    auto basic =
        std::make_shared<TableData::TableData_Systembasic>(*group->SystemBasicTable->List.front());
    basic->BUY_GACHA_LIMIT = 600;
    group->SystemBasicTable->List.front() = basic;
    ASSERT_TRUE(TableManager::Init(group).ok());

    // The hook hands out the fixture's own wallet, so the gold set on the next line is what the
    // price buttons compare with. It captures `this` and has to be unset before the fixture goes
    // away.
    RewardEnvironment::Wallet = [this] { return wallet; };
    wallet->gold = 500;
    rewardUi = std::make_shared<RecordingRewardUi>();
    RewardEnvironment::SetUi(rewardUi);
    accountUi = std::make_shared<RecordingAccountUi>();
    AccountManager::SetUi(accountUi);
    ItemManager::Instance()->ImportItem(std::make_shared<ZKShare::Define::SItem>(901, 5));
    // Of the two grade-1 units just 1005 is on the list, so a draw holding both shows that the
    // dismissal goes by unit id and not by grade.
    GachaManager::Instance()->SetAutoDismiss({kDismissed});
    Record::Reset();

    engine::ui::InputSim::reset();
    GuiManager::Instance();
    // The clip names are built the same way as the voice table's values above, for example
    // "v1003_get"; a name that differed would leave the card's draw voice without a clip to play.
    std::vector<std::pair<TrackPlayType, AudioManager::Clip>> voices;
    for (int32_t id : {kSlime, kRare, kGrade3, kEpic, kDismissed})
      voices.emplace_back(TrackPlayType::VOICE,
                          testsupport::MakeClip("v" + std::to_string(id) + "_get", 0.1f));
    voices.emplace_back(TrackPlayType::SFX, testsupport::MakeClip("opencard", 0.1f));
    testsupport::PrepareUiSounds(voices);
    PopupTemplates::RegisterCommonPopups();
    ServicePopups::Register();
    RewardPopup::Register();
    GachaResultPopup::SkeletonSource = [] {
      // A function-local static: the file is parsed on the first request and later tests share the
      // same data. A null from a failed parse is kept in the same way and not tried again.
      static const std::shared_ptr<const engine::anim::SkeletonData> data = SampleSkeleton();
      return data;
    };
    GachaResultPopup::Register();
    GachaResultHooks::ChatLogined = [this] { return chatLogined; };
    GachaResultHooks::ChatLucky = [this](const std::string& nick, int32_t id) {
      trace.push_back("lucky " + nick + " " + std::to_string(id));
    };
    GachaResultHooks::BeginGachaEndTutorial = [this] { trace.push_back("tutorial"); };
    // Handlers are added to this event, not assigned, so TearDown has to clear it; otherwise the
    // handlers of finished tests would run too, with a dangling `this`.
    GachaResultPopup::OnExitEvent.add([this] { trace.push_back("exit"); });
    // One tick is 0.01 s. RunUntilOpen adds the same 0.01 per tick, so a change here has to be
    // made there too, or its limits would no longer be seconds.
    time_->set_step(0.01);
  }
  // The windows are cleared first, while the hooks they may call still point to a living fixture.
  // The hooks, the wallet source and the recorders are static state, so they are unset before the
  // base fixture is torn down.
  void TearDown() override {
    GuiManager::ClearAll();
    GachaResultPopup::SkeletonSource = nullptr;
    GachaResultHooks::ChatLogined = nullptr;
    GachaResultHooks::ChatLucky = nullptr;
    GachaResultHooks::BeginGachaEndTutorial = nullptr;
    GachaResultPopup::OnExitEvent.clear();
    RewardEnvironment::Wallet = nullptr;
    RewardEnvironment::SetUi(nullptr);
    AccountManager::SetUi(nullptr);
    Record::Reset();
    RequestTestOn::TearDown();
  }
  // Logs in and feeds the account a normal login reply with the given hero slots and old-user
  // flag. Tests call it again in the middle of a run to change those two values; the reply's 500
  // gold matches the fixture's wallet and its nickname is the one the lucky broadcast shows.
  void LogInWithSlots(int32_t slots, bool olduser) {
    contenttest::LogIn(game_);
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":")" + std::string(nettest::kToken) +
            R"(","now":"2024-03-01T12:00:00","currency":{"gold":500},"heroslot":)" +
            std::to_string(slots) + R"(,"olduser":)" + (olduser ? "true" : "false") +
            R"(,"lastidle":"2024-03-01T10:00:00","basic":{"playerid":7,"nickname":"Nick"}})"));
  }
  // The popup shown with these results, as a price button's draw of `row` opens it.
  GachaResultPopup* Open(const Texts& results, const GachaRow& row = {}, bool single = false) {
    // The result texts travel as the window's parameters, which GetParams returns later;
    // InitializeResult then takes the row and whether it was a single draw. Calling this again
    // while the popup exists is how the looping tests start a new draw.
    auto* popup = GuiManager::Instance()->Show<GachaResultPopup>(GuiManager::ELayerType::Front,
                                                                 true, results);
    if (popup) popup->InitializeResult(row.index, gachatest::MakeGachaRow(row), single, 0, false);
    return popup;
  }
  // A price button of the popup's, initialized with the row (single when it draws one).
  GachaPriceButton* Button(const GachaRow& row) {
    // Borrows the retry button of the result popup, opening one with a single closed card when
    // there is none. Tests that use it therefore start with a card count of 1 before any buy has
    // been answered.
    GachaResultPopup* popup = GuiManager::Instance()->Find<GachaResultPopup>();
    if (!popup) popup = Open({"1001"});
    GachaPriceButton* button = popup->m_RetryButton.get();
    // The kind is put back to gold before each initialization, because an unreadable price leaves
    // it untouched. Without this the button would still carry the kind of the case before.
    button->m_ePriceType = ZKShare::Define::Wealth::CURRENCY;
    button->m_eCurrencyType = ZKShare::Define::Currency::GOLD;
    button->InitializeButton(row.index, gachatest::MakeGachaRow(row), row.count == 1, 0);
    return button;
  }
  void Run(double seconds) { world().run_seconds(seconds); }
  // Runs until every card of the popup is open (at most `limit` seconds).
  void RunUntilOpen(GachaResultPopup& popup, double limit = 10.0) {
    // The card count holds the cards not yet open, so zero ends the run. Reaching the limit is not
    // reported, so callers check the count or the buttons afterwards; a small limit also serves to
    // run a bounded stretch of time.
    for (double t = 0; t < limit && popup.m_nCardCount > 0; t += 0.01) world().tick();
  }
  // One value for each place in use, in place order; unused places are skipped, so the list can be
  // shorter than ten. A card still playing its opening reads false even if it already counts as
  // open.
  static std::vector<bool> OpenCards(const GachaResultPopup& popup) {
    std::vector<bool> out;
    for (const auto& card : popup.m_liGachaCard)
      if (card->object().active_self())
        out.push_back(card->IsOpen() && !card->IsPlayingAnimation());
    return out;
  }
  // Takes the sounds since the last call and empties the log. The whole log goes, stop entries
  // included, so a test that wants the stopped clips has to read them before calling this.
  static Texts Heard() {
    Texts out = testsupport::HeardClips();
    engine::AudioLog::clear();
    return out;
  }
  // A toast that exists but is hidden gives the empty string, the same as no toast, so a key left
  // over from an earlier notice is not mistaken for a new one.
  static std::string ToastKey() {
    auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
    return toast && toast->object().active_in_hierarchy() ? toast->m_ViewText->key : "";
  }
  // Counts the purchases over all requests of the test so far, not since the last call: after a
  // buy and a retry it gives 2.
  size_t Buys() const {
    size_t n = 0;
    for (const auto& r : game_.requests()) n += r.path == "/Gacha/Buy";
    return n;
  }
  // Prepares the server's reply to a buy, so it is called before the tap that sends it. The
  // results are one text with ";" between the cards: "1003;1003;1001" gives three.
  void AnswerBuy(const std::string& results) {
    Answer(Area::Gacha, Action::Buy,
           R"("oldaccgacha":0,"newaccgacha":0,"buyresult":")" + results + "\"");
  }

  Shared<ZKShare::Define::SCurrency> wallet = std::make_shared<ZKShare::Define::SCurrency>();
  std::shared_ptr<RecordingRewardUi> rewardUi;
  std::shared_ptr<RecordingAccountUi> accountUi;
  bool chatLogined = true;
  // Hook calls in the order they happen, so one comparison checks both that a step ran and that it
  // came before or after another, for example {"tutorial", "exit"}.
  Texts trace;
};

// Runs the same button through price rows against 500 gold and five of item 901. With 100 gold or
// 1 item both can be paid and the item is chosen; at 6 items the gold is shown; at 600 gold and 9
// items neither can be paid and the gold price stays, in red.
TEST_F(GachaDrawTest, ThePriceShownIsTheAlternativeWhenPayableElseTheMainOneInRedWhenUnpayable) {
  using ZKShare::Define::Wealth;
  struct Case {
    const char* what;
    GachaRow row;
    bool sub, enough;
    Wealth kind;
    int32_t amount;
  };
  // 500 gold and five of item 901.
  const Case cases[] = {
      {"both payable: the alternative",
       {1, 1, "CURRENCY", "GOLD", "100", "ITEM", "901", "1"},
       true,
       true,
       Wealth::ITEM,
       1},
      {"the alternative unpayable",
       {1, 1, "CURRENCY", "GOLD", "100", "ITEM", "901", "6"},
       false,
       true,
       Wealth::CURRENCY,
       100},
      {"neither payable: the main one",
       {1, 1, "CURRENCY", "GOLD", "600", "ITEM", "901", "9"},
       false,
       false,
       Wealth::CURRENCY,
       600},
      {"an item main price", {1, 1, "ITEM", "901", "5"}, false, true, Wealth::ITEM, 5},
      {"an amount of no number keeps the kind",
       {1, 1, "ITEM", "901", "x"},
       false,
       false,
       Wealth::CURRENCY,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GachaPriceButton* button = Button(c.row);
    EXPECT_EQ(button->m_bIsSubPrice, c.sub);
    EXPECT_EQ(button->m_bIsEnough, c.enough);
    EXPECT_EQ(button->m_ePriceType, c.kind);
    EXPECT_EQ(button->m_nAmount, c.amount);
    // The dot follows the affordable flag alone, whichever of the two prices is shown.
    EXPECT_EQ(button->m_reddot->active_self(), c.enough);
    EXPECT_EQ(button->m_PriceAmount->GetText(), std::to_string(c.amount));
    const engine::Color red{1, 0, 0, 1}, white{1, 1, 1, 1};
    EXPECT_EQ(button->m_PriceAmount->localizeTarget->color(), c.enough ? white : red);
    EXPECT_EQ(button->m_ButtonText->key, "ui_localize_gacha_count");
    EXPECT_EQ(button->m_ButtonText->paramList, (Texts{"1"}));
  }
  // Seconds are turned into minutes, with decimals shown when there are some: 600 / 60 gives "10"
  // and 90 / 60 gives "1.5".
  EXPECT_EQ(GachaPriceButton::LimitMinutesText(600), "10");
  EXPECT_EQ(GachaPriceButton::LimitMinutesText(90), "1.5");
}

// The order of the checks shows in the rows: the one that is both short of gold and near midnight
// gives the price notice and no toast, so the price is looked at before the time. The slot check
// is tried with ten cards for five free slots.
TEST_F(GachaDrawTest, ATapIsRefusedByTheFirstRefusalThatHoldsAndSendsNothing) {
  struct Case {
    const char* what;
    GachaRow row;
    const char* now;
    int32_t slots;
    // The notice shown: a reward-helper toast (not enough), the window manager's toast key, or
    // the account's toast key (the inventory); empty when the tap buys.
    bool notEnough;
    const char* toast;
    const char* accountToast;
  };
  const Case cases[] = {
      {"the currency is short",
       {1, 1, "CURRENCY", "GOLD", "600"},
       "2024-03-01T12:00:00",
       20,
       true,
       "",
       ""},
      {"the item is short", {1, 1, "ITEM", "901", "6"}, "2024-03-01T12:00:00", 20, true, "", ""},
      {"short and near midnight: only the price",
       {2, 1, "CURRENCY", "GOLD", "600", "", "", "", 21, "Rotation"},
       "2024-03-01T23:55:00",
       20,
       true,
       "",
       ""},
      {"an element row 300 s before midnight",
       {2, 1, "CURRENCY", "GOLD", "100", "", "", "", 21, "Rotation"},
       "2024-03-01T23:55:00",
       20,
       false,
       "ui_localize_gacha_buypropertyunit",
       ""},
      {"a 10-draw with 5 free slots",
       {1, 10, "CURRENCY", "GOLD", "100", "", "", "", 12},
       "2024-03-01T12:00:00",
       5,
       false,
       "",
       "ui_localize_outrange_heroinventory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogInWithSlots(c.slots, false);
    // Set after the login, whose reply carries a time of its own. At 23:55:00 there are 300 s left
    // of the day, less than the limit of 600, so a row with a rotating element is refused.
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse(c.now));
    // Both recorders and the toast are reset for each case, so that a notice found after the tap
    // can only come from that tap.
    rewardUi->shown.clear();
    accountUi->shown.clear();
    GuiManager::Instance()->Show<ToastMessagePopup>(GuiManager::ELayerType::Front, false);
    GachaPriceButton* button = Button(c.row);
    button->OnClick();
    EXPECT_EQ(rewardUi->shown.size(), c.notEnough ? 1u : 0u);
    EXPECT_EQ(ToastKey(), c.toast);
    if (std::string(c.toast) == "ui_localize_gacha_buypropertyunit") {
      auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
      // The notice names the configured limit, 600 s as 10 minutes, and not the five minutes that
      // are left.
      EXPECT_EQ(toast->m_ViewText->paramList, (Texts{"10"}));
    }
    EXPECT_EQ(accountUi->shown.empty() ? std::string() : accountUi->shown[0].key, c.accountToast);
    // A 10-draw would normally ask for confirmation, so this also shows that the refusals come
    // before the question and not after its answer.
    EXPECT_FALSE(drv::visible("Front/ConfirmPopup"));
    EXPECT_EQ(Buys(), 0u);
  }
  // The same moment on a row without an element goes through at once.
  AnswerBuy("1001");
  // The five slots of the last case are still in force, which is enough for this draw; no
  // confirmation has to be clicked before the buy is sent.
  Button({})->OnClick();
  Done();
  EXPECT_EQ(Buys(), 1u);
  EXPECT_EQ(ToastKey(), "");
}

// Follows a purchase from the tap through the confirmation and the server's reply to the popup,
// then twice more from the retry button: once with a new result and once with a refusal. The
// button's alternative price of 2 items is payable from the five held.
TEST_F(GachaDrawTest, ATapSendsTheBuyAndTheReplyOpensThePopupAndRetryBuysIntoTheSamePopup) {
  // A multi-draw asks first: no sends nothing.
  GachaPriceButton* button = Button({1, 2, "CURRENCY", "GOLD", "100", "ITEM", "901", "2", 12});
  Heard();
  button->OnClick();
  ASSERT_TRUE(drv::visible("Front/ConfirmPopup"));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Cancel"));
  EXPECT_EQ(Buys(), 0u);

  AnswerBuy("hero1001,1;1002");
  button->OnClick();
  Heard();
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  const Texts heard = Heard();  // the purchase's sound plays before the reply
  EXPECT_NE(std::ranges::find(heard, "Btn_Normal"), heard.end());
  // Still the one card that Button opened: the confirmation only sends the request, and the popup
  // changes when Done lets the reply in.
  EXPECT_EQ(GuiManager::Instance()->Find<GachaResultPopup>()->m_nCardCount, 1);
  Done();
  const auto sent = game_.requests();
  ASSERT_EQ(sent[0].path, "/Gacha/Buy");
  // The gacha id sent is the row's 12 and not its index 1.
  EXPECT_EQ(sent[0].fields, (gametest::Fields{{"gachaid", "12"},
                                              {"priceid", "1"},
                                              {"factionid", "0"},
                                              {"token", std::string(nettest::kToken)}}));
  auto* popup = GuiManager::Instance()->Find<GachaResultPopup>();
  ASSERT_NE(popup, nullptr);
  // The reply is split at ";" only, so ",1" stays part of the first text. The card still reads
  // unit 1001 out of "hero1001,1".
  EXPECT_EQ(popup->GetParams(), (std::optional<Texts>{Texts{"hero1001,1", "1002"}}));
  EXPECT_EQ(popup->m_nCardCount, 2);
  EXPECT_EQ(popup->m_liGachaCard[0]->GetIndex(), kSlime);
  EXPECT_EQ(popup->m_liGachaCard[1]->GetIndex(), kRare);
  EXPECT_TRUE(drv::visible(std::string(kPopup) + "Open"));
  EXPECT_FALSE(drv::visible(std::string(kPopup) + "Retry"));

  // Open all; then the retry button buys again into the same popup.
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Open"));
  RunUntilOpen(*popup);
  ASSERT_TRUE(drv::visible(std::string(kPopup) + "Retry"));
  EXPECT_TRUE(drv::visible(std::string(kPopup) + "Back"));
  AnswerBuy("1003;1003;1001");
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Retry"));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  EXPECT_EQ(Buys(), 2u);
  // The same object as before, filled again rather than closed and reopened; this is why no "exit"
  // may have been recorded below.
  EXPECT_EQ(GuiManager::Instance()->Find<GachaResultPopup>(), popup);
  EXPECT_EQ(popup->m_nCardCount, 3);
  // The new cards are closed, so the retry button has to be gone again until they are all open.
  EXPECT_FALSE(drv::visible(std::string(kPopup) + "Retry"));
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "exit"), 0);

  // A failed buy opens nothing and changes nothing.
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Open"));
  RunUntilOpen(*popup);
  Answer(Area::Gacha, Action::Buy, R"("result":5)");
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Retry"));
  ASSERT_TRUE(drv::click("Front/ConfirmPopup/Frame/Confirm"));
  Done();
  EXPECT_EQ(popup->m_nCardCount, 0);
  // The first card is still 1003 from the draw before, and the count stays at zero: the refused
  // buy has not touched the cards, so the popup can still be left or retried.
  EXPECT_EQ(popup->m_liGachaCard[0]->GetIndex(), kGrade3);
}

// Follows a ten-card draw in time: entrance, back refused, open-all, skip, then the rarer cards
// one by one. The steps build on each other's elapsed time, so changing one Run shifts the moments
// that the later checks look at.
TEST_F(GachaDrawTest, ATenDrawPlaysTheEntranceRefusesBackAndSkipOpensTheCommonCardsFirst) {
  const Texts results{"1001", "1002", "1003", "1004", "1001",
                      "1002", "1003", "1001", "1002", "1001"};
  GachaResultPopup* popup = Open(results, {1, 10});
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_nCardCount, 10);
  // The epic hero is broadcast once per card; the review counter grows for a multi-draw.
  EXPECT_EQ(trace, (Texts{"lucky Nick 1004"}));
  EXPECT_EQ(Record::GetReviewCount(), 1);
  // Cards are hidden until "card_in", then stand at their bones.
  for (const auto& card : popup->m_liGachaCard) EXPECT_EQ(card->m_canvasGroup->alpha, 0.0f);
  EXPECT_TRUE(drv::visible(std::string(kPopup) + "Entrance"));
  // Long enough for the "card_in" event to have shown the cards, short enough that the entrance is
  // still playing and its bones can be compared with.
  Run(0.15);
  engine::anim::UiSkeleton* entrance = popup->m_gachaEffectSkel.get();
  const engine::Vec3 origin = entrance->object().transform().position();
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    GachaResultCard& card = *popup->m_liGachaCard[i];
    EXPECT_EQ(card.m_canvasGroup->alpha, 1.0f);
    // Bone names have two digits: places 0 to 8 are "card_01" to "card_09", and place 9 is
    // "card_10".
    const std::string bone = i < 9 ? "card_0" + std::to_string(i + 1) : "card_10";
    engine::anim::Bone* b = entrance->skeleton()->find_bone(bone);
    ASSERT_NE(b, nullptr);
    // A bone's position is in skeleton units, 100 to one here, relative to the entrance object;
    // the card is compared with that object's position plus the scaled bone offset.
    const engine::Vec3 at = card.object().transform().position();
    EXPECT_NEAR(at.x, origin.x + b->world_x() * 100.0f, 1e-3f);
    EXPECT_NEAR(at.y, origin.y + b->world_y() * 100.0f, 1e-3f);
  }
  Run(0.4);
  EXPECT_FALSE(drv::visible(std::string(kPopup) + "Entrance"));

  // Back is refused while cards are closed.
  popup->OnExit();
  EXPECT_TRUE(drv::visible("Front/GachaResultPopup"));

  Heard();
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Open"));
  EXPECT_TRUE(drv::visible(std::string(kPopup) + "Skip"));
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Skip"));
  EXPECT_FALSE(drv::visible(std::string(kPopup) + "Skip"));
  // The first card was opening by open-all; the other grade-1 and grade-2 cards are open at once.
  EXPECT_EQ(OpenCards(*popup),
            (std::vector<bool>{false, true, false, false, true, true, false, true, true, true}));
  // The first two sounds belong to the open-all tap and the last three to the skip tap; a button's
  // own click is logged after the sounds its handler starts. The grade-3 card that begins opening
  // adds none, as it stays silent while "Effect_Gacha_SS" is playing.
  EXPECT_EQ(Heard(), (Texts{"Effect_Gacha_Item", "Btn_Normal", "Effect_Gacha_Item",
                            "Effect_Gacha_SS", "Btn_Normal"}));
  EXPECT_TRUE(popup->m_liGachaCard[2]->IsPlayingAnimation());  // the grade-3 card plays its opening

  // Time for the first card and the first grade-3 card to finish. Places 3 (epic) and 6 (the
  // second grade-3 card) are left, which are taken in place order, so the epic one comes next.
  Run(0.45);
  EXPECT_EQ(OpenCards(*popup),
            (std::vector<bool>{true, true, true, false, true, true, false, true, true, true}));
  // The epic card opens through the presentation: the large card bursts in at 1.75 times its size.
  GachaEpicEventProcess* epic = popup->GetEventProcess();
  ASSERT_TRUE(drv::visible(&epic->object()));
  Run(0.15);
  EXPECT_NEAR(epic->m_resultCard->object().transform().local_scale().x, 1.75f, 1e-4f);
  // The epic card and the grade-3 card after it. The epic one is counted as open when its large
  // card has flown back, not when the presentation starts, so the count is still 2 after the next
  // stretch.
  EXPECT_EQ(popup->m_nCardCount, 2);
  Run(1.5);  // the rest of the opening and the wait
  EXPECT_EQ(popup->m_nCardCount, 2);
  // The limit is used here to run 0.3 s, not to reach zero: the presentation ends in that time
  // while the second grade-3 card is still to be opened, which the unlimited call below does.
  RunUntilOpen(*popup, 0.3);  // the flight back
  EXPECT_FALSE(drv::visible(&epic->object()));
  RunUntilOpen(*popup);
  EXPECT_EQ(popup->m_nCardCount, 0);
  EXPECT_TRUE(drv::visible(std::string(kPopup) + "Back"));
  EXPECT_TRUE(drv::visible(std::string(kPopup) + "Retry"));
  EXPECT_FALSE(drv::visible("Front/GachaRewardPopup"));
  // The tutorial comes once, after the last card. The review counter stands at 1, under the 2
  // needed for a first prompt, so no prompt stands between the two.
  EXPECT_EQ(trace, (Texts{"lucky Nick 1004", "tutorial"}));
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Back"));
  EXPECT_FALSE(drv::visible("Front/GachaResultPopup"));
  EXPECT_EQ(trace.back(), "exit");
}

// The card is tapped directly, so the second card stays closed and the count ends at 1. Waiting
// takes the one-second pause and the flight, within 1.3 s; a press drops the pause and leaves the
// flight, within 0.35 s.
TEST_F(GachaDrawTest, TheEpicPresentationWaitsASecondOrAPressThenFliesIntoTheCard) {
  struct Case {
    const char* what;
    bool press;
    double openWithin;  // seconds after the opening's end
  };
  for (const Case& c : {Case{"waited out", false, 1.3}, Case{"cut short by a press", true, 0.35}}) {
    SCOPED_TRACE(c.what);
    GachaResultPopup* popup = Open({"1004", "1001"});
    ASSERT_TRUE(drv::click(popup->m_liGachaCard[0]->m_CardButton.get()));
    Run(0.62);  // the presentation's opening
    if (c.press) engine::ui::InputSim::press({10, 10});
    Run(c.openWithin);
    EXPECT_EQ(popup->m_nCardCount, 1);
    EXPECT_FALSE(drv::visible(&popup->GetEventProcess()->object()));
    // The large card is hidden by now but keeps the position where its flight ended, which has to
    // be the place of the card it opened.
    const engine::Vec3 large =
        popup->GetEventProcess()->m_resultCard->object().transform().position();
    const engine::Vec3 card = popup->m_liGachaCard[0]->object().transform().position();
    EXPECT_NEAR(large.x, card.x, 1e-3f);
    EXPECT_NEAR(large.y, card.y, 1e-3f);
    // Without this the simulated press would last into whatever runs next and could cut another
    // presentation short.
    engine::ui::InputSim::reset();
  }
}

// Each case starts some clips and then taps a card of the given unit. A grade-1 card plays the
// item sound, turns to "Effect_Gacha_SS" if that is already playing, and is silent if both are;
// the epic card stays silent only for its own sound and stops the item sound when it starts.
TEST_F(GachaDrawTest, ACardPlaysTheFirstSoundRuleThatApplies) {
  struct Case {
    int32_t unit;
    Texts playing;
    Texts heard;
  };
  const Case cases[] = {
      {kSlime, {}, {"Effect_Gacha_Item"}},
      {kSlime, {"Effect_Gacha_Item"}, {"Effect_Gacha_SS"}},
      {kSlime, {"Effect_Gacha_Item", "Effect_Gacha_SS"}, {}},
      {kRare, {}, {"Effect_Gacha_SS"}},
      {kGrade3, {"Effect_Gacha_SS"}, {}},
      {kEpic, {"Effect_Gacha_Item"}, {"Effect_Gacha_SSS"}},
      {kEpic, {"Effect_Gacha_SSS"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << " with " << c.playing.size() << " playing");
    // Clips from the case before would count as playing and lead the card to a different rule.
    AudioManager::Instance()->Stop(TrackPlayType::SFX);
    GachaResultPopup* popup = Open({std::to_string(c.unit), "1001"});
    for (const std::string& s : c.playing)
      AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, s, false, false,
                                     1.0f);
    Heard();
    ASSERT_TRUE(drv::click(popup->m_liGachaCard[0]->m_CardButton.get()));
    // Read before the next line, because Heard empties the log that holds the stop entries as
    // well.
    const Texts stopped = testsupport::HeardClips(engine::AudioAction::Stop);
    EXPECT_EQ(Heard(), c.heard);
    if (c.unit == kEpic && c.heard.size() == 1) {
      EXPECT_NE(std::ranges::find(stopped, "Effect_Gacha_Item"), stopped.end());
    }
    // Lets an epic presentation finish, at about 0.6 s of opening, one second of waiting and 0.3 s
    // of flight, before the next case fills the same popup again.
    Run(2.5);
  }
}

// The reward is added up when the popup is filled, before any card is opened: two cards of 1005 at
// 10 gold each give 20, and the 1001 between them gives nothing.
TEST_F(GachaDrawTest, AutoDismissedHeroesAddTheRewardOnceEachAndItOpensBeforeTheEndStep) {
  GachaResultPopup* popup = Open({"1005", "1001", "1005"});
  EXPECT_EQ(popup->m_dismissReward.IsEmpty(), false);
  ASSERT_TRUE(popup->m_dismissReward.currency);
  EXPECT_EQ(popup->m_dismissReward.currency->gold, 20);
  EXPECT_FALSE(drv::visible(std::string(kPopup) + "Entrance"));  // not a 10-draw
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Open"));
  RunUntilOpen(*popup);
  ASSERT_TRUE(drv::visible("Front/GachaRewardPopup"));
  // The end step waits for the reward popup: the tutorial is recorded when that popup is closed,
  // not when the last card opens.
  EXPECT_EQ(trace, Texts{});
  GuiManager::Instance()->Find<GachaRewardPopup>()->OnExit();
  EXPECT_EQ(trace, (Texts{"tutorial"}));

  // A draw without such a hero opens no reward popup.
  GuiManager::Instance()->Show<GachaRewardPopup>(GuiManager::ELayerType::Front, false);
  popup = Open({"1001", "1002"});
  EXPECT_TRUE(popup->m_dismissReward.IsEmpty());
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Open"));
  RunUntilOpen(*popup);
  EXPECT_FALSE(drv::visible("Front/GachaRewardPopup"));
}

// Every case opens one card and looks at what follows. The prompt needs a draw that is not single,
// a user who is not old and no answer yet; then the count has to reach 2, or 4 once the first
// prompt has been answered.
TEST_F(GachaDrawTest, TheReviewPromptOpensOnlyWhenDueAndItsCloseStartsTheTutorial) {
  struct Case {
    const char* what;
    bool single, olduser, answered, firstAnswered;
    int32_t count;
    bool opens;
  };
  const Case cases[] = {
      {"first prompt due", false, false, false, false, 2, true},
      {"first prompt not yet", false, false, false, false, 1, false},
      {"later prompt needs four", false, false, false, true, 3, false},
      {"later prompt due", false, false, false, true, 4, true},
      {"a single draw", true, false, false, false, 9, false},
      {"an old user", false, true, false, false, 9, false},
      {"answered", false, false, true, false, 9, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LogInWithSlots(20, c.olduser);
    Record::Reset();
    Record::SetReadReview(c.answered);
    Record::SetReadFirstReview(c.firstAnswered);
    // This draw leaves the counter as set here: if it added one, the cases with 1 and 3 would
    // reach their thresholds of 2 and 4 and open the prompt.
    Record::AddReviewCount(c.count);
    trace.clear();
    GachaResultPopup* popup = Open({"1001"}, {}, c.single);
    Run(0.25);  // the single card's slide
    ASSERT_TRUE(drv::click(popup->m_liGachaCard[0]->m_CardButton.get()));
    RunUntilOpen(*popup);
    EXPECT_EQ(drv::visible("Front/ReviewRequestPopup"), c.opens);
    // Either the prompt or the tutorial follows the last card. With the prompt open the tutorial
    // is held back until "Later" closes it.
    EXPECT_EQ(trace, c.opens ? Texts{} : Texts{"tutorial"});
    if (c.opens) {
      ASSERT_TRUE(drv::click("Front/ReviewRequestPopup/Frame/Later"));
      EXPECT_EQ(trace, (Texts{"tutorial"}));
    }
  }
  // Without the configuration values a prompt is due at any count (the missing value reads -1).
  auto group = registrytest::MakeMinimalGroup();
  ASSERT_TRUE(TableManager::Init(group).ok());
  Record::Reset();
  // The count is 0 after the reset, which is not below -1. The account of the last case is not an
  // old user, which would rule the prompt out whatever the count.
  EXPECT_TRUE(Open({"1001"})->IsOpenReview());
}

// Uses the InitializeResult without arguments, as there is no gacha row to draw again from. That
// is why neither open-all nor retry appears, and why Back has to work as soon as the one card is
// open.
TEST_F(GachaDrawTest, AnElementChoiceCardOpensAtOnceAndThePopupCloses) {
  auto* popup = GuiManager::Instance()->Show<GachaResultPopup>(GuiManager::ELayerType::Front, true,
                                                               Texts{"1002"});
  ASSERT_NE(popup, nullptr);
  popup->InitializeResult();
  GachaResultCard& card = *popup->m_liGachaCard[0];
  EXPECT_FALSE(drv::visible(&card.m_GeneralSkeleton->object()));
  EXPECT_TRUE(drv::visible(&card.m_PropertySkeleton->object()));
  // The skin follows the unit's element; the fixture gives its units faction 1.
  EXPECT_EQ(card.m_PropertySkeleton->skin(), "fire");
  EXPECT_FALSE(drv::visible(std::string(kPopup) + "Open"));
  ASSERT_TRUE(drv::click(card.m_CardButton.get()));
  // Far shorter than an ordinary opening: this card has no opening on the hidden skeleton to wait
  // for.
  Run(0.1);
  EXPECT_EQ(popup->m_nCardCount, 0);
  EXPECT_FALSE(drv::visible(std::string(kPopup) + "Retry"));
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Back"));
  EXPECT_FALSE(drv::visible("Front/GachaResultPopup"));
  // The end step runs when the card opens and the exit when Back is tapped, in that order.
  EXPECT_EQ(trace, (Texts{"tutorial", "exit"}));
}

TEST_F(GachaDrawTest, TextsWithoutAUnitIdAndResultsBeyondThePlacesGetNoCardAndAreNotCounted) {
  Texts results{"item", "", "1001", "x1002"};
  for (int32_t i = 0; i < 10; ++i) results.push_back("1002");
  GachaResultPopup* popup = Open(results);
  // Places 0, 1 and 3 hold no unit id; places 2 and 4 to 9 hold cards; four results are left over.
  EXPECT_EQ(popup->m_nCardCount, 7);
  EXPECT_EQ(popup->m_nGachaCount, 7);
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Open"));
  // A place without a card that was still counted could never be opened, so the count would not
  // reach zero and Back would go on being refused; the two checks below rule that out.
  RunUntilOpen(*popup);
  EXPECT_EQ(popup->m_nCardCount, 0);
  ASSERT_TRUE(drv::click(std::string(kPopup) + "Back"));
  EXPECT_FALSE(drv::visible("Front/GachaResultPopup"));
}

// A single card is tapped twice, during its slide and after it; just the second tap opens it.
// Other tests of single draws therefore run 0.25 s before their first tap.
TEST_F(GachaDrawTest, ASingleCardSlidesUpFirstAndAnOpenCardsTapOpensThePreview) {
  GachaResultPopup* popup = Open({"1003"}, {}, true);
  GachaResultCard& card = *popup->m_liGachaCard[0];
  EXPECT_TRUE(card.m_bIsSingleSlideAnimation);
  ASSERT_TRUE(drv::click(card.m_CardButton.get()));  // during the slide: nothing
  EXPECT_FALSE(card.IsOpen());
  Run(0.25);
  EXPECT_FALSE(card.m_bIsSingleSlideAnimation);
  EXPECT_EQ(card.m_GeneralSkeleton->current()->name, "open_rare");
  Heard();
  ASSERT_TRUE(drv::click(card.m_CardButton.get()));
  RunUntilOpen(*popup);
  EXPECT_TRUE(drv::visible(card.m_Parent.get()));
  // The grade-3 card plays the rare sound, no particle, and its draw voice.
  EXPECT_EQ(Heard(), (Texts{"Effect_Gacha_SS", "v1003_get"}));
  EXPECT_FALSE(drv::visible(&card.m_RareEffect01->object()));
  EXPECT_FALSE(drv::visible(std::string(kPopup) + "Retry"));  // a single draw offers no retry
  // A blank card stays blank.
  card.InitializeCard(false, -1, 0, false, nullptr);
  EXPECT_EQ(card.GetIndex(), -1);
  EXPECT_FALSE(card.IsOpen());
}

// After the card is open, each way of touching it has to ask for the preview instead of opening
// the card again. The card stays the same through all the cases.
TEST_F(GachaDrawTest, EveryTouchOfAnOpenCardOpensTheHeroPreviewOfItsUnitAndGrade) {
  // The preview can be found and shown once its template is registered, which SetUp doesn't do.
  HeroManagePopup::RegisterTemplate();
  GachaResultPopup* popup = Open({"1003"}, {}, true);
  ASSERT_NE(popup, nullptr);
  GachaResultCard& card = *popup->m_liGachaCard[0];
  Run(0.25);  // the slide up
  ASSERT_TRUE(drv::click(card.m_CardButton.get()));
  // The tap that opens the card is no preview.
  EXPECT_EQ(GuiManager::Instance()->Find<HeroManagePopup>(), nullptr);
  RunUntilOpen(*popup);
  // Both conditions matter: the touches below are meant for a card at rest, and a card can count
  // as open while its opening is still playing.
  ASSERT_TRUE(card.IsOpen() && !card.IsPlayingAnimation());
  struct Case {
    const char* name;
    std::function<void()> touch;
  };
  const Case cases[] = {
      {"the card button's tap", [&] { drv::click(card.m_CardButton.get()); }},
      {"an opening that skips", [&] { card.OnClick(true); }},
      {"the open-all opening", [&] { card.OnClickEpicSound(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (auto* open = GuiManager::Instance()->Find<HeroManagePopup>()) {
      // The preview object outlives its hiding and keeps its recorded requests, so they are
      // emptied for the next comparison to hold this touch's request alone.
      open->m_Requests.clear();
      GuiManager::Instance()->Hide<HeroManagePopup>();
    }
    c.touch();
    world().tick();
    auto* preview = GuiManager::Instance()->Find<HeroManagePopup>();
    ASSERT_TRUE(preview && GuiManager::Instance()->IsShowExistGUI<HeroManagePopup>());
    // The unit id and then its grade: 1003 of grade 3 is recorded as "InitalizeInfo(1003,3)". A
    // second entry would mean that one touch asked twice.
    EXPECT_EQ(preview->m_Requests, (Texts{"InitalizeInfo(" + std::to_string(kGrade3) + ",3)"}));
    ASSERT_NE(preview->baseInfo(), nullptr);
    EXPECT_EQ(preview->baseInfo()->ID, kGrade3);
    EXPECT_TRUE(card.IsOpen());
  }
}

}  // namespace
