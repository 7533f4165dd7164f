#pragma once
// A tile of the dungeon's map: its kind and view type from the tile table (a RANDOM tile takes
// the kind the server drew for it), its point, and its show type under the fog, which lights and
// hides record in the dungeon's see records.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "screens/dungeon/DungeonObject.h"
#include "tables/rows/DungeonTables.h"
#include "ui/maptool/TileBase.h"

class DungeonFieldCharacter;
class DungeonMap;

class DungeonTileBase : public TileBase {
 public:
  DungeonMap* m_dungeonMap = nullptr;
  DefineDungeon::SHOWTYPE m_showType = DefineDungeon::SHOWTYPE::NULL_;
  DefineDungeon::TILETYPE m_tileType = DefineDungeon::TILETYPE::NORMAL;
  DefineDungeon::TILEVIEWTYPE m_tileViewType = DefineDungeon::TILEVIEWTYPE::NONE;
  int32_t m_tileID = 0;
  DefineDungeon::GridPoint m_tilePoint;
  // The x scale of the tile's object: -1 when the map row's parameters mirror it.
  float m_objectScaleX = 1.0f;

  DefineDungeon::TILETYPE GetTileType() const { return m_tileType; }
  DefineDungeon::TILEVIEWTYPE GetViewType() const { return m_tileViewType; }
  DefineDungeon::GridPoint GetTilePoint() const { return m_tilePoint; }

  // Fills the tile from its map row: kind, point, and HIDE when its point was seen before, else
  // DEEPHIDE.
  void InitTile(int32_t index, DungeonMap* map, const TableData::TableData_Dungeonmap& row);
  // The map, show type, kind, view type, id and point back to their empty values.
  void Clear();
  // The kind and view type of the tile row (upper-cased; NORMAL and NONE when unreadable), or of
  // the tile the server drew for a RANDOM tile.
  void SetData();
  void SetShowType(DefineDungeon::SHOWTYPE showType, bool isFastShade);
  // The view type named by the text, any case; NONE for anything else.
  static DefineDungeon::TILEVIEWTYPE ReadViewType(std::string_view text);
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
  std::string GetTileRepresentImage() const;
  // The tile is done with: its after-use sound, and it is recorded as used.
  void EndTile();
  // Ended, then the party's winning animation, then the action.
  void EndTile(DungeonFieldCharacter* character, const std::function<void()>& action);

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

  // ---- Use by the party ----
  // The object standing on the tile (optional); it follows the tile's show type.
  engine::Ref<DungeonObject> m_sortObjectBase;
  // The party reached or pressed the tile: its use view and press sound, then after waitTime
  // (at least one frame) the tile's effect; callBack once the party may move on.
  void UseTile(DungeonFieldCharacter* character, DefineDungeon::GridPoint prevPoint, float waitTime,
               bool isFinish, std::function<void()> callBack);
  // The party left the tile: a BROKEN tile is used up, an EXPLORE tile's wide view ends.
  void MoveOutTile(DungeonFieldCharacter* character);
};
