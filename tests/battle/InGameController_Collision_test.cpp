// Collisions, overlap and battle bounds: the overlap geometry, the separation push, the side
// position and its free-spot search, the battle area and the world boss's body points.

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "engine/core/transform.h"

namespace {

using Battle::CharacterFlag;
using Battle::ColliderData;
using Battle::ColliderType;
using Vec2 = engine::ui::Vec2;

// For a circle the first size is the radius: in the first row of the overlap table two circles of
// 0.5 touch at 1.0 apart.
ColliderData Circle(float r) { return ColliderData(ColliderType::CIRCLE, r, 0.0f); }
// Width and height are half extents: two Rect(1, 1) centred at (0, 0) and (2, 2) touch at the
// corner (1, 1).
ColliderData Rect(float w, float h) { return ColliderData(ColliderType::RECTANGLE, w, h); }

class Field : public battletest::BattleFixture {
 protected:
  CharacterBase* Unit(bool player, Vec2 pos, ColliderData collider = Circle(0.5f)) {
    return PlaceUnit(player, pos, collider);
  }
  // The field empty again, for the next case of a table.
  void ClearUnits() {
    Controller().Units_All_Current.clear();
    Controller().Units_Allies_Current.clear();
    Controller().Units_Enemies_Current.clear();
  }
  // The area limits are globals and the clamp test switches them to the guild-war size. They are
  // put back here because TearDown also runs after a failed test.
  void TearDown() override {
    Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE = 2.0f;
    Battle::Constants::BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE = 2.5f;
    Battle::Constants::BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE = -2.5f;
    BattleFixture::TearDown();
  }
};

TEST_F(Field, OverlapGeometryTouchingCounts) {
  struct Case {
    const char* name;
    ColliderData a;
    Vec2 pa;
    ColliderData b;
    Vec2 pb;
    // toSquare swaps each circle for its inscribed square, half extent r * sin 45. Two circles of
    // radius 1 at 1.5 apart overlap as circles (1.5 < 2) but not as squares (1.5 > 0.707 + 0.707 =
    // 1.414). idle compares x alone: 10 apart in y still overlaps, 1.1 apart in x against radii of
    // 0.5 + 0.5 does not.
    bool toSquare, idle, overlap;
  };
  // A circle is measured to the rectangle's nearest point, not by its extent on each axis. From
  // (2, 2) to the corner (1, 1) is 1.414, more than the radius 1; from (1.5, 1.5) it is 0.707, so
  // they meet.
  const Case cases[] = {
      {"circles exactly touching",
       Circle(0.5f),
       {0, 0},
       Circle(0.5f),
       {1.0f, 0},
       false,
       false,
       true},
      {"circles apart", Circle(0.5f), {0, 0}, Circle(0.5f), {1.01f, 0}, false, false, false},
      {"circle off the square's corner",
       Circle(1.0f),
       {2, 2},
       Rect(1, 1),
       {0, 0},
       false,
       false,
       false},
      {"circle reaching the corner",
       Circle(1.0f),
       {1.5f, 1.5f},
       Rect(1, 1),
       {0, 0},
       false,
       false,
       true},
      {"rectangle first, circle second",
       Rect(1, 1),
       {0, 0},
       Circle(1.0f),
       {2, 2},
       false,
       false,
       false},
      {"circle above the rectangle's span",
       Circle(1.0f),
       {0, 2.0f},
       Rect(1, 1),
       {0, 0},
       false,
       false,
       true},
      {"circle too far above", Circle(1.0f), {0, 2.01f}, Rect(1, 1), {0, 0}, false, false, false},
      {"circle beside the rectangle",
       Circle(0.5f),
       {-1.5f, 0.5f},
       Rect(1, 1),
       {0, 0},
       false,
       false,
       true},
      {"rectangles touching", Rect(1, 1), {0, 0}, Rect(1, 1), {2, 2}, false, false, true},
      {"rectangles apart in y", Rect(1, 1), {0, 0}, Rect(1, 1), {0, 2.01f}, false, false, false},
      {"inscribed squares 1.5 apart",
       Circle(1.0f),
       {0, 0},
       Circle(1.0f),
       {1.5f, 0},
       true,
       false,
       false},
      {"inscribed squares at (1.06, 1.06)",
       Circle(1.0f),
       {0, 0},
       Circle(1.0f),
       {1.06f, 1.06f},
       true,
       false,
       true},
      {"idle: same x, y 10 apart", Circle(0.5f), {0, 0}, Circle(0.5f), {0, 10}, false, true, true},
      {"idle: x apart", Circle(0.5f), {0, 0}, Circle(0.5f), {1.1f, 0}, false, true, false},
  };
  for (const Case& c : cases) {
    Controller().IsIdle = c.idle;
    EXPECT_EQ(Controller().IsColliderBump(c.a, c.pa, c.b, c.pb, c.toSquare), c.overlap) << c.name;
  }
  Controller().IsIdle = false;
}

TEST_F(Field, SeparationPushesIdleNeighboursAfterMoreThanOneSecond) {
  CharacterBase* a = Unit(true, {0.5f, 0.5f});
  CharacterBase* b = Unit(false, {0.5f, 0.5f});
  // One idle unit is enough for the pair, and the two stand on different sides: the push does not
  // ask for allies.
  a->CurStateEnum = Battle::StateAndSkillID::IDLE;
  // 48 steps hold 0.996 s: nothing yet; the 49th crosses one second.
  for (int k = 0; k < 48; ++k) Controller().CheckUnitCollider();
  EXPECT_FALSE(a->FlagEquals(CharacterFlag::KNOCKBACK));
  Controller().CheckUnitCollider();
  // The timer starts again from 0, not from the rest of 49 * 0.02075 - 1 = 0.01675.
  EXPECT_FLOAT_EQ(Controller().m_fColliderCheckDelay, 0.0f);
  ASSERT_TRUE(a->FlagEquals(CharacterFlag::KNOCKBACK));
  ASSERT_TRUE(b->FlagEquals(CharacterFlag::KNOCKBACK));
  // Equal centres: up for the first of the pair, down for the second, 0.15 over 0.1 s.
  const float perStep = 0.15f * InGameController::DeltaTime() / 0.1f;
  // With a step of 0.02075 s the move is 0.15 * 0.02075 / 0.1 = 0.031125 per step.
  EXPECT_FLOAT_EQ(a->m_vecKnockBackMoveAmount.y, perStep);
  EXPECT_FLOAT_EQ(b->m_vecKnockBackMoveAmount.y, -perStep);
  EXPECT_FLOAT_EQ(a->m_vecKnockBackMoveAmount.x, 0.0f);
}

// Each row runs one check with the timer about to cross. A push needs one of the two idle, the
// second not yet knocked back, a distance below 0.2 and a battle that is not the idle one.
TEST_F(Field, SeparationPairRules) {
  struct Case {
    const char* name;
    bool aIdle, bIdle, bKnocked, idleBattle;
    Vec2 bPos;
    bool pushed;
  };
  const Case cases[] = {
      {"second unit idle", false, true, false, false, {0.1f, 0.0f}, true},
      {"neither idle", false, false, false, false, {0.1f, 0.0f}, false},
      {"second already knocked back", true, false, true, false, {0.1f, 0.0f}, false},
      {"0.2 apart is not closer than 0.2", true, true, false, false, {0.2f, 0.0f}, false},
      {"the lobby's idle battle", true, true, false, true, {0.0f, 0.0f}, false},
  };
  for (const Case& c : cases) {
    Controller().Units_All_Current.clear();
    Controller().m_fColliderCheckDelay = 1.0f;  // the next step crosses the second
    Controller().IsIdle = c.idleBattle;
    CharacterBase* a = Unit(true, {0.0f, 0.0f});
    CharacterBase* b = Unit(true, c.bPos);
    a->CurStateEnum = c.aIdle ? Battle::StateAndSkillID::IDLE : Battle::StateAndSkillID::NONE;
    b->CurStateEnum = c.bIdle ? Battle::StateAndSkillID::IDLE : Battle::StateAndSkillID::NONE;
    if (c.bKnocked) b->SetFlag(CharacterFlag::KNOCKBACK, true);
    Controller().CheckUnitCollider();
    // The first unit tells the outcome: in the knocked-back row the second one's flag is set by
    // the test itself and would prove nothing.
    EXPECT_EQ(a->FlagEquals(CharacterFlag::KNOCKBACK), c.pushed) << c.name;
    if (c.pushed) {
      // Apart along the line through the midpoint: the first to the left, the second to the right.
      EXPECT_LT(a->m_vecKnockBackMoveAmount.x, 0.0f) << c.name;
      EXPECT_GT(b->m_vecKnockBackMoveAmount.x, 0.0f) << c.name;
    }
  }
  Controller().IsIdle = false;
}

// The x comes from the caster's side of the target and its distance, the y from the caster's own
// y, held within the reach and then moved to a free spot. The reach e is the sum of both inscribed
// half extents: 0.354 + 0.354 = 0.707.
TEST_F(Field, SidePositionStandsBesideTheTargetOnTheCastersSide) {
  const float square = 0.5f * Battle::Constants::SIN_45_DEGREE;  // half extent of a circle of 0.5
  const float e = 2.0f * square;
  struct Case {
    const char* name;
    Vec2 caster, target;
    bool idle;
    Vec2 expected;
  };
  // The level row traced: the caster's x equals the target's, so it goes left at half the reach,
  // -0.354. Its y of 1.0 is cut to the bound 0.707, and one interval of 0.3 below that is 0.407.
  // In the clamped row the spot to the right of x 2 lies outside the area and is brought back to
  // 2.0.
  const Case cases[] = {
      // Far to the left, level: beside at the full reach; the start y is free.
      {"far left", {-2.0f, 0.0f}, {0.0f, 0.0f}, false, {-e, 0.0f}},
      {"far right", {2.0f, 0.3f}, {0.0f, 0.0f}, false, {e, 0.3f}},
      // Close: half the reach. Level x counts as the left. Above the target the start y sits on
      // the upper bound, which is no candidate: the first one below it is taken.
      {"level with the target", {0.0f, 1.0f}, {0.0f, 0.0f}, false, {-0.5f * e, e - 0.3f}},
      {"clamped into the area", {3.0f, 0.0f}, {2.0f, 0.0f}, false, {2.0f, 0.0f}},
      {"idle keeps y and skips the search", {-2.0f, 3.0f}, {0.0f, 0.0f}, true, {-e, 3.0f}},
  };
  for (const Case& c : cases) {
    // Standing units take spots in the search, so a unit left from the row before would shift the
    // expected y.
    ClearUnits();
    Controller().IsIdle = c.idle;
    CharacterBase* caster = Unit(true, c.caster);
    CharacterBase* target = Unit(false, c.target);
    const Vec2 p = Controller().GetSidePosition(caster, Circle(0.5f), target);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f) << c.name;
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f) << c.name;
  }
  Controller().IsIdle = false;
}

// The caster at x -2 goes to the left spot at -e. From y 0 the candidates are 0, -0.3, -0.6 and
// then 0.3, 0.6; the next ones, -0.9 and 0.9, lie past the bounds of 0.707.
TEST_F(Field, FreeSpotSearchTriesTheOwnSideFirstAndReadsPendingMoves) {
  const float e = Battle::Constants::SIN_45_DEGREE;
  struct Case {
    const char* name;
    std::vector<Vec2> standing;  // other allies' centres
    // Where the unit of the same index in standing is heading, nullopt when it stays put. Both
    // lists need the same length.
    std::vector<std::optional<Vec2>> moving;
    float expectedY;
  };
  // The unit coming to y 0.05 is not exactly on the candidate 0 but takes it all the same, while
  // -0.3, which is 0.35 away from it, is free: closeness decides, not an equal position.
  const Case cases[] = {
      {"nobody there", {}, {}, 0.0f},
      {"the spot is taken: one step down first", {{-e, 0.0f}}, {std::nullopt}, -0.3f},
      {"the first side full: the far side",
       {{-e, 0.0f}, {-e, -0.3f}, {-e, -0.6f}},
       {std::nullopt, std::nullopt, std::nullopt},
       0.3f},
      {"a unit leaving the spot frees it", {{-e, 0.0f}}, {Vec2{-3.0f, -3.0f}}, 0.0f},
      {"a unit coming to the spot takes it", {{-3.0f, -3.0f}}, {Vec2{-e, 0.05f}}, -0.3f},
      {"everything taken: y stays",
       {{-e, 0.0f}, {-e, -0.3f}, {-e, -0.6f}, {-e, 0.3f}, {-e, 0.6f}},
       {std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
       0.0f},
  };
  for (const Case& c : cases) {
    ClearUnits();
    CharacterBase* caster = Unit(true, {-2.0f, 0.0f});
    CharacterBase* target = Unit(false, {0.0f, 0.0f});
    for (size_t k = 0; k < c.standing.size(); ++k) {
      CharacterBase* other = Unit(true, c.standing[k]);
      other->MovePOS = c.moving[k];
    }
    const Vec2 p = Controller().GetSidePosition(caster, Circle(0.5f), target);
    EXPECT_NEAR(p.y, c.expectedY, 1e-5f) << c.name;
  }
}

// The order is the start, then steps of 0.3 toward the first bound, then steps of 0.3 toward the
// second. With bounds 0.7 and -0.7 that is 0, 0.3, 0.6, -0.3, -0.6; with -0.5 and 0.5 one step
// fits each way.
TEST_F(Field, FreeSpotSearchTakesTheFirstFreeCandidateInOrder) {
  // The caster stands at the start, which counts as free; each ally at x 0 takes the one
  // candidate it stands on. A y of 9 means the search found nothing and left it.
  constexpr float kLeft = 9.0f;
  struct Case {
    const char* name;
    float first, second;
    std::vector<float> taken;
    float expectedY;
  };
  const Case cases[] = {
      {"up: the start itself", 0.7f, -0.7f, {}, 0.0f},
      {"up: toward the first bound first", 0.7f, -0.7f, {0.0f}, 0.3f},
      {"up: then toward the second", 0.7f, -0.7f, {0.0f, 0.3f, 0.6f}, -0.3f},
      {"up: all taken", 0.7f, -0.7f, {0.0f, 0.3f, 0.6f, -0.3f, -0.6f}, kLeft},
      {"down: toward the first bound first", -0.5f, 0.5f, {0.0f}, -0.3f},
      {"down: then toward the second", -0.5f, 0.5f, {0.0f, -0.3f}, 0.3f},
      {"down: all taken", -0.5f, 0.5f, {0.0f, -0.3f, 0.3f}, kLeft},
  };
  for (const Case& c : cases) {
    ClearUnits();
    CharacterBase* caster = Unit(true, {0.0f, 0.0f});
    for (float y : c.taken) Unit(true, {0.0f, y});
    Unit(false, {0.0f, c.expectedY});  // the other side never counts
    Vec2 p{0.0f, kLeft};
    Controller().CheckPositionOverlap(p, caster, 0.0f, c.first, c.second);
    EXPECT_NEAR(p.y, c.expectedY, 1e-6f) << c.name;
  }
  // Without a caster nothing is searched.
  Vec2 p{0.0f, kLeft};
  Controller().CheckPositionOverlap(p, nullptr, 0.0f, 0.7f, -0.7f);
  EXPECT_EQ(p.y, kLeft);
}

// Steps of 0.3 cannot reach a bound as large as the float maximum, since such a step vanishes in a
// large float; the count limit is what ends the search there.
TEST_F(Field, FreeSpotSearchStopsEachWayAfter256Candidates) {
  // Bounds from an enormous collider. The first 256 candidates upward are taken: the 257th
  // (76.8) would be free, but the search turns to the other way first.
  CharacterBase* caster = Unit(true, {0.0f, 0.0f});
  // k runs to 255, so the highest taken spot is 76.5. The ally at k = 0 takes the start, which the
  // caster alone would leave free.
  for (int32_t k = 0; k < 256; ++k)
    Unit(true,
         {0.0f, static_cast<float>(k) * Battle::Constants::COLLISION_CHECK_POSITION_INTERVAL});
  Vec2 p{0.0f, 9.0f};
  Controller().CheckPositionOverlap(p, caster, 0.0f, std::numeric_limits<float>::max(),
                                    -std::numeric_limits<float>::max());
  EXPECT_NEAR(p.y, -0.3f, 1e-6f);
}

TEST_F(Field, BattleAreaClampAndCaught) {
  struct Case {
    const char* name;
    bool idle, guildWarArea;
    Vec2 in, out;
    bool caught;
  };
  const Case cases[] = {
      {"beyond the corner", false, false, {3, 3}, {2.0f, 2.5f}, true},
      {"inside", false, false, {0, 0}, {0, 0}, false},
      {"on the x limit", false, false, {-2.0f, 1.0f}, {-2.0f, 1.0f}, true},
      {"on the lower limit", false, false, {0, -2.5f}, {0, -2.5f}, true},
      {"guild-war area", false, true, {2.6f, -3.5f}, {2.5f, -3.0f}, true},
      {"guild-war area inside", false, true, {2.4f, 2.9f}, {2.4f, 2.9f}, false},
      {"idle: x only", true, false, {6.0f, 10.0f}, {5.0f, 10.0f}, true},
      {"idle inside", true, false, {4.9f, -10.0f}, {4.9f, -10.0f}, false},
  };
  for (const Case& c : cases) {
    Controller().IsIdle = c.idle;
    // Set anew in each row, so the order of the rows does not matter. The idle rows stop at x 5.0
    // although the limit set here is 2.0.
    Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE = c.guildWarArea ? 2.5f : 2.0f;
    Battle::Constants::BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE = c.guildWarArea ? 3.0f : 2.5f;
    Battle::Constants::BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE = c.guildWarArea ? -3.0f : -2.5f;
    Vec2 p = c.in;
    Controller().CheckAndRewriteBattleLimitPosition(p);
    EXPECT_FLOAT_EQ(p.x, c.out.x) << c.name;
    EXPECT_FLOAT_EQ(p.y, c.out.y) << c.name;
    // Asked about the position after the clamp, not the one given: (3, 3) has become (2.0, 2.5)
    // and is caught because a position on the limit counts.
    EXPECT_EQ(Controller().IsCatchBattleLimitPosition(p), c.caught) << c.name;
  }
  Controller().IsIdle = false;
}

TEST_F(Field, SetUnitPositionWithTheAreaCheckClampsAndIdleUnitsKeepTheirHeight) {
  CharacterBase* u = Unit(true, {0.0f, 0.0f});
  u->SetUnitPosition({3.0f, 3.0f}, true);
  EXPECT_FLOAT_EQ(u->CenterPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(u->CenterPosition().y, 2.5f);
  u->SetUnitPosition({3.0f, 3.0f}, false);  // without the check: as given
  EXPECT_FLOAT_EQ(u->CenterPosition().x, 3.0f);
  u->SetFlag(CharacterFlag::MAIN_IDLE, true);
  // The idle unit takes the new x but neither the new y of -1.0 nor a clamp of its old one: 3.0
  // stays, though the limit is 2.5.
  u->SetUnitPosition({1.0f, -1.0f}, true);
  EXPECT_FLOAT_EQ(u->CenterPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(u->CenterPosition().y, 3.0f);
}

TEST_F(Field, WorldBossBodyPointsDirectionsAndTheStartDash) {
  CharacterBase* boss = Unit(false, {0.0f, 1.5f});
  const Vec2 from{1.0f, -2.0f};
  // Without body points or without a boss the given position comes back, so a caller has a point
  // to use either way.
  EXPECT_FLOAT_EQ(Controller().GetWorldBossNearPosition(from, boss).x,
                  1.0f);  // no points: the start
  EXPECT_FLOAT_EQ(Controller().GetWorldBossNearPosition(from, nullptr).y, -2.0f);
  std::vector<engine::SceneObject*> points;
  // From (1, -2) the distances are 2.83, 2 and 2. An equal distance does not replace the best so
  // far, which keeps the second point and not the third.
  for (Vec2 p : {Vec2{-1.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{3.0f, -2.0f}}) {
    engine::SceneObject* o = world().create_object("hit", &boss->object());
    o->transform().set_position({p.x, p.y, 0.0f});
    boss->BossHitPositions.push_back(&o->transform());
  }
  // (1, 0) and (3, -2) are both 2 away: the first of equals stays.
  const Vec2 near = Controller().GetWorldBossNearPosition(from, boss);
  EXPECT_FLOAT_EQ(near.x, 1.0f);
  EXPECT_FLOAT_EQ(near.y, 0.0f);
  Controller().WorldBoss = boss;
  // The offset is the near point relative to the boss's centre: (1, 0) - (0, 1.5) = (1, -1.5).
  const Vec2 offset = Controller().GetWorldBossNearPositionOffset(from);
  EXPECT_FLOAT_EQ(offset.x, 1.0f);
  EXPECT_FLOAT_EQ(offset.y, -1.5f);
  Controller().WorldBoss = nullptr;

  // The direction has length 1: (3, 4) is 5 long and gives (0.6, 0.8). A difference close to zero
  // gives 0 instead of a unit vector.
  const Vec2 dir = InGameController::GetDir({0, 0}, {3, 4});
  EXPECT_FLOAT_EQ(dir.x, 0.6f);
  EXPECT_FLOAT_EQ(dir.y, 0.8f);
  EXPECT_FLOAT_EQ(InGameController::GetDir({0, 0}, {0.000001f, 0}).x, 0.0f);
  EXPECT_FLOAT_EQ(InGameController::GetDistanceFloat(-1.5f, 2.0f), 3.5f);

  struct Dash {
    bool idle;
    float x, out;
  };
  // In battle an x below 0 moves right by 2 (-1.5 to 0.5), and 0 or above moves left by 2 (0 to
  // -2, 2.5 to 0.5). In the idle rows the unit stays on its own side and ends at -2 or 2.
  for (const Dash d : {Dash{false, -1.5f, 0.5f}, Dash{false, 0.0f, -2.0f}, Dash{false, 2.5f, 0.5f},
                       Dash{true, -3.0f, -2.0f}, Dash{true, 3.0f, 2.0f}}) {
    Controller().IsIdle = d.idle;
    const engine::Vec3 out = Controller().GetDestPosStartHAST({d.x, 0.7f, -1.0f});
    EXPECT_FLOAT_EQ(out.x, d.out) << d.x << " idle " << d.idle;
    EXPECT_FLOAT_EQ(out.y, 0.7f);
    EXPECT_FLOAT_EQ(out.z, -1.0f);
  }
  Controller().IsIdle = false;
}

}  // namespace
