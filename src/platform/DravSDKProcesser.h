#pragma once
// The layer between the game and the publisher's outside services (engine::services): the
// sign-in service with the Google, Facebook and Apple providers, push messaging, analytics and
// crash reports. One scene object for the whole run, kept in the persistent scene.
//
// Every operation answers through a success callback and a failure callback that receives a
// DravProcessError; nothing is thrown to callers. Every answer of a service arrives on the frame
// thread, in a later frame's I/O phase.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/base/secret.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/services/services.h"
#include "model/DefineDravSDK.h"

namespace DRAVSDK {

// The settings asset of the SDK layer.
struct DravSDKSettings {
  // The web client id handed to Google sign-in.
  std::string googleClientID;
};

class DravSDKProcesser : public engine::Component {
 public:
  using DravLoginType = DefineDravSDK::DravLoginType;
  using DravProcessError = DefineDravSDK::DravProcessError;
  using FirebaseUser = engine::services::AuthUser;
  using UserCallback = std::function<void(const FirebaseUser&)>;
  using FailCallback = std::function<void(DravProcessError)>;
  using FinishCallback = std::function<void()>;

  // How long the start-up waits for the sign-in service before its box, in unscaled seconds.
  static constexpr float kInitializeTimeout = 15.0f;
  // The asset template of the processer's object.
  static constexpr const char* kTemplate = "DravSDK/Prefabs/DravSDKProcesser";

  // ---- Creation and start-up ----
  // The instance, created on first use from its template (a bare object when none is registered).
  static DravSDKProcesser* Instance();
  // The instance if one exists; never creates it.
  static DravSDKProcesser* Existing();
  static bool IsInitialized() { return isInitialized; }
  static void IsInitialized(bool value) { isInitialized = value; }
  // Runs the start-up sequence on the instance; a second call after a finished start-up calls
  // neither callback.
  static void Initialize(FinishCallback onSuccess, FailCallback onFail);
  // Forgets the instance and the static state, as a new run of the application starts (tests).
  static void ResetStatics();

  // ---- Login, link, logout: dispatched by name ----
  bool AutoLogin(UserCallback onSuccess);
  void Login(DravLoginType type, UserCallback onSuccess, FailCallback onFail);
  void LinkPlatform(DravLoginType type, UserCallback onSuccess, FailCallback onFail);
  void Logout(DravLoginType type, FinishCallback onFinish);
  void Logout(FinishCallback onFinish);
  void AuthSignOut(FinishCallback onSuccess);
  void GetAuthToken(bool bRefresh, std::function<void(const engine::Secret&)> onSuccess,
                    FailCallback onFail);

  // ---- The signed-in user ----
  bool IsLoggined() const;
  bool IsGuest() const;
  std::optional<FirebaseUser> FbUser() const;
  bool IsLinkPlatform(const std::string& providerId) const;
  bool IsLinkPlatformVerifyEMail(const std::string& providerId, const std::string& email) const;
  std::vector<DravLoginType> GetLinkPlatformList() const;
  std::map<DravLoginType, std::string> GetLinkEmail() const;
  static DravLoginType GetReturnProviderLoginType(const std::string& providerId);

  const DravSDKSettings& Settings() const { return settings; }
  std::string WebClientID() const { return settings.googleClientID; }
  bool IsGoogleLoggined() const { return googleUser.has_value(); }
  bool IsFacebookInitialized() const;
  bool IsFacebookLoggined() const;
  bool IsInitializedApple() const { return apple != nullptr; }

  bool IsLastedLink() const { return isLastedLink; }
  void IsLastedLink(bool value) { isLastedLink = value; }
  bool IsLastedLogin() const { return !isLastedLink; }

  // ---- Push (token and topics) ----
  bool IsInitializePush() const { return isInitializedPush; }
  void GetPushToken(std::function<void(const engine::Secret&)> onSuccess,
                    FailCallback onError = nullptr);
  engine::services::Op<engine::Secret> GetPushToken();
  engine::services::Op<engine::Secret> GetPushNewToken();
  engine::services::Op<engine::services::Done> SubscribeTopic(bool subscribe, std::string topic);
  void OnTokenReceived(const engine::Secret& token);
  void OnMessageReceived(const engine::services::PushMessage& message);

  // ---- Analytics and crash reports ----
  void EventLog(const std::string& key, const std::string& value);
  void SetCrashlyticsLog(const std::string& text);
  void SetCrashlyticsKey(const std::string& key, const std::string& value);
  void SetCrashlytics();

  // The Apple nonce before hashing: 32 distinct characters of the nonce alphabet drawn without
  // bias from the secure source; an error without one.
  static engine::Result<std::string> MakeRawNonce();
  // Lower-case hexadecimal SHA-256 of the text's bytes.
  static std::string GenerateNonce(const std::string& text);
  // The 64 characters of the nonce: digits, capitals without W, small letters, "-", "." and "_".
  static const std::string& NonceAlphabet();

  // ---- Fields ----
  static inline bool isInitialized = false;
  static inline engine::Secret FbPushToken;
  bool isInitializedPush = false;
  // Raised before each sign-in or link request to the sign-in service.
  engine::Signal<> OnRequestFirebaseAuthEvent;
  FinishCallback OnFirebaseInitSuccessEvent;
  FailCallback OnFirebaseInitFailEvent;
  std::optional<engine::services::GoogleAccount> googleUser;
  // Sign in with Apple; null where the platform does not offer it.
  engine::services::AppleSignIn* apple = nullptr;
  DravSDKSettings settings;

  // The sign-in steps the dispatch reaches, public for the tests of each provider's outcomes.
  void LoginGuest(UserCallback onSuccess, FailCallback onFail);
  void LoginGoogle(UserCallback onSuccess, FailCallback onFail);
  void LoginFacebook(UserCallback onSuccess, FailCallback onFail);
  void LoginApple(UserCallback onSuccess, FailCallback onFail);
  void LinkGoogle(UserCallback onSuccess, FailCallback onFail);
  void LinkFacebook(UserCallback onSuccess, FailCallback onFail);
  void LinkApple(UserCallback onSuccess, FailCallback onFail);
  void LogoutGuest(FinishCallback onFinish);
  void LogoutGoogle(FinishCallback onFinish);
  void LogoutFacebook(FinishCallback onFinish);
  void LogoutApple(FinishCallback onFinish);
  void GoogleSignOut();

 protected:
  void on_create() override;
  void on_destroy() override;

 private:
  engine::Sequence CoInitialize(FinishCallback onSuccess, FailCallback onFail);
  void InitFirebase(FinishCallback onSuccess, FailCallback onFail);
  void InitPlatform();
  void InitGoogleSign();
  void InitFacebookSign();
  void InitGuestSign() {}
  void InitAppleSign() {}

  void RequestAnonymous(UserCallback onSuccess, FailCallback onFail);
  void RequestPlatformLogin(engine::services::Credential credential, UserCallback onSuccess,
                            FailCallback onFail);
  void RequestLinkPlatform(engine::services::Credential credential, UserCallback onSuccess,
                           FailCallback onFail, FinishCallback onException);
  void OnAppleLoginCallback(bool isLogin, const engine::services::AppleAnswer& answer,
                            const std::string& rawNonce, UserCallback onSuccess,
                            FailCallback onFail);
  void StartApple(bool isLogin, UserCallback onSuccess, FailCallback onFail);
  // The failure watcher: false for a step that ended well; for a faulted one, onFail(error)
  // (when given) and true.
  static bool TaskException(const engine::Result<void>& step, const FailCallback& onFail,
                            DravProcessError error);
  static engine::services::Credential GoogleCredential(
      const engine::services::GoogleAccount& account);
  static engine::services::Credential FacebookCredential(const engine::Secret& token);

  engine::services::Services* Svc() const;
  bool HasSignIn(const FailCallback& onFail) const;

  static inline engine::Ref<DravSDKProcesser> instance;
  bool isLastedLink = false;
  engine::Connection tokenConnection;
  engine::Connection messageConnection;
};

}  // namespace DRAVSDK
