#pragma once
// IChatHub on the platform's streaming-hub client: each call packs its arguments (none: nil;
// one: the value itself; two or three: an array of them in declaration order) and waits for its
// answer; answers complete their call only for the hub's call ids; events are unpacked and
// passed to the receiver by method id (an unknown id is dropped; a known one whose arguments do
// not have the event's shape is dropped with one log line).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/chat/IChatHub.h"

namespace engine::rpc {
class StreamingHubClient;
}
namespace engine::mpack {
class Value;
}

namespace ChatApp::Shared::Hubs {

class ChatHubClient final : public IChatHub {
 public:
  ChatHubClient(std::shared_ptr<engine::rpc::StreamingHubClient> client,
                IChatHubReceiver* receiver);
  ~ChatHubClient() override;

  HubTask LoginAsync(const engine::Secret& token) override;
  HubTask UpdatePlayerAsync() override;
  HubTask LuckyAsync(const std::string& nickname, int32_t unitid) override;
  HubTask MoveLangChannelAsync(int32_t channel) override;
  HubTask GroupChatAsync(const std::string& groupid, const std::string& msg) override;
  HubTask PrivateChatAsync(int64_t playerid, const std::string& msg) override;
  HubTask AdminNoticeAsync(const std::string& notice) override;
  HubTask UpdateGuildWarDefenseDeckAsync(const std::vector<WarJoinInfo>& decks) override;
  HubTask UpdateAllCpAsync(int64_t allcp) override;
  HubTask UpdateArenaCpAsync(int64_t arncp) override;
  HubTask UpdateWorldArenaCpAsync(int64_t wldcp) override;
  HubTask UpdateGuildWarCpAsync(int64_t warcp) override;
  HubTask ExitPrivateAsync(int64_t playerid) override;
  HubTask LogoutAsync() override;
  HubTask DisposeAsync() override;
  HubTask WaitForDisconnect() override;

  // Events that arrive from now on reach nobody (the receiver is going away).
  void ForgetReceiver() { receiver_ = nullptr; }

  // An event's dispatch by method id, as the stream delivers it.
  void OnBroadcastEvent(int32_t methodId, engine::mpack::Value argument);

  // The argument packing of the calls, for tests and the benchmark: the bytes the call writes.
  static std::string PackNone();
  static std::string Pack(const std::string& s);
  static std::string Pack(int64_t v);
  static std::string Pack(const std::string& a, int64_t b);
  static std::string Pack(int64_t a, const std::string& b);
  static std::string Pack(const std::string& a, const std::string& b);
  static std::string Pack(const std::vector<WarJoinInfo>& decks);

 private:
  HubTask Call(int32_t methodId, std::string argument);

  std::shared_ptr<engine::rpc::StreamingHubClient> client_;
  IChatHubReceiver* receiver_;
};

// Decodes one event's argument and calls the receiver's operation; false (and nothing called)
// when the argument does not have the event's shape. An unknown method id calls nothing and
// answers true.
bool DispatchHubEvent(IChatHubReceiver& receiver, int32_t methodId, engine::mpack::Value argument);

}  // namespace ChatApp::Shared::Hubs
