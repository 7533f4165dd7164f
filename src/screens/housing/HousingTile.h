#pragma once
// One floor tile of the house: its picture from the floor pattern, and whether it is the tile
// that shows the staircase, which on the first floor takes the tile's four spaces from furniture
// and carpets.

#include "content/housing/DefineHousing.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "model/content/housing/HousingTileEnums.h"
#include "tables/rows/HousingTables.h"
#include "ui/widgets/AtlasImage.h"

class HousingTile : public engine::Component {
 public:
  using TILE_PATTERN = HousingTileEnums::TILE_PATTERN;

  engine::Ref<AtlasImage> m_tileImage;
  bool m_isStair = false;

  // The tile at tile point `point` laid in the pattern. On the first floor the stair tile blocks
  // its spaces and shows the mirrored staircase; any other tile shows the pattern's picture for
  // its row (a CHECK pattern alternating by the point's y), none when the pattern names none.
  void InitTile(const TableData::TableData_Housingfloorpattern& patternData,
                DefineHousing::Point point);
  // The four spaces the tile point covers, blocked on that layer.
  static void AddBlock(DefineHousing::LAYER layer, DefineHousing::Point point);

 private:
  void ShowImage(const std::string& sprite);
};
