#include "ui/widgets/StatusChangeUI.h"

#include "core/ObjectPoolManager.h"
#include "engine/base/format.h"

void StatusChangeUI::InitializeUI(const Battle::CharacterStat& stat) {
  SetRow(m_ATKParent.get(), m_ATKTitle.get(), m_ATKAmount.get(), stat.ATK);
  SetRow(m_DEFParent.get(), m_DEFTitle.get(), m_DEFAmount.get(), stat.DEF);
  SetRow(m_HPParent.get(), m_HPTitle.get(), m_HPAmount.get(), stat.HP);
  m_ieAnimation.start(*this, CoAnimation(), "CoAnimation");
}

void StatusChangeUI::SetRow(engine::SceneObject* row, LocalizeString* title, LocalizeString* amount,
                            float value) {
  if (row) row->set_active(value != 0.0f);
  if (value == 0.0f) return;
  const bool gain = value > 0.0f;
  const engine::Color color =
      gain ? *engine::parse_html_color(kGainColor) : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
  if (title) title->SetColor(color);
  if (amount) {
    amount->SetColor(color);
    amount->SetLocaleKey(gain ? engine::format("+ {0:F0}", value)
                              : engine::format("- {0:F0}", -value));
  }
}

engine::Sequence StatusChangeUI::CoAnimation() {
  if (engine::ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = 1.0f;
  if (engine::SceneObject* g = m_GroupParent.get())
    g->transform().set_local_position({0, m_fOffestY, 0});
  co_await engine::seconds(m_fFixedTime);
  float t = 0.0f;
  for (;;) {
    if (engine::ui::CanvasGroup* group = m_CanvasGroup.get())
      group->alpha = (m_fHideTime - t) / m_fHideTime;
    if (engine::SceneObject* g = m_GroupParent.get()) {
      engine::Vec3 p = g->transform().local_position();
      p.y += m_fUpSpeed;
      g->transform().set_local_position(p);
    }
    if (t > m_fHideTime) break;
    co_await engine::next_frame();
    t += object().world().time().delta();
  }
  ObjectPoolManager::Instance()->ReturnItem(&object(), AssetBundleType::Prefab_UI_Common, false);
}
