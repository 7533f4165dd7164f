#pragma once
// A figure on the dungeon map: the party's leader, or a frozen jailed hero. The map places it on
// its tile, asks its facing for the route search, and hands it the clicked tile to walk to. The
// walking itself, its animations and its light view are the figure's own.

#include <cstdint>

#include "engine/core/component.h"
#include "model/content/dungeon/DefineDungeon.h"

class DungeonMap;

class DungeonFieldCharacter : public engine::Component {
 public:
  DefineDungeon::GridPoint m_standTile;
  bool m_isPlayerble = false;
  bool m_isLeftLook = true;

  // Stands the figure on the point of the map, having come from prevPoint.
  virtual void InitCharacter(DungeonMap* map, DefineDungeon::GridPoint point,
                             DefineDungeon::GridPoint prevPoint) {
    (void)map;
    (void)prevPoint;
    m_standTile = point;
  }
  void SetPlayerble(bool playerble) { m_isPlayerble = playerble; }
  // Faces left: the route's first step to the left or down is the cheaper one.
  bool IsLeftLook() const { return m_isLeftLook; }
  // The player pressed the tile the figure stands on.
  virtual void PressStandTile() {}
  // Walks back to the point without a route (a step back from a tile the player did not take).
  virtual void PlayForceMove(DefineDungeon::GridPoint point) { (void)point; }
  // The party cheers (a condition reward opened, a bomb cleared).
  virtual void PlayWinningAnim() {}
  // Shows the frozen hero of the table id standing on the point (nothing when it shows that hero
  // already).
  virtual void InitFreeze(DungeonMap* map, DefineDungeon::GridPoint point, int32_t tableId) {
    (void)map;
    (void)tableId;
    m_standTile = point;
  }
  // Walks to the point along the map's route (isForce: a forced move).
  virtual void PlayMove(DefineDungeon::GridPoint point, bool isForce) {
    (void)point;
    (void)isForce;
  }
};
