#include "battle/presentation/ScreenEffectManager.h"

#include <utility>

#include "battle/data/Helper_ScreenEffect.h"

void ScreenEffectManager::ApplyEffect_Shake(float _fPower, float _fExecuteTime, float _fUndoTime,
                                            std::function<void()> _onComplete) {
  if (!IsUsableShake) return;
  Shakes.push_back(Shake{_fPower, _fExecuteTime, _fUndoTime, std::move(_onComplete)});
}

void ScreenEffectManager::InstallShakeHandler() {
  Helper_ScreenEffect::SetShakeHandler(
      [](float power, float executeTime, float undoTime, std::function<void()> onComplete) {
        ScreenEffectManager::Instance()->ApplyEffect_Shake(power, executeTime, undoTime,
                                                           std::move(onComplete));
      });
}
