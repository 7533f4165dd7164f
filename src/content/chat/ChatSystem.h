#pragma once
// The chat state's records: a channel (a group room or a private chat with another player) and a
// log entry, whose construction rewrites the received message in place (filtered words masked,
// trailing blanks removed, the time read on the device's clock), so that every holder of the
// message sees the rewritten one.

#include <string>

#include "content/chat/ChatRecords.h"
#include "engine/base/shared.h"
#include "model/define/ServerEnums.h"

namespace ChatSystem {

// The kinds a group room's name carries, tested as case-sensitive substrings.
inline constexpr const char* kAreaRoom = "Area";
inline constexpr const char* kLangRoom = "Lang";
inline constexpr const char* kGuildRoom = "Guild";

// The newest messages a room's log keeps (what the chat window shows), and the rooms whose logs
// are kept; beyond either the oldest go first.
inline constexpr int32_t kLogEntriesPerRoom = 100;
inline constexpr int32_t kLoggedRooms = 50;

class ChannelInfo {
 public:
  ZKShare::Define::ChannelType type = ZKShare::Define::ChannelType::GROUP;
  // A group room's name, or the other player's id in decimal for a private channel.
  std::string uniquekey;
  // A group room's name, or the other player's nickname.
  std::string channelname;

  // A group channel: key and name are the room's name.
  explicit ChannelInfo(std::string roomName);
  // A private channel with the other player.
  ChannelInfo(std::string nickname, std::string playerid);

  bool IsWhisper() const { return type == ZKShare::Define::ChannelType::WHISPER; }
  // A group channel whose name contains the kind ("Area", "Lang", "Guild").
  bool IsGroupOf(const char* kind) const;
};

class ChatLog {
 public:
  using SMessage = ChatApp::Shared::MessagePackObjects::SMessage;

  // Rewrites `msg` in place: the text with the word filter's words masked and then without its
  // trailing spaces and no-break spaces, the time moved by the server's lead over the device.
  explicit ChatLog(Shared<SMessage> msg);

  Shared<SMessage> message;
};

}  // namespace ChatSystem
