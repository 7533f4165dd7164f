// The mailbox against the loopback game server: what each Mail request sends, how each reply
// changes the mailbox, the account and the reward popup and in which order, and that a failed
// reply changes nothing and reaches no callback. Then the queries, the expiry days and the
// splitting of the server's titles and bodies.

#include "content/mail/MailManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../RequestFixture.h"
#include "content/mail/MailText.h"
#include "net/NetTestSupport.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using gametest::Action;
using gametest::Area;
using Trace = std::vector<std::string>;
namespace D = ZKShare::Define;

// Writes the reward popups it is asked for into the test's trace.
class TracingRewardUi final : public contenttest::QuietRewardUi {
 public:
  explicit TracingRewardUi(Trace& trace) : trace_(trace) {}
  void ShowRewardBag(Shared<D::SProperty> bag, std::function<void()> exit,
                     std::vector<int32_t> ignore) override {
    // Each marker appears only when its argument departs from the plain case, so a bare "popup" in
    // an expected trace also asserts that the bag was given, no exit callback was passed and the
    // ignore list was empty.
    trace_.push_back(std::string("popup") + (bag ? "" : " none") + (exit ? " exit" : "") +
                     (ignore.empty() ? "" : " ignore"));
  }

 private:
  // The fixture's own trace, held by reference: TearDown has to take this object out of
  // RewardEnvironment before the fixture goes.
  Trace& trace_;
};

// A mail of the inbox reply as JSON: id, post hour of 2024-03-01, taken flag, attachment.
std::string MailJson(int32_t id, int hour, bool taken, bool attached = true) {
  // The text takes 19 characters and its terminator for a two-digit hour, e.g. hour 9 gives
  // 2024-03-01T09:00:00.
  char post[32];
  std::snprintf(post, sizeof post, "2024-03-01T%02d:00:00", hour);
  // Without an attachment the member is left out altogether instead of being sent empty. Expiry
  // and title are the same for every mail, so only id, post hour and taken flag can decide an
  // order.
  return R"({"mailid":)" + std::to_string(id) + R"(,"post":")" + post +
         R"(","expire":"2024-03-08T00:00:00","title":"mail_title","recved":)" +
         (taken ? "true" : "false") + (attached ? R"(,"attached":{"currency":{"gold":10}})" : "") +
         "}";
}

// Collects what the reward hooks, the popup, the change event and the callbacks report in one
// trace, so that a single comparison checks both which of them ran and in which order.
class MailRequests : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    contenttest::LogIn(game_);
    // The hooks are set after the base SetUp and the log-in, so they replace whatever those two
    // left in the same places.
    RewardEnvironment::SetUi(std::make_shared<TracingRewardUi>(trace));
    RewardEnvironment::UpdateSAsset = [this](Shared<D::SCurrency> c) {
      // A missing currency record shows as "currency -1", which keeps it apart from a balance of
      // 0.
      trace.push_back("currency " + std::to_string(c ? c->gold : -1));
    };
    RewardEnvironment::IncreaseItem = [this](const SharedList<Shared<D::SItem>>& items) {
      // A missing list and an empty one both read "items 0"; the entry proves only that the hook
      // was called.
      trace.push_back("items " + std::to_string(items ? items->size() : 0));
    };
    changed_ = MailManager::OnChangeAssetInfo.add([this] { trace.push_back("changed"); });
  }
  void TearDown() override {
    // These hooks are static and their lambdas capture this fixture, so they must be gone before
    // it is destroyed. Clearing the event drops every subscriber, the one from SetUp included.
    RewardEnvironment::SetUi(nullptr);
    RewardEnvironment::UpdateSAsset = nullptr;
    RewardEnvironment::IncreaseItem = nullptr;
    MailManager::OnChangeAssetInfo.clear();
    RequestTestOn::TearDown();
  }

  MailManager& mail() { return *MailManager::Instance(); }
  // Fetches a mailbox of these mails (JSON objects) and forgets what the fetch traced.
  void Fill(const std::vector<std::string>& mails) {
    // The box is filled through a real fetch, so it ends up in the manager's sorted order and not
    // in the order given here. That fetch also clears the account's new-mail flag, so a test that
    // needs the flag sets it after this call. The trace is cleared last, once the fetch is done.
    std::string list;
    for (const std::string& m : mails) list += (list.empty() ? "" : ",") + m;
    Answer(Area::Mail, Action::Inbox, R"("mails":[)" + list + "]");
    mail().Send_SearchMail(nullptr);
    Done();
    game_.reset(Area::Mail, Action::Inbox);
    trace.clear();
  }
  // "id" or "id*" (taken) of each mail, in order.
  std::vector<std::string> Box() {
    std::vector<std::string> out;
    for (const auto& m : *mail().GetMailList())
      out.push_back(std::to_string(m->mailid) + (m->recved ? "*" : ""));
    return out;
  }
  MailManager::GainCallback RecordGain() {
    return [this](Shared<D::SProperty> gain) {
      // A gain without currency reads "gold 0", while no gain at all reads "none".
      trace.push_back(gain ? "callback gold " +
                                 std::to_string(gain->currency ? gain->currency->gold : 0)
                           : "callback none");
    };
  }
  // The Mail/Take reply of that kind (its class name as header; none for no header).
  void AnswerTake(const char* kind, const std::string& members) {
    // Written out by hand because the kind travels as a header. A comma always precedes the
    // members, so at least one must be passed or the body is no valid JSON.
    gametest::Reply reply(200, "{\"result\":0,\"table\":\"" + std::string(contenttest::kDigest) +
                                   "\"," + members + "}");
    // Only the header's name tells the kind. The pointer is read here, so "no header" is the empty
    // string and not null.
    if (*kind) reply.headers.emplace_back(kind, "1");
    game_.answer(Area::Mail, Action::Take, reply);
  }

  Trace trace;
  engine::Connection changed_;
};

TEST_F(MailRequests, EachCallSendsItsAddressAndFields) {
  const std::string token(nettest::kToken);
  MailManager& m = mail();
  const contenttest::SentCall calls[] = {
      {"/Mail/Inbox", "GET", [&] { m.Send_SearchMail(nullptr); }, {{"token", token}}},
      {"/Mail/Take",
       "GET",
       [&] { m.Send_TakeMail(31, nullptr); },
       {{"mailid", "31"}, {"token", token}}},
      {"/Mail/TakeAll", "GET", [&] { m.Send_TakeMailAll(nullptr); }, {{"token", token}}},
      {"/Mail/Remove",
       "GET",
       [&] { m.Send_RemoveMail(32, nullptr); },
       {{"mailid", "32"}, {"token", token}}},
      {"/Mail/RemoveAll", "GET", [&] { m.Send_RemoveMailAll(nullptr); }, {{"token", token}}},
  };
  contenttest::ExpectEachSent(game_, calls, [this] { Done(); });
}

TEST_F(MailRequests, AFetchSortsItsListAndClearsTheFlagWhileOneWithoutAListEmptiesTheBox) {
  struct Case {
    const char* what;
    std::string reply;
    std::vector<std::string> box;
    bool newmail;  // after the fetch, set before it
  };
  // In the first case mail 1 has a newer post (10:00) than mail 2 (9:00) and still comes last,
  // because the taken flag is compared before the post time. The last case differs from an empty
  // list: the box is emptied, but the new-mail flag stays set.
  const Case cases[] = {
      {"untaken first, then the newer post",
       R"("mails":[)" + MailJson(1, 10, true) + "," + MailJson(2, 9, false) + "," +
           MailJson(3, 11, false) + "]",
       {"3", "2", "1*"},
       false},
      {"equal mails keep their order",
       R"("mails":[)" + MailJson(4, 9, true) + "," + MailJson(5, 9, false) + "," +
           MailJson(6, 9, true) + "," + MailJson(7, 9, false) + "]",
       {"5", "7", "4*", "6*"},
       false},
      {"a null mail is skipped", R"("mails":[null,)" + MailJson(8, 9, false) + "]", {"8"}, false},
      {"an empty list", R"("mails":[])", {}, false},
      {"no list", "", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Mail 99 is in the box beforehand and in no expected result, so a fetch that merely added to
    // the old list would show.
    Fill({MailJson(99, 1, false)});
    AccountManager::Instance()->UpdateNewMail(true);
    Answer(Area::Mail, Action::Inbox, c.reply);
    mail().Send_SearchMail([this] { trace.push_back("callback"); });
    Done();
    EXPECT_EQ(Box(), c.box);
    EXPECT_EQ(AccountManager::Instance()->GetUserData().newmail, c.newmail);
    // The fetch runs its callback but raises no change event.
    EXPECT_EQ(trace, Trace{"callback"});
  }
}

TEST_F(MailRequests, TakingOneMarksItWhereItStandsAndAppliesItsKind) {
  struct Case {
    const char* what;
    const char* header;
    std::string members;
    std::vector<std::string> box;
    Trace trace;
  };
  // The two amounts differ on purpose: 10 is the gain handed to the callback, 510 the balance
  // handed to the currency hook.
  const std::string attached =
      R"("mailid":2,"gain":{"currency":{"gold":10},"items":[{"tableid":5,"count":1}]},"currency":{"gold":510})";
  // Mail 2 keeps its place once taken: a new sort would give 3, 1*, 2*, since mail 1 has the newer
  // post. The call always asks for mail 2, so the reply with id 77 shows that the reply's id
  // decides what is marked. The last two cases send the same body as the first, and only the
  // header makes them fail.
  const Case cases[] = {
      {"attached",
       "ResMailTake_Attached",
       attached,
       {"3", "2*", "1*"},
       {"currency 510", "items 1", "popup", "callback gold 10", "changed"}},
      {"empty",
       "ResMailTake_Empty",
       R"("mailid":2)",
       {"3", "2*", "1*"},
       {"callback none", "changed"}},
      {"an id the box lacks",
       "ResMailTake_Empty",
       R"("mailid":77)",
       {"3", "2", "1*"},
       {"callback none", "changed"}},
      // A reply naming neither kind carries nothing to apply: a failure.
      {"no kind named", "", attached, {"3", "2", "1*"}, {}},
      {"the base kind named", "ResMailTake", attached, {"3", "2", "1*"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill({MailJson(1, 10, true), MailJson(2, 9, false), MailJson(3, 11, false)});
    AnswerTake(c.header, c.members);
    mail().Send_TakeMail(2, RecordGain());
    Done();
    EXPECT_EQ(Box(), c.box);
    EXPECT_EQ(trace, c.trace);
  }
}

TEST_F(MailRequests, TakingAllMarksTheNamedMailsAndAnnouncesTheGainLast) {
  Fill({MailJson(1, 10, true), MailJson(2, 9, false), MailJson(3, 11, false)});
  // Id 42 is not in the box and is passed over. The gain has no items, hence "items 0" in the
  // trace.
  Answer(Area::Mail, Action::TakeAll,
         R"("mailids":[3,2,42],"gain":{"currency":{"gold":20}},"currency":{"gold":520})");
  mail().Send_TakeMailAll(RecordGain());
  Done();
  EXPECT_EQ(Box(), (std::vector<std::string>{"3*", "2*", "1*"}));
  // The popup comes after the callback and the change event here, whereas taking a single mail
  // shows it before both.
  EXPECT_EQ(trace, (Trace{"currency 520", "items 0", "callback gold 20", "changed", "popup"}));
}

TEST_F(MailRequests, RemovingTakesTheCallsIdForOneAndTheRepliesIdsForAll) {
  Fill({MailJson(1, 10, true), MailJson(2, 9, true), MailJson(3, 11, false), MailJson(4, 8, true)});
  // The reply names mail 4 although the call removes mail 2; mail 2 goes and 4 stays, so the
  // reply's id is not used.
  Answer(Area::Mail, Action::Remove, R"("mailid":4)");
  mail().Send_RemoveMail(2, [this] { trace.push_back("callback"); });
  Done();
  EXPECT_EQ(Box(), (std::vector<std::string>{"3", "1*", "4*"}));
  // One named mail is gone already: the others go, it is skipped.
  Answer(Area::Mail, Action::RemoveAll, R"("mailids":[1,2,4])");
  mail().Send_RemoveMailAll([this] { trace.push_back("callback"); });
  Done();
  EXPECT_EQ(Box(), (std::vector<std::string>{"3"}));
  // One callback for each request and no change event: removing mails does not raise it.
  EXPECT_EQ(trace, (Trace{"callback", "callback"}));
}

TEST_F(MailRequests, AFailedReplyChangesNothingAndCallsNobody) {
  struct Case {
    Action action;
    std::function<void()> send;
  };
  const Case cases[] = {
      {Action::Inbox, [this] { mail().Send_SearchMail([this] { trace.push_back("callback"); }); }},
      {Action::Take, [this] { mail().Send_TakeMail(2, RecordGain()); }},
      {Action::TakeAll, [this] { mail().Send_TakeMailAll(RecordGain()); }},
      {Action::Remove, [this] { mail().Send_RemoveMail(2, [this] { trace.push_back("x"); }); }},
      {Action::RemoveAll, [this] { mail().Send_RemoveMailAll([this] { trace.push_back("x"); }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.action));
    Fill({MailJson(1, 10, true), MailJson(2, 9, false)});
    // Set after Fill, whose fetch clears it. A fetch that succeeded with a list would clear it
    // again, so the flag still being set shows that the failed one was not applied.
    AccountManager::Instance()->UpdateNewMail(true);
    game_.answer_result(Area::Mail, c.action, 5);
    c.send();
    Done();
    // Takes the failing answer back before the next case; for Inbox the next Fill uses the same
    // action.
    game_.reset(Area::Mail, c.action);
    EXPECT_EQ(Box(), (std::vector<std::string>{"2", "1*"}));
    EXPECT_TRUE(AccountManager::Instance()->GetUserData().newmail);
    EXPECT_EQ(trace, Trace{});
  }
}

TEST_F(MailRequests, TheBoxQueriesTellUntakenAttachedAndTakenMailsApart) {
  struct Case {
    const char* what;
    std::vector<std::string> mails;
    bool enableUse, receive, remove;
  };
  // An untaken mail is enough for the first query, the second also wants an attachment on it, and
  // the third needs a taken mail. In the last case the taken mail has an attachment, yet nothing
  // can be received: attachments of taken mails do not count.
  const Case cases[] = {
      {"empty", {}, false, false, false},
      {"untaken without attachment", {MailJson(1, 9, false, false)}, true, false, false},
      {"untaken with attachment", {MailJson(1, 9, false)}, true, true, false},
      {"taken only", {MailJson(1, 9, true)}, false, false, true},
      {"taken and untaken without attachment",
       {MailJson(1, 9, true), MailJson(2, 8, false, false)},
       true,
       false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fill(c.mails);
    EXPECT_EQ(mail().GetEnableUseMail(), c.enableUse);
    EXPECT_EQ(mail().FindPossiableReceiveMail(), c.receive);
    EXPECT_EQ(mail().FindPossiableDeleteMail(), c.remove);
  }
  // The index is the position in the sorted list: mail 5 has the newer post and is at 0, mail 6 at
  // 1.
  Fill({MailJson(5, 9, false), MailJson(6, 8, false)});
  EXPECT_EQ(mail().GetMailidSearchIndex(6), 1);
  EXPECT_EQ(mail().GetMailidSearchIndex(7), -1);
}

TEST_F(MailRequests, ARestartEmptiesTheBoxAndDropsTheSubscribers) {
  Fill({MailJson(1, 9, false)});
  // The one subscriber is the fixture's own from SetUp; without this check the 0 below could hold
  // for want of any subscriber.
  ASSERT_EQ(MailManager::OnChangeAssetInfo.count(), 1);
  Singleton::Data::SingletonData<>::ReleaseSingletons();
  Singleton::Data::SingletonData<>::CollectReleased();
  EXPECT_EQ(MailManager::OnChangeAssetInfo.count(), 0);
  EXPECT_TRUE(mail().GetMailList()->empty());
}

TEST(MailExpiry, WholeDaysLeftCutTowardZeroAndNeverBelowZero) {
  const engine::DateTime now = *engine::DateTime::parse("2024-03-01T12:00:00");
  struct Case {
    const char* expire;
    int64_t days;
  };
  // The hours count: from noon on March 1 to 9999-12-31 at midnight is half a day short of 2913113
  // days, which gives 2913112. February 28 lies two days back, 2024 being a leap year, and gives 0
  // instead of -2.
  const Case cases[] = {
      {"2024-03-04T11:00:00", 2},  // 2 days 23 hours
      {"2024-03-04T12:00:00", 3},    {"2024-03-01T13:00:00", 0},
      {"2024-03-01T12:00:00", 0},    {"2024-02-28T12:00:00", 0},  // already past
      {"2034-02-27T12:00:00", 3650}, {"9999-12-31T00:00:00", 2913112},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expire);
    EXPECT_EQ(MailManager::ExpireDays(*engine::DateTime::parse(c.expire), now), c.days);
  }
}

TEST(MailText, TheFirstPartIsTheKeyAndEveryLaterNonEmptyPartAParameterKey) {
  struct Case {
    const char* text;
    MailText::Keys keys;
  };
  // Only the first part may be empty: ";a" has an empty key and the parameter a. Later empty parts
  // are dropped without leaving a gap, so in "mail_title;;b;" b becomes the first parameter.
  const Case cases[] = {
      {"mail_title", {"mail_title", {}}},
      {"mail_title;reward_gold", {"mail_title", {"reward_gold"}}},
      {"mail_title;a;b", {"mail_title", {"a", "b"}}},
      {"mail_title;;b;", {"mail_title", {"b"}}},
      {"", {"", {}}},
      {";a", {"", {"a"}}},
      {";;;", {"", {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MailText::Split(c.text), c.keys);
  }
}

}  // namespace
