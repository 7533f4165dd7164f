/*
 * Shows the remaining bomb count and shakes its background harder and faster as the count falls.
 * InitUI subscribes UpdateCount to the bomb change event and runs it once for the current value.
 * UpdateCount hides the widget below one bomb, otherwise starts the shake if none is held and
 * writes the number. The shake loop reads the count itself, so it needs no notice of a change.
 */
#include "screens/dungeon/DungeonBombUI.h"

#include <algorithm>
#include <string>

#include "content/dungeon/DungeonManager.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

DungeonBombUI::Shake DungeonBombUI::GetShake(int32_t bombCount, bool secondPhase) {
  // Power is how far the count lies below the maximum, and 0 at or above it, which gives no swing.
  // At power 4 a swing takes 0.14 s, to 4 to 6 degrees in the first phase and -6 to -4 in the
  // second. The time stays positive up to power 13, which limits EFFECT_MAX_BOMB_COUNT.
  const float power =
      static_cast<float>(EFFECT_MAX_BOMB_COUNT - std::min(EFFECT_MAX_BOMB_COUNT, bombCount));
  Shake shake;
  shake.time = 0.2f - 0.015f * power;
  shake.minAngle = (secondPhase ? -1.5f : 1.0f) * power;
  shake.maxAngle = (secondPhase ? -1.0f : 1.5f) * power;
  return shake;
}

void DungeonBombUI::InitUI() {
  BindEvent();
  UpdateCount();
}

void DungeonBombUI::BindEvent() {
  // Makes a repeated InitUI harmless: the old subscription and shake go before new ones start.
  RemoveEvent();
  DungeonManager::OnBombChange.add(this, &DungeonBombUI::UpdateCount);
}

void DungeonBombUI::RemoveEvent() {
  DungeonManager::OnBombChange.remove(this, &DungeonBombUI::UpdateCount);
  if (m_bombEffectCoroutine) stop_sequence(m_bombEffectCoroutine);
  // The handle must be emptied as well, since UpdateCount starts a shake only when it holds none.
  m_bombEffectCoroutine = {};
}

void DungeonBombUI::UpdateCount() {
  const int32_t count = DungeonManager::Instance()->GetBombCount();
  if (count < 1) {
    SetEnable(false);
    return;
  }
  if (!m_bombEffectCoroutine) {
    if (engine::SceneObject* bg = m_bg.get()) bg->transform().set_local_euler_angles({0, 0, 0});
    m_bombEffectCoroutine = start(CoBombShake(), "CoBombShake");
  }
  SetEnable(true);
  if (LocalizeString* text = m_countText.get()) text->SetCustomText(std::to_string(count));
}

void DungeonBombUI::SetEnable(bool enable) {
  engine::ui::CanvasGroup* parent = m_parent.get();
  if (!parent) return;
  // Restores full opacity, which a finished FadeOut leaves at 0.
  parent->alpha = 1.0f;
  parent->object().set_active(enable);
}

void DungeonBombUI::FadeOut(float time) {
  engine::ui::CanvasGroup* parent = m_parent.get();
  if (!parent) return;
  parent->object().set_active(true);
  parent->alpha = 1.0f;
  const engine::Ref<engine::ui::CanvasGroup> group(parent);
  engine::tween::to([group] { return group.get() ? group.get()->alpha : 0.0f; },
                    [group](float a) {
                      if (engine::ui::CanvasGroup* g = group.get()) g->alpha = a;
                    },
                    0.0f, time)
      .target(parent);
}

void DungeonBombUI::RotateTo(float angle, float time) {
  engine::SceneObject* bg = m_bg.get();
  if (!bg) return;
  const engine::Ref<engine::SceneObject> target(bg);
  engine::tween::to(
      [target] { return target.get() ? target.get()->transform().local_euler_angles().z : 0.0f; },
      [target](float z) {
        if (engine::SceneObject* o = target.get()) o->transform().set_local_euler_angles({0, 0, z});
      },
      angle, time)
      .ease(engine::tween::Ease::OutBack)
      .target(bg);
}

engine::Sequence DungeonBombUI::CoBombShake() {
  for (;;) {
    for (const bool second : {false, true}) {
      // Read anew for each swing, so a changed count takes effect at the next one.
      const Shake shake = GetShake(DungeonManager::Instance()->GetBombCount(), second);
      // The presentation's random source: the battle's stays untouched.
      engine::World* world = engine::World::current();
      const float angle =
          world ? world->random().range(shake.minAngle, shake.maxAngle) : shake.minAngle;
      RotateTo(angle, shake.time);
      // Waits as long as the tween runs, so one swing ends before the opposite one begins.
      co_await engine::seconds(shake.time);
    }
  }
}
