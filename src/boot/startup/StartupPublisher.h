#pragma once
// What start-up asks of the publisher layer: starting its SDK, the guest or provider login with
// its two outcomes, the stored provider, and the analytics and push calls the start-up steps
// send. Start-up reaches the publisher only through the installed object, so the real layer and
// the stand-ins of local runs and tests are interchangeable. Without an installed object the
// calls do nothing and the SDK reads as not started.

#include <memory>
#include <string>

#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "model/DefineDravSDK.h"

using StartupLoginType = DRAVSDK::DefineDravSDK::DravLoginType;

class StartupPublisher {
 public:
  virtual ~StartupPublisher() = default;

  // ---- SDK and login ----
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  // The stored provider ("option_user_platform"); Guest when nothing is stored.
  virtual StartupLoginType GetCurrentLoginType() const = 0;
  // Logs in through the provider and, with bCallLoginProtocol, the game server's Account/Login;
  // ends by raising OnLoginSuccess or OnLoginFail (on a later frame or at once).
  virtual void RequestLogin(StartupLoginType type, bool bAutoLogin, bool bCallLoginProtocol,
                            bool bAttach) = 0;

  // ---- Analytics and push (fire and forget) ----
  virtual void Log_AssetBundleDownload(bool end) { (void)end; }
  virtual void Log_ServerCheck(bool ok) { (void)ok; }
  virtual void Log_LoginCheck(StartupLoginType type, bool ok) { (void)type, (void)ok; }
  virtual void Log_LoadDataComplete() {}
  virtual void Log_Terms() {}
  virtual void SetCrashlyticsLog(const std::string& line) { (void)line; }
  virtual void RequestAppTracking() {}
  virtual void SetGenericPush(bool enable, bool night) { (void)enable, (void)night; }
  virtual void SetAdvertisePush(bool enable) { (void)enable; }

  // Raised by RequestLogin's outcome.
  engine::Signal<> OnLoginSuccess;
  engine::Signal<> OnLoginFail;

  // ---- The installed object ----
  static void Install(std::shared_ptr<StartupPublisher> publisher) {
    installed_ = std::move(publisher);
  }
  static StartupPublisher* Get() { return installed_.get(); }

 private:
  static inline engine::HookSlot<StartupPublisher> installed_{"StartupPublisher::installed_"};
};
