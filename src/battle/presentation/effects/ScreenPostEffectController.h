#pragma once
// The post effects of one camera: it puts the image-effect components on the camera's object,
// switches them on and off and keeps which kinds are on. A count shared by every controller
// tells how many cameras have each kind on. Controllers are made and kept per camera by
// ScreenEffectProcess::GetPostEffectController.

#include <cstdint>
#include <map>

#include "battle/presentation/effects/PostEffects.h"
#include "engine/ui/canvas.h"

class ScreenPostEffectController {
 public:
  static constexpr const char* SHADER_MOTION_BLUR = "Hidden/R5_MotionBlur";
  static constexpr const char* SHADER_BLUR = "Hidden/R5_FastBlur";
  static constexpr const char* SHADER_BLOOM = "Hidden/R5_FastBloom";
  static constexpr const char* SHADER_GRAYSCALE = "Hidden/R5_Grayscale";
  static constexpr const char* SHADER_FISHEYE = "Hidden/R5_FisheyeShader";
  static constexpr const char* SHADER_VORTEX = "Hidden/R5_VortexEffect";
  static constexpr const char* SHADER_SUNSHAFTS_COMPOSITE = "Hidden/R5_SunShaftsComposite";
  static constexpr const char* SHADER_SIMPLE_CLEAR = "Hidden/R5_SimpleClear";
  static constexpr const char* SHADER_ANTIALIASING = "Hidden/R5_Antialiasing";
  static constexpr const char* SHADER_FADE = "Hidden/R5_Fade";

  // Registers the ten shaders, all runnable. The fade shader blends each pixel's colour towards
  // "_Color" by "_Intensity" and the grayscale shader towards the pixel's gray value (Rec. 601
  // luma) by "_Intensity"; both keep the pixel's alpha. The others have no program of their own.
  static void RegisterShaders();

  // Per kind, how many controllers have it on.
  static inline std::map<PostEffectFlag, int32_t> _effectRefDic;
  // 0 when the kind has no entry.
  static int32_t GetUsingPostEffectCount(PostEffectFlag _flag);

  // A camera other than the current one first clears this controller.
  void Init(engine::ui::Camera* camera);
  // With a camera that is present, stops every kind that is on, then forgets the camera; with
  // none, or a destroyed one, nothing happens.
  void Clear();
  engine::ui::Camera* curCamera() const { return _curCamera.get(); }
  PostEffectFlag postEffectFlag() const { return _postEffectFlag; }
  bool IsUsingPostEffect_CurCamera() const { return _postEffectFlag != PostEffectFlag::None; }
  bool IsUsingPostEffect_CurCamera(PostEffectFlag _flag) const {
    return AnyOf(_postEffectFlag, _flag);
  }

  // Each switches its kind on and writes its parameters; the component, or none (and nothing
  // changes) without a camera. Empty shader fields are looked up by name; a name that is not
  // registered leaves the field empty.
  PostEffect_MotionBlur* ApplyPostEffect_MotionBlur(float _amount);
  PostEffect_Blur* ApplyPostEffect_Blur(float _size, int _iterations);
  PostEffect_Bloom* ApplyPostEffect_Bloom(float _intensity, float _blur_size);
  PostEffect_Grayscale* ApplyPostEffect_Grayscale(float _intensity);
  PostEffect_Fisheye* ApplyPostEffect_Fisheye(float _strength_x, float _strength_y);
  PostEffect_Vortex* ApplyPostEffect_Vortex(float _angle, float _radius_x, float _radius_y,
                                            float _center_x, float _center_y);
  PostEffect_SunShafts* ApplyPostEffect_SunShafts(engine::Color _sun_threshold,
                                                  engine::Ref<engine::SceneObject> _caster,
                                                  float _intensity);
  PostEffect_Antialiasing* ApplyPostEffect_Antialiasing();
  PostEffect_Fade* ApplyPostEffect_Fade(float _intensity, engine::Color _color);

  // Each switches its kind off when it is on.
  void StopPostEffect_MotionBlur() { Stop<PostEffect_MotionBlur>(PostEffectFlag::MotionBlur); }
  void StopPostEffect_Blur() { Stop<PostEffect_Blur>(PostEffectFlag::Blur); }
  void StopPostEffect_Bloom() { Stop<PostEffect_Bloom>(PostEffectFlag::Bloom); }
  void StopPostEffect_Grayscale() { Stop<PostEffect_Grayscale>(PostEffectFlag::Grayscale); }
  void StopPostEffect_Fisheye() { Stop<PostEffect_Fisheye>(PostEffectFlag::Fisheye); }
  void StopPostEffect_Vortex() { Stop<PostEffect_Vortex>(PostEffectFlag::Vortex); }
  void StopPostEffect_SunShafts() { Stop<PostEffect_SunShafts>(PostEffectFlag::SunShafts); }
  void StopPostEffect_Antialiasing() {
    Stop<PostEffect_Antialiasing>(PostEffectFlag::Antialiasing);
  }
  void StopPostEffect_Fade() { Stop<PostEffect_Fade>(PostEffectFlag::Fade); }
  // The stop of that one kind; None and combined bits do nothing.
  void StopPostEffect(PostEffectFlag _type);

  // The camera object's component of type T, added when it has none; none without a camera.
  template <class T>
  T* LoadPostEffect() const {
    engine::ui::Camera* camera = _curCamera.get();
    return camera ? camera->object().get_or_add_component<T>() : nullptr;
  }
  // On: a kind that is off gets its bit and count, then the component is enabled; a kind that
  // is on stays as it is. Off: a kind that is on has its component disabled, then loses its bit
  // and count.
  template <class T>
  void SetPostEffect(PostEffectFlag _type, T* _effect, bool _is_on) {
    const bool on = IsUsingPostEffect_CurCamera(_type);
    if (_is_on == on) return;
    if (_is_on) {
      AddPostEffectFlag(_type);
      if (_effect) _effect->set_enabled(true);
    } else {
      if (_effect) _effect->set_enabled(false);
      RemovePostEffectFlag(_type);
    }
  }
  void AddPostEffectFlag(PostEffectFlag _flag);
  // The count never goes below 0.
  void RemovePostEffectFlag(PostEffectFlag _flag);

 private:
  template <class T>
  void Stop(PostEffectFlag flag) {
    if (IsUsingPostEffect_CurCamera(flag)) SetPostEffect(flag, LoadPostEffect<T>(), false);
  }

  engine::Ref<engine::ui::Camera> _curCamera;
  PostEffectFlag _postEffectFlag = PostEffectFlag::None;
};
