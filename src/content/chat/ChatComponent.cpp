/*
 * Keeps a streaming connection to the chat server open, sends the player's calls over it and hands
 * the server's events to the logger. Connecting, watching for the stream's end and rebuilding are
 * sequences run on the runner component: a successful connect starts a watcher, and the watcher
 * starts a rebuild that ends in a new connect and login, until a logout or shutdown breaks the
 * circle. Calls go through Send, which answers with a failed operation while no stream is open.
 * Logout has to precede Shutdown for the close to wait for the server's answer.
 */
#include "content/chat/ChatComponent.h"

#include <functional>
#include <memory>
#include <utility>

#include "account/AccountManager.h"
#include "account/Helper_UserStatus.h"
#include "content/chat/ChatHubClient.h"
#include "content/chat/ChatHubMethods.h"
#include "content/chat/ChatServerLogger.h"
#include "content/chat/InitialSettings.h"
#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/io/rpc/channel.h"
#include "engine/io/rpc/streaming_hub.h"
#include "tables/Hooks.h"

namespace Assets::Scripts {

using ChatApp::Shared::Hubs::ChatHubClient;
using engine::services::AsyncOp;
using engine::services::Done;
using HubTask = ChatComponent::HubTask;

namespace {

// Runs its action when destroyed: at the end of the sequence that holds it, or when that
// sequence is stopped (its runner destroyed) before it ends.
class RunOnExit {
 public:
  explicit RunOnExit(std::function<void()> action) : action_(std::move(action)) {}
  RunOnExit(const RunOnExit&) = delete;
  RunOnExit& operator=(const RunOnExit&) = delete;
  ~RunOnExit() {
    if (action_) action_();
  }

 private:
  std::function<void()> action_;
};

// Holds a shut-down connection's wait for its logout's answer on an object of its own: the
// connection and its runner go at once after the shutdown.
class LogoutWait final : public engine::Component {};

// Closes once the logout is answered or the wait is over, whichever comes first, then removes
// the holder; a holder destroyed first (the world torn down) closes on the way.
engine::Sequence CoCloseAfterLogout(HubTask logout, std::function<void()> close,
                                    engine::SceneObject* holder) {
  // A local of the sequence, so its destructor runs both when the body ends and when a suspended
  // sequence is destroyed. Calling the close after the loop instead would miss the second case.
  const RunOnExit closing(std::move(close));
  constexpr float kStep = 0.05f;
  // The answer is polled, so it is noticed up to about one step late: one arriving after 0.12 s is
  // seen at the check near 0.15 s, if the limit has not passed by then.
  for (float waited = 0; !logout->done() && waited < ChatComponent::kLogoutWaitSeconds;
       waited += kStep)
    co_await engine::real_seconds(kStep);
  holder->world().destroy(holder);
}

}  // namespace

// A null logger is accepted: the event handlers then drop what arrives, while calls still go out.
ChatComponent::ChatComponent(ChatServerLogger* logger, engine::Component& runner,
                             std::string address)
    : mLogger(logger), runner_(&runner), address_(std::move(address)) {}

ChatComponent::~ChatComponent() {
  mShutdownCancellation->requested = true;
  for (const engine::SequenceHandle& h : sequences_) h.stop();
  // The clients were given this object as their receiver and can outlive it, for example when a
  // close still waiting for the logout holds one. Without this step a late event would reach a
  // destroyed object. The list holds weak references, so it keeps no old stream alive.
  for (const auto& weak : clients_) {
    if (auto client = weak.lock()) client->ForgetReceiver();
  }
}

void ChatComponent::Run(engine::Sequence sequence, const char* name) {
  // Ended sequences are dropped at each start; otherwise the list would grow with every reconnect.
  std::erase_if(sequences_, [](const engine::SequenceHandle& h) { return !h.running(); });
  engine::Component* runner = runner_.get();
  if (!runner) {
    engine::log::warning(std::string("chat: ") + name + " has nothing to run on");
    return;
  }
  sequences_.push_back(runner->start(std::move(sequence), name));
}

// ---- Connection
// ----------------------------------------------------------------------------------

HubTask ChatComponent::InitializeClientAsync() {
  HubTask done = engine::services::make_op<Done>();
  Run(CoInitializeClient(done), "ChatComponent::InitializeClientAsync");
  return done;
}

engine::Sequence ChatComponent::CoInitializeClient(HubTask done) {
  mChannel = engine::rpc::Channel::create(address_, InitialSettings::ChannelOptions());
  // Both are local copies because the loop is suspended between attempts: a rebuild may empty or
  // replace mChannel meanwhile, and the attempt must keep the channel it began with.
  const std::shared_ptr<engine::rpc::Channel> channel = mChannel;
  const std::shared_ptr<Cancellation> cancel = mShutdownCancellation;
  if (!channel) engine::log::warning("chat: the account's chat address is no server address");
  namespace Hubs = ChatApp::Shared::Hubs;
  // There is no limit on attempts: a server that cannot be reached is tried again after each pause
  // until the shutdown is requested. An address that gave no channel skips the loop altogether.
  while (channel && !cancel->requested) {
    // Not reset on a reconnect, so the logged number runs on: a first connect that took 3 attempts
    // makes the next rebuild start at 4.
    ++attempts_;
    engine::log::info("chat: connect attempt " + std::to_string(attempts_));
    auto opening = engine::rpc::StreamingHubClient::connect(
        *channel, std::string(Hubs::kConnectMethod),
        {std::string(Hubs::kVersionHeader), std::string(Hubs::kVersion)});
    co_await engine::wait_for(opening);
    if (cancel->requested) break;  // an opened stream goes with the opening
    if (opening->ok()) {
      auto hub = std::make_shared<ChatHubClient>(opening->value(), this);
      clients_.push_back(hub);
      mStreaming = hub;
      engine::log::info("chat: connected");
      // The watcher belongs to this one stream, and each new stream gets its own. It starts before
      // the login, so a stream that ends during the login is noticed too.
      RegisterDisconnectEvent(hub);
      break;
    }
    engine::log::info("chat: connect attempt " + std::to_string(attempts_) + " failed");
    co_await engine::real_seconds(kRetrySeconds);
  }
  // Also reached without a stream; the login then fails inside Send with a log line, and `done`
  // still succeeds. Success here means that the attempt is over, not that the chat is connected.
  Login(AccountManager::Instance()->UserToken());
  done->succeed({});
}

void ChatComponent::RegisterDisconnectEvent(std::shared_ptr<IChatHub> streamingClient) {
  Run(CoWatchDisconnect(std::move(streamingClient)), "ChatComponent::RegisterDisconnectEvent");
}

engine::Sequence ChatComponent::CoWatchDisconnect(std::shared_ptr<IChatHub> streamingClient) {
  HubTask ended = streamingClient->WaitForDisconnect();
  co_await engine::wait_for(ended);  // a failed wait counts as the end too
  // After a logout the end of the stream is expected, so nothing is rebuilt.
  if (mLogout) co_return;
  engine::log::info("chat: the stream ended; connecting again in 2 s");
  co_await engine::real_seconds(kReconnectSeconds);
  // A logout during the wait must not be followed by a new login.
  if (mLogout) co_return;
  (void)ReconnectInitializedServer();
}

HubTask ChatComponent::ReconnectInitializedServer() {
  HubTask done = engine::services::make_op<Done>();
  Run(CoReconnect(done), "ChatComponent::ReconnectInitializedServer");
  return done;
}

engine::Sequence ChatComponent::CoReconnect(HubTask done) {
  engine::log::info("chat: rebuilding the connection");
  // Each field is taken out only while it still holds what was read, so two overlapping
  // rebuilds never close the same channel or stream twice.
  if (std::shared_ptr<engine::rpc::Channel> channel = mChannel) {
    if (mChannel == channel) {
      mChannel = nullptr;
      auto down = channel->shutdown();
      co_await engine::wait_for(down);
    }
  }
  if (std::shared_ptr<IChatHub> hub = mStreaming) {
    if (mStreaming == hub) {
      mStreaming = nullptr;
      auto gone = hub->DisposeAsync();
      co_await engine::wait_for(gone);
    }
  }
  // Other sequences may have run during the waits above, so the fields are read again. Example:
  // rebuild A takes the channel and waits, B finds none, takes the stream and waits. If A resumes
  // first, both fields are empty and A connects; B then sees A's new channel and finishes without
  // opening a second connection.
  if (!mChannel && !mStreaming) {
    // `done` is handed on and completed there, which is why this branch returns without touching
    // it.
    co_await CoInitializeClient(done);
    co_return;
  }
  done->succeed({});
}

void ChatComponent::Logout() {
  // Set before the call goes out, so that the watcher already sees it if the server ends the
  // stream in reply.
  mLogout = true;
  // Kept for Shutdown, which waits on it. Without a stream this is an operation that has already
  // failed, and Shutdown then has nothing to wait for.
  logout_ = Send("LogoutAsync", [](IChatHub& hub) { return hub.LogoutAsync(); });
}

// Stops the sequences, detaches the receivers and closes the stream and the channel, at once or
// after the logout's answer. The fields are emptied first, so a later call fails in Send instead
// of using a closing stream.
void ChatComponent::Shutdown() {
  mShutdownCancellation->requested = true;
  // The watcher has to stop before the stream is closed; without a preceding logout it would take
  // the close for a lost connection and start a rebuild.
  for (const engine::SequenceHandle& h : sequences_) h.stop();
  sequences_.clear();
  std::shared_ptr<IChatHub> hub = std::exchange(mStreaming, nullptr);
  std::shared_ptr<engine::rpc::Channel> channel = std::exchange(mChannel, nullptr);
  for (const auto& weak : clients_) {
    if (auto client = weak.lock()) client->ForgetReceiver();
  }
  // The logout goes out first: the stream and the channel close when it was answered (or
  // failed), or after a bounded wait, so that a silent server keeps no connection past a restart.
  auto close = [hub, channel, closed = std::make_shared<bool>(false)] {
    if (std::exchange(*closed, true)) return;
    if (hub) (void)hub->DisposeAsync();
    if (channel) (void)channel->shutdown();
  };
  engine::World* world = engine::World::current();
  // Nothing to wait for, or no world to wait in: close right away.
  if (!hub || !logout_ || logout_->done() || !world) {
    close();
    return;
  }
  engine::SceneObject* holder = world->create_object("ChatLogoutWait");
  auto* wait = holder ? holder->add_component<LogoutWait>() : nullptr;
  // If the sequence did not start or has already ended, its own close may or may not have run; the
  // call below covers both cases through the shared flag.
  if (!wait || !wait->start(CoCloseAfterLogout(logout_, close, holder), "ChatComponent::Shutdown")
                    .running()) {
    if (holder) world->destroy(holder);
    close();
  }
}

// ---- Calls
// ---------------------------------------------------------------------------------------

HubTask ChatComponent::Send(const char* name, const std::function<HubTask(IChatHub&)>& call) {
  if (!mStreaming) {
    engine::log::info(std::string("chat: ") + name + " not sent: no chat connection");
    HubTask task = engine::services::make_op<Done>();
    task->fail(engine::Error(std::string(name) + ": no chat connection"));
    return task;
  }
  HubTask task = call(*mStreaming);
  std::string what = name;
  // Captures a copy of the name and nothing of this object, since the answer can arrive after the
  // component is destroyed.
  task->on_done([what](const AsyncOp<Done>& t) {
    if (t.ok()) return;
    engine::log::info("chat: " + what + " failed (" + std::to_string(t.error().code) +
                      "): " + t.error().message);
  });
  return task;
}

// The token is captured by reference, which holds because Send runs the lambda before it returns;
// the other calls that capture references rely on the same. The operation is dropped, so a failure
// shows in the log alone.
void ChatComponent::Login(const engine::Secret& token) {
  (void)Send("LoginAsync", [&token](IChatHub& hub) { return hub.LoginAsync(token); });
}
void ChatComponent::UpdatePlayer() {
  (void)Send("UpdatePlayerAsync", [](IChatHub& hub) { return hub.UpdatePlayerAsync(); });
}
void ChatComponent::Lucky(const std::string& nickname, int32_t unitid) {
  (void)Send("LuckyAsync", [&](IChatHub& hub) { return hub.LuckyAsync(nickname, unitid); });
}
void ChatComponent::MoveLangChannel(int32_t channel) {
  (void)Send("MoveLangChannelAsync",
             [channel](IChatHub& hub) { return hub.MoveLangChannelAsync(channel); });
}
// Hands the operation back, so the caller can react to a message that was not delivered.
HubTask ChatComponent::GroupChat(const std::string& groupid, const std::string& msg) {
  return Send("GroupChatAsync", [&](IChatHub& hub) { return hub.GroupChatAsync(groupid, msg); });
}
HubTask ChatComponent::PrivateChat(int64_t playerid, const std::string& msg) {
  return Send("PrivateChatAsync",
              [&](IChatHub& hub) { return hub.PrivateChatAsync(playerid, msg); });
}
void ChatComponent::AdminNotice(const std::string& notice) {
  (void)Send("AdminNoticeAsync", [&](IChatHub& hub) { return hub.AdminNoticeAsync(notice); });
}
void ChatComponent::UpdateGuildWarDefenseDeck(const std::vector<WarJoinInfo>& decks) {
  (void)Send("UpdateGuildWarDefenseDeckAsync",
             [&](IChatHub& hub) { return hub.UpdateGuildWarDefenseDeckAsync(decks); });
}
HubTask ChatComponent::UpdateAllCp(int64_t allcp) {
  return Send("UpdateAllCpAsync", [allcp](IChatHub& hub) { return hub.UpdateAllCpAsync(allcp); });
}
HubTask ChatComponent::UpdateArenaCp(int64_t arncp) {
  return Send("UpdateArenaCpAsync",
              [arncp](IChatHub& hub) { return hub.UpdateArenaCpAsync(arncp); });
}
HubTask ChatComponent::UpdateWorldArenaCp(int64_t wldcp) {
  return Send("UpdateWorldArenaCpAsync",
              [wldcp](IChatHub& hub) { return hub.UpdateWorldArenaCpAsync(wldcp); });
}
HubTask ChatComponent::UpdateGuildWarCp(int64_t warcp) {
  return Send("UpdateGuildWarCpAsync",
              [warcp](IChatHub& hub) { return hub.UpdateGuildWarCpAsync(warcp); });
}
void ChatComponent::ExitPrivate(int64_t playerid) {
  (void)Send("ExitPrivateAsync",
             [playerid](IChatHub& hub) { return hub.ExitPrivateAsync(playerid); });
}

// ---- Events
// --------------------------------------------------------------------------------------

void ChatComponent::OnLogin(int32_t result, SharedList<Shared<Room>> rooms) {
  // A result other than 0 is a refusal and carries nothing to store; the other handlers that
  // receive a result treat it alike.
  if (!mLogger || result != 0) return;
  mLogger->TCLoginAck(std::move(rooms));
}

void ChatComponent::OnGroupChat(int32_t result, const std::string& groupid, Shared<SMessage> chat) {
  if (!mLogger || result != 0) return;
  mLogger->TCChatGroupAck(0, groupid, std::move(chat));
  // Called after the logger has been handed the message, so that listeners refreshing the list can
  // find it there.
  Hooks::Call(UpdateChatList);
}

void ChatComponent::OnPrivateChat(int32_t result, Shared<SMessage> chat) {
  if (!mLogger || result != 0) return;
  mLogger->TCChatPrivateAck(std::move(chat));
  Hooks::Call(UpdateChatList);
}

void ChatComponent::OnMoveLangChannel(int32_t result, Shared<Room> newroom) {
  if (!mLogger || result != 0) return;
  mLogger->TCMoveLangChannelAck(std::move(newroom));
}

void ChatComponent::OnLucky(int32_t unitid, const std::string& nickname) {
  if (!mLogger) return;
  mLogger->TCLuckyAck(unitid, nickname);
}

void ChatComponent::OnAdminNotice(const std::string& notice) {
  if (!mLogger) return;
  mLogger->TCAdminNoticeAck(notice);
}

// The hero id goes to the player's status instead of the logger, yet a missing logger drops this
// event like the others.
void ChatComponent::OnUpdatedGuildWarHero(int32_t heroid) {
  if (!mLogger) return;
  Helper_UserStatus::SetGuildWarHeroId(heroid);
}

}  // namespace Assets::Scripts
