#pragma once
// The small effects the event pages' slots share: the highlight that blinks while a reward waits
// for its claim, and the check mark that pops in when a reward is taken.

#include <functional>

#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/graphic.h"

namespace EventEffects {

// While `keep` holds: the image at full opacity fades out over 0.5 s while 0.5 s pass, then fades
// in again while another 0.5 s pass. Ends when the image is gone.
engine::Sequence CoBlink(engine::Ref<engine::ui::Image> image, std::function<bool()> keep);

// The mark shown at twice its size and eased back to its own size in 0.2 s with an overshoot.
void PopMark(engine::SceneObject& mark);

}  // namespace EventEffects
