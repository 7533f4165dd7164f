#pragma once
// The client's own one-property tweens, beside the platform's tweening library: a progress from 0
// to 1 over m_fTime seconds of game time, shaped by a keyframe curve and handed to OnProcess once
// per frame, optionally looping. The kinds write a scene object's local position, rotation (as
// Euler angles) or scale, or the colour of the UI image on the same object.
//
// The per-frame sequence: the first step runs at once when it starts, each further one a frame
// later. A step adds frame time / m_fTime to the progress, clamped to [0, 1], and applies the
// curve there; at 1 a looping tween goes back to 0 without applying it, so its next value is the
// next frame's increment. A duration of 0 (or less) reaches 1 in the first step. The sequence ends
// a frame after it applied 1; a new Init replaces a running one, and hiding the object ends it
// with the last value kept.

#include <cstdint>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/sequence.h"
#include "engine/tween/curve.h"

class TweenComponent : public engine::Component {
 public:
  // Maps the progress to the value OnProcess receives.
  engine::tween::Curve m_aniCurve;
  // The position, rotation and scale kinds clamp the curve value to [0, 1].
  bool m_useClamp = true;
  engine::Vec3 m_vStart{1.0f, 1.0f, 1.0f};
  engine::Vec3 m_vTarget{1.0f, 1.0f, 1.0f};
  float m_fTime = 0.0f;
  bool m_bLoop = false;
  engine::SequenceSlot mEnumerator;

  // Stores the values, stops a running sequence and starts a new one.
  virtual void Init(engine::Vec3 start, engine::Vec3 target, float seconds, bool loop);
  // Stores the values only.
  virtual void OnlyInit(engine::Vec3 start, engine::Vec3 target, float seconds, bool loop);
  virtual void OnProcess(float value) = 0;
  // The per-frame sequence.
  virtual engine::Sequence ProcessAniCurve();

  // Stops a running sequence; the object keeps its last value.
  void Stop() { mEnumerator.stop(); }
  // A copy's part (its copier's): the curve, the values, the duration and the loop flag; a copy
  // starts no sequence.
  void CopyTweenFrom(const TweenComponent& other);
  bool IsPlaying() const { return mEnumerator.running(); }
  engine::tween::Curve& GetCurve() { return m_aniCurve; }

 protected:
  // m_vStart + (m_vTarget - m_vStart) * v, with v clamped to [0, 1] when m_useClamp.
  engine::Vec3 ValueAt(float v) const;
};

// The local position; on a UI object also its rectangle's place relative to the parent's pivot.
class TweenPosition : public TweenComponent {
 public:
  void OnProcess(float value) override;
};

class TweenRotation : public TweenComponent {
 public:
  void OnProcess(float value) override;
};

class TweenScale : public TweenComponent {
 public:
  void OnProcess(float value) override;
};

// An 8-bit RGBA colour.
struct TweenColor32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(TweenColor32, TweenColor32) = default;
  // Each channel clamped to [0, 1], times 255, rounded to the nearest step.
  static TweenColor32 From(engine::Color c);
  engine::Color ToColor() const;
  // Per channel a + (b - a) * t, t clamped to [0, 1], cut to the 8-bit step below.
  static TweenColor32 Lerp(TweenColor32 a, TweenColor32 b, float t);
};

// Blends the colour of the UI image on the same object (nothing without one).
class TweenImageColor : public TweenComponent {
 public:
  TweenColor32 _beginColor;
  TweenColor32 _TargetColor;

  using TweenComponent::Init;
  using TweenComponent::OnlyInit;
  // Stores both colours, then runs the base Init with zero vectors.
  void Init(engine::Color start, engine::Color target, float seconds, bool loop);
  // Stores both colours, zero vectors, the seconds and the loop flag; starts nothing.
  void OnlyInit(engine::Color start, engine::Color target, float seconds, bool loop);
  // Zero vectors, the seconds and the loop flag; the colours stay.
  void OnlyInit(float seconds, bool loop);
  void OnProcess(float value) override;
  // Applies one value at once (for callers that drive the colour by hand).
  void OnProcessColor(float value) { OnProcess(value); }
  TweenColor32 GetCurrentBegionColor() const { return _beginColor; }
  TweenColor32 GetCurrentTargetColor() const { return _TargetColor; }
};
