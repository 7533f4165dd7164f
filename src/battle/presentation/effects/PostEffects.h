#pragma once
// The full-screen filters of the post effects, one image-effect component per kind on the
// camera's object, and the bits naming the kinds. Fade and grayscale are the game's own filters:
// they blend the picture through their shader by their intensity. Motion blur and vortex share
// their shader-and-material base. The standard filters (motion blur, blur, bloom, fisheye,
// vortex, sun shafts, antialiasing) take every parameter the effects set and pass the picture
// through unchanged: nothing in the client requests them, and no renderer draws a picture here.

#include <cstdint>

#include "engine/base/color.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/media/image_effect.h"
#include "engine/media/material.h"
#include "engine/ui/canvas.h"

enum class PostEffectFlag : int32_t {
  None = 0,
  MotionBlur = 1,
  Blur = 2,
  Bloom = 4,
  Grayscale = 8,
  Fisheye = 16,
  Vortex = 32,
  SunShafts = 64,
  Antialiasing = 128,
  Fade = 256,
};

inline PostEffectFlag operator|(PostEffectFlag a, PostEffectFlag b) {
  return static_cast<PostEffectFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline bool AnyOf(PostEffectFlag set, PostEffectFlag bits) {
  return (static_cast<int32_t>(set) & static_cast<int32_t>(bits)) != 0;
}

// A filter with one shader and a material made from it on the first picture. The material is
// the component's own (hidden, not saved) and is dropped when the component is disabled. A
// component that starts with no shader, or one the device cannot run, disables itself.
class PostEffect_ShaderBase : public engine::ImageEffect {
 public:
  const engine::Shader* shader = nullptr;

  // The material, made now if there is none.
  engine::Material& material();
  bool HasMaterial() const { return _material != nullptr; }

 protected:
  void on_start() override;
  void on_disable() override { _material.reset(); }

 private:
  engine::MaterialPtr _material;
};

class PostEffect_MotionBlur : public PostEffect_ShaderBase {
 public:
  // How much of the previous pictures stays, 0..0.92.
  float blurAmount = 0.8f;
  bool extraBlur = false;
};

class PostEffect_Blur : public engine::ImageEffect {
 public:
  enum class BlurType : int32_t { StandardGauss = 0, SgxGauss = 1 };
  const engine::Shader* blurShader = nullptr;
  // Halvings of the picture before blurring.
  int downsample = 1;
  float blurSize = 3.0f;
  int blurIterations = 2;
  BlurType blurType = BlurType::StandardGauss;
};

class PostEffect_Bloom : public engine::ImageEffect {
 public:
  enum class Resolution : int32_t { Low = 0, High = 1 };
  enum class BlurType : int32_t { Standard = 0, Sgx = 1 };
  const engine::Shader* fastBloomShader = nullptr;
  float threshold = 0.25f;
  float intensity = 0.75f;
  float blurSize = 1.0f;
  Resolution resolution = Resolution::Low;
  int blurIterations = 1;
  BlurType blurType = BlurType::Standard;
};

// Blends the picture towards its gray value by the intensity (0 leaves it unchanged).
class PostEffect_Grayscale : public PostEffect_ShaderBase {
 public:
  float intensity = 0.0f;
  void on_render_image(const engine::Texture2D& source, engine::Texture2D& destination) override;
};

class PostEffect_Fisheye : public engine::ImageEffect {
 public:
  const engine::Shader* fishEyeShader = nullptr;
  float strengthX = 0.05f;
  float strengthY = 0.05f;
};

class PostEffect_Vortex : public PostEffect_ShaderBase {
 public:
  // Fractions of the screen.
  engine::ui::Vec2 radius{0.4f, 0.4f};
  // Degrees of twist at the centre.
  float angle = 50.0f;
  // Normalised screen coordinates.
  engine::ui::Vec2 center{0.5f, 0.5f};
};

class PostEffect_SunShafts : public engine::ImageEffect {
 public:
  enum class SunShaftsResolution : int32_t { Low = 0, Normal = 1, High = 2 };
  enum class ShaftsScreenBlendMode : int32_t { Screen = 0, Add = 1 };
  const engine::Shader* sunShaftsShader = nullptr;
  const engine::Shader* simpleClearShader = nullptr;
  SunShaftsResolution resolution = SunShaftsResolution::Normal;
  ShaftsScreenBlendMode screenBlendMode = ShaftsScreenBlendMode::Screen;
  // Where the shafts come from: not owned.
  engine::Ref<engine::SceneObject> sunTransform;
  int radialBlurIterations = 2;
  engine::Color sunColor{1, 1, 1, 1};
  // Pixels brighter than this on every channel cast shafts.
  engine::Color sunThreshold{0.9f, 0.8f, 0.7f, 1.0f};
  float sunShaftBlurRadius = 2.5f;
  float sunShaftIntensity = 1.0f;
  float maxRadius = 0.75f;
  bool useDepthTexture = true;
};

class PostEffect_Antialiasing : public engine::ImageEffect {
 public:
  const engine::Shader* ssaaShader = nullptr;
};

// Blends the picture towards the fade colour by the intensity (0 leaves it unchanged).
class PostEffect_Fade : public PostEffect_ShaderBase {
 public:
  engine::Color fadeColor{0, 0, 0, 0};
  float intensity = 0.0f;
  void on_render_image(const engine::Texture2D& source, engine::Texture2D& destination) override;
};
