#pragma once
// The client's main world camera: switched on and off under a lock that freezes its on/off
// state. Start-up connects HandlerActiveCamera to the load-begin event, so every load switches
// the camera back on unless the lock is set.

#include "core/Singleton.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

class MainCameraManager : public Singleton::Component::SingletonComponent<MainCameraManager> {
 public:
  // The camera, assigned with the scene object and not owned.
  engine::Ref<engine::ui::Camera> m_MainCamera;
  // While true, requests to switch the camera on or off are ignored.
  bool m_bFastenCameraEnable = false;

  engine::ui::Camera* MainCamera() const { return m_MainCamera.get(); }
  // Unless fastened, switches the camera's object on or off; nothing without a camera.
  void SetEnableCamera(bool _enable) {
    if (m_bFastenCameraEnable) return;
    if (engine::ui::Camera* camera = m_MainCamera.get()) camera->object().set_active(_enable);
  }
  void FastenCurrentCameraEnableState(bool _fasten) { m_bFastenCameraEnable = _fasten; }
  void HandlerActiveCamera() { SetEnableCamera(true); }

 protected:
  void AwakeInstance() override {}
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
