/*
 * Exercises the record that ties an owner, a skill, a level and an attack type to a list of
 * effects. A factory picks the effect class by hero id or by the kind in the effect's row; effects
 * enter a record through construction, AddSkillFX or a lazy StartFX, and leave it by removal or at
 * game end. Rows are declared first, Build follows, and units and records are made after that.
 * Copies of a record share its effects, and the game-end event is static, so a record that stayed
 * subscribed would show up in later listener counts.
 */
#include "battle/skills/SkillFXTrigger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "SkillFixture.h"
#include "battle/InGameController.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "battle/skills/effects/SkillFX_Kinds.h"
#include "battle/skills/hero_effects/SkillFX_Hero.h"

namespace {

using Trigger = SkillFXTrigger;
using Kind = Trigger::SkillTriggerType;

// Going through a reference to the polymorphic base makes typeid report the object's dynamic
// class; applied to the smart pointer itself it would report the pointer type.
const std::type_info& TypeOf(const SkillFX_Base& fx) { return typeid(fx); }

class SkillFXTriggerTest : public skilltest::SkillFixture {
 protected:
  // Fixes the attack type and the collider so that tests vary the rest. Mind the order: this
  // helper takes the extra ids before the hit effect name, while the constructor takes the name
  // first.
  Trigger Record(CharacterBase* owner, int32_t skill, int32_t level, Kind kind,
                 std::vector<int32_t> extra = {}, std::string hit = "") {
    return Trigger(owner, skill, level, Battle::AttackType::PHYSICAL, Battle::ColliderData{}, kind,
                   hit, extra);
  }
  // Keeps list order, so comparing the result checks the order in which effects were stored as
  // well as which ones are there.
  static std::vector<int32_t> Ids(const Trigger& t) {
    std::vector<int32_t> out;
    for (const auto& fx : t.m_lisSkillFX()) out.push_back(fx->ID);
    return out;
  }
  // SkillLV_Table is the level of the row the effect was read from, which can be lower than the
  // record's own level: a record at level 4 shows 3 for an effect with rows at 1 and 3.
  static std::vector<int32_t> Levels(const Trigger& t) {
    std::vector<int32_t> out;
    for (const auto& fx : t.m_lisSkillFX()) out.push_back(fx->SkillLV_Table);
    return out;
  }
};

// ---- Factory ------------------------------------------------------------------------------------

TEST_F(SkillFXTriggerTest, FactoryGivesEveryHeroIdItsClassWithoutLookingAtRows) {
  Build();  // no effect rows at all: the hero ids never reach the table
  struct Case {
    int32_t id;
    const std::type_info* type;
  };
  // Several ids may share a class: 150111 and 150113 both give SkillFX_CRUSADER_1_FX1, and many
  // pairs differ by 20000000, as 40112 and 20040112 do. The offset is no general rule: 20560111
  // belongs with 560311, while 560111 has no class of its own and is tested below as an id served
  // by its row.
  const Case cases[] = {
      {10211, &typeid(SkillFX_REDEYE_2_FX1)},        {30311, &typeid(SkillFX_BROWNPONY_3_FX1)},
      {40112, &typeid(SkillFX_CARROT_1_FX2)},        {20040112, &typeid(SkillFX_CARROT_1_FX2)},
      {50111, &typeid(SkillFX_SKYBLUE_1_FX1)},       {20050111, &typeid(SkillFX_SKYBLUE_1_FX1)},
      {50211, &typeid(SkillFX_SKYBLUE_2_FX1)},       {80311, &typeid(SkillFX_REDHOOD_3_FX1)},
      {90111, &typeid(SkillFX_HIGHELF_1_FX1)},       {20090111, &typeid(SkillFX_HIGHELF_1_FX1)},
      {90411, &typeid(SkillFX_HIGHELF_4_FX1)},       {100311, &typeid(SkillFX_BULLYGIRL_3_FX1)},
      {100411, &typeid(SkillFX_BULLYGIRL_4_FX1)},    {110111, &typeid(SkillFX_BLACKSMITH_1_FX1)},
      {20110111, &typeid(SkillFX_BLACKSMITH_1_FX1)}, {110211, &typeid(SkillFX_BLACKSMITH_2_FX1)},
      {120111, &typeid(SkillFX_PIRATE_1_FX1)},       {20120111, &typeid(SkillFX_PIRATE_1_FX1)},
      {120112, &typeid(SkillFX_PIRATE_1_FX2)},       {20120112, &typeid(SkillFX_PIRATE_1_FX2)},
      {130411, &typeid(SkillFX_GAMBLER_4_FX1)},      {140311, &typeid(SkillFX_BABA_3_FX1)},
      {150111, &typeid(SkillFX_CRUSADER_1_FX1)},     {150113, &typeid(SkillFX_CRUSADER_1_FX1)},
      {150211, &typeid(SkillFX_CRUSADER_2_FX1)},     {150411, &typeid(SkillFX_CRUSADER_4_FX1)},
      {160111, &typeid(SkillFX_Jungle_1_FX1)},       {20160111, &typeid(SkillFX_Jungle_1_FX1)},
      {181511, &typeid(SkillFX_DARKELF_SIG)},        {190111, &typeid(SkillFX_NUN_1_FX1)},
      {20190111, &typeid(SkillFX_NUN_1_FX1)},        {190211, &typeid(SkillFX_NUN_2_FX1)},
      {200411, &typeid(SkillFX_ICE_4_FX1)},          {210111, &typeid(SkillFX_COOK_1_FX1)},
      {210211, &typeid(SkillFX_COOK_2_FX1)},         {210311, &typeid(SkillFX_COOK_3_FX1)},
      {220311, &typeid(SkillFX_FIANCE_3_FX1)},       {250112, &typeid(SkillFX_SWORDCAT_1_FX2)},
      {20250112, &typeid(SkillFX_SWORDCAT_1_FX2)},   {260111, &typeid(SkillFX_FLOWER_1_FX1)},
      {20260111, &typeid(SkillFX_FLOWER_1_FX1)},     {270211, &typeid(SkillFX_MIDDLE_2_FX1)},
      {290112, &typeid(SkillFX_Queen_1_FX2)},        {20290112, &typeid(SkillFX_Queen_1_FX2)},
      {300111, &typeid(SkillFX_GDRAGON_1_FX1)},      {300212, &typeid(SkillFX_GDRAGON_2_FX2)},
      {300311, &typeid(SkillFX_GDRAGON_3_FX1)},      {300411, &typeid(SkillFX_GDRAGON_4_FX1)},
      {310111, &typeid(SkillFX_REDHEAD_1_FX1)},      {20310111, &typeid(SkillFX_REDHEAD_1_FX1)},
      {320112, &typeid(SkillFX_DUALCROSS_1_FX2)},    {20320112, &typeid(SkillFX_DUALCROSS_1_FX2)},
      {320311, &typeid(SkillFX_DUALCROSS_3_FX1)},    {320411, &typeid(SkillFX_DUALCROSS_4_FX1)},
      {340411, &typeid(SkillFX_FOXY_4_FX1)},         {350211, &typeid(SkillFX_PRIEST_2_FX1)},
      {360111, &typeid(SkillFX_MIKO_1_FX1)},         {20360111, &typeid(SkillFX_MIKO_1_FX1)},
      {380011, &typeid(SkillFX_AKIMBO_0_FX1)},       {380111, &typeid(SkillFX_AKIMBO_1_FX1)},
      {380112, &typeid(SkillFX_AKIMBO_1_FX2)},       {381511, &typeid(SkillFX_AKIMBO_SIG_FX1)},
      {390111, &typeid(SkillFX_SUGAR_1_FX1)},        {20390111, &typeid(SkillFX_SUGAR_1_FX1)},
      {390112, &typeid(SkillFX_SUGAR_1_FX2)},        {20390112, &typeid(SkillFX_SUGAR_1_FX2)},
      {390311, &typeid(SkillFX_SUGAR_3_FX1)},        {391511, &typeid(SkillFX_SUGAR_SIG_Heal)},
      {410111, &typeid(SkillFX_GUITAR_1_FX1)},       {410112, &typeid(SkillFX_GUITAR_1_FX1)},
      {20410111, &typeid(SkillFX_GUITAR_1_FX1)},     {20410112, &typeid(SkillFX_GUITAR_1_FX1)},
      {410211, &typeid(SkillFX_GUITAR_2_FX1)},       {20410211, &typeid(SkillFX_GUITAR_2_FX1)},
      {410411, &typeid(SkillFX_GUITAR_4_FX1)},       {20410411, &typeid(SkillFX_GUITAR_4_FX1)},
      {420311, &typeid(SkillFX_HARP_3_FX1)},         {430211, &typeid(SkillFX_DEATHSCYTHE_2_FX1)},
      {440111, &typeid(SkillFX_Sabre_1_FX1)},        {20440111, &typeid(SkillFX_Sabre_1_FX1)},
      {440411, &typeid(SkillFX_SABRE_4_FX1)},        {20440411, &typeid(SkillFX_SABRE_4_FX1)},
      {440511, &typeid(SkillFX_SABRE_5_FX1)},        {20440511, &typeid(SkillFX_SABRE_5_FX1)},
      {470111, &typeid(SkillFX_CLERIC_1_FX1)},       {20470111, &typeid(SkillFX_CLERIC_1_FX1)},
      {470211, &typeid(SkillFX_CLERIC_2_FX1)},       {20470211, &typeid(SkillFX_CLERIC_2_FX1)},
      {470311, &typeid(SkillFX_CLERIC_3_FX1)},       {20470311, &typeid(SkillFX_CLERIC_3_FX1)},
      {480111, &typeid(SkillFX_FLORA_1_FX1)},        {20480111, &typeid(SkillFX_FLORA_1_FX1)},
      {480211, &typeid(SkillFX_FLORA_2_FX1)},        {20480211, &typeid(SkillFX_FLORA_2_FX1)},
      {510114, &typeid(SkillFX_PAJAMA_1_FX4)},       {20510114, &typeid(SkillFX_PAJAMA_1_FX4)},
      {510211, &typeid(SkillFX_PAJAMA_2_FX1)},       {20510211, &typeid(SkillFX_PAJAMA_2_FX1)},
      {520111, &typeid(SkillFX_MIDNIGHT_1_FX1)},     {20520111, &typeid(SkillFX_MIDNIGHT_1_FX1)},
      {520211, &typeid(SkillFX_MIDNIGHT_2_FX1)},     {20520211, &typeid(SkillFX_MIDNIGHT_2_FX1)},
      {520311, &typeid(SkillFX_MIDNIGHT_3_FX1)},     {520312, &typeid(SkillFX_MIDNIGHT_3_FX1)},
      {20520311, &typeid(SkillFX_MIDNIGHT_3_FX1)},   {20520312, &typeid(SkillFX_MIDNIGHT_3_FX1)},
      {530111, &typeid(SkillFX_LAMPLIGHT_1_FX1)},    {20530111, &typeid(SkillFX_LAMPLIGHT_1_FX1)},
      {530211, &typeid(SkillFX_LAMPLIGHT_2_FX1)},    {20530211, &typeid(SkillFX_LAMPLIGHT_2_FX1)},
      {530212, &typeid(SkillFX_LAMPLIGHT_2_FX2)},    {20530212, &typeid(SkillFX_LAMPLIGHT_2_FX2)},
      {540111, &typeid(SkillFX_IDOL_1_FX1)},         {20540111, &typeid(SkillFX_IDOL_1_FX1)},
      {540211, &typeid(SkillFX_IDOL_2_FX1)},         {20540211, &typeid(SkillFX_IDOL_2_FX1)},
      {540311, &typeid(SkillFX_IDOL_3_FX1)},         {20540311, &typeid(SkillFX_IDOL_3_FX1)},
      {550111, &typeid(SkillFX_DARKTEMPLAR_1_FX1)},  {20550111, &typeid(SkillFX_DARKTEMPLAR_1_FX1)},
      {550311, &typeid(SkillFX_DARKTEMPLAR_3_FX1)},  {20550311, &typeid(SkillFX_DARKTEMPLAR_3_FX1)},
      {560211, &typeid(SkillFX_TAILOR_2_FX1)},       {20560211, &typeid(SkillFX_TAILOR_2_FX1)},
      {560311, &typeid(SkillFX_TAILOR_3_FX1)},       {20560111, &typeid(SkillFX_TAILOR_3_FX1)},
      {560411, &typeid(SkillFX_TAILOR_4_FX1)},       {20560411, &typeid(SkillFX_TAILOR_4_FX1)},
      {561511, &typeid(SkillFX_TAILOR_SIG_FX1)},     {570411, &typeid(SkillFX_SHAMAN_4_FX1)},
      {20570411, &typeid(SkillFX_SHAMAN_4_FX1)},     {30020311, &typeid(SkillFX_JACKRABBIT_3_FX1)},
      {30030111, &typeid(SkillFX_EVILPET_1_FX1)},    {30030211, &typeid(SkillFX_EVILPET_2_FX1)},
      {30030411, &typeid(SkillFX_EVILPET_4_FX1)},
  };
  // Adding or dropping a case must go along with this number; otherwise the test stops here before
  // it looks at a single id.
  ASSERT_EQ(std::size(cases), 135u);
  for (const Case& c : cases) {
    auto fx = Trigger::GetSkillFXClass(c.id, 1);
    // ASSERT, not EXPECT, because the next line dereferences the effect.
    ASSERT_NE(fx, nullptr) << c.id;
    EXPECT_EQ(TypeOf(*fx), *c.type) << c.id;
  }
}

// A few hero classes build on other kinds than the plain attack; the tree is fixed at compile time.
static_assert(std::is_base_of_v<SkillFX_LAMPLIGHT_2_FX1, SkillFX_LAMPLIGHT_2_FX2>);
// These checks hold while the test is compiled, so moving a class to another base stops the build
// instead of failing a run.
static_assert(std::is_base_of_v<SkillFX_Warp, SkillFX_MIDNIGHT_1_FX1>);
static_assert(std::is_base_of_v<SkillFX_Tick_Follow, SkillFX_CLERIC_3_FX1>);
static_assert(std::is_base_of_v<SkillFX_Attack_AddMP, SkillFX_SHAMAN_4_FX1>);
static_assert(std::is_base_of_v<SkillFX_Attack, SkillFX_EVILPET_1_FX1>);
// The one negative check: deriving this class from SkillFX_Attack, directly or through another
// kind, breaks the build.
static_assert(!std::is_base_of_v<SkillFX_Attack, SkillFX_TAILOR_3_FX1>);
static_assert(std::is_base_of_v<SkillFX_Tick_Buff, SkillFX_Tick_Buff_Follow>);
static_assert(std::is_base_of_v<SkillFX_Attack_BuffExit, SkillFX_Attack_BuffExit_Force>);

TEST_F(SkillFXTriggerTest, FactoryGivesOtherIdsTheClassOfTheirRowKind) {
  struct Case {
    const char* type;
    const std::type_info* expected;  // nullptr: no effect
  };
  // Just NONE gives no effect; CUSTOM and DEBUFF still give an object, of the plain base class.
  // TICK_BUFF gives the derived SkillFX_Tick_Buff_Follow, which the comparison tells from
  // SkillFX_Tick_Buff because it looks at the exact dynamic type.
  const Case cases[] = {
      {"NONE", nullptr},
      {"ATTACK", &typeid(SkillFX_Attack)},
      {"ATTACK_ADDMP", &typeid(SkillFX_Attack_AddMP)},
      {"ATTACK_BUFFEXIT", &typeid(SkillFX_Attack_BuffExit)},
      {"ATTACK_BUFFEXIT_FORCE", &typeid(SkillFX_Attack_BuffExit_Force)},
      {"CUSTOM", &typeid(SkillFX_Base)},
      {"HEAL", &typeid(SkillFX_Heal)},
      {"BUFF", &typeid(SkillFX_Buff)},
      {"BUFF_BUFFEXIT", &typeid(SkillFX_Buff_BuffExit)},
      {"BUFF_MULTICOUNT", &typeid(SkillFX_Buff_MultiCount)},
      {"DEBUFF", &typeid(SkillFX_Base)},
      {"WARP", &typeid(SkillFX_Warp)},
      {"TICK", &typeid(SkillFX_Tick)},
      {"TICK_BUFF", &typeid(SkillFX_Tick_Buff_Follow)},
      {"TICK_FOLLOW", &typeid(SkillFX_Tick_Follow)},
      {"TICK_CURE", &typeid(SkillFX_Tick_Cure)},
      {"CURE", &typeid(SkillFX_Cure)},
      {"CURE_BUFFEXIT", &typeid(SkillFX_Cure_BuffExit)},
      {"CURE_CC", &typeid(SkillFX_Cure_CC)},
      {"REMOVE_BUFF", &typeid(SkillFX_RemoveBuff)},
      {"CHANGE_SKILLFX", &typeid(SkillFX_ChangeSkillFX)},
      {"CHANGE_BUFF", &typeid(SkillFX_ChangeBuff)},
      {"CHANGE_BUFF_3PREV1POST", &typeid(SkillFX_ChangeBuff_3Prev1Post)},
      {"ADDMP", &typeid(SkillFX_AddMP)},
      {"ADDHP_RATIO", &typeid(SkillFX_AddHP_Ratio)},
      {"SPAWN", &typeid(SkillFX_Spawn)},
      {"QUEEN_SIG_ADDHP_RATIO", &typeid(SkillFX_QUEEN_SIG_AddHP_Ratio)},
      {"NO_SUCH_KIND", &typeid(SkillFX_Attack)},  // an unknown text reads as ATTACK
  };
  // Ids are handed out in table order, so NONE gets 900011 and ATTACK 900012. The loop after Build
  // restarts at the same number and takes the same steps; both loops must walk the table alike, or
  // an id would be compared with another kind's class.
  int32_t id = 900011;
  for (const Case& c : cases) FX(id++, 9000, 1, c.type);
  // Ids next to hero ids that have no class of their own take their rows' kind.
  FX(560111, 5601, 1, "TICK");
  FX(20560311, 5603, 1, "TICK");
  Build();
  id = 900011;
  for (const Case& c : cases) {
    auto fx = Trigger::GetSkillFXClass(id++, 1);
    if (c.expected == nullptr) {
      EXPECT_EQ(fx, nullptr) << c.type;
    } else {
      ASSERT_NE(fx, nullptr) << c.type;
      EXPECT_EQ(TypeOf(*fx), *c.expected) << c.type;
    }
  }
  // Both rows say TICK, so getting SkillFX_Tick proves that neither id is caught by the hero ids
  // around it, such as 20560111 or 560311.
  for (int32_t plain : {560111, 20560311}) {
    auto fx = Trigger::GetSkillFXClass(plain, 1);
    ASSERT_NE(fx, nullptr) << plain;
    EXPECT_EQ(TypeOf(*fx), typeid(SkillFX_Tick)) << plain;
  }
  EXPECT_EQ(Trigger::GetSkillFXClass(999999, 1), nullptr);  // no row
}

// ---- Construction -------------------------------------------------------------------------------

TEST_F(SkillFXTriggerTest, ConstructionTakesTableEffectsByKindAndLevel) {
  Skill(100, 2);
  Skill(200, 3, "PASSIVE");
  // Out of id order, several levels; the record takes the highest level not above its own.
  FX(1030, 100, 1);
  FX(1010, 100, 1);
  FX(1010, 100, 3);
  FX(1020, 100, 2);
  FX(1040, 999, 1);  // an extra id of another skill
  FX(2010, 200, 1);
  Build();
  CharacterBase* u = Unit(true);
  struct Case {
    const char* name;
    int32_t skill, level;
    Kind kind;
    std::vector<int32_t> extra, ids, levels;
  };
  // At level 2, effect 1010 has rows at 1 and 3 and reads row 1, 1020 reads row 2 and 1030 row 1;
  // table effects are stored in id order although the rows were added out of order. At level 1,
  // 1020 drops out because its lowest row is level 2. A PROJECTILE record takes its extras alone,
  // in the order given. In the last case 1010 is already there from the table, so of the extras
  // 1040 alone is appended.
  const Case cases[] = {
      {"skill level 2", 100, 2, Kind::SKILL, {}, {1010, 1020, 1030}, {1, 2, 1}},
      {"skill level 4 reads level 3", 100, 4, Kind::SKILL, {}, {1010, 1020, 1030}, {3, 2, 1}},
      {"skill level 0: no table effects; extras have no level-0 row",
       100,
       0,
       Kind::SKILL,
       {1040},
       {},
       {}},
      {"signature at level 1", 100, 1, Kind::SIGNATURE, {}, {1010, 1030}, {1, 1}},
      {"projectile: extras only", 100, 1, Kind::PROJECTILE, {1030, 1010}, {1030, 1010}, {1, 1}},
      {"none", 100, 1, Kind::NONE, {}, {}, {}},
      {"extras after table effects",
       100,
       1,
       Kind::SKILL,
       {1040, 1010},
       {1010, 1030, 1040},
       {1, 1, 1}},
  };
  for (const Case& c : cases) {
    Trigger t = Record(u, c.skill, c.level, c.kind, c.extra);
    EXPECT_EQ(Ids(t), c.ids) << c.name;
    EXPECT_EQ(Levels(t), c.levels) << c.name;
    EXPECT_EQ(t.GetSkillFXCount(), static_cast<int32_t>(c.ids.size())) << c.name;
  }
  // The slot and the passive flag come from the skill's row: Skill(100, 2) gives slot 2, and the
  // PASSIVE type of skill 200 sets the flag.
  Trigger skill = Record(u, 100, 1, Kind::SKILL);
  EXPECT_TRUE(skill.Initialized);
  EXPECT_TRUE(skill.IsPlayer);
  EXPECT_EQ(skill.SkillSlot, 2);
  EXPECT_FALSE(skill.IsPassive);
  EXPECT_EQ(skill.Character.get(), u);
  Trigger passive = Record(u, 200, 1, Kind::SKILL);
  EXPECT_TRUE(passive.IsPassive);
  EXPECT_EQ(passive.SkillSlot, 3);
  // A skill id without a row still yields an initialized record, with slot 0 and not passive.
  // Initialized therefore says that the record was constructed with its arguments, not that the
  // skill exists.
  Trigger missing = Record(u, 777, 1, Kind::SKILL);
  EXPECT_EQ(missing.SkillSlot, 0);
  EXPECT_FALSE(missing.IsPassive);
  EXPECT_TRUE(missing.Initialized);

  // The artifact constructor takes neither a skill kind nor an attack type. Its slot is -1, which
  // keeps it apart from the 0 of a skill without a row, and its attack type reads PHYSICAL.
  Trigger artifact(u, 20001, "spark", {1.0f});
  EXPECT_TRUE(artifact.Initialized);
  EXPECT_EQ(artifact.SkillSlot, -1);
  EXPECT_EQ(artifact.AttackType, Battle::AttackType::PHYSICAL);
  EXPECT_EQ(artifact.GetSkillFXCount(), 0);
  EXPECT_TRUE(artifact.UseHitEffect);
}

TEST_F(SkillFXTriggerTest, EmptyRecordAnswers) {
  Build();
  // A default-constructed record must answer neutrally instead of failing: false for starting and
  // for the critical check, and the empty member of each target enumeration. That member is called
  // NULL_ in TargetType2 and NONE in the other two.
  Trigger none;
  EXPECT_FALSE(none.Initialized);
  EXPECT_FALSE(none.StartFX(1010));
  EXPECT_FALSE(none.CheckSkillCritical());
  EXPECT_EQ(none.GetBaseTargetType1(), Battle::TargetType1::NONE);
  EXPECT_EQ(none.GetBaseTargetType2(), Battle::TargetType2::NULL_);
  EXPECT_EQ(none.GetBaseTargetType3(), Battle::TargetType3::NONE);
  // This record has an owner but no effects, and its target and critical answers match those of
  // the default-constructed one.
  Trigger empty = Record(Unit(true), 0, 1, Kind::SKILL);
  EXPECT_FALSE(empty.CheckSkillCritical());
  EXPECT_EQ(empty.GetBaseTargetType1(), Battle::TargetType1::NONE);
  // The multiplier of a record without effects is 0, not 1, so a product with it comes out as 0.
  EXPECT_EQ(empty.DamageMULT(), 0.0f);
}

TEST_F(SkillFXTriggerTest, CopiesShareEffectsAndEffectsKeepTheirOwnCopy) {
  Skill(100, 1);
  FX(1010, 100, 1);
  // Effect 1020 belongs to skill 999, so construction for skill 100 does not pick it up; it can
  // get into the list by the explicit add alone.
  FX(1020, 999, 1);
  Build();
  Trigger source = Record(Unit(true), 100, 1, Kind::SKILL, {}, "first");
  Trigger copy = source;
  // The add goes through the copy and is then read from the source, which shows that both reach
  // one shared effect list.
  copy.AddSkillFX(1020, 1);
  EXPECT_EQ(Ids(source), (std::vector<int32_t>{1010, 1020}));
  // The hit effect name and its flag are held per record, unlike the list: changing them on the
  // source leaves the copy as it was.
  source.SetHitEffectName("");
  EXPECT_FALSE(source.UseHitEffect);
  EXPECT_TRUE(copy.UseHitEffect);
  for (const auto& fx : source.m_lisSkillFX()) {
    // An effect holds the record as it was when the effect was added. Both were added before the
    // source was renamed, so both still show "first", including 1020, which came in through the
    // copy.
    EXPECT_EQ(fx->m_SkillFXTrigger.HitEffectName, "first") << fx->ID;
    // The effect's copy reaches the same effects.
    EXPECT_EQ(fx->m_SkillFXTrigger.GetSkillFXCount(), 2) << fx->ID;
  }
}

// ---- Adding and starting
// -------------------------------------------------------------------------

TEST_F(SkillFXTriggerTest, AddKeepsOneEffectPerReplacedId) {
  FX(1010, 100, 1);
  FX(1020, 100, 1);
  FX(1030, 100, 1);
  Build();
  CharacterBase* u = Unit(true);
  // Replacements are registered on the owner, not on the record, and must be in place before the
  // adds below, because AddSkillFX applies them while storing.
  u->AddFXChanger(1010, 1020);
  u->AddFXChanger(1020, 1030);  // replacements do not chain
  // Level 0 takes no table effects, so the record starts empty and the list shows nothing but the
  // adds that follow.
  Trigger t = Record(u, 100, 0, Kind::SKILL);
  t.AddSkillFX(1030, 1);
  t.AddSkillFX(1030, 1);
  t.AddSkillFX(1010, 1);  // stored as 1020
  t.AddSkillFX(1020, 1);  // replaced by 1030, already there
  t.AddSkillFX(4444, 1);  // no row: dropped
  EXPECT_EQ(Ids(t), (std::vector<int32_t>{1030, 1020}));
  // The dictionary is keyed by the id after replacement. A lookup by the id that was asked for,
  // 1010, finds nothing; the effect stands under 1020.
  EXPECT_EQ(t.m_dicSkillFX().count(1010), 0u);
  EXPECT_EQ(t.m_dicSkillFX().count(1020), 1u);
  // The replaced id finds no entry, adds nothing new and answers false.
  EXPECT_FALSE(t.StartFX(1010));
  EXPECT_EQ(t.GetSkillFXCount(), 2);
}

TEST_F(SkillFXTriggerTest, StartFXRefusesAndAddsLazily) {
  FX(1010, 100, 1);
  FX(1010, 100, 2);
  FX(1010, 100, 4);
  FX(1020, 100, 1, "NONE");
  Build();
  CharacterBase* u = Unit(true);
  std::vector<int32_t> started;
  u->OnStartSkillFX_FXID.add([&](int32_t id) { started.push_back(id); });
  // A PROJECTILE record without extras starts empty, so the first StartFX has to add the effect
  // itself before it can start it.
  Trigger t = Record(u, 100, 3, Kind::PROJECTILE);
  EXPECT_TRUE(t.StartFX(1010));  // added at level 2, the highest not above 3
  ASSERT_EQ(t.GetSkillFXCount(), 1);
  EXPECT_EQ(t.m_lisSkillFX().front()->SkillLV_Table, 2);
  EXPECT_FALSE(t.StartFX(1020));  // the factory gives nothing
  EXPECT_FALSE(t.StartFX(5555));  // no row
  // Failed starts raise no event: of the three calls above, the one for 1010 alone reached the
  // listeners.
  EXPECT_EQ(started, (std::vector<int32_t>{1010}));
  // Either flag on the owner blocks a start, even of an effect already stored. Each flag is
  // cleared again, so the second pass tests DEFEAT by itself and the start after the loop is
  // allowed.
  for (auto flag : {Battle::CharacterFlag::VICTORY, Battle::CharacterFlag::DEFEAT}) {
    u->SetFlag(flag, true);
    EXPECT_FALSE(t.StartFX(1010));
    u->SetFlag(flag, false);
  }
  EXPECT_EQ(started.size(), 1u);
  // The effect is now in the record and starts again, and the event is raised a second time.
  EXPECT_TRUE(t.StartFX(1010));
  EXPECT_EQ(started.size(), 2u);
}

// An effect that refuses its start, as kinds do that find nothing to do.
class Refusing : public SkillFX_Base {
 public:
  int starts = 0;
  void StartFXChild() override {
    ++starts;
    // StartFX takes its answer from IsStart after this hook has run, so clearing the flag here
    // turns the answer to false although the effect did its work.
    IsStart = false;
  }
};

TEST_F(SkillFXTriggerTest, StartAnswersWhetherTheEffectKeptItsStart) {
  FX(1010, 100, 1);
  FX(1020, 100, 1);
  Build();
  Trigger t = Record(Unit(true), 100, 1, Kind::PROJECTILE, {1010});
  auto refusing = std::make_unique<Refusing>();
  // The raw pointer is taken before the move, since ownership passes to the record. It stays valid
  // because the record t outlives its uses.
  Refusing* r = refusing.get();
  // This overload stores a ready-made effect instead of asking the factory, but keeps the same
  // conditions: the id needs a row and must not be taken yet.
  t.AddSkillFX(std::move(refusing), 1020, 1);
  t.AddSkillFX(std::make_unique<Refusing>(), 1020, 1);  // the id is taken: dropped
  t.AddSkillFX(std::make_unique<Refusing>(), 4444, 1);  // no row: dropped
  EXPECT_EQ(Ids(t), (std::vector<int32_t>{1010, 1020}));
  EXPECT_TRUE(t.StartFX(1010));
  EXPECT_FALSE(t.StartFX(1020));
  // The hook ran once, so the false for 1020 came from the effect itself and not from a refusal
  // before it started.
  EXPECT_EQ(r->starts, 1);
}

TEST_F(SkillFXTriggerTest, StartAllStartsEffectsAddedWhileStarting) {
  FX(1010, 100, 1);
  FX(1020, 100, 1);
  FX(1030, 100, 1);
  Build();
  CharacterBase* u = Unit(true);
  Trigger t = Record(u, 100, 1, Kind::PROJECTILE, {1010});
  std::vector<int32_t> started;
  // The listener adds effects while StartFXAll is still going through the list: 1010 brings in
  // 1030, and 1030 brings in 1020. The walk has to see the list as it grows; with a length taken
  // before the first start it would end after 1010.
  u->OnStartSkillFX_FXID.add([&](int32_t id) {
    started.push_back(id);
    if (id == 1010) t.AddSkillFX(1030, 1);
    if (id == 1030) t.AddSkillFX(1020, 1);
  });
  t.StartFXAll();
  // The order is that of adding, not of ids, which is why 1030 comes before 1020.
  EXPECT_EQ(started, (std::vector<int32_t>{1010, 1030, 1020}));
}

// ---- Removal
// -------------------------------------------------------------------------------------

TEST_F(SkillFXTriggerTest, RemovalExitsUnlessIgnoredAndGameEndForces) {
  FX(1010, 100, 1);
  FX(1020, 100, 1);
  FX(1030, 100, 1);
  Build();
  CharacterBase* u = Unit(true);
  // An empty listener serves as a marker: a count of 0 shows that the effect went through its
  // exit, a count of 1 that it was merely taken out of the record.
  auto listen = [](SkillFX_Base* fx) { fx->OnDamageWithTarget.add([](CharacterBase*, float) {}); };
  // An exit drops the effect's damage listeners; removed effects stay alive with the record.
  for (bool force : {false, true}) {
    Trigger t = Record(u, 100, 1, Kind::PROJECTILE, {1010, 1020, 1030});
    // The pointers are fetched before the removal, because afterwards the dictionary no longer
    // leads to the effects.
    SkillFX_Base* plain = t.m_dicSkillFX().at(1010);
    SkillFX_Base* ignored = t.m_dicSkillFX().at(1020);
    SkillFX_Base* single = t.m_dicSkillFX().at(1030);
    ignored->IsIgnoreRemoveInit = true;
    for (SkillFX_Base* fx : {plain, ignored, single}) listen(fx);
    t.RemoveSkillFX(single, force);
    EXPECT_EQ(t.m_dicSkillFX().count(1030), 0u) << force;
    // Removing one effect exits it only when forced. This one is not marked as ignored and still
    // keeps its listener in the unforced pass, unlike the plain effect that RemoveSkillFXAll
    // handles below.
    EXPECT_EQ(single->OnDamageWithTarget.count(), force ? 0 : 1) << force;
    t.RemoveSkillFXAll(force);
    EXPECT_EQ(t.GetSkillFXCount(), 0) << force;
    EXPECT_TRUE(t.m_dicSkillFX().empty()) << force;
    // RemoveSkillFXAll exits the plain effect in both passes; IsIgnoreRemoveInit spares the other
    // one unless force is set. Either way the list and the dictionary end up empty.
    EXPECT_EQ(plain->OnDamageWithTarget.count(), 0) << force;
    EXPECT_EQ(ignored->OnDamageWithTarget.count(), force ? 0 : 1) << force;
  }
  // Game end: every subscribed record force-exits and withdraws its handler; artifacts have none.
  Trigger a = Record(u, 100, 1, Kind::PROJECTILE, {1010});
  Trigger b = Record(u, 100, 1, Kind::PROJECTILE, {1020});
  Trigger artifact(u, 20001, "", {});
  SkillFX_Base* ignored = b.m_dicSkillFX().at(1020);
  ignored->IsIgnoreRemoveInit = true;
  listen(ignored);
  // The two handlers are those of a and b. The records of the loop above went out of scope with
  // their pass and took their subscriptions along.
  EXPECT_EQ(InGameController::OnGameEnd.count(), 2);
  // The handlers withdraw while the event is being raised, so the event must cope with its
  // listener list shrinking during the call.
  InGameController::OnGameEnd.raise();
  EXPECT_EQ(a.GetSkillFXCount(), 0);
  EXPECT_EQ(b.GetSkillFXCount(), 0);
  // The ignored effect has lost its listener too, which shows that game end removes with force.
  EXPECT_EQ(ignored->OnDamageWithTarget.count(), 0);
  EXPECT_EQ(InGameController::OnGameEnd.count(), 0);
}

TEST_F(SkillFXTriggerTest, GameEndSubscriptionEndsWithTheRecord) {
  FX(1010, 100, 1);
  Build();
  {
    Trigger t = Record(Unit(true), 100, 1, Kind::PROJECTILE, {1010});
    Trigger copy = t;
    // A record and its copy count as one subscription. If copying subscribed again, the shared
    // effects would be removed twice at game end and the count here would be 2.
    EXPECT_EQ(InGameController::OnGameEnd.count(), 1);
  }
  // The subscription ends once both the record and its copy are gone; the inner block is there to
  // destroy them before the count is read.
  EXPECT_EQ(InGameController::OnGameEnd.count(), 0);
}

}  // namespace
