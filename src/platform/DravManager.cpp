#include "platform/DravManager.h"

#include <utility>

#include "account/AccountManager.h"
#include "core/GameRestart.h"
#include "core/Localize.h"
#include "core/Utils.h"
#include "core/Utils_Date.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "model/DataStorage/OPTION_ALRAM.h"
#include "model/DataStorage/Option_Game.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "net/NetworkEnvironment.h"
#include "net/NetworkManager.h"
#include "net/protocol/AccountRecords.h"
#include "platform/CrashlyticsString.h"
#include "platform/DravUi.h"

using DRAVSDK::DravSDKProcesser;
using ServerProtocol::ResAccountLoginKind;

namespace {

// The manager while it lives, and the number of its run: each manager made counts one more (a
// restart releases the manager and the next run makes a new one).
DravManager* g_live = nullptr;
uint64_t g_run = 0;

// The manager that makes a request, for the request's answers. The SDK processer, its operations
// and its sequences outlive a restart, so an answer of the old run's request may come while the
// next run's manager lives: it finds none and ends silently, and an old sign-in never logs the
// next run in. Requests are made by the live manager only, so the run is the live one's.
class Asker {
 public:
  DravManager* get() const { return run_ == g_run ? g_live : nullptr; }

 private:
  uint64_t run_ = g_run;
};

// A callback that calls the method on the manager that made it, and does nothing once that
// manager is released.
template <class Method>
auto Bound(Method method) {
  return [method, asker = Asker()](const auto&... args) {
    if (DravManager* m = asker.get()) (m->*method)(args...);
  };
}

std::string DeviceTimeText(engine::DateTime serverTime) {
  return Utils::GetConvertString(Utils::GetOffsetCurrentTime(serverTime));
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------

bool DravManager::InitInstance() {
  g_live = this;
  ++g_run;
  // After a restart the processer has finished its start-up and calls neither callback again:
  // this manager takes the start-up's state (the sign-in's loading mark, the push token's zone
  // check) at once, as the first run's did from the callback.
  const bool started = DravSDKProcesser::IsInitialized();
  DravSDKProcesser::Initialize(Bound(&DravManager::InitializeCallback),
                               Bound(&DravManager::OnCallbackInitializeError));
  if (started) InitializeCallback();
  return true;
}

void DravManager::ReleaseInstance() {
  OnLoginSuccessEvent.clear();
  OnLoginStartEvent.clear();
  OnLoginFailEvent.clear();
  OnRefreshEvent.clear();
  if (DravSDKProcesser* p = DravSDKProcesser::Existing()) {
    p->OnRequestFirebaseAuthEvent.remove(firebaseAuthConnection);
  }
  firebaseAuthConnection = {};
  if (g_live == this) g_live = nullptr;
}

void DravManager::InitializeCallback() {
  DravSDKProcesser* p = DravSDKProcesser::Existing();
  if (!p) return;
  p->GetPushToken(Bound(&DravManager::InitializePushToken));
  DataStorage::OPTION_ALRAM::SaveCurrentTimeZone();
  p->OnRequestFirebaseAuthEvent.remove(firebaseAuthConnection);
  firebaseAuthConnection =
      p->OnRequestFirebaseAuthEvent.add(Bound(&DravManager::HandlerRequestFirebaseAuth));
}

void DravManager::OnCallbackInitializeError(DravProcessError) {
  NetworkManager::ToFiliterOutErrorCode(
      engine::to_underlying(ZKShare::Define::ErrorCode::HTTPERROR), std::nullopt);
}

void DravManager::HandlerRequestFirebaseAuth() {
  if (signInAsked) DravUi::Current().ShowLoading(true, true);
}

bool DravManager::IsInitialized() {
  if (DefineManager::SdkMode != DefineManager::SDK_MODE::LOGIN_FIREBASE) return true;
  return DravSDKProcesser::IsInitialized();
}

// ---- Stored provider -----------------------------------------------------------------------

DravManager::DravLoginType DravManager::GetCurrentLoginType() const {
  return Utils::ParseEnum<DravLoginType>(DataStorage::Option_Game::LoadLoginPlatform(),
                                         DravLoginType::Guest);
}

void DravManager::SetCurrentLoginType(DravLoginType type) {
  DataStorage::Option_Game::SaveLoginPlatform(type);
}

// ---- Login ---------------------------------------------------------------------------------

void DravManager::RequestLogin(DravLoginType eType, bool bAutoLogin, bool bCallLoginProtocol,
                               bool bAttach) {
  if (!bAttach) Log_LoginCheck(eType, false);
  OnLoginStartEvent.raise();
  dravLoginType = eType;
  autoLogin = bAutoLogin;
  loginProtocol = bCallLoginProtocol;
  requestAttach = bAttach;

  if (DefineManager::SdkMode == DefineManager::SDK_MODE::LOGIN_DEV) {
    SendGuestLogin();
    return;
  }
  DravSDKProcesser* p = sdk();
  if (!p) return;
  if (eType == DravLoginType::Guest) {
    p->Logout(Bound(&DravManager::SendGuestLogin));
    return;
  }
  const bool handedOver = p->AutoLogin(Bound(&DravManager::OnCallbackSuccessLogin));
  if (handedOver && bAutoLogin) return;
  // With a user handed over and bAutoLogin clear the sign-in runs as well; while that user
  // stays signed in it ends in ERROR_ALREADYLOGIN on the failure path.
  signInAsked = true;
  p->Login(eType, Bound(&DravManager::OnCallbackSuccessLogin),
           Bound(&DravManager::OnCallbackFailLogin));
}

void DravManager::SendLoginProtocol(
    bool bLoading, ServerProtocol::ReqAccountLogin request,
    std::function<void(std::shared_ptr<ServerProtocol::ResAccountLogin>)> onReply,
    std::function<void(int32_t)> onFail) {
  if (NetworkManager::IsQuitting()) return;
  NetworkManager::Instance()->Send_AccountLogin(bLoading, std::move(request), std::move(onReply),
                                                std::move(onFail));
}

namespace {

// Sends the login for the manager that asked, unless a restart has released it meanwhile.
void SendLogin(const Asker& asker, ServerProtocol::ReqAccountLogin request) {
  DravManager* m = asker.get();
  if (!m) return;
  m->SendLoginProtocol(
      true, std::move(request),
      [asker](std::shared_ptr<ServerProtocol::ResAccountLogin> reply) {
        if (DravManager* m = asker.get()) m->OnCallbackLoginSuccessProtocol(std::move(reply));
      },
      Bound(&DravManager::OnCallbackLoginFailProtocol));
}

}  // namespace

void DravManager::SendGuestLogin() {
  GetPushToken([asker = Asker()](const engine::Secret& pushToken) {
    SendLogin(asker, ServerProtocol::ReqAccountLogin(
                         GameServer::UserIP, GameServer::GuestID().reveal(), "", pushToken.reveal(),
                         NetworkEnvironment::PurchaseBillingType));
  });
}

void DravManager::SendTokenLogin(const engine::Secret& token) {
  GetPushToken([asker = Asker(), token](const engine::Secret& pushToken) {
    SendLogin(asker, ServerProtocol::ReqAccountLogin(GameServer::UserIP, "", token.reveal(),
                                                     pushToken.reveal(),
                                                     NetworkEnvironment::PurchaseBillingType));
  });
}

void DravManager::OnCallbackSuccessLogin(const DravSDKProcesser::FirebaseUser&) {
  signInAsked = false;
  DravSDKProcesser* p = sdk();
  if (!p) return;
  if (requestAttach) {
    p->GetAuthToken(true, Bound(&DravManager::OnCallbackSuccessLinkToken),
                    Bound(&DravManager::OnCallbackFailLinkPlatform));
  } else if (!loginProtocol) {
    SetCurrentLoginType(dravLoginType);
    OnLoginSuccessEvent.raise();
  } else {
    p->GetAuthToken(true, Bound(&DravManager::OnCallbackSuccessLoginToken),
                    Bound(&DravManager::OnCallbackFailLogin));
  }
}

void DravManager::OnCallbackSuccessLoginToken(const engine::Secret& token) {
  SendTokenLogin(token);
}

void DravManager::OnCallbackFailLinkPlatform(DravProcessError error) {
  signInAsked = false;
  ErrorMessage(error);
  DravUi::Current().ShowLoading(false, true);
}

void DravManager::OnCallbackFailLogin(DravProcessError error) {
  signInAsked = false;
  if (!requestAttach) ErrorMessage(error);
  OnLoginFailEvent.raise();
}

void DravManager::ErrorMessage(DravProcessError error) {
  if (error == DravProcessError::ERROR_LOGIN) return;
  DravUi::Current().ShowToastMessage("DRAV_" + engine::enum_name(error), 1.0f);
}

void DravManager::OnCallbackLoginSuccessProtocol(
    std::shared_ptr<ServerProtocol::ResAccountLogin> reply) {
  // A reply that names no kind would leave the title without buttons or message: it takes the
  // failure path, and no provider is stored.
  if (!reply || reply->kind == ResAccountLoginKind::ResAccountLogin) {
    OnCallbackLoginFailProtocol(engine::to_underlying(ZKShare::Define::ErrorCode::FAILED));
    return;
  }
  SetCurrentLoginType(dravLoginType);
  DravUi& ui = DravUi::Current();
  switch (reply->kind) {
    case ResAccountLoginKind::ResAccountLogin_Normal: {
      const auto& normal = static_cast<const ServerProtocol::ResAccountLogin_Normal&>(*reply);
      AccountManager* account = AccountManager::Instance();
      account->SetUserDataInfo(normal);
      SetLanguagePush(true, DataStorage::Option_Game::LanguageCode());
      OnLoginSuccessEvent.raise();
      SetCrashlyticsLog(CrashlyticsString::Login);
      SetCrashlyticsKey(CrashlyticsString::UserName, account->NickName());
      SetCrashlyticsKey(CrashlyticsString::UserUID, std::to_string(account->PlayerID()));
      SetCrashlyticsKey(CrashlyticsString::LoginPlatform, engine::enum_name(GetCurrentLoginType()));
      break;
    }
    case ResAccountLoginKind::ResAccountLogin_Ban: {
      const auto& ban = static_cast<const ServerProtocol::ResAccountLogin_Ban&>(*reply);
      ui.ShowQuitGame({"ui_login", Localize::TextOrKey("ui_login_account_block_desc",
                                                       {Localize::TextOrKey(ban.reason),
                                                        DeviceTimeText(ban.endtime)})});
      break;
    }
    case ResAccountLoginKind::ResAccountLogin_Quitting: {
      const auto& q = static_cast<const ServerProtocol::ResAccountLogin_Quitting&>(*reply);
      ui.ShowMessageBox(
          GuiManager::ELayerType::Front, Bound(&DravManager::OnAnswerQuitting), true, false,
          {"ui_login_account_repair",
           Localize::TextOrKey("ui_login_account_repair_desc",
                               {DeviceTimeText(q.realquittime), "ui_login_account_repair",
                                "ui_localize_Cancellation"})});
      break;
    }
    case ResAccountLoginKind::ResAccountLogin_ServerStop: {
      const auto& stop = static_cast<const ServerProtocol::ResAccountLogin_ServerStop&>(*reply);
      ui.ShowQuitGame(
          {"ui_login_inspection",
           Localize::TextOrKey("ui_login_inspection_desc", {DeviceTimeText(stop.stopendplan)})});
      break;
    }
    default:
      break;
  }
  ui.ShowLoading(false, true);
}

void DravManager::OnAnswerQuitting(bool yes) {
  DravSDKProcesser* p = sdk();
  if (!yes) {
    if (p) p->Logout(nullptr);
    OnLoginFailEvent.raise();
    return;
  }
  // A guest has no provider token: the withdrawal goes with the guest id, then the guest logs
  // in again.
  if (GetCurrentLoginType() == DravLoginType::Guest) {
    AccountManager::Instance()->Send_AccountCancelQuit(GameServer::GuestID().reveal(), "",
                                                       Bound(&DravManager::SendGuestLogin));
    return;
  }
  if (!p) return;
  p->GetAuthToken(
      true,
      [asker = Asker()](const engine::Secret& token) {
        if (!asker.get()) return;
        AccountManager::Instance()->Send_AccountCancelQuit("", token.reveal(), [asker, token] {
          if (DravManager* m = asker.get()) m->OnCallbackSuccessLoginToken(token);
        });
      },
      [](DravProcessError) { OnLoginFailEvent.raise(); });
}

void DravManager::OnCallbackLoginFailProtocol(int32_t code) {
  DravUi& ui = DravUi::Current();
  ui.ShowMessageBox(
      GuiManager::ELayerType::Front,
      [](bool) {
        OnLoginFailEvent.raise();
        if (DefineManager::ServerMode != DefineManager::SERVER_MODE::OPEN_SELECT_POPUP) {
          GameRestart::Request();
        }
      },
      false, false, {"login_fail", Localize::TextOrKey("login_fail_desc", {std::to_string(code)})});
  ui.ShowLoading(false, true);
}

// ---- Push token for the login --------------------------------------------------------------

namespace {

// The token's one use: whichever comes first, the token or the end of the wait.
struct PushTokenWait {
  bool used = false;
  std::function<void(const engine::Secret&)> use;
  void Use(const engine::Secret& token) {
    if (used) return;
    used = true;
    use(token);
  }
};

engine::Sequence CoPushTokenDeadline(std::shared_ptr<PushTokenWait> wait, float seconds) {
  co_await engine::real_seconds(seconds);
  wait->Use(engine::Secret());
}

}  // namespace

void DravManager::GetPushToken(std::function<void(const engine::Secret&)> use) {
  if (!use) return;
  if (!DravSDKProcesser::FbPushToken.empty()) {
    use(DravSDKProcesser::FbPushToken);
    return;
  }
  DravSDKProcesser* p = DravSDKProcesser::Existing();
  engine::World* w = engine::World::current();
  if (!p || !w) {
    use(engine::Secret());
    return;
  }
  auto wait = std::make_shared<PushTokenWait>();
  wait->use = std::move(use);
  engine::services::Op<engine::Secret> op = p->GetPushToken();
  if (op->done()) {
    wait->Use(op->ok() ? op->value() : engine::Secret());
    return;
  }
  engine::SequenceHandle deadline =
      p->start(CoPushTokenDeadline(wait, kPushTokenWait), "CoPushTokenDeadline");
  op->on_done([wait, deadline](const engine::services::AsyncOp<engine::Secret>& done) mutable {
    deadline.stop();
    wait->Use(done.ok() ? done.value() : engine::Secret());
  });
}

// ---- Linking, unlinking, logout ------------------------------------------------------------

namespace {

// The fixed texts of the hidden support action (not localization keys).
constexpr const char* kGuestIdTitle = "게스트ID 알림";
constexpr const char* kDetachTitle = "연동해제 알림";
constexpr const char* kDetachDone = "정상적으로 계정 연동이 해제되었습니다.\r\n게스트ID:";
constexpr const char* kAskShowGuestId = "게스트ID를 표시하시겠습니까?";
constexpr const char* kAskDetach = "계정 연동을 해제하시겠습니까?";

void InfoBox(std::string title, std::string message) {
  DravUi::Current().ShowMessageBox(DravUi::ELayerType::Front, nullptr, false, false,
                                   {std::move(title), std::move(message)});
}

}  // namespace

void DravManager::LinkPlatform(DravLoginType eType) {
  if (IsLinkPlatform(eType)) return;
  DravUi::Current().ShowLoading(true, true);
  dravLoginType = eType;
  DravSDKProcesser* p = sdk();
  if (!p) return;
  signInAsked = true;
  p->LinkPlatform(eType, Bound(&DravManager::OnCallbackSuccessLinkPlatform),
                  Bound(&DravManager::OnCallbackFailLinkPlatform));
}

bool DravManager::IsLinkPlatform(DravLoginType eType) const {
  for (DravLoginType t : GetLinkPlatform()) {
    if (t == eType) return true;
  }
  return false;
}

std::vector<DravManager::DravLoginType> DravManager::GetLinkPlatform() const {
  DravSDKProcesser* p = DravSDKProcesser::Existing();
  return p ? p->GetLinkPlatformList() : std::vector<DravLoginType>{};
}

std::map<DravManager::DravLoginType, std::string> DravManager::GetLinkEmail() const {
  DravSDKProcesser* p = DravSDKProcesser::Existing();
  return p ? p->GetLinkEmail() : std::map<DravLoginType, std::string>{};
}

std::string DravManager::GetMail(DravLoginType eType) const {
  const std::map<DravLoginType, std::string> mails = GetLinkEmail();
  auto found = mails.find(eType);
  return found == mails.end() ? std::string() : found->second;
}

void DravManager::OnCallbackSuccessLinkPlatform(const DravSDKProcesser::FirebaseUser&) {
  signInAsked = false;
  // With more than one provider the server knows this sign-in account already.
  if (GetLinkPlatform().size() > 1) {
    OnCallbackSuccessAttachProtocol();
    return;
  }
  DravSDKProcesser* p = sdk();
  if (!p) return;
  p->GetAuthToken(true, Bound(&DravManager::OnCallbackSuccessLinkToken),
                  Bound(&DravManager::OnCallbackFailLinkPlatform));
}

void DravManager::OnCallbackSuccessLinkToken(const engine::Secret& token) {
  NetworkManager::Instance()->Send_AccountAttach(
      true,
      ServerProtocol::ReqAccountAttach(AccountManager::Instance()->UserToken(), token.reveal()),
      [asker = Asker()](Shared<ServerProtocol::ResAccountAttach>) {
        if (DravManager* m = asker.get()) m->OnCallbackSuccessAttachProtocol();
      },
      // The refusal's code and text are not read: every refusal means the provider account
      // belongs to another game account.
      [asker = Asker()](int32_t, std::optional<std::string>) {
        if (DravManager* m = asker.get()) m->OnCallbackFailAttachProtocol();
      });
}

void DravManager::OnCallbackSuccessAttachProtocol() {
  SetCurrentLoginType(dravLoginType);
  DravUi::Current().ShowToastMessage("ui_localize_success_register_account", 1.0f);
  OnRefreshEvent.raise();
  DravUi::Current().ShowLoading(false, true);
  SetCrashlyticsLog(CrashlyticsString::Conversion);
}

void DravManager::OnCallbackFailAttachProtocol() {
  if (DravSDKProcesser* p = sdk()) p->Logout(nullptr);
  DravUi::Current().ShowToastMessage("ui_localize_already_register_account", 1.0f);
  OnRefreshEvent.raise();
  DravUi::Current().ShowLoading(false, true);
}

void DravManager::Logout() {
  NetworkManager::Instance()->Send_AccountLogout(
      true, ServerProtocol::ReqAccountLogout(),
      [asker = Asker()](Shared<ServerProtocol::ResAccountLogout>) {
        if (DravManager* m = asker.get()) m->OnCallbackLogoutProtocol();
      });
}

void DravManager::OnCallbackLogoutProtocol() {
  // The processer's sign-out skips its finish callback before the SDK has started; the session
  // has ended at the server all the same, so the client goes on as signed out.
  DravSDKProcesser* p = sdk();
  if (p && DravSDKProcesser::IsInitialized()) {
    p->Logout(Bound(&DravManager::OnCallbackLogoutSuccess));
  } else {
    if (p) p->Logout(nullptr);
    OnCallbackLogoutSuccess();
  }
  SetLanguagePush(false, DataStorage::Option_Game::LanguageCode());
  SetCrashlyticsLog(CrashlyticsString::Logout);
}

void DravManager::OnCallbackLogoutSuccess() {
  SetCurrentLoginType(DravLoginType::None);
  GameRestart::Request();
}

void DravManager::TryDetach() {
  // The guest id is the guest account's only credential: it is shown, never logged.
  const bool guest = GetCurrentLoginType() == DravLoginType::Guest;
  DravUi::Current().ShowMessageBox(
      DravUi::ELayerType::Front,
      [guest, asker = Asker()](bool yes) {
        if (!yes) return;
        const engine::Secret guestId = GameServer::GuestID();
        if (guest) {
          InfoBox(kGuestIdTitle, guestId.reveal());
          return;
        }
        NetworkManager::Instance()->Send_AccountDetach(
            true,
            ServerProtocol::ReqAccountDetach(AccountManager::Instance()->UserToken(),
                                             guestId.reveal()),
            [asker, guestId](Shared<ServerProtocol::ResAccountDetach>) {
              if (DravManager* m = asker.get()) m->SetCurrentLoginType(DravLoginType::Guest);
              InfoBox(kDetachTitle, kDetachDone + guestId.reveal());
            });
      },
      true, true, {guest ? kGuestIdTitle : kDetachTitle, guest ? kAskShowGuestId : kAskDetach});
}
