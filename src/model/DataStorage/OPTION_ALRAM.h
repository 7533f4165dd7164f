#pragma once
// The push-notification choices: for the daytime, night and advertising pushes whether they are
// on and the topic subscribed, and the device's time zone when the topics were last saved.

#include <string>
#include <string_view>
#include <utility>

namespace DataStorage::OPTION_ALRAM {

inline constexpr std::string_view KEY_PUSH_GENERIC_ENABLE = "option_push_generic_enable";
inline constexpr std::string_view KEY_PUSH_GENERIC = "option_push_generic";
inline constexpr std::string_view KEY_PUSH_GENERIC_NIGHT_ENABLE =
    "option_push_generic_night_enable";
inline constexpr std::string_view KEY_PUSH_GENERIC_NIGHT = "option_push_generic_night";
inline constexpr std::string_view KEY_PUSH_ADVERSE_ENABLE = "option_push_adverse_enable";
inline constexpr std::string_view KEY_PUSH_ADVERSE = "option_push_adverse";
inline constexpr std::string_view KEY_PUSH_TIMEZONE = "option_push_timezone";

// Nothing to apply at login.
void ApplyOption();
// Forgets the time zone and turns all three pushes off without a topic.
void Reset();

// Each pair is (on, topic); off without a topic by default. Saving saves the store at once.
void SavePushGeneric(bool enable, std::string_view topic);
std::pair<bool, std::string> LoadPushGeneric();
void SavePushGenericNight(bool enable, std::string_view topic);
std::pair<bool, std::string> LoadPushGenericNight();
void SavePushAdverse(bool enable, std::string_view topic);
std::pair<bool, std::string> LoadPushAdvertise();

// Stores the name of the device's current time zone and saves at once.
void SaveCurrentTimeZone();
// The stored time zone name; empty when none is stored.
std::string LoadCurrentTimeZone();

}  // namespace DataStorage::OPTION_ALRAM
