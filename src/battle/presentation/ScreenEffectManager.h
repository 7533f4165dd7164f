#pragma once
// The screen effects of battles. For now a shake goes nowhere: every shake asked for is kept, in
// order, with its completion action, until the camera layer performs them.

#include <functional>
#include <vector>

#include "core/Singleton.h"

class ScreenEffectManager : public Singleton::Data::SingletonData<ScreenEffectManager> {
 public:
  struct Shake {
    float power = 0;
    float executeTime = 0;
    float undoTime = 0;
    std::function<void()> onComplete;
  };

  // Starts the screen shake when the shake effect is usable (else nothing happens).
  void ApplyEffect_Shake(float _fPower, float _fExecuteTime, float _fUndoTime,
                         std::function<void()> _onComplete);

  // Makes animation events' shakes reach the manager.
  static void InstallShakeHandler();

  bool IsUsableShake = true;
  // The shakes asked for, oldest first.
  std::vector<Shake> Shakes;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { Shakes.clear(); }
};
