#pragma once
// The single entry point of the screen effects: one process per kind, made when the manager
// starts and reused by every request. A request for a kind that is switched off does nothing.
// Every sequence of the effects runs on the manager's object. In battle the live request is the
// camera shake of animation events; the other kinds, the post effects among them, are complete
// entry points.
//
// Start-up connects OnChangeScene to the scene router's change begin (every scene change clears
// all effects) and RecordSceneDefaults to its change end, so move, zoom, look-at and the ambient
// kinds return to the loaded scene's camera and light.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/presentation/effects/PostEffectKinds.h"
#include "battle/presentation/effects/ScreenEffectKinds.h"
#include "core/Singleton.h"

class ScreenEffectManager : public Singleton::Component::SingletonComponent<ScreenEffectManager> {
 public:
  static constexpr int kCount = static_cast<int>(ScreenEffectType::End);

  // The master switch; nothing in the client turns it off.
  static inline bool useScreenEffect = true;
  static inline std::array<bool, kCount> _effectState{};

  static void SetUseEffect(ScreenEffectType type, bool use);
  static bool IsUsableEffect(ScreenEffectType type);

  // Makes animation events' shakes reach the manager.
  static void InstallShakeHandler();

  // ---- Requests ----
  void ApplyEffect_Move(engine::Vec3 _goal_pos, float _trans_time_execute = 0.2f,
                        float _trans_time_undo = 0.2f, float _fixed_time = 10.0f);
  void ApplyEffect_Zoom(float _zoom_size = 2.0f, float _trans_time_execute = 0.2f,
                        float _trans_time_undo = 0.2f, float _fixed_time = 10.0f,
                        ScreenEffectCallback _OnCompleteAction = nullptr);
  void ApplyEffect_Shake(float _shake_power = 0.2f, float _trans_time_execute = 0.1f,
                         float _trans_time_undo = 0.1f,
                         ScreenEffectCallback _OnCompleteAction = nullptr);
  void ApplyEffect_DarkChange(float _intensity = 0.2f, float _trans_time_execute = 0.2f,
                              float _trans_time_undo = 0.2f, float _fixed_time = 0.6f);
  void ApplyEffect_ColorChange(engine::Color _color, float _trans_time_execute = 0.2f,
                               float _trans_time_undo = 0.2f, float _fixed_time = 0.6f);
  // The speed is clamped to 0.1..10.
  void ApplyEffect_SpeedChange(float _time_scale, float _trans_time_execute = 0.2f,
                               float _trans_time_undo = 0.2f, float _fixed_time = 0.6f);
  void ApplyEffect_BackgroundEffect(std::string _bg_effect_name,
                                    std::vector<engine::Ref<engine::SceneObject>> _bg_group,
                                    float _trans_time_execute = 0.3f, float _trans_time_undo = 0.3f,
                                    float _fixed_time = 2.0f);
  void ApplyEffect_LookAtTarget(engine::Vec3 _camera_pos,
                                engine::Ref<engine::SceneObject> _tr_target,
                                float _trans_time_execute = 0.2f, float _trans_time_undo = 0.2f,
                                float _fixed_time = 10.0f);
  // The element's rest position is taken when a shake starts from rest.
  void ApplyEffect_ObjectShake(engine::Ref<engine::ui::RectTransform> transform,
                               float _shake_power = 3.0f, float _trans_time_execute = 0.1f,
                               float _trans_time_undo = 0.1f);

  // The post effects: each eases its filter on the camera in, holds (−1: until stopped) and eases
  // it out. Intensities are clamped to 0..1; a motion blur of intensity 0 or less is refused.
  void ApplyPostEffect_MotionBlur(engine::ui::Camera* _camera, float _intensity = 0.8f,
                                  float _trans_time_execute = 0.5f, float _trans_time_undo = 0.5f,
                                  float _fixed_time = -1.0f);
  void ApplyPostEffect_Blur(engine::ui::Camera* _camera, float _intensity = 0.5f,
                            float _trans_time_execute = 0.5f, float _trans_time_undo = 0.5f,
                            float _fixed_time = -1.0f);
  void ApplyPostEffect_Bloom(engine::ui::Camera* _camera, float _intensity = 0.3f,
                             float _trans_time_execute = 1.0f, float _trans_time_undo = 1.0f,
                             float _fixed_time = -1.0f);
  void ApplyPostEffect_Grayscale(engine::ui::Camera* _camera, float _intensity = 1.0f,
                                 float _trans_time_execute = 0.5f, float _trans_time_undo = 0.5f,
                                 float _fixed_time = -1.0f);
  // The intensities are stored unclamped (the goal clamps them).
  void ApplyPostEffect_Fisheye(engine::ui::Camera* _camera, float _intensity_x = 0.5f,
                               float _intensity_y = 0.5f, float _trans_time_execute = 1.0f,
                               float _trans_time_undo = 1.0f, float _fixed_time = -1.0f);
  void ApplyPostEffect_Vortex(engine::ui::Camera* _camera, float _angle = 50.0f,
                              float _radius = 0.4f, float _center_x = 0.5f, float _center_y = 0.5f,
                              float _trans_time_execute = 0.2f, float _trans_time_undo = 0.2f,
                              float _fixed_time = -1.0f);
  void ApplyPostEffect_SunShafts(engine::ui::Camera* _camera, float _intensity = 0.2f,
                                 engine::Ref<engine::SceneObject> _caster = nullptr,
                                 float _trans_time_execute = 1.0f, float _trans_time_undo = 1.0f,
                                 float _fixed_time = -1.0f);
  // No transition time either way.
  void ApplyPostEffect_Antialiasing(engine::ui::Camera* _camera, float _fixed_time = -1.0f);
  void ApplyPostEffect_Fade(engine::ui::Camera* _camera, float _intensity = 1.0f,
                            engine::Color _fade_color = {0, 0, 0, 0},
                            float _trans_time_execute = 0.5f, float _trans_time_undo = 0.5f,
                            float _fixed_time = -1.0f);

  void ApplyEffect(const ScreenEffectData_Move& _data);
  void ApplyEffect(const ScreenEffectData_Zoom& _data);
  void ApplyEffect(const ScreenEffectData_Shake& _data);
  void ApplyEffect(const ScreenEffectData_DarkChange& _data);
  void ApplyEffect(const ScreenEffectData_ColorChange& _data);
  void ApplyEffect(const ScreenEffectData_SpeedChange& _data);
  void ApplyEffect(const ScreenEffectData_BackgroundEffect& _data);
  void ApplyEffect(const ScreenEffectData_LookAtTarget& _data);

  // ---- Stops ----
  void StopEffect_Move() { Undo(ScreenEffectType::Move); }
  void StopEffect_Zoom() { Undo(ScreenEffectType::Zoom); }
  void StopEffect_Shake() { Undo(ScreenEffectType::Shake); }
  void StopEffect_DarkChange() { Undo(ScreenEffectType::DarkChange); }
  void StopEffect_ColorChange() { Undo(ScreenEffectType::ColorChange); }
  void StopEffect_SpeedChange() { Undo(ScreenEffectType::SpeedChange); }
  void StopEffect_BackgroundEffect() { Undo(ScreenEffectType::BackgroundEffect); }
  void StopEffect_LookAtTarget() { Undo(ScreenEffectType::LookAtTarget); }
  void StopEffect_ObjectShake() { Undo(ScreenEffectType::ObjectShake); }
  void StopPostEffect_MotionBlur() { Undo(ScreenEffectType::MotionBlur); }
  void StopPostEffect_Blur() { Undo(ScreenEffectType::Blur); }
  void StopPostEffect_Bloom() { Undo(ScreenEffectType::Bloom); }
  void StopPostEffect_Grayscale() { Undo(ScreenEffectType::Grayscale); }
  void StopPostEffect_Fisheye() { Undo(ScreenEffectType::Fisheye); }
  void StopPostEffect_Vortex() { Undo(ScreenEffectType::Vortex); }
  void StopPostEffect_SunShafts() { Undo(ScreenEffectType::SunShafts); }
  void StopPostEffect_Antialiasing() { Undo(ScreenEffectType::Antialiasing); }
  void StopPostEffect_Fade() { Undo(ScreenEffectType::Fade); }
  // Undoes every kind.
  void StopEffect();
  // Snaps every running kind (or one) to rest without calling its callbacks.
  void ForceStopEffect();
  void ForceStopEffect(ScreenEffectType type);
  // Lowers the running kind's ignore bits; the kind keeps running.
  void FreeIgnoreFlag(ScreenEffectType type);

  // ---- Processes ----
  // The process of a kind; none for values outside the kinds.
  ScreenEffectProcess* GetEffectProcess(ScreenEffectType type) const;
  ScreenEffect_Move* GetEffectProcess_Move() const { return Get<ScreenEffect_Move>(); }
  ScreenEffect_Zoom* GetEffectProcess_Zoom() const { return Get<ScreenEffect_Zoom>(); }
  ScreenEffect_Shake* GetEffectProcess_Shake() const { return Get<ScreenEffect_Shake>(); }
  ScreenEffect_DarkChange* GetEffectProcess_DarkChange() const {
    return Get<ScreenEffect_DarkChange>();
  }
  ScreenEffect_ColorChange* GetEffectProcess_ColorChange() const {
    return Get<ScreenEffect_ColorChange>();
  }
  ScreenEffect_SpeedChange* GetEffectProcess_SpeedChange() const {
    return Get<ScreenEffect_SpeedChange>();
  }
  ScreenEffect_BackgroundEffect* GetEffectProcess_BackgroundEffect() const {
    return Get<ScreenEffect_BackgroundEffect>();
  }
  ScreenEffect_LookAtTarget* GetEffectProcess_LookAtTarget() const {
    return Get<ScreenEffect_LookAtTarget>();
  }
  ScreenEffect_ObjectShake* GetEffectProcess_ObjectShake() const {
    return Get<ScreenEffect_ObjectShake>();
  }
  ScreenEffect_MotionBlur* GetEffectProcess_MotionBlur() const {
    return Get<ScreenEffect_MotionBlur>();
  }
  ScreenEffect_Blur* GetEffectProcess_Blur() const { return Get<ScreenEffect_Blur>(); }
  ScreenEffect_Bloom* GetEffectProcess_Bloom() const { return Get<ScreenEffect_Bloom>(); }
  ScreenEffect_Grayscale* GetEffectProcess_Grayscale() const {
    return Get<ScreenEffect_Grayscale>();
  }
  ScreenEffect_Fisheye* GetEffectProcess_Fisheye() const { return Get<ScreenEffect_Fisheye>(); }
  ScreenEffect_Vortex* GetEffectProcess_Vortex() const { return Get<ScreenEffect_Vortex>(); }
  ScreenEffect_SunShafts* GetEffectProcess_SunShafts() const {
    return Get<ScreenEffect_SunShafts>();
  }
  ScreenEffect_Antialiasing* GetEffectProcess_Antialiasing() const {
    return Get<ScreenEffect_Antialiasing>();
  }
  ScreenEffect_Fade* GetEffectProcess_Fade() const { return Get<ScreenEffect_Fade>(); }
  bool IsProcessing(ScreenEffectType type) const;
  // Move, zoom, shake, background swap or look-at running.
  bool IsProcessing_CameraEffect() const;

  void SetDefaultCameraValue(const engine::ui::Camera* camera) {
    ScreenEffectProcess::SetDefaultCameraValue(camera);
  }
  void SetDefaultAmbientValue(float _intensity, engine::Color _color) {
    ScreenEffectProcess::SetDefaultAmbientValue(_intensity, _color);
  }
  // Records the main camera and the scene's ambient light as the resting values.
  void RecordSceneDefaults();

  // Clears every kind, lowers every bit, clears every camera's post effects and stops every
  // sequence on the manager's object.
  void Clear();
  void OnChangeScene() { Clear(); }

 protected:
  void AwakeInstance() override;
  bool InitInstance() override { return true; }
  void ReleaseInstance() override { Clear(); }

 private:
  template <class T>
  T* Get() const {
    for (const auto& p : _effectList)
      if (auto* t = dynamic_cast<T*>(p.get())) return t;
    return nullptr;
  }
  void Undo(ScreenEffectType type);
  // The kind's process when the kind is usable, else none.
  template <class T>
  T* Usable(ScreenEffectType type) const {
    return IsUsableEffect(type) ? Get<T>() : nullptr;
  }
  static void SetTimes(ScreenEffectProcess& p, float execute, float undo, float fixed);

  std::array<std::unique_ptr<ScreenEffectProcess>, kCount> _effectList;
};
