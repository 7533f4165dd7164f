// The friend, mail, quest, event and mission requests: the queries they make, the event boss
// line-up text, and the Mail/Take alternatives as the multi-reply routine hands them over.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "net/NetTestSupport.h"
#include "net/NetworkManager.h"
#include "net/protocol/EventRecords.h"
#include "net/protocol/FriendRecords.h"
#include "net/protocol/MailRecords.h"
#include "net/protocol/MissionRecords.h"
#include "net/protocol/QuestRecords.h"
#include "net/protocol/RequestFields.h"

namespace ServerProtocol {
namespace {

// Checks the requesting side: BuildQuery turns request records into query strings,
// BuildEventBeginHeroIds turns slots into text, and one request runs through CoWebRequest against
// a loopback server. The first two tests walk tables of cases, with Token() supplying the short
// secret that appears as token=K. The last one uses a fixture whose Take method sets the route,
// starts the request and pumps until a handler reports back. Its calls differ only in the reply
// headers, so any difference in the result comes from those.
engine::Secret Token() { return engine::Secret("K"); }

TEST(SocialRecords, RequestQueriesListOwnFieldsInOrderThenTheToken) {
  // The query is built while the table is being filled, and call is only a label for failure
  // messages; it plays no part in building the query.
  struct Case {
    const char* call;
    std::string query;
    const char* expected;
  };
  // The rows pin these rules: own fields come first, the token last, and each pair ends with &,
  // even the final one. Empty text drops its key as well, while a zero number stays:
  // Quest/Exchange with 2 and 0 gives eventid=2&index=0. Reserved characters are escaped, so "Kim
  // Lee&x=1" becomes Kim%20Lee%26x%3D1; a raw & would start a second parameter named x.
  const Case cases[] = {
      {"Friend/Friends", BuildQuery(ReqFriendFriends(Token())), "token=K&"},
      {"Friend/Requestors", BuildQuery(ReqFriendRequestors(Token())), "token=K&"},
      {"Friend/Blacks", BuildQuery(ReqFriendBlacks(Token())), "token=K&"},
      {"Friend/Search", BuildQuery(ReqFriendSearch(Token(), "Kim Lee&x=1")),
       "query=Kim%20Lee%26x%3D1&token=K&"},
      {"Friend/Search, empty name", BuildQuery(ReqFriendSearch(Token(), "")), "token=K&"},
      {"Friend/SendReq", BuildQuery(ReqFriendSend(Token(), 9000000001LL)),
       "toplayerid=9000000001&token=K&"},
      {"Friend/AcceptReq", BuildQuery(ReqFriendAccept(Token(), 42)), "acceptplayerid=42&token=K&"},
      {"Friend/DenyReq", BuildQuery(ReqFriendDeny(Token(), 43)), "denyplayerid=43&token=K&"},
      {"Friend/Delete", BuildQuery(ReqFriendDelete(Token(), 44)), "delplayerid=44&token=K&"},
      {"Friend/SendPoint", BuildQuery(ReqFriendSendPoint(Token(), 45)), "toplayerid=45&token=K&"},
      {"Friend/TakePoint", BuildQuery(ReqFriendTakePoint(Token(), 46)), "fromplayerid=46&token=K&"},
      {"Friend/AllPoint", BuildQuery(ReqFriendAllPoint(Token())), "token=K&"},
      {"Friend/Blacklist", BuildQuery(ReqFriendBlacklist(Token(), -9000000000LL)),
       "playerid=-9000000000&token=K&"},
      {"Friend/BlacklistRemove", BuildQuery(ReqFriendBlacklistRemove(Token(), 47)),
       "delplayerid=47&token=K&"},
      {"Friend/Sparring", BuildQuery(ReqFriendSparring(Token(), 48)), "toplayerid=48&token=K&"},
      {"Mail/Inbox", BuildQuery(ReqMailInbox(Token())), "token=K&"},
      {"Mail/Take", BuildQuery(ReqMailTake(Token(), 7)), "mailid=7&token=K&"},
      {"Mail/Take, no token yet", BuildQuery(ReqMailTake(engine::Secret(""), 0)), "mailid=0&"},
      {"Mail/TakeAll", BuildQuery(ReqMailTakeAll(Token())), "token=K&"},
      {"Mail/Remove", BuildQuery(ReqMailRemove(Token(), 8)), "mailid=8&token=K&"},
      {"Mail/RemoveAll", BuildQuery(ReqMailRemoveAll(Token())), "token=K&"},
      {"Quest/Enter", BuildQuery(ReqQuestEnter(Token())), "token=K&"},
      {"Quest/New", BuildQuery(ReqQuestNew(Token())), "token=K&"},
      {"Quest/Take", BuildQuery(ReqQuestTake(Token(), 1, 3)), "eventid=1&index=3&token=K&"},
      {"Quest/Exchange", BuildQuery(ReqQuestExchange(Token(), 2, 0)), "eventid=2&index=0&token=K&"},
      {"Quest/TakeMain", BuildQuery(ReqQuestTakeMain(Token(), 12)), "index=12&token=K&"},
      {"Quest/VisitSite", BuildQuery(ReqQuestVisitSite(Token(), "Community")),
       "sitename=Community&token=K&"},
      {"Event/AttendReward", BuildQuery(ReqEventAttendReward(Token(), 101)),
       "rewardid=101&token=K&"},
      {"Event/PassRefresh", BuildQuery(ReqEventPassRefresh(Token(), 5001)),
       "eventid=5001&token=K&"},
      {"Event/PassReward", BuildQuery(ReqEventPassReward(Token(), 3)), "index=3&token=K&"},
      {"Event/Exchange", BuildQuery(ReqEventExchange(Token(), 4, 10)), "index=4&count=10&token=K&"},
      {"Event/Coupon", BuildQuery(ReqEventCoupon(Token(), "ABCD-1234 ef")),
       "serial=ABCD-1234%20ef&token=K&"},
      {"Event/Begin", BuildQuery(ReqEventBegin(Token(), 2, "5;;12;r9000000001.7")),
       "bossindex=2&heroids=5%3B%3B12%3Br9000000001.7&token=K&"},
      {"Event/Begin, empty line-up", BuildQuery(ReqEventBegin(Token(), 2, "")),
       "bossindex=2&token=K&"},
      {"Event/Finish", BuildQuery(ReqEventFinish(Token(), 1234567890123LL, "s1", "p/2", "h;3")),
       "lcp=1234567890123&statistics=s1&playdata=p%2F2&hpmps=h%3B3&token=K&"},
      {"Event/MopUp", BuildQuery(ReqEventMopUp(Token(), 2)), "bossindex=2&token=K&"},
      {"Event/BossHistory", BuildQuery(ReqEventBossHistory(Token(), 2)), "bossindex=2&token=K&"},
      {"Event/Replay", BuildQuery(ReqEventReplay(Token(), "rp_2024.abc")),
       "replayid=rp_2024.abc&token=K&"},
      {"Event/Roulette", BuildQuery(ReqEventRoulette(Token(), 9001, 0)),
       "eventid=9001&priceid=0&token=K&"},
      {"Mission/Enter", BuildQuery(ReqMissionEnter(Token())), "token=K&"},
      {"Mission/Take", BuildQuery(ReqMissionTake(Token(), 6)), "index=6&token=K&"},
      {"Mission/Exchange", BuildQuery(ReqMissionExchange(Token(), 2)), "index=2&token=K&"},
  };
  for (const Case& c : cases) {
    // All rows fail on the same source line, so the trace is what tells which call went wrong.
    SCOPED_TRACE(c.call);
    // EXPECT lets the loop go on, so one run reports every wrong row.
    EXPECT_EQ(c.query, c.expected);
  }
}

TEST(SocialRecords, TheEventBossLineUpText) {
  // A slot left at its defaults counts as empty and writes nothing between its separators.
  const EventBossSlot empty;
  const EventBossSlot own5{.heroid = 5};
  const EventBossSlot own12{.heroid = 12};
  // A lender id turns the entry into r, the lender, a dot and the hero, in that order:
  // r9000000001.7.
  const EventBossSlot hired{.heroid = 7, .lenderid = 9000000001LL};
  struct Case {
    const char* what;
    std::vector<EventBossSlot> slots;
    const char* text;
  };
  // Separators stand between slots, never after the last, so a hero's place in the text is its
  // slot: own 5, empty, own 12 and hired 7 give 5;;12;r9000000001.7. Dropping empty slots would
  // shift the heroes behind them. The hero id decides whether a slot is filled, so a lender with
  // hero 0 writes nothing.
  const Case cases[] = {
      {"no slots", {}, ""},
      {"one own hero", {own5}, "5"},
      {"own, empty, own, hired", {own5, empty, own12, hired}, "5;;12;r9000000001.7"},
      {"a hired hero first", {hired, own5}, "r9000000001.7;5"},
      {"empty slots at the end stay", {own5, empty, empty}, "5;;"},
      {"only empty slots", {empty, empty, empty}, ";;"},
      {"a lender without a hero is an empty slot", {{.heroid = 0, .lenderid = 3}, own5}, ";5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BuildEventBeginHeroIds(c.slots), c.text);
  }
}

// ---- Mail/Take through the multi-reply routine --------------------------------------------------

class SocialRecordsMailTake : public nettest::NetTest {
 protected:
  // Sends Mail/Take and returns what the handler got: the record, or nullptr (failed is set when
  // the failure handler ran instead).
  Shared<ResMailTake> Take(nettest::LoopbackServer::Headers headers, bool& failed) {
    // The outer braces are left out because the text goes through Body() first. Gain and currency
    // are present on every call, so only the header can explain why a handler does not get them.
    constexpr const char* kBody =
        R"("result":0,"table":"T","mailid":77,
           "gain":{"currency":{"gold":300},"items":[{"tableid":401,"count":2}]},
           "currency":{"gold":1300,"star":50})";
    // The route must exist before the request starts. Each call sets the same path again with its
    // own headers, and the test relies on the newest one being served.
    server_.route("GET", "/Mail/Take", nettest::Reply(200, Body(kBody), std::move(headers)));
    // Stays null both after a failure and after a success without a record; the failed flag tells
    // the two apart.
    Shared<ResMailTake> got;
    bool done = false;
    // The test passes the same flag to every call, so an earlier result has to be cleared.
    failed = false;
    const std::string uri =
        NetworkManager::SetURL(ProtocolType::Mail, ProtocolSubType::Take, ReqMailTake(Token(), 77));
    // The first type is the base the handler receives, and the others are the alternatives, whose
    // order matters when a reply names both. The lambdas write to locals by reference, so the pump
    // below has to see done before this function returns.
    net().start(net().CoWebRequest<ResMailTake, ResMailTake_Empty, ResMailTake_Attached>(
        true, uri,
        [&](Shared<ResMailTake> r) {
          got = std::move(r);
          done = true;
        },
        [&](int32_t) { failed = done = true; }));
    // Both handlers set done, so the wait also ends when the request fails.
    EXPECT_TRUE(Pump([&] { return done; }));
    return got;
  }
};

TEST_F(SocialRecordsMailTake, TheHeaderDecidesWhatTheHandlerReads) {
  // This text equals the table value in kBody; keep the two equal when changing either.
  DataStorage::DATA_PLAYINFO::SaveBalanceMD5("T");
  bool failed = false;

  const Shared<ResMailTake> attached = Take({{"ResMailTake_Attached", ""}}, failed);
  ASSERT_NE(attached, nullptr);
  EXPECT_EQ(attached->kind, ResMailTakeKind::ResMailTake_Attached);
  EXPECT_EQ(attached->mailid, 77);
  // The handler's pointer is to the base, which does not give access to gain or currency. The cast
  // yields null for any other alternative, so it checks the real object type besides the kind tag.
  const auto* withGain = dynamic_cast<const ResMailTake_Attached*>(attached.get());
  ASSERT_NE(withGain, nullptr);
  ASSERT_NE(withGain->gain, nullptr);
  EXPECT_EQ(withGain->gain->currency->gold, 300);
  EXPECT_EQ((*withGain->gain->items)[0]->count, 2);
  ASSERT_NE(withGain->currency, nullptr);
  // 1300 is the top-level amount, while the 300 above is the one inside gain.
  EXPECT_EQ(withGain->currency->gold, 1300);

  // The same body named as the empty alternative: the handler reads the mail id only.
  const Shared<ResMailTake> empty = Take({{"ResMailTake_Empty", ""}}, failed);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->kind, ResMailTakeKind::ResMailTake_Empty);
  EXPECT_EQ(empty->mailid, 77);
  // The body did carry a gain, yet the object is not of the attached type, so a handler must check
  // the kind before casting.
  EXPECT_EQ(dynamic_cast<const ResMailTake_Attached*>(empty.get()), nullptr);

  // Both named: the later alternative of the call's list is handed over.
  const Shared<ResMailTake> both =
      Take({{"ResMailTake_Attached", ""}, {"ResMailTake_Empty", ""}}, failed);
  ASSERT_NE(both, nullptr);
  // The headers name Attached first and Empty second, the reverse of the template list. Getting
  // Attached shows that the order of the list decides, not that of the headers.
  EXPECT_EQ(both->kind, ResMailTakeKind::ResMailTake_Attached);

  // No alternative named: success with nothing to read.
  EXPECT_EQ(Take({}, failed), nullptr);
  // The null result alone could also mean a failure; the clear flag shows that the success handler
  // ran.
  EXPECT_FALSE(failed);
  EXPECT_TRUE(Boxes().empty());
}

}  // namespace
}  // namespace ServerProtocol
