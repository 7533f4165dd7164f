// The special-seller offers of the cash shop manager: the trigger list of the offer table, the
// offers the login hands over (expired ones dropped at once), their order, their kinds, removal
// after a purchase, and the offer request against the loopback game server.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "content/shop/CashShopManager.h"
#include "content/shop/ShopServices.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"

namespace {

using gametest::Action;
using gametest::Area;
using Offers = std::vector<std::pair<int32_t, std::string>>;  // index, trigger

// Follows the shop's offers from trigger to end against a loopback server and a clock moved by
// hand. A trigger that fires is sent as a request; the granted offer joins the held offers and the
// list of new ones, which feeds the popup in the lobby. Offers leave the held list by expiry or
// removal, and both raise the event whose indexes the fixture collects in expired. Events and
// hooks are static, so TearDown detaches the fixture's listener and the popup hooks. The progress
// triggers reuse the fixture with a table of their own.
engine::DateTime Day(int d, int h = 0) {
  return *engine::DateTime::from_fields(2024, 3, d, h, 0, 0);
}

Shared<ZKShare::Define::SInstant> Offer(int32_t index, engine::DateTime expire,
                                        const char* trigger = "") {
  auto o = std::make_shared<ZKShare::Define::SInstant>();
  o->index = index;
  o->expire = expire;
  o->trigger = trigger;
  return o;
}

class SpecialSellerTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    auto group = registrytest::MakeMinimalGroup();
    group->CashShopInstantTable = std::make_shared<TableData::CashShopInstantTable>();
    // index, triggers, type, priority
    Row(group, 1, "USER_LEVEL;30,DEFEAT;CAMPAIGN;3", "select", 2);
    // Repeats a trigger of row 1, so only DEFEAT;ANY;5x enters the trigger list from this row. Its
    // priority 1 sorts its offers ahead of those of rows 1 and 3.
    Row(group, 2, "DEFEAT;CAMPAIGN;3,DEFEAT;ANY;5x", "COMMON", 1);
    // The type matches no kind and is read as COMMON. Sharing priority 2 with row 1 leaves the
    // order between their offers to the expiry.
    Row(group, 3, "USER_LEVEL;30", "bogus", 2);
    ASSERT_TRUE(TableManager::Init(group).ok());
    shop().BuildInstantTriggerList();
    expired.clear();
    connection = CashShopManager::OnExpireInstant.add(
        [this](const ZKShare::Define::SInstant& o) { expired.push_back(o.index); });
  }
  void TearDown() override {
    CashShopManager::OnExpireInstant.remove(connection);
    CashShopHooks::SceneName = nullptr;
    CashShopHooks::IsFreeForInstantPopup = nullptr;
    CashShopHooks::ShowInstantPopup = nullptr;
    RequestTestOn::TearDown();
  }
  // Real and game time passing by `seconds` in one step, then a frame.
  void Pass(double seconds) {
    time_->advance(seconds);
    tick();
  }
  // The triggers the calls since `before` asked offers for.
  std::vector<std::string> RequestedSince(size_t before) {
    std::vector<std::string> requested;
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i)
      for (const auto& [name, value] : got[i].fields)
        if (name == "trigger") requested.push_back(value);
    return requested;
  }
  static std::vector<std::string> Triggers() {
    std::vector<std::string> left;
    for (const auto& t : shop().GetInstantTriggerList()) left.push_back(t.Trigger);
    return left;
  }
  static void Row(const Shared<TableData::TableGroup>& group, int32_t index, const char* triggers,
                  const char* type, int32_t priority) {
    auto row = registrytest::AddRow(group->CashShopInstantTable);
    row->Index = index;
    row->RequireTrigger = triggers;
    row->Type = type;
    row->Priority = priority;
  }
  static CashShopManager& shop() { return *CashShopManager::Instance(); }
  static std::vector<int32_t> Indexes(const std::vector<Shared<ZKShare::Define::SInstant>>& l) {
    std::vector<int32_t> out;
    for (const auto& o : l) out.push_back(o->index);
    return out;
  }

  std::vector<int32_t> expired;
  engine::Connection connection{};
};

// The trigger column is split at commas. Row 1 gives the first two entries, row 2 adds only
// DEFEAT;ANY;5x and row 3 nothing, as its text is already held for row 1.
TEST_F(SpecialSellerTest, TriggerListHoldsEachTextOnceWithItsFirstRow) {
  std::vector<std::pair<std::string, int32_t>> got;
  for (const auto& t : shop().GetInstantTriggerList()) got.emplace_back(t.Trigger, t.Index);
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int32_t>>{
                     {"USER_LEVEL;30", 1}, {"DEFEAT;CAMPAIGN;3", 1}, {"DEFEAT;ANY;5x", 2}}));
  EXPECT_EQ(shop().GetInstantTriggerList()[1].TriggerEnum, DefineEvent::TRIGGERS::DEFEAT);
  EXPECT_EQ(shop().GetInstantTriggerList()[0].TriggerRequireValue, -1);
}

TEST_F(SpecialSellerTest, LoginDropsExpiredOffersAndSortsTheRest) {
  // With now at 2 March 00:00, the offers expiring on the 1st and exactly at now go. Left are 2
  // with priority 1, then the priority 2 offers by expiry: 3 on the 2nd at 12:00, 1 on the 4th and
  // 3 on the 5th, giving 2, 3, 1, 3.
  auto list = std::make_shared<std::vector<Shared<ZKShare::Define::SInstant>>>(
      std::vector{Offer(3, Day(5)), Offer(1, Day(1)), Offer(1, Day(4)), Offer(2, Day(6)),
                  Offer(3, Day(2, 12)), Offer(1, Day(2))});
  shop().SetSpecialSeller(list, Day(2));
  // Expired (at or before now) in list order; then priority 1 first, equal priorities by expiry.
  EXPECT_EQ(expired, (std::vector<int32_t>{1, 1}));
  EXPECT_EQ(Indexes(shop().GetSpecialSellerList()), (std::vector<int32_t>{2, 3, 1, 3}));
  // The argument is a position in the sorted list, not an offer index: position 1 holds the offer
  // 3 of 2 March 12:00. Four offers are left, so 4 is one past the end and gives null, as -1 does.
  EXPECT_EQ(shop().GetSpeiclaSeller(1)->expire, Day(2, 12));
  EXPECT_EQ(shop().GetSpeiclaSeller(4), nullptr);
  EXPECT_EQ(shop().GetSpeiclaSeller(-1), nullptr);
}

TEST_F(SpecialSellerTest, KindsAndRemoval) {
  struct Case {
    int32_t index;
    DefineCashShop::SpecialSellerType kind;
  };
  // The kind comes from the type column of the offer's row. COMMON is also the fallback, both for
  // the unknown type of row 3 and for index 9, which has no row.
  const Case cases[] = {{1, DefineCashShop::SpecialSellerType::SELECT},
                        {2, DefineCashShop::SpecialSellerType::COMMON},
                        {3, DefineCashShop::SpecialSellerType::COMMON},
                        {9, DefineCashShop::SpecialSellerType::COMMON}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(CashShopManager::GetSpecialSellerType(*Offer(c.index, Day(9))), c.kind);
  }
  shop().SetSpecialSeller(std::make_shared<std::vector<Shared<ZKShare::Define::SInstant>>>(
                              std::vector{Offer(2, Day(9)), Offer(1, Day(9))}),
                          Day(1));
  shop().RemoveSpecialSeller(*Offer(7, Day(9)));
  EXPECT_TRUE(expired.empty());
  // Only the index has to match: the held offer expires on the 9th, this one says the 3rd, and it
  // is removed all the same.
  shop().RemoveSpecialSeller(*Offer(1, Day(3)));
  EXPECT_EQ(expired, (std::vector<int32_t>{1}));
  EXPECT_EQ(Indexes(shop().GetSpecialSellerList()), (std::vector<int32_t>{2}));
}

TEST_F(SpecialSellerTest, OfferRequestAppendsTheGrantedOffer) {
  shop().SetSpecialSeller(nullptr, Day(1));
  int refreshed = 0;
  const auto c = CashShopManager::OnRefreshInstant.add([&] { ++refreshed; });
  // The reply names index and expiry but no trigger; the trigger checked on the stored offer is
  // the one the request was sent with.
  Answer(Area::CashShop, Action::Instant, R"("index":3,"expire":"2024-03-09T00:00:00")");
  const contenttest::SentCall calls[] = {
      {"/CashShop/Instant",
       "GET",
       [] { shop().AddSpecialSeller("DEFEAT;CAMPAIGN;3"); },
       {{"trigger", "DEFEAT;CAMPAIGN;3"}, {"token", std::string(nettest::kToken)}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
  ASSERT_EQ(shop().GetSpecialSellerList().size(), 1u);
  EXPECT_EQ(shop().GetSpecialSellerList()[0]->trigger, "DEFEAT;CAMPAIGN;3");
  EXPECT_EQ(shop().GetSpecialSellerList()[0]->expire, Day(9));
  EXPECT_EQ(Indexes(shop().GetNewSpecialSellerList()), (std::vector<int32_t>{3}));
  EXPECT_EQ(refreshed, 1);
  // A refused request adds nothing and raises nothing.
  game_.answer_result(Area::CashShop, Action::Instant, 5);
  shop().AddSpecialSeller("USER_LEVEL;30");
  Done();
  EXPECT_EQ(shop().GetSpecialSellerList().size(), 1u);
  EXPECT_EQ(refreshed, 1);
  CashShopManager::OnRefreshInstant.remove(c);
}

// The triggers of the table above: DEFEAT;CAMPAIGN;3 and DEFEAT;ANY;5x.
TEST_F(SpecialSellerTest, DefeatTriggersRequestOffersAtTheirCounts) {
  // The seed of one campaign defeat sets both the campaign count and the overall count to 1, so
  // the first step below brings each to 2.
  ZKShare::Define::SDefeat seed;
  seed.campaign = 1;
  shop().SetDefeatData(seed);
  // Each step: a defeat (campaign or tower), then the triggers the step requested.
  struct Step {
    bool tower;
    std::vector<std::string> requested;
  };
  // The plain 3 fires when the campaign count is exactly 3, and its entry stays until the next
  // campaign defeat finds the count past it. The 5x entry looks at campaign and tower defeats
  // together, fires at 5, 10 and 15 and is kept.
  const Step steps[] = {
      {false, {}},                     // campaign 2, all 2
      {false, {"DEFEAT;CAMPAIGN;3"}},  // campaign 3, all 3
      {true, {}},                      // tower 1, all 4: the campaign trigger is not looked at
      {false, {"DEFEAT;ANY;5x"}},      // campaign 4 (past 3: removed), all 5
      {true, {}},                      // all 6
      {true, {}},
      {true, {}},
      {true, {}},
      {false, {"DEFEAT;ANY;5x"}},  // all 10
      {true, {}},
      {true, {}},
      {true, {}},
      {true, {}},
      {true, {"DEFEAT;ANY;5x"}},  // all 15
  };
  int n = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(++n);
    const size_t before = game_.requests().size();
    step.tower ? shop().AddLoseTowerCount() : shop().AddLoseCampainCount();
    Done();
    std::vector<std::string> requested;
    const auto got = game_.requests();
    for (size_t i = before; i < got.size(); ++i) {
      EXPECT_EQ(got[i].path, "/CashShop/Instant");
      for (const auto& [name, value] : got[i].fields)
        if (name == "trigger") requested.push_back(value);
    }
    EXPECT_EQ(requested, step.requested);
  }
  std::vector<std::string> left;
  for (const auto& t : shop().GetInstantTriggerList()) left.push_back(t.Trigger);
  EXPECT_EQ(left, (std::vector<std::string>{"USER_LEVEL;30", "DEFEAT;ANY;5x"}));
  // Campaign is the seed 1 plus 4 steps, tower is 10 steps. The overall count is the 14 steps plus
  // the seed.
  EXPECT_EQ(shop().m_nLoseCampainCount, 5);
  EXPECT_EQ(shop().m_nLoseTowerCount, 10);
  EXPECT_EQ(shop().GetInstantUnlockData().defeatCount, 14 + 1);
}

TEST_F(SpecialSellerTest, LoginDataFillsThePurchaseStateOffersAndDefeats) {
  // Install sets the hook that receives the account's first reply. The test calls the hook
  // directly and clears it afterwards, as TearDown does not.
  ShopServices::Install();
  // The expiry years 2000 and 2099 lie far apart on either side of now, so the outcome does not
  // hang on the clock, which this test leaves alone.
  const auto reply = testsupport::Decode<ServerProtocol::ResAccountFirst>(R"({"result":0,
      "products":[{"packageid":"daily_1","purchasecount":1}],
      "subscripts":[{"packageid":"month","subscriptioncount":29}],
      "firsts":["star_1"], "beginnerend":"2024-03-20T00:00:00",
      "instants":[{"index":2,"trigger":"DEFEAT;ANY;5x","expire":"2000-01-01T00:00:00"},
                  {"index":1,"trigger":"USER_LEVEL;30","expire":"2099-01-01T00:00:00"}],
      "defeat":{"campaign":2,"tower":1}})");
  AccountRequestHooks::CashShop(reply);
  AccountRequestHooks::CashShop = nullptr;
  EXPECT_EQ(shop().FindPurchaseData("daily_1")->purchasecount, 1);
  EXPECT_EQ(shop().FindSubscriptPurchaseDataList("month")->subscriptioncount, 29);
  EXPECT_FALSE(shop().IsFirstPurchasePackage("star_1"));
  EXPECT_EQ(shop().GetBeginnerEndTime(), Day(20));
  // The offer already past at login is dropped at once.
  EXPECT_EQ(expired, (std::vector<int32_t>{2}));
  EXPECT_EQ(Indexes(shop().GetSpecialSellerList()), (std::vector<int32_t>{1}));
  EXPECT_EQ(shop().m_nLoseCampainCount, 2);
  EXPECT_EQ(shop().m_nLoseTowerCount, 1);
  EXPECT_EQ(shop().GetInstantUnlockData().defeatCount, 3);
  EXPECT_EQ(shop().GetInstantUnlockData().lastDefeatCount, 3);
}

TEST_F(SpecialSellerTest, OffersLeaveWhenTheyExpireOnRealTime) {
  const engine::DateTime now = Day(1, 12);
  // Without a time argument SetSpecialSeller goes by TimeManager's clock, so the base time has to
  // be set before the list arrives.
  TimeManager::Instance()->SetBaseTime(now);
  shop().SetSpecialSeller(std::make_shared<std::vector<Shared<ZKShare::Define::SInstant>>>(
      std::vector{Offer(3, now.add_seconds(90)), Offer(1, Day(1)), Offer(2, now.add_seconds(30))}));
  // Already past when the list arrives: removed at once.
  EXPECT_EQ(expired, (std::vector<int32_t>{1}));
  Pass(29.0);
  EXPECT_EQ(expired, (std::vector<int32_t>{1}));
  // At 29 s nothing was due; at 31 s the offer of 30 s goes, and at 91 s the one of 90 s. They
  // leave by expiry although the list was handed over in another order.
  Pass(2.0);
  EXPECT_EQ(expired, (std::vector<int32_t>{1, 2}));
  Pass(60.0);
  EXPECT_EQ(expired, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_TRUE(shop().GetSpecialSellerList().empty());
  // With none left the wait is for good, until a granted offer restarts it.
  Pass(1000.0);
  // By now 1091 s have passed and the new offer ends at 1200 s, 109 s ahead. After another 105 s
  // it is still held, 5 s later it is gone.
  Answer(Area::CashShop, Action::Instant,
         R"("index":2,"expire":")" + now.add_seconds(1200).to_iso() + R"(")");
  shop().AddSpecialSeller("DEFEAT;ANY;5x");
  Done();
  ASSERT_EQ(shop().GetSpecialSellerList().size(), 1u);
  Pass(105.0);
  EXPECT_EQ(shop().GetSpecialSellerList().size(), 1u);
  Pass(5.0);
  EXPECT_TRUE(shop().GetSpecialSellerList().empty());
  EXPECT_EQ(expired, (std::vector<int32_t>{1, 2, 3, 2}));
}

TEST_F(SpecialSellerTest, NewOffersOpenOneByOneOnceTheLobbyIsFree) {
  std::string scene = "Battle";
  bool free = true;
  std::vector<std::pair<int32_t, DefineCashShop::SpecialSellerType>> shown;
  CashShopHooks::SceneName = [&] { return scene; };
  CashShopHooks::IsFreeForInstantPopup = [&] { return free; };
  CashShopHooks::ShowInstantPopup = [&](const ZKShare::Define::SInstant& offer,
                                        DefineCashShop::SpecialSellerType kind) {
    shown.emplace_back(offer.index, kind);
    free = false;  // the special-seller popup is now open
  };
  // Both offers are granted while the scene is Battle, so they queue up in the new list before a
  // popup may open. Which offer arrives is set by the reply, not by the trigger, which is the same
  // both times.
  for (const int32_t index : {1, 2}) {
    Answer(Area::CashShop, Action::Instant,
           R"("index":)" + std::to_string(index) + R"(,"expire":"2099-01-01T00:00:00")");
    shop().AddSpecialSeller("USER_LEVEL;30");
    Done();
  }
  using Kind = DefineCashShop::SpecialSellerType;
  using Shown = std::vector<std::pair<int32_t, Kind>>;
  // Steps of 0.11 s: each state is held long enough for the popup to have opened.
  const auto hold = [&] {
    for (int i = 0; i < 5; ++i) Pass(0.11);
  };
  hold();
  EXPECT_TRUE(shown.empty());  // not the lobby
  scene = "Main";
  free = false;
  hold();
  EXPECT_TRUE(shown.empty());  // a popup or tutorial in the way
  free = true;
  hold();
  EXPECT_EQ(shown, (Shown{{1, Kind::SELECT}}));  // the second waits for the first to close
  EXPECT_TRUE(shop().IsWaitingToShowInstant());
  free = true;
  hold();
  EXPECT_EQ(shown, (Shown{{1, Kind::SELECT}, {2, Kind::COMMON}}));
  // With the queue empty the wait ends by itself, although free is still false after the second
  // popup.
  hold();
  EXPECT_FALSE(shop().IsWaitingToShowInstant());
  EXPECT_TRUE(shop().GetNewSpecialSellerList().empty());
  // An offer without its table row opens nothing.
  CashShopManager::ShowInstantPopup(*Offer(9, Day(9)));
  EXPECT_EQ(shown.size(), 2u);
}

void Level(int32_t v) { AccountManager::Instance()->UpdateLevel(v, 0); }
void Tower(int32_t v) { AccountManager::Instance()->UpdateTowerFloor(0, v); }
// The lowest of the four elemental towers counts.
void Spirit(int32_t v) {
  // Faction 3 gets v and the others v + 7: for 5 the floors are 12, 12, 5, 12. If another tower or
  // the highest were read, the value short of the trigger would already fire.
  for (int32_t faction = 1; faction <= 4; ++faction)
    AccountManager::Instance()->UpdateTowerFloor(faction, faction == 3 ? v : v + 7);
}

struct ProgressCase {
  const char* name;
  const char* trigger;
  void (*progress)(int32_t);
  int32_t below;    // a value short of the trigger
  int32_t reached;  // the first value that fires it
  bool reachedBeforeStart;
};
// A level fires on reaching its number, 30, a tower only above it: F10 is still short at 10 and
// fires at 11. The BeforeStart rows reach the value before the shop starts and so expect no
// request.
const ProgressCase kProgress[] = {
    {"Level", "USER_LEVEL;30", Level, 29, 30, false},
    {"LevelBeforeStart", "USER_LEVEL;30", Level, 29, 30, true},
    {"LevelAfterGte", "GTE;USER_LEVEL;30", Level, 29, 30, false},
    {"Tower", "TOWER_CLEAR;F10", Tower, 10, 11, false},
    {"TowerBeforeStart", "TOWER_CLEAR;F10", Tower, 10, 11, true},
    {"SpiritTower", "TOWER_SPIRIT_CLEAR;F5", Spirit, 5, 6, false},
    {"SpiritTowerBeforeStart", "TOWER_SPIRIT_CLEAR;F5", Spirit, 5, 6, true},
    {"TowerWithoutNumber", "TOWER_CLEAR;Fx", Tower, 0, 1, false},  // floor 0: fired on floor 1
};

class ProgressTriggerTest : public SpecialSellerTest,
                            public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTriggerTest, RequestsOnceReachedAndLeavesAtTheNextCheck) {
  const ProgressCase& c = GetParam();
  // Replaces the table of SetUp, so each case has its one trigger beside two that never fire.
  // Initialize then rebuilds the trigger list from it.
  auto group = registrytest::MakeMinimalGroup();
  group->CashShopInstantTable = std::make_shared<TableData::CashShopInstantTable>();
  Row(group, 1, c.trigger, "COMMON", 1);
  Row(group, 2, "GACHA;3,BOGUS;1", "COMMON", 1);  // kinds that never fire
  ASSERT_TRUE(TableManager::Init(group).ok());
  // Progress must be set before Initialize, as the state at the start decides whether a trigger
  // counts as already passed.
  c.progress(c.reachedBeforeStart ? c.reached : c.below);
  ASSERT_TRUE(shop().Initialize());
  Answer(Area::CashShop, Action::Instant, R"("index":1,"expire":"2099-01-01T00:00:00")");
  const std::vector<std::string> never = {"GACHA;3", "BOGUS;1"};
  size_t before = game_.requests().size();
  if (!c.reachedBeforeStart) {
    shop().HandleInstantPackageChecker();
    Done();
    EXPECT_TRUE(RequestedSince(before).empty());
    c.progress(c.reached);
    shop().HandleInstantPackageChecker();
    Done();
    // The check that requests the offer leaves its trigger in the list, and the next check finds
    // it passed and takes it out. A listed trigger may therefore have been asked for already.
    EXPECT_EQ(RequestedSince(before), (std::vector<std::string>{c.trigger}));
    EXPECT_EQ(Triggers(), (std::vector<std::string>{c.trigger, never[0], never[1]}));
    before = game_.requests().size();
  }
  // Passed at the last check (or before the start): removed without an offer.
  shop().HandleInstantPackageChecker();
  Done();
  EXPECT_TRUE(RequestedSince(before).empty());
  EXPECT_EQ(Triggers(), never);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ProgressTriggerTest, ::testing::ValuesIn(kProgress),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
