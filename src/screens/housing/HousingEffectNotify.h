#pragma once
// The completion bubble over a piece whose work is done and was tapped. A level-up plays its
// effects for 1 s over the piece's picture; a cleaned waste pile plays its sweeping effects with
// the swing sound twice, half a second apart, and ends half a second after the second. At its end,
// once, it hides, hands the piece to its completion action and leaves the bubble list.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/base/enum.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "screens/housing/HousingNotifyBase.h"

class HousingObjectBase;
class ParticleBase;

namespace HousingEffectNotifyEnums {

#define ZK_ENUM_HousingEffectNotify_EFFECT_TYPE(X) X(WASTE_CLEAN, 0) X(LEVEL_UP, 1)
ENGINE_ENUM(EFFECT_TYPE, int32_t, ZK_ENUM_HousingEffectNotify_EFFECT_TYPE)

}  // namespace HousingEffectNotifyEnums

class HousingEffectNotify : public HousingNotifyBase {
 public:
  using EFFECT_TYPE = HousingEffectNotifyEnums::EFFECT_TYPE;
  using Action = std::function<void(HousingObjectBase*)>;

  // The time a bubble is given before its kind sets its own.
  static constexpr float kStartTime = 10.0f;
  static constexpr float kLevelUpTime = 1.0f;
  static constexpr float kSwingBeat = 0.5f;
  static constexpr const char* kSwingSound = "15_Swing";

  // Set on the template.
  std::vector<engine::Ref<ParticleBase>> m_particles;
  std::vector<engine::Ref<engine::anim::UiSkeleton>> m_effects;

  EFFECT_TYPE m_effectType = EFFECT_TYPE::WASTE_CLEAN;
  engine::Ref<HousingObjectBase> m_housingObject;
  bool m_isEnd = false;

  void InitNotify(HousingObjectBase* housingObject, EFFECT_TYPE effectType,
                  Action completeCallBack);
  void EnableEffects(bool enable);
  // Every particle effect started as a screen effect, every skeleton from its first frame.
  void PlayEffects();
  // A level-up stays over the middle of the piece's picture.
  void UpdateNotify() override;
  void EndNotify() override;

 private:
  engine::Sequence CoWasteClean();

  Action m_completeCallBack;
  engine::SequenceSlot m_wasteClean;
};
