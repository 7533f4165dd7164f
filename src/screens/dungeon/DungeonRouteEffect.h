#pragma once
// The route markers of the dungeon's map: one pooled marker per point of the route shown, yellow
// but the green last one on the goal. A marker the party reaches fades out, so the line shortens
// behind the party.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/ui/graphic.h"
#include "model/content/dungeon/DefineDungeon.h"

class DungeonMap;

class DungeonRouteObject : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.25f;

  engine::Ref<engine::ui::SpriteRenderer> m_sprite;  // set on the template
  DefineDungeon::GridPoint m_point;

  // Sorting order, full opacity and the point marked.
  void InitObject(int32_t sortOrder, DefineDungeon::GridPoint point);
  // The marker of that point fades from 1 to 0 over kFadeTime, then hides; whether it matched.
  bool HideObject(DefineDungeon::GridPoint point);

 private:
  engine::Sequence CoHide();
};

class DungeonRouteEffect : public engine::Component {
 public:
  std::string m_routeObjectName = "DungeonRouteYellow";
  std::string m_routeDestObjectName = "DungeonRouteGreen";
  std::vector<engine::Ref<DungeonRouteObject>> m_routeObjectList;
  DungeonMap* m_dungeonMap = nullptr;

  // Every marker back to the pool, then count - 1 yellow markers and one green one.
  void GetPool(int32_t count);
  // A marker on each point's tile, in order, the one on the first point fading at once. Nothing
  // without a map.
  void ShowRoute(const std::vector<DefineDungeon::GridPoint>& points);
  void HideEffect(DefineDungeon::GridPoint point);
  // Every marker deactivated and back in the pool.
  void ReturnPool();
};
