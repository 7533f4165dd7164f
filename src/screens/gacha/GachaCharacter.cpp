/*
 * Drives a walking figure through one endless coroutine: CoMove takes a target from
 * NextDestination, runs there, idles a second and starts over. A tap or the static OnMoveDest
 * signal interrupts it, and StartMove stops the running walk before it starts another. Once the
 * skeleton is set up, animation changes go through SetAnimation, with m_curAnim and m_callBack
 * holding what plays and what follows it. InitCharacter has to run first, since it subscribes to
 * the signal and starts the walk.
 */
#include "screens/gacha/GachaCharacter.h"

#include <utility>

#include "battle/Utils_Skeleton.h"
#include "engine/core/world.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Unit.h"
#include "ui/popups/PopupTemplates.h"

void GachaCharacter::InitCharacter(int32_t unitId) {
  engine::anim::UiSkeleton* figure = m_character.get();
  if (!figure) return;
  // Removing first leaves a single subscription when InitCharacter runs again for another hero.
  OnMoveDest.remove(this, &GachaCharacter::HandleOnMoveBox);
  OnMoveDest.add(this, &GachaCharacter::HandleOnMoveBox);
  const TableData::TableData_Unitbase* unit =
      unitId == 0 ? nullptr : TableManager::Unit::Base::Find(unitId);
  if (!unit) {
    object().set_active(false);
    return;
  }
  object().set_active(true);
  Utils::SetSkeletonGraphics(
      figure, GameDataManager::Instance()->GetSkeletalAnimAsset(unit->SkeletonDataName), false,
      kIdle, "default", true, false, true);
  // SetAnimation ignores the name it already holds, so an idle left over from the previous hero
  // would keep the new skeleton from getting its animation.
  m_curAnim.clear();
  SetAnimation(kIdle, true, nullptr);
  StartMove();
}

void GachaCharacter::SetAnimation(const std::string& name, bool loop,
                                  std::function<void()> action) {
  // The action is dropped here too: a second tap that draws the animation still playing keeps the
  // first tap's action, which restarts the walk.
  if (name == m_curAnim) return;
  m_curAnim = name;
  engine::anim::UiSkeleton* figure = m_character.get();
  if (figure) figure->set_animation(name, loop);
  m_callBack = std::move(action);
  if (figure) {
    // Dropping the old handler means an interrupted one-shot never runs its action; a new walk can
    // therefore cut off a tap animation without being restarted by it later.
    figure->on_complete.remove(this, &GachaCharacter::HandleComplete);
    if (!loop && m_callBack) figure->on_complete.add(this, &GachaCharacter::HandleComplete);
  }
}

void GachaCharacter::HandleComplete() {
  if (engine::anim::UiSkeleton* figure = m_character.get())
    figure->on_complete.remove(this, &GachaCharacter::HandleComplete);
  // Moved out before the call because the action may itself call SetAnimation, which overwrites
  // m_callBack.
  std::function<void()> action = std::move(m_callBack);
  m_callBack = nullptr;
  if (action) action();
}

const char* GachaCharacter::TapAnimation(int32_t draw) {
  if (draw <= 1) return "cc_sleep";
  if (draw <= 3) return "win";
  return "cc_terror_unarmed";
}

void GachaCharacter::OnClick() {
  if (!object().active_in_hierarchy()) return;
  m_move.stop();
  const int32_t draw = object().world().random().range(0, 6);
  SetAnimation(TapAnimation(draw), false, [this] { StartMove(); });
}

void GachaCharacter::HandleOnMoveBox(bool single) {
  if (!object().active_in_hierarchy()) return;
  m_moveDest = single ? kSingleDest : kMultiDest;
  StartMove();
}

void GachaCharacter::StartMove() {
  m_move.stop();
  m_move.start(*this, CoMove(), "GachaCharacter.Move");
}

engine::Vec3 GachaCharacter::NextDestination() {
  const int32_t dest = m_moveDest;
  // A box target is good for one walk. If a tap interrupts the run to the box, the walk that
  // follows goes to a random point.
  m_moveDest = kRandomDest;
  if (dest != kRandomDest) {
    engine::SceneObject* marker = (dest == kSingleDest ? m_singleDest : m_multiDest).get();
    // The marker's local position is used as it is, so marker and figure need the same parent
    // space. Without a marker the target is (0, 200).
    const engine::ui::Vec2 at =
        marker ? engine::ui::rect_of(*marker).local_position() : engine::ui::Vec2{};
    return engine::Vec3{at.x, at.y + kBoxRaise, 0};
  }
  engine::Random& random = object().world().random();
  const float x = random.range(-m_moveDist.x, m_moveDist.x);
  const float y = random.range(-m_moveDist.y, m_moveDist.y);
  return engine::Vec3{x, y, 0} + m_center;
}

engine::Vec3 GachaCharacter::LocalPosition() {
  const engine::ui::Vec2 at = engine::ui::rect_of(object()).local_position();
  return {at.x, at.y, 0};
}

engine::Sequence GachaCharacter::CoMove() {
  for (;;) {
    SetAnimation(kIdle, true, nullptr);
    const engine::Vec3 dest = NextDestination();
    engine::Transform& transform = object().transform();
    engine::ui::RectTransform& rect = engine::ui::rect_of(object());
    engine::Vec3 direction = dest - LocalPosition();
    float distance = engine::length(direction);
    // A target at the current place would divide by zero; the zero direction instead lets the
    // figure just idle out its second.
    direction = distance > 0.00001f ? direction * (1.0f / distance) : engine::Vec3{};
    transform.set_local_scale({direction.x >= 0 ? -m_defaultScale.x : m_defaultScale.x,
                               m_defaultScale.y, m_defaultScale.z});
    SetAnimation(kRun, true, nullptr);
    while (distance > 0) {
      const float step = object().world().time().delta() * m_speed;
      // The distance is counted down, not measured again, so passing the target slightly cannot
      // turn the figure back. At speed 200 and a frame of 0.02 s a step is 4 units.
      distance -= step;
      const engine::Vec3 next = LocalPosition() + direction * step;
      rect.set_local_position({next.x, next.y});
      co_await engine::next_frame();
    }
    SetAnimation(kIdle, true, nullptr);
    co_await engine::seconds(1.0f);
  }
}

void GachaCharacter::on_disable() {
  m_move.stop();
  // Empties the shared signal for all its listeners, not just this figure; InitCharacter is what
  // subscribes again.
  OnMoveDest.clear();
}

void GachaCharacter::on_destroy() { OnMoveDest.remove(this, &GachaCharacter::HandleOnMoveBox); }

GachaCharacter* GachaCharacter::Build(engine::SceneObject& parent, engine::ui::Vec2 pos) {
  engine::SceneObject* root = PopupTemplates::Child(parent, "Character", pos, {160, 200});
  auto* figure = root->add_component<GachaCharacter>();
  engine::SceneObject* skeleton = PopupTemplates::Child(*root, "Figure", {0, 0}, {160, 200});
  figure->m_character = skeleton->add_component<engine::anim::UiSkeleton>();
  root->add_component<engine::ui::Image>();
  root->add_component<engine::ui::Button>()->on_click.add(figure, &GachaCharacter::OnClick);
  // With m_center left at zero, random targets lie within x -300 to 300 and y -150 to 150. The two
  // box markers are not set here.
  figure->m_moveDist = {300, 150, 0};
  figure->m_speed = 200.0f;
  return figure;
}
