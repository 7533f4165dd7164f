/*
 * Builds and plays a floating notice of attack, defence and health changes. The registered
 * template creates the rows and wires their references, InitializeUI fills them and starts the
 * animation, and the animation finally hands the object back to the pool. A pooled object can be
 * shown again, so each run sets up its own starting state.
 */
#include "ui/widgets/StatusChangeUI.h"

#include "core/ObjectPoolManager.h"
#include "engine/assets/templates.h"
#include "engine/base/format.h"
#include "ui/popups/PopupTemplates.h"

void StatusChangeUI::RegisterTemplate() {
  engine::TemplateRegistry::add(kTemplate, [](engine::SceneObject& root) {
    engine::ui::rect_of(root).size_delta = {300, 150};
    auto* mark = root.add_component<StatusChangeUI>();
    engine::SceneObject* group = PopupTemplates::Child(root, "Group", {0, 0}, {300, 150});
    mark->m_GroupParent = group;
    mark->m_CanvasGroup = group->add_component<engine::ui::CanvasGroup>();
    // Pointers to the component's fields let one loop build and wire the three rows.
    struct Row {
      const char* name;
      engine::Ref<engine::SceneObject>* parent;
      engine::Ref<LocalizeString>* titleLabel;
      engine::Ref<LocalizeString>* amount;
    };
    const Row rows[] = {{"ATK", &mark->m_ATKParent, &mark->m_ATKTitle, &mark->m_ATKAmount},
                        {"DEF", &mark->m_DEFParent, &mark->m_DEFTitle, &mark->m_DEFAmount},
                        {"HP", &mark->m_HPParent, &mark->m_HPTitle, &mark->m_HPAmount}};
    // Row centres fall at 50, 0 and -50, filling the group's height of 150.
    float y = 50;
    for (const Row& r : rows) {
      engine::SceneObject* row = PopupTemplates::Child(*group, r.name, {0, y}, {300, 50});
      *r.parent = row;
      *r.titleLabel = PopupTemplates::Label(*row, "Title", {-80, 0}, {140, 50});
      *r.amount = PopupTemplates::Label(*row, "Amount", {80, 0}, {140, 50});
      y -= 50;
    }
  });
}

void StatusChangeUI::InitializeUI(const Battle::CharacterStat& stat) {
  SetRow(m_ATKParent.get(), m_ATKTitle.get(), m_ATKAmount.get(), stat.ATK);
  SetRow(m_DEFParent.get(), m_DEFTitle.get(), m_DEFAmount.get(), stat.DEF);
  SetRow(m_HPParent.get(), m_HPTitle.get(), m_HPAmount.get(), stat.HP);
  m_ieAnimation.start(*this, CoAnimation(), "CoAnimation");
}

void StatusChangeUI::SetRow(engine::SceneObject* row, LocalizeString* title, LocalizeString* amount,
                            float value) {
  // A zero change hides its row; a nonzero one must switch it back on, as an earlier use may have
  // hidden it.
  if (row) row->set_active(value != 0.0f);
  if (value == 0.0f) return;
  const bool gain = value > 0.0f;
  const engine::Color color =
      gain ? *engine::parse_html_color(kGainColor) : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
  if (title) title->SetColor(color);
  if (amount) {
    amount->SetColor(color);
    // The sign is part of the format, so a loss is negated first: -12 becomes "- 12", not "- -12".
    amount->SetLocaleKey(gain ? engine::format("+ {0:F0}", value)
                              : engine::format("- {0:F0}", -value));
  }
}

engine::Sequence StatusChangeUI::CoAnimation() {
  // Undoes the fade and the rise left by a previous run.
  if (engine::ui::CanvasGroup* group = m_CanvasGroup.get()) group->alpha = 1.0f;
  if (engine::SceneObject* g = m_GroupParent.get())
    g->transform().set_local_position({0, m_fOffestY, 0});
  co_await engine::seconds(m_fFixedTime);
  float t = 0.0f;
  for (;;) {
    // Alpha falls linearly from 1: halfway through m_fHideTime it is 0.5.
    if (engine::ui::CanvasGroup* group = m_CanvasGroup.get())
      group->alpha = (m_fHideTime - t) / m_fHideTime;
    if (engine::SceneObject* g = m_GroupParent.get()) {
      engine::Vec3 p = g->transform().local_position();
      p.y += m_fUpSpeed;
      g->transform().set_local_position(p);
    }
    // Tested after drawing, so the fade has reached zero or below before the loop ends.
    if (t > m_fHideTime) break;
    co_await engine::next_frame();
    t += object().world().time().delta();
  }
  // Comes last because the object belongs to the pool from here on.
  ObjectPoolManager::Instance()->ReturnItem(&object(), AssetBundleType::Prefab_UI_Common, false);
}
