#pragma once
// The nine post-effect kinds. Each holds the parameters of its last request; the eight eased
// kinds animate one parameter of their component (the table of goals is at each class). All run
// on game time but the fade, which runs on real time so that it works while the game is paused.

#include "battle/presentation/effects/PostEffectProcess.h"

// blurAmount: towards intensity × 0.92, rest 0.
class ScreenEffect_MotionBlur : public PostEffectEasedProcess<PostEffect_MotionBlur, float> {
 public:
  ScreenEffect_MotionBlur()
      : PostEffectEasedProcess(ScreenEffectType::MotionBlur, ScreenEffectFlag::IgnoreMotionBlur) {}
  // 0..1 (the manager clamps it).
  float intensity = 0;

 protected:
  float RestValue() const override { return 0; }
  float GoalValue() const override { return intensity * 0.92f; }
  float GetCurValue(const PostEffect_MotionBlur& e) const override { return e.blurAmount; }
  PostEffect_MotionBlur* ApplyAt(ScreenPostEffectController& c, float start) override {
    return c.ApplyPostEffect_MotionBlur(start);
  }
  void SetValue(PostEffect_MotionBlur& e, float v) override { e.blurAmount = v; }
};

// blurSize: towards intensity × 10 over two iterations, rest 0.
class ScreenEffect_Blur : public PostEffectEasedProcess<PostEffect_Blur, float> {
 public:
  ScreenEffect_Blur()
      : PostEffectEasedProcess(ScreenEffectType::Blur, ScreenEffectFlag::IgnoreBlur) {}
  float intensity = 0;

 protected:
  float RestValue() const override { return 0; }
  float GoalValue() const override { return intensity * 10.0f; }
  float GetCurValue(const PostEffect_Blur& e) const override { return e.blurSize; }
  PostEffect_Blur* ApplyAt(ScreenPostEffectController& c, float start) override {
    return c.ApplyPostEffect_Blur(start, 2);
  }
  void SetValue(PostEffect_Blur& e, float v) override { e.blurSize = v; }
};

// intensity: towards intensity × 2.5 with a blur size of 1, rest 0.
class ScreenEffect_Bloom : public PostEffectEasedProcess<PostEffect_Bloom, float> {
 public:
  ScreenEffect_Bloom()
      : PostEffectEasedProcess(ScreenEffectType::Bloom, ScreenEffectFlag::IgnoreBloom) {}
  float intensity = 0;

 protected:
  float RestValue() const override { return 0; }
  float GoalValue() const override { return intensity * 2.5f; }
  float GetCurValue(const PostEffect_Bloom& e) const override { return e.intensity; }
  PostEffect_Bloom* ApplyAt(ScreenPostEffectController& c, float start) override {
    return c.ApplyPostEffect_Bloom(start, 1.0f);
  }
  void SetValue(PostEffect_Bloom& e, float v) override { e.intensity = v; }
};

// intensity: towards the request's intensity, rest 0.
class ScreenEffect_Grayscale : public PostEffectEasedProcess<PostEffect_Grayscale, float> {
 public:
  ScreenEffect_Grayscale()
      : PostEffectEasedProcess(ScreenEffectType::Grayscale, ScreenEffectFlag::IgnoreGrayscale) {}
  float intensity = 0;

 protected:
  float RestValue() const override { return 0; }
  float GoalValue() const override { return intensity; }
  float GetCurValue(const PostEffect_Grayscale& e) const override { return e.intensity; }
  PostEffect_Grayscale* ApplyAt(ScreenPostEffectController& c, float start) override {
    return c.ApplyPostEffect_Grayscale(start);
  }
  void SetValue(PostEffect_Grayscale& e, float v) override { e.intensity = v; }
};

// (strengthX, strengthY) together: towards each intensity clamped to 0..1 × 1.5, rest (0, 0).
class ScreenEffect_Fisheye : public PostEffectEasedProcess<PostEffect_Fisheye, engine::ui::Vec2> {
 public:
  ScreenEffect_Fisheye()
      : PostEffectEasedProcess(ScreenEffectType::Fisheye, ScreenEffectFlag::IgnoreFisheye) {}
  // Stored as requested; the goal clamps them.
  float intensityX = 0, intensityY = 0;

 protected:
  engine::ui::Vec2 RestValue() const override { return {0, 0}; }
  engine::ui::Vec2 GoalValue() const override {
    return {ScreenEffectEasing::Clamp01(intensityX) * 1.5f,
            ScreenEffectEasing::Clamp01(intensityY) * 1.5f};
  }
  engine::ui::Vec2 GetCurValue(const PostEffect_Fisheye& e) const override {
    return {e.strengthX, e.strengthY};
  }
  PostEffect_Fisheye* ApplyAt(ScreenPostEffectController& c, engine::ui::Vec2 start) override {
    return c.ApplyPostEffect_Fisheye(start.x, start.y);
  }
  void SetValue(PostEffect_Fisheye& e, engine::ui::Vec2 v) override {
    e.strengthX = v.x;
    e.strengthY = v.y;
  }
};

// angle: towards the request's angle, unclamped, rest 0. The switch-on writes the goal angle,
// which the first eased step replaces in the same frame.
class ScreenEffect_Vortex : public PostEffectEasedProcess<PostEffect_Vortex, float> {
 public:
  ScreenEffect_Vortex()
      : PostEffectEasedProcess(ScreenEffectType::Vortex, ScreenEffectFlag::IgnoreVortex) {}
  float angle = 0;  // degrees
  // The same fraction of the screen on both axes.
  float radius = 0;
  // Normalised screen coordinates.
  engine::ui::Vec2 center;

 protected:
  float RestValue() const override { return 0; }
  float GoalValue() const override { return angle; }
  float GetCurValue(const PostEffect_Vortex& e) const override { return e.angle; }
  PostEffect_Vortex* ApplyAt(ScreenPostEffectController& c, float) override {
    return c.ApplyPostEffect_Vortex(angle, radius, radius, center.x, center.y);
  }
  void SetValue(PostEffect_Vortex& e, float v) override { e.angle = v; }
};

// sunThreshold: the whole colour towards (1 − i, 1 − i, 1 − i, 1), rest white; the shafts come
// from the caster at a shaft intensity of 2.
class ScreenEffect_SunShafts : public PostEffectEasedProcess<PostEffect_SunShafts, engine::Color> {
 public:
  ScreenEffect_SunShafts()
      : PostEffectEasedProcess(ScreenEffectType::SunShafts, ScreenEffectFlag::IgnoreSunShafts) {}
  float intensity = 0;
  engine::Ref<engine::SceneObject> caster;

 protected:
  engine::Color RestValue() const override { return {1, 1, 1, 1}; }
  engine::Color GoalValue() const override {
    return {1 - intensity, 1 - intensity, 1 - intensity, 1};
  }
  engine::Color GetCurValue(const PostEffect_SunShafts& e) const override { return e.sunThreshold; }
  PostEffect_SunShafts* ApplyAt(ScreenPostEffectController& c, engine::Color start) override {
    return c.ApplyPostEffect_SunShafts(start, caster, 2.0f);
  }
  void SetValue(PostEffect_SunShafts& e, engine::Color v) override { e.sunThreshold = v; }
};

// Switches the filter on, or off, and waits a frame; the manager runs it with no transition time.
class ScreenEffect_Antialiasing : public PostEffectProcess {
 public:
  ScreenEffect_Antialiasing() : PostEffectProcess(ScreenEffectType::Antialiasing) {}
  engine::Sequence OnProcess_Execute(float _trans_speed) override;
  engine::Sequence OnProcess_Undo(float _trans_speed) override;
};

// intensity: towards the request's intensity, rest 0, on real time; the switch-on writes a clear
// colour, then the request's colour.
class ScreenEffect_Fade : public PostEffectEasedProcess<PostEffect_Fade, float> {
 public:
  ScreenEffect_Fade()
      : PostEffectEasedProcess(ScreenEffectType::Fade, ScreenEffectFlag::None, true) {}
  engine::Color fadeColor{0, 0, 0, 0};
  float intensity = 0;

 protected:
  float RestValue() const override { return 0; }
  float GoalValue() const override { return intensity; }
  float GetCurValue(const PostEffect_Fade& e) const override { return e.intensity; }
  PostEffect_Fade* ApplyAt(ScreenPostEffectController& c, float start) override {
    PostEffect_Fade* e = c.ApplyPostEffect_Fade(start, {0, 0, 0, 0});
    if (e) e->fadeColor = fadeColor;
    return e;
  }
  void SetValue(PostEffect_Fade& e, float v) override { e.intensity = v; }
};
