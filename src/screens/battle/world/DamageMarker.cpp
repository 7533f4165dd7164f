/*
 * Shows a damage, heal or miss amount as a label that pops, rises and fades over a unit. Init
 * either calls Show at once or stores its parameters, and on_update then calls Show when the delay
 * has run out. Show rebuilds the text, scale and tweens from values captured on first use;
 * on_update moves the marker and hands over to DeleteMarker, whose fade ends in ReturnToPool. The
 * flags m_bDelayed and m_bShown decide which of these on_update does.
 */
#include "screens/battle/world/DamageMarker.h"

#include <cmath>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "core/Utils.h"
#include "engine/base/numeric.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace {

// The settings are looked up on each call, so a group installed later takes effect; while there is
// none, a default-built group supplies the value.
float AddDamageFontDelay() {
  static const Battle::BattleConstantsGroup defaults{};
  return (Battle::Constants::BattleConstants ? *Battle::Constants::BattleConstants : defaults)
      .AddDamageFontDelay;
}

float AddDamageFontScale() {
  static const Battle::BattleConstantsGroup defaults{};
  return (Battle::Constants::BattleConstants ? *Battle::Constants::BattleConstants : defaults)
      .AddDamageFontScale;
}

// Truncates toward zero: a base of 28 times 1.3 is 36.4 and gives 36.
int32_t SizeTimes(int32_t base, float mult) {
  return engine::trunc_to_int32(static_cast<double>(static_cast<float>(base) * mult));
}

}  // namespace

int32_t DamageMarker::DamageValue(float damage) {
  // The miss amount is tested before truncation because the largest float does not fit an int32.
  // Amounts strictly between -1 and 1 become 0, which Show does not display.
  return damage == MISS_DAMAGE ? MISS_VALUE : engine::trunc_to_int32(static_cast<double>(damage));
}

void DamageMarker::Init(engine::Transform* parent, float unitSize, float damage, bool critical,
                        bool delayed) {
  DamageMarkerBase::Init(parent, unitSize, damage, critical, delayed);
  const InitParams params{parent, unitSize, damage, critical};
  // Nothing is attached or drawn yet. The stored Parent is a bare pointer that Show uses after the
  // delay, so it has to stay valid until then.
  if (delayed) {
    m_bDelayed = true;
    m_bShown = false;
    m_InitParams = params;
    m_fCurrentDelay = AddDamageFontDelay();
    return;
  }
  Show(params, false);
}

void DamageMarker::Init() { Show(m_InitParams, true); }

void DamageMarker::Show(const InitParams& params, bool enlarged) {
  BaseInit();
  // The base size and scale are read before the code below changes either. Reading them again on
  // re-use would pick up a critical's font size or a half-finished pop as the new base.
  if (!m_bStartInit) {
    m_bStartInit = true;
    if (engine::ui::Text* label = m_Text.get())
      m_nFontSizeOrigin = SizeTimes(label->font_size(), m_FontSizeMult);
    const engine::Vec3 scale = transform().local_scale();
    m_vecScaleOrigin = {scale.x, scale.y};
  }
  if (params.Parent != nullptr) m_Parent = params.Parent;
  m_nDamage = DamageValue(params.Damage);
  // A unit size of 0 would stop the rise in on_update, so it counts as 1.
  m_fScaleMultParent = params.UnitSize == 0.0f ? 1.0f : params.UnitSize;
  m_fCurTime = DISPLAY_TIME;
  // Has to precede set_parent below, otherwise the unit's anchor would be recorded as the parent
  // to go back to.
  if (!m_bParentOriginKnown) {
    m_bParentOriginKnown = true;
    m_ParentOrigin = object().parent();
  }
  if (params.Parent != nullptr) object().set_parent(&params.Parent->object(), true);
  if (m_Parent != nullptr) {
    const engine::Vec3 anchor = m_Parent->position();
    transform().set_position({anchor.x, anchor.y + 0.1f, anchor.z - 1.0f});
  }

  engine::ui::Text* label = m_Text.get();
  if (m_nDamage == 0) {
    m_bDelayed = false;
    m_bShown = false;
    if (InGameController* controller = InGameController::Instance())
      controller->RemoveDamageMarker(this);
    return;
  }
  if (label != nullptr) {
    if (m_nDamage == MISS_VALUE) {
      label->set_text("MISS");
      label->set_font_size(SizeTimes(m_nFontSizeOrigin, m_MissSizeMult));
      label->set_color({0.5f, 0.5f, 0.5f, 1.0f});
    } else if (m_nDamage < 0) {
      // Widened to 64 bits first, since negating the smallest int32 would overflow. A value of -12
      // shows as "+12".
      label->set_text("+" + std::to_string(-static_cast<int64_t>(m_nDamage)));
      label->set_font_size(m_nFontSizeOrigin);
      label->set_color({0.0f, 1.0f, 0.0f, 1.0f});
    } else if (params.IsCriitical) {
      label->set_text(std::to_string(m_nDamage));
      label->set_font_size(SizeTimes(m_nFontSizeOrigin, m_CriticalSizeMult));
      label->set_color({1.0f, 0.0f, 0.0f, 1.0f});
    } else {
      label->set_text(std::to_string(m_nDamage));
      label->set_font_size(m_nFontSizeOrigin);
      label->set_color({1.0f, 1.0f, 1.0f, 1.0f});
    }
  }

  // Pop from nothing to 1.7 x the target, then settle on the target while the alpha fades to 1.
  StopSequence();
  const float mult = enlarged ? AddDamageFontScale() : 1.0f;
  const engine::ui::Vec2 target{m_vecScaleOrigin.x * mult, m_vecScaleOrigin.y * mult};
  engine::Transform* t = &transform();
  t->set_local_scale({0.0f, 0.0f, 0.0f});
  // Builds a setter for a tween running k from 0 to 1. Halfway through the settle, 1.7 + (1 - 1.7)
  // * 0.5 gives 1.35 times the target.
  auto scaleTo = [t, target](float from, float to) {
    return [t, target, from, to](float k) {
      const float s = from + (to - from) * k;
      t->set_local_scale({target.x * s, target.y * s, 0.0f});
    };
  };
  const float shrink = m_ShrinkDuration, fade = m_FadeOutDuration;
  m_Seq = engine::tween::to([] { return 0.0f; }, scaleTo(0.0f, POP_SCALE), 1.0f, m_ExpandDuration)
              .ease(engine::tween::Ease::Linear)
              .target(this)
              .on_complete([this, scaleTo, shrink, fade] {
                m_Seq =
                    engine::tween::to([] { return 0.0f; }, scaleTo(POP_SCALE, 1.0f), 1.0f, shrink)
                        .ease(engine::tween::Ease::Linear)
                        .target(this);
                if (engine::ui::Text* l = m_Text.get()) {
                  m_SeqAlpha = engine::tween::to([l] { return l->color().a; },
                                                 [this](float a) { SetAlpha(a); }, 1.0f, fade)
                                   .target(this);
                }
              });
  m_bDelayed = false;
  m_bShown = true;
}

void DamageMarker::on_update() {
  const float dt = object().world().time().delta();
  if (m_bDelayed) {
    // Show clears m_bDelayed, so the delay branch is left after this call.
    if (Utils::CheckCooltime(m_fCurrentDelay, dt)) Init();
    return;
  }
  if (!m_bShown) return;
  if (Utils::CheckCooltime(m_fCurTime, dt)) {
    DeleteMarker(true);
    return;
  }
  engine::Vec3 p = transform().position();
  // At unit size 1 the 0.45 s display lifts the marker by about 0.7 * 0.45 = 0.315; size 2 doubles
  // that.
  p.y += RISE_SPEED * dt * m_fScaleMultParent;
  transform().set_position(p);
}

// Only stops the work and clears the flags; unlike ReturnToPool, it neither changes the parent nor
// calls the controller.
void DamageMarker::on_disable() {
  StopSequence();
  m_bShown = m_bDelayed = false;
}

void DamageMarker::DeleteMarker(bool useTween) {
  m_bDelayed = false;
  StopSequence();
  // Without a label there is nothing to fade, so the marker is returned at once even when the
  // tween was asked for.
  if (!useTween || m_Text.get() == nullptr) return ReturnToPool();
  engine::ui::Text* l = m_Text.get();
  m_SeqAlpha = engine::tween::to([l] { return l->color().a; }, [this](float a) { SetAlpha(a); },
                                 0.0f, DELETE_FADE_TIME)
                   .target(this)
                   .on_complete([this] { ReturnToPool(); });
}

void DamageMarker::StopSequence() {
  m_Seq.kill();
  m_SeqAlpha.kill();
}

void DamageMarker::ReturnToPool() {
  StopSequence();
  m_bShown = false;
  // The original parent is restored before the controller is asked to remove the marker, so it no
  // longer hangs under the unit by then.
  if (m_bParentOriginKnown) object().set_parent(m_ParentOrigin.get(), true);
  if (InGameController* controller = InGameController::Instance())
    controller->RemoveDamageMarker(this);
}

// Replaces the alpha alone, which keeps the red, green, grey or white that Show chose.
void DamageMarker::SetAlpha(float a) {
  if (engine::ui::Text* l = m_Text.get()) {
    engine::Color c = l->color();
    c.a = a;
    l->set_color(c);
  }
}
