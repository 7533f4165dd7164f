/*
 * Registers at program start how an Outline's colour, distance and alpha flag are copied from one
 * component to another.
 */
#include "engine/ui/outline.h"

#include "engine/assets/templates.h"

namespace engine::ui {

Outline::~Outline() = default;

namespace {

const bool kOutlineCopier = ComponentCopiers::add<Outline>([](const Outline& from, Outline& to) {
  to.effect_color = from.effect_color;
  to.effect_distance = from.effect_distance;
  to.use_graphic_alpha = from.use_graphic_alpha;
});

}  // namespace
}  // namespace engine::ui
