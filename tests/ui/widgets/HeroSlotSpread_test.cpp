// The support-hero row is display only: a battle with the row shown and renewed again and again
// digests every step as the same battle without it, and the row's wait follows the battle's steps.

#include "ui/widgets/HeroSlotSpread.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "battle/BattleConstants.h"
#include "engine/core/world.h"
#include "support/BattleSample.h"
#include "tables/TableManager.h"
#include "tools/battle/HeadlessBattle.h"

namespace {

using engine::SceneObject;

// Shows a support row against the battle and renews it every 100 steps, counting the steps from
// each renewal to its slide.
class RowInBattle {
 public:
  std::vector<int32_t> stepsToSlide;  // per renewal

  void Show(InGameController& controller) {
    SceneObject* rowObj = engine::create_object("SupportRow");
    engine::ui::rect_of(*rowObj).size_delta = {300, 100};
    row_ = rowObj->add_component<HeroSlotSpread>();
    row_->m_MoveTrans = &engine::ui::rect_of(*rowObj);
    for (int i = 0; i < 3; ++i) {
      SceneObject* slot = engine::create_object("Slot" + std::to_string(i), rowObj);
      engine::ui::rect_of(*slot).anchored_position = {100.0f * static_cast<float>(i), 0};
      row_->m_lisHeroSlot.emplace_back(slot);
    }
    row_->Init(true);
    controller.OnSyncUpdate.add(this, &RowInBattle::HandleStep);
  }

 private:
  void HandleStep() {
    HeroSlotSpread* row = row_.get();
    if (!row) return;
    ++step_;
    if (waiting_ && row->m_fSlideWait < 0.0f) {
      stepsToSlide.push_back(step_ - renewedAt_);
      waiting_ = false;
    }
    if (step_ % 100 == 0) {
      row->Renew();
      renewedAt_ = step_;
      waiting_ = true;
    }
  }

  engine::Ref<HeroSlotSpread> row_;
  int32_t step_ = 0, renewedAt_ = 0;
  bool waiting_ = false;
};

class HeroSlotSpreadTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(TableManager::Init(battlesample::MakeGroup()).ok()); }
  static headless::BattleOptions Sample(int32_t seed, bool presentation) {
    headless::BattleOptions o;
    o.seed = seed;
    o.presentation = presentation;
    o.allies.assign(std::begin(battlesample::kHeroes), std::end(battlesample::kHeroes));
    o.enemies.assign(std::begin(battlesample::kMonsters), std::end(battlesample::kMonsters));
    return o;
  }
};

TEST_F(HeroSlotSpreadTest, TheRowsWaitChangesNoStepOfTheBattle) {
  for (bool presentation : {false, true}) {
    SCOPED_TRACE(presentation ? "display on" : "display off");
    const headless::BattleOutcome without = headless::HeadlessBattle().Run(Sample(3, presentation));
    RowInBattle row;
    headless::BattleOptions shown = Sample(3, presentation);
    shown.display = [&row](InGameController& c) { row.Show(c); };
    const headless::BattleOutcome with = headless::HeadlessBattle().Run(shown);
    ASSERT_TRUE(without.decided);
    ASSERT_GT(without.hashes.size(), 1000u);
    EXPECT_EQ(with.steps, without.steps);
    EXPECT_EQ(with.hashes, without.hashes);
    // Each renewal slid after 0.5 s of battle time: in the 25th step after it (24 steps of
    // 0.02075 s leave 0.498 s), which this handler, running before the row's, sees one step on.
    ASSERT_GT(row.stepsToSlide.size(), 10u);
    for (int32_t steps : row.stepsToSlide) EXPECT_EQ(steps, 26);
  }
}

}  // namespace
