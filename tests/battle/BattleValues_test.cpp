/*
 * Checks the small battle value types by building records in tables of cases and comparing whole
 * results. Damage transfers are flattened into a plain struct first, so a field written by mistake
 * shows up as surely as a missing one. The flag tests carry one word through a sequence of calls,
 * so their lines depend on the order they stand in. The collider tests set strict equality, which
 * hashing relies on, against the looser utility comparison, and follow the conversions that change
 * a collider in place. The last tests show which calls change an existing record and which parts
 * they leave alone.
 */
#include "battle/BattleValues.h"

#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

#include "battle/BattleConstants.h"
#include "battle/ColliderData.h"
#include "core/Utils.h"

namespace {

using Battle::AttackType;
using Battle::Hit_WpnType;
using Battle::StatTransfer;
using Battle::StatTransferFlag;

// The fields of a transfer, for whole-record comparison.
struct TransferFields {
  AttackType attack;
  Hit_WpnType weapon;
  float acc, damage, stageMult, cri, criMult, mppay;
  int32_t faction, skill;
  StatTransferFlag flag;
  float damageMult;
  // The defaulted comparison goes member by member with plain ==, so the floats must match
  // exactly, without a tolerance.
  friend bool operator==(const TransferFields&, const TransferFields&) = default;
};

// The initializer fills TransferFields by position, so its order must follow the member order. Two
// swapped floats would still compile and would make the test compare the wrong fields.
TransferFields FieldsOf(const StatTransfer& t) {
  return {t.AttackType, t.HitWeaponType, t.ACC,   t.Damage,    t.DamageMULT_ForStageData,
          t.CRI,        t.CRIMult,       t.MPPAY, t.FactionID, t.SkillID,
          t.flag,       t.DamageMult};
}

TEST(StatTransfer, EachConstructorSetsExactlyItsFields) {
  const auto N = Hit_WpnType::NONE;
  const auto F = StatTransferFlag::NONE;
  struct Case {
    const char* name;
    StatTransfer transfer;
    TransferFields expected;
  };
  // The type of the fourth argument picks the constructor: a weapon selects the stage multiplier
  // form, while an int, which cannot convert to an enum, selects the form with faction and skill.
  // Each expected row spells out the untouched fields as 0 or NONE.
  const Case cases[] = {
      {"attack with stage multiplier and weapon",
       StatTransfer(AttackType::PHYSICAL, 120.5f, 1.5f, Hit_WpnType::HIT_BLADE),
       {AttackType::PHYSICAL, Hit_WpnType::HIT_BLADE, 0, 120.5f, 1.5f, 0, 0, 0, 0, 0, F, 0}},
      {"damage over time, reflection, percentage",
       StatTransfer(AttackType::MAGICAL, 33.0f, 4, 7001),
       {AttackType::MAGICAL, N, 0, 33.0f, 0, 0, 0, 0, 4, 7001, F, 0}},
      {"full attack",
       StatTransfer(AttackType::PHYSICAL, 80.0f, 250.0f, 1.2f, 15.0f, 0.5f, 10.0f, 2, 3003,
                    Hit_WpnType::HIT_STAB_C),
       {AttackType::PHYSICAL, Hit_WpnType::HIT_STAB_C, 80.0f, 250.0f, 1.2f, 15.0f, 0.5f, 10.0f, 2,
        3003, F, 0}},
      {"heal",
       StatTransfer::GetHealStat(45.0f, 1.25f),
       {AttackType::HEAL, N, 0, 45.0f, 1.25f, 0, 0, 0, 0, 0, F, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(FieldsOf(c.transfer), c.expected) << c.name;
}

// IGNORE_DEF is the two lower bits together: setting it passes all three tests, setting
// IGNORE_SHIELD alone passes only its own.
TEST(StatTransfer, FlagsAddAndSubtractWholeValues) {
  struct Case {
    StatTransferFlag set;
    bool shield, addDamage, ignoreDef;
  };
  const Case cases[] = {
      {StatTransferFlag::NONE, true, true, true},  // every bit of NONE is set in any word
      {StatTransferFlag::IGNORE_SHIELD, true, false, false},
      {StatTransferFlag::ADD_DAMAGE, false, true, false},
      {StatTransferFlag::IGNORE_DEF, true, true, true},
  };
  for (const Case& c : cases) {
    StatTransfer t(AttackType::PHYSICAL, 1.0f, 0.0f, Hit_WpnType::NONE);
    t.SetFlag(c.set, true);
    // Adding to an empty word equals setting it, so after one call the word is exactly the flag
    // that was passed.
    EXPECT_EQ(t.flag, c.set);
    if (c.set == StatTransferFlag::NONE) continue;
    EXPECT_EQ(t.FlagEquals(StatTransferFlag::IGNORE_SHIELD), c.shield) << engine::enum_name(c.set);
    EXPECT_EQ(t.FlagEquals(StatTransferFlag::ADD_DAMAGE), c.addDamage) << engine::enum_name(c.set);
    // The test asks for both bits of IGNORE_DEF. With ADD_DAMAGE alone the word is 2, and 2 & 3 is
    // 2 rather than 3, so the answer is false.
    EXPECT_EQ(t.FlagEquals(StatTransferFlag::IGNORE_DEF), c.ignoreDef) << engine::enum_name(c.set);
  }

  StatTransfer t(AttackType::PHYSICAL, 1.0f, 0, 0);
  t.SetFlag(StatTransferFlag::IGNORE_SHIELD, true);
  t.SetFlag(StatTransferFlag::IGNORE_SHIELD, true);  // already present: not added twice
  EXPECT_EQ(t.flag, StatTransferFlag::IGNORE_SHIELD);
  t.SetFlag(StatTransferFlag::IGNORE_DEF, true);  // not all bits present: 1 + 3 = 4
  EXPECT_EQ(engine::to_underlying(t.flag), 4);
  // The value 4 is binary 100: the addition carried out of both lower bits, so a flag that was set
  // before no longer reads as set.
  EXPECT_FALSE(t.FlagEquals(StatTransferFlag::IGNORE_SHIELD));
  // The word must go back to 0 here, because 4 would distort the sums that follow.
  t.ClearFlag();
  EXPECT_EQ(t.flag, StatTransferFlag::NONE);

  t.SetFlag(StatTransferFlag::IGNORE_DEF, true);
  t.SetFlag(StatTransferFlag::ADD_DAMAGE, false);  // all of its bits present: subtracted
  // 3 - 2 = 1, so taking ADD_DAMAGE out of IGNORE_DEF leaves the other bit standing.
  EXPECT_EQ(t.flag, StatTransferFlag::IGNORE_SHIELD);
  // The word is 1 and lacks bit 2. Subtracting without that check would give -1, a word with every
  // bit set.
  t.SetFlag(StatTransferFlag::ADD_DAMAGE, false);  // not present: unchanged
  EXPECT_EQ(t.flag, StatTransferFlag::IGNORE_SHIELD);
}

TEST(CharacterFlag, ValuesAndTheEndMarker) {
  using F = Battle::CharacterFlag;
  EXPECT_EQ(engine::to_underlying(F::PLAYER), 1);
  EXPECT_EQ(engine::to_underlying(F::UNIT_MAIN), 512);
  EXPECT_EQ(engine::to_underlying(F::GAMEEND), 524288);
  // LAST is a second name for 512, not the highest value: GAMEEND, 2^19, lies above it. A lookup
  // by value cannot tell the two names apart, so it reports UNIT_MAIN.
  EXPECT_EQ(F::LAST, F::UNIT_MAIN);
  EXPECT_EQ(engine::enum_name(F::LAST), "UNIT_MAIN");

  // The word goes from 0 to 1 to 513, and removing PLAYER leaves 512.
  F flags = F::NONE;
  Utils::SetFlag(flags, F::PLAYER, true);
  Utils::SetFlag(flags, F::UNIT_MAIN, true);
  EXPECT_TRUE(Utils::FlagEquals(flags, F::PLAYER));
  EXPECT_TRUE(Utils::FlagEquals(flags, F::LAST));
  EXPECT_FALSE(Utils::FlagEquals(flags, F::DEATH));
  Utils::SetFlag(flags, F::PLAYER, false);
  EXPECT_EQ(flags, F::UNIT_MAIN);
}

TEST(DamageResult, AdditionOrsTheFlagsAndSumsTheDamage) {
  using Battle::DamageResult;
  struct Case {
    DamageResult a, b, sum;
  };
  // Negative damage is summed as it is, without a floor at 0: -3 + -4 gives -7. NoDamage acts as
  // the neutral element, with both flags false and 0 damage.
  const Case cases[] = {
      {{false, false, 10.0f}, {false, true, 5.5f}, {false, true, 15.5f}},
      {{true, false, 10.0f}, {false, false, 1.0f}, {true, false, 11.0f}},
      {{false, false, -3.0f}, {false, false, -4.0f}, {false, false, -7.0f}},
      {DamageResult::NoDamage(), DamageResult::NoDamage(), {false, false, 0.0f}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.a + c.b, c.sum);
  EXPECT_EQ(DamageResult::NoDamage(), DamageResult(false, false, 0.0f));
}

TEST(ColliderData, ExactEqualityWithAnAgreeingHash) {
  using Battle::ColliderData;
  using Battle::ColliderType;
  const ColliderData circle(ColliderType::CIRCLE, 1.0f, 0.5f);
  struct Case {
    ColliderData other;
    bool equal;
  };
  const Case cases[] = {
      {ColliderData(ColliderType::CIRCLE, 1.0f, 0.5f), true},
      {ColliderData(ColliderType::RECTANGLE, 1.0f, 0.5f), false},
      {ColliderData(ColliderType::CIRCLE, 1.00001f, 0.5f), false},
      {ColliderData(ColliderType::CIRCLE, 1.0f, 0.0f), false},  // Y counts for circles too
  };
  for (const Case& c : cases) {
    EXPECT_EQ(circle == c.other, c.equal);
    EXPECT_EQ(circle != c.other, !c.equal);
    EXPECT_EQ(circle.Equals(c.other), c.equal);
    // The hash is compared just for equal pairs, since unequal colliders are allowed to collide.
    if (c.equal) {
      EXPECT_EQ(std::hash<ColliderData>()(circle), std::hash<ColliderData>()(c.other));
    }
  }
  // 0 and -0 are equal, so they hash alike.
  const ColliderData zero(ColliderType::CIRCLE, 0.0f, 0.0f);
  // -0.0f == 0.0f holds although their bit patterns differ, so a hash over the raw bits would
  // break the rule that equal keys hash alike.
  const ColliderData negativeZero(ColliderType::CIRCLE, -0.0f, -0.0f);
  EXPECT_EQ(zero, negativeZero);
  EXPECT_EQ(zero.Hash(), negativeZero.Hash());
  std::unordered_set<ColliderData> set{zero, circle};
  // The lookup succeeds when hash and equality both treat -0 as 0.
  EXPECT_EQ(set.count(negativeZero), 1u);

  EXPECT_EQ(ColliderData::NullCollider(), Battle::Constants::COLLIDER_NULL);
  EXPECT_EQ(ColliderData::InfiniteCollider(), ColliderData(ColliderType::CIRCLE, 9999.0f, 0.0f));
  EXPECT_TRUE(negativeZero.IsColliderNull());
  // Being null depends on the type as well as the size: a rectangle of size 0 does not count.
  EXPECT_FALSE(ColliderData(ColliderType::RECTANGLE, 0.0f, 0.0f).IsColliderNull());
  EXPECT_FALSE(ColliderData::InfiniteCollider().IsColliderNull());
}

TEST(ColliderData, UtilityComparisonAndConversions) {
  using Battle::ColliderData;
  using Battle::ColliderType;
  struct Case {
    ColliderData a, b;
    bool equal;
  };
  const Case cases[] = {
      {{ColliderType::CIRCLE, 1, 0}, {ColliderType::CIRCLE, 1, 5}, true},  // a circle's Y is free
      {{ColliderType::RECTANGLE, 1, 0}, {ColliderType::RECTANGLE, 1, 5}, false},
      {{ColliderType::RECTANGLE, 1, 5}, {ColliderType::RECTANGLE, 1, 5}, true},
      {{ColliderType::CIRCLE, 1, 0}, {ColliderType::RECTANGLE, 1, 0}, false},
      {{ColliderType::CIRCLE, 1, 0}, {ColliderType::CIRCLE, 2, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::ColliderEquals(c.a, c.b), c.equal);

  ColliderData circle(ColliderType::CIRCLE, 2.0f, 0.0f);
  Utils::TransColliderCircleToRectangle(circle);
  // Radius 2 becomes about 1.4142 in both directions, the radius divided by the square root of 2.
  // The factor is written as a float so the product rounds to the same value as the converted
  // collider.
  const float half = 2.0f * 0.70710677f;
  EXPECT_EQ(circle, ColliderData(ColliderType::RECTANGLE, half, half));
  ColliderData rectangle(ColliderType::RECTANGLE, 3.0f, 1.0f);
  Utils::TransColliderCircleToRectangle(rectangle);
  // A collider that is already a rectangle passes through unchanged, so converting twice does no
  // harm.
  EXPECT_EQ(rectangle, ColliderData(ColliderType::RECTANGLE, 3.0f, 1.0f));

  ColliderData idle(ColliderType::CIRCLE, 0.5f, 0.0f);
  Utils::TransColliderForIdleMode(idle);
  // Idle mode keeps the radius as X without the 0.7071 factor and opens Y to the largest float. A
  // rectangle likewise keeps its X and loses its own Y, as the next case shows with 3 by 1.
  EXPECT_EQ(idle, ColliderData(ColliderType::RECTANGLE, 0.5f, std::numeric_limits<float>::max()));
  Utils::TransColliderForIdleMode(rectangle);
  EXPECT_EQ(rectangle,
            ColliderData(ColliderType::RECTANGLE, 3.0f, std::numeric_limits<float>::max()));
}

TEST(BattleGraphValue, InitLeavesKillsAndUpdateTouchesOnlyTheUnit) {
  Battle::BattleGraphValue v;
  // Kills is set before Init to prove that Init does not reset it. A record used again therefore
  // carries its old count on unless the caller clears it.
  v.Kills = 3;
  v.Init(100.0, 50.0, 25.0, "skin_a", 1001, 2, 30, 5);
  EXPECT_EQ(v.Kills, 3);
  EXPECT_EQ(v.TotalDamage, 100.0);
  EXPECT_EQ(v.TotalHit, 50.0);
  EXPECT_EQ(v.TotalHeal, 25.0);
  v.UpdateUnitInfo("skin_b", 1002, 3, 31, 6);
  EXPECT_EQ(v.TotalDamage, 100.0);
  EXPECT_EQ(v.skinName, "skin_b");
  EXPECT_EQ(v.unitID, 1002);
  EXPECT_EQ(v.factionID, 3);
  EXPECT_EQ(v.level, 31);
  EXPECT_EQ(v.grade, 6);
  const Battle::BattleGraphValue copy(v);
  // The copy takes Kills along, unlike Init, which has no argument for it.
  EXPECT_EQ(copy.Kills, 3);
  EXPECT_EQ(copy.skinName, "skin_b");
}

TEST(HousingFactionBuffParamData, AdditionAddsIntoTheFirst) {
  using P = Battle::HousingFactionBuffParamData;
  auto a = std::make_shared<P>("ATK", 1.0f, "DEF", 2.0f);
  auto b = std::make_shared<P>("HP", 0.5f, "MR", 0.25f);
  // With one side null the other pointer itself comes back, not a copy, so the caller then shares
  // that record.
  EXPECT_EQ(P::Add(nullptr, b), b);
  EXPECT_EQ(P::Add(a, nullptr), a);
  EXPECT_EQ(P::Add(nullptr, nullptr), nullptr);
  const auto sum = P::Add(a, b);
  // Shared pointers compare by address, so this proves that the first operand was changed in
  // place. A caller that still needs the old values must copy them before adding.
  EXPECT_EQ(sum, a);  // the same record, changed
  EXPECT_EQ(a->paramValues[0], 1.5f);
  EXPECT_EQ(a->paramValues[1], 2.25f);
  EXPECT_EQ(a->paramTypes[0], "ATK");  // names are not compared or changed
  EXPECT_EQ(b->paramValues[0], 0.5f);
}

}  // namespace
