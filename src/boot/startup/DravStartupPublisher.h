#pragma once
// Start-up's publisher on the publisher layer: the SDK start, the stored provider and the login
// of DravManager, whose login outcome events are passed on; the analytics and push calls go to
// the same manager.

#include <memory>

#include "boot/startup/StartupPublisher.h"
#include "engine/core/signal.h"

class DravStartupPublisher : public StartupPublisher {
 public:
  DravStartupPublisher();
  ~DravStartupPublisher() override;

  void Initialize() override;
  bool IsInitialized() const override;
  StartupLoginType GetCurrentLoginType() const override;
  void RequestLogin(StartupLoginType type, bool bAutoLogin, bool bCallLoginProtocol,
                    bool bAttach) override;

  void Log_AssetBundleDownload(bool end) override;
  void Log_ServerCheck(bool ok) override;
  void Log_LoginCheck(StartupLoginType type, bool ok) override;
  void Log_LoadDataComplete() override;
  void Log_Terms() override;
  void SetCrashlyticsLog(const std::string& line) override;
  void RequestAppTracking() override;
  void SetGenericPush(bool enable, bool night) override;
  void SetAdvertisePush(bool enable) override;

 private:
  // Passes the manager's login outcomes on (once, whatever connected before).
  void ConnectLoginEvents();

  engine::Connection success_;
  engine::Connection fail_;
  // The handlers pass an outcome on only while this publisher lives: the publisher does not take
  // them off the manager's events when it goes, since at the program's exit those static events
  // may already be gone (their destruction order against the hook holding the publisher is not
  // fixed).
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};
