#pragma once
// The win banner of the result popups: a UI particle effect starts at once and the banner's
// skeleton graphic shows a short real-time delay later (unaffected by the battle's or the game's
// time scale). Showing it again within the delay starts the delay over, so the banner shows once,
// after the last call's delay.

#include "battle/skills/fx/ParticleBase.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"

class WinAnimation : public engine::Component {
 public:
  // The banner and the effect; either may be absent.
  engine::Ref<engine::anim::UiSkeleton> m_WinAnimation;
  engine::Ref<ParticleBase> m_WinEffect;
  // Seconds of real time between the effect and the banner.
  float m_fWaitTime = 0.3f;

  // Hides banner and effect, stops a running staging and starts a new one.
  void ShowAnimation();
  // Shows or hides the banner's object when it exists.
  void SetActvieAnimSkel(bool bEnable);
  // Shows or hides the effect's object when it exists; showing it also starts it as a UI effect
  // where it stands, at speed 1.
  void SetActiveEffect(bool bEnable);

 private:
  engine::Sequence CoAnimate();
  engine::SequenceSlot m_ieAnimate;
};
