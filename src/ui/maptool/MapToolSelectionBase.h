#pragma once
// The common base of what the map-editing tool selects: tiles and tile sets.

#include "engine/core/component.h"

class MapToolSelectionBase : public engine::Component {};
