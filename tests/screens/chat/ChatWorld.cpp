/*
 * Runs the lobby and the chat client against a hub on the loopback address and gives the tests the
 * hub's side of the talk. Events are strings of already encoded MessagePack values joined by plain
 * concatenation, which Push frames and sends over the stream the client opened at login. The
 * client applies them as frames run, so helpers push first and then tick the world until its state
 * shows the change. StartChatLobby has to come before LoginRooms, which needs the open stream, and
 * before OpenChat, which needs the lobby's button.
 */
#include "screens/chat/ChatWorld.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "account/AccountManager.h"
#include "content/chat/ChatHubMethods.h"
#include "content/chat/ChatServerManager.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "screens/chat/ChatMainWindow.h"
#include "screens/chat/ChatScreens.h"
#include "screens/lobby/LobbySources.h"
#include "support/DecodeJson.h"
#include "ui/popups/ToastMessagePopup.h"
#include "ui/windows/GuiManager.h"

namespace chattest {

namespace drv = engine::ui::driver;
using gametest::LoopbackChatHub;
namespace Method = ChatApp::Shared::Hubs::Method;

std::string Str(const std::string& s) {
  std::string out;
  LoopbackChatHub::WriteStr(out, s);
  return out;
}
std::string Int(int64_t v) {
  std::string out;
  LoopbackChatHub::WriteInt(out, v);
  return out;
}
// Writes only the array's header; the n elements must follow it in the string, so a wrong n makes
// the reader take the wrong values.
std::string Array(uint32_t n) {
  std::string out;
  LoopbackChatHub::WriteArray(out, n);
  return out;
}

std::string Message(int64_t sender, const std::string& nickname, const std::string& text,
                    int64_t secondsAfterLogin) {
  std::string out = Array(5);
  LoopbackChatHub::WriteTimestamp(out, kLoginSeconds + secondsAfterLogin, 0);
  return out + Int(sender) + Str(nickname) + Str("1;1;1") + Str(text);
}

namespace {
std::string Room(int32_t type, const std::string& group, int64_t partner, const std::string& nick,
                 const std::vector<std::string>& records) {
  std::string out = Array(5) + Int(type) + Str(group) + Int(partner) + Str(nick) +
                    Array(static_cast<uint32_t>(records.size()));
  for (const std::string& r : records) out += r;
  return out;
}
}  // namespace

std::string GroupRoom(const std::string& name, const std::vector<std::string>& records) {
  return Room(0, name, 0, "", records);
}
std::string WhisperRoom(int64_t partner, const std::string& nickname,
                        const std::vector<std::string>& records) {
  return Room(1, "", partner, nickname, records);
}

void ChatWorld::SetUp() {
  RequestTestOn::SetUp();
  temp_.emplace();
  // The message rows' pool finds its row through the built-in resource, as in the client.
  const auto dir = temp_->paths().resources / "UI" / "Popup";
  std::filesystem::create_directories(dir);
  // The stream is a temporary that closes at the end of this statement, so the row template is on
  // disk before a window asks for it.
  std::ofstream(dir / "ChatMessage.template") << ChatScreens::kMessageRowTemplate << "\n";
  ASSERT_TRUE(hub_.start());
  ChatScreens::Register();
  ChatScreens::InstallHooks();
  LobbySources::StartChat = [] { (void)ChatServerManager::Instance()->Initialize(); };
  texts_["ui_localize_chat_tap_title_global"] = "World";
  texts_["ui_localize_chat_tap_title_lang"] = "<%1%> <%2%>";
  texts_["ui_localize_English"] = "English";
  texts_["ui_localize_personal_massage_alram"] = "From <%1%>";
}

// The order matters: releasing the windows and singletons ends the client's connection, and the
// wait ticks the world until the hub has seen its streams close. Only then is the hub stopped, and
// the base class, whose world Wait uses, torn down.
void ChatWorld::TearDown() {
  LobbySources::StartChat = nullptr;
  GuiManager::ClearAll();
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  Wait([&] { return hub_.open_streams() == 0; });
  hub_.stop();
  RequestTestOn::TearDown();
  temp_.reset();
}

void ChatWorld::StartChatLobby(bool admin,
                               const std::function<void(TableData::TableGroup&)>& addRows) {
  StartLobby(addRows);
  // The answer has to be stored before the main window is shown, since showing it starts the chat,
  // which connects to chatip. The player id 7 is kMe and the time is kLoginSeconds.
  AccountManager::Instance()->SetUserDataInfo(
      testsupport::Decode<ServerProtocol::ResAccountLogin_Normal>(
          R"({"result":0,"token":")" + std::string(nettest::kToken) +
          R"(","now":"2024-03-01T12:00:00","chatip":")" + hub_.address() + R"(","admin":)" +
          (admin ? "true" : "false") + R"(,"basic":{"playerid":7,"nickname":"Me"}})"));
  ASSERT_NE(GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true),
            nullptr);
  ASSERT_TRUE(Wait([&] { return !CallsOf(Method::LoginAsync).empty(); }));
}

bool ChatWorld::Wait(const std::function<bool()>& pred) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The condition is tested before the first frame, so one that already holds costs no frame. The
  // limit is in real time because the hub answers over a socket, and the short sleep lets that
  // traffic through between frames.
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    world().tick();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

void ChatWorld::Run(double seconds) {
  // The network test's clock: a millisecond a frame.
  world().run_seconds(seconds, static_cast<int>(seconds * 1000) + 10);
}

bool ChatWorld::Push(int32_t method, const std::string& argument) {
  return hub_.push(Array(2) + Int(method) + argument);
}

void ChatWorld::LoginRooms(const std::vector<std::string>& rooms) {
  std::string argument = Array(2) + Int(0) + Array(static_cast<uint32_t>(rooms.size()));
  for (const std::string& r : rooms) argument += r;
  ASSERT_TRUE(Push(Method::OnLogin, argument));
  ASSERT_TRUE(Wait([&] {
    ChatServerLogger* logger = ChatServerManager::Logger();
    return logger && logger->GetInfoList().size() == rooms.size();
  }));
}

void ChatWorld::OpenChat() {
  ASSERT_TRUE(drv::click("Front/MainUserWindow/MainButtonWindow/Bottom/Menus/ChatMainWindow"));
  ASSERT_TRUE(Wait([] { return drv::visible("Back/ChatMainWindow"); }));
  Run(0.1);  // the rows' layouts
}

void ChatWorld::TypeAndReturn(const std::string& text) {
  // The player erases what the field kept first.
  if (auto* window = GuiManager::Instance()->Find<ChatMainWindow>())
    window->m_ChatInputField->set_text("");
  // The key is set and a frame run before the typing, so that Return counts as pressed when the
  // edit ends.
  engine::ui::InputSim::key(engine::ui::Key::Return);
  world().tick();
  ASSERT_TRUE(drv::type(drv::find("Back/ChatMainWindow/Input"), text));
}

std::vector<gametest::HubCall> ChatWorld::CallsOf(int32_t method) const {
  std::vector<gametest::HubCall> out;
  for (const gametest::HubCall& c : hub_.calls()) {
    if (c.method_id == method) out.push_back(c);
  }
  return out;
}

std::string ChatWorld::ToastKey() {
  if (!GuiManager::Instance()->IsShowExistGUI<ToastMessagePopup>()) return "";
  auto* toast = GuiManager::Instance()->Find<ToastMessagePopup>();
  return toast && toast->m_ViewText ? toast->m_ViewText->key : std::string();
}

void ChatWorld::HideToast() { GuiManager::Instance()->Hide("ToastMessagePopup"); }

std::vector<std::string> ChatWorld::RowTexts() {
  std::vector<std::string> out;
  auto* window = GuiManager::Instance()->Find<ChatMainWindow>();
  if (!window || !window->m_cLoopScroll) return out;
  for (const auto& row : window->m_cLoopScroll->GetInstanceList()) {
    const ChatMessage* m = row.get();
    if (!m) continue;
    // A row holds a part for each kind of sender, and the one chosen by chatUserType carries this
    // message.
    const ChatParts* part = m->m_ChatParts[static_cast<size_t>(m->chatUserType)].get();
    const bool emote = part && part->m_MessageIcon && part->m_MessageIcon->object().active_self();
    // An emote gives an empty string instead of being skipped, so indexes still match the list.
    out.push_back(part && !emote && part->m_Message ? part->m_Message->GetText() : "");
  }
  return out;
}

}  // namespace chattest
