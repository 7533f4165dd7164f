/*
 * Checks loading assets from two sources: single files in the resources folder, found by path
 * without extension, and bundles, zip archives whose entries are found by name. The fixture points
 * the engine's global paths at a temporary tree, so a test first writes or packs its files and
 * then loads them. Both sources hand out the same object for repeated loads, and a Ref to it turns
 * empty once the source is unloaded. Asynchronous requests finish only as frames are ticked. The
 * last tests cover packing: equal input gives equal bytes, and unsuitable names are refused.
 */
#include <gtest/gtest.h>
#include <zip.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "engine/testing/harness.h"

namespace {

using engine::AssetBundle;
using engine::Resources;
using engine::TextAsset;

// A fresh world and a temporary folder tree as the configured paths.
class AssetsTest : public engine::testing::Harness {
 protected:
  void SetUp() override {
    Harness::SetUp();
    // The paths are global to the program, so the old ones are kept before they are replaced and
    // put back in TearDown.
    saved_ = engine::paths();
    paths_ = engine::make_temp_paths();
    engine::set_paths(paths_);
  }
  void TearDown() override {
    // Loaded resources are kept by path until unloaded. Several tests reuse paths such as
    // Config/ServerList, and without this one could receive the object of an earlier test.
    Resources::unload_all();
    engine::set_paths(saved_);
    std::error_code ec;
    // The whole temporary tree goes, taken as the parent of its data folder. With the error code
    // overload a failed removal does not throw.
    std::filesystem::remove_all(paths_.data.parent_path(), ec);
    Harness::TearDown();
  }

  void write_resource(const std::string& relative, const std::string& bytes) {
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_TRUE(engine::fs::write_all(paths_.resources / relative, bytes).ok());
  }

  std::filesystem::path pack(const std::string& file,
                             const std::vector<engine::BundleFile>& files) {
    const auto path = paths_.shipped / file;
    // EXPECT, since ASSERT cannot be used in a function that returns a value. The path comes back
    // even if packing failed.
    EXPECT_TRUE(engine::pack_bundle(path, files).ok());
    return path;
  }

  engine::Paths paths_;
  engine::Paths saved_;
};

TEST_F(AssetsTest, ResourcesLoadByPathWithoutExtension) {
  write_resource("Config/ServerList.txt", "live");
  write_resource("UI/Popup/Shop.json", "{}");
  // Only the last extension is dropped from a file name: this file answers to Shop.part, and a
  // request for Shop must not pick it up.
  write_resource("UI/Popup/Shop.part.txt", "not Shop");
  write_resource("Atlas/Icons.png", "png bytes");

  struct Case {
    const char* path;
    const char* text;  // nullptr: none
  };
  const Case cases[] = {
      {"Config/ServerList", "live"},      {"UI/Popup/Shop", "{}"},
      {"UI/Popup/Shop.part", "not Shop"}, {"Config/Missing", nullptr},
      {"Nowhere/ServerList", nullptr},  // no such folder
      {"Atlas/Icons", nullptr},         // a file of another kind
      {"config/ServerList", nullptr},   // folders match in exact case
  };
  for (const auto& c : cases) {
    engine::Ref<TextAsset> a = Resources::load<TextAsset>(c.path);
    if (!c.text) {
      EXPECT_FALSE(a) << c.path;
      continue;
    }
    ASSERT_TRUE(a) << c.path;
    EXPECT_EQ(a->text(), c.text) << c.path;
  }
}

TEST_F(AssetsTest, ResourcesRefusePathsThatCouldLeaveTheFolder) {
  // This file exists, so for spellings that would lead to it, such as Config//ServerList, an empty
  // result shows a refusal and not an absent file.
  write_resource("Config/ServerList.txt", "live");
  ASSERT_TRUE(engine::fs::write_all(paths_.data / "secret.txt", "x").ok());
  const char* refused[] = {"../data/secret",
                           "Config/../Config/ServerList",
                           "/Config/ServerList",
                           "Config\\ServerList",
                           "",
                           "Config//ServerList",
                           "Config/",
                           "Config/Server List"};
  for (const char* p : refused) {
    EXPECT_FALSE(Resources::valid_path(p)) << p;
    EXPECT_FALSE(Resources::load<TextAsset>(p)) << p;
    // A refused path gives no request at all, while a valid path without a file gives a request
    // that completes with no asset.
    EXPECT_EQ(Resources::load_async<TextAsset>(p), nullptr) << p;
  }
}

TEST_F(AssetsTest, ResourcesKeepOneObjectUntilUnloaded) {
  write_resource("Config/A.txt", "a");
  engine::Ref<TextAsset> first = Resources::load<TextAsset>("Config/A");
  engine::Ref<TextAsset> second = Resources::load<TextAsset>("Config/A");
  ASSERT_TRUE(first);
  // The pointers are compared, not the texts: the second load must return the object of the first.
  EXPECT_EQ(first.get(), second.get());
  Resources::unload_all();
  EXPECT_FALSE(first);
  EXPECT_TRUE(Resources::load<TextAsset>("Config/A"));  // loads again
}

TEST_F(AssetsTest, ResourceRequestsCompleteNextFrame) {
  write_resource("Config/A.txt", "a");
  auto found = Resources::load_async<TextAsset>("Config/A");
  auto missing = Resources::load_async<TextAsset>("Config/B");
  ASSERT_NE(found, nullptr);
  ASSERT_NE(missing, nullptr);
  EXPECT_FALSE(found->done());
  EXPECT_FALSE(found->asset());  // nothing before it is done
  tick();
  EXPECT_TRUE(found->done());
  EXPECT_TRUE(missing->done());
  ASSERT_TRUE(found->asset_as<TextAsset>());
  EXPECT_EQ(found->asset_as<TextAsset>()->text(), "a");
  EXPECT_FALSE(missing->asset());
}

TEST_F(AssetsTest, BundleAssetsByNameWithOrWithoutExtension) {
  // The fields of an entry are its name, kind, extension and bytes. Notes has an empty extension,
  // and Icon is not text, so it cannot be loaded as a TextAsset.
  const auto path = pack("ui.pak", {{"TooltipUI_Desc", "text", "prefab", "desc"},
                                    {"Notes", "text", "", "notes"},
                                    {"Icon", "texture", "png", "pixels"}});
  auto bundle = AssetBundle::load_from_file(path);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->name(), "ui.pak");

  struct Case {
    const char* name;
    const char* text;  // nullptr: none
  };
  const Case cases[] = {
      {"TooltipUI_Desc.prefab", "desc"},
      {"TooltipUI_Desc", "desc"},
      {"tooltipui_desc.PREFAB", "desc"},  // ASCII case is ignored
      {"TooltipUI_Desc.png", nullptr},    // another extension
      {"TooltipUI_Des", nullptr},
      {"Notes", "notes"},
      {"Icon.png", nullptr},  // an entry of another kind
      {"../ui/TooltipUI_Desc", nullptr},
      {"sub/TooltipUI_Desc", nullptr},
      {"sub\\TooltipUI_Desc", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    engine::Ref<TextAsset> a = bundle->load_asset<TextAsset>(c.name);
    if (!c.text) {
      EXPECT_FALSE(a) << c.name;
      continue;
    }
    ASSERT_TRUE(a) << c.name;
    EXPECT_EQ(a->text(), c.text) << c.name;
    // The asset has the name it was packed with, without extension and in its original case,
    // however it was asked for. The std::string makes this a comparison of characters instead of
    // pointers.
    EXPECT_EQ(a->name(), c.name == std::string("Notes") ? "Notes" : "TooltipUI_Desc");
  }
}

TEST_F(AssetsTest, BundleReadsAssetsOnDemandAndUnloadsThemWithIt) {
  const auto path = pack("b.pak", {{"A", "text", "txt", "a"}, {"B", "text", "txt", "b"}});
  auto bundle = AssetBundle::load_from_file(path);
  ASSERT_NE(bundle, nullptr);
  // Opening the bundle loads no asset yet; the count rises with the first load and stays at 1 when
  // the same entry is asked for again.
  EXPECT_EQ(bundle->loaded_count(), 0u);
  engine::Ref<TextAsset> a = bundle->load_asset<TextAsset>("A.txt");
  EXPECT_EQ(bundle->load_asset<TextAsset>("A").get(), a.get());  // the same object
  EXPECT_EQ(bundle->loaded_count(), 1u);
  bundle.reset();
  EXPECT_FALSE(a);
}

TEST_F(AssetsTest, BundleFilesThatAreNoBundlesGiveNone) {
  ASSERT_TRUE(engine::fs::write_all(paths_.shipped / "junk.pak", "not a zip").ok());
  EXPECT_EQ(AssetBundle::load_from_file(paths_.shipped / "junk.pak"), nullptr);
  EXPECT_EQ(AssetBundle::load_from_file(paths_.shipped / "missing.pak"), nullptr);
}

TEST_F(AssetsTest, BundleRequestsCompleteAfterTheirFrames) {
  const auto path = pack("b.pak", {{"A", "text", "txt", "a"}});
  auto bundle = AssetBundle::load_from_file(path);
  ASSERT_NE(bundle, nullptr);
  auto one = bundle->load_asset_async<TextAsset>("A");
  // The second argument is the number of frames to wait: after one tick this request is still
  // open, and the two further ticks below complete it.
  auto three = bundle->load_asset_async<TextAsset>("A", 3);
  auto none = bundle->load_asset_async<TextAsset>("Z");
  tick();
  EXPECT_TRUE(one->done());
  EXPECT_FALSE(three->done());
  ASSERT_TRUE(one->asset_as<TextAsset>());
  EXPECT_EQ(one->asset_as<TextAsset>()->text(), "a");
  EXPECT_TRUE(none->done());
  EXPECT_FALSE(none->asset());
  tick(2);
  EXPECT_TRUE(three->done());
  bundle.reset();
  EXPECT_FALSE(one->asset());  // unloaded with its bundle
}

TEST_F(AssetsTest, TheSameFilesPackToTheSameBytesWhenEverTheyArePacked) {
  const std::vector<engine::BundleFile> files = {{"A", "text", "txt", "one"},
                                                 {"B", "text", "csv", "x,y"}};
  const auto path = pack("a.pak", files);
  const auto first = engine::fs::read_all(path);
  // The archive is written under another name, so equal bytes also show that the file name does
  // not enter them.
  const auto second = engine::fs::read_all(pack("b.pak", files));
  ASSERT_TRUE(first.ok() && second.ok());
  EXPECT_EQ(*first, *second);
  // The counterpart to the check above: one changed entry has to change the bytes.
  EXPECT_NE(*first, *engine::fs::read_all(pack("c.pak", {{"A", "text", "txt", "two"}, files[1]})));
  // No entry carries the time of packing, so a later pack gives these bytes too.
  int err = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_RDONLY, &err);
  ASSERT_NE(za, nullptr);
  // 86400 seconds are one day. An entry stamped while packing would have a time close to now and
  // fail the comparison below.
  const time_t dayAgo = std::time(nullptr) - 86400;
  for (zip_int64_t i = 0; i < zip_get_num_entries(za, 0); ++i) {
    zip_stat_t st;
    ASSERT_EQ(zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st), 0);
    EXPECT_LT(st.mtime, dayAgo) << st.name;
  }
  // Closes the archive without writing to it.
  zip_discard(za);
}

TEST_F(AssetsTest, PackRefusesNamesThatAreNoKeys) {
  // A slash is refused in the name and, in the next call, in the extension; neither attempt may
  // leave a file behind.
  EXPECT_FALSE(engine::pack_bundle(paths_.shipped / "x.pak", {{"a/b", "text", "txt", ""}}).ok());
  EXPECT_FALSE(engine::pack_bundle(paths_.shipped / "x.pak", {{"a", "text", "t/x", ""}}).ok());
  EXPECT_FALSE(engine::fs::exists(paths_.shipped / "x.pak"));
}

}  // namespace
