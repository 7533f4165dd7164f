#pragma once
// One shader of a unit (its normal look, its dissolve): the unit switches between the shader
// changers on its object and gives the active one its float property (the dissolve amount).
// The material work is presentation; the changer keeps the values it was given.

#include "engine/core/component.h"
#include "model/battle/BattleEnums.h"

class ShaderChanger : public engine::Component {
 public:
  Battle::UnitShaderType ShaderType = Battle::UnitShaderType::ORIGINAL;
  bool IsActive = false;
  float FloatProperty = 0.0f;

  void Init() {
    IsActive = false;
    FloatProperty = 0.0f;
  }
  void SetShader() { IsActive = true; }
  void ExitShader() { IsActive = false; }
  void SetFloatProperty(float value) { FloatProperty = value; }
};
