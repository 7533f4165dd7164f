#pragma once
// The publisher stand-in of local runs and tests until the publisher layer lands: the SDK starts
// at once, and every provider logs in as a guest through the game server's Account/Login (the
// gate's guest id), whose normal reply fills the account state. Any other reply, or a failed
// request, is a login failure. Analytics and push calls are kept in order.

#include <string>
#include <vector>

#include "boot/startup/StartupPublisher.h"

class GuestLoginPublisher : public StartupPublisher {
 public:
  void Initialize() override { initialized_ = true; }
  bool IsInitialized() const override { return initialized_; }
  StartupLoginType GetCurrentLoginType() const override;
  void RequestLogin(StartupLoginType type, bool bAutoLogin, bool bCallLoginProtocol,
                    bool bAttach) override;

  void Log_AssetBundleDownload(bool end) override { Note(end ? "AssetBundleDownload_End" : "AssetBundleDownload_Start"); }
  void Log_ServerCheck(bool ok) override { Note(ok ? "ServerCheck" : "ServerCheck failed"); }
  void Log_LoginCheck(StartupLoginType, bool) override { Note("LoginCheck"); }
  void Log_LoadDataComplete() override { Note("LoadDataComplete"); }
  void Log_Terms() override { Note("Terms"); }
  void SetCrashlyticsLog(const std::string& line) override { Note("crash log " + line); }

  std::vector<std::string> events;

 private:
  void Note(std::string e) { events.push_back(std::move(e)); }
  bool initialized_ = false;
};
