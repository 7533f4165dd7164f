#pragma once
// One tile of the race map, taken from the race screen's pool: a block of a track, shown by its
// kind's race tile row (the block picture, an object picture beside it), or a decoration tile of
// the rows behind and in front of the tracks, some with a cheering spectator.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "model/RaceTileType.h"
#include "tables/rows/RaceRelationRunTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/AtlasType.h"

namespace engine::anim {
class UiSkeleton;
}

class RaceTile : public engine::Component {
 public:
  // The pool's name of the tile's template.
  static constexpr const char* kPoolName = "RaceTile";

  RaceTileType m_eTileType = RaceTileType::NONE;
  engine::Ref<AtlasImage> m_Object;
  engine::Ref<AtlasImage> m_Tile;
  engine::Ref<engine::anim::UiSkeleton> m_Character;  // the spectator
  int32_t nTrackIndex = -1;
  TableData::TableData_Racetile tileData;  // the kind's row, for a track block
  // The rectangles of the two pictures; those of the pictures when the template sets none.
  engine::Ref<engine::ui::RectTransform> rectTile;
  engine::Ref<engine::ui::RectTransform> rectObject;

  // The race tile row of a kind: the first row named by the kind, else NORMAL's row (logged),
  // else a row of zeros (no phases, no offset, no animation), so that a record naming a kind the
  // tables lack still plays.
  static const TableData::TableData_Racetile& RowOf(RaceTileType kind);

  // A decoration tile: the block picture `tileName` of the tile atlas raised by `height`, and, when
  // an object atlas is given, the object picture `objectName` at `position`.
  void Initialize(RaceTileType eTileType, const std::string& tileName, float height,
                  std::optional<AtlasType> eObjectType, const std::string& objectName,
                  engine::ui::Vec2 position);
  // A block of track `track` of kind `eTile`, shown as its kind's row says.
  void Initialize(int32_t track, RaceTileType eTile);
  // A spectator: a random enabled hero of initial grade above 1 that runs in none of the tracks
  // (`ignoreUnit`), cheering (WIN, looping) from a random point of its animation. None when no
  // hero qualifies.
  void InitializeCharacter(const std::vector<int32_t>& ignoreUnit);

 private:
  void FindParts();
  // One of the ","-separated names, chosen at random.
  std::string ChooseName(const std::string& names);
};
