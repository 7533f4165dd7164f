/*
 * Keeps a bubble at its target in the late update and ends it when its time is up. DefaultUpdate
 * sets the position first, then calls UpdateNotify, where a derived bubble may replace it, and
 * tests the time last.
 */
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
  // Over a hidden target the bubble is hidden too but keeps counting down, and shows again with
  // its target: an inactive object would run nothing more.
  engine::ui::CanvasGroup* look = object().get_component<engine::ui::CanvasGroup>();
  if (!look) look = object().add_component<engine::ui::CanvasGroup>();
  const bool shown = target->active_in_hierarchy();
  look->alpha = shown ? 1.0f : 0.0f;
  look->blocks_raycasts = shown;
  HousingViewPoints::SetLocalPosition(object(),
                                      HousingViewPoints::LocalPosition(*target) + m_followInterval);
  // With 2 seconds left and frames of 0.5, the fourth frame reaches 0 and ends the bubble.
  m_disableTime -= object().world().time().delta();
  UpdateNotify();
  if (m_disableTime <= 0.0f) EndNotify();
}

void HousingNotifyBase::EndNotify() { object().set_active(false); }

void HousingNotifyBase::StandOverPicture(HousingObjectBase* piece) {
  engine::SceneObject* picture = piece ? piece->GetImageObject() : nullptr;
  if (!picture) return;
  const float height = engine::ui::rect_of(*picture).rect().height;
  // Replaces the position DefaultUpdate has just set. A picture 120 high puts the bubble 60 above
  // the piece before the offset is added.
  HousingViewPoints::SetLocalPosition(object(), HousingViewPoints::LocalPosition(piece->object()) +
                                                    engine::Vec3{0, height * 0.5f, 0} +
                                                    m_followInterval);
}
