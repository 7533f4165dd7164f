#pragma once
// The lobby's chat menu: the current channel's messages in a stacked list of variable-height rows
// (the player's own laid out apart from others'), the channel's title, the input field with its
// send rules, the emote picker, the channel list and, on a private channel, the leave button.
// The current channel is the chat state's, so it survives closing the window.
//
// Sending, in order: not connected, not ready and a send within 1 s of server time of the last
// attempt end in a toast; an administrator's "/notice " sends the rest as an operator notice
// unfiltered; otherwise the text is filtered, its spaces become no-break spaces and its trailing
// blanks go, and a blank text sends nothing (the input keeps it). A private message is logged and
// shown at once; a group message shows when the hub sends it back. A send the hub fails toasts
// that there is no chat connection; a private message keeps its local copy.

#include <array>
#include <cstdint>
#include <string>

#include "content/chat/ChatSystem.h"
#include "engine/base/datetime.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/NewScrollRect.h"
#include "ui/widgets/PlayerProfileSlot.h"
#include "ui/windows/GuiBase.h"

class ChatServerLogger;
class ChatEmoteWindow;
class ChatChannelParent;

enum class ChatUserType : int32_t { Other = 0, Player = 1 };

// One bubble layout of a row, for one kind of sender.
class ChatParts : public engine::Component {
 public:
  // Bubble padding around the text, and the row's margin below its taller column.
  static constexpr float kBubblePadX = 34.0f, kBubblePadY = 30.0f, kRowMargin = 10.0f;
  // What the message column holds above the bubble (the nickname and time line).
  static constexpr float kNameLineHeight = 40.0f;

  // Raised with the row index when a row finished its layout.
  static inline engine::Signal<int32_t> OnUpdateEvent;

  ChatUserType m_eChatType = ChatUserType::Player;
  engine::Ref<PlayerProfileSlot> m_PlayerSlot;
  engine::Ref<LocalizeString> m_Nickname, m_Time, m_Message;
  engine::Ref<AtlasImage> m_MessageIcon;
  engine::Ref<engine::ui::Image> m_MessageBoxImage;
  engine::Ref<engine::ui::RectTransform> m_slotParentTransform, m_msggroupTransform;
  engine::Ref<engine::ui::RectTransform> m_mbTransform, m_msgTransform;
  engine::Ref<engine::ui::HorizontalLayout> m_horizontalGroup;
  engine::Ref<engine::ui::RectTransform> m_hidembTransform, m_hidemsgTransform;
  engine::Ref<LocalizeString> m_hideMessage;

  Shared<ChatSystem::ChatLog> message;
  int32_t nIndex = 0;
  float fMaxWidth = 0;

  // Lays the row out for the log entry: the texts and icon at once, the sizes over the next two
  // ends of frame (then OnUpdateEvent).
  void Initialize(int32_t index, engine::ui::LayoutElement* element,
                  engine::ui::RectTransform* parent, float maxWidth,
                  Shared<ChatSystem::ChatLog> data);
  void SetTextWithSlot();
  // Shows the emote whose chat text is the message exactly, without a bubble; true when found.
  bool ImoteCheck();
  // Copies the message text to the clipboard and toasts it.
  void OnClick_PressMessage();

 private:
  engine::Sequence CoLayout(engine::Ref<engine::ui::LayoutElement> element,
                            engine::Ref<engine::ui::RectTransform> parent, bool emote);
  engine::SequenceHandle layout_;
};

// One row of the message list: a bubble layout per sender kind, the one of the row's sender shown.
class ChatMessage : public engine::Component {
 public:
  std::array<engine::Ref<ChatParts>, 2> m_ChatParts;
  engine::Ref<engine::ui::LayoutElement> m_LayoutElement;
  engine::Ref<engine::ui::RectTransform> m_RectTransform;
  ChatUserType chatUserType = ChatUserType::Other;

  void SetMessage(int32_t index, float width, Shared<ChatSystem::ChatLog> data);
};

class NewScrollRect_ChatMessage : public NewScrollRect<ChatMessage> {};

class ChatMainWindow : public GuiBase {
 public:
  static constexpr int32_t kShownMessages = ChatSystem::kLogEntriesPerRoom;
  static constexpr double kSendInterval = 1.0;
  static constexpr const char* kNotConnected = "Not connected to Chat Server";
  static constexpr const char* kNotReady =
      "Not Ready to Chat. Please go to another UI and come back";
  static constexpr const char* kIntervalToast = "Toast_Chating_input_delay_time";
  static constexpr const char* kNoticeCommand = "/notice ";

  engine::Ref<NewScrollRect_ChatMessage> m_cLoopScroll;
  engine::Ref<engine::ui::CanvasGroup> m_ScrollCanvasGroup;
  engine::Ref<LocalizeString> m_ChannelText;
  engine::Ref<engine::ui::InputField> m_ChatInputField;
  engine::Ref<engine::SceneObject> m_LeaveBtnParent;
  engine::Ref<ChatEmoteWindow> m_ChatEmoteWindow;
  engine::Ref<ChatChannelParent> m_ChatChannelParent;
  bool bIsInitializeChannel = false;
  engine::DateTime dtChatTime;  // the earliest time until the first send attempt
  bool ChatReady = false;

  // Raised when the window is closed; the lobby goes back to the campaign on it.
  static inline engine::Signal<> OnExitEvent;

  static ChatServerLogger* logger();
  static bool ChatLogined();
  static Shared<ChatSystem::ChannelInfo> curInfo();

  // Takes the current channel anew (the first in channel order when it is gone; none when there
  // is no channel), clears its count and rebuilds the list; nothing while not connected.
  void ChannelInitalize();
  void RefreshChannel();
  // Trims the channel to its 100 newest and grows the list (bIsAdd) or rebuilds it.
  void UpdateChatList(bool bIsAdd);
  void MoveChannel(Shared<ChatSystem::ChannelInfo> channel);
  void AddWispherChannel(int64_t lPlayerid, const std::string& strNickname, bool bSelectBtn);
  void SendChatMessage(const std::string& customText);
  void HandleSubmitMessage(const std::string& msg);
  void OnClick_LeaveButton();
  void OnClick_ChannelList();
  void OpenEmoteWindow();
  void CallbackEmoteChat(const std::string& emote);
  void HandlerChangeChennl(Shared<ChatSystem::ChannelInfo> info);
  void HandlerScrollItemUpdate(int32_t index, ChatMessage* instance);
  void HandlerRefreshScroll(int32_t index);
  void OnExit() override;

 protected:
  void OnCreate() override;
  void OnEnter() override;
  void OnStart() override {}
  void OnFinish() override {}
  void OnLeave() override { Unsubscribe(); }
  void OnDelete() override { Unsubscribe(); }

 private:
  void Unsubscribe();
  void ClearUnread(const Shared<ChatSystem::ChannelInfo>& channel);
  std::string InputText() const;
  void ClearInput();
};
