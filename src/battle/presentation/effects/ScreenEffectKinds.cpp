/*
 * Moves, zooms, shakes and aims the main camera, changes the ambient light and the game speed, and
 * swaps the battle background. Execute and undo both run CoTransition with a style, the speed and
 * a direction flag. For the eased kinds BeginTransition takes the present value as the start and
 * picks the goal, and StepTransition writes the blend, so an undo begun halfway carries on without
 * a jump. ApplyDefault sets a kind to rest without easing. The stored default camera and ambient
 * values have to hold the rest state before an undo or ApplyDefault uses them.
 */
#include "battle/presentation/effects/ScreenEffectKinds.h"

#include <algorithm>
#include <cmath>

#include "battle/InGameController.h"
#include "battle/presentation/effects/ScreenEffectEasing.h"
#include "core/TimeManager.h"
#include "engine/core/world.h"

namespace {

using ScreenEffectEasing::Clamp01;
using ScreenEffectEasing::EaseOutCirc;
using ScreenEffectEasing::Lerp;

// Looked up anew on each call, so no pointer to the settings is kept once their world is gone;
// null without a world.
engine::RenderSettings* Ambient() {
  engine::World* w = engine::World::current();
  return w ? &w->render_settings() : nullptr;
}
engine::SceneObject* MainCameraObject() {
  engine::ui::Camera* camera = engine::ui::Camera::main();
  return camera ? &camera->object() : nullptr;
}

}  // namespace

// ---- Move ----

void ScreenEffect_Move::ApplyDefault() {
  // Updated even without a camera, because a shake uses this position as its centre.
  _movingCameraPos = _defaultCameraValue.pos;
  if (engine::SceneObject* camera = MainCameraObject())
    camera->transform().set_position(_movingCameraPos);
}

engine::Sequence ScreenEffect_Move::OnProcess_Execute(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreCameraMove, true, true, true, false}, _trans_speed,
                      false);
}

engine::Sequence ScreenEffect_Move::OnProcess_Undo(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreCameraMove, true, true, true, false}, _trans_speed,
                      true);
}

bool ScreenEffect_Move::BeginTransition(bool undo) {
  engine::SceneObject* camera = MainCameraObject();
  // The steps work on the camera found here, even if another becomes the main one during the
  // transition.
  _camera = camera;
  if (!camera) return false;
  _start = camera->transform().position();
  _goal = undo ? _defaultCameraValue.pos : goalPos;
  return true;
}

bool ScreenEffect_Move::StepTransition(bool, float factor) {
  engine::SceneObject* camera = _camera.get();
  if (!camera) return false;
  // The eased point is recorded as well as applied, so a shake running at the same time swings
  // around the moving camera and not around its old place.
  _movingCameraPos = Lerp(_start, _goal, Clamp01(EaseOutCirc(factor)));
  camera->transform().set_position(_movingCameraPos);
  return true;
}

// ---- Zoom ----

void ScreenEffect_Zoom::ApplyDefault() {
  if (engine::ui::Camera* camera = engine::ui::Camera::main())
    camera->ortho_size = _defaultCameraValue.orthographicSize;
}

engine::Sequence ScreenEffect_Zoom::OnProcess_Execute(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreCameraZoom, true, true, true, false}, _trans_speed,
                      false);
}

engine::Sequence ScreenEffect_Zoom::OnProcess_Undo(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreCameraZoom, true, true, true, false}, _trans_speed,
                      true);
}

bool ScreenEffect_Zoom::BeginTransition(bool undo) {
  engine::ui::Camera* camera = engine::ui::Camera::main();
  _camera = camera;
  if (!camera) return false;
  _start = camera->ortho_size;
  const float size = _defaultCameraValue.orthographicSize;
  // The goal counts from the default size, not the current one, so repeated zooms do not add up. A
  // positive zoomSize zooms in: with a default of 6.4, a zoomSize of 2 gives 4.4, while 8 would
  // give −1.6 and is held at 1.
  _goal = undo ? size : std::clamp(size - zoomSize, 1.0f, 60.0f);
  return true;
}

bool ScreenEffect_Zoom::StepTransition(bool, float factor) {
  engine::ui::Camera* camera = _camera.get();
  if (!camera) return false;
  camera->ortho_size = Lerp(_start, _goal, EaseOutCirc(factor));
  return true;
}

// ---- Shake ----

void ScreenEffect_Shake::ApplyDefault() {
  // Goes back to the shake's centre rather than to the default position, so ending a shake does
  // not cancel a move.
  if (engine::SceneObject* camera = MainCameraObject())
    camera->transform().set_position(_movingCameraPos);
}

engine::Sequence ScreenEffect_Shake::OnProcess_Execute(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreCameraShake, true}, _trans_speed, false);
}

engine::Sequence ScreenEffect_Shake::OnProcess_Undo(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreCameraShake, true}, _trans_speed, true);
}

// An undo keeps the centre it already has, because the camera's position during a shake includes a
// random offset.
bool ScreenEffect_Shake::BeginTransition(bool undo) {
  engine::SceneObject* camera = MainCameraObject();
  _camera = camera;
  if (!camera) return false;
  // The rest point is where the camera is when the shake starts; a running move rewrites it.
  if (!undo) _movingCameraPos = camera->transform().position();
  return true;
}

bool ScreenEffect_Shake::StepTransition(bool undo, float factor) {
  engine::SceneObject* camera = _camera.get();
  if (!camera) return false;
  // The presentation generator: a shake never draws from the battle's.
  const auto [rx, ry] = engine::World::current()->random().inside_unit_circle();
  // Full strength on execute, and a linear fade on undo: a shakePower of 0.4 at factor 0.75 leaves
  // offsets of up to 0.1. At factor 1 the power is 0, which puts the camera exactly on its centre.
  const float power = undo ? shakePower * (1.0f - factor) : shakePower;
  camera->transform().set_position(
      {_movingCameraPos.x + rx * power, _movingCameraPos.y + ry * power, _movingCameraPos.z});
  return true;
}

// ---- ObjectShake ----

void ScreenEffect_ObjectShake::ApplyDefault() {
  // Records the element's present position as the centre instead of moving the element, so this
  // has to run while the element is at rest. If the element is gone, the old centre stays.
  if (engine::ui::RectTransform* rect = ShakeTransform.get())
    _shakeTransformPos = rect->anchored_position;
}

engine::Sequence ScreenEffect_ObjectShake::OnProcess_Execute(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreCameraShake, true}, _trans_speed, false);
}

engine::Sequence ScreenEffect_ObjectShake::OnProcess_Undo(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreCameraShake, true}, _trans_speed, true);
}

bool ScreenEffect_ObjectShake::StepTransition(bool undo, float factor) {
  // A missing element skips the placement; the factor still runs out.
  engine::ui::RectTransform* rect = ShakeTransform.get();
  if (!rect) return true;
  const auto [rx, ry] = engine::World::current()->random().inside_unit_circle();
  const float power = undo ? shakePower * (1.0f - factor) : shakePower;
  // The offset is added to the stored centre and not to the last shaken position, so the element
  // does not drift.
  rect->anchored_position = {_shakeTransformPos.x + rx * power, _shakeTransformPos.y + ry * power};
  return true;
}

// ---- LookAtTarget ----

void ScreenEffect_LookAtTarget::ApplyDefault() {
  _movingCameraPos = _defaultCameraValue.pos;
  if (engine::SceneObject* camera = MainCameraObject()) {
    camera->transform().set_position(_movingCameraPos);
    // The steps turn the camera with look_at, so restoring the position alone would leave it
    // tilted.
    camera->transform().set_rotation(_defaultCameraValue.rotation);
  }
}

engine::Sequence ScreenEffect_LookAtTarget::OnProcess_Execute(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreLookAtTarget, false, true, false, true},
                      _trans_speed, false);
}

engine::Sequence ScreenEffect_LookAtTarget::OnProcess_Undo(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreLookAtTarget, false, true, true, false},
                      _trans_speed, true);
}

bool ScreenEffect_LookAtTarget::BeginTransition(bool undo) {
  engine::SceneObject* camera = MainCameraObject();
  engine::SceneObject* target = trTarget.get();
  _camera = camera;
  // An undo needs the target too, since its gaze starts from there.
  if (!camera || !target) return false;
  const engine::Transform& t = camera->transform();
  _start = t.position();
  if (undo) {
    _goal = _defaultCameraValue.pos;
    // The way back starts from where the target is now, which may differ from where it was on
    // execute.
    _gazeStart = target->transform().position();
    _gazeGoal = _defaultCameraLookAtPos;
  } else {
    _goal = cameraPos;
    // A point 50 units ahead stands for the present view direction, so the turn starts from what
    // the camera already sees. From (0, 0, −10) facing +z it is (0, 0, 40). It is kept because the
    // undo turns the gaze back to it.
    _defaultCameraLookAtPos = _start + t.forward() * 50.0f;
    _gazeStart = _defaultCameraLookAtPos;
    // The target's position is read once, so the gaze does not follow a target that moves during
    // the transition.
    _gazeGoal = target->transform().position();
  }
  return true;
}

bool ScreenEffect_LookAtTarget::StepTransition(bool, float factor) {
  engine::SceneObject* camera = _camera.get();
  if (!camera) return false;
  const float e = Clamp01(EaseOutCirc(factor));
  _movingCameraPos = Lerp(_start, _goal, e);
  camera->transform().set_position(_movingCameraPos);
  // This has to come after the position is set, since the direction to the gaze point depends on
  // where the camera stands. Blending the point, not the rotation, keeps the turn in step with the
  // move.
  camera->transform().look_at(Lerp(_gazeStart, _gazeGoal, e));
  return true;
}

// ---- DarkChange ----

void ScreenEffect_DarkChange::ApplyDefault() {
  if (engine::RenderSettings* ambient = Ambient())
    ambient->ambient_intensity = _defaultAmbientValue.ambientIntensity;
}

engine::Sequence ScreenEffect_DarkChange::OnProcess_Execute(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreDarkChange}, _trans_speed, false);
}

engine::Sequence ScreenEffect_DarkChange::OnProcess_Undo(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreDarkChange}, _trans_speed, true);
}

bool ScreenEffect_DarkChange::BeginTransition(bool undo) {
  engine::RenderSettings* ambient = Ambient();
  if (!ambient) return false;
  // The background effect eases this same setting, so if both run, the last write of a frame is
  // the one that shows.
  _start = ambient->ambient_intensity;
  _goal = undo ? _defaultAmbientValue.ambientIntensity : ambientIntensity;
  return true;
}

bool ScreenEffect_DarkChange::StepTransition(bool, float factor) {
  // The factor goes in without the circular easing: from 1 to 0.4, the halfway value is 0.7. The
  // settings are fetched again on each step, and if they are gone the write is skipped while the
  // transition runs on.
  if (engine::RenderSettings* ambient = Ambient())
    ambient->ambient_intensity = Lerp(_start, _goal, factor);
  return true;
}

// ---- ColorChange ----

void ScreenEffect_ColorChange::ApplyDefault() {
  if (engine::RenderSettings* ambient = Ambient())
    ambient->ambient_light = _defaultAmbientValue.ambientLight;
}

engine::Sequence ScreenEffect_ColorChange::OnProcess_Execute(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreColorChange}, _trans_speed, false);
}

engine::Sequence ScreenEffect_ColorChange::OnProcess_Undo(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreColorChange}, _trans_speed, true);
}

bool ScreenEffect_ColorChange::BeginTransition(bool undo) {
  engine::RenderSettings* ambient = Ambient();
  if (!ambient) return false;
  _start = ambient->ambient_light;
  // Only the light's colour changes here; the ambient intensity is a separate setting, so a dark
  // change can run alongside.
  _goal = undo ? _defaultAmbientValue.ambientLight : ambientLight;
  return true;
}

bool ScreenEffect_ColorChange::StepTransition(bool, float factor) {
  if (engine::RenderSettings* ambient = Ambient())
    ambient->ambient_light = Lerp(_start, _goal, factor);
  return true;
}

// ---- SpeedChange ----

void ScreenEffect_SpeedChange::ApplyDefault() {
  // The managers' release clears the effects after the clocks are gone: then only the engine's
  // scale is put back, without making a new clock manager.
  if (TimeManager* time = TimeManager::ExistingInstance()) {
    time->SetDefaultTimeScale();
  } else if (engine::World* w = engine::World::current()) {
    w->time().set_time_scale(1.0f);
  }
}

void ScreenEffect_SpeedChange::timeScale(float value) {
  // A request for 0 is stored as 0.1, so this effect can slow the game but not stop it.
  _timeScale = std::clamp(value, 0.1f, 10.0f);
}

engine::Sequence ScreenEffect_SpeedChange::OnProcess_Execute(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreSpeedChange, true}, _trans_speed, false);
}

engine::Sequence ScreenEffect_SpeedChange::OnProcess_Undo(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreSpeedChange, true}, _trans_speed, true);
}

bool ScreenEffect_SpeedChange::BeginTransition(bool undo) {
  TimeManager* time = TimeManager::Instance();
  // Starts from the scale in force now, whether it came from a speed button or an earlier change.
  _start = time->GetTimeScale();
  if (!undo) {
    _goal = _timeScale;
    return true;
  }
  // An automatic battle returns to its speed buttons' factor, a manual one to 1.
  const InGameController* controller = InGameController::IsQuitting()
                                           ? nullptr
                                           : engine::find_object_of_type<InGameController>(true);
  // Without a controller, as while quitting, the goal is also 1. It is read once, so a new button
  // factor chosen during the undo does not alter where this transition ends.
  _goal = controller && controller->IsAuto ? time->battleTimeScale() : 1.0f;
  return true;
}

bool ScreenEffect_SpeedChange::StepTransition(bool, float factor) {
  TimeManager::Instance()->SetTimeScale(Lerp(_start, _goal, factor));
  return true;
}

// ---- BackgroundEffect ----

void ScreenEffect_BackgroundEffect::ApplyDefault() {
  if (engine::RenderSettings* ambient = Ambient())
    ambient->ambient_intensity = _defaultAmbientValue.ambientIntensity;
  // The follower and the effect go first, then the background is shown, and the list is cleared
  // last: cleared earlier, it would leave nothing to switch back on.
  ReleaseBGEffect();
  SetVisible_BackgroundGroup(true);
  backgroundGroup.clear();
}

engine::Sequence ScreenEffect_BackgroundEffect::OnProcess_Execute(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreBackgroundEffect}, _trans_speed, false);
}

engine::Sequence ScreenEffect_BackgroundEffect::OnProcess_Undo(float _trans_speed) {
  return CoTransition({ScreenEffectFlag::IgnoreBackgroundEffect}, _trans_speed, true);
}

void ScreenEffect_BackgroundEffect::SetVisible_BackgroundGroup(bool _is_on) {
  // Objects destroyed since they were listed are skipped.
  for (const engine::Ref<engine::SceneObject>& ref : backgroundGroup)
    if (engine::SceneObject* obj = ref.get()) obj->set_active(_is_on);
}

void ScreenEffect_BackgroundEffect::ReleaseBGEffect() {
  // The follower is stopped before the effect it places is dropped.
  StopMoveEffectProcess();
  _bgEffect.reset();
}

void ScreenEffect_BackgroundEffect::StartMoveEffectProcess() {
  // Stopping the old follower first means that repeated starts leave one running, not several
  // moving the same effect.
  StopMoveEffectProcess();
  if (_bgEffect && Runner())
    _moveEffectProcess = Runner()->start(OnMoveEffectProcess(), "ScreenEffect.Follow");
}

void ScreenEffect_BackgroundEffect::StopMoveEffectProcess() {
  _moveEffectProcess.stop();
  _moveEffectProcess = {};
}

bool ScreenEffect_BackgroundEffect::BeginTransition(bool undo) {
  // An undo restores the background at once, before the light comes back up. This stands ahead of
  // the ambient check so that the objects return even when there are no render settings.
  if (undo) {
    ReleaseBGEffect();
    SetVisible_BackgroundGroup(true);
    backgroundGroup.clear();
  }
  engine::RenderSettings* ambient = Ambient();
  if (!ambient) return false;
  _start = ambient->ambient_intensity;
  // Execute fades the ambient light to 0, and EndTransition makes the swap after that; undo brings
  // the light back to its default.
  _goal = undo ? _defaultAmbientValue.ambientIntensity : 0.0f;
  return true;
}

bool ScreenEffect_BackgroundEffect::StepTransition(bool, float factor) {
  if (engine::RenderSettings* ambient = Ambient())
    ambient->ambient_intensity = Lerp(_start, _goal, factor);
  return true;
}

void ScreenEffect_BackgroundEffect::EndTransition(bool undo) {
  // An undo has nothing left to do here, as BeginTransition has already put the background back.
  if (undo) return;
  SetVisible_BackgroundGroup(false);
  LoadBGEffect();
}

engine::Sequence ScreenEffect_BackgroundEffect::OnMoveEffectProcess() {
  // The camera is chosen once, so the follower stays with it even if another becomes the main one.
  engine::Ref<engine::ui::Camera> cameraRef = engine::ui::Camera::main();
  if (!cameraRef) co_return;
  for (;;) {
    // Both references are read again after each wait, because either object may have been
    // destroyed in the meantime; the follower then ends by itself.
    engine::SceneObject* effect = _bgEffect.get();
    engine::ui::Camera* camera = cameraRef.get();
    if (!effect || !camera) {
      // Clears the stored handle, so that it does not go on naming a sequence that has ended.
      _moveEffectProcess = {};
      co_return;
    }
    const engine::Transform& eye = camera->object().transform();
    engine::Transform& t = effect->transform();
    const engine::Vec3 forward = eye.forward();
    t.set_forward(forward * -1.0f);
    const engine::Vec3 v = t.position() - eye.position();
    const float len = engine::length(v);
    const engine::Vec3 dir = len > 0.00001f ? v * (1.0f / len) : engine::Vec3{};
    const float d = len * engine::dot(dir, t.forward());
    t.set_position(eye.position() + forward * d);
    // An orthographic view shows more of the world in proportion to its size, so scaling by that
    // size keeps the effect's share of the screen the same during a zoom. If ortho_size goes from
    // 5 to 10, the scale doubles with it.
    const float s = camera->ortho_size * MUL_EFFECT_SCALE;
    t.set_local_scale({s, s, s});
    co_await engine::next_frame();
  }
}
