#include "screens/housing/HousingNotifyBase.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "screens/housing/HousingObjectBase.h"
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

void HousingNotifyBase::StandOverPicture(HousingObjectBase* piece) {
  engine::SceneObject* picture = piece ? piece->GetImageObject() : nullptr;
  if (!picture) return;
  const float height = engine::ui::rect_of(*picture).rect().height;
  HousingViewPoints::SetLocalPosition(object(), HousingViewPoints::LocalPosition(piece->object()) +
                                                    engine::Vec3{0, height * 0.5f, 0} +
                                                    m_followInterval);
}
