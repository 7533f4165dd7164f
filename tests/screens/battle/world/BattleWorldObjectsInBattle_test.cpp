// The damage numbers over the sample set's campaign stage, shown with the
// registered templates: the battle fights step for step as the same battle run headless without
// display, while the markers come, go back to the pool and are handed out again.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string_view>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleStageManager.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "screens/battle/world/BattleWorldObjects.h"
#include "screens/battle/world/DamageMarker.h"
#include "tools/battle/HeadlessBattle.h"
#include "tools/battle/SampleSetTest.h"

namespace {

using headless::BattleOptions;
using headless::BattleOutcome;
using headless::SampleLineUps;

// What the battle listed and showed over the run.
struct WorldObjectsTally {
  std::set<const DamageMarker*> markerObjects;
  std::set<int64_t> markerShows;
  size_t mostLiveMarkers = 0;
  bool everyMarkerShown = true;
};

// Once a frame, into the tally: the markers the battle lists.
class WorldObjectsProbe : public engine::Component {
 public:
  WorldObjectsTally* tally = nullptr;

  void on_update() override {
    InGameController* c = InGameController::Instance();
    if (c == nullptr || tally == nullptr) return;
    tally->mostLiveMarkers = std::max(tally->mostLiveMarkers, c->DamageMarkers.size());
    for (const auto& ref : c->DamageMarkers) {
      const auto* m = dynamic_cast<const DamageMarker*>(ref.get());
      if (m == nullptr) {
        tally->everyMarkerShown = false;
        continue;
      }
      tally->markerObjects.insert(m);
      if (m->m_bShown) tally->markerShows.insert(m->UniqueNumber);
    }
  }
};

class BattleWorldObjectsInBattleTest : public testsupport::SampleSetTest {
 protected:
  static BattleOptions Stage(int32_t seed) {
    BattleOptions o;
    o.seed = seed;
    o.samples = samples;
    o.allies.assign(std::begin(SampleLineUps::kHeroes), std::end(SampleLineUps::kHeroes));
    o.campaignStage = SampleLineUps::kCampaignBattleID;
    return o;
  }
};

TEST_F(BattleWorldObjectsInBattleTest, TheStageWithItsNumbersShownDigestsEveryStepAsHeadless) {
  for (int32_t seed : {3, 7}) {
    SCOPED_TRACE(seed);
    const BattleOutcome bare = headless::HeadlessBattle().Run(Stage(seed));
    BattleOptions shown = Stage(seed);
    shown.presentation = true;
    WorldObjectsTally tally;
    shown.troopStart = [&tally] {
      BattleWorldObjects::Register();
      engine::World::current()
          ->create_object("WorldObjectsProbe")
          ->add_component<WorldObjectsProbe>()
          ->tally = &tally;
      BattleStageManager::Instance()->StartBattleFromBattleScene();
    };
    const BattleOutcome withObjects = headless::HeadlessBattle().Run(shown);
    ASSERT_TRUE(bare.decided);
    EXPECT_EQ(withObjects.steps, bare.steps);
    EXPECT_EQ(withObjects.hashes, bare.hashes);
    EXPECT_EQ(withObjects.statistics, bare.statistics);
    // The shown markers came at the hits, several at once, and the pool handed them out again.
    EXPECT_TRUE(tally.everyMarkerShown);
    EXPECT_GT(tally.mostLiveMarkers, 1u);
    EXPECT_GT(tally.markerShows.size(), tally.markerObjects.size());
    EXPECT_FALSE(tally.markerObjects.empty());
  }
}

}  // namespace
