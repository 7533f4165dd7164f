// The skills' presentation on a battle's units: where a clip event's particle is placed by the
// event's target kind and whose removal ends it by its owner kind, the hit particle on the unit
// hit, and the one warning of a template that is missing however often it is asked for.

#include "battle/presentation/SkillPresentation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleConstants.h"
#include "battle/BattleFixture.h"
#include "battle/TemplateInGamePools.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/data/AnimSyncData.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/base/log.h"
#include "engine/core/transform.h"
#include "engine/media/particles.h"

namespace {

using Battle::EffectOwnerType;
using Battle::EffectTargetType;
using Vec2 = engine::ui::Vec2;

// A small battle with positions chosen to tell the placements apart: the caster at (-1, 0), two
// units on the other side, a field centre off the origin and a remembered first-target position
// away from the living target.
class SkillPresentationTest : public battletest::BattleFixture {
 protected:
  void SetUp() override {
    BattleFixture::SetUp();
    // The pools are reached through this static pointer, so it is set before an event asks for a
    // particle. The fixture owns the pools it points to.
    InGamePools::Installed = &made;
    // A following effect of 10 s; "unit_21_ult" is one of the two the world boss's fight moves.
    for (const char* name : {"fx", "unit_21_ult"}) {
      made.builders[name] = [](engine::SceneObject& o) {
        o.add_component<ParticleBase>()->IsFollow = true;
        engine::World::current()
            ->create_object("System", &o)
            ->add_component<engine::ParticleSystem>()
            ->duration = 10.0f;
      };
    }
    // The record of templates already reported outlives a test, so it is emptied before and after
    // each one; otherwise an earlier report could swallow the warning counted here.
    SkillPresentation::ResetMissingReports();
    SkillPresentation::Install();
    Controller().transform().set_position({0.25f, 0.5f, 0.0f});
    caster = PlaceUnit(true, {-1.0f, 0.0f}, Battle::Constants::COLLIDER_NULL);
    target = PlaceUnit(false, {1.0f, 0.0f}, Battle::Constants::COLLIDER_NULL);
    other = PlaceUnit(false, {1.5f, 1.0f}, Battle::Constants::COLLIDER_NULL);
    caster->SetCurTarget(target);
    caster->m_vFirstTargetPosition = {2.0f, -1.0f, 0.0f};
    // The two units hit, in the order their particles are expected. The second argument is the
    // midpoint of their positions: (1 + 1.5) / 2 = 1.25 and (0 + 1) / 2 = 0.5.
    caster->SetCurCollisionList({target, other}, {1.25f, 0.5f});
  }
  void TearDown() override {
    // The hooks are static and would otherwise stay set for the tests that follow.
    CharacterBase::PresentAnimEvent = nullptr;
    SkillFX_Base::SpawnHitParticle = nullptr;
    SkillFX_Base::PlayHitSound = nullptr;
    CharacterSkill_Active::PlaySkillVoice = nullptr;
    SkillPresentation::ResetMissingReports();
    BattleFixture::TearDown();
  }
  static AnimEvent Effect(const std::string& name, EffectTargetType target, EffectOwnerType owner) {
    AnimEvent e;
    e.eEventType = ANIMEVENT_TYPE::EFFECT;
    e.info.sEffectName = name;
    e.eEffectTargetType = target;
    e.eEffectOwnerType = owner;
    return e;
  }
  // What a spawned particle is: the unit it follows (none: it stands where it was put), where it
  // stands, the unit whose removal ends it.
  struct Placed {
    const CharacterBase* follows;
    Vec2 at;
    const CharacterBase* endedBy;
  };
  // Reads back the particles stepped with the battle, in list order. The unit followed is taken
  // from the parent object, so a particle with no parent, or one under an object that is no unit,
  // counts as following nobody.
  std::vector<Placed> Spawned() const {
    std::vector<Placed> out;
    for (const auto& ref : Controller().Particles_Sync) {
      const ParticleBase* p = ref.get();
      if (p == nullptr) continue;
      const engine::SceneObject* parent = p->object().parent();
      const CharacterBase* follows =
          parent != nullptr ? parent->get_component<CharacterBase>() : nullptr;
      const engine::Vec3 at = p->transform().position();
      out.push_back({follows, {at.x, at.y}, p->OwnerDeath()});
    }
    return out;
  }
  static Vec2 Centre(const CharacterBase* u) { return u->CenterPosition(); }
  // Leaves no particle from the case before, in the scene or in the two lists, since the cases
  // compare exact counts.
  void Clear() {
    Controller().RemoveEffectObjectsAll();
    Controller().Particles_Sync.clear();
    Controller().Particles.clear();
  }

  TemplateInGamePools made;
  CharacterBase* caster = nullptr;
  CharacterBase* target = nullptr;
  CharacterBase* other = nullptr;
};

TEST_F(SkillPresentationTest, AClipParticleIsPlacedByItsTargetKindAndEndedByItsOwnerKind) {
  // The expected particles are compared index by index, so their order counts. targetGone stands
  // for the target's DEATH flag, not for a removed object.
  struct Case {
    const char* what;
    AnimEvent event;
    bool targetGone = false;
    bool worldBossFight = false;
    std::vector<Placed> expected;
  };
  const Vec2 field{0.25f, 0.5f};
  const Case cases[] = {
      {"on the unit, ended with it", Effect("fx", EffectTargetType::SELF, EffectOwnerType::CASTER),
       false, false, std::vector<Placed>{{caster, Centre(caster), caster}}},
      {"on the unit, ended by nobody", Effect("fx", EffectTargetType::SELF, EffectOwnerType::NONE),
       false, false, std::vector<Placed>{{caster, Centre(caster), nullptr}}},
      {"on the target, ended with the target",
       Effect("fx", EffectTargetType::TARGET, EffectOwnerType::TARGET), false, false,
       std::vector<Placed>{{target, Centre(target), target}}},
      {"a dead target: at the first target's place, ended with the unit",
       Effect("fx", EffectTargetType::TARGET, EffectOwnerType::CASTER), true, false,
       std::vector<Placed>{{nullptr, {2.0f, -1.0f}, caster}}},
      {"on every unit hit, each ended with its own",
       Effect("fx", EffectTargetType::COLLISION, EffectOwnerType::TARGET), false, false,
       std::vector<Placed>{{target, Centre(target), target}, {other, Centre(other), other}}},
      {"on the field's centre, ended with the unit",
       Effect("fx", EffectTargetType::CENTER, EffectOwnerType::CASTER), false, false,
       std::vector<Placed>{{nullptr, field, caster}}},
      {"on the field's centre, ended by nobody for the target kind",
       Effect("fx", EffectTargetType::CENTER, EffectOwnerType::TARGET), false, false,
       std::vector<Placed>{{nullptr, field, nullptr}}},
      {"an area ultimate in the world boss's fight: on the players' area",
       Effect("unit_21_ult", EffectTargetType::CENTER, EffectOwnerType::NONE), false, true,
       std::vector<Placed>{{nullptr, {0.25f, -1.0f}, nullptr}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Clear();
    caster->SetCurTarget(target);
    // Set in both directions, so the death raised for one case is taken back for the next and the
    // shared target lives again.
    target->SetFlag(Battle::CharacterFlag::DEATH, c.targetGone);
    // In the world boss's mode the ultimate keeps the centre's x of 0.25 but stands at y -1
    // instead of 0.5.
    Stage().CurrentGameMode =
        c.worldBossFight ? Battle::GameModeType::WORLDBOSS : Battle::GameModeType::CAMPAIN;
    CharacterBase::PresentAnimEvent(*caster, c.event, true);
    // Stepped with the battle, never looping: each ends with its lifetime.
    EXPECT_TRUE(Controller().Particles.empty());
    for (const auto& p : Controller().Particles_Sync) EXPECT_FALSE(p.get() && p.get()->IsLoop());
    const std::vector<Placed> got = Spawned();
    const std::vector<Placed>& expected = c.expected;
    // Stops here on a wrong count, as the loop below indexes both lists by the same i.
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].follows, expected[i].follows) << i;
      EXPECT_NEAR(got[i].at.x, expected[i].at.x, 1e-4f) << i;
      EXPECT_NEAR(got[i].at.y, expected[i].at.y, 1e-4f) << i;
      // In the COLLISION case the owner is the unit each particle was put on: the second is ended
      // by other, though the caster's current target is target.
      EXPECT_EQ(got[i].endedBy, expected[i].endedBy) << i;
    }
    // The unit's current target is read, never forgotten: that is the battle's to do.
    EXPECT_EQ(caster->m_CurTarget.get(), target);
  }
}

TEST_F(SkillPresentationTest, AHitParticleFollowsTheUnitHitAndIsTheCastersForItsPauses) {
  SkillFX_Base::SpawnHitParticle(*target, caster, "fx");
  ASSERT_EQ(Controller().Particles_Sync.size(), 1u);
  const ParticleBase* hit = Controller().Particles_Sync.front().get();
  ASSERT_NE(hit, nullptr);
  // Three separate links: the target is the parent, the caster is kept in Character, and no unit's
  // removal ends the particle.
  EXPECT_EQ(hit->object().parent(), &target->object());
  EXPECT_EQ(hit->Character, caster);
  EXPECT_EQ(hit->OwnerDeath(), nullptr);
}

TEST_F(SkillPresentationTest, AMissingTemplateIsReportedOnceAndShowsNothing) {
  // Echo off keeps the expected warning out of the test's output while the recent list still
  // records it; clearing that list drops lines logged during set-up.
  engine::log::set_echo(false);
  engine::log::clear_recent();
  for (int i = 0; i < 3; ++i) {
    // Both hooks ask for the same missing name in each of three rounds, so the one warning has to
    // be shared between them, not counted per hook.
    CharacterBase::PresentAnimEvent(
        *caster, Effect("fx_gone", EffectTargetType::COLLISION, EffectOwnerType::TARGET), true);
    SkillFX_Base::SpawnHitParticle(*target, caster, "fx_gone");
  }
  // A template that exists still spawns after the misses; it is the single particle counted at the
  // end.
  CharacterBase::PresentAnimEvent(
      *caster, Effect("fx", EffectTargetType::SELF, EffectOwnerType::CASTER), true);
  // Restored before the assertions, because a failing ASSERT returns at once and would leave the
  // echo off for later tests.
  engine::log::set_echo(true);
  std::vector<std::string> warnings;
  for (const auto& line : engine::log::recent())
    if (line.level == engine::log::Level::Warning) warnings.push_back(line.text);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("fx_gone"), std::string::npos) << warnings[0];
  EXPECT_EQ(Spawned().size(), 1u);
}

}  // namespace
