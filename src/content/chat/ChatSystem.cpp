/*
 * Builds channel records and log entries; a log entry changes the message it is given instead of a
 * copy.
 */
#include "content/chat/ChatSystem.h"

#include <utility>

#include "content/chat/ChatHooks.h"
#include "core/TimeManager.h"
#include "core/Utils_Text.h"
#include "tables/Hooks.h"

namespace ChatSystem {

ChannelInfo::ChannelInfo(std::string roomName) : uniquekey(roomName), channelname(roomName) {}

ChannelInfo::ChannelInfo(std::string nickname, std::string playerid)
    : type(ZKShare::Define::ChannelType::WHISPER),
      uniquekey(std::move(playerid)),
      channelname(std::move(nickname)) {}

// The whisper test comes first because a private channel's name is a nickname: a partner called
// "Guildmaster" must not match "Guild".
bool ChannelInfo::IsGroupOf(const char* kind) const {
  return !IsWhisper() && channelname.find(kind) != std::string::npos;
}

ChatLog::ChatLog(Shared<SMessage> msg) : message(std::move(msg)) {
  if (!message) return;
  const std::string masked = Hooks::Value(ChatHooks::MaskFilteredWords, message->msg, message->msg);
  message->msg = Utils::DeleteEndWithSpace(masked);
  // Wrapping the same message in a second entry would shift its time again.
  message->time = TimeManager::Instance()->GetServerNow(message->time);
}

}  // namespace ChatSystem
