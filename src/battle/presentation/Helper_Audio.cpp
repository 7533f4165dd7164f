/*
 * Carries the stored sound options over to the audio manager.
 */
#include "battle/presentation/Helper_Audio.h"

#include "battle/presentation/AudioManager.h"
#include "model/DataStorage/Option_Sound.h"

namespace Helper_Audio {

// Each SetSoundVolume call also takes the saved music and effect volumes as the battle base
// volumes, so a refresh during ducking resets those bases too.
void RefreshAudioVolume() {
  AudioManager* audio = AudioManager::Instance();
  audio->SetSoundVolume(TrackPlayType::BGM, DataStorage::Option_Sound::LoadBGMVolume());
  audio->SetSoundVolume(TrackPlayType::SFX, DataStorage::Option_Sound::LoadEffectVolume());
  audio->SetSoundVolume(TrackPlayType::VOICE, DataStorage::Option_Sound::LoadVoiceVolume());
}

float GetSavedVolumeBGM() { return DataStorage::Option_Sound::LoadBGMVolume(); }
float GetSavedVolumeSFX() { return DataStorage::Option_Sound::LoadEffectVolume(); }

}  // namespace Helper_Audio
