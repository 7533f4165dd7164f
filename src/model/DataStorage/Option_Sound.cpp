/*
 * Keeps the three volumes in the shared settings store through PrefsManager, one float per key. A
 * load of an absent key returns 1.0 and writes nothing; a save is readable at once.
 */
#include "model/DataStorage/Option_Sound.h"

#include "model/DataStorage/PrefsManager.h"

namespace DataStorage::Option_Sound {

void ApplyOption() {
  // The audio manager reads the volumes itself when it applies them.
}

void Reset() {
  // With a world running, the three writes share one end-of-frame save.
  SaveBGMVolume(1.0f);
  SaveEffectVolume(1.0f);
  SaveVoiceVolume(1.0f);
}

float LoadBGMVolume() { return PrefsManager::GetFloat(KEY_BGM_VOLUME, 1.0f); }
void SaveBGMVolume(float volume) { PrefsManager::SetFloat(KEY_BGM_VOLUME, volume); }
float LoadEffectVolume() { return PrefsManager::GetFloat(KEY_EFFECT_VOLUME, 1.0f); }
void SaveEffectVolume(float volume) { PrefsManager::SetFloat(KEY_EFFECT_VOLUME, volume); }
float LoadVoiceVolume() { return PrefsManager::GetFloat(KEY_VOICE_VOLUME, 1.0f); }
void SaveVoiceVolume(float volume) { PrefsManager::SetFloat(KEY_VOICE_VOLUME, volume); }

}  // namespace DataStorage::Option_Sound
