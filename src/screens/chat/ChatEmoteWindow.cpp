/*
 * Shows the emote table as a list of icons and hands the chat text of a tapped emote to whoever
 * opened the window. A tap runs from the row through the lambda made in HandlerScrollContent to
 * OnChatCallback. The row fill is bound only while the window is enabled, so InitializeWindow
 * activates the object before it sets the row count.
 */
#include "screens/chat/ChatEmoteWindow.h"

#include <utility>

#include "tables/registry/Arena.h"
#include "tables/rows/ResonanceVipTables.h"

void ChatEmoteEntity::InitializeEntity(const TableData::TableData_Emoticon* row,
                                       std::function<void(const std::string&)> callback) {
  // Kept as a bare pointer that the row does not own, so the table's entry has to outlive its use
  // here.
  imoteData = row;
  OnClickCallback = std::move(callback);
  if (AtlasImage* icon = m_ImoteIcon.get(); icon && row)
    icon->SetAtlas(AtlasType::UICHATICON, row->Image);
}

void ChatEmoteEntity::OnClick() {
  if (imoteData && OnClickCallback) OnClickCallback(imoteData->Chat);
}

void ChatEmoteWindow::InitializeWindow(std::function<void(const std::string&)> callback) {
  OnChatCallback = std::move(callback);
  object().set_active(true);
  if (ScrollContent_ChatEmoteEntity* list = m_ScrollContent.get()) {
    list->TryListUpdate(static_cast<int32_t>(TableManager::Emoticon::FindAll().size()));
    list->SelectedItemIndex(0);
  }
}

// Only ever closes; opening goes through InitializeWindow.
void ChatEmoteWindow::OpenCloseWindow() { object().set_active(false); }

void ChatEmoteWindow::on_enable() {
  if (ScrollContent_ChatEmoteEntity* list = m_ScrollContent.get()) {
    list->eventItemUpdate = [self = engine::Ref<ChatEmoteWindow>(this)](int32_t index,
                                                                        ChatEmoteEntity* row) {
      if (ChatEmoteWindow* w = self.get()) w->HandlerScrollContent(index, row);
    };
  }
}

void ChatEmoteWindow::on_disable() {
  if (ScrollContent_ChatEmoteEntity* list = m_ScrollContent.get()) list->eventItemUpdate = nullptr;
}

void ChatEmoteWindow::HandlerScrollContent(int32_t index, ChatEmoteEntity* entity) {
  const auto& rows = TableManager::Emoticon::FindAll();
  if (!entity || index < 0 || index >= static_cast<int32_t>(rows.size())) return;
  // OnChatCallback is read at the moment of the tap, so rows filled earlier follow a callback set
  // later.
  entity->InitializeEntity(rows[static_cast<size_t>(index)].get(),
                           [self = engine::Ref<ChatEmoteWindow>(this)](const std::string& chat) {
                             if (ChatEmoteWindow* w = self.get(); w && w->OnChatCallback)
                               w->OnChatCallback(chat);
                           });
}
