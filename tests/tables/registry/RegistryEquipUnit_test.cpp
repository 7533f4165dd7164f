/*
 * Each test here fills in-memory tables row by row, lets the registry build its lookup indexes
 * from them, and checks which row every queried finder returns. The order is the same throughout:
 * rows go into `group` first, then InitOk or InitFails runs the build, and only then are finders
 * or the error text examined. Many checks compare pointers with the rows that were added, so they
 * prove the identity of a row and not just equal fields. Finders report a miss in different ways
 * (default row, null, empty list, -1, nullopt), and much of the testing pins down which one
 * applies.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/define/HeroRecords.h"
#include "support/RegistryFixture.h"
#include "tables/TableManager.h"
#include "tables/registry/AbilityFields.h"
#include "tables/registry/Equip.h"
#include "tables/registry/EquipFields.h"
#include "tables/registry/Unit.h"
#include "tables/registry/UnitFields.h"

namespace {

using registrytest::AddRow;
using registrytest::MakeMinimalGroup;
using registrytest::RegistryTest;
using ZKShare::Define::EquipParts;

using RegistryEquip = RegistryTest;

// Slot and type stay text, as in the table, so the parsing of both is exercised too. The shared
// row is returned for pointer comparison against finder results; callers that only need it in the
// table may drop the result.
Shared<TableData::TableData_Equipment> AddEquip(TableData::TableGroup& g, int32_t index,
                                                const char* slot, const char* type, int32_t grade,
                                                const char* classType) {
  auto row = AddRow(g.EquipmentTable);
  row->Index = index;
  row->EquipSlot = slot;
  row->Type = type;
  row->Grade = grade;
  row->ClassType = classType;
  return row;
}

// All four rows have grade 3, so type and slot alone decide which index answers.
TEST_F(RegistryEquip, SlotsDecideTheWornPieceIndex) {
  auto helm = AddEquip(*group, 1, "HELMET", "HELM", 3, "STR");
  auto sig = AddEquip(*group, 2, "SIGNATURE", "SIGNATURE", 3, "STR");
  // "HAT?" names no slot while "HAT" is a valid type, so this row separates the two conversions:
  // its slot reads as -1, yet the search by type still finds it.
  auto odd = AddEquip(*group, 3, "HAT?", "HAT", 3, "INT");
  auto art = AddEquip(*group, 4, "ARTIFACT", "ARTIFACT", 3, "STR");
  InitOk();
  namespace E = TableManager::Equip;
  EXPECT_EQ(E::Find(1), helm.get());
  EXPECT_EQ(E::FindByTypeGrade("HELM", 3), helm.get());
  EXPECT_EQ(E::FindByTypeGrade("HAT", 3), odd.get());  // an unparsable slot counts as worn
  // Signature items and artifacts are not worn pieces: the type-grade lookup gives a default row.
  const auto* none = E::FindByTypeGrade("SIGNATURE", 3);
  // A fatal assert comes first because the next line reads through the pointer.
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Index, 0);
  // They are in the other indexes, with their slot.
  EXPECT_EQ(E::FindBySlotGradeClass(EquipParts::SIGNATURE, 3, "STR"), sig.get());
  EXPECT_EQ(E::FindBySlotGradeClass(EquipParts::ARTIFACT, 3, "STR"), art.get());
  // A slot that does not parse is keyed as NONE, which makes row 3 reachable under NONE, grade 3,
  // "INT".
  EXPECT_EQ(E::FindBySlotGradeClass(EquipParts::NONE, 3, "INT"), odd.get());
  // A miss here is null, unlike the type-grade lookup. The only helmet of grade 3 belongs to class
  // "STR".
  EXPECT_EQ(E::FindBySlotGradeClass(EquipParts::HELMET, 3, "INT"), nullptr);
  EXPECT_EQ(E::FindEquipSlot(1), 0);
  EXPECT_EQ(E::FindEquipSlot(2), 4);
  // -1 has two causes: row 3 exists with an unparsable slot, while row 99 below does not exist.
  EXPECT_EQ(E::FindEquipSlot(3), -1);
  EXPECT_EQ(E::FindEquipSlot(99), -1);
  ASSERT_NE(E::FindByClass("STR"), nullptr);
  // Rows 1, 2 and 4 are "STR", so grouping by class also takes in signature items and artifacts.
  EXPECT_EQ(E::FindByClass("STR")->size(), 3u);
  EXPECT_EQ(E::FindByClass("str"), nullptr);
  // Absent ids give a default row, never nothing.
  ASSERT_NE(E::Find(99), nullptr);
  EXPECT_EQ(E::Find(99)->Index, 0);
  auto hats = E::FindAllPartsType(EquipSubType::HAT);
  ASSERT_EQ(hats.size(), 1u);
  // The list holds the same shared row as the table, not a copy.
  EXPECT_EQ(hats[0], odd);
  EXPECT_TRUE(E::FindAllPartsType(EquipSubType::HOOD).empty());
}

// Uniqueness is tested per index with three builds. Two signature items with equal type and grade
// pass, because their slot-grade-class keys differ in class "A" and "B". Two helmets fail on
// ("HELM", 3) although their classes differ. Two signature items of different type fail on
// (SIGNATURE, 3, "A").
TEST_F(RegistryEquip, RepeatedTypeAndGradeFailOnlyForWornPieces) {
  AddEquip(*group, 1, "SIGNATURE", "SIGNATURE", 3, "A");
  AddEquip(*group, 2, "SIGNATURE", "SIGNATURE", 3, "B");
  InitOk();
  // A new group is needed before the next rows: the old ones already use indexes 1 and 2, and
  // repeating those would break the index over equipment ids as well.
  group = MakeMinimalGroup();
  AddEquip(*group, 1, "HELMET", "HELM", 3, "A");
  AddEquip(*group, 2, "HELMET", "HELM", 3, "B");
  // Searching for the index name makes sure that the build failed for this key and not for some
  // other reason.
  EXPECT_NE(InitFails().find("mEquipmentTypeGrade"), std::string::npos);
  group = MakeMinimalGroup();
  AddEquip(*group, 1, "SIGNATURE", "SIGNATURE", 3, "A");
  AddEquip(*group, 2, "SIGNATURE", "OTHER", 3, "A");
  EXPECT_NE(InitFails().find("mEquipmentSlotGradeClass"), std::string::npos);
}

TEST_F(RegistryEquip, EnhanceAndAdvance) {
  auto curve = AddRow(group->EnhanceEquipTable);
  curve->Index = 3;
  curve->GradeExpN = {10, 20, 30, 0, 0};
  // Only the first element spells out std::tuple; it fixes the element type, so the braced ones
  // after it can convert. Class group 1 and grade 1 each occur twice, but no pair of them does,
  // which is what the class-grade index requires.
  for (auto [classGroup, grade, cost] :
       {std::tuple{1, 1, "1_2_100"}, {1, 2, "1_2_200"}, {2, 1, "1_2_5"}}) {
    auto row = AddRow(group->AdvanceEquipTable);
    row->ClassGroup = classGroup;
    row->AdvanceGrade = grade;
    row->RequireCost = cost;
  }
  InitOk();
  EXPECT_EQ(TableManager::Equip::Enhance::Find(3), curve.get());
  // Index 4 has no row, so the default row with its empty list answers and can be read without a
  // null check.
  EXPECT_TRUE(TableManager::Equip::Enhance::Find(4)->GradeExpN.empty());
  EXPECT_EQ(TableManager::Equip::Advance::FindRequireCost(1, 2), "1_2_200");
  // Class group 1 exists without a grade 3, and class group 3 below has no rows at all. Both give
  // nullopt.
  EXPECT_EQ(TableManager::Equip::Advance::FindRequireCost(1, 3), std::nullopt);
  EXPECT_EQ(TableManager::Equip::Advance::FindRequireCost(3, 1), std::nullopt);
  ASSERT_NE(TableManager::mAdvanceEquip.find(1), nullptr);
  // This map groups by class group alone, so grades 1 and 2 of group 1 share one entry.
  EXPECT_EQ(TableManager::mAdvanceEquip.find(1)->size(), 2u);
}

TEST_F(RegistryEquip, RepeatedKeysFail) {
  struct Case {
    const char* index;
    // A plain function pointer is enough because the lambdas capture nothing; each works only on
    // the group passed to it.
    void (*fill)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"mEnhanceEquip",
       [](TableData::TableGroup& g) {
         AddRow(g.EnhanceEquipTable)->Index = 2;
         AddRow(g.EnhanceEquipTable)->Index = 2;
       }},
      {"mEquipment",
       [](TableData::TableGroup& g) {
         AddEquip(g, 7, "HELMET", "HELM", 1, "A");
         // Slot and type differ from the first row, so the type-grade and slot-grade-class keys
         // stay distinct and only index 7 repeats.
         AddEquip(g, 7, "ARMOR", "HEAVYARMOR", 1, "A");
       }},
      {"mAdvanceEquipClassGrade",
       [](TableData::TableGroup& g) {
         // The key is the pair, so both fields must repeat. Rows 1/1 and 1/2 build without trouble
         // in EnhanceAndAdvance.
         for (int i = 0; i < 2; ++i) {
           auto row = AddRow(g.AdvanceEquipTable);
           row->ClassGroup = 1;
           row->AdvanceGrade = 2;
         }
       }},
      {"mArtifact",
       [](TableData::TableGroup& g) {
         // Again a pair is the key: one artifact may have many levels, but level 5 of artifact 7
         // only once.
         for (int i = 0; i < 2; ++i) {
           auto row = AddRow(g.ArtifactTable);
           row->EquipID = 7;
           row->EquipLV = 5;
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_NE(FailsAfter(c.fill).find(c.index), std::string::npos);
  }
}

TEST_F(RegistryEquip, SlotOfEveryKindAndPiecesOfATypeInTableOrder) {
  struct Case {
    int32_t index;
    const char* slot;
    int32_t want;
  };
  // `want` is the number of the parsed slot. The match is exact, so "helmet" and the empty text
  // both end at -1.
  const Case cases[] = {{1, "HELMET", 0},    {2, "ARMOR", 1},    {3, "WEAPON", 2},  {4, "BOOTS", 3},
                        {5, "SIGNATURE", 4}, {6, "ARTIFACT", 5}, {7, "helmet", -1}, {8, "", -1}};
  // The index doubles as the grade. All rows share type "HELM" and class "A", so without eight
  // different grades the type-grade keys would collide and the build would fail.
  for (const Case& c : cases) AddEquip(*group, c.index, c.slot, "HELM", c.index, "A");
  InitOk();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    // The cast in the next check turns -1 back into the enum, which looks up the unparsable slots.
    // Rows 7 and 8 can share that slot because their grades are 7 and 8.
    EXPECT_EQ(TableManager::Equip::FindEquipSlot(c.index), c.want);
    // Every piece is in the slot-grade-class index under its parsed slot.
    EXPECT_EQ(
        TableManager::Equip::FindBySlotGradeClass(static_cast<EquipParts>(c.want), c.index, "A"),
        TableManager::Equip::Find(c.index));
    // Only the worn pieces (and unparsable slots) are in the type-grade index.
    EXPECT_EQ(TableManager::Equip::FindByTypeGrade("HELM", c.index)->Index,
              c.want == 4 || c.want == 5 ? 0 : c.index);
  }
  // The search by type ignores the slot, so 5 and 6 are listed here although the type-grade index
  // leaves them out.
  std::vector<int32_t> helms;
  for (const auto& row : TableManager::Equip::FindAllPartsType(EquipSubType::HELM)) {
    helms.push_back(row->Index);
  }
  EXPECT_EQ(helms, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

using RegistryArtifact = RegistryTest;

TEST_F(RegistryArtifact, OwnedArtifactPicksCurrentAndNextLevel) {
  // Artifact 8 sits between the rows of artifact 7, so grouping by id has to work on rows that are
  // not adjacent. Artifact 7 ends up with levels 0, 5 and 10.
  for (auto [id, level] : {std::pair{7, 0}, {7, 5}, {8, 1}, {7, 10}}) {
    auto row = AddRow(group->ArtifactTable);
    row->EquipID = id;
    row->EquipLV = level;
    row->SightColliderType = id == 8 ? "RECTANGLE" : "";
  }
  InitOk();
  namespace A = TableManager::Artifact;
  struct Case {
    int32_t level;
    bool current;
    int32_t want;  // the level of the row answered, -1 for nothing
  };
  // "Current" is the highest level not above the owned one, "next" the lowest level above it.
  // Owned level 7 gives 5 and 10; owned level 10 gives 10 itself and no next; level -1 lies below
  // all rows and has no current. The misses are null because this table has no row with id 0 and
  // level 0.
  const Case cases[] = {{7, true, 5},    {7, false, 10}, {10, true, 10},
                        {10, false, -1}, {0, false, 5},  {-1, true, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + (c.current ? " current" : " next"));
    ZKShare::Define::SArtifact owned;
    owned.artifactid = 7;
    owned.level = c.level;
    const auto* row = A::Find(owned, c.current);
    // -1 marks "no row" because 0 is a real level in this table.
    if (c.want < 0) {
      EXPECT_EQ(row, nullptr);
    } else {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->EquipLV, c.want);
    }
  }
  EXPECT_EQ(A::FindColliderType(8, 1), Battle::ColliderType::RECTANGLE);
  // Artifact 9 has no row, and its collider falls back to CIRCLE.
  EXPECT_EQ(A::FindColliderType(9, 1), Battle::ColliderType::CIRCLE);
  EXPECT_EQ(A::FindWithEquipIDLV(7, 5), A::Find(7, 5));
  ASSERT_NE(A::FindUniqueList(7), nullptr);
  EXPECT_EQ(A::FindUniqueList(7)->size(), 3u);
  EXPECT_EQ(A::FindUniqueList(9), nullptr);
  // One row per artifact id comes back, the first in table order: level 0 for artifact 7 and the
  // single row of artifact 8.
  auto firsts = A::FindUniqueAll();
  ASSERT_EQ(firsts.size(), 2u);
  EXPECT_EQ(firsts[0]->EquipID, 7);
  EXPECT_EQ(firsts[0]->EquipLV, 0);
  EXPECT_EQ(firsts[1]->EquipID, 8);
}

// Artifact 7 has nothing above level 5, so asking for the next level would find no row. With a row
// 0/0 in the table, that row is returned instead of null.
TEST_F(RegistryArtifact, NoQualifyingLevelFallsBackToTheZeroPair) {
  for (auto [id, level] : {std::pair{0, 0}, {7, 5}}) {
    auto row = AddRow(group->ArtifactTable);
    row->EquipID = id;
    row->EquipLV = level;
  }
  InitOk();
  ZKShare::Define::SArtifact owned;
  owned.artifactid = 7;
  owned.level = 5;
  const auto* zero = TableManager::Artifact::Find(0, 0);
  // Without this check the comparison below would also hold for two null pointers.
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(TableManager::Artifact::Find(owned, false), zero);
}

using RegistryUnit = RegistryTest;

TEST_F(RegistryUnit, UnitKindsAndLookups) {
  auto hero = AddRow(group->UnitBaseTable);
  hero->ID = 10;
  hero->UnitType = "HERO";
  hero->Enable = true;
  hero->ColliderType = "RECTANGLE";
  hero->AttackType = "MAGICAL";
  hero->Class = "MAGE";
  hero->MaxGrade = 5;
  auto monster = AddRow(group->UnitBaseTable);
  monster->ID = 20;
  monster->UnitType = "MONSTER";
  // Enum text is matched by exact case, so "magical" does not parse, while the hero's "MAGICAL"
  // does.
  monster->AttackType = "magical";
  // This link puts the monster in the original list of unit 10. The hero sets no origin and is not
  // in that list itself.
  monster->OriginUnitID = 10;
  AddRow(group->UnitGradeLVTable)->Grade = 0;
  AddRow(group->UnitGradeLVTable)->Grade = 5;
  InitOk();
  namespace U = TableManager::Unit::Base;
  EXPECT_EQ(U::FindColliderType(10), Battle::ColliderType::RECTANGLE);
  EXPECT_EQ(U::FindAttackType(10), Battle::AttackType::MAGICAL);
  EXPECT_EQ(U::FindUnitClassType(10), UnitClassType::MAGE);
  // An unparsable cell and an absent unit give the same defaults.
  EXPECT_EQ(U::FindAttackType(20), Battle::AttackType::PHYSICAL);
  EXPECT_EQ(U::FindAttackType(99), Battle::AttackType::PHYSICAL);
  EXPECT_EQ(U::FindColliderType(99), Battle::ColliderType::CIRCLE);
  EXPECT_EQ(U::FindUnitClassType(99), UnitClassType::NONE);
  // Without an argument FindMany returns the hero list, which leaves the monster out.
  ASSERT_EQ(U::FindMany()->size(), 1u);
  EXPECT_EQ(U::FindMany()->front(), hero);
  EXPECT_EQ(U::FindOriginalList(10)->size(), 1u);
  // These list finders answer a miss with an empty list, so the result can be dereferenced
  // unchecked.
  EXPECT_TRUE(U::FindOriginalList(11)->empty());
  EXPECT_TRUE(U::FindMany(9)->empty());
}

TEST_F(RegistryUnit, GradesLevelsAndTiers) {
  // Unit 10 has two grades and unit 11 reuses grade 1, which is allowed because the key is the
  // pair of id and grade.
  for (auto [id, grade] : {std::pair{10, 1}, {10, 2}, {11, 1}}) {
    auto row = AddRow(group->UnitGradeTable);
    row->ID = id;
    row->Grade = grade;
  }
  auto lv = AddRow(group->UnitLVTable);
  lv->LV = 1;
  lv->Tier = 2;
  auto tier = AddRow(group->UnitTierTable);
  tier->ID = 10;
  tier->Tier = 3;
  auto tierLv = AddRow(group->UnitTierLVTable);
  tierLv->Tier = 3;
  auto gradeLv = AddRow(group->UnitGradeLVTable);
  gradeLv->Grade = 2;
  InitOk();
  namespace U = TableManager::Unit;
  EXPECT_EQ(U::Grade::FindMany(10)->size(), 2u);
  EXPECT_TRUE(U::Grade::FindMany(12)->empty());
  EXPECT_NE(U::Grade::Find(10, 2), nullptr);
  // Null covers both a missing grade of a known unit and, below, a unit without grades, for which
  // FindMany still gives an empty list.
  EXPECT_EQ(U::Grade::Find(10, 3), nullptr);
  EXPECT_EQ(U::Grade::Find(12, 1), nullptr);
  EXPECT_EQ(U::Level::Find(1), lv.get());
  ASSERT_NE(U::Level::Find(500), nullptr);  // beyond the table: a default row
  EXPECT_EQ(U::Level::Find(500)->Tier, 0);
  // Equal addresses prove that FindAll hands out the loader's own list and not a copy.
  EXPECT_EQ(&U::Level::FindAll(), &group->UnitLVTable->List);
  EXPECT_EQ(U::Tier::Find(10, 3), tier.get());
  EXPECT_EQ(U::Tier::Find(10, 4), nullptr);
  EXPECT_EQ(U::TierLevel::Find(3), tierLv.get());
  // Tier levels and grade levels miss with a default row, whereas the lookup by unit and tier just
  // above misses with null.
  EXPECT_EQ(U::TierLevel::Find(4)->Tier, 0);
  EXPECT_EQ(U::GradeLevel::Find(2), gradeLv.get());
  EXPECT_EQ(U::GradeLevel::Find(9)->MaxLV, 0);
}

TEST_F(RegistryUnit, RepeatedKeysFail) {
  struct Case {
    const char* index;
    void (*fill)(TableData::TableGroup&);
  };
  const Case cases[] = {
      {"mUnitbase",
       [](TableData::TableGroup& g) {
         AddRow(g.UnitBaseTable)->ID = 1;
         AddRow(g.UnitBaseTable)->ID = 1;
       }},
      {"mUnitGradeLv",
       [](TableData::TableGroup& g) {
         AddRow(g.UnitGradeLVTable)->Grade = 4;
         AddRow(g.UnitGradeLVTable)->Grade = 4;
       }},
      {"mUnitgradeIdGrade",
       [](TableData::TableGroup& g) {
         // Grade is left untouched in both rows, so the pair of id and grade repeats as well.
         AddRow(g.UnitGradeTable)->ID = 1;
         AddRow(g.UnitGradeTable)->ID = 1;
       }},
      {"mUnitLv",
       [](TableData::TableGroup& g) {
         AddRow(g.UnitLVTable)->LV = 5;
         AddRow(g.UnitLVTable)->LV = 5;
       }},
      {"mUnitTier",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) {
           auto row = AddRow(g.UnitTierTable);
           row->ID = 10;
           row->Tier = 2;
         }
       }},
      {"mUnitTierLV",
       [](TableData::TableGroup& g) {
         AddRow(g.UnitTierLVTable)->Tier = 2;
         AddRow(g.UnitTierLVTable)->Tier = 2;
       }},
      {"mAbilityPercentMap",
       [](TableData::TableGroup& g) {
         AddRow(g.AbilityPercentTable)->index = 1;
         AddRow(g.AbilityPercentTable)->index = 1;
       }},
      {"mAbilityOptionValueMap2",
       [](TableData::TableGroup& g) {
         // Only the map keyed by index refuses this. The grouping by option id accepts repeats, as
         // AbilityIndexes shows with "ATK".
         AddRow(g.AbilityOptionValueTable)->index = 1;
         AddRow(g.AbilityOptionValueTable)->index = 1;
       }},
      {"mSkinVoice",
       [](TableData::TableGroup& g) {
         for (int i = 0; i < 2; ++i) {
           auto v = AddRow(g.VoiceTable);
           v->UnitID = 3;
           v->Key = "Hello";
         }
       }},
      {"mAbilityResetMap",
       [](TableData::TableGroup& g) {
         AddRow(g.AbilityResetTable)->AbilityGrade = "S";
         AddRow(g.AbilityResetTable)->AbilityGrade = "S";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_NE(FailsAfter(c.fill).find(c.index), std::string::npos);
  }
}

TEST_F(RegistryUnit, VoicesMatchTheKeyExactly) {
  // The key is unit plus text. "Hello" may occur for units 3 and 4, and "Hello" and "hello" may
  // both belong to unit 3, since letter case counts.
  for (auto [unit, key] : {std::pair{3, "Hello"}, {4, "Hello"}, {3, "hello"}}) {
    auto v = AddRow(group->VoiceTable);
    v->UnitID = unit;
    v->Key = key;
  }
  InitOk();
  ASSERT_NE(TableManager::Skin::FindVoice(3, "Hello"), nullptr);
  EXPECT_EQ(TableManager::Skin::FindVoice(3, "hello")->Key, "hello");
  EXPECT_EQ(TableManager::Skin::FindVoice(3, "HELLO"), nullptr);
  EXPECT_NE(TableManager::Skin::FindVoice(4, "Hello"), nullptr);
}

TEST_F(RegistryUnit, SkinsOfAUnit) {
  AddRow(group->UnitBaseTable)->ID = 1;
  AddRow(group->UnitGradeLVTable);
  for (int32_t index : {5, 6}) {
    auto skin = AddRow(group->SkinBasicTable);
    skin->Index = index;
    skin->UnitID = 1;
  }
  InitOk();
  ASSERT_NE(TableManager::Skin::FindSkin(1), nullptr);
  // Of several skins the first in table order is returned, here 5 and not 6.
  EXPECT_EQ(TableManager::Skin::FindSkin(1)->Index, 5);
  EXPECT_EQ(TableManager::Skin::FindSkinAll(1).size(), 2u);
  EXPECT_TRUE(TableManager::Skin::FindSkinAll(2).empty());
}

TEST_F(RegistryUnit, HeroListHoldsOnlyExactHeroRowsInTableOrder) {
  struct UnitCase {
    int32_t id;
    const char* type;
    bool enable;
  };
  // Only 5 and 3 qualify as heroes. Unit 4 fails on letter case, unit 2 is disabled, and
  // "HERO_SKIN" is not an exact match. Ids are out of order so that a sorted result would be
  // noticed.
  const UnitCase units[] = {{5, "HERO", true},       {1, "MONSTER", true}, {3, "HERO", true},
                            {4, "hero", true},       {2, "HERO", false},   {6, "HERO_SKIN", true},
                            {7, "HERO_SKIN", false}, {8, "BOSS", false}};
  for (const UnitCase& u : units) {
    auto row = AddRow(group->UnitBaseTable);
    row->ID = u.id;
    row->UnitType = u.type;
    row->Enable = u.enable;
  }
  AddRow(group->UnitGradeLVTable);
  for (int32_t unitId : {6, 7, 6, 8}) {
    auto skin = AddRow(group->SkinBasicTable);
    // The size is read after AddRow, so it counts the new row and the indexes run from 1 to 4.
    skin->Index = static_cast<int32_t>(group->SkinBasicTable->List.size());
    skin->UnitID = unitId;
  }
  InitOk();
  std::vector<int32_t> heroes;
  for (const auto& row : *TableManager::Unit::Base::FindMany()) heroes.push_back(row->ID);
  EXPECT_EQ(heroes, (std::vector<int32_t>{5, 3}));
  // The skins of a removed hero skin are gone from every skin finder; the others keep their
  // order.
  EXPECT_EQ(TableManager::Skin::FindSkin(7), nullptr);
  EXPECT_TRUE(TableManager::Skin::FindSkinAll(7).empty());
  std::vector<int32_t> skins;
  for (const auto& row : TableManager::Skin::FindSkinAll(6)) skins.push_back(row->Index);
  // Index 2 belonged to the disabled hero skin 7, which leaves 1 and 3 for unit 6.
  EXPECT_EQ(skins, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(TableManager::Skin::FindSkin(6)->Index, 1);
  EXPECT_NE(TableManager::Skin::FindSkin(8), nullptr);  // a disabled boss stays, with its skin
  // Four skins went in and one was dropped with unit 7.
  EXPECT_EQ(TableManager::Skin::FindSkinAll().size(), 3u);
}

using RegistryAbility = RegistryTest;

TEST_F(RegistryAbility, AbilityIndexes) {
  for (auto [index, option] : {std::pair{1, "ATK"}, {2, "DEF"}, {3, "ATK"}}) {
    auto row = AddRow(group->AbilityOptionValueTable);
    row->index = index;
    row->AbilityOptionID = option;
  }
  AddRow(group->AbilityPercentTable)->index = 4;
  AddRow(group->AbilityResetTable)->AbilityGrade = "SS";
  InitOk();
  ASSERT_NE(TableManager::mAbilityOptionValueMap.find("ATK"), nullptr);
  // This map groups by option id, so rows 1 and 3 share "ATK"; the second map holds one entry per
  // row.
  EXPECT_EQ(TableManager::mAbilityOptionValueMap.find("ATK")->size(), 2u);
  EXPECT_EQ(TableManager::mAbilityOptionValueMap2.size(), 3u);
  EXPECT_TRUE(TableManager::mAbilityPercentMap.contains(4));
  EXPECT_EQ(TableManager::mAbilityPercentList.get(), &group->AbilityPercentTable->List);
  EXPECT_TRUE(TableManager::mAbilityResetMap.contains("SS"));
  EXPECT_FALSE(TableManager::mAbilityResetMap.contains("ss"));
}

}  // namespace
