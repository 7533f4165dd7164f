#pragma once
// The lobby against the loopback game server and the loopback chat hub: the player (id 7, "Me")
// logged in with the hub's address, the chat screens registered with their hooks, the lobby shown
// (which starts the chat service), and helpers that write the hub's events and read the calls.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "screens/lobby/LobbyServerWorld.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackChatHub.h"

namespace chattest {

inline constexpr int64_t kMe = 7, kKim = 42;
// 2024-03-01 12:00:00 UTC, the login's server time.
inline constexpr int64_t kLoginSeconds = 1709294400;

// The hub's MessagePack values.
std::string Str(const std::string& s);
std::string Int(int64_t v);
std::string Array(uint32_t n);
// A message [time, playerid, nickname, profileids, msg], `secondsAfterLogin` after the login.
std::string Message(int64_t sender, const std::string& nickname, const std::string& text,
                    int64_t secondsAfterLogin = 0);
// A room [channeltype, groupid, toplayerid, nickname, records].
std::string GroupRoom(const std::string& name, const std::vector<std::string>& records = {});
std::string WhisperRoom(int64_t partner, const std::string& nickname,
                        const std::vector<std::string>& records = {});

class ChatWorld : public uitest::LobbyServerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Logs in again (admin or not), starts the lobby and waits for the chat login.
  void StartChatLobby(bool admin = false,
                      const std::function<void(TableData::TableGroup&)>& addRows = nullptr);
  // Frames (a little real time between them) until pred holds; false after 10 s.
  bool Wait(const std::function<bool()>& pred);
  // Frames for that much game time.
  void Run(double seconds);
  // An event frame on the open stream.
  bool Push(int32_t method, const std::string& argument);
  // The login answer with these rooms, applied.
  void LoginRooms(const std::vector<std::string>& rooms);
  // The lobby's chat menu through its bottom button, open once the window is visible.
  void OpenChat();
  // Erases the chat input, types the text into it and ends the edit with Return.
  void TypeAndReturn(const std::string& text);
  std::vector<gametest::HubCall> CallsOf(int32_t method) const;
  // The shown toast's key, "" without one; HideToast forgets it.
  static std::string ToastKey();
  static void HideToast();
  // The message rows' texts, in order ("" for an emote row).
  static std::vector<std::string> RowTexts();

  gametest::LoopbackChatHub hub_;
  std::optional<testsupport::TempPaths> temp_;
};

}  // namespace chattest
