/*
 * Builds the chat windows, rows and whisper banner in code and connects chat to the lobby, badges,
 * troop editor and gacha result. The builders create the object trees and store references in the
 * fields that the window classes later read. Register puts the builders under template names, and
 * lists name their row template by the same strings. Install sets the hooks and calls Register and
 * InstallHooks; the hooks look up the window, logger or connection at each call, so they can be
 * set before any of these exist.
 */
#include "screens/chat/ChatScreens.h"

#include <string>
#include <vector>

#include "content/chat/ChatComponent.h"
#include "content/chat/ChatHooks.h"
#include "content/chat/ChatServerManager.h"
#include "engine/assets/templates.h"
#include "engine/ui/layout.h"
#include "localization/LocalizeManager.h"
#include "screens/chat/ChatChannelParent.h"
#include "screens/chat/ChatEmoteWindow.h"
#include "screens/chat/ChatMainWindow.h"
#include "screens/chat/ChatWhisperNotify.h"
#include "screens/gacha/GachaResultPopup.h"
#include "screens/guild/GuildEmblemSlot.h"
#include "screens/heroes/troops/HeroTroopPopup_New.h"
#include "screens/lobby/LobbyBadges.h"
#include "screens/lobby/LobbySources.h"
#include "screens/lobby/MainUserWindow.h"
#include "screens/lobby/RedDotKinds.h"
#include "screens/lobby/RedDotSources.h"
#include "ui/helpers/Helper_Color.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/widgets/CustomButton.h"
#include "ui/widgets/ScreenOverlays.h"
#include "ui/windows/GuiManager.h"

namespace {

using engine::ui::Vec2;
using PopupTemplates::Child;
using PopupTemplates::Label;

// Each of these names is used twice, by Register to add the builder and by the list that creates
// the rows, so both must share the constant.
constexpr const char* kChannelRow = "UI/Slot/ChatChannelEntity";
constexpr const char* kLangRow = "UI/Slot/ChatChangeChannelEntity";
constexpr const char* kEmoteRow = "UI/Slot/ChatEmoteEntity";
// Shared by the message rows, their columns and the scroll view, so that they stay equally wide.
constexpr float kRowWidth = 1000.0f;

AtlasImage* Picture(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size,
                    bool touch) {
  engine::SceneObject* o = Child(parent, name, pos, size);
  // With touch off, taps pass through the picture to what lies under it, such as a row's
  // background or a bubble's button.
  o->add_component<engine::ui::Image>()->raycast_target = touch;
  return o->add_component<AtlasImage>();
}

// A picture that takes taps and calls `onTap` of the row.
template <class Row>
AtlasImage* TapPicture(engine::SceneObject& parent, const char* name, Vec2 size, Row* row,
                       void (Row::*onTap)()) {
  AtlasImage* picture = Picture(parent, name, {0, 0}, size, true);
  picture->object().template add_component<CustomButton>()->AddEvent(
      [r = engine::Ref<Row>(row), onTap] {
        if (Row* target = r.get()) (target->*onTap)();
      });
  return picture;
}

LocalizeString* WrappedLabel(engine::SceneObject& parent, const char* name, Vec2 pos, Vec2 size) {
  LocalizeString* label = Label(parent, name, pos, size);
  // The visible text and its hidden measuring copy both come from here. They must wrap alike, or
  // the measured height would not fit the text shown.
  if (auto* text = label->object().get_component<engine::ui::Text>()) text->wrap = true;
  return label;
}

// A row hangs from its top edge, as the stacked list lays it out.
void HangFromTop(engine::SceneObject& obj, Vec2 size) {
  engine::ui::RectTransform& rt = engine::ui::rect_of(obj);
  // All three at the top left corner make a height change grow the row downwards. As the anchors
  // coincide, size_delta is then the real size.
  rt.anchor_min = rt.anchor_max = rt.pivot = {0, 1};
  rt.size_delta = size;
}

// One sender kind's bubble layout: the icon column and the message column side by side (the
// player's own on the right), and the hidden copy that measures the text.
void BuildParts(engine::SceneObject& row, ChatMessage& message, ChatUserType type) {
  const bool mine = type == ChatUserType::Player;
  engine::SceneObject* obj = PopupTemplates::Stretched(row, mine ? "Player" : "Other");
  auto* parts = obj->add_component<ChatParts>();
  parts->m_eChatType = type;
  auto* group = obj->add_component<engine::ui::HorizontalLayout>();
  // ChatParts::Initialize subtracts this spacing and the slot's width from the row: 1000 - 120 -
  // 20 = 860.
  group->spacing = 20;
  group->child_alignment =
      mine ? engine::ui::TextAnchor::UpperRight : engine::ui::TextAnchor::UpperLeft;
  parts->m_horizontalGroup = group;

  engine::SceneObject* slot = Child(*obj, "Slot", {0, 0}, {120, 120});
  parts->m_slotParentTransform = &engine::ui::rect_of(*slot);
  parts->m_PlayerSlot = PlayerProfileSlot::Build(*slot, "Icon", {0, 0}, 110);

  // The width is again 1000 less 120 and 20. The height of 140 only holds until CoLayout sets it
  // to the name line plus the bubble.
  engine::SceneObject* column = Child(*obj, "Column", {0, 0}, {kRowWidth - 140, 140});
  parts->m_msggroupTransform = &engine::ui::rect_of(*column);
  parts->m_Nickname = Label(*column, "Nickname", {0, 50}, {400, 36});
  parts->m_Time = Label(*column, "Time", {0, 20}, {400, 30});
  engine::SceneObject* bubble = Child(*column, "Bubble", {0, -20}, {200, 80});
  parts->m_mbTransform = &engine::ui::rect_of(*bubble);
  parts->m_MessageBoxImage = bubble->add_component<engine::ui::Image>();
  // The button sits on the bubble itself, so a tap anywhere on it copies the message.
  bubble->add_component<engine::ui::Button>()->on_click.add(parts,
                                                            &ChatParts::OnClick_PressMessage);
  // The bubble's 200 by 80 less the padding of 34 and 30 that ChatParts uses. CoLayout replaces
  // both sizes once the text is measured.
  LocalizeString* text = WrappedLabel(*bubble, "Text", {0, 0}, {166, 50});
  parts->m_Message = text;
  parts->m_msgTransform = &engine::ui::rect_of(text->object());
  // Lies inside the bubble and takes no taps, so pressing an emote still reaches the bubble's
  // button.
  parts->m_MessageIcon = Picture(*bubble, "Emote", {0, 0}, {120, 120}, false);

  engine::SceneObject* hidden = Child(*obj, "Hidden", {0, 0}, {200, 1000});
  // Alpha 0 hides the copy while its object stays active, so CoLayout can still measure the text.
  hidden->add_component<engine::ui::CanvasGroup>()->alpha = 0.0f;
  engine::ui::LayoutElement* ignored = hidden->add_component<engine::ui::LayoutElement>();
  // Without this the horizontal group would place the hidden copy as a third column and push the
  // visible ones aside.
  ignored->ignore_layout = true;
  parts->m_hidembTransform = &engine::ui::rect_of(*hidden);
  // Again the box less the padding, 200 - 34 and 1000 - 30. The great height leaves room for long
  // messages.
  LocalizeString* measure = WrappedLabel(*hidden, "Text", {0, 0}, {166, 970});
  parts->m_hideMessage = measure;
  parts->m_hidemsgTransform = &engine::ui::rect_of(measure->object());
  // ChatMessage::SetMessage looks the layout up by the same cast, so the index must stay the enum
  // value.
  message.m_ChatParts[static_cast<size_t>(type)] = parts;
}

void BuildMessageRow(engine::SceneObject& root) {
  // The height of 150 is a starting value; each filled row gets its own when its layout ends.
  HangFromTop(root, {kRowWidth, 150});
  auto* row = root.add_component<ChatMessage>();
  // CoLayout writes the measured row size here for the list that stacks the rows.
  row->m_LayoutElement = root.add_component<engine::ui::LayoutElement>();
  row->m_RectTransform = &engine::ui::rect_of(root);
  // Both layouts exist in every row, and SetMessage shows the one that fits the sender, so a row
  // can be reused for either kind.
  BuildParts(root, *row, ChatUserType::Other);
  BuildParts(root, *row, ChatUserType::Player);
}

void BuildChannelRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {900, 160};
  auto* row = root.add_component<ChatChannelEntity>();
  // Built first and as large as the row, so it takes the taps for the whole row while the icon and
  // the red dot let them through.
  row->m_Background =
      TapPicture(root, "Background", {900, 160}, row, &ChatChannelEntity::OnClick_Button);
  row->m_Icon = Picture(root, "Icon", {-380, 0}, {100, 100}, false);
  // Shares the icon's place and size, so the row should show only one of the two at a time.
  row->m_GuildEmblemSlot = GuildEmblemSlot::Build(root, "Emblem", {-380, 0}, 100);
  row->m_ChannelName = Label(root, "Name", {-50, 45}, {500, 50});
  row->m_LastedMsg = Label(root, "LastMessage", {-50, -20}, {500, 40});
  row->m_LastedTime = Label(root, "LastTime", {250, 45}, {300, 40});
  engine::SceneObject* dot = Child(root, "RedDot", {400, 50}, {50, 50});
  dot->add_component<engine::ui::Image>()->raycast_target = false;
  row->m_RedDot = dot;
  // A child of the dot, so the count disappears together with it.
  row->m_NonReadCount = Label(*dot, "Count", {0, 0}, {50, 40});
}

void BuildLangRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {600, 100};
  auto* row = root.add_component<ChatChangeChannelEntity>();
  row->m_Background =
      TapPicture(root, "Background", {600, 100}, row, &ChatChangeChannelEntity::OnClick_Button);
  row->m_Title = Label(root, "Title", {0, 0}, {560, 60});
}

void BuildEmoteRow(engine::SceneObject& root) {
  engine::ui::rect_of(root).size_delta = {150, 150};
  auto* row = root.add_component<ChatEmoteEntity>();
  // The icon is the tap target itself; at 140 in a cell of 150 it leaves a small gap between
  // neighbouring emotes.
  row->m_ImoteIcon = TapPicture(root, "Icon", {140, 140}, row, &ChatEmoteEntity::OnClick);
}

void BuildLangPopup(engine::SceneObject& root) {
  auto* popup = root.add_component<ChatChangeChannelPopup>();
  engine::SceneObject* frame = PopupTemplates::DimmedFrame(root, popup, {700, 1000});
  // The list creates its rows by template name, so kLangRow has to be registered before the popup
  // fills it.
  popup->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_ChatChangeChannelEntity>(
      *frame, "Channels", {0, -20}, {640, 820}, kLangRow, 1);
  LocalizeString* label = nullptr;
  PopupTemplates::ButtonWithLabel(*frame, "Close", {280, 440}, &label)
      ->on_click.add([p = engine::Ref<ChatChangeChannelPopup>(popup)] {
        if (ChatChangeChannelPopup* w = p.get()) w->OnExit();
      });
}

void BuildChatWindow(engine::SceneObject& root) {
  engine::ui::rect_of(root).stretch();
  auto* window = root.add_component<ChatMainWindow>();
  window->m_ChannelText = Label(root, "Title", {0, 880}, {800, 70});
  engine::ui::Button* channelList = PopupTemplates::ButtonWithLabel(
      root, "ChannelList", {-400, 880}, window, &ChatMainWindow::OnClick_ChannelList);
  // The channel list's badge: some channel has unread messages.
  LobbyBadges::AddKind<RedDotChatTab>(channelList->object());
  // The button gets a holder of its own because ChatMainWindow::RefreshChannel shows or hides this
  // object as a whole, depending on whether the channel is a whisper.
  engine::SceneObject* leave = Child(root, "Leave", {400, 880}, {260, 110});
  PopupTemplates::ButtonWithLabel(*leave, "Button", {0, 0}, window,
                                  &ChatMainWindow::OnClick_LeaveButton);
  window->m_LeaveBtnParent = leave;

  engine::ui::ScrollRect* view =
      PopupTemplates::ScrollView(root, "Messages", {0, 50}, {kRowWidth, 1500});
  // The content starts without height and grows when HandlerRefreshScroll asks the list to refresh
  // its size.
  view->content->size_delta = {kRowWidth, 0};
  // Sits on the scroll view, so UpdateChatList can make all rows transparent at once during a
  // rebuild without stopping their layout.
  window->m_ScrollCanvasGroup = view->object().add_component<engine::ui::CanvasGroup>();
  auto* list = view->object().add_component<NewScrollRect_ChatMessage>();
  list->scrollRect = view;
  list->m_eBundleType = AssetBundleType::Prefab_UI_Common;
  // The list refers to its rows by the pool name, while Register adds their builder under
  // kMessageRowTemplate.
  list->m_Template = ChatScreens::kMessageRowPool;
  list->m_nPoolSize = 10;
  window->m_cLoopScroll = list;

  // There is no send button here; a text goes out when ChatMainWindow::HandleSubmitMessage sees
  // Enter or a finished touch keyboard.
  window->m_ChatInputField = PopupTemplates::InputBox(root, "Input", {-60, -780}, {800, 110});
  PopupTemplates::ButtonWithLabel(root, "Emote", {420, -780}, window,
                                  &ChatMainWindow::OpenEmoteWindow);

  // This panel and the channel list below are built active and after the messages, so they lie
  // over them. ChatMainWindow::OnEnter hides both before the player uses the screen.
  engine::SceneObject* emoteObj = Child(root, "EmoteWindow", {0, -450}, {1000, 500});
  emoteObj->add_component<engine::ui::Image>();
  auto* emotes = emoteObj->add_component<ChatEmoteWindow>();
  emotes->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_ChatEmoteEntity>(
      *emoteObj, "Emotes", {0, 0}, {960, 460}, kEmoteRow, 6);
  window->m_ChatEmoteWindow = emotes;

  engine::SceneObject* channelObj = Child(root, "ChannelParent", {0, 0}, {1000, 1700});
  channelObj->add_component<engine::ui::Image>();
  auto* channels = channelObj->add_component<ChatChannelParent>();
  channels->m_ScrollContent = PopupTemplates::ScrollList<ScrollContent_ChatChannelEntity>(
      *channelObj, "Channels", {0, -50}, {940, 1400}, kChannelRow, 1);
  PopupTemplates::ButtonWithLabel(*channelObj, "Close", {380, 780}, channels,
                                  &ChatChannelParent::OnClick_Exit);
  // Belongs to the channel panel, so it is hidden along with it, as is the close button.
  PopupTemplates::ButtonWithLabel(*channelObj, "ChangeLang", {0, -780}, channels,
                                  &ChatChannelParent::OnClick_ChangeLangChannel);
  window->m_ChatChannelParent = channels;
}

ChatMainWindow* ShownChatWindow() {
  // Checked before Instance() is used, since hooks can still be called during shutdown. Null also
  // means that no chat window was found, which callers take as nothing to do.
  if (GuiManager::IsQuitting()) return nullptr;
  return GuiManager::Instance()->Find<ChatMainWindow>();
}

// The lobby's current main menu; -1 while the lobby is not shown.
int32_t LobbyMenu() {
  if (GuiManager::IsQuitting()) return -1;
  const MainUserWindow* lobby = GuiManager::Instance()->Find<MainUserWindow>();
  return lobby ? static_cast<int32_t>(lobby->GetCurrentMenuType()) : -1;
}

}  // namespace

namespace ChatScreens {

// Has to run before a chat window is opened or a list makes its rows, because both go by the names
// added here.
void Register() {
  engine::TemplateRegistry::add("UI/Popup/ChatMainWindow", BuildChatWindow);
  engine::TemplateRegistry::add("UI/Popup/ChatChangeChannelPopup", BuildLangPopup);
  engine::TemplateRegistry::add(kMessageRowTemplate, BuildMessageRow);
  engine::TemplateRegistry::add(kChannelRow, BuildChannelRow);
  engine::TemplateRegistry::add(kLangRow, BuildLangRow);
  engine::TemplateRegistry::add(kEmoteRow, BuildEmoteRow);
  GuiManager::RegisterWindow<ChatMainWindow>();
  GuiManager::RegisterWindow<ChatChangeChannelPopup>();
}

void InstallHooks() {
  ChatHooks::IsOpenChatWindow = [] {
    // Goes by the menu selected in the lobby, not by whether a chat window object exists.
    return LobbyMenu() == static_cast<int32_t>(MainMenuType::ChatMainWindow);
  };
  ChatHooks::ChannelInitalize = [] {
    // Lets an open window start over once chat becomes usable; without a window nothing happens,
    // and OnEnter does the same work later.
    if (ChatMainWindow* window = ShownChatWindow()) window->ChannelInitalize();
  };
  Assets::Scripts::ChatComponent::UpdateChatList = [] {
    // Passes true, so the rows grow in place instead of being rebuilt and the scroll position is
    // kept.
    if (ChatMainWindow* window = ShownChatWindow()) window->UpdateChatList(true);
  };
  RedDotSources::ChatLoggerExists = [] { return ChatServerManager::Logger() != nullptr; };
  RedDotSources::ChatChannelKeys = [] {
    std::vector<std::string> keys;
    if (ChatServerLogger* logger = ChatServerManager::Logger()) {
      // Copies the keys, so the caller's list does not depend on later channel changes. Without a
      // logger the list is empty.
      for (const auto& info : logger->GetInfoList()) keys.push_back(info->uniquekey);
    }
    return keys;
  };
  RedDotSources::LobbyMainMenu = LobbyMenu;
}

void Install() {
  // ChatMainWindow::SendChatMessage runs typed text through this before sending; an
  // administrator's notice skips it.
  ChatHooks::MaskFilteredWords = [](const std::string& text) {
    return LocalizeManager::Instance()->GetLocalizeExceptStr(text);
  };
  ChatHooks::UnitGradeName = [](int32_t grade) {
    return LocalizeManager::Instance()->GetUnitGradeName(grade);
  };
  ChatHooks::HeroGradeColor = [](int32_t grade) {
    return Helper_Color::GetColors("HeroGradeColors", grade);
  };
  ChatHooks::LuckyNotice = &WorldNoticeWindow::InitLuckyDrawNotice;
  ChatHooks::AdminNotice = &WorldNoticeWindow::InitAdminNotice;
  Register();
  InstallHooks();
  // Only stores the start: chat is initialized when the lobby calls this, not during Install. The
  // result is dropped on purpose, so the lobby does not wait for it.
  LobbySources::StartChat = [] { (void)ChatServerManager::Instance()->Initialize(); };
  TroopEditorServices::UpdateGuildWarDefenseDeck = [](const std::vector<WarJoinInfo>& decks) {
    // Without a connection the update is dropped, not queued.
    if (auto* chat = ChatServerManager::Connection()) chat->UpdateGuildWarDefenseDeck(decks);
  };
  GachaResultHooks::ChatLogined = [] {
    const auto* chat = ChatServerManager::Connection();
    // Checks the connection first, as there may be none yet, and then the login, the same test as
    // ChatMainWindow::ChatLogined.
    return chat && chat->Logined();
  };
  GachaResultHooks::ChatLucky = [](const std::string& nickname, int32_t unitId) {
    // Only needs a connection object; whether the player is logged in is a separate question that
    // ChatLogined answers.
    if (auto* chat = ChatServerManager::Connection()) chat->Lucky(nickname, unitId);
  };
}

// Adds the banner directly to the given parent instead of going through a registered template, so
// it exists as long as that parent does.
void BuildWhisperBanner(engine::SceneObject& parent) {
  engine::SceneObject* holder = Child(parent, "WhisperNotify", {0, 760}, {800, 100});
  // The marker is a sibling of the banner, 200 above it, so it stays in place when the banner
  // itself is moved.
  engine::SceneObject* marker = Child(*holder, "Start", {0, 200}, {10, 10});
  engine::SceneObject* banner = Child(*holder, "Banner", {0, 0}, {800, 100});
  // The banner lies over other content and must not swallow the taps meant for it.
  banner->add_component<engine::ui::Image>()->raycast_target = false;
  auto* notify = banner->add_component<ChatWhisperNotify>();
  // One group on the banner's root lets its picture and text change their transparency together.
  notify->m_canvasGroup = banner->add_component<engine::ui::CanvasGroup>();
  notify->m_startPosition = marker;
  notify->m_whisperName = Label(*banner, "Text", {0, 0}, {760, 80});
}

}  // namespace ChatScreens
