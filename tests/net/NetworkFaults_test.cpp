// Transport faults on every request routine, against the loopback server: the connection dropped
// before the reply, half a body, a body larger than any reply and a reply that stalls past the
// time-out. Each ends in the routine's failure path (the failure handler, or the error filter's
// box without one), no success handler runs, nothing of a reply reaches the client's state (the
// server clock is not set), and a body past the response limit is refused as it shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NetTestSupport.h"
#include "net/NetworkEnvironment.h"
#include "net/NetworkManager.h"

namespace nettest {
namespace {

using engine::testing::LoopbackServer;
using Reply = LoopbackServer::Reply;

class NetworkFaults : public NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    NetworkEnvironment::UpdateServerTime = [this](engine::DateTime) { ++clock_updates_; };
  }
  int clock_updates_ = 0;
};

struct Routine {
  const char* what;
  const char* method;
  const char* path;
  int tries;
  // Starts the call; a success adds "ok" to calls, a failure "fail <code> ...".
  void (*start)(NetworkManager&, const std::string& uri, Calls& calls);
};

struct Fault {
  const char* what;
  std::function<Reply()> reply;
  bool stalls;  // the manual clock must pass the time-out
};

TEST_F(NetworkFaults, EveryFaultEndsInTheFailurePathWithNothingApplied) {
  const Routine routines[] = {
      {"single-reply GET", "GET", "/Hero/LevelUp", 2,
       [](NetworkManager& n, const std::string& uri, Calls& calls) {
         n.start(n.CoWebRequest<ResTestEcho>(
             true, uri, [&calls](Shared<ResTestEcho>) { calls.Ok(); },
             [&calls](int32_t code, std::optional<std::string> args) { calls.Fail(code, args); }));
       }},
      {"multi-reply GET", "GET", "/Mail/Take", 2,
       [](NetworkManager& n, const std::string& uri, Calls& calls) {
         n.start(n.CoWebRequest<ResTestMulti, ResTestMulti_A, ResTestMulti_B>(
             true, uri, [&calls](Shared<ResTestMulti>) { calls.Ok(); },
             [&calls](int32_t code) { calls.Fail(code); }));
       }},
      {"form POST", "POST", "/Housing/Save", 2,
       [](NetworkManager& n, const std::string& uri, Calls& calls) {
         n.start(n.CoWebRequestPOST<ResTestEcho>(
             true, uri, ReqTestProfile(), [&calls](Shared<ResTestEcho>) { calls.Ok(); },
             [&calls](int32_t code) { calls.Fail(code); }));
       }},
      {"single-reply GET without a failure handler", "GET", "/Quest/Claim", 2,
       [](NetworkManager& n, const std::string& uri, Calls& calls) {
         n.start(n.CoWebRequest<ResTestEcho>(
             true, uri, [&calls](Shared<ResTestEcho>) { calls.Ok(); }, nullptr));
       }},
      {"raw download", "GET", "/Balance/Data", 1,
       [](NetworkManager& n, const std::string& uri, Calls& calls) {
         n.start(n.CoWebRequest(false, uri, [&calls](std::string) { calls.Ok(); }));
       }},
  };
  const std::string valid = Body("\"echo\":\"applied\",\"result\":0");
  const Fault faults[] = {
      {"dropped before the reply", [] { return Reply::dropped(); }, false},
      {"half a body", [valid] { return Reply::cut(200, valid); }, false},
      {"a body larger than any reply",
       [] { return Reply(200, std::string(size_t{64} << 20, ' ')); }, false},
      {"a stall past the time-out", [valid] { return Reply(200, valid).after(5); }, true},
  };
  for (const Routine& r : routines) {
    for (const Fault& f : faults) {
      SCOPED_TRACE(std::string(r.what) + ", " + f.what);
      ui_->Clear();
      const size_t before = server_.received_count();
      server_.route(r.method, r.path, f.reply());
      Calls calls;
      r.start(net(), server_.url(r.path), calls);
      const auto ended = [&] { return !calls.events.empty() || !Boxes().empty(); };
      for (int t = 0; t < r.tries && !ended(); ++t) {
        ASSERT_TRUE(Pump([&] { return server_.received_count() > before + t || ended(); }, 20.0));
        if (f.stalls) {
          time_->advance(31.0);
          tick();
        }
        Pump([&] { return server_.received_count() > before + t + 1 || ended(); }, 20.0);
      }
      ASSERT_TRUE(Pump(ended, 20.0));
      ASSERT_TRUE(Settle());
      EXPECT_EQ(server_.received_count(), before + r.tries);
      if (calls.events.empty()) {
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].params[1], "ui_localize_common_http_error");
      } else {
        ASSERT_EQ(calls.events.size(), 1u);
        EXPECT_EQ(calls.events[0].rfind("fail -404", 0), 0u) << calls.events[0];
      }
      EXPECT_EQ(clock_updates_, 0);
      server_.route(r.method, r.path, Reply(404));  // the server lets go of a large body
      ui_->CloseMessageBox(false);
    }
  }
  EXPECT_TRUE(engine::log::recent_contains("too_large"));
}

}  // namespace
}  // namespace nettest
