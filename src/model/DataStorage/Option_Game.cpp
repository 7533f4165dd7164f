/*
 * Reads and writes the game options, guest id, login provider, region and language through
 * PrefsManager, with no cached copy, so each load reflects the latest set. View options are only
 * set in the store and wait for a later save, whereas notices, consents, identity and language are
 * saved at once. Language is the one setting that also acts outside the store, by way of
 * Environment::ApplyLocale. Enums are kept as names, except the language, which is kept as a
 * number.
 */
#include "model/DataStorage/Option_Game.h"

#include <vector>

#include "core/Utils.h"
#include "engine/base/log.h"
#include "engine/io/crypto.h"
#include "model/CLanguageType.h"
#include "model/DataStorage/Encodings.h"
#include "model/DataStorage/Environment.h"
#include "model/DataStorage/PrefsManager.h"

namespace DataStorage::Option_Game {
namespace {

using Encodings::GetIntFlag;
using Encodings::GetTextFlag;
using Encodings::SetIntFlag;
using Encodings::SetTextFlag;

// Writes out the whole store, including view flags that were set earlier and not yet saved.
void SaveIntFlagNow(std::string_view key, bool value) {
  SetIntFlag(key, value);
  PrefsManager::Save();
}

}  // namespace

void ApplyOption() {
  // The view options and the guest id are read where they are used; reading them here has no
  // effect of its own.
}

void Reset(bool resetLanguage) {
  // Passing false for dont_apply switches the shown texts too, not just the stored value.
  if (resetLanguage) SaveLanguage(GetDefaultLanguageType(), false, false);
  SaveCombatTextView(true);
  SaveHpView(true);
  SavePlayVideo(true);
  SavePowerSaving(true);
  SaveTouchEffect(true);
  // The savers from here on save the store, which also writes out the view flags set above. An
  // empty id reads back the same as an absent one.
  SaveUserGuestID(engine::Secret());
  SaveUserRegionServer(ServerRegion::None);
  SaveGachaNotice(true);
}

bool LoadPowerSaving() { return GetTextFlag(KEY_POWER_SAVING, true); }
void SavePowerSaving(bool value) { SetTextFlag(KEY_POWER_SAVING, value); }
bool LoadTouchEffect() { return GetTextFlag(KEY_TOUCH_EFFECT, true); }
void SaveTouchEffect(bool value) { SetTextFlag(KEY_TOUCH_EFFECT, value); }
bool LoadPlayVideo() { return GetTextFlag(KEY_PLAY_VIDEO, true); }
void SavePlayVideo(bool value) { SetTextFlag(KEY_PLAY_VIDEO, value); }
bool LoadHpView() { return GetTextFlag(KEY_HP_VIEW, true); }
void SaveHpView(bool value) { SetTextFlag(KEY_HP_VIEW, value); }
bool LoadCombatTextView() { return GetTextFlag(KEY_COMBAT_TEXT_VIEW, true); }
void SaveCombatTextView(bool value) { SetTextFlag(KEY_COMBAT_TEXT_VIEW, value); }
bool LoadGuildBattleHpView() { return GetTextFlag(KEY_GUILDBATTLE_HP_VIEW, true); }
void SaveGuildBattleHpView(bool value) { SetTextFlag(KEY_GUILDBATTLE_HP_VIEW, value); }
bool LoadGuildBattleBuffView() { return GetTextFlag(KEY_GUILDBATTLE_BUFF_VIEW, false); }
void SaveGuildBattleBuffView(bool value) { SetTextFlag(KEY_GUILDBATTLE_BUFF_VIEW, value); }
bool LoadGuildBattleDamageView() { return GetTextFlag(KEY_GUILDBATTLE_DAMAGE_VIEW, true); }
void SaveGuildBattleDamageView(bool value) { SetTextFlag(KEY_GUILDBATTLE_DAMAGE_VIEW, value); }

bool LoadGachaNotice() { return GetIntFlag(KEY_GACHA_NOTICE, true); }
void SaveGachaNotice(bool value) { SaveIntFlagNow(KEY_GACHA_NOTICE, value); }
bool LoadWhisperNotice() { return GetIntFlag(KEY_WHISPER_NOTICE, true); }
void SaveWhisperNotice(bool value) { SaveIntFlagNow(KEY_WHISPER_NOTICE, value); }
bool LoadPrivacyAgree() { return GetIntFlag(KEY_PRIVACY_AGREE, false); }
void SavePrivacyAgree(bool value) { SaveIntFlagNow(KEY_PRIVACY_AGREE, value); }
bool LoadUserCameraPermission() { return GetIntFlag(KEY_CAMERA_PERMISSION, false); }
void SaveUserCameraPermission(bool value) { SaveIntFlagNow(KEY_CAMERA_PERMISSION, value); }

engine::Secret LoadUserGuestID() { return engine::Secret(PrefsManager::GetString(KEY_USER_GUEST)); }

void SaveUserGuestID(const engine::Secret& id) {
  PrefsManager::SetString(KEY_USER_GUEST, id.reveal());
  PrefsManager::Save();
}

// A zero or negative length skips the drawing loop and stores an empty id over the previous one.
void SaveUserRandomID(int32_t length) {
  const size_t count = length > 0 ? static_cast<size_t>(length) : 0;
  // With 45 characters, 256 % 45 is 31 and the limit is 225: bytes 0 to 224 give each character
  // five values, and 225 to 255 are dropped. The set must hold 1 to 256 characters, since a larger
  // one would make the limit 0 and the loop endless.
  const size_t alphabet = GUEST_ID_CHARACTERS.size();
  // A byte is used only below the largest multiple of the alphabet's size, so that every
  // character is equally likely; the other bytes are drawn again.
  const size_t limit = 256 - 256 % alphabet;
  std::string id;
  id.reserve(count);
  while (id.size() < count) {
    // Eight spare bytes make up for dropped ones, so a second draw is seldom needed. For length 16
    // the first draw is 24 bytes.
    auto bytes = engine::crypto::secure_random(count - id.size() + 8);
    if (!bytes.ok()) {
      engine::log::error("No guest id was made: the secure random source failed: " +
                         bytes.error().message);
      // Leaving here discards the partial id and keeps the guest id stored before.
      return;
    }
    for (uint8_t b : bytes.value()) {
      // Stops the spare bytes from making the id longer than asked.
      if (id.size() == count) break;
      if (b < limit) id.push_back(GUEST_ID_CHARACTERS[b % alphabet]);
    }
  }
  SaveUserGuestID(engine::Secret(std::move(id)));
}

std::string LoadLoginPlatform() {
  return PrefsManager::GetString(KEY_USER_PLATFORM,
                                 engine::enum_name(DRAVSDK::DefineDravSDK::DravLoginType::Guest));
}

void SaveLoginPlatform(DRAVSDK::DefineDravSDK::DravLoginType type) {
  PrefsManager::SetString(KEY_USER_PLATFORM, engine::enum_name(type));
  PrefsManager::Save();
}

void SaveUserRegionServer(ServerRegion region) {
  PrefsManager::SetString(KEY_REGION_SERVER, engine::enum_name(region));
  PrefsManager::Save();
}

std::string LoadUserRegionName() {
  return PrefsManager::GetString(KEY_REGION_SERVER, engine::enum_name(ServerRegion::None));
}

// Text that names no region becomes None here, while LoadUserRegionName still returns it
// unchanged.
ServerRegion LoadUserRegion() {
  return Utils::ParseEnum<ServerRegion>(LoadUserRegionName(), ServerRegion::None);
}

// The stored value is the enumerator's number, so renumbering LocaleLanguageType would change what
// saved choices mean. The default is not written back, so without a stored choice the result
// follows the device's language.
LocaleLanguageType LanguageType() {
  return static_cast<LocaleLanguageType>(
      PrefsManager::GetInt(KEY_LANGUAGE, engine::to_underlying(GetDefaultLanguageType())));
}

ZKShare::Define::LanguageCode LanguageCode() {
  return CLanguageType::LanguageTypeToCountryCode(LanguageType());
}

void SaveLanguage(LocaleLanguageType type, bool dont_apply, bool force) {
  // Stored before the switch, so a LanguageType call made during ApplyLocale already gets the new
  // language.
  PrefsManager::SetInt(KEY_LANGUAGE, engine::to_underlying(type));
  PrefsManager::Save();
  if (dont_apply) return;
  Environment::ApplyLocale(type, force, false);
}

void SaveLanguage(ZKShare::Define::LanguageCode code, bool dont_apply, bool force) {
  SaveLanguage(CLanguageType::CountryCodeToLanguageType(code), dont_apply, force);
}

LocaleLanguageType LoadLanguage(bool force, bool resource) {
  LocaleLanguageType type = LanguageType();
  Environment::ApplyLocale(type, force, resource);
  return type;
}

LocaleLanguageType GetDefaultLanguageType() {
  // The system language must match an enumerator's name; the empty name given before a source is
  // installed falls back to English.
  return Utils::ParseEnum<LocaleLanguageType>(Environment::GetSystemLanguage(),
                                              LocaleLanguageType::English);
}

}  // namespace DataStorage::Option_Game
