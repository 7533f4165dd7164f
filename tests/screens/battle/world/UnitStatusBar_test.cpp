/*
 * Drives the unit's world status bar in a headless world and checks what it shows and what it
 * passes on to the linked HUD slot. Reports enter through the world bar, which updates its own
 * ratios and forwards some of them to the slot and its bar; nothing travels back. Time moves only
 * when a test runs frames, so the delayed health trail can be checked step by step. Other tests
 * raise the controller's and the unit's events by hand to follow the slot's skill effects. The
 * slot has to be initialized with its unit before the world bar is linked to it, which the
 * fixture's helper does for most tests.
 */
#include "screens/battle/world/UnitStatusBar.h"

#include <gtest/gtest.h>

#include "battle/InGameController.h"
#include "battle/UnitTemplates.h"
#include "battle/character/CharacterBase.h"
#include "engine/assets/templates.h"
#include "support/SingletonWorld.h"

namespace {

// A world bar linked to a HUD slot with its own bar, grey-able images on both, and a unit. The
// clock steps 1/16 s, so the delayed bar's 0.1 s wait and each 0.1 s tick take two frames.
class UnitStatusBarTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    // The cast relies on the test world running on a manual clock. 0.0625 is exact in binary, so
    // adding up frames brings no rounding into the 0.1 s comparisons.
    static_cast<engine::ManualTimeSource&>(world().time_source()).set_step(0.0625);
    engine::SceneObject* root = world().create_object("StatusBar");
    bar = root->add_component<UnitStatusBar>();
    parent = world().create_object("Gauges", root);
    // The bar's shown part is a child object here, so hiding it through SetActiveStatusBar can be
    // told apart from deactivating the bar's own object.
    bar->m_Parent = parent;
    bar->m_HealthImage = Image("HP", root);
    bar->m_ShieldImage = Image("Shield", root);

    // The slot needs a parent of its own, because the skill effects move to that parent when the
    // battle starts.
    slotParent = world().create_object("Slots");
    engine::SceneObject* slotObject = world().create_object("Slot", slotParent);
    slot = slotObject->add_component<UnitBattleStatusSlot>();
    slotBar = world().create_object("SlotBar", slotObject)->add_component<UnitStatusSlotBar>();
    slot->m_StatusBar = slotBar;
    slot->m_Frame = Image("Frame", slotObject);
    slot->m_Character = Image("Portrait", slotObject);
    slot->m_SkillOnParticle = world().create_object("SkillOn", slotObject);
    // The burst sits under a holder, and it is the holder that gets reparented; the particle
    // system moves along as its child.
    slot->m_SkillUseParticleParentTrans = world().create_object("SkillUseHolder", slotObject);
    slot->m_SkillUseParticle =
        world()
            .create_object("SkillUse", slot->m_SkillUseParticleParentTrans.get())
            ->add_component<engine::ParticleSystem>();
    for (int i = 0; i < 5; ++i) slot->m_arrStar.push_back(Image("Star", slotObject));
    unit = world().create_object("Unit")->add_component<CharacterBase>();
    controller = InGameController::Instance();
  }

  AtlasImage* Image(const char* name, engine::SceneObject* under) {
    engine::SceneObject* o = world().create_object(name, under);
    o->add_component<engine::ui::Image>();
    return o->add_component<AtlasImage>();
  }

  // Links the slot as the unit does: the slot first, then the world bar.
  void Link(float health, float maxHealth, int32_t grade = 3) {
    // The unit has to be known to the slot before the world bar starts sending it reports. Both
    // calls get the same HP, so the two bars start at the same ratio: 100 of 100 gives 1.0 for HP
    // and trail alike.
    slot->Init(unit, true, 25, grade, health, maxHealth);
    bar->Init(false, health, maxHealth, 0.0f, 10.0f, slot);
  }

  // Plain pointers that nothing here deletes; SetUp fills them again for each test, as GoogleTest
  // builds a new fixture object every time.
  UnitStatusBar* bar = nullptr;
  engine::SceneObject* parent = nullptr;
  engine::SceneObject* slotParent = nullptr;
  UnitBattleStatusSlot* slot = nullptr;
  UnitStatusSlotBar* slotBar = nullptr;
  CharacterBase* unit = nullptr;
  InGameController* controller = nullptr;
};

TEST_F(UnitStatusBarTest, InitSetsRatiosSpritesSlidersAndTheLinkedSlot) {
  // Grey, a disabled MP slider and a hidden slot are set up first, so the checks below prove that
  // Init resets them and don't just read defaults.
  bar->EnableGray(true);
  bar->SetEnableMPSlider(false);
  slot->object().set_active(false);
  // The pairs are HP with its maximum, then stamina with its maximum: 50/200 and 3/12 both give
  // 0.25. The enemy flag selects Gauge3 for the HP image, while the second Init without it selects
  // Gauge1.
  bar->Init(true, 50.0f, 200.0f, 3.0f, 12.0f, slot);
  EXPECT_TRUE(bar->m_Enemy);
  EXPECT_EQ(bar->HealthRatio, 0.25f);
  EXPECT_EQ(bar->HealthDecreaseRatio, 0.25f);
  EXPECT_EQ(bar->SteminaRatio, 0.25f);
  EXPECT_FALSE(bar->IsShieldShown);
  EXPECT_TRUE(bar->IsMPSliderEnabled);
  EXPECT_FALSE(bar->IsGray);
  EXPECT_TRUE(slot->object().active_self());
  EXPECT_EQ(bar->m_HealthImage->GetImageName(), "Gauge3");
  EXPECT_EQ(bar->m_ShieldImage->GetImageName(), "Gauge4");
  bar->Init(false, 1.0f, 0.0f, 0.0f, 0.0f, nullptr);  // no maximum: empty bars, slot unlinked
  EXPECT_EQ(bar->HealthRatio, 0.0f);
  EXPECT_EQ(bar->m_HealthImage->GetImageName(), "Gauge1");
  EXPECT_FALSE(bar->m_UnitStatusSlot.present());
}

// The delayed bar over time, frame by frame: each step reports an HP (or none) and runs frames.
TEST_F(UnitStatusBarTest, DelayedBarFollowsLossesAndSnapsOnHeals) {
  struct Step {
    const char* name;
    // The sentinel is negative because 0 is a real report, namely death.
    float health;  // negative: no report
    int frames;
    // The front HP ratio and the delayed one that trails behind it after a loss.
    float ratio, trail;
    bool running;
  };
  // The steps build on each other, so their order matters. From 0.89 to 0.5 there are 39 drops of
  // 0.01 at two frames each, 78 frames, which the 100 frames cover. The loss from 80 to 79.5 opens
  // a gap of only 0.005, less than one drop, so the trail stops at 0.795 and does not overshoot.
  const Step steps[] = {
      {"a loss leaves the trail standing", 90.0f, 0, 0.9f, 1.0f, true},
      {"it waits 0.1 s", -1.0f, 1, 0.9f, 1.0f, true},
      {"then drops 0.01", -1.0f, 1, 0.9f, 0.99f, true},
      {"once per 0.1 s", -1.0f, 2, 0.9f, 0.98f, true},
      {"a second loss jumps it to the HP before it", 50.0f, 0, 0.5f, 0.9f, true},
      {"and waits again", -1.0f, 1, 0.5f, 0.9f, true},
      {"before dropping", -1.0f, 1, 0.5f, 0.89f, true},
      {"the last step lands on the HP bar", -1.0f, 100, 0.5f, 0.5f, false},
      {"a heal snaps it", 80.0f, 0, 0.8f, 0.8f, false},
      {"no change stays idle", 80.0f, 4, 0.8f, 0.8f, false},
      {"a small loss ends in one step", 79.5f, 4, 0.795f, 0.795f, false},
      {"death keeps the last ratio", 0.0f, 4, 0.795f, 0.795f, false},
  };
  Link(100.0f, 100.0f);
  for (const Step& s : steps) {
    // The report comes before the frames, so a step with 0 frames shows its immediate effect.
    if (s.health >= 0.0f) bar->SetHealthBar(s.health, 100.0f);
    world().run_frames(s.frames);
    EXPECT_FLOAT_EQ(bar->HealthRatio, s.ratio) << s.name;
    // The trail is the result of repeated float subtraction, hence a tolerance instead of
    // near-exact equality.
    EXPECT_NEAR(bar->HealthDecreaseRatio, s.trail, 1e-5f) << s.name;
    EXPECT_EQ(bar->IsDecreaseRunning(), s.running) << s.name;
    // The slot's bar runs the same trail from the same reports.
    EXPECT_FLOAT_EQ(slotBar->HealthRatio, s.ratio) << s.name;
    EXPECT_NEAR(slotBar->HealthDecreaseRatio, s.trail, 1e-5f) << s.name;
  }
}

TEST_F(UnitStatusBarTest, InactiveBarStartsNoRunAndDeathGreysBarAndSlot) {
  Link(100.0f, 100.0f);
  bar->object().set_active(false);
  // The ratio is taken over even while the bar is inactive, but no delayed run starts, so the
  // trail stays at 1.0. The slot's bar lives under another root, is still active and runs its own
  // trail.
  bar->SetHealthBar(40.0f, 100.0f);
  world().run_frames(6);
  EXPECT_FLOAT_EQ(bar->HealthRatio, 0.4f);
  EXPECT_FLOAT_EQ(bar->HealthDecreaseRatio, 1.0f);
  EXPECT_FALSE(bar->IsDecreaseRunning());
  EXPECT_TRUE(slotBar->IsDecreaseRunning());

  bar->object().set_active(true);
  // A report of zero HP greys the world bar, the slot and the slot's bar, and ends the slot bar's
  // run that was still under way.
  bar->SetHealthBar(0.0f, 100.0f);
  EXPECT_TRUE(bar->IsGray);
  EXPECT_TRUE(slotBar->IsGray);
  EXPECT_TRUE(slot->IsGray);
  EXPECT_EQ(bar->m_HealthImage->Parent()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_EQ(slot->m_Frame->Parent()->color, (engine::Color{0.5f, 0.5f, 0.5f, 1.0f}));
  EXPECT_FALSE(slotBar->IsDecreaseRunning());
  // HP above zero after death takes the grey off again, and the tint returns to full white.
  bar->SetHealthBar(30.0f, 100.0f);
  EXPECT_FALSE(bar->IsGray);
  EXPECT_FALSE(slot->IsGray);
  EXPECT_EQ(slot->m_Character->Parent()->color, (engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

// HP and stamina reach the slot's bar, the shield never; the slot's bar sends nothing back.
TEST_F(UnitStatusBarTest, ReportsReachTheSlotBarOneWay) {
  Link(100.0f, 100.0f);
  bar->SetSteminaBar(5.0f, 10.0f);
  bar->SetShieldBar(5.0f, 20.0f);
  EXPECT_EQ(bar->SteminaRatio, 0.5f);
  EXPECT_EQ(slotBar->SteminaRatio, 0.5f);
  EXPECT_TRUE(bar->IsShieldShown);
  EXPECT_TRUE(bar->m_ShieldImage->object().active_self());
  EXPECT_FALSE(slotBar->IsShieldShown);
  bar->SetShieldBar(0.0f, 1.0f);
  EXPECT_FALSE(bar->IsShieldShown);
  EXPECT_FALSE(bar->m_ShieldImage->object().active_self());

  // These values differ from the world bar's 1.0 and 0.5, so a report leaking back would show.
  slotBar->SetHealthBar(10.0f, 100.0f);
  slotBar->SetSteminaBar(10.0f, 10.0f);
  EXPECT_EQ(bar->HealthRatio, 1.0f);
  EXPECT_EQ(bar->SteminaRatio, 0.5f);

  bar->object().set_active(false);  // a hidden bar ignores stamina and shield reports
  bar->SetSteminaBar(10.0f, 10.0f);
  bar->SetShieldBar(5.0f, 10.0f);
  EXPECT_EQ(bar->SteminaRatio, 0.5f);
  EXPECT_FALSE(bar->IsShieldShown);
}

TEST_F(UnitStatusBarTest, DecreaseToCurrentReachesTheSlotBarOnce) {
  Link(100.0f, 100.0f);
  bar->SetHealthBar(40.0f, 100.0f);
  // Without running a frame, both trails jump from 1.0 to the current 0.4.
  bar->SetDecreaseToCurrent();
  EXPECT_FLOAT_EQ(bar->HealthDecreaseRatio, 0.4f);
  EXPECT_FLOAT_EQ(slotBar->HealthDecreaseRatio, 0.4f);
  // Reported to the slot's bar alone, which puts it at 0.2 while the world bar stays at 0.4; the
  // snap that follows can then be pinned to one of them.
  slotBar->SetHealthBar(20.0f, 100.0f);
  slot->SetDecreaseToCurrent();  // the slot's chain stops at its own bar
  EXPECT_FLOAT_EQ(slotBar->HealthDecreaseRatio, 0.2f);
  EXPECT_FLOAT_EQ(bar->HealthDecreaseRatio, 0.4f);
}

TEST_F(UnitStatusBarTest, ShownStatesAndTheSlotBar) {
  Link(1.0f, 1.0f);
  bar->SetActiveStatusBar(false);
  EXPECT_FALSE(bar->IsParentActive());
  EXPECT_FALSE(parent->active_self());
  bar->SetActiveStatusBar(true);
  EXPECT_TRUE(parent->active_self());
  bar->SetActiveStatusSlotBar(false);
  EXPECT_FALSE(slot->IsStatusSlotBarActive);
  EXPECT_FALSE(slotBar->object().active_self());
  bar->SetEnableHPSlider(false);
  EXPECT_FALSE(bar->IsHPSliderEnabled);
}

TEST_F(UnitStatusBarTest, StarsByGrade) {
  // The stars shown are the grade minus 10, held between 0 and 5: grade 13 lights 3, grade 10
  // none, and grade 18 stays at 5.
  const struct {
    int32_t grade;
    int shown;
  } cases[] = {{3, 0}, {10, 0}, {11, 1}, {13, 3}, {15, 5}, {18, 5}};
  for (const auto& c : cases) {
    Link(1.0f, 1.0f, c.grade);
    int shown = 0;
    for (size_t i = 0; i < slot->m_arrStar.size(); ++i) {
      const bool on = slot->m_arrStar[i]->object().active_self();
      // Lit stars must be the first ones in the array, without gaps: for grade 13, indices 0 to 2
      // are on and 3 and 4 off.
      EXPECT_EQ(on, static_cast<int>(i) < c.shown) << c.grade << " star " << i;
      shown += on ? 1 : 0;
    }
    EXPECT_EQ(shown, c.shown) << c.grade;
  }
}

// A touch fires only a ready skill of a slot with a position, and an accepted one clears ready.
TEST_F(UnitStatusBarTest, TouchFiresOnlyAReadySkill) {
  Link(1.0f, 1.0f);
  struct Case {
    const char* name;
    bool ready;
    int32_t index;
    bool unitRegistered;  // the controller holds the unit at position 0 with its skill enabled
    bool fired, readyAfter;
  };
  const Case cases[] = {
      {"not ready", false, 0, true, false, false},
      {"no position", true, -1, true, false, true},
      {"the controller refuses", true, 0, false, false, true},
      {"accepted", true, 0, true, true, false},
  };
  for (const Case& c : cases) {
    // The two lists run in parallel, one entry per position, so they are cleared and filled
    // together. Left empty, they make the controller refuse position 0.
    controller->m_lisTouchSkillUnit.clear();
    controller->IsTouchSkillEnable.clear();
    if (c.unitRegistered) {
      controller->m_lisTouchSkillUnit.push_back(unit);
      controller->IsTouchSkillEnable.push_back(true);
    }
    // Set anew for each case, since an accepted touch clears it. A refused touch leaves it set, so
    // the skill can still be fired later.
    slot->m_bSkillEnable = c.ready;
    slot->SetTouchIndex(c.index);
    EXPECT_EQ(slot->TouchSkillUI(), c.fired) << c.name;
    EXPECT_EQ(slot->IsReadySkill(), c.readyAfter) << c.name;
  }
}

TEST_F(UnitStatusBarTest, SkillEffectsFollowTheBattle) {
  Link(1.0f, 1.0f);
  EXPECT_FALSE(slot->m_SkillOnParticle->active_self());
  EXPECT_FALSE(slot->m_SkillUseParticle->object().active_self());
  slot->SetActiveSkillEnableParticle(true);
  EXPECT_TRUE(slot->IsReadySkill());
  EXPECT_TRUE(slot->m_SkillOnParticle->active_self());

  // Battle start moves the glow and the burst's holder to the slot's parent, once.
  controller->OnGameStart.raise();
  EXPECT_EQ(slot->m_SkillOnParticle->parent(), slotParent);
  EXPECT_EQ(slot->m_SkillUseParticleParentTrans->parent(), slotParent);
  // Put back by hand so that a second move would be noticed; the next start event must leave the
  // glow where it is.
  slot->m_SkillOnParticle->set_parent(&slot->object());
  controller->OnGameStart.raise();
  EXPECT_EQ(slot->m_SkillOnParticle->parent(), &slot->object());

  // Only the special skill (slot 1) bursts.
  unit->OnSlotSkillStart.raise(0);
  EXPECT_FALSE(slot->m_SkillUseParticle->object().active_self());
  // Looping is switched on beforehand to prove that the skill start turns it off and the burst
  // plays once.
  slot->m_SkillUseParticle->looping = true;
  unit->OnSlotSkillStart.raise(1);
  EXPECT_TRUE(slot->m_SkillUseParticle->object().active_self());
  EXPECT_FALSE(slot->m_SkillUseParticle->looping);
  EXPECT_TRUE(slot->m_SkillUseParticle->is_playing());

  // Battle end brings the effects back under the slot, hidden; a re-initialized slot holds each
  // subscription once.
  controller->OnGameStart.raise();
  InGameController::OnGameEnd.raise();
  EXPECT_EQ(slot->m_SkillUseParticleParentTrans->parent(), &slot->object());
  EXPECT_FALSE(slot->m_SkillOnParticle->active_self());
  EXPECT_FALSE(slot->m_SkillUseParticle->object().active_self());
  // OnGameEnd is a static event shared by the whole class. The slot drops this subscription and
  // the one to OnGameExit while the end is being handled, so neither outlives the battle.
  EXPECT_EQ(InGameController::OnGameEnd.count(), 0);
  EXPECT_EQ(controller->OnGameExit.count(), 0);
  Link(1.0f, 1.0f);
  // The second link runs with the first one's subscriptions still in place; counts of 2 below
  // would mean each event is handled twice.
  Link(1.0f, 1.0f);
  EXPECT_EQ(InGameController::OnGameEnd.count(), 1);
  EXPECT_EQ(controller->OnGameExit.count(), 1);
  EXPECT_EQ(controller->OnGameStart.count(), 1);
  EXPECT_EQ(unit->OnSlotSkillStart.count(), 1);
  slot->SetActiveSkillEnableParticle(true);
  // Leaving the battle hides the glow just as its end does.
  controller->OnGameExit.raise();
  EXPECT_FALSE(slot->m_SkillOnParticle->active_self());
}

TEST_F(UnitStatusBarTest, SlotWithoutAUnitStaysUninitialized) {
  // Without a unit, Init leaves the slot uninitialized, and the same slot can still be linked
  // properly afterwards.
  slot->Init(nullptr, true, 25, 3, 1.0f, 2.0f);
  EXPECT_FALSE(slot->IsInitialized);
  Link(1.0f, 2.0f);
  EXPECT_TRUE(slot->IsInitialized);
  EXPECT_EQ(slot->m_LinkCharacter.get(), unit);
  EXPECT_EQ(slot->m_ParentTransform.get(), slotParent);
  EXPECT_FLOAT_EQ(slotBar->HealthRatio, 0.5f);
}

// Both unit templates carry a bar on their "StatusBar" child once the screens installed it, and
// the unit finds it there; the unit's world-UI fields name the template's children.
TEST_F(UnitStatusBarTest, UnitTemplatesCarryTheirBar) {
  // Installed before the templates are registered, so that the builders looked up below include
  // the bar.
  UnitStatusBar::InstallOnUnitTemplates();
  UnitTemplates::Register();
  for (std::string_view name :
       {UnitTemplates::UNIT_BUILDER, UnitTemplates::UNIT_BOSS_BIG_BUILDER}) {
    const engine::TemplateBuilder* builder = engine::TemplateRegistry::find(name);
    // ASSERT, not EXPECT, because the pointer is dereferenced next.
    ASSERT_NE(builder, nullptr) << name;
    engine::SceneObject* root =
        engine::instantiate_named(*builder, std::string(name), nullptr, engine::Placement::World);
    auto* u = root->get_component<CharacterBase>();
    ASSERT_NE(u, nullptr) << name;
    ASSERT_NE(u->m_WorldUICanvas.get(), nullptr) << name;
    EXPECT_EQ(u->m_WorldUICanvas->name(), "WorldUI");
    ASSERT_NE(u->m_DamageMarkerTrans.get(), nullptr) << name;
    EXPECT_EQ(u->m_DamageMarkerTrans->name(), "DamageMarker");
    ASSERT_NE(u->m_UnitBuffSpace.get(), nullptr) << name;
    EXPECT_EQ(u->m_UnitBuffSpace->name(), "BuffSpace");
    ASSERT_NE(u->m_goMyUnitMarker.get(), nullptr) << name;
    EXPECT_EQ(u->m_goMyUnitMarker->name(), "MyUnitMarker");
    // The unit looks up its bar during StartInit, so m_StatusWorldUI is read only after this call.
    u->StartInit();
    auto* found = dynamic_cast<UnitStatusBar*>(u->m_StatusWorldUI.get());
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->object().name(), "StatusBar");
    // In the templates the bar's shown part is its own object, unlike the separate child used by
    // the fixture.
    EXPECT_EQ(found->m_Parent.get(), &found->object());
    EXPECT_EQ(found->object().parent(), u->m_WorldUICanvas.get());
  }
  // The hook is static and would otherwise carry over into later tests.
  UnitTemplates::AddStatusBar = nullptr;
}

}  // namespace
