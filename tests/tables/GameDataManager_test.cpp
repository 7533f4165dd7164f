/*
 * Runs the data manager's start-up against tables held in memory, then checks its skill lookups,
 * map paths and skeleton cache. In the start-up tests the fixture sets the manager's static hooks
 * first, a fake source and, where needed, a scene come next, and the first
 * GameDataManager::Instance() call then loads and builds. The outcome is read from the recorded
 * message boxes, the restart counter and the static state of TableManager and CSVTableReader.
 * Because the singletons keep their state, a test that needs a second start-up releases them in
 * between. The lookup tests skip start-up: they build the registry directly and use a manager
 * constructed on the spot.
 */
#include "tables/GameDataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameRestart.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/io/paths.h"
#include "support/RegistryFixture.h"
#include "support/SingletonWorld.h"
#include "support/TempPaths.h"
#include "tables/CSVTableReader.h"
#include "tables/FakeCSVTableSource.h"
#include "tables/TableManager.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/StageTables.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using tables_test::ScopedFakeSource;

// Every table of a group as a file in the fake bank, rows and all.
void PutInBank(tables_test::FakeCSVTableSource& source, const TableData::TableGroup& group) {
  // AddToBank drops the second record of each text, so the bank holds the header followed directly
  // by the data rows.
  for (const auto& [file, text] : registrytest::GroupFiles(group)) source.AddToBank(file, text);
}

// A unit row, and the grade-level row of its maximum grade when the group has none (which gives
// the unit its level cap).
Shared<TableData::TableData_Unitbase> AddUnit(TableData::TableGroup& group, int32_t id,
                                              int32_t maxGrade) {
  auto unit = AddRow(group.UnitBaseTable);
  unit->ID = id;
  unit->MaxGrade = maxGrade;
  const auto& grades = group.UnitGradeLVTable->List;
  // The check keeps grades unique: a second row with the same grade makes the registry build fail,
  // so two units sharing a maximum grade must share one row.
  if (std::none_of(grades.begin(), grades.end(),
                   [&](const auto& row) { return row && row->Grade == maxGrade; })) {
    AddRow(group.UnitGradeLVTable)->Grade = maxGrade;
  }
  return unit;
}

// Fixture for start-up tests. It owns the recording UI and counts restart requests instead of
// carrying them out.
class GameDataManagerTest : public testsupport::SingletonWorld {
 protected:
  // Everything here must be set before the first Instance() call, since that call already
  // initializes. The version string shows up in the loading error box, and the data path is the
  // prefix of the folder the tool scenes read.
  void SetUp() override {
    SingletonWorld::SetUp();
    ui = std::make_shared<RecordingGameDataUi>();
    GameDataManager::Ui = ui;
    GameDataManager::ApplicationVersion = "1.2.3";
    GameDataManager::ApplicationDataPath = "/data";
    GameRestart::SetHandler([this] { ++restarts; });
  }
  // The restart handler captures this fixture, so it must be cleared before the fixture goes away.
  // The reader's path is static and is set by the tool scene tests, so it is reset here to keep it
  // from leaking into later tests.
  void TearDown() override {
    GameRestart::SetHandler(nullptr);
    GameDataManager::Ui.reset();
    TableData::CSVTableReader::SetPath(std::nullopt);
    SingletonWorld::TearDown();
  }

  // Registers an empty scene under the name and enters it. Call it before Instance(), because
  // start-up chooses its behaviour by the current scene. A failed ASSERT here leaves only this
  // helper, not the calling test.
  void EnterScene(const std::string& name) {
    world().scene_registry().add(name, [](engine::World&) {});
    ASSERT_TRUE(world().load_scene(name));
    world().tick();
  }

  // Whether the game was restarted.
  bool Restarted() const { return restarts > 0; }

  // Shared with GameDataManager::Ui, so the test can read the boxes shown and press their confirm
  // button.
  std::shared_ptr<RecordingGameDataUi> ui;
  int restarts = 0;
};

TEST_F(GameDataManagerTest, LoadingFailureShowsTheLoadingBoxAndRestartsOnConfirm) {
  ScopedFakeSource source;  // no table at all: the first table is missing
  GameDataManager* manager = GameDataManager::Instance();  // initializes on first use
  EXPECT_FALSE(manager->IsInitialized());
  ASSERT_EQ(ui->shown.size(), 1u);
  const auto& box = ui->shown[0];
  EXPECT_EQ(box.layer, GameDataUi::ELayerType::Front);
  EXPECT_FALSE(box.isYesNo);
  EXPECT_FALSE(box.isBgExit);
  ASSERT_EQ(box.params.size(), 3u);
  EXPECT_EQ(box.params[0], "밸런스데이터테이블 로딩 에러");
  // The expected text uses the reader's own trace, so the next check that the trace is not empty
  // is what proves the box carries real detail.
  EXPECT_EQ(box.params[1], "Android 1.2.3\r\n\r\n" + TableData::CSVTableReader::TraceMessage());
  EXPECT_FALSE(TableData::CSVTableReader::TraceMessage().empty());
  EXPECT_EQ(box.params[2], "Restart");
  EXPECT_EQ(manager->mTableGroup, nullptr);
  // Showing the box must not restart anything by itself; only the confirmation does.
  EXPECT_FALSE(Restarted());
  ui->Confirm();
  EXPECT_TRUE(Restarted());
}

TEST_F(GameDataManagerTest, WithoutAWindowManagerTheBoxGoesToTheErrorLog) {
  GameDataManager::Ui.reset();
  // Old entries are cleared so that a message logged by an earlier test cannot satisfy the check.
  // Echo is off only while the expected error is produced.
  engine::log::clear_recent();
  engine::log::set_echo(false);
  ScopedFakeSource source;
  EXPECT_FALSE(GameDataManager::Instance()->IsInitialized());
  engine::log::set_echo(true);
  // Title and text are joined by a single line feed here, while the box receives them as separate
  // parameters.
  EXPECT_TRUE(engine::log::recent_contains("밸런스데이터테이블 로딩 에러\nAndroid 1.2.3\r\n\r\n"));
}

TEST_F(GameDataManagerTest, BuildFailureShowsTheDetailAndKeepsTheGroupForTheNextTry) {
  struct Case {
    const char* name;
    void (*spoil)(TableData::TableGroup&);
    const char* table;  // the table the failure names
  };
  // Each entry spoils an otherwise valid group in one way that loads without trouble but fails in
  // the registry build.
  const Case cases[] = {
      {"empty single-row table", [](TableData::TableGroup& g) { g.BasicTable->List.clear(); },
       "Basic.csv"},
      {"repeated key",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.ItemTable)->Index = 7;
       },
       "Item.csv"},
      {"repeated grade-level row",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) AddRow(g.UnitGradeLVTable)->Grade = 5;
       },
       "UnitGradeLV.csv"},
  };
  // A table load that failed before leaves the reader's trace behind; it has nothing to do with
  // the registry's failure and stays out of its box.
  {
    // The block ends this source's life before the loop installs its own, as the destructor sets
    // the reader's source to null.
    ScopedFakeSource empty;
    ASSERT_FALSE(TableData::TableGroup::Create());
  }
  ASSERT_FALSE(TableData::CSVTableReader::TraceMessage().empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the recorded boxes and the restart count start from zero for
    // each.
    ui->shown.clear();
    restarts = 0;
    ScopedFakeSource source;
    auto tables = MakeMinimalGroup();
    // Spoiling has to come before PutInBank, which copies the rows as text; later changes to the
    // group would not reach the bank.
    c.spoil(*tables);
    PutInBank(*source, *tables);
    // The failure the registry gives for these rows, built in memory.
    engine::Result<void> expected = TableManager::Init(tables);
    ASSERT_FALSE(expected.ok());
    EXPECT_NE(expected.error().message.find(c.table), std::string::npos)
        << expected.error().message;

    GameDataManager* manager = GameDataManager::Instance();
    EXPECT_FALSE(manager->IsInitialized());
    ASSERT_EQ(ui->shown.size(), 1u);
    const auto& box = ui->shown[0];
    EXPECT_EQ(box.layer, GameDataUi::ELayerType::Front);
    EXPECT_FALSE(box.isYesNo);
    EXPECT_FALSE(box.isBgExit);
    ASSERT_EQ(box.params.size(), 3u);
    EXPECT_EQ(box.params[0], "밸런스데이터테이블 초기화 에러");
    // The text ends right after the empty line: the trace left by the failed load above is not
    // appended.
    EXPECT_EQ(box.params[1], expected.error().message + "\n\n");
    EXPECT_EQ(box.params[2], "Restart");
    ASSERT_NE(manager->mTableGroup, nullptr);
    // Holding the group allows the identity checks below: after the second try both the manager
    // and the registry must still refer to this very object.
    const auto kept = manager->mTableGroup;
    // The bank entries were used up by the first load: a second try builds the kept group again
    // instead of loading anew.
    EXPECT_TRUE(source->bank.empty());
    EXPECT_FALSE(manager->Initialize());
    ASSERT_EQ(ui->shown.size(), 2u);
    EXPECT_EQ(ui->shown[1].params[0], "밸런스데이터테이블 초기화 에러");
    EXPECT_EQ(manager->mTableGroup, kept);
    EXPECT_EQ(TableManager::Group(), kept);
    EXPECT_FALSE(Restarted());
    ui->Confirm();
    EXPECT_TRUE(Restarted());
    // Without the release the next case would get this manager again, with its kept group, instead
    // of a fresh start-up.
    Singleton::Data::SingletonData<>::ReleaseSingletons();
  }
}

// The detail is the message, two line feeds, then the trace with its CRLF breaks turned into
// single line feeds. A trailing break adds nothing: "Item.csv 파일\r\n2번째행\r\n" gives two lines with
// no line feed at the end.
TEST(GameDataInitErrorDetail, MessageEmptyLineThenTheTraceLines) {
  struct Case {
    const char* name;
    const char* message;
    const char* trace;
    const char* want;
  };
  const Case cases[] = {
      {"no trace: the message and an empty line only", "Boom", "", "Boom\n\n"},
      {"trace lines one per line", "Boom",
       "에러발생지점\r\nBasic.csv 파일\r\n3번째행\r\nIndex 컬럼",
       "Boom\n\n에러발생지점\nBasic.csv 파일\n3번째행\nIndex 컬럼"},
      {"no break after the last line", "Boom", "Item.csv 파일\r\n2번째행\r\n",
       "Boom\n\nItem.csv 파일\n2번째행"},
      {"the message is kept as it is", "A\nB", "x 컬럼", "A\nB\n\nx 컬럼"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GameDataManager::InitErrorDetail(c.message, c.trace), c.want);
  }
}

TEST_F(GameDataManagerTest, SuccessBuildsTheRegistryAndDropsTheGroup) {
  ScopedFakeSource source;
  auto tables = MakeMinimalGroup();
  auto unit = AddUnit(*tables, 42, 1);
  unit->UnitType = "HERO";
  unit->Enable = true;
  PutInBank(*source, *tables);
  GameDataManager* manager = GameDataManager::Instance();
  ASSERT_TRUE(manager->IsInitialized());
  EXPECT_TRUE(ui->shown.empty());
  // The manager lets go of its group on success, while the registry still holds one.
  EXPECT_EQ(manager->mTableGroup, nullptr);
  ASSERT_NE(TableManager::Group(), nullptr);
  ASSERT_NE(TableManager::Unit::Base::Find(42), nullptr);
  EXPECT_EQ(TableData::CSVTableReader::mPath, std::nullopt);
  // Initialized once: a later request answers true without building again.
  EXPECT_TRUE(manager->Initialize());
}

TEST_F(GameDataManagerTest, SyncToolBuildsNothing) {
  ScopedFakeSource source;
  // The source is empty, so any attempt to load would show an error box. No box together with an
  // uninitialized manager shows that loading was skipped.
  EnterScene("SyncTool");
  EXPECT_FALSE(GameDataManager::Instance()->IsInitialized());
  EXPECT_TRUE(ui->shown.empty());
}

TEST_F(GameDataManagerTest, ToolScenesReadTheEditorFolderAndIgnoreFailures) {
  for (const char* scene : {"BattleTool", "CutScene"}) {
    SCOPED_TRACE(scene);
    ScopedFakeSource source;  // nothing loads
    EnterScene(scene);
    EXPECT_TRUE(GameDataManager::Instance()->IsInitialized());
    EXPECT_TRUE(ui->shown.empty());
    // The path is the application data path "/data" from SetUp followed by the editor folder.
    EXPECT_EQ(TableData::CSVTableReader::mPath,
              std::optional<std::string>("/data/Resources/BalanceData"));
    // Gives the second scene a manager of its own, since an initialized one would answer without
    // running start-up again.
    Singleton::Data::SingletonData<>::ReleaseSingletons();
  }
}

// ---- Skill lookups over the registry ----

class GameDataSkillTest : public ::testing::Test {
 protected:
  // Tests add their rows to this group first and call Build() afterwards.
  void SetUp() override { group = MakeMinimalGroup(); }
  void Build() {
    auto built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }
  // A manager of its own: the lookups read only the registry, so no start-up runs.
  GameDataManager& manager() { return manager_; }

  Shared<TableData::TableGroup> group;
  GameDataManager manager_;
};

TEST_F(GameDataSkillTest, CurrentSkillLevelFollowsTheTierThresholds) {
  AddUnit(*group, 10, 5);
  auto row = AddRow(group->SkillLVTable);
  row->MaxGrade = 5;
  row->SkillSlot = 2;
  row->SkillLV1 = 1;
  row->SkillLV2 = 3;
  // A threshold of 0 marks a level that cannot be reached, not one that is free: tier 5 is above 0
  // yet gives level 2, not 3.
  row->SkillLV3 = 0;
  row->SkillLV4 = 6;
  auto gradeOne = AddRow(group->SkillLVTable);  // units without a row use maximum grade 1
  gradeOne->MaxGrade = 1;
  gradeOne->SkillSlot = 2;
  gradeOne->SkillLV1 = 2;
  Build();
  struct Case {
    int32_t unit, tier, slot, want;
  };
  // The result is the highest level whose threshold the tier meets. With thresholds 1, 3, 0 and 6,
  // tier 6 gives 4, tier 5 gives 2, tier 2 gives 1 and tier 0 gives 0. Slot 0 gives 1 even at tier
  // 0, and slot 3 has no row and gives 0. Unit 99 does not exist, so the grade 1 row applies: its
  // threshold 2 is met by tier 2 but not by tier 1.
  const Case cases[] = {
      {10, 7, 2, 4}, {10, 6, 2, 4}, {10, 5, 2, 2}, {10, 3, 2, 2}, {10, 2, 2, 1},
      {10, 0, 2, 0}, {10, 0, 0, 1}, {10, 9, 3, 0}, {99, 2, 2, 1}, {99, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.unit << " tier " << c.tier << " slot " << c.slot);
    EXPECT_EQ(manager().GetCurSkillLV(c.unit, c.tier, c.slot), c.want);
  }
}

TEST_F(GameDataSkillTest, EffectLookupsFallBackToLowerLevels) {
  // Effect 502 comes first in the table: the list is ordered by effect id, not table order.
  for (auto [id, level] : {std::pair{502, 1}, {502, 3}, {501, 1}, {501, 2}, {601, 3}, {503, 2}}) {
    auto fx = AddRow(group->SkillFXTable);
    fx->ID = id;
    fx->SkillLV = level;
    // The hundreds give the skill: 501 to 503 belong to skill 5, and 601 to skill 6.
    fx->SkillBaseID = id / 100;
  }
  Build();
  const auto* two = TableManager::Skill::FX::Find(501, 2);
  ASSERT_NE(two, nullptr);
  // Level 5 does not exist for effect 501, so the highest level below it, 2, is returned as the
  // same registry row.
  EXPECT_EQ(manager().FindSkillFXData(501, 5), two);
  const auto* missing = manager().FindSkillFXData(900, 1);
  // An unknown effect yields a placeholder row with ID 0 rather than null, so callers have to
  // check the ID.
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->ID, 0);
  EXPECT_EQ(manager().FindSkillFXData(900, 0)->ID, 0);

  // Skill 5 has effects 501 (levels 1, 2), 502 (levels 1, 3) and 503 (from level 2).
  auto atOne = manager().GetSkillFXList2(5, 1);
  ASSERT_TRUE(atOne.has_value());
  ASSERT_EQ(atOne->size(), 2u);
  EXPECT_EQ((*atOne)[0]->ID, 501);
  EXPECT_EQ((*atOne)[0]->SkillLV, 1);
  EXPECT_EQ((*atOne)[1]->ID, 502);
  auto atTwo = manager().GetSkillFXList2(5, 2);
  ASSERT_EQ(atTwo->size(), 3u);
  EXPECT_EQ((*atTwo)[0]->SkillLV, 2);
  // Effect 502 has levels 1 and 3 only; at skill level 2 it falls back to 1 and does not jump
  // ahead to 3.
  EXPECT_EQ((*atTwo)[1]->SkillLV, 1);
  EXPECT_EQ((*atTwo)[2]->ID, 503);
  // Skill 0 gives no list at all, whereas a skill without effects, such as 7, gives a list that is
  // present but empty.
  EXPECT_FALSE(manager().GetSkillFXList2(0, 1).has_value());
  EXPECT_TRUE(manager().GetSkillFXList2(7, 1)->empty());
}

TEST_F(GameDataSkillTest, SkillListsAndMeleeReach) {
  struct SkillCase {
    int32_t id, caster, slot;
    const char* type;
    float sightX, sightY;
  };
  // Caster 10 has a long-reaching NORMAL skill that must not affect the melee answer. Caster 12
  // has zero reach but no DEFAULT skill, so its false result comes from the missing basic attack
  // and not from distance.
  const SkillCase skills[] = {
      {1, 10, 0, "DEFAULT", 1.0f, 1.0f},
      {2, 10, 1, "NORMAL", 5.0f, 5.0f},
      {3, 11, 0, "DEFAULT", 2.0f, 1.0f},
      {4, 12, 1, "NORMAL", 0.0f, 0.0f},
  };
  for (const SkillCase& s : skills) {
    auto row = AddRow(group->SkillBaseTable);
    row->ID = s.id;
    row->CasterID = s.caster;
    row->SkillSlot = s.slot;
    row->SkillType = s.type;
    row->SightX = s.sightX;
    row->SightY = s.sightY;
  }
  Build();
  EXPECT_EQ(manager().FindSkillList(10, false)->size(), 2u);
  EXPECT_EQ(manager().FindSkillList(10, true)->size(), 1u);
  // A caster without skills gives null, not an empty list.
  EXPECT_EQ(manager().FindSkillList(13, true), nullptr);
  // The reach is SightX plus SightY of the DEFAULT skill: 1.0 + 1.0 for caster 10 and 2.0 + 1.0
  // for caster 11.
  EXPECT_TRUE(manager().IsRangerClassMelee(10));   // 2.0 is close by
  EXPECT_FALSE(manager().IsRangerClassMelee(11));  // 3.0 is not
  EXPECT_FALSE(manager().IsRangerClassMelee(12));  // no basic attack
  EXPECT_FALSE(manager().IsRangerClassMelee(99));  // no skills at all
}

// ---- Sound settings, skeleton cache and map paths ----

TEST_F(GameDataManagerTest, EachInitializationCreatesNewSoundSettingsAndAnEmptySkeletonCache) {
  GameDataManager unstarted;
  EXPECT_EQ(unstarted.System, nullptr);
  EXPECT_EQ(unstarted.SkeletalAnim, nullptr);
  EXPECT_EQ(unstarted.MapPath, nullptr);
  EXPECT_FALSE(unstarted.GetSkeletalAnimAsset("Hero_Knight"));  // nothing before start-up
  EXPECT_EQ(unstarted.GetMapPath(0), nullptr);

  {
    ScopedFakeSource source;  // the tables fail to load: the settings exist all the same
    GameDataManager* manager = GameDataManager::Instance();
    EXPECT_FALSE(manager->IsInitialized());
    ASSERT_NE(manager->System, nullptr);
    ASSERT_NE(manager->SkeletalAnim, nullptr);
    // Both objects are changed on purpose, so that the defaults and the empty cache seen after the
    // next try prove they were replaced.
    manager->System->BGMVolume = 0.9f;
    manager->SkeletalAnim->data.insert_or_assign("x", SkeletonDataAsset());
    // Keeping the old settings alive also stops a new object from reusing their address, which
    // makes the pointer comparison below reliable.
    const Shared<SystemData> first = manager->System;
    // The next try starts over with defaults and an empty cache.
    EXPECT_FALSE(manager->Initialize());
    ASSERT_NE(manager->System, nullptr);
    EXPECT_NE(manager->System, first);
    EXPECT_TRUE(manager->System->BGMEnable);
    EXPECT_TRUE(manager->System->SFXEnable);
    EXPECT_FLOAT_EQ(manager->System->BGMVolume, 0.5f);
    EXPECT_FLOAT_EQ(manager->System->SFXVolume, 0.5f);
    EXPECT_TRUE(manager->SkeletalAnim->data.empty());
    Singleton::Data::SingletonData<>::ReleaseSingletons();
  }

  ScopedFakeSource source;
  EnterScene("SyncTool");  // builds nothing at all
  EXPECT_EQ(GameDataManager::Instance()->System, nullptr);
  EXPECT_EQ(GameDataManager::Instance()->SkeletalAnim, nullptr);
}

// The manager over a world with temporary folders, where a test ships asset bundles.
class GameDataAssetTest : public GameDataManagerTest {
 protected:
  void SetUp() override {
    GameDataManagerTest::SetUp();
    temp_.emplace();
  }
  // The base is torn down first, so the temporary folders still exist while the world shuts down.
  void TearDown() override {
    GameDataManagerTest::TearDown();
    temp_.reset();
  }
  // The name may contain subfolders; it is resolved below AssetBundle in the shipped folder.
  void Bundle(const std::string& name, const std::vector<engine::BundleFile>& files) {
    ASSERT_TRUE(engine::pack_bundle(temp_->paths().shipped / "AssetBundle" / name, files).ok());
  }

  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(GameDataAssetTest, MapPathsCoverTheChaptersOfTheStageTable) {
  auto tables = MakeMinimalGroup();
  // Two chapters (1 and 2): the maps 0 to 2 are tried.
  int32_t index = 0;
  for (int32_t chapter : {1, 1, 2}) {
    auto stage = AddRow(tables->StageTable);
    stage->Index = ++index;
    stage->ChapterID = chapter;
    stage->MappiontName = "point" + std::to_string(index);
  }
  // The registry must be built before InitializeMapPath(), which takes the range of maps from its
  // chapter count. Three stages in chapters 1, 1 and 2 count as two chapters.
  auto built = TableManager::Init(tables);
  ASSERT_TRUE(built.ok()) << built.error().message;
  ASSERT_EQ(TableManager::GetChapterCount(), 2);

  // Column names and column types take the first two records, so the points start at the third.
  const std::string header = "Index,X,Y,Offset\nint,float,float,float\n";
  // Map 2 has a row with two cells instead of four. Map 3 is shipped but lies beyond the chapter
  // count, so it must stay unloaded.
  Bundle("mapdata.pak", {{"1", "text", "csv", header + "1,10,20,0.5\n2,11,21,0\n"},
                         {"2", "text", "csv", header + "1,1,2,3\nbad,row\n"},
                         {"3", "text", "csv", header + "1,1,1,1\n"}});
  GameDataManager manager;
  EXPECT_EQ(manager.GetMapPath(1), nullptr);  // not initialized yet
  manager.InitializeMapPath();
  ASSERT_NE(manager.MapPath, nullptr);

  const auto one = manager.GetMapPath(1);
  ASSERT_NE(one, nullptr);
  ASSERT_EQ(one->size(), 2u);
  EXPECT_FLOAT_EQ((*one)[0].X, 10.0f);
  EXPECT_FLOAT_EQ((*one)[1].Y, 21.0f);
  const auto two = manager.GetMapPath(2);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->size(), 1u);  // the malformed row is skipped
  // Map 0 is within the tried range but has no text, 3 is past the last chapter, and -1 and 1000
  // are out of range; all of them give null.
  for (int mapIndex : {0, 3, -1, 1000})
    EXPECT_EQ(manager.GetMapPath(mapIndex), nullptr) << mapIndex;

  // A new initialization replaces the group; lists handed out earlier stay valid.
  manager.InitializeMapPath();
  EXPECT_EQ(one->size(), 2u);
  ASSERT_NE(manager.GetMapPath(1), nullptr);
  // The old list is still held by "one", so a different pointer means the list was really loaded
  // again.
  EXPECT_NE(manager.GetMapPath(1), one);
}

TEST_F(GameDataAssetTest, SkeletalAnimAssetsByNameInAnyLetterCase) {
  Bundle("arts/animation/skeletondata.pak",
         {{"Hero_Knight", "skeleton", "asset", R"({"name": "knight"})"}});
  GameDataManager manager;
  // A manager constructed directly has no cache, so the test supplies one before loading into it.
  manager.SkeletalAnim = std::make_shared<SkeletalAnimData>();
  manager.SkeletalAnim->LoadAddSkelectonData("Hero_Knight");
  // The entry was loaded under its mixed-case name; the lower-case spelling has to find the same
  // skeleton.
  for (const char* name : {"Hero_Knight", "hero_knight"}) {
    const SkeletonDataAsset asset = manager.GetSkeletalAnimAsset(name);
    ASSERT_TRUE(asset) << name;
    EXPECT_EQ(asset->data()->name, "knight");
  }
  // An empty name and a name that was never loaded both give an empty asset, which tests as false.
  EXPECT_FALSE(manager.GetSkeletalAnimAsset(""));
  EXPECT_FALSE(manager.GetSkeletalAnimAsset("Hero_Archer"));
}

}  // namespace
