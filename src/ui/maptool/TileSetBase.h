#pragma once
// The base of a set of tiles laid on an isometric grid (the dungeon's map views, the run game's
// tile sets). The grid values of the set in use are shared by every tile set.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "ui/maptool/MapToolSelectionBase.h"
#include "ui/maptool/MapToolTileGroup.h"

class TileSetBase : public MapToolSelectionBase {
 public:
  // The grid of the tile set in use, shared (UpdateGridOptions); all 0 until then.
  static inline int32_t GridCount = 0;
  static inline float GridAngle = 0;  // degrees
  static inline float GridSize = 0;
  // tan(GridAngle / 2): how much a grid step rises per step across.
  static inline float GridIsometricMultY = 0;
  static inline engine::ui::Vec2 GridOffset;

  std::vector<std::shared_ptr<MapToolTileGroup>> m_lisSaveTileGroup;
  engine::Ref<engine::ui::Canvas> m_Canvas;
  int32_t DungeonID = 0;
  int32_t m_GridCount = 100;
  engine::ui::Vec2 m_GridOffset{0, -48};
  float m_GridSize = 138;
  float m_GridAngle = 55;

  // The tile set's canvas, added (sorted by its own order) when missing.
  void InitCanvas();
  // Copies the set's grid values into the shared ones: a positive odd count is lowered by one (and
  // kept), the rise factor is recomputed only when the angle changed.
  void UpdateGridOptions();
  // Keeps the given groups themselves (not copies), in order; nothing without a list.
  void SaveTileGroupList(const std::vector<std::shared_ptr<MapToolTileGroup>>* list);
  // A copy of every stored group, in order: changing them leaves the stored ones alone.
  std::vector<std::shared_ptr<MapToolTileGroup>> LoadTileGroupList() const;
};
