#pragma once
// Colours of the named colour groups, each loaded once on first use and kept.

#include <cstdint>
#include <string>

#include "engine/base/color.h"
#include "engine/base/shared.h"
#include "ui/helpers/ColorGroup.h"

namespace Helper_Color {

// The cached group, else the data asset of that name from the ScriptableData bundle, cached;
// none when it does not load, and then the next call tries again.
Shared<const ColorGroup> GetColorGroup(const std::string& name);
// Colour index − 1 of the group (index counts from 1); opaque white for a missing group or an
// index outside 1 to the number of colours.
engine::Color GetColors(const std::string& name, int32_t index);
// Forgets every cached group.
void Clear();

}  // namespace Helper_Color
