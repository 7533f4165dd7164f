/*
 * Turns milestones into attribution events: a hook passes in a login, level or stage, a table maps
 * the level or stage to its token, and AddEvent hands the token to the SDK. The SDK pointer is
 * looked up again for each call and may be null, in which case nothing is sent. Creation runs Init
 * through InitInstance, so the SDK is started before the manager passes events on.
 */
#include "platform/AdjustManager.h"

#include "account/AccountEnvironment.h"
#include "content/campaign/CampaignHooks.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "model/DataStorage/PrefsManager.h"
#include "tables/rewards/RewardEnvironment.h"

namespace {

using engine::services::AttributionConfig;
using engine::services::AttributionEvent;
using engine::services::AttributionSecret;

struct Token {
  std::string_view key;
  std::string_view token;
};

constexpr Token kStages[] = {
    {"2-1", AdjustManager::EVENT_CLEARSTAGE_2_1},   {"3-1", AdjustManager::EVENT_CLEARSTAGE_3_1},
    {"4-1", AdjustManager::EVENT_CLEARSTAGE_4_1},   {"5-1", AdjustManager::EVENT_CLEARSTAGE_5_1},
    {"10-1", AdjustManager::EVENT_CLEARSTAGE_10_1}, {"15-1", AdjustManager::EVENT_CLEARSTAGE_15_1},
};

struct LevelToken {
  int32_t level;
  std::string_view token;
};
constexpr LevelToken kLevels[] = {
    {3, AdjustManager::EVENT_PLAYERLEVEL_3},     {10, AdjustManager::EVENT_PLAYERLEVEL_10},
    {30, AdjustManager::EVENT_PLAYERLEVEL_30},   {50, AdjustManager::EVENT_PLAYERLEVEL_50},
    {100, AdjustManager::EVENT_PLAYERLEVEL_100}, {200, AdjustManager::EVENT_PLAYERLEVEL_200},
};

}  // namespace

// Both settings are read once, at construction; a later change in the settings store does not
// reach this manager.
AdjustManager::AdjustManager()
    : _AppToken(DataStorage::PrefsManager::GetString(kAppTokenKey, kDefaultAppToken)),
      _SecretToken(DataStorage::PrefsManager::GetString(kSecretTokenKey, kDefaultSecretToken)) {}

bool AdjustManager::InitInstance() {
  Init();
  return true;
}

engine::services::Attribution* AdjustManager::Sdk() {
  auto* s = engine::services::current();
  return s ? s->attribution : nullptr;
}

// A missing SDK counts as disabled, so the event methods need no null check before asking.
bool AdjustManager::Enabled() const {
  auto* sdk = Sdk();
  return sdk && sdk->enabled();
}

// Parts are trimmed and parsed in order, and one bad part rejects the whole text: "7, 8,9,10,11"
// gives 7 to 11, while "7,8,x,10,11" stops at the third part and gives none.
std::optional<AttributionSecret> AdjustManager::ParseSecret(std::string_view text) {
  const std::vector<std::string> parts = engine::split(text, ',');
  // Has to come before the loop, which reads parts[0] to parts[4] without a bounds check.
  if (parts.size() < 5) return std::nullopt;
  int64_t v[5];
  for (int i = 0; i < 5; ++i) {
    auto n = engine::parse_int64(engine::trim(parts[i]));
    if (!n) return std::nullopt;
    v[i] = *n;
  }
  return AttributionSecret{v[0], v[1], v[2], v[3], v[4]};
}

void AdjustManager::Init() {
  _Environment = Environment::Sandbox;
  AttributionConfig config;
  config.app_token = _AppToken;
  config.environment = Environment::Sandbox;
  config.allow_suppress_log_level = _LogLevel == LogLevel::Suppress;
  config.secret = ParseSecret(_SecretToken);
  if (!config.secret) {
    engine::log::warning(
        "attribution: the app secret does not hold five integers; starting without it");
  }
  config.log_level = _LogLevel;
  auto* sdk = Sdk();
  if (!sdk) return;
  sdk->start(std::move(config));
  sdk->set_offline_mode(_OfflineMode);
}

void AdjustManager::AddEvent(std::string_view entToken) {
  if (entToken.empty()) return;
  if (auto* sdk = Sdk()) sdk->track_event(AttributionEvent{std::string(entToken), {}, {}, {}});
}

void AdjustManager::Event_Login() {
  if (Enabled()) AddEvent(EVENT_LOGIN);
}

void AdjustManager::Event_NewCharacter() {
  if (Enabled()) AddEvent(EVENT_NEWCHARACTER);
}

void AdjustManager::Event_CompleteTutorial() {
  if (Enabled()) AddEvent(EVENT_COMPLETETUTORIAL);
}

void AdjustManager::Event_TutorialEnd() {
  Event_CompleteTutorial();
  Event_NewCharacter();
}

// The whole text has to match: "2-1" finds its token, "2-10" finds none.
std::string_view AdjustManager::StageToken(std::string_view mappoint) {
  for (const Token& t : kStages)
    if (t.key == mappoint) return t.token;
  return {};
}

// Levels match exactly, not as thresholds: on the way from 9 to 12 only the call with 10 finds a
// token, and 11 and 12 give an empty view that AddEvent drops.
std::string_view AdjustManager::LevelToken(int32_t level) {
  for (const auto& t : kLevels)
    if (t.level == level) return t.token;
  return {};
}

// What was sent is not remembered, so a second call with "2-1" sends the token again.
void AdjustManager::Event_StageClear(std::string_view mappoint) {
  if (!Enabled()) return;
  AddEvent(StageToken(mappoint));
}

void AdjustManager::Event_PlayerLevel(int32_t nLevel) {
  if (!Enabled()) return;
  AddEvent(LevelToken(nLevel));
}

// Builds the event itself because AddEvent leaves the price, currency and transaction id empty.
void AdjustManager::SetRevenue(std::string transcationId, double price, std::string monetary) {
  if (!Enabled()) return;
  if (auto* sdk = Sdk()) {
    sdk->track_event(AttributionEvent{std::string(EVENT_REVENUE), price, std::move(monetary),
                                      std::move(transcationId)});
  }
}

void AdjustManager::InstallHooks() {
  // Each level gained is reported with the new level, so a jump reports every listed level.
  RewardEnvironment::EventPlayerLevel = [](int32_t level) {
    // Asked before Instance so that a level gained during shutdown does not reach for the manager.
    if (!IsQuitting()) Instance()->Event_PlayerLevel(level);
  };
  AccountEnvironment::EventLogin = [] {
    if (!IsQuitting()) Instance()->Event_Login();
  };
  CampaignHooks::EventStageClear = [](const std::string& progress) {
    if (!IsQuitting()) Instance()->Event_StageClear(progress);
  };
}
