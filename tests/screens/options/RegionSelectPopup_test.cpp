// The server region popup: each row it has is set up for its region (label key, address, the
// stored region's background), a tap asks before it stores the region and restarts, and its
// close action hides it.
#include "screens/options/RegionSelectPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameRestart.h"
#include "engine/base/log.h"
#include "engine/io/settings.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/Option_Game.h"
#include "model/DataStorage/PrefsManager.h"
#include "net/DefineManager.h"
#include "net/GameServer.h"
#include "support/AudioClips.h"
#include "support/SingletonWorld.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace driver = engine::ui::driver;

// The popup is shown once in SetUp, and Show alone leaves its rows as constructed: a test first
// changes the stored region or the row list, then calls InitializePopup to have the rows set up
// from that state.
class RegionSelectPopupTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    // The live build: the stored region's address is the game server's.
    DefineManager::ServerMode = DefineManager::SERVER_MODE::USE_URL_LIVE;
    engine::log::set_echo(false);  // the sample has no atlas: the backgrounds log a missing sprite
    DataStorage::PrefsManager::Init(engine::Settings::in_memory());
    // The handler counts restarts instead of performing one. It captures this, so TearDown clears
    // it before the fixture is destroyed.
    GameRestart::SetHandler([this] { ++restarts; });
    RegionSelectPopup::Register();
    testsupport::PrepareUiSounds();
    popup = GuiManager::Instance()->Show<RegionSelectPopup>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(popup, nullptr);
  }
  void TearDown() override {
    GameRestart::SetHandler(nullptr);
    // The server mode and live address are static and would carry over into later tests of the
    // same process, so both go back to the values read before SetUp.
    DefineManager::ServerMode = savedMode;
    GameServer::curLiveAddress = savedLive;
    SingletonWorld::TearDown();
    engine::log::set_echo(true);
  }
  // at() checks the index, so asking for a row that a test has removed throws instead of reading
  // past the end.
  RegionSelectEntity& Row(size_t i) { return *popup->m_liSelectEntity.at(i); }

  // Member initializers run when the fixture is constructed, before SetUp switches the mode to
  // live, so this holds the mode to restore.
  const DefineManager::SERVER_MODE savedMode = DefineManager::ServerMode;
  const std::string savedLive = GameServer::curLiveAddress;
  RegionSelectPopup* popup = nullptr;
  int restarts = 0;
};

TEST_F(RegionSelectPopupTest, EachRowShowsItsRegionAndMarksTheStoredOne) {
  DataStorage::Option_Game::SaveUserRegionServer(ServerRegion::NORTHAMERICA);
  popup->InitializePopup();
  struct Expect {
    ServerRegion region;
    const char* key;
    const char* back;
  };
  // The order counts, as row i of the popup is compared with entry i. Only the stored region,
  // NORTHAMERICA here, is expected to have Square2.
  const Expect rows[] = {
      {ServerRegion::ASIA1, "ui_localize_server_local_asia1", "Square1"},
      {ServerRegion::ASIA2, "ui_localize_server_local_asia2", "Square1"},
      {ServerRegion::NORTHAMERICA, "ui_localize_server_local_northamerica", "Square2"},
      {ServerRegion::EUROPE, "ui_localize_server_local_europe", "Square1"},
  };
  ASSERT_EQ(popup->m_liSelectEntity.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(rows[i].key);
    EXPECT_EQ(Row(i).eRegion, rows[i].region);
    EXPECT_EQ(Row(i).url, GameServer::GetRegionServerURL(rows[i].region));
    EXPECT_EQ(Row(i).m_ServerName->key, rows[i].key);
    EXPECT_EQ(Row(i).m_BackImage->GetImageName(), rows[i].back);
  }
}

TEST_F(RegionSelectPopupTest, APopupWithThreeRowsSetsUpTheFirstThreeRegionsAndClosesByHiding) {
  // This shortens the popup's list only; the fourth row's scene object stays under the frame.
  popup->m_liSelectEntity.pop_back();
  popup->InitializePopup();
  EXPECT_EQ(Row(2).eRegion, ServerRegion::NORTHAMERICA);
  // No longer in the list, the fourth row is reached by its scene path.
  RegionSelectEntity* last =
      driver::find("Front/RegionSelectPopup/Frame/Region4")->get_component<RegionSelectEntity>();
  EXPECT_EQ(last->eRegion, ServerRegion::ASIA1);  // as constructed
  EXPECT_TRUE(last->url.empty());
  EXPECT_TRUE(last->m_ServerName->key.empty());
  popup->OnExit();  // the default close: hidden
  EXPECT_FALSE(driver::visible("Front/RegionSelectPopup"));
}

TEST_F(RegionSelectPopupTest, ATapAsksAndOnlyYesStoresTheRegionAndRestarts) {
  DataStorage::Option_Game::SaveUserRegionServer(ServerRegion::ASIA2);
  popup->InitializePopup();
  struct Case {
    const char* row;
    const char* answer;
    ServerRegion stored;
    int restarts;
  };
  // The cases build on one another: the stored region and the restart count carry over. Cancel
  // leaves ASIA2 and 0, then the three confirms bring the total to 1, 2 and 3.
  const Case cases[] = {
      {"Region4", "Cancel", ServerRegion::ASIA2, 0},
      {"Region4", "Confirm", ServerRegion::EUROPE, 1},
      {"Region4", "Confirm", ServerRegion::EUROPE, 2},  // the region already stored restarts too
      {"Region1", "Confirm", ServerRegion::ASIA1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.answer);
    engine::AudioLog::clear();
    ASSERT_TRUE(driver::click(std::string("Front/RegionSelectPopup/Frame/") + c.row));
    // An empty list must stop the test here, because front() on an empty vector is undefined.
    ASSERT_FALSE(testsupport::HeardClips().empty());
    EXPECT_EQ(testsupport::HeardClips().front(), "Btn_Tap");
    EXPECT_EQ(driver::text_of("Front/ConfirmPopup/Frame/Title"),
              "ui_localize_server_local_area_change");
    EXPECT_EQ(driver::text_of("Front/ConfirmPopup/Frame/Message"),
              "ui_localize_server_local_area_change_desc");
    ASSERT_TRUE(driver::click(std::string("Front/ConfirmPopup/Frame/") + c.answer));
    EXPECT_EQ(DataStorage::Option_Game::LoadUserRegion(), c.stored);
    EXPECT_EQ(restarts, c.restarts);
    // The address is compared only once a region has been confirmed; after the cancelled first
    // case the count is still 0.
    if (c.restarts > 0) {
      EXPECT_EQ(GameServer::curBaseAddress(), GameServer::GetRegionServerURL(c.stored));
    }
  }
}

}  // namespace
