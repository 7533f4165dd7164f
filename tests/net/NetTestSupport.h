#pragma once
// A fixture for the game-server client against a real loopback HTTP server: a fresh world on a
// manual clock (1 ms per frame, so pumping frames never reaches a 30-second time-out by itself),
// the live base address and the initial live address pointed at the server, an in-memory
// settings store, the recording stand-in for the window manager and a log that must never show
// the token, the guest id, a reply body or a query.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/GameRestart.h"
#include "core/Localize.h"
#include "engine/base/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/settings.h"
#include "engine/testing/loopback_server.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkEnvironment.h"
#include "net/NetworkManager.h"
#include "net/RecordingNetworkUi.h"
#include "net/protocol/ProtocolCommon.h"
#include "support/SingletonWorld.h"

namespace nettest {

// The build's debugging mode for a test's scope: set (when given) now, put back at the scope's
// end however the test ends.
class DebuggingModeScope {
 public:
  DebuggingModeScope() = default;
  explicit DebuggingModeScope(DefineManager::DEBUGGING_MODE mode) {
    DefineManager::DebuggingMode = mode;
  }
  DebuggingModeScope(const DebuggingModeScope&) = delete;
  DebuggingModeScope& operator=(const DebuggingModeScope&) = delete;
  ~DebuggingModeScope() { DefineManager::DebuggingMode = saved_; }

 private:
  DefineManager::DEBUGGING_MODE saved_ = DefineManager::DebuggingMode;
};

using LoopbackServer = engine::testing::LoopbackServer;
using Reply = LoopbackServer::Reply;
using Kind = RecordingNetworkUi::Kind;
using Layer = NetworkUi::ELayerType;

// The token of every test request, and a text every test reply body carries: neither may reach
// the log.
inline constexpr std::string_view kToken = "tok-5fQ9zR";
inline constexpr std::string_view kBodyMark = "BODYMARK";

// ---- Records of a test call ---------------------------------------------------------------------

// clang-format off
#define ZK_FIELDS_nettest_ReqTestProfile(F, W)                                      \
  F(std::string, nickname, "") F(int32_t, level, 0) F(bool, hidden, false)          \
  F(ServerRegion, region, ServerRegion::None) F(std::string, message, "")           \
  F(int64_t, playerid, 0)
// clang-format on
struct ReqTestProfile : ServerProtocol::IRequestCommon {
  ENGINE_FIELDS_DERIVED(ReqTestProfile, ServerProtocol::IRequestCommon,
                        ZK_FIELDS_nettest_ReqTestProfile)
};

#define ZK_FIELDS_nettest_ResTestEcho(F, W) F(std::string, echo, "") F(int32_t, value, 0)
struct ResTestEcho : ServerProtocol::IResponseCommon {
  ENGINE_FIELDS_DERIVED(ResTestEcho, ServerProtocol::IResponseCommon, ZK_FIELDS_nettest_ResTestEcho)
};

#define ZK_FIELDS_nettest_ResTestTable(F, W) F(int32_t, value, 0)
struct ResTestTable : ServerProtocol::IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTestTable, ServerProtocol::IResponseCommonV2,
                        ZK_FIELDS_nettest_ResTestTable)
};

#define ZK_FIELDS_nettest_ResTestMulti(F, W) F(int32_t, common, 0)
struct ResTestMulti : ServerProtocol::IResponseCommonV2 {
  ENGINE_FIELDS_DERIVED(ResTestMulti, ServerProtocol::IResponseCommonV2,
                        ZK_FIELDS_nettest_ResTestMulti)
};
#define ZK_FIELDS_nettest_ResTestMulti_A(F, W) F(int32_t, a, 0)
struct ResTestMulti_A : ResTestMulti {
  ENGINE_FIELDS_DERIVED(ResTestMulti_A, ResTestMulti, ZK_FIELDS_nettest_ResTestMulti_A)
};
#define ZK_FIELDS_nettest_ResTestMulti_B(F, W) F(std::string, b, "")
struct ResTestMulti_B : ResTestMulti {
  ENGINE_FIELDS_DERIVED(ResTestMulti_B, ResTestMulti, ZK_FIELDS_nettest_ResTestMulti_B)
};
#define ZK_FIELDS_nettest_ResTestMulti_C(F, W) F(int32_t, c, 0)
struct ResTestMulti_C : ResTestMulti {
  ENGINE_FIELDS_DERIVED(ResTestMulti_C, ResTestMulti, ZK_FIELDS_nettest_ResTestMulti_C)
};

// What a test's handlers received.
struct Calls {
  std::vector<std::string> events;  // "ok", "fail <code> <args or ->"
  void Ok(std::string what = "ok") { events.push_back(std::move(what)); }
  void Fail(int32_t code, const std::optional<std::string>& args = std::nullopt) {
    events.push_back("fail " + std::to_string(code) + " " + args.value_or("-"));
  }
};

class NetTest : public testsupport::SingletonWorld {
 public:
  NetTest();
  ~NetTest() override;

 protected:
  void SetUp() override;
  void TearDown() override;

  NetworkManager& net() { return *NetworkManager::Instance(); }
  void tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) world().tick();
  }

  // Ticks (1 ms of sleep between frames) until pred holds; false after wall_s of wall time.
  bool Pump(const std::function<bool()>& pred, double wall_s = 2.0);
  // Ticks until every request in flight has ended.
  bool Settle();

  // A JSON reply body with the mark that must not be logged.
  static std::string Body(std::string members);

  std::vector<RecordingNetworkUi::Shown> Boxes() const { return ui_->Of(Kind::MessageBox); }
  std::vector<RecordingNetworkUi::Shown> Toasts() const { return ui_->Of(Kind::Toast); }
  // Whether the game was restarted since the test began or restarts_ was last cleared.
  bool Restarted() const { return restarts_ > 0; }

  std::map<std::string, std::string> texts_;
  int restarts_ = 0;
  engine::ManualTimeSource* time_ = nullptr;
  engine::testing::LoopbackServer server_;
  std::shared_ptr<RecordingNetworkUi> ui_;
  std::vector<std::string> log_;
  std::vector<std::string> secrets_;  // further texts no log line may hold

 private:
  uint64_t listener_ = 0;
  std::map<ServerRegion, std::string> saved_regions_;
  std::string saved_live_;
  std::string saved_initial_;
  std::string saved_set_;
};

}  // namespace nettest
