/*
 * Shows a list of boss records that the caller has already fetched. InitPopup binds the row
 * callback, stores the list and then sizes the scroll list, which asks back through
 * HandleScrollContent for each row. m_historyList is never null after that, so the other methods
 * use it unchecked.
 */
#include "screens/events/EventBossRecordPopup.h"

#include <utility>

#include "engine/assets/templates.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace D = ZKShare::Define;

void EventBossRecordPopup::InitPopup(SharedList<Shared<D::SGuildBossHistory>> historyList,
                                     int32_t bossIndex) {
  // The callback has to be in place before SetScrollContent, or the rows would be laid out without
  // data.
  BindEvnet();
  // A null argument is replaced here once, which is what lets SetScrollContent and
  // HandleScrollContent dereference the list freely.
  m_historyList =
      historyList ? std::move(historyList) : MakeSharedList<Shared<D::SGuildBossHistory>>();
  m_bossIndex = bossIndex;
  SetScrollContent();
}

void EventBossRecordPopup::BindEvnet() {
  RemoveEvent();
  if (auto* list = m_scrollContent.get()) {
    list->eventItemUpdate = [this](int32_t index, GuildBossRecordEntity* row) {
      HandleScrollContent(index, row);
    };
  }
}

void EventBossRecordPopup::RemoveEvent() {
  if (auto* list = m_scrollContent.get()) list->eventItemUpdate = nullptr;
}

void EventBossRecordPopup::SetScrollContent() {
  const auto count = static_cast<int32_t>(m_historyList->size());
  if (ScrollContent_GuildBossRecordEntity* list = m_scrollContent.get()) {
    // The list is reset before it gets the new count, so a reopened popup starts afresh.
    list->Reset();
    list->TryListUpdate(count);
    list->SelectedItemIndex(0);
  }
  if (engine::SceneObject* empty = m_emptyText.get()) empty->set_active(count == 0);
}

void EventBossRecordPopup::HandleScrollContent(int32_t index, GuildBossRecordEntity* row) {
  if (!row || index < 0 || static_cast<size_t>(index) >= m_historyList->size()) return;
  // A null record inside the list is skipped and its row is not filled.
  if (const auto& history = (*m_historyList)[static_cast<size_t>(index)])
    row->InitEntityByEventBoss(*history, m_bossIndex);
}

void EventBossRecordPopup::OnExit() {
  GuiBase::OnExit();
  RemoveEvent();
}

namespace {

void BuildRecordPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<EventBossRecordPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {960, 1300});
  PopupTemplates::Label(*frame, "Title", {0, 590}, {700, 80})
      ->SetLocaleKey("ui_localize_guild_boss_record");
  // The rows use the template name kRow of the guild boss records; RegisterRecordRow in Register
  // provides for it.
  popup->m_scrollContent = PopupTemplates::ScrollList<ScrollContent_GuildBossRecordEntity>(
      *frame, "Records", {0, -40}, {880, 1100}, GuildBossRecordPopup::kRow, 1);
  LocalizeString* empty = PopupTemplates::Label(*frame, "Empty", {0, 0}, {700, 80});
  empty->SetLocaleKey("ui_localize_no_record");
  popup->m_emptyText = &empty->object();
  PopupTemplates::ButtonWithLabel(*frame, "Close", {420, 590}, popup,
                                  &EventBossRecordPopup::OnExit);
}

}  // namespace

void EventBossRecordPopup::Register() {
  GuildBossPopups::RegisterRecordRow();
  engine::TemplateRegistry::add("UI/Popup/EventBossRecordPopup", BuildRecordPopup);
  GuiManager::RegisterWindow<EventBossRecordPopup>();
}
