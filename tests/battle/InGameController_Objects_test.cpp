// Battle effect objects and the per-step update: what is made with the display off, where
// particles stand, skin effects, the walks and their skip after a self-removal, removal, unique
// numbers, delayed sounds, pauses, speeds and the DPS meter.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "TemplateInGamePools.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/objects/BossDropItem.h"
#include "battle/objects/BuffIcon.h"
#include "battle/objects/DamageMarkerBase.h"
#include "battle/objects/DropCoin.h"
#include "battle/objects/EffectObjectTemplates.h"
#include "battle/skills/ProjectileBase.h"
#include "battle/skills/fx/ParticleBase.h"
#include "core/AssetBundleManager.h"
#include "core/ObjectPoolManager.h"
#include "core/ResourceManager.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/templates.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/media/particles.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DataStorage/Option_Game.h"
#include "support/BundleWorld.h"
#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"

namespace {

using Battle::CharacterFlag;
using Vec2 = engine::ui::Vec2;

// An effect that counts the battle's updates of it.
struct CountedParticle : ParticleBase {
  int32_t UpdateCount = 0;
  // The count goes up before the base step runs, so it records the call whatever the base step
  // does with the particle, and nothing of this object is touched afterwards.
  void UpdateObject() override {
    ++UpdateCount;
    ParticleBase::UpdateObject();
  }
};
// The cast is unchecked: it holds for particles whose builder adds a CountedParticle, as the
// builders in EffectObjects::SetUp do. A particle from another builder must not be passed here.
int32_t Updates(ParticleBase* p) { return static_cast<CountedParticle*>(p)->UpdateCount; }
// A shot that counts the battle's steps of it and may be given a step of the test's own.
struct CountedProjectile : ProjectileBase {
  int32_t UpdateCount = 0;
  // Empty by default, in which case a step does nothing but count.
  std::function<void(ProjectileBase&)> StepAction;
  // ProjectileBase::UpdateObject is deliberately left out of the path: a counted shot neither
  // moves nor ends by itself, so its place in the controller's list changes only through what a
  // test does.
  void UpdateObject() override {
    ++UpdateCount;
    if (StepAction) StepAction(*this);
  }
};
// Unchecked like Updates, and valid for shots built under the name "arrow", whose builder adds a
// CountedProjectile.
CountedProjectile* Counted(ProjectileBase* p) { return static_cast<CountedProjectile*>(p); }

// Runs a battle on pools that build objects from code. A spawn asks the installed pools for a
// name, the builder registered under that name fills the new object with components, and the pools
// log each request in made.asked, which the tests compare word for word. A new effect name needs a
// builder in SetUp before a test can spawn it.
class EffectObjects : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // Installed is a static pointer to a member of this fixture, so the pools it names live no
    // longer than the running test.
    InGamePools::Installed = &made;
    made.builders["arrow"] = [](engine::SceneObject& o) { o.add_component<CountedProjectile>(); };
    // Effects outlive the tests' few steps: a main system of 10 s on the first child.
    made.builders["fx"] = [](engine::SceneObject& o) {
      // The three factors differ in size and sign, so a position check shows which one landed on
      // which axis: a unit at x 0.5 puts the particle at 0.6.
      auto* p = o.add_component<CountedParticle>();
      p->xPosFactor = 0.1f;
      p->yPosFactor = 0.2f;
      p->zPosForward = -0.5f;
      engine::World::current()
          ->create_object("System", &o)
          ->add_component<engine::ParticleSystem>()
          ->duration = 10.0f;
    };
    made.builders["fx_follow"] = [](engine::SceneObject& o) {
      // This one sets no position factors and has no particle system below it. It serves the
      // checks of parenting and facing, so do not call MainParticle() on it expecting the child
      // that "fx" has.
      auto* p = o.add_component<CountedParticle>();
      p->IsFollow = true;
      p->AutoDirection = true;
    };
    // The skin variant is built exactly like the plain effect, so the two can be told apart only
    // by the name written to made.asked.
    made.builders["fx_hit_skin"] = made.builders["fx"];
    made.builders["fx_hit"] = made.builders["fx"];
    // The cut-in is a skeleton whose skin names the caster.
    made.builders[Names().SKILL_START_CUTSCENE] = [this](engine::SceneObject& o) {
      // The "fx" builder is looked up when the cut-in is built, not when this lambda is stored, so
      // "fx" has to stay registered for as long as cut-ins are spawned.
      made.builders["fx"](o);
      // The component was added as a CountedParticle by the line above and is found here through
      // its base type.
      o.get_component<ParticleBase>()->UseSkeleton = true;
      engine::World::current()
          ->create_object("Skeleton", &o)
          ->add_component<engine::anim::SkeletonView>();
    };
    made.builders[Names().TUTORIAL_BG_DEATH_STAR] = made.builders["fx"];
    // The world-UI objects come from the templates built in code.
    Battle::RegisterEffectObjectTemplates();
    for (std::string_view name :
         {Battle::Constants::DAMAGE_MARKER_NAME, Battle::Constants::BUFF_ICON_NAME,
          Battle::Constants::DROP_COIN_NAME, Battle::Constants::BOSS_DROP_ITEM_NAME}) {
      // The lookup works because the templates were registered just before. The assertion below
      // leaves SetUp on a missing name, which keeps the dereference after it from reading a null
      // builder.
      const engine::TemplateBuilder* builder = engine::TemplateRegistry::find(name);
      ASSERT_NE(builder, nullptr) << name;
      made.builders[std::string(name)] = *builder;
    }
  }
  // One default-built group shared by all tests, created on first use. The returned reference
  // stays valid, so names taken from it can be used as builder keys and in expected log lines.
  static const Battle::BattleNameGroup& Names() {
    static const Battle::BattleNameGroup defaults{};
    return defaults;
  }
  CharacterBase* Unit(bool player, Vec2 pos) {
    return PlaceUnit(player, pos, Battle::Constants::COLLIDER_NULL);
  }
  // Without an owner the shot is spawned with a null one, which is enough for tests that look only
  // at the list, the steps or the unique number.
  ProjectileBase* Arrow(CharacterBase* owner = nullptr) {
    return Controller().SpawnProjectile("arrow", owner, {0, 0, 0}, {1, 0}, 1, {});
  }

  // Its log holds lines such as "GetItem fx_hit 22" and "ReturnItem arrow 21" in the order of the
  // calls. Tests clear the log right before the action they check, because their own set-up spawns
  // write to it too.
  TemplateInGamePools made;
};

TEST_F(EffectObjects, WithTheDisplayOffOnlyWhatCanChangeTheResultIsMade) {
  struct Kind {
    const char* name;
    // Tells whether this call made something. Where the spawn's own result is not used, the lambda
    // compares list sizes or looks at the handle the controller keeps.
    std::function<bool(InGameController&, CharacterBase*)> spawn;
    bool madeWithDisplayOff;
  };
  const Kind kinds[] = {
      {"projectile",
       [](InGameController& c, CharacterBase* u) {
         return c.SpawnProjectile("arrow", u, {}, {}, 1, {}) != nullptr;
       },
       true},
      {"drop coins",
       [](InGameController& c, CharacterBase*) {
         // The size is taken first because coins from the earlier pass are still in the list; only
         // growth by the two coins asked for counts.
         const size_t before = c.DropCoins.size();
         c.SpawnDropCoin({0, 0, 0}, 2);
         return c.DropCoins.size() == before + 2;
       },
       true},
      {"particle at a position",
       [](InGameController& c, CharacterBase* u) {
         return c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, true, false) != nullptr;
       },
       true},
      {"particle at a position skipped when off",
       [](InGameController& c, CharacterBase* u) {
         // The same call as the kind above except for the last flag, which is what lets the
         // display setting suppress a particle at a position.
         return c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, true, true) != nullptr;
       },
       false},
      {"particle on a unit",
       [](InGameController& c, CharacterBase* u) {
         return c.SpawnParticleToUnit("fx", u, u, u, {}, nullptr, false, true) != nullptr;
       },
       false},
      {"particle at a transform",
       [](InGameController& c, CharacterBase* u) {
         return c.SpawnParticleToTransform("fx", u, u, &u->transform(), {}, false, true) != nullptr;
       },
       false},
      {"particle at the centre",
       [](InGameController& c, CharacterBase* u) {
         return c.SpawnParticleToCenter("fx", u, u, {}, nullptr, false, false) != nullptr;
       },
       false},
      {"damage marker",
       [](InGameController& c, CharacterBase* u) {
         return c.SpawnDamageMarker(&u->transform(), 1, 10, false, false) != nullptr;
       },
       false},
      {"buff icon",
       [](InGameController& c, CharacterBase*) { return c.SpawnBuffIcon("icon", 7) != nullptr; },
       false},
      {"boss box",
       [](InGameController& c, CharacterBase*) {
         const size_t before = c.BossDropItems.size();
         c.SpawnBossDropItem({0, 0, 0}, 1);
         return c.BossDropItems.size() == before + 1;
       },
       false},
      {"skill cut-in",
       [](InGameController& c, CharacterBase* u) {
         c.SpawnCutScene(u);
         // The handle is the only evidence of a cut-in here, which is why the loop below clears it
         // before each spawn.
         return c.m_SkillCutsceneParticle.present();
       },
       false},
  };
  // The pass with the display on comes first and expects every kind to be made. A refusal in the
  // second pass can then be put down to the display and not to a missing builder.
  for (bool off : {false, true}) {
    services.allCameraDisabled = off;
    for (const Kind& k : kinds) {
      // Without this, the cut-in left from the first pass would still be present in the second,
      // and the kind would look made with the display off.
      Controller().m_SkillCutsceneParticle = nullptr;
      CharacterBase* u = Unit(true, {0, 0});
      // With the display on the expected value is true for each kind. With it off it equals
      // madeWithDisplayOff: true for the projectile, false for the buff icon.
      EXPECT_EQ(k.spawn(Controller(), u), !off || k.madeWithDisplayOff)
          << k.name << (off ? " (display off)" : "");
    }
  }
}

TEST_F(EffectObjects, ParticlesStandAtTheirSpawnPointPlusTheirOwnFactors) {
  CharacterBase* unit = Unit(true, {0.5f, 1.0f});
  // On a unit: its bone (the centre here), the offset's x and y, depth from the height.
  ParticleBase* onUnit = Controller().SpawnParticleToUnit("fx", unit, unit, unit,
                                                          {0.0f, 0.0f, 5.0f}, nullptr, false, true);
  ASSERT_NE(onUnit, nullptr);
  engine::Vec3 p = onUnit->transform().position();
  EXPECT_FLOAT_EQ(p.x, 0.6f);
  EXPECT_FLOAT_EQ(p.y, 1.2f);
  // The offset's z of 5 leaves no trace: the depth agrees with the final height plus the
  // particle's own z factor, 1.2 - 0.5 = 0.7.
  EXPECT_FLOAT_EQ(p.z, 0.7f);
  EXPECT_EQ(onUnit->object().parent(), nullptr);
  EXPECT_EQ(onUnit->Character, unit);
  // At a transform: everything adds, z too.
  unit->transform().set_position({1.0f, 2.0f, 3.0f});
  ParticleBase* atTransform = Controller().SpawnParticleToTransform(
      "fx", unit, unit, &unit->transform(), {1.0f, 1.0f, 1.0f}, false, false);
  p = atTransform->transform().position();
  // The sums are 1 + 1 + 0.1 = 2.1, 2 + 1 + 0.2 = 3.2 and 3 + 1 - 0.5 = 3.5, from the unit's new
  // position, the offset and the factors.
  EXPECT_FLOAT_EQ(p.x, 2.1f);
  EXPECT_FLOAT_EQ(p.y, 3.2f);
  EXPECT_FLOAT_EQ(p.z, 3.5f);
  // At a position in the animation sync tool: depth 120.
  Controller().IsSyncTool = true;
  p = Controller()
          .SpawnParticleToPosition("fx", unit, unit, {1.0f, 1.0f, 9.0f}, nullptr, false, false,
                                   false)
          ->transform()
          .position();
  // Neither the 9 asked for nor the factor of -0.5 shows in the result; the tool's depth replaces
  // both.
  EXPECT_FLOAT_EQ(p.z, 120.0f);
  Controller().IsSyncTool = false;
  // A following particle follows the unit and faces as the unit does.
  unit->m_fAnimScaleX = -1.0f;
  ParticleBase* follow =
      Controller().SpawnParticleToUnit("fx_follow", unit, unit, unit, {}, nullptr, true, true);
  EXPECT_EQ(follow->object().parent(), &unit->object());
  EXPECT_EQ(follow->transform().local_euler_angles().y, 0.0f);  // RIGHT: the origin rotation
  EXPECT_TRUE(follow->IsLoop());
  // The sign of the scale carries the facing: -1 gave a turn of 0 degrees above, and +1 gives 180.
  unit->m_fAnimScaleX = 1.0f;
  ParticleBase* facingLeft =
      Controller().SpawnParticleToUnit("fx_follow", unit, unit, unit, {}, nullptr, true, false);
  EXPECT_EQ(facingLeft->transform().local_euler_angles().y, 180.0f);
  // The lists by the fixed-step flag.
  EXPECT_EQ(Controller().Particles_Sync.size(), 2u);
  // The fixed-step list holds onUnit and follow. The frame list holds the particle at the
  // transform, the one made in the sync tool mode and facingLeft. The last flag of the unit and
  // transform spawns, and the one before the last of the position spawn, makes this choice.
  EXPECT_EQ(Controller().Particles.size(), 3u);
  // A projectile starts one unit deeper than asked.
  ProjectileBase* arrow =
      Controller().SpawnProjectile("arrow", unit, {1.0f, 2.0f, 3.0f}, {4.0f, 5.0f}, 3, {11, 12});
  EXPECT_FLOAT_EQ(arrow->transform().position().z, 4.0f);
  EXPECT_EQ(arrow->m_SkillFXTrigger.SkillLV, 3);
}

TEST_F(EffectObjects, SkinnedUnitsUseTheirSkinsEffects) {
  auto group = registrytest::MakeMinimalGroup();
  auto row = registrytest::AddRow(group->VoiceTable);
  // The row is matched by the skin's number and the effect's usual name: 2025 with "fx_hit" leads
  // to "fx_hit_skin".
  row->UnitID = 2025;
  row->Key = "fx_hit";
  row->Valuse = "fx_hit_skin";
  ASSERT_TRUE(TableManager::Init(group).ok());
  CharacterBase* skinned = Unit(true, {0, 0});
  skinned->UseSkin = true;
  skinned->SkinID = 2025;
  // Carries the same SkinID but leaves UseSkin off, so it proves that the number alone does not
  // switch the effects.
  CharacterBase* plain = Unit(true, {0, 0});
  plain->SkinID = 2025;
  made.asked.clear();
  Controller().SpawnParticleToPosition("fx_hit", skinned, skinned, {}, nullptr, false, false,
                                       false);
  // The caster is skinned and the unit is not, and the plain name is expected: for particles the
  // unit in the third argument decides, not the caster.
  Controller().SpawnParticleToPosition("fx_hit", skinned, plain, {}, nullptr, false, false, false);
  Controller().SpawnProjectile("fx_hit", skinned, {}, {}, 1,
                               {});  // the owner's skin for projectiles
  EXPECT_EQ(made.asked, (std::vector<std::string>{"GetItem fx_hit_skin 22", "GetItem fx_hit 22",
                                                  "GetItem fx_hit_skin 21"}));
}

TEST_F(EffectObjects, AnObjectRemovedInItsOwnStepMakesTheNextOneMissTheWalk) {
  InGameController& c = Controller();
  CountedProjectile* a = Counted(Arrow());
  CountedProjectile* b = Counted(Arrow());
  CountedProjectile* d = Counted(Arrow());
  a->StepAction = [&c](ProjectileBase& self) { c.RemoveProjectile(&self); };
  // The list is a, b, d. At index 0 a removes itself, b slides to 0 and d to 1, and the walk goes
  // on at index 1 with d. Code that removes objects in their own step must accept that the
  // neighbour loses one step.
  c.UpdateProjectiles();
  EXPECT_EQ(a->UpdateCount, 1);
  EXPECT_EQ(b->UpdateCount, 0);  // moved into a's index while the walk went on
  EXPECT_EQ(d->UpdateCount, 1);
  // The list is now b, d, so both are stepped and b has missed just the one step. The count of a
  // is still read after its removal, which relies on the pool keeping returned objects alive.
  c.UpdateProjectiles();
  EXPECT_EQ(a->UpdateCount, 1);
  EXPECT_EQ(b->UpdateCount, 1);
  EXPECT_EQ(d->UpdateCount, 2);
  // An object added during the walk is stepped in it.
  CountedProjectile* late = nullptr;
  b->StepAction = [&](ProjectileBase&) {
    if (late == nullptr) late = Counted(Arrow());
    b->StepAction = nullptr;
  };
  // The list grows from b, d to b, d, late while b is stepped at index 0. The walk has to compare
  // its index with the current size, not with one taken at the start, to reach late at index 2.
  c.UpdateProjectiles();
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->UpdateCount, 1);
}

TEST_F(EffectObjects, TheStepWalksUnitsProjectilesAndSyncParticlesButNotFrameParticles) {
  InGameController& c = Controller();
  CharacterBase* u = Unit(true, {0, 0});
  CountedProjectile* arrow = Counted(Arrow(u));
  // This spawn and the next differ only in the fixed-step flag, so any difference in their counts
  // comes from the list each was put in.
  ParticleBase* sync = c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, true, false);
  ParticleBase* frame = c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, false, false);
  c.HandleUpdateSyncObject();
  EXPECT_EQ(arrow->UpdateCount, 1);
  EXPECT_EQ(Updates(sync), 1);
  EXPECT_EQ(Updates(frame), 0);
  // The frame particle is stepped by this call and not by the fixed step, so both must be run for
  // all effects to advance.
  c.HandleUpdateObject();
  EXPECT_EQ(Updates(frame), 1);
  c.HandleUpdateSyncObjectGameEnd();  // units only
  EXPECT_EQ(arrow->UpdateCount, 1);
  EXPECT_EQ(Updates(sync), 1);
}

TEST_F(EffectObjects, RemovalGivesObjectsBackToTheirPoolAndForgetsThem) {
  InGameController& c = Controller();
  CharacterBase* u = Unit(true, {0, 0});
  ParticleBase* fx = c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, true, false);
  ProjectileBase* arrow = Arrow(u);
  DamageMarkerBase* marker = c.SpawnDamageMarker(&u->transform(), 1.0f, 12.0f, true, false);
  BuffIconBase* icon = c.SpawnBuffIcon("icon_stun", 12);
  c.SpawnDropCoin({1, 1, 0}, 1);
  c.SpawnBossDropItem({2, 2, 0}, 3);
  ASSERT_TRUE(fx && arrow && marker && icon);
  EXPECT_FLOAT_EQ(marker->Damage, 12.0f);
  EXPECT_TRUE(marker->IsCritical);
  EXPECT_EQ(icon->BuffID, 12);
  EXPECT_EQ(c.BossDropItems[0]->RewardStep, 3);
  EXPECT_EQ(c.BossDropItems[0]->CurrentItemState, BossDropItemBase::ItemState::DROP);
  // The spawns above have logged their own requests; from here on only returns are recorded.
  made.asked.clear();
  c.RemoveParticle(fx);
  c.RemoveProjectile(arrow);
  c.RemoveDamageMarker(marker);
  c.RemoveBuffIcon(icon);
  c.RemoveDropCoin(c.DropCoins[0].get());
  c.RemoveBossDropItem(c.BossDropItems[0].get());
  // A null particle is accepted and ignored: the expected log below has six returns for the six
  // objects and nothing for this call.
  c.RemoveParticle(nullptr);
  EXPECT_EQ(made.asked,
            (std::vector<std::string>{"ReturnItem fx 22", "ReturnItem arrow 21",
                                      "ReturnItem DamageMarker 24", "ReturnItem BuffIcon 24",
                                      "ReturnItem DropCoin 24", "ReturnItem BossDropItem 24"}));
  EXPECT_TRUE(c.Particles_Sync.empty() && c.Projectiles.empty() && c.DamageMarkers.empty() &&
              c.DropCoins.empty() && c.BossDropItems.empty());
}

TEST_F(EffectObjects, DamageNumbersFollowThePlayersOptions) {
  InGameController& c = Controller();
  CharacterBase* u = Unit(true, {0, 0});
  DataStorage::Option_Game::SaveCombatTextView(false);
  // The option alone is enough to refuse the marker. It is turned on again before the guild war
  // checks so that EnableDamageFont is the only thing left that can refuse one.
  EXPECT_EQ(c.SpawnDamageMarker(&u->transform(), 1, 1, false, false), nullptr);
  DataStorage::Option_Game::SaveCombatTextView(true);
  Stage().CurrentGameMode = Battle::GameModeType::GUILD_WAR;
  c.EnableDamageFont = false;
  EXPECT_EQ(c.SpawnDamageMarker(&u->transform(), 1, 1, false, false), nullptr);
  c.EnableDamageFont = true;
  EXPECT_NE(c.SpawnDamageMarker(&u->transform(), 1, 1, false, false), nullptr);
}

TEST_F(EffectObjects, CutInsAndTheTutorialBackground) {
  InGameController& c = Controller();
  CharacterBase* u = Unit(true, {0, 0});
  // These strings are used directly as skeleton skin names: "25" while UseSkin is off, "2025" once
  // it is on.
  u->UnitID_StringNumber = "25";
  u->SkinID_StringNumber = "2025";
  c.SpawnCutScene(u);
  ParticleBase* first = c.m_SkillCutsceneParticle.get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->SkeletalAnimation()->initial_skin, "25");
  u->UseSkin = true;
  made.asked.clear();
  c.SpawnCutScene(u);  // the previous cut-in goes first
  EXPECT_EQ(made.asked.front(), "ReturnItem " + Names().SKILL_START_CUTSCENE + " 22");
  EXPECT_EQ(c.m_SkillCutsceneParticle->SkeletalAnimation()->initial_skin, "2025");
  // Still one particle after two spawns, since the second call removed the first cut-in from the
  // list as well as returning it.
  EXPECT_EQ(c.Particles_Sync.size(), 1u);
  // A cut-in the battle's end gave back with every effect is not given back again.
  c.RemoveEffectObjectsAll();
  made.asked.clear();
  c.SpawnCutScene(u);
  // The first entry is a request and not a return, so the controller noticed that its handle no
  // longer stood for a live cut-in. Returning it again would give the pool the same object twice.
  EXPECT_EQ(made.asked.front(), "GetItem " + Names().SKILL_START_CUTSCENE + " 22");

  made.asked.clear();
  // Outside the TUTORIAL state the call asks the pools for nothing. The state set below is the
  // only change before the second call.
  c.HandleSpawnBackgroundParticles();
  EXPECT_TRUE(made.asked.empty());
  Stage().CurrentBattleState = Battle::BattleStateType::TUTORIAL;
  c.HandleSpawnBackgroundParticles();
  EXPECT_EQ(made.asked,
            (std::vector<std::string>{"GetItem " + Names().TUTORIAL_BG_DEATH_STAR + " 100"}));
  // RemoveEffectObjectsAll emptied this list earlier, and cut-ins go to the fixed-step list, so
  // the single entry is the background.
  ASSERT_EQ(c.Particles.size(), 1u);
  EXPECT_TRUE(c.Particles[0]->IsLoop());
  Stage().CurrentBattleState = Battle::BattleStateType::NONE;
}

TEST_F(EffectObjects, UniqueNumbersCountUpSkipZeroAndWrapFromTheLargest) {
  // The counter is static and keeps its value from one test to the next, so each case sets its own
  // start.
  InGameController::m_nUniqueNumberCount = 0;
  EXPECT_EQ(InGameController::GetUniqueNumber(), 1);
  EXPECT_EQ(InGameController::GetUniqueNumber(), 2);
  // 0 stands for "no number yet".
  InGameController::m_nUniqueNumberCount = -2;
  EXPECT_EQ(InGameController::GetUniqueNumber(), -1);
  EXPECT_EQ(InGameController::GetUniqueNumber(), 1);
  InGameController::m_nUniqueNumberCount = std::numeric_limits<int64_t>::max();
  // Past the largest value the count goes on at min + 1, not at min. The wrap has to be made
  // explicitly, because overflow of a signed integer is undefined in C++.
  EXPECT_EQ(InGameController::GetUniqueNumber(), std::numeric_limits<int64_t>::min() + 1);
  ProjectileBase* arrow = Arrow();
  // A spawned projectile draws from the same counter and takes exactly one number.
  EXPECT_EQ(arrow->UniqueNumber, std::numeric_limits<int64_t>::min() + 2);
}

TEST_F(EffectObjects, DelayedSoundsPlayWhenTheirTimeRunsOutAndLeaveTheList) {
  InGameController& c = Controller();
  const float step = InGameController::DeltaTimeReal();
  // The two lists are parallel: entry i of one belongs to entry i of the other. Whatever adds or
  // removes a delay must do the same to both at the same index.
  auto add = [&](float delay, AssetBundleType type, const char* name) {
    c.m_lisSoundPlayDelay.push_back(delay);
    c.m_lisSoundPlayDelayInfo.emplace_back(type, name, false);
  };
  add(step, AssetBundleType::Voice_UnitSkill, "voice_a");
  // Placed between sounds that fall due, so the removals happen on both sides of an entry that
  // stays.
  add(3 * step, AssetBundleType::Sfx_Unit, "later");
  add(step * 0.5f, AssetBundleType::Sfx_Unit, "sfx_b");
  add(step, AssetBundleType::Voice_Tutorial, "voice_c");
  services.asked.clear();
  // One step is taken off each delay. The delays of one step reach 0 and play, the half step goes
  // below 0 and plays, and 3 steps become 2. Unlike the projectile walk, this one may not skip the
  // entry after a removed one: voice_c follows sfx_b directly and still plays.
  c.UpdateSoundDelay();
  EXPECT_EQ(services.asked,
            (std::vector<std::string>{
                "PlaySound 29 3 voice_a once 1.000000",
                "PlaySound " + std::to_string(engine::to_underlying(AssetBundleType::Sfx_Unit)) +
                    " 2 sfx_b once 1.000000",
                "PlaySound 28 3 voice_c once 1.000000"}));
  ASSERT_EQ(c.m_lisSoundPlayDelay.size(), 1u);
  EXPECT_EQ(c.m_lisSoundPlayDelayInfo[0].sSoundName, "later");
  EXPECT_FLOAT_EQ(c.m_lisSoundPlayDelay[0], 2 * step);
}

TEST_F(EffectObjects, ASkillPauseSparesTheCastersOwnUnitsAndEffects) {
  InGameController& c = Controller();
  CharacterBase* caster = Unit(true, {0, 0});
  CharacterBase* other = Unit(false, {1, 0});
  ParticleBase* own =
      c.SpawnParticleToPosition("fx", caster, caster, {}, nullptr, false, true, false);
  // Stands on the other side's unit but names the caster in the sixth argument, and that is enough
  // for the pause to spare it.
  ParticleBase* onDeath =
      c.SpawnParticleToPosition("fx", other, other, {}, caster, false, true, false);
  ParticleBase* foreign =
      c.SpawnParticleToPosition("fx", other, other, {}, nullptr, false, true, false);
  ParticleBase* frame =
      c.SpawnParticleToPosition("fx", other, other, {}, nullptr, false, false, false);
  c.HandlePauseObjects(caster, true);
  EXPECT_FALSE(caster->FlagEquals(CharacterFlag::PAUSED));
  EXPECT_TRUE(other->FlagEquals(CharacterFlag::PAUSED));
  EXPECT_FALSE(own->IsPaused());
  EXPECT_FALSE(onDeath->IsPaused());
  EXPECT_TRUE(foreign->IsPaused());
  EXPECT_FALSE(frame->IsPaused());  // frame particles are not the battle's to pause
  // The pause reaches the engine's particle system too, not just the flag on the ParticleBase.
  EXPECT_TRUE(foreign->MainParticle()->is_paused());
  c.HandlePauseObjects(caster, false);
  EXPECT_FALSE(other->FlagEquals(CharacterFlag::PAUSED));
  EXPECT_FALSE(foreign->IsPaused());
  // The caster's own effects alone.
  c.SetPasueParticlesWithCaster(caster, true);
  EXPECT_TRUE(own->IsPaused());
  EXPECT_FALSE(foreign->IsPaused());
  // The pause popup's pause is its own.
  c.HandlePauseParticles_ForPausePopup(true);
  // The popup acts on the particle system. Since own is still paused through its caster at this
  // point, the popup's release must leave that pause standing, which the last check shows.
  EXPECT_TRUE(foreign->MainParticle()->is_paused());
  c.HandlePauseParticles_ForPausePopup(false);
  EXPECT_FALSE(foreign->MainParticle()->is_paused());
  EXPECT_TRUE(own->IsPaused());
}

TEST_F(EffectObjects, FixedStepParticlesPlayAtTheBattleSpeed) {
  InGameController& c = Controller();
  CharacterBase* u = Unit(true, {0, 0});
  // Set before the spawns because a particle takes the battle speed of that moment; the change to
  // 1.4 after them separates the particles that follow the speed from those that keep it.
  InGameController::GameSpeedPerFrame_Origin = 0.8f;
  ParticleBase* sync = c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, true, false);
  ParticleBase* frame = c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, false, false);
  InGameController::GameSpeedPerFrame_Origin = 1.4f;
  c.HandleSetGameSpeedObject();
  EXPECT_FLOAT_EQ(sync->Speed(), 1.4f);
  EXPECT_FLOAT_EQ(sync->MainParticle()->simulation_speed, 1.75f);  // 1.4 / 0.8
  EXPECT_FLOAT_EQ(frame->Speed(), 0.8f);  // the battle speed it was spawned at
  c.SetAllParticlesSpeedMult(0.5f);
  // The multiplier applies on top of the battle speed: 1.4 x 0.5 = 0.7.
  EXPECT_FLOAT_EQ(sync->Speed(), 0.7f);
  c.m_CameraPosOrigin = {1, 2, -10};
  c.SetCameraPositionToOrigin();
  EXPECT_FLOAT_EQ(services.cameraPosition.y, 2.0f);
}

TEST_F(EffectObjects, DpsMeter) {
  InGameController& c = Controller();
  c.InitDPS();
  // With no damage recorded the sum reads 1 and not 0. The extra 1 is gone once there is damage,
  // as the 175 below shows.
  EXPECT_FLOAT_EQ(c.DPS_TotalDamage_Skills(), 1.0f);
  struct Hit {
    int32_t slot;
    int64_t damage;
  };
  // Slot 1 comes twice, with 0 and with 5, to show that hits add up per slot. All hits make 100 +
  // 0 + 50 + 300 + 20 + 5 = 475, and the four slots in range make 100 + 5 + 50 + 20 = 175.
  for (const Hit h : {Hit{0, 100}, Hit{1, 0}, Hit{2, 50}, Hit{7, 300}, Hit{4, 20}, Hit{1, 5}}) {
    c.DPS_AddDamage(static_cast<Battle::SkillSlotType>(h.slot), h.damage);
  }
  EXPECT_EQ(c.DPS_MaxDamage, 300);
  EXPECT_EQ(c.DPS_TotalDamage, 475);
  EXPECT_EQ(c.DPS_TotalDamage_ATK, 100);
  EXPECT_EQ(c.DPS_TotalDamage_ULT, 5);
  EXPECT_EQ(c.DPS_TotalDamage_SP01, 50);
  EXPECT_EQ(c.DPS_TotalDamage_SP03, 20);
  EXPECT_FLOAT_EQ(c.DPS_TotalDamage_Skills(),
                  175.0f);  // the slot outside 0..4 counts in the totals only
  // The HUD refreshes once per whole second of battle time.
  services.asked.clear();
  int refreshes = 0;
  for (int k = 0; k < 200; ++k) c.DPS_HandleAddTime();
  // Only exact matches are counted, so other service calls logged during the steps do not disturb
  // the result.
  for (const std::string& a : services.asked) refreshes += a == "RefreshUI_DPS";
  EXPECT_EQ(refreshes, 4);  // 200 steps are 4.15 s: past 1, 2, 3 and 4 s
  EXPECT_EQ(c.DPS_RecentSecond, 4);
}

TEST_F(EffectObjects, ClearingTheFieldRemovesEveryEffectFromTheLastAndAUnitsOwnParticles) {
  InGameController& c = Controller();
  CharacterBase* u = Unit(true, {0, 0});
  Arrow(u);
  c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, false, false);
  c.SpawnParticleToPosition("fx_hit", u, u, {}, nullptr, false, false, false);
  c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, true, false);
  c.SpawnDamageMarker(&u->transform(), 1, 1, false, false);
  c.SpawnDropCoin({0, 0, 0}, 1);
  made.asked.clear();
  c.RemoveEffectObjectsAll();
  // The kinds go in a fixed order: projectiles, frame particles, fixed-step particles, markers,
  // coins. Within the frame particles fx_hit, spawned second, is returned first. Going backwards
  // keeps the remaining indices valid while entries are removed.
  EXPECT_EQ(made.asked,
            (std::vector<std::string>{"ReturnItem arrow 21", "ReturnItem fx_hit 22",
                                      "ReturnItem fx 22", "ReturnItem fx 22",
                                      "ReturnItem DamageMarker 24", "ReturnItem DropCoin 24"}));
  EXPECT_TRUE(c.Projectiles.empty() && c.Particles.empty() && c.Particles_Sync.empty() &&
              c.DamageMarkers.empty() && c.DropCoins.empty());
  // The particles below a unit's object go with it; others stay.
  ParticleBase* under = c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, true, false);
  // A particle spawned at a position has no parent of its own, so the test attaches it by hand.
  under->object().set_parent(&u->object(), true);
  ParticleBase* elsewhere = c.SpawnParticleToPosition("fx", u, u, {}, nullptr, false, true, false);
  // Both particles were spawned for the same unit, so what decides is the place in the object tree
  // and not the unit a particle belongs to.
  c.RemoveParticlesUnder(u->object());
  EXPECT_EQ(c.Particles_Sync.size(), 1u);
  EXPECT_EQ(c.Particles_Sync[0].get(), elsewhere);
}

TEST_F(EffectObjects, InPlaySimulatedObjectsStepOncePerFixedStepAndFrameParticlesOncePerFrame) {
  DataStorage::DATA_BATTLE::SetFast(2);  // the 1.0 tier: a frame of 0.05 s runs three steps
  Controller().Init(false, false, 1);
  SetFrameTime(0.05);
  CharacterBase* u = Unit(true, {0, 0});
  Controller().Units_All_Current.clear();  // no unit state machine in this test
  CountedProjectile* arrow = Counted(Arrow(u));
  ParticleBase* sync =
      Controller().SpawnParticleToPosition("fx", u, u, {}, nullptr, false, true, false);
  ParticleBase* frame =
      Controller().SpawnParticleToPosition("fx", u, u, {}, nullptr, false, false, false);
  // A single world frame drives everything here; the test calls none of the controller's update
  // methods itself.
  world().tick();
  EXPECT_EQ(arrow->UpdateCount, 3);
  EXPECT_EQ(Updates(sync), 3);
  EXPECT_EQ(Updates(frame), 1);
}

// Through the client's pools: the world-UI bundle names the templates built in code.
class EffectObjectsFromBundles : public battletest::BattleFixtureOn<testsupport::BundleWorld> {
 protected:
  void SetUp() override {
    BattleFixtureOn::SetUp();
    InGamePools::Installed = clientPools_;
    Battle::RegisterEffectObjectTemplates();
    std::vector<engine::BundleFile> files;
    for (std::string_view name :
         {Battle::Constants::DAMAGE_MARKER_NAME, Battle::Constants::BUFF_ICON_NAME,
          Battle::Constants::DROP_COIN_NAME, Battle::Constants::BOSS_DROP_ITEM_NAME}) {
      // Each file carries the template's name twice, so a request by object name leads through the
      // bundle to the builder registered in code.
      files.push_back({std::string(name), "template", "prefab", std::string(name)});
    }
    ShipBundle(AssetBundleManager::GetBundleName(AssetBundleType::Prefab_WorldUI, {"prefab"}),
               files);
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    // The pools take their contents from the bundle types listed here, so the bundle has to be
    // shipped and the list set before Init runs.
    pools->assetBundleTypeList = {AssetBundleType::Prefab_WorldUI};
    pools->Init();
  }
  void TearDown() override {
    // PoolRoot is static and outlasts the fixture. Clearing it keeps the next test from finding a
    // root that belonged to this one.
    ResourceManager::PoolRoot = nullptr;
    BattleFixtureOn::TearDown();
  }
};

TEST_F(EffectObjectsFromBundles, WorldUiObjectsComeFromThePoolAndGoBackForReuse) {
  InGameController& c = Controller();
  engine::World& w = world();
  auto* unit = w.create_object("unit")->add_component<CharacterBase>();
  DamageMarkerBase* marker = c.SpawnDamageMarker(&unit->transform(), 1.0f, 5.0f, false, true);
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->object().name(), "DamageMarker");
  EXPECT_TRUE(marker->IsDelayed);
  c.RemoveDamageMarker(marker);
  EXPECT_EQ(c.SpawnDamageMarker(&unit->transform(), 1.0f, 6.0f, false, false), marker);  // reused
  // One initialisation for each of the two spawns. The counter survives the return to the pool, so
  // it also confirms that the same object was set up again rather than handed out as it was.
  EXPECT_EQ(marker->InitCount, 2);
  EXPECT_NE(c.SpawnBuffIcon("icon", 3), nullptr);
  c.SpawnDropCoin({0, 0, 0}, 3);
  EXPECT_EQ(c.DropCoins.size(), 3u);
  c.SpawnBossDropItem({0, 0, 0}, 2);
  ASSERT_EQ(c.BossDropItems.size(), 1u);
  EXPECT_EQ(c.BossDropItems[0]->RewardStep, 2);
}

}  // namespace
