// The sample battles' outcomes pinned as numbers: for each line-up and seed, the result, the
// fixed steps run, the state digest after the last step and a digest of every step's digest, the
// same with the display off and on. The other battle tests compare runs of one build with each
// other; this one holds every build to the same numbers, so a build whose battles go otherwise
// (another compiler or optimization level, other flags, a float expression evaluated or rounded
// another way, a draw from the generator moved or added) fails here. Every step is pinned, not
// only the last: after the time limit the endurance units can end alike (two seeds on one final
// digest), so only the steps before show how the battle went.
//
// When a battle's rules or the sample data change on purpose, the numbers change with them: run
// this test, and each case that differs prints its row as it now reads (the first "Which is:"
// line, above the pinned row); put those rows in the table in the same commit as the change. The
// gcc build and the clang build of `scripts/dev.sh sanitize` must print the same rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "support/BattleSample.h"
#include "tables/TableManager.h"
#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"

namespace {

enum class LineUp {
  kCampaign,        // the sample set's heroes against the monsters of stage 1-1, spawned directly
  kCampaignEntry,   // the same stage entered through the battle set-up and the scripted server
  kEndurance,       // the sample set's bulwarks and menders, standing until the time limit
  kCodeBuilt,       // the code-built heroes and monsters (tests/support), spawned directly
  kCodeBuiltStage,  // their campaign stage entered through the set-up
  kRanged,          // the sample set's shooters and hero-state strikers, standing until the limit
  kHeroEffects,     // the sample set's heroes with hero effects of their own, at their signatures
  kBoss,            // the sample set's boss with bulwarks and menders against the endurance allies
  kHeroChoices,     // the sample set's heroes whose effects choose buffs and recipients, move mana,
                    // react
  kHeroBuffs,       // the sample set's heroes whose buffs are hero kinds: mark, shield, heal-back
  kHeroFields,      // the sample set's heroes that summon, rain, walk a list, wait, push and pull
};

constexpr const char* kLineUpNames[] = {
    "kCampaign",    "kCampaignEntry", "kEndurance",   "kCodeBuilt", "kCodeBuiltStage", "kRanged",
    "kHeroEffects", "kBoss",          "kHeroChoices", "kHeroBuffs", "kHeroFields"};

struct Pinned {
  LineUp lineUp;
  int32_t seed;
  const char* result;  // headless::ResultText
  int32_t steps;
  uint64_t digest;       // after the last step
  uint64_t stepDigests;  // every step's digest, folded in order
};

using enum LineUp;
constexpr Pinned kPinned[] = {
    // clang-format off
    {kCampaign, 1, "win", 783, 0x16c05b5ff7d0bb91ull, 0xc584f19b6c7074d8ull},
    {kCampaign, 2, "win", 791, 0x373bdf5e1a5d0535ull, 0x243429de05a7a14bull},
    {kCampaign, 3, "win", 893, 0x1f13375969f9c930ull, 0xc77ed1aa4c0ad6b9ull},
    {kCampaign, 7, "win", 909, 0x0c1a12db461c5251ull, 0xe0fe9d566b13ad85ull},
    {kCampaign, 11, "win", 808, 0xbbc020552cf1ad68ull, 0xa3834fe09ad73beeull},
    // The stage entry gives both line-ups the sample's faction buffs (five of one faction).
    {kCampaignEntry, 1, "win", 622, 0x1fa6eaf0532e1982ull, 0x0098c6f0a775c027ull},
    {kCampaignEntry, 2, "win", 687, 0x844a54c233c81753ull, 0x1e63ccde3ec97f28ull},
    {kCampaignEntry, 3, "win", 713, 0x80122ab06ad28704ull, 0x13ede57e90986dcdull},
    {kCampaignEntry, 7, "win", 662, 0x9598d750bab6774full, 0xd5424843884f9dacull},
    {kCampaignEntry, 11, "win", 857, 0xdf80a306c9a3c9e6ull, 0xd8533aca821661caull},
    {kEndurance, 1, "loss on time", 4388, 0x3f3cbc42e9eb6135ull, 0x66ee30354bdff7bdull},
    {kEndurance, 2, "loss on time", 4388, 0x5966c9af56f757f1ull, 0x15c7e1bd96cf9559ull},
    {kEndurance, 3, "loss on time", 4388, 0x1dc7d659ef093bf8ull, 0xd0845b7f542c7012ull},
    {kEndurance, 7, "loss on time", 4388, 0x65afb2790da21452ull, 0x1aee1a0bf15cf2b2ull},
    {kEndurance, 11, "loss on time", 4388, 0x5966c9af56f757f1ull, 0xc119d8da2dd09e03ull},
    // The code-built units deal no damage: every seed runs the same steps.
    {kCodeBuilt, 1, "loss on time", 4412, 0xf1f848335f9b7631ull, 0x4a36c6dcab0039e3ull},
    {kCodeBuilt, 2, "loss on time", 4412, 0xf1f848335f9b7631ull, 0x4a36c6dcab0039e3ull},
    {kCodeBuilt, 3, "loss on time", 4412, 0xf1f848335f9b7631ull, 0x4a36c6dcab0039e3ull},
    {kCodeBuilt, 7, "loss on time", 4412, 0xf1f848335f9b7631ull, 0x4a36c6dcab0039e3ull},
    {kCodeBuilt, 11, "loss on time", 4412, 0xf1f848335f9b7631ull, 0x4a36c6dcab0039e3ull},
    {kCodeBuiltStage, 1, "loss on time", 4412, 0xde25e9ef1f04da4aull, 0xd12086cc7ac1ce3aull},
    {kCodeBuiltStage, 2, "loss on time", 4412, 0xde25e9ef1f04da4aull, 0xd12086cc7ac1ce3aull},
    {kCodeBuiltStage, 3, "loss on time", 4412, 0xde25e9ef1f04da4aull, 0xd12086cc7ac1ce3aull},
    {kCodeBuiltStage, 7, "loss on time", 4412, 0xde25e9ef1f04da4aull, 0xd12086cc7ac1ce3aull},
    {kCodeBuiltStage, 11, "loss on time", 4412, 0xde25e9ef1f04da4aull, 0xd12086cc7ac1ce3aull},
    {kRanged, 1, "loss on time", 4388, 0x8c567f8e0965928eull, 0x0e1a1bed60dc57ddull},
    {kRanged, 2, "loss on time", 4388, 0x7f7b0f6a17074e42ull, 0x6b3541dd826ab742ull},
    {kRanged, 3, "loss on time", 4388, 0x15966f34ad935420ull, 0x983bab6189e88053ull},
    {kHeroEffects, 1, "loss on time", 4388, 0x925c49c8c0ddcfeeull, 0xa6aac9c16c2e97e3ull},
    {kHeroEffects, 2, "loss on time", 4388, 0xccdd8ae87514d826ull, 0xa4f4778b9dc119c3ull},
    {kHeroEffects, 3, "loss on time", 4388, 0x4ba5317465974e39ull, 0xf5f18c73d184506aull},
    {kBoss, 1, "loss on time", 4388, 0x2258921c318b4efcull, 0x01e0b14938661f5cull},
    {kBoss, 2, "loss on time", 4388, 0x9c7da7b093e53bb2ull, 0xa178c49d8e378064ull},
    {kBoss, 3, "loss on time", 4388, 0x880a3a02af90c5ceull, 0xc0e2d6ae4aece759ull},
    {kHeroChoices, 1, "loss on time", 4388, 0x6c9f425186a07f92ull, 0x40bc4003b9403611ull},
    {kHeroChoices, 2, "loss on time", 4388, 0xa8e5c3ccaf0e07e9ull, 0x0f6e265c6056e22cull},
    {kHeroChoices, 3, "loss on time", 4388, 0x0c0ed9097fc0348eull, 0x4e55d48b7df1e076ull},
    {kHeroBuffs, 1, "loss on time", 4388, 0xc79f0078b43622e9ull, 0x10b22de4df12e98cull},
    {kHeroBuffs, 2, "loss on time", 4388, 0xdb450fe80c93177cull, 0x8bc81f5f15e23e6eull},
    {kHeroBuffs, 3, "loss on time", 4388, 0xd485c466b63ee7e1ull, 0xc37036640b4aa3f8ull},
    {kHeroFields, 1, "loss on time", 4388, 0x25c851343271d923ull, 0x1007857e12c067a2ull},
    {kHeroFields, 2, "loss on time", 4388, 0x99e68a4e9ee20477ull, 0xf15f3787dbb17c18ull},
    {kHeroFields, 3, "loss on time", 4388, 0xa9177b2fad5d345cull, 0x67190d1515aed802ull},
    // clang-format on
};

// Every step's digest folded in order, so that a step that differs changes it even when the
// battle ends on the same state.
uint64_t FoldDigests(const std::vector<uint64_t>& hashes) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint64_t v : hashes) {
    h = (h ^ v) * 0x9e3779b97f4a7c15ull;
    h ^= h >> 29;
  }
  return h;
}

bool operator==(const Pinned& a, const Pinned& b) {
  return a.lineUp == b.lineUp && a.seed == b.seed && std::string_view(a.result) == b.result &&
         a.steps == b.steps && a.digest == b.digest && a.stepDigests == b.stepDigests;
}

// A case as its line of the table.
std::string Row(const Pinned& p) {
  char text[160];
  std::snprintf(
      text, sizeof text, "{%s, %d, \"%s\", %d, 0x%016" PRIx64 "ull, 0x%016" PRIx64 "ull},",
      kLineUpNames[static_cast<int>(p.lineUp)], p.seed, p.result, p.steps, p.digest, p.stepDigests);
  return text;
}
// A failure prints both cases as table rows.
void PrintTo(const Pinned& p, std::ostream* os) { *os << Row(p); }

class PinnedBattleTest : public testsupport::SampleSetTest {
 protected:
  using L = headless::SampleLineUps;
  // A line-up of the sample set, spawned directly.
  static void SampleLineUp(headless::BattleOptions& o, const int32_t (&allies)[5],
                           const int32_t (&enemies)[5]) {
    o.samples = samples;
    o.allies.assign(std::begin(allies), std::end(allies));
    o.enemies.assign(std::begin(enemies), std::end(enemies));
  }
  static headless::BattleOptions Options(LineUp lineUp, int32_t seed) {
    headless::BattleOptions o;
    o.seed = seed;
    switch (lineUp) {
      case kCampaign:
      case kCampaignEntry:
        o.samples = samples;
        o.allies.assign(std::begin(headless::SampleLineUps::kHeroes),
                        std::end(headless::SampleLineUps::kHeroes));
        if (lineUp == kCampaign)
          o.enemies = samples->CampaignEnemies(headless::SampleLineUps::kCampaignBattleID);
        else
          o.campaignStage = headless::SampleLineUps::kCampaignBattleID;
        break;
      case kEndurance:
        SampleLineUp(o, L::kEnduranceAllies, L::kEnduranceEnemies);
        break;
      case kRanged:
        SampleLineUp(o, L::kRangedAllies, L::kRangedEnemies);
        break;
      case kHeroEffects:
        SampleLineUp(o, L::kHeroEffectAllies, L::kHeroEffectEnemies);
        o.allyGear.assign(std::begin(L::kHeroEffectAllyGear), std::end(L::kHeroEffectAllyGear));
        break;
      case kBoss:
        SampleLineUp(o, L::kBossAllies, L::kBossEnemies);
        break;
      case kHeroChoices:
        SampleLineUp(o, L::kHeroChoiceAllies, L::kHeroChoiceEnemies);
        break;
      case kHeroBuffs:
        SampleLineUp(o, L::kHeroBuffAllies, L::kHeroBuffEnemies);
        break;
      case kHeroFields:
        SampleLineUp(o, L::kHeroFieldAllies, L::kHeroFieldEnemies);
        break;
      case kCodeBuilt:
      case kCodeBuiltStage:
        o.allies.assign(std::begin(battlesample::kHeroes), std::end(battlesample::kHeroes));
        if (lineUp == kCodeBuilt)
          o.enemies.assign(std::begin(battlesample::kMonsters), std::end(battlesample::kMonsters));
        else
          o.campaignStage = battlesample::kStage;
        break;
    }
    return o;
  }
  // Loads the tables the battle of o reads: the error's message, empty when they loaded.
  static std::string LoadTables(const headless::BattleOptions& o) {
    const auto built =
        o.samples ? o.samples->InitTables() : TableManager::Init(battlesample::MakeGroup());
    return built.ok() ? std::string() : std::string(built.error().message);
  }
};

TEST_F(PinnedBattleTest, EverySampleBattleEndsOnItsPinnedDigests) {
  for (const Pinned& c : kPinned) {
    headless::BattleOptions o = Options(c.lineUp, c.seed);
    ASSERT_EQ(LoadTables(o), "") << Row(c);
    for (bool display : {false, true}) {
      o.presentation = display;
      headless::HeadlessBattle battle;
      const headless::BattleOutcome out = battle.Run(o);
      Pinned now = c;
      now.result = headless::ResultText(out);
      now.steps = out.steps;
      now.digest = out.digest;
      now.stepDigests = FoldDigests(out.hashes);
      EXPECT_EQ(now, c) << (display ? "display on" : "display off");
    }
  }
}

// Every unit of each line-up spawned directly (the set-up entries run the same units), after
// every step, display off and on: its step's work word reads as the conditions it stands for, so
// its step skipped no part that had work. A write that missed the word shows as the first unit
// and step where the two differ.
TEST_F(PinnedBattleTest, EveryUnitsStepWorkIsItsStateAtEveryStep) {
  std::vector<LineUp> done;
  for (const Pinned& c : kPinned) {
    if (c.lineUp == kCampaignEntry || c.lineUp == kCodeBuiltStage ||
        std::find(done.begin(), done.end(), c.lineUp) != done.end())
      continue;
    done.push_back(c.lineUp);
    headless::BattleOptions o = Options(c.lineUp, c.seed);
    ASSERT_EQ(LoadTables(o), "") << Row(c);
    for (bool display : {false, true}) {
      o.presentation = display;
      int steps = 0, working = 0, differing = 0;
      std::string first;
      o.display = [&](InGameController& controller) {
        controller.OnSyncUpdate.add([&] {
          ++steps;
          for (const auto& ref : controller.Units_All_Current) {
            const CharacterBase* u = ref.get();
            if (u == nullptr) continue;
            if (u->StepWork() != Battle::UnitStepWork::NONE) ++working;
            if (u->StepWork() == u->StepWorkOfState() || differing++ > 0) continue;
            first = "unit " + std::to_string(u->UnitID) + " at step " + std::to_string(steps) +
                    ": word " + std::to_string(static_cast<int>(u->StepWork())) + ", state " +
                    std::to_string(static_cast<int>(u->StepWorkOfState()));
          }
        });
      };
      headless::HeadlessBattle battle;
      battle.Run(o);
      SCOPED_TRACE(Row(c) + (display ? " display on" : " display off"));
      EXPECT_EQ(steps, c.steps);
      EXPECT_GT(working, 0);
      EXPECT_EQ(differing, 0) << first;
    }
  }
  EXPECT_EQ(done.size(), 9u);
}

}  // namespace
