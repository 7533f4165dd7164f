#pragma once
// The attribution service's milestones: login, the first character, the tutorial's end, early
// campaign stages, player levels and store revenue, each an event token of its own. The manager
// starts the attribution SDK when it is created (start-up creates it once the publisher SDK is
// ready) and asks the SDK whether it is enabled before every event; an empty token is never sent.
//
// The app token and the app secret are settings of the build, read from the settings store
// (kAppTokenKey, kSecretTokenKey) with the built-in values as defaults. The secret is five
// comma-separated integers; one that does not read so starts the SDK without a secret and logs a
// warning (never the secret itself).

#include <optional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/services/services.h"

class AdjustManager : public Singleton::Component::SingletonComponent<AdjustManager> {
 public:
  using LogLevel = engine::services::AttributionLogLevel;
  using Environment = engine::services::AttributionEnvironment;

  static constexpr std::string_view kAppTokenKey = "adjust_app_token";
  static constexpr std::string_view kSecretTokenKey = "adjust_secret_token";
  static constexpr std::string_view kDefaultAppToken = "k7w2q9x4m1cd";
  static constexpr std::string_view kDefaultSecretToken =
      "1,1846295730,1273849561,2038475619,1692837465";

  static constexpr std::string_view EVENT_LOGIN = "q3h8za";
  static constexpr std::string_view EVENT_NEWCHARACTER = "n5c2ve";
  static constexpr std::string_view EVENT_COMPLETETUTORIAL = "t7u1rk";
  static constexpr std::string_view EVENT_REVENUE = "r4v9nx";
  static constexpr std::string_view EVENT_PLAYERLEVEL_3 = "l3a6pb";
  static constexpr std::string_view EVENT_PLAYERLEVEL_10 = "l0b7qc";
  static constexpr std::string_view EVENT_PLAYERLEVEL_30 = "l3c8rd";
  static constexpr std::string_view EVENT_PLAYERLEVEL_50 = "l5d9se";
  static constexpr std::string_view EVENT_PLAYERLEVEL_100 = "l1e0tf";
  static constexpr std::string_view EVENT_PLAYERLEVEL_200 = "l2f1ug";
  static constexpr std::string_view EVENT_CLEARSTAGE_2_1 = "s2g2vh";
  static constexpr std::string_view EVENT_CLEARSTAGE_3_1 = "s3h3wi";
  static constexpr std::string_view EVENT_CLEARSTAGE_4_1 = "s4i4xj";
  static constexpr std::string_view EVENT_CLEARSTAGE_5_1 = "s5j5yk";
  static constexpr std::string_view EVENT_CLEARSTAGE_10_1 = "s0k6zl";
  static constexpr std::string_view EVENT_CLEARSTAGE_15_1 = "s1l7am";

  std::string _AppToken;
  std::string _SecretToken;
  bool _OfflineMode = false;
  LogLevel _LogLevel = LogLevel::Info;
  Environment _Environment = Environment::Sandbox;

  AdjustManager();

  // Starts the SDK: the sandbox environment, the app token and secret, the log level, then the
  // start and the offline mode.
  void Init();
  // Sends an event with the token unless it is empty; does not ask whether the SDK is enabled.
  void AddEvent(std::string_view entToken);
  void Event_Login();
  void Event_NewCharacter();
  void Event_CompleteTutorial();
  // The tutorial's end: tutorial completed, then new character.
  void Event_TutorialEnd();
  // "2-1", "3-1", "4-1", "5-1", "10-1" and "15-1" send their stage token; others nothing.
  void Event_StageClear(std::string_view mappoint);
  // Levels 3, 10, 30, 50, 100 and 200 send their level token; others nothing.
  void Event_PlayerLevel(int32_t nLevel);
  void SetRevenue(std::string transcationId, double price, std::string monetary);

  // The five integers of a secret text (parts beyond the fifth ignored); none when it does not
  // hold five.
  static std::optional<engine::services::AttributionSecret> ParseSecret(std::string_view text);
  // The event token of a stage or a level; empty for the others.
  static std::string_view StageToken(std::string_view mappoint);
  static std::string_view LevelToken(int32_t level);

  // Installs the attribution reports of the account and reward layers (login, level gains).
  static void InstallHooks();

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override;
  void ReleaseInstance() override {}

 private:
  static engine::services::Attribution* Sdk();
  bool Enabled() const;
};
