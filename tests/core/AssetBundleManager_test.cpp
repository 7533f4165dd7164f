// The bundle list, the name check, loading with dependencies and the reference and use-count
// rules of the asset-bundle manager.
#include "core/AssetBundleManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AssetBundlePath.h"
#include "engine/assets/asset_bundle.h"
#include "engine/core/world.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"

namespace {

using engine::TextAsset;

// An empty component that gives the manifest coroutine an object to run on, because start is
// called on a component.
class ManifestHost : public engine::Component {};

// Gives a test a world with temporary shipped and data folders, plus helpers that pack real bundle
// files, load from them and read the two counters under test: a bundle's referencedCount and an
// asset's refCount in the static use table. The helpers fetch the manager through Instance() on
// each call and keep no pointer to it, so they go on working after a test has released the
// singletons.
class BundleTest : public testsupport::SingletonWorld {
 public:
  void SetUp() override {
    SingletonWorld::SetUp();
    temp_.emplace();
    // The flag is static and outlives the manager, so it is set back on both sides of a test. A
    // test that stopped early with the flag on would otherwise leave the next one unable to load a
    // bundle.
    AssetBundleManager::AssetDirectMode = false;
  }
  void TearDown() override {
    AssetBundleManager::AssetDirectMode = false;
    SingletonWorld::TearDown();
    // The folders go last, so that they still exist during whatever the base teardown shuts down.
    temp_.reset();
  }
  AssetBundleManager& abm() { return *AssetBundleManager::Instance(); }

  // Packs a bundle of text assets a, b, ... into the shipped folder or the cache and lists it.
  void Bundle(const std::string& name, std::vector<std::string> assets, bool shipped = false,
              std::vector<std::string> deps = {}, std::string hash = "h") {
    std::vector<engine::BundleFile> files;
    // The content joins bundle and asset name, as in "texture/main.pak:a", so equal asset names in
    // two bundles still differ in content.
    for (const std::string& a : assets) files.push_back({a, "text", "txt", name + ":" + a});
    // The flag has to choose the same root here as it does in the record made below, or the
    // manager would look for the file in the other folder.
    const auto base =
        shipped ? temp_->paths().shipped / "AssetBundle" : temp_->paths().data / "AssetBundle";
    // A failed ASSERT leaves this helper but not the calling test, which goes on and then fails at
    // its load.
    ASSERT_TRUE(engine::pack_bundle(base / name, files).ok());
    // Make answers with an empty optional for a refused name, hence the check before the
    // dereference. The size of 10 is a fixed figure and is not measured from the packed file.
    auto record = BundleManifest::Make(name, 10, std::move(hash), std::move(deps), shipped);
    ASSERT_TRUE(record);
    abm().AddBundleManifest(std::move(*record));
  }
  engine::Ref<TextAsset> Load(AssetBundleType type, const std::string& file) {
    return abm().LoadAsset<TextAsset>(type, file, {"txt"});
  }
  // Gives 0 for a bundle that is not registered, so 0 is how the cases below see an unload.
  int Refs(const std::string& name) {
    LoadedAssetBundle* b = abm().GetLoadedBundle(name);
    return b ? b->referencedCount : 0;
  }
  // Tells three states apart: -1 for a reference whose asset is gone, 0 for a live asset without a
  // use record, and otherwise the record's count. The null test has to come first, because the key
  // of slot and generation is read from the asset itself.
  static int Uses(const engine::Ref<TextAsset>& a) {
    if (!a) return -1;
    auto it = AssetBundleManager::_usingAssetDic.find({a->handle_slot(), a->handle_generation()});
    return it == AssetBundleManager::_usingAssetDic.end() ? 0 : it->second->refCount;
  }

  // Optional, so that the folders are made and removed at a chosen point of SetUp and TearDown and
  // not with the fixture object.
  std::optional<testsupport::TempPaths> temp_;
};

// Runs one table through both the check and the factory, so Make is held to the same verdict as
// IsValidName: a refused name yields no record at all, whatever the other arguments are.
TEST(BundleManifestName, OnlyRelativeLowerCasePakNamesOfPlainSegmentsPass) {
  struct Case {
    const char* name;
    bool ok;
  };
  const Case cases[] = {
      {"prefabs/ui/tooltip.pak", true},
      {"font.pak", true},
      {"a-b_c.d/e.pak", true},
      {"Prefabs/ui/tooltip.pak", false},  // upper case
      {"/prefabs/tooltip.pak", false},    // absolute
      {"prefabs//tooltip.pak", false},    // empty segment
      {"prefabs/../tooltip.pak", false},
      {"./tooltip.pak", false},
      {"prefabs\\tooltip.pak", false},
      {"prefabs/tooltip", false},  // no ending
      {"prefabs/tool tip.pak", false},
      {"prefabs/tooltip.pak/", false},
      {"", false},
      {"..pak", true},  // one segment of plain characters, not ".."
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BundleManifest::IsValidName(c.name), c.ok) << c.name;
    EXPECT_EQ(BundleManifest::Make(c.name, 1, "h", {}, false).has_value(), c.ok) << c.name;
  }
}

// Fills the struct directly and so goes round Make, which would have refused the name.
// AddBundleManifest therefore has to check the name itself; otherwise a record pointing out of the
// bundle folder would enter the list.
TEST_F(BundleTest, AHandBuiltRecordWithABadNameIsNotListed) {
  BundleManifest bad;
  bad.name = "../outside.pak";
  bad.hash = "h";
  bad.path = "/etc/outside.pak";
  abm().AddBundleManifest(bad);
  EXPECT_TRUE(abm().GetBundleManifest().empty());
}

// The two records share name, size and hash, so the difference between their paths comes from the
// shipped flag alone.
TEST_F(BundleTest, RecordPathsFollowTheShippedFlag) {
  auto shipped = BundleManifest::Make("font.pak", 5, "h", {"atlas.pak"}, true);
  auto cached = BundleManifest::Make("font.pak", 5, "h", {}, false);
  ASSERT_TRUE(shipped && cached);
  EXPECT_EQ(shipped->path, (temp_->paths().shipped / "AssetBundle").string() + "/font.pak");
  EXPECT_EQ(cached->path, temp_->paths().data.string() + "/AssetBundle/font.pak");
  EXPECT_TRUE(shipped->IsExistDependency());
  EXPECT_FALSE(cached->IsExistDependency());
}

// The lookups follow two rules. IsStreamingAssetBundle accepts a query that is part of a listed
// name, so "ui/common.pak" finds "prefabs/ui/common.pak"; GetBundleURLWithHash wants the whole
// name. A false from the first can mean two things: the bundle is listed as downloaded, or it is
// not listed.
TEST_F(BundleTest, ListLookupsMatchByContainsExceptThePath) {
  abm().AddBundleManifest(*BundleManifest::Make("prefabs/ui/common.pak", 1, "h", {}, true));
  abm().AddBundleManifest(*BundleManifest::Make("atlas.pak", 1, "h", {}, false));
  EXPECT_TRUE(abm().IsStreamingAssetBundle("ui/common.pak"));  // part of the longer name
  EXPECT_FALSE(abm().GetBundleURLWithHash("ui/common.pak"));   // the path needs the exact name
  EXPECT_TRUE(abm().GetBundleURLWithHash("prefabs/ui/common.pak"));
  EXPECT_FALSE(abm().IsStreamingAssetBundle("atlas.pak"));
  EXPECT_FALSE(abm().IsStreamingAssetBundle("missing.pak"));
  // A record of a listed name replaces it in place.
  abm().AddBundleManifest(*BundleManifest::Make("prefabs/ui/common.pak", 2, "new", {}, false));
  ASSERT_EQ(abm().GetBundleManifest().size(), 2u);
  // Still at index 0, so the list order survives a replacement. The shipped flag was replaced
  // along with the hash, which is why the same query now answers false.
  EXPECT_EQ(abm().GetBundleManifest()[0].hash, "new");
  EXPECT_FALSE(abm().IsStreamingAssetBundle("ui/common.pak"));
}

// A line holds name, size, hash and then any number of dependencies. The first line gives a record
// without dependencies and the second a record with two. Lines with too few fields or a refused
// name are passed over, but a size that is no number ends the reading, so after.pak is not listed
// although its own line is well formed.
TEST_F(BundleTest, ShippedManifestIsReadAFrameLaterLineByLine) {
  ASSERT_TRUE(engine::fs::write_all(temp_->paths().shipped / "AssetBundle" / "manifest.txt",
                                    "font.pak,10,aa\r\n"
                                    "prefabs/ui/main.pak,20,bb,atlas.pak,font.pak\r\n"
                                    "short,1\r\n"
                                    "Bad/Name.pak,3,cc\r\n"
                                    "atlas.pak,x,dd\r\n"
                                    "after.pak,4,ee\r\n")
                  .ok());
  auto* host = world().create_object("host")->add_component<ManifestHost>();
  host->start(abm().FindStreamingBundleManifest());
  EXPECT_TRUE(abm().GetBundleManifest().empty());  // the request is done next frame
  world().tick();
  const auto& list = abm().GetBundleManifest();
  ASSERT_EQ(list.size(), 2u);  // the two-field line and the bad name are skipped; "x" stops it
  EXPECT_EQ(list[0].name, "font.pak");
  EXPECT_EQ(list[0].bytes, 10);
  EXPECT_FALSE(list[0].IsExistDependency());
  // No field of the line says this; the records get the flag because the manifest lies in the
  // shipped folder.
  EXPECT_TRUE(list[0].streamingasset);
  // The exact comparison also shows that the carriage return ending the line does not stick to the
  // last dependency.
  EXPECT_EQ(list[1].dependency, (std::vector<std::string>{"atlas.pak", "font.pak"}));
}

// Follows two separate counts. Loading a second asset from a registered bundle adds no bundle
// reference, while loading an asset again raises that asset's use count. The cases capture nothing
// and get the fixture as a parameter, so they reach the helpers through t.
TEST_F(BundleTest, ReferenceAndUseCountRules) {
  using T = AssetBundleType;
  struct Case {
    const char* what;
    std::function<void(BundleTest&)> run;
  };
  const Case cases[] = {
      {"two assets of one bundle: loaded once, two use records; releasing one unloads both",
       [](BundleTest& t) {
         t.Bundle("texture/ingame.pak", {"a", "b"});
         auto a = t.Load(T::Texture_Ingame, "a");
         auto b = t.Load(T::Texture_Ingame, "b");
         // Two loads but one reference: the second load found the bundle already registered.
         EXPECT_EQ(t.Refs("texture/ingame.pak"), 1);
         EXPECT_EQ(Uses(a), 1);
         EXPECT_EQ(Uses(b), 1);
         t.abm().UnloadAsset(a.get());
         EXPECT_EQ(t.Refs("texture/ingame.pak"), 0);
         // A Ref does not keep its asset alive. Unloading the bundle destroys both assets, so b
         // turns false although it was not released itself.
         EXPECT_FALSE(a);
         EXPECT_FALSE(b);
       }},
      {"the same asset twice: one record of 2; one release still unloads, erasing the record",
       [](BundleTest& t) {
         t.Bundle("texture/main.pak", {"a"});
         auto a = t.Load(T::Texture_Main, "a");
         // The returned reference is dropped at once, yet the count below is 2: it follows loads
         // and releases, not the lifetime of a Ref.
         t.Load(T::Texture_Main, "a");
         EXPECT_EQ(Uses(a), 2);
         const engine::Asset* raw = a.get();
         // The key is copied before the release, because the asset that raw points to is gone
         // afterwards and can no longer be asked for its handle.
         const AssetBundleManager::AssetKey key{raw->handle_slot(), raw->handle_generation()};
         t.abm().UnloadAsset(raw);
         EXPECT_EQ(AssetBundleManager::_usingAssetDic.count(key), 0u);
         EXPECT_FALSE(t.abm().GetLoadedBundle("texture/main.pak"));
         EXPECT_FALSE(a);
       }},
      {"an asset of a shipped bundle is never released",
       [](BundleTest& t) {
         t.Bundle("texture/shop.pak", {"a"}, true);
         auto a = t.Load(T::Texture_Shop, "a");
         // The release changes neither counter: the use count and the bundle's reference count
         // both stay at 1.
         t.abm().UnloadAsset(a.get());
         EXPECT_EQ(Uses(a), 1);
         EXPECT_EQ(t.Refs("texture/shop.pak"), 1);
       }},
      {"a dependency loaded before gets 2 references and survives an asset release",
       [](BundleTest& t) {
         t.Bundle("atlas.pak", {"icons"});
         t.Bundle("prefabs/ui/main.pak", {"w"}, false, {"atlas.pak"});
         auto icons = t.Load(T::Atlas, "icons");
         // The direct load of icons gave atlas.pak its first reference, and main.pak, which lists
         // it as a dependency, now gives the second.
         t.Load(T::Prefeb_UI_Main, "w");
         EXPECT_EQ(t.Refs("atlas.pak"), 2);
         EXPECT_EQ(t.Refs("prefabs/ui/main.pak"), 1);
         // With 2 references the release leaves the atlas registered and icons alive, so main.pak
         // keeps the atlas it depends on.
         t.abm().UnloadAsset(icons.get());
         EXPECT_EQ(t.Refs("atlas.pak"), 2);
         EXPECT_TRUE(icons);
       }},
      {"dependencies of dependencies are not followed",
       [](BundleTest& t) {
         t.Bundle("font.pak", {"f"});
         t.Bundle("atlas.pak", {"icons"}, false, {"font.pak"});
         t.Bundle("prefabs/ui/main.pak", {"w"}, false, {"atlas.pak"});
         // The load walks the dependency list of main.pak and stops there. atlas.pak is named in
         // it and gets a reference; font.pak is named by atlas.pak alone and stays unloaded. A
         // record therefore has to name each bundle that should be loaded along with it.
         t.Load(T::Prefeb_UI_Main, "w");
         EXPECT_EQ(t.Refs("atlas.pak"), 1);
         EXPECT_EQ(t.Refs("font.pak"), 0);
       }},
      {"loading a registered bundle by name adds a reference; an unload then does nothing",
       [](BundleTest& t) {
         t.Bundle("prefabs/ui/stage.pak", {"s"});
         std::string error;
         ASSERT_TRUE(t.abm().LoadBundleInTempCache("prefabs/ui/stage", error));
         EXPECT_EQ(error, "");
         // The name works with or without its ending. Both calls reach the same entry, so the
         // count goes from 1 to 2.
         ASSERT_TRUE(t.abm().LoadBundleInTempCache("prefabs/ui/stage.pak", error));
         EXPECT_EQ(t.Refs("prefabs/ui/stage.pak"), 2);
         // With 2 references the call neither unloads the bundle nor lowers the count, so
         // repeating it would not bring the bundle down.
         t.abm().UnloadAssetBundle("prefabs/ui/stage.pak");
         EXPECT_EQ(t.Refs("prefabs/ui/stage.pak"), 2);
       }},
      {"a bundle loaded once unloads unless one of its assets is counted",
       [](BundleTest& t) {
         t.Bundle("prefabs/ui/tower.pak", {"s"});
         auto s = t.Load(T::Prefeb_UI_Tower, "s");
         // One reference would allow the unload, but the use record of s blocks it.
         t.abm().UnloadAssetBundle("prefabs/ui/tower.pak");
         EXPECT_EQ(t.Refs("prefabs/ui/tower.pak"), 1);
         EXPECT_TRUE(s);
         t.Bundle("prefabs/ui/quest.pak", {"q"});
         std::string error;
         t.abm().LoadBundleInTempCache("prefabs/ui/quest.pak", error);
         // No asset was taken from this bundle, so no use record stands in the way.
         t.abm().UnloadAssetBundle("prefabs/ui/quest.pak");
         EXPECT_EQ(t.Refs("prefabs/ui/quest.pak"), 0);
       }},
      {"the font, text and map-data bundles are never unloaded",
       [](BundleTest& t) {
         t.Bundle("font.pak", {"f"});
         t.Bundle("localize.pak", {"l"});
         t.Bundle("mapdata.pak", {"m"});
         auto f = t.Load(T::Font, "f");
         auto l = t.Load(T::Localize, "l");
         auto m = t.Load(T::GameBinData, "m");
         // The bundles are packed as downloads, so it is not the shipped rule that protects them
         // here. A downloaded texture bundle in the same state goes at its first release.
         for (const auto& a : {f, l, m}) t.abm().UnloadAsset(a.get());
         EXPECT_EQ(t.Refs("font.pak"), 1);
         EXPECT_EQ(t.Refs("localize.pak"), 1);
         EXPECT_EQ(t.Refs("mapdata.pak"), 1);
         EXPECT_TRUE(f && l && m);
       }},
      {"a name inside a longer listed name takes its hash but needs an exact path",
       [](BundleTest& t) {
         t.Bundle("prefabs/ui/common.pak", {"c"});
         std::string error;
         // Two lookups run in turn. The hash search accepts the partial name and finds a hash; the
         // path search then wants the whole name and finds nothing, which ends the load with this
         // message.
         EXPECT_FALSE(t.abm().LoadBundleInTempCache("ui/common.pak", error));
         EXPECT_EQ(error, "not found cached asset bundle");
       }},
      {"an unlisted name, an empty hash or a missing cached file loads nothing",
       [](BundleTest& t) {
         // The file is packed and listed, so the empty hash alone stops this load.
         t.Bundle("prefabs/ui/mail.pak", {"m"}, false, {}, "");
         // Listed with a hash but without a packed file, so here the missing file is what stops
         // the load.
         t.abm().AddBundleManifest(*BundleManifest::Make("prefabs/ui/gone.pak", 1, "h", {}, false));
         std::string error;
         for (const char* name : {"prefabs/ui/mail.pak", "prefabs/ui/gone.pak", "other.pak"}) {
           EXPECT_FALSE(t.abm().LoadBundleInTempCache(name, error)) << name;
         }
         EXPECT_FALSE(t.abm().GetLoadedAssetBundle("other.pak", error));
         EXPECT_EQ(error, "don't load assetbundle other.pak");
       }},
      {"a shipped bundle whose file cannot be read stays registered without assets",
       [](BundleTest& t) {
         t.abm().AddBundleManifest(*BundleManifest::Make("prefabs/ui/ads.pak", 1, "h", {}, true));
         EXPECT_FALSE(t.Load(T::Prefab_UI_Ads, "a"));
         // The entry exists while its assetBundle is empty, so a caller has to test both before
         // using the bundle.
         ASSERT_TRUE(t.abm().GetLoadedBundle("prefabs/ui/ads.pak"));
         EXPECT_FALSE(t.abm().GetLoadedBundle("prefabs/ui/ads.pak")->assetBundle);
       }},
      {"the direct mode loads nothing",
       [](BundleTest& t) {
         t.Bundle("texture/event.pak", {"e"});
         // The bundle is already packed and listed, so the flag alone accounts for the two
         // refusals.
         AssetBundleManager::AssetDirectMode = true;
         std::string error;
         EXPECT_FALSE(t.abm().LoadBundleInTempCache("texture/event.pak", error));
         EXPECT_EQ(error, "simulate asset bundle mode");
         EXPECT_FALSE(t.Load(T::Texture_Event, "e"));
         AssetBundleManager::AssetDirectMode = false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A failed ASSERT inside a case leaves only its lambda, so the release below still runs and
    // the next case finds an empty manager.
    c.run(*this);
    // Each case starts from an empty manager.
    Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  }
}

// Compares the size of the static use table before and after 1000 rounds. If a cycle left even one
// new record behind each time, the table would end 1000 entries too large.
TEST_F(BundleTest, LoadAndReleaseCyclesLeaveTheUseTableAsItWas) {
  using T = AssetBundleType;
  struct Case {
    const char* what;
    std::function<void(BundleTest&)> cycle;
  };
  const Case cases[] = {
      {"one asset loaded and released",
       [](BundleTest& t) { t.abm().UnloadAsset(t.Load(T::Texture_Ingame, "a").get()); }},
      {"two assets, one released: the bundle goes with both",
       [](BundleTest& t) {
         auto a = t.Load(T::Texture_Ingame, "a");
         t.Load(T::Texture_Ingame, "b");
         t.abm().UnloadAsset(a.get());
       }},
      {"the same asset twice, released once",
       [](BundleTest& t) {
         // The use count climbs to 2, and the single release still erases the record, so nothing
         // adds up from round to round.
         auto a = t.Load(T::Texture_Ingame, "a");
         t.Load(T::Texture_Ingame, "a");
         t.abm().UnloadAsset(a.get());
       }},
      {"assets of a downloaded and a shipped bundle, then the release (the restart's)",
       [](BundleTest& t) {
         t.Load(T::Texture_Ingame, "a");
         t.Load(T::Texture_Shop, "s");
         // The release drops the bundle list and the use records but not the packed files. Listing
         // both records again and loading the shipped asset once more restores the single use
         // record that the size taken before the loop includes.
         Singleton::Component::SingletonComponent<>::ReleaseSingletons();
         // The next run lists the same files again.
         t.abm().AddBundleManifest(*BundleManifest::Make("texture/ingame.pak", 10, "h", {}, false));
         t.abm().AddBundleManifest(*BundleManifest::Make("texture/shop.pak", 10, "h", {}, true));
         t.Load(T::Texture_Shop, "s");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bundle("texture/ingame.pak", {"a", "b"});
    Bundle("texture/shop.pak", {"s"}, true);
    // A use of the shipped bundle that stays throughout.
    ASSERT_TRUE(Load(T::Texture_Shop, "s"));
    // This is 1 and not 0, thanks to the standing use of the shipped asset. A cycle that wiped a
    // record it did not own would show up as well.
    const size_t before = AssetBundleManager::_usingAssetDic.size();
    for (int i = 0; i < 1000; ++i) c.cycle(*this);
    EXPECT_EQ(AssetBundleManager::_usingAssetDic.size(), before);
    // The table is static and would survive the manager, so the release itself has to empty it.
    Singleton::Component::SingletonComponent<>::ReleaseSingletons();
    EXPECT_TRUE(AssetBundleManager::_usingAssetDic.empty());
  }
}

// The reference dies with its bundle, and the manager fetched after the release starts with an
// empty list.
TEST_F(BundleTest, TheReleaseUnloadsEveryBundleAndEmptiesTheList) {
  Bundle("font.pak", {"f"});
  auto f = Load(AssetBundleType::Font, "f");
  ASSERT_TRUE(f);
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();
  EXPECT_FALSE(f);
  EXPECT_TRUE(abm().GetBundleManifest().empty());
}

TEST_F(BundleTest, LevelsLoadFromTheScenesBundleWhichStaysLoaded) {
  int built = 0;
  // The builder counts its calls, so the test sees that the scene was really built and not just
  // that its bundle was loaded.
  world().scene_registry().add("Main", [&](engine::World&) { ++built; });
  Bundle("scenes.pak", {"Main"});
  // The scene name comes without an ending, while the bundle is packed and registered as
  // "scenes.pak".
  EXPECT_EQ(AssetBundleManager::GetBundleName(AssetBundleSceneType::Main), "scenes");
  EXPECT_EQ(AssetBundleManager::GetBundleName(AssetBundleSceneType::None), "");
  abm().LoadLevel(AssetBundleSceneType::Main, "Main", false);
  world().tick();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(world().active_scene()->name(), "Main");
  abm().UnloadAllLevelAssetBundles();
  abm().UnloadAssetBundleScene(AssetBundleSceneType::Main);
  abm().LoadLevel(AssetBundleSceneType::Main, "Main", false);
  // The first LoadLevel gave 1 reference and the second raises it to 2. Had either unload call
  // taken the bundle away, the second load would have begun again at 1.
  EXPECT_EQ(Refs("scenes.pak"), 2);
}

// A downloaded bundle damaged on the disk at its full length does not open: it is removed with its
// hash file, so that the next start finds it missing and downloads it again. A sound one stays,
// and so does a shipped one that does not open.
TEST_F(BundleTest, ADownloadedBundleThatDoesNotOpenGoesWithItsHash) {
  struct Case {
    const char* name;
    bool shipped;
    bool damaged;
    bool listed;  // else loaded before any bundle list is read
    bool removed;
  };
  const Case cases[] = {
      // First: no bundle list is read yet.
      {"damaged download, no list yet", false, true, false, true},
      {"sound download", false, false, true, false},
      {"damaged download", false, true, true, true},
      {"damaged shipped bundle", true, true, true, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new name for each case, bgm0.pak, bgm1.pak and so on, keeps a bundle registered by one
    // case from answering for the next.
    const std::string name = "bgm" + std::to_string(n++) + ".pak";
    const auto file =
        (c.shipped ? temp_->paths().shipped : temp_->paths().data) / "AssetBundle" / name;
    // Packed directly and not through Bundle(), which would also list the file; the first case
    // needs a file on the disk and an empty list.
    ASSERT_TRUE(engine::pack_bundle(file, {{"a", "text", "txt", "a"}}).ok());
    auto hash = file;
    hash.replace_extension(".hash");
    ASSERT_TRUE(engine::fs::write_all(hash, "h").ok());
    if (c.damaged) {
      const auto bytes = engine::fs::size(file).value();
      // Zeros at the old length leave the file size unchanged, so the damage shows when the bundle
      // is opened and not by comparing sizes.
      ASSERT_TRUE(engine::fs::write_all(file, std::string(bytes, '\0')).ok());
    }
    if (c.listed) abm().AddBundleManifest(*BundleManifest::Make(name, 10, "h", {}, c.shipped));
    // Holds only while the unlisted case stays first: the manager is not released between cases,
    // so the list stays filled after the first record.
    ASSERT_EQ(abm().GetBundleManifest().empty(), !c.listed);
    std::string error;
    // A shipped bundle that does not open is registered without its engine bundle.
    const LoadedAssetBundle* loaded = abm().LoadBundleInTempCache(name, error);
    // Covers both forms of failure, a null entry and an entry without an engine bundle.
    EXPECT_EQ(loaded && loaded->assetBundle, !c.damaged);
    EXPECT_EQ(engine::fs::exists(file), !c.removed);
    EXPECT_EQ(engine::fs::exists(hash), !c.removed);
  }
}

// The last argument holds the extension first and then an optional subfolder, so {"png", "X"}
// turns Icons into "X/Icons.png". If the path list has a single element, that element is returned
// as it is, and type, file name and extension play no part.
TEST(AssetBundlePaths, SourcePathsKeepTheFolderCase) {
  using T = AssetBundleType;
  EXPECT_EQ(AssetBundleManager::GetResourcePath(T::Prefab_UI_Tooltip, {"prefab"}),
            "Drav_Assets/Prefabs/UI/Tooltip/");
  EXPECT_EQ(AssetBundleManager::GetResourcePath(T::Prefab_UI_Tooltip, {"prefab", "Sub"}),
            "Drav_Assets/Prefabs/UI/Tooltip/Sub/");
  EXPECT_EQ(AssetBundleManager::GetSimulateAssetBundlePath({"a", "b"}, T::Atlas, "Icons",
                                                           {"spriteatlas"}),
            "Assets/Drav_Assets/Atlas/Icons.spriteatlas");
  EXPECT_EQ(
      AssetBundleManager::GetSimulateAssetBundlePath({"a", "b"}, T::Atlas, "Icons", {"png", "X"}),
      "Assets/Drav_Assets/Atlas/X/Icons.png");
  EXPECT_EQ(AssetBundleManager::GetSimulateAssetBundlePath({"only"}, T::Atlas, "Icons", {"png"}),
            "only");
}

TEST(AssetBundlePaths, SceneFoldersAndAudioExtensions) {
  using S = AssetBundleSceneType;
  for (S s : {S::Battle, S::Main, S::Maze, S::Dungeon})
    EXPECT_EQ(AssetBundlePath::GetPath(s), "Scenes");
  EXPECT_EQ(AssetBundlePath::GetPath(S::None), "");
  // A value outside the named scenes is answered like None, with an empty string.
  EXPECT_EQ(AssetBundlePath::GetPath(static_cast<S>(5)), "");
  using T = AssetBundleType;
  struct Case {
    T type;
    const char* ext;
  };
  const Case cases[] = {{T::Bgm, "ogg"},
                        {T::Voice_Tutorial, "ogg"},
                        {T::Voice_UnitSkill, "ogg"},
                        {T::Voice_UnitGeneral, "ogg"},
                        {T::Sfx_Unit, "wav"},
                        {T::MapData, "wav"},
                        {T::Sfx_UI, "wav"},
                        {T::Font, "wav"}};
  // Font is no audio type and still gets "wav", so that ending is also the answer for types
  // without a rule of their own.
  for (const Case& c : cases) EXPECT_EQ(ResExtension::GetAudioResExtension(c.type), c.ext);
  EXPECT_EQ(AssetBundlePath::GetPath(T::GameBinData), AssetBundlePath::MAPDATA);
  EXPECT_EQ(AssetBundlePath::PREFEB_UI_BOUNTY, "Prefabs/UI/Bounty");
  EXPECT_EQ(AssetBundlePath::GetPath(T::Prefab_UI_Housing), AssetBundlePath::PREFAB_UI_Housing);
}

}  // namespace
