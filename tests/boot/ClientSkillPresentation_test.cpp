// The skills' presentation as the client's start-up installs it, on battles of the sample set
// (samples/battle/): with the display on, the units' clip effects and the skills' hit particles
// are spawned, a buff grant plays its hit sound and a world boss's ultimate its voice; the
// battle's every step digest is the same with the display off.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/presentation/SkillPresentation.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "boot/ClientServicesWorld.h"
#include "engine/base/log.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"

namespace {

using headless::BattleOptions;
using headless::BattleOutcome;

class ClientSkillPresentation : public boottest::ClientServicesWorld {
 protected:
  static void SetUpTestSuite() { testsupport::LoadSampleSet(samples); }
  static void TearDownTestSuite() { samples.reset(); }
  void SetUp() override {
    ClientServicesWorld::SetUp();
    ASSERT_TRUE(samples && samples->InitTables().ok());
    SkillPresentation::ResetMissingReports();
  }
  void TearDown() override {
    // The battle hooks start-up installed stay out of the program's later tests.
    CharacterBase::PresentAnimEvent = nullptr;
    SkillFX_Base::SpawnHitParticle = nullptr;
    SkillFX_Base::PlayHitSound = nullptr;
    CharacterSkill_Active::PlaySkillVoice = nullptr;
    ClientServicesWorld::TearDown();
  }
  static BattleOptions Campaign(bool presentation) {
    BattleOptions o;
    o.seed = 7;
    o.samples = samples;
    o.presentation = presentation;
    o.keepHashes = true;
    // Two fighters and the three supporters, whose mending and chorus grant buffs.
    o.allies = {11, 12, 63, 64, 65};
    o.enemies = samples->CampaignEnemies(headless::SampleLineUps::kCampaignBattleID);
    return o;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
  }

  static inline std::shared_ptr<const headless::BattleSamples> samples;
};

TEST_F(ClientSkillPresentation, TheDisplayShowsTheSkillsAndChangesNoStep) {
  ASSERT_TRUE(CharacterBase::PresentAnimEvent && SkillFX_Base::SpawnHitParticle &&
              SkillFX_Base::PlayHitSound && CharacterSkill_Active::PlaySkillVoice);
  const BattleOutcome off = headless::HeadlessBattle().Run(Campaign(false));
  const BattleOutcome shown = headless::HeadlessBattle().Run(Campaign(true));
  ASSERT_TRUE(off.decided);
  EXPECT_EQ(shown.hashes, off.hashes);
  EXPECT_EQ(shown.statistics, off.statistics);
  EXPECT_TRUE(off.particles.empty());
  EXPECT_TRUE(off.sounds.empty());
  // The clips' effects and the buff grants' hit sound.
  for (const char* played : {"play fx_swing", "play fx_burst"})
    EXPECT_TRUE(Has(shown.particles, played)) << played;
  EXPECT_TRUE(Has(shown.sounds, "sample_hit_buff"));
}

// The buff grants' hit sound has no clip here: the client's audio manager, asked for it at every
// grant, logs it once, and the battle goes as it goes with the display off.
TEST_F(ClientSkillPresentation, AHitSoundWithoutItsClipIsLoggedOnceAndChangesNoStep) {
  const BattleOutcome off = headless::HeadlessBattle().Run(Campaign(false));
  const BattleOutcome recorded = headless::HeadlessBattle().Run(Campaign(true));
  ASSERT_GE(std::ranges::count_if(recorded.sounds,
                                  [](const std::string& s) {
                                    return s.find("sample_hit_buff") != std::string::npos;
                                  }),
            2);
  std::vector<std::string> warnings;
  const uint64_t heard =
      engine::log::add_listener([&](engine::log::Level level, std::string_view text) {
        if (level == engine::log::Level::Warning &&
            text.find("sample_hit_buff") != std::string_view::npos)
          warnings.emplace_back(text);
      });
  BattleOptions o = Campaign(true);
  o.installedServices = true;
  const BattleOutcome played = headless::HeadlessBattle().Run(o);
  engine::log::remove_listener(heard);
  EXPECT_EQ(played.hashes, off.hashes);
  EXPECT_EQ(warnings,
            (std::vector<std::string>{
                "audio: the clip sample_hit_buff of Sfx_Unit is missing; it is not played"}));
}

// The campaign's first monster fights as the world boss, with a roar in the ultimate's slot (a
// strike of its own from tier 2, tried before its other skills and cast every 4 s from 1 s on):
// each roar starts with the boss's voice.
TEST_F(ClientSkillPresentation, AWorldBossVoicesItsUltimateAndTheVoiceChangesNoStep) {
  BattleOptions o = Campaign(false);
  ASSERT_FALSE(o.enemies.empty());
  const int32_t boss = o.enemies.front();
  auto group = std::make_shared<TableData::TableGroup>(*samples->tables);
  testsupport::OwnTable(group->SkillBaseTable);
  testsupport::OwnTable(group->SkillLVTable);
  testsupport::OwnTable(group->SkillFXTable);
  auto roar = registrytest::AddRow(group->SkillBaseTable);
  roar->Index = 900, roar->ID = boss * 100 + 1, roar->CasterID = boss, roar->SkillSlot = 1;
  roar->SkillName = "roar", roar->SkillType = "NORMAL", roar->ActiveType = "ACTIVE";
  roar->AttackType = "PHYSICAL", roar->PriorityIDLE = 0, roar->PriorityMOVE = 0;
  roar->CD = 4.0f, roar->CDINIT = 1.0f, roar->SightColliderType = "CIRCLE";
  roar->SightX = roar->SightY = 9.0f;
  auto level = registrytest::AddRow(group->SkillLVTable);
  level->Index = 900, level->MaxGrade = 12, level->SkillSlot = 1, level->SkillLV1 = 2;
  auto strike = registrytest::AddRow(group->SkillFXTable);
  strike->Index = 900, strike->ID = roar->ID * 10, strike->SkillBaseID = roar->ID;
  strike->SkillLV = 1, strike->COEFType = "ATK", strike->COEFNum = 1.0f;
  strike->TargetType1 = "ENEMY", strike->TargetType2 = "NULL", strike->TargetType3 = "TARGET";
  strike->RangePOSType = "TARGET", strike->RangeDIRType = "ALL",
  strike->RangeColliderType = "CIRCLE";
  strike->SkillFXType = "ATTACK", strike->Hit_WpnType = "HIT_BLUNT", strike->MaxCollision = 1;
  const auto built = TableManager::Init(group);
  ASSERT_TRUE(built.ok()) << built.error().message;

  o.worldBoss = true;
  const BattleOutcome off = headless::HeadlessBattle().Run(o);
  o.presentation = true;
  const BattleOutcome shown = headless::HeadlessBattle().Run(o);
  ASSERT_GT(off.steps, 0);
  EXPECT_EQ(shown.hashes, off.hashes);
  EXPECT_TRUE(off.sounds.empty());
  const auto voiced = std::count(shown.sounds.begin(), shown.sounds.end(),
                                 "PlayForIngameVoice Voice_UnitGeneral WORLDBOSS_1_ULT_1");
  EXPECT_GE(voiced, 2);
  // The same monster in its usual place roars without a voice.
  o.worldBoss = false;
  EXPECT_FALSE(Has(headless::HeadlessBattle().Run(o).sounds, "PlayForIngameVoice"));
}

}  // namespace
