/*
 * Stores each switched option at once through DataStorage::Option_Game; the class keeps no copy,
 * so the stored value is the only state. Except for power saving, a switch then plays the shared
 * button sound.
 */
#include "profile/OptionManager.h"

#include "battle/presentation/AudioManager.h"
#include "model/DataStorage/Manager.h"
#include "model/DataStorage/Option_Game.h"

namespace {

void PlayButtonSound() {
  AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX,
                                 ButtonSound::Btn_Normal, false, false, 1.0f);
}

}  // namespace

// Stored without the button sound, unlike the other switches.
void OptionManager::Update_PowerSaving(bool value) {
  DataStorage::Option_Game::SavePowerSaving(value);
}

void OptionManager::Update_HpView(bool value) {
  DataStorage::Option_Game::SaveHpView(value);
  PlayButtonSound();
}

void OptionManager::Update_PlayVideo(bool value) {
  DataStorage::Option_Game::SavePlayVideo(value);
  PlayButtonSound();
}

void OptionManager::Update_CombatTextView(bool value) {
  DataStorage::Option_Game::SaveCombatTextView(value);
  PlayButtonSound();
}

void OptionManager::Update_GachaNotice(bool value) {
  DataStorage::Option_Game::SaveGachaNotice(value);
  PlayButtonSound();
}

void OptionManager::Update_WhisperNotice(bool value) {
  DataStorage::Option_Game::SaveWhisperNotice(value);
  PlayButtonSound();
}

void OptionManager::Update_TouchEffect(bool value) {
  DataStorage::Option_Game::SaveTouchEffect(value);
  // Raised after the save, so that a subscriber that reads the stored option already finds the new
  // value.
  OnEventChangeTouchEffect.raise(value);
  PlayButtonSound();
}

void OptionManager::Restore_GameMode() { DataStorage::Manager::Reset(false); }

// The arguments of these three are ignored, so an empty list or a null hero is accepted as well.
void OptionManager::UpdateRepresentative(const std::vector<Shared<ZKShare::Define::SHero>>&) {}
void OptionManager::AddRepresentative(const Shared<ZKShare::Define::SHero>&) {}
void OptionManager::ReleaseRepresentative(const Shared<ZKShare::Define::SHero>&) {}
