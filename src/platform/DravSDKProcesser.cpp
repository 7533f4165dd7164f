/*
 * Runs the third-party services behind the login: it starts them, dispatches sign-in, link and
 * logout to the chosen provider, and hands out ID and push tokens. One persistent component does
 * the work, created on first demand, while the start-up flag and the push token are kept in
 * statics that ResetStatics clears. CoInitialize has to succeed first: until then logins and links
 * fail, and logouts and analytics events do nothing. Questions about the user are answered from
 * the sign-in service's current user each time, so no copy can go stale. Service callbacks that
 * need the processer hold an engine::Ref and end quietly when it is gone.
 */
#include "platform/DravSDKProcesser.h"

#include <algorithm>
#include <utility>

#include "account/AccountManager.h"
#include "core/GameRestart.h"
#include "core/TimeManager.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/io/crypto.h"
#include "platform/DravUi.h"

namespace DRAVSDK {

using DefineDravSDK::DravLoginType;
using DefineDravSDK::DravProcessError;
using engine::services::AuthUser;
using engine::services::Credential;
using engine::services::Done;
using engine::services::Op;

namespace {

// Wraps a value known already in a finished operation, so that callers wait or attach a callback
// the same way whether or not a service was asked.
template <class T>
Op<T> Completed(T value) {
  Op<T> op = engine::services::make_op<T>();
  op->succeed(std::move(value));
  return op;
}

template <class T>
Op<T> Failed(std::string message) {
  Op<T> op = engine::services::make_op<T>();
  op->fail(engine::Error(std::move(message)));
  return op;
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------

DravSDKProcesser* DravSDKProcesser::Existing() { return instance.get(); }

// Returns the processer, creating it on first use: from the template when one is registered, else
// as a bare object that gets the component added. Without a current world nothing can be created
// and the result is null, so callers must check it. The object is marked persistent so that it
// outlives a scene change.
DravSDKProcesser* DravSDKProcesser::Instance() {
  if (DravSDKProcesser* p = instance.get()) return p;
  engine::World* world = engine::World::current();
  if (!world) return nullptr;
  engine::SceneObject* obj = nullptr;
  if (engine::TemplateRegistry::has(kTemplate)) obj = engine::instantiate(kTemplate, nullptr);
  if (!obj) obj = world->create_object("DravSDKProcesser");
  obj->set_name("DravSDKProcesser");
  auto* p = obj->get_component<DravSDKProcesser>();
  if (!p) p = obj->add_component<DravSDKProcesser>();
  instance = p;
  world->mark_persistent(obj);
  return p;
}

// Clears the class-wide state only; it does not destroy a processer that still exists. With the
// token emptied, topic requests are held back until a new token is announced.
void DravSDKProcesser::ResetStatics() {
  instance.reset();
  isInitialized = false;
  FbPushToken = engine::Secret();
}

void DravSDKProcesser::on_create() {
  // The first processer is the one; any later copy removes its own object.
  if (DravSDKProcesser* p = instance.get(); p && p != this) {
    engine::destroy(&object());
    return;
  }
  instance = this;
  if (auto* s = Svc()) apple = s->apple;
}

void DravSDKProcesser::on_destroy() {
  // Assigning empty connections drops the push service's hold on this object, so that no token or
  // message is delivered to it any more.
  tokenConnection = {};
  messageConnection = {};
}

engine::services::Services* DravSDKProcesser::Svc() const { return engine::services::current(); }

// ---- Start-up ------------------------------------------------------------------------------

void DravSDKProcesser::Initialize(FinishCallback onSuccess, FailCallback onFail) {
  if (DravSDKProcesser* p = Instance()) {
    p->start(p->CoInitialize(std::move(onSuccess), std::move(onFail)), "CoInitialize");
  }
}

engine::Sequence DravSDKProcesser::CoInitialize(FinishCallback onSuccess, FailCallback onFail) {
  // When the services run already, the sequence ends without calling onSuccess. A caller has to
  // read the start-up flag itself in that case.
  if (isInitialized) co_return;
  // The inner wait ends either with the flag set or with the time used up, and the second case
  // leaves the sequence, so the body is run once.
  while (!isInitialized) {
    InitFirebase(
        [this] {
          isInitialized = true;
          if (auto* s = Svc(); s && s->push) s->push->request_permission();
        },
        [onFail](DravProcessError error) {
          // The flag is static, so this callback needs no pointer to the processer. The caller
          // hears of the failure at once, while the wait below goes on to its time-out.
          isInitialized = false;
          if (onFail) onFail(error);
        });
    // A failure report does not end the wait: only success or the time-out does. Unscaled
    // time, so that a paused game still times out.
    float waitTime = 0.0f;
    while (!isInitialized && waitTime < kInitializeTimeout) {
      co_await engine::next_frame();
      if (engine::World* w = engine::World::current()) waitTime += w->time().unscaled_delta();
    }
    // The box's answer is ignored: whichever it is, a restart is requested. onSuccess does not run
    // on this path.
    if (waitTime >= kInitializeTimeout) {
      DravUi::Current().ShowMessageBox(
          GuiManager::ELayerType::MostFront, [](bool) { GameRestart::Request(); }, false, false,
          {"ui_localize_server_error_title", "Fail Initialize SDK Service"});
      co_return;
    }
    // Done before onSuccess, so that a login started from that callback finds Google configured
    // and the Facebook start-up at least requested.
    InitPlatform();
  }
  if (onSuccess) onSuccess();
}

void DravSDKProcesser::InitFirebase(FinishCallback onSuccess, FailCallback onFail) {
  // Kept in members because the answer may come much later, after the dependency check and a user
  // reload. A second call replaces the callbacks of the first.
  OnFirebaseInitSuccessEvent = std::move(onSuccess);
  OnFirebaseInitFailEvent = std::move(onFail);
  engine::services::Services* s = Svc();
  if (!s || !s->sign_in) {
    // Without a sign-in service the failure is reported before this method returns, so the caller
    // must be ready for its callback at once.
    if (OnFirebaseInitFailEvent) OnFirebaseInitFailEvent(DravProcessError::ERROR_FIREBASEAPP);
    return;
  }
  engine::Ref<DravSDKProcesser> self(this);
  s->sign_in->check_dependencies()->on_done([self](const engine::services::AsyncOp<Done>& op) {
    DravSDKProcesser* p = self.get();
    if (!p) return;
    if (!op.ok()) {
      if (p->OnFirebaseInitFailEvent)
        p->OnFirebaseInitFailEvent(DravProcessError::ERROR_FIREBASEAPP);
      return;
    }
    engine::services::Services* s = p->Svc();
    // Analytics knows the player by the device's identifier, not by the game account, which need
    // not exist at this point.
    if (s->analytics && s->device) s->analytics->set_user_id(s->device->unique_identifier());
    if (s->push) {
      // Both handlers are connected before registration is switched on below; in the other order a
      // token announced at once could be missed.
      p->tokenConnection = s->push->token_received.add([self](const engine::Secret& token) {
        if (DravSDKProcesser* q = self.get()) q->OnTokenReceived(token);
      });
      p->messageConnection =
          s->push->message_received.add([self](const engine::services::PushMessage& m) {
            if (DravSDKProcesser* q = self.get()) q->OnMessageReceived(m);
          });
      s->push->set_token_registration_on_init(true);
      s->push->request_permission();  // its outcome is not needed
      // Marks push as ready once the fetch ends, whether it gave a token or failed. The fetched
      // token is not stored here, so topic requests still wait for an announced one.
      p->GetPushToken()->on_done([self](const engine::services::AsyncOp<engine::Secret>&) {
        if (DravSDKProcesser* q = self.get()) q->isInitializedPush = true;
      });
    }
    // A remembered user is refreshed before success is reported. The outcome of the reload is not
    // checked, so a failed one, for example while offline, does not hold up the start.
    if (p->IsLoggined()) {
      s->sign_in->reload_user()->on_done([self](const engine::services::AsyncOp<Done>&) {
        DravSDKProcesser* q = self.get();
        if (q && q->OnFirebaseInitSuccessEvent) q->OnFirebaseInitSuccessEvent();
      });
    } else if (p->OnFirebaseInitSuccessEvent) {
      p->OnFirebaseInitSuccessEvent();
    }
  });
}

void DravSDKProcesser::InitPlatform() {
  InitGoogleSign();
  InitFacebookSign();
}

void DravSDKProcesser::InitGoogleSign() {
  engine::services::Services* s = Svc();
  if (!s || !s->google) return;
  engine::services::GoogleConfig c;
  c.web_client_id = settings.googleClientID;
  c.request_auth_code = true;
  c.request_email = true;
  c.request_id_token = true;
  c.request_profile = true;
  c.use_game_signin = false;
  c.force_token_refresh = false;
  c.hide_popups = false;
  s->google->configure(std::move(c));
}

void DravSDKProcesser::InitFacebookSign() {
  engine::services::Services* s = Svc();
  if (!s || !s->facebook) return;
  // The Facebook SDK may have been started earlier. Then only the activation is reported and init
  // is not run again.
  if (s->facebook->initialized()) {
    s->facebook->activate_app();
    return;
  }
  // The game is paused while the SDK's screens hide it.
  auto visibility = [](bool gameShown) {
    // Scale 0 stops scaled game time while an SDK screen covers the game, and 1 lets it run again.
    // Whatever scale was set before is not restored.
    TimeManager::Instance()->SetTimeScale(gameShown ? 1.0f : 0.0f);
  };
  s->facebook->init(visibility)->on_done([](const engine::services::AsyncOp<Done>& op) {
    // The services are looked up again because the answer comes later and they may have changed or
    // gone since the request.
    engine::services::Services* s = engine::services::current();
    if (op.ok() && s && s->facebook && s->facebook->initialized()) s->facebook->activate_app();
  });
}

// ---- Dispatch ------------------------------------------------------------------------------

namespace {

using SignStep = void (DravSDKProcesser::*)(DravSDKProcesser::UserCallback,
                                            DravSDKProcesser::FailCallback);
using LogoutStep = void (DravSDKProcesser::*)(DravSDKProcesser::FinishCallback);

// The per-provider operations by name: "Login", "Link" or "Logout" + the provider's name. A
// name missing here (LoginNone, LinkEnd, ...) has no operation.
const std::map<std::string, SignStep>& SignSteps() {
  // The keys must match the enumerator names exactly, since Login and LinkPlatform build them from
  // the type: Google becomes "LoginGoogle". A new provider needs its entries here and in
  // LogoutSteps.
  static const std::map<std::string, SignStep> steps = {
      {"LoginGuest", &DravSDKProcesser::LoginGuest},
      {"LoginGoogle", &DravSDKProcesser::LoginGoogle},
      {"LoginFacebook", &DravSDKProcesser::LoginFacebook},
      {"LoginApple", &DravSDKProcesser::LoginApple},
      {"LinkGoogle", &DravSDKProcesser::LinkGoogle},
      {"LinkFacebook", &DravSDKProcesser::LinkFacebook},
      {"LinkApple", &DravSDKProcesser::LinkApple},
  };
  return steps;
}

const std::map<std::string, LogoutStep>& LogoutSteps() {
  static const std::map<std::string, LogoutStep> steps = {
      {"LogoutGuest", &DravSDKProcesser::LogoutGuest},
      {"LogoutGoogle", &DravSDKProcesser::LogoutGoogle},
      {"LogoutFacebook", &DravSDKProcesser::LogoutFacebook},
      {"LogoutApple", &DravSDKProcesser::LogoutApple},
  };
  return steps;
}

}  // namespace

// Uses the user the sign-in service still remembers, without any request. On true, onSuccess has
// already run before the return; on false nothing was called and the caller has to start a login
// itself.
bool DravSDKProcesser::AutoLogin(UserCallback onSuccess) {
  std::optional<AuthUser> user = FbUser();
  if (!user || user->user_id.empty()) return false;
  if (onSuccess) onSuccess(*user);
  return true;
}

void DravSDKProcesser::Login(DravLoginType type, UserCallback onSuccess, FailCallback onFail) {
  if (!isInitialized) {
    if (onFail) onFail(DravProcessError::ERROR_SDKINITIALIZE);
    return;
  }
  const auto& steps = SignSteps();
  // A type without an entry calls neither callback, so a caller waiting for an outcome would hear
  // nothing.
  if (auto it = steps.find("Login" + engine::enum_name(type)); it != steps.end()) {
    (this->*(it->second))(std::move(onSuccess), std::move(onFail));
  }
}

void DravSDKProcesser::LinkPlatform(DravLoginType type, UserCallback onSuccess,
                                    FailCallback onFail) {
  if (!isInitialized) {
    if (onFail) onFail(DravProcessError::ERROR_SDKINITIALIZE);
    return;
  }
  // Turned down by name here, since neither has a link step and the lookup below would end without
  // any answer.
  if (type == DravLoginType::None || type == DravLoginType::Guest) {
    if (onFail) onFail(DravProcessError::ERROR_LINKPLATFORM);
    return;
  }
  const auto& steps = SignSteps();
  if (auto it = steps.find("Link" + engine::enum_name(type)); it != steps.end()) {
    (this->*(it->second))(std::move(onSuccess), std::move(onFail));
  }
}

void DravSDKProcesser::Logout(DravLoginType type, FinishCallback onFinish) {
  // Before start-up succeeded, onFinish is not called either, so a caller must not rely on it at
  // that stage.
  if (!isInitialized) return;
  const auto& steps = LogoutSteps();
  if (auto it = steps.find("Logout" + engine::enum_name(type)); it != steps.end()) {
    (this->*(it->second))(std::move(onFinish));
  }
}

void DravSDKProcesser::Logout(FinishCallback onFinish) {
  if (!isInitialized) return;
  // Goes through the providers whichever one the player used. The single steps get no callback, so
  // onFinish runs once, after the last of them.
  for (DravLoginType t : {DravLoginType::Guest, DravLoginType::Google, DravLoginType::Facebook,
                          DravLoginType::Apple}) {
    Logout(t, nullptr);
  }
  if (onFinish) onFinish();
}

// None of the logouts signs out of the sign-in service: its user stays signed in.
void DravSDKProcesser::LogoutGuest(FinishCallback onFinish) {
  if (onFinish) onFinish();
}

void DravSDKProcesser::LogoutGoogle(FinishCallback onFinish) {
  GoogleSignOut();
  if (onFinish) onFinish();
}

void DravSDKProcesser::LogoutFacebook(FinishCallback onFinish) {
  if (auto* s = Svc(); s && s->facebook && s->facebook->initialized()) s->facebook->log_out();
  if (onFinish) onFinish();
}

void DravSDKProcesser::LogoutApple(FinishCallback onFinish) {
  if (onFinish) onFinish();
}

void DravSDKProcesser::GoogleSignOut() {
  if (auto* s = Svc(); s && s->google) {
    s->google->sign_out();
    s->google->disconnect();
  }
  // Forgotten even when there is no Google service, so that no later step works with the former
  // user.
  googleUser.reset();
}

void DravSDKProcesser::AuthSignOut(FinishCallback onSuccess) {
  if (onSuccess) onSuccess();
}

void DravSDKProcesser::GetAuthToken(bool bRefresh,
                                    std::function<void(const engine::Secret&)> onSuccess,
                                    FailCallback onFail) {
  if (!IsLoggined()) {
    if (onFail) onFail(DravProcessError::ERROR_NOTLOGIN);
    return;
  }
  // IsLoggined above is true only when the services and the sign-in service exist, which is why
  // neither pointer is tested again. bRefresh is passed on to ask for a fresh token instead of one
  // held already.
  Svc()->sign_in->id_token(bRefresh)->on_done(
      [onSuccess, onFail](const engine::services::AsyncOp<engine::Secret>& op) {
        if (op.ok()) {
          if (onSuccess) onSuccess(op.value());
        } else if (onFail) {
          onFail(DravProcessError::ERROR_GETTOKEN);
        }
      });
}

// ---- The signed-in user --------------------------------------------------------------------

std::optional<AuthUser> DravSDKProcesser::FbUser() const {
  engine::services::Services* s = Svc();
  // No service and no signed-in user look the same to callers: both give an empty result.
  if (!s || !s->sign_in) return std::nullopt;
  return s->sign_in->current_user();
}

bool DravSDKProcesser::IsLoggined() const {
  std::optional<AuthUser> u = FbUser();
  return u && !u->user_id.empty();
}

bool DravSDKProcesser::IsGuest() const {
  std::optional<AuthUser> u = FbUser();
  // Having no user at all counts as a guest too. Ask IsLoggined to tell whether anyone is signed
  // in.
  return !u || u->anonymous;
}

bool DravSDKProcesser::IsLinkPlatform(const std::string& providerId) const {
  std::optional<AuthUser> u = FbUser();
  if (!u) return false;
  return std::any_of(u->providers.begin(), u->providers.end(),
                     [&](const auto& p) { return p.provider_id == providerId; });
}

bool DravSDKProcesser::IsLinkPlatformVerifyEMail(const std::string& providerId,
                                                 const std::string& email) const {
  std::optional<AuthUser> u = FbUser();
  if (!u) return false;
  for (const auto& p : u->providers) {
    // The first entry of that provider decides; with a different e-mail the answer is false
    // without looking further.
    if (p.provider_id == providerId) return p.email == email;
  }
  return false;
}

std::vector<DravLoginType> DravSDKProcesser::GetLinkPlatformList() const {
  std::vector<DravLoginType> out;
  std::optional<AuthUser> u = FbUser();
  if (!u) return out;
  // Keeps the service's order and adds None for a provider id this class does not know, so a
  // caller may have to skip that entry.
  for (const auto& p : u->providers) out.push_back(GetReturnProviderLoginType(p.provider_id));
  return out;
}

std::map<DravLoginType, std::string> DravSDKProcesser::GetLinkEmail() const {
  std::map<DravLoginType, std::string> out;
  std::optional<AuthUser> u = FbUser();
  if (!u) return out;
  // Unknown providers share the key None, where the last e-mail replaces the earlier ones.
  for (const auto& p : u->providers) out[GetReturnProviderLoginType(p.provider_id)] = p.email;
  return out;
}

DravLoginType DravSDKProcesser::GetReturnProviderLoginType(const std::string& providerId) {
  if (providerId == DefineDravSDK::Google) return DravLoginType::Google;
  if (providerId == DefineDravSDK::Facebook) return DravLoginType::Facebook;
  if (providerId == DefineDravSDK::Apple) return DravLoginType::Apple;
  return DravLoginType::None;
}

bool DravSDKProcesser::IsFacebookInitialized() const {
  engine::services::Services* s = Svc();
  return s && s->facebook && s->facebook->initialized();
}

bool DravSDKProcesser::IsFacebookLoggined() const {
  engine::services::Services* s = Svc();
  return s && s->facebook && s->facebook->logged_in();
}

// ---- Push ----------------------------------------------------------------------------------

void DravSDKProcesser::OnTokenReceived(const engine::Secret& token) {
  // Together these two lines open the way for SubscribeTopic, which needs both the flag and a
  // token. A later announcement replaces the token held.
  isInitializedPush = true;
  FbPushToken = token;
}

void DravSDKProcesser::OnMessageReceived(const engine::services::PushMessage&) {}

void DravSDKProcesser::GetPushToken(std::function<void(const engine::Secret&)> onSuccess,
                                    FailCallback onError) {
  // With a token held, onSuccess runs before this method returns; otherwise it runs when the
  // service answers. Callers must cope with both.
  if (!FbPushToken.empty()) {
    if (onSuccess) onSuccess(FbPushToken);
    return;
  }
  engine::services::Services* s = Svc();
  if (!s || !s->push) {
    if (onError) onError(DravProcessError::ERORR_PUSHTOKEN);
    return;
  }
  // The fetched token is not kept: only an announced one is.
  s->push->get_token()->on_done(
      [onSuccess, onError](const engine::services::AsyncOp<engine::Secret>& op) {
        if (op.ok()) {
          if (onSuccess) onSuccess(op.value());
        } else if (onError) {
          onError(DravProcessError::ERORR_PUSHTOKEN);
        }
      });
}

Op<engine::Secret> DravSDKProcesser::GetPushToken() {
  if (!FbPushToken.empty()) return Completed(FbPushToken);
  engine::services::Services* s = Svc();
  if (!s || !s->push) return Failed<engine::Secret>("no push service");
  return s->push->get_token();
}

Op<engine::Secret> DravSDKProcesser::GetPushNewToken() {
  // Before push is ready there is nothing to renew. The result is then a success with an empty
  // token, which the caller must tell from a real one.
  if (!isInitializedPush) return Completed(engine::Secret());
  // Emptied first, because GetPushToken below returns a held token without asking the service and
  // would hand back the old one. Until a new token is announced, SubscribeTopic sends nothing.
  FbPushToken = engine::Secret();
  engine::services::Services* s = Svc();
  if (!s || !s->push) return Completed(engine::Secret());
  Op<engine::Secret> result = engine::services::make_op<engine::Secret>();
  engine::Ref<DravSDKProcesser> self(this);
  // The outcome of the deletion is ignored and a token is fetched either way. The result operation
  // is finished on each branch, also when the processer is gone, so that whoever waits for it is
  // not left hanging.
  s->push->delete_token()->on_done([self, result](const engine::services::AsyncOp<Done>&) {
    DravSDKProcesser* p = self.get();
    if (!p) {
      result->fail(engine::Error("the processer is gone"));
      return;
    }
    p->GetPushToken()->on_done([result](const engine::services::AsyncOp<engine::Secret>& op) {
      if (op.ok())
        result->succeed(op.value());
      else
        result->fail(op.error());
    });
  });
  return result;
}

// A request that is held back reports success, not failure. For the manager's push sequences such
// a step counts as done, so they go on to store the player's choice.
Op<Done> DravSDKProcesser::SubscribeTopic(bool subscribe, std::string topic) {
  // Nothing goes out before a token was announced.
  if (!isInitializedPush || FbPushToken.empty() || topic.empty()) return Completed(Done{});
  engine::services::Services* s = Svc();
  if (!s || !s->push) return Completed(Done{});
  return subscribe ? s->push->subscribe(std::move(topic)) : s->push->unsubscribe(std::move(topic));
}

// ---- Analytics and crash reports -----------------------------------------------------------

void DravSDKProcesser::EventLog(const std::string& key, const std::string& value) {
  if (!isInitialized) return;
  engine::services::Services* s = Svc();
  if (!s || !s->analytics) return;
  // An empty value logs the bare event. Otherwise the value is sent as the parameter's name with
  // the number 1, so a product id appears as a parameter of its own.
  if (value.empty())
    s->analytics->log_event(key);
  else
    s->analytics->log_event(key, value, 1);
}

void DravSDKProcesser::SetCrashlyticsLog(const std::string& text) {
  engine::services::Services* s = Svc();
  // Depends on the player's reports being enabled, not on the start-up flag, so lines written
  // during start-up can be recorded too.
  if (s && s->crash_reports && s->crash_reports->collection_enabled()) s->crash_reports->log(text);
}

void DravSDKProcesser::SetCrashlyticsKey(const std::string& key, const std::string& value) {
  engine::services::Services* s = Svc();
  if (s && s->crash_reports && s->crash_reports->collection_enabled())
    s->crash_reports->set_custom_key(key, value);
}

// Copies the account's data as it is at the time of the call. Call it once the player is known,
// and again after a change of server or nickname, since the report does not follow the account by
// itself.
void DravSDKProcesser::SetCrashlytics() {
  engine::services::Services* s = Svc();
  if (!s || !s->crash_reports || !s->crash_reports->collection_enabled()) return;
  AccountManager* account = AccountManager::Instance();
  const std::string id = std::to_string(account->PlayerID());
  s->crash_reports->set_user_id(id);
  s->crash_reports->set_custom_key("AreaNumber", std::to_string(account->PlayerServer()));
  s->crash_reports->set_custom_key("PlayerID", id);
  s->crash_reports->set_custom_key("Nickname", account->NickName());
}

}  // namespace DRAVSDK
