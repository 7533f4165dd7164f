#pragma once
// The price of a bought piece, rising from where the piece stood by 100 canvas units a second
// for its time, then hidden. It follows nothing.

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "screens/housing/HousingNotifyBase.h"
#include "tables/rewards/Rewards.h"
#include "ui/widgets/AmountSlot.h"

class HousingAmountNotify : public HousingNotifyBase {
 public:
  static constexpr float kRiseSpeed = 100.0f;

  engine::Ref<AmountSlot> m_amountSlot;
  engine::Vec3 m_startPosition;

  void InitNotify(engine::Vec3 startPosition, float time, const Rewards& amount);
  void DefaultUpdate() override;
};
