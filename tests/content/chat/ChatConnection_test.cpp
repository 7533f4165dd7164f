// The chat connection against the loopback chat hub: the login as the first frame, the 7000 ms
// retries of refused streams and wrong versions, the rebuild 2000 ms after a drop (and none after
// the logout), error answers, calls without a connection, the events handed to the chat state,
// and the chat service's start and release. Times are read on the test clock from the
// connection's own log lines, so the network's real latency does not enter them; the outage's
// test runs its clock at the wall's pace instead, as gRPC's waits are real time.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountManager.h"
#include "account/Helper_UserStatus.h"
#include "content/chat/ChatComponent.h"
#include "content/chat/ChatHubMethods.h"
#include "content/chat/ChatServerLogger.h"
#include "content/chat/ChatServerManager.h"
#include "content/chat/InitialSettings.h"
#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/io/rpc/channel.h"
#include "net/protocol/AccountRecords.h"
#include "support/DecodeJson.h"
#include "support/SingletonWorld.h"
#include "support/net/LoopbackChatHub.h"

namespace {

using Assets::Scripts::ChatComponent;
using gametest::HubCall;
using gametest::LoopbackChatHub;
namespace Method = ChatApp::Shared::Hubs::Method;

// Whose sequences run the connection's waits in these tests.
class Runner final : public engine::Component {};

// One captured log line with the test-clock second it was written at, so two lines can be
// subtracted to measure a wait.
struct Line {
  double time;
  std::string text;
};

// The tests share one pattern: start the chat, run frames until a condition holds, then compare
// what the hub recorded with the captured log lines. Nothing in the world moves unless a frame is
// run, so a check placed between two pumps sees a settled state.
class ChatConnection : public testsupport::SingletonWorld {
 protected:
  // The hub has to start first, because its address goes into the login data. A failed start ends
  // SetUp here and gtest skips the test body, but TearDown still runs.
  void SetUp() override {
    SingletonWorld::SetUp();
    ASSERT_TRUE(hub_.start());
    Assets::Scripts::InitialSettings::OnRuntimeInitialize();
    LogIn(hub_.address());
    runner_ = world().create_object("runner")->add_component<Runner>();
    // The listener captures this, so it has to be removed before the fixture goes away. Other
    // parts of the engine log too; the six-character prefix keeps their lines out of the timing
    // searches.
    listener_ = engine::log::add_listener([this](engine::log::Level, std::string_view text) {
      if (text.substr(0, 6) == "chat: ") {
        lines_.push_back({world().time().realtime_since_startup(), std::string(text)});
      }
    });
    ChatComponent::UpdateChatList = [this] { ++chatListUpdates_; };
  }
  void TearDown() override {
    // Cleared first, since the callback also captures this and the frames below could still call
    // it.
    ChatComponent::UpdateChatList = nullptr;
    // Null in the tests that go through ChatServerManager, which closes its own connection.
    // Otherwise the component is destroyed before the frames run, so the stream has to finish
    // closing without it. The pump's result is ignored: a stream that stays open costs up to 10 s
    // here but does not fail the test.
    if (chat_) {
      chat_->Shutdown();
      chat_.reset();
      Pump([&] { return hub_.open_streams() == 0; });
    }
    engine::log::remove_listener(listener_);
    hub_.stop();
    SingletonWorld::TearDown();
  }

  // Replaces the account's login data as if the server had answered. The address is pasted into
  // the JSON unescaped, so it must not contain quotes; an empty one means that no chat server was
  // given.
  static void LogIn(const std::string& chatip) {
    AccountManager::Instance()->SetUserDataInfo(
        testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
            R"({"result":0,"token":"abc","now":"2024-05-01T10:00:00","chatip":")" + chatip +
            R"(","basic":{"playerid":7,"nickname":"Me"}})"));
  }

  // Frames (with a little real time between them for the network) until pred holds.
  bool Pump(const std::function<bool()>& pred, double wall_s = 10.0) {
    // The limit is real time while the frames advance the test clock, which runs far ahead: 7 s of
    // test time is 420 frames, or at least 84 ms of sleeping.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wall_s);
    // The condition is checked before the first tick, so one that already holds costs no frame.
    while (!pred()) {
      if (std::chrono::steady_clock::now() > end) return false;
      world().tick();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }
  // Frames at the wall's pace (the test clock kept level with real time, as a player's is), until
  // pred holds or that many real seconds have passed.
  bool PumpAtTheWallsPace(const std::function<bool()>& pred, double wall_s) {
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::duration<double>(wall_s);
    // Each frame sleeps until a moment counted from the start rather than for a fixed length, so
    // errors do not add up: frame 60 ends at 1.0 s. After a slow tick the next sleeps return at
    // once until the clock has caught up.
    for (int64_t frame = 1; !pred(); ++frame) {
      if (std::chrono::steady_clock::now() > end) return false;
      world().tick();
      std::this_thread::sleep_until(start + std::chrono::duration<double>(frame * kFrame));
    }
    return true;
  }
  // Frames for that much time on the test clock.
  void PumpSeconds(double seconds) {
    const double end = world().time().realtime_since_startup() + seconds;
    // Subject to Pump's 10 s real limit, and its result is dropped; 3.0 s is 180 frames.
    Pump([&] { return world().time().realtime_since_startup() >= end; });
  }

  // Begins connecting and returns at once; the connection opens during later frames. The reference
  // is valid until TearDown resets chat_.
  ChatComponent& Start() {
    chat_ = std::make_unique<ChatComponent>(&logger_, *runner_, hub_.address());
    (void)chat_->InitializeClientAsync();
    return *chat_;
  }
  // The test-clock time of the first log line containing the text, from the nth such line on.
  double TimeOf(const std::string& text, int nth = 1) const {
    // The count goes down only on lines that match, as && stops before it otherwise. The match is
    // a substring, so "connect attempt 2" also fits "connect attempt 2 failed"; the earliest line
    // wins.
    for (const Line& l : lines_) {
      if (l.text.find(text) != std::string::npos && --nth == 0) return l.time;
    }
    // A function that returns a value cannot use ASSERT, so a missing line is recorded as a
    // failure and -1 goes on into the caller's arithmetic.
    ADD_FAILURE() << "no log line " << text;
    return -1;
  }
  bool HasLine(const std::string& text) const {
    for (const Line& l : lines_) {
      if (l.text.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // An event frame is a two-element array, [method, argument], without the message id that a call
  // carries in front. The argument must already be encoded, as it is appended unchanged.
  std::string Event(int32_t method, const std::string& argument) {
    std::string frame;
    LoopbackChatHub::WriteArray(frame, 2);
    LoopbackChatHub::WriteInt(frame, method);
    return frame + argument;
  }

  // Members are destroyed in reverse order, so chat_ goes before the logger it points to and
  // before the hub.
  LoopbackChatHub hub_;
  ChatServerLogger logger_;
  // Owned by the world's object, not by the fixture.
  Runner* runner_ = nullptr;
  std::unique_ptr<ChatComponent> chat_;
  uint64_t listener_ = 0;
  std::vector<Line> lines_;
  int chatListUpdates_ = 0;
  // The frame length the tolerances are built on. A wait can only end on a frame, so 1.5 frames,
  // or 25 ms, are allowed around each expected time.
  static constexpr double kFrame = 1.0 / 60.0;
};

TEST_F(ChatConnection, TheFirstFrameIsTheLoginAndTheNextCallCarriesMessageIdTwo) {
  ChatComponent& chat = Start();
  EXPECT_FALSE(chat.Logined()) << "no hub client before the stream opened";
  ASSERT_TRUE(Pump([&] { return !hub_.calls().empty(); }));
  EXPECT_EQ(hub_.last_method(), "/IChatHub/Connect");
  const HubCall login = hub_.calls()[0];
  // In MessagePack: 93 opens an array of three, 01 is the message id, D2 starts a four-byte signed
  // integer and A3 a string of three bytes, 11 bytes in all. The literal is split before abc
  // because those letters are hex digits and would be read as part of the \xA3 escape.
  EXPECT_EQ(login.frame, std::string("\x93\x01\xD2\xB6\xC4\xCC\x06\xA3"
                                     "abc",
                                     11))
      << "[1, LoginAsync, the token]";
  EXPECT_TRUE(chat.Logined()) << "the stream is open, though no OnLogin came";
  EXPECT_TRUE(logger_.GetInfoList().empty());
  chat.UpdatePlayer();
  ASSERT_TRUE(Pump([&] { return hub_.calls().size() == 2; }));
  EXPECT_EQ(hub_.calls()[1].message_id, 2);
  EXPECT_EQ(hub_.calls()[1].method_id, Method::UpdatePlayerAsync);
  EXPECT_EQ(hub_.calls()[1].argument, "\xC0") << "nil, not an empty array";
  // The login token must not appear in any captured chat line.
  for (const Line& l : lines_) EXPECT_EQ(l.text.find("abc"), std::string::npos) << l.text;
}

TEST_F(ChatConnection, RefusedStreamsAreRetriedEvery7000MsAndTheLoginFollowsTheFirstSuccess) {
  // Attempts 1 and 2 are refused and attempt 3 succeeds, which takes about 14 s on the test clock.
  hub_.refuse_streams(2);
  Start();
  ASSERT_TRUE(Pump([&] { return !hub_.calls().empty(); }));
  EXPECT_EQ(hub_.streams_opened(), 3);
  EXPECT_EQ(hub_.streams_refused(), 2);
  ASSERT_EQ(hub_.calls().size(), 1u);
  EXPECT_EQ(hub_.calls()[0].stream, 3) << "the login waited for the third stream";
  EXPECT_EQ(hub_.calls()[0].method_id, Method::LoginAsync);
  for (int attempt : {1, 2}) {
    const double failed = TimeOf("connect attempt " + std::to_string(attempt) + " failed");
    // Without "failed" the search finds the line that announces the next attempt, so the
    // difference is the pause alone.
    const double next = TimeOf("connect attempt " + std::to_string(attempt + 1));
    EXPECT_NEAR(next - failed, 7.0, 1.5 * kFrame) << "after attempt " << attempt;
  }
}

TEST_F(ChatConnection, AWrongVersionHeaderIsRetried) {
  hub_.set_version("3");
  Start();
  ASSERT_TRUE(Pump([&] { return HasLine("connect attempt 1 failed"); }));
  // Pump returns as soon as the failure is logged, so the version is corrected well within the
  // 7000 ms before attempt 2.
  hub_.set_version("2");
  ASSERT_TRUE(Pump([&] { return !hub_.calls().empty(); }));
  EXPECT_EQ(hub_.streams_opened(), 2);
  EXPECT_EQ(hub_.calls()[0].stream, 2);
}

TEST_F(ChatConnection, ADroppedStreamIsRebuiltAfter2000MsOnANewChannelButNotAfterTheLogout) {
  ChatComponent& chat = Start();
  ASSERT_TRUE(Pump([&] { return !hub_.calls().empty(); }));
  // Kept only to compare addresses later; it is never dereferenced, as the old channel may be gone
  // by then.
  const engine::rpc::Channel* first = chat.Channel().get();
  ASSERT_NE(first, nullptr);
  hub_.drop_streams();
  ASSERT_TRUE(Pump([&] { return HasLine("the stream ended"); }));
  const double dropped = TimeOf("the stream ended");
  EXPECT_TRUE(chat.Logined()) << "the ended hub client stays until the rebuild";
  PumpSeconds(1.5);
  EXPECT_TRUE(chat.Logined()) << "still within the 2000 ms";
  ASSERT_TRUE(Pump([&] { return hub_.calls_of(Method::LoginAsync).size() == 2; }));
  EXPECT_NEAR(TimeOf("rebuilding the connection") - dropped, 2.0, 1.5 * kFrame);
  EXPECT_GT(TimeOf("connect attempt 2"), TimeOf("rebuilding the connection"))
      << "the attempt follows the old channel's shutdown";
  EXPECT_NE(chat.Channel().get(), nullptr);
  EXPECT_NE(chat.Channel().get(), first) << "a new channel";
  const HubCall again = hub_.calls_of(Method::LoginAsync)[1];
  EXPECT_EQ(again.stream, 2);
  EXPECT_EQ(again.message_id, 1) << "a new connection counts from 1 again";

  chat.Logout();
  ASSERT_TRUE(Pump([&] { return hub_.calls_of(Method::LogoutAsync).size() == 1; }));
  hub_.drop_streams();
  ASSERT_TRUE(Pump([&] { return hub_.open_streams() == 0; }));
  // Longer than the 2000 ms rebuild wait, so a reconnect would have shown up by now.
  PumpSeconds(3.0);
  EXPECT_EQ(hub_.streams_opened(), 2) << "no reconnect after the logout";
  EXPECT_EQ(hub_.calls_of(Method::LoginAsync).size(), 2u);
}

// The chat's rules, not gRPC's own waits between attempts (which grow to two minutes), decide
// when it is back: after the hub was away for 20 s, the login follows within 7 s of its return.
TEST_F(ChatConnection, AfterATwentySecondOutageTheLoginFollowsWithinSevenSecondsOfTheReturn) {
  Start();
  ASSERT_TRUE(Pump([&] { return hub_.calls_of(Method::LoginAsync).size() == 1; }));
  const std::string address = hub_.address();
  // The hub must come back on the same port, since the chat keeps the address it was given.
  const int port = std::stoi(address.substr(address.rfind(':') + 1));
  hub_.stop();
  // The condition never holds, so this runs the full 20 s, and false is the expected result.
  EXPECT_FALSE(PumpAtTheWallsPace([] { return false; }, 20.0));
  EXPECT_TRUE(HasLine("connect attempt 2 failed")) << "the chat kept trying while it was away";
  ASSERT_TRUE(hub_.start(port));
  const auto back = std::chrono::steady_clock::now();
  // With quick refusals the attempts fall near 2, 9, 16 and 23 s after the stop, so the login
  // would come about 3 s after the return. The limit of 15 s lies above the 7 s checked below, so
  // a late login is reported with its time.
  ASSERT_TRUE(
      PumpAtTheWallsPace([&] { return hub_.calls_of(Method::LoginAsync).size() == 2; }, 15.0));
  EXPECT_LT(std::chrono::steady_clock::now() - back, std::chrono::seconds(7));
}

// The lucky call carries its arguments in the order the hub declares them: the nickname, then
// the unit.
TEST_F(ChatConnection, TheLuckyCallSendsTheNicknameThenTheUnit) {
  ChatComponent& chat = Start();
  ASSERT_TRUE(Pump([&] { return chat.Logined(); }));
  chat.Lucky("Kim", 1001);
  ASSERT_TRUE(Pump([&] { return hub_.calls_of(Method::LuckyAsync).size() == 1; }));
  std::string argument;
  LoopbackChatHub::WriteArray(argument, 2);
  LoopbackChatHub::WriteStr(argument, "Kim");
  LoopbackChatHub::WriteInt(argument, 1001);
  EXPECT_EQ(hub_.calls_of(Method::LuckyAsync).front().argument, argument);
}

TEST_F(ChatConnection, ErrorAnswersAndCallsWithoutAConnectionEndInTheDebugLogOnly) {
  // Never initialized, so it has no hub client; its call is finished on return, before any frame
  // runs.
  ChatComponent idle(&logger_, *runner_, hub_.address());
  auto lonely = idle.UpdateAllCp(5);
  ASSERT_TRUE(lonely->done());
  EXPECT_FALSE(lonely->ok()) << "no hub client: nothing sent";
  EXPECT_TRUE(HasLine("UpdateAllCpAsync not sent"));

  ChatComponent& chat = Start();
  ASSERT_TRUE(Pump([&] { return !hub_.calls().empty(); }));
  hub_.answer_error(Method::UpdateAllCpAsync, 500, "busy");
  auto failing = chat.UpdateAllCp(5000000000);
  // Sent beside the failing call to show that an error answer ends just the call it belongs to.
  auto fine = chat.UpdateArenaCp(7);
  ASSERT_TRUE(Pump([&] { return failing->done() && fine->done(); }));
  ASSERT_FALSE(failing->ok());
  EXPECT_EQ(failing->error().code, 500);
  EXPECT_EQ(failing->error().message, "busy");
  EXPECT_TRUE(fine->ok());
  EXPECT_TRUE(HasLine("UpdateAllCpAsync failed (500): busy"));
  // 5000000000 does not fit in 32 bits, so it is sent as CF and eight bytes, high byte first:
  // 0x12A05F200. The length of 9 is given because the zero bytes would otherwise end the string
  // early.
  EXPECT_EQ(hub_.calls_of(Method::UpdateAllCpAsync)[0].argument,
            std::string("\xCF\x00\x00\x00\x01\x2A\x05\xF2\x00", 9));
}

TEST_F(ChatConnection, EventsWithAResultActOnlyOnZeroAndMessagesRefreshTheShownChatList) {
  Start();
  ASSERT_TRUE(Pump([&] { return !hub_.calls().empty(); }));
  std::string message;
  LoopbackChatHub::WriteArray(message, 5);
  LoopbackChatHub::WriteTimestamp(message, 1714557600, 0);
  LoopbackChatHub::WriteInt(message, 42);
  LoopbackChatHub::WriteStr(message, "Kim");
  LoopbackChatHub::WriteStr(message, "1;1;1");
  LoopbackChatHub::WriteStr(message, "hi");
  // Builds [result, "Area", message], so the accepted and the rejected event differ in the result
  // alone.
  const auto group = [&](int64_t result) {
    std::string a;
    LoopbackChatHub::WriteArray(a, 3);
    LoopbackChatHub::WriteInt(a, result);
    LoopbackChatHub::WriteStr(a, "Area");
    return a + message;
  };
  std::string hero;
  LoopbackChatHub::WriteInt(hero, 0);
  std::string login;
  LoopbackChatHub::WriteArray(login, 2);
  LoopbackChatHub::WriteInt(login, 3);
  LoopbackChatHub::WriteArray(login, 0);
  // A value other than 0, so that the hero event's effect can be seen.
  Helper_UserStatus::SetGuildWarHeroId(9);

  ASSERT_TRUE(hub_.push(Event(Method::OnGroupChat, group(5))));
  ASSERT_TRUE(hub_.push(Event(Method::OnLogin, login)));
  ASSERT_TRUE(hub_.push(Event(Method::OnGroupChat, group(0))));
  ASSERT_TRUE(hub_.push(Event(Method::OnUpdatedGuildWarHero, hero)));
  // The hero event is pushed last and a stream keeps its order, so once it has taken effect the
  // three before it have been handled too. That makes the absence of changes from the rejected
  // ones a real check.
  ASSERT_TRUE(Pump([&] { return Helper_UserStatus::GetGuildWarHeroId() == 0; }));
  const auto channels = logger_.GetInfoList();
  ASSERT_EQ(channels.size(), 1u) << "the result-5 message and the result-3 login changed nothing";
  EXPECT_EQ(channels[0]->uniquekey, "Area");
  const auto& log = logger_.GetChatLogs(*channels[0]);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0]->message->msg, "hi");
  EXPECT_EQ(chatListUpdates_, 1) << "the accepted message reached the chat window's refresh";
}

TEST_F(ChatConnection, TheServiceConnectsOnlyWithAChatAddressAndItsReleaseClosesEverything) {
  LogIn("");
  ASSERT_TRUE(ChatServerManager::Instance()->Initialize());
  EXPECT_EQ(ChatServerManager::Connection(), nullptr) << "no chat address, no connection";
  ASSERT_NE(ChatServerManager::Logger(), nullptr);
  // Drops the service built without an address, so the next Initialize starts afresh with the new
  // login.
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  PumpSeconds(0.1);

  LogIn(hub_.address());
  ASSERT_TRUE(ChatServerManager::Instance()->Initialize());
  // Owned by the service; the pointer must not be used after the release below.
  ChatComponent* chat = ChatServerManager::Connection();
  ASSERT_NE(chat, nullptr);
  ASSERT_TRUE(Pump([&] { return !hub_.calls().empty(); }));
  EXPECT_TRUE(chat->Logined());
  // Set before the release, or the answer could arrive before the open stream is checked.
  hub_.hold_answers(Method::LogoutAsync);
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  EXPECT_EQ(ChatServerManager::Connection(), nullptr);
  ASSERT_TRUE(Pump([&] { return hub_.calls_of(Method::LogoutAsync).size() == 1; }));
  PumpSeconds(0.2);
  EXPECT_EQ(hub_.open_streams(), 1) << "the stream waits for the logout's answer";
  hub_.release_held({hub_.calls_of(Method::LogoutAsync)[0].message_id});
  ASSERT_TRUE(Pump([&] { return hub_.open_streams() == 0; }))
      << "after the logout the stream is closed and the channel shut down";
  PumpSeconds(3.0);
  EXPECT_EQ(hub_.streams_opened(), 1) << "and nothing reconnects";
}

TEST_F(ChatConnection, AReleaseWhoseLogoutIsNeverAnsweredClosesAfterABoundedWait) {
  ASSERT_TRUE(ChatServerManager::Instance()->Initialize());
  ASSERT_NE(ChatServerManager::Connection(), nullptr);
  ASSERT_TRUE(Pump([&] { return !hub_.calls().empty(); }));
  hub_.hold_answers(Method::LogoutAsync);
  // Taken before the release, so the time measured at the end cannot come out shorter than the
  // real wait.
  const double released = world().time().realtime_since_startup();
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  ASSERT_TRUE(Pump([&] { return hub_.calls_of(Method::LogoutAsync).size() == 1; }));
  // Half the allowed wait, counted from the logout's arrival: late enough to catch an immediate
  // close, early enough that the limit has not passed.
  PumpSeconds(ChatComponent::kLogoutWaitSeconds / 2);
  EXPECT_EQ(hub_.open_streams(), 1) << "the logout still has time to be answered";
  ASSERT_TRUE(Pump([&] { return hub_.open_streams() == 0; }))
      << "the old stream is gone without an answer";
  EXPECT_GE(world().time().realtime_since_startup() - released,
            ChatComponent::kLogoutWaitSeconds - 0.01);
  PumpSeconds(1.0);
  EXPECT_EQ(hub_.streams_opened(), 1) << "and nothing reconnects";
}

}  // namespace
