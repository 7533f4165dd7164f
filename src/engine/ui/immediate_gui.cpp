/*
 * Records drawing calls in two function-local statics, one for debug lines and pauses, one for
 * labels, sliders and the slider input. Recording calls append through push_bounded, and the
 * readers return references to the live deques, so later calls show through them. The two clear
 * calls are independent of each other.
 */
#include "engine/ui/immediate_gui.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

struct DrawState {
  std::deque<DebugDraw::Line> lines;
  int pauses = 0;
};

DrawState& draw_state() {
  static DrawState s;
  return s;
}

struct GuiState {
  std::deque<ImmediateGui::Label> labels;
  std::deque<ImmediateGui::Slider> sliders;
  std::optional<float> slider_input;
};

GuiState& gui_state() {
  static GuiState s;
  return s;
}

// Appends first, then trims: with a limit of 256, the 257th record pushes out the first.
template <class T>
void push_bounded(std::deque<T>& list, T value, size_t limit) {
  list.push_back(std::move(value));
  while (list.size() > limit) list.pop_front();
}

}  // namespace

void DebugDraw::line(Vec3 start, Vec3 end, Color color, float duration, bool depth_test) {
  push_bounded(draw_state().lines, Line{start, end, color, duration, depth_test}, kMaxRecords);
}

void DebugDraw::pause_editor() { ++draw_state().pauses; }
const std::deque<DebugDraw::Line>& DebugDraw::lines() { return draw_state().lines; }
int DebugDraw::pauses() { return draw_state().pauses; }

void DebugDraw::clear() {
  draw_state().lines.clear();
  draw_state().pauses = 0;
}

void ImmediateGui::label(ui::Rect rect, std::string text, const Style& style) {
  push_bounded(gui_state().labels, Label{rect, std::move(text), style}, kMaxRecords);
}

float ImmediateGui::horizontal_slider(ui::Rect rect, float value, float min, float max) {
  GuiState& s = gui_state();
  // std::clamp needs its low bound first, so a reversed slider has its ends sorted: input 12 on a
  // slider from 10 to 0 gives 10. Without an input the value passes unclamped.
  if (s.slider_input) value = std::clamp(*s.slider_input, std::min(min, max), std::max(min, max));
  push_bounded(s.sliders, Slider{rect, value, min, max}, kMaxRecords);
  return value;
}

const std::deque<ImmediateGui::Label>& ImmediateGui::labels() { return gui_state().labels; }
const std::deque<ImmediateGui::Slider>& ImmediateGui::sliders() { return gui_state().sliders; }
void ImmediateGui::set_slider_input(std::optional<float> value) {
  gui_state().slider_input = value;
}

void ImmediateGui::clear() {
  GuiState& s = gui_state();
  s.labels.clear();
  s.sliders.clear();
  s.slider_input.reset();
}

}  // namespace engine
