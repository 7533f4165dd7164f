#pragma once
// What the housing manager asks of the housing view above it, through parts it owns: the piece
// being placed or moved and a grid space (which the view's room objects and spaces implement),
// the like red dot, and the steps of leaving a visit that belong to the screens. Until installed
// a hook does nothing.

#include <cstdint>
#include <functional>

#include "content/housing/DefineHousing.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "model/define/ContentRecords.h"
#include "tables/Hooks.h"

// The room object being placed or moved.
class HousingSelectedPiece {
 public:
  virtual ~HousingSelectedPiece() = default;
  // Back to where it stood, or back to the pool when it was being bought or taken from storage.
  virtual void Cancel() = 0;
  // Cancelled and taken off the view.
  virtual void CancelAndRemove() = 0;
  // The piece's record; none for a piece being bought.
  virtual Shared<ZKShare::Define::SHousingObj> Record() const = 0;
  virtual DefineHousing::LAYER Layer() const = 0;
};

// One space of a layer's grid.
class HousingGridSpace {
 public:
  virtual ~HousingGridSpace() = default;
  virtual DefineHousing::Point Point() const = 0;
};

namespace HousingHooks {

// RedDotManager::Refresh of the HOUSINGLIKE dots.
inline engine::Hook<void()> RefreshLikeRedDot{"HousingHooks::RefreshLikeRedDot"};
// Leaving a visit: the back-button sound; the way back to the own house inside the housing
// view (the pooled housing objects returned, the black wipe, the housing popup shown again on
// floor 1 and the visit history brought to the front); closing the housing popup.
inline engine::Hook<void()> PlayExitVisitSound{"HousingHooks::PlayExitVisitSound"};
inline engine::Hook<void()> ReturnToOwnHouse{"HousingHooks::ReturnToOwnHouse"};
inline engine::Hook<void()> CloseHousingPopup{"HousingHooks::CloseHousingPopup"};

using Hooks::Call;

}  // namespace HousingHooks
