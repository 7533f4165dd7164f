#pragma once
// The stacked list, for rows of differing heights (the chat's lists): one pooled row per data
// element, taken from the object pool named after the row template, stacked from the top by each
// row's current height in every late update, so that a row whose height changes after its text
// is set pushes the rows below it down. It sits on the scroll view's own object and drives only
// the vertical axis; a horizontal list only makes and pools its rows.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/AssetBundleType.h"
#include "core/ResourceManager.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"

enum class NewScrollType : int32_t { Horizontal = 0, Veratical = 1 };

template <class T>
class NewScrollRect : public engine::Component {
 public:
  // Set on the screen's template.
  engine::Ref<engine::ui::ScrollRect> scrollRect;  // found on the list's own object when unset
  AssetBundleType m_eBundleType = AssetBundleType::Prefab_UI_Common;
  NewScrollType m_eScrollType = NewScrollType::Veratical;
  std::string m_Template;  // the row template's name, which names the pool
  int32_t m_nPoolSize = 5;
  float offsetTop = 0.0f;
  float offsetBottom = 0.0f;  // after every row, and once more at the end of the content

  int32_t nItemCount = 0;
  bool bIsInitPool = false;
  std::vector<engine::Ref<T>> liItems;  // in data order: row k shows element k
  std::vector<engine::Ref<engine::ui::RectTransform>> liItemsRect;
  // Raised once when a row is made for a data index: the only moment the screen fills it.
  engine::Signal<int32_t, T*> OnUpdateItemEvent;

  int32_t ItemCount() const { return nItemCount; }
  // Sets the count, sets up the pool once and rebuilds every row.
  void ItemCount(int32_t value) {
    nItemCount = value;
    InitPool();
    RebuildItems();
  }
  int32_t AddItemCount() const { return nItemCount; }
  // Appends rows for the indices from the current count to value − 1; nothing for a count not
  // above the current one. No row is rebuilt.
  void AddItemCount(int32_t value) {
    if (value <= nItemCount) return;
    const int32_t from = nItemCount;
    nItemCount = value;
    for (int32_t k = from; k < value; ++k) CreateItem(k);
  }
  void InitializeScroll() {
    InitPool();
    RebuildItems();
  }

  // Content height from the rows' current heights (vertical lists only).
  void RefreshContentSize() {
    if (!IsVertical()) return;
    float height = offsetTop;
    for (const auto& r : liItemsRect) {
      if (const engine::ui::RectTransform* rt = r.get()) height += rt->rect().height + offsetBottom;
    }
    SetContentHeight(height + offsetBottom);
  }
  void AddContentSize(float value) {
    if (!IsVertical()) return;
    if (engine::ui::RectTransform* c = GetContent())
      SetContentHeight(c->rect().height + value + offsetBottom);
  }
  void ClearContentSize() {
    if (IsVertical()) SetContentHeight(offsetTop);
  }

  // Scrolls so that row index starts at the top of the view, as far as the content allows.
  void SelectItemScroll(int32_t index) {
    StopMovement();
    if (!IsVertical()) return;
    engine::ui::RectTransform* content = GetContent();
    engine::ui::RectTransform* viewport = GetViewport();
    if (!content || !viewport || index < 0 || index >= static_cast<int32_t>(liItemsRect.size()))
      return;
    const float contentHeight = content->rect().height, viewHeight = viewport->rect().height;
    if (contentHeight < viewHeight) {
      content->anchored_position.y = 0.0f;
      return;
    }
    const engine::ui::RectTransform* row = liItemsRect[static_cast<size_t>(index)].get();
    const float rowY = row ? row->anchored_position.y : 0.0f;
    content->anchored_position.y = std::min(contentHeight - viewHeight, -rowY);
  }
  void FirstItemScroll() { SelectItemScroll(0); }
  void LastItemScroll() {
    StopMovement();
    engine::ui::ScrollRect* view = scrollRect.get();
    if (!view) return;
    if (IsVertical())
      view->set_vertical_normalized_position(0.0f);
    else
      view->set_horizontal_normalized_position(0.0f);
  }
  // Whether row index is in view or at most one row height below it.
  bool UseRangeInItem(int32_t index) const {
    if (!IsVertical() || index < 0 || index >= static_cast<int32_t>(liItems.size()) ||
        index >= static_cast<int32_t>(liItemsRect.size())) {
      return false;
    }
    const engine::ui::RectTransform* content = GetContent();
    const engine::ui::RectTransform* viewport = GetViewport();
    const engine::ui::RectTransform* row = liItemsRect[static_cast<size_t>(index)].get();
    if (!content || !viewport || !row) return false;
    const float c = content->anchored_position.y, v = viewport->rect().height;
    const float r = row->anchored_position.y, h = row->rect().height;
    return c <= h - r && c + v >= -r - h;
  }
  void StopMovement() {
    if (engine::ui::ScrollRect* view = scrollRect.get()) view->stop_movement();
  }

  T* GetInstance(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(liItems.size())) return nullptr;
    return liItems[static_cast<size_t>(index)].get();
  }
  const std::vector<engine::Ref<T>>& GetInstanceList() const { return liItems; }
  engine::ui::RectTransform* GetContent() const {
    engine::ui::ScrollRect* view = scrollRect.get();
    return view ? view->content.get() : nullptr;
  }
  engine::ui::RectTransform* GetViewport() const {
    engine::ui::ScrollRect* view = scrollRect.get();
    return view ? view->view_rect() : nullptr;
  }
  // A row from the pool, activated; the pool is made empty (growing by one) when a row is asked
  // for before any count set it up.
  T* GetPoolObject() {
    return ResourceManager::Instance()->template GetObjectFromPool<T>(m_eBundleType, m_Template,
                                                                      true, 0);
  }
  void ReturnPoolObject(engine::SceneObject* obj) {
    ResourceManager::Instance()->ReturnObjectToPool(obj);
  }

  float HorizontalNormalizedPosition() const {
    engine::ui::ScrollRect* view = scrollRect.get();
    return view ? view->horizontal_normalized_position() : 0.0f;
  }
  void HorizontalNormalizedPosition(float v) {
    if (engine::ui::ScrollRect* view = scrollRect.get())
      view->set_horizontal_normalized_position(v);
  }
  float VerticalNormalizedPosition() const {
    engine::ui::ScrollRect* view = scrollRect.get();
    return view ? view->vertical_normalized_position() : 0.0f;
  }
  void VerticalNormalizedPosition(float v) {
    if (engine::ui::ScrollRect* view = scrollRect.get()) view->set_vertical_normalized_position(v);
  }

 protected:
  void on_create() override {
    if (!scrollRect) scrollRect = object().template get_component<engine::ui::ScrollRect>();
  }
  // The list listens to the scroll view while shown. Hiding removes only its own listener: the
  // view's other listeners (another component's) stay.
  void on_enable() override {
    if (engine::ui::ScrollRect* view = scrollRect.get()) {
      view->on_value_changed.add(this, &NewScrollRect::HandleValueChanged);
    }
  }
  void on_disable() override {
    if (engine::ui::ScrollRect* view = scrollRect.get()) {
      view->on_value_changed.remove(this, &NewScrollRect::HandleValueChanged);
    }
  }
  // After every per-frame update: row k stands at −(offsetTop + offsetBottom + Σ_{j<k}
  // (height_j + offsetBottom)).
  void on_late_update() override {
    if (!IsVertical()) return;
    float running = -offsetTop;
    for (const auto& r : liItemsRect) {
      engine::ui::RectTransform* rt = r.get();
      if (!rt) continue;
      const float height = rt->rect().height;
      running -= height + offsetBottom;
      rt->anchored_position = {0.0f, running + height};
    }
  }

 private:
  void HandleValueChanged(engine::ui::Vec2) {}

  bool IsVertical() const { return m_eScrollType == NewScrollType::Veratical; }

  void SetContentHeight(float height) {
    engine::ui::RectTransform* c = GetContent();
    if (!c) return;
    c->size_delta.y = height - (c->rect().height - c->size_delta.y);
  }

  void InitPool() {
    if (bIsInitPool) return;
    bIsInitPool = true;
    ResourceManager::Instance()->InitPool(m_eBundleType, m_Template, m_nPoolSize,
                                          SG::PoolInflationType::DOUBLE);
  }

  void RebuildItems() {
    ClearContentSize();
    for (const auto& row : liItems) {
      if (T* r = row.get()) ReturnPoolObject(&r->object());
    }
    liItems.clear();
    liItemsRect.clear();
    for (int32_t k = 0; k < nItemCount; ++k) CreateItem(k);
  }

  void CreateItem(int32_t index) {
    T* row = GetPoolObject();
    if (!row) return;
    engine::ui::RectTransform& rt = engine::ui::rect_of(row->object());
    liItems.push_back(row);
    liItemsRect.push_back(&rt);
    if (engine::ui::RectTransform* content = GetContent())
      row->object().set_parent(&content->object(), false);
    engine::Transform& t = row->object().transform();
    t.set_local_position({0, 0, 0});
    t.set_local_rotation(engine::Quat{});
    t.set_local_scale({1, 1, 1});
    OnUpdateItemEvent.raise(index, row);
  }
};
