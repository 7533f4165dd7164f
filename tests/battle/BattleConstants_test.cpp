/*
 * Checks the battle constants from start-up to a full load, together with the sample settings
 * assets that feed them. A loading test first packs a settings bundle into a temporary directory
 * and fills the configuration table, then calls Initialize, and lastly compares the class-wide
 * values and asset pointers. Because those constants outlive a single test, the fixture resets
 * them before and after each one. Other tests compare the sample files with the fields of their
 * records, and the start-up constants with fixed numbers.
 */
#include "battle/BattleConstants.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// The step time and the simulated step length are distinct single-precision numbers: a build
// that folded them into one would change every battle's step count.
TEST(BattleConstants, StepConstantsStayDistinctFloats) {
  // The const is part of the compared type, so making either constant writable or double stops the
  // build here rather than failing at run time.
  static_assert(std::is_same_v<decltype(Battle::Constants::TARGET_DELTA_TIME), const float>);
  static_assert(std::is_same_v<decltype(Battle::Constants::DELTA_TIME_SYNC), const float>);
  EXPECT_NE(Battle::Constants::TARGET_DELTA_TIME, Battle::Constants::DELTA_TIME_SYNC);
  EXPECT_EQ(Battle::Constants::DELTA_TIME_SYNC, Battle::Constants::DELTA_TIME_REAL);
}

}  // namespace

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleSettings.h"
#include "core/GameRestart.h"
#include "engine/assets/asset_bundle.h"
#include "engine/base/log.h"
#include "engine/io/json.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/GameDataManager.h"
#include "tables/TableManager.h"
#include "tables/rows/ClientConfigTables.h"

namespace {

namespace C = Battle::Constants;

// Each name serves twice: as the asset's name in the packed bundle and, with ".asset" added, as
// the sample file's name on disk.
const char* const kAssetNames[] = {"ParticleProjectileNames", "BattleConstants", "BattleAudios",
                                   "BuffIconNames",           "IdleConstants",   "BattleGizmos"};

// The nine configured values, in the order of their declarations.
struct Configured {
  // The tests fill this struct by position, so the member order, the list in Now() and every
  // expected row must change together. The fifth value is an integer among floats.
  float timeLimit, reinforce, ccReduction, rearMP;
  int32_t pveTimeLimit;
  float arenaCP, worldArenaCP, monsterRate, pveCP;
  static Configured Now() {
    return {C::GW_TimeLimit,         C::GW_SupportorCooltime,
            C::GW_CCTimeMult,        C::GW_SupportAddMPPerSecond,
            C::PveRanking_LimitTime, C::UnlockCP_Arena,
            C::UnlockCP_WorldArena,  C::MonsterCharRate,
            C::UnlockCP_PveRanking};
  }
  // Floats are compared exactly here, so a configured text such as "0.3" must read as the very
  // float that the literal 0.3f gives.
  friend bool operator==(const Configured&, const Configured&) = default;
};

// A sample that cannot be opened gives an empty text instead of an error, so the failure shows up
// later, in the test that decodes or searches it.
std::string ReadSample(const std::string& name) {
  std::ifstream in(std::filesystem::path(ZK_SAMPLE_SETTINGS_DIR) / (name + ".asset"));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A world whose ScriptableData bundle holds the sample settings assets (or the files a test
// gives), and a registry whose configuration table holds the given keys.
class BattleConstantsInit : public testsupport::SingletonWorld {
 protected:
  // The temporary paths are made anew with each call, since one test runs SetUp and TearDown
  // several times within its body. The reset comes last, so the test starts from the start-up
  // values.
  void SetUp() override {
    SingletonWorld::SetUp();
    temp_.emplace();
    C::Reset();
  }
  void TearDown() override {
    C::Reset();
    GameDataManager::Ui.reset();
    GameRestart::SetHandler(nullptr);
    SingletonWorld::TearDown();
    temp_.reset();
  }

  // The sample assets, with `skip` left out and `replace` given other bytes.
  void ShipSettings(std::string_view skip = {},
                    std::pair<std::string_view, std::string> replace = {}) {
    std::vector<engine::BundleFile> files;
    for (const char* name : kAssetNames) {
      // With the default arguments no name matches `skip` or `replace.first`, so all six samples
      // are packed unchanged.
      if (name == skip) continue;
      files.push_back(
          {name, "data", "asset", name == replace.first ? replace.second : ReadSample(name)});
    }
    // A fatal assertion in a helper leaves only the helper. The calling test still runs on and
    // then fails at its own checks.
    ASSERT_TRUE(
        engine::pack_bundle(temp_->paths().shipped / "AssetBundle" / "scriptabledata.pak", files)
            .ok());
  }

  // Adds one row per key to a minimal table group and installs it. This has to happen before
  // Initialize, which reads the keys from the installed tables.
  void Configure(const std::vector<std::pair<std::string, std::string>>& keys) {
    auto group = registrytest::MakeMinimalGroup();
    for (const auto& [name, value] : keys) {
      auto row = registrytest::AddRow(group->ConfigTable);
      row->Name = name;
      row->Value = value;
    }
    engine::Result<void> built = TableManager::Init(group);
    ASSERT_TRUE(built.ok()) << built.error().message;
  }

  // The keys stand in the order of Configured's members. The nine values differ from one another
  // and from the start-up values, so a key that is swapped or not read shows in the comparison.
  static std::vector<std::pair<std::string, std::string>> AllKeys() {
    return {{"GB.TimeLimit", "180"},        {"GB.ReinforceCoolTime", "2.5"},
            {"GB.CCReduction", "0.3"},      {"GB.RearMPregen", "7"},
            {"PveRank.TimeLimit", "120"},   {"Arena.UnlockCP", "0.75"},
            {"WorldArena.UnlockCP", "0.8"}, {"CP.MonsterCharRate", "1.5"},
            {"PveRank.UnlockCP", "0.6"}};
  }

  // Held in an optional so that TearDown can destroy the paths and SetUp can build new ones on the
  // same fixture object.
  std::optional<testsupport::TempPaths> temp_;
};

TEST_F(BattleConstantsInit, ConfiguredValuesBeforeInitialize) {
  EXPECT_EQ(Configured::Now(), (Configured{150, 1, 1, 5, 90, 0.1f, 0.1f, 0, 0.1f}));
  EXPECT_EQ(C::Names, nullptr);
  EXPECT_EQ(C::Gizmos, nullptr);
}

TEST_F(BattleConstantsInit, LoadsTheSampleAssetsAndReadsTheKeys) {
  ShipSettings();
  Configure(AllKeys());
  ASSERT_TRUE(C::Initialize().ok());
  EXPECT_EQ(Configured::Now(), (Configured{180, 2.5f, 0.3f, 7, 120, 0.75f, 0.8f, 1.5f, 0.6f}));

  ASSERT_NE(C::Names, nullptr);
  // The sample's text differs from the record's built-in default, "hit", so a match proves that
  // the file was read. The seed 4242 below does the same against its default of 123.
  EXPECT_EQ(C::Names->DEFAULT_HIT, "fx_default_hit");
  EXPECT_EQ(C::Names->CAMPAIN_BG_IMAGE_NAME_DEFAULT, "bg_campaign_default");
  ASSERT_NE(C::BattleConstants, nullptr);
  EXPECT_EQ(C::BattleConstants->TutorialRandomSeed, 4242);
  EXPECT_TRUE(C::BattleConstants->UsePlusSymbol);
  EXPECT_EQ(C::BattleConstants->KillCountCooltimes, (std::vector<float>{2.0f, 3.0f, 5.0f}));
  EXPECT_EQ(C::BattleConstants->RageBuffColor.ToColor(), (engine::Color{1.0f, 0.3f, 0.3f, 1.0f}));
  ASSERT_NE(C::Audios, nullptr);
  EXPECT_EQ(C::Audios->HIT_AssetBundleType, AssetBundleType::Sfx_Unit);
  EXPECT_EQ(C::Audios->BGM_AssetBundleType, AssetBundleType::Bgm);
  EXPECT_EQ(C::Audios->HIT_DEBUFF_NAME, "sfx_hit_debuff");
  ASSERT_NE(C::BuffIconNames, nullptr);
  EXPECT_EQ(C::BuffIconNames->FactionBuffPopupIconNames.size(), 7u);
  ASSERT_NE(C::IdleConstants, nullptr);
  EXPECT_EQ(C::IdleConstants->DialoguePrivatePercentage, 30.0f);
  ASSERT_NE(C::Gizmos, nullptr);
  EXPECT_EQ(C::Gizmos->CollisionDuration, 0.5f);
}

// A missing key, or one whose text is not a number, reads as 0, not as the earlier value.
TEST_F(BattleConstantsInit, MissingOrUnparsableKeysGiveZero) {
  ShipSettings();
  auto keys = AllKeys();
  // One key is removed altogether, while the loop below keeps two others and spoils their text, so
  // both ways to a zero are covered.
  std::erase_if(keys, [](const auto& k) { return k.first == "GB.TimeLimit"; });
  for (auto& [name, value] : keys) {
    if (name == "PveRank.TimeLimit") value = "ninety";
    if (name == "Arena.UnlockCP") value = "";
  }
  Configure(keys);
  // Drops the lines logged during set-up, so that the count below covers Initialize alone.
  engine::log::clear_recent();
  ASSERT_TRUE(C::Initialize().ok());
  // One warning per key that gave 0, naming it.
  std::vector<std::string> warnings;
  for (const auto& line : engine::log::recent()) {
    if (line.level == engine::log::Level::Warning) warnings.push_back(line.text);
  }
  // The warnings come in the order the keys are read, which is the order of Configured: the first,
  // fifth and sixth values.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("\"GB.TimeLimit\""), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("\"PveRank.TimeLimit\""), std::string::npos) << warnings[1];
  // The opening quote is part of the search. Without it, a warning about "WorldArena.UnlockCP"
  // would match as well.
  EXPECT_NE(warnings[2].find("\"Arena.UnlockCP\""), std::string::npos) << warnings[2];
  EXPECT_EQ(Configured::Now(), (Configured{0, 2.5f, 0.3f, 7, 0, 0, 0.8f, 1.5f, 0.6f}));
}

// Every settings asset is needed by the battle: one that is missing or does not decode fails the
// call with its name, and the load step shows the restart box.
TEST_F(BattleConstantsInit, AnAssetThatDoesNotLoadFailsWithItsName) {
  struct Case {
    std::string_view skip;
    std::pair<std::string_view, std::string> replace;
    const char* named;
  };
  const Case cases[] = {
      {"BattleGizmos", {}, "BattleGizmos"},
      {"ParticleProjectileNames", {}, "ParticleProjectileNames"},
      {{}, {"BattleAudios", "{\"HIT_AssetBundleType\": [1]}"}, "BattleAudios"},
      {{}, {"IdleConstants", "not json"}, "IdleConstants"},
  };
  Configure(AllKeys());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    // The framework has already run SetUp once, so each case tears down first and sets up again.
    // The calls stay paired, and the framework's final TearDown closes the last SetUp.
    TearDown();
    SetUp();
    ShipSettings(c.skip, c.replace);
    engine::Result<void> result = C::Initialize();
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().message.find(c.named), std::string::npos) << result.error().message;
    // 150 is the start-up value. Had the table been read, this would be 180.
    EXPECT_EQ(C::GW_TimeLimit, 150.0f);  // the keys are not read after a failed load
  }

  TearDown();
  SetUp();
  // This asset is the fourth of the six to be loaded, so the first is already set when the failure
  // occurs.
  ShipSettings("BuffIconNames");
  auto ui = std::make_shared<RecordingGameDataUi>();
  GameDataManager::Ui = ui;
  int restarts = 0;
  GameRestart::SetHandler([&restarts] { ++restarts; });
  EXPECT_FALSE(C::InitializeOrRestart());
  EXPECT_NE(C::Names, nullptr);  // the assets that loaded stay set
  EXPECT_EQ(C::BuffIconNames, nullptr);
  ASSERT_EQ(ui->shown.size(), 1u);
  EXPECT_EQ(ui->shown[0].layer, GameDataUi::ELayerType::Front);
  ASSERT_EQ(ui->shown[0].params.size(), 3u);
  EXPECT_NE(ui->shown[0].params[1].find("BuffIconNames"), std::string::npos);
  EXPECT_EQ(ui->shown[0].params[2], GameDataManager::kRestartLabel);
  // Confirming the box is what leads to the handler, and it must run exactly once.
  ui->Confirm();
  EXPECT_EQ(restarts, 1);
}

// Each sample names every field of its record once, so a misspelt or missing field (which the
// reader would silently leave at its default) fails here.
TEST(BattleSettingsSamples, NameEveryFieldOfTheirRecord) {
  auto check = [](const char* asset, auto record) {
    const std::string text = ReadSample(asset);
    size_t fields = 0;
    // Only the field names matter here. The record is default-constructed and its values are
    // ignored.
    engine::json::for_each_field(record, [&](std::string_view name, const auto&) {
      ++fields;
      // The line break, two spaces and quote tie the match to a top-level key, and the closing
      // quote and colon to the whole name, so a longer key with the same beginning does not count.
      EXPECT_NE(text.find("\n  \"" + std::string(name) + "\": "), std::string::npos)
          << asset << " lacks " << name;
    });
    size_t keys = 0;
    // Keys of nested objects are indented deeper: after two spaces comes another space, not a
    // quote. They are therefore not counted, and an extra or repeated top-level key makes the two
    // counts differ.
    for (size_t at = text.find("\n  \""); at != std::string::npos;
         at = text.find("\n  \"", at + 1)) {
      ++keys;
    }
    EXPECT_EQ(keys, fields) << asset;
  };
  check("ParticleProjectileNames", Battle::BattleNameGroup{});
  check("BattleConstants", Battle::BattleConstantsGroup{});
  check("BattleAudios", Battle::BattleAudioGroup{});
  check("BuffIconNames", Battle::BuffIconNameGroup{});
  check("IdleConstants", Battle::IdleConstantsGroup{});
  check("BattleGizmos", Battle::BattleGizmoGroup{});
}

TEST(BattleConstants, StartUpValues) {
  for (float axis :
       {C::DefaultCharacterWorldUICanvasScale.x, C::DefaultCharacterWorldUICanvasScale.y,
        C::DefaultCharacterWorldUICanvasScale.z}) {
    EXPECT_NEAR(axis, 0.4333f, 1e-4f);
  }
  // Exact equality holds because the expected side does the same single-precision multiplication.
  EXPECT_EQ(C::WorldBossEvilPetScale.x, C::DefaultCharacterScale.x * 3.0f);
  EXPECT_EQ(C::COLLIDER_INFINITE.X, 9999.0f);
  EXPECT_EQ(C::WORLDBOSS_NEAR_ATTACK_COLLIDER.Type, Battle::ColliderType::RECTANGLE);
  // Each ratio maximum times its multiplier comes to 100: 100000 × 0.001 for HP and 10000 × 0.01
  // for MP. Change a pair together.
  EXPECT_EQ(C::MAX_HP_RATIO, 100000);
  EXPECT_EQ(C::MAX_MP_RATIO, 10000);
  EXPECT_EQ(C::MULT_HP_RATIO, 0.001f);
  EXPECT_EQ(C::MULT_MP_RATIO, 0.01f);
  C::BATTLE_AREA_LIMIT_POSX_BATTLE = 3.0f;  // writable; Reset restores it
  C::Reset();
  EXPECT_EQ(C::BATTLE_AREA_LIMIT_POSX_BATTLE, 2.0f);
}

}  // namespace
