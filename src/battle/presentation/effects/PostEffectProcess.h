#pragma once
// The base of the nine post-effect kinds: a process tied to the camera it works on. Pointing it
// at another camera first switches its kind off on the old one; putting it at rest switches the
// kind off and forgets the camera.

#include "battle/presentation/effects/ScreenEffectEasing.h"
#include "battle/presentation/effects/ScreenEffectProcess.h"

class PostEffectProcess : public ScreenEffectProcess {
 public:
  explicit PostEffectProcess(ScreenEffectType _type) : ScreenEffectProcess(_type) {}

  // The bit of a post kind (MotionBlur to Fade); None for every other type.
  static PostEffectFlag GetScreenEffectTypeToPostEffectType(ScreenEffectType type);

  void InitPostEffectCamera(engine::ui::Camera* camera);
  engine::ui::Camera* curPostEffectCamera() const { return _curPostEffectCamera.get(); }
  // The camera's controller; none without a camera.
  ScreenPostEffectController* GetCurPostEffectController() const {
    return GetPostEffectController(_curPostEffectCamera.get());
  }
  void StopCurPostEffect();
  void ApplyDefault() override;

 private:
  engine::Ref<engine::ui::Camera> _curPostEffectCamera;
};

// A kind that eases one parameter of its component: towards the request's goal on execute
// (switching the component on at the start value first), back to rest on undo, after which the
// kind is switched off. Each step adds the frame time × speed to the factor and writes the
// circular ease-out between start and goal, the first in the frame the transition starts; a
// raised ignore bit ends the transition where it stands, and an undo then switches off at once.
// Without a camera the timing runs unchanged and nothing is written.
template <class Effect, class Value>
class PostEffectEasedProcess : public PostEffectProcess {
 public:
  engine::Sequence OnProcess_Execute(float _trans_speed) override {
    return CoTransition(Style(), _trans_speed, false);
  }
  engine::Sequence OnProcess_Undo(float _trans_speed) override {
    return CoTransition(Style(), _trans_speed, true);
  }
  // The component being animated, or none.
  Effect* usingEffect() const { return _usingEffect.get(); }

 protected:
  // realTime: the fade steps on real frame time, whatever the game speed.
  PostEffectEasedProcess(ScreenEffectType type, ScreenEffectFlag ignore, bool realTime = false)
      : PostEffectProcess(type), _ignore(ignore), _realTime(realTime) {}

  virtual Value RestValue() const = 0;
  virtual Value GoalValue() const = 0;
  virtual Value GetCurValue(const Effect& effect) const = 0;
  // Switches the kind on at the start value.
  virtual Effect* ApplyAt(ScreenPostEffectController& controller, Value start) = 0;
  virtual void SetValue(Effect& effect, Value value) = 0;

  bool BeginTransition(bool undo) override {
    const Effect* current = _usingEffect.get();
    _start = current ? GetCurValue(*current) : RestValue();
    _goal = undo ? RestValue() : GoalValue();
    if (!undo) {
      ScreenPostEffectController* controller = GetCurPostEffectController();
      _usingEffect = controller ? ApplyAt(*controller, _start) : nullptr;
    }
    return true;
  }
  bool StepTransition(bool, float factor) override {
    if (Effect* effect = _usingEffect.get())
      SetValue(*effect,
               ScreenEffectEasing::Lerp(_start, _goal, ScreenEffectEasing::EaseOutCirc(factor)));
    return true;
  }
  void EndTransition(bool undo) override {
    if (!undo) return;
    _usingEffect = nullptr;
    StopCurPostEffect();
  }

 private:
  TransitionStyle Style() const {
    TransitionStyle s;
    s.bit = _ignore;
    s.realTime = _realTime;
    s.endAfterTheWait = true;
    return s;
  }

  ScreenEffectFlag _ignore;
  bool _realTime;
  engine::Ref<Effect> _usingEffect;
  Value _start{}, _goal{};
};
