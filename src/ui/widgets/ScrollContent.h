#pragma once
// The recycled list: a list object beside a scroll view fills the view's content with a few row
// instances (as many as the view shows plus a margin) and re-binds them to data indices while the
// view scrolls. The screen gives the item count and one callback that fills a row from a data
// index; it never makes rows itself. Items stand in a grid: along the scroll axis the list grows
// without bound, across it at most lineCount items stand side by side.
//
// ScrollContent<> is the base a caller that knows no row type drives any list through;
// ScrollContent<T> is the list of rows carrying the component T. Each screen's list closes T.
//
// Names below: N the item count, L = lineCount, s = itemScale, w and h the item pitch (the
// template's rectangle widened by the margins, times s), C the instances kept per line.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/base/numeric.h"
#include "engine/core/world.h"
#include "engine/ui/controls.h"
#include "ui/widgets/TweenComponent.h"

template <class T = void>
class ScrollContent;

template <>
class ScrollContent<void> : public engine::Component {
 public:
  enum class ScrollType : int32_t { Vertical = 0, Horizontal = 1 };
  enum class AlignType : int32_t { Left = 0, Center = 1, Right = 2 };
  struct ItemMargin {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  // Set per list on the screen's template.
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  std::string itemTemplate;  // the row template's registered name
  ScrollType scrollType = ScrollType::Vertical;
  AlignType alignType = AlignType::Left;
  AlignType itemAlignType = AlignType::Left;  // vertical lists only
  int32_t lineCount = 1;
  float itemScale = 1.0f;
  ItemMargin itemMargin;

  // The scroll view's content, cached when the list initializes.
  engine::ui::RectTransform* contentTransform() const { return _contentTransform.get(); }

  virtual int32_t itemCount() const = 0;
  virtual void itemCount(int32_t value) = 0;
  virtual void Reset() = 0;
  virtual void TryItemUpdate(int32_t index) = 0;
  virtual void TryListUpdate(int32_t count) = 0;
  virtual void TryListUpdate() = 0;
  virtual int32_t GetInstanceObjectIndex(const engine::SceneObject* obj) const = 0;
  virtual engine::SceneObject* GetInstanceObject(int32_t index) const = 0;

  // a / b truncated toward zero; a quotient that is infinite or not a number (a pitch of 0)
  // counts as the smallest int32, never as a cast of it.
  static int32_t TruncDiv(float a, float b) {
    return engine::trunc_to_int32(static_cast<double>(a / b));
  }

 protected:
  // At least one item per line: the layout divides by the line count.
  int32_t Lines() const { return std::max<int32_t>(1, lineCount); }

  engine::Ref<engine::ui::RectTransform> _contentTransform;
};

template <class T>
class ScrollContent : public ScrollContent<> {
 public:
  using Base = ScrollContent<>;

  // Raised each time a row instance is bound to a data index (one callback, replaced on
  // assignment).
  std::function<void(int32_t, T*)> eventItemUpdate;

  ScrollContent() = default;

  // ---- The screen's operations ----------------------------------------------------------------
  int32_t itemCount() const override { return _itemCount; }
  // No effect for the same count; otherwise laid out at once when shown, else owed.
  void itemCount(int32_t value) override {
    if (value == _itemCount) return;
    _itemCount = value;
    if (IsShown())
      UpdateContentSize();
    else
      _isReserveUpdate = true;
  }
  // Another count is written through itemCount; the same count re-binds every row when shown,
  // else the layout is owed.
  void TryListUpdate(int32_t count) override {
    if (count != _itemCount) {
      itemCount(count);
    } else if (IsShown()) {
      RefreshItemList();
    } else {
      _isReserveUpdate = true;
    }
  }
  // A full refresh at once, shown or not.
  void TryListUpdate() override { RefreshItemList(); }
  void TryItemUpdate(int32_t index) override {
    if (!eventItemUpdate) return;
    for (size_t k = 0; k < _instanceList.size() && k < _itemIndexTable.size(); ++k) {
      if (_itemIndexTable[k] != index) continue;
      T* row = _instanceList[k].get();
      if (row && row->object().active_self()) eventItemUpdate(index, row);
      return;
    }
  }
  void Reset() override {
    itemCount(0);
    if (engine::ui::ScrollRect* view = scrollRect.get()) {
      view->stop_movement();
      view->set_normalized_position({0, 0});
    }
  }

  // Scrolls so that the item's line is at the start of the view, then rebuilds the grid and
  // re-binds. An index outside [0, N) only rebuilds.
  void SelectedItemIndex(int32_t index) {
    engine::ui::RectTransform* content = contentTransform();
    if (!content) return;
    if (index >= 0 && index < _itemCount) {
      const bool vertical = scrollType == ScrollType::Vertical;
      const int32_t k = index / Lines();
      const float pitch = vertical ? GetItemHeight() : GetItemWidth();
      const float extent = vertical ? _rcView.height : _rcView.width;
      const int32_t d = TruncDiv(extent, pitch) - 1;
      const int64_t f = std::min<int64_t>(k, static_cast<int64_t>(_itemCount) - d + 1);
      const float offset = f < 0 ? 0.0f : static_cast<float>(f) * pitch;
      if (vertical)
        content->anchored_position.y = offset;
      else
        content->anchored_position.x = -offset;
    }
    UpdateInstanceGrid();
    RefreshItemList();
  }

  // Moves the list object itself toward the item over the seconds: its local y goes to the row's
  // depth below the content's top less the margin, through its position tween (added when
  // missing), without looping.
  void ProcessMoveScroll(int32_t index, float seconds, float margin) {
    auto* tween = object().template get_or_add_component<TweenPosition>();
    engine::Vec3 from = object().transform().local_position();
    if (const auto* rt = object().template get_component<engine::ui::RectTransform>()) {
      const engine::ui::Vec2 local = rt->local_position();
      from = {local.x, local.y, from.z};
    }
    const engine::Vec3 to{from.x, std::fabs(GetItemPosY(index)) - margin, from.z};
    tween->Init(from, to, seconds, false);
  }

  // false, and nothing done, for the current template. Otherwise the list drops every row and
  // starts again from the new template with no items; the caller sets the count again.
  bool ChangeItemTemplate(const std::string& templateName) {
    if (templateName == itemTemplate) return false;
    itemTemplate = templateName;
    itemCount(0);
    _viewRowItemCount = _viewColumnItemCount = _viewTotalItemCount = 0;
    for (const engine::Ref<T>& row : _instanceList) {
      if (T* r = row.get()) engine::destroy(&r->object());
    }
    _instanceList.clear();
    _itemIndexTable.clear();
    PreInit();
    return true;
  }

  void SetScrollSettings(ScrollType scroll, AlignType content, AlignType items) {
    scrollType = scroll;
    alignType = content;
    itemAlignType = items;
    PreInit();
  }

  // Re-reads the scroll view's parts, re-measures the template and lays out.
  void PreInit() {
    ReadScrollView();
    MeasureItemTemplate();
    UpdateContentSize();
  }

  // The layout: content size, alignment, scroll area, instance grid, full refresh.
  void UpdateContentSize() {
    engine::ui::RectTransform* content = contentTransform();
    engine::ui::RectTransform* own = _scrollrectTransform.get();
    if (!content || !own) return;
    _isReserveUpdate = false;
    const int32_t L = Lines();
    const bool vertical = scrollType == ScrollType::Vertical;
    const float w = GetItemWidth(), h = GetItemHeight();
    const int32_t lines = _itemCount / L + (_itemCount % L != 0 ? 1 : 0);
    const float width = vertical ? static_cast<float>(L) * w : static_cast<float>(lines) * w;
    const float height = vertical ? static_cast<float>(lines) * h : static_cast<float>(L) * h;
    SetSize(*content, width, height);

    const engine::ui::RectTransform* viewport = _viewportTransform.get();
    const engine::ui::Rect vr = viewport ? viewport->rect() : own->rect();
    switch (alignType) {
      case AlignType::Left:
        content->anchored_position = {0, 0};
        break;
      case AlignType::Center:
        if (vertical)
          content->anchored_position.x = (vr.width - width) * 0.5f;
        else
          content->anchored_position.y = (vr.height - height) * -0.5f;
        break;
      case AlignType::Right:
        if (vertical)
          content->anchored_position.x = vr.width - width;
        else
          content->anchored_position.y = -(vr.height - height);
        break;
    }

    const engine::ui::Rect view = own->rect();
    _rcView.width = view.width;
    _rcView.height = view.height;
    _scrollArea_Width = std::max(0.0f, width - view.width);
    _scrollArea_Height = std::max(0.0f, height - view.height);

    if (!_isValidItemTemplate) return;
    UpdateInstanceGrid();
    RefreshItemList();
  }

  // ---- Lookups --------------------------------------------------------------------------------
  // The shown row of a data index; nullptr outside [0, N) or when no shown row holds it.
  T* GetInstance(int32_t index) const {
    if (index < 0 || index >= _itemCount) return nullptr;
    for (size_t k = 0; k < _instanceList.size() && k < _itemIndexTable.size(); ++k) {
      if (_itemIndexTable[k] != index) continue;
      T* row = _instanceList[k].get();
      return row && row->object().active_self() ? row : nullptr;
    }
    return nullptr;
  }
  engine::SceneObject* GetInstanceObject(int32_t index) const override {
    T* row = GetInstance(index);
    return row ? &row->object() : nullptr;
  }
  // The data index a row shows: -1 when N ≤ 0, for a row not in the list and for a free row.
  int32_t GetInstanceIndex(const T* row) const {
    if (_itemCount <= 0 || !row) return -1;
    for (size_t k = 0; k < _instanceList.size() && k < _itemIndexTable.size(); ++k) {
      if (_instanceList[k].get() == row) return _itemIndexTable[k];
    }
    return -1;
  }
  int32_t GetInstanceObjectIndex(const engine::SceneObject* obj) const override {
    if (_itemCount <= 0 || !obj) return -1;
    for (size_t k = 0; k < _instanceList.size() && k < _itemIndexTable.size(); ++k) {
      const T* row = _instanceList[k].get();
      if (row && &row->object() == obj) return _itemIndexTable[k];
    }
    return -1;
  }
  const std::vector<engine::Ref<T>>& GetInstnaceList() const { return _instanceList; }
  float GetItemWidth() const { return _rcItem.width * itemScale; }
  float GetItemHeight() const { return _rcItem.height * itemScale; }

  // The local position of a data index's row: its widened, scaled rectangle with the left edge at
  // E_x and the top edge at E_y below the content's top left corner.
  float GetItemPosX(int32_t index) const {
    const int32_t L = Lines();
    const float w = GetItemWidth();
    float ex = 0.0f;
    if (scrollType == ScrollType::Horizontal) {
      ex = w * static_cast<float>(index / L);
    } else if (itemAlignType == AlignType::Right) {
      ex = w * static_cast<float>(L - 1 - index % L);
    } else if (itemAlignType == AlignType::Center && index >= L * (_itemCount / L)) {
      // The last, partial line is centred in the content.
      const float contentWidth = static_cast<float>(L) * w;
      ex = contentWidth * 0.5f - (w * 0.5f) * static_cast<float>(_itemCount % L) +
           w * static_cast<float>(index % L);
    } else {
      ex = w * static_cast<float>(index % L);
    }
    return ex - _rcItem.x * itemScale;
  }
  float GetItemPosY(int32_t index) const {
    const int32_t L = Lines();
    const float h = GetItemHeight();
    const float ey = scrollType == ScrollType::Horizontal ? -h * static_cast<float>(index % L)
                                                          : -h * static_cast<float>(index / L);
    return ey - (_rcItem.y + _rcItem.height) * itemScale;
  }

  // ---- State the screens' tests read ----------------------------------------------------------
  std::vector<engine::Ref<T>> _instanceList;
  std::vector<int32_t> _itemIndexTable;
  engine::Ref<engine::ui::RectTransform> _scrollrectTransform;
  engine::Ref<engine::ui::RectTransform> _viewportTransform;
  int32_t _curLeftTopIndex = 0, _curRightBottomIndex = 0;
  float _scrollArea_Width = 1.0f, _scrollArea_Height = 1.0f;
  int32_t _viewRowItemCount = 0, _viewColumnItemCount = 0, _viewTotalItemCount = 0;
  engine::ui::Rect _rcItem;
  engine::ui::Rect _rcView;
  bool _isValidItemTemplate = false;
  bool _isReserveUpdate = false;
  int32_t _itemCount = 0;

 protected:
  void on_create() override {
    if (engine::ui::ScrollRect* view = scrollRect.get()) {
      view->on_value_changed.add(this, &ScrollContent::OnValueChanged);
    }
    ReadScrollView();
    MeasureItemTemplate();
  }
  void on_start() override {
    if (_itemCount > 0) UpdateContentSize();
  }
  void on_enable() override {
    if (_isReserveUpdate) UpdateContentSize();
  }
  void on_disable() override { _isReserveUpdate = false; }
  void on_destroy() override {
    if (engine::ui::ScrollRect* view = scrollRect.get()) {
      view->on_value_changed.remove(this, &ScrollContent::OnValueChanged);
    }
  }

 private:
  // Shared by every list of this row type, used only inside one move and empty outside it, so
  // that scrolling allocates nothing once they have grown.
  static inline std::vector<int32_t> _tempTableList;
  static inline std::vector<engine::Ref<T>> _tempInstanceList;

  bool IsShown() const { return enabled() && object().active_in_hierarchy(); }
  int32_t CrossCount() const {
    return scrollType == ScrollType::Vertical ? _viewColumnItemCount : _viewRowItemCount;
  }

  void ReadScrollView() {
    engine::ui::ScrollRect* view = scrollRect.get();
    if (!view) return;
    _contentTransform = view->content;
    _scrollrectTransform = view->object().template get_component<engine::ui::RectTransform>();
    _viewportTransform = view->view_rect();
  }

  // Valid when the template is registered, its row carries T and a UI rectangle, and the widened
  // rectangle has a positive pitch: a zero-size row would make the layout divide by zero, so it
  // makes no instances instead.
  void MeasureItemTemplate() {
    _isValidItemTemplate = false;
    if (const engine::TemplateBuilder* builder = engine::TemplateRegistry::find(itemTemplate)) {
      // Built under an inactive holder, so no hook of the row runs.
      engine::SceneObject* holder = engine::create_object("TemplateProbe", &object());
      holder->set_active(false);
      engine::SceneObject* probe = engine::instantiate(*builder, itemTemplate, holder);
      const auto* rt = probe ? probe->template get_component<engine::ui::RectTransform>() : nullptr;
      if (probe && rt && probe->template get_component<T>()) {
        const engine::ui::Rect r = rt->rect();
        const float s = itemScale;
        _rcItem = {r.x - itemMargin.left * s, r.y - itemMargin.top * s,
                   r.width + (itemMargin.left + itemMargin.right) * s,
                   r.height + (itemMargin.top + itemMargin.bottom) * s};
        _isValidItemTemplate = GetItemWidth() > 0.0f && GetItemHeight() > 0.0f;
      }
      engine::destroy_immediate(holder);
    }
    if (!_isValidItemTemplate) {
      _rcItem.width = 1.0f;
      _rcItem.height = 1.0f;
    }
  }

  static void SetSize(engine::ui::RectTransform& rt, float width, float height) {
    const engine::ui::Rect now = rt.rect();
    rt.size_delta = {width - (now.width - rt.size_delta.x),
                     height - (now.height - rt.size_delta.y)};
  }

  // Layout step 4: R·K instances, capped at L across the scroll axis.
  void UpdateInstanceGrid() {
    if (!_isValidItemTemplate) return;
    const float w = GetItemWidth(), h = GetItemHeight();
    int32_t rows = TruncDiv(_rcView.height + h, h) + 2;
    int32_t columns = TruncDiv(_rcView.width + w, w) + 2;
    if (scrollType == ScrollType::Vertical)
      columns = std::min(columns, Lines());
    else
      rows = std::min(rows, Lines());
    _viewRowItemCount = std::max(0, rows);
    _viewColumnItemCount = std::max(0, columns);
    const int32_t total = _viewRowItemCount * _viewColumnItemCount;
    if (total == _viewTotalItemCount) return;
    _viewTotalItemCount = total;
    _itemIndexTable.assign(static_cast<size_t>(total), -1);
    const int32_t have = static_cast<int32_t>(_instanceList.size());
    for (int32_t k = have; k < total; ++k) CreateInstance();
    const int32_t remove = have - total;
    if (remove > 0 && have >= remove) {
      for (int32_t k = 0; k < remove; ++k) {
        if (T* row = _instanceList.back().get()) engine::destroy(&row->object());
        _instanceList.pop_back();
      }
    }
  }

  void CreateInstance() {
    engine::ui::RectTransform* content = contentTransform();
    if (!content) return;
    engine::SceneObject* obj = engine::instantiate(itemTemplate, &content->object());
    if (!obj) return;
    T* row = obj->template get_component<T>();
    if (!row) {
      engine::destroy(obj);
      return;
    }
    // Hung from the content's top left corner, where the row positions count from.
    engine::ui::RectTransform& rt = engine::ui::rect_of(*obj);
    rt.anchor_min = rt.anchor_max = {0, 1};
    obj->transform().set_local_scale({itemScale, itemScale, 1});
    _instanceList.push_back(row);
  }

  // The visible window of a normalized position: first and last data index.
  void FindItemIndex(engine::ui::Vec2 normalized, int32_t& first, int32_t& last) {
    const float x = normalized.x * _scrollArea_Width;
    const float y = (1.0f - normalized.y) * _scrollArea_Height;
    _rcView.x = x;
    _rcView.y = y;
    const int32_t L = Lines();
    const float w = GetItemWidth(), h = GetItemHeight();
    auto cross = [L](int32_t v) { return std::clamp(v, 0, L - 1); };
    if (scrollType == ScrollType::Vertical) {
      first = engine::wrap_add(cross(TruncDiv(x, w)), engine::wrap_mul(L, TruncDiv(y, h)));
      last = engine::wrap_add(cross(TruncDiv(x + _rcView.width, w)),
                              engine::wrap_mul(L, TruncDiv(y + _rcView.height, h)));
    } else {
      first = engine::wrap_add(engine::wrap_mul(L, TruncDiv(x, w)), cross(TruncDiv(y, h)));
      last = engine::wrap_add(engine::wrap_mul(L, TruncDiv(x + _rcView.width, w)),
                              cross(TruncDiv(y + _rcView.height, h)));
    }
  }

  // The scroll view moved: binding runs only when the window's first or last index changed, and
  // keeps the rows that stay in view.
  void OnValueChanged(engine::ui::Vec2 normalized) {
    int32_t first = 0, last = 0;
    FindItemIndex(normalized, first, last);
    if (first == _curLeftTopIndex && last == _curRightBottomIndex) return;
    _curLeftTopIndex = first;
    _curRightBottomIndex = last;
    int32_t keepFrom = 0, keepTo = 0;
    SortInstanceList(keepFrom, keepTo);
    BindInstances(keepFrom, keepTo);
  }

  // Finds the run of rows still inside the window and moves it to where binding would put its
  // data; [keepFrom, keepTo) is left as it stands.
  void SortInstanceList(int32_t& keepFrom, int32_t& keepTo) {
    keepFrom = keepTo = 0;
    const int32_t C = CrossCount();
    if (C <= 0) return;
    const int32_t S = static_cast<int32_t>(_itemIndexTable.size());
    const int32_t L = Lines();
    const int64_t top = _curLeftTopIndex;
    const int64_t lo = std::max<int64_t>(top - L, 0);
    const int64_t hi = static_cast<int64_t>(_curRightBottomIndex) + L;
    const int32_t instanceLines = _viewTotalItemCount / C;
    int32_t p = -1;
    int64_t v = 0;
    for (int32_t k = 0; k < instanceLines; ++k) {
      if (k * C >= S) break;
      v = _itemIndexTable[static_cast<size_t>(k * C)];
      if (v >= lo && v <= hi) {
        p = k * C;
        break;
      }
    }
    if (p < 0) return;
    int32_t n = 0;
    while (p + n < S && _itemIndexTable[static_cast<size_t>(p + n)] != -1) ++n;
    const int64_t q64 = v - top + L;  // where binding would put data index v; at least 0
    if (q64 > S) return;
    const int32_t q = static_cast<int32_t>(q64);
    if (q > p) {
      n -= std::max(0, p + q + n - S - 1);
      n = std::min(n, S + p - q);
    }
    // The moved run must fit behind q once it is taken out.
    n = std::min(n, S - q);
    if (n <= 0) return;
    if (q != p) MoveInstance(p, q, n);
    keepFrom = q;
    keepTo = q + n;
  }

  // Moves n entries of both lists from position p to position q, through the scratch lists.
  void MoveInstance(int32_t p, int32_t q, int32_t n) {
    const int32_t S = static_cast<int32_t>(_itemIndexTable.size());
    const int32_t end = std::min(p + n - 1, S - 1) + 1;
    _tempTableList.clear();
    _tempInstanceList.clear();
    _tempTableList.insert(_tempTableList.end(), _itemIndexTable.begin() + p,
                          _itemIndexTable.begin() + end);
    _itemIndexTable.erase(_itemIndexTable.begin() + p, _itemIndexTable.begin() + p + n);
    _itemIndexTable.insert(_itemIndexTable.begin() + q, _tempTableList.begin(),
                           _tempTableList.end());
    // The instance list moves the same way; it is shorter only when a row came out without T.
    const int32_t rows = static_cast<int32_t>(_instanceList.size());
    if (p + n <= rows && q + n <= rows) {
      _tempInstanceList.insert(_tempInstanceList.end(), _instanceList.begin() + p,
                               _instanceList.begin() + p + n);
      _instanceList.erase(_instanceList.begin() + p, _instanceList.begin() + p + n);
      _instanceList.insert(_instanceList.begin() + q, _tempInstanceList.begin(),
                           _tempInstanceList.end());
    }
    _tempTableList.clear();
    _tempInstanceList.clear();
  }

  // Binds every instance position outside [keepFrom, keepTo).
  void BindInstances(int32_t keepFrom, int32_t keepTo) {
    const int32_t C = CrossCount();
    if (C <= 0) return;
    const int32_t L = Lines();
    const int64_t top = _curLeftTopIndex;
    const int64_t t = top % L;
    const int32_t S = static_cast<int32_t>(std::min(_itemIndexTable.size(), _instanceList.size()));
    for (int32_t p = 0; p < S; ++p) {
      if (p >= keepFrom && p < keepTo) continue;
      T* row = _instanceList[static_cast<size_t>(p)].get();
      if (!row) continue;
      const int32_t slot = p % C;
      const int64_t d = static_cast<int64_t>(p / C) * L + slot + top - L;
      if (slot > L - t || d < 0 || d >= _itemCount) {
        _itemIndexTable[static_cast<size_t>(p)] = -1;
        row->object().set_active(false);
        continue;
      }
      const int32_t index = static_cast<int32_t>(d);
      _itemIndexTable[static_cast<size_t>(p)] = index;
      row->object().set_active(true);
      const engine::ui::Vec2 at{GetItemPosX(index), GetItemPosY(index)};
      engine::ui::rect_of(row->object()).set_local_position(at);
      row->object().transform().set_local_position({at.x, at.y, 0});
      if (eventItemUpdate) eventItemUpdate(index, row);
    }
  }

  // The full refresh: the window from the scroll view's current position, every row re-bound.
  void RefreshItemList() {
    _curLeftTopIndex = _curRightBottomIndex = 0;
    engine::ui::ScrollRect* view = scrollRect.get();
    if (!view) return;
    view->stop_movement();
    FindItemIndex(view->normalized_position(), _curLeftTopIndex, _curRightBottomIndex);
    BindInstances(0, 0);
  }
};
