#pragma once
// The dungeon's field map: the tiles of a dungeon's map rows on the isometric grid, the party
// placed on its START tile, the camera kept within a window around the party, the fog lit and
// hidden around each tile the party stands on, touches turned into tile clicks, and the route
// from the party to a clicked tile.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "screens/dungeon/DungeonDialogEnter.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonMinimap.h"
#include "screens/dungeon/DungeonParticle.h"
#include "screens/dungeon/DungeonRoute.h"
#include "screens/dungeon/DungeonRouteEffect.h"
#include "screens/dungeon/DungeonSetting.h"
#include "screens/dungeon/DungeonTileBase.h"
#include "tables/rows/DungeonTables.h"
#include "ui/tilemap/MapBase.h"

class DungeonMap : public MapBase<TableData::TableData_Dungeonmap, DungeonTileBase> {
  using Base = MapBase<TableData::TableData_Dungeonmap, DungeonTileBase>;

 public:
  using GridPoint = DefineDungeon::GridPoint;

  // The name of the scene object whose camera turns touches into map positions.
  static constexpr std::string_view kSceneCameraName = "DungeonSceneCamera";
  // A click's route search: at most this many units of distance, three expansions each.
  static constexpr int32_t kClickMaxDist = 100;

  // A tile was clicked.
  static inline engine::Signal<DungeonTileBase*> OnClickTile;

  engine::Ref<DungeonFieldCharacter> m_dungeonFieldCharacter;  // set on the template
  // The figure of a frozen jailed hero, which the lit CLIENT_FREEZE tiles show.
  engine::Ref<DungeonFieldCharacter> m_freezeFieldCharacter;    // optional
  engine::Ref<DungeonSetting> m_dungeonSetting;                 // set on the template
  engine::Ref<DungeonRouteEffect> m_dungeonRouteEffect;         // optional
  engine::Ref<engine::ui::SpriteRenderer> m_dungeonBackground;  // optional
  engine::SequenceHandle m_followCoroutine;
  engine::Ref<engine::ui::Camera> m_dungeonSceneCamera;
  int32_t m_dungeonID = 0;
  bool m_waitDrag = false;
  bool m_lockTileClick = false;
  // An explore tile lit the map beyond the party's view.
  bool m_isExploreView = false;
  // The points the route markers show for the last route found (the start first, when kept).
  std::vector<GridPoint> m_shownRoute;

  DungeonMap();

  // ---- Life ----
  // Builds the dungeon's tiles, restores the stored zoom, places the party on its START tile and
  // puts the camera on it.
  void InitMap(int32_t id) override;
  void ExitMap() override;
  void SetLockClick(bool lock) { m_lockTileClick = lock; }
  // The explore light (true) or the normal one, on the party leader's active light view.
  void SetView(bool view);

  // ---- Party and tiles ----
  GridPoint GetCharacterStandPoint() const;
  // The kind of the tile at the point; NULL for a point without a tile.
  DefineDungeon::TILETYPE GetTileType(GridPoint point) const;
  // The arrow from the party's previous point to its stand tile.
  ARROW GetPlayerMoveDir() const;
  float GetDungeonMoveTime() const;
  float GetDungeonAnimScale() const;
  // The fog around the stand tile (HIDE beyond the view range up to the after-view range, then
  // LIGHT within the view range), then the party's position is recorded.
  void StandCharacter(GridPoint point);

  // ---- Input ----
  // Picks the tile under the screen point with the scene camera and clicks it; refused while
  // locked or without the scene camera.
  void HandleTouchEvent(engine::ui::Vec2 screenPosition);
  // The party's own tile is pressed; another tile gets its route searched. Then the party walks
  // to the tile.
  void HandleClickTile(DungeonTileBase* tile);
  // After a move: the dungeon's clear notice, once per dungeon and device, when its progress
  // reached 100, shown as soon as no dungeon dialogue is showing.
  void HandleShowClearPopup();
  // Ignored while the camera follows the party; the background moves while the view lies
  // strictly inside its window around the party.
  void DragMap(engine::ui::Vec2 dir) override;

  // ---- Camera ----
  // The view within cameraLimit × 0.5 × zoom² of the view that centres the party's tile.
  void FixedCamera() override;
  // Clamps the zoom, stores it and scales the background.
  void UpdateZoom() override;
  void MoveBackGround(engine::Vec3 direction);
  void StartFollowPoint(GridPoint point);
  void StopFollowCharacter();

  // ---- Route ----
  // The route from start to end (see DungeonRoute); its markers show the shown points. Nothing
  // found leaves the markers as they were.
  std::optional<std::vector<GridPoint>> FindRoute(GridPoint start, GridPoint end, bool isLeftFast,
                                                  int32_t maxDist);

  float GetZoomMin() override;
  float GetZoomMax() override;

  // ---- The minimap and the full map ----
  engine::Ref<DungeonMinimap> m_dungeonMinimap;  // optional
  // The full map of the shown full-map popup; none while it is closed.
  static DungeonFullMap* GetDungeonFullMap();
  // The flood, repeated on the minimap and the shown full map so the three views share the fog.
  void StartSpreadTile(GridPoint target, int32_t activePower, int32_t power,
                       DefineDungeon::SPREADTYPE spreadType) override;

  // ---- Tile effects ----
  engine::Ref<DungeonParticle> m_dungeonParticle;        // optional
  engine::Ref<DungeonDialogEnter> m_dungeonDialogEnter;  // optional
  // Stages the entry dialogue's figures until the dialogue popup closes; exitCallBack runs once
  // they have left. Nothing without the staging.
  void ShowDialogEnter(std::function<void()> exitCallBack);
  // The particle of a tile's effect, before it (isAfter false) or after it.
  void ShowParticle(DefineDungeon::TILETYPE kind, GridPoint point, bool isAfter) {
    DungeonParticle* particle = m_dungeonParticle.get();
    if (!particle) return;
    if (isAfter) {
      particle->AfterShowParticle(this, kind, point);
    } else {
      particle->ShowParticle(this, kind, point);
    }
  }
  void ShowBomb(DefineDungeon::TILETYPE kind, GridPoint point) {
    if (DungeonParticle* particle = m_dungeonParticle.get()) particle->ShowBomb(this, kind, point);
  }

 protected:
  int32_t GetTileID(const TableData::TableData_Dungeonmap& data) override { return data.TileID; }
  int32_t GetGroup(const TableData::TableData_Dungeonmap& data) override { return data.Group; }
  GridPoint GetPoint(const TableData::TableData_Dungeonmap& data) override {
    return {data.PositionX, data.PositionY};
  }
  std::string GetParameters(const TableData::TableData_Dungeonmap& data) override {
    return data.Parameters;
  }
  void InitTile(int32_t index, const TableData::TableData_Dungeonmap& data,
                DungeonTileBase& tile) override {
    tile.InitTile(index, this, data);
  }
  void Spread(GridPoint target, int32_t startPower, int32_t power,
              DefineDungeon::SPREADTYPE spreadType) override;
  void BindEvent() override;
  void RemoveEvent() override;

 private:
  // One frame after a move: the clear notice, or, while a dungeon dialogue is due or open, a wait
  // for the dialogue popup's close.
  engine::Sequence CoDungeonClearPopup();
  void HandleClearPopupAfterDialog();
  // Places the party on every START tile in row order (the last one wins).
  void InitTileType(const Rows* rows);
  // The window around the party's tile: its centre and half sizes.
  engine::Vec3 PartyView() const;
  engine::ui::Vec2 CameraWindow() const;
  // Keeps the background's x within a third of its sprite width × zoom.
  void WrapBackGround();
  engine::Sequence CoFollowPoint(GridPoint point);
  // The scene's tuning values, the defaults without a setting.
  struct Tuning {
    float tileMoveTime = 0.75f;
    float characterAnimScale = 1.0f;
    engine::ui::Vec2 cameraLimit{8.0f, 10.0f};
    float zoomMin = 0.7f;
    float zoomMax = 1.0f;
    float bgMoveSpeed = 1.0f;
  };
  Tuning Setting() const;

  DungeonRoute m_route;
};
