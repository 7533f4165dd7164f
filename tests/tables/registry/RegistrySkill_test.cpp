/*
 * Fills small table groups row by row, runs the registry's build on them and checks what the buff,
 * skill, skill effect and skill level lookups answer. Each test appends its rows to the fixture's
 * `group` before InitOk or InitFails, because the indexes are made from the rows present at that
 * call. The Add helpers return the appended row as a shared pointer, so a test can set further
 * cells and later compare addresses. A loop that builds several times puts a new minimal group
 * into `group` for each case, so that rows of one case don't reach the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/Skill.h"
#include "tables/registry/SkillFields.h"

namespace {

using registrytest::AddRow;
using registrytest::RegistryTest;

using RegistryBuff = RegistryTest;

// Covers a hit, a failed parse and a miss in one build: row 1 holds names that parse, row 2 holds
// names that don't, and id 99 has no row.
TEST_F(RegistryBuff, KindsAreParsedOnceWithTheirDefaults) {
  auto stun = AddRow(group->BuffTable);
  stun->ID = 1;
  stun->Effect1 = "STUN";
  stun->Effect2 = "SHIELD";
  stun->Effect3 = "MIDNIGHT_MARK";
  stun->Origin = "CASTER";
  stun->BuffType = "DEBUFF";
  stun->ShieldType = "MAGICAL";
  stun->ShieldHP_B = "ATK";
  auto odd = AddRow(group->BuffTable);
  odd->ID = 2;
  odd->Effect1 = "STUNN";  // names no kind
  odd->Origin = "caster";  // names match letter case exactly
  InitOk();
  using namespace Battle;
  namespace B = TableManager::Buff;
  // Compares addresses, so the index must refer to the group's own row and not to an equal copy.
  EXPECT_EQ(B::Find(1), stun.get());
  EXPECT_EQ(B::FindEffectType1(1), BuffEffectType::STUN);
  EXPECT_EQ(B::FindEffectType2(1), BuffEffectType::SHIELD);
  EXPECT_EQ(B::FindEffectType3(1), BuffEffectType::MIDNIGHT_MARK);
  EXPECT_EQ(B::FindOriginType(1), BuffOriginType::CASTER);
  EXPECT_EQ(B::FindBuffType(1), BuffType::DEBUFF);
  EXPECT_EQ(B::FindShieldType(1), ShieldType::MAGICAL);
  EXPECT_EQ(B::FindShieldStatType(1), CharacterStatEnums::StatType::ATK);
  // An unparsable cell and an absent buff give the same defaults.
  for (int32_t id : {2, 99}) {
    SCOPED_TRACE(id);
    // The fallback isn't the same for every kind: the origin becomes OWNER, the others NONE. Row 2
    // leaves BuffType, ShieldType and ShieldHP_B unset, so for id 2 those checks cover an unset
    // cell instead of a misspelt name.
    EXPECT_EQ(B::FindEffectType1(id), BuffEffectType::NONE);
    EXPECT_EQ(B::FindOriginType(id), BuffOriginType::OWNER);
    EXPECT_EQ(B::FindBuffType(id), BuffType::NONE);
    EXPECT_EQ(B::FindShieldType(id), ShieldType::NONE);
    EXPECT_EQ(B::FindShieldStatType(id), CharacterStatEnums::StatType::NONE);
  }
  EXPECT_EQ(B::Find(99), nullptr);
  // SHIELD stands in Effect2 of row 1, so the search by kind has to look beyond the first effect
  // cell.
  EXPECT_EQ(B::FindWithEffectType(BuffEffectType::SHIELD), stun.get());
  EXPECT_EQ(B::FindWithEffectType(BuffEffectType::FREEZE), nullptr);
}

using RegistrySkill = RegistryTest;

// The cells are set after the row is already in the table, which works because the table and the
// caller share one row object. Cells without a parameter stay unset, and a test sets them through
// the returned pointer.
Shared<TableData::TableData_Skillbase> AddSkill(TableData::TableGroup& g, int32_t id,
                                                int32_t caster, int32_t slot, const char* skillType,
                                                const char* activeType) {
  auto row = AddRow(g.SkillBaseTable);
  row->ID = id;
  row->CasterID = caster;
  row->SkillSlot = slot;
  row->SkillType = skillType;
  row->ActiveType = activeType;
  return row;
}

// Reduces a row list to its ids in list order, so one comparison checks both content and order. A
// null list gives an empty vector too, so a test that must tell a miss from an empty list checks
// the pointer itself.
std::vector<int32_t> Ids(const TableManager::Rows<TableData::TableData_Skillbase>* rows) {
  std::vector<int32_t> ids;
  if (rows) {
    for (const auto& r : *rows) ids.push_back(r->ID);
  }
  return ids;
}

// Caster 1 has active and passive skills, caster 2 only passive ones, caster 3 only a basic
// attack, and caster 9 has no rows.
TEST_F(RegistrySkill, CasterGroupingsFilterInsideEachGroup) {
  AddSkill(*group, 11, 1, 0, "DEFAULT", "ACTIVE");
  AddSkill(*group, 12, 1, 1, "NORMAL", "PASSIVE");
  AddSkill(*group, 13, 1, 1, "", "ACTIVEE");  // misspelt: active; empty type: not a basic attack
  AddSkill(*group, 21, 2, 1, "SPECIAL", "PASSIVE");
  AddSkill(*group, 22, 2, 2, "SIGNATURE", "PASSIVE");
  AddSkill(*group, 31, 3, 0, "DEFAULT", "ACTIVE");
  InitOk();
  namespace S = TableManager::Skill::Base;
  // Skill 13 has the name "ACTIVEE", which parses to no kind and falls back to ACTIVE, so it joins
  // 11. Skill 12 is the only passive one.
  EXPECT_EQ(Ids(S::FindManyActiveSkill(1)), (std::vector<int32_t>{11, 13}));
  EXPECT_EQ(Ids(S::FindManyPassiveSkill(1)), (std::vector<int32_t>{12}));
  // A caster with only passive skills has an empty active list, not a miss.
  ASSERT_NE(S::FindManyActiveSkill(2), nullptr);
  EXPECT_TRUE(S::FindManyActiveSkill(2)->empty());
  EXPECT_EQ(Ids(S::FindManyPassiveSkill(2)), (std::vector<int32_t>{21, 22}));
  // Only the kind DEFAULT is left out. Skill 11 goes, while the empty type of 13 falls back to
  // NORMAL and so stays next to 12.
  EXPECT_EQ(Ids(S::FindManyIgnoreDefault(1)), (std::vector<int32_t>{12, 13}));
  // Only basic attacks: an empty list; an absent caster: nothing.
  ASSERT_NE(S::FindManyIgnoreDefault(3), nullptr);
  EXPECT_TRUE(S::FindManyIgnoreDefault(3)->empty());
  // The groupings answer an absent caster differently: this one and the one-argument FindMany give
  // null, while FindManyActiveSkill gives a list. A caller can't swap one for another without
  // checking its null handling.
  EXPECT_EQ(S::FindManyIgnoreDefault(9), nullptr);
  EXPECT_EQ(S::FindMany(9), nullptr);
  EXPECT_NE(S::FindManyActiveSkill(9), nullptr);
  EXPECT_EQ(Ids(S::FindMany(1)), (std::vector<int32_t>{11, 12, 13}));
  // The second argument is the slot. Skills 12 and 13 share slot 1 of caster 1, while 11 is in
  // slot 0.
  EXPECT_EQ(Ids(S::FindMany(1, 1)), (std::vector<int32_t>{12, 13}));
  // An absent caster: an empty list; a present caster without that slot: nothing.
  ASSERT_NE(S::FindMany(9, 1), nullptr);
  EXPECT_TRUE(S::FindMany(9, 1)->empty());
  EXPECT_EQ(S::FindMany(2, 0), nullptr);

  EXPECT_EQ(S::FindActiveType(13), Battle::ActiveType::ACTIVE);
  EXPECT_EQ(S::FindSkillType(13), Battle::SkillType::NORMAL);  // empty: the default
  EXPECT_EQ(S::FindSkillType(11), Battle::SkillType::DEFAULT);
  EXPECT_EQ(S::FindSkillSlot(22), 2);
  // An absent skill answers 0, which is also the real slot of skills 11 and 31. The result alone
  // doesn't tell a miss from slot 0.
  EXPECT_EQ(S::FindSkillSlot(99), 0);
  EXPECT_EQ(S::FindAttackType(99), Battle::AttackType::PHYSICAL);
  EXPECT_EQ(S::FindSightColliderType(99), Battle::ColliderType::CIRCLE);
  EXPECT_EQ(S::FindPCType(99), Battle::PassiveConditionType::NONE);
}

// Skill 40 uses a value other than the default in every kind cell, so a correct answer can't come
// from the fallback. Skill 41 repeats those names in lower case and has to fall back.
TEST_F(RegistrySkill, KindsOfASkillOnAHitAndOnAnUnparsableCell) {
  auto fire = AddSkill(*group, 40, 4, 2, "SPECIAL", "PASSIVE");
  fire->SightColliderType = "RECTANGLE";
  fire->FindColliderType = "RECTANGLE";
  fire->AttackType = "MAGICAL";
  fire->PasvCOND = "DEATH";
  auto odd = AddSkill(*group, 41, 4, 0, "special", "passive");
  odd->SightColliderType = "rectangle";
  odd->AttackType = "magical";
  odd->PasvCOND = "death";
  InitOk();
  namespace S = TableManager::Skill::Base;
  EXPECT_EQ(S::Find(40), fire.get());
  EXPECT_EQ(S::Find(42), nullptr);
  EXPECT_EQ(S::FindSkillType(40), Battle::SkillType::SPECIAL);
  EXPECT_EQ(S::FindActiveType(40), Battle::ActiveType::PASSIVE);
  EXPECT_EQ(S::FindSightColliderType(40), Battle::ColliderType::RECTANGLE);
  EXPECT_EQ(S::FindFindColliderType(40), Battle::ColliderType::RECTANGLE);
  EXPECT_EQ(S::FindAttackType(40), Battle::AttackType::MAGICAL);
  EXPECT_EQ(S::FindPCType(40), Battle::PassiveConditionType::DEATH);
  // Names match letter case exactly: the same defaults as an absent skill.
  EXPECT_EQ(S::FindSkillType(41), Battle::SkillType::NORMAL);
  EXPECT_EQ(S::FindActiveType(41), Battle::ActiveType::ACTIVE);
  EXPECT_EQ(S::FindSightColliderType(41), Battle::ColliderType::CIRCLE);
  // This cell was left unset on skill 41, so the check covers an unset cell, not a lower-case
  // name.
  EXPECT_EQ(S::FindFindColliderType(41), Battle::ColliderType::CIRCLE);
  EXPECT_EQ(S::FindAttackType(41), Battle::AttackType::PHYSICAL);
  EXPECT_EQ(S::FindPCType(41), Battle::PassiveConditionType::NONE);
  // A battle state id is looked up by its value.
  enum class StateId : int32_t { Skill40 = 40, Skill42 = 42 };
  // The enum is local to this test, so the finders must accept an enum type they have never seen
  // and use its underlying value, here 40.
  EXPECT_EQ(S::Find(StateId::Skill40), fire.get());
  EXPECT_EQ(S::Find(StateId::Skill42), nullptr);
  EXPECT_EQ(S::FindSkillSlot(StateId::Skill40), 2);
  EXPECT_EQ(S::FindSkillSlot(StateId::Skill42), 0);
  // The slot grouping keeps both levels in table order.
  EXPECT_EQ(Ids(S::FindMany(4, 2)), (std::vector<int32_t>{40}));
  EXPECT_EQ(Ids(S::FindMany(4, 0)), (std::vector<int32_t>{41}));
}

TEST_F(RegistrySkill, RepeatedKeysOfBuffsAndExtrasFail) {
  struct Case {
    const char* index;
    // Lambdas without captures convert to a plain function pointer, which lets the case table hold
    // them directly.
    void (*fill)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"mBuffMap",
       [](TableData::TableGroup& g) {
         AddRow(g.BuffTable)->ID = 3;
         AddRow(g.BuffTable)->ID = 3;
       }},
      {"mSkillExtra",
       [](TableData::TableGroup& g) {
         AddRow(g.SkillExtraTable)->ID = 4010;
         AddRow(g.SkillExtraTable)->ID = 4010;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    // Looking for the index name in the message shows that the build failed on the intended index
    // and not for some other reason.
    EXPECT_NE(FailsAfter(c.fill).find(c.index), std::string::npos);
  }
}

// The two rows belong to different casters, so a skill id has to be unique over the whole table,
// not per caster.
TEST_F(RegistrySkill, RepeatedSkillIdFails) {
  AddSkill(*group, 5, 1, 0, "", "");
  AddSkill(*group, 5, 2, 0, "", "");
  EXPECT_NE(InitFails().find("mSkillTableData"), std::string::npos);
}

using RegistrySkillFX = RegistryTest;

// The id and the level together form the key of an effect row, and `skill` is the value that
// FindMany groups by. The tests about levels leave `skill` at its default because grouping plays
// no part there.
Shared<TableData::TableData_Skillfx> AddFx(TableData::TableGroup& g, int32_t id, int32_t level,
                                           int32_t skill = 1) {
  auto row = AddRow(g.SkillFXTable);
  row->ID = id;
  row->SkillLV = level;
  row->SkillBaseID = skill;
  return row;
}

// Gaps are filled upwards only, and only as far as level 4. With levels 1 and 3 authored, level 0
// has nothing below it and stays absent, 2 answers with the row of 1, 4 with the row of 3, and 5
// stays absent. An authored level 5 is found but fills nothing.
TEST_F(RegistrySkillFX, MissingLevelsAreFilledFromTheLevelBelow) {
  struct Case {
    const char* name;
    std::vector<int32_t> authored;
    // For asked levels 0 to 5, the authored level that answers, or -1 for none.
    std::vector<int32_t> answer;
  };
  const Case cases[] = {
      {"level 1 only", {1}, {-1, 1, 1, 1, 1, -1}},
      {"level 0 only", {0}, {0, 0, 0, 0, 0, -1}},
      {"levels 1 and 3", {3, 1}, {-1, 1, 1, 3, 3, -1}},
      {"levels 2 and 4", {2, 4}, {-1, -1, 2, 2, 4, -1}},
      {"level 5 only", {5}, {-1, -1, -1, -1, -1, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case uses effect id 700, so rows left from the case before would mix their levels into
    // this one.
    group = registrytest::MakeMinimalGroup();
    std::vector<Shared<TableData::TableData_Skillfx>> rows;
    for (int32_t level : c.authored) rows.push_back(AddFx(*group, 700, level));
    InitOk();
    for (int32_t asked = 0; asked <= 5; ++asked) {
      SCOPED_TRACE(asked);
      const auto* row = TableManager::Skill::FX::Find(700, asked);
      const auto* kinds = TableManager::Skill::FX::FindEnum(700, asked);
      const int32_t want = c.answer[static_cast<size_t>(asked)];
      if (want < 0) {
        EXPECT_EQ(row, nullptr);
        EXPECT_EQ(kinds, nullptr);
        continue;
      }
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->SkillLV, want);
      // The filled entry shares the row and the kind group of the level it came from.
      EXPECT_EQ(kinds, TableManager::Skill::FX::FindEnum(700, want));
    }
  }
}

TEST_F(RegistrySkillFX, FilledEntriesComeAfterTheTableOnesIdsAscending) {
  AddFx(*group, 9, 1);
  AddFx(*group, 3, 1);
  AddFx(*group, 3, 4);
  AddFx(*group, 0, 1);  // id 0 is never filled
  InitOk();
  std::vector<TableManager::SkillLevelKey> keys;
  for (const auto& [key, row] : TableManager::mSkillFXIDSkillLv) keys.push_back(key);
  using K = TableManager::SkillLevelKey;
  // The four authored keys keep table order. Then id 3 gains levels 2 and 3, since its 4 is
  // authored, and id 9 gains 2 to 4.
  EXPECT_EQ(keys, (std::vector<K>{K(9, 1), K(3, 1), K(3, 4), K(0, 1), K(3, 2), K(3, 3), K(9, 2),
                                  K(9, 3), K(9, 4)}));
}

TEST_F(RegistrySkillFX, KindsAndGroupingsOfEffects) {
  auto fx = AddFx(*group, 100, 1, 50);
  fx->RangePOSType = "TARGET";
  fx->RangeDIRType = "FORWARD";
  fx->COEFType = "HP";
  fx->TargetType1 = "ENEMY";
  fx->TargetType2 = "MAGICAL";
  fx->TargetType3 = "NEAR";
  fx->Hit_WpnType = "HIT_ICE";
  fx->RangeColliderType = "RECTANGLE";
  fx->SkillFXType = "HEAL";
  fx->BuffCOND = "CHANCE";
  fx->BuffTargetType = "HIT";
  AddFx(*group, 101, 1, 50);  // every cell empty: the defaults
  AddFx(*group, 100, 2, 50);
  auto extra = AddRow(group->SkillExtraTable);
  extra->ID = 4010;
  InitOk();
  using namespace Battle;
  const SkillEnumGroup* g = TableManager::Skill::FX::FindEnum(100, 1);
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->rangePOSType, RangePositionType::TARGET);
  EXPECT_EQ(g->rangeDIRType, RangeDirectionType::FORWARD);
  EXPECT_EQ(g->COEFType, CharacterStatEnums::StatType::HP);
  EXPECT_EQ(g->targetType1, TargetType1::ENEMY);
  EXPECT_EQ(g->targetType2, TargetType2::MAGICAL);
  EXPECT_EQ(g->targetType3, TargetType3::NEAR);
  EXPECT_EQ(g->hitWeaponType, Hit_WpnType::HIT_ICE);
  EXPECT_EQ(g->rangeColliderType, ColliderType::RECTANGLE);
  EXPECT_EQ(g->skillFXType, SkillFXType::HEAL);
  EXPECT_EQ(g->buffConditionType, BuffConditionType::CHANCE);
  EXPECT_EQ(g->buffTargetType, BuffTargetType::HIT);
  const SkillEnumGroup* d = TableManager::Skill::FX::FindEnum(101, 1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->rangePOSType, RangePositionType::SELF);
  EXPECT_EQ(d->rangeDIRType, RangeDirectionType::ALL);
  EXPECT_EQ(d->COEFType, CharacterStatEnums::StatType::ATK);
  EXPECT_EQ(d->targetType2, TargetType2::NULL_);
  EXPECT_EQ(d->skillFXType, SkillFXType::ATTACK);
  // The enumerator needs its underscore because NULL is a standard macro, yet its name has to read
  // without it.
  EXPECT_EQ(engine::enum_name(TargetType2::NULL_), "NULL");
  // Two rows of one skill make one group of the skill, in table order.
  ASSERT_EQ(TableManager::Skill::FX::FindMany(50)->size(), 3u);
  // Filled levels stay out of this grouping: levels 3 and 4 of effect 100 and levels 2 to 4 of
  // effect 101 would raise the size above from 3 to 8. An unknown skill gives an empty list here,
  // not null.
  EXPECT_TRUE(TableManager::Skill::FX::FindMany(51)->empty());
  EXPECT_EQ(TableManager::Skill::Extra::Find(static_cast<SkillExtraID>(4010)), extra.get());
  EXPECT_EQ(TableManager::Skill::Extra::Find(SkillExtraID::NONE), nullptr);
}

// The message shows the combined key as id and level in brackets, so the text "(8, 2)" identifies
// the repeated pair.
TEST_F(RegistrySkillFX, RepeatedEffectLevelFails) {
  AddFx(*group, 8, 2);
  AddFx(*group, 8, 2);
  EXPECT_NE(InitFails().find("(8, 2)"), std::string::npos);
}

using RegistrySkillLevel = RegistryTest;

// The values lv1 to lv4 are the tiers under which the row can be found for that skill level,
// together with its grade.
Shared<TableData::TableData_Skilllv> AddLevel(TableData::TableGroup& g, int32_t grade, int32_t slot,
                                              int32_t lv1, int32_t lv2, int32_t lv3, int32_t lv4) {
  auto row = AddRow(g.SkillLVTable);
  row->MaxGrade = grade;
  row->SkillSlot = slot;
  row->SkillLV1 = lv1;
  row->SkillLV2 = lv2;
  row->SkillLV3 = lv3;
  row->SkillLV4 = lv4;
  return row;
}

TEST_F(RegistrySkillLevel, SlotsAndTierMaps) {
  auto a = AddLevel(*group, 5, 1, 0, 2, 4, 6);
  auto b = AddLevel(*group, 5, 2, 1, 3, 0, 7);
  InitOk();
  namespace L = TableManager::Skill::Level;
  EXPECT_EQ(L::Find(5, 1), a.get());
  EXPECT_EQ(L::Find(5, 3), nullptr);
  EXPECT_EQ(L::Find(6, 1), nullptr);
  // A threshold of 0 keeps the row out of that level's map only.
  EXPECT_EQ(L::FindByTypeTierGrade(UnitSkillLevel::SkillLV1, 0, 5), nullptr);
  EXPECT_EQ(L::FindByTypeTierGrade(UnitSkillLevel::SkillLV1, 1, 5), b.get());
  // For grade 5 the level-2 map holds tier 2 for row a and tier 3 for row b. Each skill level has
  // a map of its own.
  EXPECT_EQ(L::FindByTypeTierGrade(UnitSkillLevel::SkillLV2, 2, 5), a.get());
  EXPECT_EQ(L::FindByTypeTierGrade(UnitSkillLevel::SkillLV4, 7, 5), b.get());
  EXPECT_EQ(L::FindByTypeTierGrade(UnitSkillLevel::SkillLV3, 0, 5), nullptr);
  // Tier 2 with grade 5 does exist for level 2, so these two nulls come from the level argument
  // alone: None and End select no map.
  EXPECT_EQ(L::FindByTypeTierGrade(UnitSkillLevel::None, 2, 5), nullptr);
  EXPECT_EQ(L::FindByTypeTierGrade(UnitSkillLevel::End, 2, 5), nullptr);
  EXPECT_TRUE(L::IsUseSkillTier(6, 5));
  // Tiers are matched exactly and not as a minimum: 5 lies between the thresholds 4 and 6 of row a
  // but equals neither.
  EXPECT_FALSE(L::IsUseSkillTier(5, 5));
  EXPECT_FALSE(L::IsUseSkillTier(6, 4));
}

TEST_F(RegistrySkillLevel, RepeatedKeysFail) {
  struct Case {
    const char* name;
    // Holds grade, slot and the four thresholds in the parameter order of AddLevel. The first case
    // uses 9 for the thresholds so that only grade and slot repeat; the second changes the slot
    // and repeats only level-2 tier 2.
    int32_t second[6];
    const char* index;
  };
  const Case cases[] = {
      {"same grade and slot", {5, 1, 9, 9, 9, 9}, "mSkillLv"},
      {"same level-2 tier and grade", {5, 2, 0, 2, 0, 0}, "mSkillLvTierMaxGrade"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group = registrytest::MakeMinimalGroup();
    AddLevel(*group, 5, 1, 1, 2, 3, 4);
    const int32_t* s = c.second;
    AddLevel(*group, s[0], s[1], s[2], s[3], s[4], s[5]);
    EXPECT_NE(InitFails().find(c.index), std::string::npos);
  }
  // Level-2 thresholds of 0 take no part in the level-2 map.
  group = registrytest::MakeMinimalGroup();
  // The level-1 thresholds 1 and 2 differ on purpose, because equal values above 0 would collide
  // in the level-1 map. Levels 3 and 4 are 0 in both rows and are skipped in the same way.
  AddLevel(*group, 5, 1, 1, 0, 0, 0);
  AddLevel(*group, 5, 2, 2, 0, 0, 0);
  InitOk();
}

TEST_F(RegistrySkillLevel, DescriptionsAreSortedByLevel) {
  // Only the first element names its type; the bare braces after it convert to that pair type. The
  // rows go in as c, a, d, b, so the expected text needs both the sort by level and a stable order
  // for c and d.
  for (auto [level, text] : {std::pair{3, "c"}, {1, "a"}, {3, "d"}, {2, "b"}}) {
    auto row = AddRow(group->SkillDescTable);
    row->CasterID = 7;
    row->SkillSlot = 1;
    row->SkillLV = level;
    row->SkillDESC = text;
  }
  InitOk();
  const auto* list = TableManager::Skill::Desc::FindMany(7, 1);
  ASSERT_NE(list, nullptr);
  std::string order;
  for (const auto& row : *list) order += row->SkillDESC;
  EXPECT_EQ(order, "abcd");  // equal levels keep table order
  EXPECT_EQ(TableManager::Skill::Desc::FindMany(7, 2), nullptr);
}

}  // namespace
