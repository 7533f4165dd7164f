// The settings records' starting values, which a field left out of an asset keeps, and the order
// in which the constants loader reads the six assets.

#include "battle/BattleSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleConstants.h"
#include "engine/assets/asset_bundle.h"
#include "engine/io/json.h"
#include "support/SingletonWorld.h"
#include "support/TableGroups.h"
#include "support/TempPaths.h"
#include "tables/TableManager.h"

namespace {

using Battle::SettingsColor;
using engine::Color;

// Decodes an asset that names no field, so what comes back is the record's defaults as a reader of
// real assets would see them. A failed decode is recorded as a test failure, and the default
// record is returned so the caller can carry on.
template <class T>
T FromEmptyAsset() {
  engine::Result<T> r = engine::json::decode<T>("{}");
  EXPECT_TRUE(r.ok());
  return r.ok() ? std::move(r).value() : T{};
}

TEST(BattleSettingsDefaults, ConstantsGroup) {
  const Battle::BattleConstantsGroup g = FromEmptyAsset<Battle::BattleConstantsGroup>();
  struct Case {
    const char* field;
    float got, want;
  };
  // The field's name travels with its value because the loop below compares them all in one
  // statement, and a bare number in a failure message would not tell which field is wrong.
  const Case floats[] = {
      {"SkillCasterPauseDuration", g.SkillCasterPauseDuration, 0.5f},
      {"SkillPauseDuration", g.SkillPauseDuration, 1.5f},
      {"SkillFadeDuration", g.SkillFadeDuration, 0.2f},
      {"SkillFadeAlpha", g.SkillFadeAlpha, 0.7f},
      {"SkillFadeDelay", g.SkillFadeDelay, 0.5f},
      {"IdleUnitDistanceY", g.IdleUnitDistanceY, 0.17f},
      {"BattleResultDelay", g.BattleResultDelay, 2.5f},
      {"SlowMotionSpeed", g.SlowMotionSpeed, 0.5f},
      {"ColorTweenSpeed", g.ColorTweenSpeed, 1.0f},
      {"StartMoveSpeed", g.StartMoveSpeed, 2.0f},
      {"HitFaceDuration", g.HitFaceDuration, 0.4f},
      {"AddDamageFontDelay", g.AddDamageFontDelay, 0.15f},
      {"AddDamageFontScale", g.AddDamageFontScale, 0.8f},
      {"VolumeChangeLerpTime", g.VolumeChangeLerpTime, 0.3f},
      {"VolumeTargetBGM", g.VolumeTargetBGM, 0.3f},
      {"VolumeTargetSFX", g.VolumeTargetSFX, 0.3f},
      {"BossHitTime", g.BossHitTime, 0.2f},
      {"KillCutsceneCooltime", g.KillCutsceneCooltime, 0.5f},
      {"Volume_SFX", g.Volume_SFX, 0.66f},
  };
  for (const Case& c : floats) EXPECT_EQ(c.got, c.want) << c.field;
  // The remaining fields are integers, a flag, a list and colours, which do not fit the float
  // table above.
  EXPECT_EQ(g.BattlePoseRandomDelay, 30);
  EXPECT_EQ(g.TutorialRandomSeed, 123);
  EXPECT_EQ(g.LevelMin, 240);
  EXPECT_EQ(g.LevelMax, 240);
  EXPECT_FALSE(g.UsePlusSymbol);
  EXPECT_TRUE(g.KillCountCooltimes.empty());
  // The hit colour starts as opaque red, while the two buff colours start with all four channels
  // at 0, alpha included, and so are fully transparent until an asset sets them.
  EXPECT_EQ(g.BossHitColor.ToColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(g.InvincibleBuffColor.ToColor(), (Color{0, 0, 0, 0}));
  EXPECT_EQ(g.RageBuffColor.ToColor(), (Color{0, 0, 0, 0}));
}

TEST(BattleSettingsDefaults, AFieldLeftOutKeepsItsDefaultBesideTheOnesGiven) {
  engine::Result<Battle::BattleConstantsGroup> r =
      engine::json::decode<Battle::BattleConstantsGroup>(
          R"({"SkillPauseDuration": 3, "BossHitColor": {"g": 0.5}})");
  ASSERT_TRUE(r.ok());
  // The asset writes the whole number 3, and a float field accepts it.
  EXPECT_EQ(r.value().SkillPauseDuration, 3.0f);
  EXPECT_EQ(r.value().SkillCasterPauseDuration, 0.5f);
  // A colour's channel left out keeps the channel of the field's default (red).
  EXPECT_EQ(r.value().BossHitColor.ToColor(), (Color{1, 0.5f, 0, 1}));
}

TEST(BattleSettingsDefaults, NamesAudiosGizmosAndIdle) {
  const auto names = FromEmptyAsset<Battle::BattleNameGroup>();
  // The first member of each pair is a reference into `names`, so that record must outlive the
  // table.
  const std::pair<const std::string&, const char*> texts[] = {
      {names.DEFAULT_HIT, "hit"},
      {names.SKILL_START_CUTSCENE, "cutscene_"},
      {names.DEATH_DISSOLVE, "dead"},
      {names.SHIELD_01, "skill_shield_01"},
      {names.SHIELD_05, "skill_shield_05"},
      {names.CURE_EFFECT, "purge"},
      {names.UNIT_22_ULT, "unit_22_ult_exp"},
      {names.UNIT_26_ULT, "unit_26_ult_tmp"},
      {names.UNIT_47_ULT_CURE, "unit_47_ult_purge"},
      {names.EVILPET_ULT_EXP, "boss_world_ult_exp"},
      {names.EVILPET_ULT_SHIELD, "boss_world_shield_01"},
      {names.EVILPET_ULT_SHIELD_EXP, "boss_world_shield_02"},
      {names.EVILPET_ULT_SHIELD_HIT, "hit_magic_dark"},
      {names.SLIME_01_SHIELD, "slime_01_ult"},
      {names.SLIME_06_SHIELD, "slime_06_ult"},
      {names.TUTORIAL_BG_DEATH_STAR, "dead_star_02"},
      {names.UNIT_09_ULT_SWORD, "FallenSword"},
      {names.UNIT_12_ULT_BALL, "PirateBall"},
      {names.UNIT_36_ULT_ARROW, "Unit_36_ULT"},
      {names.UNIT_38_ULT_BULLET, "Unit_38_ULT"},
      {names.UNIT_44_ULT_SWORD, "Unit_44_ULT"},
      {names.CAMPAIN_BG_IMAGE_NAME_DEFAULT, "BackGround_Chapter"},
      {names.UNIT_48_ULT_HIT, "unit_48_ult_hit"},
  };
  for (const auto& [got, want] : texts) EXPECT_EQ(got, want);

  const auto audio = FromEmptyAsset<Battle::BattleAudioGroup>();
  // The first three groups of sounds start in the unit bundle and only the music in its own, so an
  // asset that leaves the types out still has a bundle for each group.
  EXPECT_EQ(audio.HIT_AssetBundleType, AssetBundleType::Sfx_Unit);
  EXPECT_EQ(audio.ULT_AssetBundleType, AssetBundleType::Sfx_Unit);
  EXPECT_EQ(audio.BUFF_AssetBundleType, AssetBundleType::Sfx_Unit);
  EXPECT_EQ(audio.BGM_AssetBundleType, AssetBundleType::Bgm);
  EXPECT_EQ(audio.STAGE_CLEAR_NAME, "Stage_Clear");
  EXPECT_EQ(audio.STAGE_FAIL_NAME, "Stage_Fail");
  EXPECT_EQ(audio.HIT_BLADE_NAME, "");

  const auto gizmos = FromEmptyAsset<Battle::BattleGizmoGroup>();
  // Most rows come as an allies and enemies pair, and the index printed on failure counts rows
  // from 0. A row inserted in the middle shifts the indexes after it.
  const std::pair<SettingsColor, Color> colours[] = {
      {gizmos.AreaColor, {0, 1, 0, 1}},
      {gizmos.ColliderColor_Allies, {1, 1, 1, 1}},
      {gizmos.ColliderColor_Enemies, {1, 1, 1, 1}},
      {gizmos.MoveColor_Allies, {0, 0, 1, 1}},
      {gizmos.MoveColor_Enemies, {1, 0, 0, 1}},
      {gizmos.TargetColor_Allies, {0, 0, 1, 1}},
      {gizmos.TargetColor_Enemies, {1, 0, 0, 1}},
      {gizmos.SightColor_Allies, {0, 1, 1, 1}},
      {gizmos.SightColor_Enemies, {1, 0, 1, 1}},
      {gizmos.TickColor_Allies, {0, 1, 1, 1}},
      {gizmos.TickColor_Enemies, {1, 0, 1, 1}},
      {gizmos.CollisionColor_Allies, {0, 0, 1, 1}},
      {gizmos.CollisionColor_Enemies, {1, 0, 0, 1}},
  };
  for (size_t i = 0; i < std::size(colours); ++i)
    EXPECT_EQ(colours[i].first.ToColor(), colours[i].second) << i;
  EXPECT_EQ(gizmos.CollisionDuration, 0.5f);

  const auto idle = FromEmptyAsset<Battle::IdleConstantsGroup>();
  // The default is 0.7, whereas the sample asset loaded by the constants test gives 30 for the
  // same field.
  EXPECT_EQ(idle.DialoguePrivatePercentage, 0.7f);
  EXPECT_EQ(idle.DialogueDurationMin, 0.0f);
  EXPECT_EQ(idle.DialogueFadeTime, 0.0f);
  EXPECT_EQ(idle.DialogueTextColor.ToColor(), (Color{0, 0, 0, 0}));
  EXPECT_TRUE(FromEmptyAsset<Battle::BuffIconNameGroup>().FactionBuffPopupIconNames.empty());
}

// Runs the constants loader against bundles that a test packs itself. The constants are reset on
// both sides of a test because they are class-wide, and a minimal table group is installed because
// Initialize reads configuration keys once the assets are loaded.
class BattleSettingsLoad : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    Battle::Constants::Reset();
    // A fatal failure here makes the framework skip the test body, so no test runs without tables.
    ASSERT_TRUE(TableManager::Init(registrytest::MakeMinimalGroup()).ok());
  }
  void TearDown() override {
    Battle::Constants::Reset();
    SingletonWorld::TearDown();
  }
  // A plain member, so calling TearDown and SetUp by hand keeps the same directory, and a bundle
  // packed later in the test goes to the same path.
  testsupport::TempPaths temp;
};

// Without any asset the failure names all six, in the order they are loaded; assets written with
// only some fields load with the defaults for the rest.
TEST_F(BattleSettingsLoad, SixAssetsInTheirOrderAndDefaultsForFieldsLeftOut) {
  // The bundle exists but holds only an unrelated asset, so the error concerns the missing assets
  // and not a missing bundle.
  ASSERT_TRUE(engine::pack_bundle(temp.paths().shipped / "AssetBundle" / "scriptabledata.pak",
                                  {{"Unrelated", "data", "asset", "{}"}})
                  .ok());
  engine::Result<void> none = Battle::Constants::Initialize();
  ASSERT_FALSE(none.ok());
  // The loader does not stop at the first missing asset. It goes through all six and joins their
  // names with commas, so this one text checks both completeness and order.
  EXPECT_NE(none.error().message.find("ParticleProjectileNames, BattleConstants, BattleAudios, "
                                      "BuffIconNames, IdleConstants, BattleGizmos"),
            std::string::npos)
      << none.error().message;

  // Starts the second half with a new world and reset constants, so nothing from the failed load
  // can satisfy the checks that follow.
  TearDown();
  SetUp();
  std::vector<engine::BundleFile> files;
  for (const char* name : {"ParticleProjectileNames", "BattleConstants", "BattleAudios",
                           "BuffIconNames", "IdleConstants", "BattleGizmos"}) {
    files.push_back({name, "data", "asset", "{}"});
  }
  // Index 1 is BattleConstants, from the order of the list above. Reordering that list would put
  // this text into another asset.
  files[1].bytes = R"({"LevelMax": 300})";
  ASSERT_TRUE(
      engine::pack_bundle(temp.paths().shipped / "AssetBundle" / "scriptabledata.pak", files).ok());
  ASSERT_TRUE(Battle::Constants::Initialize().ok());
  // 300 comes from the asset and differs from the default of 240, which LevelMin, left out of the
  // text, still has. The two together show that a partly filled asset is merged with the defaults.
  EXPECT_EQ(Battle::Constants::BattleConstants->LevelMax, 300);
  EXPECT_EQ(Battle::Constants::BattleConstants->LevelMin, 240);
  // This asset and the two below were packed without any field, so their values are the records'
  // own defaults, now reached through the full load instead of a direct decode.
  EXPECT_EQ(Battle::Constants::Names->DEFAULT_HIT, "hit");
  EXPECT_EQ(Battle::Constants::IdleConstants->DialoguePrivatePercentage, 0.7f);
  EXPECT_EQ(Battle::Constants::Gizmos->AreaColor.ToColor(), (Color{0, 1, 0, 1}));
}

}  // namespace
