#include "boot/scenes/SceneChangeServices.h"

#include "account/AccountManager.h"
#include "boot/startup/StartupPublisher.h"

namespace {

SceneChangeServices MakeDefaults() {
  SceneChangeServices s;
  s.SendAccountNew = [](SceneChangeServices::Reply reply, SceneChangeServices::Failure failed) {
    AccountManager::Instance()->Send_AccountNew(std::move(reply), std::move(failed));
  };
  s.Open = [](std::string line) { SceneChangeServices::OpenedLog.push_back(std::move(line)); };
  s.CrashLog = [](const std::string& text) {
    if (StartupPublisher* publisher = StartupPublisher::Get()) publisher->SetCrashlyticsLog(text);
  };
  return s;
}

}  // namespace

SceneChangeServices& SceneChangeServices::Get() {
  static SceneChangeServices services = MakeDefaults();
  return services;
}

void SceneChangeServices::Reset() {
  Get() = MakeDefaults();
  OpenedLog.clear();
}
