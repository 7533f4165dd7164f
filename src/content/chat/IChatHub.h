#pragma once
// What the client calls on the chat hub, and what the hub calls back. Each call completes when
// its answer arrives (the answer's result is nil for every call) or fails with the hub's error or
// the stream's end.

#include <cstdint>
#include <string>
#include <vector>

#include "content/chat/ChatRecords.h"
#include "engine/base/secret.h"
#include "engine/base/shared.h"
#include "engine/services/async_op.h"

namespace ChatApp::Shared::Hubs {

using MessagePackObjects::Room;
using MessagePackObjects::SMessage;
using MessagePackObjects::WarJoinInfo;
using HubTask = engine::services::Op<engine::services::Done>;

class IChatHub {
 public:
  virtual ~IChatHub() = default;

  virtual HubTask LoginAsync(const engine::Secret& token) = 0;
  virtual HubTask UpdatePlayerAsync() = 0;
  virtual HubTask LuckyAsync(const std::string& nickname, int32_t unitid) = 0;
  virtual HubTask MoveLangChannelAsync(int32_t channel) = 0;
  virtual HubTask GroupChatAsync(const std::string& groupid, const std::string& msg) = 0;
  virtual HubTask PrivateChatAsync(int64_t playerid, const std::string& msg) = 0;
  virtual HubTask AdminNoticeAsync(const std::string& notice) = 0;
  virtual HubTask UpdateGuildWarDefenseDeckAsync(const std::vector<WarJoinInfo>& decks) = 0;
  virtual HubTask UpdateAllCpAsync(int64_t allcp) = 0;
  virtual HubTask UpdateArenaCpAsync(int64_t arncp) = 0;
  virtual HubTask UpdateWorldArenaCpAsync(int64_t wldcp) = 0;
  virtual HubTask UpdateGuildWarCpAsync(int64_t warcp) = 0;
  virtual HubTask ExitPrivateAsync(int64_t playerid) = 0;
  virtual HubTask LogoutAsync() = 0;

  // The stream: closes it; completes when it has ended, for whatever reason.
  virtual HubTask DisposeAsync() = 0;
  virtual HubTask WaitForDisconnect() = 0;
};

class IChatHubReceiver {
 public:
  virtual ~IChatHubReceiver() = default;

  virtual void OnLogin(int32_t result, ::SharedList<::Shared<Room>> rooms) = 0;
  virtual void OnGroupChat(int32_t result, const std::string& groupid, ::Shared<SMessage> chat) = 0;
  virtual void OnPrivateChat(int32_t result, ::Shared<SMessage> chat) = 0;
  virtual void OnMoveLangChannel(int32_t result, ::Shared<Room> newroom) = 0;
  virtual void OnLucky(int32_t unitid, const std::string& nickname) = 0;
  virtual void OnAdminNotice(const std::string& notice) = 0;
  virtual void OnUpdatedGuildWarHero(int32_t heroid) = 0;
};

}  // namespace ChatApp::Shared::Hubs
