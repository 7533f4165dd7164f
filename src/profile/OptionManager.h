#pragma once
// What the option screen calls when the player flips an option: the option is stored, and most
// switches answer with the normal button sound.

#include <vector>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "engine/core/signal.h"
#include "model/define/HeroRecords.h"

class OptionManager : public Singleton::Data::SingletonData<OptionManager> {
 public:
  // Raised with the new value when the touch effect is switched. Subscribers stay until they
  // remove themselves.
  static inline engine::Signal<bool> OnEventChangeTouchEffect;

  void Update_PowerSaving(bool value);
  void Update_HpView(bool value);
  void Update_PlayVideo(bool value);
  void Update_CombatTextView(bool value);
  void Update_GachaNotice(bool value);
  void Update_WhisperNotice(bool value);
  void Update_TouchEffect(bool value);
  // Back to the default options (the language stays).
  void Restore_GameMode();

  // The representative heroes follow the roster; these change nothing.
  void UpdateRepresentative(const std::vector<Shared<ZKShare::Define::SHero>>& heroes);
  void AddRepresentative(const Shared<ZKShare::Define::SHero>& hero);
  void ReleaseRepresentative(const Shared<ZKShare::Define::SHero>& hero);

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
