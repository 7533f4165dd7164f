/*
 * Lays pooled markers along a route and fades them one by one. ShowRoute takes its markers through
 * GetPool, which first hands back the previous set, then places each marker and ties it to its
 * point. HideEffect offers a point to the whole list, and a marker tied to it fades over several
 * frames and deactivates itself. A faded marker still stays in the list until ReturnPool gives it
 * back.
 */
#include "screens/dungeon/DungeonRouteEffect.h"

#include <algorithm>

#include "core/ObjectPoolManager.h"
#include "engine/core/world.h"
#include "screens/dungeon/DungeonMap.h"

// ---- DungeonRouteObject -------------------------------------------------------------------------

void DungeonRouteObject::InitObject(int32_t sortOrder, DefineDungeon::GridPoint point) {
  if (engine::ui::SpriteRenderer* sprite = m_sprite.get()) {
    sprite->sorting_order = sortOrder;
    // A marker used before may have faded to 0, so its opacity is restored here.
    sprite->color.a = 1.0f;
  }
  m_point = point;
}

bool DungeonRouteObject::HideObject(DefineDungeon::GridPoint point) {
  if (point != m_point) return false;
  start(CoHide(), "CoHide");
  return true;
}

engine::Sequence DungeonRouteObject::CoHide() {
  float elapsed = 0.0f;
  for (;;) {
    engine::World* world = engine::World::current();
    // Without a world no time passes, and the fade waits at its present opacity.
    elapsed += world ? world->time().delta() : 0.0f;
    const float alpha = 1.0f - std::clamp(elapsed / kFadeTime, 0.0f, 1.0f);
    if (engine::ui::SpriteRenderer* sprite = m_sprite.get()) sprite->color.a = alpha;
    // Tested after the opacity is written, so the last pass sets exactly 0; at 0.1 s of 0.25 s the
    // opacity is 0.6.
    if (elapsed >= kFadeTime) break;
    co_await engine::next_frame();
  }
  object().set_active(false);
}

// ---- DungeonRouteEffect -------------------------------------------------------------------------

void DungeonRouteEffect::GetPool(int32_t count) {
  ReturnPool();
  ObjectPoolManager* pools = ObjectPoolManager::Instance();
  for (int32_t i = 0; i < count; ++i) {
    // The last index takes the goal's marker: a count of 3 gives two of the first name and one of
    // the second, a count of 1 only the second.
    const std::string& name = i + 1 < count ? m_routeObjectName : m_routeDestObjectName;
    if (DungeonRouteObject* marker =
            pools->GetItem<DungeonRouteObject>(name, AssetBundleType::Prefab_UI_Dungeon))
      m_routeObjectList.emplace_back(marker);
  }
}

void DungeonRouteEffect::ShowRoute(const std::vector<DefineDungeon::GridPoint>& points) {
  if (!m_dungeonMap || points.empty()) return;
  GetPool(static_cast<int32_t>(points.size()));
  for (size_t i = 0; i < m_routeObjectList.size() && i < points.size(); ++i) {
    DungeonRouteObject* marker = m_routeObjectList[i].get();
    if (!marker) continue;
    engine::SceneObject& obj = marker->object();
    obj.set_active(true);
    obj.set_parent(&object(), false);
    obj.transform().set_local_scale({1, 1, 1});
    obj.transform().set_local_position(m_dungeonMap->GetTileLocalPosition(points[i]));
    marker->InitObject(m_dungeonMap->GetSortOrderLayer(points[i], 1), points[i]);
  }
  // Has to follow the loop, as HideObject compares with the point InitObject has just set.
  HideEffect(points.front());
}

void DungeonRouteEffect::HideEffect(DefineDungeon::GridPoint point) {
  for (const auto& ref : m_routeObjectList) {
    if (DungeonRouteObject* marker = ref.get()) marker->HideObject(point);
  }
}

void DungeonRouteEffect::ReturnPool() {
  // While the application quits the pool is left alone and only the references are dropped.
  if (!ObjectPoolManager::IsQuitting()) {
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    for (const auto& ref : m_routeObjectList) {
      if (DungeonRouteObject* marker = ref.get()) {
        marker->object().set_active(false);
        pools->ReturnItem(&marker->object(), AssetBundleType::Prefab_UI_Dungeon, false);
      }
    }
  }
  m_routeObjectList.clear();
}
