/*
 * Checks the status bar of a unit and the slot linked to it: the ratios the bar works out, what it
 * passes on to the slot, and what showing or hiding it changes. Most tests build the bar and slot
 * by hand and link them through Init. The last one takes the bar from the unit templates and lets
 * the unit find it.
 */
#include "battle/presentation/UnitStatusBar.h"

#include <gtest/gtest.h>

#include "battle/InGameController.h"
#include "battle/UnitTemplates.h"
#include "battle/character/CharacterBase.h"
#include "engine/assets/templates.h"
#include "support/SingletonWorld.h"

namespace {

class UnitStatusBarTest : public testsupport::SingletonWorld {
 protected:
  void SetUp() override {
    SingletonWorld::SetUp();
    engine::SceneObject* root = world().create_object("StatusBar");
    bar = root->add_component<UnitStatusBar>();
    parent = world().create_object("Gauges", root);
    // The gauges sit on a child, so hiding them can be told from deactivating the bar's own
    // object.
    bar->m_Parent = parent;
    slot = world().create_object("Slot")->add_component<UnitBattleStatusSlot>();
    unit = world().create_object("Unit")->add_component<CharacterBase>();
  }
  UnitStatusBar* bar = nullptr;
  engine::SceneObject* parent = nullptr;
  UnitBattleStatusSlot* slot = nullptr;
  CharacterBase* unit = nullptr;
};

TEST_F(UnitStatusBarTest, InitSetsRatiosSlidersAndTheLinkedSlot) {
  // Each state starts opposite to what Init must leave: grey on, the MP slider off and the slot
  // inactive.
  bar->EnableGray(true);
  bar->SetEnableMPSlider(false);
  slot->object().set_active(false);
  bar->Init(true, 50.0f, 200.0f, 3.0f, 12.0f, slot);
  EXPECT_TRUE(bar->m_Enemy);
  // 50 / 200 and 3 / 12 both give 0.25; the trail starts level with the health, so a fresh bar
  // shows no recent loss.
  EXPECT_EQ(bar->HealthRatio, 0.25f);
  EXPECT_EQ(bar->HealthDecreaseRatio, 0.25f);
  EXPECT_EQ(bar->SteminaRatio, 0.25f);
  EXPECT_FALSE(bar->IsShieldShown);
  EXPECT_TRUE(bar->IsMPSliderEnabled);
  EXPECT_FALSE(bar->IsGray);
  EXPECT_TRUE(slot->object().active_self());
  bar->Init(false, 1.0f, 0.0f, 0.0f, 0.0f, nullptr);  // no maximum: empty bars, slot unlinked
  EXPECT_EQ(bar->HealthRatio, 0.0f);
  EXPECT_FALSE(bar->m_UnitStatusSlot.present());
}

TEST_F(UnitStatusBarTest, HealthTrailShieldAndStamina) {
  bar->Init(false, 100.0f, 100.0f, 0.0f, 10.0f, slot);
  struct Step {
    const char* name;
    float health;
    float ratio, trail;
    bool gray;
  };
  // The steps share one bar, so their order matters. The trail stays at 1.0 throughout, and health
  // 0 does not become ratio 0: the bar keeps 0.9 and turns grey, while the slot still gets the raw
  // health.
  const Step steps[] = {
      {"a loss leaves the trail behind", 40.0f, 0.4f, 1.0f, false},
      {"a heal pulls it along", 90.0f, 0.9f, 1.0f, false},
      {"death greys and keeps the ratio", 0.0f, 0.9f, 1.0f, true},
  };
  for (const Step& s : steps) {
    bar->SetHealthBar(s.health, 100.0f);
    EXPECT_FLOAT_EQ(bar->HealthRatio, s.ratio) << s.name;
    EXPECT_FLOAT_EQ(bar->HealthDecreaseRatio, s.trail) << s.name;
    EXPECT_EQ(bar->IsGray, s.gray) << s.name;
    EXPECT_EQ(slot->IsGray, s.gray) << s.name;
    EXPECT_EQ(slot->m_fHealth, s.health) << s.name;
  }
  // Brings the trail from 1.0 down to the present ratio at once.
  bar->SetDecreaseToCurrent();
  EXPECT_FLOAT_EQ(bar->HealthDecreaseRatio, 0.9f);
  bar->SetShieldBar(5.0f, 20.0f);
  EXPECT_TRUE(bar->IsShieldShown);
  bar->SetShieldBar(0.0f, 1.0f);
  EXPECT_FALSE(bar->IsShieldShown);
  bar->SetSteminaBar(5.0f, 10.0f);
  EXPECT_EQ(bar->SteminaRatio, 0.5f);
  bar->object().set_active(false);  // a hidden bar ignores stamina and shield reports
  // Full stamina would give 1.0, so the 0.5 from before shows that the report was dropped.
  bar->SetSteminaBar(10.0f, 10.0f);
  bar->SetShieldBar(5.0f, 10.0f);
  EXPECT_EQ(bar->SteminaRatio, 0.5f);
  EXPECT_FALSE(bar->IsShieldShown);
}

TEST_F(UnitStatusBarTest, ShownStatesAndTheSlotBar) {
  bar->Init(false, 1.0f, 1.0f, 0.0f, 0.0f, slot);
  // Switches the m_Parent object, which is why the state is read both from the bar and from that
  // object.
  bar->SetActiveStatusBar(false);
  EXPECT_FALSE(bar->IsParentActive());
  EXPECT_FALSE(parent->active_self());
  bar->SetActiveStatusBar(true);
  EXPECT_TRUE(parent->active_self());
  // Passed on to the slot that Init linked.
  bar->SetActiveStatusSlotBar(false);
  EXPECT_FALSE(slot->IsStatusSlotBarActive);
  bar->SetEnableHPSlider(false);
  EXPECT_FALSE(bar->IsHPSliderEnabled);
}

TEST_F(UnitStatusBarTest, SlotLinksItsUnitAndTouches) {
  // A null unit is refused and the slot stays uninitialized; the second call shows that the
  // refusal does not block a later one.
  slot->Init(nullptr, true, 25, 3, 1.0f, 2.0f);
  EXPECT_FALSE(slot->IsInitialized);
  slot->Init(unit, true, 25, 3, 1.0f, 2.0f);
  EXPECT_TRUE(slot->IsInitialized);
  EXPECT_EQ(slot->m_LinkCharacter.get(), unit);
  EXPECT_TRUE(slot->m_bPlayerFlag);
  EXPECT_EQ(slot->m_nGrade, 3);
  // A touch with no position, or on a slot whose skill is not usable, fires nothing.
  EXPECT_FALSE(slot->TouchSkillUI());
  // Now there is a touch index, so it is the unit's skill that holds the touch back.
  slot->SetTouchIndex(0);
  EXPECT_FALSE(slot->TouchSkillUI());
}

// Both unit templates carry a bar on their "StatusBar" child once the presentation installed
// itself, and the unit finds it there; the unit's world-UI fields name the template's children.
TEST_F(UnitStatusBarTest, UnitTemplatesCarryTheirBar) {
  // Comes before the templates are registered and built, so that the AddStatusBar hook is in place
  // for them. The hook is static and is cleared at the end.
  UnitStatusBar::InstallOnUnitTemplates();
  UnitTemplates::Register();
  for (std::string_view name : {UnitTemplates::UNIT_BUILDER, UnitTemplates::UNIT_BOSS_BIG_BUILDER}) {
    const engine::TemplateBuilder* builder = engine::TemplateRegistry::find(name);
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
    // The unit looks up its bar here; the field holds a more general type, hence the cast.
    u->StartInit();
    auto* found = dynamic_cast<UnitStatusBar*>(u->m_StatusWorldUI.get());
    ASSERT_NE(found, nullptr) << name;
    EXPECT_EQ(found->object().name(), "StatusBar");
    // In the templates m_Parent is the bar's own object, unlike the separate child in the fixture.
    EXPECT_EQ(found->m_Parent.get(), &found->object());
    EXPECT_EQ(found->object().parent(), u->m_WorldUICanvas.get());
  }
  UnitTemplates::AddStatusBar = nullptr;
}

}  // namespace
