// The login banners against the loopback server, through the UI driver: the lobby's first entry
// into the campaign menu opens the banner popup with pictures the server serves, which land in
// the cache folder; the lobby's leaflet button opens it again from the cache; a corrupt cache file
// is downloaded again and replaced; tapping a page opens its link in the recorded browser; closing
// the automatic popup continues the lobby's entry.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/RequestFixture.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "engine/media/texture.h"
#include "engine/ui/driver.h"
#include "engine/ui/input.h"
#include "model/DataStorage/Environment.h"
#include "net/NetTestSupport.h"
#include "screens/lobby/DialogManager.h"
#include "screens/lobby/ImageBannerPopup.h"
#include "screens/lobby/LobbyServerWorld.h"
#include "screens/lobby/MainButtonWindow.h"
#include "screens/lobby/MainUserWindow.h"
#include "support/AudioClips.h"
#include "support/TableGroups.h"
#include "support/net/LoopbackGameServer.h"
#include "tables/TableManager.h"
#include "ui/helpers/Helper_Link.h"
#include "ui/helpers/MainMenuType.h"
#include "ui/service/RedDotManager.h"
#include "ui/service/ServiceManager.h"
#include "ui/windows/GuiManager.h"

namespace {

// The cache file of the first banner, whose address has a query.
std::string CachedA() { return *Helper_Link::CacheFileName("/banner/a.png?v=7"); }

namespace drv = engine::ui::driver;
namespace fs = std::filesystem;
using Reply = engine::testing::LoopbackServer::Reply;

constexpr const char* kPages = "Front/ImageBannerPopup/Frame/Pages/Viewport/Content/";

class ImageBannerLobbyTest : public uitest::LobbyServerTest {
 protected:
  void SetUp() override {
    RequestTestOn::SetUp();
    saved_ = engine::paths();
    engine::set_paths(engine::make_temp_paths());
    StartLobby();
    // The device's day, against which the banners' daily hiding is kept.
    DataStorage::Environment::DeviceNow = [] { return *engine::DateTime::from_fields(2024, 3, 1); };
    DialogManager::Instance()->Init();
    ImageBannerPopup::Register();
    server_.route("GET", "/banner/a.png", Reply(200, uitest::BannerPicture(6, 4)));
    server_.route("GET", "/banner/b.png", Reply(200, uitest::BannerPicture(2, 2)));
    auto list = std::make_shared<std::vector<Shared<ZKShare::Define::SImageBanner>>>();
    for (auto [image, link] : {std::pair{"/banner/a.png?v=7", "www.example.com/event"},
                               std::pair{"/banner/b.png", "https://example.com/shop"}}) {
      auto b = std::make_shared<ZKShare::Define::SImageBanner>();
      b->imageurl = server_.url(image);
      b->linkurl = link;
      list->push_back(b);
    }
    ServiceManager::Instance()->SetImageBannerList(list);
    lobby = GuiManager::Instance()->Show<MainUserWindow>(GuiManager::ELayerType::Front, true);
    ASSERT_NE(lobby, nullptr);
  }
  void TearDown() override {
    GuiManager::ClearAll();
    ServiceManager::OpenImageBannerPopup = nullptr;
    DataStorage::Environment::DeviceNow = nullptr;
    MainUserWindow::OpenedLog.clear();
    RequestTestOn::TearDown();
    std::error_code ec;
    fs::remove_all(engine::paths().data.parent_path(), ec);
    engine::set_paths(saved_);
  }
  // Pumps until the popup has built its pages.
  ImageBannerPopup* Built() {
    ImageBannerPopup* popup = GuiManager::Instance()->Find<ImageBannerPopup>();
    if (!popup || !GuiManager::Instance()->IsShowExistGUI<ImageBannerPopup>()) return nullptr;
    EXPECT_TRUE(Pump([popup] { return popup->bIsInitialized; }));
    tick();
    return popup;
  }
  int Downloads(const char* path) const {
    int n = 0;
    for (const auto& got : server_.received()) n += got.path == path;
    return n;
  }
  static fs::path Cache() { return ImageBannerPopup::IBTexture::CachePath(); }
  static int CachedWidth(const std::string& name) {
    engine::Texture2D t(0, 0, false);
    auto bytes = engine::fs::read_all(Cache() / name);
    return bytes && t.load_image(*bytes) ? t.width() : -1;
  }
  static int ShownWidth(int page) {
    engine::SceneObject* o =
        drv::find(std::string(kPages) + "Page" + std::to_string(page) + "/Picture");
    const auto* image = o ? o->get_component<engine::ui::Image>() : nullptr;
    return image && image->sprite ? static_cast<int>(image->sprite->rect.width) : -1;
  }
  void Close() {
    EXPECT_TRUE(drv::click("Front/ImageBannerPopup/Frame/Close"));
    tick();
  }
  void OpenFromLeaflet() { ASSERT_TRUE(drv::click(lobby->m_MainButtonWindow->m_Leaflet.get())); }

  engine::Paths saved_;
  MainUserWindow* lobby = nullptr;
};

TEST_F(ImageBannerLobbyTest, TheFirstEntryShowsServedPicturesAndCachesThem) {
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), true);
  ImageBannerPopup* popup = Built();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(drv::visible("Front/ImageBannerPopup/Frame/DailyToggle"));
  EXPECT_EQ(ShownWidth(0), 6);
  EXPECT_EQ(ShownWidth(1), 2);
  EXPECT_EQ(CachedWidth(CachedA()), 6);  // the query is part of the file name
  EXPECT_EQ(CachedWidth("b.png"), 2);
  EXPECT_EQ(Downloads("/banner/a.png"), 1);

  // A tap on the first page: its link without a scheme opens as http.
  EXPECT_TRUE(drv::click(std::string(kPages) + "Page0/Picture"));
  // The arrow to the second page, and a tap there: an https link opens as it is.
  EXPECT_TRUE(drv::click("Front/ImageBannerPopup/Frame/Right"));
  tick();
  EXPECT_EQ(popup->CurrentPage(), 1);
  EXPECT_FALSE(drv::visible("Front/ImageBannerPopup/Frame/Right"));
  EXPECT_TRUE(drv::click(std::string(kPages) + "Page1/Picture"));
  EXPECT_EQ(world().application().opened_urls(),
            (std::vector<std::string>{"http://www.example.com/event", "https://example.com/shop"}));

  // Closing continues the lobby's entry (the greeting, here of a player without heroes), once;
  // the automatic popup is not offered again.
  EXPECT_TRUE(DialogManager::Instance()->IsShowWellComeDialog());
  Close();
  EXPECT_FALSE(DialogManager::Instance()->IsShowWellComeDialog());
  lobby->InitalizeMenu(static_cast<int32_t>(MainMenuType::CampainMainWindow), true);
  EXPECT_FALSE(GuiManager::Instance()->IsShowExistGUI<ImageBannerPopup>());
}

TEST_F(ImageBannerLobbyTest, TheLeafletReadsTheCacheAndACorruptFileIsReplaced) {
  OpenFromLeaflet();
  ImageBannerPopup* popup = Built();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(drv::visible("Front/ImageBannerPopup/Frame/DailyToggle"));
  Close();
  EXPECT_EQ(Downloads("/banner/a.png"), 1);
  EXPECT_EQ(Downloads("/banner/b.png"), 1);

  // A second opening takes both pictures from the cache.
  OpenFromLeaflet();
  ASSERT_NE(Built(), nullptr);
  EXPECT_EQ(ShownWidth(0), 6);
  EXPECT_EQ(Downloads("/banner/a.png"), 1);
  EXPECT_EQ(Downloads("/banner/b.png"), 1);
  Close();

  // A damaged file is downloaded again and written anew.
  ASSERT_TRUE(engine::fs::write_all(Cache() / CachedA(), "\x89PNG\r\n half a file").ok());
  OpenFromLeaflet();
  ASSERT_NE(Built(), nullptr);
  EXPECT_EQ(ShownWidth(0), 6);
  EXPECT_EQ(Downloads("/banner/a.png"), 2);
  EXPECT_EQ(Downloads("/banner/b.png"), 1);
  EXPECT_EQ(CachedWidth(CachedA()), 6);
}

}  // namespace
