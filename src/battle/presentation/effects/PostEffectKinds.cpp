/*
 * Switches the antialiasing filter on or off through the camera's controller, then waits one
 * frame; there is no value to ease.
 */
#include "battle/presentation/effects/PostEffectKinds.h"

engine::Sequence ScreenEffect_Antialiasing::OnProcess_Execute(float) {
  if (ScreenPostEffectController* controller = GetCurPostEffectController())
    controller->ApplyPostEffect_Antialiasing();
  co_await engine::next_frame();
}

engine::Sequence ScreenEffect_Antialiasing::OnProcess_Undo(float) {
  StopCurPostEffect();
  co_await engine::next_frame();
}
