#pragma once
// The client's one connection to the chat server. It opens the gRPC channel to the account's chat
// address and the hub's stream on it, trying every 7000 ms until the server answers, then logs in
// with the player's token; when the stream ends (and the player has not logged out) it waits
// 2000 ms and rebuilds channel and stream with a new login. It offers the hub's calls as calls
// that return at once, and it is the hub's receiver, passing each event to the chat state.
//
// A plain object: its waits run as sequences of the component given at construction (the chat
// service), and end with the connection. A call made without a hub client (before the first
// connect, during a reconnect, after the release) sends nothing and its task ends with an error
// that goes to the debug log only; so do the hub's error answers.
//
// The login token travels on the channel the address names: plain text for an http (or bare
// host:port) address, TLS for an https one. The token never reaches a log.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/chat/IChatHub.h"
#include "engine/base/secret.h"
#include "engine/core/hook.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

class ChatServerLogger;
namespace engine {
class Component;
}
namespace engine::rpc {
class Channel;
}
namespace ChatApp::Shared::Hubs {
class ChatHubClient;
}

namespace Assets::Scripts {

class ChatComponent final : public ChatApp::Shared::Hubs::IChatHubReceiver {
 public:
  using IChatHub = ChatApp::Shared::Hubs::IChatHub;
  using HubTask = ChatApp::Shared::Hubs::HubTask;
  using Room = ChatApp::Shared::MessagePackObjects::Room;
  using SMessage = ChatApp::Shared::MessagePackObjects::SMessage;
  using WarJoinInfo = ChatApp::Shared::MessagePackObjects::WarJoinInfo;

  // ChatMainWindow::UpdateChatList(true) of the shown chat window (appending the new message);
  // nothing while no chat window is shown, and until the chat screens install it.
  static inline engine::Hook<void()> UpdateChatList{"ChatComponent::UpdateChatList"};

  static constexpr float kRetrySeconds = 7.0f;
  // How long a shutdown waits for the logout's answer before it closes the stream and channel.
  static constexpr float kLogoutWaitSeconds = 2.0f;
  static constexpr float kReconnectSeconds = 2.0f;

  // `runner` runs the connection's waits; `address` is the account's chat address.
  ChatComponent(ChatServerLogger* logger, engine::Component& runner, std::string address);
  ~ChatComponent() override;
  ChatComponent(const ChatComponent&) = delete;
  ChatComponent& operator=(const ChatComponent&) = delete;

  // A hub client exists: the stream opened (not that the login was answered); it stays true in
  // the 2000 ms between a drop and the rebuild.
  bool Logined() const { return mStreaming != nullptr; }

  // The connect loop; its task completes once the login call has been started.
  HubTask InitializeClientAsync();
  // Starts the disconnect watcher of a hub client and returns at once.
  void RegisterDisconnectEvent(std::shared_ptr<IChatHub> streamingClient);
  // Takes channel and hub client down and connects again.
  HubTask ReconnectInitializedServer();
  // Sets the logout flag (no reconnect follows), then sends LogoutAsync.
  void Logout();
  // Stops a running connect loop (a pending attempt is abandoned), then closes the hub client and
  // shuts the channel down, after the logout call when one was sent: once it is answered, or
  // after kLogoutWaitSeconds (real time) without an answer, or when the world goes first.
  void Shutdown();

  // ---- The hub's calls; each returns at once ----
  void Login(const engine::Secret& token);
  void UpdatePlayer();
  void Lucky(const std::string& nickname, int32_t unitid);
  void MoveLangChannel(int32_t channel);
  HubTask GroupChat(const std::string& groupid, const std::string& msg);
  HubTask PrivateChat(int64_t playerid, const std::string& msg);
  void AdminNotice(const std::string& notice);
  void UpdateGuildWarDefenseDeck(const std::vector<WarJoinInfo>& decks);
  HubTask UpdateAllCp(int64_t allcp);
  HubTask UpdateArenaCp(int64_t arncp);
  HubTask UpdateWorldArenaCp(int64_t wldcp);
  HubTask UpdateGuildWarCp(int64_t warcp);
  void ExitPrivate(int64_t playerid);

  // ---- IChatHubReceiver ----
  void OnLogin(int32_t result, SharedList<Shared<Room>> rooms) override;
  void OnGroupChat(int32_t result, const std::string& groupid, Shared<SMessage> chat) override;
  void OnPrivateChat(int32_t result, Shared<SMessage> chat) override;
  void OnMoveLangChannel(int32_t result, Shared<Room> newroom) override;
  void OnLucky(int32_t unitid, const std::string& nickname) override;
  void OnAdminNotice(const std::string& notice) override;
  void OnUpdatedGuildWarHero(int32_t heroid) override;

  // For tests: the channel in use (none before the first connect and during a rebuild).
  const std::shared_ptr<engine::rpc::Channel>& Channel() const { return mChannel; }

 private:
  struct Cancellation {
    bool requested = false;
  };

  engine::Sequence CoInitializeClient(HubTask done);
  engine::Sequence CoWatchDisconnect(std::shared_ptr<IChatHub> streamingClient);
  engine::Sequence CoReconnect(HubTask done);
  void Run(engine::Sequence sequence, const char* name);
  // Sends a call through the hub client; without one, a task that failed (logged).
  HubTask Send(const char* name, const std::function<HubTask(IChatHub&)>& call);

  std::shared_ptr<Cancellation> mShutdownCancellation = std::make_shared<Cancellation>();
  std::shared_ptr<engine::rpc::Channel> mChannel;
  std::shared_ptr<IChatHub> mStreaming;
  bool mLogout = false;
  ChatServerLogger* mLogger = nullptr;

  engine::Ref<engine::Component> runner_;
  std::string address_;
  std::vector<engine::SequenceHandle> sequences_;
  std::vector<std::weak_ptr<ChatApp::Shared::Hubs::ChatHubClient>> clients_;
  HubTask logout_;
  int attempts_ = 0;
};

}  // namespace Assets::Scripts
