#pragma once
// A logged-in lobby against the loopback game server: the minimal tables with the top menu's rows
// (and those a test adds), the player logged in, the UI ready with its sounds, the lobby's window
// and red dots registered. The tests' SetUp calls StartLobby after RequestTestOn::SetUp.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/RequestFixture.h"
#include "engine/media/texture.h"
#include "engine/ui/input.h"
#include "net/NetTestSupport.h"
#include "screens/lobby/LobbyWorld.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "ui/service/RedDotManager.h"
#include "ui/windows/GuiManager.h"

namespace uitest {

// A PNG picture of w x h pixels of one colour, as the server serves banners.
inline std::string BannerPicture(int w, int h) {
  engine::Texture2D t(w, h, false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.set_pixel(x, y, {0.2f, 0.4f, 0.6f, 1});
  return t.encode_png();
}

class LobbyServerTest : public contenttest::RequestTestOn<nettest::NetTest> {
 protected:
  // Fails the test (ASSERT) when the tables do not load.
  void StartLobby(const std::function<void(TableData::TableGroup&)>& addRows = nullptr) {
    auto group = registrytest::MakeMinimalGroup();
    AddTopMenuRows(*group);
    if (addRows) addRows(*group);
    ASSERT_TRUE(TableManager::Init(group).ok());
    contenttest::LogIn(game_);
    engine::ui::InputSim::reset();
    GuiManager::Instance();
    testsupport::PrepareUiSounds();
    MainUserWindow::Register();
    MainUserWindow::OpenedLog.clear();
    RedDotManager::Instance()->Initialize();
  }
};

}  // namespace uitest
