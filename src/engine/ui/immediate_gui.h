#pragma once
// The immediate-mode developer drawing: debug lines, the editor's pause, labels and horizontal
// sliders drawn during the interface pass. Headless, nothing is drawn: each call is recorded
// (bounded, oldest dropped) for tests to read, and a slider answers the value a test set for it,
// else the value it was given.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "engine/base/color.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"

namespace engine {

class DebugDraw {
 public:
  struct Line {
    Vec3 start, end;
    Color color;
    float duration = 0.0f;
    bool depth_test = true;
  };
  static constexpr size_t kMaxRecords = 256;

  static void line(Vec3 start, Vec3 end, Color color, float duration, bool depth_test);
  // The editor's play mode pauses; headless, the pauses are counted.
  static void pause_editor();

  static const std::deque<Line>& lines();
  static int pauses();
  static void clear();
};

class ImmediateGui {
 public:
  enum class Anchor { UpperLeft, MiddleCenter };
  struct Style {
    Anchor alignment = Anchor::UpperLeft;
    int font_size = 0;
    bool word_wrap = false;
    Color text_color;
  };
  struct Label {
    ui::Rect rect;
    std::string text;
    Style style;
  };
  struct Slider {
    ui::Rect rect;
    float value = 0.0f, min = 0.0f, max = 1.0f;
  };
  static constexpr size_t kMaxRecords = 256;

  static void label(ui::Rect rect, std::string text, const Style& style);
  // The value the slider shows after this frame's input: the one a test set, clamped to the
  // range, else the value given.
  static float horizontal_slider(ui::Rect rect, float value, float min, float max);

  static const std::deque<Label>& labels();
  static const std::deque<Slider>& sliders();
  // The value the next sliders answer (the user dragged them), or none to keep theirs.
  static void set_slider_input(std::optional<float> value);
  static void clear();
};

}  // namespace engine
