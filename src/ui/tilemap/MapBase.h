#pragma once
// The playable tile map: the minimap base plus a sort order per tile, picking by touch, drag and
// pinch zoom within the camera bounds, a tile index by group and the grid's directions. The tile
// list is kept sorted by world y, so picking meets the lowest tiles on screen first. The pinch
// runs each frame while the map's events are bound (InitMap to ExitMap).

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/camera_points.h"
#include "engine/ui/input.h"
#include "ui/tilemap/MiniMapBase.h"

template <class M, class T>
class MapBase : public MiniMapBase<M, T> {
  using Base = MiniMapBase<M, T>;

 public:
  using typename Base::Point;

  static constexpr int32_t ZOOM_FINGER_COUNT = 2;

  int32_t defaultSortOrder = -1000;
  // The corners of a tile's pick quadrilateral, relative to the tile's position.
  engine::ui::Vec2 m_tileLeft{-1.25f, 0.5f};
  engine::ui::Vec2 m_tileRight{1.25f, 0.5f};
  engine::ui::Vec2 m_tileTop{0.0f, 1.25f};
  engine::ui::Vec2 m_tileBot{0.0f, -0.25f};
  // Also pick with the quadrilateral mirrored across the vertical axis.
  bool m_doublePeekCheckXFlip = false;
  // The mirrored corners, computed by SetComputeData.
  engine::ui::Vec2 m_filpLeft{1.0f, 1.0f};
  engine::ui::Vec2 m_filpRight{1.0f, 1.0f};
  engine::ui::Vec2 m_filpTop{1.0f, 1.0f};
  engine::ui::Vec2 m_filpBot{1.0f, 1.0f};
  std::unordered_map<int32_t, std::vector<engine::Ref<T>>> m_tileGroupMap;
  float dragSpeed = 0.01f;

  bool ExistTile(Point point) const { return this->m_tileMap.count(point) != 0; }
  T* GetTile(Point point) const { return this->FindTile(point); }
  float GetZoomValue() const { return this->m_zoomValue; }

  int32_t GetSortOrderLayer(Point point, int32_t weight) const {
    return TileGrid::SortOrderLayer(point, weight, defaultSortOrder);
  }
  static Point GetPointByArrow(Point point, ARROW arrow) {
    return TileGrid::PointByArrow(point, arrow);
  }
  static ARROW GetDir(Point start, Point dest) { return TileGrid::Dir(start, dest); }

  // A screen point in the space PickTile expects: the camera's world point minus the view's local
  // position.
  engine::ui::Vec2 GetTouchPosition(engine::ui::Vec2 touchPosition,
                                    const engine::ui::Camera& camera) const {
    const engine::Vec3 world = engine::ui::screen_to_world_point(camera, touchPosition);
    const engine::SceneObject* view = this->m_camera.get();
    const engine::Vec3 local = view ? view->transform().local_position() : engine::Vec3{};
    return {world.x - local.x, world.y - local.y};
  }

  // The first tile in list order whose pick quadrilateral (or its mirror, when asked) holds the
  // point; none when no tile does.
  virtual T* PickTile(engine::ui::Vec2 pickPosition) {
    const float zoom = this->m_zoomValue;
    const TileGrid::PickQuad quad{m_tileLeft, m_tileRight, m_tileTop, m_tileBot};
    const TileGrid::PickQuad flipped{m_filpLeft, m_filpRight, m_filpTop, m_filpBot};
    for (const engine::Ref<T>& ref : this->m_tileList) {
      T* tile = ref.get();
      if (!tile) continue;
      const engine::Vec3 local = tile->transform().local_position() * zoom;
      const engine::ui::Vec2 c{local.x, local.y};
      const engine::ui::Vec2 apart = c - pickPosition;
      if (!(apart.x * apart.x + apart.y * apart.y < this->m_intervalSqrMagnitude)) continue;
      if (TileGrid::InQuad(pickPosition, c, quad, zoom)) return tile;
      if (m_doublePeekCheckXFlip && TileGrid::InQuad(pickPosition, c, flipped, zoom)) return tile;
    }
    return nullptr;
  }

  // Moves the view by dir × dragSpeed while fewer fingers than a pinch's are down, within the
  // camera bounds.
  virtual void DragMap(engine::ui::Vec2 dir) {
    if (engine::ui::Input::touch_count() >= ZOOM_FINGER_COUNT) return;
    const engine::SceneObject* view = this->m_camera.get();
    if (!view) return;
    const engine::Vec3 at = view->transform().local_position();
    this->SetCameraPosition(engine::Vec3{at.x + dir.x * dragSpeed, at.y + dir.y * dragSpeed, at.z},
                            Base::kLocalSpace);
    FixedCamera();
  }
  // Keeps the view's local x within [-xmax × zoom, -xmin × zoom], then y likewise (nothing while
  // the bounds hold no tile).
  virtual void FixedCamera() {
    const engine::SceneObject* view = this->m_camera.get();
    const engine::ui::Rect& bounds = this->m_minmax;
    if (!view || TileGrid::IsEmpty(bounds)) return;
    const float zoom = this->m_zoomValue;
    engine::Vec3 at = view->transform().local_position();
    const float x = TileGrid::ClampViewAxis(at.x, bounds.x, bounds.x + bounds.width, zoom);
    if (x != at.x) {
      at.x = x;
      this->SetCameraPosition(at, Base::kLocalSpace);
    }
    const float y = TileGrid::ClampViewAxis(at.y, bounds.y, bounds.y + bounds.height, zoom);
    if (y != at.y) {
      at.y = y;
      this->SetCameraPosition(at, Base::kLocalSpace);
    }
  }

  void UpdateZoom() override {
    Base::UpdateZoom();
    FixedCamera();
  }

 protected:
  void SetComputeData() override {
    Base::SetComputeData();
    const TileGrid::PickQuad flipped =
        TileGrid::Mirrored({m_tileLeft, m_tileRight, m_tileTop, m_tileBot});
    m_filpLeft = flipped.left;
    m_filpRight = flipped.right;
    m_filpTop = flipped.top;
    m_filpBot = flipped.bottom;
  }
  T* AddNewTile(const M& data) override {
    T* tile = Base::AddNewTile(data);
    if (tile) m_tileGroupMap[this->GetGroup(data)].emplace_back(tile);
    return tile;
  }
  void DestroyTiles() override {
    Base::DestroyTiles();
    m_tileGroupMap.clear();
  }
  // Only sorts the tile list by world y, lowest first; tiles of equal y keep their order.
  void ResizeMap() override {
    std::stable_sort(
        this->m_tileList.begin(), this->m_tileList.end(),
        [](const engine::Ref<T>& a, const engine::Ref<T>& b) { return WorldY(a) < WorldY(b); });
  }
  void BindEvent() override {
    Base::BindEvent();
    m_pinchBound = true;
  }
  void RemoveEvent() override {
    Base::RemoveEvent();
    m_pinchBound = false;
  }

  // The pinch: exactly two fingers change the zoom by how far they moved apart this frame.
  void on_update() override {
    if (!m_pinchBound || engine::ui::Input::touch_count() != ZOOM_FINGER_COUNT) return;
    using engine::ui::Input;
    engine::World* world = engine::World::current();
    const float frameTime = world ? world->time().delta() : 0.0f;
    this->m_zoomValue +=
        TileGrid::PinchZoomStep(Input::touch_position(0), Input::touch_position(1),
                                Input::touch_delta(0), Input::touch_delta(1), frameTime);
    UpdateZoom();
  }

 private:
  static float WorldY(const engine::Ref<T>& tile) {
    const T* t = tile.get();
    return t ? t->transform().position().y : 0.0f;
  }

  bool m_pinchBound = false;
};
