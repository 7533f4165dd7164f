#pragma once
// The base of every isometric tile map: one tile view per grid point of a table's rows, cloned
// from a template under the tile layer and laid out on the diamond grid; the view object
// (m_camera) moves to scroll, the layer under it scales by the zoom value, and the optional scale
// support marks the map point that stays in place while zooming. M is the map's data row, T its
// tile view (a component). A derived map supplies the row accessors, the tile set-up, the zoom
// limits and what a spread does to a tile. This base is the minimap kind: its view is sized and
// pivoted to the tile bounds.
//
// Hierarchy the scene gives: m_camera > m_layerParent > m_tileLayer > tiles; a tile's world
// position is then the view's position plus zoom × its local position.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Utils_Object.h"
#include "engine/assets/templates.h"
#include "engine/base/log.h"
#include "engine/base/shared.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "ui/tilemap/TileGrid.h"

template <class M, class T>
class MiniMapBase : public engine::Component {
 public:
  using Point = TileGrid::Point;
  using Rows = std::vector<Shared<const M>>;

  // Where SetCameraPosition(position, space) puts the position.
  static constexpr int32_t kWorldSpace = 0;
  static constexpr int32_t kLocalSpace = 1;

  static constexpr int32_t LINE_COUNT = TileGrid::kLineCount;

  engine::Ref<engine::SceneObject> m_camera;        // set on the template
  engine::Ref<engine::SceneObject> m_layerParent;   // set on the template
  engine::Ref<engine::SceneObject> m_scaleSupport;  // optional, set on the template
  engine::Vec3 m_interval;                          // set on the template
  engine::Ref<T> m_baseTileTemplate;                // set on the template
  engine::ui::Vec2 m_margin{600.0f, 600.0f};
  std::vector<Point> m_spreadCloseList;
  engine::Ref<engine::SceneObject> m_tileLayer;  // set on the template
  std::vector<engine::Ref<T>> m_tileList;
  std::unordered_map<Point, engine::Ref<T>, TileGrid::PointHash> m_tileMap;
  float m_intervalSqrMagnitude = 0;
  float m_startX = 0;
  engine::Vec3 m_halfInterval;
  engine::ui::Rect m_minmax;
  float m_zoomValue = 1.0f;
  // A repeated visit of the spread with no more power than before is not walked again; the
  // spread calls stay the same (see TileGrid::SpreadWalk), the close list holds fewer repeats.
  bool m_spreadPrune = false;

  // ---- Building ----
  // Replaces every tile by one per distinct grid point of the rows (the first row of a point
  // wins), laid out on the grid; the bounds hold them plus the margin. Nothing happens without a
  // template or a row list.
  void CreateMap(const Rows* rows) {
    if (!m_baseTileTemplate.get() || !rows) return;
    SetComputeData();
    DestroyTiles();
    for (size_t i = 0; i < rows->size(); ++i) {
      const M* row = (*rows)[i].get();
      if (!row) continue;
      T* tile = AddNewTile(*row);
      if (!tile) continue;
      InitTile(static_cast<int32_t>(i), *row, *tile);
      const engine::Vec3 at = GetPosition(*row);
      tile->transform().set_local_position(at);
      UpdateMinMaxWindowSize(at);
    }
    if (!TileGrid::IsEmpty(m_minmax)) {
      const engine::ui::Rect bounds = m_minmax;
      UpdateMinMaxWindowSize({bounds.x - m_margin.x, bounds.y - m_margin.y, 0});
      UpdateMinMaxWindowSize(
          {bounds.x + bounds.width + m_margin.x, bounds.y + bounds.height + m_margin.y, 0});
    }
    ResizeMap();
  }
  const std::vector<engine::Ref<T>>& GetTileList() const { return m_tileList; }

  // ---- Positions ----
  virtual engine::Vec3 GetPosition(const M& data) { return GetPosition(GetPoint(data)); }
  virtual engine::Vec3 GetPosition(Point point) { return GridLayout().Position(point); }
  // The tile's local or world position; the zero vector (and a data-fault line) for a point
  // without a tile.
  engine::Vec3 GetTileLocalPosition(Point point) const {
    if (const T* tile = FindTile(point)) return tile->transform().local_position();
    MissingTile(point);
    return {};
  }
  engine::Vec3 GetTileWorldPosition(Point point) const {
    if (const T* tile = FindTile(point)) return tile->transform().position();
    MissingTile(point);
    return {};
  }
  // The view position that shows the tile; the zero vector for a point without a tile.
  engine::Vec3 GetTileLocalPositionToCamera(Point point) const {
    const T* tile = FindTile(point);
    return tile ? ToCamera(tile->transform().local_position()) : engine::Vec3{};
  }
  engine::Vec3 GetTileWorldPositionToCamera(Point point) const {
    const T* tile = FindTile(point);
    return tile ? ToCamera(tile->transform().position()) : engine::Vec3{};
  }

  // ---- Camera ----
  engine::Vec3 GetCameraPosition() const {
    const engine::SceneObject* view = m_camera.get();
    return view ? view->transform().position() : engine::Vec3{};
  }
  virtual void SetCameraPosition(Point point) {
    if (engine::SceneObject* view = m_camera.get())
      view->transform().set_local_position(GetTileLocalPositionToCamera(point));
    UpdateScaleSupport();
  }
  // space kWorldSpace or kLocalSpace; any other value moves nothing.
  virtual void SetCameraPosition(engine::Vec3 position, int32_t space) {
    if (engine::SceneObject* view = m_camera.get()) {
      if (space == kWorldSpace) view->transform().set_position(position);
      if (space == kLocalSpace) view->transform().set_local_position(position);
    }
    UpdateScaleSupport();
  }

  // ---- Life ----
  virtual void InitMap(int32_t /*id*/) { BindEvent(); }
  virtual void ExitMap() { RemoveEvent(); }
  // Calls back one frame later (nothing without a callback, or while the map is inactive).
  void CoLateCallBack(std::function<void()> callback) {
    start(LateCallBack(std::move(callback)), "CoLateCallBack");
  }

  // ---- Spread ----
  // Spreads from the target with the kind: every point first reached within power steps but not
  // within fewer than activePower (see TileGrid::SpreadWalk).
  virtual void StartSpreadTile(Point target, int32_t activePower, int32_t power,
                               DefineDungeon::SPREADTYPE spreadType) {
    TileGrid::SpreadWalk walk(
        m_spreadCloseList, [this](Point p) { return FindTile(p) != nullptr; },
        [this, power, spreadType](Point p, int32_t left) { Spread(p, power, left, spreadType); },
        m_spreadPrune);
    walk.Run(target, activePower, power);
  }
  // What a spread does to the tile at the target: nothing here, the derived maps apply the kind.
  virtual void Spread(Point /*target*/, int32_t /*startPower*/, int32_t /*power*/,
                      DefineDungeon::SPREADTYPE /*spreadType*/) {}

  // ---- Zoom ----
  // Clamps the zoom value to the limits, scales the layer, keeps the scale support's map point
  // where it was on screen, then resizes the map.
  virtual void UpdateZoom() {
    const engine::SceneObject* support = m_scaleSupport.get();
    const engine::Vec3 before = support ? support->transform().position() : engine::Vec3{};
    m_zoomValue = std::clamp(m_zoomValue, GetZoomMin(), GetZoomMax());
    if (engine::SceneObject* layer = m_layerParent.get())
      layer->transform().set_local_scale({m_zoomValue, m_zoomValue, 1.0f});
    if (support) {
      SetCameraPosition(GetCameraPosition() + (before - support->transform().position()),
                        kWorldSpace);
    }
    ResizeMap();
  }
  virtual float GetZoomMin() { return 0.7f; }
  virtual float GetZoomMax() { return 1.0f; }

 protected:
  virtual void SetComputeData() {
    const TileGrid::Layout layout = TileGrid::Layout::FromInterval(m_interval);
    m_halfInterval = layout.halfInterval;
    m_minmax = TileGrid::EmptyBounds();
    m_intervalSqrMagnitude = layout.intervalSqrMagnitude;
    m_startX = layout.startX;
  }
  // A new tile for the row's point, or none when the point has one (or the clone failed).
  virtual T* AddNewTile(const M& data) {
    const Point point = GetPoint(data);
    if (m_tileMap.count(point)) return nullptr;
    const T* original = m_baseTileTemplate.get();
    if (!original) return nullptr;
    engine::SceneObject* copy = engine::copy_object(original->object(), original->object().name(),
                                                    m_tileLayer.get(), engine::Placement::Local);
    T* tile = copy ? copy->get_component<T>() : nullptr;
    if (!tile) {
      if (copy) engine::destroy_immediate(copy);
      engine::log::warning("tile map: the tile template does not copy its tile view");
      return nullptr;
    }
    copy->set_active(true);
    m_tileList.emplace_back(tile);
    m_tileMap.emplace(point, tile);
    return tile;
  }
  virtual void DestroyTiles() {
    for (const engine::Ref<T>& tile : m_tileList) {
      if (T* t = tile.get()) engine::destroy(&t->object());
    }
    m_tileList.clear();
    m_tileMap.clear();
  }
  virtual void UpdateMinMaxWindowSize(engine::Vec3 checker) {
    TileGrid::Grow(m_minmax, checker.x, checker.y);
  }
  // Pivots and sizes the view to the bounds (left alone while they hold no tile).
  virtual void ResizeMap() {
    engine::SceneObject* view = m_camera.get();
    engine::SceneObject* layer = m_layerParent.get();
    if (!view || !layer || TileGrid::IsEmpty(m_minmax)) return;
    auto* viewRect = Utils::GetOrAddComponent<engine::ui::RectTransform>(*view);
    auto* layerRect = Utils::GetOrAddComponent<engine::ui::RectTransform>(*layer);
    const engine::ui::Vec2 pivot = TileGrid::MinimapPivot(m_minmax);
    if (viewRect) {
      viewRect->pivot = pivot;
      viewRect->size_delta = {m_minmax.width * m_zoomValue, m_minmax.height * m_zoomValue};
    }
    if (layerRect) layerRect->anchor_min = layerRect->anchor_max = pivot;
  }
  // Binding removes first, so binding twice never subscribes twice.
  virtual void BindEvent() { RemoveEvent(); }
  virtual void RemoveEvent() {}

  // ---- Row accessors, supplied by the derived map ----
  virtual int32_t GetTileID(const M& data) = 0;
  virtual int32_t GetGroup(const M& data) = 0;
  virtual Point GetPoint(const M& data) = 0;
  virtual std::string GetParameters(const M& data) = 0;
  // Fills a new tile from its row; index is the row's place in the list given to CreateMap.
  virtual void InitTile(int32_t index, const M& data, T& tile) = 0;

  void on_disable() override { ExitMap(); }

  T* FindTile(Point point) const {
    const auto it = m_tileMap.find(point);
    return it == m_tileMap.end() ? nullptr : it->second.get();
  }
  TileGrid::Layout GridLayout() const {
    TileGrid::Layout layout;
    layout.interval = m_interval;
    layout.halfInterval = m_halfInterval;
    layout.startX = m_startX;
    layout.intervalSqrMagnitude = m_intervalSqrMagnitude;
    return layout;
  }

 private:
  engine::Vec3 ToCamera(engine::Vec3 tilePosition) const {
    return (tilePosition + engine::Vec3{0, 1, 0}) * -m_zoomValue;
  }
  void UpdateScaleSupport() {
    engine::SceneObject* support = m_scaleSupport.get();
    const engine::SceneObject* view = m_camera.get();
    if (support && view)
      support->transform().set_local_position(view->transform().local_position() * -1.0f);
  }
  static void MissingTile(Point point) {
    engine::log::warning("data fault: tile map has no tile at " +
                         DefineDungeon::PointToText(point));
  }
  static engine::Sequence LateCallBack(std::function<void()> callback) {
    co_await engine::next_frame();
    if (callback) callback();
  }
};
