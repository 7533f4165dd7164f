// The registry built from one generated table set that fills every index: the set is read
// through the table reader as start-up reads it, Init builds from it, and finders of every
// domain hit the keys the generator wrote.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "support/GeneratedTables.h"
#include "tables/TableManager.h"
#include "tables/registry/Ability.h"
#include "tables/registry/AbilityFields.h"
#include "tables/registry/Arena.h"
#include "tables/registry/ArenaFields.h"
#include "tables/registry/Campaign.h"
#include "tables/registry/CampaignFields.h"
#include "tables/registry/Config.h"
#include "tables/registry/ConfigFields.h"
#include "tables/registry/Content.h"
#include "tables/registry/ContentFields.h"
#include "tables/registry/Dungeon.h"
#include "tables/registry/DungeonFields.h"
#include "tables/registry/Equip.h"
#include "tables/registry/EquipFields.h"
#include "tables/registry/Event.h"
#include "tables/registry/EventFields.h"
#include "tables/registry/Gacha.h"
#include "tables/registry/GachaFields.h"
#include "tables/registry/Guild.h"
#include "tables/registry/GuildFields.h"
#include "tables/registry/Housing.h"
#include "tables/registry/HousingFields.h"
#include "tables/registry/Item.h"
#include "tables/registry/ItemFields.h"
#include "tables/registry/MiniGame.h"
#include "tables/registry/MiniGameFields.h"
#include "tables/registry/Quest.h"
#include "tables/registry/QuestFields.h"
#include "tables/registry/Shop.h"
#include "tables/registry/ShopFields.h"
#include "tables/registry/Skill.h"
#include "tables/registry/SkillFields.h"
#include "tables/registry/Unit.h"
#include "tables/registry/UnitFields.h"
#include "tables/registry/UnitLookup.h"

namespace {

using namespace registrytest;

// Rows per large table: enough for every group and every key pattern of the generator.
constexpr int32_t kRows = 50;

// The set lives in a function-local static, so it is generated on the first call and later calls
// in the same process get the same object. The const reference keeps callers from altering what
// the next test reads, and it stays valid until the program ends.
const GeneratedTables& SmallSet() {
  // The tests depend on no running order: whichever one calls first pays for the generation, and a
  // single test picked by a filter still gets a full set.
  static const GeneratedTables set = GenerateTables(kRows);
  return set;
}

// Loads the small set and builds the registry from it; nullptr (with the test failed) when
// either fails.
Shared<TableData::TableGroup> BuildSmall() {
  // The result wraps a shared pointer, so there are two levels to unwrap: *group is the pointer
  // that Init takes, and **group would be the table group itself.
  engine::Result<Shared<TableData::TableGroup>> group = LoadGeneratedTables(SmallSet());
  // An EXPECT is used because this function returns a value; the ASSERT macros expand to a plain
  // return and compile only in functions returning void. The failure is recorded here, and the
  // code goes on to the next line.
  EXPECT_TRUE(group.ok()) << (group.ok() ? "" : group.error().message);
  // EXPECT_TRUE does not stop the function, so this return is what keeps the dereference below
  // from touching a failed result.
  if (!group.ok()) return nullptr;
  // Init fills the registry that the finders and the m-fields read. Those take no group argument,
  // so the state belongs to the TableManager namespace, and a test has to build it before it looks
  // anything up.
  engine::Result<void> built = TableManager::Init(*group);
  EXPECT_TRUE(built.ok()) << (built.ok() ? "" : built.error().message);
  // Callers here use the returned pointer as a success flag: a null pointer makes their
  // ASSERT_TRUE(BuildSmall()) fail and ends the test before it reads a registry that was not
  // built.
  return built.ok() ? *group : nullptr;
}

// Every table of the group, in creation order.
constexpr const char* kTableNames[] = {
#define REGISTRYTEST_NAME_(Name) #Name,
    ZK_TABLE_LIST(REGISTRYTEST_NAME_)
#undef REGISTRYTEST_NAME_
};

// Compares the generator's output with ZK_TABLE_LIST without loading or building anything. A
// mismatch here points at the generator or the table list, which makes failures of the later tests
// easier to place.
TEST(RegistryGenerated, SetHasEveryTableAndEveryRuleNamesADeclaredColumn) {
  const GeneratedTables& set = SmallSet();
  // The count is written out on purpose as a literal: adding a table to ZK_TABLE_LIST or removing
  // one changes the array size, and this number has to be changed with it. The u suffix keeps the
  // comparison with the unsigned std::size free of a sign mismatch.
  EXPECT_EQ(std::size(kTableNames), 193u);
  // Equal sizes alone would miss a renamed table, and the name check below alone would miss a
  // surplus file. Together, with distinct names, they show that both sides hold the same tables.
  EXPECT_EQ(set.files.size(), std::size(kTableNames));
  for (const char* name : kTableNames) EXPECT_TRUE(set.files.contains(name)) << name;
  // Calling front() on an empty list would be undefined, but googletest evaluates the streamed
  // message only when the check fails, and then the list has at least one entry. Only the first
  // unknown column is shown.
  EXPECT_TRUE(set.unknownColumns.empty()) << set.unknownColumns.front();
}

// Stops after loading and leaves Init out, so it checks the reader by itself. It first compares
// each loader's list size with the count the generator recorded, then compares chosen counts with
// the constants behind the keys, and last looks at single cells of two rows.
TEST(RegistryGenerated, SetReadsBackRowForRowAndSizesFollowTheKeys) {
  const GeneratedTables& set = SmallSet();
  engine::Result<Shared<TableData::TableGroup>> group = LoadGeneratedTables(set);
  // ASSERT leaves the test body on failure, which makes the double dereference below valid: past
  // this line the result holds a group.
  ASSERT_TRUE(group.ok()) << group.error().message;
  // Each loader's row count; -1 for a loader the group lacks.
  const TableData::TableGroup& loaded = **group;
  // The array is expanded from the same ZK_TABLE_LIST as kTableNames, so position t means the same
  // table in both. The signed 64-bit type is needed for the -1 marker, which an unsigned list size
  // could not express and which no real row count equals.
  const int64_t rowsRead[] = {
#define REGISTRYTEST_ROWS_(Name) \
  loaded.Name##Table ? static_cast<int64_t>(loaded.Name##Table->List.size()) : -1,
      ZK_TABLE_LIST(REGISTRYTEST_ROWS_)
#undef REGISTRYTEST_ROWS_
  };
  // Walks the two arrays in step. This works only while both come from the same macro list; an
  // entry added by hand to one of them would shift the pairs after it.
  for (size_t t = 0; t < std::size(kTableNames); ++t) {
    // EXPECT lets the loop go on after a mismatch, so one run names each table whose count differs
    // instead of stopping at the first.
    EXPECT_EQ(rowsRead[t], set.rowCounts.at(kTableNames[t])) << kTableNames[t];
  }

  // One expected row count. The table is given by its name in ZK_TABLE_LIST, without the Table
  // suffix that the group's members carry, because rowCounts is keyed that way.
  struct SizeCase {
    const char* table;
    int32_t rows;
  };
  // The cases cover the different ways a size comes about: kRows for large tables, 1 for
  // single-row tables, an enumeration's member count where there is one row per member, and a
  // product where the key is a pair. SkillLV, for instance, needs one row for each grade and slot,
  // hence kUnitGrades * kSkillSlots. Using MemberCount lets the expectation follow when an
  // enumeration grows.
  const SizeCase cases[] = {
      {"Item", kRows},
      {"BattleGuildboss", kRows},
      {"Basic", 1},
      {"DungeonSetting", 1},
      {"ContentHelp", gen::MemberCount<ContentType>()},
      {"MenuSettingBase", gen::MemberCount<TopMenuType>()},
      {"ArenaConfig", gen::MemberCount<TableManager::WorldArena::WorldArenaConfigKey>()},
      {"AbilityReset", 4},
      {"UnitGradeLV", kUnitGrades},
      {"SkillLV", kUnitGrades * kSkillSlots},
      {"Tower", kTowerFloorTables},
  };
  // These counts were shown above to match the rows read back, so comparing the recorded number is
  // enough here and the loaders need not be visited again.
  for (const SizeCase& c : cases) EXPECT_EQ(set.rowCounts.at(c.table), c.rows) << c.table;

  // Cells read back as written: numbers, enumeration names, dates.
  const auto& unit = *(*group)->UnitBaseTable->List[1];
  // List positions count from 0 and generated ids from 1, so position 1 holds ID 2. This also
  // shows that the reader keeps the rows in the order they were written.
  EXPECT_EQ(unit.ID, 2);
  // The loaded row keeps an enumeration as its member name in text, so the comparison is with a
  // string and not with an enumeration value.
  EXPECT_EQ(unit.UnitType, "HERO");
  EXPECT_EQ(unit.MaxGrade, 2);
  // EXPECT_FLOAT_EQ allows a few units in the last place. The value 1.5 has an exact binary form,
  // so a larger difference would come from writing or reading the cell, not from rounding.
  EXPECT_FLOAT_EQ(unit.HP, 1.5f);
  EXPECT_TRUE(unit.Enable);
  const auto& event = *(*group)->EventTable->List[0];
  EXPECT_EQ(event.EventType, "SINGLE");
  // Dates stay text in the row as well. The check is that the text parses, without fixing which
  // date it is, so the generator may choose other dates without breaking this test.
  EXPECT_TRUE(engine::DateTime::parse(event.EventStartDate).has_value());
  EXPECT_TRUE(engine::DateTime::parse(event.EventEndDate).has_value());
}

// Builds the registry, then tabulates its fields by name and asks of each whether it holds
// anything. An index that stays empty shows that the generated rows do not reach it, which would
// leave its finders untested. The contents are not compared here; the finder test looks up actual
// keys.
TEST(RegistryGenerated, InitBuildsEveryIndexNonEmpty) {
  // The returned pointer is dropped at the end of this statement. What follows reads the
  // registry's own fields, so it must not rely on this test holding the group.
  ASSERT_TRUE(BuildSmall());

  // A field is filled when it holds at least one entry (a row for single rows, a positive
  // number for derived numbers).
  auto filled = [](const auto& field) -> bool {
    using T = std::decay_t<decltype(field)>;
    // The type was decayed first because the parameter is a const reference, for which
    // is_arithmetic would be false. Since the lambda is generic, if constexpr discards the
    // branches that do not fit, so a number is never asked for get() or empty().
    if constexpr (std::is_arithmetic_v<T>) {
      // Zero counts as not filled: a highest floor of 50 passes, while a derived number left at 0
      // is reported.
      return field > 0;
    } else if constexpr (requires { field.get(); }) {
      // A type with get() is treated as a smart pointer. The null test has to come before the next
      // lines, which look through the pointer.
      if (!field) return false;
      // When the object pointed to has empty(), it is a container, and a pointer to an empty one
      // still counts as not filled.
      if constexpr (requires { field->empty(); }) return !field->empty();
      // Reached for a pointer to something without empty(), such as a single row; there, being
      // non-null is all that is asked.
      return true;
    } else {
      // What remains are containers held by value. A field that is neither a number nor a smart
      // pointer and has no empty() does not compile here, so a new kind of field needs its own
      // branch above.
      return !field.empty();
    }
  };
  // Holds the finished answer rather than the field, since the fields have many different types
  // and only the bool fits in one array.
  struct FieldCase {
    const char* name;
    bool filled;
  };
  using namespace TableManager;
// Turns a field into its name as text plus its filled answer. The trailing comma is part of the
// macro, which is why the entries below stand side by side without separators. The name is used
// unqualified, so the using-directive above is needed for it to resolve.
#define REGISTRYTEST_FIELD_(field) {#field, filled(field)},
// ZK_REGISTRY_QUEST_CONDITIONS hands its argument three values per condition; this adapter keeps
// the field and drops the other two. A condition added to that list is therefore checked without
// touching this test.
#define REGISTRYTEST_QUEST_FIELD_(field, table, finder) REGISTRYTEST_FIELD_(field)
  // The answers are computed while this array is initialised, so it has to stay after the build.
  // Apart from the quest conditions, the entries are written by hand: a new registry field is
  // checked only once it is added here. Their order affects nothing but the order of the reports.
  const FieldCase fields[] = {
      // clang-format off
      REGISTRYTEST_FIELD_(mTable) REGISTRYTEST_FIELD_(mBasic) REGISTRYTEST_FIELD_(mSystemBasic)
      REGISTRYTEST_FIELD_(mFriend) REGISTRYTEST_FIELD_(mArena) REGISTRYTEST_FIELD_(mHeroLvSync)
      REGISTRYTEST_FIELD_(mGuild) REGISTRYTEST_FIELD_(mWorldArenaConfig)
      REGISTRYTEST_FIELD_(mConfig1) REGISTRYTEST_FIELD_(mConfig2)
      // Skills and buffs.
      REGISTRYTEST_FIELD_(mBuffMap) REGISTRYTEST_FIELD_(mBuffEffectType1)
      REGISTRYTEST_FIELD_(mBuffEffectType2) REGISTRYTEST_FIELD_(mBuffEffectType3)
      REGISTRYTEST_FIELD_(mBuffOriginType) REGISTRYTEST_FIELD_(mBuffType)
      REGISTRYTEST_FIELD_(mShieldType) REGISTRYTEST_FIELD_(mShieldStatType)
      REGISTRYTEST_FIELD_(mSkillTableData) REGISTRYTEST_FIELD_(mSkillType)
      REGISTRYTEST_FIELD_(mActiveType) REGISTRYTEST_FIELD_(mSightColliderType)
      REGISTRYTEST_FIELD_(mFindColliderType) REGISTRYTEST_FIELD_(mAttackType)
      REGISTRYTEST_FIELD_(mPassiveConditionType) REGISTRYTEST_FIELD_(mActiveSkillTableDataList)
      REGISTRYTEST_FIELD_(mPassiveSkillTableDataList)
      REGISTRYTEST_FIELD_(mSkillBaseCasterIdIgnoreDefault) REGISTRYTEST_FIELD_(mSkillBaseCasterId)
      REGISTRYTEST_FIELD_(mSkillBaseCasterIDSlot) REGISTRYTEST_FIELD_(mSkillFX)
      REGISTRYTEST_FIELD_(mSkillFXIDSkillLv) REGISTRYTEST_FIELD_(mSkillFXEnum)
      REGISTRYTEST_FIELD_(mSkillExtra) REGISTRYTEST_FIELD_(mSkillLv)
      REGISTRYTEST_FIELD_(mSkillLvTierMaxGrade) REGISTRYTEST_FIELD_(mSkillDesc)
      // Equipment, units, skins, artifacts.
      REGISTRYTEST_FIELD_(mEnhanceEquip) REGISTRYTEST_FIELD_(mEquipment)
      REGISTRYTEST_FIELD_(mEquipmentTypeGrade) REGISTRYTEST_FIELD_(mEquipmentSlotGradeClass)
      REGISTRYTEST_FIELD_(mEquipmentClassType) REGISTRYTEST_FIELD_(mEquipmentIndexEquipSlot)
      REGISTRYTEST_FIELD_(mAdvanceEquip) REGISTRYTEST_FIELD_(mAdvanceEquipClassGrade)
      REGISTRYTEST_FIELD_(mUnitbaseOri) REGISTRYTEST_FIELD_(mUnitbase)
      REGISTRYTEST_FIELD_(mUnitbaseColliderType) REGISTRYTEST_FIELD_(mUnitbaseAttackType)
      REGISTRYTEST_FIELD_(mUnitbaseUnitClassType) REGISTRYTEST_FIELD_(mUnitbaseMaxGrade)
      REGISTRYTEST_FIELD_(mUnitbase2) REGISTRYTEST_FIELD_(mUnitOriginalList)
      REGISTRYTEST_FIELD_(mUnitgrade) REGISTRYTEST_FIELD_(mUnitgradeIdGrade)
      REGISTRYTEST_FIELD_(mUnitGradeLv) REGISTRYTEST_FIELD_(mUnitLvList)
      REGISTRYTEST_FIELD_(mUnitLv) REGISTRYTEST_FIELD_(mUnitTier) REGISTRYTEST_FIELD_(mUnitTierLV)
      REGISTRYTEST_FIELD_(mSkinBasic) REGISTRYTEST_FIELD_(mSkinVoice)
      REGISTRYTEST_FIELD_(mArtifact) REGISTRYTEST_FIELD_(mArtifactEquip)
      REGISTRYTEST_FIELD_(mArtifactColliderType) REGISTRYTEST_FIELD_(mArtifactUnique)
      // Quests and summons.
      REGISTRYTEST_FIELD_(mQuestIndex) REGISTRYTEST_FIELD_(mDailyQuestIndices)
      REGISTRYTEST_FIELD_(mWeeklyQuestIndices) REGISTRYTEST_FIELD_(mQuestContentType)
      REGISTRYTEST_FIELD_(mQuestContentTypeQuestGroupType) REGISTRYTEST_FIELD_(mQuestQuestGroupID)
      REGISTRYTEST_FIELD_(mQuestGroupId)
      ZK_REGISTRY_QUEST_CONDITIONS(REGISTRYTEST_QUEST_FIELD_)
      REGISTRYTEST_FIELD_(mGacha) REGISTRYTEST_FIELD_(mGachaFactionType)
      REGISTRYTEST_FIELD_(mGachaBonus) REGISTRYTEST_FIELD_(mGachaDrop)
      REGISTRYTEST_FIELD_(mGachaUnitPercent) REGISTRYTEST_FIELD_(mHighGacha)
      REGISTRYTEST_FIELD_(mHighDropRate) REGISTRYTEST_FIELD_(mHighDropRateMap)
      // Campaign, tower, battles.
      REGISTRYTEST_FIELD_(mChapter) REGISTRYTEST_FIELD_(mHardChapter)
      REGISTRYTEST_FIELD_(mStageChapterId) REGISTRYTEST_FIELD_(mStageMappointName)
      REGISTRYTEST_FIELD_(mStageBattleID) REGISTRYTEST_FIELD_(mHardStageChapterId)
      REGISTRYTEST_FIELD_(mHardStageMappointName) REGISTRYTEST_FIELD_(mHardStageBattleID)
      REGISTRYTEST_FIELD_(mStageIdle) REGISTRYTEST_FIELD_(mTowerBasic)
      REGISTRYTEST_FIELD_(mTowerFloorId) REGISTRYTEST_FIELD_(mTowerBattleId)
      REGISTRYTEST_FIELD_(mTowerLast) REGISTRYTEST_FIELD_(mStageBattle)
      REGISTRYTEST_FIELD_(mStageBattleIndex)
      // Items, progress, arena, content, labyrinth.
      REGISTRYTEST_FIELD_(mItem) REGISTRYTEST_FIELD_(mItemName) REGISTRYTEST_FIELD_(mItemType)
      REGISTRYTEST_FIELD_(mUserLvExp) REGISTRYTEST_FIELD_(mFastIdle) REGISTRYTEST_FIELD_(mArenaRank)
      REGISTRYTEST_FIELD_(mTutorial) REGISTRYTEST_FIELD_(mTutorialBattleHero)
      REGISTRYTEST_FIELD_(mChest) REGISTRYTEST_FIELD_(mContentHelp)
      REGISTRYTEST_FIELD_(mContentUnlockIndex) REGISTRYTEST_FIELD_(mContentUnlockContentType)
      REGISTRYTEST_FIELD_(mMazeMateEquip) REGISTRYTEST_FIELD_(mMazeBattle1)
      REGISTRYTEST_FIELD_(mMazeBattle2) REGISTRYTEST_FIELD_(mMazeCourse)
      // Shops.
      REGISTRYTEST_FIELD_(mCashShopIndex) REGISTRYTEST_FIELD_(mCashShopDaily)
      REGISTRYTEST_FIELD_(mCashShopWeekly) REGISTRYTEST_FIELD_(mCashShopMonthly)
      REGISTRYTEST_FIELD_(mCashShopStar) REGISTRYTEST_FIELD_(mCashShopLimit)
      REGISTRYTEST_FIELD_(mCashShopSubscription) REGISTRYTEST_FIELD_(mCashShopHero)
      REGISTRYTEST_FIELD_(mCashShopBeginner) REGISTRYTEST_FIELD_(mCashShopInstant)
      REGISTRYTEST_FIELD_(mCashShopInstantMap) REGISTRYTEST_FIELD_(mCashShopQuest)
      REGISTRYTEST_FIELD_(mCashShopPackageTime) REGISTRYTEST_FIELD_(mCashShopPackageProductGroup)
      REGISTRYTEST_FIELD_(mCashShopSkein) REGISTRYTEST_FIELD_(mCashShopSkin)
      REGISTRYTEST_FIELD_(mCashShopQuestRewardList) REGISTRYTEST_FIELD_(mCashShopQuestReward)
      REGISTRYTEST_FIELD_(mContentShop) REGISTRYTEST_FIELD_(mContentShopArrangement)
      // Demo, menus, profiles, world arena, revert.
      REGISTRYTEST_FIELD_(mDemoIndex) REGISTRYTEST_FIELD_(mIdleUnitTipDialog)
      REGISTRYTEST_FIELD_(mMenuSettingBase) REGISTRYTEST_FIELD_(mTriggerData)
      REGISTRYTEST_FIELD_(mFactionBuff) REGISTRYTEST_FIELD_(mProfileSkin)
      REGISTRYTEST_FIELD_(mEmoticon) REGISTRYTEST_FIELD_(mWorldArenaChampReward)
      REGISTRYTEST_FIELD_(mWorldArenaTier) REGISTRYTEST_FIELD_(mTrainingRoom)
      REGISTRYTEST_FIELD_(mHeroRevert) REGISTRYTEST_FIELD_(mMaxUnitLV)
      // Events.
      REGISTRYTEST_FIELD_(mEvent) REGISTRYTEST_FIELD_(mEventAttendacne)
      REGISTRYTEST_FIELD_(mEventPass) REGISTRYTEST_FIELD_(mEventPassReward)
      REGISTRYTEST_FIELD_(mEventMission) REGISTRYTEST_FIELD_(mEventCurrencyLocalMap)
      REGISTRYTEST_FIELD_(mEventPassMap3) REGISTRYTEST_FIELD_(mEventPassMap4)
      REGISTRYTEST_FIELD_(mEventPage) REGISTRYTEST_FIELD_(mEventHotTime)
      REGISTRYTEST_FIELD_(mEventCurrencyLocal) REGISTRYTEST_FIELD_(mEventBonusMap)
      REGISTRYTEST_FIELD_(mEventPreset) REGISTRYTEST_FIELD_(mEventMissionPoint)
      REGISTRYTEST_FIELD_(mEventExchange) REGISTRYTEST_FIELD_(mEventBuyInApp)
      REGISTRYTEST_FIELD_(mEventQuestMap) REGISTRYTEST_FIELD_(mEventQuestGroupMap)
      REGISTRYTEST_FIELD_(mEventQuestGroup) REGISTRYTEST_FIELD_(mEventRoulette)
      REGISTRYTEST_FIELD_(mEventBoss) REGISTRYTEST_FIELD_(mEventBossIndex)
      REGISTRYTEST_FIELD_(mEventBossReward) REGISTRYTEST_FIELD_(mEventComplete)
      REGISTRYTEST_FIELD_(mEventCompleteMission) REGISTRYTEST_FIELD_(mFBEventLog)
      // Guild, VIP, bounty, dungeon.
      REGISTRYTEST_FIELD_(mGuildLevel) REGISTRYTEST_FIELD_(mGuildBoss)
      REGISTRYTEST_FIELD_(mGuildHunting) REGISTRYTEST_FIELD_(mGuildWarConfig)
      REGISTRYTEST_FIELD_(mGuildWarPoint) REGISTRYTEST_FIELD_(mGuildWarOrganize)
      REGISTRYTEST_FIELD_(mGuildWarRank) REGISTRYTEST_FIELD_(mGuildWarRankReward)
      REGISTRYTEST_FIELD_(mGuildTactic) REGISTRYTEST_FIELD_(mVip) REGISTRYTEST_FIELD_(mVip2)
      REGISTRYTEST_FIELD_(mBountyQuest) REGISTRYTEST_FIELD_(mBountyQuest2)
      REGISTRYTEST_FIELD_(mBountyLevel) REGISTRYTEST_FIELD_(mDungeon) REGISTRYTEST_FIELD_(mDungeon2)
      REGISTRYTEST_FIELD_(mDungeonConfig) REGISTRYTEST_FIELD_(mDungeonGroup)
      REGISTRYTEST_FIELD_(mDungeonMap) REGISTRYTEST_FIELD_(mDungeonTile)
      REGISTRYTEST_FIELD_(mDungeonMateEquip) REGISTRYTEST_FIELD_(mDungeonDialog)
      REGISTRYTEST_FIELD_(mDungeonReward) REGISTRYTEST_FIELD_(mDungeonDialogDirection)
      REGISTRYTEST_FIELD_(mDungeonMapAt) REGISTRYTEST_FIELD_(mDungeonRewardAt)
      REGISTRYTEST_FIELD_(mDungeonTileGrid)
      // Mini games, relations, world boss, PvE ranking.
      REGISTRYTEST_FIELD_(mRaceTile) REGISTRYTEST_FIELD_(mRaceAccel) REGISTRYTEST_FIELD_(mRaceReward)
      REGISTRYTEST_FIELD_(mRunLife) REGISTRYTEST_FIELD_(mRunReward) REGISTRYTEST_FIELD_(mRelation)
      REGISTRYTEST_FIELD_(mWorldBossStepMap) REGISTRYTEST_FIELD_(mWorldBossMission)
      REGISTRYTEST_FIELD_(mPveNoblity) REGISTRYTEST_FIELD_(mPveClearReward)
      REGISTRYTEST_FIELD_(mPveNoblityMap) REGISTRYTEST_FIELD_(mPveChallenge)
      REGISTRYTEST_FIELD_(mPveClearRewardMap)
      // Housing and furniture.
      REGISTRYTEST_FIELD_(mHousing) REGISTRYTEST_FIELD_(mHousingFloor)
      REGISTRYTEST_FIELD_(mHousingMaxFloor) REGISTRYTEST_FIELD_(mHousingGacha)
      REGISTRYTEST_FIELD_(mHousingGachaMaxGroup) REGISTRYTEST_FIELD_(mFurnitureMap)
      REGISTRYTEST_FIELD_(mFurniture) REGISTRYTEST_FIELD_(mFurnitureleveltypelistMap)
      REGISTRYTEST_FIELD_(mFurnitureleveltypelistMap2) REGISTRYTEST_FIELD_(mFurnitureeffecttypeMap)
      REGISTRYTEST_FIELD_(mFurnitureeffecttype) REGISTRYTEST_FIELD_(mFurnitureshop)
      REGISTRYTEST_FIELD_(mFurnitureshoplist) REGISTRYTEST_FIELD_(mFurnitureshopMap)
      REGISTRYTEST_FIELD_(mFloorPattern) REGISTRYTEST_FIELD_(mHousingDismiss)
      REGISTRYTEST_FIELD_(mFurnitureSet) REGISTRYTEST_FIELD_(mContentEffect)
      REGISTRYTEST_FIELD_(mFurnitureUnitStatEffect) REGISTRYTEST_FIELD_(mFurnitureLevelUp)
      REGISTRYTEST_FIELD_(mFurnitureLevelUpList) REGISTRYTEST_FIELD_(mFurnitureExp)
      // Abilities.
      REGISTRYTEST_FIELD_(mAbilityPercentList) REGISTRYTEST_FIELD_(mAbilityPercentMap)
      REGISTRYTEST_FIELD_(mAbilityOptionValueMap) REGISTRYTEST_FIELD_(mAbilityOptionValueMap2)
      REGISTRYTEST_FIELD_(mAbilityResetMap)
      // clang-format on
  };
#undef REGISTRYTEST_QUEST_FIELD_
#undef REGISTRYTEST_FIELD_
  // Reports each unfilled field by name in one run, which helps when one missing key pattern
  // leaves several indexes empty.
  for (const FieldCase& f : fields) EXPECT_TRUE(f.filled) << f.name;
}

// Goes one step beyond the non-empty check: it calls the public finders with keys that the
// generator should have written. A lookup can miss even when its index is filled, for example when
// the index was built under a different key.
TEST(RegistryGenerated, FindersHitGeneratedKeys) {
  // Must come before the cases run, because they read the shared registry and build nothing
  // themselves.
  ASSERT_TRUE(BuildSmall());
  namespace TM = TableManager;
  using Battle::CharacterStatEnums::StatType;

  // Each case looks a key up the way the game does; the keys follow the generator's patterns
  // (ids 1..kRows, group keys every few rows, one row per enumeration member).
  struct FinderCase {
    // Identifies the lookup in the failure message; the check itself yields only true or false.
    const char* name;
    // A plain function pointer, to which lambdas without captures convert. The cases can thus use
    // constants and types but no local variables of the test. Storing the function instead of its
    // result delays the lookup until the loop at the end.
    bool (*hit)();
  };
  // Many keys sit at the end of their range, where an index that stops one short would show. Tower
  // 4 with floor kRows takes the last floor, and FindLast(4) must then answer floor 50. Pair keys
  // do the same, as with grade kUnitGrades and slot kSkillSlots. Where a hit alone proves little,
  // the case also compares a value, such as the 10 stages of chapter 3.
  const FinderCase cases[] = {
      {"item by index", [] { return TM::Item::Find(kRows) != nullptr; }},
      {"items of a kind", [] { return !TM::Item::FindMany(ItemType::Consumable)->empty(); }},
      {"unit", [] { return TM::Unit::Base::Find(7) != nullptr; }},
      {"unit grade", [] { return TM::Unit::Grade::Find(1, kUnitGrades) != nullptr; }},
      {"unit tier", [] { return TM::Unit::Tier::Find(2, kUnitTiers) != nullptr; }},
      {"highest unit level from its grade",
       [] { return TM::GetMaxUnitLV(kUnitGrades) == kUnitGrades; }},
      {"skin of a unit", [] { return TM::Skin::FindSkin(9) != nullptr; }},
      {"voice", [] { return TM::Skin::FindVoice(2, "Key_5") != nullptr; }},
      {"skill", [] { return TM::Skill::Base::Find(12) != nullptr; }},
      {"skills of a caster slot", [] { return !TM::Skill::Base::FindMany(3, 2)->empty(); }},
      {"skill effect level filled in", [] { return TM::Skill::FX::Find(4, 4) != nullptr; }},
      {"skill level", [] { return TM::Skill::Level::Find(kUnitGrades, kSkillSlots) != nullptr; }},
      {"buff", [] { return TM::Buff::Find(kRows) != nullptr; }},
      {"equipment", [] { return TM::Equip::Find(33)->Index == 33; }},
      {"equipment slot", [] { return TM::Equip::FindEquipSlot(2) == 0; }},  // HELMET
      {"artifact level", [] { return TM::Artifact::Find(3, kArtifactLevels) != nullptr; }},
      {"stage by battle",
       [] { return TM::FindStageToBattleID(kCampaignBattleBase + 1) != nullptr; }},
      {"stages of a chapter",
       [] { return TM::FindStageList(3) && TM::FindStageList(3)->size() == 10; }},
      {"hard-mode battle",
       [] { return TM::GetStageBattle(kHardCampaignBattleBase + 1) != nullptr; }},
      {"guild boss battle",
       [] { return TM::GetStageBattle(kGuildBossBattleBase + kRows) != nullptr; }},
      {"tower floor", [] { return TM::Tower::Find(4, kRows) != nullptr; }},
      {"tower floor by battle",
       [] { return TM::Tower::FindByBattleID(0, kTowerBattleBase + 1) != nullptr; }},
      {"tower top floor",
       [] { return TM::Tower::FindLast(4) && TM::Tower::FindLast(4)->FloorID == kRows; }},
      {"quest", [] { return TM::Quest::Find(47) != nullptr; }},
      {"daily quest list",
       [] {
         // This index stores quest numbers, not rows, so the case searches for the number itself.
         // Binding to a const reference works whether the finder returns a reference or a
         // temporary.
         const std::vector<int32_t>& daily =
             TM::Quest::FindIndices(ZKShare::Define::QuestType::DAILY);
         // Quest 47 is also the key of the plain quest case above, so the same row must be
         // reachable both by number and by its type. The linear search makes no assumption about
         // the order of the list.
         return std::find(daily.begin(), daily.end(), 47) != daily.end();
       }},
      {"quest condition", [] { return TM::Quest::StageClear::Find("QuestID_3") != nullptr; }},
      {"content unlock", [] { return TM::ContentUnlock::Find(ContentType::Housing) != nullptr; }},
      {"content help", [] { return TM::FindContentHelp(ContentType::Dungeon) != nullptr; }},
      {"menu button", [] { return TM::MenuSetting::Find(TopMenuType::QUEST) != nullptr; }},
      {"labyrinth battle",
       [] { return TM::Maze::Battle::Find(2, 1, ZKShare::Define::MazeEnemies::BOSS) != nullptr; }},
      {"dungeon", [] { return TM::Dungeon::Find(5) != nullptr; }},
      {"dungeon groups", [] { return TM::Dungeon::DungeonGroup::FindMany(1) != nullptr; }},
      {"event boss", [] { return TM::Event::Boss::Find(7) != nullptr; }},
      {"pass by point name",
       [] { return TM::Event::Pass::FindEventIDByPointName("resetpointtype_3") == 3; }},
      {"faction summons",
       [] { return TM::Gacha::FindMany(GachaFactionType::Rotation) != nullptr; }},
      {"guild level", [] { return TM::Guild::GuildLevel::Find(10) != nullptr; }},
      {"guild war setting",
       [] {
         using Key = TM::Guild::GuildWar::GuildWarConfigType;
         // Comparing with an optional that holds text covers both ways to fail: a missing setting
         // gives an empty optional, which is unequal to one holding "4", and a different text is
         // unequal too. Nothing has to be dereferenced.
         return TM::Guild::GuildWar::GetConfig(Key::SearchAPtRange) ==
                std::optional<std::string>("4");
       }},
      {"world arena setting",
       [] {
         using Key = TM::WorldArena::WorldArenaConfigKey;
         // This accessor gives the setting as a number, so the comparison is with 5 and covers the
         // conversion from text as well as the lookup. The guild war case above compares the
         // stored text instead.
         return TM::WorldArena::GetConfigInt(Key::DailyFreeTicket) == 5;
       }},
      {"training step of a stat",
       [] { return TM::WorldArena::GetTraining(StatType::ATK) != nullptr; }},
      {"profile decoration",
       [] { return TM::Profile::Find(ProfileSkinType::BACKGROUND, 3) != nullptr; }},
      {"configuration number", [] { return TM::Config::FindInt("NAME_3") == 3; }},
      {"configuration text",
       [] { return TM::Config::Find("name_2") == std::optional<std::string>("Value_2"); }},
      {"housing floor", [] { return TM::Housing::Floor::Find(3) != nullptr; }},
      {"highest housing floor", [] { return TM::Housing::Floor::MaxFloor() == kRows; }},
      {"ability reset of a grade", [] { return TM::Ability::AbilityReset::Find("SS") != nullptr; }},
      {"hero revert of a grade", [] { return TM::HeroRevert::Find(HEROGRADE::A_Plus) != nullptr; }},
      {"race tile", [] { return TM::Race::FindTile(RaceTileType::ICE) != nullptr; }},
      {"run life", [] { return TM::Run::FindLife(8) != nullptr; }},
      {"world boss step", [] { return TM::WorldBoss::Step::Find(3) != nullptr; }},
      {"instant package", [] { return TM::CashShop::Instant::Find(4) != nullptr; }},
      {"content shop slot", [] { return TM::ContentShop::Arrangement::Find(2, 3) != nullptr; }},
  };
  // The lookups happen here, one after another. A case that returns false is reported by name and
  // the remaining ones still run.
  for (const FinderCase& c : cases) EXPECT_TRUE(c.hit()) << c.name;
}

}  // namespace
