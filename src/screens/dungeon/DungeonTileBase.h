#pragma once
// A tile of the dungeon's map: its kind and view type from the tile table (a RANDOM tile takes
// the kind the server drew for it), its point, and its show type under the fog, which lights and
// hides record in the dungeon's see records. Its picture greys under the fog, its object
// animation shows by the show type, and its separately sorted object follows the show type; in a
// step of the party it plays its use, ends (turning into a used floor) and breaks when left.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/base/random.h"
#include "engine/core/sequence.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "tables/rows/DungeonTables.h"
#include "ui/maptool/TileBase.h"
#include "ui/widgets/AtlasSprite.h"

class DungeonFieldCharacter;
class DungeonMap;

class DungeonTileBase;

// What a tile asks of its separately sorted object (the dungeon object view): the tile hands it
// the show type and the view type, and asks it to refresh, to renew its skin, to play its use
// view, its "out" and, on a condition reward, its box opening. The object view implements it;
// these defaults keep the show types and call back at once.
class DungeonTileObjectBase : public engine::Component {
 public:
  DefineDungeon::SHOWTYPE m_showType = DefineDungeon::SHOWTYPE::NULL_;
  DefineDungeon::SHOWTYPE m_prevShowType = DefineDungeon::SHOWTYPE::NULL_;

  virtual void InitObject(DungeonMap* map, DungeonTileBase* tile, DefineDungeon::SHOWTYPE showType,
                          DefineDungeon::TILEVIEWTYPE viewType) {
    (void)map;
    (void)tile;
    (void)viewType;
    m_showType = showType;
  }
  virtual void UpdateDungeonObjects(bool isFastShade) { (void)isFastShade; }
  virtual void SetObjectSkin() {}
  virtual void ShowUseView() {}
  virtual void OutAnim(std::function<void()> callback) {
    if (callback) callback();
  }
  virtual void OpenBox(std::function<void()> callback) {
    if (callback) callback();
  }
};

class DungeonTileBase : public TileBase {
 public:
  // Every tile that turns into a used floor takes this id.
  static constexpr int32_t kUsedFloorTileID = 2;
  // The break of a BROKEN tile the party left: the wait before its fall and the fall's time.
  static constexpr float kBreakWait = 0.25f;
  static constexpr float kBreakFall = 0.5f;
  // The view type named by the text, any case; NONE for anything else.
  static DefineDungeon::TILEVIEWTYPE ReadViewType(std::string_view text);

  // The parts of the tile's template; a copy finds them among its children (InitTile).
  engine::Ref<DungeonTileObjectBase> m_sortObjectBase;
  engine::Ref<AtlasSprite> m_tileImage;
  engine::Ref<engine::anim::SkeletonView> m_objectSkel;
  DungeonMap* m_dungeonMap = nullptr;
  DefineDungeon::SHOWTYPE m_showType = DefineDungeon::SHOWTYPE::NULL_;
  DefineDungeon::TILETYPE m_tileType = DefineDungeon::TILETYPE::NORMAL;
  DefineDungeon::TILEVIEWTYPE m_tileViewType = DefineDungeon::TILEVIEWTYPE::NONE;
  int32_t m_tileID = 0;
  DefineDungeon::GridPoint m_tilePoint;
  // The x scale of the tile's objects: -1 when the map row's parameters mirror them.
  float m_objectScaleX = 1.0f;
  // A BROKEN tile plays its break.
  bool m_isBrokenTime = false;

  DefineDungeon::TILETYPE GetTileType() const { return m_tileType; }
  DefineDungeon::TILEVIEWTYPE GetViewType() const { return m_tileViewType; }
  DefineDungeon::GridPoint GetTilePoint() const { return m_tilePoint; }

  // Registers the copiers a map's copy of the tile template needs for the tile's own classes (its
  // picture and object animation have theirs beside their classes).
  static void RegisterCopiers();

  // Fills the tile from its map row: kind, point, sort order, HIDE when its point was seen before
  // else DEEPHIDE, its used look, picture, object position and skin (the object animation hidden).
  void InitTile(int32_t index, DungeonMap* map, const TableData::TableData_Dungeonmap& row);
  // The map, show type, kind, view type, id, point, scales and break back to their empty values.
  void Clear();
  // The kind and view type of the tile row (upper-cased; NORMAL and NONE when unreadable), or of
  // the tile the server drew for a RANDOM tile.
  void SetData();
  // A new show type greys the picture (0.5 under any fog show type), fading over the setting's
  // shade time unless fast; a used BROKEN tile is invisible unless the party stands on it. The
  // objects follow. The same show type again does nothing.
  void SetShowType(DefineDungeon::SHOWTYPE showType, bool isFastShade);
  // The object animation by the show type (and the frozen hero of a CLIENT_FREEZE tile).
  void UpdateDungeonObjects(bool isFastShade);
  // The tile after its use: a kept tile stays, BROKEN keeps its kind, JAIL with a jailed hero turns
  // CLIENT_FREEZE, any other a NORMAL used floor.
  void ChangeUsedTile();
  void SetTileImage();
  // The sorted object's offset from the row's "x,y" (0 for a token that does not read); (0, 0.05)
  // for a blank one.
  void SetObjectPosition();
  void SetObjectSkin();
  // The object animation's "in" once, then "idle" looping.
  void PlayObjectSkelAnim();
  // The mirroring the row's parameters ask for ("[REVERSE;1]_..."), kept as it was otherwise.
  void SetTileOption(const TableData::TableData_Dungeonmap& row);
  // The tile row's value: for the buff and debuff kinds a random integer of its "min~max" range
  // (max excluded), for the other kinds the value read as an integer; 0 without a row.
  int32_t GetTileValue(engine::Random& random) const;
  // The tile row's value split on the separator; none without a row.
  std::vector<std::string> GetTileValues(char separator) const;
  const TableData::TableData_Dungeontile* GetTableData() const;

  // The image the tile's boxes show: the row's TileImage for BROKEN, else its ObjectImage; empty
  // without a row.
  // The picture that stands for the tile in boxes and mission texts: a BROKEN tile's TileImage,
  // "DG_Fixed2" for a condition reward whose first reward here is an artifact, else ObjectImage
  // (empty without a row or an object image).
  std::string GetTileRepresentImage() const;
  static constexpr std::string_view kArtifactBoxImage = "DG_Fixed2";
  // The first reward of this point in the current dungeon is an artifact.
  bool IsFirstRewardArtifact() const;
  // The party reached the tile: a USEVIEW tile plays its object, the press sound plays, and after
  // waitTime the tile's rules run (DungeonFunction::PressTile), then callBack.
  void UseTile(DungeonFieldCharacter* character, DefineDungeon::GridPoint prevPoint, float waitTime,
               bool isFinish, std::function<void()> callBack);
  // The tile is done with: its after-use sound, it is recorded as used, then WALL plays its "out"
  // before turning used, an element wall renews its skin, any other tile turns used at once.
  void EndTile();
  // Ended; a BOMBCLEAR tile fades the bomb display and the party cheers first, then the action.
  void EndTile(DungeonFieldCharacter* character, const std::function<void()>& action);
  // A CONDITIONREWARD tile opens its box, turns used, then calls back; other kinds do nothing.
  void OpenConditionReward(std::function<void()> callback);
  // The party left the tile: BROKEN breaks (recorded as used), EXPLORE gives the normal light back.
  void MoveOutTile(DungeonFieldCharacter* character);

  // BLOCK, or BROKEN and used.
  bool IsBlockTile() const;
  // Lit: LIGHT (SUPERLIGHT when super), recorded as seen.
  void SetLight();
  void SetSuperLight();
  // Hidden again: deep hides an unseen tile DEEPHIDE; otherwise HIDE, recorded as seen for an
  // AFTERVIEW tile and as blurred for any other. Nothing for a tile without show type.
  void SetHide(bool isDeep);
  // Raises the map's tile click.
  void OnClickTile();

 private:
  void FindParts();
  void SetObjectScales();
  bool IsLeaderHere() const;
  void UpdateFreezeCharacter();
  void RefreshSortObject(bool isFastShade);
  engine::Sequence CoShade(engine::Color to, float duration);
  engine::Sequence CoPress(DungeonFieldCharacter* character, DefineDungeon::GridPoint prevPoint,
                           float waitTime, bool isFinish, std::function<void()> callBack);
  engine::Sequence CoBrokenTile(float waitTime, float time);
  engine::SequenceSlot m_shade;
};
