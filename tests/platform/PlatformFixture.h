#pragma once
// The publisher layer's test world: the network fixture's loopback game server, the local
// stand-ins of every outside service (installed), popups recorded instead of shown, a device in
// UTC+9, and the SDK's static state reset so that each test is a new run of the application.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/NativeDravonel.h"
#include "engine/base/device_clock.h"
#include "engine/services/local_services.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/Option_Game.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetTestSupport.h"
#include "platform/DravManager.h"
#include "platform/DravSDKProcesser.h"
#include "platform/DravUi.h"
#include "support/net/LoopbackGameServer.h"

namespace platformtest {

using DRAVSDK::DravSDKProcesser;
using DravLoginType = DRAVSDK::DefineDravSDK::DravLoginType;
using DravProcessError = DRAVSDK::DefineDravSDK::DravProcessError;
using Strings = std::vector<std::string>;

// The popups the publisher layer asked for, in order, with the answer functions kept.
class RecordingDravUi final : public DravUi {
 public:
  struct Shown {
    std::string kind;  // "box", "quit", "toast"
    ELayerType layer = ELayerType::Front;
    bool yesNo = false;
    bool bgExit = false;
    Strings texts;
    float seconds = 0;
    std::function<void(bool)> answer;
  };
  std::vector<Shown> shown;
  Strings loading;  // "show" / "hide"

  void ShowMessageBox(ELayerType layer, std::function<void(bool)> onAction, bool isYesNo,
                      bool isBgExit, Strings texts) override {
    shown.push_back({"box", layer, isYesNo, isBgExit, std::move(texts), 0, std::move(onAction)});
  }
  void ShowQuitGame(Strings texts) override {
    shown.push_back({"quit", ELayerType::Front, false, false, std::move(texts), 0, nullptr});
  }
  void ShowToastMessage(std::string key, float seconds) override {
    shown.push_back({"toast", ELayerType::Front, false, false, {std::move(key)}, seconds, nullptr});
  }
  void ShowLoading(bool isShow, bool) override { loading.push_back(isShow ? "show" : "hide"); }

  // "box:title|message", "quit:title|message", "toast:key"
  Strings Texts() const {
    Strings out;
    for (const Shown& s : shown) {
      std::string line = s.kind + ":";
      for (size_t i = 0; i < s.texts.size(); ++i) line += (i ? "|" : "") + s.texts[i];
      out.push_back(line);
    }
    return out;
  }
  // Answers the last box.
  void Answer(bool yes) {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
      if (it->kind == "box" && it->answer) {
        auto fn = std::move(it->answer);
        it->answer = nullptr;
        fn(yes);
        return;
      }
    }
    ADD_FAILURE() << "no box to answer";
  }
};

inline constexpr const char* kGuestId = "guest-Zq81xK";
inline constexpr const char* kPushToken = "push-Tk44aa";

class PlatformWorld : public nettest::NetTest {
 protected:
  void SetUp() override {
    NetTest::SetUp();
    DravSDKProcesser::ResetStatics();
    Dravonel::NativeDravonel::Reset();
    DefineManager::SdkMode = DefineManager::SDK_MODE::LOGIN_FIREBASE;
    engine::DeviceClock::set_utc_offset(engine::TimeSpan::from_hours(9));
    engine::DeviceClock::set_time_zone_name("Asia/Seoul");
    DataStorage::Environment::TimeZoneName = [] { return engine::DeviceClock::time_zone_name(); };
    GameServer::UserIP = "10.0.0.7";
    GameServer::GuestID(engine::Secret(kGuestId));
    engine::services::LocalServicesSettings s;
    s.push_token = kPushToken;
    local = std::make_unique<engine::services::LocalServices>(s);
    local->install();
    DravUi::Install(&ui);
    secrets_ = {kGuestId,       kPushToken,        "id-token-",      "google-id-",
                "google-code-", "facebook-token-", "apple-identity-"};
    events.clear();
    for (auto* e : {&DravManager::OnLoginStartEvent, &DravManager::OnLoginSuccessEvent,
                    &DravManager::OnLoginFailEvent}) {
      const char* name = e == &DravManager::OnLoginStartEvent     ? "start"
                         : e == &DravManager::OnLoginSuccessEvent ? "success"
                                                                  : "fail";
      e->add([this, name] { events.push_back(name); });
    }
  }

  void TearDown() override {
    // Every secret stayed out of the services' log too.
    for (const std::string& line : local->log.texts()) {
      for (const std::string& secret : secrets_) {
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
      }
    }
    DravManager::OnLoginStartEvent.clear();
    DravManager::OnLoginSuccessEvent.clear();
    DravManager::OnLoginFailEvent.clear();
    DravUi::Install(nullptr);
    NetTest::TearDown();
    local.reset();
    DravSDKProcesser::ResetStatics();
    Dravonel::NativeDravonel::Reset();
    engine::DeviceClock::use_system();
    DataStorage::Environment::TimeZoneName = nullptr;
    DefineManager::SdkMode = DefineManager::SDK_MODE::LOGIN_FIREBASE;
    GameServer::UserIP.clear();
  }

  // A processer whose start-up has finished, without running it.
  DravSDKProcesser& Started() {
    DravSDKProcesser* p = DravSDKProcesser::Instance();
    DravSDKProcesser::IsInitialized(true);
    return *p;
  }
  // Frames until every answer of the services and every request is in (a few frames at least).
  void Run(int frames = 12) {
    for (int i = 0; i < frames; ++i) tick();
    ASSERT_TRUE(Settle());
    for (int i = 0; i < frames; ++i) tick();
  }
  // Requests of one call the game server received, in order.
  template <class Req>
  std::vector<Req> Sent(gametest::Area area, gametest::Action action) const {
    std::vector<Req> out;
    for (const auto& r : game.requests()) {
      if (r.row && r.row->area == area && r.row->action == action) {
        if (const Req* q = r.template as<Req>()) out.push_back(*q);
      }
    }
    return out;
  }
  std::string StoredProvider() const { return DataStorage::Option_Game::LoadLoginPlatform(); }

  gametest::LoopbackGameServer game{server_};
  std::unique_ptr<engine::services::LocalServices> local;
  RecordingDravUi ui;
  Strings events;
};

}  // namespace platformtest
