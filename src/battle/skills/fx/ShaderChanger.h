#pragma once
// Shader changers: components that give an object's look another shader on a private copy of its
// material. A battle unit switches between its ORIGINAL and DISSOLVE changers (the dissolve of a
// death, the fade of an illustration); ShaderChanger_Gray darkens a canvas skeleton.
//
// The target of a changer is the first present of the object's mesh renderer (with a material),
// canvas image (with a material) and canvas skeleton; a world skeleton also draws the copy in
// place of its atlas's material. All changers of one object share one copy through the object's
// ShaderChanger_Data, which drops the copy when it is destroyed. A changer without a copy ignores
// every switch.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/media/material.h"
#include "model/battle/BattleEnums.h"

namespace engine {
class Texture2D;
namespace anim {
struct SkeletonData;
}
}  // namespace engine

// The material copy shared by the shader changers of one object, and the skeleton data it was
// made for.
class ShaderChanger_Data : public engine::Component {
 public:
  engine::MaterialPtr CurrentMaterial;
  std::shared_ptr<const engine::anim::SkeletonData> SkeletonData;
  std::string SkeletonDataName;

 protected:
  void on_destroy() override;
};

class ShaderChanger : public engine::Component {
 public:
  static constexpr std::string_view m_InstanceMaterialName = "CustomInstanceMaterial";
  // The running number of the copies' names; incremented before each use.
  static inline uint64_t count = 0;

  Battle::UnitShaderType ShaderType = Battle::UnitShaderType::ORIGINAL;

  // Makes (once) the object's material copy and gives it to the target.
  virtual void Initialize();
  virtual void SetShader() = 0;
  virtual void ExitShader() {}
  virtual void SetFloatProperty(float) {}

  // The object's material copy (none before Initialize or without a target).
  engine::MaterialPtr CurrentMaterial() const;
  void SetCurrentMaterial(engine::MaterialPtr material);

 protected:
  ShaderChanger_Data* m_ShaderChangerData = nullptr;
};

class ShaderChanger_Dissolve : public ShaderChanger {
 public:
  static constexpr std::string_view m_TexturePropertyName = "_DissolveTex";
  static constexpr std::string_view m_ColorPropertyName = "_EmissionColor";
  static constexpr std::string_view m_ThicknessPropertyName = "_EmissionThickness";
  static constexpr std::string_view m_PowerPropertyName = "_DissolvePower";

  const engine::Shader* m_Shader = nullptr;
  std::shared_ptr<const engine::Texture2D> m_Texture;
  engine::Color m_Color{1.0f, 0.0f, 0.0f, 1.0f};
  float m_Thickness = 0.1f;

  void SetShader() override;
  // The dissolve power, clamped to 0..1.
  void SetFloatProperty(float ratio) override;
  // Leaves the dissolve wholly dissolved (power 1).
  void ExitShader() override;
  // The emission colour of the next SetShader.
  void SetColor(float r, float g, float b, float a);
};

class ShaderChanger_Original : public ShaderChanger {
 public:
  // The shader of the unit's normal look: when none is set, the copy's shader at the first
  // Initialize, so switching back restores the look the object was made with.
  const engine::Shader* m_Shader = nullptr;

  void Initialize() override;
  void SetShader() override;
};

// The grey look of a canvas skeleton, on a copy of its material made at first use.
class ShaderChanger_Gray : public engine::Component {
 public:
  static constexpr std::string_view EnableGray = "_GrayPhase";

  bool m_IsEnableGray = true;

  void SetEnableGray(bool on);
  const engine::MaterialPtr& Material() const { return curMaterial; }

 private:
  engine::Ref<engine::Component> m_Graphic;  // the canvas skeleton
  engine::MaterialPtr curMaterial;
};
