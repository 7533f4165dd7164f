#include "screens/housing/HousingEffectNotify.h"

#include <utility>

#include "content/housing/HousingManager.h"
#include "screens/housing/HousingObjectBase.h"

void HousingEffectNotify::InitNotify(HousingObjectBase* piece, EFFECT_TYPE effectType,
                                     Action action) {
  m_piece = piece;
  m_followTarget = piece ? &piece->object() : nullptr;
  m_effectType = effectType;
  m_action = std::move(action);
  m_isEnd = false;
  m_disableTime = effectType == EFFECT_TYPE::LEVEL_UP ? kLevelUpTime : kWasteCleanTime;
}

void HousingEffectNotify::EndNotify() {
  if (m_isEnd) return;
  m_isEnd = true;
  object().set_active(false);
  const Action action = std::move(m_action);
  m_action = nullptr;
  if (action) action(m_piece.get());
  HousingManager::Instance()->RemoveNotify(&object());
}
