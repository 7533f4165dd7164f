// What a dungeon tile does when the party steps on it, presses it or leaves it.

#include <utility>

#include "content/dungeon/DungeonManager.h"
#include "screens/dungeon/DungeonFieldCharacter.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/DungeonMap.h"
#include "screens/dungeon/DungeonTileBase.h"

namespace {

// Holds back the press that UseTile has announced, then hands everything to PressTile, including
// the callback, which is not called here.
engine::Sequence DungeonTileUseLater(DungeonTileBase* tile, DungeonFieldCharacter* character,
                                     DefineDungeon::GridPoint prevPoint, float waitTime,
                                     bool isFinish, std::function<void()> callBack) {
  // A wait of zero or less still gives up one frame, so PressTile runs after UseTile has returned.
  if (waitTime > 0.0f) {
    co_await engine::seconds(waitTime);
  } else {
    co_await engine::next_frame();
  }
  DungeonFunction::PressTile(character, tile, tile->m_dungeonMap, prevPoint, isFinish,
                             std::move(callBack));
}

}  // namespace

// The use view and sound come at once, and the press itself follows in the sequence started last.
void DungeonTileBase::UseTile(DungeonFieldCharacter* character, DefineDungeon::GridPoint prevPoint,
                              float waitTime, bool isFinish, std::function<void()> callBack) {
  if (DungeonObject* sorted = m_sortObjectBase.get()) sorted->ShowUseView();
  DungeonFunction::PlayPressSoundTile(m_tileType);
  start(DungeonTileUseLater(this, character, prevPoint, waitTime, isFinish, std::move(callBack)),
        "UseTile");
}

// Only two tile types react to being left; a BROKEN tile is recorded as used under its own point.
void DungeonTileBase::MoveOutTile(DungeonFieldCharacter*) {
  switch (m_tileType) {
    case DefineDungeon::TILETYPE::BROKEN:
      DungeonManager::Instance()->AddUseTile(m_tilePoint);
      break;
    case DefineDungeon::TILETYPE::EXPLORE:
      if (m_dungeonMap) m_dungeonMap->SetView(false);
      break;
    default:
      break;
  }
}
