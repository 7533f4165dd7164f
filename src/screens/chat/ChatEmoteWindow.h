#pragma once
// The chat window's emote picker: one row per emote of the emote table, in table order; a tap
// sends the emote's chat text through the window's callback.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/ScrollContent.h"

namespace TableData {
struct TableData_Emoticon;
}

class ChatEmoteEntity : public engine::Component {
 public:
  engine::Ref<AtlasImage> m_ImoteIcon;
  const TableData::TableData_Emoticon* imoteData = nullptr;
  std::function<void(const std::string&)> OnClickCallback;

  // Shows the row's sprite from the chat-icon atlas.
  void InitializeEntity(const TableData::TableData_Emoticon* row,
                        std::function<void(const std::string&)> callback);
  void OnClick();
};

class ScrollContent_ChatEmoteEntity : public ScrollContent<ChatEmoteEntity> {};

class ChatEmoteWindow : public engine::Component {
 public:
  engine::Ref<ScrollContent_ChatEmoteEntity> m_ScrollContent;
  std::function<void(const std::string&)> OnChatCallback;

  // Shows the picker with every emote, the first selected, calling back with the chosen text.
  void InitializeWindow(std::function<void(const std::string&)> callback);
  void OpenCloseWindow();
  void HandlerScrollContent(int32_t index, ChatEmoteEntity* entity);

 protected:
  void on_enable() override;
  void on_disable() override;
};
