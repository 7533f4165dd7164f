/*
 * Writes binary sync files in memory, ships them as one asset bundle and checks what the animation
 * event loaders make of them. Most tests hand a loader the two containers of an ActorAnimSyncData,
 * the event lists by clip and the counts by clip and kind, then compare the result code, the
 * events and the number of assets released. The cache test instead goes through
 * ActorAnimSyncData::Init, which takes its units from the unit table, so the tables must be built
 * first. The tests at the end need no bundle: they cover the JSON value readers, the clamps and
 * the defaults.
 */
#include "battle/data/AnimSyncData.h"

#include <gtest/gtest.h>

#include <bit>
#include <optional>
#include <string>
#include <vector>

#include "SyncFileWriter.h"
#include "core/ResourceManager.h"
#include "engine/assets/asset_bundle.h"
#include "support/BundleWorld.h"
#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

namespace {

using synctest::SyncFile;

using LoadResult = AnimSyncIntegratedDataLoader::LoadResult;

// A bare header without records or padding, to which the malformed cases append broken bytes of
// their own.
std::string Header(int32_t version, int32_t n) { return SyncFile{}.Int(version).Int(n).bytes; }

// A version 8 file of three EFFECT records, in clips ATK_01, ATK_02 and ULT_01.
std::string ThreeRecords() {
  SyncFile f;
  // Nothing is padded after the records, so bytes dropped from the end are missing from the third
  // record and leave the first two whole.
  f.Int(8).Int(3);
  for (const char* clip : {"atk_01", "atk_02", "ult"}) f.Record(8, clip, "EFFECT");
  return f.bytes;
}

class AnimSyncDataTest : public testsupport::BundleWorld {
 protected:
  void SetUp() override {
    BundleWorld::SetUp();
    // The cache is static. A table left by an earlier test would be answered here in place of a
    // fresh read.
    ActorAnimSyncData::_cacheAnimSyncDic().clear();
  }
  void TearDown() override {
    ActorAnimSyncData::_cacheAnimSyncDic().clear();
    BundleWorld::TearDown();
  }

  // Ships the sync bundle with these files (name -> bytes).
  void Ship(const std::vector<std::pair<std::string, std::string>>& files) {
    std::vector<engine::BundleFile> entries;
    for (const auto& [name, bytes] : files) entries.push_back({name, "text", "bytes", bytes});
    ShipBundle("arts/animation/synctool.pak", entries);
  }

  // Counts events over the whole dictionary, so one filed under a wrong clip still shows. Clips
  // with an empty list add nothing.
  static size_t Total(const ActorAnimSyncData& t) {
    size_t n = 0;
    for (const auto& [clip, list] : t.eventInfoDic) n += list.size();
    return n;
  }
};

TEST_F(AnimSyncDataTest, HeadersSizesVersionsAndNames) {
  // Padded to 64 bytes, the smallest size accepted: file 1 drops a single byte and fails at 63,
  // while file 2 passes at 64.
  const std::string v8_empty = SyncFile{}.Int(8).Int(0).PadTo(64).bytes;
  Ship({{"1", v8_empty.substr(0, 63)},
        {"2", v8_empty},
        {"3", SyncFile{}.Int(9).Int(1).Record(8, "idle", "SOUND").PadTo(64).bytes},
        {"4", SyncFile{}.Int(6).Int(3).PadTo(64).bytes},
        {"5", SyncFile{}.Int(6).Int(1000).PadTo(64).bytes},
        {"6", SyncFile{}.Int(-1).Int(0).PadTo(64).bytes}});
  struct Case {
    const char* name;
    LoadResult result;
    size_t events;
  };
  // File 3 is one version above the newest one read, 8. A name with the clone suffix finds file 2,
  // whereas an empty name or one with a path in it is refused as a name and not reported as a
  // missing file. File 7 is never shipped.
  const Case cases[] = {
      {"1", LoadResult::Failed_Small_FileSize, 0},
      {"2", LoadResult::Success, 0},
      {"2(Clone)", LoadResult::Success, 0},
      {"3", LoadResult::Failed_OverVersion, 0},
      {"4", LoadResult::Success, 3},
      {"5", LoadResult::Failed_Read_CrashFile, 0},  // more fieldless records than bytes
      {"6", LoadResult::Success, 0},
      {"7", LoadResult::NotFoundSyncFile, 0},
      {"", LoadResult::Failed_Invalid_Character_Name, 0},
      {"../2", LoadResult::Failed_Invalid_Character_Name, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ActorAnimSyncData table;
    table.totalEventCount[1][0] = 5;  // zeroed by the load
    EXPECT_EQ(AnimSyncIntegratedDataLoader::LoadBinSyncData(c.name, table.eventInfoDic,
                                                            table.totalEventCount),
              c.result);
    EXPECT_EQ(Total(table), c.events);
    // The only events in these files are the three of file 4, and they land in IDLE as EFFECT. The
    // count therefore equals the total in every row, zero for the others.
    EXPECT_EQ(table.EventCount(ANIMATION_CLIP::IDLE, ANIMEVENT_TYPE::EFFECT),
              static_cast<int32_t>(c.events));
  }

  // Version 6 records carry nothing: default EFFECT events in IDLE.
  ActorAnimSyncData table;
  // File 4 is loaded again into a fresh table to look at the events themselves; its result code
  // was checked in the loop.
  AnimSyncIntegratedDataLoader::LoadBinSyncData("4", table.eventInfoDic, table.totalEventCount);
  for (const AnimEvent& e : table.Events(ANIMATION_CLIP::IDLE)) {
    EXPECT_EQ(e.eEventType, ANIMEVENT_TYPE::EFFECT);
    EXPECT_EQ(e.info.sSkillFXID, "NONE");
    EXPECT_FLOAT_EQ(e.info._scfx_shake_power, 0.5f);
    EXPECT_EQ(e.eEffectOwnerType, Battle::EffectOwnerType::CASTER);
  }
}

TEST_F(AnimSyncDataTest, RecordsReadInFieldOrderWithTheirEnumerationsParsed) {
  SyncFile f;
  // The count must match the records that follow. The first and the last share a clip, so five
  // records fill four lists.
  f.Int(8).Int(5);
  f.Record(8, "\"atk_01\"", "SKILL_FX");
  f.Record(8, "idle_Bdragon_sp_03", "AUDIO");
  // The capital in "Idle" does not keep it from finding its clip. "BOSS" names no owner and falls
  // back to CASTER, whereas "NONE" on the next record is a real value and is kept.
  f.Record(8, "Idle", "CAMERA_SHAKE", "BOSS");
  f.Record(8, "ult", "PROJECTILE", "NONE");
  f.Record(8, "atk_01", "PROJECTILE");
  Ship({{"10", f.PadTo(64).bytes},
        {"11", SyncFile{}.Int(7).Int(1).Record(7, "sp_01", "SHADER").PadTo(64).bytes}});

  ActorAnimSyncData t;
  ASSERT_EQ(AnimSyncIntegratedDataLoader::LoadBinSyncData("10", t.eventInfoDic, t.totalEventCount),
            LoadResult::Success);
  const auto& atk = t.Events(ANIMATION_CLIP::ATK_01);
  // Stops the test before the indexing below, which would read past the end of a shorter list.
  ASSERT_EQ(atk.size(), 2u);
  const AnimEvent& e = atk[0];
  EXPECT_EQ(e.info.sAnimState, "atk_01");  // its quotes removed
  // The numbers checked here all differ, so a reader that takes the fields in another order cannot
  // pass by chance.
  EXPECT_FLOAT_EQ(e.info.timeTotal, 1.5f);
  EXPECT_FLOAT_EQ(e.info.timeHit, 0.25f);
  EXPECT_FLOAT_EQ(e.info.normalHitRatio, 0.5f);
  EXPECT_EQ(e.info.sEffectName, "fx_slash");
  EXPECT_EQ(e.info.sSoundName, "snd_hit");
  EXPECT_FLOAT_EQ(e.info.fSoundPlayDelay, 0.1f);
  EXPECT_EQ(e.info.sProjectileName, "arrow");
  EXPECT_FLOAT_EQ(e.info.fUnitShaderDruation, 0.75f);
  EXPECT_FLOAT_EQ(e.info._scfx_time_execute_trans, 0.3f);
  EXPECT_FLOAT_EQ(e.info._scfx_time_undo_trans, 0.4f);
  EXPECT_FLOAT_EQ(e.info._scfx_time_keep, 1.0f);
  EXPECT_FLOAT_EQ(e.info._scfx_shake_power, 0.45f);
  // From here on the parsed enumerations are checked. They sit in the event beside info, which
  // keeps the fields as they were read.
  EXPECT_EQ(e.eAnimState, ANIMATION_CLIP::ATK_01);
  EXPECT_EQ(e.eEventType, ANIMEVENT_TYPE::SKILL_FX);
  EXPECT_EQ(e.eEffectTargetType, Battle::EffectTargetType::TARGET);
  EXPECT_EQ(e.eEffectOwnerType, Battle::EffectOwnerType::TARGET);
  EXPECT_EQ(e.eSoundAssetBundleType, AssetBundleType::Sfx_UI);
  EXPECT_EQ(e.eProjectileBoneType, Battle::BonePositionType::HEAD);
  EXPECT_EQ(e.eShaderType, Battle::UnitShaderType::DISSOLVE);
  EXPECT_EQ(e.eSkillFXID, Battle::SkillFXID::CRUSADER_1_FX3);
  EXPECT_EQ(e.assetBundleType, AssetBundleType::Prefab_Particle);

  struct Case {
    ANIMATION_CLIP clip;
    ANIMEVENT_TYPE type;
    Battle::EffectOwnerType owner;
  };
  // One row for each clip that got a single event. The first also shows the fallback for an
  // unknown kind: it becomes EFFECT and is counted as such.
  const Case cases[] = {
      {ANIMATION_CLIP::IDLE_BDRAGON_SP_03, ANIMEVENT_TYPE::EFFECT,  // "AUDIO" names no kind
       Battle::EffectOwnerType::TARGET},
      {ANIMATION_CLIP::IDLE, ANIMEVENT_TYPE::CAMERA_SHAKE, Battle::EffectOwnerType::CASTER},
      {ANIMATION_CLIP::ULT_01, ANIMEVENT_TYPE::PROJECTILE, Battle::EffectOwnerType::NONE},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(t.Events(c.clip).size(), 1u) << engine::enum_name(c.clip);
    EXPECT_EQ(t.Events(c.clip)[0].eEventType, c.type);
    EXPECT_EQ(t.Events(c.clip)[0].eEffectOwnerType, c.owner);
    EXPECT_EQ(t.EventCount(c.clip, c.type), 1);
  }
  // The two events of this clip share a list but are counted apart by kind.
  EXPECT_EQ(t.EventCount(ANIMATION_CLIP::ATK_01, ANIMEVENT_TYPE::PROJECTILE), 1);
  EXPECT_EQ(t.EventCount(ANIMATION_CLIP::ATK_01, ANIMEVENT_TYPE::SKILL_FX), 1);

  // Version 7 records have no owner: it stays "CASTER".
  ActorAnimSyncData v7;
  ASSERT_EQ(
      AnimSyncIntegratedDataLoader::LoadBinSyncData("11", v7.eventInfoDic, v7.totalEventCount),
      LoadResult::Success);
  ASSERT_EQ(v7.Events(ANIMATION_CLIP::SP_01).size(), 1u);
  EXPECT_EQ(v7.Events(ANIMATION_CLIP::SP_01)[0].info.sEffectOwnerType, "CASTER");
  EXPECT_EQ(v7.Events(ANIMATION_CLIP::SP_01)[0].eShaderType, Battle::UnitShaderType::DISSOLVE);
}

// Each file breaks at a different point, and each must end in the same result with its asset
// released. Records read whole before the break stay in the table: the loader does not take them
// back.
TEST_F(AnimSyncDataTest, MalformedFilesAreReadFailuresAndAreReleased) {
  const std::string three = ThreeRecords();
  // The first appended letter completes the five-byte string. A later length byte 'a' then reads
  // as 97, more than the bytes left, so the read must fail without running over the end.
  const std::string header = Header(8, 1) + "\x05" + "idle";  // the length 5 runs past "idle"
  struct Case {
    const char* what;
    std::string bytes;
    size_t events;
  };
  // In a length, the high bit of a byte says that another follows. The bytes 0x80 therefore never
  // end it, and five of 0x81 ask for a sixth although a 32-bit value fits in five. The last row
  // counts two records but holds one, so one event is kept.
  const Case cases[] = {
      {"ends in the third record", three.substr(0, three.size() - 10), 2},
      {"a varint running past the end", (Header(8, 1) + std::string(56, '\x80')), 0},
      {"a varint of six bytes", (Header(8, 1) + std::string(5, '\x81') + "\x01").append(60, 'a'),
       0},
      {"a string longer than the bytes left", header + std::string(51, 'a'), 0},
      {"more records counted than written",
       SyncFile{}.Int(8).Int(2).Record(8, "win", "EFFECT").bytes, 1},
  };
  std::vector<std::pair<std::string, std::string>> files;
  // The names run from 100 in the order of the cases, and the loop below counts the same way to
  // find each file again.
  for (const Case& c : cases) files.emplace_back(std::to_string(100 + files.size()), c.bytes);
  Ship(files);  // the bundle is read once: every file goes in at once
  int32_t released = ResourceManager::Instance()->releasedAssetCount;
  int index = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = std::to_string(index++);
    // A shorter file would be refused for its size and never reach the broken bytes this case is
    // about.
    ASSERT_GE(c.bytes.size(), 64u);
    ActorAnimSyncData t;
    EXPECT_EQ(
        AnimSyncIntegratedDataLoader::LoadBinSyncData(name, t.eventInfoDic, t.totalEventCount),
        LoadResult::Failed_Read_CrashFile);
    EXPECT_EQ(Total(t), c.events);
    // The expected count grows by one per case, so a missing release and a double one both fail.
    EXPECT_EQ(ResourceManager::Instance()->releasedAssetCount, ++released);
  }
}

class AnimSyncCacheTest : public AnimSyncDataTest {};

// Init fills the cache for the units of the table: 1 has a good file, 2 a file cut within its
// third record, and 3 none. All three get an entry, so a failure is remembered and not tried
// again.
TEST_F(AnimSyncCacheTest, EveryUnitIsReadOnceAndAFailureLeavesItWithoutEvents) {
  const std::string good = SyncFile{}.Int(8).Int(1).Record(8, "atk_01", "SKILL_FX").PadTo(64).bytes;
  const std::string cut = ThreeRecords();
  // Unit 3 is left out on purpose; it has a table row below but no file.
  Ship({{"1", good}, {"2", cut.substr(0, cut.size() - 3)}});
  auto group = registrytest::MakeMinimalGroup();
  registrytest::AddRow(group->UnitGradeLVTable);
  for (int32_t id : {1, 2, 3}) registrytest::AddRow(group->UnitBaseTable)->ID = id;
  ASSERT_TRUE(TableManager::Init(group).ok());

  const int32_t released = ResourceManager::Instance()->releasedAssetCount;
  ActorAnimSyncData::Init();
  auto& cache = ActorAnimSyncData::_cacheAnimSyncDic();
  ASSERT_EQ(cache.size(), 3u);
  EXPECT_EQ(Total(*cache.at("1")), 1u);
  EXPECT_EQ(Total(*cache.at("2")), 0u);  // two events were read before the failure: emptied
  // The counts are cleared along with the lists. Otherwise they would still speak of the two
  // events that were dropped.
  EXPECT_EQ(cache.at("2")->EventCount(ANIMATION_CLIP::ATK_01, ANIMEVENT_TYPE::EFFECT), 0);
  EXPECT_EQ(Total(*cache.at("3")), 0u);  // no file
  // Two files were read but only one asset was released. The test of malformed files shows a
  // release for each failed read, so this one belongs to unit 2, and the good read gives nothing
  // back.
  EXPECT_EQ(ResourceManager::Instance()->releasedAssetCount, released + 1);

  // Later loads answer the cached tables, failures included, without reading again.
  for (int32_t id : {1, 2, 3}) {
    const auto* row = TableManager::Unit::Base::Find(id);
    ASSERT_NE(row, nullptr);
    // Compares the pointers and not the contents, so an equal but newly built table would fail.
    EXPECT_EQ(ActorAnimSyncData::LoadSyncData(*row), cache.at(std::to_string(id)));
  }
  EXPECT_EQ(ResourceManager::Instance()->releasedAssetCount, released + 1);
}

TEST_F(AnimSyncDataTest, TheOlderReaderReadsItsLayoutAndAlwaysReleases) {
  SyncFile f;
  // The fields are written one by one because this layout differs from the one SyncFile::Record
  // writes. The order of these calls is the order in which the older reader takes them.
  f.Int(8).Int(1).Str("win").Float(1).Float(0.5f).Float(1).Str("SOUND").Str("fx").Str("CENTER");
  f.Str("snd").Str("ROOT").Str("arrow").Str("ORIGINAL").Float(0.5f).Str("NONE").Str("TARGET");
  Ship({{"20", f.PadTo(64).bytes}});
  const int32_t released = ResourceManager::Instance()->releasedAssetCount;
  ActorAnimSyncData t;
  EXPECT_EQ(AnimSyncDataLoader::LoadSyncData("20", t.eventInfoDic, t.totalEventCount),
            LoadResult::Success);
  ASSERT_EQ(t.Events(ANIMATION_CLIP::WIN).size(), 1u);
  const AnimEvent& e = t.Events(ANIMATION_CLIP::WIN)[0];
  EXPECT_EQ(e.eEventType, ANIMEVENT_TYPE::SOUND);
  EXPECT_EQ(e.info.sSoundName, "snd");
  EXPECT_EQ(e.eProjectileBoneType, Battle::BonePositionType::ROOT);
  EXPECT_EQ(e.eEffectTargetType, Battle::EffectTargetType::CENTER);
  EXPECT_EQ(e.eEffectOwnerType, Battle::EffectOwnerType::TARGET);
  EXPECT_EQ(e.info.sSoundAssetBundleType, "Sfx_Unit");  // not in this layout
  // Here a successful load releases the asset too, unlike a successful load by the other reader.
  EXPECT_EQ(ResourceManager::Instance()->releasedAssetCount, released + 1);
}

// Each reader answers an empty optional for text it cannot read, which keeps a failure apart from
// a real 0 or false. Spaces around a number are accepted, but a trailing letter as in "4x" spoils
// the whole value.
TEST(AnimSyncValuesTest, JsonValueReaders) {
  using L = AnimSyncIntegratedDataLoader;
  EXPECT_EQ(L::JsonReadInt(" 42 "), 42);
  EXPECT_EQ(L::JsonReadInt("4x"), std::nullopt);
  EXPECT_EQ(L::JsonReadFloat("0.25"), 0.25f);
  EXPECT_EQ(L::JsonReadFloat(""), std::nullopt);
  EXPECT_EQ(L::JsonReadBool("True"), true);
  EXPECT_EQ(L::JsonReadBool("0"), false);
  EXPECT_EQ(L::JsonReadBool("yes"), std::nullopt);
  auto v = L::JsonReadVector3("(1, -2.5, 3)");
  ASSERT_TRUE(v);
  EXPECT_EQ(v->x, 1.0f);
  EXPECT_EQ(v->y, -2.5f);
  EXPECT_EQ(v->z, 3.0f);
  EXPECT_EQ(L::JsonReadVector3("(1, 2)"), std::nullopt);
  // Two hex digits per channel in the order red, green, blue, alpha: FF gives 1.0, and 80 is 128,
  // so alpha is 128 / 255, about 0.502.
  auto c = L::JsonReadColor("FF000080");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->r, 1.0f);
  EXPECT_EQ(c->g, 0.0f);
  EXPECT_NEAR(c->a, 128.0f / 255.0f, 1e-6f);

  // A number may come quoted or plain, quotes inside the clip name are removed, and the "Version"
  // key does not disturb the read. The owner is absent and keeps its default.
  auto r = L::JsonReadRecord(
      R"({"sAnimState": "\"sp_02\"", "timeHit": "0.5", "timeTotal": 2, "sSkillFXID": "NONE",
          "Version": 8})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->sAnimState, "sp_02");
  EXPECT_EQ(r->timeHit, 0.5f);
  EXPECT_EQ(r->timeTotal, 2.0f);
  EXPECT_EQ(r->sEffectOwnerType, "CASTER");
  // Valid JSON but an array, where a record needs an object. The next line is an object cut off
  // after its brace.
  EXPECT_EQ(L::JsonReadRecord("[1]"), std::nullopt);
  EXPECT_EQ(L::JsonReadRecord("{"), std::nullopt);
}

TEST(AnimSyncValuesTest, HelpersClampsAndDefaults) {
  struct Case {
    float (*clamp)(float);
    float low, high;
  };
  const Case cases[] = {
      {Helper_AnimEvent::ClampScreenEffect_ExecuteTransTime, 0, 1},
      {Helper_AnimEvent::ClampScreenEffect_UndoTransTime, 0, 1},
      {Helper_AnimEvent::ClampScreenEffect_KeepTime, 0, 3},
      {Helper_AnimEvent::ClampScreenEffect_ShakePoer, 0, 0.5f},
      {Helper_AnimEvent::ClampTeleportHitOffset, 0, 3},
      {Helper_AnimEvent::ClampScreenEffect_ZoomSize, -3, 3},
      {Helper_AnimEvent::ClampScreenEffect_DarkIntensity, 0, 1},
      {Helper_AnimEvent::ClampScreenEffect_Speed, 0.1f, 5},
      {Helper_AnimEvent::ClampAdjustmentPosition, -1, 3},
      {Helper_AnimEvent::ClampShaderDuration, 0, 1},
  };
  for (const Case& c : cases) {
    // -100 and 100 lie outside each range of the table, so they must give the two limits. The
    // midpoint lies inside and must come back unchanged: for the speed, (0.1 + 5) / 2 = 2.55.
    EXPECT_EQ(c.clamp(-100), c.low);
    EXPECT_EQ(c.clamp(100), c.high);
    EXPECT_EQ(c.clamp((c.low + c.high) / 2), (c.low + c.high) / 2);
  }
  EXPECT_EQ(Helper_AnimEvent::IgnoreCloneString("1001(Clone)"), "1001");
  EXPECT_EQ(Helper_AnimEvent::IgnoreCloneString("1001"), "1001");
  EXPECT_EQ(AnimEvent::EventTypeToString(ANIMEVENT_TYPE::SOUND), "AUDIO");
  EXPECT_EQ(AnimEvent::EventTypeToString(ANIMEVENT_TYPE::SKILL_FX), "SKILL_FX");

  ActorAnimSyncData t;
  // A new table already holds a list for each of 29 clips, and NONE is not among them.
  EXPECT_EQ(t.eventInfoDic.size(), 29u);
  EXPECT_EQ(t.eventInfoDic.count(ANIMATION_CLIP::NONE), 0u);
  // Adds one default event to the clip and raises its count with it, so list and count stay in
  // step.
  AnimSyncIntegratedDataLoader::ForceMakeSyncData_Impl(t, ANIMATION_CLIP::WIN);
  ASSERT_EQ(t.Events(ANIMATION_CLIP::WIN).size(), 1u);
  EXPECT_EQ(t.EventCount(ANIMATION_CLIP::WIN, ANIMEVENT_TYPE::EFFECT), 1);
  // A copy, so the edits below do not reach the table.
  AnimEvent e = t.Events(ANIMATION_CLIP::WIN)[0];
  e.info.sEffectName = "fx";
  // Only the enumeration is changed, not the text in info, so the check below shows which of the
  // two GetInfo reads.
  e.eEffectTargetType = Battle::EffectTargetType::COLLISION;
  FireEffectInfo fire = FireEffectInfo::GetInfo(e);
  EXPECT_EQ(fire.sEffectName, "fx");
  EXPECT_EQ(fire.eEffectTargetType, Battle::EffectTargetType::COLLISION);
  EXPECT_EQ(fire.eEffectOwnerType, Battle::EffectOwnerType::CASTER);
  EXPECT_EQ(fire.eAssetbundleType, AssetBundleType::Prefab_Particle);
  EXPECT_EQ(fire.fModelScale, 0.0f);
}

}  // namespace
