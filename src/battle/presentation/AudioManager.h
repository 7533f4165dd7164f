#pragma once
// The client-wide way to make a sound. For now the sounds go nowhere: the tracks, clips and
// volumes join the manager with the audio layer.

#include "battle/presentation/ButtonSound.h"
#include "battle/presentation/TrackPlayType.h"
#include "core/AssetBundleType.h"
#include "core/Singleton.h"

class AudioManager : public Singleton::Component::SingletonComponent<AudioManager> {
 public:
  // Plays the UI sound named by the value from the bundle kind on a track of the given type.
  void Play(AssetBundleType /*_eBundleType*/, TrackPlayType /*_eType*/,
            ButtonSound /*_soundType*/, bool /*_isLoop*/, bool /*_isDuplicate*/,
            float /*_volume*/) {}

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
