/*
 * Fills the chat window's channel list and the popup that moves the player between language
 * channels. Both lists are filled on demand: a handler is bound to eventItemUpdate, TryListUpdate
 * sets the number of rows, and the handler fills a row from its index. Tapping a channel row only
 * raises OnChangeChannelEvent with that row's channel, while tapping a language row sends the move
 * over the chat connection and hides the popup. The popup's numbers arrive through the
 * Send_AccountLanguage callback, so its list stays empty until the answer comes.
 */
#include "screens/chat/ChatChannelParent.h"

#include <optional>
#include <vector>

#include "account/AccountManager.h"
#include "content/chat/ChatServerManager.h"
#include "content/guild/GuildManager.h"
#include "core/Localize.h"
#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DefineSpriteAtlas.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

namespace {

constexpr const char* kGlobalTitleKey = "ui_localize_chat_tap_title_global";
constexpr const char* kLangTitleKey = "ui_localize_chat_tap_title_lang";

// The language's localized name, "ui_localize_" and the language option's name.
std::string LanguageName() {
  // The key is built from the enum value's name, so renaming a language value also changes which
  // text is looked up.
  return Localize::TextOrKey("ui_localize_" +
                             engine::enum_name(DataStorage::Option_Game::LanguageType()));
}

void SetSquare(const engine::Ref<AtlasImage>& image, bool current) {
  if (AtlasImage* i = image.get())
    i->SetAtlas(AtlasType::UIRESDEFAULT, DefineSpriteAtlas::DEFAULTSQUARE[current ? 1 : 0]);
}

void SetText(const engine::Ref<LocalizeString>& label, std::string text) {
  if (LocalizeString* l = label.get()) l->SetCustomText(std::move(text));
}

ChatServerLogger* ChatLogger() { return ChatServerManager::Logger(); }

}  // namespace

namespace ChatScreens {

std::string ChannelDisplayName(const ChatSystem::ChannelInfo* info) {
  if (!info) return "";
  // The partner's nickname, the guild's name and the server's room names are escaped: the title
  // and the channel rows are rich labels.
  if (info->IsWhisper()) return RichText::Escape(info->channelname);
  // Private channels have to be gone by now: a nickname that contains one of the room names would
  // match the substring searches below and be titled as that room.
  const std::string& name = info->channelname;
  if (name.find(ChatSystem::kAreaRoom) != std::string::npos)
    return Localize::TextOrKey(kGlobalTitleKey);
  if (name.find(ChatSystem::kLangRoom) != std::string::npos) {
    const std::vector<std::string> parts = engine::split(name, '.');
    std::string number;
    // A third part of "4" is shown as 5, and 2147483647 as 2147483648; with fewer than three parts
    // the number stays empty.
    if (parts.size() >= 3) {
      // Shown from 1; counted in 64 bits so the highest 32-bit channel number still has a next.
      const std::optional<int32_t> n = engine::parse_int32(parts[2]);
      number = n ? std::to_string(int64_t{*n} + 1) : RichText::Escape(parts[2]);
    }
    return Localize::TextOrKey(kLangTitleKey, {LanguageName(), number});
  }
  if (name.find(ChatSystem::kGuildRoom) != std::string::npos) {
    // The account's guild name wins; the guild manager's is used only while the account has none.
    const std::string own = AccountManager::Instance()->GuildName();
    return RichText::Escape(own.empty() ? GuildManager::Instance()->GetGuildName() : own);
  }
  return RichText::Escape(name);
}

std::string MessageTimeText(engine::DateTime time) {
  const auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  const int hour = time.hour();
  // Hours 0 and 12 both leave remainder 0 and must read 12: 00:05 gives "AM 12 05", 12:05 gives
  // "PM 12 05" and 13:05 gives "PM 01 05".
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  return std::to_string(time.year()) + " " + two(time.month()) + " " + two(time.day()) + " " +
         (hour < 12 ? "AM" : "PM") + " " + two(hour12) + " " + two(time.minute()) + " " +
         two(time.second());
}

std::string UnreadText(int32_t count) { return count >= 100 ? "+99" : std::to_string(count); }

}  // namespace ChatScreens

// ---- A channel row ----

void ChatChannelEntity::InitializeEntity(Shared<ChatSystem::ChannelInfo> info) {
  channelInfo = std::move(info);
  const ChatSystem::ChannelInfo* ch = channelInfo.get();
  if (!ch) return;
  ChatServerLogger* logger = ChatLogger();
  const ChatSystem::ChannelInfo* current = logger ? logger->GetCurrentChannel().get() : nullptr;
  // Channels are compared by uniquekey, not by pointer, so two objects for the same channel still
  // match. Without a logger no row is marked as current.
  SetSquare(m_Background, current && current->uniquekey == ch->uniquekey);
  SetText(m_ChannelName, ChatScreens::ChannelDisplayName(ch));

  // Both texts start empty and are written in every case, so a row filled again for a channel
  // without messages does not keep the previous channel's last line.
  std::string last, lastTime;
  if (logger) {
    const ChatServerLogger::LogList& log = logger->GetChatLogs(*ch);
    if (!log.empty() && log.back() && log.back()->message) {
      const auto& msg = *log.back()->message;
      last = RichText::Escape(msg.nickname) + " : " + RichText::Escape(msg.msg);
      lastTime = ChatScreens::MessageTimeText(msg.time);
    }
  }
  SetText(m_LastedMsg, last);
  SetText(m_LastedTime, lastTime);

  const bool guild = ch->channelname.find(ChatSystem::kGuildRoom) != std::string::npos;
  if (GuildEmblemSlot* emblem = m_GuildEmblemSlot.get()) {
    // The emblem and the kind icon exclude each other: a guild channel shows the emblem, any other
    // channel the icon.
    emblem->object().set_active(guild);
    if (guild) emblem->InitEmblem(GuildManager::Instance()->GetGuildEmblemIndex(), 0, 1);
  }
  if (AtlasImage* icon = m_Icon.get()) {
    icon->SetActive(!guild);
    if (!guild) {
      const char* sprite = nullptr;
      if (ch->channelname.find(ChatSystem::kAreaRoom) != std::string::npos)
        sprite = "Icon_Chat_Global1";
      else if (ch->channelname.find(ChatSystem::kLangRoom) != std::string::npos)
        sprite = "Icon_Chat_Country1";
      else if (ch->IsWhisper())
        sprite = "Icon_Chat_Whisper1";
      if (sprite) icon->SetAtlas(AtlasType::UIICON, sprite);
    }
  }

  // The stored count is treated as the number of unread messages. At 0 the dot is hidden, though
  // the count text is still written.
  const int32_t unread = DataStorage::DATA_CHATTING::GetReadInChattingCount(ch->uniquekey);
  if (engine::SceneObject* dot = m_RedDot.get()) dot->set_active(unread > 0);
  SetText(m_NonReadCount, ChatScreens::UnreadText(unread));
}

void ChatChannelEntity::OnClick_Button() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  OnChangeChannelEvent.raise(channelInfo);
}

// ---- The channel list ----

void ChatChannelParent::on_enable() {
  // Enabling empties the list, so InitializeScroll has to run after the object becomes active;
  // rows listed earlier would be dropped here.
  if (ScrollContent_ChatChannelEntity* list = m_ScrollContent.get()) list->TryListUpdate(0);
}

void ChatChannelParent::InitializeScroll() {
  ScrollContent_ChatChannelEntity* list = m_ScrollContent.get();
  if (!list) return;
  // The handler is bound before the count is set, so that rows brought up by the update can be
  // filled. It is stored in the list, so it goes through a Ref it can test instead of a bare this.
  list->eventItemUpdate = [self = engine::Ref<ChatChannelParent>(this)](int32_t index,
                                                                        ChatChannelEntity* row) {
    if (ChatChannelParent* p = self.get()) p->HandlerScrollContent(index, row);
  };
  ChatServerLogger* logger = ChatLogger();
  list->TryListUpdate(logger ? static_cast<int32_t>(logger->GetInfoList().size()) : 0);
  list->SelectedItemIndex(0);
}

void ChatChannelParent::HandlerScrollContent(int32_t index, ChatChannelEntity* entity) {
  ChatServerLogger* logger = ChatLogger();
  if (!logger || !entity) return;
  // The channels are fetched again for each row, so the index is checked against the present list,
  // which may be shorter than when the count was set.
  const auto channels = logger->GetInfoList();
  if (index < 0 || index >= static_cast<int32_t>(channels.size())) return;
  entity->InitializeEntity(channels[static_cast<size_t>(index)]);
}

void ChatChannelParent::OnClick_Exit() { object().set_active(false); }

void ChatChannelParent::OnClick_ChangeLangChannel() {
  auto* popup =
      GuiManager::Instance()->Show<ChatChangeChannelPopup>(GuiManager::ELayerType::Front, true);
  if (popup) popup->InitializePopup();
}

// ---- The language channel popup ----

void ChatChangeChannelEntity::InitializeEntity(const std::string& strTitle, int32_t nCurChannel,
                                               int32_t nIndex) {
  nCurChannelIdx = nCurChannel;
  nIdx = nIndex;
  SetText(m_Title, strTitle);
  SetSquare(m_Background, nCurChannel == nIndex);
}

void ChatChangeChannelEntity::OnClick_Button() {
  // A tap on the channel the player is already in does nothing: no sound, no request, and the
  // popup stays open.
  if (nCurChannelIdx == nIdx) return;
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // The index sent counts from 0, unlike the number in the row's title. Without a connection
  // nothing is sent, and the popup still closes.
  if (auto* chat = ChatServerManager::Connection()) chat->MoveLangChannel(nIdx);
  GuiManager::Instance()->Hide<ChatChangeChannelPopup>();
}

void ChatChangeChannelPopup::Release() {
  nChannelIdx = 0;
  nMaxChannelIdx = 0;
  if (ScrollContent_ChatChangeChannelEntity* list = m_ScrollContent.get()) list->TryListUpdate(0);
}

void ChatChangeChannelPopup::InitializePopup() {
  // Clears the numbers and rows of an earlier opening, which would otherwise stay on show until
  // the new answer arrives.
  Release();
  AccountManager::Instance()->Send_AccountLanguage(
      [self = engine::Ref<ChatChangeChannelPopup>(this)](int32_t channel, int32_t maxchannel) {
        if (ChatChangeChannelPopup* p = self.get()) p->Initialize(channel, maxchannel);
      });
}

void ChatChangeChannelPopup::Initialize(int32_t nChannelIndex, int32_t nMaxChannelIndex) {
  nChannelIdx = nChannelIndex;
  nMaxChannelIdx = nMaxChannelIndex;
  InitializeScroll();
}

void ChatChangeChannelPopup::InitializeScroll() {
  ScrollContent_ChatChangeChannelEntity* list = m_ScrollContent.get();
  if (!list) return;
  list->eventItemUpdate = [self = engine::Ref<ChatChangeChannelPopup>(this)](
                              int32_t index, ChatChangeChannelEntity* row) {
    if (ChatChangeChannelPopup* p = self.get()) p->HandlerScrollContent(index, row);
  };
  // A negative maximum counts as no channels.
  list->TryListUpdate(nMaxChannelIdx > 0 ? nMaxChannelIdx : 0);
}

void ChatChangeChannelPopup::HandlerScrollContent(int32_t index, ChatChangeChannelEntity* ent) {
  if (!ent) return;
  // Titles count from 1 as in ChannelDisplayName, while nChannelIdx and index count from 0: index
  // 0 is titled 1 and is marked current when nChannelIdx is 0.
  const std::string title =
      Localize::TextOrKey(kLangTitleKey, {LanguageName(), std::to_string(index + 1)});
  ent->InitializeEntity(title, nChannelIdx, index);
}
