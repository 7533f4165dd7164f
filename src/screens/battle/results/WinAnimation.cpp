/*
 * Plays the win banner in two steps, with one restartable sequence driving both show methods.
 */
#include "screens/battle/results/WinAnimation.h"

void WinAnimation::ShowAnimation() {
  // Without this, a second call would leave the earlier banner visible during the new wait.
  SetActvieAnimSkel(false);
  SetActiveEffect(false);
  m_ieAnimate.start(*this, CoAnimate(), "WinAnimation");
}

void WinAnimation::SetActvieAnimSkel(bool bEnable) {
  if (engine::anim::UiSkeleton* banner = m_WinAnimation.get()) banner->object().set_active(bEnable);
}

void WinAnimation::SetActiveEffect(bool bEnable) {
  ParticleBase* effect = m_WinEffect.get();
  if (effect == nullptr) return;
  effect->object().set_active(bEnable);
  if (bEnable) effect->InitParticleForUI(nullptr, 1.0f);
}

engine::Sequence WinAnimation::CoAnimate() {
  SetActiveEffect(true);
  co_await engine::real_seconds(m_fWaitTime);
  SetActvieAnimSkel(true);
}
