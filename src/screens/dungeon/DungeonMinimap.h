#pragma once
// The dungeon's two flat views of the map beside the main one: the minimap in a corner of the
// dungeon screen with the explored percentage, and the full map in its own popup. Both are built
// from the dungeon's map rows, keep their own copy of each tile's kind and fog by the main map's
// rules, and follow the main map's floods and the party's moves, so the three views show the
// same fog.

#include <cstdint>
#include <string>

#include "engine/core/sequence.h"
#include "engine/ui/graphic.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "screens/dungeon/DungeonSetting.h"
#include "tables/rows/DungeonTables.h"
#include "ui/maptool/TileBase.h"
#include "ui/popups/PopupBase.h"
#include "ui/tilemap/MiniMapBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

// What a minimap and a full-map tile share: the kind, view type, id and point taken from the
// rows as the main map's tiles take them, and the fog changes (which record nothing).
class DungeonViewTileBase : public TileBase {
 public:
  using GridPoint = DefineDungeon::GridPoint;

  engine::Ref<AtlasImage> m_tileImage;
  DefineDungeon::SHOWTYPE m_showType = DefineDungeon::SHOWTYPE::HIDE;
  DefineDungeon::TILETYPE m_tileType = DefineDungeon::TILETYPE::NORMAL;
  DefineDungeon::TILEVIEWTYPE m_tileViewType = DefineDungeon::TILEVIEWTYPE::NONE;
  int32_t m_tileID = 0;
  GridPoint m_tilePoint{0, 0};

  void Clear();
  // Kind and view type of the tile row, or of the tile drawn for a RANDOM point.
  void SetData();
  // A used tile: NORMAL, a jail with a jailed hero CLIENT_FREEZE; a kept tile stays.
  void ChangeNormalTile();
  virtual void SetShowType(DefineDungeon::SHOWTYPE showType, bool isFastShade) = 0;
  void SetLight();
  void SetHide(bool isDeep);
  // The fog of the point as the dungeon records it: LIGHT seen, HIDE blurred, else DEEPHIDE.
  DefineDungeon::SHOWTYPE RecordedShowType() const;
  // The id, point, kind and, for a used tile without TileKeep, its used look.
  void ReadRow(const TableData::TableData_Dungeonmap& row);

  DefineDungeon::TILETYPE GetTileType() const { return m_tileType; }
  DefineDungeon::TILEVIEWTYPE GetViewType() const { return m_tileViewType; }
  GridPoint GetTilePoint() const { return m_tilePoint; }
  const TableData::TableData_Dungeontile* GetTableData() const;
  bool IsTileKeep() const;
};

class DungeonMinimap;
class DungeonFullMap;

class DungeonMinimapTile : public DungeonViewTileBase {
 public:
  DungeonMinimap* m_dungeonMap = nullptr;

  void InitTile(int32_t index, DungeonMinimap* map, const TableData::TableData_Dungeonmap& row);
  // The minimap colour of the tile under the fog, faded over tileShadeTime unless fast.
  void SetShowType(DefineDungeon::SHOWTYPE showType, bool isFastShade) override;
  bool IsBlockTile() const { return m_tileType == DefineDungeon::TILETYPE::BLOCK; }
  // Sets the start colour, then moves linearly to the end colour over `time` (advanced by the
  // minimap each frame, so a change allocates nothing).
  void PlayShadeChage(float time, engine::Color startColor, engine::Color endColor);
  // One frame of the shade; false once it reached its end colour.
  bool AdvanceShade(float frameTime);
  bool IsShading() const { return m_shading; }
  // The minimap colour: the tile's colour, with no alpha when deeply hidden or hidden unseen.
  static engine::Color ShadeColor(engine::Color base, DefineDungeon::SHOWTYPE showType, bool seen);

 private:
  void SetColor(engine::Color color);
  engine::Color m_shadeStart;
  engine::Color m_shadeEnd;
  float m_shadeTime = 0.0f;
  float m_shadeT = 0.0f;
  bool m_shading = false;
};

class DungeonFullMapTile : public DungeonViewTileBase {
 public:
  // The colour of hidden tiles, and of a condition reward the minimap shows.
  static constexpr engine::Color kHiddenColor{0.5f, 0.5f, 0.5f, 0.4f};
  static constexpr engine::Color kViewRewardColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};

  engine::Ref<AtlasImage> m_objectImage;
  DungeonFullMap* m_dungeonMap = nullptr;
  TableData::TableData_Dungeonmap m_dungeonMapData;

  void InitTile(int32_t index, DungeonFullMap* map, const TableData::TableData_Dungeonmap& row);
  void SetShowType(DefineDungeon::SHOWTYPE showType, bool isFastShade) override;
  static engine::Color FullMapColor(engine::Color base, DefineDungeon::SHOWTYPE showType, bool seen,
                                    bool conditionRewardInView);
  bool IsViewReward() const;
  void RefreshTile() { InitTile(0, m_dungeonMap, m_dungeonMapData); }
  void UpdateObjectImage();
};

// The row accessors, the floods, the party pointer, the camera point and the follow of both views.
template <class T>
class DungeonViewMapBase : public MiniMapBase<TableData::TableData_Dungeonmap, T> {
  using Base = MiniMapBase<TableData::TableData_Dungeonmap, T>;

 public:
  using GridPoint = DefineDungeon::GridPoint;

  engine::Ref<DungeonSetting> m_dungeonSetting;
  engine::Ref<engine::SceneObject> m_characterPointer;  // optional
  engine::SequenceHandle m_followCoroutine;
  GridPoint m_cameraPoint{0, 0};

  void SetCameraPosition(GridPoint point) override {
    Base::SetCameraPosition(point);
    m_cameraPoint = point;
  }
  using Base::SetCameraPosition;
  GridPoint GetCameraPoint() const { return m_cameraPoint; }
  T* GetTile(GridPoint point) const { return this->FindTile(point); }
  DungeonSetting* GetDungeonSetting() const { return m_dungeonSetting.get(); }
  void StopFollowCharacter() {
    if (m_followCoroutine) this->stop_sequence(m_followCoroutine);
    m_followCoroutine = {};
  }
  // A flood of the main map: lights and hides like its tiles, without a super-light look.
  void Spread(GridPoint target, int32_t, int32_t, DefineDungeon::SPREADTYPE spreadType) override {
    T* tile = this->FindTile(target);
    if (!tile) return;
    switch (spreadType) {
      case DefineDungeon::SPREADTYPE::LIGHT:
      case DefineDungeon::SPREADTYPE::SUPER_LIGHT:
        tile->SetLight();
        break;
      case DefineDungeon::SPREADTYPE::HIDE:
        if (tile->m_showType != DefineDungeon::SHOWTYPE::NULL_)
          tile->SetShowType(DefineDungeon::SHOWTYPE::HIDE, false);
        break;
      case DefineDungeon::SPREADTYPE::DEEPHIDE:
        tile->SetHide(true);
        break;
      default:
        break;
    }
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
  // The step time of the follows: the setting's tileMoveTime, 0.75 of it in fast mode.
  float GetDungeonMoveTime() const;
  // Moves the object's local position to `to` over one step time; `done` at the end.
  engine::Sequence CoMoveLocal(engine::SceneObject* moved, engine::Vec3 to, bool camera,
                               GridPoint point);
  virtual void OnFollowEnd(GridPoint) {}
};

class DungeonMinimap : public DungeonViewMapBase<DungeonMinimapTile> {
  using Base = DungeonViewMapBase<DungeonMinimapTile>;

 public:
  static constexpr float kZoomStep = 0.1f;

  engine::Ref<LocalizeString> m_percentText;  // optional

  void InitMap(int32_t id) override;
  void ExitMap() override;
  void UpdateZoom() override;
  float GetZoomMin() override;
  float GetZoomMax() override;
  // The zoom buttons: a step applied only strictly between the bounds, never while following.
  void OnClickZoom(bool isPlus);
  void StartFollowPoint(GridPoint point);
  void HandleOnChangeProgressPercent(int32_t dungeonID, float percent);
  // The explored share shown: the run's percent less half the condition-reward share, doubled.
  void SetPercent(float percent);
  static std::string PercentText(float progress, float rewardPercent);
  // A tile whose shade runs; the minimap advances it every frame.
  void AddShading(DungeonMinimapTile* tile);

 protected:
  void on_update() override;
  void BindEvent() override;
  void RemoveEvent() override;
  void InitTile(int32_t index, const TableData::TableData_Dungeonmap& data,
                DungeonMinimapTile& tile) override {
    tile.InitTile(index, this, data);
  }
  void OnFollowEnd(GridPoint point) override { m_cameraPoint = point; }

 private:
  std::vector<DungeonMinimapTile*> m_shadingTiles;
};

class DungeonFullMap : public DungeonViewMapBase<DungeonFullMapTile> {
  using Base = DungeonViewMapBase<DungeonFullMapTile>;

 public:
  std::vector<engine::Ref<AtlasImage>> m_conditionRewardList;

  // Built once; opened again it sets every tile up from its row.
  void InitMap(int32_t id) override;
  void ExitMap() override;
  void OnClickExit() { ExitMap(); }
  void UpdateZoom() override;
  // The pointer, not the camera, follows the party; only while the full map is shown.
  void StartFollowPoint(GridPoint point);
  void SetScrollRectField();
  void ClearConditionRewardList();

 protected:
  void InitTile(int32_t index, const TableData::TableData_Dungeonmap& data,
                DungeonFullMapTile& tile) override {
    tile.InitTile(index, this, data);
  }
};

class DungeonFullMapPopup : public PopupBase {
 public:
  engine::Ref<DungeonFullMap> m_dungeonFullMap;

  void InitPopup();
  void OnExit() override;
  DungeonFullMap* GetDungeonFullMap() const { return m_dungeonFullMap.get(); }
  // The popup while it shows its full map; none otherwise.
  static DungeonFullMapPopup* Shown() {
    DungeonFullMapPopup* popup = s_shown.get();
    return popup && popup->object().active_in_hierarchy() ? popup : nullptr;
  }

 private:
  static inline engine::Ref<DungeonFullMapPopup> s_shown;
};
