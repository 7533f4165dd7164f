/*
 * Runs the chat screen: rows are filled from the current channel's log, and typed text or emotes
 * are sent to the chat connection. The list asks for a row through HandlerScrollItemUpdate,
 * SetMessage picks the bubble for the sender, and ChatParts measures it over two frame ends before
 * raising OnUpdateEvent, on which HandlerRefreshScroll resizes and scrolls the list. The current
 * channel lives in ChatServerLogger, so it must be set there before the title or list is
 * refreshed. ChannelInitalize has to succeed once, while logged in, before SendChatMessage lets
 * anything through.
 */
#include "screens/chat/ChatMainWindow.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "account/AccountManager.h"
#include "content/chat/ChatHooks.h"
#include "content/chat/ChatServerManager.h"
#include "core/TimeManager.h"
#include "core/Utils_Text.h"
#include "engine/base/strings.h"
#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "engine/ui/text_metrics.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/chat/ChatChannelParent.h"
#include "screens/chat/ChatEmoteWindow.h"
#include "tables/Hooks.h"
#include "tables/registry/Arena.h"
#include "tables/rows/ResonanceVipTables.h"
#include "ui/helpers/Helper_Account.h"
#include "ui/helpers/RichText.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace {

// The UTF-8 form of U+00A0 takes two bytes, so code that strips it must remove both at once.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// Does nothing while the GUI manager is quitting, since a send can fail late, when no toast can be
// shown any more.
void Toast(const std::string& key, std::vector<std::string> params = {}) {
  if (GuiManager::IsQuitting()) return;
  GuiManager::Instance()->ShowToastMessage(key, 1.0f, std::move(params));
}

// A failed send on the wire: the player learns there is no chat connection.
void ToastOnFailure(const Assets::Scripts::ChatComponent::HubTask& task) {
  if (!task) return;
  // The callback captures nothing from the window, so it can still run after the window has been
  // closed.
  task->on_done([](const engine::services::AsyncOp<engine::services::Done>& t) {
    if (!t.ok()) Toast(ChatMainWindow::kNotConnected);
  });
}

// Whether only spaces and no-break spaces are left.
bool IsBlank(std::string_view text) {
  // An empty text skips the loop and counts as blank.
  while (!text.empty()) {
    if (text.front() == ' ') {
      text.remove_prefix(1);
    } else if (text.starts_with(kNoBreakSpace)) {
      text.remove_prefix(kNoBreakSpace.size());
    } else {
      return false;
    }
  }
  return true;
}

// Works byte by byte, which is sound in UTF-8 because the byte of a plain space never occurs
// inside a longer character. Each space adds one byte, so "a b" grows from 3 bytes to 4 and the
// reserved size is only a lower bound.
std::string SpacesToNoBreak(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ')
      out += kNoBreakSpace;
    else
      out += c;
  }
  return out;
}

// Reverses the key that AddWispherChannel makes with std::to_string: "12345" gives 12345. A null
// channel or a key that is not a number gives 0.
int64_t PlayerIdOfKey(const Shared<ChatSystem::ChannelInfo>& channel) {
  if (!channel) return 0;
  return engine::parse_int64(channel->uniquekey).value_or(0);
}

void SetShown(const engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.get()) o->set_active(shown);
}

}  // namespace

// ---- A bubble ----

void ChatParts::Initialize(int32_t index, engine::ui::LayoutElement* element,
                           engine::ui::RectTransform* parent, float maxWidth,
                           Shared<ChatSystem::ChatLog> data) {
  message = std::move(data);
  nIndex = index;
  float iconWidth = 0;
  if (engine::ui::RectTransform* slot = m_slotParentTransform.get()) iconWidth = slot->rect().width;
  const float spacing = m_horizontalGroup ? m_horizontalGroup->spacing : 0.0f;
  // The width left for the bubble column. A 1000 wide row with a 120 wide slot and a spacing of 20
  // leaves 860.
  fMaxWidth = maxWidth - iconWidth - spacing;
  if (engine::ui::RectTransform* hidden = m_hidembTransform.get()) {
    // The difference between rect width and size_delta is the part that comes from the anchors.
    // Taking it off makes the real width come out as fMaxWidth however the object is anchored; the
    // text below is sized the same way.
    hidden->size_delta.x = fMaxWidth - (hidden->rect().width - hidden->size_delta.x);
    if (engine::ui::RectTransform* text = m_hidemsgTransform.get()) {
      // The hidden text is narrower than its box by the bubble padding, so 860 gives a wrapping
      // width of 826. This must be set before CoLayout measures the text.
      text->size_delta = {
          fMaxWidth - kBubblePadX - (text->rect().width - text->size_delta.x),
          hidden->rect().height - kBubblePadY - (text->rect().height - text->size_delta.y)};
    }
  }
  // Must come before the emote flag is read, because ImoteCheck inside it switches the icon on or
  // off.
  SetTextWithSlot();
  const bool emote = m_MessageIcon && m_MessageIcon->object().active_self();
  // A row can be filled again while its last layout is still waiting. Without the stop, both would
  // write sizes and raise OnUpdateEvent for the same row.
  layout_.stop();
  // The layout outlives this call by two frame ends, so it gets Refs that it checks again instead
  // of raw pointers.
  layout_ = start(CoLayout(engine::Ref<engine::ui::LayoutElement>(element),
                           engine::Ref<engine::ui::RectTransform>(parent), emote),
                  "ChatParts::Layout");
}

// Leaves the row's former texts in place when there is no message. ImoteCheck decides whether the
// text is written at all: for an emote neither the visible nor the hidden label is touched, as
// CoLayout then measures the icon.
void ChatParts::SetTextWithSlot() {
  if (!message || !message->message) return;
  const ChatSystem::ChatLog::SMessage& msg = *message->message;
  if (LocalizeString* name = m_Nickname.get()) name->SetCustomText(RichText::Escape(msg.nickname));
  if (LocalizeString* time = m_Time.get())
    time->SetCustomText(ChatScreens::MessageTimeText(msg.time));
  if (!ImoteCheck()) {
    // The visible and the hidden label get the same escaped string; if they differed, the bubble
    // would be sized for another text.
    const std::string shown = RichText::Escape(msg.msg);
    if (LocalizeString* text = m_Message.get()) text->SetCustomText(shown);
    if (LocalizeString* hidden = m_hideMessage.get()) hidden->SetCustomText(shown);
  }
  if (PlayerProfileSlot* slot = m_PlayerSlot.get()) {
    slot->InitializeSlot(
        PlayerProfileInfo(PlayerProfileType::HIDELEVELWITHSEX, msg.playerid,
                          ProfileSlotDetail(msg.profileids), 0, 0),
        [](const PlayerProfileInfo& info) { Helper_Account::HandlerOpenProfile(info.playerid); },
        false);
  }
}

// Sets both states each time, icon on with text off or the reverse, because a row that showed an
// emote may next be filled with a plain message.
bool ChatParts::ImoteCheck() {
  const std::string text = message && message->message ? message->message->msg : std::string();
  const TableData::TableData_Emoticon* row = TableManager::Emoticon::Find(text);
  if (AtlasImage* icon = m_MessageIcon.get()) {
    icon->SetActive(row != nullptr);
    if (row) {
      // The picture has to be set before SetNativeSize, which sizes the icon to it. CoLayout later
      // reads that size for the bubble.
      icon->SetAtlas(AtlasType::UICHATICON, row->Image);
      icon->SetNativeSize();
    }
  }
  if (LocalizeString* shown = m_Message.get()) shown->object().set_active(row == nullptr);
  // Only the alpha changes. The emote icon is a child of the bubble, so switching the bubble
  // object off would hide the icon too.
  if (engine::ui::Image* bubble = m_MessageBoxImage.get()) bubble->color.a = row ? 0.0f : 1.0f;
  return row != nullptr;
}

// Copies the message as stored, not the escaped form on the label; for an emote that is its chat
// text.
void ChatParts::OnClick_PressMessage() {
  if (!message || !message->message) return;
  object().world().application().clipboard().set_text(message->message->msg);
  Toast("ui_toast_clipboard");
}

engine::Sequence ChatParts::CoLayout(engine::Ref<engine::ui::LayoutElement> element,
                                     engine::Ref<engine::ui::RectTransform> parent, bool emote) {
  // Lets the frame finish with the new text and widths in place before anything is measured.
  co_await engine::end_of_frame();
  float w = 0, h = 0;
  if (emote) {
    if (AtlasImage* icon = m_MessageIcon.get()) {
      const engine::ui::Rect r = engine::ui::rect_of(icon->object()).rect();
      // Trims the icon before the padding is added: a 120 by 120 icon counts as 110 by 115 and
      // gives a bubble of 144 by 145.
      w = r.width - 10.0f;
      h = r.height - 5.0f;
    }
  } else if (LocalizeString* hidden = m_hideMessage.get()) {
    if (auto* text = hidden->object().get_component<engine::ui::Text>()) {
      w = text->preferred_width();
      // The height depends on the wrapping width that Initialize gave the hidden text, while the
      // preferred width may exceed it and is capped below.
      h = engine::ui::rendered_height(*text);
    }
  }
  // With fMaxWidth at 860, a text 500 wide gives 534. A text 840 wide would need 874, which is not
  // below 860, so the bubble takes the widest size, 860 + 34 = 894.
  const float bubbleWidth = w + kBubblePadX < fMaxWidth ? w + kBubblePadX : fMaxWidth + kBubblePadX;
  const float bubbleHeight = h + kBubblePadY;
  if (engine::ui::RectTransform* bubble = m_mbTransform.get())
    bubble->size_delta = {bubbleWidth, bubbleHeight};
  if (engine::ui::RectTransform* text = m_msgTransform.get())
    text->size_delta = {std::min(w, fMaxWidth), h};
  // The second wait puts a frame end between the new bubble size and the reading of the slot and
  // column heights.
  co_await engine::end_of_frame();
  if (engine::ui::RectTransform* column = m_msggroupTransform.get())
    column->size_delta.y = kNameLineHeight + bubbleHeight;
  const float icon = m_slotParentTransform ? m_slotParentTransform->rect().height : 0.0f;
  const float column = m_msggroupTransform ? m_msggroupTransform->rect().height : 0.0f;
  // The taller column decides. A bubble 80 high makes the message column 120; next to a 120 high
  // slot the row becomes 130.
  const float rowHeight = std::max(icon, column) + kRowMargin;
  if (engine::ui::RectTransform* row = parent.get()) {
    row->size_delta.y = rowHeight;
    // The row's own rect and the layout element get the same height, so the list stacks the row at
    // the size it is drawn.
    if (engine::ui::LayoutElement* e = element.get()) {
      e->preferred_width = row->rect().width;
      e->preferred_height = rowHeight;
    }
  }
  // Raised last, since HandlerRefreshScroll resizes the list from the sizes written above.
  OnUpdateEvent.raise(nIndex);
}

// ---- A row ----

void ChatMessage::SetMessage(int32_t index, float width, Shared<ChatSystem::ChatLog> data) {
  // Worked out before data is moved into Initialize below. An entry without a message counts as
  // somebody else's.
  const bool mine =
      data && data->message && data->message->playerid == AccountManager::Instance()->PlayerID();
  chatUserType = mine ? ChatUserType::Player : ChatUserType::Other;
  for (const engine::Ref<ChatParts>& part : m_ChatParts) {
    if (ChatParts* p = part.get()) p->object().set_active(p->m_eChatType == chatUserType);
  }
  engine::ui::RectTransform* rect = m_RectTransform.get();
  if (rect) rect->size_delta.x = width - (rect->rect().width - rect->size_delta.x);
  // The enum value is the array index, Other at 0 and Player at 1, which is also how BuildParts
  // stores them.
  if (ChatParts* part = m_ChatParts[static_cast<size_t>(chatUserType)].get())
    part->Initialize(index, m_LayoutElement.get(), rect, width, std::move(data));
}

// ---- The window ----

ChatServerLogger* ChatMainWindow::logger() { return ChatServerManager::Logger(); }

bool ChatMainWindow::ChatLogined() {
  const Assets::Scripts::ChatComponent* chat = ChatServerManager::Connection();
  return chat && chat->Logined();
}

// Null both when there is no logger and when no channel is selected, so callers need only one
// check.
Shared<ChatSystem::ChannelInfo> ChatMainWindow::curInfo() {
  ChatServerLogger* l = logger();
  return l ? l->GetCurrentChannel() : nullptr;
}

void ChatMainWindow::OnCreate() {}

void ChatMainWindow::OnEnter() {
  if (ChatChannelParent* channels = m_ChatChannelParent.get()) channels->object().set_active(false);
  if (ChatEmoteWindow* emotes = m_ChatEmoteWindow.get()) emotes->object().set_active(false);
  // Removing first keeps each handler registered once when the window is entered again; a double
  // registration would send a text twice.
  Unsubscribe();
  if (engine::ui::InputField* input = m_ChatInputField.get())
    input->on_end_edit.add(this, &ChatMainWindow::HandleSubmitMessage);
  if (NewScrollRect_ChatMessage* list = m_cLoopScroll.get())
    list->OnUpdateItemEvent.add(this, &ChatMainWindow::HandlerScrollItemUpdate);
  // This signal and the next are static and outlive the window, so Unsubscribe must take the
  // handlers off again when it leaves or is deleted.
  ChatChannelEntity::OnChangeChannelEvent.add(this, &ChatMainWindow::HandlerChangeChennl);
  ChatParts::OnUpdateEvent.add(this, &ChatMainWindow::HandlerRefreshScroll);
  // Comes after the subscriptions, because filling the list calls back through OnUpdateItemEvent
  // to get its rows' contents.
  ChannelInitalize();
}

// Also runs before the first subscription, from OnEnter, so it may find nothing to remove. Each
// signal added in OnEnter needs its counterpart here.
void ChatMainWindow::Unsubscribe() {
  if (engine::ui::InputField* input = m_ChatInputField.get())
    input->on_end_edit.remove(this, &ChatMainWindow::HandleSubmitMessage);
  if (NewScrollRect_ChatMessage* list = m_cLoopScroll.get())
    list->OnUpdateItemEvent.remove(this, &ChatMainWindow::HandlerScrollItemUpdate);
  ChatChannelEntity::OnChangeChannelEvent.remove(this, &ChatMainWindow::HandlerChangeChennl);
  ChatParts::OnUpdateEvent.remove(this, &ChatMainWindow::HandlerRefreshScroll);
}

void ChatMainWindow::OnExit() {
  GuiBase::OnExit();
  OnExitEvent.raise();
  // Messages that arrived in the open channel count as read. The badge is refreshed at the end so
  // that it sees the cleared count.
  ClearUnread(curInfo());
  if (ChatServerLogger* l = logger(); l && l->whisperQueue) l->whisperQueue->clear();
  RedDotManager::Refresh(RedDotType::CHAT);
}

void ChatMainWindow::ClearUnread(const Shared<ChatSystem::ChannelInfo>& channel) {
  if (channel) DataStorage::DATA_CHATTING::SetReadInChattingCount(channel->uniquekey, 0);
}

void ChatMainWindow::ChannelInitalize() {
  // Leaves ChatReady as it is, so a window opened before login cannot send until this runs again;
  // the ChannelInitalize hook set in ChatScreens does that for an open window.
  if (!ChatLogined()) return;
  ChatServerLogger* l = logger();
  if (!l) return;
  Shared<ChatSystem::ChannelInfo> current = l->GetCurrentChannel();
  // The remembered channel may have gone since the last visit. With no channels left, null is
  // stored and UpdateChatList shows an empty list.
  if (!l->IsExistChannelInfo(current)) {
    const auto channels = l->GetInfoList();
    current = channels.empty() ? nullptr : channels.front();
    l->SetCurrentChannel(current);
  }
  ClearUnread(current);
  RefreshChannel();
  ChatReady = true;
  RedDotManager::Refresh(RedDotType::CHAT);
  RedDotManager::Refresh(RedDotType::CHAT_TAB);
  UpdateChatList(false);
  if (ChatChannelParent* channels = m_ChatChannelParent.get()) channels->object().set_active(false);
}

void ChatMainWindow::RefreshChannel() {
  const Shared<ChatSystem::ChannelInfo> current = curInfo();
  if (LocalizeString* title = m_ChannelText.get())
    title->SetCustomText(ChatScreens::ChannelDisplayName(current.get()));
  SetShown(m_LeaveBtnParent, current && current->IsWhisper());
}

void ChatMainWindow::UpdateChatList(bool bIsAdd) {
  if (!ChatLogined()) return;
  NewScrollRect_ChatMessage* list = m_cLoopScroll.get();
  ChatServerLogger* l = logger();
  if (!list || !l) return;
  const Shared<ChatSystem::ChannelInfo> current = curInfo();
  // Without a channel the old rows must go, or the former channel's messages would stay on screen.
  if (!current || current->uniquekey.empty()) {
    list->ItemCount(0);
    return;
  }
  // Trimmed before counting, so the count below never covers entries that are about to be dropped.
  l->RemovePartsChatLog(current->uniquekey, kShownMessages);
  const int32_t count = l->ChatLogCount(*current);
  if (bIsAdd) {
    // A log at its bound drops its oldest entry for each new one, so it did not grow past the
    // rows shown and every entry moved up: the rows shown are filled again (they keep the view
    // where it is) before any new ones are added, so the newest message is never left out.
    if (count <= list->ItemCount()) {
      // The bound on count matters when the log has become shorter than the rows shown.
      for (int32_t k = 0; k < list->ItemCount() && k < count; ++k)
        HandlerScrollItemUpdate(k, list->GetInstance(k));
    }
    // Passes the channel's whole count, not the number of new messages.
    list->AddItemCount(count);
    return;
  }
  // A rebuild stays transparent until the last row has its final height. HandlerRefreshScroll then
  // shows the list, jumps to the end and clears the flag.
  bIsInitializeChannel = true;
  if (engine::ui::CanvasGroup* group = m_ScrollCanvasGroup.get()) group->alpha = 0.0f;
  list->ItemCount(count);
}

void ChatMainWindow::MoveChannel(Shared<ChatSystem::ChannelInfo> channel) {
  const Shared<ChatSystem::ChannelInfo> current = curInfo();
  // Channels are compared by type and key, not by pointer, so picking the open channel again keeps
  // the list and its scroll position. A null channel never matches and goes on to empty the list.
  if (channel && current && channel->type == current->type &&
      channel->uniquekey == current->uniquekey) {
    return;
  }
  // Has to come first: RefreshChannel and UpdateChatList both read the channel back from the
  // logger.
  if (ChatServerLogger* l = logger()) l->SetCurrentChannel(channel);
  RefreshChannel();
  UpdateChatList(false);
  ClearUnread(channel);
}

void ChatMainWindow::AddWispherChannel(int64_t lPlayerid, const std::string& strNickname,
                                       bool bSelectBtn) {
  (void)bSelectBtn;
  ChatServerLogger* l = logger();
  if (!l) return;
  const std::string key = std::to_string(lPlayerid);
  // An existing channel is reused, so its log stays. After adding, the channel is looked up again
  // and the logger's own entry is the one opened.
  if (!l->FindChannelInfo(key))
    l->AddChannelInfo(std::make_shared<ChatSystem::ChannelInfo>(strNickname, key));
  MoveChannel(l->FindChannelInfo(key));
}

std::string ChatMainWindow::InputText() const {
  const engine::ui::InputField* input = m_ChatInputField.get();
  return input ? input->text() : std::string();
}

void ChatMainWindow::ClearInput() {
  // Clears without a notification, so emptying the field after a send does not look like an edit
  // by the player.
  if (engine::ui::InputField* input = m_ChatInputField.get()) input->set_text_without_notify("");
}

void ChatMainWindow::SendChatMessage(const std::string& customText) {
  if (!ChatLogined()) {
    Toast(kNotConnected);
    return;
  }
  if (!ChatReady) {
    Toast(kNotReady);
    return;
  }
  const engine::DateTime now = TimeManager::Instance()->GetServerNow();
  // An attempt at 10.0 s blocks one at 10.6 s, while one at 11.0 s passes because the gap is no
  // longer below 1.
  if ((now - dtChatTime).total_seconds() < kSendInterval) {
    Toast(kIntervalToast, {"1"});
    return;
  }
  // Stored before the text is looked at, so a blank attempt starts the interval too. An attempt
  // refused above does not extend it.
  dtChatTime = now;
  Assets::Scripts::ChatComponent* chat = ChatServerManager::Connection();
  // An empty customText stands for the input field; emotes pass their text here instead.
  const std::string typed = customText.empty() ? InputText() : customText;
  if (AccountManager::Instance()->GetUserData().admin && typed.starts_with(kNoticeCommand)) {
    // Only the prefix is cut off: "/notice Hello" sends "Hello".
    chat->AdminNotice(typed.substr(std::string_view(kNoticeCommand).size()));
    ClearInput();
    return;
  }
  const std::string masked = Hooks::Value(ChatHooks::MaskFilteredWords, typed, typed);
  // The filter has already seen the text with its plain spaces; replacing them first would hide
  // phrases containing spaces from it.
  const std::string text = Utils::DeleteEndWithSpace(SpacesToNoBreak(masked));
  if (IsBlank(text)) return;
  const Shared<ChatSystem::ChannelInfo> current = curInfo();
  if (!current) return;  // no channel to send to: the input keeps the text
  if (current->IsWhisper()) {
    const int64_t id = PlayerIdOfKey(current);
    ToastOnFailure(chat->PrivateChat(id, text));
    // Writes the local copy that UpdateChatList then shows. The group branch does not log, as its
    // message comes back from the hub and would otherwise appear twice.
    if (ChatServerLogger* l = logger()) l->CTChatPrivateReq(id, text);
    UpdateChatList(true);
  } else {
    ToastOnFailure(chat->GroupChat(current->uniquekey, text));
  }
  ClearInput();
}

void ChatMainWindow::HandleSubmitMessage(const std::string& msg) {
  (void)msg;
  using engine::ui::Input;
  using engine::ui::Key;
  // Editing can also end without a wish to send, for instance when the field loses focus, so a
  // send needs Enter or a finished touch keyboard.
  if (Input::key_down(Key::Return) || Input::key_down(Key::KeypadEnter)) SendChatMessage("");
  const engine::ui::TouchKeyboard* keyboard = Input::touch_keyboard();
  if (keyboard && keyboard->status == engine::ui::KeyboardStatus::Done) SendChatMessage("");
}

void ChatMainWindow::OnClick_LeaveButton() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // Taken before the channel is removed, since both the hub request and the local removal need the
  // id.
  const int64_t id = PlayerIdOfKey(curInfo());
  if (auto* chat = ChatServerManager::Connection()) chat->ExitPrivate(id);
  ChatServerLogger* l = logger();
  if (!l) return;
  l->CTExitPrivateReq(id);
  // Read after the removal, so the channel just left cannot be chosen again. With nothing left,
  // MoveChannel gets null.
  const auto channels = l->GetInfoList();
  MoveChannel(channels.empty() ? nullptr : channels.back());
}

void ChatMainWindow::OnClick_ChannelList() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Normal);
  // OpenCloseWindow toggles, so it may only be called while the picker is open.
  if (ChatEmoteWindow* emotes = m_ChatEmoteWindow.get(); emotes && emotes->object().active_self())
    emotes->OpenCloseWindow();
  if (ChatChannelParent* channels = m_ChatChannelParent.get()) {
    channels->object().set_active(true);
    channels->InitializeScroll();
  }
}

void ChatMainWindow::OpenEmoteWindow() {
  if (ChatEmoteWindow* emotes = m_ChatEmoteWindow.get()) {
    // The picker keeps this callback, so it holds a Ref and does nothing once the window is gone.
    emotes->InitializeWindow([self = engine::Ref<ChatMainWindow>(this)](const std::string& e) {
      if (ChatMainWindow* w = self.get()) w->CallbackEmoteChat(e);
    });
  }
}

void ChatMainWindow::CallbackEmoteChat(const std::string& emote) {
  if (ChatEmoteWindow* emotes = m_ChatEmoteWindow.get()) emotes->OpenCloseWindow();
  SendChatMessage(emote);
}

void ChatMainWindow::HandlerChangeChennl(Shared<ChatSystem::ChannelInfo> info) {
  // Picking the channel that is already open changes nothing here, but the channel list still
  // closes below.
  MoveChannel(std::move(info));
  if (ChatChannelParent* channels = m_ChatChannelParent.get()) channels->object().set_active(false);
  RedDotManager::Refresh(RedDotType::CHAT_TAB);
}

void ChatMainWindow::HandlerScrollItemUpdate(int32_t index, ChatMessage* instance) {
  NewScrollRect_ChatMessage* list = m_cLoopScroll.get();
  ChatServerLogger* l = logger();
  const Shared<ChatSystem::ChannelInfo> current = curInfo();
  if (!instance || !list || !l || !current) return;
  const ChatServerLogger::LogList& log = l->GetChatLogs(*current);
  // The list may ask for a row that the trimmed log no longer has; such a row is left as it was.
  if (index < 0 || index >= static_cast<int32_t>(log.size())) return;
  const engine::ui::RectTransform* content = list->GetContent();
  const float width = content ? content->rect().width : 0.0f;
  instance->SetMessage(index, width, log[static_cast<size_t>(index)]);
}

void ChatMainWindow::HandlerRefreshScroll(int32_t index) {
  NewScrollRect_ChatMessage* list = m_cLoopScroll.get();
  // Rows finish their layout one by one, and only the last one triggers the resize, when it
  // reports its height.
  if (!list || index != list->ItemCount() - 1) return;
  list->RefreshContentSize();
  if (engine::ui::CanvasGroup* group = m_ScrollCanvasGroup.get()) group->alpha = 1.0f;
  bool mine = false;
  if (ChatMessage* row = list->GetInstance(index)) mine = row->chatUserType == ChatUserType::Player;
  // Goes to the newest message on a first fill, after the player's own message, or when the last
  // row is within the list's range. Otherwise a player reading older messages is not moved.
  if (list->UseRangeInItem(index) || mine || bIsInitializeChannel) {
    list->LastItemScroll();
    bIsInitializeChannel = false;
  }
}
