// The boot task's bundle patch against scripted bundle-server answers: first and second runs,
// the size, capacity and verification boxes, the hash files' names, and the cases where the cache
// must keep what it has (a bad manifest, a failed or short download, a hash file without its
// bundle, sizes compared as numbers).
#include "boot/loading/LoadTask_GameInitialize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameRestart.h"
#include "engine/base/log.h"
#include "engine/io/fs.h"
#include "engine/io/http.h"
#include "engine/io/paths.h"
#include "engine/ui/driver.h"
#include "net/DefineManager.h"
#include "net/NetworkManager.h"
#include "support/BundleWorld.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/windows/GuiManager.h"

namespace {

namespace driver = engine::ui::driver;
using engine::http::Method;
using engine::http::ScriptedTransport;

class Host : public engine::Component {};

class BootPatchTest : public testsupport::BundleWorld {
 protected:
  void SetUp() override {
    BundleWorld::SetUp();
    DefineManager::AssetMode = DefineManager::ASSET_MODE::ASSET_CDN;
    AssetBundleManager::BaseDownloadURLSource = [] { return std::string("http://bundles.test"); };
    LoadTask_GameInitialize::FreeSpaceSource = [this] { return freeMb; };
    NetworkManager::TransportFactory = [this] {
      auto t = std::make_unique<ScriptedTransport>();
      transport = t.get();
      return t;
    };
    GameRestart::SetHandler([this] { ++restarts; });
    engine::log::set_echo(false);
    GuiManager::Instance();
    NetworkManager::Instance()->HttpClient();
  }
  void TearDown() override {
    engine::log::set_echo(true);
    BundleWorld::TearDown();
    AssetBundleManager::BaseDownloadURLSource = nullptr;
    LoadTask_GameInitialize::FreeSpaceSource = nullptr;
    NetworkManager::TransportFactory = nullptr;
    GameRestart::SetHandler(nullptr);
  }

  std::string Cache() const { return LoadTask_GameInitialize::BundlePath(); }
  void Cached(const std::string& name, const std::string& bytes, const std::string& hash) {
    ASSERT_TRUE(engine::fs::write_all(Cache() + "/" + name, bytes).ok());
    std::string hashName = name.substr(0, name.size() - 4) + ".hash";
    ASSERT_TRUE(engine::fs::write_all(Cache() + "/" + hashName, hash).ok());
  }
  std::string Read(const std::string& relative) const {
    auto r = engine::fs::read_all(Cache() + "/" + relative);
    return r ? *r : std::string("<missing>");
  }

  // Starts the task and runs frames until it is done, answering every box with its button,
  // at most `boxes` times; answers how many boxes were shown.
  int Run(int boxes = 10, int frames = 200) {
    task = std::make_unique<LoadTask_GameInitialize>();
    auto* host = world().create_object("Host")->add_component<Host>();
    host->start(task->OnProcess());
    int shown = 0;
    for (int i = 0; i < frames && !task->isDone(); ++i) {
      world().tick();
      if (driver::find("Front/ConfirmPopup/Frame/Confirm") &&
          driver::visible("Front/ConfirmPopup")) {
        titles.push_back(driver::text_of("Front/ConfirmPopup/Frame/Title"));
        messages.push_back(driver::text_of("Front/ConfirmPopup/Frame/Message"));
        if (shown++ >= boxes) break;
        driver::click("Front/ConfirmPopup/Frame/Confirm");
      }
    }
    return shown;
  }
  std::vector<std::string> Gets() const {
    std::vector<std::string> paths;
    for (const auto& r : transport->requests()) paths.push_back(r.url.substr(19));
    return paths;
  }

  ScriptedTransport* transport = nullptr;
  std::unique_ptr<LoadTask_GameInitialize> task;
  std::vector<std::string> titles;
  std::vector<std::string> messages;
  int64_t freeMb = 100000;
  int restarts = 0;
};

TEST_F(BootPatchTest, FirstRunDownloadsAfterTheSizeNoticeAndTheSecondRunFindsTheCache) {
  ShipBundle("shipped.pak", {{"a", "text", "txt", "x"}});
  ASSERT_TRUE(engine::fs::write_all(temp_->paths().shipped / "AssetBundle" / "manifest.txt",
                                    "shipped.pak,10,hs\n")
                  .ok());
  transport->on(Method::Get, "/manifest.txt").reply(200, "shipped.pak,10,hs\nui/new.pak,5,hn\n");
  transport->on(Method::Get, "/ui/new.pak").reply(200, "12345");

  EXPECT_EQ(Run(), 1);
  ASSERT_TRUE(task->isDone());
  EXPECT_EQ(titles, std::vector<std::string>{"msgbox_gamedownload_3g_title"});
  EXPECT_EQ(Gets(), (std::vector<std::string>{"/manifest.txt", "/ui/new.pak", "/manifest.txt"}));
  EXPECT_EQ(Read("ui/new.pak"), "12345");
  EXPECT_EQ(Read("ui/new.hash"), "hn");
  EXPECT_EQ(Read("manifest.txt"), "shipped.pak,10,hs\nui/new.pak,5,hn\n");
  const std::string log = Read("patchlog.txt");
  EXPECT_NE(log.find("-\nshipped.pak None\nui/new.pak None\n"
                     "Download from http://bundles.test/ui/new.pak, 5 bytes\n"),
            std::string::npos)
      << log;
  // The shipped copy is current: its shipped record stays; the fetched one points at the cache.
  const auto& list = AssetBundleManager::Instance()->GetBundleManifest();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_TRUE(list[0].streamingasset);
  EXPECT_EQ(list[1].path, Cache() + "/ui/new.pak");

  // Second run on the same folder: no box, no download.
  transport->clear_requests();
  titles.clear();
  EXPECT_EQ(Run(), 0);
  EXPECT_TRUE(task->isDone());
  EXPECT_EQ(Gets(), (std::vector<std::string>{"/manifest.txt", "/manifest.txt"}));
}

TEST_F(BootPatchTest, ABadOrFailedManifestWritesNothingAndOffersTheRestart) {
  struct Case {
    const char* what;
    int status;
    std::string body;
  };
  const Case cases[] = {
      {"a name the bundle manager refuses", 200, "ok.pak,1,h\n../evil.pak,1,h\n"},
      {"a line of two fields", 200, "ok.pak,1\n"},
      {"an error answer", 500, "ok.pak,1,h\n"},
      {"a size with letters", 200, "ok.pak,1,h\nc.pak,5x,h\n"},
      {"a negative size", 200, "ok.pak,1,h\nc.pak,-5,h\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Cached("ok.pak", "o", "old");
    ASSERT_TRUE(engine::fs::write_all(Cache() + "/manifest.txt", "before").ok());
    transport->clear_rules();
    transport->on(Method::Get, "/manifest.txt").reply(c.status, c.body);
    titles.clear();
    restarts = 0;
    Run(/*boxes=*/1, /*frames=*/20);
    EXPECT_FALSE(task->isDone());
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles[0], "ui_localize_server_error_title");
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(Read("manifest.txt"), "before");
    EXPECT_EQ(Read("ok.pak"), "o");
    EXPECT_TRUE(transport->requests_to(Method::Get, "/ok.pak").empty());
    GuiManager::Instance()->Hide<ConfirmPopup>();
  }
}

TEST_F(BootPatchTest, AFailedOrShortDownloadKeepsTheCachedBundleAndIsListedAgain) {
  struct Case {
    const char* what;
    bool fail;
    std::string body;
  };
  const Case cases[] = {
      {"a transport failure", true, ""},
      {"too few bytes", false, "new"},
      {"too many bytes", false, "newnew!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Cached("b.pak", "old", "h1");
    transport->clear_rules();
    transport->clear_requests();
    transport->on(Method::Get, "/manifest.txt").reply(200, "b.pak,6,h2\n");
    if (c.fail)
      transport->on(Method::Get, "/b.pak").fail(engine::http::TransportError::Connect);
    else
      transport->on(Method::Get, "/b.pak").reply(200, c.body);
    titles.clear();
    Run(/*boxes=*/1, /*frames=*/40);
    EXPECT_FALSE(task->isDone());
    // The size notice, then the verification box for the bundle still out of date.
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1], "ui_title_resource_check");
    EXPECT_EQ(Read("b.pak"), "old");
    EXPECT_EQ(Read("b.hash"), "h1");
    GuiManager::Instance()->Hide<ConfirmPopup>();
  }
}

TEST_F(BootPatchTest, SizesCompareAsNumbersAndAHashWithoutItsBundleIsNotCached) {
  struct Case {
    const char* what;
    std::string manifest;
    bool withBundle;
    bool fetched;
  };
  const Case cases[] = {
      {"a leading zero is the same size", "c.pak,0003,h\n", true, false},
      {"a hash file alone", "c.pak,3,h\n", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (void)engine::fs::remove(Cache() + "/c.pak");
    Cached("c.pak", "abc", "h");
    if (!c.withBundle) (void)engine::fs::remove(Cache() + "/c.pak");
    transport->clear_rules();
    transport->clear_requests();
    transport->on(Method::Get, "/manifest.txt").reply(200, c.manifest);
    transport->on(Method::Get, "/c.pak").reply(200, "abc");
    Run(/*boxes=*/1, /*frames=*/40);
    EXPECT_EQ(!transport->requests_to(Method::Get, "/c.pak").empty(), c.fetched);
    if (!c.fetched) {
      EXPECT_TRUE(task->isDone());
    }
    GuiManager::Instance()->Hide<ConfirmPopup>();
  }
  // The hash file alone: the whole answer was written with its hash.
  EXPECT_EQ(Read("c.pak"), "abc");
}

// Too little free space shows the capacity box, which checks again when closed: once room is made
// the size notice follows and the download starts, while it stays short the box comes back, and
// a free space that cannot be measured holds nothing up. 1 MB and the 200 MB margin need more
// than 201 MB.
TEST_F(BootPatchTest, TheCapacityBoxChecksAgainWhenClosed) {
  const std::string low = "DEVICE_CAPACITY_LOW";
  const std::string notice = "msgbox_gamedownload_3g_desc";
  struct Case {
    const char* what;
    std::vector<std::optional<int64_t>> free;  // measured in turn, the last one from then on
    std::vector<std::string> messages;
    bool done;
  };
  const Case cases[] = {
      {"room made after the first box", {201, 202}, {low, notice}, true},
      {"room made after the third box", {0, 100, 201, 100000}, {low, low, low, notice}, true},
      {"the space stays short", {201}, {low, low, low, low, low}, false},
      {"a free space that cannot be measured", {std::nullopt}, {notice}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    (void)engine::fs::remove(Cache() + "/d.pak");
    (void)engine::fs::remove(Cache() + "/d.hash");
    transport->clear_rules();
    transport->clear_requests();
    transport->on(Method::Get, "/manifest.txt").reply(200, "d.pak,1048576,h\n");
    transport->on(Method::Get, "/d.pak").reply(200, std::string(1048576, 'd'));
    size_t measured = 0;
    LoadTask_GameInitialize::FreeSpaceSource = [&] {
      return c.free[std::min(measured++, c.free.size() - 1)];
    };
    titles.clear();
    messages.clear();
    Run(/*boxes=*/4, /*frames=*/60);
    EXPECT_EQ(messages, c.messages);
    EXPECT_EQ(titles, std::vector<std::string>(c.messages.size(), "msgbox_gamedownload_3g_title"));
    EXPECT_EQ(task->isDone(), c.done);
    EXPECT_EQ(transport->requests_to(Method::Get, "/d.pak").size(), c.done ? 1u : 0u);
    GuiManager::Instance()->Hide<ConfirmPopup>();
  }
}

// The download total stops at the 64-bit limit: sizes near it never wrap round to a total that
// passes the free-space check.
TEST_F(BootPatchTest, SizesNearThe64BitLimitAddUpToTheLimit) {
  const char* cases[] = {
      "a.pak,9223372036854775807,h\nb.pak,9223372036854775807,h\n",
      "a.pak,9223372036854775807,h\nb.pak,1,h\n",
      "a.pak,4611686018427387904,h\nb.pak,4611686018427387904,h\n",
  };
  for (const char* manifest : cases) {
    SCOPED_TRACE(manifest);
    transport->clear_rules();
    transport->clear_requests();
    transport->on(Method::Get, "/manifest.txt").reply(200, manifest);
    messages.clear();
    Run(/*boxes=*/0, /*frames=*/20);
    EXPECT_EQ(messages, std::vector<std::string>{"DEVICE_CAPACITY_LOW"});
    EXPECT_TRUE(transport->requests_to(Method::Get, "/a.pak").empty());
    EXPECT_TRUE(transport->requests_to(Method::Get, "/b.pak").empty());
    GuiManager::Instance()->Hide<ConfirmPopup>();
  }
}

// A hash file is named by its bundle's name with the trailing ".pak" changed, relative to the
// cache root, and read back the same way: the letters of either extension in the bundle's
// folders, earlier in its name or in the data folder change nothing, so that the next run finds
// the download in the cache.
TEST_F(BootPatchTest, TheHashFileChangesOnlyTheBundlesOwnExtension) {
  struct Case {
    const char* dataFolder;
    std::string name;
    std::string hashFile;
  };
  const Case cases[] = {
      {"data1", "ui/x.hash.pak", "ui/x.hash.hash"},   {"data2", "ui/x.pak.pak", "ui/x.pak.hash"},
      {"data3", "pak.hash/a.pak", "pak.hash/a.hash"}, {"com.hashgames.zk", "ui/y.pak", "ui/y.hash"},
      {"data.pak", "ui/y.pak", "ui/y.hash"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataFolder + (" " + c.name));
    engine::Paths folders = engine::paths();
    folders.data = paths().data.parent_path() / c.dataFolder;
    engine::set_paths(folders);
    transport->clear_rules();
    transport->clear_requests();
    transport->on(Method::Get, "/manifest.txt").reply(200, c.name + ",5,hn\n");
    transport->on(Method::Get, "/" + c.name).reply(200, "12345");
    titles.clear();
    Run(/*boxes=*/2, /*frames=*/40);
    EXPECT_TRUE(task->isDone());
    EXPECT_EQ(titles, std::vector<std::string>{"msgbox_gamedownload_3g_title"});
    EXPECT_EQ(Read(c.name), "12345");
    EXPECT_EQ(Read(c.hashFile), "hn");
    GuiManager::Instance()->Hide<ConfirmPopup>();

    // The next run: no box, no download.
    transport->clear_requests();
    titles.clear();
    Run(/*boxes=*/1, /*frames=*/40);
    EXPECT_TRUE(task->isDone());
    EXPECT_TRUE(titles.empty());
    EXPECT_EQ(Gets(), (std::vector<std::string>{"/manifest.txt", "/manifest.txt"}));
    GuiManager::Instance()->Hide<ConfirmPopup>();
  }
}

}  // namespace

namespace {

TEST_F(BootPatchTest, AStalledManifestRequestEndsByTheTimeOutAndFails) {
  transport->on(Method::Get, "/manifest.txt").never();
  const int timeoutFrames = LoadTask_GameInitialize::kRequestTimeoutSeconds * 60;
  Run(/*boxes=*/0, /*frames=*/timeoutFrames + 120);
  ASSERT_EQ(titles.size(), 1u);
  EXPECT_EQ(titles[0], "ui_localize_server_error_title");
  EXPECT_FALSE(engine::fs::exists(Cache() + "/manifest.txt"));
}

}  // namespace
