// The request routines against a loopback HTTP server: addresses as sent, tries, time-outs,
// failure paths, alternative replies, forms, raw downloads and the loading indicator.

#include "net/NetworkManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "NetTestSupport.h"
#include "core/Singleton.h"
#include "engine/io/query.h"
#include "tables/BalanceManager.h"

namespace nettest {
namespace {

using ServerProtocol::ProtocolSubType;
using ServerProtocol::ProtocolType;

// Drives the client's request routines against a loopback server and compares what the server
// received with what the callbacks and the UI recorder saw. A test sets a canned reply with
// `server_.route`, starts a call through `Get` or a routine of its own, and pumps until `Calls` or
// the UI recorder shows the expected entry. Because the client moves on with the ticks, a test can
// change the route, the clock or the base address while a call is in flight. Request counts run on
// through a test, so later checks add to earlier ones.
class Routines : public NetTest {
 protected:
  // Starts a single-reply GET; with `withFail` false the failures go to the error filter.
  void Get(const std::string& uri, Calls& calls, bool withFail = true, bool loading = true) {
    NetworkManager::FailWithArgs fail;
    if (withFail) {
      fail = [&calls](int32_t code, std::optional<std::string> args) { calls.Fail(code, args); };
    }
    net().start(net().CoWebRequest<ResTestEcho>(
        loading, uri, [&calls](Shared<ResTestEcho> r) { calls.Ok("ok " + r->echo); },
        std::move(fail)));
  }
  std::string Url(ProtocolType t, ProtocolSubType s) { return NetworkManager::SetURL(t, s); }
  bool WaitFor(const Calls& calls, size_t n = 1) {
    return Pump([&] { return calls.events.size() >= n; });
  }
  // The loading popup's opens and closes, as "+view"/"-view" entries.
  std::vector<std::string> Loading() const {
    std::vector<std::string> out;
    // Entries keep the order in which they happened, which lets a test tell one popup per try from
    // one popup per call: two tries read "+view", "-view", "+view", "-view".
    for (const auto& s : ui_->Of(Kind::Loading)) {
      out.push_back(std::string(s.isShow ? "+" : "-") + (s.isView ? "view" : "hidden"));
    }
    return out;
  }
};

TEST_F(Routines, TheAddressArrivesExactlyAndEveryValueStaysOneParameter) {
  ReqTestProfile r;
  // EA B9 80 and C3 A9 are one Korean and one accented letter in UTF-8. The query has to escape
  // them byte by byte, as %EA%B9%80 and %C3%A9, and the space as %20 rather than "+".
  r.nickname = "Kim Lee; \xEA\xB9\x80 \xC3\xA9";
  r.level = 3;
  r.region = ServerRegion::EUROPE;
  // These characters separate or end parts of an address. Left raw, "&" would start a new
  // parameter and "#" would cut the query short; "+" goes out as %2B so that it cannot be read as
  // a space.
  r.message = "a&b=c?d#e+f%g h";
  r.playerid = 7;
  r.token = engine::Secret(std::string(kToken));
  server_.route("GET", "/Account/UpdateProfile", Reply(200, Body("\"echo\":\"hi\"")));
  Calls calls;
  Get(NetworkManager::SetURL(ProtocolType::Account, ProtocolSubType::UpdateProfile, r), calls);
  ASSERT_TRUE(WaitFor(calls));
  EXPECT_EQ(calls.events, (std::vector<std::string>{"ok hi"}));

  const auto got = server_.received();
  ASSERT_EQ(got.size(), 1u);
  // `hidden` was not set above, yet it is sent as "False": holding a default is no reason to leave
  // a field out. The last pair ends with "&" like the others.
  EXPECT_EQ(got[0].target,
            "/Account/UpdateProfile?nickname=Kim%20Lee%3B%20%EA%B9%80%20%C3%A9&level=3&"
            "hidden=False&region=EUROPE&message=a%26b%3Dc%3Fd%23e%2Bf%25g%20h&playerid=7&token=" +
                std::string(kToken) + "&");
  const engine::http::Form params = engine::http::decode_form(got[0].query, false);
  ASSERT_EQ(params.size(), 7u);
  EXPECT_EQ(params[0], (std::pair<std::string, std::string>{"nickname", r.nickname}));
  EXPECT_EQ(params[4], (std::pair<std::string, std::string>{"message", r.message}));
  EXPECT_EQ(Loading(), (std::vector<std::string>{"+view", "-view"}));
}

TEST_F(Routines, ADroppedReplyIsTriedOnceMoreAtTheAddressFixedAtTheCall) {
  // The 0.05 second delay holds the first try open until the test has seen it arrive and put the
  // good reply in its place; the second try then meets the new route.
  server_.route("GET", "/Hero/LevelUp", Reply::dropped().after(0.05));
  Calls calls;
  Get(Url(ProtocolType::Hero, ProtocolSubType::LevelUp), calls);
  // If the retry built its address again it would go to this host, and the loopback server would
  // count one request instead of two.
  GameServer::curLiveAddress = "https://elsewhere.invalid";  // later calls only
  ASSERT_TRUE(Pump([&] { return server_.received_count() == 1; }));
  server_.route("GET", "/Hero/LevelUp", Reply(200, Body("\"echo\":\"second\"")));
  ASSERT_TRUE(WaitFor(calls));
  EXPECT_EQ(calls.events, (std::vector<std::string>{"ok second"}));
  const auto got = server_.received();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].target, got[0].target);
  EXPECT_EQ(Loading(), (std::vector<std::string>{"+view", "-view", "+view", "-view"}));
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Routines, TwoFailedTriesReportOnceAsHttpError) {
  // A status of 400 or more fails the try; its body (here a successful reply) is not read.
  server_.route("GET", "/Quest/Claim", Reply(500, Body("\"echo\":\"no\""), {{"zkargs", "x"}}));
  Calls withHandler;
  Get(Url(ProtocolType::Quest, ProtocolSubType::Claim), withHandler);
  ASSERT_TRUE(WaitFor(withHandler));
  ASSERT_TRUE(Settle());
  // The reply's zkargs header does not reach the handler: the second value stays absent, shown as
  // "-". The code is the general HTTP error, not the status 500.
  EXPECT_EQ(withHandler.events, (std::vector<std::string>{"fail -404 -"}));
  EXPECT_EQ(server_.received_count(), 2u);
  EXPECT_TRUE(Boxes().empty());

  server_.route("GET", "/Quest/Reward", Reply(400, "bad"));
  Calls noHandler;
  Get(Url(ProtocolType::Quest, ProtocolSubType::Reward), noHandler, false);
  ASSERT_TRUE(Pump([&] { return !Boxes().empty(); }));
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(noHandler.events.empty());
  EXPECT_EQ(server_.received_count(), 4u);
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].layer, Layer::MostFront);
  EXPECT_EQ(boxes[0].params, (std::vector<std::string>{"ui_localize_server_error_title",
                                                       "ui_localize_common_http_error"}));
  EXPECT_FALSE(boxes[0].isYesNo);
  EXPECT_FALSE(Restarted());
  ui_->CloseMessageBox(false);  // whatever closes it restarts
  EXPECT_TRUE(Restarted());
}

TEST_F(Routines, EachTryTimesOutAfterThirtySecondsOfRealTime) {
  // The reply is held back so that neither try gets an answer in time; the limit is reached by
  // moving the test's clock with `advance`, not by waiting.
  server_.route("GET", "/Tower/Begin", Reply(200, Body("")).after(5));
  Calls calls;
  Get(Url(ProtocolType::Tower, ProtocolSubType::Begin), calls);
  ASSERT_TRUE(Pump([&] { return server_.received_count() == 1; }));
  time_->advance(29.0);
  tick();
  EXPECT_TRUE(calls.events.empty());
  EXPECT_EQ(server_.received_count(), 1u);
  // 29.0 + 1.5 = 30.5 seconds, just past the limit of 30, while 29 alone is still inside it.
  time_->advance(1.5);
  tick();  // the first try times out and the second is sent at once
  ASSERT_TRUE(Pump([&] { return server_.received_count() == 2; }));
  // The second try has a full 30 seconds of its own: after this step 59.5 seconds have passed
  // since the call began, but 29 since the retry.
  time_->advance(29.0);
  tick();
  EXPECT_TRUE(calls.events.empty());
  time_->advance(1.5);
  tick();
  EXPECT_EQ(calls.events, (std::vector<std::string>{"fail -404 -"}));
  EXPECT_EQ(server_.received_count(), 2u);
}

// An unreadable reply is no answer: the handler gets HTTPERROR, as the error filter does without
// one, whose restart box ends a call that something waits for (FAILED would only toast).
TEST_F(Routines, AnUnreadableReplyTakesTheFailurePathWithTheHttpError) {
  const char* bodies[] = {
      "BODYMARK is not JSON",
      "null",
      "{\"mark\":\"BODYMARK\",\"result\":{\"x\":1}}",  // a wrong kind of value
      "[\"BODYMARK\"]",
  };
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    const size_t before = server_.received_count();
    server_.route("GET", "/Item/Use", Reply(200, body, {{"zkargs", "z1"}}));
    Calls withHandler;
    Get(Url(ProtocolType::Item, ProtocolSubType::Use), withHandler);
    ASSERT_TRUE(WaitFor(withHandler));
    // Here the HTTP exchange itself succeeded, so the zkargs text still reaches the handler next
    // to -404; after a failed status it would be absent.
    EXPECT_EQ(withHandler.events, (std::vector<std::string>{"fail -404 z1"}));

    // The UI record carries over between passes. Without clearing it, the wait below would end at
    // once on the box of the previous body.
    ui_->Clear();
    Calls noHandler;
    Get(Url(ProtocolType::Item, ProtocolSubType::Use), noHandler, false);
    ASSERT_TRUE(Pump([&] { return !Boxes().empty(); }));
    EXPECT_EQ(Boxes()[0].params, (std::vector<std::string>{"ui_localize_server_error_title",
                                                           "ui_localize_common_http_error"}));
    EXPECT_TRUE(Toasts().empty());
    EXPECT_TRUE(noHandler.events.empty());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(server_.received_count(), before + 2);  // one try each: the reply did arrive
  }
  EXPECT_TRUE(engine::log::recent_contains("the reply of /Item/Use could not be read"));
}

TEST_F(Routines, AnUnreadableReplyWithoutAHandlerGetsTheHttpErrorBoxOnEveryRoutine) {
  struct Case {
    const char* what;
    const char* method;
    const char* path;
    const char* body;
    LoopbackServer::Headers headers;
    void (*start)(NetworkManager&, const std::string&);
  };
  const Case cases[] = {
      {"multi-reply, an alternative that does not fit",
       "GET",
       "/Mail/Take",
       "{\"a\":\"many\"}",
       {{"ResTestMulti_A", ""}},
       [](NetworkManager& n, const std::string& uri) {
         n.start(n.CoWebRequest<ResTestMulti, ResTestMulti_A, ResTestMulti_B>(true, uri, nullptr,
                                                                              nullptr));
       }},
      {"multi-reply, no alternative and no JSON",
       "GET",
       "/Mail/Take",
       "BODYMARK",
       {},
       [](NetworkManager& n, const std::string& uri) {
         n.start(n.CoWebRequest<ResTestMulti, ResTestMulti_A, ResTestMulti_B>(true, uri, nullptr,
                                                                              nullptr));
       }},
      {"form post",
       "POST",
       "/Housing/Save",
       "null",
       {},
       [](NetworkManager& n, const std::string& uri) {
         n.start(n.CoWebRequestPOST<ResTestEcho>(true, uri, ReqTestProfile(), nullptr, nullptr));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui_->Clear();
    const size_t before = server_.received_count();
    server_.route(c.method, c.path, Reply(200, c.body, c.headers));
    c.start(net(), server_.url(c.path));
    ASSERT_TRUE(Pump([&] { return !Boxes().empty(); }));
    ASSERT_TRUE(Settle());
    // One request per case: a reply that arrived is not asked for again, whether the call was a
    // GET or a form post.
    EXPECT_EQ(server_.received_count(), before + 1);
    EXPECT_TRUE(Toasts().empty());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].params[1], "ui_localize_common_http_error");
  }
}

TEST_F(Routines, AResultCodeGoesToTheFailureHandlerWithTheZkargsHeader) {
  struct Case {
    const char* body;
    LoopbackServer::Headers headers;
    const char* expected;
  };
  // Header names match in any letter case ("ZKArgs" works as "zkargs"), a missing `result` counts
  // as success, and with a result of 0 the zkargs text is dropped.
  const Case cases[] = {
      {"\"result\":18", {{"ZKArgs", "arg text"}}, "fail 18 arg text"},
      {"\"result\":32", {}, "fail 32 -"},
      {"\"echo\":\"no result member\"", {}, "ok no result member"},
      {"\"result\":0,\"echo\":\"zero\"", {{"zkargs", "ignored"}}, "ok zero"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    server_.route("GET", "/Troop/Save", Reply(200, Body(c.body), c.headers));
    Calls calls;
    Get(Url(ProtocolType::Troop, ProtocolSubType::Save), calls);
    ASSERT_TRUE(WaitFor(calls));
    EXPECT_EQ(calls.events, (std::vector<std::string>{c.expected}));
  }
  EXPECT_TRUE(Boxes().empty());

  // Without a handler the code reaches the error filter.
  server_.route("GET", "/Troop/Load", Reply(200, Body("\"result\":18"), {{"zkargs", "a"}}));
  Calls calls;
  Get(Url(ProtocolType::Troop, ProtocolSubType::Load), calls, false);
  ASSERT_TRUE(Pump([&] { return !Boxes().empty(); }));
  EXPECT_TRUE(calls.events.empty());
  EXPECT_EQ(Boxes()[0].params, (std::vector<std::string>{"ui_localize_server_error_title",
                                                         "ui_localize_common_wrong_gametoken"}));

  // Only the gate hands the "zkargs" text to the filter: a newer-client code from any other call
  // leaves the base address as it is and shows nothing.
  ui_->Clear();
  // Kept for comparison: if the filter took the header text for a new base address, the code 246
  // below would switch it to the other host.
  const std::string base = GameServer::curBaseAddress();
  server_.route("GET", "/Troop/Save",
                Reply(200, Body("\"result\":246"), {{"zkargs", "https://other.test"}}));
  // No handler, box or toast will mark the end of this call, so its popup is what the test waits
  // for: with the UI record just cleared, two entries mean opened and closed.
  Get(Url(ProtocolType::Troop, ProtocolSubType::Save), calls, false);
  // The popup closes once the reply is in; the routine then runs to its end in the same step.
  ASSERT_TRUE(Pump([&] { return Loading().size() == 2; }));
  EXPECT_TRUE(calls.events.empty());
  EXPECT_EQ(GameServer::curBaseAddress(), base);
  EXPECT_TRUE(ui_->Of(Kind::MessageBox).empty());
  EXPECT_TRUE(Toasts().empty());
}

// Turns the outcome of a multi-reply request into one line of text that a table of cases can
// compare. The routine hands over a pointer to the base type, and the object's dynamic type tells
// which alternative was read.
class MultiReply : public Routines {
 protected:
  template <class... Alternatives>
  void Start(const std::string& uri, Calls& calls) {
    net().start(net().CoWebRequest<ResTestMulti, Alternatives...>(
        true, uri,
        [&calls](Shared<ResTestMulti> r) {
          // A null pointer is a valid success: the reply had no failing code and no header named
          // an alternative. Both casts below would also give null, so without this check the case
          // would be recorded as "other".
          if (!r) return calls.Ok("none");
          if (auto a = std::dynamic_pointer_cast<ResTestMulti_A>(r)) {
            return calls.Ok("A " + std::to_string(a->a));
          }
          if (auto b = std::dynamic_pointer_cast<ResTestMulti_B>(r)) return calls.Ok("B " + b->b);
          calls.Ok("other");
        },
        [&calls](int32_t code) { calls.Fail(code); }));
  }
};

TEST_F(MultiReply, TheHeaderNamesTheAlternative) {
  struct Case {
    const char* what;
    const char* body;
    LoopbackServer::Headers headers;
    const char* expected;
  };
  // Type order decides, not header order: in the second case A's header comes last, but B is the
  // later type argument and wins. Naming the base type selects nothing, so the last case ends like
  // the one without a header.
  const Case cases[] = {
      {"one header, any letter case",
       "\"result\":0,\"a\":5,\"table\":\"T\"",
       {{"restestmulti_a", "1"}},
       "A 5"},
      {"two headers: the later type argument wins",
       "\"a\":5,\"b\":\"x\",\"table\":\"T\"",
       {{"ResTestMulti_B", ""}, {"ResTestMulti_A", ""}},
       "B x"},
      {"no header and success: nothing", "\"result\":0,\"table\":\"T\"", {}, "none"},
      {"no header and a code", "\"result\":7", {}, "fail 7 -"},
      {"the alternative's code", "\"result\":9,\"a\":1", {{"ResTestMulti_A", ""}}, "fail 9 -"},
      {"an alternative that does not fit",
       "\"a\":\"many\"",
       {{"ResTestMulti_A", ""}},
       "fail -404 -"},
      {"a header of no alternative",
       "\"result\":0,\"table\":\"T\"",
       {{"ResTestMulti", ""}},
       "none"},
  };
  // Makes "T" the saved checksum, so that replies carrying a `table` of "T" pass the table check
  // and raise no box.
  DataStorage::DATA_PLAYINFO::SaveBalanceMD5("T");
  // The UI record is not cleared between cases, so the box count after the loop covers the whole
  // table. Three bodies lack a `table`: the one with code 7 named no alternative, the one with
  // "many" could not be read, and the one with code 9 raises the single box.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server_.route("GET", "/Mail/Take", Reply(200, Body(c.body), c.headers));
    Calls calls;
    Start<ResTestMulti_A, ResTestMulti_B>(Url(ProtocolType::Mail, ProtocolSubType::Take), calls);
    ASSERT_TRUE(WaitFor(calls));
    EXPECT_EQ(calls.events, (std::vector<std::string>{c.expected}));
  }
  // The table check reads the alternative only: the one failing with a code had no checksum.
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(MultiReply, AnAddressThatIsNotAbsoluteFailsBeforeSendingExceptWithFourOrFiveTypes) {
  Calls three;
  // Without scheme and host the address is refused before anything starts: the handler runs inside
  // the call itself, so no pump is needed, and no popup opens.
  Start<ResTestMulti_A, ResTestMulti_B>("Mail/Take?token=1&", three);
  EXPECT_EQ(three.events, (std::vector<std::string>{"fail -404 -"}));  // at once
  EXPECT_TRUE(Loading().empty());

  Calls four;
  // The base type counts too, so three alternatives make four types. Here the address is not
  // checked first, and two tries, each opening and closing the popup, give the four entries.
  Start<ResTestMulti_A, ResTestMulti_B, ResTestMulti_C>("Mail/Take?token=1&", four);
  ASSERT_TRUE(WaitFor(four));
  EXPECT_EQ(four.events, (std::vector<std::string>{"fail -404 -"}));
  EXPECT_EQ(Loading().size(), 4u);  // two tries, refused by the HTTP client
  EXPECT_EQ(server_.received_count(), 0u);
}

TEST_F(Routines, AFormPostSendsTheRecordInTheBodyEmptyTextsIncluded) {
  server_.route("POST", "/Housing/Save", Reply(200, Body("\"echo\":\"saved\"")));
  ReqTestProfile r;
  r.nickname = "a b&c";
  r.level = 1;
  r.hidden = true;
  r.token = engine::Secret(std::string(kToken));
  Calls calls;
  net().start(net().CoWebRequestPOST<ResTestEcho>(
      false, Url(ProtocolType::Housing, ProtocolSubType::Save), r,
      [&calls](Shared<ResTestEcho> res) { calls.Ok("ok " + res->echo); },
      [&calls](int32_t code) { calls.Fail(code); }));
  ASSERT_TRUE(WaitFor(calls));
  EXPECT_EQ(calls.events, (std::vector<std::string>{"ok saved"}));
  const auto got = server_.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  EXPECT_EQ(got[0].target, "/Housing/Save");
  // Differs from the query form in two ways: `message=` is kept though empty, and no "&" follows
  // the last pair. A space is still %20.
  EXPECT_EQ(got[0].body,
            "nickname=a%20b%26c&level=1&hidden=True&region=None&message=&playerid=0&token=" +
                std::string(kToken));

  server_.route("POST", "/Housing/SaveName", Reply(503));
  Calls failed;
  net().start(net().CoWebRequestPOST<ResTestEcho>(
      true, Url(ProtocolType::Housing, ProtocolSubType::SaveName), r,
      [&failed](Shared<ResTestEcho>) { failed.Ok(); },
      [&failed](int32_t code) { failed.Fail(code); }));
  ASSERT_TRUE(WaitFor(failed));
  EXPECT_EQ(failed.events, (std::vector<std::string>{"fail -404 -"}));
  // One request for the saved form plus two for the 503: a form post is sent a second time after a
  // failed status, as a GET is.
  EXPECT_EQ(server_.received_count(), 3u);
}

TEST_F(Routines, TheRawDownloadHandsOverTheBytesAfterOneTry) {
  const std::string bytes("\x01", 1);
  server_.route("GET", "/Balance/Data", Reply(200, bytes));
  std::vector<std::string> got;
  net().Send_BalanceData(false, ServerProtocol::ReqBalanceData("abc"),
                         [&got](std::string b) { got.push_back(std::move(b)); });
  ASSERT_TRUE(Pump([&] { return !got.empty(); }));
  EXPECT_EQ(got, (std::vector<std::string>{bytes}));
  EXPECT_EQ(server_.received()[0].target, "/Balance/Data?md5=abc&");
  // Passing false for the loading flag does not skip the popup; it is opened and closed in its
  // hidden form.
  EXPECT_EQ(Loading(), (std::vector<std::string>{"+hidden", "-hidden"}));

  // A body that looks like a failing reply is still only bytes.
  const std::string binary = std::string("{\"result\":5}\0\xff", 14);
  // The body is 14 bytes long: 12 of JSON text, then a zero byte and FF. Its length is spelled out
  // above because a string built from the bare literal would stop at the zero byte.
  server_.route("GET", "/Balance/Data", Reply(200, binary));
  net().Send_BalanceData(false, ServerProtocol::ReqBalanceData(""),
                         [&got](std::string b) { got.push_back(std::move(b)); });
  ASSERT_TRUE(Pump([&] { return got.size() == 2; }));
  EXPECT_EQ(got[1], binary);
  EXPECT_TRUE(Boxes().empty());

  server_.route("GET", "/Balance/Data", Reply(500, "x"));
  net().Send_BalanceData(false, ServerProtocol::ReqBalanceData(""),
                         [&got](std::string b) { got.push_back(std::move(b)); });
  ASSERT_TRUE(Pump([&] { return !Boxes().empty(); }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(got.size(), 2u);
  EXPECT_EQ(server_.received_count(), 3u);  // no second try
  EXPECT_EQ(Boxes()[0].params[1], "ui_localize_common_http_error");
}

TEST_F(Routines, TheBalanceManagerDownloadsThroughTheClient) {
  server_.route("GET", "/Balance/Data", Reply(200, "ZIPBYTES"));
  net();  // the client exists: the balance manager can send through it
  ASSERT_TRUE(BalanceManager::SendBalanceRequest);
  std::vector<std::optional<std::string>> got;
  BalanceManager::SendBalanceRequest(
      "d41d", [&got](BalanceManager::ReplyBody body) { got.push_back(std::move(body)); });
  ASSERT_TRUE(Pump([&] { return !got.empty(); }));
  EXPECT_EQ(got[0], std::optional<std::string>("ZIPBYTES"));
  EXPECT_EQ(server_.received()[0].target, "/Balance/Data?md5=d41d&");
  // The hook outlives the test, so it is emptied here; a later test could otherwise send through
  // it.
  BalanceManager::SendBalanceRequest = nullptr;
}

TEST_F(Routines, TheLoadingPopupOpensForEachTryAndTheFirstEndingCallClosesIt) {
  server_.route("GET", "/Arena/Enter", Reply(200, Body("\"echo\":\"slow\"")).after(0.3));
  server_.route("GET", "/Arena/List", Reply(200, Body("\"echo\":\"fast\"")));
  Calls calls;
  Get(Url(ProtocolType::Arena, ProtocolSubType::Enter), calls, true, true);
  Get(Url(ProtocolType::Arena, ProtocolSubType::List), calls, true, false);
  EXPECT_TRUE(ui_->loadingOpen);
  ASSERT_TRUE(WaitFor(calls));
  EXPECT_EQ(calls.events, (std::vector<std::string>{"ok fast"}));
  // Open calls are not counted: the first one to end closes the popup for both. The slow call
  // closes it again later, so the hidden pair ends up inside the visible one.
  EXPECT_FALSE(ui_->loadingOpen);  // the slow call is still waiting
  ASSERT_TRUE(WaitFor(calls, 2));
  EXPECT_EQ(Loading(), (std::vector<std::string>{"+view", "+hidden", "-hidden", "-view"}));
}

TEST_F(Routines, ARestartEndsCallsInFlightWithoutAnyHandler) {
  server_.route("GET", "/Guild/Info", Reply(200, Body("\"echo\":\"late\"")).after(0.05));
  Calls calls;
  Get(Url(ProtocolType::Guild, ProtocolSubType::Info), calls, false);
  ASSERT_TRUE(Pump([&] { return server_.received_count() == 1; }));
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  // 100 rounds of at least 1 ms last longer than the 50 ms delay, so the reply has time to arrive
  // and would show if something still listened. Nothing is expected to happen, so there is no
  // condition to wait for.
  for (int i = 0; i < 100; ++i) {
    tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(calls.events.empty());
  EXPECT_TRUE(Boxes().empty());
  EXPECT_TRUE(Toasts().empty());
}

}  // namespace
}  // namespace nettest
