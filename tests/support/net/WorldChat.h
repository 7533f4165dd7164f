#pragma once
// The loopback world's chat script played by a loopback chat hub: the world's other players talk
// to each client after its login, and the player's own group messages come back to their channel
// with the script's record of the player. The hub's method ids are the FNV-1a hashes of the
// methods' names. A lucky draw a client tells the hub reaches every client.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/hash.h"
#include "support/net/LoopbackChatHub.h"
#include "support/net/LoopbackWorld.h"

namespace gametest {

// `pace` scales the script's seconds: a road on a manual clock, whose frames pass its game time
// far faster than the hub's real time, hears the world's players in the script's order at once.
inline void PlayWorldChat(LoopbackChatHub& hub, const ChatScript& script, double pace = 1.0) {
  const auto id = [](const char* method) { return static_cast<int32_t>(engine::fnv1a_32(method)); };
  std::vector<std::pair<double, std::string>> frames;
  for (const ChatEvent& e : script.onLogin) frames.emplace_back(e.after * pace, e.frame);
  hub.play_on_login(id("LoginAsync"), std::move(frames));
  hub.echo_lucky(id("LuckyAsync"), id("OnLucky"));
  if (script.sender)
    hub.echo_group_chat(
        id("GroupChatAsync"), id("OnGroupChat"),
        {script.sender->playerid, script.sender->nickname, script.sender->profileids});
}

}  // namespace gametest
