#pragma once
// Small components of the developers' test scenes and prototypes, run when placed in a scene: an
// orbit camera, a particle speed slider, list and tab tests, a title animation test and a looping
// list starter. The game's own screens never use them. The slider is drawn through the
// immediate-mode recorder (engine::ImmediateGui) in the late update, the interface pass.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/media/particles.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "ui/widgets/FactionTab.h"
#include "ui/widgets/InventoryTab.h"
#include "ui/widgets/ScrollContent.h"

class TrackballCamera : public engine::Component {
 public:
  float distance = 15.0f;
  float virtualTrackballDistance = 0.25f;
  engine::Ref<engine::SceneObject> target;
  std::optional<engine::ui::Vec2> lastMousePosition;
  engine::ui::Vec2 mousePos;
  engine::Vec3 lastDir{0, -0.2f, 1};
  engine::Vec3 lastTargetPos;
  bool isDragging = false;
  bool IsPanOn = true;
  engine::Ref<engine::ui::Camera> previewCamera;
  float fOffsetTargetPosY = 1.2f;

  void Init(engine::SceneObject* newTarget);
  void SetLastDirGoDefault() { lastDir = {0, -0.2f, 1}; }
  void UpdateByEditor();
  // The rotation between two pointer positions on the virtual trackball of the preview camera.
  engine::Quat FigureOutAxisAngleRotation(engine::ui::Vec2 p1, engine::ui::Vec2 p2) const;
  // The classic virtual trackball between two points of radius `radius`.
  static engine::Quat TrackBall(engine::ui::Vec2 p1, engine::ui::Vec2 p2, float radius);
  static float ProjectToSphere(float radius, float x, float y);
  // The rotation of `degrees` around `axis` (identity for a zero axis).
  static engine::Quat AngleAxis(float degrees, engine::Vec3 axis);

 private:
  void LookAtTarget();
};

class ParticleVelocity : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> ps;
  float hSliderValue = 1.0f;
  std::vector<std::function<void(float)>> OnChangeValue;

  // The speed of the system and of every particle system below it.
  static void PSRecursivelySpeed(engine::ParticleSystem& system, float speed);
  void ParticleValue(float speed);
  // The interface pass: the slider at (25, 45), 100 × 30, from 0 to 5.
  void OnGUI();

 protected:
  void on_start() override;
  void on_late_update() override { OnGUI(); }
  void on_destroy() override { OnChangeValue.clear(); }
};

class ScrollTest_item : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> m_Text;
  // The row's index, "0000"-formatted.
  void Init_Item(int32_t index);
};

using ScrollContent_Test = ScrollContent<ScrollTest_item>;

class ScrollTest : public engine::Component {
 public:
  static constexpr int32_t kRows = 30;
  engine::Ref<ScrollContent_Test> m_cScrollContent;

 protected:
  void on_create() override;
  void on_start() override;
};

class TapTest : public engine::Component {
 public:
  engine::Ref<InventoryTabBase> m_InventoryTab;
  engine::Ref<FactionTabBase> m_FactionTab;

 protected:
  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void OnClickInventoryTab(InvenTapType) {}
  void OnClickFactionTab(PropertyType) {}
};

class TitleTest : public engine::Component {
 public:
  static constexpr float kDelay = 2.0f;
  engine::Ref<engine::anim::UiSkeleton> m_Title;
  engine::Ref<engine::SceneObject> m_TitleEffect;

 protected:
  void on_create() override;
};

namespace SG {

// Starts the looping list on its own object with totalCount rows (our recycled list); the named
// pools go when the application quits.
class InitOnStart : public engine::Component {
 public:
  int32_t totalCount = -1;

 protected:
  void on_start() override;
  void on_application_quit() override;
};

}  // namespace SG
