/*
 * Starts, ends and queries the screen effects, with one long-lived process object per effect type
 * in a fixed array. An Apply call fetches its process through Usable, which may give null, writes
 * the parameters and times into it and then calls Execute. Because a type has a single process, a
 * new request writes over the settings of the one before it. The ignore flags and the post effect
 * controller are static state of ScreenEffectProcess, shared by the processes, and Clear resets
 * them together with the processes.
 */
#include "battle/presentation/ScreenEffectManager.h"

#include <utility>

#include "battle/data/Helper_ScreenEffect.h"
#include "battle/presentation/effects/ScreenEffectEasing.h"
#include "engine/core/world.h"

// The slot of each process has to equal the number of its ScreenEffectType, because
// GetEffectProcess uses the cast enum value as the index. Reordering either side alone would make
// Usable and Undo reach a process of another type. A new effect needs its own slot here and a
// kCount that covers it.
void ScreenEffectManager::AwakeInstance() {
  _effectList[0] = std::make_unique<ScreenEffect_Move>();
  _effectList[1] = std::make_unique<ScreenEffect_Zoom>();
  _effectList[2] = std::make_unique<ScreenEffect_Shake>();
  _effectList[3] = std::make_unique<ScreenEffect_DarkChange>();
  _effectList[4] = std::make_unique<ScreenEffect_ColorChange>();
  _effectList[5] = std::make_unique<ScreenEffect_SpeedChange>();
  _effectList[6] = std::make_unique<ScreenEffect_BackgroundEffect>();
  _effectList[7] = std::make_unique<ScreenEffect_LookAtTarget>();
  _effectList[8] = std::make_unique<ScreenEffect_ObjectShake>();
  _effectList[9] = std::make_unique<ScreenEffect_MotionBlur>();
  _effectList[10] = std::make_unique<ScreenEffect_Blur>();
  _effectList[11] = std::make_unique<ScreenEffect_Bloom>();
  _effectList[12] = std::make_unique<ScreenEffect_Grayscale>();
  _effectList[13] = std::make_unique<ScreenEffect_Fisheye>();
  _effectList[14] = std::make_unique<ScreenEffect_Vortex>();
  _effectList[15] = std::make_unique<ScreenEffect_SunShafts>();
  _effectList[16] = std::make_unique<ScreenEffect_Antialiasing>();
  _effectList[17] = std::make_unique<ScreenEffect_Fade>();
  // This loop dereferences without a null check, so every slot of the array has to be filled
  // above. The processes get this manager as their runner before any effect can be applied.
  for (auto& p : _effectList) p->SetRunner(this);
  ScreenPostEffectController::RegisterShaders();
  // Every type starts enabled; SetUseEffect then switches single types off.
  _effectState.fill(true);
}

// Changes the type's flag only: an effect that is already running goes on until it ends or is
// stopped. A type outside 0 to kCount - 1 is ignored.
void ScreenEffectManager::SetUseEffect(ScreenEffectType type, bool use) {
  const int i = static_cast<int>(type);
  if (i >= 0 && i < kCount) _effectState[i] = use;
}

// Needs the global switch, a valid type and the type's own flag together. The range test stands
// before the array read, so an invalid type gives false instead of reading past the array.
bool ScreenEffectManager::IsUsableEffect(ScreenEffectType type) {
  const int i = static_cast<int>(type);
  return useScreenEffect && i >= 0 && i < kCount && _effectState[i];
}

// The handler captures nothing and looks the manager up at each shake, so it holds no pointer to
// this object.
void ScreenEffectManager::InstallShakeHandler() {
  Helper_ScreenEffect::SetShakeHandler(
      [](float power, float executeTime, float undoTime, std::function<void()> onComplete) {
        // The check comes before Instance() so that a late shake does not ask for the manager
        // during shutdown. Such a shake is dropped and its onComplete is not called.
        if (ScreenEffectManager::IsQuitting()) return;
        ScreenEffectManager::Instance()->ApplyEffect_Shake(
            power, executeTime, undoTime, ScreenEffectCallback(std::move(onComplete)));
      });
}

// Has to run before Execute, so that the process starts with the times of this request and not
// with those left from the previous one.
void ScreenEffectManager::SetTimes(ScreenEffectProcess& p, float execute, float undo, float fixed) {
  p.transTime_Execute(execute);
  p.transTime_Undo(undo);
  p.fixedTime = fixed;
}

// Shows the order the Apply methods share: leave when the type gives no process, store the
// parameters, set the times, and call Execute last so that it sees a complete set. The nullptr
// means no completion callback.
void ScreenEffectManager::ApplyEffect_Move(engine::Vec3 _goal_pos, float _trans_time_execute,
                                           float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_Move>(ScreenEffectType::Move);
  if (!p) return;
  p->goalPos = _goal_pos;
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

// The callback is handed on to Execute. When the type is not usable the method returns first, and
// the callback is dropped without being called, so a caller must not depend on it to continue its
// flow.
void ScreenEffectManager::ApplyEffect_Zoom(float _zoom_size, float _trans_time_execute,
                                           float _trans_time_undo, float _fixed_time,
                                           ScreenEffectCallback _OnCompleteAction) {
  auto* p = Usable<ScreenEffect_Zoom>(ScreenEffectType::Zoom);
  if (!p) return;
  p->zoomSize = _zoom_size;
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(std::move(_OnCompleteAction));
}

void ScreenEffectManager::ApplyEffect_Shake(float _shake_power, float _trans_time_execute,
                                            float _trans_time_undo,
                                            ScreenEffectCallback _OnCompleteAction) {
  auto* p = Usable<ScreenEffect_Shake>(ScreenEffectType::Shake);
  if (!p) return;
  p->shakePower = _shake_power;
  // A shake has no holding time of its own to set, so the fixed time is written as 0, which also
  // clears any older value.
  SetTimes(*p, _trans_time_execute, _trans_time_undo, 0.0f);
  p->Execute(std::move(_OnCompleteAction));
}

// The intensity is stored as given, without the clamping to 0..1 that the post effects such as
// Blur apply.
void ScreenEffectManager::ApplyEffect_DarkChange(float _intensity, float _trans_time_execute,
                                                 float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_DarkChange>(ScreenEffectType::DarkChange);
  if (!p) return;
  p->ambientIntensity = _intensity;
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyEffect_ColorChange(engine::Color _color, float _trans_time_execute,
                                                  float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_ColorChange>(ScreenEffectType::ColorChange);
  if (!p) return;
  p->ambientLight = _color;
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyEffect_SpeedChange(float _time_scale, float _trans_time_execute,
                                                  float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_SpeedChange>(ScreenEffectType::SpeedChange);
  if (!p) return;
  // The scale goes in through a setter call, while most other parameters here are plain fields.
  p->timeScale(_time_scale);
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

// The name and the object list arrive by value and are moved into the process, which then has its
// own copies. The caller's list may change or go away while the effect runs.
void ScreenEffectManager::ApplyEffect_BackgroundEffect(
    std::string _bg_effect_name, std::vector<engine::Ref<engine::SceneObject>> _bg_group,
    float _trans_time_execute, float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_BackgroundEffect>(ScreenEffectType::BackgroundEffect);
  if (!p) return;
  p->effectName = std::move(_bg_effect_name);
  p->backgroundGroup = std::move(_bg_group);
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyEffect_LookAtTarget(engine::Vec3 _camera_pos,
                                                   engine::Ref<engine::SceneObject> _tr_target,
                                                   float _trans_time_execute,
                                                   float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_LookAtTarget>(ScreenEffectType::LookAtTarget);
  if (!p) return;
  p->cameraPos = _camera_pos;
  // The process keeps a reference to the target object, not a position taken from it at this
  // moment.
  p->trTarget = _tr_target;
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyEffect_ObjectShake(engine::Ref<engine::ui::RectTransform> transform,
                                                  float _shake_power, float _trans_time_execute,
                                                  float _trans_time_undo) {
  auto* p = Usable<ScreenEffect_ObjectShake>(ScreenEffectType::ObjectShake);
  if (!p) return;
  // Has to be worked out before the next line replaces ShakeTransform, or the comparison would
  // always find the same transform. A shake counts as starting from rest when none is running or
  // when the running one belongs to another transform.
  const bool fromRest = !p->isProcessing() || !(p->ShakeTransform == transform);
  p->ShakeTransform = transform;
  // Runs after the new transform is stored, so it works on that one. A second shake of a transform
  // that is still shaking skips this step and only gets new power and times.
  if (fromRest) p->ApplyDefault();
  p->shakePower = _shake_power;
  SetTimes(*p, _trans_time_execute, _trans_time_undo, 0.0f);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyPostEffect_MotionBlur(engine::ui::Camera* _camera, float _intensity,
                                                     float _trans_time_execute,
                                                     float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_MotionBlur>(ScreenEffectType::MotionBlur);
  // Unlike the other post effects, an intensity of 0 or less is refused here before the process is
  // touched, so it does not weaken or end a motion blur already running.
  if (!p || _intensity <= 0) return;
  p->InitPostEffectCamera(_camera);
  // Since values up to 0 were turned away above, the clamp only matters at the top: 1.4 is stored
  // as 1.
  p->intensity = ScreenEffectEasing::Clamp01(_intensity);
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyPostEffect_Blur(engine::ui::Camera* _camera, float _intensity,
                                               float _trans_time_execute, float _trans_time_undo,
                                               float _fixed_time) {
  auto* p = Usable<ScreenEffect_Blur>(ScreenEffectType::Blur);
  if (!p) return;
  p->InitPostEffectCamera(_camera);
  // An intensity of 0 or less still runs the effect here: -0.2 is stored as 0 and Execute is
  // called.
  p->intensity = ScreenEffectEasing::Clamp01(_intensity);
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyPostEffect_Bloom(engine::ui::Camera* _camera, float _intensity,
                                                float _trans_time_execute, float _trans_time_undo,
                                                float _fixed_time) {
  auto* p = Usable<ScreenEffect_Bloom>(ScreenEffectType::Bloom);
  if (!p) return;
  p->InitPostEffectCamera(_camera);
  p->intensity = ScreenEffectEasing::Clamp01(_intensity);
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyPostEffect_Grayscale(engine::ui::Camera* _camera, float _intensity,
                                                    float _trans_time_execute,
                                                    float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_Grayscale>(ScreenEffectType::Grayscale);
  if (!p) return;
  p->InitPostEffectCamera(_camera);
  p->intensity = ScreenEffectEasing::Clamp01(_intensity);
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

// Both intensities are stored unclamped, so the caller is responsible for their range.
void ScreenEffectManager::ApplyPostEffect_Fisheye(engine::ui::Camera* _camera, float _intensity_x,
                                                  float _intensity_y, float _trans_time_execute,
                                                  float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_Fisheye>(ScreenEffectType::Fisheye);
  if (!p) return;
  p->InitPostEffectCamera(_camera);
  p->intensityX = _intensity_x;
  p->intensityY = _intensity_y;
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

// Angle, radius and centre are passed on unchecked; the two centre values are joined into one
// field.
void ScreenEffectManager::ApplyPostEffect_Vortex(engine::ui::Camera* _camera, float _angle,
                                                 float _radius, float _center_x, float _center_y,
                                                 float _trans_time_execute, float _trans_time_undo,
                                                 float _fixed_time) {
  auto* p = Usable<ScreenEffect_Vortex>(ScreenEffectType::Vortex);
  if (!p) return;
  p->InitPostEffectCamera(_camera);
  p->angle = _angle;
  p->radius = _radius;
  p->center = {_center_x, _center_y};
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyPostEffect_SunShafts(engine::ui::Camera* _camera, float _intensity,
                                                    engine::Ref<engine::SceneObject> _caster,
                                                    float _trans_time_execute,
                                                    float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_SunShafts>(ScreenEffectType::SunShafts);
  if (!p) return;
  p->InitPostEffectCamera(_camera);
  // The caster is written on every call, so one from an earlier request does not carry over.
  p->caster = _caster;
  p->intensity = ScreenEffectEasing::Clamp01(_intensity);
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyPostEffect_Antialiasing(engine::ui::Camera* _camera,
                                                       float _fixed_time) {
  auto* p = Usable<ScreenEffect_Antialiasing>(ScreenEffectType::Antialiasing);
  if (!p) return;
  p->InitPostEffectCamera(_camera);
  // There is no transition in or out: both transition times are 0 and only the fixed time comes
  // from the caller.
  SetTimes(*p, 0.0f, 0.0f, _fixed_time);
  p->Execute(nullptr);
}

void ScreenEffectManager::ApplyPostEffect_Fade(engine::ui::Camera* _camera, float _intensity,
                                               engine::Color _fade_color, float _trans_time_execute,
                                               float _trans_time_undo, float _fixed_time) {
  auto* p = Usable<ScreenEffect_Fade>(ScreenEffectType::Fade);
  if (!p) return;
  p->InitPostEffectCamera(_camera);
  p->fadeColor = _fade_color;
  // Only the intensity is clamped; the fade colour is stored with the components the caller gave.
  p->intensity = ScreenEffectEasing::Clamp01(_intensity);
  SetTimes(*p, _trans_time_execute, _trans_time_undo, _fixed_time);
  p->Execute(nullptr);
}

// The ApplyEffect overloads unpack a data record and go through the named methods, so the usable
// check and the order of steps hold for them as well.
void ScreenEffectManager::ApplyEffect(const ScreenEffectData_Move& d) {
  ApplyEffect_Move(d.goalPos, d.transTimeExecute, d.transTimeUndo, d.fixedTime);
}
// Passes no callback, so the default argument applies and the record gives no way to learn when
// the zoom ends.
void ScreenEffectManager::ApplyEffect(const ScreenEffectData_Zoom& d) {
  ApplyEffect_Zoom(d.zoomSize, d.transTimeExecute, d.transTimeUndo, d.fixedTime);
}
void ScreenEffectManager::ApplyEffect(const ScreenEffectData_Shake& d) {
  ApplyEffect_Shake(d.shakePower, d.transTimeExecute, d.transTimeUndo);
}
void ScreenEffectManager::ApplyEffect(const ScreenEffectData_DarkChange& d) {
  ApplyEffect_DarkChange(d.ambientIntensity, d.transTimeExecute, d.transTimeUndo, d.fixedTime);
}
void ScreenEffectManager::ApplyEffect(const ScreenEffectData_ColorChange& d) {
  ApplyEffect_ColorChange(d.ambientColor, d.transTimeExecute, d.transTimeUndo, d.fixedTime);
}
void ScreenEffectManager::ApplyEffect(const ScreenEffectData_SpeedChange& d) {
  ApplyEffect_SpeedChange(d.timeScale, d.transTimeExecute, d.transTimeUndo, d.fixedTime);
}
// The record is const, so its name and object list are copied into the parameters and only those
// copies are moved on. The same record can be applied again.
void ScreenEffectManager::ApplyEffect(const ScreenEffectData_BackgroundEffect& d) {
  ApplyEffect_BackgroundEffect(d.effectName, d.bgGroup, d.transTimeExecute, d.transTimeUndo,
                               d.fixedTime);
}
void ScreenEffectManager::ApplyEffect(const ScreenEffectData_LookAtTarget& d) {
  ApplyEffect_LookAtTarget(d.cameraPos, d.trTarget, d.transTimeExecute, d.transTimeUndo,
                           d.fixedTime);
}

// Calls the process's Undo whether or not it is running; a type out of range does nothing.
void ScreenEffectManager::Undo(ScreenEffectType type) {
  if (ScreenEffectProcess* p = GetEffectProcess(type)) p->Undo();
}

// Ends effects through Undo, called on every process, while ForceStopEffect uses Clear and touches
// only the running ones.
void ScreenEffectManager::StopEffect() {
  for (auto& p : _effectList)
    if (p) p->Undo();
}

// Calls Clear on running processes only. Unlike Clear of this manager, it makes no call of its own
// to reset the shared flags or the post effect controller, or to stop sequences.
void ScreenEffectManager::ForceStopEffect() {
  for (auto& p : _effectList)
    if (p && p->isProcessing()) p->Clear();
}

void ScreenEffectManager::ForceStopEffect(ScreenEffectType type) {
  if (ScreenEffectProcess* p = GetEffectProcess(type); p && p->isProcessing()) p->Clear();
}

// Takes the running effect's current ignore flag out of the shared flags without stopping the
// effect. For an idle process nothing is removed.
void ScreenEffectManager::FreeIgnoreFlag(ScreenEffectType type) {
  if (ScreenEffectProcess* p = GetEffectProcess(type); p && p->isProcessing())
    ScreenEffectProcess::RemoveFlag(p->GetCurIgnoreFlag());
}

// Gives null for a type out of range and for a slot not yet filled, so callers have to test the
// result. The manager keeps ownership of the process; the pointer must not be deleted.
ScreenEffectProcess* ScreenEffectManager::GetEffectProcess(ScreenEffectType type) const {
  const int i = static_cast<int>(type);
  return i >= 0 && i < kCount ? _effectList[i].get() : nullptr;
}

bool ScreenEffectManager::IsProcessing(ScreenEffectType type) const {
  const ScreenEffectProcess* p = GetEffectProcess(type);
  return p && p->isProcessing();
}

// Counts these five types only. ObjectShake is left out, as it shakes a given RectTransform, and
// so are the post effects, although they are started with a camera.
bool ScreenEffectManager::IsProcessing_CameraEffect() const {
  return IsProcessing(ScreenEffectType::Move) || IsProcessing(ScreenEffectType::Zoom) ||
         IsProcessing(ScreenEffectType::Shake) ||
         IsProcessing(ScreenEffectType::BackgroundEffect) ||
         IsProcessing(ScreenEffectType::LookAtTarget);
}

// Takes the values as they are at the call, so it belongs at a moment when no effect has changed
// the camera or the ambient light; otherwise the altered values would become the defaults. The two
// halves are independent: without a main camera or a current world, that half is skipped and its
// earlier defaults stay.
void ScreenEffectManager::RecordSceneDefaults() {
  if (engine::ui::Camera* camera = engine::ui::Camera::main()) SetDefaultCameraValue(camera);
  if (engine::World* w = engine::World::current())
    SetDefaultAmbientValue(w->render_settings().ambient_intensity,
                           w->render_settings().ambient_light);
}

// The full reset: every process is cleared, running or not, and the shared state follows.
void ScreenEffectManager::Clear() {
  for (auto& p : _effectList)
    if (p) p->Clear();
  // These two act on static state, so they come once after the loop and not per process. Flags
  // that a process left behind are gone after this.
  ScreenEffectProcess::ClearFlag();
  ScreenEffectProcess::ClearPostEffectController();
  // Ends the sequences still running on this manager, which the processes were given as their
  // runner.
  stop_all_sequences();
}
