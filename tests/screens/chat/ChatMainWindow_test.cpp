// The chat window in the lobby against the loopback game server and the loopback chat hub: the
// login's rooms in the channel list, the send rules (the hub's calls, the echo, the interval
// toast, the operator notice), private messages shown at once, the list's trim and scroll rule,
// the bubble sizes, the channel names and counts, the language popup, and the whisper banner
// raised with the window closed.

#include "screens/chat/ChatMainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/AccountManager.h"
#include "content/chat/ChatHubMethods.h"
#include "content/chat/ChatServerManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "engine/ui/text_metrics.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Option_Game.h"
#include "screens/chat/ChatChannelParent.h"
#include "screens/chat/ChatWhisperNotify.h"
#include "screens/chat/ChatWorld.h"
#include "tables/rows/ResonanceVipTables.h"
#include "ui/helpers/RichText.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace drv = engine::ui::driver;
namespace Method = ChatApp::Shared::Hubs::Method;
using namespace chattest;
using gametest::Action;
using gametest::Area;

constexpr const char* kWindow = "Back/ChatMainWindow/";
// UTF-8 bytes of the no-break space, U+00A0. A sent message carries it in place of each inner
// space, so the expected texts are built with it: typed "hello world " leaves as hello, this
// character, world, with the trailing space gone.
const std::string kNbsp = "\xC2\xA0";

ChatMainWindow* Window() { return GuiManager::Instance()->Find<ChatMainWindow>(); }
ChatServerLogger& Logger() { return *ChatServerManager::Logger(); }
// The key is the room's unique key: the group name for a group room, such as Area, and the
// partner's id in decimal for a private one, so Kim's room is "42".
int32_t Unread(const std::string& key) {
  return DataStorage::DATA_CHATTING::GetReadInChattingCount(key);
}

// The channel rows' names, newest messages and counts as shown.
struct ChannelRow {
  std::string name, last, count;
  bool dot;
  bool operator==(const ChannelRow&) const = default;
};
std::ostream& operator<<(std::ostream& os, const ChannelRow& r) {
  return os << r.name << "|" << r.last << "|" << r.count << "|" << r.dot;
}
// Reads the rows from the list's live instances, in list order. Without a window or channel list
// the result is empty, and an index with no row object is skipped, so a row that was not built
// shows up as a shorter vector instead of a null access.
std::vector<ChannelRow> ChannelRows() {
  std::vector<ChannelRow> out;
  ChatMainWindow* window = Window();
  if (!window || !window->m_ChatChannelParent) return out;
  auto* list = window->m_ChatChannelParent->m_ScrollContent.get();
  for (int32_t i = 0; i < list->itemCount(); ++i) {
    engine::SceneObject* obj = list->GetInstanceObject(i);
    auto* row = obj ? obj->get_component<ChatChannelEntity>() : nullptr;
    if (!row) continue;
    out.push_back({row->m_ChannelName->GetText(), row->m_LastedMsg->GetText(),
                   row->m_NonReadCount->GetText(), row->m_RedDot->active_self()});
  }
  return out;
}

class ChatWindow : public ChatWorld {
 protected:
  // Area with two messages (one mine), the language room, Kim's private room.
  void StandardRooms() {
    // The order matters to the tests: the window opens on the first room, row 2 of the channel
    // list is Kim's, and the language room stands between them. The keys become Area, Lang.EN.0
    // and 42.
    LoginRooms({GroupRoom("Area", {Message(kKim, "Kim", "hello"), Message(kMe, "Me", "hi Kim")}),
                GroupRoom("Lang.EN.0"), WhisperRoom(kKim, "Kim")});
  }
};

TEST_F(ChatWindow, TheLoginsRoomsListInTheChannelListAndTheWindowOpensOnTheFirst) {
  StartChatLobby();
  StandardRooms();
  EXPECT_EQ(Unread("Area"), 1) << "Kim's message, not mine";
  OpenChat();
  EXPECT_EQ(drv::text_of(std::string(kWindow) + "Title"), "World");
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"hello", "hi Kim"}));
  EXPECT_EQ(Unread("Area"), 0) << "the channel shown is read";
  EXPECT_FALSE(drv::visible(std::string(kWindow) + "Leave")) << "a group channel";
  // Row 1 is "hi Kim", sent with the player's own id 7, so it takes the Player side of the row.
  EXPECT_EQ(Window()->m_cLoopScroll->GetInstance(1)->chatUserType, ChatUserType::Player);

  ASSERT_TRUE(drv::click(std::string(kWindow) + "ChannelList"));
  world().tick();
  EXPECT_EQ(ChannelRows(), (std::vector<ChannelRow>{{"World", "Me : hi Kim", "0", false},
                                                    {"English 1", "", "0", false},
                                                    {"Kim", "", "0", false}}));
  // A row's tap switches the window to the private channel, with its leave button.
  engine::SceneObject* kim = Window()->m_ChatChannelParent->m_ScrollContent->GetInstanceObject(2);
  ASSERT_TRUE(drv::click_direct(&kim->get_component<ChatChannelEntity>()->m_Background->object()));
  Run(0.1);
  EXPECT_EQ(drv::text_of(std::string(kWindow) + "Title"), "Kim");
  EXPECT_TRUE(drv::visible(std::string(kWindow) + "Leave"));
  EXPECT_FALSE(drv::visible(std::string(kWindow) + "ChannelParent"));
  EXPECT_TRUE(RowTexts().empty());

  // Leaving the private chat tells the hub and moves to the last channel.
  ASSERT_TRUE(drv::click(std::string(kWindow) + "Leave/Button"));
  ASSERT_TRUE(Wait([&] { return CallsOf(Method::ExitPrivateAsync).size() == 1; }));
  EXPECT_EQ(CallsOf(Method::ExitPrivateAsync)[0].argument, Int(kKim));
  // Kim's room was the last of the three, so with it gone the last is the language room and not
  // Area, where the window first opened.
  EXPECT_EQ(Logger().GetCurrentChannel()->uniquekey, "Lang.EN.0");
}

// The clock decides each outcome in the first part. Sends at 0 s and 1.1 s are let through, those
// at 0.5 s and 1.6 s toast. Only the first reaches the hub, because the one at 1.1 s is blank.
TEST_F(ChatWindow, AGroupMessageGoesToTheHubAndShowsWhenEchoedAndASecondSendWithinASecondToasts) {
  StartChatLobby();
  StandardRooms();
  OpenChat();
  TypeAndReturn("hello world ");
  EXPECT_EQ(Window()->m_ChatInputField->text(), "");
  Run(0.5);
  TypeAndReturn("again");
  EXPECT_EQ(ToastKey(), ChatMainWindow::kIntervalToast);
  EXPECT_EQ(Window()->m_ChatInputField->text(), "again");
  HideToast();
  // This is 1.1 s after the accepted send but only 0.6 s after the refused one. That no toast
  // follows shows that a refused attempt does not restart the interval.
  Run(0.6);
  TypeAndReturn(" " + kNbsp + " ");  // blank: sends nothing, keeps the text, restarts the interval
  EXPECT_EQ(Window()->m_ChatInputField->text(), " " + kNbsp + " ");
  EXPECT_EQ(ToastKey(), "");
  Run(0.5);
  TypeAndReturn("third");
  EXPECT_EQ(ToastKey(), ChatMainWindow::kIntervalToast) << "the blank send counted";

  ASSERT_TRUE(Wait([&] { return CallsOf(Method::GroupChatAsync).size() == 1; }));
  EXPECT_EQ(CallsOf(Method::GroupChatAsync)[0].argument,
            Array(2) + Str("Area") + Str("hello" + kNbsp + "world"));
  EXPECT_EQ(RowTexts().size(), 2u) << "not shown before the echo";
  ASSERT_TRUE(Push(Method::OnGroupChat, Array(3) + Int(0) + Str("Area") +
                                            Message(kMe, "Me", "hello" + kNbsp + "world", 5)));
  ASSERT_TRUE(Wait([] { return RowTexts().size() == 3; }));
  Run(0.1);
  EXPECT_EQ(RowTexts().back(), "hello" + kNbsp + "world");

  // Return while the on-screen keyboard reports done: two attempts, the second toasts.
  HideToast();
  Run(1.1);
  Window()->m_ChatInputField->set_text("");
  // Both signals are set before the frame and the typing, so the single end of edit sees the key
  // and the finished keyboard together. The first attempt sends "twice" and the second falls
  // inside its interval, which leaves two group calls in total, not three.
  engine::ui::InputSim::key(engine::ui::Key::KeypadEnter);
  engine::ui::InputSim::keyboard_done();
  world().tick();
  ASSERT_TRUE(drv::type(drv::find(std::string(kWindow) + "Input"), "twice"));
  EXPECT_EQ(ToastKey(), ChatMainWindow::kIntervalToast);
  ASSERT_TRUE(Wait([&] { return CallsOf(Method::GroupChatAsync).size() == 2; }));
  EXPECT_EQ(CallsOf(Method::GroupChatAsync)[1].argument, Array(2) + Str("Area") + Str("twice"));
}

TEST_F(ChatWindow, APrivateMessageShowsAtOnceAndAnAdministratorsNoticeIsSentAsANotice) {
  StartChatLobby(true);
  StandardRooms();
  OpenChat();
  Window()->AddWispherChannel(kKim, "Kim", true);
  Run(0.1);
  TypeAndReturn("psst <b>x</b>");
  // No frame has run since the edit ended, so this row was added by the send itself and not by
  // anything the hub answered.
  EXPECT_EQ(RowTexts().size(), 1u) << "the own copy shows at once";
  Run(0.1);
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{RichText::Escape("psst" + kNbsp + "<b>x</b>")}))
      << "markup shown as typed, not applied";
  ASSERT_TRUE(Wait([&] { return CallsOf(Method::PrivateChatAsync).size() == 1; }));
  EXPECT_EQ(CallsOf(Method::PrivateChatAsync)[0].argument,
            Array(2) + Int(kKim) + Str("psst" + kNbsp + "<b>x</b>"));

  Run(1.1);
  // One space after the command is taken as its separator and the second stays, as does the one at
  // the end. The spaces also stay ordinary ones, where a chat message would have no-break spaces.
  TypeAndReturn("/notice  Server restarts soon ");
  ASSERT_TRUE(Wait([&] { return CallsOf(Method::AdminNoticeAsync).size() == 1; }));
  EXPECT_EQ(CallsOf(Method::AdminNoticeAsync)[0].argument, Str(" Server restarts soon "))
      << "the rest, neither filtered nor trimmed";
  EXPECT_EQ(CallsOf(Method::PrivateChatAsync).size(), 1u);
  EXPECT_EQ(Window()->m_ChatInputField->text(), "");

  // A failed send toasts that there is no chat connection; the local copy stays.
  hub_.answer_error(Method::PrivateChatAsync, 500, "down");
  Run(1.1);
  TypeAndReturn("lost");
  ASSERT_TRUE(Wait([] { return ToastKey() == ChatMainWindow::kNotConnected; }));
  // The rows are "psst" and "lost": the notice between them added none to this channel.
  EXPECT_EQ(RowTexts().size(), 2u);
}

TEST_F(ChatWindow, ANonAdministratorsNoticeIsAnOrdinaryMessage) {
  StartChatLobby(false);
  StandardRooms();
  OpenChat();
  TypeAndReturn("/notice hi");
  ASSERT_TRUE(Wait([&] { return CallsOf(Method::GroupChatAsync).size() == 1; }));
  EXPECT_EQ(CallsOf(Method::GroupChatAsync)[0].argument,
            Array(2) + Str("Area") + Str("/notice" + kNbsp + "hi"));
  EXPECT_TRUE(CallsOf(Method::AdminNoticeAsync).empty());
}

TEST_F(ChatWindow, TheListKeepsTheHundredNewestAndScrollsOnlyForTheEndOrTheOwnMessage) {
  StartChatLobby();
  std::vector<std::string> many;
  for (int i = 0; i < 150; ++i) many.push_back(Message(kKim, "Kim", "m" + std::to_string(i), i));
  // Messages m0 to m149 arrive in one login answer, so the limit of 100 leaves m50 to m149.
  LoginRooms({GroupRoom("Area", many)});
  OpenChat();
  Run(0.1);
  ASSERT_EQ(RowTexts().size(), 100u);
  EXPECT_EQ(RowTexts().front(), "m50");
  EXPECT_EQ(Logger().ChatLogCount(ChatSystem::ChannelInfo("Area")), 100);
  NewScrollRect_ChatMessage* list = Window()->m_cLoopScroll.get();
  // A normalized position of 0 is the bottom of the list and 1 the top.
  EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.0f) << "a rebuilt channel shows its end";

  // Scrolled up, another player's message leaves the view where it is; the own one scrolls.
  ASSERT_TRUE(drv::scroll_to(&list->object(), {0, 1}));
  Run(0.1);
  // Pushes a message dated after the login's 150 and waits until it is the last row. The further
  // 0.1 s lets the layout and any scrolling settle before the position is read. The ASSERT macros
  // return from the lambda, so it has to return void.
  const auto pushGroup = [&](int64_t sender, const std::string& text) {
    ASSERT_TRUE(
        Push(Method::OnGroupChat, Array(3) + Int(0) + Str("Area") +
                                      Message(sender, sender == kMe ? "Me" : "Kim", text, 200)));
    ASSERT_TRUE(Wait([&] { return !RowTexts().empty() && RowTexts().back() == text; }));
    Run(0.1);
  };
  // The list is full, so this message pushes out m50 and m51 becomes the first row, while the view
  // stays at the top.
  pushGroup(kKim, "other");
  EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 1.0f);
  EXPECT_EQ(RowTexts().size(), 100u) << "trimmed to the newest again";
  EXPECT_EQ(RowTexts().front(), "m51");
  pushGroup(kMe, "mine");
  EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.0f);
  pushGroup(kKim, "at the end");
  EXPECT_FLOAT_EQ(list->VerticalNormalizedPosition(), 0.0f) << "the reader was at the end";
}

TEST_F(ChatWindow, ABubbleFitsItsTextUpToTheWidestAndAnEmoteShowsWithoutABubble) {
  StartChatLobby(false, [](TableData::TableGroup& group) {
    auto row = registrytest::AddRow(group.EmoticonTable);
    row->index = 1;
    row->Chat = "(smile)";
    row->Image = "Emote_Smile";
  });
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += "word ";
  LoginRooms({GroupRoom("Area", {Message(kKim, "Kim", "hi"), Message(kKim, "Kim", longText),
                                 Message(kKim, "Kim", "(smile)")})});
  OpenChat();
  Run(0.1);
  NewScrollRect_ChatMessage* list = Window()->m_cLoopScroll.get();
  // All three messages are Kim's, so part 0 is the one in use in each row.
  const auto part = [&](int32_t i) { return list->GetInstance(i)->m_ChatParts[0].get(); };
  const float maxWidth = part(0)->fMaxWidth;
  EXPECT_FLOAT_EQ(maxWidth, 1000.0f - 120.0f - 20.0f) << "the row less the icon and the spacing";
  for (int32_t i : {0, 1}) {
    ChatParts* p = part(i);
    const auto* text = p->m_hideMessage->object().get_component<engine::ui::Text>();
    const float w = text->preferred_width(), h = engine::ui::rendered_height(*text);
    const engine::ui::Vec2 bubble = p->m_mbTransform->size_delta;
    // The bubble is the text plus 34 across and 30 down. The short text keeps its own width, while
    // the long one is held at 860, giving a bubble of 894.
    EXPECT_FLOAT_EQ(bubble.x, i == 0 ? w + 34.0f : maxWidth + 34.0f) << i;
    EXPECT_FLOAT_EQ(bubble.y, h + 30.0f) << i;
    EXPECT_FLOAT_EQ(p->m_msgTransform->size_delta.x, std::min(w, maxWidth)) << i;
    // A row is at least as high as the 120 icon; past that the name line and the bubble set the
    // height, and 10 is added in either case.
    const float rowHeight = std::max(120.0f, ChatParts::kNameLineHeight + bubble.y) + 10.0f;
    EXPECT_FLOAT_EQ(engine::ui::rect_of(list->GetInstance(i)->object()).rect().height, rowHeight);
  }
  EXPECT_GT(part(1)->m_mbTransform->size_delta.y, 2 * (part(0)->m_mbTransform->size_delta.y - 30))
      << "the long text wraps";
  ChatParts* emote = part(2);
  EXPECT_TRUE(emote->m_MessageIcon->object().active_self());
  EXPECT_EQ(emote->m_MessageIcon->m_strName, "Emote_Smile");
  EXPECT_FALSE(emote->m_Message->object().active_self());
  EXPECT_EQ(emote->m_MessageBoxImage->color.a, 0.0f);
  // The long text loses its trailing space but keeps ordinary spaces inside, since received text
  // does not get the no-break ones. The emote's empty string holds its place in the list.
  EXPECT_EQ(RowTexts(),
            (std::vector<std::string>{"hi", longText.substr(0, longText.size() - 1), ""}));

  // A tap on a bubble copies its text.
  ASSERT_TRUE(drv::click_direct(&part(0)->m_mbTransform->object()));
  EXPECT_EQ(world().application().clipboard().text(), "hi");
  EXPECT_EQ(ToastKey(), "ui_toast_clipboard");
}

TEST_F(ChatWindow, TheLanguagePopupListsTheChannelsAndItsTapMovesTheRoom) {
  StartChatLobby();
  StandardRooms();
  OpenChat();
  // The channel in the answer counts from zero: 2 is the row titled English 3, the one with the
  // Square2 background below.
  Answer(Area::Account, Action::Language, R"("channel":2,"maxchannel":5)");
  const size_t before = game_.requests().size();
  ASSERT_TRUE(drv::click(std::string(kWindow) + "ChannelList"));
  world().tick();
  ASSERT_TRUE(drv::click(std::string(kWindow) + "ChannelParent/ChangeLang"));
  // Waiting for the count of 5 and not just for the popup makes sure the server's answer has been
  // applied before the rows are read.
  ASSERT_TRUE(Wait([] {
    auto* popup = GuiManager::Instance()->Find<ChatChangeChannelPopup>();
    return popup && popup->nMaxChannelIdx == 5;
  }));
  world().tick();
  const auto requests = game_.requests();
  ASSERT_GT(requests.size(), before);
  EXPECT_EQ(requests.back().path, "/Account/Language");
  auto* popup = GuiManager::Instance()->Find<ChatChangeChannelPopup>();
  std::vector<std::string> titles;
  std::vector<std::string> backgrounds;
  for (int32_t i = 0; i < popup->m_ScrollContent->itemCount(); ++i) {
    auto* row =
        popup->m_ScrollContent->GetInstanceObject(i)->get_component<ChatChangeChannelEntity>();
    titles.push_back(row->m_Title->GetText());
    backgrounds.push_back(row->m_Background->m_strName);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"English 1", "English 2", "English 3", "English 4",
                                              "English 5"}));
  EXPECT_EQ(backgrounds,
            (std::vector<std::string>{"Square1", "Square1", "Square2", "Square1", "Square1"}));

  const auto rowObject = [&](int32_t i) {
    return popup->m_ScrollContent->GetInstanceObject(i)->get_component<ChatChangeChannelEntity>();
  };
  // A tap on the channel already in use sends nothing and leaves the popup open; a tap on another
  // one sends the move and closes it.
  rowObject(2)->OnClick_Button();
  Run(0.1);
  EXPECT_TRUE(CallsOf(Method::MoveLangChannelAsync).empty()) << "the current channel";
  EXPECT_TRUE(GuiManager::Instance()->IsShowExistGUI<ChatChangeChannelPopup>());
  ASSERT_TRUE(drv::click_direct(&rowObject(4)->m_Background->object()));
  ASSERT_TRUE(Wait([&] { return CallsOf(Method::MoveLangChannelAsync).size() == 1; }));
  EXPECT_EQ(CallsOf(Method::MoveLangChannelAsync)[0].argument, Int(4));
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ChatChangeChannelPopup>());

  // The answer replaces the language room in its place; the window takes its channel anew.
  ASSERT_TRUE(Push(Method::OnMoveLangChannel,
                   Array(2) + Int(0) + GroupRoom("Lang.EN.4", {Message(kKim, "Kim", "new room")})));
  ASSERT_TRUE(Wait([] { return Logger().FindChannelInfo("Lang.EN.4") != nullptr; }));
  std::vector<std::string> keys;
  for (const auto& info : Logger().GetInfoList()) keys.push_back(info->uniquekey);
  EXPECT_EQ(keys, (std::vector<std::string>{"Area", "Lang.EN.4", "42"}));
  EXPECT_EQ(Unread("Lang.EN.4"), 0);
}

TEST_F(ChatWindow, AWhisperWithTheWindowClosedCountsAndRunsTheBanner) {
  StartChatLobby();
  StandardRooms();
  DataStorage::Option_Game::SaveWhisperNotice(true);
  const std::string banner = "Front/MainUserWindow/WhisperNotify/Banner";
  auto* notify = drv::find(banner)->get_component<ChatWhisperNotify>();
  // Each sender's banner is told as it slides in, with its text.
  std::vector<std::string> shown;
  // The listener writes to a local vector, so the connection is declared after it and is destroyed
  // first.
  const engine::ScopedConnection told = ChatWhisperNotify::OnShown.add_scoped(
      [&](const std::string& text) { shown.push_back(text); });
  EXPECT_FALSE(drv::visible(banner)) << "idle and transparent";
  EXPECT_FALSE(notify->IsRunning());
  ASSERT_TRUE(Push(Method::OnPrivateChat, Array(2) + Int(0) + Message(kKim, "Kim", "psst")));
  ASSERT_TRUE(Push(Method::OnPrivateChat, Array(2) + Int(0) + Message(44, "Lee", "yo")));
  ASSERT_TRUE(Wait([] { return Unread("44") == 1; }));
  EXPECT_EQ(Unread("42"), 1);
  EXPECT_TRUE(notify->IsRunning());
  EXPECT_EQ(drv::text_of(banner + "/Text"), "From Kim");
  // The two whispers queue rather than overlap: the text changes between 2.45 s and 2.55 s, so
  // each banner takes about 2.5 s. The check at 3.2 s falls 0.7 s into Lee's, fully shown, and the
  // one at 5.2 s comes after its end, when the banner is transparent and 200 away from its shown
  // place.
  struct Moment {
    double after;  // seconds from the first whisper's start
    const char* text;
    float alpha;  // negative: mid-fade, not checked
    engine::ui::Vec2 position;
  } moments[] = {{1.0, "From Kim", 1.0f, {0, 0}},
                 {2.45, "From Kim", -1, {}},
                 {2.55, "From Lee", -1, {}},
                 {3.2, "From Lee", 1.0f, {0, 0}},
                 {5.2, "From Lee", 0.0f, {0, 200}}};
  double at = 0;
  for (const Moment& m : moments) {
    Run(m.after - at);
    at = m.after;
    EXPECT_EQ(drv::text_of(banner + "/Text"), m.text) << m.after;
    if (m.alpha < 0) continue;
    EXPECT_NEAR(notify->m_canvasGroup->alpha, m.alpha, 0.01f) << m.after;
    const engine::ui::Vec2 p = engine::ui::rect_of(notify->object()).local_position();
    EXPECT_EQ(p.x, m.position.x) << m.after;
    EXPECT_EQ(p.y, m.position.y) << m.after;
  }
  EXPECT_FALSE(notify->IsRunning()) << "the queue is empty";
  EXPECT_EQ(shown, (std::vector<std::string>{"From Kim", "From Lee"}));

  // With the option off a whisper counts but starts nothing.
  DataStorage::Option_Game::SaveWhisperNotice(false);
  ASSERT_TRUE(Push(Method::OnPrivateChat, Array(2) + Int(0) + Message(kKim, "Kim", "again")));
  // Waiting for the count to go from 1 to 2 proves the whisper was handled before the banner is
  // checked for silence; without it the check could pass too early.
  ASSERT_TRUE(Wait([] { return Unread("42") == 2; }));
  EXPECT_FALSE(notify->IsRunning());
  EXPECT_EQ(shown.size(), 2u) << "no banner told";

  // Opening the chat on Kim's channel reads it; closing the window empties the queue.
  OpenChat();
  Window()->AddWispherChannel(kKim, "Kim", false);
  EXPECT_EQ(Unread("42"), 0);
  DataStorage::Option_Game::SaveWhisperNotice(true);
  // The name is put into the queue by hand and no frame runs before OnExit, so the banner cannot
  // have taken it: only the exit itself can account for the empty queue.
  Logger().whisperQueue->push_back("Someone");
  Window()->OnExit();
  EXPECT_TRUE(Logger().whisperQueue->empty());
}

TEST_F(ChatWindow, TheBannerShowsAWhisperersMarkupAsTyped) {
  StartChatLobby();
  StandardRooms();
  DataStorage::Option_Game::SaveWhisperNotice(true);
  // The nickname carries the markup here, not the message. The banner text has a zero-width space,
  // U+200B, after the opening bracket, which keeps the tag from being read as one.
  ASSERT_TRUE(Push(Method::OnPrivateChat, Array(2) + Int(0) + Message(44, "<size=400>Bo", "hi")));
  ASSERT_TRUE(Wait([] { return Unread("44") == 1; }));
  EXPECT_EQ(drv::text_of("Front/MainUserWindow/WhisperNotify/Banner/Text"),
            "From <\u200Bsize=400>Bo");
}

TEST_F(ChatWindow, ChannelNamesCountsAndTimesShowAsTheRowsShowThem) {
  struct Case {
    const char* name;
    bool whisper;
    const char* shown;
  } cases[] = {
      {"Lee", true, "Lee"},
      {"Area.1", false, "World"},
      {"Lang.EN.0", false, "English 1"},
      {"Lang.EN.x", false, "English x"},
      {"Lang", false, "English "},
      {"Guild.5", false, ""},
      {"Party", false, "Party"},
      {"Area", true, "Area"},
      // Another player's nickname and the server's names show as typed, never as markup.
      {"<size=400>Lee", true, "<\u200Bsize=400>Lee"},
      {"Party<b>", false, "Party<\u200Bb>"},
      {"Lang.EN.<i>", false, "English <\u200Bi>"},
      {"Lang.EN.2147483647", false, "English 2147483648"},
  };
  // A whisper shows its partner's nickname even when that is Area. Group names are read by their
  // first part: Area.1 gives World, Lang.EN.0 gives 0 + 1, a suffix that is no number stays as it
  // is, and a missing one leaves English with an empty number. The largest 32-bit value gives
  // 2147483648, so the addition has to be done in a wider type.
  for (const Case& c : cases) {
    const ChatSystem::ChannelInfo info =
        c.whisper ? ChatSystem::ChannelInfo(c.name, "5") : ChatSystem::ChannelInfo(c.name);
    EXPECT_EQ(ChatScreens::ChannelDisplayName(&info), c.shown) << c.name;
  }
  EXPECT_EQ(ChatScreens::ChannelDisplayName(nullptr), "");
  const ChatSystem::ChannelInfo guild("Guild.5");
  AccountManager::Instance()->UpdateGuildName("<color=red>Reds");
  EXPECT_EQ(ChatScreens::ChannelDisplayName(&guild), "<\u200Bcolor=red>Reds");
  AccountManager::Instance()->UpdateGuildName("");
  for (auto [count, text] : std::vector<std::pair<int32_t, std::string>>{
           {0, "0"}, {99, "99"}, {100, "+99"}, {250, "+99"}}) {
    EXPECT_EQ(ChatScreens::UnreadText(count), text);
  }
  const auto at = [](int h, int m, int s) {
    return *engine::DateTime::from_fields(2024, 3, 1, h, m, s);
  };
  // Twelve-hour clock with the marker before the hour: hour 0 is AM 12, hour 12 is PM 12 and 23 is
  // PM 11. Month, day and the time fields are padded to two digits.
  EXPECT_EQ(ChatScreens::MessageTimeText(at(0, 5, 9)), "2024 03 01 AM 12 05 09");
  EXPECT_EQ(ChatScreens::MessageTimeText(at(12, 0, 0)), "2024 03 01 PM 12 00 00");
  EXPECT_EQ(ChatScreens::MessageTimeText(at(23, 59, 1)), "2024 03 01 PM 11 59 01");
}

}  // namespace
