#pragma once
// The three volumes of the sound options, from 0 to 1; full volume by default.

#include <string_view>

namespace DataStorage::Option_Sound {

inline constexpr std::string_view KEY_BGM_VOLUME = "option_bgm_volume";
inline constexpr std::string_view KEY_EFFECT_VOLUME = "option_effect_volume";
inline constexpr std::string_view KEY_VOICE_VOLUME = "option_voice_volume";

// Reads the volumes the game applies at login; changes nothing.
void ApplyOption();
// Stores full volume for all three.
void Reset();

float LoadBGMVolume();
void SaveBGMVolume(float volume);
float LoadEffectVolume();
void SaveEffectVolume(float volume);
float LoadVoiceVolume();
void SaveVoiceVolume(float volume);

}  // namespace DataStorage::Option_Sound
