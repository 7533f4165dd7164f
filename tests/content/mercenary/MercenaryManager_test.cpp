// Hero lending against the loopback game server: what each Mercenary request sends and how its
// reply changes the four lists, the request flag and the callback; a failed reply changes nothing
// and calls nobody. Then the queries over those lists and the first data's rentals and counts.

#include "content/mercenary/MercenaryManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../RequestFixture.h"
#include "../heroes/HeroFixture.h"
#include "account/AccountRequestHooks.h"
#include "content/heroes/HeroServices.h"
#include "net/NetTestSupport.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"

namespace {

using namespace herotest;
using gametest::Action;
using gametest::Area;
namespace hooks = AccountRequestHooks;

// Field order matters because the tests fill this by position: {5, 50, 101, 60} is hero 5 of
// player 50 with table id 101 and level 60, while grade, myreq and reqcount keep their defaults.
// {7, 51, 101, 60, 12, true, 1} goes on to grade 12, an own request and a request count of 1. A
// new field belongs at the end, or the existing rows shift.
struct Offer {
  int32_t heroid = 0;
  int64_t playerid = 0;
  int32_t tableid = 101;
  int32_t level = 1;
  int32_t grade = 1;
  bool myreq = false;
  int32_t reqcount = 0;
};

Shared<D::SMercenaryRent> MakeOffer(const Offer& o) {
  auto rent = std::make_shared<D::SMercenaryRent>();
  rent->heroid = o.heroid;
  rent->playerid = o.playerid;
  rent->tableid = o.tableid;
  rent->level = o.level;
  rent->grade = o.grade;
  rent->myreq = o.myreq;
  rent->reqcount = o.reqcount;
  return rent;
}

// Builds new records on every call, so what a reply patches in one case does not reach the list of
// the next.
MercenaryManager::RentList Offers(std::initializer_list<Offer> offers) {
  auto list = MakeSharedList<Shared<D::SMercenaryRent>>();
  for (const Offer& o : offers) list->push_back(MakeOffer(o));
  return list;
}

// The player list is set even when it is empty. A test that wants an entry with no list at all has
// to null reqplayerids afterwards.
Shared<D::SMercenaryLend> MakeLend(int32_t heroid, std::vector<int64_t> players) {
  auto lend = std::make_shared<D::SMercenaryLend>();
  lend->heroid = heroid;
  lend->reqplayerids = std::make_shared<std::vector<int64_t>>(std::move(players));
  return lend;
}

// (hero id, player id) of each rental or offer, in order.
std::vector<std::pair<int32_t, int64_t>> Keys(const MercenaryManager::RentList& list) {
  std::vector<std::pair<int32_t, int64_t>> out;
  // A null list gives no keys, just as an empty one does, so a comparison through this helper
  // cannot tell the two apart.
  if (list) {
    for (const auto& r : *list) out.emplace_back(r->heroid, r->playerid);
  }
  return out;
}
// (hero id, asking players) of each request entry.
std::vector<std::pair<int32_t, std::vector<int64_t>>> Entries(const MercenaryManager::LendList& l) {
  std::vector<std::pair<int32_t, std::vector<int64_t>>> out;
  for (const auto& e : *l) {
    // An entry without a player list reads as one with no players. The outer list gets no such
    // care: it is dereferenced directly and must exist.
    out.emplace_back(e->heroid, e->reqplayerids ? std::vector<int64_t>(e->reqplayerids->begin(),
                                                                       e->reqplayerids->end())
                                                : std::vector<int64_t>{});
  }
  return out;
}
// (hero id, player the hero is reserved for) of each lent hero, in order. The list must not be
// null.
std::vector<std::pair<int32_t, int64_t>> Lent(const MercenaryManager::LendedList& list) {
  std::vector<std::pair<int32_t, int64_t>> out;
  for (const auto& l : *list) out.emplace_back(l->heroid, l->reservedplayerid);
  return out;
}
// (hero id, player id, request flag) of each set.
std::vector<std::tuple<int32_t, int64_t, bool>> Sets(const std::vector<MercenaryPlayerSet>& sets) {
  std::vector<std::tuple<int32_t, int64_t, bool>> out;
  // A set without a hero record shows as -1, which lets a case state that the roster lacks the
  // hero.
  for (const auto& s : sets) out.emplace_back(s.hero ? s.hero->heroid : -1, s.playerid, s.myReq);
  return out;
}

// The order is binding: AFailedReplyChangesNothingAndCallsNobody uses one index for this array and
// for its own list of sends, so a call added or moved here must be added or moved there too.
constexpr Action kCalls[] = {Action::RentList,   Action::Rent,     Action::RentCancel,
                             Action::RentReturn, Action::LendList, Action::Lend,
                             Action::LendFast,   Action::LendDeny, Action::LendDenyAll};

// A test fills the lists, sets up a reply with Answer, sends, and waits in Done before it looks at
// anything, since the lists change when the reply comes in and not when the call is made.
class Mercenaries : public HeroTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    HeroTestOn::SetUp();
    InitOk();
    contenttest::LogIn(game_);
    // The manager's start fetches the request entries: none yet.
    mercs();
    Done();
    // Cleared after the start-up exchange has settled, so that a test's trace holds its own events
    // and none of the manager's start.
    trace.clear();
  }
  void TearDown() override {
    // The hooks live outside the fixture and would stay set for the next test if one, such as the
    // first data test, had installed them.
    hooks::Mercenaries = hooks::Heroes = hooks::Relations = nullptr;
    HeroTestOn::TearDown();
  }

  MercenaryManager& mercs() { return *MercenaryManager::Instance(); }
  // The assertion ends this helper and not the test that called it: after a failed Settle the test
  // runs on, with the failure already recorded.
  void Done() { ASSERT_TRUE(Settle()); }
  // members is the inside of the reply's JSON object, without the outer braces.
  void Answer(Action action, const std::string& members) {
    contenttest::Answer(game_, Area::Mercenary, action, members);
  }
  // The callback writes into the same trace as the dots, so one comparison checks both that it ran
  // once and where it came in the order.
  MercenaryManager::Callback Record() {
    return [this] { trace.push_back("callback"); };
  }

  // Rentals 3 (player 40) and 4 (player 41); offers 5 and 6 of player 50, 7 of player 51; hero
  // 1 of the roster asked for by players 11 and 12, hero 2 by player 13; hero 9 lent to 60.
  void Fill() {
    // The roster holds heroes 1 and 2 and no others. RequestRowsForOwnHeroes counts on hero 8
    // being absent, and RentalsAndTheirReaders on hero 3 being known through its rental alone.
    Roster({{1, 101, 10}, {2, 102, 5}});
    mercs().m_curRentList = Offers({{3, 40}, {4, 41}});
    mercs().m_curMercenaryList =
        Offers({{5, 50, 101, 60}, {6, 50, 102, 30}, {7, 51, 101, 60, 12, true, 1}});
    *mercs().m_curLendList = {MakeLend(1, {11, 12}), MakeLend(2, {13})};
    auto lended = std::make_shared<D::SMercenaryLended>();
    lended->heroid = 9;
    lended->reservedplayerid = 60;
    *mercs().m_curLendedList = {lended};
    // Known values for the checks after a failed reply. The campaign count is 2 and not 0, so that
    // a reset of the counts would show.
    mercs().m_isLendRequest = false;
    mercs().UseMercenary.campaign = 2;
    // Puts the server's handling of the nine calls back to its start, so that a reply set up for
    // one case does not serve the next. A test must therefore call Fill first and set its reply
    // afterwards.
    for (Action a : kCalls) game_.reset(Area::Mercenary, a);
    trace.clear();
  }

  // Built from server_ of the base class, which exists by then because bases are constructed
  // before the members of a derived class.
  gametest::LoopbackGameServer game_{server_};
};

// Player 500 and hero 3 differ, so swapped arguments would show. The methods take the player first
// and the hero second throughout, while the expected fields put toplayerid first for the rent
// calls and heroid first for the lend calls.
TEST_F(Mercenaries, EachCallSendsItsAddressAndFields) {
  const std::string token(nettest::kToken);
  MercenaryManager& m = mercs();
  const contenttest::SentCall calls[] = {
      {"/Mercenary/RentList", "GET", [&] { m.Send_RentList(nullptr); }, {{"token", token}}},
      {"/Mercenary/Rent",
       "GET",
       [&] { m.Send_Rent(nullptr, 500, 3); },
       {{"toplayerid", "500"}, {"heroid", "3"}, {"token", token}}},
      {"/Mercenary/RentCancel",
       "GET",
       [&] { m.Send_CancelRent(nullptr, 500, 3); },
       {{"toplayerid", "500"}, {"heroid", "3"}, {"token", token}}},
      {"/Mercenary/RentReturn",
       "GET",
       [&] { m.Send_ReturnRent(nullptr, 500, 3); },
       {{"toplayerid", "500"}, {"heroid", "3"}, {"token", token}}},
      {"/Mercenary/LendList", "GET", [&] { m.Send_LendList(nullptr); }, {{"token", token}}},
      {"/Mercenary/Lend",
       "GET",
       [&] { m.Send_Lend(nullptr, 500, 3); },
       {{"heroid", "3"}, {"toplayerid", "500"}, {"token", token}}},
      {"/Mercenary/LendFast", "GET", [&] { m.Send_FastLend(nullptr); }, {{"token", token}}},
      {"/Mercenary/LendDeny",
       "GET",
       [&] { m.Send_DenyLend(nullptr, 500, 3); },
       {{"heroid", "3"}, {"toplayerid", "500"}, {"token", token}}},
      {"/Mercenary/LendDenyAll", "GET", [&] { m.Send_DenyLendAll(nullptr); }, {{"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

// Each case starts from Fill, makes one call and states all four lists, including those the call
// should leave alone, so a reply that patches the wrong list fails as well.
TEST_F(Mercenaries, RepliesPatchTheLists) {
  using RentKeys = std::vector<std::pair<int32_t, int64_t>>;
  using LendEntries = std::vector<std::pair<int32_t, std::vector<int64_t>>>;
  struct Case {
    const char* name;
    Action action;
    // Has to make the call that action names, because the reply is set up for that action alone.
    std::function<void(MercenaryManager&, MercenaryManager::Callback)> send;
    std::string reply;
    RentKeys rentals, offers;
    LendEntries requests;
    std::vector<std::pair<int32_t, int64_t>> lent;
    // The callback and the dots in the order they came. Accepting a request is the one case that
    // expects a dot too, and it comes after the callback.
    Trace trace;
  };
  // These four repeat what Fill writes, and the cases use them to say that a list is unchanged. A
  // change to Fill has to be made here too.
  const RentKeys rentals = {{3, 40}, {4, 41}};
  const RentKeys offers = {{5, 50}, {6, 50}, {7, 51}};
  const LendEntries requests = {{1, {11, 12}}, {2, {13}}};
  const std::vector<std::pair<int32_t, int64_t>> lent = {{9, 60}};
  // Additions go to the end of a list. Returning hero 3 of player 40 turns the offers 5, 6, 7 into
  // 5, 6, 7, 3 and leaves rental 4. The fast lend reply names hero 2 and then hero 1, so the lent
  // list becomes 9, 2, 1 and both request entries go. A denial that leaves players keeps the entry
  // in its place with the players from the reply: hero 1 goes from 11 and 12 to 12 alone.
  const Case cases[] = {
      {"rent list: both lists and the flag replaced",
       Action::RentList,
       [](auto& m, auto cb) { m.Send_RentList(cb); },
       R"("rentlist":[{"heroid":8,"playerid":70}],"mercenarys":[{"heroid":5,"playerid":50}],
          "newlend":true)",
       {{8, 70}},
       {{5, 50}},
       requests,
       lent,
       {"callback"}},
      {"rent list without lists: both empty",
       Action::RentList,
       [](auto& m, auto cb) { m.Send_RentList(cb); },
       "",
       {},
       {},
       requests,
       lent,
       {"callback"}},
      {"return: the hero joins the offers and leaves the rentals",
       Action::RentReturn,
       [](auto& m, auto cb) { m.Send_ReturnRent(cb, 40, 3); },
       R"("mercenary":{"heroid":3,"playerid":40,"tableid":103})",
       {{4, 41}},
       {{5, 50}, {6, 50}, {7, 51}, {3, 40}},
       requests,
       lent,
       {"callback"}},
      {"return without a record changes nothing",
       Action::RentReturn,
       [](auto& m, auto cb) { m.Send_ReturnRent(cb, 40, 3); },
       "",
       rentals,
       offers,
       requests,
       lent,
       {"callback"}},
      {"lend list: both replaced",
       Action::LendList,
       [](auto& m, auto cb) { m.Send_LendList(cb); },
       R"("lendlist":[{"heroid":2,"reqplayerids":[14]}],"lendedlist":[])",
       rentals,
       offers,
       {{2, {14}}},
       {},
       {"callback"}},
      {"lend list without lists: both empty",
       Action::LendList,
       [](auto& m, auto cb) { m.Send_LendList(cb); },
       "",
       rentals,
       offers,
       {},
       {},
       {"callback"}},
      {"lend: every request of the hero ends, then the friends dot",
       Action::Lend,
       [](auto& m, auto cb) { m.Send_Lend(cb, 11, 1); },
       R"("lended":{"heroid":1,"reservedplayerid":11})",
       rentals,
       offers,
       {{2, {13}}},
       {{9, 60}, {1, 11}},
       {"callback", "dot FRIEND"}},
      {"fast lend: each record in order",
       Action::LendFast,
       [](auto& m, auto cb) { m.Send_FastLend(cb); },
       R"("lendedlist":[{"heroid":2,"reservedplayerid":13},{"heroid":1,"reservedplayerid":12}])",
       rentals,
       offers,
       {},
       {{9, 60}, {2, 13}, {1, 12}},
       {"callback"}},
      {"deny: the entry takes the server's players",
       Action::LendDeny,
       [](auto& m, auto cb) { m.Send_DenyLend(cb, 11, 1); },
       R"("lend":{"heroid":1,"reqplayerids":[12]})",
       rentals,
       offers,
       {{1, {12}}, {2, {13}}},
       lent,
       {"callback"}},
      {"deny of the last player: the entry goes",
       Action::LendDeny,
       [](auto& m, auto cb) { m.Send_DenyLend(cb, 13, 2); },
       R"("lend":{"heroid":2,"reqplayerids":[]})",
       rentals,
       offers,
       {{1, {11, 12}}},
       lent,
       {"callback"}},
      {"deny of a hero without an entry changes nothing",
       Action::LendDeny,
       [](auto& m, auto cb) { m.Send_DenyLend(cb, 13, 8); },
       R"("lend":{"heroid":8,"reqplayerids":[13]})",
       rentals,
       offers,
       requests,
       lent,
       {"callback"}},
      {"deny all",
       Action::LendDenyAll,
       [](auto& m, auto cb) { m.Send_DenyLendAll(cb); },
       "",
       rentals,
       offers,
       {},
       lent,
       {"callback"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill();
    Answer(c.action, c.reply);
    c.send(mercs(), Record());
    Done();
    EXPECT_EQ(Keys(mercs().GetRentList()), c.rentals);
    EXPECT_EQ(Keys(mercs().m_curMercenaryList), c.offers);
    EXPECT_EQ(Entries(mercs().GetLendList()), c.requests);
    EXPECT_EQ(Lent(mercs().GetLendedList()), c.lent);
    EXPECT_EQ(trace, c.trace);
  }
  // The cases above do not look at the flag. Fill has just cleared it, so the true below comes
  // from newlend in this reply.
  Fill();
  Answer(Action::RentList, R"("rentlist":[],"mercenarys":[],"newlend":true)");
  mercs().Send_RentList(nullptr);
  Done();
  EXPECT_TRUE(mercs().GetIsLendReddot());
  // Takes effect at once: nothing is awaited before the next check.
  mercs().SetHideLendReddot();
  EXPECT_FALSE(mercs().GetIsLendReddot());
}

// The offer to change is found by the toplayerid and heroid of the reply, not by the arguments of
// the call. The calls below always pass 50 and 6, or 51 and 7, while two of the replies name a
// pair that is not listed, and then no offer changes.
TEST_F(Mercenaries, RentAndItsWithdrawalOverwriteTheOfferOfThatPlayerAndHero) {
  struct Case {
    const char* name;
    // Picks both the call that is made and the action that is answered: true for a rent, false for
    // its withdrawal.
    bool rent;
    std::string reply;
    std::vector<std::pair<bool, int32_t>> offers;  // (myreq, reqcount) of offers 5, 6, 7
  };
  // Offer 7 starts as {true, 1} from Fill, the other two as {false, 0}. The replies carry no
  // myreq, so the flag follows from the kind of call: a rent sets it and a withdrawal clears it,
  // while reqcount is taken from the reply. That is how offer 6 becomes {true, 4} and offer 7
  // becomes {false, 0}.
  const Case cases[] = {
      {"rent",
       true,
       R"("toplayerid":50,"heroid":6,"reqcount":4)",
       {{false, 0}, {true, 4}, {true, 1}}},
      {"withdrawal",
       false,
       R"("toplayerid":51,"heroid":7,"reqcount":0)",
       {{false, 0}, {false, 0}, {false, 0}}},
      {"the hero id of another lender matches nothing",
       true,
       R"("toplayerid":51,"heroid":6,"reqcount":4)",
       {{false, 0}, {false, 0}, {true, 1}}},
      {"an offer no longer listed",
       false,
       R"("toplayerid":50,"heroid":99,"reqcount":4)",
       {{false, 0}, {false, 0}, {true, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fill();
    Answer(c.rent ? Action::Rent : Action::RentCancel, c.reply);
    c.rent ? mercs().Send_Rent(Record(), 50, 6) : mercs().Send_CancelRent(Record(), 51, 7);
    Done();
    std::vector<std::pair<bool, int32_t>> got;
    for (const auto& o : *mercs().m_curMercenaryList) got.emplace_back(o->myreq, o->reqcount);
    EXPECT_EQ(got, c.offers);
    // The callback runs even when the reply matched no offer.
    EXPECT_EQ(trace, Trace{"callback"});
  }
}

TEST_F(Mercenaries, AFailedReplyChangesNothingAndCallsNobody) {
  // One send for each entry of kCalls, in the same order. The arguments name records that Fill put
  // in place, so a change made in spite of the failure would have something to act on.
  const std::vector<std::function<void(MercenaryManager&, MercenaryManager::Callback)>> sends = {
      [](auto& m, auto cb) { m.Send_RentList(cb); },
      [](auto& m, auto cb) { m.Send_Rent(cb, 50, 5); },
      [](auto& m, auto cb) { m.Send_CancelRent(cb, 51, 7); },
      [](auto& m, auto cb) { m.Send_ReturnRent(cb, 40, 3); },
      [](auto& m, auto cb) { m.Send_LendList(cb); },
      [](auto& m, auto cb) { m.Send_Lend(cb, 11, 1); },
      [](auto& m, auto cb) { m.Send_FastLend(cb); },
      [](auto& m, auto cb) { m.Send_DenyLend(cb, 11, 1); },
      [](auto& m, auto cb) { m.Send_DenyLendAll(cb); },
  };
  for (size_t i = 0; i < sends.size(); ++i) {
    SCOPED_TRACE(engine::enum_name(kCalls[i]));
    Fill();
    // Set after Fill, which resets the call and would drop it.
    game_.answer_result(Area::Mercenary, kCalls[i], 5);
    sends[i](mercs(), Record());
    Done();
    EXPECT_EQ(Keys(mercs().GetRentList()),
              (std::vector<std::pair<int32_t, int64_t>>{{3, 40}, {4, 41}}));
    EXPECT_EQ(Keys(mercs().m_curMercenaryList),
              (std::vector<std::pair<int32_t, int64_t>>{{5, 50}, {6, 50}, {7, 51}}));
    // Offer 7 is the one offer that Fill marks as requested. If a failed withdrawal cleared its
    // flag this would be 0, and if a failed rent of offer 5 set that one it would be 2.
    EXPECT_EQ(mercs().GetRequestRentCount(), 1);
    EXPECT_EQ(Entries(mercs().GetLendList()).size(), 2u);
    EXPECT_EQ(Lent(mercs().GetLendedList()).size(), 1u);
    EXPECT_FALSE(mercs().GetIsLendReddot());
    EXPECT_EQ(mercs().UseMercenary.campaign, 2);
    EXPECT_TRUE(trace.empty());
  }
}

// Offers with the same tableid are one kind. The query sorts by level, then by grade, both from
// high to low, and takes the first offer it meets of each kind. The lender is not passed on: the
// player id of each set is 0.
TEST_F(Mercenaries, RepresentativeOffersOnePerKind) {
  using SetKeys = std::vector<std::tuple<int32_t, int64_t, bool>>;
  struct Case {
    const char* name;
    MercenaryManager::RentList offers;
    SetKeys sets;
    // Part of the contract: the query reorders the manager's own list, and anything that holds an
    // index into that list is affected.
    std::vector<int32_t> sortedOffers;  // hero ids of the offers list afterwards
  };
  // In the third case the levels are 30, 40, 30, 40 for heroes 1 to 4. Sorting keeps ties in list
  // order and gives 2, 4, 1, 3. The first of kind 101 is hero 2, of kind 103 hero 4 and of kind
  // 102 hero 1, so hero 3 has no set.
  const Case cases[] = {
      {"levels 60 and 65 give the 65",
       Offers({{1, 50, 101, 60}, {2, 51, 101, 65}}),
       {{2, 0, false}},
       {2, 1}},
      {"equal levels, grades 12 and 14 give the 14, with its request flag",
       Offers({{1, 50, 101, 60, 12}, {2, 51, 101, 60, 14, true}}),
       {{2, 0, true}},
       {2, 1}},
      {"kinds in the order of their first members; ties keep list order",
       Offers({{1, 50, 102, 30}, {2, 51, 101, 40}, {3, 52, 102, 30}, {4, 53, 103, 40}}),
       {{2, 0, false}, {4, 0, false}, {1, 0, false}},
       {2, 4, 1, 3}},
      {"no offers", Offers({}), {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The manager shares the case's list instead of copying it, so the sort reorders the case's
    // data as well. Each list serves one case.
    mercs().m_curMercenaryList = c.offers;
    EXPECT_EQ(Sets(mercs().FindRepresentativeMercenaryToSHero()), c.sets);
    std::vector<int32_t> ids;
    for (const auto& o : *mercs().m_curMercenaryList) ids.push_back(o->heroid);
    EXPECT_EQ(ids, c.sortedOffers);
  }
}

TEST_F(Mercenaries, OffersOfOneKind) {
  Fill();
  // For kind 101 level decides before grade: hero 3 leads with level 40 in spite of its grade 2,
  // then heroes 4 and 1, both level 30, follow by grade 7 and 5.
  mercs().m_curMercenaryList =
      Offers({{1, 50, 101, 30, 5}, {2, 51, 102, 90}, {3, 52, 101, 40, 2}, {4, 53, 101, 30, 7}});
  struct Case {
    int32_t tableid;
    std::vector<int32_t> heroes;
  };
  const Case cases[] = {{101, {3, 4, 1}}, {102, {2}}, {1005, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tableid);
    const auto list = mercs().FindMercenaryList(c.tableid);
    // A kind's list is a new one. For 0 and -1, below, the manager's own list comes back, so a
    // change made to that one reaches the manager.
    EXPECT_NE(list, mercs().m_curMercenaryList);
    std::vector<int32_t> ids;
    for (const auto& o : *list) ids.push_back(o->heroid);
    EXPECT_EQ(ids, c.heroes);
  }
  for (int32_t all : {0, -1}) EXPECT_EQ(mercs().FindMercenaryList(all), mercs().m_curMercenaryList);

  // The request flag per kind and the open request count.
  mercs().m_curMercenaryList->at(2)->myreq = true;
  // The flagged offer, index 2, is of kind 101 both in the order given above and in order of
  // level, so this holds whether or not the queries have sorted the list.
  EXPECT_TRUE(mercs().IsVaildRequestMercenary(101));
  EXPECT_FALSE(mercs().IsVaildRequestMercenary(102));
  EXPECT_EQ(mercs().GetRequestRentCount(), 1);
}

TEST_F(Mercenaries, RequestRowsForOwnHeroes) {
  Fill();
  using Rows = std::vector<std::tuple<int32_t, int64_t, bool>>;
  struct Case {
    const char* name;
    std::vector<Shared<D::SMercenaryLend>> entries;
    Rows rows;
  };
  // MakeLend sets a list even for no players, so the missing list has to be made by hand.
  auto noPlayers = MakeLend(2, {});
  noPlayers->reqplayerids = nullptr;
  const Case cases[] = {
      {"one row per asking player, in order",
       {MakeLend(1, {11, 12}), MakeLend(2, {13})},
       {{1, 11, false}, {1, 12, false}, {2, 13, false}}},
      {"a run of the same hero",
       {MakeLend(1, {11}), MakeLend(1, {12})},
       {{1, 11, false}, {1, 12, false}}},
      {"a hero the roster lacks has no record", {MakeLend(8, {11})}, {{-1, 11, false}}},
      {"an entry without players gives no row", {noPlayers}, {}},
      {"no entries", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *mercs().m_curLendList = c.entries;
    // The request flag is false in these rows: they are requests from other players, not the
    // player's own.
    EXPECT_EQ(Sets(mercs().GetLendPlayersList()), c.rows);
  }
  // Every row names the hero asked for, with or without its record.
  *mercs().m_curLendList = {MakeLend(8, {11}), MakeLend(1, {12})};
  // Sets shows -1 for a missing record, so the hero id is read here from the set's own field,
  // which still says 8.
  std::vector<int32_t> asked;
  for (const MercenaryPlayerSet& set : mercs().GetLendPlayersList()) asked.push_back(set.heroid);
  EXPECT_EQ(asked, (std::vector<int32_t>{8, 1}));

  // Accepting one request for hero 1 removes both of its rows.
  *mercs().m_curLendList = {MakeLend(1, {11, 12}), MakeLend(2, {13})};
  Answer(Action::Lend, R"("lended":{"heroid":1,"reservedplayerid":12})");
  mercs().Send_Lend(nullptr, 12, 1);
  Done();
  EXPECT_EQ(Sets(mercs().GetLendPlayersList()), (Rows{{2, 13, false}}));
}

TEST_F(Mercenaries, RentalsAndTheirReaders) {
  Fill();
  // Hero id 3 appears twice, as a rental from player 40 at level 22 and as an offer of player 50
  // at level 5. A reader that ignored the lender or searched the wrong list would give itself
  // away.
  mercs().m_curRentList = Offers({{3, 40, 101, 22}, {4, 41}});
  mercs().m_curMercenaryList = Offers({{3, 50, 102, 5}, {6, 50}});
  MercenaryManager& m = mercs();
  // Compares pointers: the reader hands out the record in the list itself, not a copy.
  EXPECT_EQ(m.FindRentHero(3, 40), m.m_curRentList->at(0));
  EXPECT_EQ(m.FindRentHero(3, 41), nullptr);
  EXPECT_EQ(m.GetRentHeroLevel(3, 40), 22);
  EXPECT_EQ(m.GetRentHeroLevel(3, 41), 0);
  EXPECT_EQ(m.GetRantHeroID(3), m.m_curRentList->at(0));  // a rental before an offer
  EXPECT_EQ(m.GetRantHeroID(6), m.m_curMercenaryList->at(1));
  EXPECT_EQ(m.GetRantHeroID(99), nullptr);
  // Mind the argument order: this one takes the player first and the hero second, the reverse of
  // FindRentHero.
  EXPECT_TRUE(m.IsVaildRentedMercenary(40, 3));
  // Player 50 does have a hero 3, but on offer and not rented.
  EXPECT_FALSE(m.IsVaildRentedMercenary(50, 3));
  // The battle set-up's readers find rentals by hero and lender.
  EXPECT_EQ(heroes().GetHeroData(3, 40), m.m_curRentList->at(0));
  // Without player 40 as the lender the rental is not found, and the roster has no hero 3 of its
  // own.
  EXPECT_EQ(heroes().GetHeroData(3, 0), nullptr);
  EXPECT_TRUE(heroes().IsExistHeroID(4, 41));
  EXPECT_FALSE(heroes().IsExistHeroID(4, 42));

  // A returned hero is no longer a rental.
  Answer(Action::RentReturn, R"("mercenary":{"heroid":3,"playerid":40})");
  m.Send_ReturnRent(nullptr, 40, 3);
  Done();
  EXPECT_FALSE(m.IsVaildRentedMercenary(40, 3));
  EXPECT_EQ(heroes().GetHeroData(3, 40), nullptr);
}

TEST_F(Mercenaries, FirstDataFillsTheRentalsAndTheCounts) {
  // Has to come before the call below, which goes through the installed hook. The fixture's
  // teardown clears it again.
  HeroServices::Install();
  const auto first = testsupport::Decode<ServerProtocol::ResAccountFirst>(
      R"({"result":0,"rentedlist":[{"heroid":3,"tableid":101,"level":40,"grade":9,"levelsync":2,
          "playerid":40,"nickname":"kim"},null,{"heroid":4,"playerid":41}],
          "usemercenary":{"campaign":1,"tower":2,"eventboss":3}})");
  hooks::Call(hooks::Mercenaries, first);
  const auto& rentals = mercs().GetRentList();
  // The null between the two records is dropped, so three list elements give two rentals.
  ASSERT_EQ(Keys(rentals), (std::vector<std::pair<int32_t, int64_t>>{{3, 40}, {4, 41}}));
  const auto& r = *rentals->at(0);
  // levelsync is 0 although the data says 2: that field is not carried over into the rental. myreq
  // stays false.
  EXPECT_EQ((std::tuple{r.tableid, r.level, r.grade, r.levelsync, r.myreq}),
            (std::tuple{101, 40, 9, 0, false}));
  EXPECT_EQ(r.kind, D::RecordKind::SMercenaryRent);
  const auto& counts = mercs().UseMercenary;
  // guildboss is absent from the data and reads as 0.
  EXPECT_EQ((std::tuple{counts.campaign, counts.tower, counts.eventboss, counts.guildboss}),
            (std::tuple{1, 2, 3, 0}));

  // A reply without the record keeps the counts.
  mercs().SetSModeCount(nullptr);
  EXPECT_EQ(mercs().UseMercenary.tower, 2);
  // Null is treated differently here than for the counts: it empties the rentals, and the list is
  // still there to be read.
  mercs().SetRentedList(nullptr);
  EXPECT_TRUE(mercs().GetRentList()->empty());
}

}  // namespace
