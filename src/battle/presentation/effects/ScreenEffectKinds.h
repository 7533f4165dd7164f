#pragma once
// The nine camera and ambient screen-effect kinds. The camera kinds work on the scene's main
// camera, looked up afresh by each transition; the ambient kinds on the scene's ambient light;
// the speed change on the global time scale. Move, zoom, shake, object shake and speed change
// step on real frame time and stand still while the time scale is 0; the others step on game
// time.

#include <string>
#include <vector>

#include "battle/presentation/effects/ScreenEffectProcess.h"
#include "engine/ui/canvas.h"

class ScreenEffect_Move : public ScreenEffectProcess {
 public:
  ScreenEffect_Move() : ScreenEffectProcess(ScreenEffectType::Move) {}
  void ApplyDefault() override;
  engine::Sequence OnProcess_Execute(float _trans_speed) override;
  engine::Sequence OnProcess_Undo(float _trans_speed) override;

  engine::Vec3 goalPos;

 protected:
  bool BeginTransition(bool undo) override;
  bool StepTransition(bool undo, float factor) override;

 private:
  engine::Ref<engine::SceneObject> _camera;
  engine::Vec3 _start, _goal;
};

class ScreenEffect_Zoom : public ScreenEffectProcess {
 public:
  ScreenEffect_Zoom() : ScreenEffectProcess(ScreenEffectType::Zoom) {}
  void ApplyDefault() override;
  engine::Sequence OnProcess_Execute(float _trans_speed) override;
  engine::Sequence OnProcess_Undo(float _trans_speed) override;

  // Subtracted from the default size: a positive size zooms in.
  float zoomSize = 0;

 protected:
  bool BeginTransition(bool undo) override;
  bool StepTransition(bool undo, float factor) override;

 private:
  engine::Ref<engine::ui::Camera> _camera;
  float _start = 0, _goal = 0;
};

class ScreenEffect_Shake : public ScreenEffectProcess {
 public:
  ScreenEffect_Shake() : ScreenEffectProcess(ScreenEffectType::Shake) {}
  void ApplyDefault() override;
  engine::Sequence OnProcess_Execute(float _trans_speed) override;
  engine::Sequence OnProcess_Undo(float _trans_speed) override;

  // World units, read on every step.
  float shakePower = 0;

 protected:
  bool BeginTransition(bool undo) override;
  bool StepTransition(bool undo, float factor) override;

 private:
  engine::Ref<engine::SceneObject> _camera;
};

// The shake of one UI element around its anchored position.
class ScreenEffect_ObjectShake : public ScreenEffectProcess {
 public:
  ScreenEffect_ObjectShake() : ScreenEffectProcess(ScreenEffectType::ObjectShake) {}
  // Records the element's anchored position as its rest position.
  void ApplyDefault() override;
  engine::Sequence OnProcess_Execute(float _trans_speed) override;
  engine::Sequence OnProcess_Undo(float _trans_speed) override;

  engine::Ref<engine::ui::RectTransform> ShakeTransform;
  float shakePower = 0;  // UI units
  engine::ui::Vec2 _shakeTransformPos;

 protected:
  bool StepTransition(bool undo, float factor) override;
};

class ScreenEffect_LookAtTarget : public ScreenEffectProcess {
 public:
  ScreenEffect_LookAtTarget() : ScreenEffectProcess(ScreenEffectType::LookAtTarget) {}
  ScreenEffectFlag GetCurIgnoreFlag() const override { return ScreenEffectFlag::IgnoreCameraMove; }
  void ApplyDefault() override;
  engine::Sequence OnProcess_Execute(float _trans_speed) override;
  engine::Sequence OnProcess_Undo(float _trans_speed) override;

  engine::Vec3 cameraPos;
  engine::Ref<engine::SceneObject> trTarget;
  // The point 50 units ahead of the camera when the look-at began: where the gaze returns.
  engine::Vec3 _defaultCameraLookAtPos;

 protected:
  bool BeginTransition(bool undo) override;
  bool StepTransition(bool undo, float factor) override;

 private:
  engine::Ref<engine::SceneObject> _camera;
  engine::Vec3 _start, _goal, _gazeStart, _gazeGoal;
};

class ScreenEffect_DarkChange : public ScreenEffectProcess {
 public:
  ScreenEffect_DarkChange() : ScreenEffectProcess(ScreenEffectType::DarkChange) {}
  void ApplyDefault() override;
  engine::Sequence OnProcess_Execute(float _trans_speed) override;
  engine::Sequence OnProcess_Undo(float _trans_speed) override;

  float ambientIntensity = 0;

 protected:
  bool BeginTransition(bool undo) override;
  bool StepTransition(bool undo, float factor) override;

 private:
  float _start = 0, _goal = 0;
};

class ScreenEffect_ColorChange : public ScreenEffectProcess {
 public:
  ScreenEffect_ColorChange() : ScreenEffectProcess(ScreenEffectType::ColorChange) {}
  void ApplyDefault() override;
  engine::Sequence OnProcess_Execute(float _trans_speed) override;
  engine::Sequence OnProcess_Undo(float _trans_speed) override;

  engine::Color ambientLight;

 protected:
  bool BeginTransition(bool undo) override;
  bool StepTransition(bool undo, float factor) override;

 private:
  engine::Color _start, _goal;
};

class ScreenEffect_SpeedChange : public ScreenEffectProcess {
 public:
  ScreenEffect_SpeedChange() : ScreenEffectProcess(ScreenEffectType::SpeedChange) {}
  // Time scale 1 and battle speed x1.
  void ApplyDefault() override;
  engine::Sequence OnProcess_Execute(float _trans_speed) override;
  engine::Sequence OnProcess_Undo(float _trans_speed) override;

  float timeScale() const { return _timeScale; }
  // Clamped to 0.1..10.
  void timeScale(float value);

 protected:
  bool BeginTransition(bool undo) override;
  bool StepTransition(bool undo, float factor) override;

 private:
  float _timeScale = 0.1f;
  float _start = 0, _goal = 0;
};

// Darkens the scene and swaps its background group for a background-effect object.
class ScreenEffect_BackgroundEffect : public ScreenEffectProcess {
 public:
  static constexpr float MUL_EFFECT_SCALE = 0.175f;

  ScreenEffect_BackgroundEffect() : ScreenEffectProcess(ScreenEffectType::BackgroundEffect) {}
  ScreenEffectFlag GetCurIgnoreFlag() const override { return ScreenEffectFlag::IgnoreDarkChange; }
  void ApplyDefault() override;
  engine::Sequence OnProcess_Execute(float _trans_speed) override;
  engine::Sequence OnProcess_Undo(float _trans_speed) override;

  void SetVisible_BackgroundGroup(bool _is_on);
  // Nothing loads an object by the effect's name yet: only the previous object is released.
  void LoadBGEffect() { ReleaseBGEffect(); }
  void ReleaseBGEffect();
  void StartMoveEffectProcess();
  void StopMoveEffectProcess();

  std::string effectName;
  std::vector<engine::Ref<engine::SceneObject>> backgroundGroup;
  engine::Ref<engine::SceneObject> _bgEffect;

 protected:
  bool BeginTransition(bool undo) override;
  bool StepTransition(bool undo, float factor) override;
  void EndTransition(bool undo) override;

 private:
  // Keeps the background-effect object centred in front of the camera, facing it.
  engine::Sequence OnMoveEffectProcess();

  engine::SequenceHandle _moveEffectProcess;
  float _start = 0, _goal = 0;
};
