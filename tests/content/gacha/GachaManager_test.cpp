// The summon state: the price rule on the Gacha rows, the element pools and the stored element,
// the wish texts, the bonus counters, and the five summon calls against the loopback game server
// with their fields, loading indicators and reply steps (a failed call changing nothing).

#include "content/gacha/GachaManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "GachaRows.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "content/gacha/GachaServices.h"
#include "content/items/ItemManager.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "net/RecordingNetworkUi.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/GachaRecords.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/registry/Gacha.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using gametest::Action;
using gametest::Area;
using Texts = std::vector<std::string>;
using Ids = std::vector<int32_t>;
using Flags = std::vector<bool>;
namespace GachaStore = DataStorage::DATA_GACHA;

using gachatest::GachaRow;

// Gives the summon calls a known wallet, item stock and empty summon table, and keeps one trace
// for callbacks, wallet updates and shop events, so that a single comparison checks both what
// happened and in which order.
class GachaTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    RewardEnvironment::Wallet = [this] { return wallet; };
    RewardEnvironment::UpdateSAsset = [this](Shared<ZKShare::Define::SCurrency> c) {
      // Null is logged as -1, so a reply lacking a wallet cannot be mistaken for one with no gold.
      trace.push_back("currency " + std::to_string(c ? c->gold : -1));
    };
    wallet->gold = 500;
    ItemManager::Instance()->ImportItem(std::make_shared<ZKShare::Define::SItem>(901, 5));
    // The chosen element lives in the data store, outside this fixture, so it is cleared both
    // before and after each test; otherwise one test's choice would decide another's first
    // element.
    GachaStore::ClearCurrentProperty();
    Rows({});
  }
  void TearDown() override {
    // Lets go of the shop UI, which in one test holds a reference to this fixture's trace and must
    // not be used once the fixture is gone.
    GachaManager::SetUi(nullptr);
    RewardEnvironment::Wallet = nullptr;
    RewardEnvironment::UpdateSAsset = nullptr;
    AccountRequestHooks::Gacha = nullptr;
    GachaStore::ClearCurrentProperty();
    RequestTestOn::TearDown();
  }
  static void Rows(const std::vector<GachaRow>& rows) {
    auto group = registrytest::MakeMinimalGroup();
    int32_t index = 1;
    for (const GachaRow& r : rows) {
      auto row = registrytest::AddRow(group->GachaTable);
      *row = gachatest::MakeGachaRow(r);
      // Set after the row is copied in, because that assignment overwrites the whole row, its
      // index included.
      row->Index = index++;
    }
    ASSERT_TRUE(TableManager::Init(group).ok());
  }
  static GachaManager& gacha() { return *GachaManager::Instance(); }
  // The loading indicator's visible openings so far.
  size_t LoadingShown() const {
    size_t n = 0;
    // An entry counts only when it both opens and is visible, so closings and hidden openings add
    // 0. The total keeps growing through a test, so callers note it before a call and compare
    // afterwards.
    for (const auto& s : ui_->Of(RecordingNetworkUi::Kind::Loading)) n += s.isShow && s.isView;
    return n;
  }
  // Answers Gacha/Enter with these draws and pool flags and sends it.
  void Enter(int32_t accgacha, const std::string& pools) {
    // The pools text goes into the reply as raw JSON, which lets a test send a list that is short
    // or empty as well as the full four flags.
    Answer(Area::Gacha, Action::Enter,
           R"("accgacha":)" + std::to_string(accgacha) + R"(,"pools":)" + pools);
    gacha().Send_EnterGacha([this] { trace.push_back("entered"); });
    Done();
  }
  // A reply with counters and draws but neither wallet nor items, sent without a callback, for
  // tests that look at the counters alone.
  void Buy(bool recvbonus, int32_t oldacc, int32_t newacc) {
    Answer(Area::Gacha, Action::Buy,
           std::string(R"("recvbonus":)") + (recvbonus ? "true" : "false") + R"(,"oldaccgacha":)" +
               std::to_string(oldacc) + R"(,"newaccgacha":)" + std::to_string(newacc) +
               R"(,"buyresult":"1203;;1310")");
    gacha().Send_BuyGacha(1, 0, 0, nullptr);
    Done();
  }

  Shared<ZKShare::Define::SCurrency> wallet = std::make_shared<ZKShare::Define::SCurrency>();
  std::vector<std::string> trace;
};

// An exact match is enough (500 of 500 gold, 5 of 5 items). Empty kind and currency texts fall
// back to CURRENCY and GOLD, and an unknown currency also counts as gold. HERO and EQUIP are
// different: they are never payable here, even with an argument and amount that would pass for
// gold or an item.
TEST_F(GachaTest, TheMainPriceIsPayableOnlyForAPositiveAmountHeld) {
  struct Case {
    const char* kind;
    const char* arg1;
    const char* arg2;
    bool payable;
  };
  // 500 gold, no crystal, five of item 901.
  const Case cases[] = {
      {"CURRENCY", "GOLD", "100", true},   {"currency", "gold", "500", true},
      {"CURRENCY", "GOLD", "501", false},  {"CURRENCY", "GOLD", "0", false},
      {"CURRENCY", "GOLD", "", false},     {"CURRENCY", "GOLD", "ten", false},
      {"CURRENCY", "GOLD", "-5", false},   {"", "", "100", true},  // CURRENCY, GOLD
      {"CURRENCY", "NOSUCH", "100", true}, {"CURRENCY", "CRYSTAL", "1", false},
      {"ITEM", "901", "5", true},          {"item", "901", "6", false},
      {"ITEM", "x", "1", false},           {"HERO", "GOLD", "1", false},
      {"EQUIP", "901", "1", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << "," << c.arg1 << "," << c.arg2);
    Rows({{1, 1, c.kind, c.arg1, c.arg2}});
    const auto& rows = *TableManager::Gacha::FindBaseDics().find(1);
    EXPECT_EQ(GachaManager::IsPossiblePrice(*rows.front()), c.payable);
    // With one single-draw row in the table, all three checks must agree with the row's own
    // answer.
    EXPECT_EQ(GachaManager::IsPossiblePriceAll(), c.payable);
    EXPECT_EQ(GachaManager::IsPossiblePriceCount(1), c.payable);
  }
}

TEST_F(GachaTest, ThePriceCountLooksAtTheMainPriceOfRowsOfThatCount) {
  struct Case {
    std::vector<GachaRow> rows;
    bool ten, one;
  };
  // Costs 100 of the 500 gold, so it is payable and must sway only the count of 1, not the count
  // of 10.
  const GachaRow oneDraw{1, 1, "CURRENCY", "GOLD", "100"};
  // A 10-draw payable only by its alternative price.
  const GachaRow tenByAlternative{2, 10, "CURRENCY", "CRYSTAL", "10", "CURRENCY", "GOLD", "1"};
  // 400 of 500 gold: the one 10-draw here whose main price can be paid. Adding it turns the count
  // of 10 to true although the other 10-draw still fails, so one payable row is enough.
  const GachaRow tenByGold{3, 10, "CURRENCY", "GOLD", "400"};
  const Case cases[] = {
      {{oneDraw, tenByAlternative}, false, true},
      {{oneDraw, tenByAlternative, tenByGold}, true, true},
      {{tenByAlternative}, false, false},
      {{}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.size());
    Rows(c.rows);
    EXPECT_EQ(GachaManager::IsPossiblePriceCount(10), c.ten);
    EXPECT_EQ(GachaManager::IsPossiblePriceCount(1), c.one);
    // Despite its name, IsPossiblePriceAll does not need every row to be payable; it is true as
    // soon as one is.
    EXPECT_EQ(GachaManager::IsPossiblePriceAll(), c.ten || c.one);
  }
}

// A wish text is a list of pieces parted by semicolons, with slots counted from 0. "1203;1205;"
// has three pieces, the last one empty, so slot 2 can be filled. A value of 0 or less empties the
// slot but keeps its separators: slot 0 set to -3 gives ";1205;". An empty text is one empty
// piece, so its slot 0 turns into "42".
TEST_F(GachaTest, WishTextsAreEditedSlotBySlot) {
  struct Case {
    const char* text;
    int32_t slot, value;
    const char* after;
  };
  const Case cases[] = {
      {"1203;1205;", 1, 0, "1203;;"},      {"1203;1205;", 2, 1310, "1203;1205;1310"},
      {"1203;1205;", 0, -3, ";1205;"},     {";;", 1, 77, ";77;"},
      {"1203;1205;", 3, 9, "1203;1205;"},  // past the pieces: the text stays
      {"1203;1205;", -1, 9, "1203;1205;"}, {"", 0, 42, "42"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " slot " << c.slot << " = " << c.value);
    // The first text is there to show that editing element 2 leaves its neighbour alone. Elements
    // count from 1, slots from 0.
    gacha().SetWishList({"9;9;9", c.text});
    // Cleared for each case, since the edit of the case before has set it.
    gacha().SetChangedWishlist(false);
    gacha().UpdateWishList(2, c.slot, c.value);
    EXPECT_EQ(gacha().GetWishList(), (Texts{"9;9;9", c.after}));
    // The mark is set even where the slot is out of range and the text stays the same, so it says
    // that an edit was tried on an existing text, not that the text differs.
    EXPECT_TRUE(gacha().IsChangedWishlist());
  }
  // An element without a text changes nothing and marks nothing.
  gacha().SetWishList({"9;9;9", "1203;1205;"});
  // Two texts are stored, so only elements 1 and 2 exist; 0, 3 and -1 lie just outside on either
  // side.
  for (int32_t faction : {0, 3, -1}) {
    gacha().SetChangedWishlist(false);
    gacha().UpdateWishList(faction, 0, 5);
    EXPECT_EQ(gacha().GetWishList(), (Texts{"9;9;9", "1203;1205;"}));
    EXPECT_FALSE(gacha().IsChangedWishlist()) << faction;
  }
  // One semicolon goes between texts and none is added at the end: "1;2" and "3;" give "1;2;3;",
  // whose last semicolon belongs to the second text.
  EXPECT_EQ(GachaManager::SetStringListAll({"1;2", "3;"}), "1;2;3;");
  EXPECT_EQ(GachaManager::SetStringListAll({}), "");
}

// Pieces are compared whole, so 5 is not found within 15 or 55, as a plain text search would do.
TEST_F(GachaTest, AUnitIdIsFoundAsAPieceBesideASeparator) {
  struct Case {
    const char* text;
    bool found;
  };
  // A text that is the id alone has no separator and is not found.
  const Case cases[] = {{"12;5;7", true}, {"12;5", true},   {"5;7", true}, {"5", false},
                        {"15;7", false},  {"12;55", false}, {"", false},   {";;", false}};
  for (const Case& c : cases)
    EXPECT_EQ(GachaManager::IsContainUnitId(c.text, "5"), c.found) << c.text;
  gacha().SetWishList({"12;5;7", ";;"});
  EXPECT_TRUE(gacha().IsUseUnitWishList(1, 5));
  EXPECT_FALSE(gacha().IsUseUnitWishList(2, 5));
  // Elements 3 and 0 have no text; the question is answered with false instead of reading outside
  // the list.
  EXPECT_FALSE(gacha().IsUseUnitWishList(3, 5));
  EXPECT_FALSE(gacha().IsUseUnitWishList(0, 5));
  // Element 2 passes although its text ";;" names no hero, so a true answer here does not mean
  // that a wish has been made.
  EXPECT_TRUE(gacha().IsVaildWishList(2));
  EXPECT_FALSE(gacha().IsVaildWishList(3));
}

// The stored element wins over the pools. Without one, the first open pool is taken, counted from
// 1: [false,false,true,true] gives 3. If none is open, or the list is empty, the answer falls back
// to 1, so a caller cannot take it as proof that this pool is open.
TEST_F(GachaTest, TheFirstElementIsTheStoredOneElseTheFirstOpenPool) {
  struct Case {
    PropertyType stored;
    std::string pools;
    int32_t first;
  };
  const Case cases[] = {
      {PropertyType::None, "[false,false,true,true]", 3},
      {PropertyType::None, "[false,false,false,false]", 1},
      {PropertyType::None, "[]", 1},
      {PropertyType::None, "[false,true]", 2},  // a short list
      {PropertyType::Natrue, "[true,true,true,true]", 3},
      {PropertyType::Dark, "[true,true,true,true]", 6},  // beyond the pools: kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pools);
    // Stored before Enter because the Enter reply may drop it: it survives when its pool is open,
    // and also when, like Dark, it has no pool at all.
    GachaStore::SetCurrentProperty(c.stored);
    Enter(0, c.pools);
    EXPECT_EQ(gacha().GetFirstIndexIsBuyFaction(), c.first);
  }
  // The stored element is answered while its pool is closed, until the next Enter forgets it.
  Enter(0, "[true,true,true,true]");
  GachaStore::SetCurrentProperty(PropertyType::Wind);
  // This only prepares the reply. Until Send_EnterGacha runs below, the manager still works with
  // the pools of the Enter before, so the stored Wind is answered as 2.
  Answer(Area::Gacha, Action::Enter, R"("accgacha":0,"pools":[true,false,true,true])");
  EXPECT_EQ(gacha().GetFirstIndexIsBuyFaction(), 2);
  gacha().Send_EnterGacha(nullptr);
  Done();
  // The reply closes the second pool, so the stored Wind is dropped and the first open pool, 1,
  // takes its place.
  EXPECT_EQ(GachaStore::GetCurrentProperty(), PropertyType::None);
  EXPECT_EQ(gacha().GetFirstIndexIsBuyFaction(), 1);
}

// The manager keeps an old and a current bonus count. Enter always takes over the current one but
// moves the old one only when nothing was counted yet: the first reply gives 57 and 57, the second
// leaves 57 and 60, a gap of 3.
TEST_F(GachaTest, EnterStoresThePoolsAndMovesTheCountersOldOnlyFromNothing) {
  // Before the first Enter there are already four closed pools, not an empty list.
  EXPECT_EQ(gacha().GetBuyFactionList(), (Flags{false, false, false, false}));
  const size_t loading = LoadingShown();
  Enter(57, "[true,false,true,false]");
  EXPECT_GT(LoadingShown(), loading);
  // Stops the test here if nothing was sent, since the lines below read the first request.
  ASSERT_EQ(game_.requests().size(), 1u);
  EXPECT_EQ(game_.requests()[0].path, "/Gacha/Enter");
  EXPECT_EQ(game_.requests()[0].fields,
            (gametest::Fields{{"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(trace, (Texts{"entered"}));
  EXPECT_EQ(gacha().GetOldBounsCount(), 57);
  EXPECT_EQ(gacha().GetCurBonusCount(), 57);
  EXPECT_EQ(gacha().GetBuyFactionList(), (Flags{true, false, true, false}));
  Enter(60, "[false,true,false,true]");
  EXPECT_EQ(gacha().GetOldBounsCount(), 57);
  EXPECT_EQ(gacha().GetCurBonusCount(), 60);

  // A short pool list: the elements without a flag count as closed; an absent list is empty.
  Enter(60, "[true]");
  struct Case {
    int32_t faction;
    bool open;
  };
  // Element n is read from flag n - 1. The reply held one flag, so 2 and 4 are past its end, while
  // 0 and 5 are no pools at all; the answer is false for each of them.
  for (const Case& c :
       {Case{1, true}, Case{2, false}, Case{4, false}, Case{5, false}, Case{0, false}})
    EXPECT_EQ(gacha().IsBuyFaction(c.faction), c.open) << c.faction;
  Answer(Area::Gacha, Action::Enter, R"("accgacha":61)");
  gacha().Send_EnterGacha(nullptr);
  Done();
  // A missing list replaces the four flags with none rather than keeping the old ones, and asking
  // for element 1 must then still be answered.
  EXPECT_TRUE(gacha().GetBuyFactionList().empty());
  EXPECT_FALSE(gacha().IsBuyFaction(1));
  EXPECT_EQ(gacha().GetCurBonusCount(), 61);
}

// The callback reads the item stock and the current count while it runs, which proves that both
// were updated before it was called. The quest check is seen in the request list, where it follows
// the draw.
TEST_F(GachaTest, BuyAppliesTheWalletTheItemsTheCountersThenCallsBackThenChecksQuests) {
  Enter(57, "[true,true,true,true]");
  Answer(Area::Gacha, Action::Buy,
         R"("currency":{"gold":120},"items":[{"tableid":901,"count":2}],"recvbonus":true,)"
         R"("oldaccgacha":57,"newaccgacha":67,"buyresult":"1203;;1310;")");
  // Drops the "entered" entry, so that the full comparison below covers the draw alone.
  trace.clear();
  const size_t loading = LoadingShown();
  gacha().Send_BuyGacha(4, 1, 3, [this](std::vector<std::string> result) {
    std::string joined;
    for (const std::string& piece : result) joined += "[" + piece + "]";
    trace.push_back("result " + joined + " items " +
                    std::to_string(ItemManager::Instance()->GetItem(901)->count) + " cur " +
                    std::to_string(gacha().GetCurBonusCount()));
  });
  Done();
  EXPECT_GT(LoadingShown(), loading);
  // "1203;;1310;" splits into four pieces; the empty ones are kept, so a piece's place in the list
  // still matches its place in the reply. The item count goes from 5 to 2, as the reply gives the
  // new total and not an amount to add.
  EXPECT_EQ(trace, (Texts{"currency 120", "result [1203][][1310][] items 2 cur 67"}));
  const auto got = game_.requests();
  // The three are the Enter, the draw and the quest check.
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[1].path, "/Gacha/Buy");
  EXPECT_EQ(got[1].fields, (gametest::Fields{{"gachaid", "4"},
                                             {"priceid", "1"},
                                             {"factionid", "3"},
                                             {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(got[2].path, "/Quest/New");
  EXPECT_EQ(gacha().GetOldBounsCount(), 57);
  EXPECT_TRUE(gacha().GetReceiveBonus());
  EXPECT_EQ(gacha().GetRewardBonusList().size(), 1u);

  // Without a callback the quest check is still sent.
  Buy(false, 67, 70);
  EXPECT_EQ(game_.requests().back().path, "/Quest/New");
  // Three from before plus the second draw and its own quest check.
  EXPECT_EQ(game_.requests().size(), 5u);
}

// The old count takes the reply's old count only if it equalled the current count before the
// reply; the current count moves every time. From 50 and 50, the first reply gives 52 and 60. Now
// old is behind, so the second reply's 60 is ignored and the pair becomes 52 and 70.
TEST_F(GachaTest, TheGaugeKeepsItsOwnCountWhileBehind) {
  struct Step {
    bool recvbonus;
    int32_t oldacc, newacc;
    int32_t old, cur;
    bool receive;
    size_t bonuses;
  };
  Enter(50, "[]");  // old = cur = 50
  const Step steps[] = {
      {false, 52, 60, 52, 60, false, 0},  // caught up: old jumps to the reply's old count
      {true, 60, 70, 52, 70, true, 1},    // behind: old stays
      {false, 70, 71, 52, 71, true, 1},   // the flag stays on once earned
  };
  // The steps build on each other's counters and must run in this order; none of them can be
  // checked alone.
  for (const Step& s : steps) {
    Buy(s.recvbonus, s.oldacc, s.newacc);
    SCOPED_TRACE(s.newacc);
    EXPECT_EQ(gacha().GetOldBounsCount(), s.old);
    EXPECT_EQ(gacha().GetCurBonusCount(), s.cur);
    EXPECT_EQ(gacha().GetReceiveBonus(), s.receive);
    // One entry is added for each reply that carries a bonus, so the third step, which has none,
    // leaves the size at 1.
    EXPECT_EQ(gacha().GetRewardBonusList().size(), s.bonuses);
  }
  // The gauge caught up: the next reply's old count is taken again.
  gacha().SetOldBonusCount(71);
  Buy(true, 71, 80);
  EXPECT_EQ(gacha().GetOldBounsCount(), 71);
  EXPECT_EQ(gacha().GetRewardBonusList().size(), 2u);
}

// The request asks for element 3 throughout while the replies name others, so the flag that opens
// shows that the reply decides and not the request. A reply for 2 opens the second flag.
TEST_F(GachaTest, BuyingAPoolOpensTheRepliesElementAndReplacesTheWallet) {
  struct Case {
    int32_t factionid;
    Flags after;
  };
  const Case cases[] = {
      {2, {false, true, false, false}},
      {4, {false, false, false, true}},
      {0, {false, false, false, false}},  // outside the pools: no flag, the rest still applies
      {5, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factionid);
    // Closes all four pools again, so that a flag opened by one case does not show up in the next.
    Enter(0, "[false,false,false,false]");
    trace.clear();
    Answer(Area::Gacha, Action::BuyFactionPool,
           R"("factionid":)" + std::to_string(c.factionid) +
               R"(,"currency":{"gold":77},"items":[{"tableid":901,"count":1}])");
    gacha().Send_BuyFactionPool(3, [this] { trace.push_back("bought"); });
    Done();
    EXPECT_EQ(game_.requests().back().fields,
              (gametest::Fields{{"factionid", "3"}, {"token", std::string(nettest::kToken)}}));
    EXPECT_EQ(gacha().GetBuyFactionList(), c.after);
    EXPECT_EQ(AccountManager::Instance()->GetCurrency()->gold, 77);
    EXPECT_EQ(ItemManager::Instance()->GetItem(901)->count, 1);
    // Only the callback is logged: the wallet goes straight to AccountManager here, without the
    // wallet update hook that a draw goes through.
    EXPECT_EQ(trace, (Texts{"bought"}));
  }
  // A pool bought after a short Enter list stays closed beyond the list.
  Enter(0, "[false]");
  // The list holds one flag and the reply names element 3. The list does not grow to make room, so
  // the purchase leaves no mark until an Enter brings a longer list.
  Answer(Area::Gacha, Action::BuyFactionPool, R"("factionid":3)");
  gacha().Send_BuyFactionPool(3, nullptr);
  Done();
  EXPECT_EQ(gacha().GetBuyFactionList(), (Flags{false}));
}

// The changed mark decides whether a commit goes out. Setting the list as a whole does not raise
// it, so the first commit sends nothing and does not run its callback either; a caller waiting for
// that callback would wait forever.
TEST_F(GachaTest, CommitSendsTheJoinedWishesOnlyAfterAChangeWithoutTheIndicator) {
  gacha().SetWishList({"1203;1205;", ";;", ";;", ";;"});
  gacha().Send_CommitWishList([this] { trace.push_back("committed"); });
  // Lets a few ticks pass, so that a request sent by mistake would have the time to show up.
  tick(3);
  EXPECT_TRUE(game_.requests().empty());
  EXPECT_TRUE(trace.empty());

  // Fills the empty third slot of the first text and, more to the point, raises the mark that lets
  // the next commit through.
  gacha().UpdateWishList(1, 2, 1310);
  Answer(Area::Gacha, Action::CommitWishList, R"("wishlist":["1203;1205;1310","1;;","",";;"])");
  const size_t loading = LoadingShown();
  gacha().Send_CommitWishList([this] { trace.push_back("committed"); });
  Done();
  // An unchanged number of openings means that this call runs without the loading indicator,
  // unlike Enter, a draw and the auto-dismiss call.
  EXPECT_EQ(LoadingShown(), loading);
  ASSERT_EQ(game_.requests().size(), 1u);
  EXPECT_EQ(game_.requests()[0].path, "/Gacha/CommitWishList");
  // Four texts of three slots each join into twelve pieces. After 1310 come nine semicolons: three
  // joins, and two inside each of the three empty texts.
  EXPECT_EQ(game_.requests()[0].fields,
            (gametest::Fields{{"herotableids", "1203;1205;1310;;;;;;;;;"},
                              {"token", std::string(nettest::kToken)}}));
  // The reply's texts replace the local ones; its second text, "1;;", was never sent, which shows
  // that the server has the last word.
  EXPECT_EQ(gacha().GetWishList(), (Texts{"1203;1205;1310", "1;;", "", ";;"}));
  EXPECT_FALSE(gacha().IsChangedWishlist());
  EXPECT_EQ(trace, (Texts{"committed"}));

  // A reply without the list leaves an empty wish list.
  gacha().UpdateWishList(1, 0, 5);
  Answer(Area::Gacha, Action::CommitWishList, "");
  gacha().Send_CommitWishList(nullptr);
  Done();
  EXPECT_TRUE(gacha().GetWishList().empty());
}

// The ids are joined with semicolons in the order given, without sorting. The stored list comes
// from the reply: after an empty list is sent it still becomes 1310 and 7.
TEST_F(GachaTest, AutoDismissSendsTheJoinedIdsAndStoresTheReply) {
  struct Case {
    Ids ids;
    const char* sent;
  };
  const Case cases[] = {{{1203, 1310, 7}, "1203;1310;7"}, {{}, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sent);
    trace.clear();
    Answer(Area::Gacha, Action::SetAutoDismiss, R"("autodismiss":[1310,7])");
    const size_t loading = LoadingShown();
    gacha().Send_AutoDismiss(c.ids, [this] { trace.push_back("saved"); });
    Done();
    EXPECT_GT(LoadingShown(), loading);
    EXPECT_EQ(game_.requests().back().path, "/Gacha/SetAutoDismiss");
    // The network layer leaves an empty text out of the query; the record reads it back empty.
    const std::vector<gametest::ServerRequest> requests = game_.requests();
    const auto* sent = requests.back().as<ServerProtocol::ReqGachaSetAutoDismiss>();
    // Ends the test here when there is no such record, as the next line reads through the pointer.
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->herotableids, c.sent);
    EXPECT_EQ(gacha().GetAutoDismissList(), (Ids{1310, 7}));
    EXPECT_EQ(trace, (Texts{"saved"}));
  }
}

// Every part of the state gets a value of its own first, so that a reset to defaults would show up
// as well as a wrong update.
TEST_F(GachaTest, AFailedCallChangesNothingAndCallsNothing) {
  Enter(57, "[true,false,true,false]");
  gacha().SetWishList({"1;2;3"});
  gacha().SetAutoDismiss({9});
  // Needed for the commit below to be sent at all; without a pending edit it would return early
  // and its refusal would go untested.
  gacha().UpdateWishList(1, 0, 4);
  trace.clear();
  for (Action action : {Action::Enter, Action::Buy, Action::BuyFactionPool, Action::CommitWishList,
                        Action::SetAutoDismiss})
    game_.answer_result(Area::Gacha, action, 5);
  gacha().Send_EnterGacha([this] { trace.push_back("entered"); });
  Done();
  gacha().Send_BuyGacha(1, 0, 1, [this](std::vector<std::string>) { trace.push_back("bought"); });
  Done();
  gacha().Send_BuyFactionPool(2, [this] { trace.push_back("pool"); });
  Done();
  gacha().Send_CommitWishList([this] { trace.push_back("committed"); });
  Done();
  gacha().Send_AutoDismiss({1, 2}, [this] { trace.push_back("dismiss"); });
  Done();
  EXPECT_TRUE(trace.empty());
  // The Enter at the start plus the five refused calls.
  EXPECT_EQ(game_.requests().size(), 6u);  // no quest check after the failed draw
  EXPECT_EQ(gacha().GetBuyFactionList(), (Flags{true, false, true, false}));
  EXPECT_EQ(gacha().GetCurBonusCount(), 57);
  // The local edit survives the refusal and stays marked as changed, so calling the commit again
  // would send it once more.
  EXPECT_EQ(gacha().GetWishList(), (Texts{"4;2;3"}));
  EXPECT_TRUE(gacha().IsChangedWishlist());
  EXPECT_EQ(gacha().GetAutoDismissList(), (Ids{9}));
}

// Stands in for the shop screen and logs the current bonus count at the moment of opening, which
// tells whether the Enter reply had been applied by then.
class RecordingShopUi : public GachaShopUi {
 public:
  explicit RecordingShopUi(std::vector<std::string>& trace) : trace_(trace) {}
  void OpenShop(bool hideAll, std::function<void()> opened) override {
    trace_.push_back(std::string("open, hide all ") + (hideAll ? "yes" : "no") + ", cur " +
                     std::to_string(GachaManager::Instance()->GetCurBonusCount()));
    // Called after the entry is logged, so anything it sets off comes later in the trace.
    opened();
  }

 private:
  // A reference to the fixture's trace, not a copy, so this object must not be used after the
  // fixture ends.
  std::vector<std::string>& trace_;
};

// The count of 12 in the entry can only come from the Enter reply, so the shop opens after that
// reply has been applied and never with old counters. The hide-all flag is passed on unchanged,
// which is why both values are tried.
TEST_F(GachaTest, OpeningTheShopEntersFirstThenOpensThenRaisesTheElementEvent) {
  GachaManager::SetUi(std::make_shared<RecordingShopUi>(trace));
  GachaManager::OnUpdateFactionEvent.add([this] { trace.push_back("faction event"); });
  for (bool hideAll : {true, false}) {
    trace.clear();
    Answer(Area::Gacha, Action::Enter, R"("accgacha":12,"pools":[true,true,true,true])");
    gacha().OpenGachaShop(hideAll);
    Done();
    EXPECT_EQ(game_.requests().back().path, "/Gacha/Enter");
    EXPECT_EQ(trace, (Texts{std::string("open, hide all ") + (hideAll ? "yes" : "no") + ", cur 12",
                            "faction event"}));
  }
  // A refused Enter opens nothing.
  trace.clear();
  game_.answer_result(Area::Gacha, Action::Enter, 5);
  gacha().OpenGachaShop(false);
  Done();
  // After a refusal neither the shop nor the element event follows.
  EXPECT_TRUE(trace.empty());
}

// The hook is called directly with a decoded record, so no login request is involved. Empty texts
// in the list are kept, because a text's position says which element it belongs to.
TEST_F(GachaTest, TheLoginFillsTheWishAndAutoDismissListsAbsentListsEmpty) {
  GachaServices::Install();
  AccountRequestHooks::Gacha(testsupport::Decode<ServerProtocol::ResAccountFirst>(
      R"({"result":0,"wishlist":["1;;","",";;"],"autodismiss":[5,6]})"));
  EXPECT_EQ(gacha().GetWishList(), (Texts{"1;;", "", ";;"}));
  EXPECT_EQ(gacha().GetAutoDismissList(), (Ids{5, 6}));
  // The lists are still filled from the record before, so this shows that absent lists clear them
  // and do not leave the earlier login's values in place.
  AccountRequestHooks::Gacha(ServerProtocol::ResAccountFirst{});
  EXPECT_TRUE(gacha().GetWishList().empty());
  EXPECT_TRUE(gacha().GetAutoDismissList().empty());
}

TEST_F(GachaTest, DrawnHeroesBecomeTheirUnitIdTexts) {
  auto hero = [](int32_t id) {
    auto h = std::make_shared<ZKShare::Define::SLittleHero>();
    h->tableid = id;
    return h;
  };
  // The null entry is skipped without leaving an empty text, so three heroes give two texts, and
  // positions in the result need not match those in the input.
  EXPECT_EQ(GachaManager::ConvertSHeroStringAll({hero(1203), nullptr, hero(7)}),
            (Texts{"1203", "7"}));
}

}  // namespace
