#pragma once
// The records of the chat hub's stream, each a MessagePack array whose element i is field i (the
// chat server reads positions): a message, a room with its stored messages, and one entry of a
// guild war's defence deck. A message's time is a UTC instant, read with no zone applied.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"

namespace engine::mpack {
class Value;
class Writer;
}  // namespace engine::mpack

namespace ChatApp::Shared::MessagePackObjects {

// One chat message.
// clang-format off
#define ZK_FIELDS_ChatApp_SMessage(F, W)                                              \
  F(engine::DateTime, time, engine::DateTime())                                       \
  F(int64_t, playerid, 0) F(std::string, nickname, "") F(std::string, profileids, "") \
      F(std::string, msg, "")
// clang-format on
struct SMessage {
  ENGINE_FIELDS(SMessage, ZK_FIELDS_ChatApp_SMessage)
};

// One chat room: a group room (channeltype 0, named by groupid) or a private one (1, with the
// other player's id and nickname), with its stored messages, oldest first.
// clang-format off
#define ZK_FIELDS_ChatApp_Room(F, W)                                                 \
  F(int32_t, channeltype, 0)                                                         \
  F(std::string, groupid, "") F(int64_t, toplayerid, 0) F(std::string, nickname, "") \
      F(::SharedList<::Shared<SMessage>>, records, nullptr)
// clang-format on
struct Room {
  ENGINE_FIELDS(Room, ZK_FIELDS_ChatApp_Room)
};

// A guild member's defence hero and its combat power, as the guild war shares it.
// clang-format off
#define ZK_FIELDS_ChatApp_WarJoinInfo(F, W) \
  F(int64_t, playerid, 0) F(int32_t, heroid, 0) F(int64_t, cp, 0)
// clang-format on
struct WarJoinInfo {
  ENGINE_FIELDS(WarJoinInfo, ZK_FIELDS_ChatApp_WarJoinInfo)
};

// Readers: nil (or anything but an array) gives an absent record or list; a record reads what
// fits, elements beyond its fields skipped and missing ones left at their defaults.
::Shared<SMessage> ReadSMessage(engine::mpack::Value v);
::Shared<Room> ReadRoom(engine::mpack::Value v);
::SharedList<::Shared<Room>> ReadRoomList(engine::mpack::Value v);
void WriteWarJoinInfoList(engine::mpack::Writer& w, const std::vector<WarJoinInfo>& decks);

}  // namespace ChatApp::Shared::MessagePackObjects
