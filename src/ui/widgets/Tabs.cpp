// The tab row and the cycling tab.
#include "battle/presentation/AudioManager.h"
#include "engine/core/scene_object.h"
#include "ui/widgets/SingleTab.h"
#include "ui/widgets/TabGroup.h"
#include "ui/windows/GuiManager.h"

void TabButton::OnChange(bool selected) {
  // Null entries in either list are skipped.
  for (const engine::Ref<engine::SceneObject>& o : m_enableObjects) {
    if (engine::SceneObject* obj = o.get()) obj->set_active(selected);
  }
  for (const engine::Ref<engine::SceneObject>& o : m_disableObjects) {
    if (engine::SceneObject* obj = o.get()) obj->set_active(!selected);
  }
}

void TabButton::on_pointer_click(engine::ui::Vec2) {
  if (TabGroup* group = m_tabGroup.get()) group->OnChange(m_tabIndex);
}

// A button that already has a group keeps it.
void TabGroup::on_enable() {
  for (const engine::Ref<TabButton>& b : m_tabButtons) {
    if (TabButton* button = b.get()) button->SetTabGroup(this);
  }
}

// The selected tab is found by its place in the vector, while a click reports m_tabIndex, so the
// two must agree. A position outside the row deselects every tab.
void TabGroup::InitGroup(int32_t position) {
  for (size_t k = 0; k < m_tabButtons.size(); ++k) {
    if (TabButton* button = m_tabButtons[k].get())
      button->OnChange(static_cast<int32_t>(k) == position);
  }
}

void TabGroup::OnChange(int32_t position) {
  // The tabs switch first, so a handler already sees the new selection.
  InitGroup(position);
  m_callBacks.raise(position);
}

void SingleTab::InitTab(int32_t index, Callback callback) {
  // Stored first, so the update below reports the start index to the new callback.
  m_callBack = std::move(callback);
  UpdateTab(index, false);
}

void SingleTab::UpdateTab(int32_t index, bool toast) {
  if (m_tabs.empty()) return;
  m_currentIndex = index;
  for (size_t k = 0; k < m_tabs.size(); ++k) {
    if (engine::SceneObject* view = m_tabs[k].go.get())
      view->set_active(static_cast<int32_t>(k) == index);
  }
  // An index without a tab hides all views and shows no toast, but is still reported to the
  // callback.
  if (toast && index >= 0 && static_cast<size_t>(index) < m_tabs.size() &&
      !m_tabs[static_cast<size_t>(index)].toastMessage.empty()) {
    GuiManager::Instance()->ShowToastMessage(m_tabs[static_cast<size_t>(index)].toastMessage, 1.0f);
  }
  if (m_callBack) m_callBack(index);
}

// The change to view 0 still reports to the callback being dropped.
void SingleTab::Clear() {
  UpdateTab(0, false);
  m_callBack = nullptr;
}

void SingleTab::OnClick() {
  // Also keeps the remainder below from dividing by zero.
  if (m_tabs.empty()) return;
  if (m_onClickSound != ButtonSound::None) {
    AudioManager::Instance()->Play(AssetBundleType::Sfx_UI, TrackPlayType::SFX, m_onClickSound,
                                   false, false, 1.0f);
  }
  // Wraps after the last tab: with 3 tabs, index 2 goes to (2 + 1) % 3 = 0.
  UpdateTab((m_currentIndex + 1) % static_cast<int32_t>(m_tabs.size()), true);
}
