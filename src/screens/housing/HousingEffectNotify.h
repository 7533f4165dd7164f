#pragma once
// The completion bubble over a piece whose work is done and was tapped: it stays for its kind's
// time (10 s for a cleaned waste pile, 1 s for a level-up), then, once, it hides, hands the piece
// to its completion action and leaves the bubble list.
//
// So far the bubble keeps its time; the cleaning's and the level-up's animations and sounds come
// with the field's other bubbles.

#include <cstdint>
#include <functional>

#include "engine/base/enum.h"
#include "engine/core/object.h"
#include "screens/housing/HousingNotifyBase.h"

class HousingObjectBase;

namespace HousingEffectNotifyEnums {

#define ZK_ENUM_HousingEffectNotify_EFFECT_TYPE(X) X(WASTE_CLEAN, 0) X(LEVEL_UP, 1)
ENGINE_ENUM(EFFECT_TYPE, int32_t, ZK_ENUM_HousingEffectNotify_EFFECT_TYPE)

}  // namespace HousingEffectNotifyEnums

class HousingEffectNotify : public HousingNotifyBase {
 public:
  using EFFECT_TYPE = HousingEffectNotifyEnums::EFFECT_TYPE;
  using Action = std::function<void(HousingObjectBase*)>;

  static constexpr float kWasteCleanTime = 10.0f;
  static constexpr float kLevelUpTime = 1.0f;

  EFFECT_TYPE m_effectType = EFFECT_TYPE::WASTE_CLEAN;
  bool m_isEnd = false;

  void InitNotify(HousingObjectBase* piece, EFFECT_TYPE effectType, Action action);
  void EndNotify() override;

 private:
  engine::Ref<HousingObjectBase> m_piece;
  Action m_action;
};
