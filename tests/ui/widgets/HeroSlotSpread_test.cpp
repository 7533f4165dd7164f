// The support-hero row: Init shows as many slots as the side has support heroes not yet spawned
// and fills those whose hero has a table id; a renewal hides the slots of the heroes used since
// and slides the row from where it started by that many gaps, right for the player's side and
// left for the other's. The row is display only: a battle with the row shown and renewed again
// and again digests every step as the same battle without it, and the row's wait follows the
// battle's steps.

#include "ui/widgets/HeroSlotSpread.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleConstants.h"
#include "battle/setup/BattleStageManager.h"
#include "engine/core/world.h"
#include "support/BattleSample.h"
#include "tables/TableManager.h"
#include "tables/UnitSpawnInfo.h"
#include "tools/battle/HeadlessBattle.h"
#include "ui/UiWorld.h"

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

// A row of five slots 104 apart on the front canvas, against the stage's support entries; the
// slots the row fills are written "<slot>:<table id>".
class SupportRowTest : public uitest::UiWorld {
 protected:
  static constexpr float kGap = 104.0f;

  void SetUp() override {
    UiWorld::SetUp();
    controller = InGameController::Instance();
    stage = BattleStageManager::Instance();
    HeroSlotSpread::InitHeroSlot = [this](SceneObject& slot, const ZKShare::Define::SHero& hero) {
      filled.push_back(slot.name() + ":" + std::to_string(hero.tableid));
    };
  }
  void TearDown() override {
    HeroSlotSpread::InitHeroSlot = nullptr;
    stage->CurrentSupportSpawnInfo_Ally = stage->CurrentSupportSpawnInfo_Enemy = nullptr;
    controller->m_SupportInfoAlly = controller->m_SupportInfoEnemy = {};
    UiWorld::TearDown();
  }

  HeroSlotSpread* MakeRow() {
    SceneObject* o =
        PopupTemplates::Child(gui->FrontCanvas()->object(), "Row", {-100, 0}, {520, 100});
    auto* row = o->add_component<HeroSlotSpread>();
    row->m_MoveTrans = &engine::ui::rect_of(*o);
    for (int i = 0; i < 5; ++i) {
      const std::string name = "Slot" + std::to_string(i);
      row->m_lisHeroSlot.emplace_back(PopupTemplates::Child(
          *o, name.c_str(), {-208.0f + kGap * static_cast<float>(i), 0}, {100, 100}));
    }
    SceneObject* fx = PopupTemplates::Child(*o, "Spawn", {0, 0}, {100, 100});
    row->m_SpawnParticleUI = fx->add_component<engine::ParticleSystem>();
    fx->set_active(false);
    world().tick();  // the row records its slots and place when it starts
    return row;
  }
  // The side's support entries: a unit id each, 0 for a hero without a table id.
  void Support(bool ally, const std::vector<int32_t>& unitIDs, int32_t spawned) {
    auto list = std::make_shared<std::vector<Shared<UnitSpawnInfo>>>();
    for (int32_t id : unitIDs) {
      list->push_back(std::make_shared<UnitSpawnInfo>(id, 1, 1, 1, -1, 0, 100.0f, 0.0f, 0.0f, 0.0f,
                                                      0.0f, 1.0f, false, nullptr, nullptr));
    }
    (ally ? stage->CurrentSupportSpawnInfo_Ally : stage->CurrentSupportSpawnInfo_Enemy) = list;
    Spawned(ally, spawned);
  }
  void Spawned(bool ally, int32_t count) {
    (ally ? controller->m_SupportInfoAlly : controller->m_SupportInfoEnemy)
        .curCountSpawnSupportUnit = count;
  }
  // "1" for each shown slot, "0" for each hidden one.
  static std::string Shown(const HeroSlotSpread& row) {
    std::string shown;
    for (const auto& slot : row.m_lisHeroSlot) shown += slot->active_self() ? "1" : "0";
    return shown;
  }
  static float RowX(const HeroSlotSpread& row) { return row.m_MoveTrans->world_rect().center().x; }
  // The battle's steps until the renewal's wait ends, then the slide's time.
  void Slide(HeroSlotSpread& row) {
    for (int i = 0; i < 100 && row.m_fSlideWait > 0.0f; ++i) controller->OnSyncUpdate.raise();
    ASSERT_LT(row.m_fSlideWait, 0.0f);
    world().run_seconds(HeroSlotSpread::kSlideTime + 0.1);
  }

  InGameController* controller = nullptr;
  BattleStageManager* stage = nullptr;
  std::vector<std::string> filled;
};

TEST_F(SupportRowTest, InitShowsTheHeroesNotYetSpawnedAndFillsThoseWithATableId) {
  HeroSlotSpread* row = MakeRow();
  const struct {
    const char* what;
    std::vector<int32_t> units;
    bool noList;
    int32_t spawned;
    const char* shown;
    std::vector<std::string> filled;
  } cases[] = {
      {"a hero without a table id keeps its slot empty",
       {11, 0, 13},
       false,
       0,
       "11100",
       {"Slot0:11", "Slot2:13"}},
      {"the spawned heroes are left out", {11, 12, 13, 14}, false, 3, "10000", {"Slot0:14"}},
      {"no support list", {}, true, 0, "00000", {}},
      {"more heroes than slots",
       {1, 2, 3, 4, 5, 6, 7},
       false,
       0,
       "11111",
       {"Slot0:1", "Slot1:2", "Slot2:3", "Slot3:4", "Slot4:5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Support(false, c.units, c.spawned);
    if (c.noList) stage->CurrentSupportSpawnInfo_Enemy = nullptr;
    filled.clear();
    row->Init(false);
    EXPECT_EQ(Shown(*row), c.shown);
    EXPECT_EQ(filled, c.filled);
  }
}

TEST_F(SupportRowTest, ARenewalHidesTheUsedSlotsAndSlidesFromTheStartByTheirGaps) {
  for (bool ally : {true, false}) {
    SCOPED_TRACE(ally ? "the player's side" : "the other side");
    HeroSlotSpread* row = MakeRow();
    const float origin = RowX(*row);
    const float direction = ally ? 1.0f : -1.0f;
    Support(ally, {11, 12, 13, 14, 15}, 0);
    row->Init(ally);
    // Each renewal counts the heroes used since Init, so the second slides from the start too.
    const struct {
      int32_t spawned;
      const char* shown;
      float gaps;
    } renewals[] = {{2, "00111", 2}, {3, "00011", 3}};
    for (const auto& r : renewals) {
      Spawned(ally, r.spawned);
      const float before = RowX(*row);
      row->Renew();
      EXPECT_TRUE(row->m_SpawnParticleUI->object().active_self());
      EXPECT_TRUE(row->m_SpawnParticleUI->is_playing());
      EXPECT_FALSE(row->m_SpawnParticleUI->looping);
      // Nothing moves before the battle's half second.
      world().run_seconds(1.0);
      EXPECT_EQ(RowX(*row), before);
      Slide(*row);
      EXPECT_EQ(Shown(*row), r.shown);
      EXPECT_NEAR(RowX(*row), origin + direction * r.gaps * kGap, 0.01f);
    }
  }
}

}  // namespace
