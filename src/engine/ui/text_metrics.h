#pragma once
// Measures of a text label beyond its own preferred size: the height of its text as laid out in
// its rectangle, wrapped at the rectangle's width when the label wraps, with the same fixed metric
// as Text (text.h). Pagers fill a box by it.

#include "engine/ui/text.h"

namespace engine::ui {

float rendered_height(const Text& text);

}  // namespace engine::ui
