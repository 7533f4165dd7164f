#pragma once
// The client's main world camera: its orthographic size fitted to the screen's aspect, its depth
// and position, and its on/off state under a lock that freezes it. Start-up connects
// HandlerActiveCamera to the load-begin event, so every load switches the camera back on unless
// the lock is set.
//
// The client is laid out for a portrait 9:16 screen: taller screens get a larger size, so that
// they show more of the world vertically; wider ones keep the reference size.

#include "core/Singleton.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

class MainCameraManager : public Singleton::Component::SingletonComponent<MainCameraManager> {
 public:
  // The camera, assigned with the scene object and not owned.
  engine::Ref<engine::ui::Camera> m_MainCamera;
  // The size for a 9:16 screen, the reference aspect and the extra size per unit of height
  // beyond 16.
  const float m_fDefaultSize = 5.0f;
  const engine::ui::Vec2 m_vecDefaultRatio{9.0f, 16.0f};
  const float m_fSizeOffest = 0.4f;
  // The aspect (width ÷ height) of the last fit.
  float m_fCurRatio = 0.0f;
  // While true, requests to switch the camera on or off are ignored.
  bool m_bFastenCameraEnable = false;

  engine::ui::Camera* MainCamera() const { return m_MainCamera.get(); }
  float DefaultSize() const { return m_fDefaultSize; }
  float GetCurrentRatio() const { return m_fCurRatio; }

  // Fits the camera's orthographic size to the device's screen; nothing without a camera.
  void SetResolution();
  // Unless fastened, switches the camera's object on or off; nothing without a camera.
  void SetEnableCamera(bool _enable) {
    if (m_bFastenCameraEnable) return;
    if (engine::ui::Camera* camera = m_MainCamera.get()) camera->object().set_active(_enable);
  }
  void FastenCurrentCameraEnableState(bool _fasten) { m_bFastenCameraEnable = _fasten; }
  void HandlerActiveCamera() { SetEnableCamera(true); }
  void SetCameraDepth(int _depth) {
    if (engine::ui::Camera* camera = m_MainCamera.get()) camera->depth = _depth;
  }
  // `_local` true sets the world position and false the position under the parent (the name
  // reads the other way round; callers rely on it).
  void SetCameraPosition(engine::Vec3 _vec, bool _local);
  // The `_type` argument has no effect.
  float GetCameraOrthographicSize(int _type) const;
  // The default size ÷ the current size, capped at 1.
  float GetCameraOffsetSize(int _type) const;

 protected:
  void AwakeInstance() override { SetResolution(); }
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
