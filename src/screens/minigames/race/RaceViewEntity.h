#pragma once
// One runner icon of the race replay: the hero's icon, whose tap makes the camera follow that
// runner, under a dimming cover shown while another runner is followed.

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/PlayerProfileSlot.h"

class RaceViewEntity : public engine::Component {
 public:
  engine::Ref<PlayerProfileSlot> m_Slot;
  engine::Ref<AtlasImage> m_Hide;  // the cover
  int32_t nTrackIndex = -1;
  int32_t nUnitIndex = 0;
  std::function<void(int32_t)> onClickCallback;

  // Shows unit nUnitID as an icon whose tap calls `callback` with nIndex, covered.
  void InitializeEntity(int32_t nIndex, int32_t nUnitID, std::function<void(int32_t)> callback);
  // The cover hides while selected.
  void SetActiveSelected(bool enable);
  bool IsSelected() const;

 private:
  void OnClick();
};
