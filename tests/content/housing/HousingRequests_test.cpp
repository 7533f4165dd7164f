// The housing manager against the loopback game server: what each own-house request sends, and
// how its reply changes the pieces, waste, heroes, floors, effects, purchase counts and wallet
// in order before the callback runs; a refused reply changes nothing and calls nobody. Then the
// first data and the day's reset, and the saved layouts, visits and likes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../RequestFixture.h"
#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "account/DailyChangeHooks.h"
#include "account/RecordingAccountUi.h"
#include "account/StatusEnvironment.h"
#include "content/housing/HousingEffectRows.h"
#include "content/housing/HousingFixture.h"
#include "content/housing/HousingHooks.h"
#include "content/housing/HousingManager.h"
#include "content/housing/HousingServices.h"
#include "content/quest/UnlockManager.h"
#include "core/TimeManager.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "net/protocol/HousingRecords.h"
#include "support/DecodeJson.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rewards/RecordingRewardUi.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/SystemTables.h"

namespace {

using namespace housingtest;
using gametest::Action;
using gametest::Area;
using DH = DefineHousing;

// Sets up a small own house on floor 1 and records what the player would see. A test usually
// queues a reply, sends a request, runs Done and then checks the manager. Checks placed between
// the send and Done show what changes before the reply.
class HousingRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  // The order matters: the tables must be loaded before the pieces that refer to them are grouped,
  // and the waste and storage lists are derived from the raw data last.
  void SetUp() override {
    RequestTestOn::SetUp();
    auto group = registrytest::MakeMinimalGroup();
    AddHousingRows(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);  // 500 gold
    // Fixes the server's clock, which the floor opening test later compares its start time with.
    TimeManager::Instance()->SetBaseTime(*engine::DateTime::parse("2024-03-01T12:00:00"));
    // Swaps in a recorder, so reward popups can be counted instead of shown.
    RewardEnvironment::SetUi(rewards);
    HousingManager& h = housing();
    // The house starts in normal mode on floor 1 with that floor as the highest open one. Requests
    // that send a floor without being given one take it from here.
    h.m_housingType = DH::HOUSING_TYPE::NORMAL;
    h.m_floor = 1;
    h.m_housingOpenFloor = 1;
    // Stored 1 and 2 (table 200), placed 3 (table 100) and 4 (table 501, a wallpaper) on floor 1.
    *h.m_housingObjs = {MakePiece(1, 200), MakePiece(2, 200), MakePiece(3, 100, 1, 1, 1, 2, 4),
                        MakePiece(4, 501, 0, 1, 5)};
    *h.m_housingWastes = {Waste(1, 1), Waste(2, 2)};
    // Turns waste piles into pieces with a negated id: pile 1 on floor 1 becomes piece -1. Pile 2
    // lies on floor 2 and yields no piece while the house shows floor 1. Tests that write the pile
    // list directly must run this afterwards.
    h.UpdateWaste();
    // Rebuilds the storage groups from the pieces. Pieces 1 and 2 share table 200 and have no
    // place, so they form one group, while 3 and 4 are placed and belong to none.
    h.UpdateObjectSetList();
  }
  // Takes the recorder out before the base fixture is torn down, so the environment keeps no
  // pointer to it for the next test.
  void TearDown() override {
    RewardEnvironment::SetUi(nullptr);
    RequestTestOn::TearDown();
  }
  static HousingManager& housing() { return *HousingManager::Instance(); }
  // Makes a callback that appends a name to the trace. Comparing the whole trace then shows both
  // the order of callbacks and that a refused request called nobody. It captures the fixture, so
  // it must not be run after the test.
  std::function<void()> Record(const char* what) {
    return [this, what] { trace.push_back(what); };
  }
  // The ids of the own pieces, waste included, in order.
  static std::vector<int32_t> Ids() {
    std::vector<int32_t> out;
    for (const auto& obj : *housing().m_housingObjs) out.push_back(obj->housingobjid);
    return out;
  }
  // (table id, count) of each storage group.
  static std::vector<std::pair<int32_t, int32_t>> Groups() {
    // Keeps the manager's own order of groups, which the tests compare as well as the counts. One
    // table can appear twice, for example when a locked piece is split from an unlocked one.
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& set : housing().GetHousingObjectSetList())
      out.emplace_back(set.tableId, set.GetCount());
    return out;
  }
  // The reward bags shown, in order.
  std::vector<Shared<ZKShare::Define::SProperty>> Bags() const {
    std::vector<Shared<ZKShare::Define::SProperty>> out;
    for (const auto& shown : rewards->shown) {
      // The recorder may hold other kinds of reward displays, so the bags are filtered out before
      // a test counts them.
      if (shown.kind == RecordingRewardUi::Kind::RewardBag) out.push_back(shown.property);
    }
    return out;
  }
  static int64_t Gold() { return AccountManager::Instance()->GetCurrency()->gold; }

  Shared<RecordingRewardUi> rewards = std::make_shared<RecordingRewardUi>();
  std::vector<std::string> trace;
};

// Sends each call with a null callback and compares the address, the method and the ordered
// fields. The token comes last in each list.
TEST_F(HousingRequests, EachRequestSendsItsAddressMethodAndFields) {
  const std::string token(nettest::kToken);
  HousingManager& h = housing();
  using D = ZKShare::Define::HousingGachaPriceType;
  // Flags are sent as True and False with a capital. The update adds the current floor by itself,
  // and a plain purchase sends unsetid 0 because it takes nothing off. The pattern purchase looks
  // up the wallpaper on the floor and sends its id, 4.
  const contenttest::SentCall calls[] = {
      {"/Housing/Enter", "GET", [&] { h.Send_Enter(nullptr); }, {{"token", token}}},
      {"/Housing/OpenStart",
       "GET",
       [&] { h.Send_OpenStart(2, nullptr); },
       {{"floor", "2"}, {"token", token}}},
      {"/Housing/OpenEnd",
       "GET",
       [&] { h.Send_OpenEnd(2, nullptr); },
       {{"floor", "2"}, {"token", token}}},
      {"/Housing/FastOpen",
       "GET",
       [&] { h.Send_FastOpen(3, nullptr); },
       {{"floor", "3"}, {"token", token}}},
      {"/Housing/Update",
       "GET",
       [&] { h.Send_Update("1,1,2,4,0", "3", nullptr); },
       {{"floor", "1"}, {"setobjs", "1,1,2,4,0"}, {"unsetobjids", "3"}, {"token", token}}},
      {"/Housing/UpdateDeck",
       "GET",
       [&] { h.Send_UpdateHero("101,1", "102;", nullptr); },
       {{"setheroes", "101,1"}, {"unsetunitids", "102;"}, {"token", token}}},
      {"/Housing/ClearStart",
       "GET",
       [&] { h.Send_HousingCleanStart(1, 1, nullptr); },
       {{"floor", "1"}, {"wasteid", "1"}, {"token", token}}},
      {"/Housing/ClearEnd",
       "GET",
       [&] { h.Send_HousingCleanEnd(1, 1, true, nullptr); },
       {{"floor", "1"}, {"wasteid", "1"}, {"fast", "True"}, {"token", token}}},
      {"/HousingObj/Upgrade",
       "POST",
       [&] { h.Send_HousingUpgradeStart(3, "AQAAAA==", nullptr); },
       {{"housingobjid", "3"}, {"feedobjids", "AQAAAA=="}, {"token", token}}},
      {"/HousingObj/Complete",
       "GET",
       [&] { h.Send_HousingUpgradeComplete(3, false, nullptr); },
       {{"housingobjid", "3"}, {"fast", "False"}, {"token", token}}},
      {"/HousingObj/Lock",
       "GET",
       [&] { h.Send_HousingObjectLock(1, true, nullptr); },
       {{"housingobjid", "1"}, {"locking", "True"}, {"token", token}}},
      {"/HousingObj/Purchase",
       "GET",
       [&] { h.Send_Purchase(10, nullptr); },
       {{"index", "10"}, {"unsetid", "0"}, {"token", token}}},
      {"/HousingObj/Purchase",
       "GET",
       [&] {
         // The place is sent as floor, layer, x, y and mirror flag joined by semicolons. With the
         // house on floor 1, layer 3, cell (-4, 10) and a mirrored piece this gives 1;3;-4;10;1,
         // and the last argument becomes unsetid.
         h.Send_BuyAndCollocate(11, 3, {-4, 10}, true, 2, nullptr);
       },
       {{"index", "11"}, {"loc", "1;3;-4;10;1"}, {"unsetid", "2"}, {"token", token}}},
      {"/HousingObj/Purchase",
       "GET",
       [&] { h.Send_BuyAndCollocate_Pattern(12, "wallpaper", nullptr); },
       {{"index", "12"}, {"loc", "1;5;0;0;0"}, {"unsetid", "4"}, {"token", token}}},
      {"/HousingObj/Sell",
       "GET",
       [&] { h.Send_Sell(2, nullptr); },
       {{"housingobjids", "2"}, {"token", token}}},
      {"/HousingObj/Dismiss",
       "GET",
       [&] {
         // The call takes pieces and sends their ids as one joined field, here 1;2. The pieces
         // needn't be the manager's own objects, since these are newly made.
         h.Send_Dismiss({MakePiece(1, 200), MakePiece(2, 200)}, nullptr);
       },
       {{"housingobjids", "1;2"}, {"token", token}}},
      {"/HousingObj/Buy",
       "GET",
       [&] { h.Send_HousingBuy(7, D::Gachaitem_x10, nullptr); },
       {{"gachaid", "7"}, {"priceid", "3"}, {"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [&] { Done(); });
}

TEST_F(HousingRequests, EnteringTurnsToTheOwnHouseOnFloorOneBeforeTheReply) {
  HousingManager& h = housing();
  // Starts from another mode and another floor, so that the return to the own house is visible.
  h.m_housingType = DH::HOUSING_TYPE::LOAD;
  h.m_floor = 2;
  Answer(Area::Housing, Action::Enter,
         R"("gain":{"currency":{"gold":20}},"todaylikerecv":3,"acclikerecv":40)");
  h.Send_Enter(Record("entered"));
  // Checked before Done on purpose: the mode, the floor and the list of pieces change on sending,
  // while the like counts and the callback wait for the reply.
  EXPECT_TRUE(h.IsNormalMode());
  EXPECT_EQ(h.GetFloor(), 1);
  EXPECT_EQ(h.GetHousingObjectList().size(), 5u);  // the own pieces at once
  Done();
  EXPECT_EQ(trace, std::vector<std::string>{"entered"});
  EXPECT_EQ(std::tie(h.m_todayLikeRecv, h.m_accLikeRecv), std::make_tuple(3, int64_t{40}));
  // Entering keeps the pieces held: the four own ones and the waste piece -1.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -1}));
}

TEST_F(HousingRequests, FloorOpeningsTakeTheirTimesAndWasteFromTheRightPlace) {
  HousingManager& h = housing();
  int refreshed = 0;
  // A scoped subscription to a static event. It ends with the variable, which matters because the
  // handler refers to a local counter.
  auto refresh = HousingManager::OnFloorOpenRefresh.add_scoped([&] { ++refreshed; });
  // The start counts from the server's now, not the reply's completion time.
  Answer(Area::Housing, Action::OpenStart,
         R"("currency":{"gold":100},"housingfloortime":"2024-03-09T00:00:00")");
  h.Send_OpenStart(2, Record("start"));
  Done();
  EXPECT_EQ(Gold(), 100);
  // The pair holds whether a floor is being opened and since when. The reply's time is 9 March,
  // yet the start is the server's present moment of 1 March.
  const auto [opening, since] = h.GetFloorOpenData();
  EXPECT_TRUE(opening);
  // The clock keeps running while the request is handled, so the start may lie a little after
  // 12:00:00. Two seconds of room cover that.
  EXPECT_LT(std::abs((since - *engine::DateTime::parse("2024-03-01T12:00:00")).total_seconds()),
            2.0);
  EXPECT_EQ(refreshed, 1);
  // The end takes the open floor, the new waste and the reply's time.
  Answer(
      Area::Housing, Action::OpenEnd,
      R"("housingopenfloor":2,"housingwastes":[{"wasteid":4,"floor":1},{"wasteid":1,"floor":2}],"housingfloortime":"0001-01-01T00:00:00")");
  h.Send_OpenEnd(2, Record("end"));
  Done();
  EXPECT_EQ(h.GetOpenFloor(), 2);
  EXPECT_EQ(h.GetNextOpenFloor(), 3);
  // The earliest possible date in the reply stands for no opening in progress, so the flag goes
  // back to false.
  EXPECT_FALSE(h.GetFloorOpenData().first);
  // Pile 4 on floor 1 replaces piece -1. The new pile on floor 2 gives no piece although that
  // floor is now open, because the house still shows floor 1.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -4}));
  EXPECT_EQ(refreshed, 2);
  EXPECT_TRUE(h.IsOpenFloor(2));
  EXPECT_FALSE(h.IsOpenFloor(3));
  // The fast opening pays, takes the same fields and raises no refresh.
  Answer(
      Area::Housing, Action::FastOpen,
      R"("currency":{"gold":50},"housingopenfloor":3,"housingwastes":[],"housingfloortime":"0001-01-01T00:00:00")");
  h.Send_FastOpen(3, Record("fast"));
  Done();
  EXPECT_EQ(Gold(), 50);
  EXPECT_EQ(h.GetOpenFloor(), 3);
  // An empty waste list in the reply clears the waste, so the negative id disappears.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4}));
  // The count is unchanged from the previous step, which shows that the fast opening didn't raise
  // the refresh event.
  EXPECT_EQ(refreshed, 2);
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "end", "fast"}));
}

TEST_F(HousingRequests, PlacementRepliesPatchOwnPiecesAppendOthersAndTakeTheEffects) {
  HousingManager& h = housing();
  Answer(
      Area::Housing, Action::Update,
      R"("housingobjs":[{"housingobjid":1,"tableid":200,"lv":0,"exp":4,"loc":{"floor":1,"layer":1,"x":2,"y":4,"rot":0}},{"housingobjid":3,"tableid":100,"lv":1}, {"housingobjid":9,"tableid":110,"lv":0}],"housingeffects":[{"type":2,"value":12.7}],"housinggroup":"AQ==")");
  // The reply carries three kinds of piece: 1 comes back with a place, 3 without one, and 9 is not
  // held yet. What is patched follows the reply, not the texts that were sent.
  h.Send_Update("1,1,2,4,0", "3", Record("update"));
  Done();
  // Known pieces keep their positions in the list and the new one goes to the end, after the waste
  // piece.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -1, 9}));
  EXPECT_EQ(h.FindHousingObj(1)->loc->x, 2);
  EXPECT_EQ(h.FindHousingObj(1)->exp, 4);
  EXPECT_EQ(h.FindHousingObj(3)->loc, nullptr);  // taken off the floor
  // The effect arrives as 12.7 and is read as a whole number with the fraction cut off.
  EXPECT_EQ(h.GetEffect_Value(ZKShare::Define::ContentEffectType::Gold), 12);
  EXPECT_EQ(AccountManager::Instance()->StatBonus().housinggroup, "AQ==");
  // Piece 1 is placed now and leaves the group of table 200, which drops to one. Piece 3 lost its
  // place and returns to storage, and the new piece 9 forms a group of its own.
  EXPECT_EQ(Groups(), (std::vector<std::pair<int32_t, int32_t>>{{110, 1}, {100, 1}, {200, 1}}));
  // Heroes are replaced by the reply.
  Answer(Area::Housing, Action::UpdateDeck, R"("housingheroes":[{"floor":1,"tableid":101}])");
  h.Send_UpdateHero("101,1", "", Record("deck"));
  Done();
  // Stops before the first entry is read, so a missing hero fails the test instead of reading past
  // the end.
  ASSERT_EQ(h.m_housingHeroes->size(), 1u);
  EXPECT_EQ((*h.m_housingHeroes)[0]->tableid, 101);
  EXPECT_EQ(trace, (std::vector<std::string>{"update", "deck"}));
}

TEST_F(HousingRequests, ClearingWasteStartsOnTheOwnPileAndEndsWithTheReplysPiles) {
  HousingManager& h = housing();
  Answer(
      Area::Housing, Action::ClearStart,
      R"("currency":{"gold":400},"housingwastes":[{"wasteid":1,"floor":1,"time":"2024-03-01T12:00:00"},{"wasteid":7,"floor":1,"time":"2024-03-01T12:00:00"}])");
  // The reply lists pile 1 with a start time and a pile 7 that isn't held. The held pile takes the
  // time, which makes it one running work on the floor.
  h.Send_HousingCleanStart(1, 1, Record("start"));
  Done();
  EXPECT_EQ(Gold(), 400);
  EXPECT_EQ((*h.m_housingWastes)[0]->time, *engine::DateTime::parse("2024-03-01T12:00:00"));
  EXPECT_EQ(h.m_housingWastes->size(), 2u);  // a pile not held is not added
  EXPECT_EQ(h.GetFloorWorkCount(), 1);
  Answer(Area::Housing, Action::ClearEnd,
         R"("currency":{"gold":300},"housingwastes":[{"wasteid":2,"floor":2}])");
  h.Send_HousingCleanEnd(1, 1, true, Record("end"));
  Done();
  EXPECT_EQ(Gold(), 300);
  // Unlike the start, the end replaces the whole pile list. The one pile left lies on floor 2, so
  // no waste piece remains on floor 1.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "end"}));
}

TEST_F(HousingRequests, UpgradeAndLockRepliesChangeOnlyOwnPieces) {
  HousingManager& h = housing();
  std::vector<int32_t> upgraded;
  // Notes 0 for a null piece, which tells a callback without a result from one that didn't run.
  auto record = [&](Shared<ZKShare::Define::SHousingObj> obj) {
    upgraded.push_back(obj ? obj->housingobjid : 0);
  };
  Answer(
      Area::HousingObj, Action::Upgrade,
      R"("housingobj":{"housingobjid":3,"tableid":100,"lv":1,"exp":9,"loc":{"floor":1,"layer":1,"x":2,"y":4},"state":{"state":1,"arg":"2;","time":"2024-03-01T12:00:00"}})");
  h.Send_HousingUpgradeStart(3, "", record);
  Done();
  // State 1 in the reply marks the piece as levelling, and the target level is read from the
  // argument text: "2;" gives 2. The level itself is still 1 at this point.
  EXPECT_TRUE(DH::IsLevelupState(*h.FindHousingObj(3)));
  EXPECT_EQ(DH::GetDestLv(*h.FindHousingObj(3), 0), 2);
  Answer(Area::HousingObj, Action::Upgrade,
         R"("housingobj":{"housingobjid":77,"tableid":100,"lv":5})");
  // Piece 77 is not held. The callback still runs, with null, and the piece isn't added to the
  // list.
  h.Send_HousingUpgradeStart(77, "", record);
  Done();
  EXPECT_EQ(upgraded, (std::vector<int32_t>{3, 0}));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -1}));
  Answer(
      Area::HousingObj, Action::Complete,
      R"("currency":{"gold":450},"housingobj":{"housingobjid":3,"tableid":100,"lv":2,"exp":0,"loc":{"floor":1,"layer":1,"x":2,"y":4}},"housingeffects":[{"type":2,"value":30}])");
  h.Send_HousingUpgradeComplete(3, true, Record("complete"));
  Done();
  EXPECT_EQ(Gold(), 450);
  EXPECT_EQ(h.FindHousingObj(3)->lv, 2);
  // The completed piece comes back without a state, so the old levelling state is gone along with
  // the old level. This shows that the reply's missing state is taken over too.
  EXPECT_FALSE(DH::IsLevelupState(*h.FindHousingObj(3)));
  EXPECT_EQ(h.GetEffect_Value(ZKShare::Define::ContentEffectType::Gold), 30);
  // The lock splits the group of 1 and 2; a lock of a piece not held changes nothing.
  Answer(Area::HousingObj, Action::Lock, R"("housingobjid":2,"locking":true)");
  h.Send_HousingObjectLock(2, true, Record("lock"));
  Done();
  // Both pieces are of table 200, but a locked and an unlocked piece don't share a group, so one
  // group of two becomes two groups of one.
  EXPECT_EQ(Groups(), (std::vector<std::pair<int32_t, int32_t>>{{200, 1}, {200, 1}}));
  Answer(Area::HousingObj, Action::Lock, R"("housingobjid":66,"locking":true)");
  h.Send_HousingObjectLock(66, true, Record("lock"));
  Done();
  // The callback of a lock also runs for the piece that isn't held, hence the second entry.
  EXPECT_EQ(trace, (std::vector<std::string>{"complete", "lock", "lock"}));
}

TEST_F(HousingRequests, PurchasesShowTheirRewardAddThePieceAndCountThePurchase) {
  HousingManager& h = housing();
  std::vector<int32_t> bought;
  auto record = [&](Shared<ZKShare::Define::SHousingObj> obj) {
    bought.push_back(obj ? obj->housingobjid : 0);
  };
  Answer(Area::HousingObj, Action::Purchase,
         R"("currency":{"gold":200},"housingobj":{"housingobjid":20,"tableid":400,"lv":0})");
  // A purchase without a place goes to storage and opens a reward bag. The wallet takes the total
  // from the reply, so 500 becomes 200.
  h.Send_Purchase(10, record);
  Done();
  EXPECT_EQ(Gold(), 200);
  ASSERT_EQ(Bags().size(), 1u);
  // The bag and its list of pieces are checked before the first one is read.
  ASSERT_NE(Bags()[0]->housingobjs, nullptr);
  EXPECT_EQ((*Bags()[0]->housingobjs)[0]->tableid, 400);
  // Purchases are counted by product index, not by table or piece id. The second purchase of
  // product 10 below raises the count to 2.
  EXPECT_EQ(h.GetPurchaseCount(10), 1);
  EXPECT_EQ(Groups().front(), std::make_pair(400, 1));
  // Placed at once, taking piece 3 off the floor.
  Answer(
      Area::HousingObj, Action::Purchase,
      R"("housingobj":{"housingobjid":21,"tableid":400,"lv":0,"loc":{"floor":1,"layer":1,"x":2,"y":4}},"housingeffects":[])");
  // Piece 21 takes the cell (2, 4) that piece 3 stood on. Piece 3 is named as the one to take off
  // and loses its place in the manager, although the reply doesn't mention it.
  h.Send_BuyAndCollocate(10, 1, {2, 4}, false, 3, record);
  Done();
  EXPECT_EQ(h.FindHousingObj(3)->loc, nullptr);
  EXPECT_EQ(h.GetPurchaseCount(10), 2);
  EXPECT_EQ(Bags().size(), 1u);  // no popup for a placed purchase
  // A pattern takes the wallpaper of the floor off; a tile finds none.
  Answer(Area::HousingObj, Action::Purchase,
         R"("housingobj":{"housingobjid":22,"tableid":501,"lv":0,"loc":{"floor":1,"layer":5}})");
  // The pattern's type is matched in any letter case and finds piece 4, the wallpaper of floor 1.
  // No id is passed in; the manager looks it up among the placed pieces.
  h.Send_BuyAndCollocate_Pattern(12, "WallPaper", record);
  Done();
  EXPECT_EQ(h.FindHousingObj(4)->loc, nullptr);
  EXPECT_EQ(bought, (std::vector<int32_t>{20, 21, 22}));
  Answer(Area::HousingObj, Action::Purchase, "");
  // No tile is placed on the floor, so there is nothing to take off. The reply has no piece
  // either, and the list at the end of the test shows that none was added.
  h.Send_BuyAndCollocate_Pattern(13, "tile", nullptr);
  Done();
  const auto got = game_.requests();
  // The fields are sent as index, loc and unsetid, so position 2 holds the id of the piece taken
  // off, 0 for none.
  EXPECT_EQ(got.back().fields[2], (std::pair<std::string, std::string>{"unsetid", "0"}));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -1, 20, 21, 22}));
}

TEST_F(HousingRequests, SellDismissAndDrawChangeThePiecesOnlyOnSuccess) {
  HousingManager& h = housing();
  // A refused dismantling keeps the pieces; so does a refused sale.
  game_.answer_result(Area::HousingObj, Action::Dismiss, 5);
  // Both requests below are refused with code 5. The pieces must not be removed on sending, or the
  // refusal would leave them lost.
  h.Send_Dismiss({h.FindHousingObj(1), h.FindHousingObj(2)}, Record("dismiss"));
  Done();
  game_.answer_result(Area::HousingObj, Action::Sell, 5);
  h.Send_Sell(1, Record("sell"));
  Done();
  // All four pieces and the waste are still there after two refusals, and the empty trace shows
  // that no callback ran.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2, 3, 4, -1}));
  EXPECT_TRUE(trace.empty());
  Answer(Area::HousingObj, Action::Dismiss, R"("currency":{"gold":600},"housingeffects":[])");
  h.Send_Dismiss({h.FindHousingObj(1), h.FindHousingObj(2)}, Record("dismiss"));
  Done();
  EXPECT_EQ(Gold(), 600);
  EXPECT_EQ(Ids(), (std::vector<int32_t>{3, 4, -1}));
  // Pieces 1 and 2 were the whole storage. What remains is placed or waste, and neither is
  // grouped.
  EXPECT_TRUE(Groups().empty());
  Answer(Area::HousingObj, Action::Sell, R"("currency":{"gold":700})");
  h.Send_Sell(3, Record("sell"));
  Done();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{4, -1}));
  // Starts as null, so the check after Done proves that the callback ran and was given a list.
  SharedList<Shared<ZKShare::Define::SMiniHousingObj>> drawn;
  Answer(Area::HousingObj, Action::Buy,
         R"("housingobjs":[{"housingobjid":30,"tableid":200},{"housingobjid":31,"tableid":200}])");
  h.Send_HousingBuy(7, ZKShare::Define::HousingGachaPriceType::GachaCost_x1,
                    [&](auto list) { drawn = list; });
  Done();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->size(), 2u);
  // Drawn pieces are added to the own list at its end, and having no place they form a new group
  // of two.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{4, -1, 30, 31}));
  EXPECT_EQ(Groups(), (std::vector<std::pair<int32_t, int32_t>>{{200, 2}}));
  EXPECT_EQ(trace, (std::vector<std::string>{"dismiss", "sell"}));
}

TEST_F(HousingRequests, TheFirstDataAndTheDaysResetReachTheManagerThroughItsHooks) {
  // Connects the manager to the static hooks. From here on the test calls the hooks and not the
  // manager, so it covers the wiring as well.
  HousingServices::Install();
  const auto first = testsupport::Decode<ServerProtocol::ResAccountFirst>(
      R"({"result":0,"housingopenfloor":2,"housingobjs":[{"housingobjid":5,"tableid":200}],
          "housingwastes":[{"wasteid":3,"floor":1}],"housingheroes":[{"floor":1,"tableid":101}],
          "todaylikesend":2,"todaylikerecv":1,"acclikerecv":9,
          "housingproducts":[{"index":10,"count":2}],"housingfloortime":"2024-03-01T11:00:00"})");
  // The first data replaces what the set-up had made: pieces 1 to 4 are gone, and pile 3 on floor
  // 1 appears as piece -3.
  AccountRequestHooks::Call(AccountRequestHooks::Housing, first);
  HousingManager& h = housing();
  EXPECT_EQ(Ids(), (std::vector<int32_t>{5, -3}));
  EXPECT_EQ(h.GetOpenFloor(), 2);
  EXPECT_EQ(h.GetPurchaseCount(10), 2);
  // The first data carries a real opening time, so an opening is already running after login.
  EXPECT_TRUE(h.GetFloorOpenData().first);
  ASSERT_NE(h.GetEffectList(), nullptr);  // absent effects are an empty list
  EXPECT_TRUE(h.GetEffectList()->empty());
  EXPECT_EQ(Groups(), (std::vector<std::pair<int32_t, int32_t>>{{200, 1}}));
  EXPECT_EQ(std::tie(h.m_todayLikeSend, h.m_todayLikeRecv, h.m_accLikeRecv),
            std::make_tuple(2, 1, int64_t{9}));
  // The day's reset clears today's given and received likes. These two are the counts that the
  // daily limits are worked out from.
  Hooks::Call(DailyChangeHooks::HousingUpdateDailyChange);
  EXPECT_EQ(std::tie(h.m_todayLikeSend, h.m_todayLikeRecv), std::make_tuple(0, 0));
  AccountRequestHooks::Call(AccountRequestHooks::HousingNewLike, true);
  AccountRequestHooks::Call(AccountRequestHooks::VisitLikeCount, int64_t{12});
  EXPECT_TRUE(h.m_newlike);
  EXPECT_EQ(h.m_visitLikeCount, 12);
  // The two effects are turned into numbers differently: the hero effect 3.5 arrives as 4, while
  // the gold effect 12.7 loses its fraction and is handed over as 12 percent, 0.12.
  SetEffects({{ZKShare::Define::ContentEffectType::Hero_inven, 3.5f},
              {ZKShare::Define::ContentEffectType::Gold, 12.7f}});
  EXPECT_EQ(AccountEnvironment::Value(AccountEnvironment::HousingHeroInvenEffect, int32_t{0}), 4);
  EXPECT_FLOAT_EQ(RewardEnvironment::Value(RewardEnvironment::HousingGoldPercent, 0.0f), 0.12f);
  auto mini = std::make_shared<ZKShare::Define::SMiniHousingObj>();
  mini->housingobjid = 40;
  mini->tableid = 300;
  // Pieces gained as rewards elsewhere reach the manager through this hook, as a shared list.
  // Piece 40 is added at the end of the list.
  RewardEnvironment::Call(RewardEnvironment::IncreaseHousingObject,
                          MakeSharedList<Shared<ZKShare::Define::SMiniHousingObj>>({mini}));
  EXPECT_EQ(Ids(), (std::vector<int32_t>{5, -3, 40}));
  // The hooks are static and would stay installed for tests that run later, so each one is cleared
  // by hand here. A hook newly added to the installation needs its own line.
  AccountRequestHooks::Housing = nullptr;
  AccountRequestHooks::HousingNewLike = nullptr;
  AccountRequestHooks::VisitLikeCount = nullptr;
  RewardEnvironment::IncreaseHousingObject = nullptr;
  RewardEnvironment::HousingGoldPercent = RewardEnvironment::HousingHeroExpPercent = nullptr;
  RewardEnvironment::HousingMazeGoldPercent = RewardEnvironment::HousingMazeHeroExpPercent =
      nullptr;
  DailyChangeHooks::HousingUpdateDailyChange = nullptr;
  AccountEnvironment::HousingHeroInvenEffect = nullptr;
  StatusEnvironment::HousingEffectValue = nullptr;
}

// ---- Saved layouts, visits and likes ------------------------------------------------------------

class HousingSocial : public HousingRequests {
 protected:
  // Adds an account UI recorder, because the like limit is reported as a toast.
  void SetUp() override {
    HousingRequests::SetUp();
    AccountManager::SetUi(accountUi);
  }
  // The tests set these static hooks to lambdas that refer to their locals and to the fixture.
  // They are cleared here so that nothing calls them after the test.
  void TearDown() override {
    AccountManager::SetUi(nullptr);
    HousingHooks::RefreshLikeRedDot = HousingHooks::PlayExitVisitSound = nullptr;
    HousingHooks::ReturnToOwnHouse = HousingHooks::CloseHousingPopup = nullptr;
    HousingRequests::TearDown();
  }
  // (slot, name, entries) of each stored save.
  static std::vector<std::tuple<int32_t, std::string, size_t>> Saves() {
    // Having no stored data and having data without a list both give an empty result. A save
    // without pieces counts 0 entries, so a test can tell slot, name and size apart in one
    // comparison.
    std::vector<std::tuple<int32_t, std::string, size_t>> out;
    const auto& data = housing().m_saveData;
    if (data && data->housingsaves) {
      for (const auto& s : *data->housingsaves) {
        out.emplace_back(s->slot, s->name, s->housingobjs ? s->housingobjs->size() : 0);
      }
    }
    return out;
  }
  // Makes a guest book entry. In the tests below a state of 1 is a like still waiting and 2 one
  // already taken.
  static Shared<ZKShare::Define::SVisitor> Visitor(int64_t id, int32_t recvstate) {
    auto v = std::make_shared<ZKShare::Define::SVisitor>();
    v->playerid = id;
    v->recvstate = recvstate;
    return v;
  }

  Shared<RecordingAccountUi> accountUi = std::make_shared<RecordingAccountUi>();
};

TEST_F(HousingSocial, EachSaveVisitAndLikeRequestSendsItsFields) {
  const std::string token(nettest::kToken);
  HousingManager& h = housing();
  // The save adds the current floor, 1, by itself and is sent by POST with its thumbnail. The
  // visit passes a player id of -1 on unchanged.
  const contenttest::SentCall calls[] = {
      {"/Housing/SaveList", "GET", [&] { h.Send_SaveList(nullptr); }, {{"token", token}}},
      {"/Housing/Save",
       "POST",
       [&] { h.Send_Save(2, "AAEC", nullptr); },
       {{"slot", "2"}, {"floor", "1"}, {"thumb", "AAEC"}, {"token", token}}},
      {"/Housing/SaveName",
       "GET",
       [&] { h.Send_SaveName(2, "my room", nullptr); },
       {{"slot", "2"}, {"name", "my room"}, {"token", token}}},
      {"/Housing/Delete",
       "GET",
       [&] { h.Send_Delete(2, nullptr); },
       {{"slot", "2"}, {"token", token}}},
      {"/Housing/Visit",
       "GET",
       [&] { h.Send_Visit(-1, 1, DH::VISIT_TYPE::ETC, nullptr); },
       {{"toplayerid", "-1"}, {"floor", "1"}, {"token", token}}},
      {"/Housing/SendPoint",
       "GET",
       [&] { h.Send_SendPoint(40, nullptr); },
       {{"toplayerid", "40"}, {"token", token}}},
      {"/Housing/TakePoint",
       "GET",
       [&] { h.Send_TakePoint(40, 19800, nullptr); },
       {{"fromplayerid", "40"}, {"dayid", "19800"}, {"token", token}}},
      {"/Housing/AllPoint", "GET", [&] { h.Send_TakePointAll(nullptr); }, {{"token", token}}},
      {"/Housing/History", "GET", [&] { h.Send_History(nullptr); }, {{"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [&] { Done(); });
}

TEST_F(HousingSocial, TheSaveListCallsBackTwiceAndTheSaveRepliesPatchIt) {
  HousingManager& h = housing();
  std::vector<size_t> lists;
  // Records the length of the list given to each callback, so the number of calls and their
  // contents show in one vector.
  auto record = [&](Shared<ServerProtocol::ResHousingSaveList> res) {
    lists.push_back(res && res->housingsaves ? res->housingsaves->size() : 0);
  };
  const char* two =
      R"("housingsaves":[{"slot":1,"name":"a","housingobjs":[{"housingobjid":1}]},{"slot":2,"name":"b"}])";
  Answer(Area::Housing, Action::SaveList, two);
  h.Send_SaveList(record);
  Done();
  EXPECT_EQ(lists, std::vector<size_t>{2});  // nothing stored yet: once
  // Remembers that a list has been stored. A later request can then answer from it at once.
  EXPECT_TRUE(h.m_loadSaveData);
  Answer(Area::Housing, Action::SaveList, R"("housingsaves":[{"slot":1}])");
  // With a list stored, the callback runs twice: during the send with the stored two saves, then
  // after the reply with its one save. A caller must cope with being called again.
  h.Send_SaveList(record);
  EXPECT_EQ(lists, (std::vector<size_t>{2, 2}));  // the stored list at once
  Done();
  EXPECT_EQ(lists, (std::vector<size_t>{2, 2, 1}));
  Answer(Area::Housing, Action::SaveList, two);
  // Stores the two saves again, since the previous reply had cut the list to one. The steps below
  // start from them.
  h.Send_SaveList(nullptr);
  Done();
  using Stored = std::vector<std::tuple<int32_t, std::string, size_t>>;
  // A save of a stored slot replaces it; of a new slot appends the reply's saves.
  Answer(
      Area::Housing, Action::Save,
      R"("housingsaves":[{"slot":2,"name":"c","housingobjs":[{"housingobjid":1},{"housingobjid":2}]}])");
  // Slot 2 takes the new name and its two entries, while slot 1 stays as it was. The slots are
  // matched by number, not by position.
  h.Send_Save(2, "AAEC", nullptr);
  Done();
  EXPECT_EQ(Saves(), (Stored{{1, "a", 1}, {2, "c", 2}}));
  Answer(Area::Housing, Action::Save, R"("housingsaves":[{"slot":3,"name":"d"}])");
  h.Send_Save(3, "AAEC", nullptr);
  Done();
  EXPECT_EQ(Saves(), (Stored{{1, "a", 1}, {2, "c", 2}, {3, "d", 0}}));
  Answer(Area::Housing, Action::Save, R"("housingsaves":[])");
  // An empty reply removes nothing, not even the slot that was sent.
  h.Send_Save(1, "AAEC", nullptr);
  Done();
  EXPECT_EQ(Saves().size(), 3u);
  // Renaming and deleting patch the stored list with what was sent.
  h.Send_SaveName(1, "kitchen", Record("renamed"));
  Done();
  // Neither this call nor the rename was given a reply body, so the new name and the removed slot
  // come from the arguments sent. They are applied after success.
  h.Send_Delete(2, Record("deleted"));
  Done();
  EXPECT_EQ(Saves(), (Stored{{1, "kitchen", 1}, {3, "d", 0}}));
  // Refused: nothing changes, nobody is called.
  game_.answer_result(Area::Housing, Action::Delete, 5);
  h.Send_Delete(1, Record("deleted"));
  Done();
  EXPECT_EQ(Saves().size(), 2u);
  EXPECT_EQ(trace, (std::vector<std::string>{"renamed", "deleted"}));
  // Without a stored list a save reply becomes the list; rename and delete have nothing to patch.
  h.m_saveData = nullptr;
  // With no list stored, the rename must leave the pointer null and not create an empty list. The
  // save after it does create one from its reply.
  h.Send_SaveName(1, "x", nullptr);
  Done();
  EXPECT_EQ(h.m_saveData, nullptr);
  Answer(Area::Housing, Action::Save, R"("housingsaves":[{"slot":4,"name":"e"}])");
  h.Send_Save(4, "AAEC", nullptr);
  Done();
  EXPECT_EQ(Saves(), (Stored{{4, "e", 0}}));
}

TEST_F(HousingSocial, VisitsShowAnotherHouseAndItsFloorsAndLeaveForTheOwn) {
  HousingManager& h = housing();
  // The own id: nothing at all.
  const size_t before = game_.requests().size();
  // A floor that no request in this part asks for, so an early or unwanted change of floor would
  // show.
  h.m_floor = 3;
  // Player 7 is the logged-in account. The call returns without sending, without a callback and
  // without touching the floor.
  h.Send_Visit(7, 2, DH::VISIT_TYPE::ETC, Record("visited"));
  Done();
  EXPECT_EQ(game_.requests().size(), before);
  EXPECT_EQ(h.GetFloor(), 3);
  // Another floor outside a visit: nothing either.
  h.Send_Visit(2, Record("floor"));
  Done();
  EXPECT_EQ(game_.requests().size(), before);
  // The visited house of player 55: floor 1 shown, two floors open, one piece on floor 1, and two
  // heroes of which the first wears a skin.
  const char* visit =
      R"("toplayer":{"playerid":55},"curfloor":1,"openfloor":2,"housingobjs":[{"housingobjid":70,"tableid":200,"loc":{"floor":1}}],"heroes":[{"tableid":101,"skinid":901},{"tableid":102}],"acclikerecv":31)";
  // Refused: still in the own house, on its own floor, nobody called.
  game_.answer_result(Area::Housing, Action::Visit, 5);
  // The visit is refused, so the mode and the floor must be as before. Changing them on sending
  // would strand the player outside their own house.
  h.Send_Visit(-1, 1, DH::VISIT_TYPE::IN_HOUSE, Record("visited"));
  Done();
  EXPECT_FALSE(h.IsVisit());
  EXPECT_EQ(h.GetFloor(), 3);
  Answer(Area::Housing, Action::Visit, visit);
  h.Send_Visit(-1, 1, DH::VISIT_TYPE::IN_HOUSE, Record("visited"));
  // In contrast to entering the own house, a visit changes nothing until the reply is in.
  EXPECT_EQ(h.GetFloor(), 3);  // before the reply
  EXPECT_FALSE(h.IsVisit());
  Done();
  EXPECT_EQ(h.GetFloor(), 1);
  EXPECT_TRUE(h.IsVisit());
  EXPECT_EQ(h.GetVisitType(), DH::VISIT_TYPE::IN_HOUSE);
  EXPECT_EQ(h.GetVisitTotalLikeCount(), 31);
  ASSERT_EQ(h.GetHousingObjectList().size(), 1u);
  EXPECT_EQ(h.GetHousingObjectList()[0]->housingobjid, 70);
  // While visiting, the open floors are those of the visited house: 2 from the reply, although the
  // own house has 1.
  EXPECT_TRUE(h.IsOpenFloor(2));
  EXPECT_FALSE(h.IsOpenFloor(3));
  const auto heroes = h.GetHousingHeroListExpand();
  ASSERT_EQ(heroes.size(), 2u);
  // A skin id takes the place of the table id, so the first hero reads 901. The second has no skin
  // and keeps 102. Both stand on the floor the visit shows.
  EXPECT_EQ(std::make_tuple(heroes[0].tableId, heroes[1].tableId, heroes[0].floor()),
            std::make_tuple(901, 102, 1));
  // Another floor of the visited house: its owner asked again, the kind kept.
  Answer(Area::Housing, Action::Visit,
         R"("toplayer":{"playerid":55},"curfloor":2,"openfloor":2,"acclikerecv":32)");
  // This form takes no player and no kind. Both come from the running visit.
  h.Send_Visit(2, Record("floor"));
  EXPECT_EQ(h.GetFloor(), 1);  // before the reply
  Done();
  EXPECT_EQ(h.GetFloor(), 2);
  const auto got = game_.requests();
  // The first request was sent to -1, but the floor change goes to 55, the id that the reply gave.
  // Otherwise a random visit could lead to a different house.
  EXPECT_EQ(got.back().fields,
            (gametest::Fields{
                {"toplayerid", "55"}, {"floor", "2"}, {"token", std::string(nettest::kToken)}}));
  EXPECT_EQ(h.GetVisitType(), DH::VISIT_TYPE::IN_HOUSE);
  EXPECT_EQ(h.GetVisitTotalLikeCount(), 32);
  EXPECT_TRUE(h.GetHousingObjectList().empty());  // the floor has none
  // A like given counts one more on the visited house and today's given likes.
  Answer(Area::Housing, Action::SendPoint,
         R"("currency":{"gold":480},"toplayerid":55,"todaylikesend":4)");
  // The visited house's total isn't in the reply. It is raised by one, from 32 to 33. The likes
  // left are the day's 10 less the 4 given.
  h.Send_SendPoint(55, Record("liked"));
  Done();
  EXPECT_EQ(h.GetVisitTotalLikeCount(), 33);
  EXPECT_EQ(h.GetLeftSendLikeCount(), 6);
  EXPECT_EQ(Gold(), 480);
  // Leaving: the sound first; the housing is locked here, so the housing popup closes.
  HousingHooks::PlayExitVisitSound = [&] {
    // Notes whether the visit is still on when the sound is played, which fixes the order: sound
    // first, then the end of the visit.
    trace.push_back(h.IsVisit() ? "sound in visit" : "sound");
  };
  HousingHooks::ReturnToOwnHouse = [&] { trace.push_back("own house"); };
  HousingHooks::CloseHousingPopup = [&] { trace.push_back("close"); };
  h.ExitVisitPopup();
  EXPECT_FALSE(h.IsVisit());
  EXPECT_EQ(h.GetVisit(), nullptr);
  // The visit began inside the house, yet the popup is closed, because returning to the own house
  // also needs housing to be unlocked.
  EXPECT_EQ(trace,
            (std::vector<std::string>{"visited", "floor", "liked", "sound in visit", "close"}));
}

// The visited house opens on the floor its reply shows, the first one when the reply names none;
// the own house's floor is not touched until the visit is granted.
TEST_F(HousingSocial, AGrantedVisitTakesTheFloorOfTheReply) {
  // Pairs a reply with the floor it must lead to. Floor 2 is asked for both times, so the second
  // case shows that a missing floor gives 1 and not the floor requested.
  struct Case {
    const char* reply;
    int32_t floor;
  };
  const Case cases[] = {
      {R"("toplayer":{"playerid":55},"curfloor":2,"openfloor":3)", 2},
      {R"("toplayer":{"playerid":55},"openfloor":3)", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    HousingManager& h = housing();
    // The previous pass left the manager in a visit. Mode and floor are set back so that each pass
    // starts from the own house on floor 3.
    h.m_housingType = DH::HOUSING_TYPE::NORMAL;
    h.m_floor = 3;
    Answer(Area::Housing, Action::Visit, c.reply);
    h.Send_Visit(-1, 2, DH::VISIT_TYPE::ETC, nullptr);
    Done();
    EXPECT_TRUE(h.IsVisit());
    EXPECT_EQ(h.GetFloor(), c.floor);
  }
}

TEST_F(HousingSocial, LikesAreTakenWithinTheDaysLimitAndDriveTheRedDot) {
  HousingManager& h = housing();
  int dots = 0;
  HousingHooks::RefreshLikeRedDot = [&] { ++dots; };
  *h.m_historyList = {Visitor(40, 1), Visitor(41, 1), Visitor(42, 2)};
  // The red dot depends on this flag, on likes still waiting and on the day's limit. The count of
  // 3 below leaves room for more.
  h.SetLikeReddot(true);
  h.m_todayLikeRecv = 3;
  EXPECT_TRUE(h.IsShowLikeReddot());
  // One taken while another waits: the dot stays.
  Answer(Area::Housing, Action::TakePoint,
         R"("currency":{"gold":510},"fromplayerid":40,"todaylikerecv":4)");
  // Taking the like moves visitor 40 from state 1 to 2 without a new guest book from the server.
  // Visitor 41 still waits, so the flag stays set.
  h.Send_TakePoint(40, 19800, Record("took"));
  Done();
  EXPECT_EQ(h.GetTodayLikeRecvCount(), 4);
  EXPECT_EQ((*h.GetHistoryList())[0]->recvstate, 2);
  EXPECT_TRUE(h.m_newlike);
  EXPECT_EQ(dots, 1);
  EXPECT_EQ(Gold(), 510);
  // The last waiting one: the dot goes.
  Answer(Area::Housing, Action::TakePoint, R"("fromplayerid":41,"todaylikerecv":5)");
  // Visitors 40 and 42 are already at 2, so after 41 no like is waiting and the flag is cleared.
  h.Send_TakePoint(41, 19800, Record("took"));
  Done();
  EXPECT_FALSE(h.m_newlike);
  // All at once: the guest book from the reply, the dot off.
  h.SetLikeReddot(true);
  Answer(Area::Housing, Action::AllPoint,
         R"("visitors":[{"playerid":43,"recvstate":2}],"todaylikerecv":6)");
  h.Send_TakePointAll(Record("took all"));
  Done();
  EXPECT_EQ(h.GetHistoryList()->size(), 1u);
  EXPECT_FALSE(h.m_newlike);
  // One refresh for each of the three answered requests, including the first, where the dot didn't
  // change.
  EXPECT_EQ(dots, 3);
  // At the limit: a toast of one second, nothing sent, nobody called; the dot clears when asked.
  h.m_todayLikeRecv = 10;
  const size_t before = game_.requests().size();
  // With 10 received the day's limit is reached. Both calls are stopped before sending, and each
  // shows its own toast.
  h.Send_TakePoint(43, 19800, Record("took"));
  h.Send_TakePointAll(Record("took all"));
  Done();
  EXPECT_EQ(game_.requests().size(), before);
  ASSERT_EQ(accountUi->shown.size(), 2u);
  EXPECT_EQ(accountUi->shown[0].key, "ERROR_NO_MORE_HUNTING_COUNT");
  EXPECT_EQ(accountUi->shown[0].duration, 1.0f);
  h.SetLikeReddot(true);
  // Asking has a side effect: at the limit the query clears the flag, which is why the flag is
  // checked after it and not before.
  EXPECT_FALSE(h.IsShowLikeReddot());
  EXPECT_FALSE(h.m_newlike);
  // Giving checks no limit.
  h.m_todayLikeSend = 10;
  EXPECT_EQ(h.GetLeftSendLikeCount(), 0);
  Answer(Area::Housing, Action::SendPoint, R"("todaylikesend":11)");
  h.Send_SendPoint(55, Record("liked"));
  Done();
  // The number left is 10 - 11 = -1. It isn't cut off at 0, so code that shows it must expect a
  // negative value.
  EXPECT_EQ(h.GetLeftSendLikeCount(), -1);
  // The guest book is replaced by its reply.
  Answer(Area::Housing, Action::History, R"("visitors":[{"playerid":44},{"playerid":45}])");
  h.Send_History(Record("history"));
  Done();
  EXPECT_EQ(h.GetHistoryList()->size(), 2u);
  // The two calls stopped by the limit added nothing: there are two entries for single likes and
  // one for taking all.
  EXPECT_EQ(trace, (std::vector<std::string>{"took", "took", "took all", "liked", "history"}));
}

}  // namespace

namespace {

// Leaving a visit returns to the own house only from a visit begun inside the housing view while
// housing is open; a visit from elsewhere, or with housing locked, closes the housing popup.
TEST_F(HousingSocial, LeavingAVisitReturnsHomeOnlyFromTheHousingViewWithHousingOpen) {
  // Housing opens by a condition that always holds.
  auto group = registrytest::MakeMinimalGroup();
  // Loading a new table group replaces the one from the set-up, so the housing rows have to be
  // added again along with the unlock rows.
  AddHousingRows(*group);
  auto step = registrytest::AddRow(group->QuestGroupTable);
  step->Index = 1;
  step->TYPE = "Gacha";
  // The group and its step share one name. The unlock row below refers to the group by it, which
  // links the housing content to this step.
  step->QuestGroupID = step->QuestID = "OpenHousing";
  auto unlock = registrytest::AddRow(group->ContentUnlockTable);
  unlock->Index = 1;
  unlock->ContentId = "Housing";
  unlock->QuestGroupId = "OpenHousing";
  ASSERT_TRUE(TableManager::Init(group).ok());
  // Confirms that housing really is open before the visits. Without this, both cases would end in
  // "close" and the first would fail for an unclear reason.
  ASSERT_TRUE(UnlockManager::Instance()->IsUnlockContent(ContentType::Housing));
  HousingManager& h = housing();
  HousingHooks::PlayExitVisitSound = [&] { trace.push_back("sound"); };
  HousingHooks::ReturnToOwnHouse = [&] { trace.push_back("own house"); };
  HousingHooks::CloseHousingPopup = [&] { trace.push_back("close"); };
  const struct {
    DH::VISIT_TYPE kind;
    const char* then;
  } cases[] = {{DH::VISIT_TYPE::IN_HOUSE, "own house"}, {DH::VISIT_TYPE::ETC, "close"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.then);
    // The trace is shared by both passes and compared whole, so it starts empty in each.
    trace.clear();
    Answer(Area::Housing, Action::Visit,
           R"("toplayer":{"playerid":55},"curfloor":1,"openfloor":1)");
    // The kind given here is kept for the length of the visit and is the one thing that differs
    // between the passes, so it alone decides where leaving leads.
    h.Send_Visit(55, 1, c.kind, nullptr);
    Done();
    ASSERT_TRUE(h.IsVisit());
    h.ExitVisitPopup();
    EXPECT_FALSE(h.IsVisit());
    EXPECT_EQ(trace, (std::vector<std::string>{"sound", c.then}));
  }
}

// A guest book reply without its list leaves the list as it was, for the history and for taking
// every like; an empty list empties it.
TEST_F(HousingSocial, AGuestBookReplyWithoutItsListKeepsIt) {
  HousingManager& h = housing();
  *h.m_historyList = {Visitor(40, 1)};
  h.m_todayLikeRecv = 0;
  Answer(Area::Housing, Action::History, "");
  // The reply succeeds but names no list. The one held must survive, since a missing list is not
  // the same as an empty one.
  h.Send_History(nullptr);
  Done();
  ASSERT_NE(h.GetHistoryList(), nullptr);
  ASSERT_EQ(h.GetHistoryList()->size(), 1u);
  EXPECT_EQ((*h.GetHistoryList())[0]->playerid, 40);
  Answer(Area::Housing, Action::AllPoint, R"("todaylikerecv":1)");
  // Here the list is missing and the count is present, so the count is taken over while visitor 40
  // stays.
  h.Send_TakePointAll(nullptr);
  Done();
  ASSERT_NE(h.GetHistoryList(), nullptr);
  EXPECT_EQ(h.GetHistoryList()->size(), 1u);
  EXPECT_EQ(h.GetTodayLikeRecvCount(), 1);
  // A reply without today's count leaves the count held.
  Answer(Area::Housing, Action::AllPoint, R"("visitors":[])");
  // The other way round: a list without a count. Each field is taken or left on its own, and the
  // count stays at 1.
  h.Send_TakePointAll(nullptr);
  Done();
  EXPECT_EQ(h.GetTodayLikeRecvCount(), 1);
  Answer(Area::Housing, Action::History, R"("visitors":[])");
  h.Send_History(nullptr);
  Done();
  ASSERT_NE(h.GetHistoryList(), nullptr);
  EXPECT_TRUE(h.GetHistoryList()->empty());
}

// Refused save, visit and like replies change nothing and call nobody.
TEST_F(HousingSocial, RefusedSaveVisitAndLikeRepliesChangeNothing) {
  HousingManager& h = housing();
  // Stores one save first, because a refused rename or save can be seen to change nothing only if
  // there is something to change.
  Answer(Area::Housing, Action::SaveList, R"("housingsaves":[{"slot":1,"name":"a"}])");
  h.Send_SaveList(nullptr);
  Done();
  *h.m_historyList = {Visitor(40, 1)};
  // Below the limit of 10, so the take requests are really sent and refused by the server instead
  // of being stopped by the limit check.
  h.m_todayLikeRecv = 2;
  h.m_todayLikeSend = 3;
  // Each entry has a callback that would write to the trace, so one empty trace at the end covers
  // all of them.
  const struct {
    const char* name;
    Action action;
    std::function<void()> send;
  } calls[] = {
      {"save", Action::Save,
       [&] {
         h.Send_Save(1, "AAEC",
                     [&](Shared<ServerProtocol::ResHousingSave>) { trace.push_back("save"); });
       }},
      {"rename", Action::SaveName, [&] { h.Send_SaveName(1, "b", Record("rename")); }},
      {"visit", Action::Visit, [&] { h.Send_Visit(55, 1, DH::VISIT_TYPE::ETC, Record("visit")); }},
      {"give", Action::SendPoint, [&] { h.Send_SendPoint(55, Record("give")); }},
      {"take", Action::TakePoint, [&] { h.Send_TakePoint(40, 19800, Record("take")); }},
      {"take all", Action::AllPoint, [&] { h.Send_TakePointAll(Record("take all")); }},
      {"history", Action::History, [&] { h.Send_History(Record("history")); }},
  };
  // The full state is checked after each refusal and not once at the end, so a failure names the
  // request that caused it. The 7 likes left are 10 - 3.
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    game_.answer_result(Area::Housing, c.action, 5);
    c.send();
    Done();
    EXPECT_EQ(Saves(), (std::vector<std::tuple<int32_t, std::string, size_t>>{{1, "a", 0}}));
    EXPECT_FALSE(h.IsVisit());
    ASSERT_EQ(h.GetHistoryList()->size(), 1u);
    EXPECT_EQ((*h.GetHistoryList())[0]->recvstate, 1);
    EXPECT_EQ(h.GetTodayLikeRecvCount(), 2);
    EXPECT_EQ(h.GetLeftSendLikeCount(), 7);
  }
  EXPECT_TRUE(trace.empty());
}

// A refused save or placement update tells the caller's failure handler the code and still
// reaches the error filter, as a request without a handler does.
TEST_F(HousingSocial, RefusedSaveAndUpdateTellTheFailureHandlerAndTheFilter) {
  HousingManager& h = housing();
  // Counts boxes and toasts together, because this part compares how much is shown and not in
  // which form.
  auto shown = [&] { return Boxes().size() + Toasts().size(); };
  game_.answer_result(Area::Housing, Action::Delete, 5);
  size_t before = shown();
  h.Send_Delete(1, nullptr);
  Done();
  // A delete has no failure handler, so what it shows sets the measure. The assertion after it
  // makes sure the measure isn't 0, which would let the comparison pass with nothing shown.
  const size_t perFailure = shown() - before;
  ASSERT_GT(perFailure, 0u);
  std::vector<int32_t> codes;
  const struct {
    const char* name;
    Action action;
    std::function<void()> send;
  } calls[] = {
      {"save", Action::Save,
       [&] {
         h.Send_Save(
             1, "AAEC", [&](auto) { trace.push_back("saved"); },
             [&](int32_t code) { codes.push_back(code); });
       }},
      {"update", Action::Update,
       [&] {
         h.Send_Update("1,1,2,4,0", "", Record("updated"),
                       [&](int32_t code) { codes.push_back(code); });
       }},
  };
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    codes.clear();
    game_.answer_result(Area::Housing, c.action, 5);
    before = shown();
    c.send();
    Done();
    // The handler gets the server's code once. The next line shows that having a handler doesn't
    // silence the general message.
    EXPECT_EQ(codes, std::vector<int32_t>{5});
    EXPECT_EQ(shown() - before, perFailure);
  }
  // An unreadable reply is no answer: the handler hears HTTPERROR and the filter shows its box,
  // as for a call without a handler, not the toast of a refusal.
  for (const auto& c : calls) {
    SCOPED_TRACE(c.name);
    codes.clear();
    // Empties the recorder, so that the first box read below belongs to this call.
    ui_->Clear();
    // The transport succeeds with status 200 but the body can't be decoded. The failure therefore
    // doesn't come from a result code, and the handler gets -404 in its place.
    game_.answer(Area::Housing, c.action, gametest::Reply(200, "not json"));
    c.send();
    Done();
    EXPECT_EQ(codes, std::vector<int32_t>{-404});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].params, (std::vector<std::string>{"ui_localize_server_error_title",
                                                           "ui_localize_common_http_error"}));
    EXPECT_TRUE(Toasts().empty());
    // Removes the prepared answer, so that the unreadable reply isn't used again for a later
    // request to the same address.
    game_.reset(Area::Housing, c.action);
  }
  // Answered: the handler stays silent.
  codes.clear();
  Answer(Area::Housing, Action::Save, R"("housingsaves":[])");
  // Entry 0 is the save. Its success callback runs this time, and the trace holds that single
  // entry, which also proves that none of the failed calls above reached theirs.
  calls[0].send();
  Done();
  EXPECT_TRUE(codes.empty());
  EXPECT_EQ(trace, std::vector<std::string>{"saved"});
}

}  // namespace
