#pragma once
// What the guild screens' tests share: the window manager with the common popups and the UI
// sounds, a loopback game server answering with the balance checksum the client holds, the
// logged-in player 7 (with more of the login reply's members when given) and replies of result 0
// with given members; the tear-down forgets the windows and the player's guild record.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/AccountManager.h"
#include "content/guild/GuildManager.h"
#include "engine/ui/input.h"
#include "model/DataStorage/DataAreas.h"
#include "net/NetTestSupport.h"
#include "support/AudioClips.h"
#include "support/DecodeJson.h"
#include "support/net/LoopbackGameServer.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace guildscreentest {

inline constexpr const char* kDigest = "5d41402abc4b2a76b9719d911017c592";

class GuildScreenTest : public nettest::NetTest {
 protected:
  GuildScreenTest();
  ~GuildScreenTest() override;

  void SetUp() override;
  void TearDown() override;
  // The player 7 logs in; `members`: more of the login reply's members as JSON text.
  static void LogIn(const std::string& members = "");
  // A reply of result 0 with these members (JSON text without braces, "" for none).
  static gametest::Reply Ok(const std::string& members);
  gametest::LoopbackGameServer game_{server_};
};

}  // namespace guildscreentest
