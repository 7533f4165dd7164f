#pragma once
// The saved sound volumes applied to the audio manager.

namespace Helper_Audio {

// Sets the BGM, SFX and VOICE volumes of the audio manager, in this order, to the saved music,
// effect and voice volumes.
void RefreshAudioVolume();
// The saved music and effect volumes.
float GetSavedVolumeBGM();
float GetSavedVolumeSFX();

}  // namespace Helper_Audio
