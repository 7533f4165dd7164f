/*
 * Switches image effects on one camera's object on and off, and supplies the pixel programs of the
 * fade and the grayscale. An apply finds or adds the component, fills its empty shader fields,
 * turns the kind on through SetPostEffect and then writes the parameters, so a repeated apply only
 * changes values. A stop takes the same component through SetPostEffect the other way. The
 * controller's own flag decides whether the shared count moves, so repeated applies on one
 * controller count once. Shaders are looked up at apply time, so RegisterShaders has to run before
 * the first apply.
 */
#include "battle/presentation/effects/ScreenPostEffectController.h"

namespace {

engine::Color KeepAlpha(engine::Color source, engine::Color goal, float t) {
  return {source.r + (goal.r - source.r) * t, source.g + (goal.g - source.g) * t,
          source.b + (goal.b - source.b) * t, source.a};
}

// A material without "_Intensity" blends by 0 and so returns the pixel unchanged; one without
// "_Color" fades towards black.
engine::Color FadeProgram(engine::Color c, const engine::Material& m) {
  return KeepAlpha(c, m.get_color("_Color").value_or(engine::Color{0, 0, 0, 0}),
                   m.get_float("_Intensity").value_or(0.0f));
}

// The weights add up to 1, so white stays white. Pure red has a gray value of 0.299; at intensity
// 0.5 it becomes about (0.65, 0.15, 0.15).
engine::Color GrayscaleProgram(engine::Color c, const engine::Material& m) {
  const float gray = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return KeepAlpha(c, {gray, gray, gray, c.a}, m.get_float("_Intensity").value_or(0.0f));
}

// Looks the shader up when the field is empty; a name that is not registered leaves it so.
void FillShader(const engine::Shader*& field, const char* name) {
  // A shader already in the field wins over the registered one. A field left empty is looked up
  // again at the next apply.
  if (!field) field = engine::Shader::find_registered(name);
}

}  // namespace

void ScreenPostEffectController::RegisterShaders() {
  using C = ScreenPostEffectController;
  for (const char* name :
       {C::SHADER_MOTION_BLUR, C::SHADER_BLUR, C::SHADER_BLOOM, C::SHADER_FISHEYE, C::SHADER_VORTEX,
        C::SHADER_SUNSHAFTS_COMPOSITE, C::SHADER_SIMPLE_CLEAR, C::SHADER_ANTIALIASING})
    engine::Shader::add(name);
  engine::Shader::add(SHADER_GRAYSCALE, true, GrayscaleProgram);
  engine::Shader::add(SHADER_FADE, true, FadeProgram);
}

int32_t ScreenPostEffectController::GetUsingPostEffectCount(PostEffectFlag _flag) {
  // Looks up with find, since operator[] would add an entry for each kind that is merely asked
  // about.
  auto it = _effectRefDic.find(_flag);
  return it == _effectRefDic.end() ? 0 : it->second;
}

void ScreenPostEffectController::Init(engine::ui::Camera* camera) {
  // The same camera again keeps its effects running. For another one, Clear has to come before the
  // assignment, because the stops reach their components through _curCamera.
  if (!(engine::Ref<engine::ui::Camera>(camera) == _curCamera)) Clear();
  _curCamera = camera;
}

void ScreenPostEffectController::Clear() {
  if (!_curCamera.present()) return;
  // Each stop checks its own bit first, so a kind that is off is skipped and no component is added
  // to the camera just to be disabled.
  if (IsUsingPostEffect_CurCamera()) {
    StopPostEffect_MotionBlur();
    StopPostEffect_Blur();
    StopPostEffect_Bloom();
    StopPostEffect_Grayscale();
    StopPostEffect_Fisheye();
    StopPostEffect_Vortex();
    StopPostEffect_SunShafts();
    StopPostEffect_Antialiasing();
    StopPostEffect_Fade();
  }
  // Comes last: with the camera gone, the stops above would find no component to disable.
  _curCamera.reset();
}

void ScreenPostEffectController::StopPostEffect(PostEffectFlag _type) {
  switch (_type) {
    case PostEffectFlag::MotionBlur:
      StopPostEffect_MotionBlur();
      break;
    case PostEffectFlag::Blur:
      StopPostEffect_Blur();
      break;
    case PostEffectFlag::Bloom:
      StopPostEffect_Bloom();
      break;
    case PostEffectFlag::Grayscale:
      StopPostEffect_Grayscale();
      break;
    case PostEffectFlag::Fisheye:
      StopPostEffect_Fisheye();
      break;
    case PostEffectFlag::Vortex:
      StopPostEffect_Vortex();
      break;
    case PostEffectFlag::SunShafts:
      StopPostEffect_SunShafts();
      break;
    case PostEffectFlag::Antialiasing:
      StopPostEffect_Antialiasing();
      break;
    case PostEffectFlag::Fade:
      StopPostEffect_Fade();
      break;
    default:
      break;  // None and combined bits
  }
}

void ScreenPostEffectController::AddPostEffectFlag(PostEffectFlag _flag) {
  // A kind without an entry starts at 0 here, so its first use gives 1. SetPostEffect calls this
  // only while the bit is clear, which keeps the count at one per controller.
  ++_effectRefDic[_flag];
  _postEffectFlag = _postEffectFlag | _flag;
}

void ScreenPostEffectController::RemovePostEffectFlag(PostEffectFlag _flag) {
  // An entry that falls to 0 stays in the map. The bit below is cleared whether or not the count
  // moved, and the complement mask leaves the other kinds' bits alone.
  if (auto it = _effectRefDic.find(_flag); it != _effectRefDic.end() && it->second > 0)
    --it->second;
  _postEffectFlag = static_cast<PostEffectFlag>(static_cast<int32_t>(_postEffectFlag) &
                                                ~static_cast<int32_t>(_flag));
}

PostEffect_MotionBlur* ScreenPostEffectController::ApplyPostEffect_MotionBlur(float _amount) {
  auto* e = LoadPostEffect<PostEffect_MotionBlur>();
  if (!e) return nullptr;
  FillShader(e->shader, SHADER_MOTION_BLUR);
  // While the bit is set this call does nothing, so a component disabled by other code is not
  // enabled again by a new apply; only its parameters change.
  SetPostEffect(PostEffectFlag::MotionBlur, e, true);
  e->blurAmount = _amount;
  return e;
}

PostEffect_Blur* ScreenPostEffectController::ApplyPostEffect_Blur(float _size, int _iterations) {
  auto* e = LoadPostEffect<PostEffect_Blur>();
  if (!e) return nullptr;
  FillShader(e->blurShader, SHADER_BLUR);
  SetPostEffect(PostEffectFlag::Blur, e, true);
  // Written on every apply, so a downsample the caller sets on the returned component lasts until
  // the next one.
  e->downsample = 1;
  e->blurSize = _size;
  e->blurIterations = _iterations;
  return e;
}

PostEffect_Bloom* ScreenPostEffectController::ApplyPostEffect_Bloom(float _intensity,
                                                                    float _blur_size) {
  auto* e = LoadPostEffect<PostEffect_Bloom>();
  if (!e) return nullptr;
  FillShader(e->fastBloomShader, SHADER_BLOOM);
  SetPostEffect(PostEffectFlag::Bloom, e, true);
  e->intensity = _intensity;
  e->blurSize = _blur_size;
  // Fixed at one iteration here, while the blur above takes its count from the caller.
  e->blurIterations = 1;
  return e;
}

PostEffect_Grayscale* ScreenPostEffectController::ApplyPostEffect_Grayscale(float _intensity) {
  auto* e = LoadPostEffect<PostEffect_Grayscale>();
  if (!e) return nullptr;
  FillShader(e->shader, SHADER_GRAYSCALE);
  SetPostEffect(PostEffectFlag::Grayscale, e, true);
  e->intensity = _intensity;
  return e;
}

PostEffect_Fisheye* ScreenPostEffectController::ApplyPostEffect_Fisheye(float _strength_x,
                                                                        float _strength_y) {
  auto* e = LoadPostEffect<PostEffect_Fisheye>();
  if (!e) return nullptr;
  FillShader(e->fishEyeShader, SHADER_FISHEYE);
  SetPostEffect(PostEffectFlag::Fisheye, e, true);
  e->strengthX = _strength_x;
  e->strengthY = _strength_y;
  return e;
}

PostEffect_Vortex* ScreenPostEffectController::ApplyPostEffect_Vortex(float _angle, float _radius_x,
                                                                      float _radius_y,
                                                                      float _center_x,
                                                                      float _center_y) {
  auto* e = LoadPostEffect<PostEffect_Vortex>();
  if (!e) return nullptr;
  FillShader(e->shader, SHADER_VORTEX);
  SetPostEffect(PostEffectFlag::Vortex, e, true);
  e->radius = {_radius_x, _radius_y};
  e->angle = _angle;
  e->center = {_center_x, _center_y};
  return e;
}

PostEffect_SunShafts* ScreenPostEffectController::ApplyPostEffect_SunShafts(
    engine::Color _sun_threshold, engine::Ref<engine::SceneObject> _caster, float _intensity) {
  auto* e = LoadPostEffect<PostEffect_SunShafts>();
  if (!e) return nullptr;
  // This effect has two shader fields, each looked up by its own name; either can stay empty
  // without the other.
  FillShader(e->sunShaftsShader, SHADER_SUNSHAFTS_COMPOSITE);
  FillShader(e->simpleClearShader, SHADER_SIMPLE_CLEAR);
  SetPostEffect(PostEffectFlag::SunShafts, e, true);
  e->sunThreshold = _sun_threshold;
  e->sunTransform = _caster;
  // Resolution and blend mode are reset on every apply, so other choices have to be made on the
  // returned component afterwards.
  e->resolution = PostEffect_SunShafts::SunShaftsResolution::Low;
  e->screenBlendMode = PostEffect_SunShafts::ShaftsScreenBlendMode::Add;
  e->sunShaftIntensity = _intensity;
  return e;
}

PostEffect_Antialiasing* ScreenPostEffectController::ApplyPostEffect_Antialiasing() {
  auto* e = LoadPostEffect<PostEffect_Antialiasing>();
  if (!e) return nullptr;
  FillShader(e->ssaaShader, SHADER_ANTIALIASING);
  SetPostEffect(PostEffectFlag::Antialiasing, e, true);
  // There are no parameters to write, so applying it again can at most fill a shader field that
  // was still empty.
  return e;
}

PostEffect_Fade* ScreenPostEffectController::ApplyPostEffect_Fade(float _intensity,
                                                                  engine::Color _color) {
  auto* e = LoadPostEffect<PostEffect_Fade>();
  if (!e) return nullptr;
  FillShader(e->shader, SHADER_FADE);
  SetPostEffect(PostEffectFlag::Fade, e, true);
  e->fadeColor = _color;
  e->intensity = _intensity;
  return e;
}
