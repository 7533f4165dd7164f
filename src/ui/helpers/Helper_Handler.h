#pragma once
// The scroll-change handler lists register for their drag sound; it makes no sound.

#include "engine/ui/canvas.h"

namespace Helper_Handler {

inline void HandleDragScrollSound(engine::ui::Vec2 /*position*/) {}

}  // namespace Helper_Handler
