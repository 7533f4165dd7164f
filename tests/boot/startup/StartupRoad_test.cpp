// The whole start-up road against the loopback game server, as the main job runs it: a first
// start (the bundle not shipped is downloaded, the size notice and the terms are answered), a
// second start on the same data folder (neither), and a new player, who is sent from the
// post-login load through Account/First and Account/New into the opening battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "boot/startup/LogoScene.h"
#include "boot/startup/StartupRun.h"
#include "engine/base/log.h"
#include "engine/io/fs.h"
#include "engine/testing/loopback_server.h"
#include "support/StartupRoad.h"
#include "support/TempPaths.h"
#include "support/net/LoopbackGameServer.h"
#include "support/net/LoopbackStartupData.h"
#include "tables/CSVBank.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/TutorialManager.h"

namespace {

class StartupRoadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.emplace();
    std::filesystem::copy(ZK_SAMPLE_RESOURCES_DIR, temp_->paths().resources,
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    auto made = gametest::MakeStartupData(2);
    ASSERT_TRUE(made.ok()) << made.error().message;
    data_ = std::move(made).value();
    ASSERT_TRUE(gametest::ShipSampleBundles(data_, temp_->paths().shipped).ok());
    ASSERT_TRUE(http_.start(0));
    engine::log::set_echo(false);
  }
  void TearDown() override {
    engine::log::set_echo(true);
    http_.stop();
    CSVBank::Map.clear();
    temp_.reset();
  }

  // One start of the client on the current data folder, in a fresh world.
  StartupRun::Result Start(int* lobbyMenu = nullptr) {
    gametest::ServeStartupData(game_, data_, http_.url(""));
    return testsupport::StartOnce(http_.url(""), 20.0, [&] {
      if (lobbyMenu && !GuiManager::IsQuitting()) {
        if (auto* w = GuiManager::Instance()->Find<MainUserWindow>(); w && w->openedMenu) {
          *lobbyMenu = *w->openedMenu;
        }
      }
      openingBattles_ = TutorialManager::Instance()->openingBattleRequests;
    });
  }
  static std::vector<std::string> Steps(const StartupRun::Result& r) {
    std::vector<std::string> s;
    for (const auto& t : r.steps) s.push_back(t.step);
    return s;
  }
  std::vector<std::string> AccountCalls() const {
    std::vector<std::string> calls;
    for (const auto& got : game_.requests()) {
      // The login and the two first-data calls, in the order sent (the account state sends
      // others of its own after the first data).
      if (got.path == "/Account/Login" || got.path == "/Account/First" || got.path == "/Account/New") {
        calls.push_back(got.path);
      }
    }
    return calls;
  }
  int BundleGets(const std::string& name) const {
    int n = 0;
    for (const auto& got : http_.received()) n += got.path == "/bundles/" + name;
    return n;
  }

  std::optional<testsupport::TempPaths> temp_;
  gametest::StartupData data_;
  engine::testing::LoopbackServer http_;
  gametest::LoopbackGameServer game_{http_};
  int openingBattles_ = 0;
};

TEST_F(StartupRoadTest, FirstStartDownloadsAndAsksThenTheSecondGoesStraightToTheLobby) {
  const std::string unshipped = data_.bundles.back().name;
  int menu = -1;
  StartupRun::Result first = Start(&menu);
  ASSERT_TRUE(first.lobby) << "stopped at " << first.lastStep << " " << first.openBox;
  EXPECT_EQ(Steps(first),
            (std::vector<std::string>{"logo", "sdk", "gate", "tables", "game data", "title",
                                      "bundles", "login", "terms", "first data", "main scene",
                                      "lobby"}));
  EXPECT_EQ(first.answered, (std::vector<std::string>{"size notice", "terms"}));
  EXPECT_EQ(menu, static_cast<int>(MainMenuWindow::CampainMainWindow));
  EXPECT_EQ(BundleGets(unshipped), 1);
  EXPECT_EQ(AccountCalls(),
            (std::vector<std::string>{"/Account/Login", "/Account/First", "/Account/New"}));
  auto cached = engine::fs::read_all(temp_->paths().data / "AssetBundle" / unshipped);
  ASSERT_TRUE(cached.ok());
  EXPECT_EQ(*cached, data_.bundles.back().bytes);

  StartupRun::Result second = Start();
  ASSERT_TRUE(second.lobby) << "stopped at " << second.lastStep << " " << second.openBox;
  EXPECT_TRUE(second.answered.empty());
  const std::vector<std::string> steps = Steps(second);
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "terms"), 0);
  EXPECT_EQ(BundleGets(unshipped), 1);  // found in the cache
}

TEST_F(StartupRoadTest, ANewPlayerGoesFromThePostLoginLoadIntoTheOpeningBattle) {
  data_.tutorial = 0;
  StartupRun::Result r = Start();
  ASSERT_TRUE(r.openingBattle) << "stopped at " << r.lastStep << " " << r.openBox;
  EXPECT_FALSE(r.lobby);
  const std::vector<std::string> steps = Steps(r);
  EXPECT_EQ(std::vector<std::string>(steps.end() - 3, steps.end()),
            (std::vector<std::string>{"first data", "new player", "opening battle"}));
  EXPECT_EQ(std::count(steps.begin(), steps.end(), "main scene"), 0);
  EXPECT_EQ(AccountCalls(),
            (std::vector<std::string>{"/Account/Login", "/Account/First", "/Account/New"}));
  EXPECT_EQ(openingBattles_, 1);
}

}  // namespace
