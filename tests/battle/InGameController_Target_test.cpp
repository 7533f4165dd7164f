// Targeting and sight: the target rules over one field of units, their ties, charm, provoke,
// invisibility, rotation, idle bounds, the filters and the attack shapes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "BuffStandIn.h"
#include "battle/BattleConstants.h"
#include "battle/CharacterStat.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "engine/core/transform.h"

namespace {

using Battle::CharacterFlag;
using Battle::ColliderData;
using Battle::ColliderType;
using Battle::TargetType1;
using Battle::TargetType2;
using Battle::TargetType3;
using Vec2 = engine::ui::Vec2;

// MakeField fills this by position, so changing the order of the float fields would still compile
// but swap the values. Leaving out the last one gives a PHYSICAL unit.
struct UnitSpec {
  Vec2 pos;
  float atk, def, mr, hp, curHP, curMP;
  int64_t power;
  Battle::AttackType kind = Battle::AttackType::PHYSICAL;
};

class Targeting : public battletest::BattleFixture {
 protected:
  // The collider is a circle, and its radius matters to the shape tests: with 0.3, a unit at x 0.0
  // covers -0.3 to 0.3.
  CharacterBase* Unit(bool player, Vec2 pos, float radius = 0.3f) {
    return PlaceUnit(player, pos, ColliderData(ColliderType::CIRCLE, radius, 0.0f));
  }
  CharacterBase* Unit(bool player, const UnitSpec& s) {
    CharacterBase* u = Unit(player, s.pos);
    auto stat = std::make_shared<Battle::CharacterStat>();
    stat->ATK = s.atk;
    stat->DEF = s.def;
    stat->MR = s.mr;
    // HP in the stat is the maximum, while CurHP on the unit is what is left; the HP, HP_RATIO and
    // TOTALHP rules are told apart by these two being different.
    stat->HP = s.hp;
    u->AddStat(stat);
    u->CurHP = s.curHP;
    u->CurMP = s.curMP;
    u->TotalPower = s.power;
    u->AttackType = s.kind;
    return u;
  }
  // The asker at (-1, 0) facing right, and three enemies whose values make each rule pick a
  // different one: distances from the asker 2.0, 1.41 and 3.16.
  void MakeField() {
    asker = Unit(true, Vec2{-1.0f, 0.0f});
    // A scale of -1 means facing right and 1 facing left, the reverse of what the sign suggests.
    asker->m_fAnimScaleX = -1.0f;
    // The enemies are placed in the order e0, e1, e2, and the tie, rotation and random tests count
    // on the list having that order.
    e0 = Unit(false, UnitSpec{{1.0f, 0.0f}, 50, 10, 40, 200, 100, 5, 300});
    e1 = Unit(false,
              UnitSpec{{0.0f, 1.0f}, 80, 30, 5, 150, 150, 50, 100, Battle::AttackType::MAGICAL});
    e2 = Unit(false, UnitSpec{{2.0f, -1.0f}, 20, 20, 20, 300, 60, 20, 500});
  }
  // COLLIDER_NULL as the default sight means no range limit, so a plain call considers enemies at
  // any distance. The asker has to be placed before this is called.
  CharacterBase* Get(
      TargetType3 t3, TargetType1 t1 = TargetType1::ENEMY, TargetType2 t2 = TargetType2::NULL_,
      ColliderData sight = Battle::Constants::COLLIDER_NULL,
      InGameController::GetTargetState state = InGameController::GetTargetState::NONE,
      const std::vector<CharacterBase*>* except = nullptr) {
    return Controller().GetTarget(asker, t1, t2, t3, sight, state, except);
  }
  std::string Name(const CharacterBase* u) const {
    // Null has to be tested first: in tests that skip MakeField the members e0 to e2 are null as
    // well, and a missing target would otherwise be reported as "e0".
    if (u == nullptr) return "none";
    if (u == asker) return "asker";
    if (u == e0) return "e0";
    if (u == e1) return "e1";
    if (u == e2) return "e2";
    return "other";
  }

  CharacterBase* asker = nullptr;
  CharacterBase* e0 = nullptr;
  CharacterBase* e1 = nullptr;
  CharacterBase* e2 = nullptr;
};

TEST_F(Targeting, EachListRuleKeepsItsCandidateAndTiesKeepTheEarlier) {
  MakeField();
  struct Case {
    TargetType3 t3;
    const char* expected;
  };
  // In the order e0, e1, e2 the deciding values are: power 300, 100, 500 for STRONG and WEAK; ATK
  // 50, 80, 20; current MP 5, 50, 20; current HP 100, 150, 60; maximum HP 200, 150, 300. All three
  // stand ahead of the asker, so NEAR_FRONT agrees with NEAR here.
  const Case cases[] = {
      {TargetType3::NEAR, "e1"},
      {TargetType3::FAR_, "e2"},
      {TargetType3::NEAR_CENTER, "e0"},  // e0 and e1 both 1.0 from the centre: the earlier
      {TargetType3::NEAR_ALLY, "e1"},    // nearest to the player's edge at x = -2
      {TargetType3::NEAR_FRONT, "e1"},
      {TargetType3::STRONG, "e2"},
      {TargetType3::WEAK, "e1"},
      {TargetType3::MAX_ATK, "e1"},
      {TargetType3::MIN_ATK, "e2"},
      {TargetType3::MAX_DEF, "e0"},  // the larger of DEF and MR: 40, 30, 20
      {TargetType3::MIN_DEF, "e1"},  // the smaller: 10, 5, 20
      {TargetType3::MAX_MP, "e1"},
      {TargetType3::MAX_HP, "e1"},
      {TargetType3::MIN_HP, "e2"},
      {TargetType3::MAX_HP_RATIO, "e1"},  // 0.5, 1.0, 0.2
      {TargetType3::MIN_HP_RATIO, "e2"},
      {TargetType3::MAX_TOTALHP, "e2"},
      {TargetType3::MIN_TOTALHP, "e1"},
      {TargetType3::MAX_BUFF_CC, "none"},  // no candidate above 0
      {TargetType3::NONE, "none"},
      {TargetType3::CENTER, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(Name(Get(c.t3)), c.expected) << engine::enum_name(c.t3);
}

TEST_F(Targeting, MaxBuffCcWeighsCrowdControlAThousandTimesADebuff) {
  MakeField();
  struct Case {
    std::pair<int32_t, int32_t> e0, e1, e2;
    const char* expected;
  };
  // The first number of a pair is the crowd control count, the second the debuff count. In the
  // second case one crowd control weighs 1000 and just beats 999 debuffs, which pins the factor
  // down from below.
  const Case cases[] = {
      {{0, 0}, {0, 0}, {0, 1}, "e2"},
      {{1, 0}, {0, 0}, {0, 999}, "e0"},
      {{1, 0}, {1, 0}, {0, 0}, "e0"},  // a tie keeps the earlier
  };
  for (const Case& c : cases) {
    // All three units are set in every case, zeros included, so no count from the case before
    // remains.
    battletest::SetRemovableDebuffCC(*e0, c.e0.first, c.e0.second);
    battletest::SetRemovableDebuffCC(*e1, c.e1.first, c.e1.second);
    battletest::SetRemovableDebuffCC(*e2, c.e2.first, c.e2.second);
    EXPECT_EQ(Name(Get(TargetType3::MAX_BUFF_CC)), c.expected);
  }
}

TEST_F(Targeting, NearFrontSkipsWhatIsNotAheadOfTheAsker) {
  MakeField();
  // From x 0.5 the distances are 0.5 to e0, about 1.12 to e1 and 1.80 to e2. Facing right, e0 and
  // e2 are ahead.
  asker->SetUnitPosition({0.5f, 0.0f}, false);
  EXPECT_EQ(Name(Get(TargetType3::NEAR_FRONT)), "e0");  // e1 at x 0.0 is behind
  asker->m_fAnimScaleX = 1.0f;                          // facing left: only x < 0.4 counts
  EXPECT_EQ(Name(Get(TargetType3::NEAR_FRONT)), "e1");
  // NEAR ignores the facing, so e0 is picked although it now lies behind the asker.
  EXPECT_EQ(Name(Get(TargetType3::NEAR)), "e0");
}

TEST_F(Targeting, SidesSelfAndSummons) {
  asker = Unit(true, Vec2{0.0f, 0.0f});
  // Alone on its side: ALLY never gives the asker, ALLY_ALL may.
  EXPECT_EQ(Name(Get(TargetType3::NEAR, TargetType1::ALLY)), "none");
  EXPECT_EQ(Name(Get(TargetType3::NEAR, TargetType1::ALLY_ALL)), "asker");
  EXPECT_EQ(Name(Get(TargetType3::NEAR, TargetType1::SELF)), "asker");
  EXPECT_EQ(Name(Get(TargetType3::NEAR, TargetType1::NONE)), "none");
  EXPECT_EQ(Name(Get(TargetType3::NEAR)), "none");  // no enemies
  // A summon is skipped by the ALLY list rules, not by NEXT.
  CharacterBase* summon = Unit(true, Vec2{0.5f, 0.0f});
  summon->SetFlag(CharacterFlag::SUMMONER, true);
  // The asker is dropped as itself and the other unit as a summon, which leaves the list empty
  // even though two units stand on that side.
  EXPECT_EQ(Get(TargetType3::NEAR, TargetType1::ALLY), nullptr);
  // The rotation applies no self filter either: ALLY may come round to the asker.
  EXPECT_EQ(Get(TargetType3::NEXT, TargetType1::ALLY), asker);
  // The same call gives another unit because each NEXT search moves the rotation kept on the asker
  // one step on.
  EXPECT_EQ(Get(TargetType3::NEXT, TargetType1::ALLY), summon);
}

TEST_F(Targeting, CharmLooksAtTheOtherSideUnlessForAPassive) {
  MakeField();
  // At 0.5 from the asker this unit is nearer than the enemies, but it is found below because
  // charm swaps the sides, not because of its distance: without charm an ENEMY search does not
  // look at it.
  CharacterBase* friendUnit = Unit(true, Vec2{-1.5f, 0.0f});
  battletest::GiveBuffFlag(*asker, Battle::BuffFlag::CHARM);
  EXPECT_EQ(Get(TargetType3::NEAR), friendUnit);
  EXPECT_EQ(Name(Get(TargetType3::NEAR, TargetType1::ENEMY, TargetType2::NULL_,
                     Battle::Constants::COLLIDER_NULL,
                     InGameController::GetTargetState::SKILLFX_PASSIVE)),
            "e1");
  // An attack shape with the charm check hits the asker's own side (without the asker).
  auto hit = Controller().CheckAttackCollision(
      asker, TargetType1::ENEMY, Battle::RangeDirectionType::ALL, Battle::Direction::NONE, {0, 0},
      Battle::Constants::COLLIDER_INFINITE, true, nullptr, false);
  // The result is a pointer that can be null, so it is checked before the list behind it is read.
  ASSERT_TRUE(hit);
  EXPECT_EQ(*hit, (std::vector<CharacterBase*>{friendUnit}));
}

TEST_F(Targeting, ProvokeGivesTheProvokerElseTheLargestDefence) {
  MakeField();
  // e2 is the farthest enemy and has the highest power, so neither NEAR nor WEAK would pick it
  // without the provoke.
  battletest::SetProvoker(*asker, e2);
  EXPECT_EQ(Name(Get(TargetType3::NEAR)), "e2");
  EXPECT_EQ(Name(Get(TargetType3::WEAK)), "e2");
  // Out of a given sight range: the enemy with the largest of DEF and MR within it.
  const ColliderData sight(ColliderType::CIRCLE, 2.5f, 0.0f);
  EXPECT_EQ(Name(Get(TargetType3::NEAR, TargetType1::ENEMY, TargetType2::NULL_, sight)), "e0");
  // A dead provoker.
  e2->SetFlag(CharacterFlag::DEATH, true);
  // With no sight limit the same comparison runs over the living enemies, 40 against 30. The dead
  // provoker is neither kept nor considered.
  EXPECT_EQ(Name(Get(TargetType3::NEAR)), "e0");
  // Provoke only turns enemy searches.
  EXPECT_EQ(Name(Get(TargetType3::NEAR, TargetType1::ALLY_ALL)), "asker");
}

TEST_F(Targeting, InvisibleEnemiesAreNeverChosenOrSeenButStillHit) {
  MakeField();
  battletest::GiveBuffFlag(*e1, Battle::BuffFlag::INVISIBLE);
  EXPECT_EQ(Name(Get(TargetType3::NEAR)), "e0");
  const ColliderData sight(ColliderType::CIRCLE, 1.5f, 0.0f);  // reaches e1 only
  // The only enemy within reach is the invisible one, so the asker sees nobody, yet the attack
  // shape below, with the same circle and centre, does hit it. Choosing a target and being hit go
  // through different checks.
  EXPECT_FALSE(Controller().IsEnemyInSight(asker, sight));
  EXPECT_TRUE(InGameController::CheckAttackEnable(e1, true));
  EXPECT_TRUE(InGameController::CheckTargetEnable(e1, false));  // its own side still sees it
  auto hit = Controller().CheckAttackCollision(
      asker, TargetType1::ENEMY, Battle::RangeDirectionType::ALL, Battle::Direction::NONE,
      asker->CenterPosition(), sight, false, nullptr, false);
  EXPECT_EQ(*hit, (std::vector<CharacterBase*>{e1}));
}

TEST_F(Targeting, NextRotatesThroughTheListAndStepsOverTheDead) {
  MakeField();
  std::vector<std::string> picks;
  // The fourth pick wraps round to the start of the list, which leaves the rotation pointing at e1
  // for the next search.
  for (int k = 0; k < 4; ++k) picks.push_back(Name(Get(TargetType3::NEXT)));
  EXPECT_EQ(picks, (std::vector<std::string>{"e0", "e1", "e2", "e0"}));
  e1->SetFlag(CharacterFlag::DEATH, true);
  picks.clear();
  for (int k = 0; k < 3; ++k) picks.push_back(Name(Get(TargetType3::NEXT)));
  // The rotation would come to e1 next; it is dead, so e2 is taken, then e0 after the wrap, then
  // e2 again.
  EXPECT_EQ(picks, (std::vector<std::string>{"e2", "e0", "e2"}));
  // The count is the index just after the last pick: e2 has index 2, so it reads 3. The dead unit
  // still occupies its place in the list, and the wrap to 0 happens only in the next search.
  EXPECT_EQ(asker->TargetType3_nNextTargetCount, 3);
  // No sight filter applies to the rotation.
  EXPECT_EQ(Name(Get(TargetType3::NEXT, TargetType1::ENEMY, TargetType2::NULL_,
                     ColliderData(ColliderType::CIRCLE, 0.01f, 0.0f))),
            "e0");
}

TEST_F(Targeting, TargetKeepsTheCurrentTargetElseFallsBackToNear) {
  MakeField();
  EXPECT_EQ(Name(Get(TargetType3::TARGET)), "e1");  // none yet: NEAR
  asker->SetCurTarget(e2);
  EXPECT_EQ(Name(Get(TargetType3::TARGET)), "e2");
  // An excepted current target is passed over like one that is dead or out of sight, and the
  // search goes on as NEAR among the others.
  const std::vector<CharacterBase*> except{e2};
  EXPECT_EQ(
      Name(Get(TargetType3::TARGET, TargetType1::ENEMY, TargetType2::NULL_,
               Battle::Constants::COLLIDER_NULL, InGameController::GetTargetState::NONE, &except)),
      "e1");
  // Out of sight: the nearest in sight.
  EXPECT_EQ(Name(Get(TargetType3::TARGET, TargetType1::ENEMY, TargetType2::NULL_,
                     ColliderData(ColliderType::CIRCLE, 2.0f, 0.0f))),
            "e1");
  // The previous target stands in for a dead current one.
  asker->SetPrevTarget(e0);
  e2->SetFlag(CharacterFlag::DEATH, true);
  EXPECT_EQ(Name(Get(TargetType3::TARGET)), "e0");
}

TEST_F(Targeting, PassiveTargetAndRandomPicks) {
  MakeField();
  asker->Target_Passive = e2;
  EXPECT_EQ(Name(Get(TargetType3::TARGET_PASSIVE)), "e2");
  EXPECT_EQ(Name(Get(TargetType3::TARGET_PASSIVE, TargetType1::ALLY)), "none");  // wrong side
  // RANDOM draws one index from the battle generator over the candidates.
  InGameController::m_RandomClass = Battle::BattleRandom(77);
  CharacterBase* picked = Get(TargetType3::RANDOM);
  // The generator is static and the search above has advanced it. Seeding it again makes the draw
  // below the first one too, so both yield the same index.
  InGameController::m_RandomClass = Battle::BattleRandom(77);
  const CharacterBase* expected[] = {e0, e1, e2};
  // The upper bound has to be exclusive: the draw indexes an array of three, so 0, 1 and 2 are the
  // valid results.
  EXPECT_EQ(picked, expected[InGameController::GetRandomInt(0, 3)]);
  // A unit on its way to a target keeps it, without a draw.
  asker->SetMoveTarget(e0, Battle::StateAndSkillID::IDLE);
  InGameController::m_RandomClass = Battle::BattleRandom(77);
  EXPECT_EQ(Get(TargetType3::RANDOM), e0);
}

TEST_F(Targeting, SightAndAttackKindFilters) {
  MakeField();
  const ColliderData sight(ColliderType::CIRCLE, 1.5f, 0.0f);  // e1 at 1.41 only
  // The sight filter runs before the rule, so FAR_ gives the farthest unit within range, not the
  // farthest one of all, which would be e2.
  EXPECT_EQ(Name(Get(TargetType3::FAR_, TargetType1::ENEMY, TargetType2::NULL_, sight)), "e1");
  EXPECT_EQ(Name(Get(TargetType3::FAR_, TargetType1::ENEMY, TargetType2::NULL_,
                     ColliderData(ColliderType::CIRCLE, 0.1f, 0.0f))),
            "none");
  // A rectangle is always a real sight, even with zero sizes.
  EXPECT_EQ(Name(Get(TargetType3::NEAR, TargetType1::ENEMY, TargetType2::NULL_,
                     ColliderData(ColliderType::RECTANGLE, 0.0f, 0.0f))),
            "none");
  // The attack kind is a preference.
  EXPECT_EQ(Name(Get(TargetType3::FAR_, TargetType1::ENEMY, TargetType2::MAGICAL)), "e1");
  // With no magical enemy left the preference is dropped and the whole list is used again, where
  // e2 at 3.16 is the farthest.
  e1->AttackType = Battle::AttackType::PHYSICAL;
  EXPECT_EQ(Name(Get(TargetType3::FAR_, TargetType1::ENEMY, TargetType2::MAGICAL)), "e2");
  // A filter handed its own scratch list filters it in place.
  InGameController& c = Controller();
  // The returned reference is to a list the controller owns and refills on the next call. The
  // second call below therefore reads and writes the same list, and "seen" must not be relied on
  // afterwards.
  const auto& seen = c.GetMatchListSightCollider(c.Units_Enemies_Current, asker->CenterPosition(),
                                                 ColliderData(ColliderType::CIRCLE, 2.5f, 0.0f));
  EXPECT_EQ(seen.size(), 2u);  // e0 and e1
  const auto& nearer = c.GetMatchListSightCollider(seen, asker->CenterPosition(), sight);
  ASSERT_EQ(nearer.size(), 1u);
  EXPECT_EQ(nearer[0].get(), e1);
  e1->AttackType = Battle::AttackType::MAGICAL;
  // This call matters for what it leaves in the scratch list, e0 and e2, which is then handed back
  // in as the input of the next filter.
  c.GetMatchListTargetType2(c.Units_Enemies_Current, TargetType2::PHYSICAL);
  const auto& physical =
      c.GetMatchListTargetType2(c.m_lisCheckTargetTargetType2, TargetType2::MAGICAL);
  EXPECT_EQ(physical.size(), 2u);  // no magical one among them: unchanged
  e1->AttackType = Battle::AttackType::PHYSICAL;
  const auto& same = Controller().GetMatchListTargetType2(Controller().Units_Enemies_Current,
                                                          TargetType2::MAGICAL);
  // When nothing matches, the filter returns the very list it was given, not a copy, which is why
  // the addresses are compared.
  EXPECT_EQ(&same, &Controller().Units_Enemies_Current);
}

TEST_F(Targeting, IdleBattleUnitsBeyondFiveCanNeitherBeChosenNorHit) {
  MakeField();
  Controller().IsIdle = true;
  // One unit is put past each edge, so both signs of x are covered. Without the bound FAR_ would
  // pick e1, 6.2 away from the asker, instead of e2.
  e1->SetUnitPosition({5.2f, 0.0f}, false);
  e0->SetUnitPosition({-5.2f, 0.0f}, false);
  EXPECT_FALSE(InGameController::CheckTargetEnable(e1, true));
  EXPECT_FALSE(InGameController::CheckAttackEnable(e1, true));
  EXPECT_EQ(Name(Get(TargetType3::FAR_)), "e2");
  auto hit = Controller().CheckAttackCollision(
      asker, TargetType1::ENEMY, Battle::RangeDirectionType::ALL, Battle::Direction::NONE, {0, 0},
      Battle::Constants::COLLIDER_INFINITE, false, nullptr, false);
  // Even an unlimited shape leaves out units beyond the bound.
  EXPECT_EQ(*hit, (std::vector<CharacterBase*>{e2}));
  Controller().IsIdle = false;
}

TEST_F(Targeting, AttackShapesKeepListOrderExceptionsAndTheForwardSide) {
  MakeField();
  const ColliderData all = Battle::Constants::COLLIDER_INFINITE;
  struct Case {
    Battle::RangeDirectionType range;
    Battle::Direction dir;
    float casterX;
    std::vector<std::string> hit;
  };
  // e0 stands exactly at x 1.0 and covers 0.7 to 1.3, so it counts as forward both ways. To the
  // left e2, covering 1.7 to 2.3, is behind. With direction NONE the FORWARD range cuts nothing
  // off.
  const Case cases[] = {
      {Battle::RangeDirectionType::ALL, Battle::Direction::RIGHT, 1.0f, {"e0", "e1", "e2"}},
      // Forward to the right of x 1.0: e1 (x 0.0, radius 0.3) is behind.
      {Battle::RangeDirectionType::FORWARD, Battle::Direction::RIGHT, 1.0f, {"e0", "e2"}},
      {Battle::RangeDirectionType::FORWARD, Battle::Direction::LEFT, 1.0f, {"e0", "e1"}},
      {Battle::RangeDirectionType::FORWARD, Battle::Direction::NONE, 1.0f, {"e0", "e1", "e2"}},
  };
  for (const Case& c : cases) {
    // Forward is measured from the position and direction passed in, not from the asker, which
    // stays at x -1.0 facing right through all the cases.
    auto hit = Controller().CheckAttackCollision(asker, TargetType1::ENEMY, c.range, c.dir,
                                                 {c.casterX, 0.0f}, all, false, nullptr, false);
    std::vector<std::string> names;
    for (CharacterBase* u : *hit) names.push_back(Name(u));
    EXPECT_EQ(names, c.hit) << engine::enum_name(c.range) << " " << engine::enum_name(c.dir);
  }
  const std::vector<CharacterBase*> except{e0};
  auto hit = Controller().CheckAttackCollision(
      asker, TargetType1::ENEMY, Battle::RangeDirectionType::ALL, Battle::Direction::NONE, {0, 0},
      all, false, &except, false);
  EXPECT_EQ(hit->size(), 2u);
  // With side NONE the result is a null pointer rather than an empty list, so callers have to test
  // it before reading it.
  EXPECT_FALSE(Controller().CheckAttackCollision(
      asker, TargetType1::NONE, Battle::RangeDirectionType::ALL, Battle::Direction::NONE, {0, 0},
      all, false, nullptr, false));
  // ALLY skips the asker, ALLY_ALL includes it.
  auto own = Controller().CheckAttackCollision(
      asker, TargetType1::ALLY_ALL, Battle::RangeDirectionType::ALL, Battle::Direction::NONE,
      {0, 0}, all, false, nullptr, false);
  EXPECT_EQ(*own, (std::vector<CharacterBase*>{asker}));
}

TEST_F(Targeting, AttackListsAreReusedOnceTheCallerLetsThemGo) {
  MakeField();
  const ColliderData all = Battle::Constants::COLLIDER_INFINITE;
  auto call = [&] {
    return Controller().CheckAttackCollision(
        asker, TargetType1::ENEMY, Battle::RangeDirectionType::ALL, Battle::Direction::NONE, {0, 0},
        all, false, nullptr, false);
  };
  auto kept = call();
  // Only the address is kept, for comparison; it is not read through, so it may outlive the list's
  // owner.
  const std::vector<CharacterBase*>* first = kept.get();
  auto second = call();
  EXPECT_NE(second.get(), first);  // a kept list is never handed out again
  // The second call found the same three enemies but did not write into the list still held here.
  EXPECT_EQ(kept->size(), 3u);
  // Letting go of the last outside pointer is what frees a list for reuse. "kept" is still held,
  // so the third call must again avoid the first list.
  second.reset();
  auto third = call();
  EXPECT_NE(third.get(), first);
  const std::vector<CharacterBase*>* reused = third.get();
  third.reset();
  // The list just released is handed out again at the same address instead of a new one being
  // made.
  EXPECT_EQ(call().get(), reused);
}

TEST_F(Targeting, WorldBossIsMeasuredAtItsNearestBodyPoint) {
  asker = Unit(true, Vec2{0.0f, -2.0f});
  // The boss's centre is 3.5 from the asker, its high point 3.0 and its low point 1.5, so a range
  // of 1.6 reaches the low point alone.
  CharacterBase* boss = Unit(false, Vec2{0.0f, 1.5f}, 0.1f);
  engine::SceneObject* low = world().create_object("hit_low", &boss->object());
  low->transform().set_position({0.0f, -0.5f, 0.0f});
  engine::SceneObject* high = world().create_object("hit_high", &boss->object());
  high->transform().set_position({0.0f, 1.0f, 0.0f});
  // The high point comes first, so merely taking the first entry would fail the checks below; the
  // nearest one has to be searched for.
  boss->BossHitPositions = {&high->transform(), &low->transform()};
  Controller().IsWorldBossMode = true;
  Controller().WorldBoss = boss;
  const ColliderData sight(ColliderType::CIRCLE, 1.6f, 0.0f);  // reaches the low point only
  EXPECT_TRUE(Controller().IsTargetInSight(asker, boss, sight));
  EXPECT_EQ(Get(TargetType3::NEAR, TargetType1::ENEMY, TargetType2::NULL_, sight), boss);
  const Vec2 near = Controller().GetWorldBossNearPosition({0.0f, -2.0f});
  EXPECT_FLOAT_EQ(near.y, -0.5f);
  // A melee shape reaching the low point hits the boss; a projectile is tested at its centre.
  const ColliderData melee(ColliderType::CIRCLE, 1.6f, 0.0f);
  EXPECT_EQ(Controller()
                .CheckAttackCollision(asker, TargetType1::ENEMY, Battle::RangeDirectionType::ALL,
                                      Battle::Direction::NONE, asker->CenterPosition(), melee,
                                      false, nullptr, false)
                ->size(),
            1u);
  // As a projectile the same circle is compared with the boss's centre, 3.5 away with a radius of
  // 0.1, and misses. The result is then an empty list, not a null pointer.
  EXPECT_TRUE(Controller()
                  .CheckAttackCollision(asker, TargetType1::ENEMY, Battle::RangeDirectionType::ALL,
                                        Battle::Direction::NONE, asker->CenterPosition(), melee,
                                        false, nullptr, true)
                  ->empty());
  // Both fields were set by hand on the controller, so they are cleared by hand before the fixture
  // is torn down.
  Controller().IsWorldBossMode = false;
  Controller().WorldBoss = nullptr;
}

TEST_F(Targeting, UnitListsByKindAndBySideOfTheAsker) {
  InGameController& c = Controller();
  using T = Battle::UnitListType;
  struct Case {
    T type;
    const std::vector<engine::Ref<CharacterBase>>* list;
  };
  // A value outside the known kinds, here 99, falls back to the list of all current units.
  const Case cases[] = {
      {T::UNIT_ALL_CURRENT, &c.Units_All_Current},
      {T::UNIT_ALLIES_CURRENT, &c.Units_Allies_Current},
      {T::UNIT_ENEMIES_CURRENT, &c.Units_Enemies_Current},
      {T::UNIT_ALL_MAIN, &c.Units_All_Main},
      {T::UNIT_ALLIES_MAIN, &c.Units_Allies_Main},
      {T::UNIT_ENEMIES_MAIN, &c.Units_Enemies_Main},
      {static_cast<T>(99), &c.Units_All_Current},
  };
  // Addresses are compared because the functions return references to the controller's own lists,
  // so later changes to a list are seen by whoever holds the reference.
  for (const Case& k : cases)
    EXPECT_EQ(&c.GetUnitList(k.type), k.list) << engine::to_underlying(k.type);
  // (asker is player, enemies wanted) -> list.
  EXPECT_EQ(&c.GetTargetList_Current(true, true), &c.Units_Enemies_Current);
  // The list names are from the player's point of view: an enemy asker that wants its enemies gets
  // the Allies list. When both flags are equal the result is the Enemies list, otherwise the
  // Allies list.
  EXPECT_EQ(&c.GetTargetList_Current(true, false), &c.Units_Allies_Current);
  EXPECT_EQ(&c.GetTargetList_Current(false, true), &c.Units_Allies_Current);
  EXPECT_EQ(&c.GetTargetList_Current(false, false), &c.Units_Enemies_Current);
  EXPECT_EQ(&c.GetTargetList_Main(true, true), &c.Units_Enemies_Main);
  EXPECT_EQ(&c.GetTargetList_Main(false, true), &c.Units_Allies_Main);
}

}  // namespace
