/*
 * Ties a post effect to one camera and switches its kind off there by the flag that belongs to its
 * type. A change of camera and a return to rest both stop the effect before the stored reference
 * changes, because the controller is found through that reference.
 */
#include "battle/presentation/effects/PostEffectProcess.h"

#include <array>

PostEffectFlag PostEffectProcess::GetScreenEffectTypeToPostEffectType(ScreenEffectType type) {
  static constexpr std::array<PostEffectFlag, 9> kFlags = {
      PostEffectFlag::MotionBlur, PostEffectFlag::Blur,         PostEffectFlag::Bloom,
      PostEffectFlag::Grayscale,  PostEffectFlag::Fisheye,      PostEffectFlag::Vortex,
      PostEffectFlag::SunShafts,  PostEffectFlag::Antialiasing, PostEffectFlag::Fade};
  // The table is indexed from MotionBlur, so its order has to match the enum's.
  const int i = static_cast<int>(type) - static_cast<int>(ScreenEffectType::MotionBlur);
  return i >= 0 && i < static_cast<int>(kFlags.size()) ? kFlags[i] : PostEffectFlag::None;
}

void PostEffectProcess::InitPostEffectCamera(engine::ui::Camera* camera) {
  if (engine::Ref<engine::ui::Camera>(camera) == _curPostEffectCamera) return;
  StopCurPostEffect();
  _curPostEffectCamera = camera;
}

void PostEffectProcess::StopCurPostEffect() {
  if (ScreenPostEffectController* controller = GetCurPostEffectController())
    controller->StopPostEffect(GetScreenEffectTypeToPostEffectType(effectType()));
}

void PostEffectProcess::ApplyDefault() {
  // A destroyed camera has no controller: it is only forgotten.
  StopCurPostEffect();
  _curPostEffectCamera = nullptr;
}
