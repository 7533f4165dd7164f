/*
 * Interpolates a slider linearly, looking the reference up again after each wait.
 */
#include "ui/widgets/SliderProgress.h"

#include <algorithm>

namespace SliderProgress {

engine::Sequence Run(engine::Ref<engine::ui::Slider> slider, const engine::Time& clock, float from,
                     float to, float time) {
  if (!slider) co_return;
  if (time <= 0.0f) {
    slider->set_value(to);
    co_return;
  }
  float t = 0;
  while (t < 1.0f) {
    co_await engine::next_frame();
    t += clock.delta() / time;
    // From 10 to 20 over 2 seconds, 0.5 seconds elapsed gives 12.5; the last step writes the exact
    // end.
    if (engine::ui::Slider* s = slider.get())
      s->set_value(t >= 1.0f ? to : from + std::clamp(t, 0.0f, 1.0f) * (to - from));
  }
}

}  // namespace SliderProgress
