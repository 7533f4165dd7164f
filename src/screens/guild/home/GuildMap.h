#pragma once
// The guild field: the isometric diamond of N x N cells seen corner-up that fills the guild's main
// popup (16 x 16, MAIN) and its house (8 x 8, HOUSE). Row k holds the cells with x + y = k; on the
// main map only the cells with x and y below the guild level's extent are unlocked, the others
// carry a locked overlay. Every member with a camp position has a camp on a building cell, the
// player's own camp is placed when the guild manager asks, and a camp is moved through the
// building window by whoever may. The map drags with one finger and zooms with two (within
// [0.7, 1.0]); the background follows with a parallax offset.
//
// Camp buildings and locked overlays move into the middle layer one frame after they are set; the
// middle layer is depth-sorted once per frame however many objects moved in, so that what stands
// lower on screen covers what stands higher. Name labels go to the top layer above everything.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "model/content/guild/GuildCharacterData.h"
#include "model/content/guild/GuildDefine.h"
#include "model/define/PlayerRecords.h"
#include "ui/tilemap/TileGrid.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class GuildBuildingWindow;
class GuildFieldCharacter;
class GuildMap;
class GuildTrash;

// The field's plain arithmetic: the cells of the rows, the unlocked square, the sizing, the
// scroll clamp and the background's parallax.
namespace GuildMapGeometry {

using Point = TileGrid::Point;

// The side of the map of a type: 16 on MAIN, 8 on HOUSE.
int32_t Side(GuildDefine::GUILD_MAP_TYPE type);
// Tiles of row k of an n x n map: min(k, 2n - 2 - k) + 1 (0 outside 0 .. 2n - 2).
int32_t RowLength(int32_t row, int32_t n);
// The cell of tile t of row k.
Point Cell(int32_t row, int32_t tile, int32_t n);
// A cell of the main map is unlocked when both coordinates lie below the extent.
bool IsUnlocked(Point cell, int32_t extent);
// The neighbour in a walking direction; the cell itself for NULL_.
Point Neighbour(Point cell, GuildDefine::GUILD_CHARACTER_MOVE_DESIRE desire);

// The content's pivot (x 0.5, y `pivot`) and size for the map's natural width and last row's
// height, the extent (MAIN only) and the zoom.
struct Sizing {
  float pivot = 0;
  engine::ui::Vec2 size;
};
Sizing Resize(GuildDefine::GUILD_MAP_TYPE type, float width, float height, int32_t extent,
              float zoom, engine::Vec3 interval);
// A normalized scroll position kept within [-limit, 1 + limit].
float ClampScroll(float value, float limit);
// The background's local position for the normalized positions h and v.
engine::Vec3 BackgroundPosition(float h, float v, float zoom, float maximum);
// The background's uniform scale: 1 - (1 - zoom) x share.
float BackgroundScale(float zoom, float share);

}  // namespace GuildMapGeometry

// One cell of the field.
class GuildTile : public engine::Component {
 public:
  using Member = ZKShare::Define::SGuildMember;

  GuildDefine::GUILD_TILE_TYPE m_guildTileType = GuildDefine::GUILD_TILE_TYPE::NON;
  engine::Ref<engine::SceneObject> m_parentObject;
  engine::Ref<AtlasImage> m_tileImage;
  // The camp building on a building cell (shown only while a member camps there), a decoration
  // on the others (always shown).
  engine::Ref<AtlasImage> m_buildingImage;
  // The free-site highlight while a camp move waits.
  engine::Ref<engine::SceneObject> m_effectObj;
  engine::Ref<LocalizeString> m_buildingName;
  // The locked overlay.
  engine::Ref<engine::SceneObject> m_disableObject;
  bool m_isTrashOk = false;
  std::string m_originalTileName;
  TileGrid::Point m_position;
  int32_t m_gridIndex = 0;
  int32_t m_tileIndex = 0;
  Shared<Member> m_sMember;
  bool m_isEnable = false;

  // The camp owner (none for a free site) and, unless -1, the tile's index in its row; then the
  // name and the building again.
  void InitTile(const Shared<Member>& member, int32_t tileIndex);
  void SetEnable(bool enable);
  // The tile's button: an unlocked building cell raises GuildMap::OnTouchGuildTile.
  void OnTouchTile();
  // This tile takes the target's owner and the target this tile's.
  void SwapBuilding(GuildTile& swapTarget);
  // The camp owner's player id, GuildMap::EMPTY_ID without owner.
  int64_t GetTileOwnerId() const;
  void HandleOnEnableEffect(bool enable);

  GuildDefine::GUILD_TILE_TYPE GetTileType() const { return m_guildTileType; }
  bool IsTrashOk() const { return m_isTrashOk; }
  bool IsEnable() const { return m_isEnable; }
  const Shared<Member>& GetMember() const { return m_sMember; }
  TileGrid::Point GetPosition() const { return m_position; }
  int32_t GetGridIndex() const { return m_gridIndex; }
  int32_t GetTileIndex() const { return m_tileIndex; }
  void SetPosition(TileGrid::Point position) { m_position = position; }
  void SetGridIndex(int32_t index) { m_gridIndex = index; }
  void SetBuilding() {
    SetBuildName();
    SetBuildImage();
  }

 protected:
  void on_enable() override;
  void on_disable() override;

 private:
  void SetBuildName();
  void SetBuildImage();
  void MoveLater(engine::SceneObject* target, bool top);
};

// One row of the field: its tiles in hierarchy order.
class GuildMapGrid : public engine::Component {
 public:
  std::vector<engine::Ref<GuildTile>> m_guildTiles;
  int32_t m_gridIndex = 0;

  // Collects the row's active tiles from its children and gives the row and each tile the number.
  void InitGrid(int32_t gridIndex);
  void SetEnable(bool enable);
  int32_t GetTileCount() const { return static_cast<int32_t>(m_guildTiles.size()); }
};

class GuildMap : public engine::Component {
 public:
  using Point = TileGrid::Point;
  using MapType = GuildDefine::GUILD_MAP_TYPE;

  static constexpr int32_t ZOOM_FINGER_COUNT = 2;
  static constexpr float ZOOM_MIN = 0.7f;
  static constexpr float ZOOM_MAX = 1.0f;
  static constexpr int64_t EMPTY_ID = -1;
  static constexpr int32_t kSide = GuildDefine::GUILD_MAP_MAX_EXTEND;

  engine::Ref<engine::SceneObject> m_parentObject;
  engine::Ref<engine::SceneObject> m_guildMapCamera;
  engine::Ref<engine::SceneObject> m_mapParentObject;
  engine::Ref<engine::SceneObject> m_middleLayerObject;
  engine::Ref<engine::SceneObject> m_topLayerObject;
  engine::Ref<GuildBuildingWindow> m_guildBuildingWindow;
  engine::Ref<engine::ui::ScrollRect> m_guildScrollRect;
  engine::Ref<engine::SceneObject> m_guildBackGround;
  engine::Vec3 m_initPosition;
  std::vector<engine::Ref<GuildMapGrid>> m_mapGridList;
  std::vector<engine::Ref<GuildTile>> m_buildingTileList, m_moveTileList;
  engine::Ref<GuildTile> m_guildTiles[kSide][kSide];
  std::vector<engine::Ref<GuildTrash>> m_guildTrashs;
  engine::Ref<GuildTile> m_moveWaitTile;
  MapType m_guildMapType = MapType::MAIN;
  float m_zoomValue = 1.0f;
  float m_defaultWidth = 0;
  engine::Vec3 interval{130, 125, 0};
  float scrollLimit = 0.05f;
  float scrollBGMaximum = 100;
  float m_bgZoomPercent = 0.5f;
  // The walkers (made by GuildFieldCharacter::Build): the map's walking constants (for the
  // re-sort period), how many hero-skin members are preferred, the figures in creation order and
  // the road-list entries taken as start cells.
  GuildCharacterData m_guildCharacterData;
  int32_t m_skinCount = 3;
  std::vector<engine::Ref<GuildFieldCharacter>> m_characterList;
  std::vector<int32_t> m_characterSpawnList;

  // Shared by every map; only an enabled map is subscribed.
  static inline engine::Signal<GuildTile*> OnTouchGuildTile;
  static inline engine::Signal<GuildTile*> OnMoveRequestGuildTile;
  static inline engine::Signal<engine::SceneObject*> OnMoveLayerMiddle;
  static inline engine::Signal<engine::SceneObject*> OnMoveLayerTop;
  static inline engine::Signal<GuildTrash*> OnCleanTrash;
  static inline engine::Signal<bool> OnEnableMoveTileEffect;

  // Builds or rebuilds the map of a type; the sizing and the trash follow two frames later.
  void InitGuildMap(MapType type);
  // The tile a walker may step onto from the stand tile in a direction, or none.
  GuildTile* FindNearMoveTile(const GuildTile* standTile,
                              GuildDefine::GUILD_CHARACTER_MOVE_DESIRE desire) const;
  bool IsInTrash(int32_t x, int32_t y) const;
  // Depth-sorts the middle layer: its direct children from the highest local y to the lowest.
  void UpdateSortObjects();
  void HideGuildBuildingWindow();
  GuildTile* TileAt(Point cell) const;
  // The unlocked extent of the main map at the guild's level (the whole side on HOUSE).
  int32_t Extent() const;

  void HandleTouchTile(GuildTile* tile);
  void HandleRegisterMoveTile(GuildTile* tile);
  void HandleMoveMiddleLayer(engine::SceneObject* target);
  void HandleMoveTopLayer(engine::SceneObject* target);
  void HandleCleanTrash(GuildTrash* trash);
  void HandleScrollRect(engine::ui::Vec2 value);
  void UpdateZoom();
  void SetResize();
  void SetTrashs();
  // Creates the ten figures once.
  void SetGuildCharacterData();
  // Chooses who walks and where each starts: the player at index 0, then the chosen others.
  void InitCharacters();
  // Shows figure `index` for the member on a road cell not taken and holding no trash (up to 50
  // draws, the last as fallback); nothing without road cells.
  void SetGuildCharacter(const Shared<GuildTile::Member>& member, int32_t index);
  // The walkers' place limit: the guild's room count on HOUSE, the level's map members on MAIN.
  int32_t WalkerLimit() const;

  // Sorts the middle layer has run (the frame's batched sort counts once).
  int32_t SortCount() const { return m_sortCount; }

  // The field under `parent`: the scroll view, the content, the rows of the type's side (every
  // tile built in code with its kind), the layers and the building window. Heaps of trash and
  // walkers are made in the middle layer by their own builders (GuildTrash::Build,
  // GuildFieldCharacter::Build).
  static GuildMap* Build(engine::SceneObject& parent, MapType type);
  // The rows of an n x n map under m_parentObject, replacing the present ones. A cell is a camp
  // site when x % 3 and y % 3 are both 1 or both 2, a road when x or y is a multiple of 3 (trash
  // may lie there), plain ground otherwise.
  void BuildRows(int32_t n);

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_update() override;

 private:
  void BindEvent();
  void RemoveEvent();
  void RefreshGridList();
  void InitTile();
  void HideLockTiles();
  void InitBuildings();
  void SetLocalPlayerCamp();
  void SetGuildBuilding(const Shared<GuildTile::Member>& member, Point cell);
  void RequestSort();
  engine::Sequence CoLateInit();
  engine::Sequence CoSortThisFrame();
  engine::Sequence CoScrollMode();
  engine::Sequence CoUpdateCharacterMove();
  void HideCharacters();

  engine::SequenceSlot m_characterSequence;
  engine::SequenceSlot m_lateInitSequence, m_sortSequence, m_scrollModeSequence;
  int32_t m_sortCount = 0;
  bool m_bound = false;
};
