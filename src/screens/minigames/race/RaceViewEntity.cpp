/*
 * Shows one runner's icon and reports its tap to the owner as a track index. A tap does not change
 * the cover by itself: the owner answers by calling SetActiveSelected. The cover's visibility is
 * the only record of the selection.
 */
#include "screens/minigames/race/RaceViewEntity.h"

#include <utility>

#include "engine/core/scene_object.h"

void RaceViewEntity::InitializeEntity(int32_t nIndex, int32_t nUnitID,
                                      std::function<void(int32_t)> callback) {
  nTrackIndex = nIndex;
  nUnitIndex = nUnitID;
  onClickCallback = std::move(callback);
  if (PlayerProfileSlot* slot = m_Slot.get()) {
    slot->InitializeSlot(
        PlayerProfileSlot::UnitIcon(nUnitID, true),
        [self = engine::Ref<RaceViewEntity>(this)](const PlayerProfileInfo&) {
          if (RaceViewEntity* icon = self.get()) icon->OnClick();
        },
        false);
  }
  SetActiveSelected(false);
}

void RaceViewEntity::SetActiveSelected(bool enable) {
  if (AtlasImage* cover = m_Hide.get()) cover->object().set_active(!enable);
}

bool RaceViewEntity::IsSelected() const {
  const AtlasImage* cover = m_Hide.get();
  // An icon without a cover never counts as selected.
  return cover && !cover->object().active_self();
}

void RaceViewEntity::OnClick() {
  if (onClickCallback) onClickCallback(nTrackIndex);
}
