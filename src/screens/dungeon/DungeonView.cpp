/*
 * Moves the light's scale and two tint colours from their present values to the look asked for.
 * SetView picks the targets and starts one sequence per tint, and each sequence steps once a frame
 * until its time is up. Both also drive the one sprite's scale towards the same target.
 */
#include "screens/dungeon/DungeonView.h"

#include <algorithm>

#include "engine/core/world.h"
#include "screens/dungeon/DungeonMap.h"

void DungeonView::SetView(bool isExplore) {
  engine::Vec3 scale{1, 1, 1};
  if (m_dungeonMap) {
    if (const DungeonSetting* setting = m_dungeonMap->m_dungeonSetting.get())
      scale = isExplore ? setting->exploreViewScale : setting->viewScale;
  }
  m_blends[0].start(*this, CoBlend(scale, isExplore ? m_exploreViewColor : m_viewColor, 0),
                    "CoViewBlend");
  m_blends[1].start(*this,
                    CoBlend(scale, isExplore ? m_exploreSecondViewColor : m_secondViewColor, 1),
                    "CoViewBlend");
}

engine::Sequence DungeonView::CoBlend(engine::Vec3 scale, engine::Color color, size_t renderer) {
  const auto target = [this, renderer]() -> engine::ui::SpriteRenderer* {
    return renderer < m_viewAlphaTargetList.size() ? m_viewAlphaTargetList[renderer].get()
                                                   : nullptr;
  };
  const engine::ui::SpriteRenderer* sprite = m_viewSprite.get();
  // Starting from the present values lets a switch in mid-blend go on without a jump.
  const engine::Vec3 fromScale = sprite ? sprite->transform().local_scale() : scale;
  const engine::ui::SpriteRenderer* tinted = target();
  const engine::Color from = tinted ? tinted->color : color;
  float t = 0.0f;
  for (;;) {
    const engine::World* world = engine::World::current();
    // A frame of 0.1 s adds 0.1 / 0.4 = 0.25. Without a world t stands still.
    t += (world ? world->time().delta() : 0.0f) / kBlendTime;
    const bool done = t >= 1.0f;
    const float k = std::clamp(t, 0.0f, 1.0f);
    // The last step assigns the exact target, leaving no rounding error.
    if (engine::ui::SpriteRenderer* view = m_viewSprite.get())
      view->transform().set_local_scale(done ? scale : fromScale + (scale - fromScale) * k);
    if (engine::ui::SpriteRenderer* r = target()) {
      r->color =
          done ? color
               : engine::Color{from.r + (color.r - from.r) * k, from.g + (color.g - from.g) * k,
                               from.b + (color.b - from.b) * k, from.a + (color.a - from.a) * k};
    }
    if (done) break;
    co_await engine::next_frame();
  }
}
