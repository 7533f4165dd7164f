#pragma once
// The game's single door to the publisher layer. It owns the player's login: a guest login
// with the guest id kept on the device, or a provider login (Google, Facebook, Apple) signed in
// by the SDK processer, sent as the game server's Account/Login; it reads the reply's kind,
// remembers the provider on the device and tells the title the outcome through static events.
// It also starts the SDK when it is created (after a restart the SDK has started already, and
// the new manager takes its start-up state at once), keeps the push topics that follow the
// player's choices, and reports milestones to analytics and context to crash reports. Answers to
// a manager's requests go to that manager only: a released one's end silently.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/enum.h"
#include "engine/base/secret.h"
#include "engine/core/signal.h"
#include "model/DefineDravSDK.h"
#include "model/HEROGRADE.h"
#include "model/QuestGroupType.h"
#include "model/define/ServerEnums.h"
#include "platform/DravSDKProcesser.h"
#include "tables/rows/ClientConfigTables.h"

namespace ServerProtocol {
struct ReqAccountLogin;
struct ResAccountLogin;
}  // namespace ServerProtocol

class DravManager : public Singleton::Data::SingletonData<DravManager> {
 public:
  using DravLoginType = DRAVSDK::DefineDravSDK::DravLoginType;
  using DravProcessError = DRAVSDK::DefineDravSDK::DravProcessError;
  using DravEventLogType = DRAVSDK::DravEventLogType;
  using EventLogRow = TableData::TableData_Fbeventlog;

  // How long a login waits for a push token the SDK does not hold yet, in real seconds; then
  // the login goes out with an empty token.
  static constexpr float kPushTokenWait = 3.0f;

  // ---- Login (fields in declaration order) ----
  DravLoginType dravLoginType = DravLoginType::Guest;
  bool autoLogin = false;
  bool loginProtocol = false;
  bool requestAttach = false;

  static inline engine::Signal<> OnLoginSuccessEvent;
  static inline engine::Signal<> OnLoginStartEvent;
  static inline engine::Signal<> OnLoginFailEvent;
  static inline engine::Signal<> OnRefreshEvent;

  // Start-up waits for this before the first login: the SDK's start-up flag, or true in the
  // developer login mode, which needs no SDK.
  static bool IsInitialized();
  DRAVSDK::DravSDKProcesser* sdk() const { return DRAVSDK::DravSDKProcesser::Instance(); }

  void RequestLogin(DravLoginType eType, bool bAutoLogin, bool bCallLoginProtocol, bool bAttach);
  DravLoginType GetCurrentLoginType() const;
  void SetCurrentLoginType(DravLoginType type);
  void SendLoginProtocol(
      bool bLoading, ServerProtocol::ReqAccountLogin request,
      std::function<void(std::shared_ptr<ServerProtocol::ResAccountLogin>)> onReply,
      std::function<void(int32_t)> onFail);

  // Steps other parts of the login continue into.
  void OnCallbackSuccessLogin(const DRAVSDK::DravSDKProcesser::FirebaseUser& user);
  void OnCallbackSuccessLoginToken(const engine::Secret& token);
  void OnCallbackFailLogin(DravProcessError error);
  void ErrorMessage(DravProcessError error);
  void OnCallbackLoginSuccessProtocol(std::shared_ptr<ServerProtocol::ResAccountLogin> reply);
  void OnCallbackLoginFailProtocol(int32_t code);
  void InitializeCallback();
  void OnCallbackInitializeError(DravProcessError error);
  void HandlerRequestFirebaseAuth();

  // ---- Linking, unlinking, logout ----
  // A guest account links through RequestLogin(provider, false, false, true); an account tied to
  // a provider links one more here. Nothing happens for a provider linked already.
  void LinkPlatform(DravLoginType eType);
  bool IsLinkPlatform(DravLoginType eType) const;
  std::vector<DravLoginType> GetLinkPlatform() const;
  std::map<DravLoginType, std::string> GetLinkEmail() const;
  // The e-mail of the linked provider, or an empty text.
  std::string GetMail(DravLoginType eType) const;
  // Logs out at the server and of every provider, stores no provider and restarts the game.
  void Logout();
  // The hidden support action: after a yes/no question, shows the guest id of a guest account,
  // or unties a linked account from its provider (it becomes the guest account again).
  void TryDetach();

  void OnCallbackSuccessLinkPlatform(const DRAVSDK::DravSDKProcesser::FirebaseUser& user);
  // The refreshed ID token goes to Account/Attach.
  void OnCallbackSuccessLinkToken(const engine::Secret& token);
  void OnCallbackSuccessAttachProtocol();
  void OnCallbackFailAttachProtocol();
  void OnCallbackFailLinkPlatform(DravProcessError error);
  void OnCallbackLogoutProtocol();
  void OnCallbackLogoutSuccess();

  // The push token for a login request: the SDK's token when it holds one (at once), else the
  // token the SDK fetches, or an empty one when none comes within kPushTokenWait real seconds.
  // Never waits on the thread: `use` runs later.
  void GetPushToken(std::function<void(const engine::Secret&)> use);

  // ---- Push topics ----
  // onComplete runs once the topics changed and the choices were stored; onFailed instead when
  // a subscription step failed or the SDK is not running (the choices stored so far stay).
  void SetGenericPush(bool enable, bool night, std::function<void()> onComplete = nullptr,
                      std::function<void()> onFailed = nullptr);
  void SetAdvertisePush(bool enable, std::function<void()> onComplete = nullptr,
                        std::function<void()> onFailed = nullptr);
  void SetLanguagePush(bool enable, ZKShare::Define::LanguageCode code);
  std::pair<bool, std::string> GetPushString() const;
  std::pair<bool, std::string> GetNightPushString() const;
  std::pair<bool, std::string> GetAdPushString() const;
  void SetPushString(bool enable, const std::string& topic);
  void SetNightPushString(bool enable, const std::string& topic);
  void SetAdPushString(bool enable, const std::string& topic);
  // The zone topic of the device's UTC offset: NoDawn-000, NoDawn-P09, NoDawn-M-05.
  static std::string GetPushOffsetTimeToString();
  void InitializePushToken(const engine::Secret& token);

  // ---- Event logs and crash reports ----
  void CheckEventLog(DravEventLogType type, const std::string& typeValue,
                     const std::string& addValue);
  const std::vector<Shared<const EventLogRow>>& GetEventLog() const;
  const EventLogRow* GetEventLog(DravEventLogType type, const std::string& typeValue) const;
  void SetEventLog(const std::string& key, const std::string& value);
  void SetCrashlyticsLog(const std::string& text);
  void SetCrashlyticsKey(const std::string& key, const std::string& value);
  // Permission to track across apps: nothing to ask on this platform.
  void RequestAppTracking() {}

  void Log_ServerCheck(bool complete);
  void Log_AssetBundleDownload(bool complete);
  void Log_LoginCheck(DravLoginType type, bool complete);
  void Log_Terms();
  void Log_CreateNickname();
  void Log_FirstLobby();
  void Log_LoadDataComplete();
  void Log_Intro(bool complete);
  void Log_Stage(const std::string& stage, bool isStart);
  void Log_Cromyanon(int32_t floor, bool isStart);
  void Log_Labyrinth(int32_t floor, bool isStart);
  void Log_ArenaStart();
  void Log_ArenaResult(bool isVictory);
  void Log_PlayerLevel(int32_t level);
  void Log_GenericGacha(int32_t count);
  void Log_FriendGacha(int32_t count);
  void Log_PropertiesGacha(int32_t count);
  void Log_CharacterEvolution(HEROGRADE grade);
  void Log_FirstProduct(const std::string& productid);
  void Log_SecondProduct(const std::string& productid);
  void Log_ThirdProduct(const std::string& productid);
  void Log_BuyProduct(const std::string& productid);
  // The content-shop category's name is the detail.
  template <class Category>
  void Log_BuyItemGeneric(Category category) {
    CheckEventLog(DravEventLogType::BUYITEM, engine::enum_name(category), "");
  }
  void Log_AttendanceGuild();
  void Log_Day7Event(int32_t number);
  void Log_QuestAllClear(QuestGroupType group);

 protected:
  bool InitInstance() override;
  void ReleaseInstance() override;

 private:
  void SendGuestLogin();
  void SendTokenLogin(const engine::Secret& token);
  void OnAnswerQuitting(bool yes);
  engine::Sequence CoSetGenericPush(bool enable, bool night, std::function<void()> onComplete,
                                    std::function<void()> onFailed);
  engine::Sequence CoSetAdvertisePush(bool enable, std::function<void()> onComplete,
                                      std::function<void()> onFailed);
  engine::Sequence CoSetLanguagePush(bool enable, std::string topic);

  engine::Connection firebaseAuthConnection;
  // Set while a sign-in or link request of this manager is at the SDK processer: the sign-in
  // service's request event shows the loading mark for this manager's own requests only, not for
  // a request the run before a restart left in flight.
  bool signInAsked = false;
};
