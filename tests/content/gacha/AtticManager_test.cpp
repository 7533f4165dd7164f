// The attic lucky box: the price rule on the "HighGacha.csv" rows (main and alternative price),
// the draw count check of the gacha red dot, and the two attic calls against the loopback game
// server with their fields and reply steps; a refused commit keeps the lucky hero.

#include "content/gacha/AtticManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "content/items/ItemManager.h"
#include "content/worldboss/WorldBossServices.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Gacha.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using gametest::Action;
using gametest::Area;

// A row's two prices as (kind, argument 1, amount).
struct Price {
  // All three are texts, as in the table columns they fill, so that a case can hold an empty or
  // unreadable amount.
  const char* kind;
  const char* arg1;
  const char* amount;
};
struct AtticRow {
  int32_t count;
  Price main, sub;
};

// Puts a wallet of 500 gold and five of item 901 under the price rules, and logs the outward
// effects of a reply in one trace so that tests can check their order.
class AtticTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    // The hook hands out the shared wallet itself, so a later change to its gold is seen by the
    // price rules without setting the hook again.
    RewardEnvironment::Wallet = [this] { return wallet; };
    RewardEnvironment::UpdateSAsset = [this](Shared<ZKShare::Define::SCurrency> c) {
      // A reply without a wallet arrives here as null and is logged as -1, which keeps it apart
      // from a real wallet holding 0 gold.
      trace.push_back("currency " + std::to_string(c ? c->gold : -1));
    };
    AtticManager::RefreshGachaRedDot = [this] { trace.push_back("gacha dots"); };
    wallet->gold = 500;
    ItemManager::Instance()->ImportItem(std::make_shared<ZKShare::Define::SItem>(901, 5));
    Rows({});
  }
  // The hooks are static and some capture this fixture, so they must be cleared before it is
  // destroyed, or a later call would reach a dead object. The world boss hooks are dropped too, so
  // that nothing from the test calling WorldBossServices::Install carries over.
  void TearDown() override {
    RewardEnvironment::Wallet = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    AtticManager::RefreshGachaRedDot = nullptr;
    AccountRequestHooks::WorldBossAttic = nullptr;
    AccountRequestHooks::WorldBossMissionReddot = nullptr;
    DailyChangeHooks::UpdateCurrentBossData = nullptr;
    RequestTestOn::TearDown();
  }
  // Builds a fresh table group on each call, so the new rows replace the earlier ones instead of
  // adding to them. Indexes run from 1 in the order given.
  static void Rows(const std::vector<AtticRow>& rows) {
    auto group = registrytest::MakeMinimalGroup();
    int32_t index = 1;
    for (const AtticRow& r : rows) {
      auto row = registrytest::AddRow(group->HighGachaTable);
      row->Index = index++;
      row->GachaCount = r.count;
      row->PriceType = r.main.kind;
      row->PriceArg1 = r.main.arg1;
      row->PriceArg2 = r.main.amount;
      row->SubPricetype = r.sub.kind;
      row->SubPriceArg1 = r.sub.arg1;
      row->SubPriceArg2 = r.sub.amount;
    }
    // A failed assertion here leaves only this helper; the calling test carries on, so look at the
    // first failure reported.
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  static AtticManager& attic() { return *AtticManager::Instance(); }

  Shared<ZKShare::Define::SCurrency> wallet = std::make_shared<ZKShare::Define::SCurrency>();
  std::vector<std::string> trace;
};

// Each price is judged on its own against 500 gold and five of item 901. Meeting the amount
// exactly is enough: 500 of 500 gold and 5 of 5 items pass, 501 and 6 do not. In the row of
// unknown kinds both prices fall back to gold, so 100 passes and 600 fails.
TEST_F(AtticTest, EitherPriceOfARowIsPayableByItsKindArgumentAndAmount) {
  struct Case {
    const char* what;
    AtticRow row;
    bool main, sub;
  };
  const Case cases[] = {
      {"gold within the wallet; items within the stack",
       {1, {"CURRENCY", "GOLD", "500"}, {"ITEM", "901", "5"}},
       true,
       true},
      {"beyond the wallet and the stack",
       {1, {"CURRENCY", "GOLD", "501"}, {"ITEM", "901", "6"}},
       false,
       false},
      {"kinds and currencies in lower case",
       {1, {"currency", "gold", "100"}, {"item", "901", "1"}},
       true,
       true},
      {"an unknown kind is a currency, an unknown currency gold",
       {1, {"BOGUS", "PEARLS", "100"}, {"BOGUS", "PEARLS", "600"}},
       true,
       false},
      {"empty amounts are never payable",
       {1, {"CURRENCY", "GOLD", ""}, {"", "", ""}},
       false,
       false},
      {"zero and unreadable amounts",
       {1, {"CURRENCY", "GOLD", "0"}, {"ITEM", "901", "x"}},
       false,
       false},
      {"an item without a number",
       {1, {"ITEM", "abc", "1"}, {"CURRENCY", "GOLD", "-5"}},
       false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The table holds just this one row, which is why front() below is sure to be the row under
    // test.
    Rows({c.row});
    const auto& row = *TableManager::Gacha::HightGacha::FindAll().front();
    EXPECT_EQ(AtticManager::IsPossiblePrice(row), c.main);
    EXPECT_EQ(AtticManager::IsPossibleSubPrice(row), c.sub);
  }
}

// Two things must hold for the same row: its count equals the count asked for, and one of its two
// prices can be paid.
TEST_F(AtticTest, TheDrawCountCheckTakesARowOfThatCountPayableEitherWay) {
  Rows({{1, {"CURRENCY", "GOLD", "100"}, {"", "", ""}},
        {10, {"CURRENCY", "GOLD", "5000"}, {"", "", ""}}});
  EXPECT_TRUE(AtticManager::IsPossiblePriceCount(1));
  EXPECT_FALSE(AtticManager::IsPossiblePriceCount(10));  // a single draw is affordable, ten not
  // No row has a count of 5, so the answer is false although the single draw could be paid.
  EXPECT_FALSE(AtticManager::IsPossiblePriceCount(5));
  Rows({{10, {"CURRENCY", "GOLD", "5000"}, {"ITEM", "901", "5"}}});
  EXPECT_TRUE(AtticManager::IsPossiblePriceCount(10));  // by the alternative price
}

TEST_F(AtticTest, TheCallsSendTheirFieldsAndApplyTheirReplies) {
  const std::string token(nettest::kToken);
  const contenttest::SentCall calls[] = {
      {"/Attic/Buy",
       "GET",
       [] { attic().Send_Buy(3, 1, nullptr); },
       {{"gachaid", "3"}, {"priceid", "1"}, {"token", token}}},
      {"/Attic/Commit",
       "GET",
       [] { attic().Send_Commit(1201, nullptr); },
       {{"herotableid", "1201"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [&] { Done(); });
  // The lucky hero is now the id that the commit above sent.
  EXPECT_EQ(attic().GetLuckyHeroId(), 1201);
  trace.clear();
  // The wallet and prizes first, then the gacha dots, then the prizes drawn in order.
  Answer(Area::Attic, Action::Buy,
         R"("currency":{"gold":300},"gain":{"currency":{"gold":0}},"buyresult":[4,1,4])");
  std::vector<int32_t> prizes;
  attic().Send_Buy(1, 0, [&](std::vector<int32_t> got) {
    prizes = std::move(got);
    trace.push_back("callback");
  });
  Done();
  // The prize 4 comes twice and both stay, in reply order; the list is neither sorted nor made
  // unique.
  EXPECT_EQ(prizes, (std::vector<int32_t>{4, 1, 4}));
  // At least three rather than exactly three: the gain may log entries of its own between the
  // wallet and the dots. That is why the checks below use the first entry and the last two.
  ASSERT_GE(trace.size(), 3u);
  EXPECT_EQ(trace.front(), "currency 300");
  EXPECT_EQ(trace[trace.size() - 2], "gacha dots");
  EXPECT_EQ(trace.back(), "callback");
  // No wallet, items or prizes: the dots and the callback all the same (the account keeps its
  // wallet when handed none).
  trace.clear();
  Answer(Area::Attic, Action::Buy, "");
  attic().Send_Buy(1, 0, [&](std::vector<int32_t> got) {
    trace.push_back("callback " + std::to_string(got.size()));
  });
  Done();
  // Here the whole trace is compared, as nothing is gained: the missing wallet shows as -1 and the
  // missing prizes as an empty list.
  EXPECT_EQ(trace, (std::vector<std::string>{"currency -1", "gacha dots", "callback 0"}));
  // A refused commit keeps the lucky hero and calls nobody.
  trace.clear();
  // A non-zero result stands for a refusal. The commit below asks for 1300, so finding 1201
  // afterwards proves that the id is taken over only on success and not when the call is sent.
  game_.answer_result(Area::Attic, Action::Commit, 5);
  attic().Send_Commit(1300, [&] { trace.push_back("committed"); });
  Done();
  EXPECT_EQ(attic().GetLuckyHeroId(), 1201);
  EXPECT_TRUE(trace.empty());
}

TEST_F(AtticTest, TheFirstDataStepOfTheWorldBossSetsTheLuckyHeroToo) {
  // Must come before the hook is called, since this is what puts the attic step into
  // WorldBossAttic.
  WorldBossServices::Install();
  const auto first = testsupport::Decode<ServerProtocol::ResAccountFirst>(
      R"({"result":0,"attackwbossindices":[2],"luckyhero":1105})");
  AccountRequestHooks::Call(AccountRequestHooks::WorldBossAttic, first);
  EXPECT_EQ(attic().GetLuckyHeroId(), 1105);
  // Zero is stored like any other id, so the setter can also take the lucky hero away again.
  attic().SetLuckyHeroId(0);
  EXPECT_EQ(attic().GetLuckyHeroId(), 0);
}

}  // namespace
