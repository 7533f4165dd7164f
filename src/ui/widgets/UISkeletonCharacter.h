#pragma once
// A unit's skeleton on a canvas (the characters walking in the housing rooms): it idles on
// m_idleAnimName, plays other animations on track 0 and returns to idling when a non-looping one
// completes, calling the completion callback once.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"

class UISkeletonCharacter : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Set on the template.
  engine::Ref<engine::anim::UiSkeleton> m_baseCharacterSkel;
  std::string m_idleAnimName;
  bool m_isSlime = false;

  std::string m_curAnim;
  Callback OnCompleteCallBack;
  Callback OnClickCallBack;

  bool IsSlime() const { return m_isSlime; }
  // Binds the unit's skeleton (loaded when missing) starting on "idle_unarmed" in the unit's
  // skin, then idles at time scale 1. Nothing for an unknown unit.
  void InitCharacter(int32_t unitTableId);
  // Sets the time scale and the completion callback; a name already playing is not restarted. A
  // name the skeleton lacks idles instead.
  void SetAnimation(std::string_view name, bool loop, float timeScale, Callback onComplete);
  // Plays the idle animation looping, unless its name is empty or blank or there is no skeleton
  // (a unit without skeleton data plays nothing).
  void PlayingIdle();
  void OnClick() {
    if (OnClickCallBack) OnClickCallBack();
  }

 private:
  void OnComplete();
};
