/*
 * Exercises the cache of skeleton assets against a small bundle packed into temporary folders.
 * Names are loaded one at a time, or by Init for the units of the registered tables, and then
 * looked up again. The bundle mixes two good skeletons with an entry of another type and one whose
 * content is no skeleton, so that failed loads can be told from stored ones.
 */
#include "tables/SkeletalAnimData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/io/paths.h"
#include "support/RegistryFixture.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"
#include "tables/TableManager.h"
#include "tables/rows/UnitTables.h"

namespace {

// A world with temporary folders, where the test ships the skeleton data bundle.
class SkeletalAnimDataTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    // The folders must exist before the bundle is packed, since its path is taken from them.
    temp_.emplace();
    ASSERT_TRUE(engine::pack_bundle(
                    temp_->paths().shipped / "AssetBundle" / "arts/animation/skeletondata.pak",
                    {{"Hero_Knight", "skeleton", "asset", R"({"name": "knight"})"},
                     {"mon_slime", "skeleton", "asset", R"({"name": "slime"})"},
                     {"Hero_Archer", "text", "png", "not a skeleton"},
                     {"Hero_Broken", "skeleton", "asset", R"({"bones": 3})"}})
                    .ok());
  }
  // Undoes SetUp in reverse: the base class is torn down while the temporary folders still exist,
  // and only then are they released.
  void TearDown() override {
    SingletonWorld::TearDown();
    temp_.reset();
  }

  // Turns a missing asset into a text, so that hits and misses fit one table of cases and a null
  // asset is not dereferenced.
  static std::string TextOf(const SkeletonDataAsset& asset) {
    return asset ? asset->data()->name : std::string("<none>");
  }

  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(SkeletalAnimDataTest, StoresUnderTheLowerCaseNameAndFindsAnyLetterCase) {
  SkeletalAnimData cache;
  cache.LoadAddSkelectonData("Hero_Knight");
  cache.LoadAddSkelectonData("Hero_Archer");  // no skeleton asset of that name: not stored
  cache.LoadAddSkelectonData("Hero_Broken");  // no skeleton in it: not stored
  cache.LoadAddSkelectonData("Nobody");
  cache.LoadAddSkelectonData("");
  // Five loads leave one entry; the four failures neither stop the test nor leave an empty entry
  // behind.
  ASSERT_EQ(cache.data.size(), 1u);
  EXPECT_NE(cache.data.find("hero_knight"), nullptr);

  struct Case {
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {"Hero_Knight", "knight"}, {"hero_knight", "knight"}, {"HERO_KNIGHT", "knight"},
      {"Hero_Archer", "<none>"}, {"Hero_Broken", "<none>"}, {"", "<none>"},
      {"Hero", "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextOf(cache.GetAsset(c.name)), c.text) << c.name;

  // Loading a name again in another letter case replaces the entry instead of adding one.
  cache.LoadAddSkelectonData("HERO_KNIGHT");
  cache.LoadAddSkelectonData("mon_slime");
  // The reloaded knight still comes first, ahead of the slime added after it.
  const std::vector<SkeletonDataAsset> all = cache.GetAllLists();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(TextOf(all[0]), "knight");
  EXPECT_EQ(TextOf(all[1]), "slime");
}

TEST_F(SkeletalAnimDataTest, InitLoadsTheSkeletonOfEveryUnitThatNamesOne) {
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddRow(group->UnitGradeLVTable);  // grade 0: the units' highest level
  struct Unit {
    int32_t id;
    const char* skeleton;
  };
  // Of four units, one names no skeleton and one names a skeleton absent from the bundle, so two
  // entries are expected. "MON_SLIME" also shows that the bundle's "mon_slime" is found in another
  // letter case.
  for (const Unit& u :
       {Unit{1, "Hero_Knight"}, Unit{2, ""}, Unit{3, "MON_SLIME"}, Unit{4, "Missing_Skeleton"}}) {
    auto row = registrytest::AddRow(group->UnitBaseTable);
    row->ID = u.id;
    row->SkeletonDataName = u.skeleton;
  }
  // Has to come before cache.Init, which takes no argument and gets its units from the tables
  // registered here.
  engine::Result<void> built = TableManager::Init(group);
  ASSERT_TRUE(built.ok()) << built.error().message;

  SkeletalAnimData cache;
  cache.Init();
  EXPECT_EQ(cache.data.size(), 2u);
  EXPECT_EQ(TextOf(cache.GetAsset("hero_knight")), "knight");
  EXPECT_EQ(TextOf(cache.GetAsset("mon_slime")), "slime");
  EXPECT_EQ(TextOf(cache.GetAsset("Missing_Skeleton")), "<none>");
}

}  // namespace
