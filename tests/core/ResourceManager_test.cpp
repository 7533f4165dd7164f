/*
 * Checks how ResourceManager finds, counts and releases assets, both loose files in the resources
 * folder and assets packed in bundles. Bundle tests first pack a bundle and list it with
 * AssetBundleManager, then load by type, name and arguments; the uses are counted in the manager's
 * static _usingAssetDic. Asynchronous loads run as sequences on a Host and advance only when the
 * world runs frames, while a Calls object records what reached the callback. Two table tests cover
 * the folder and bundle names that these lookups are built on.
 */
#include "core/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/AssetBundleManager.h"
#include "core/AssetBundlePath.h"
#include "engine/assets/asset_bundle.h"
#include "engine/io/fs.h"
#include "engine/io/paths.h"
#include "support/PathsWorld.h"

namespace {

using engine::TextAsset;
using Args = std::vector<std::string>;

// A scene component that hosts loads.
class Host : public engine::Component {};

// What a callback was called with.
struct Calls {
  // Tells a callback that was given none from one that never ran, since text is empty in both
  // cases.
  int count = 0;
  std::optional<std::string> text;  // empty: called with none
  // The function captures this, so the Calls object must stay in place until the load has answered
  // or can no longer run.
  std::function<void(engine::Ref<TextAsset>)> fn() {
    return [this](engine::Ref<TextAsset> a) {
      ++count;
      // Copies the text, so the expectations do not depend on the asset still being loaded. An
      // asset with empty text gives an empty string, not nullopt.
      text = a ? std::optional<std::string>(std::string(a->text())) : std::nullopt;
    };
  }
};

class ResourceManagerTest : public testsupport::PathsWorld {
 protected:
  // The relative path includes the file extension, whereas LoadResource is given the name without
  // it.
  void resource(const std::string& relative, const std::string& bytes) {
    ASSERT_TRUE(engine::fs::write_all(paths().resources / relative, bytes).ok());
  }
  // A bundle shipped with the client (or, with cached, downloaded into the local cache), listed
  // in the bundle list the way the boot task lists it: a downloaded record replaces the shipped
  // one.
  void bundle(const std::string& name, const std::vector<engine::BundleFile>& files,
              bool cached = false) {
    // The two copies of a bundle share their relative name and differ only in the root folder,
    // which lets a test hold both at once.
    const auto base = (cached ? paths().data : paths().shipped) / "AssetBundle";
    ASSERT_TRUE(engine::pack_bundle(base / name, files).ok());
    auto record = BundleManifest::Make(name, 1, cached ? "downloaded" : "shipped", {}, !cached);
    // Make may give no record, so this is checked before the record is dereferenced and moved out
    // below.
    ASSERT_TRUE(record);
    AssetBundleManager::Instance()->AddBundleManifest(std::move(*record));
  }
  // Each call creates a new object, so a test that wants several loads on one host has to keep the
  // pointer.
  Host* host() { return world().create_object("host")->add_component<Host>(); }
  ResourceManager& rm() { return *ResourceManager::Instance(); }
};

TEST(ResourcePath, FolderPrefixOfEachType) {
  struct Case {
    ResourceType type;
    const char* prefix;
  };
  // A prefix ends in a slash, so a name can be appended directly: "UI/Popup/" and "ShopPopup" give
  // "UI/Popup/ShopPopup". The last two values are cast from plain numbers and get an empty prefix.
  const Case cases[] = {
      {ResourceType::Atlas, "Atlas/"},
      {ResourceType::Config, "Config/"},
      {ResourceType::Effect, ""},
      {ResourceType::LoadPage, "LoadPage/"},
      {ResourceType::Localize, "Localize/"},
      {ResourceType::Sprites, ""},
      {ResourceType::UI, "UI/Popup/"},
      {ResourceType::Balance, "BalanceData/"},
      {static_cast<ResourceType>(0), ""},
      {static_cast<ResourceType>(9), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResourcePath::GetPath(c.type), c.prefix) << engine::enum_name(c.type);
  }
}

TEST(AssetBundleManagerNames, BundleNameFromTypeFolderAndSubPieces) {
  struct Case {
    AssetBundleType type;
    Args args;
    const char* name;
  };
  // The first argument is the asset's extension and leaves the bundle name alone. The later ones
  // are joined without a separator into one more path part, and the whole is lower-cased: "A" and
  // "B" turn prefabs/ui/tooltip into prefabs/ui/tooltip/ab. An empty piece adds no part, not even
  // a slash.
  const Case cases[] = {
      {AssetBundleType::Prefab_UI_Tooltip, {"prefab"}, "prefabs/ui/tooltip.pak"},
      {AssetBundleType::Localize, {"bytes"}, "localize.pak"},
      {AssetBundleType::GameBinData, {"bytes"}, "mapdata.pak"},  // shares MapData's bundle
      {AssetBundleType::MapData, {"bytes"}, "mapdata.pak"},
      {AssetBundleType::Texture_Illust_Monster, {"png"}, "texture/hero/illustmonster.pak"},
      {AssetBundleType::Prefab_UI_Tooltip, {"prefab", "A", "B"}, "prefabs/ui/tooltip/ab.pak"},
      {AssetBundleType::Prefab_UI_Tooltip, {"prefab", ""}, "prefabs/ui/tooltip.pak"},
      {AssetBundleType::Effect, {"prefab"}, ".pak"},  // a type without folder
      {AssetBundleType::Texture_Ingame, {}, "texture/ingame.pak"},
      {static_cast<AssetBundleType>(80), {"x"}, ".pak"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AssetBundleManager::GetBundleName(c.type, c.args), c.name)
        << engine::enum_name(c.type);
  }
  EXPECT_EQ(AssetBundlePath::GetPath(AssetBundleType::Texture_Illust_Monster),
            "Texture/Hero/illustMonster");  // the folder keeps its case
  EXPECT_EQ(AssetBundlePath::GetPath(AssetBundleType::End), "");
}

TEST_F(ResourceManagerTest, LoadResourceReadsTheTypeFolderPlusName) {
  // Two files share a name but not their content, so the text read back shows which folder was
  // used.
  resource("UI/Popup/ShopPopup.txt", "popup");
  resource("ShopPopup.txt", "bare");
  resource("BalanceData/Config.csv", "a,b");

  struct Case {
    ResourceType type;
    const char* name;
    const char* text;  // nullptr: none
  };
  // The name "UI/Popup/ShopPopup" with the empty Effect prefix would spell the path of a file that
  // exists, yet it gives none.
  const Case cases[] = {
      {ResourceType::UI, "ShopPopup", "popup"},
      {ResourceType::Effect, "ShopPopup", "bare"},  // no prefix: the name alone
      {ResourceType::Sprites, "ShopPopup", "bare"},
      {ResourceType::Balance, "Config", "a,b"},
      {ResourceType::Config, "ShopPopup", nullptr},           // missing: none
      {ResourceType::Effect, "UI/Popup/ShopPopup", nullptr},  // names are keys, not paths
      {ResourceType::UI, "../ShopPopup", nullptr},
      {ResourceType::UI, "..\\ShopPopup", nullptr},
      {ResourceType::UI, "", nullptr},
  };
  for (const auto& c : cases) {
    engine::Ref<TextAsset> a = rm().LoadResource<TextAsset>(c.type, c.name);
    if (!c.text) {
      EXPECT_FALSE(a) << c.name;
      continue;
    }
    ASSERT_TRUE(a) << c.name;
    EXPECT_EQ(a->text(), c.text) << c.name;
  }
}

TEST_F(ResourceManagerTest, LoadAssetReadsMainOrSubBundleOfTheType) {
  // Both bundles hold an asset of the same name and extension, so only the sub-bundle pieces in
  // the arguments decide which text comes back.
  bundle("prefabs/ui/tooltip.pak", {{"TooltipUI_Desc", "text", "prefab", "main"}});
  bundle("prefabs/ui/tooltip/ab.pak", {{"TooltipUI_Desc", "text", "prefab", "sub"}});

  struct Case {
    const char* name;
    // The extension first, then any pieces that name a sub-bundle.
    Args arg;
    const char* text;  // nullptr: none
  };
  const Case cases[] = {
      {"TooltipUI_Desc", {"prefab"}, "main"},
      {"TooltipUI_Desc", {"prefab", "A", "B"}, "sub"},
      {"TooltipUI_Desc", {"prefab", "a", "b"}, "sub"},
      {"TooltipUI_Desc", {"png"}, nullptr},          // the extension is part of the name
      {"TooltipUI_Desc", {"prefab", "C"}, nullptr},  // no such bundle
      {"TooltipUI_Unit", {"prefab"}, nullptr},       // no such asset
      {"TooltipUI_Desc", {}, nullptr},               // no extension: none, not a crash
      {"../TooltipUI_Desc", {"prefab"}, nullptr},
  };
  for (const auto& c : cases) {
    engine::Ref<TextAsset> a =
        rm().LoadAsset<TextAsset>(AssetBundleType::Prefab_UI_Tooltip, c.name, c.arg);
    if (!c.text) {
      EXPECT_FALSE(a) << c.name << " " << c.arg.size();
      continue;
    }
    ASSERT_TRUE(a) << c.name;
    EXPECT_EQ(a->text(), c.text) << c.name;
  }
}

TEST_F(ResourceManagerTest, LoadAssetPrefersTheCachedCopyOfABundle) {
  // The order matters: the downloaded copy is listed second so that its record replaces the
  // shipped one, as at boot.
  bundle("localize.pak", {{"Korean", "text", "bytes", "shipped"}});
  bundle("localize.pak", {{"Korean", "text", "bytes", "downloaded"}}, true);
  auto a = rm().LoadAsset<TextAsset>(AssetBundleType::Localize, "Korean", {"bytes"});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->text(), "downloaded");
}

TEST_F(ResourceManagerTest, LoadAssetCountsUsesAndLoadsTheBundleOnce) {
  bundle("texture/ingame.pak", {{"bg_01", "text", "png", "1"}, {"bg_02", "text", "png", "2"}});
  auto first = rm().LoadAsset<TextAsset>(AssetBundleType::Texture_Ingame, "bg_01", {"png"});
  auto again = rm().LoadAsset<TextAsset>(AssetBundleType::Texture_Ingame, "bg_01", {"png"});
  auto other = rm().LoadAsset<TextAsset>(AssetBundleType::Texture_Ingame, "bg_02", {"png"});
  ASSERT_TRUE(first && other);
  // The second load hands out the same asset object, not a second copy.
  EXPECT_EQ(first.get(), again.get());

  LoadedAssetBundle* loaded = AssetBundleManager::Instance()->GetLoadedBundle("texture/ingame.pak");
  ASSERT_NE(loaded, nullptr);
  // Three loads of two assets leave the bundle's own count at 1; repeated use is counted per asset
  // instead.
  EXPECT_EQ(loaded->referencedCount, 1);
  // Looks a use record up by the asset's slot and generation. It uses find so that an asset
  // without a record answers 0 and no empty record is inserted.
  auto use = [](const engine::Asset& a) {
    auto it = AssetBundleManager::_usingAssetDic.find({a.handle_slot(), a.handle_generation()});
    return it == AssetBundleManager::_usingAssetDic.end() ? 0 : it->second->refCount;
  };
  // bg_01 was loaded twice and bg_02 once.
  EXPECT_EQ(use(*first), 2);
  EXPECT_EQ(use(*other), 1);
  ASSERT_NE(loaded->usingData, nullptr);
  EXPECT_EQ(loaded->usingData->assetBundleName, "texture/ingame.pak");
}

TEST_F(ResourceManagerTest, ReleasingAHandleGivesItsUseBackToTheBundle) {
  // A downloaded bundle (a shipped one is never released).
  bundle("texture/ingame.pak", {{"bg_01", "text", "png", "1"}}, true);
  auto first = rm().LoadAsset<TextAsset>(AssetBundleType::Texture_Ingame, "bg_01", {"png"});
  auto again = rm().LoadAsset<TextAsset>(AssetBundleType::Texture_Ingame, "bg_01", {"png"});
  ASSERT_TRUE(first && again);
  // Copied before the release, since the key is needed afterwards to show that the record is gone.
  const auto key = std::make_pair(first->handle_slot(), first->handle_generation());
  ASSERT_EQ(AssetBundleManager::_usingAssetDic.at(key)->refCount, 2);

  // UnloadAsset also empties the handle passed to it, which the next line checks.
  rm().UnloadAsset(again);
  EXPECT_FALSE(again);
  EXPECT_EQ(rm().releasedAssetCount, 1);
  // Releasing an asset of a singly loaded bundle unloads the bundle, and the unload erases the
  // use records of its assets.
  EXPECT_EQ(AssetBundleManager::Instance()->GetLoadedBundle("texture/ingame.pak"), nullptr);
  EXPECT_EQ(AssetBundleManager::_usingAssetDic.count(key), 0u);
}

TEST_F(ResourceManagerTest, BundleLoadsAnswerNoneDuringARestart) {
  bundle("localize.pak", {{"Korean", "text", "bytes", "k"}});
  // A static flag that outlives this test, so it is set back at the end. The checks in between are
  // EXPECTs, which do not return early and skip that step.
  Singleton::AbleInstance::isAble = false;
  EXPECT_FALSE(rm().LoadAsset<TextAsset>(AssetBundleType::Localize, "Korean", {"bytes"}));
  // The listed bundle is there, yet the manager is not asked (asking would throw).

  Calls calls;
  rm().LoadAsync_Asset<TextAsset>(host(), calls.fn(), AssetBundleType::Localize, "Korean",
                                  {"bytes"});
  // Gives a load that had wrongly been started the time to call back. This differs from a missing
  // bundle, where the callback does run, with none.
  world().run_frames(3);
  EXPECT_EQ(calls.count, 0);  // never calls back
  Singleton::AbleInstance::isAble = true;
}

TEST_F(ResourceManagerTest, LoadAsyncAssetCallsBackOnceWithTheAssetByBareName) {
  bundle("prefabs/ui/tooltip.pak", {{"TooltipUI_Desc", "text", "prefab", "desc"}});
  // The three outcomes differ in timing: a missing bundle is answered inside the call itself,
  // while a found asset and a missing one in an existing bundle are both answered after frames
  // have run.
  Calls found, missingAsset, missingBundle;
  Host* h = host();
  // The extension in arg is not appended: the bare name finds the asset.
  rm().LoadAsync_Asset<TextAsset>(h, found.fn(), AssetBundleType::Prefab_UI_Tooltip,
                                  "TooltipUI_Desc", {"prefab"});
  rm().LoadAsync_Asset<TextAsset>(h, missingAsset.fn(), AssetBundleType::Prefab_UI_Tooltip,
                                  "TooltipUI_Unit", {"prefab"});
  rm().LoadAsync_Asset<TextAsset>(h, missingBundle.fn(), AssetBundleType::Prefab_UI_Hero,
                                  "HeroCard", {"prefab"});
  EXPECT_EQ(found.count, 0);          // delivered in a later frame
  EXPECT_EQ(missingBundle.count, 1);  // no bundle: at once, with none
  EXPECT_EQ(missingBundle.text, std::nullopt);
  world().run_frames(3);
  EXPECT_EQ(found.count, 1);
  EXPECT_EQ(found.text, "desc");
  EXPECT_EQ(missingAsset.count, 1);
  EXPECT_EQ(missingAsset.text, std::nullopt);
  // Still 1 after the frames: the early answer is not repeated later.
  EXPECT_EQ(missingBundle.count, 1);

  // This load adds a use of its own, so the count of 2 expected below is one from the asynchronous
  // load and one from here. Neither handle exists any more by then: dropping a Ref does not give
  // its use back, that takes UnloadAsset.
  const engine::Asset* asset =
      rm().LoadAsset<TextAsset>(AssetBundleType::Prefab_UI_Tooltip, "TooltipUI_Desc", {"prefab"})
          .get();
  ASSERT_NE(asset, nullptr);
  // Finding the record under this asset's key also shows that both kinds of load hand out the same
  // asset.
  auto it =
      AssetBundleManager::_usingAssetDic.find({asset->handle_slot(), asset->handle_generation()});
  ASSERT_NE(it, AssetBundleManager::_usingAssetDic.end());
  EXPECT_EQ(it->second->refCount, 2);  // the asynchronous load counted its use too
}

TEST_F(ResourceManagerTest, LoadAsyncAssetWithoutHostAnswersNoneAndStopsWithIt) {
  bundle("prefabs/ui/tooltip.pak", {{"TooltipUI_Desc", "text", "prefab", "desc"}});
  Calls noHost;
  rm().LoadAsync_Asset<TextAsset>(nullptr, noHost.fn(), AssetBundleType::Prefab_UI_Tooltip,
                                  "TooltipUI_Desc", {"prefab"});
  // The answer comes within the call, as there is no host whose frames could deliver it later.
  EXPECT_EQ(noHost.count, 1);
  EXPECT_EQ(noHost.text, std::nullopt);

  // A host that stops its sequences stops the load: no callback.
  Calls stopped;
  Host* h = host();
  rm().LoadAsync_Asset<TextAsset>(h, stopped.fn(), AssetBundleType::Prefab_UI_Tooltip,
                                  "TooltipUI_Desc", {"prefab"});
  // Called before any frame has run, while the load is still waiting.
  h->stop_all_sequences();
  world().run_frames(3);
  EXPECT_EQ(stopped.count, 0);

  // Without a callback nothing happens.
  rm().LoadAsync_Asset<TextAsset>(host(), nullptr, AssetBundleType::Prefab_UI_Tooltip,
                                  "TooltipUI_Desc", {"prefab"});
  // There is no value to check here; the test only needs these frames to run through.
  world().run_frames(2);
}

TEST_F(ResourceManagerTest, ReleasedBundleManagerLeavesAWaitingLoadWithNone) {
  bundle("prefabs/ui/tooltip.pak", {{"TooltipUI_Desc", "text", "prefab", "desc"}});
  Calls calls;
  rm().LoadAsync_Asset<TextAsset>(host(), calls.fn(), AssetBundleType::Prefab_UI_Tooltip,
                                  "TooltipUI_Desc", {"prefab"});
  // Comes after the load has started and before its first frame, so the bundle disappears while
  // the load waits. The host is left running, unlike in the test that stops its sequences, and so
  // the callback still comes, with none.
  Singleton::Component::SingletonComponent<>::ReleaseSingletons();  // unloads every bundle
  world().run_frames(3);
  EXPECT_EQ(calls.count, 1);
  EXPECT_EQ(calls.text, std::nullopt);
}

TEST_F(ResourceManagerTest, LoadAsyncResourceDeliversOnceFromTheRunnerSequence) {
  resource("Config/ServerList.txt", "live");
  Calls found, missing, refused;
  Host* h = host();
  // LoadAsync_Resource takes no host: it returns a sequence that does nothing for the caller until
  // a component starts it.
  h->start(ResourceManager::LoadAsync_Resource<TextAsset>(found.fn(), ResourceType::Config,
                                                          "ServerList"));
  h->start(ResourceManager::LoadAsync_Resource<TextAsset>(missing.fn(), ResourceType::Config,
                                                          "Nothing"));
  h->start(ResourceManager::LoadAsync_Resource<TextAsset>(refused.fn(), ResourceType::Config,
                                                          "../ServerList"));
  // Separates the two kinds of failure: a refused name is answered by the time start returns,
  // while a well-formed name without a file has to wait for frames just as a found one does.
  EXPECT_EQ(found.count, 0);
  EXPECT_EQ(refused.count, 1);  // no request could start: none at once
  EXPECT_EQ(refused.text, std::nullopt);
  world().run_frames(3);
  EXPECT_EQ(found.count, 1);
  EXPECT_EQ(found.text, "live");
  EXPECT_EQ(missing.count, 1);
  EXPECT_EQ(missing.text, std::nullopt);
}

}  // namespace
