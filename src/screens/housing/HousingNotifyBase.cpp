#include "screens/housing/HousingNotifyBase.h"

#include "engine/core/world.h"
#include "screens/housing/HousingViewPoints.h"

void HousingNotifyBase::DefaultUpdate() {
  engine::SceneObject* target = m_followTarget.get();
  if (!target) {
    object().set_active(false);
    return;
  }
  object().set_active(target->active_in_hierarchy());
  HousingViewPoints::SetLocalPosition(object(),
                                      HousingViewPoints::LocalPosition(*target) + m_followInterval);
  m_disableTime -= object().world().time().delta();
  UpdateNotify();
  if (m_disableTime <= 0.0f) EndNotify();
}

void HousingNotifyBase::EndNotify() { object().set_active(false); }
