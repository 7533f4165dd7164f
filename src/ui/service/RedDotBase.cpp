/*
 * Ties a badge's registration to its object's active time and draws its state through the image
 * colour alone. An enabled badge is reached two ways, by OnRedDotEvent and by its type's list, and
 * both end in HandleRedDotEvent. The ring effect runs apart from this and follows the badge's
 * alpha on a timer, not its condition.
 */
#include "ui/service/RedDotBase.h"

#include <limits>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "ui/widgets/AtlasImage.h"

void RedDotBase::OnAwake() { m_cDotImage = object().get_component<AtlasImage>(); }

void RedDotBase::OnEnableMethod() {
  RedDotManager::OnRedDotEvent.add<&RedDotBase::HandleRedDotEvent>(this);
  RedDotManager::AddDics(m_RedDotType, this);
}

// Looks the badge up by m_RedDotType again, so the type must not change while enabled, or the
// entry stays in the old list.
void RedDotBase::OnDisableMethod() {
  RedDotManager::OnRedDotEvent.remove(this, &RedDotBase::HandleRedDotEvent);
  RedDotManager::DelDics(m_RedDotType, this);
}

void RedDotBase::EnableDot(bool enable) {
  if (m_cDotImage) m_cDotImage->SetColor(enable ? kShown : kHidden);
}

bool RedDotBase::IsDotShown() const {
  if (!m_cDotImage) return false;
  engine::ui::Image* image = m_cDotImage->Parent();
  return image && image->color.a > 0;
}

void RedDotEffect::on_enable() { start(CoPulse(), "RedDotEffect"); }

engine::Sequence RedDotEffect::CoPulse() {
  while (true) {
    co_await engine::seconds(kInterval);
    Pulse();
  }
}

void RedDotEffect::Pulse() {
  AtlasImage* ring = m_effect.get();
  AtlasImage* badge = m_parent.get();
  engine::ui::Image* badgeImage = badge ? badge->Parent() : nullptr;
  if (!ring || !badgeImage) return;
  const float alpha = badgeImage->color.a;
  // Only an alpha of practically 0 stops here, as kHidden gives; the ring then vanishes with its
  // badge.
  if (alpha <= std::numeric_limits<float>::denorm_min()) {
    ring->SetOpecity(alpha);
    return;
  }
  engine::Transform& t = ring->object().transform();
  t.set_local_scale({1, 1, 1});
  engine::Ref<AtlasImage> target(ring);
  engine::tween::to(
      [target] { return target ? target->object().transform().local_scale().x : 1.0f; },
      [target](float s) {
        if (target) target->object().transform().set_local_scale({s, s, 1});
      },
      2.0f, kInterval)
      .target(ring);
  // Set before the fade starts because the getter reads the live alpha, which the last pulse left
  // near 0.1.
  ring->SetOpecity(0.5f);
  engine::tween::to(
      [target] { return target && target->Parent() ? target->Parent()->color.a : 0.0f; },
      [target](float a) {
        if (target) target->SetOpecity(a);
      },
      0.1f, kInterval)
      .target(ring);
}
