// The streaming hub's stream against the loopback chat hub: opening (refused, version header),
// calls and their answers by message id, error frames, events, bad frames, the end of the
// stream, dispose and the channel's shutdown. Everything completes in the I/O phase of a later
// frame.

#include "engine/io/rpc/streaming_hub.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/log.h"
#include "engine/io/rpc/channel.h"
#include "engine/io/rpc/hub_frame.h"
#include "engine/testing/harness.h"
#include "support/net/LoopbackChatHub.h"
#include "support/net/TestCertificate.h"

namespace {

using engine::rpc::Channel;
using engine::rpc::StreamingHubClient;
using gametest::LoopbackChatHub;
using Hub = std::shared_ptr<StreamingHubClient>;

constexpr const char* kMethod = "/IChatHub/Connect";

// Calls take their argument already encoded, so this and Str return MessagePack bytes. Nil is also
// the result the hub gives to an ordinary call.
std::string Nil() {
  std::string out;
  LoopbackChatHub::WriteNil(out);
  return out;
}

std::string Str(std::string_view s) {
  std::string out;
  LoopbackChatHub::WriteStr(out, s);
  return out;
}

// Gives each test a running hub and a channel to it. Operations complete only while frames run, so
// the tests start one, then drive frames with pump_until until it is done.
class StreamingHub : public engine::testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    manual_time().set_step(0.001);
    ASSERT_TRUE(hub_.start());
    // The hub must have started by now, since its address goes into the channel.
    channel_ = Channel::create("http://" + hub_.address(), {5000, 5000});
    ASSERT_TRUE(channel_);
  }
  void TearDown() override {
    // SetUp may have stopped before the channel existed. A test may also have shut it down
    // already, so a second shutdown must complete too.
    if (channel_) {
      // The shutdown needs frames to finish, so it comes before the harness is torn down, and
      // before the hub stops.
      auto down = channel_->shutdown();
      EXPECT_TRUE(pump_until([&] { return down->done(); }));
    }
    channel_.reset();
    hub_.stop();
    Harness::TearDown();
  }

  // Runs frames until pred holds or the time is up, and returns whether it held. pred is asked
  // first, so a condition already met costs no frame. The limit is wall time, because the network
  // does not follow the manual clock. With a pred that is never true, it simply runs frames for
  // that long.
  bool pump_until(const std::function<bool()>& pred, double wall_s = 5.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_s);
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      tick();
      // Gives the hub and the network time to work between frames.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // Only starts the opening; the caller pumps frames until it is done. The header pair is the
  // version the hub's response is held to.
  engine::services::Op<Hub> Open() {
    return StreamingHubClient::connect(*channel_, kMethod, {LoopbackChatHub::kVersionHeader, "2"});
  }
  // Returns null if the stream did not open, so callers assert on the result before using it.
  Hub Connect() {
    auto opening = Open();
    EXPECT_TRUE(pump_until([&] { return opening->done(); }));
    // The error is read only from an operation that has finished and failed; after a timeout there
    // is none to show.
    EXPECT_TRUE(opening->ok()) << (opening->done() && !opening->ok() ? opening->error().message
                                                                     : "");
    return opening->ok() ? opening->value() : nullptr;
  }

  LoopbackChatHub hub_;
  std::shared_ptr<Channel> channel_;
};

// Runs without the fixture: a channel is made for any well-formed address, whether or not
// something listens there. The scheme is matched in any case, a lone trailing slash is dropped,
// and a path is refused. Colons inside brackets belong to the IPv6 address, so "[::1]" has no port
// and gets 80.
TEST(RpcChannel, AddressesAndTheirTransport) {
  const struct {
    const char* address;
    bool made;
    const char* target;
    bool tls;
  } cases[] = {
      {"http://127.0.0.1:7000", true, "127.0.0.1:7000", false},
      {"HTTP://chat.example:7777/", true, "chat.example:7777", false},
      {"chat.example:7777", true, "chat.example:7777", false},
      {"https://chat.example:443", true, "chat.example:443", true},
      {"", false, "", false},
      {"http://", false, "", false},
      {"http://host/path:1", false, "", false},
      // Without a port, the scheme's.
      {"host-without-port", true, "host-without-port:80", false},
      {"http://chat.example/", true, "chat.example:80", false},
      {"https://chat.example", true, "chat.example:443", true},
      {"[::1]", true, "[::1]:80", false},
      {"https://[::1]:7443", true, "[::1]:7443", true},
  };
  for (const auto& c : cases) {
    auto channel = Channel::create(c.address, {});
    EXPECT_EQ(channel != nullptr, c.made) << c.address;
    if (!channel) continue;
    EXPECT_EQ(channel->target(), c.target) << c.address;
    EXPECT_EQ(channel->tls(), c.tls) << c.address;
  }
}

TEST_F(StreamingHub, CallsAreFramedAndAnsweredByMessageIdInAnyOrder) {
  Hub client = Connect();
  ASSERT_TRUE(client);
  EXPECT_EQ(hub_.last_method(), kMethod);
  // Answers to method 7 wait at the hub until released by message id, which lets the test choose
  // their order.
  hub_.hold_answers(7);
  auto first = client->call(7, Str("abc"));
  auto second = client->call(7, Nil());
  auto third = client->call(7, Nil());
  EXPECT_FALSE(first->done()) << "never inside the call";
  // All three calls must be at the hub before any answer is released.
  ASSERT_TRUE(pump_until([&] { return hub_.calls().size() == 3; }));
  const auto calls = hub_.calls();
  // The array header, message id 1, method 7, then the string: seven bytes in all. The literal is
  // split because a, b and c are hex digits and would otherwise be read as part of the \xA3
  // escape.
  EXPECT_EQ(calls[0].frame, std::string("\x93\x01\x07\xA3"
                                        "abc",
                                        7));
  EXPECT_EQ(calls[1].message_id, 2);
  EXPECT_EQ(calls[2].message_id, 3);
  EXPECT_EQ(calls[1].argument, Nil());

  // Released out of order, with 2 left out: were answers matched by order of arrival, the second
  // call would complete here.
  hub_.release_held({3, 1});
  ASSERT_TRUE(pump_until([&] { return first->done() && third->done(); }));
  EXPECT_TRUE(first->ok());
  EXPECT_TRUE(third->ok());
  EXPECT_EQ(first->value(), Nil()) << "the answer's result";
  EXPECT_FALSE(second->done()) << "its answer is still held";
  hub_.release_held({2});
  ASSERT_TRUE(pump_until([&] { return second->done(); }));
  EXPECT_TRUE(second->ok());
  EXPECT_EQ(client->next_message_id(), 4);
}

TEST_F(StreamingHub, ErrorFramesFailTheirCallAndFilteredAnswersWaitForTheEnd) {
  Hub client = Connect();
  ASSERT_TRUE(client);
  hub_.answer_error(5, 404, "no such method");
  // Calls to method 6 are answered under method id 99, which the filter below rejects. The message
  // id matches, so the filter alone keeps the call waiting.
  hub_.answer_with_method(6, 99);
  client->set_answer_filter([](int32_t method) { return method != 99; });
  auto failing = client->call(5, Nil());
  auto renamed = client->call(6, Nil());
  auto fine = client->call(8, Nil());
  ASSERT_TRUE(pump_until([&] { return failing->done() && fine->done(); }));
  ASSERT_FALSE(failing->ok());
  EXPECT_EQ(failing->error().code, 404);
  EXPECT_EQ(failing->error().message, "no such method");
  EXPECT_TRUE(fine->ok());
  EXPECT_FALSE(renamed->done()) << "an answer with an unknown method id completes nothing";

  // Taken before the drop, so that the operation is already waiting when the stream ends.
  auto ended = client->wait_for_disconnect();
  hub_.drop_streams();
  ASSERT_TRUE(pump_until([&] { return renamed->done() && ended->done(); }));
  EXPECT_FALSE(renamed->ok()) << "the stream's end fails the waiting call";
  EXPECT_TRUE(client->ended());
  // The failure is known at once but is delivered in the next frame, like every other completion
  // here: not done on return, done after a single tick.
  auto late = client->call(8, Nil());
  EXPECT_FALSE(late->done());
  tick();
  ASSERT_TRUE(late->done());
  EXPECT_FALSE(late->ok()) << "a call on an ended stream fails in the next frame";
}

TEST_F(StreamingHub, EventsArriveInOrderAndBadFramesAreDroppedWithOneLine) {
  Hub client = Connect();
  ASSERT_TRUE(client);
  std::vector<std::string> events;
  client->set_event_handler([&](int32_t method, engine::mpack::Value argument) {
    // Text is shown as it is, nil as "nil" and anything else as "?", so a wrong argument shows up
    // in the comparison.
    events.push_back(std::to_string(method) + ":" +
                     std::string(argument.to_str().value_or(argument.is_nil() ? "nil" : "?")));
  });
  // Lines logged while connecting must not be counted below.
  engine::log::clear_recent();
  ASSERT_TRUE(hub_.push_event(11, Str("one")));
  // The lengths are given explicitly so that each frame is exactly the bytes meant. This one and
  // the next four are the five bad frames counted at the end.
  ASSERT_TRUE(hub_.push(std::string("\xC1", 1)));              // not MessagePack
  ASSERT_TRUE(hub_.push(std::string("\x91\x01", 2)));          // an array of one
  ASSERT_TRUE(hub_.push(std::string("\x92\xA1x\xC0", 4)));     // an event id that is text
  ASSERT_TRUE(hub_.push(std::string("\x93\x05\x01\xC0", 4)));  // an answer to no call
  ASSERT_TRUE(
      hub_.push(std::string("\x92\x0B\xA5"
                            "ab",
                            5)));  // a text longer than the frame
  // Also serves as the end mark: frames are handled in order, so once this event arrives the five
  // bad ones before it have been dealt with.
  ASSERT_TRUE(hub_.push_event(-12, Nil()));
  ASSERT_TRUE(pump_until([&] { return events.size() == 2; }));
  EXPECT_EQ(events, (std::vector<std::string>{"11:one", "-12:nil"}));
  int dropped = 0;
  for (const auto& line : engine::log::recent()) {
    // Bad frames and answers without a call are logged in different words; together they must come
    // to one line per frame.
    if (line.text.find("hub frame was dropped") != std::string::npos ||
        line.text.find("to no waiting call") != std::string::npos) {
      ++dropped;
    }
  }
  EXPECT_EQ(dropped, 5);
  auto still = client->call(3, Nil());
  ASSERT_TRUE(pump_until([&] { return still->done(); }));
  EXPECT_TRUE(still->ok()) << "the stream went on";
}

// A login script: after each login call the hub sends that stream its frames at their delays, in
// the delays' order; other calls start nothing.
TEST_F(StreamingHub, AfterALoginTheHubPlaysItsScriptToThatStream) {
  // Builds a whole event frame by hand, an array of method id and text, as the script sends its
  // frames unchanged.
  const auto event = [](int32_t method, std::string_view text) {
    std::string out;
    LoopbackChatHub::WriteArray(out, 2);
    LoopbackChatHub::WriteInt(out, method);
    LoopbackChatHub::WriteStr(out, text);
    return out;
  };
  // The later frame is listed first, so the order of arrival must come from the delays and not
  // from the list.
  hub_.play_on_login(9, {{0.3, event(22, "second")}, {0.1, event(21, "first")}});
  Hub client = Connect();
  ASSERT_TRUE(client);
  std::vector<std::string> events;
  client->set_event_handler([&](int32_t method, engine::mpack::Value argument) {
    events.push_back(std::to_string(method) + ":" + std::string(argument.to_str().value_or("?")));
  });
  auto other = client->call(3, Nil());
  ASSERT_TRUE(pump_until([&] { return other->done(); }));
  // 0.5 s outlasts the script's longest delay, 0.3, so a script wrongly started by method 3 would
  // have shown its events by now.
  pump_until([] { return false; }, 0.5);
  EXPECT_TRUE(events.empty()) << "only a login starts the script";
  auto login = client->call(9, Nil());
  ASSERT_TRUE(pump_until([&] { return events.size() == 2; }));
  EXPECT_TRUE(login->done());
  EXPECT_EQ(events, (std::vector<std::string>{"21:first", "22:second"}));
}

// The player's own group message comes back to its channel as the chat server sends it: the
// group, and a message record with the player's record and the text.
TEST_F(StreamingHub, AGroupMessageComesBackOnItsChannelWithTheSendersRecord) {
  // A call to method 5 comes back as event 50, with 7 and the two strings as the sender's record.
  hub_.echo_group_chat(5, 50, {7, "Kim", "1;2;3"});
  Hub client = Connect();
  ASSERT_TRUE(client);
  std::vector<std::string> echoed;
  client->set_event_handler([&](int32_t method, engine::mpack::Value a) {
    // The event's argument holds a number, the group and the message record. Within the record,
    // elements 1 to 3 are the sender and 4 is the text. The fallbacks -1 and "?" make a missing or
    // wrong element visible in the compared string.
    const engine::mpack::Value m = a[2];
    echoed.push_back(std::to_string(method) + ":" + std::to_string(a[0].to_int64().value_or(-1)) +
                     " " + std::string(a[1].to_str().value_or("?")) + " " +
                     std::to_string(m[1].to_int64().value_or(-1)) + " " +
                     std::string(m[2].to_str().value_or("?")) + " " +
                     std::string(m[3].to_str().value_or("?")) + " " +
                     std::string(m[4].to_str().value_or("?")));
  });
  std::string argument;
  LoopbackChatHub::WriteArray(argument, 2);
  LoopbackChatHub::WriteStr(argument, "Lang.English.0");
  LoopbackChatHub::WriteStr(argument, "hello all");
  auto sent = client->call(5, argument);
  // Waits for both, so the test does not depend on whether the answer or the event comes first.
  ASSERT_TRUE(pump_until([&] { return sent->done() && echoed.size() == 1; }));
  EXPECT_EQ(echoed, std::vector<std::string>{"50:0 Lang.English.0 7 Kim 1;2;3 hello all"});
  auto other = client->call(6, argument);
  ASSERT_TRUE(pump_until([&] { return other->done(); }));
  // Runs on a little after the answer, so an echo sent by mistake would have time to arrive.
  pump_until([] { return false; }, 0.2);
  EXPECT_EQ(echoed.size(), 1u) << "only a group message comes back";
}

// The cases share one hub and run in order, and a version once set stays until the next case sets
// another. A missing version header is accepted; only a different version fails the opening.
TEST_F(StreamingHub, OpeningFailsWhenRefusedOrOnAnotherVersion) {
  const struct {
    const char* name;
    std::function<void(LoopbackChatHub&)> script;
    bool opens;
  } cases[] = {
      {"refused", [](LoopbackChatHub& h) { h.refuse_streams(1); }, false},
      {"another version", [](LoopbackChatHub& h) { h.set_version("3"); }, false},
      {"no version header", [](LoopbackChatHub& h) { h.set_version(std::nullopt); }, true},
      {"version 2", [](LoopbackChatHub& h) { h.set_version("2"); }, true},
  };
  for (const auto& c : cases) {
    c.script(hub_);
    auto opening = Open();
    ASSERT_TRUE(pump_until([&] { return opening->done(); })) << c.name;
    EXPECT_EQ(opening->ok(), c.opens) << c.name;
    if (opening->ok()) {
      // Closes the stream before the next case changes the hub's script.
      auto gone = opening->value()->dispose();
      ASSERT_TRUE(pump_until([&] { return gone->done(); })) << c.name;
    }
  }
  // Creating the channel succeeds with nothing at that port; the failure comes later, through the
  // connect operation.
  auto down = Channel::create("http://127.0.0.1:1", {});
  auto unreachable =
      StreamingHubClient::connect(*down, kMethod, {LoopbackChatHub::kVersionHeader, "2"});
  ASSERT_TRUE(pump_until([&] { return unreachable->done(); }));
  EXPECT_FALSE(unreachable->ok()) << "nothing listens there";
}

// A hub away for a while is reached soon after it is back: with the waits between attempts held
// at 0.5 to 1 s, a stream opens within 3 s of the return after 10 s away (gRPC's own waits would
// have grown past 5 s by then).
TEST_F(StreamingHub, AfterAnOutageTheChannelConnectsSoonAfterTheHubIsBack) {
  const std::string address = hub_.address();
  // The port is read from after the last ':' so the hub can return at the same place; the channel
  // keeps its target and would not find it elsewhere.
  const int port = std::stoi(address.substr(address.rfind(':') + 1));
  engine::rpc::ChannelOptions options;
  options.reconnect_initial_ms = options.reconnect_min_ms = 500;
  options.reconnect_max_ms = 1000;
  auto channel = Channel::create("http://" + address, options);
  ASSERT_TRUE(channel);
  const auto open = [&] {
    return StreamingHubClient::connect(*channel, kMethod, {LoopbackChatHub::kVersionHeader, "2"});
  };
  auto first = open();
  ASSERT_TRUE(pump_until([&] { return first->done(); }));
  ASSERT_TRUE(first->ok());
  auto gone = first->value()->dispose();
  // The first stream is closed before the outage, so what follows measures new attempts only.
  ASSERT_TRUE(pump_until([&] { return gone->done(); }));

  hub_.stop();
  const auto away = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < away) {
    auto attempt = open();
    // The limit is longer than the usual 5 s, so an attempt that is slow to fail does not end the
    // test.
    ASSERT_TRUE(pump_until([&] { return attempt->done(); }, 12.0));
    EXPECT_FALSE(attempt->ok()) << "nothing listens while the hub is away";
    // Keeps frames running between attempts, so that the loop does not open streams back to back.
    pump_until([] { return false; }, 0.5);
  }
  ASSERT_TRUE(hub_.start(port));
  const auto back = std::chrono::steady_clock::now();
  bool connected = false;
  // Tries for up to 6 s although 3 s is the bound, so a slow return is reported by the time check
  // below and not as no connection at all.
  while (!connected && std::chrono::steady_clock::now() - back < std::chrono::seconds(6)) {
    auto attempt = open();
    ASSERT_TRUE(pump_until([&] { return attempt->done(); }, 6.0));
    connected = attempt->ok();
    if (connected) {
      auto bye = attempt->value()->dispose();
      ASSERT_TRUE(pump_until([&] { return bye->done(); }));
    } else {
      pump_until([] { return false; }, 0.2);
    }
  }
  EXPECT_TRUE(connected);
  EXPECT_LT(std::chrono::steady_clock::now() - back, std::chrono::seconds(3));
  // TearDown shuts down only the fixture's channel, so this one is ended here.
  auto down = channel->shutdown();
  EXPECT_TRUE(pump_until([&] { return down->done(); }));
}

// An https address speaks TLS: a hub with a certificate the client trusts is reached, one the
// system's roots do not know is refused, and a plain-text channel does not reach a TLS hub.
TEST_F(StreamingHub, AnHttpsAddressReachesATlsHubOnlyWithItsCertificateTrusted) {
  const gametest::TestCertificate certificate = gametest::MakeTestCertificate();
  ASSERT_FALSE(certificate.certificate_pem.empty());
  // A hub of its own, since the fixture's already runs in plain text.
  LoopbackChatHub hub;
  ASSERT_TRUE(hub.start_tls(certificate.certificate_pem, certificate.private_key_pem));
  engine::rpc::ChannelOptions trusting;
  // The hub's own certificate serves as the client's root, which is what makes it trusted. Without
  // it, the default options fall back to the system's roots.
  trusting.tls_roots_pem = certificate.certificate_pem;
  const struct {
    const char* what;
    std::string address;
    engine::rpc::ChannelOptions options;
    bool opens;
  } cases[] = {
      {"trusted", "https://" + hub.address(), trusting, true},
      {"the system's roots", "https://" + hub.address(), {}, false},
      {"plain text", "http://" + hub.address(), trusting, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Options are fixed when a channel is created, so each case needs its own.
    auto channel = Channel::create(c.address, c.options);
    ASSERT_TRUE(channel);
    auto opening =
        StreamingHubClient::connect(*channel, kMethod, {LoopbackChatHub::kVersionHeader, "2"});
    ASSERT_TRUE(pump_until([&] { return opening->done(); }, 10.0));
    EXPECT_EQ(opening->ok(), c.opens);
    if (opening->ok()) {
      auto gone = opening->value()->dispose();
      ASSERT_TRUE(pump_until([&] { return gone->done(); }));
    }
    auto down = channel->shutdown();
    ASSERT_TRUE(pump_until([&] { return down->done(); }));
  }
  hub.stop();
}

TEST_F(StreamingHub, DisposeAndShutdownEndTheStreamAndItsCalls) {
  Hub client = Connect();
  ASSERT_TRUE(client);
  // Keeps the call unanswered, so that only the dispose can complete it.
  hub_.hold_answers(1);
  auto waiting = client->call(1, Nil());
  ASSERT_TRUE(pump_until([&] { return hub_.calls().size() == 1; }));
  auto gone = client->dispose();
  ASSERT_TRUE(pump_until([&] { return gone->done(); }));
  // Checked with no frame in between: once the dispose is done, the calls it ended must be done as
  // well.
  EXPECT_TRUE(waiting->done());
  EXPECT_FALSE(waiting->ok());
  // The hub learns of the end over the network, so its count is waited for and not read at once.
  EXPECT_TRUE(pump_until([&] { return hub_.open_streams() == 0; }));

  Hub other = Connect();
  ASSERT_TRUE(other);
  auto ended = other->wait_for_disconnect();
  // Shut down with a stream still open, to show that the channel ends its streams itself.
  auto down = channel_->shutdown();
  ASSERT_TRUE(pump_until([&] { return down->done(); }));
  EXPECT_TRUE(ended->done()) << "the shutdown ended the channel's stream first";
  EXPECT_TRUE(channel_->is_shut_down());
  // Opening on a shut-down channel still gives an operation, which then fails like any other
  // refused opening.
  auto refused = Open();
  ASSERT_TRUE(pump_until([&] { return refused->done(); }));
  EXPECT_FALSE(refused->ok()) << "no stream on a shut-down channel";
}

}  // namespace
