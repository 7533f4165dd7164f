#pragma once
// A row of tabs of which one is selected: each TabButton shows its enable objects while selected
// and its disable objects while not. A click on a button selects it and reports its position to
// the group's handlers; InitGroup selects a start tab without reporting it.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"

class TabGroup;

class TabButton : public engine::Component, public engine::ui::PointerClickHandler {
 public:
  // Set on the template; m_tabIndex must be the button's position in its group.
  int32_t m_tabIndex = 0;
  std::vector<engine::Ref<engine::SceneObject>> m_enableObjects;
  std::vector<engine::Ref<engine::SceneObject>> m_disableObjects;
  engine::Ref<TabGroup> m_tabGroup;

  // Sets the group only when the button has none.
  void SetTabGroup(TabGroup* group) {
    if (!m_tabGroup) m_tabGroup = group;
  }
  void OnChange(bool selected);
  void on_pointer_click(engine::ui::Vec2) override;
};

class TabGroup : public engine::Component {
 public:
  std::vector<engine::Ref<TabButton>> m_tabButtons;  // in position order, set on the template
  engine::Signal<int32_t> m_callBacks;

  // Selects the tab at the position, all others not; no callback.
  void InitGroup(int32_t position);
  // The same, then raises the callbacks with the position.
  void OnChange(int32_t position);

  template <class F>
  engine::Connection AddEvent(F&& handler) {
    return m_callBacks.add(std::forward<F>(handler));
  }
  template <class C, class M>
  void AddEvent(C* target, M method) {
    m_callBacks.add(target, method);
  }
  void RemoveEvent(engine::Connection c) { m_callBacks.remove(c); }
  template <class C, class M>
  void RemoveEvent(C* target, M method) {
    m_callBacks.remove(target, method);
  }
  void ClearEvent() { m_callBacks.clear(); }

 protected:
  void on_enable() override;
};
