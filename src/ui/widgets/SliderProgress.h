#pragma once
// A slider's value moved from one value to another over a time on the game clock, a frame at a
// time (the experience bars of the upgrade popups). A time of 0 or less sets the end at once; a
// slider destroyed meanwhile ends the sequence's effect.

#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/ui/controls.h"

namespace SliderProgress {

engine::Sequence Run(engine::Ref<engine::ui::Slider> slider, const engine::Time& clock, float from,
                     float to, float time);

}  // namespace SliderProgress
