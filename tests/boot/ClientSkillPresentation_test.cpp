// The skills' presentation as the client's start-up installs it, on a battle of the sample set
// (samples/battle/): with the display on, the units' clip effects and the skills' hit particles
// are spawned and a buff grant plays its hit sound; the battle's every step digest is the same
// with the display off.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/presentation/SkillPresentation.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "boot/ClientServicesWorld.h"
#include "engine/base/log.h"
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
              SkillFX_Base::PlayHitSound);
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

}  // namespace
