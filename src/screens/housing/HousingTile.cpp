/*
 * Lays one floor tile: InitTile picks the staircase or the pattern's picture for the row, and
 * ShowImage puts it on the atlas image. The staircase on floor 1 also registers its spaces as
 * blocked with HousingManager.
 */
#include "screens/housing/HousingTile.h"

#include "content/housing/HousingManager.h"
#include "content/housing/HousingPlacement.h"
#include "engine/core/transform.h"

void HousingTile::AddBlock(DefineHousing::LAYER layer, DefineHousing::Point point) {
  HousingManager& manager = *HousingManager::Instance();
  for (const DefineHousing::Point& space : HousingPlacement::TileCover(point))
    manager.AddBlock(static_cast<int32_t>(layer), space);
}

void HousingTile::InitTile(const TableData::TableData_Housingfloorpattern& patternData,
                           DefineHousing::Point point) {
  if (m_isStair && HousingManager::Instance()->GetFloor() == 1) {
    AddBlock(DefineHousing::LAYER::CARPET, point);
    AddBlock(DefineHousing::LAYER::HOUSING_OBJECT, point);
    ShowImage(patternData.StairImage);
    // Both branches set the scale, so a tile laid again without the staircase loses the mirroring.
    transform().set_local_scale({-1.0f, 1.0f, 1.0f});
    return;
  }
  transform().set_local_scale({1.0f, 1.0f, 1.0f});
  ShowImage(TableData::GetFloorTileImage(patternData, point.y));
}

void HousingTile::ShowImage(const std::string& sprite) {
  AtlasImage* image = m_tileImage.get();
  if (!image) return;
  if (sprite.empty()) {
    // A pattern that names no picture for this tile shows none rather than the last one.
    image->UnloadImage();
    // The sprite is cleared on the drawn image as well, so the former picture does not stay
    // visible.
    if (engine::ui::Image* drawn = image->Parent()) drawn->sprite = nullptr;
    return;
  }
  image->SetAtlas(AtlasType::UIHOUSING, sprite);
  image->SetNativeSize();
}
