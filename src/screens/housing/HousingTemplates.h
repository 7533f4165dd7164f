#pragma once
// The housing view's templates, built in code: the house popup with its camera, floor field
// (tiles, wallpaper pictures, the four grids of spaces made by the field's builders, the floor's
// outline, the layer parents and the walkers), edit window, press gauge, amount slots and buttons,
// and the pooled objects of the housing interface's pool, which the housing bundle's "prefab"
// entries name: the furniture pieces by footprint and the bubbles.

#include <cstdint>
#include <string>
#include <vector>

#include "content/housing/DefineHousing.h"

namespace HousingTemplates {

// A pooled template's builder is "UI/Housing/" + its pool name.
inline constexpr const char* kBuilderPrefix = "UI/Housing/";
std::string BuilderName(const std::string& poolName);

// The floor of the field: tiles per side and spaces per tile side.
inline constexpr int32_t kTileCountX = 9;
inline constexpr int32_t kTileCountY = 9;
inline constexpr int32_t kPlacementCount = DefineHousing::SPACE_SIZE;
// Where the field and its wall grids stand in the view.
inline constexpr float kFieldY = 500.0f;
inline constexpr float kWallY = 470.0f;
// The two wallpaper pictures behind the left and the right wall.
inline constexpr float kWallImageX = 600.0f;
inline constexpr float kWallImageY = 300.0f;
inline constexpr float kWallImageWidth = 1200.0f;
inline constexpr float kWallImageHeight = 700.0f;
// The heroes walking on a floor at most.
inline constexpr int32_t kWalkerCount = 10;
// The footprint overlay's origin below a piece's centre, and its picture above it.
inline constexpr float kOverlayY = -20.0f;
inline constexpr float kPictureY = 60.0f;

// A furniture template and the cells of its footprint, the centre first.
struct Footprint {
  const char* name;
  std::vector<DefineHousing::Point> cells;
};
// Base1x1 (one cell), Base1x2 (the centre and (1, 1)) and Base2x2 (the four spaces of a tile).
const std::vector<Footprint>& Footprints();
// Every pooled template's name: the footprints, then the bubbles.
std::vector<std::string> PoolNames();

// Registers the popup's template and every pooled builder.
void Register();

}  // namespace HousingTemplates
