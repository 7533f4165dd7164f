// The banner popup on a scripted transport: the cache folder pruned to the list (nothing outside
// it touched, whatever the addresses), pages built one by one after their pictures, a failed
// download leaving its page without a picture and tried again at the next opening, the dots and
// arrows per page, the links of the pages and the daily toggle.
#include "screens/lobby/ImageBannerPopup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/fs.h"
#include "engine/io/http.h"
#include "engine/io/paths.h"
#include "engine/ui/driver.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Environment.h"
#include "net/NetworkManager.h"
#include "ui/UiWorld.h"
#include "ui/helpers/Helper_Link.h"

namespace uitest {
namespace {

using engine::http::Method;
namespace fs = std::filesystem;
namespace driver = engine::ui::driver;

std::string Picture(int w, int h) {
  engine::Texture2D t(w, h, false);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t.set_pixel(x, y, {1, 0.5f, 0, 1});
  return t.encode_png();
}

Shared<ZKShare::Define::SImageBanner> Banner(std::string image, std::string link) {
  auto b = std::make_shared<ZKShare::Define::SImageBanner>();
  b->imageurl = std::move(image);
  b->linkurl = std::move(link);
  return b;
}

class ImageBannerPopupTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    saved = engine::paths();
    engine::set_paths(engine::make_temp_paths());
    NetworkManager::TransportFactory = [this] {
      auto t = std::make_unique<engine::http::ScriptedTransport>();
      scripted = t.get();
      return t;
    };
    NetworkManager::Instance()->HttpClient();
    ImageBannerPopup::Register();
  }
  void TearDown() override {
    GuiManager::ClearAll();
    ServiceManager::OpenImageBannerPopup = nullptr;
    DataStorage::Environment::DeviceNow = nullptr;
    UiWorld::TearDown();
    NetworkManager::TransportFactory = nullptr;
    std::error_code ec;
    fs::remove_all(engine::paths().data.parent_path(), ec);
    engine::set_paths(saved);
  }
  static fs::path Cache() { return ImageBannerPopup::IBTexture::CachePath(); }
  static void Put(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(engine::fs::write_all(Cache() / name, bytes).ok());
  }
  static std::vector<std::string> Cached() {
    std::vector<std::string> names;
    if (auto files = engine::fs::list(Cache(), "*", false)) {
      for (const auto& f : *files) names.push_back(f.filename().string());
    }
    return names;
  }
  ServiceManager::Banners List(std::vector<Shared<ZKShare::Define::SImageBanner>> banners) {
    return std::make_shared<std::vector<Shared<ZKShare::Define::SImageBanner>>>(std::move(banners));
  }
  ImageBannerPopup* Open(const ServiceManager::Banners& list, bool toggle,
                         std::function<void()> onExit = nullptr) {
    ServiceManager::OpenImageBannerPopup(list, toggle, std::move(onExit));
    return gui->Find<ImageBannerPopup>();
  }
  bool Built(ImageBannerPopup* popup, int frames = 30) {
    for (int i = 0; i < frames && !popup->bIsInitialized; ++i) world().tick();
    world().tick();
    return popup->bIsInitialized;
  }
  static bool Shown(const engine::Ref<engine::ui::Button>& b) { return b->object().active_self(); }
  int Requests(const char* path) const {
    return static_cast<int>(scripted->requests_to(Method::Get, path).size());
  }

  engine::Paths saved;
  engine::http::ScriptedTransport* scripted = nullptr;
};

TEST_F(ImageBannerPopupTest, TheCacheFollowsTheLastListAndNothingOutsideIt) {
  ASSERT_TRUE(engine::fs::ensure_dir(Cache()).ok());
  Put("old.png", "x");
  Put("keep.png", "x");
  const fs::path outside = Cache().parent_path() / "settings.db";
  ASSERT_TRUE(engine::fs::write_all(outside, "precious").ok());

  // No list, or an empty one: the cache stays.
  ImageBannerPopup::PruneCache(nullptr);
  ImageBannerPopup::PruneCache(List({}));
  EXPECT_EQ(Cached(), (std::vector<std::string>{"keep.png", "old.png"}));
  // Addresses that would name a place outside the folder delete only what they do not name; a
  // new version of a picture (another query) does not keep the old one's file.
  ImageBannerPopup::PruneCache(List(
      {Banner("http://cdn.test/pics/keep.png", ""), Banner("http://cdn.test/old.png?v=2", ""),
       Banner("http://cdn.test/..", ""), nullptr, Banner("../settings.db", ""), Banner("", "")}));
  EXPECT_EQ(Cached(), std::vector<std::string>{"keep.png"});
  EXPECT_EQ(*engine::fs::read_all(outside), "precious");
}

TEST_F(ImageBannerPopupTest, PagesArePicturesOnceLoadedAndAFailedOneIsTriedAgain) {
  scripted->on(Method::Get, "/a.png").reply(200, Picture(4, 2)).after_frames(2);
  scripted->on(Method::Get, "/b.png").fail(engine::http::TransportError::Connect).times(1);
  scripted->on(Method::Get, "/b.png").reply(200, Picture(2, 2));
  scripted->on(Method::Get, "/c.png").reply(200, "not a picture");
  const auto list = List({Banner("http://cdn.test/a.png", "www.example.com/a"),
                          Banner("http://cdn.test/b.png?v=1", "https://example.com/b"),
                          Banner("http://cdn.test/c.png", "")});
  ImageBannerPopup* popup = Open(list, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->bIsInitialized);
  EXPECT_FALSE(popup->m_Scroll->object().active_self());  // hidden while pages are built
  EXPECT_FALSE(popup->m_DailyToggle->object().active_self());
  EXPECT_TRUE(Shown(popup->m_rightArrow));
  popup->OnClick_Arrow(true);  // not yet: the pages are being built
  ASSERT_TRUE(Built(popup));
  EXPECT_TRUE(popup->m_Scroll->object().active_self());
  EXPECT_EQ(popup->CurrentPage(), 0);

  // a downloaded and cached; b failed; c is no picture. Dots: three of ten.
  EXPECT_EQ(Cached(), std::vector<std::string>{"a.png"});
  engine::Texture2D cached(0, 0, false);
  ASSERT_TRUE(cached.load_image(*engine::fs::read_all(Cache() / "a.png")));
  EXPECT_EQ(cached.width(), 4);
  auto page = [&](int k) {
    return driver::find("Front/ImageBannerPopup/Frame/Pages/Viewport/Content/Page" +
                        std::to_string(k) + "/Picture");
  };
  ASSERT_NE(page(2), nullptr);
  EXPECT_EQ(page(0)->get_component<engine::ui::Image>()->sprite->rect.width, 4);
  EXPECT_EQ(engine::ui::rect_of(*page(0)).size_delta.x, 4);
  EXPECT_EQ(page(1)->get_component<engine::ui::Image>()->sprite, nullptr);
  EXPECT_FALSE(page(2)->get_component<engine::ui::Button>()->interactable);  // no link
  int dots = 0;
  for (const auto& d : popup->m_liBottomRing) dots += d->object().active_self() ? 1 : 0;
  EXPECT_EQ(dots, 3);

  // Page by page: the arrows and the dots follow.
  struct Step {
    bool right;
    int page;
    bool left, rightShown;
  } steps[] = {{true, 1, true, true},  {true, 2, true, false},  {true, 2, true, false},
               {false, 1, true, true}, {false, 0, false, true}, {false, 0, false, true}};
  for (const Step& s : steps) {
    popup->OnClick_Arrow(s.right);
    world().tick();
    EXPECT_EQ(popup->CurrentPage(), s.page);
    EXPECT_EQ(Shown(popup->m_leftArrow), s.left) << s.page;
    EXPECT_EQ(Shown(popup->m_rightArrow), s.rightShown) << s.page;
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(popup->m_liBottomRing[k]->object().get_component<engine::ui::Image>()->color.a,
                static_cast<int>(k) == s.page ? 1.0f : 0.5f);
    }
  }

  // Tapping a page opens its link: without a scheme with "http://" in front.
  EXPECT_TRUE(driver::click(page(0)));
  EXPECT_EQ(world().application().opened_urls(),
            std::vector<std::string>{"http://www.example.com/a"});

  // Closed and opened again: a from its file, b downloaded this time.
  popup->OnExit();
  world().tick();  // the pages go in the frame's destroy pass
  EXPECT_EQ(driver::find("Front/ImageBannerPopup/Frame/Pages/Viewport/Content/Page0"), nullptr);
  popup = Open(list, false);
  ASSERT_TRUE(Built(popup));
  EXPECT_EQ(Requests("/a.png"), 1);
  EXPECT_EQ(Requests("/b.png"), 2);
  EXPECT_EQ(Cached(),
            (std::vector<std::string>{"a.png", *Helper_Link::CacheFileName("/b.png?v=1")}));
  EXPECT_NE(page(1)->get_component<engine::ui::Image>()->sprite, nullptr);
}

TEST_F(ImageBannerPopupTest, ACorruptCacheFileIsReplaced) {
  scripted->on(Method::Get, "/a.png").reply(200, Picture(3, 3));
  ASSERT_TRUE(engine::fs::ensure_dir(Cache()).ok());
  Put("a.png", "\x89PNG broken");
  ImageBannerPopup* popup = Open(List({Banner("http://cdn.test/a.png", "")}), false);
  ASSERT_TRUE(Built(popup));
  EXPECT_EQ(Requests("/a.png"), 1);
  engine::Texture2D cached(0, 0, false);
  EXPECT_TRUE(cached.load_image(*engine::fs::read_all(Cache() / "a.png")));
  EXPECT_EQ(cached.width(), 3);
  // One banner: no arrows at all.
  EXPECT_FALSE(Shown(popup->m_leftArrow));
  EXPECT_FALSE(Shown(popup->m_rightArrow));
}

TEST_F(ImageBannerPopupTest, TheDailyToggleHidesTheBannersForTheDay) {
  scripted->on(Method::Get, "/a.png").reply(200, Picture(1, 1));
  DataStorage::Environment::DeviceNow = [] { return *engine::DateTime::from_fields(2024, 3, 1); };
  struct Case {
    bool toggleShown, toggled;
    bool hiddenAfter;
  } cases[] = {{true, false, false}, {true, true, true}};
  for (const Case& c : cases) {
    int exits = 0;
    ImageBannerPopup* popup =
        Open(List({Banner("http://cdn.test/a.png", "")}), c.toggleShown, [&] { ++exits; });
    EXPECT_EQ(popup->m_DailyToggle->object().active_self(), c.toggleShown);
    EXPECT_FALSE(popup->m_DailyToggle->is_on());
    if (c.toggled) popup->m_DailyToggle->set_is_on(true);
    EXPECT_TRUE(driver::click("Front/ImageBannerPopup/Frame/Close"));
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(gui->IsShowExistGUI<ImageBannerPopup>());
    EXPECT_EQ(DataStorage::DATA_PLAYRECORD::GetEnableImageBanner(), !c.hiddenAfter);
  }
}

}  // namespace
}  // namespace uitest
