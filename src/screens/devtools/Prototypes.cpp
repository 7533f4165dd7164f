/*
 * Holds independent test components that share no state with one another. The orbit camera turns
 * pointer movement into a rotation around its target; the particle slider passes its value through
 * a handler list; the scroll and tab tests wire up widgets; the title test runs a timed sequence.
 * Several split their work between on_create and on_start, or on_enable and on_disable, and depend
 * on that order.
 */
#include "screens/devtools/Prototypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/ResourceManager.h"
#include "engine/base/format.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/transform.h"
#include "engine/ui/camera_points.h"
#include "engine/ui/immediate_gui.h"

namespace {

// A zero vector comes back as zero instead of dividing by its length; AngleAxis uses that to
// detect a missing axis.
engine::Vec3 Normalized(engine::Vec3 v) {
  const float len = engine::length(v);
  return len > 0.0f ? v * (1.0f / len) : engine::Vec3{};
}

float AsinDegrees(float ratio) {
  // The ratio is a chord's length over the sphere's diameter, and the result is the angle the
  // chord spans: 0.5 gives 60 degrees. Clamping keeps asin from returning NaN when the pointer
  // moves further than the diameter; such a move counts as 180 degrees.
  return 2.0f * std::asin(std::clamp(ratio, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

// ---- TrackballCamera ----------------------------------------------------------------------------

engine::Quat TrackballCamera::AngleAxis(float degrees, engine::Vec3 axis) {
  const engine::Vec3 n = Normalized(axis);
  if (engine::length(n) == 0.0f) return engine::Quat::identity();
  // A quaternion stores half the angle, hence 360 and not 180: 90 degrees becomes pi / 4.
  const float half = degrees * std::numbers::pi_v<float> / 360.0f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void TrackballCamera::LookAtTarget() {
  engine::SceneObject* t = target.get();
  if (!t) return;
  engine::Transform& own = transform();
  own.set_rotation(engine::Quat::look_rotation(t->transform().position() - own.position()));
}

// The camera is first set at the given distance on its present side of the target. lastDir and
// lastTargetPos have to be set before the closing UpdateByEditor, which works from them. A null
// target is stored but moves nothing.
void TrackballCamera::Init(engine::SceneObject* newTarget) {
  target = newTarget;
  if (!newTarget) return;
  engine::Transform& own = transform();
  const engine::Vec3 at = newTarget->transform().position();
  const engine::Vec3 dir = Normalized(own.position() - at);
  own.set_position(at + dir * distance + engine::Vec3{0, fOffsetTargetPosY, 0});
  LookAtTarget();
  SetLastDirGoDefault();
  lastTargetPos = at;
  UpdateByEditor();
}

// Has three cases: a drag in progress orbits the target, the first step of a drag only records the
// pointer so the view doesn't jump, and no drag puts the camera back at its set distance, which
// also makes it follow a moving target.
void TrackballCamera::UpdateByEditor() {
  engine::SceneObject* t = target.get();
  if (!t) return;
  engine::Transform& own = transform();
  const engine::Vec3 at = t->transform().position();
  if (isDragging && lastMousePosition) {
    const engine::Quat turn = FigureOutAxisAngleRotation(*lastMousePosition, mousePos);
    // Rotating the offset from the target, not the position itself, keeps the distance unchanged
    // during the drag.
    own.set_position(at + turn * (own.position() - at));
    LookAtTarget();
    // Points from the camera to the target, which is why the resting case subtracts it.
    lastDir = at - own.position();
    lastMousePosition = mousePos;
  } else if (isDragging) {
    lastMousePosition = mousePos;
  } else {
    // With the default direction (0, -0.2, 1), distance 15 and the target at the origin, the
    // camera rests at about (0, 2.94, -14.71), above and behind it.
    own.set_position(at - Normalized(lastDir) * distance);
    LookAtTarget();
    lastMousePosition.reset();
  }
}

engine::Quat TrackballCamera::FigureOutAxisAngleRotation(engine::ui::Vec2 p1,
                                                         engine::ui::Vec2 p2) const {
  const engine::ui::Camera* camera = previewCamera.get();
  if (p1 == p2 || !camera) return engine::Quat::identity();
  const engine::Vec3 a = engine::ui::screen_to_world_point(*camera, p1) - lastTargetPos;
  const engine::Vec3 b = engine::ui::screen_to_world_point(*camera, p2) - lastTargetPos;
  const float angle = AsinDegrees(engine::length(b - a) / (2.0f * virtualTrackballDistance));
  // The axis b × a turns the new pointer direction back towards the old one. Applied to the
  // camera, this makes the scene appear to follow the pointer; swapping the operands would reverse
  // the drag.
  return AngleAxis(angle, engine::cross(b, a));
}

// Near the centre the depth lies on the sphere, further out on a hyperbola that meets it at radius
// / √2, so the depth has no jump. With radius 1, a point at 0.6 gets 0.8 and one at 2 gets 0.25.
// For a positive radius the division is never reached with d at 0.
float TrackballCamera::ProjectToSphere(float radius, float x, float y) {
  const float d = std::sqrt(x * x + y * y);
  if (d < radius * 0.70710678f) return std::sqrt(radius * radius - d * d);
  const float t = radius / 1.41421356f;
  return t * t / d;
}

engine::Quat TrackballCamera::TrackBall(engine::ui::Vec2 p1, engine::ui::Vec2 p2, float radius) {
  if (p1 == p2) return engine::Quat::identity();
  const engine::Vec3 a{p1.x, p1.y, ProjectToSphere(radius, p1.x, p1.y)};
  const engine::Vec3 b{p2.x, p2.y, ProjectToSphere(radius, p2.x, p2.y)};
  const float angle = AsinDegrees(engine::length(a - b) / (2.0f * radius));
  return AngleAxis(angle, engine::cross(b, a));
}

// ---- ParticleVelocity ---------------------------------------------------------------------------

void ParticleVelocity::PSRecursivelySpeed(engine::ParticleSystem& system, float speed) {
  for (engine::ParticleSystem* p :
       system.object().components_in_children<engine::ParticleSystem>(true))
    p->simulation_speed = speed;
  // Set directly too, so the root's speed doesn't depend on whether the child search includes it.
  system.simulation_speed = speed;
}

void ParticleVelocity::ParticleValue(float speed) {
  if (engine::ParticleSystem* system = ps.get()) PSRecursivelySpeed(*system, speed);
}

void ParticleVelocity::on_start() {
  OnChangeValue.push_back([this](float speed) { ParticleValue(speed); });
}

void ParticleVelocity::OnGUI() {
  hSliderValue =
      engine::ImmediateGui::horizontal_slider({25, 45, 100, 30}, hSliderValue, 0.0f, 5.0f);
  // Iterates over a copy, so a handler may add or remove handlers while the loop runs. The
  // handlers are called on every pass, even when the slider hasn't moved, so a speed set elsewhere
  // is overwritten.
  const auto handlers = OnChangeValue;
  for (const auto& handler : handlers)
    if (handler) handler(hSliderValue);
}

// ---- ScrollTest ---------------------------------------------------------------------------------

void ScrollTest_item::Init_Item(int32_t index) {
  if (engine::ui::Text* text = m_Text.get()) text->set_text(engine::format("{0:D4}", index));
}

void ScrollTest::on_create() {
  if (ScrollContent_Test* list = m_cScrollContent.get()) {
    // Installed at creation so that it is in place when on_start sets the item count and rows
    // begin to ask for their content.
    list->eventItemUpdate = [](int32_t index, ScrollTest_item* row) {
      if (row) row->Init_Item(index);
    };
  }
}

void ScrollTest::on_start() {
  if (ScrollContent_Test* list = m_cScrollContent.get()) list->itemCount(kRows);
}

// ---- TapTest ------------------------------------------------------------------------------------

void TapTest::on_create() {
  if (InventoryTabBase* tab = m_InventoryTab.get()) tab->InitializeTab(InvenTapType::ALL);
  if (FactionTabBase* tab = m_FactionTab.get()) tab->InitializeTab(PropertyType::None);
}

void TapTest::on_enable() {
  // Removing before adding keeps a single subscription even if enabling runs twice in a row. The
  // events belong to the tab classes, not to this object, so on_disable has to take the handlers
  // off again.
  InventoryTab::OnClickEvent.remove(this, &TapTest::OnClickInventoryTab);
  InventoryTab::OnClickEvent.add(this, &TapTest::OnClickInventoryTab);
  FactionTab::OnClickEvent.remove(this, &TapTest::OnClickFactionTab);
  FactionTab::OnClickEvent.add(this, &TapTest::OnClickFactionTab);
}

void TapTest::on_disable() {
  InventoryTab::OnClickEvent.remove(this, &TapTest::OnClickInventoryTab);
  FactionTab::OnClickEvent.remove(this, &TapTest::OnClickFactionTab);
}

// ---- TitleTest ----------------------------------------------------------------------------------

namespace {

// Takes references by value and resolves them again after each wait, because the title or effect
// may be destroyed while the sequence is suspended.
engine::Sequence CoShowTitle(TitleTest* test, engine::Ref<engine::anim::UiSkeleton> title,
                             engine::Ref<engine::SceneObject> effect) {
  co_await engine::seconds(TitleTest::kDelay);
  engine::anim::UiSkeleton* t = title.get();
  if (t) {
    // The skeleton is activated fully transparent and made opaque one frame later, so its first
    // active frame isn't seen.
    t->color = {1, 1, 1, 0};
    t->object().set_active(true);
  }
  if (engine::SceneObject* e = effect.get()) e->set_active(true);
  co_await engine::next_frame();
  t = title.get();
  if (!t) co_return;
  t->color = {1, 1, 1, 1};
  // The completion queues the looping idle once; the handler then removes itself.
  auto once = std::make_shared<engine::Connection>();
  *once = t->on_complete.add([title, once] {
    engine::anim::UiSkeleton* skeleton = title.get();
    if (!skeleton) return;
    if (engine::anim::AnimationState* state = skeleton->state())
      state->add_animation(0, "idle", true, 0.0f);
    skeleton->on_complete.remove(*once);
  });
  (void)test;
}

}  // namespace

void TitleTest::on_create() {
  if (engine::anim::UiSkeleton* title = m_Title.get()) title->object().set_active(false);
  if (engine::SceneObject* effect = m_TitleEffect.get()) effect->set_active(false);
  start(CoShowTitle(this, m_Title, m_TitleEffect), "TitleTest");
}

// ---- SG::InitOnStart ----------------------------------------------------------------------------

namespace SG {

void InitOnStart::on_start() {
  if (auto* list = object().get_component<ScrollContent<>>()) {
    list->itemCount(totalCount);
    list->TryListUpdate();
  }
}

void InitOnStart::on_application_quit() { ResourceManager::Instance()->ReleaseData(); }

}  // namespace SG
