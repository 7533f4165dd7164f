#include "boot/scenes/SceneChangeServices.h"

#include "account/AccountManager.h"
#include "boot/startup/StartupPublisher.h"

void SceneChangeServices::SetDefaults(SceneChangeServices& s) {
  s.SendAccountNew = [](Reply reply, Failure failed) {
    AccountManager::Instance()->Send_AccountNew(std::move(reply), std::move(failed));
  };
  s.Open.set_default([](std::string line) { OpenedLog.push_back(std::move(line)); });
  s.CrashLog = [](const std::string& text) {
    if (StartupPublisher* publisher = StartupPublisher::Get()) publisher->SetCrashlyticsLog(text);
  };
}

namespace {

// At namespace scope, so that its hooks are in the registry from the program's start.
SceneChangeServices g_services;

}  // namespace

SceneChangeServices& SceneChangeServices::Get() { return g_services; }

void SceneChangeServices::Reset() {
  Get() = SceneChangeServices();
  OpenedLog.clear();
}
