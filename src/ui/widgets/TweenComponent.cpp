/*
 * Drives a value from start to target over time with a coroutine that advances a progress, shapes
 * it by the curve and passes the result to the virtual OnProcess. Init stores the parameters and
 * starts the sequence, while OnlyInit just stores them. The sequence reads the members anew in
 * each step. The colour tween keeps its own end points and passes zero vectors to the base.
 * Copiers registered at the end transfer a tween's settings when its component is copied.
 */
#include "ui/widgets/TweenComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/templates.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

void TweenComponent::Init(engine::Vec3 start, engine::Vec3 target, float seconds, bool loop) {
  // The values must be in place before the start, because the first step already reads them.
  OnlyInit(start, target, seconds, loop);
  // The slot stops the running sequence before the new one takes its first step.
  mEnumerator.start(*this, ProcessAniCurve(), "TweenComponent");
}

void TweenComponent::OnlyInit(engine::Vec3 start, engine::Vec3 target, float seconds, bool loop) {
  // A sequence that is already running is not stopped here. It takes up the new values in its next
  // step and keeps the progress it has reached.
  m_vStart = start;
  m_vTarget = target;
  m_fTime = seconds;
  m_bLoop = loop;
}

engine::Sequence TweenComponent::ProcessAniCurve() {
  float progress = 0.0f;
  for (;;) {
    // A duration of 0 (or a negative one) reaches the end at once instead of dividing by it.
    if (m_fTime > 0.0f) {
      // With a duration of 0.5 seconds, a frame of 0.1 seconds adds 0.2. The clamp keeps a long
      // last frame from passing 1.
      progress = std::clamp(progress + object().world().time().delta() / m_fTime, 0.0f, 1.0f);
    } else {
      progress = 1.0f;
    }
    OnProcess(m_aniCurve.evaluate(progress));
    // The reset comes after OnProcess received the end value and before the wait, so the check
    // below sees 0 and a looping tween goes on. The flag is read each round, so clearing it lets
    // the sequence end at the next 1.
    if (progress >= 1.0f && m_bLoop) progress = 0.0f;
    co_await engine::next_frame();
    if (progress >= 1.0f) co_return;
  }
}

engine::Vec3 TweenComponent::ValueAt(float v) const {
  // A curve may overshoot its end. From 0 to 10, a value of 1.2 gives 10 with the clamp and 12
  // without it.
  if (m_useClamp) v = std::clamp(v, 0.0f, 1.0f);
  return m_vStart + (m_vTarget - m_vStart) * v;
}

void TweenPosition::OnProcess(float value) {
  const engine::Vec3 p = ValueAt(value);
  object().transform().set_local_position(p);
  // A UI object is placed by its rectangle: it moves there too.
  if (auto* rt = object().get_component<engine::ui::RectTransform>())
    rt->set_local_position({p.x, p.y});
}

void TweenRotation::OnProcess(float value) {
  object().transform().set_local_euler_angles(ValueAt(value));
}

void TweenScale::OnProcess(float value) { object().transform().set_local_scale(ValueAt(value)); }

// ---- Colours ----

TweenColor32 TweenColor32::From(engine::Color c) {
  auto byte = [](float v) {
    // Clamping first keeps the product within 0 to 255, so the cast cannot overflow.
    return static_cast<uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

engine::Color TweenColor32::ToColor() const {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
}

TweenColor32 TweenColor32::Lerp(TweenColor32 a, TweenColor32 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto mix = [t](uint8_t x, uint8_t y) {
    // The subtraction is done in int, so a falling channel works too: from 200 to 100 at 0.5 gives
    // 150. The cast drops the fraction, so 0 to 255 at 0.5 gives 127.
    return static_cast<uint8_t>(static_cast<float>(x) + static_cast<float>(y - x) * t);
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

void TweenImageColor::Init(engine::Color start, engine::Color target, float seconds, bool loop) {
  // The colours go first: the base Init applies its first step at once.
  _beginColor = TweenColor32::From(start);
  _TargetColor = TweenColor32::From(target);
  TweenComponent::Init(engine::Vec3{}, engine::Vec3{}, seconds, loop);
}

void TweenImageColor::OnlyInit(engine::Color start, engine::Color target, float seconds,
                               bool loop) {
  _beginColor = TweenColor32::From(start);
  _TargetColor = TweenColor32::From(target);
  TweenComponent::OnlyInit(engine::Vec3{}, engine::Vec3{}, seconds, loop);
}

void TweenImageColor::OnlyInit(float seconds, bool loop) {
  TweenComponent::OnlyInit(engine::Vec3{}, engine::Vec3{}, seconds, loop);
}

void TweenImageColor::OnProcess(float value) {
  // Lerp clamps the value itself, so m_useClamp has no effect on colours.
  if (auto* image = object().get_component<engine::ui::Image>())
    image->color = TweenColor32::Lerp(_beginColor, _TargetColor, value).ToColor();
}

// ---- Copiers ----

void TweenComponent::CopyTweenFrom(const TweenComponent& other) {
  m_aniCurve = other.m_aniCurve;
  m_useClamp = other.m_useClamp;
  m_vStart = other.m_vStart;
  m_vTarget = other.m_vTarget;
  m_fTime = other.m_fTime;
  m_bLoop = other.m_bLoop;
}

namespace {

void CopyTween(const TweenComponent& from, TweenComponent& to) { to.CopyTweenFrom(from); }

// The registrations run during static initialisation, and the constants exist only to trigger
// them.
const bool kTweenPositionCopier = engine::ComponentCopiers::add<TweenPosition>(CopyTween);
const bool kTweenRotationCopier = engine::ComponentCopiers::add<TweenRotation>(CopyTween);
const bool kTweenScaleCopier = engine::ComponentCopiers::add<TweenScale>(CopyTween);
// This kind needs its own copier because CopyTweenFrom does not carry the two colours.
const bool kTweenImageColorCopier = engine::ComponentCopiers::add<TweenImageColor>(
    [](const TweenImageColor& from, TweenImageColor& to) {
      to.CopyTweenFrom(from);
      to._beginColor = from._beginColor;
      to._TargetColor = from._TargetColor;
    });

}  // namespace
