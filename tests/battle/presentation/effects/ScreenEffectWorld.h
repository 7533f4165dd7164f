#pragma once
// A world on a manual clock of 0.125 s a frame (exact in binary, so factors add up exactly), with
// a main camera at (0, 0, -10) of size 5 and an ambient light of 1, recorded as the scene's rest.
// No camera's post effects or shared post-effect counts outlive a test.

#include <cmath>

#include "battle/presentation/ScreenEffectManager.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "support/SingletonWorld.h"

namespace testsupport {

class ScreenEffectWorld : public SingletonWorld {
 protected:
  static constexpr float kFrame = 0.125f;

  void SetUp() override {
    SingletonWorld::SetUp();
    ScreenPostEffectController::_effectRefDic.clear();
    static_cast<engine::ManualTimeSource&>(world().time_source()).set_step(kFrame);
    world().tick();  // from here each frame's delta is one step
    cameraObject = world().create_object("Main Camera");
    cameraObject->set_tag("MainCamera");
    cameraObject->transform().set_position({0, 0, -10});
    camera = cameraObject->add_component<engine::ui::Camera>();
    camera->ortho_size = 5.0f;
    world().render_settings().ambient_intensity = 1.0f;
    world().render_settings().ambient_light = {0.5f, 0.5f, 0.5f, 1.0f};
    manager = ScreenEffectManager::Instance();
    manager->RecordSceneDefaults();
    ScreenEffectManager::useScreenEffect = true;
  }

  void TearDown() override {
    ScreenEffectProcess::ClearFlag();
    ScreenEffectProcess::ClearPostEffectController();
    ScreenPostEffectController::_effectRefDic.clear();
    SingletonWorld::TearDown();
  }

  engine::Vec3 CameraPos() const { return cameraObject->transform().position(); }
  float Intensity() { return world().render_settings().ambient_intensity; }
  // Frames until the kind is idle (at most `limit`).
  int FramesUntilIdle(ScreenEffectType type, int limit = 400) {
    int n = 0;
    while (manager->IsProcessing(type) && n < limit) {
      world().tick();
      ++n;
    }
    return n;
  }

  engine::SceneObject* cameraObject = nullptr;
  engine::ui::Camera* camera = nullptr;
  ScreenEffectManager* manager = nullptr;
};

inline float Distance2D(engine::Vec3 a, engine::Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace testsupport
