#pragma once
// The floor view of the house: the floor tiles and the two wallpaper pictures, the grids of spaces
// pieces stand on (ground furniture, carpets, the left and the right wall) and the layer objects
// that hold the placed pieces and the walking heroes. Opened, it collects its tiles and spaces,
// records its own place (the offset the pieces subtract when they follow a finger) and lays the
// shown floor again on every floor change: the bubbles cleared, the base floor pattern and
// wallpaper, then each object of the floor in list order (a floor tile or a wallpaper repaints, a
// piece stands on its cells, with a countdown while at work); a piece whose place no longer fits
// goes back to the pool and, in the own house, to storage in one update; then the floor's heroes
// and the depth order.
//
// It keeps the depth order (the ground layer every half second and on request; the first in order
// is drawn in front), shows the grids and marks the blocked spaces of the selected piece's layer,
// sends the walkers away for edit mode and sweeps a floor's pieces back to storage. The builders
// make the template's grid.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/housing/DefineHousing.h"
#include "engine/base/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "tables/rows/HousingTables.h"

class HousingCharacter;
class HousingTile;
class HousingTileSpace;
class UIGridLineRenderer;

class HousingField : public engine::Component {
 public:
  // The template's makers of one space and of one tile under a parent (the builders' clones).
  using SpaceMaker = std::function<HousingTileSpace*(engine::SceneObject& parent)>;
  using TileMaker = std::function<HousingTile*(engine::SceneObject& parent)>;

  // ---- Set on the template ----
  // The two wallpaper pictures.
  std::array<engine::Ref<engine::ui::Image>, 2> m_wallImages;
  // The sprite names they show, as the last wallpaper named them.
  std::array<std::string, 2> m_wallSprites;
  SpaceMaker m_spaceBase;
  TileMaker m_tileBase;
  std::vector<engine::Ref<HousingCharacter>> m_characterList;
  // The floor's outline, shown while a ground piece or a carpet is selected.
  engine::Ref<UIGridLineRenderer> m_groundLine;
  int32_t m_spaceCountX = 0;
  int32_t m_spaceCountY = 0;
  int32_t m_placementCount = DefineHousing::SPACE_SIZE;
  engine::Ref<engine::SceneObject> m_tileParent;
  // The carpet spaces and the ground-furniture spaces; these and the wall grids carry canvas
  // groups.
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

  // Collects the tiles and spaces, records the offset, follows the housing events and starts
  // the depth order's timer.
  void InitField();
  // Stops following them and stops the timer.
  void Clear();
  // Lays the shown floor: bubbles cleared, the base floor and wallpaper, each piece of the floor
  // in list order (patterns repaint), what no longer fits sent back to storage in the own house,
  // then the heroes and the depth order.
  void UpdateFloorObjects();
  // The heroes of the shown floor on the walkers, in the manager's order; none in a layout's
  // preview or while HIDE_CHARACTER is set.
  void UpdateFloorCharacter();
  // The depth order of one layer: 1 the ground furniture and the heroes, 2 and 3 both walls, 4
  // the carpets; the first in order is drawn in front. A selected piece goes in front of all.
  void SortLayer(int32_t layer);
  // The two wallpaper pictures of the pattern's "first,second" images; nothing without one.
  void UpdateWall(const TableData::TableData_Housingfloorpattern* patternData);
  // Takes back to storage the pieces under targetLayer that the sweep takes and that are not
  // levelling, adding their ids.
  void Sweep(int32_t sweep, engine::SceneObject* targetLayer, std::vector<int32_t>& sweepList);
  // The marks of the target spaces: blocked ones of a selection in blockColor, else the grid
  // mark with isShowGrid, else none.
  void SetNotifyImage(int32_t layer, bool isShowGrid, engine::Color blockColor,
                      const std::vector<engine::Ref<HousingTileSpace>>& target);
  // A group hidden (transparent, no hit test, not interactable) or shown.
  static void HideCanvasGroup(engine::SceneObject* group) { SetCanvasGroup(group, false); }
  static void ActiveCanvasGroup(engine::SceneObject* group) { SetCanvasGroup(group, true); }
  void HandleSort(int32_t layer) { SortLayer(layer); }
  void HandleState(int32_t viewMode);
  void HandleSweepEvent(int32_t sweep);

  // ---- Builders of the template's grid ----
  // The tiles of the floor at their lattice places (nothing when they exist).
  void CreateTiles();
  // The ground-furniture and the carpet spaces: one per point (j - i, j + i) for i and j below P
  // times the tile counts, the parent lifted to the floor's height.
  void CreateSpace();
  void CreateGround();
  // Both walls, WALL_TEST[P] spaces wide; the left wall's spaces mirrored.
  void InitWallField();
  void ClearTile();
  void ClearSpace();
  void ClearWall();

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
  void RemoveEvent();
  static void SetCanvasGroup(engine::SceneObject* group, bool active);
  void HandleFloorChange() { UpdateFloorObjects(); }
  engine::Sequence CoSortUpdate();
  void CreateFloorSpaces(engine::SceneObject* parent,
                         std::vector<engine::Ref<HousingTileSpace>>& list);
  const std::vector<engine::Ref<HousingTileSpace>>* SpacesOf(int32_t layer) const;

  engine::SequenceSlot m_sortTimer;
};
