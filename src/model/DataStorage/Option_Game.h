#pragma once
// The game options and the identity kept on the device: views, notices, language, the guest id,
// the login provider, the chosen server region and the player's consents. The region is stored
// here only; pointing the network client at its address is the network's (GameServer).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/secret.h"
#include "model/DefineDravSDK.h"
#include "model/LocaleLanguageType.h"
#include "model/ServerRegion.h"
#include "model/define/ServerEnums.h"

namespace DataStorage::Option_Game {

inline constexpr std::string_view KEY_LANGUAGE = "option_language";
inline constexpr std::string_view KEY_POWER_SAVING = "option_power_saveing";
inline constexpr std::string_view KEY_TOUCH_EFFECT = "option_touch_effect";
inline constexpr std::string_view KEY_PLAY_VIDEO = "option_movie_play";
inline constexpr std::string_view KEY_HP_VIEW = "option_hp_view";
inline constexpr std::string_view KEY_COMBAT_TEXT_VIEW = "option_combat_text_view";
inline constexpr std::string_view KEY_GUILDBATTLE_HP_VIEW = "option_guildbattle_hp_view";
inline constexpr std::string_view KEY_GUILDBATTLE_BUFF_VIEW = "option_guildbattle_buff_view";
inline constexpr std::string_view KEY_GUILDBATTLE_DAMAGE_VIEW = "option_guildbattle_damage_view";
inline constexpr std::string_view KEY_GACHA_NOTICE = "option_gacha_notice";
inline constexpr std::string_view KEY_WHISPER_NOTICE = "option_whisper_notice";
inline constexpr std::string_view KEY_USER_GUEST = "option_user_guest";
inline constexpr std::string_view KEY_USER_PLATFORM = "option_user_platform";
inline constexpr std::string_view KEY_PRIVACY_AGREE = "user_privacy_agree";
inline constexpr std::string_view KEY_REGION_SERVER = "user_region_server";
inline constexpr std::string_view KEY_CAMERA_PERMISSION = "user_camera_permission";

// The characters of a random guest id: the lower-case letters without "x", ten symbols and the
// digits.
inline constexpr std::string_view GUEST_ID_CHARACTERS =
    "abcdefghijklmnopqrstuvwyz~!()_-[]<>1234567890";

// Reads the options the game applies at login; changes nothing.
void ApplyOption();
// Stores the default options: the default language too when asked (stored and applied), then
// every view on, no guest id, no region and gacha notices on.
void Reset(bool resetLanguage);

// View options, stored as text flags; all on by default except the guild-battle buff view.
bool LoadPowerSaving();
void SavePowerSaving(bool value);
bool LoadTouchEffect();
void SaveTouchEffect(bool value);
bool LoadPlayVideo();
void SavePlayVideo(bool value);
bool LoadHpView();
void SaveHpView(bool value);
bool LoadCombatTextView();
void SaveCombatTextView(bool value);
bool LoadGuildBattleHpView();
void SaveGuildBattleHpView(bool value);
bool LoadGuildBattleBuffView();
void SaveGuildBattleBuffView(bool value);
bool LoadGuildBattleDamageView();
void SaveGuildBattleDamageView(bool value);

// Notices and consents, stored as integer flags and saved at once. Notices are on by default,
// consents not given.
bool LoadGachaNotice();
void SaveGachaNotice(bool value);
bool LoadWhisperNotice();
void SaveWhisperNotice(bool value);
bool LoadPrivacyAgree();
void SavePrivacyAgree(bool value);
bool LoadUserCameraPermission();
void SaveUserCameraPermission(bool value);

// The guest id, a login credential: empty when none is stored. Saved at once.
engine::Secret LoadUserGuestID();
void SaveUserGuestID(const engine::Secret& id);
// Makes a new guest id of `length` characters, each drawn uniformly from GUEST_ID_CHARACTERS
// with the system's secure random source, and stores it. Without a secure source nothing is
// stored and the failure is logged.
void SaveUserRandomID(int32_t length);

// The provider name of the last login; "Guest" by default. Saved at once.
std::string LoadLoginPlatform();
void SaveLoginPlatform(DRAVSDK::DefineDravSDK::DravLoginType type);

// Stores the region's name and saves. The network client takes the region's address at its next
// gate call, or at once through GameServer::SaveUserRegionServer.
void SaveUserRegionServer(ServerRegion region);
// The stored region's text as it was stored; the name of None when none is stored.
std::string LoadUserRegionName();
// The stored region; None when none is stored or the text names no region.
ServerRegion LoadUserRegion();

// The stored language, or the default language when none is stored.
LocaleLanguageType LanguageType();
// The stored language as a server language code.
ZKShare::Define::LanguageCode LanguageCode();
// Stores the language and saves; unless told not to, switches the texts to it. A failed switch
// is ignored: the language stays stored.
void SaveLanguage(LocaleLanguageType type, bool dont_apply = false, bool force = false);
void SaveLanguage(ZKShare::Define::LanguageCode code, bool dont_apply = false, bool force = false);
// Switches the texts to the stored language and returns it.
LocaleLanguageType LoadLanguage(bool force, bool resource);
// The device's system language when the client has it, else English.
LocaleLanguageType GetDefaultLanguageType();

}  // namespace DataStorage::Option_Game
