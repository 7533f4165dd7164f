#pragma once
// A named group of tile positions, stored with its tile set.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/ui/canvas.h"

class MapToolTileGroup {
 public:
  std::optional<std::vector<engine::ui::Vec2>> TilePositionList;  // may be absent
  std::string GroupName = "Group";
  engine::Color GroupColor{1, 1, 1, 1};
  int32_t GroupID = 0;
};
