#pragma once
// The chat window's channel list: one row per known channel in channel order (its name, kind icon
// or guild emblem, newest message with its time, unread count); a tap on a row switches the
// window to that channel. From the list the player opens the language channel popup, which asks
// the game server how many language channels there are and which one the player is in, and moves
// the player to another one through the chat hub.

#include <cstdint>
#include <memory>
#include <string>

#include "content/chat/ChatSystem.h"
#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class GuildEmblemSlot;

namespace ChatScreens {

// A channel's display name, which the window's title shows too: none gives the empty text, a
// private channel its partner's nickname, then the kinds by their names: the global room's
// title, the language room's (the language's name and the channel number: the name's third
// "."-part plus 1 when it is a number, as it stands otherwise, nothing without a third part), the
// guild's name; any other room its name.
std::string ChannelDisplayName(const ChatSystem::ChannelInfo* info);
// "yyyy MM dd tt hh mm ss": the AM or PM designator and the 12-hour hour.
std::string MessageTimeText(engine::DateTime time);
// The unread count as a row shows it: the number below 100, "+99" from 100 on.
std::string UnreadText(int32_t count);

}  // namespace ChatScreens

class ChatChannelEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_ChannelName, m_LastedMsg, m_LastedTime;
  engine::Ref<AtlasImage> m_Icon;
  engine::Ref<GuildEmblemSlot> m_GuildEmblemSlot;
  engine::Ref<AtlasImage> m_Background;
  engine::Ref<engine::SceneObject> m_RedDot;
  engine::Ref<LocalizeString> m_NonReadCount;
  Shared<ChatSystem::ChannelInfo> channelInfo;

  // Raised with the row's channel when a row is tapped; the chat window listens while shown.
  static inline engine::Signal<Shared<ChatSystem::ChannelInfo>> OnChangeChannelEvent;

  void InitializeEntity(Shared<ChatSystem::ChannelInfo> info);
  void OnClick_Button();
};

class ScrollContent_ChatChannelEntity : public ScrollContent<ChatChannelEntity> {};

class ChatChannelParent : public engine::Component {
 public:
  engine::Ref<ScrollContent_ChatChannelEntity> m_ScrollContent;

  // Binds the row fill, lists the chat state's channels afresh and scrolls to the first.
  void InitializeScroll();
  void InitializeParent() { InitializeScroll(); }
  void HandlerScrollContent(int32_t index, ChatChannelEntity* entity);
  void OnClick_Exit();
  void OnClick_ChangeLangChannel();

 protected:
  void on_enable() override;
};

class ChatChangeChannelEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<AtlasImage> m_Background;
  int32_t nCurChannelIdx = 0;
  int32_t nIdx = 0;

  void InitializeEntity(const std::string& strTitle, int32_t nCurChannel, int32_t nIndex);
  // Another row than the current one: sends the move and closes the popup.
  void OnClick_Button();
};

class ScrollContent_ChatChangeChannelEntity : public ScrollContent<ChatChangeChannelEntity> {};

class ChatChangeChannelPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_ChatChangeChannelEntity> m_ScrollContent;
  int32_t nChannelIdx = 0;
  int32_t nMaxChannelIdx = 0;

  // Empties the list and asks the game server for the language channels (Account/Language).
  void InitializePopup();
  void Initialize(int32_t nChannelIndex, int32_t nMaxChannelIndex);
  void InitializeScroll();
  void HandlerScrollContent(int32_t index, ChatChangeChannelEntity* ent);
  void Release();
};
