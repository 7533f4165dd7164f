// The hero effects that push, pull or move units.

#include "battle/skills/hero_effects/SkillFX_Hero_Moves.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "HeroFieldFixture.h"
#include "battle/InGameController.h"

namespace {

using herofxtest::LoggingUnit;
using herofxtest::Probed;
using Vec2 = engine::ui::Vec2;

// Compares knock-backs as whole moves. Most tests call KnockBackProcess directly on a hand-made
// list, so neither damage nor target search has a part in the result.
class SkillFXHeroMovesTest : public herofxtest::HeroFieldFixture {
 protected:
  // The whole move a unit was given and its duration; a zero move when it was given none.
  struct Move {
    Vec2 amount;
    float seconds = 0.0f;
  };
  // A unit stores its displacement per step, so the whole move is that amount times the number of
  // steps, the knock-back time divided by DeltaTime. The flag is checked first, so that a unit
  // which was not pushed reads as a zero move whatever its other fields hold.
  static Move MoveOf(const CharacterBase* u) {
    if (!u->FlagEquals(Battle::CharacterFlag::KNOCKBACK)) return {};
    const float steps = u->m_fCurKnockBackTime / InGameController::DeltaTime();
    return {{u->m_vecKnockBackMoveAmount.x * steps, u->m_vecKnockBackMoveAmount.y * steps},
            u->m_fCurKnockBackTime};
  }
  // The amounts get a tolerance because multiplying the per-step value back up brings rounding;
  // the duration is stored directly and is compared more tightly.
  static void ExpectMove(const CharacterBase* u, Vec2 amount, float seconds) {
    const Move m = MoveOf(u);
    EXPECT_NEAR(m.amount.x, amount.x, 1e-4f);
    EXPECT_NEAR(m.amount.y, amount.y, 1e-4f);
    EXPECT_FLOAT_EQ(m.seconds, seconds);
  }
};

TEST_F(SkillFXHeroMovesTest, BlastPushesStraightAwayFromTheHero) {
  auto row = Row(550111);
  Build();
  struct Case {
    Vec2 at;
    float knockBack;
    Vec2 move;
    float seconds;
  };
  // The move is the unit vector from hero to unit times KnockBack: (3, 4) / 5 x 2 = (1.2, 1.6). A
  // distance of about 0.000005 has to count as no direction, just like 0, and a KnockBack of 0
  // must not start a knock-back at all.
  const Case cases[] = {
      {{4, 5}, 2.0f, {1.2f, 1.6f}, 0.2f},  // along (3, 4) / 5 from the hero at (1, 1)
      {{1, -1}, 1.0f, {0.0f, -1.0f}, 0.2f},
      {{1, 1}, 2.0f, {}, 0.0f},  // on the hero's centre: no direction
      {{1.000005f, 1}, 2.0f, {}, 0.0f},
      {{4, 5}, 0.0f, {}, 0.0f},
  };
  for (const Case& c : cases) {
    // The row is changed after Build, so the effect has to read the value from this very row and
    // not from a copy made earlier.
    row->KnockBack = c.knockBack;
    LoggingUnit* hero = Placed(true, {1, 1});
    LoggingUnit* unit = Placed(false, c.at);
    SkillFX_DARKTEMPLAR_1_FX1 fx;
    ASSERT_TRUE(fx.Init(550111, 1, Record(hero)));
    fx.KnockBackProcess(SkillFX_Base::UnitList{unit});
    ExpectMove(unit, c.move, c.seconds);
  }
}

TEST_F(SkillFXHeroMovesTest, HookPullsEachUnitInFrontOfTheHeroWithTwoDrawsApiece) {
  auto row = Row(550311);
  row->KnockBack = 5.0f;  // not used
  Build();
  for (bool facingRight : {true, false}) {
    LoggingUnit* hero = Placed(true, {0.5f, 0.5f});
    hero->m_fAnimScaleX = facingRight ? -1.0f : 1.0f;
    // The gathering point lies 1 in front of the hero at x 0.5. A negative scale means facing
    // right, which gives 1.5; facing left gives -0.5.
    const Vec2 gather{facingRight ? 1.5f : -0.5f, 0.5f};
    SkillFX_Base::UnitList units;
    for (Vec2 at : {Vec2{2, 0}, Vec2{3, 1}, Vec2{-1, -1}}) units.push_back(Placed(false, at));
    // The scatter points are drawn ahead of the effect, in list order. The comparison holds only
    // if Foresee leaves the generator as it found it, so that the effect then draws the same
    // numbers.
    const std::vector<Vec2> scatter = Foresee([] {
      std::vector<Vec2> out;
      for (int i = 0; i < 3; ++i) out.push_back(InGameController::GetRandomCircle(0.3f, true));
      return out;
    });
    SkillFX_DARKTEMPLAR_3_FX1 fx;
    ASSERT_TRUE(fx.Init(550311, 1, Record(hero)));
    const Battle::BattleRandom before = InGameController::m_RandomClass;
    fx.KnockBackProcess(units);
    // Three units with two draws each make 6. An extra or missing draw would shift every later
    // random result in a battle that depends on the sequence.
    EXPECT_EQ(DrawsBetween(before, InGameController::m_RandomClass), 6);
    for (size_t i = 0; i < units.size(); ++i) {
      const Vec2 c = units[i]->CenterPosition();
      // Each unit is pulled from its own centre to the gathering point plus its scatter. Facing
      // right, the unit at (2, 0) moves by (-0.5, 0.5) plus scatter[0], whatever the row's
      // KnockBack says.
      ExpectMove(units[i], {gather.x - c.x + scatter[i].x, gather.y - c.y + scatter[i].y}, 0.2f);
    }
  }
}

TEST_F(SkillFXHeroMovesTest, WarpsLandOnEitherSideOfTheTarget) {
  for (int32_t id : {520111, 520211}) {
    auto row = Row(id);
    row->RangeX = 1.0f;
  }
  Build();
  struct Case {
    int32_t id;
    bool playerTarget;
    float x;
  };
  // The landing point is the target's x of 0.5 plus or minus RangeX = 1, so -0.5 or 1.5. The two
  // effects take opposite sides, and both swap when the target belongs to the player's side.
  const Case cases[] = {
      {520111, false, -0.5f},
      {520211, false, 1.5f},  // a target at x 0.5 on the enemy side
      {520111, true, 1.5f},
      {520211, true, -0.5f},
  };
  for (const Case& c : cases) {
    LoggingUnit* hero = Placed(true, {-1, 0});
    LoggingUnit* target = Placed(c.playerTarget, {0.5f, 0.5f});
    // The target member exists only on the probed type, so it is set before the pointer is moved
    // into the common base type.
    std::unique_ptr<SkillFX_Base> fx;
    if (c.id == 520111) {
      auto p = std::make_unique<Probed<SkillFX_MIDNIGHT_1_FX1>>();
      p->target = target;
      fx = std::move(p);
    } else {
      auto p = std::make_unique<Probed<SkillFX_MIDNIGHT_2_FX1>>();
      p->target = target;
      fx = std::move(p);
    }
    ASSERT_TRUE(fx->Init(c.id, 1, Record(hero)));
    fx->StartFX();
    EXPECT_FLOAT_EQ(hero->CenterPosition().x, c.x) << c.id << " " << c.playerTarget;
    EXPECT_FLOAT_EQ(hero->CenterPosition().y, 0.5f);
    // The hero has already warped by now; the same x again shows that the position is worked out
    // from the target and not from where the hero stands.
    EXPECT_FLOAT_EQ(fx->CalcFXStartPOS().x, c.x);
  }
  // Without a target: the hero's first-target position.
  LoggingUnit* hero = Placed(true, {-1, 0});
  hero->m_vFirstTargetPosition = {0.75f, -0.25f, 0.0f};
  SkillFX_MIDNIGHT_1_FX1 fx;
  ASSERT_TRUE(fx.Init(520111, 1, Record(hero)));
  EXPECT_FLOAT_EQ(fx.CalcFXStartPOS().x, 0.75f);
  EXPECT_FLOAT_EQ(fx.CalcFXStartPOS().y, -0.25f);
}

TEST_F(SkillFXHeroMovesTest, SweepHitsOnlyItsOwnHalfAndDrivesTowardTheEnemy) {
  auto row = WideRow(520311);
  row->KnockBack = 0.5f;
  Build();
  struct Case {
    bool player;
    std::vector<float> hitX;
    float push;
  };
  const Case cases[] = {
      {true, {-1, 0}, 0.5f},  // x = 0 belongs to both halves
      {false, {0, 2}, -0.5f},
  };
  for (const Case& c : cases) {
    // The collision list is gathered from the field, so units left from the previous case would
    // appear in it.
    ClearField();
    LoggingUnit* hero = Placed(c.player, {0, 0});
    for (float x : {-1.0f, 0.0f, 2.0f}) Placed(!c.player, {x, 0});
    SkillFX_MIDNIGHT_3_FX1 fx;
    ASSERT_TRUE(fx.Init(520311, 1, Record(hero)));
    const SkillFX_Base::UnitList& hit = fx.GetCollisionList();
    std::vector<float> xs;
    for (const CharacterBase* u : hit) xs.push_back(u->CenterPosition().x);
    EXPECT_EQ(xs, c.hitX) << c.player;
    // The units are copied out of the effect's own list, which hit only refers to, so the check
    // below does not depend on what the effect does with that list.
    const SkillFX_Base::UnitList units = hit;
    fx.KnockBackProcess(units);
    // The push runs along x only, to the right for a player's hero and to the left for an enemy
    // one, by exactly KnockBack wherever the unit stood.
    for (const CharacterBase* u : units) ExpectMove(u, {c.push, 0.0f}, 0.1f);
  }
  // No knock-back: nobody moves.
  row->KnockBack = 0.0f;
  ClearField();
  LoggingUnit* hero = Placed(true, {0, 0});
  LoggingUnit* unit = Placed(false, {-1, 0});
  SkillFX_MIDNIGHT_3_FX1 fx;
  ASSERT_TRUE(fx.Init(520311, 1, Record(hero)));
  fx.KnockBackProcess(SkillFX_Base::UnitList{unit});
  ExpectMove(unit, {}, 0.0f);
}

}  // namespace
