#pragma once
// The floor view of the house: the floor tiles, the grids of spaces pieces stand on (ground
// furniture, carpets, the left and the right wall) and the layer objects that hold the placed
// pieces. Opened, it collects its tiles and spaces, records its own place (the offset the pieces
// subtract when they follow a finger) and lays the shown floor again on every floor change: the
// base floor pattern, then each piece of the floor on its cells, with a countdown over a piece at
// work; a piece whose place no longer fits goes back to the pool and, in the own house, to
// storage.
//
// So far the field lays the floor's pieces and its base floor tiles; the wallpaper, the walking
// heroes, the depth order, the space highlighting and the sweep come with the rest of the field.

#include <cstdint>
#include <string>
#include <vector>

#include "content/housing/DefineHousing.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "tables/rows/HousingTables.h"

class HousingTile;
class HousingTileSpace;

class HousingField : public engine::Component {
 public:
  // ---- Set on the template ----
  int32_t m_spaceCountX = 0;
  int32_t m_spaceCountY = 0;
  int32_t m_placementCount = DefineHousing::SPACE_SIZE;
  engine::Ref<engine::SceneObject> m_tileParent;
  // The carpet spaces and the ground-furniture spaces.
  engine::Ref<engine::SceneObject> m_groundParent;
  engine::Ref<engine::SceneObject> m_spaceParent;
  // The placed wall pieces of both walls.
  engine::Ref<engine::SceneObject> m_wallParent;
  engine::Ref<engine::SceneObject> m_wallSpaceLeft;
  engine::Ref<engine::SceneObject> m_wallSpaceRight;
  // The placed carpets; the placed furniture; the selected piece and the bubbles, in front.
  engine::Ref<engine::SceneObject> m_backLayer;
  engine::Ref<engine::SceneObject> m_sortLayer;
  engine::Ref<engine::SceneObject> m_mostFront;

  // ---- Collected when opened ----
  std::vector<engine::Ref<HousingTileSpace>> m_spaceList;
  std::vector<engine::Ref<HousingTileSpace>> m_groundList;
  std::vector<engine::Ref<HousingTileSpace>> m_wallLeftSpaceList;
  std::vector<engine::Ref<HousingTileSpace>> m_wallRightSpaceList;
  std::vector<engine::Ref<HousingTile>> m_tiles;

  // Collects the tiles and spaces, records the offset and follows the floor changes.
  void InitField();
  // Stops following them.
  void Clear();
  void UpdateFloorObjects();
  // The parent of a placed piece of that layer: carpets at the back, furniture in the sorted
  // layer, the selection and bubbles in front, anything else on the walls.
  engine::SceneObject* GetParent(int32_t layer) const;
  // Every tile laid in the pattern; nothing without one.
  void UpdateTile(const TableData::TableData_Housingfloorpattern* patternData);
  // The field's place inside the view, recorded when it was opened.
  static engine::Vec3 GetOffSet() { return OFFSET; }
  const std::vector<engine::Ref<HousingTileSpace>>& GetSpaceList() const { return m_spaceList; }
  const std::vector<engine::Ref<HousingTileSpace>>& GetGroundList() const { return m_groundList; }
  const std::vector<engine::Ref<HousingTileSpace>>& GetWallLeftSpaceList() const {
    return m_wallLeftSpaceList;
  }
  const std::vector<engine::Ref<HousingTileSpace>>& GetWallRightSpaceList() const {
    return m_wallRightSpaceList;
  }
  // The floor pattern of the furniture the housing setting names ("Housing.Base.Tile"); none
  // when the setting, the furniture or the pattern is missing.
  static const TableData::TableData_Housingfloorpattern* FindBasePattern(const std::string& key);

  static inline engine::Vec3 OFFSET;

 protected:
  void on_destroy() override { Clear(); }

 private:
  void BindEvent();
  void HandleFloorChange() { UpdateFloorObjects(); }
};
