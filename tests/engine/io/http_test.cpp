// The HTTP client: encodings and address checks, the scripted transport's rules, delays and
// records, exchange lifetime, and libcurl against a loopback server (query and form bytes as
// received, status and transport outcomes, time-outs on the manual clock, completion order, a
// frame that never blocks, awaiting from a sequence).

#include "engine/io/http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/testing/harness.h"
#include "engine/testing/loopback_server.h"

namespace engine::http {
namespace {

using engine::testing::ClosedPort;
using engine::testing::LoopbackServer;
using engine::testing::Recorder;
using Reply = engine::testing::LoopbackServer::Reply;
using Strings = std::vector<std::string>;

// ---- Encodings and addresses ------------------------------------------------------------------

TEST(HttpEncoding, PercentEncodesAllButUnreserved) {
  struct Case {
    std::string in, out;
  };
  // The last entry gives its length as 3 because a std::string built from the bare literal would
  // stop at the leading NUL and test nothing. The bytes above 0x7F also catch an encoder that
  // prints a signed char without masking it.
  const Case cases[] = {
      {"", ""},
      {"AZaz09-_.~", "AZaz09-_.~"},
      {"a b", "a%20b"},
      {"+&=/?#%*", "%2B%26%3D%2F%3F%23%25%2A"},
      {"\xC3\xA9", "%C3%A9"},  // UTF-8 bytes one by one
      {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(percent_encode(c.in), c.out);
  }
  EXPECT_EQ(encode_form({}), "");
  // Pairs are written in the order given: a repeated name is kept, and an empty name or value
  // still gets its "=". A space becomes %20, not "+".
  EXPECT_EQ(encode_form({{"a", ""}, {"", "b"}, {"a", "1 2"}}), "a=&=b&a=1%202");
}

TEST(HttpEncoding, AbsoluteAddressesAndPaths) {
  struct Case {
    const char* url;
    bool absolute;
    const char* path;
  };
  // Port 0, port 99999, "8a", an unclosed "[", a space in the host and a tab in the path each make
  // an address unusable. "https//host/x" lacks the colon, so it has no scheme and comes back whole
  // as its own path.
  const Case cases[] = {
      {"http://127.0.0.1:8080/api/login?token=x#f", true, "/api/login"},
      {"HTTPS://Example.com", true, "/"},
      {"https://example.com?q=1", true, "/"},
      {"http://user@host/a/b", true, "/a/b"},
      {"http://[::1]:80/v6", true, "/v6"},
      {"", false, "/"},
      {"api/login?token=x", false, "api/login"},
      {"/api/login", false, "/api/login"},
      {"ftp://host/file", false, "/file"},
      {"file:///etc/passwd", false, "/etc/passwd"},
      {"mailto:someone@host", false, "mailto:someone@host"},
      {"http://", false, "/"},
      {"http:///path", false, "/path"},
      {"http://host:0/", false, "/"},
      {"http://host:99999/", false, "/"},
      {"http://host:8a/", false, "/"},
      {"http://[::1/", false, "/"},
      {"http://a b/", false, "/"},
      {"http://host/\tx", false, "/\tx"},
      {"https//host/x", false, "https//host/x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(is_absolute_http_url(c.url), c.absolute);
    // The path is checked for refused addresses too: url_path does not depend on the address being
    // valid. It cuts the query and fragment, and gives "/" when an address has a host part but no
    // path.
    EXPECT_EQ(url_path(c.url), c.path);
  }
}

TEST(HttpEncoding, HeadersIgnoreCaseAndJoinRepeats) {
  const Headers h{{"ZKArgs", "7"}, {"X-Dup", "a"}, {"x-dup", "b"}, {"Empty", ""}};
  EXPECT_EQ(find_header(h, "zkargs"), "7");
  EXPECT_EQ(find_header(h, "ZKARGS"), "7");
  // Repeats are joined with ", " in the order they arrived, even when their spelling differs in
  // case.
  EXPECT_EQ(find_header(h, "X-DUP"), "a, b");
  // A header that is present but empty gives an empty string, while an absent one gives nullopt,
  // so callers can tell the two apart.
  EXPECT_EQ(find_header(h, "empty"), "");
  EXPECT_EQ(find_header(h, "missing"), std::nullopt);
}

// ---- Scripted transport ---------------------------------------------------------------------

class HttpScripted : public engine::testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    // The raw pointer has to be taken before the move, which leaves t empty. From then on the
    // client owns the transport and scripted_ only borrows it.
    auto t = std::make_unique<ScriptedTransport>();
    scripted_ = t.get();
    client_ = std::make_unique<Client>(world(), std::move(t));
  }
  void TearDown() override {
    // The client was built on world(), so it goes before the harness takes the world down. A test
    // may already have reset it; a second reset of an empty pointer does nothing.
    client_.reset();
    Harness::TearDown();
  }

  std::shared_ptr<Exchange> get(const std::string& path, int timeout_s = kDefaultTimeoutSeconds) {
    return client_->send({Method::Get, "http://game.test" + path, {}, timeout_s});
  }
  // The frame in which the exchange ends, or -1 within max frames.
  int64_t frame_done(const std::shared_ptr<Exchange>& ex, int max = 600) {
    // An exchange that is already done costs no tick, and the result is then the current frame,
    // not the one in which it ended. Callers that compare frames must therefore ask in the order
    // the exchanges are due.
    for (int i = 0; i < max && !ex->done(); ++i) tick();
    return ex->done() ? frame() : -1;
  }

  // Borrowed from client_, so it dangles once client_ is reset.
  ScriptedTransport* scripted_ = nullptr;
  std::unique_ptr<Client> client_;
};

TEST_F(HttpScripted, RulesByMethodAndPath) {
  scripted_->on(Method::PostForm, "/login").reply(200, R"({"ok":1})").header("ZKArgs", "7");
  scripted_->on(Method::Get, "/login").reply(405, "no");
  scripted_->on(Method::Get, "/bundle/*").reply(200, "B");
  scripted_->on(Method::Get, "/bundle/special").reply(200, "never reached: the pattern came first");
  scripted_->on(Method::Get, "/down").fail(TransportError::Dns);

  struct Case {
    Method method;
    const char* path;
    Outcome outcome;
    const char* body;
  };
  // The first case shows that the query plays no part in matching: "/login?v=3" meets the rule for
  // "/login". A transport failure has status 0 and no body, while a request that meets no rule is
  // answered with an HTTP 404.
  const Case cases[] = {
      {Method::PostForm, "/login?v=3", {OutcomeKind::Ok, TransportError::None, 200}, R"({"ok":1})"},
      {Method::Get, "/login", {OutcomeKind::HttpError, TransportError::None, 405}, "no"},
      {Method::Get, "/bundle/a/b.bin", {OutcomeKind::Ok, TransportError::None, 200}, "B"},
      {Method::Get, "/bundle/special", {OutcomeKind::Ok, TransportError::None, 200}, "B"},
      {Method::Get, "/down", {OutcomeKind::TransportError, TransportError::Dns, 0}, ""},
      {Method::PostForm, "/unknown", {OutcomeKind::HttpError, TransportError::None, 404}, ""},
  };
  std::vector<std::shared_ptr<Exchange>> sent;
  for (const Case& c : cases) {
    sent.push_back(
        client_->send({c.method, std::string("http://game.test") + c.path, {{"k", "v"}}, 5}));
  }
  // One tick is enough for all of them, since a rule without a delay is due in the frame after the
  // send.
  tick();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(sent[i]->done());
    EXPECT_EQ(sent[i]->outcome().describe(), c.outcome.describe());
    EXPECT_EQ(sent[i]->body_text(), c.body);
    EXPECT_EQ(sent[i]->received_bytes(), static_cast<int64_t>(std::string(c.body).size()));
  }
  EXPECT_EQ(sent[0]->header("zkargs"), "7");
  EXPECT_TRUE(log::recent_contains("no rule for POST /unknown"));

  // Every request is recorded with what was sent.
  ASSERT_EQ(scripted_->requests().size(), std::size(cases));
  const ScriptedTransport::Recorded& first = scripted_->requests()[0];
  EXPECT_EQ(first.method, Method::PostForm);
  EXPECT_EQ(first.url, "http://game.test/login?v=3");
  EXPECT_EQ(first.field("k"), "v");
  EXPECT_EQ(first.field("x"), std::nullopt);
  EXPECT_EQ(first.timeout_s, 5);
  // The requests were sent before the first tick, while the frame count was still 0.
  EXPECT_EQ(first.frame, 0);
  // Two requests went to "/login", one by POST and one by GET, so a count of 1 shows that the
  // method is part of the filter.
  EXPECT_EQ(scripted_->requests_to(Method::Get, "/login").size(), 1u);
}

TEST_F(HttpScripted, DelaysInFramesAndSeconds) {
  scripted_->on(Method::Get, "/next").reply(200);
  scripted_->on(Method::Get, "/three").reply(200).after_frames(3);
  scripted_->on(Method::Get, "/half").reply(200).after_seconds(0.5);
  scripted_->on(Method::Get, "/zero").reply(200).after_frames(0);
  manual_time().set_step(0.125);  // exact in binary: the second delay's frame is exact
  tick(2);
  // Two ticks of 0.125 s put the send at frame 2 and 0.25 s. A start other than frame 0 keeps a
  // delay counted from the send apart from one counted from the start of the world.
  const int64_t sent_at = frame();

  std::vector<Phase> phases;
  auto next = get("/next");
  next->on_done([&](const Exchange&) { phases.push_back(world().phase()); });
  auto three = get("/three");
  auto half = get("/half");
  auto zero = get("/zero");
  EXPECT_FALSE(next->done());  // never inside send
  EXPECT_FALSE(zero->done());

  // The exchanges are asked for in due order, because frame_done can't look back: next ends in
  // frame 3, three in frame 5 and half in frame 6. A delay of 0 frames still means the next frame,
  // so zero ends together with next.
  EXPECT_EQ(frame_done(next), sent_at + 1);
  EXPECT_TRUE(zero->done());
  EXPECT_EQ(frame_done(three), sent_at + 3);
  // Sent at 0.25 s: frame n reads n * 0.125 s, so 0.75 s is frame 6.
  EXPECT_EQ(frame_done(half), 6);
  // A single entry also shows that the callback ran exactly once.
  EXPECT_EQ(phases, std::vector<Phase>{Phase::Io});
}

TEST_F(HttpScripted, TimeOutOnTheRealClock) {
  scripted_->on(Method::Get, "/hang").never();
  scripted_->on(Method::Get, "/late").reply(200).after_seconds(5);
  scripted_->on(Method::Get, "/early").reply(200).after_seconds(1.5);
  tick();
  auto hang = get("/hang", 2);
  auto late = get("/late", 2);
  auto early = get("/early", 2);
  // A second request to the rule that never answers, so that only the time-out can end it.
  auto fallback = get("/hang", 0);  // no time-out given: the default 30 s

  tick(60);  // 1 s
  EXPECT_FALSE(hang->done());
  manual_time().advance(1.01);  // a stall outside any frame
  tick();                       // real time now past 2 s since the send
  EXPECT_EQ(hang->outcome().describe(), "transport_error timeout");
  EXPECT_EQ(late->outcome().describe(), "transport_error timeout");
  // This frame finds both the reply (due at 1.5 s) and the 2 s limit already passed, at about 2.03
  // s. The reply was due before the limit, so it wins; a long frame must not turn it into a
  // time-out.
  EXPECT_EQ(early->outcome().describe(), "ok 200");
  EXPECT_FALSE(fallback->done());
  // The last request sent is fallback. Its 0 was replaced by the default before the transport
  // recorded it.
  EXPECT_EQ(scripted_->requests().back().timeout_s, kDefaultTimeoutSeconds);
  // fallback is still open at this point, yet nothing is pending: a rule with never() schedules no
  // reply, so it doesn't count here.
  EXPECT_EQ(scripted_->pending(), 0u);  // the late reply was cancelled
  // About 2.03 s have passed since the send, so 28 s more takes fallback just over its 30 s.
  manual_time().advance(28.0);
  tick();
  EXPECT_EQ(fallback->outcome().describe(), "transport_error timeout");
}

TEST_F(HttpScripted, TimesLetsARetrySucceed) {
  // A rule that has used up its times() is skipped and the next match takes over. Requests 1 and 2
  // fail to connect, request 3 gets "open", and request 4 finds no rule left and gets the 404.
  scripted_->on(Method::Get, "/gate").fail(TransportError::Connect).times(2);
  scripted_->on(Method::Get, "/gate").reply(200, "open").times(1);
  Strings outcomes;
  for (int i = 0; i < 4; ++i) {
    auto ex = get("/gate");
    tick();
    outcomes.push_back(ex->outcome().describe());
  }
  EXPECT_EQ(outcomes, (Strings{"transport_error connect", "transport_error connect", "ok 200",
                               "http_error 404"}));
}

TEST_F(HttpScripted, CompletionOrderIsDueOrderThenSendOrder) {
  scripted_->on(Method::Get, "/slow").reply(200).after_frames(3);
  scripted_->on(Method::Get, "/fast").reply(200);
  scripted_->on(Method::Get, "/soon").reply(200).after_seconds(0.2);
  scripted_->on(Method::Get, "/sooner").reply(200).after_seconds(0.1);
  Strings order;
  auto track = [&](std::shared_ptr<Exchange> ex) {
    ex->on_done([&order](const Exchange& e) { order.push_back(e.path()); });
    return ex;
  };
  auto a = track(get("/slow"));
  auto b = track(get("/fast"));
  auto c = track(get("/fast"));
  // Four ticks cover the longest delay of 3 frames. "/slow" was sent first but is due last, so it
  // ends behind both "/fast" requests.
  tick(4);
  EXPECT_EQ(order, (Strings{"/fast", "/fast", "/slow"}));

  // Both due within one stall: the one due earlier completes first.
  order.clear();
  auto d = track(get("/soon"));
  auto e = track(get("/sooner"));
  // The jump of 1 s passes both due times, 0.1 s and 0.2 s, before a frame runs. One tick then has
  // to complete both and sort them by due time, against the order of sending.
  manual_time().advance(1.0);
  tick();
  EXPECT_EQ(order, (Strings{"/sooner", "/soon"}));
}

TEST_F(HttpScripted, CallbacksReleaseAndClientTeardown) {
  scripted_->on(Method::Get, "/a").reply(200, "A");
  scripted_->on(Method::Get, "/b").reply(200, "B");
  scripted_->on(Method::Get, "/hang").never();

  {
    SCOPED_TRACE("a throwing callback is logged; the others still run");
    Strings calls;
    auto a = get("/a");
    auto b = get("/b");
    // The throwing callback is registered first, so the next one on the same exchange and the one
    // on b both have to run after the exception.
    a->on_done([](const Exchange&) { throw std::runtime_error("boom"); });
    a->on_done([&](const Exchange& e) { calls.push_back("a2 " + e.body_text()); });
    b->on_done([&](const Exchange& e) { calls.push_back("b " + e.body_text()); });
    tick();
    EXPECT_EQ(calls, (Strings{"a2 A", "b B"}));
    EXPECT_TRUE(log::recent_contains("http GET /a: on_done failed: boom"));
    // Registered after the end: called at once.
    a->on_done([&](const Exchange&) { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
  }
  {
    SCOPED_TRACE("release cancels without a callback and frees the body");
    bool called = false;
    auto hang = get("/hang");
    hang->on_done([&](const Exchange&) { called = true; });
    // Releasing an exchange that is still open ends it inside the call: the outcome and the
    // client's count change without a tick.
    hang->release();
    EXPECT_EQ(hang->outcome().describe(), "transport_error aborted");
    EXPECT_EQ(client_->pending(), 0u);
    auto a = get("/a");
    tick();
    // Releasing an exchange that has already ended drops its body but leaves the outcome as it
    // was.
    a->release();
    EXPECT_TRUE(a->ok());
    EXPECT_EQ(a->body_text(), "");
    // The extra frames give a cancelled request the chance to call back, so that the check on
    // called means something.
    tick(3);
    EXPECT_FALSE(called);
  }
  {
    SCOPED_TRACE("a callback may destroy the client: the rest end as aborted, silently");
    auto a = get("/a");
    auto b = get("/b");
    auto hang = get("/hang");
    bool b_called = false;
    // The client, and the transport it owns, are destroyed while the client is still delivering
    // completions. The delivery code must therefore not touch its own members after a callback
    // without first finding out whether they still exist.
    a->on_done([&](const Exchange&) { client_.reset(); });
    b->on_done([&](const Exchange&) { b_called = true; });
    tick();
    EXPECT_TRUE(a->ok());
    // b was due in the same frame as a, but its turn came after the client was gone, so it ends as
    // aborted instead of receiving its reply.
    EXPECT_EQ(b->outcome().describe(), "transport_error aborted");
    EXPECT_EQ(hang->outcome().describe(), "transport_error aborted");
    EXPECT_FALSE(b_called);
    tick();  // the hook is gone
  }
}

TEST_F(HttpScripted, LogsNameMethodAndPathOnly) {
  scripted_->on(Method::PostForm, "/user/login").reply(200, "token=SECRET-REPLY");
  // Each place that can carry a secret has its own marker: the query, the form and the reply body.
  // A leaked line shows by its marker where the text came from.
  auto ex = client_->send({Method::PostForm,
                           "http://game.test/user/login?token=SECRET-QUERY",
                           {{"pw", "SECRET-FORM"}}});
  tick();
  ASSERT_TRUE(ex->ok());
  // Without this check the loop below would also pass if nothing were logged at all.
  EXPECT_TRUE(log::recent_contains("http POST /user/login"));
  for (const log::Line& line : log::recent()) {
    EXPECT_EQ(line.text.find("SECRET"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find("game.test"), std::string::npos) << line.text;
  }
}

TEST_F(HttpScripted, BadUrlFailsInsideSendWithoutTraffic) {
  for (const char* url : {"", "api/login", "ftp://game.test/x", "http://", "http://a b/"}) {
    SCOPED_TRACE(url);
    auto ex = client_->send({Method::Get, url});
    // A bad address ends the exchange inside send, unlike scripted replies, which wait for a later
    // frame. Code that calls send must be ready for an exchange that is already done.
    ASSERT_TRUE(ex->done());
    EXPECT_EQ(ex->outcome().describe(), "transport_error bad_url");
    bool called = false;
    // Registering on an exchange that has ended runs the callback inside on_done, so no tick is
    // needed before the check.
    ex->on_done([&](const Exchange&) { called = true; });
    EXPECT_TRUE(called);
  }
  // The client refuses these addresses itself; the transport is not asked.
  EXPECT_TRUE(scripted_->requests().empty());
  EXPECT_EQ(client_->pending(), 0u);
}

// ---- Awaiting from a sequence -----------------------------------------------------------------

struct Awaited {
  std::string outcome;
  // Stays at -1 until the sequence has run to its end, which lets a test wait for frame >= 0.
  int64_t frame = -1;
  Phase phase = Phase::Idle;
};

// The url is taken by value so that the coroutine owns it. The client and out are plain pointers,
// so both must outlive the sequence.
Sequence AwaitSend(Client* client, std::string url, Awaited* out) {
  // The await gives back the exchange once it is done, whatever its outcome; a failure is read
  // from outcome() and is not thrown.
  std::shared_ptr<Exchange> ex = co_await client->send({Method::Get, std::move(url)});
  *out = {ex->outcome().describe(), World::current()->time().frame_count(),
          World::current()->phase()};
}

// The exchange was sent by the caller. Holding the shared_ptr by value keeps it alive while the
// sequence is suspended.
Sequence AwaitWaitFor(std::shared_ptr<Exchange> ex, Awaited* out) {
  co_await engine::wait_for(ex);
  *out = {ex->outcome().describe(), World::current()->time().frame_count(),
          World::current()->phase()};
}

TEST_F(HttpScripted, AwaitedFromASequence) {
  scripted_->on(Method::Get, "/a").reply(200).after_frames(2);
  auto* host = world().create_object("host")->add_component<Recorder>();
  tick();
  const int64_t sent_at = frame();
  Awaited by_await, by_wait_for, bad;
  // start runs a sequence up to its first suspension, so this request goes out in the current
  // frame, just like the one sent by get("/a") below.
  host->start(AwaitSend(client_.get(), "http://game.test/a", &by_await));
  host->start(AwaitWaitFor(get("/a"), &by_wait_for));
  host->start(AwaitSend(client_.get(), "not-a-url", &bad));
  EXPECT_EQ(bad.outcome, "transport_error bad_url");  // done at once: no suspension
  EXPECT_EQ(bad.frame, sent_at);
  tick(2);
  for (const Awaited* a : {&by_await, &by_wait_for}) {
    EXPECT_EQ(a->outcome, "ok 200");
    EXPECT_EQ(a->frame, sent_at + 2);  // the sequence pass of the completing frame
    // The exchange ends in Phase::Io, but the sequence resumes later in the same frame, not from
    // inside the completion.
    EXPECT_EQ(a->phase, Phase::Sequences);
  }
}

// ---- libcurl against the loopback server ------------------------------------------------------

class HttpCurl : public engine::testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    // 1 ms of real clock per frame: wall-clock pumping never reaches a time-out by itself.
    manual_time().set_step(0.001);
    // A fatal failure here skips the test body but not TearDown, which therefore has to cope with
    // a client_ that is still empty.
    ASSERT_TRUE(server_.start());
    auto t = std::make_unique<CurlTransport>();
    curl_ = t.get();
    client_ = std::make_unique<Client>(world(), std::move(t));
  }
  void TearDown() override {
    // The client goes first, so that its transfers have ended before the server they talk to
    // stops.
    client_.reset();
    server_.stop();
    Harness::TearDown();
  }

  // Ticks (1 ms of sleep between frames) until pred holds; false after wall_s of wall time.
  bool pump_until(const std::function<bool()>& pred, double wall_s = 2.0) {
    // The limit is in wall time because the server and the sockets run on the real clock, while
    // request time-outs follow the manual one.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_s);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      tick();
      // Gives the server time to work. Since each pass lasts at least 1 ms and adds 1 ms to the
      // manual clock, that clock can't outrun the wall: 2 s of pumping adds at most about 2 s, far
      // from the default 30 s time-out.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  bool finish(const std::shared_ptr<Exchange>& ex) {
    return pump_until([&] { return ex->done(); });
  }

  LoopbackServer server_;
  CurlTransport* curl_ = nullptr;
  std::unique_ptr<Client> client_;
};

TEST_F(HttpCurl, GetWithQueryAndHeaders) {
  server_.route("GET", "/api/info",
                Reply(200, "hello", {{"ZKArgs", "v1"}, {"X-Dup", "a"}, {"x-dup", "b"}}));
  auto ex = client_->send({Method::Get, server_.url("/api/info?token=a%20b&n=1")});
  // Even a reply from the same machine is not taken in before a frame has run.
  EXPECT_FALSE(ex->done());
  ASSERT_TRUE(finish(ex));
  EXPECT_EQ(ex->outcome().describe(), "ok 200");
  EXPECT_EQ(ex->body_text(), "hello");
  EXPECT_EQ(ex->received_bytes(), 5);
  EXPECT_EQ(ex->header("zkargs"), "v1");
  EXPECT_EQ(ex->header("ZKARGS"), "v1");
  EXPECT_EQ(ex->header("X-DUP"), "a, b");
  EXPECT_EQ(ex->header("content-length"), "5");
  EXPECT_EQ(ex->header("x-missing"), std::nullopt);

  const auto got = server_.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "GET");
  // The query reaches the server byte for byte: "%20" is neither decoded nor escaped a second
  // time.
  EXPECT_EQ(got[0].target, "/api/info?token=a%20b&n=1");
  EXPECT_EQ(got[0].body, "");
  EXPECT_EQ(got[0].header("cookie"), std::nullopt);
  EXPECT_EQ(curl_->active(), 0u);
}

TEST_F(HttpCurl, FormPostArrivesExactlyEncoded) {
  server_.route("POST", "/user/login", Reply(200, "{}"));
  const Form form{{"id", "user 1"}, {"pw", "a+b&c=d/\xC3\xA9~*"}, {"empty", ""}, {"id", "dup"}};
  auto ex = client_->send({Method::PostForm, server_.url("/user/login"), form});
  ASSERT_TRUE(finish(ex));
  EXPECT_TRUE(ex->ok());
  const auto got = server_.received();
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].method, "POST");
  // "+", "&" and "=" inside a value must be escaped, or the server would read a space, a new pair
  // or a new value. "~" is unreserved and stays, and both "id" pairs arrive in their places.
  EXPECT_EQ(got[0].body, "id=user%201&pw=a%2Bb%26c%3Dd%2F%C3%A9~%2A&empty=&id=dup");
  EXPECT_EQ(got[0].header("content-type"), "application/x-www-form-urlencoded");
  // libcurl can add "Expect: 100-continue" to a POST by itself and then hold back the body while
  // it waits for the server's answer.
  EXPECT_EQ(got[0].header("expect"), std::nullopt);
}

TEST_F(HttpCurl, StatusAndTransportOutcomes) {
  struct Case {
    const char* path;
    LoopbackServer::Reply reply;
    const char* outcome;
    const char* body;  // kept for responses of any status
  };
  // An error status keeps its body, since the response is complete. A reply that breaks off is a
  // transport failure even though its status was 200, and the part that had arrived is not handed
  // out.
  const Case cases[] = {
      {"/ok", Reply(200, "fine"), "ok 200", "fine"},
      {"/empty", Reply(204), "ok 204", ""},
      {"/bad", Reply(400, "bad"), "http_error 400", "bad"},
      {"/missing", Reply(404, "nf"), "http_error 404", "nf"},
      {"/broken", Reply(500, "err"), "http_error 500", "err"},
      {"/drop", Reply::dropped(), "transport_error aborted", ""},
      {"/cut", Reply::cut(200, "partial body"), "transport_error aborted", ""},
  };
  std::vector<std::shared_ptr<Exchange>> sent;
  for (const Case& c : cases) {
    server_.route("GET", c.path, c.reply);
    sent.push_back(client_->send({Method::Get, server_.url(c.path)}));
  }
  ClosedPort closed;
  // With port 0 the address itself would be refused, and the outcome would be bad_url instead of
  // connect.
  ASSERT_NE(closed.port(), 0);
  auto refused = client_->send({Method::Get, closed.url("/x")});
  ASSERT_TRUE(pump_until([&] {
    for (const auto& ex : sent) {
      if (!ex->done()) return false;
    }
    return refused->done();
  }));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].path);
    EXPECT_EQ(sent[i]->outcome().describe(), cases[i].outcome);
    EXPECT_EQ(sent[i]->body_text(), cases[i].body);
  }
  EXPECT_EQ(refused->outcome().describe(), "transport_error connect");
  // The system's reason is logged with the call, never the host.
  EXPECT_TRUE(log::recent_contains("http GET /x failed: Connection refused"));
  // The port number appears in the address of the refused call, so finding its digits in a line
  // would show that the address had been logged.
  for (const log::Line& line : log::recent())
    EXPECT_EQ(line.text.find(std::to_string(closed.port())), std::string::npos) << line.text;
}

TEST_F(HttpCurl, BinaryBodyWhole) {
  std::string bytes(300 * 1024, '\0');
  // Each block of 256 bytes holds every byte value, NUL included, and starts one higher than the
  // block before: block 0 begins 0, 7, 14 and block 1 begins 1, 8, 15. A lost or swapped block
  // therefore changes the content.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
  server_.route("GET", "/bundle.bin", Reply(200, bytes));
  auto ex = client_->send({Method::Get, server_.url("/bundle.bin")});
  ASSERT_TRUE(finish(ex));
  ASSERT_TRUE(ex->ok());
  // Compared with == inside EXPECT_TRUE so that a failure doesn't print 300 KB of binary twice.
  EXPECT_TRUE(ex->body_bytes() == bytes);
  EXPECT_EQ(ex->received_bytes(), static_cast<int64_t>(bytes.size()));
  EXPECT_EQ(ex->expected_bytes(), static_cast<int64_t>(bytes.size()));
  EXPECT_FLOAT_EQ(ex->progress(), 1.0f);
}

// A body past kMaxResponseBytes ends the request as soon as its length shows, so that no reply can
// make the client hold more than the limit; a body of exactly the limit arrives whole.
TEST_F(HttpCurl, ABodyPastTheLimitIsRefusedWithoutBeingHeldWhole) {
  struct Case {
    const char* path;
    size_t size;
    const char* outcome;
  };
  const Case cases[] = {
      {"/at-limit", kMaxResponseBytes, "ok 200"},
      {"/one-past", kMaxResponseBytes + 1, "transport_error too_large"},
      {"/far-past", size_t{64} << 20, "transport_error too_large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    server_.route("GET", c.path, Reply(200, std::string(c.size, 'z')));
    auto ex = client_->send({Method::Get, server_.url(c.path)});
    // Large bodies get 20 s of wall time. That adds at most about 20 s to the manual clock, still
    // below the default time-out.
    ASSERT_TRUE(pump_until([&] { return ex->done(); }, 20.0));
    EXPECT_EQ(ex->outcome().describe(), c.outcome);
    if (ex->ok()) {
      EXPECT_EQ(ex->body_bytes().size(), c.size);
    } else {
      EXPECT_TRUE(ex->body_bytes().empty());
      EXPECT_LE(ex->received_bytes(), static_cast<int64_t>(kMaxResponseBytes));
    }
    server_.route("GET", c.path, Reply(404));  // the server drops its copy of the body
  }
  EXPECT_EQ(curl_->active(), 0u);
}

TEST_F(HttpCurl, TimeOutOnTheManualClock) {
  server_.route("GET", "/slow", Reply(200, "late").after(5));
  auto ex = client_->send({Method::Get, server_.url("/slow"), {}, 3});
  // Waits until the server holds the request, so that the clock jumps during the wait for the
  // reply and not while connecting.
  ASSERT_TRUE(pump_until([&] { return server_.received_count() == 1; }));
  // Pumping has used only a few milliseconds of the 3 s, so this jump stays below the limit and
  // the next 0.5 s goes past it. The server's 5 s delay runs in real time and is far from over.
  manual_time().advance(2.5);
  tick();
  EXPECT_FALSE(ex->done());
  manual_time().advance(0.5);
  tick();
  EXPECT_EQ(ex->outcome().describe(), "transport_error timeout");
  EXPECT_EQ(curl_->active(), 0u);  // the transfer was cancelled
}

TEST_F(HttpCurl, CompletionOrderAndPhase) {
  server_.route("GET", "/slow", Reply(200, "s").after(0.3));
  server_.route("GET", "/fast", Reply(200, "f"));
  Strings order;
  std::vector<Phase> phases;
  auto track = [&](std::shared_ptr<Exchange> ex) {
    ex->on_done([&](const Exchange& e) {
      order.push_back(e.body_text());
      phases.push_back(world().phase());
    });
    return ex;
  };
  auto slow = track(client_->send({Method::Get, server_.url("/slow")}));
  // "/slow" has to be at the server before "/fast" is sent. The expected order "f", "s" then
  // follows from when the replies arrive, not from the order of sending.
  ASSERT_TRUE(pump_until([&] { return server_.received_count() == 1; }));
  auto fast = track(client_->send({Method::Get, server_.url("/fast")}));
  ASSERT_TRUE(pump_until([&] { return slow->done() && fast->done(); }));
  EXPECT_EQ(order, (Strings{"f", "s"}));
  EXPECT_EQ(phases, (std::vector<Phase>{Phase::Io, Phase::Io}));
}

TEST_F(HttpCurl, AFrameNeverBlocks) {
  server_.route("GET", "/hang", Reply(200).after(10));
  auto ex = client_->send({Method::Get, server_.url("/hang")});
  ASSERT_TRUE(pump_until([&] { return server_.received_count() == 1; }));
  double longest = 0;
  for (int i = 0; i < 50; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    tick();
    // Keeps the worst single frame, since an average over 50 would hide one that blocked.
    longest = std::max(
        longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  EXPECT_FALSE(ex->done());
  // The server holds its reply for 10 s, so a frame that waited on the socket would stand out
  // clearly against 0.1 s.
  EXPECT_LT(longest, 0.1);  // the time-out is 30 s
  ex->release();
  EXPECT_EQ(ex->outcome().describe(), "transport_error aborted");
  EXPECT_EQ(curl_->active(), 0u);
}

TEST_F(HttpCurl, AwaitedFromASequence) {
  server_.route("GET", "/a", Reply(200, "A"));
  auto* host = world().create_object("host")->add_component<Recorder>();
  Awaited got;
  host->start(AwaitSend(client_.get(), server_.url("/a"), &got));
  // The exchange lives inside the sequence, so the test watches the frame it writes at its end.
  ASSERT_TRUE(pump_until([&] { return got.frame >= 0; }));
  EXPECT_EQ(got.outcome, "ok 200");
  EXPECT_EQ(got.phase, Phase::Sequences);
}

TEST_F(HttpCurl, BadUrlWithoutTraffic) {
  for (const std::string& url :
       {server_.url("").substr(7), "ftp://127.0.0.1:" + std::to_string(server_.port()) + "/x",
        std::string("http:///x")}) {
    SCOPED_TRACE(url);
    auto ex = client_->send({Method::Get, url});
    EXPECT_EQ(ex->outcome().describe(), "transport_error bad_url");
  }
  tick(20);
  EXPECT_EQ(curl_->active(), 0u);
  // Waits up to 0.1 s of real time for a first request; false means that none came.
  EXPECT_FALSE(server_.wait_for_requests(1, 0.1));
}

}  // namespace
}  // namespace engine::http
