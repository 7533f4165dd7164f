/*
 * Places a price notify, then raises it frame by frame and ends it through EndNotify once its time
 * has run out.
 */
#include "screens/housing/HousingAmountNotify.h"

#include "engine/core/world.h"
#include "screens/housing/HousingViewPoints.h"

void HousingAmountNotify::InitNotify(engine::Vec3 startPosition, float time,
                                     const Rewards& amount) {
  m_startPosition = startPosition;
  HousingViewPoints::SetLocalPosition(object(), startPosition + m_followInterval);
  if (AmountSlot* slot = m_amountSlot.get()) slot->InitSlot(amount);
  m_disableTime = time;
}

void HousingAmountNotify::DefaultUpdate() {
  const float dt = object().world().time().delta();
  // Scaled by the frame time: a frame of 0.02 seconds lifts it 2 units.
  HousingViewPoints::SetLocalPosition(
      object(), HousingViewPoints::LocalPosition(object()) + engine::Vec3{0, kRiseSpeed * dt, 0});
  m_disableTime -= dt;
  UpdateNotify();
  if (m_disableTime <= 0.0f) EndNotify();
}
