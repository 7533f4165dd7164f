/*
 * Forwards start-up's publisher calls to the DravManager singleton and raises that manager's
 * static login events again as this object's OnLoginSuccess and OnLoginFail. The constructor and
 * Initialize both connect those events, and a call that finds no manager does nothing.
 */
#include "boot/startup/DravStartupPublisher.h"

#include "platform/DravManager.h"

namespace {

DravManager* Manager() { return DravManager::Instance(); }

}  // namespace

DravStartupPublisher::DravStartupPublisher() { ConnectLoginEvents(); }

DravStartupPublisher::~DravStartupPublisher() = default;

void DravStartupPublisher::ConnectLoginEvents() {
  // Dropping the connections held from the last call keeps one handler per event. The constructor
  // and Initialize both come through here, so without this one login could raise OnLoginSuccess
  // twice.
  DravManager::OnLoginSuccessEvent.remove(success_);
  DravManager::OnLoginFailEvent.remove(fail_);
  // Each handler holds a weak copy and tests it before touching `this`, since the pointer dangles
  // once alive_ has gone with the publisher.
  std::weak_ptr<const bool> alive = alive_;
  success_ = DravManager::OnLoginSuccessEvent.add([this, alive] {
    if (!alive.expired()) OnLoginSuccess.raise();
  });
  fail_ = DravManager::OnLoginFailEvent.add([this, alive] {
    if (!alive.expired()) OnLoginFail.raise();
  });
}

// The manager's creation starts the SDK. A restart's release of the manager empties its login
// events, so each run's start connects them again.
void DravStartupPublisher::Initialize() {
  // Connected ahead of the manager's own Initialize, so an outcome raised during it is heard.
  ConnectLoginEvents();
  if (DravManager* m = Manager()) m->Initialize();
}

bool DravStartupPublisher::IsInitialized() const { return DravManager::IsInitialized(); }

StartupLoginType DravStartupPublisher::GetCurrentLoginType() const {
  DravManager* m = Manager();
  // Without a manager the login goes on as Guest, not None, which would make the logo scene wait
  // at the provider buttons.
  return m ? m->GetCurrentLoginType() : StartupLoginType::Guest;
}

void DravStartupPublisher::RequestLogin(StartupLoginType type, bool bAutoLogin,
                                        bool bCallLoginProtocol, bool bAttach) {
  if (DravManager* m = Manager()) m->RequestLogin(type, bAutoLogin, bCallLoginProtocol, bAttach);
}

void DravStartupPublisher::Log_AssetBundleDownload(bool end) {
  if (DravManager* m = Manager()) m->Log_AssetBundleDownload(end);
}
void DravStartupPublisher::Log_ServerCheck(bool ok) {
  if (DravManager* m = Manager()) m->Log_ServerCheck(ok);
}
void DravStartupPublisher::Log_LoginCheck(StartupLoginType type, bool ok) {
  if (DravManager* m = Manager()) m->Log_LoginCheck(type, ok);
}
void DravStartupPublisher::Log_LoadDataComplete() {
  if (DravManager* m = Manager()) m->Log_LoadDataComplete();
}
void DravStartupPublisher::Log_Terms() {
  if (DravManager* m = Manager()) m->Log_Terms();
}
void DravStartupPublisher::SetCrashlyticsLog(const std::string& line) {
  if (DravManager* m = Manager()) m->SetCrashlyticsLog(line);
}
void DravStartupPublisher::RequestAppTracking() {
  if (DravManager* m = Manager()) m->RequestAppTracking();
}
void DravStartupPublisher::SetGenericPush(bool enable, bool night) {
  if (DravManager* m = Manager()) m->SetGenericPush(enable, night);
}
void DravStartupPublisher::SetAdvertisePush(bool enable) {
  if (DravManager* m = Manager()) m->SetAdvertisePush(enable);
}
