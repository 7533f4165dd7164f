// The growth checks (the next level's cost with the tier material, the caps of grades, the
// promotion feeds), the materials a level range costs and those a reset or a revert gives back,
// the five strongest heroes and the guild-war form of a checked battle's hero.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/Helper_Hero.h"
#include "content/heroes/HeroManager.h"
#include "content/items/ItemManager.h"
#include "core/Singleton.h"
#include "support/RegistryFixture.h"
#include "support/TableGroups.h"
#include "tables/rewards/RewardEnvironment.h"
#include "tables/rows/ClientConfigTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/ItemGachaTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"
#include "tables/rows/WorldArenaTrainingTables.h"

namespace {

namespace D = ZKShare::Define;
using Lines = std::vector<std::string>;

// Levels 1 to 12 cost (level x 10) gold and (level x 3) hero experience; levels 3 and 11 name
// tier 1 (item 2001 x 4, taken at level 3) and level 7 tier 2 (item 2002 x 6, taken at level 8).
// Grade caps: 5 = 10, 6 = 12, 10 = 20, 11 = 20. Unit 101 (faction 1, highest grade 6) has a skill
// slot levelling at tier 2; unit 105 is a Light hero (faction 5) with highest grade 11; unit 106
// has a signature item (activation 5 gold, then item 3001 x level) at grade SS (8).
class HeroGrowth : public registrytest::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    for (int32_t lv = 1; lv <= 12; ++lv) {
      auto row = registrytest::AddRow(group->UnitLVTable);
      row->LV = lv;
      row->GoldCost = lv * 10;
      row->UnitExpCost = lv * 3;
      row->TierRequire = lv == 3 || lv == 11 ? 1 : lv == 7 ? 2 : 0;
    }
    // UpgradeCost2 holds the item id and UpgradeCost3 the count. TargetLV matters only to some
    // callers: GetHeroUseMaterials charges a tier where the level equals it, so tier 2, named by
    // level 7 but aimed at 8, is left out of the range 7 to 7, while GetHeroResetMaterials goes by
    // the naming level alone.
    for (auto [tier, item, count, target] : {std::tuple{1, 2001, 4, 3}, {2, 2002, 6, 8}}) {
      auto row = registrytest::AddRow(group->UnitTierLVTable);
      row->Tier = tier;
      row->UpgradeCost2 = item;
      row->UpgradeCost3 = count;
      row->TargetLV = target;
    }
    struct Grade {
      int32_t grade, cap;
      bool upgradable;
      const char* type;
      int32_t costGrade, qty;
    };
    // Each row serves a branch of the promotion or cap checks: 5 and 6 the two known feed rules, 7
    // a CostType that matches neither, 8 a grade that may not rise, 10 and 11 two grades sharing
    // cap 20. CostGrade is the grade of the feeds, not of the hero: a grade 6 hero eats one of
    // grade 5.
    for (const Grade& g :
         {Grade{5, 10, true, "SameUnit", 5, 2}, Grade{6, 12, true, "SameFaction", 5, 1},
          Grade{7, 14, true, "Anything", 7, 1}, Grade{8, 16, false, "SameUnit", 8, 1},
          Grade{10, 20, true, "SameUnit", 10, 1}, Grade{11, 20, true, "", 0, 0}}) {
      auto row = registrytest::AddRow(group->UnitGradeLVTable);
      row->Grade = g.grade;
      row->MaxLV = g.cap;
      row->Upgradable = g.upgradable;
      row->CostType = g.type;
      row->CostGrade = g.costGrade;
      row->CostQTY = g.qty;
    }
    struct Unit {
      int32_t id, faction, maxGrade;
    };
    // 101 and 102 share faction 1 but differ in highest grade, so the same grade and level can be
    // final for one and not for the other. 103 is in faction 2, which makes it the feed that fails
    // the SameFaction rule; it is also the unit named in the Light revert text.
    for (const Unit& u : {Unit{101, 1, 6}, Unit{102, 1, 12}, Unit{103, 2, 12}, Unit{105, 5, 11},
                          Unit{106, 3, 12}}) {
      auto row = registrytest::AddRow(group->UnitBaseTable);
      row->Index = row->ID = u.id;
      row->UnitType = "HERO";
      row->Enable = true;
      row->FactionID = u.faction;
      row->MaxGrade = u.maxGrade;
      row->INITGrade = 1;
      if (u.id == 106) {
        row->Signiture = true;
        row->SignatureID = 21;
      }
    }
    // The row names no unit: it is found through MaxGrade 6, the highest grade of unit 101. Unit
    // 102, with highest grade 12, therefore opens no skill at the same tier. SkillLV1 is the tier
    // that gives skill level 1, here 2.
    auto skill = registrytest::AddRow(group->SkillLVTable);
    skill->Index = 1;
    skill->MaxGrade = 6;
    skill->SkillSlot = 1;
    skill->SkillLV1 = 2;
    // The signature costs are reached in steps: unit 106 names equipment 21, whose AdvanceEquip 3
    // selects the AdvanceEquipTable rows of ClassGroup 3. Changing one of these numbers alone
    // breaks the chain.
    auto signature = registrytest::AddRow(group->EquipmentTable);
    signature->Index = 21;
    signature->AdvanceEquip = 3;
    for (int32_t grade = 1; grade <= 3; ++grade) {
      auto cost = registrytest::AddRow(group->AdvanceEquipTable);
      cost->ClassGroup = 3;
      cost->AdvanceGrade = grade;
      // Grade 1 reads "ITEM,3001,1,CURRENCY,GOLD,5,EQUIP,21,1", grade 2 just "ITEM,3001,2". Gold
      // and the piece are thus part of the first row alone, which lets a test tell how often that
      // row was counted.
      cost->RequireCost =
          "ITEM,3001," + std::to_string(grade) + (grade == 1 ? ",CURRENCY,GOLD,5,EQUIP,21,1" : "");
    }
    for (int32_t index : {1, 2001, 2002, 3001})
      registrytest::AddRow(group->ItemTable)->Index = index;
    // SS is grade 8 here, so a revert looks at signature costs for the grade 8 heroes of the tests
    // and not for those at 6 or 7.
    Config("Hero.Grade.Overlap", "SS");
    Config("Revert.Hero.Item.Fire", "4101");
    Config("Revert.Hero.Item.Wind", "4102");
    // Read as unit 103 at grade S, which is 6: the revert test expects "hero 103/6". How many are
    // given comes from RevertItemCount of the grade's row, not from this text. Dark and Water
    // deliberately get no entry, as two revert cases rely on their absence.
    Config("Revert.Hero.Light", "HERO,103;S,1");
    // The rows are matched by grade name: a grade 6 hero uses S (three items, no copies), grade 7
    // uses S+ (two copies), grade 8 uses SS (neither). Grade 3 has no row, which the last revert
    // case needs.
    for (auto [grade, items, copies] : {std::tuple{"S", 3, 0}, {"S+", 0, 2}, {"SS", 0, 0}}) {
      auto row = registrytest::AddRow(group->RevertTable);
      row->RevertHeroGrade = grade;
      row->RevertItemCount = items;
      row->RevertApCount = copies;
    }
    // Every table and config row is in group before this call; the tests themselves add none
    // afterwards, they only change the wallet, the items and the roster.
    InitOk();
    // The hook captures this and reads the member at each call, so a test can change wallet->gold
    // after SetUp and the next check sees it.
    RewardEnvironment::Wallet = [this] { return wallet; };
  }
  void TearDown() override {
    // The hook points into this fixture object, which gtest destroys after the test; left
    // installed, it would read a dead wallet.
    RewardEnvironment::Wallet = nullptr;
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
  }
  void Config(std::string name, std::string value) {
    auto row = registrytest::AddRow(group->ConfigTable);
    row->Name = std::move(name);
    row->Value = std::move(value);
  }
  void OwnItem(int32_t tableid, int32_t count) {
    auto list = MakeSharedList<Shared<D::SItem>>();
    list->push_back(std::make_shared<D::SItem>(tableid, count));
    // The large stock of 2001 is a decoy. With three of item 1 a tier level must still be refused,
    // which fails if the check ever counts the tier row's own item instead of item 1.
    list->push_back(std::make_shared<D::SItem>(2001, 99));  // the tier row's own item
    ItemManager::Instance()->SetItemList(list);
  }
  // faction is written to the record and is independent of the unit's table row. The revert cases
  // use this: unit 105 has faction 5 in its row, yet a record with faction 6 must be handled as
  // Dark.
  static Shared<D::SHero> Hero(int32_t heroid, int32_t tableid, int32_t level, int32_t grade,
                               int32_t faction = 1, bool locked = false) {
    auto hero = std::make_shared<D::SHero>();
    hero->heroid = heroid;
    hero->tableid = tableid;
    hero->level = level;
    hero->grade = grade;
    hero->factionid = faction;
    hero->locking = locked;
    return hero;
  }
  // Each entry as "kind id amount".
  static Lines Of(const RewardList& list) {
    Lines out;
    for (const Rewards& r : list) {
      out.push_back(
          r.wealth == D::Wealth::ITEM
              ? "item " + std::to_string(r.Item.tItem->Index) + " " + std::to_string(r.Item.Amount)
              : "currency " + std::to_string(static_cast<int32_t>(r.Currency.CurrencyType)) + " " +
                    std::to_string(r.Currency.Amount));
    }
    return out;
  }
  // A bag as lines: gold, hero experience, items, pieces, artifacts, heroes.
  static Lines Of(const D::SProperty& bag) {
    Lines out;
    // One nonzero amount is enough to print both, hence lines such as "gold 10 exp 0"; a bag with
    // neither prints no currency line. The groups come out in a fixed order whatever order the bag
    // was filled in, but inside a group the list order is kept and so is compared.
    if (bag.currency && (bag.currency->gold || bag.currency->heroexp)) {
      out.push_back("gold " + std::to_string(bag.currency->gold) + " exp " +
                    std::to_string(bag.currency->heroexp));
    }
    if (bag.items) {
      for (const auto& i : *bag.items)
        out.push_back("item " + std::to_string(i->tableid) + " " + std::to_string(i->count));
    }
    if (bag.equips) {
      for (const auto& e : *bag.equips) out.push_back("piece " + std::to_string(e->tableid));
    }
    if (bag.artifacts) {
      for (const auto& a : *bag.artifacts)
        out.push_back("artifact " + std::to_string(a->artifactid) + " " + std::to_string(a->level));
    }
    if (bag.heroes) {
      for (const auto& h : *bag.heroes)
        out.push_back("hero " + std::to_string(h->tableid) + "/" + std::to_string(h->grade) +
                      " lv " + std::to_string(h->level));
    }
    return out;
  }

  Shared<D::SCurrency> wallet = std::make_shared<D::SCurrency>();
};

TEST_F(HeroGrowth, TheNextLevelNeedsGoldExperienceAndForATierItemOne) {
  struct Case {
    const char* name;
    int32_t level;
    int64_t gold, exp;
    int32_t itemOne;
    bool possible;
  };
  // The price is that of the hero's current level: level 2 costs 2 x 10 gold and 2 x 3 experience.
  // Each refusal misses by exactly one unit, so the comparisons are pinned as "at least". Level 99
  // has no row and passes with an empty wallet.
  const Case cases[] = {
      {"exactly the cost", 2, 20, 6, 0, true},
      {"one gold short", 2, 19, 6, 0, false},
      {"one experience short", 2, 20, 5, 0, false},
      {"a tier level with four of item 1", 3, 30, 9, 4, true},
      {"a tier level with three: item 2001 does not count", 3, 30, 9, 3, false},
      {"no level row: nothing to pay", 99, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wallet->gold = c.gold;
    wallet->heroexp = c.exp;
    OwnItem(1, c.itemOne);
    EXPECT_EQ(Helper_Hero::IsPossibleLevelUpHero(*Hero(1, 101, c.level, 5)), c.possible);
  }
}

TEST_F(HeroGrowth, TierStepsAndGradeCaps) {
  struct Case {
    int32_t tableid, level, grade, offset;
    bool tierSkill, maxLevel, maxGrade;
  };
  // The level check compares level plus offset with the grade's cap: 8 + 2 reaches 10, 8 + 1 does
  // not. The grade check needs both the last grade and its cap, so unit 101 at grade 6 is not done
  // at level 11.
  const Case cases[] = {
      // Tier 2 opens a skill of unit 101 (highest grade 6), tier 1 none.
      {101, 7, 5, 0, true, false, false},
      {101, 3, 5, 0, false, false, false},
      {102, 7, 5, 0, false, false, false},
      // Grade 5 caps at 10; the offset counts.
      {101, 10, 5, 0, false, true, false},
      {101, 8, 5, 2, false, true, false},
      {101, 8, 5, 1, false, false, false},
      // Unit 101 at its highest grade 6 and cap 12.
      {101, 12, 6, 0, false, true, true},
      {101, 11, 6, 0, false, false, false},
      // Highest grade 12: grade 10 at its cap is the last ordinary grade, 11 too.
      {102, 20, 10, 0, false, true, true},
      {102, 20, 11, 0, false, true, true},
      {102, 10, 5, 0, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tableid) + " lv " + std::to_string(c.level) + " grade " +
                 std::to_string(c.grade));
    const auto hero = Hero(1, c.tableid, c.level, c.grade);
    EXPECT_EQ(Helper_Hero::IsNextRequireTierHero(*hero), c.tierSkill);
    // The offset goes to this check alone; the other two see the plain level.
    EXPECT_EQ(Helper_Hero::IsMaxLevelHero(*hero, c.offset), c.maxLevel);
    EXPECT_EQ(Helper_Hero::IsMaxGradeHero(*hero), c.maxGrade);
  }
}

TEST_F(HeroGrowth, PromotionNeedsTheFeedsOfTheGradeRule) {
  const auto main = Hero(1, 102, 10, 5);
  const auto lockedMain = Hero(1, 102, 10, 5, 1, true);
  struct Case {
    const char* name;
    Shared<D::SHero> hero;
    std::vector<Shared<D::SHero>> candidates;
    bool enabled;
  };
  // Grade 5 asks for two feeds of the same unit at grade 5, and a locked main raises that to
  // three. The grade 6 and 7 heroes are at level 10, below their caps 12 and 14, so a promotion
  // does not wait for the level cap. In the last case the feed would satisfy the rule of grade 6;
  // only the unit's highest grade refuses it.
  const Case cases[] = {
      {"two unlocked of the type", main, {Hero(2, 102, 1, 5), Hero(3, 102, 1, 5)}, true},
      {"its own record does not feed", main, {main, Hero(2, 102, 1, 5)}, false},
      {"a locked feed does not count",
       main,
       {Hero(2, 102, 1, 5), Hero(3, 102, 1, 5, 1, true)},
       false},
      {"another type does not count", main, {Hero(2, 102, 1, 5), Hero(3, 101, 1, 5)}, false},
      {"another grade does not count", main, {Hero(2, 102, 1, 5), Hero(3, 102, 1, 6)}, false},
      {"a locked main needs one more", lockedMain, {Hero(2, 102, 1, 5), Hero(3, 102, 1, 5)}, false},
      {"a locked main with three",
       lockedMain,
       {Hero(2, 102, 1, 5), Hero(3, 102, 1, 5), Hero(4, 102, 1, 5)},
       true},
      {"same faction at grade 6", Hero(1, 102, 10, 6), {Hero(2, 101, 1, 5, 1)}, true},
      {"another faction at grade 6", Hero(1, 102, 10, 6), {Hero(2, 103, 1, 5, 2)}, false},
      {"an unknown rule takes locked feeds",
       Hero(1, 102, 10, 7),
       {Hero(2, 103, 1, 7, 2, true)},
       true},
      {"a grade that cannot rise", Hero(1, 102, 10, 8), {Hero(2, 102, 1, 8)}, false},
      {"at the unit's highest grade", Hero(1, 101, 10, 6), {Hero(2, 101, 1, 5)}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = MakeSharedList<Shared<D::SHero>>();
    list->assign(c.candidates.begin(), c.candidates.end());
    EXPECT_EQ(Helper_Hero::EnablePromote(list, *c.hero), c.enabled);
  }
  // An absent candidate list means no promotion, not a crash.
  EXPECT_FALSE(Helper_Hero::EnablePromote(nullptr, *main));
}

TEST_F(HeroGrowth, ALevelRangeCostsItsRowsAndTheTierAtItsTargetLevel) {
  struct Case {
    const char* name;
    int32_t base, target;
    Lines lines;
  };
  // Both ends count, and level n is the row at position n - 1: 1 to 3 sums 10 + 20 + 30 gold and 3
  // + 6 + 9 experience, the price of rising from 1 to 4. Positions outside the table add nothing,
  // so 12 to 40 pays for level 12 only.
  const Case cases[] = {
      {"one level: the row at position 9", 10, 10, {"currency 0 100", "currency 4 30"}},
      {"base past the target: nothing", 11, 10, {}},
      {"levels 1 to 4: tier 1 at its level 3",
       1,
       3,
       {"currency 0 60", "currency 4 18", "item 2001 4"}},
      {"level 7 names tier 2, taken at 8: not counted", 7, 7, {"currency 0 70", "currency 4 21"}},
      {"level 11 names tier 1 again: not its target", 11, 11, {"currency 0 110", "currency 4 33"}},
      {"past the table: its last rows only", 12, 40, {"currency 0 120", "currency 4 36"}},
      {"base 0 starts at the table's first row", 0, 1, {"currency 0 10", "currency 4 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RewardList list(3);  // stale entries are cleared
    Helper_Hero::GetHeroUseMaterials(list, c.base, c.target);
    EXPECT_EQ(Of(list), c.lines);
  }
}

TEST_F(HeroGrowth, AResetGivesBackTheGearAndEveryLevelBelow) {
  // A level 1 hero has paid for no level yet, and without gear the bag prints no line at all.
  EXPECT_TRUE(Of(*Helper_Hero::GetHeroResetMaterials(*Hero(1, 101, 1, 5))).empty());

  // Level 4: the rows of levels 1 to 3 (gold 60, experience 18) and tier 1's items once for
  // level 3; level 12 adds tier 2 for level 7 and tier 1 again for level 11.
  const auto hero = Hero(1, 101, 4, 5);
  hero->equips = MakeSharedList<Shared<D::SEquip>>();
  hero->equips->push_back(std::make_shared<D::SEquip>(11));
  hero->artifact = std::make_shared<D::SArtifact>();
  hero->artifact->artifactid = 950;
  hero->artifact->level = 2;
  const auto bag = Helper_Hero::GetHeroResetMaterials(*hero);
  EXPECT_EQ(Of(*bag), (Lines{"gold 60 exp 18", "item 2001 4", "piece 11", "artifact 950 2"}));
  EXPECT_EQ(bag->equips->front(), hero->equips->front()) << "the worn record itself";
  // Levels 1 to 11 add up to 66, giving 660 gold and 198 experience; the row of level 12 itself is
  // not paid yet. Tier 1 counts for levels 3 and 11, so 4 + 4 of item 2001.
  EXPECT_EQ(Of(*Helper_Hero::GetHeroResetMaterials(*Hero(1, 101, 12, 5))),
            (Lines{"gold 660 exp 198", "item 2001 8", "item 2002 6"}));
}

TEST_F(HeroGrowth, ARevertGivesBackTheGradeBelowAndItsMaterials) {
  struct Case {
    const char* name;
    Shared<D::SHero> hero;
    Lines lines;
  };
  // Signature 2 yields amounts that add up as the first cost row twice and the second once: 2 x 5
  // gold, 1 + 1 + 2 of item 3001 and two of piece 21.
  auto signed106 = Hero(1, 106, 10, 8, 3);
  signed106->signature = 2;
  auto unsigned106 = Hero(1, 106, 10, 8, 3);
  // Each case ends up with the hero itself one grade lower at level 1, and no gold for its ten
  // levels. Material heroes come before it in the list, the S+ copies after it, so the order of
  // the lines matters.
  const Case cases[] = {
      {"a Light hero: three material heroes",
       Hero(1, 105, 10, 6, 5),
       {"hero 103/6 lv 1", "hero 103/6 lv 1", "hero 103/6 lv 1", "hero 105/5 lv 1"}},
      {"a Fire hero: the Fire item", Hero(1, 101, 10, 6, 1), {"item 4101 3", "hero 101/5 lv 1"}},
      {"a Dark hero without a configured text: unit 0",
       Hero(1, 105, 10, 6, 6),
       {"hero 0/0 lv 1", "hero 0/0 lv 1", "hero 0/0 lv 1", "hero 105/5 lv 1"}},
      {"a Water hero without a configured item: no item",
       Hero(1, 101, 10, 6, 4),
       {"hero 101/5 lv 1"}},
      {"the A+ copies",
       Hero(1, 101, 10, 7, 1),
       {"hero 101/6 lv 1", "hero 101/5 lv 1", "hero 101/5 lv 1"}},
      {"at the overlap grade: the signature costs",
       signed106,
       {"gold 10 exp 0", "item 3001 4", "piece 21", "piece 21", "hero 106/7 lv 1"}},
      {"at the overlap grade, never activated", unsigned106, {"hero 106/7 lv 1"}},
      {"no revert row", Hero(1, 101, 10, 3, 1), {"hero 101/2 lv 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Of(*Helper_Hero::GetHeroRevertMaterials(*c.hero)), c.lines);
  }
}

TEST_F(HeroGrowth, TheFiveStrongestAreTheFirstOfTheSortedRoster) {
  auto roster = MakeSharedList<Shared<D::SHero>>();
  for (int32_t id = 1; id <= 7; ++id) roster->push_back(Hero(id, 101, id * 2, 5));
  HeroManager& heroes = *HeroManager::Instance();
  heroes.SetHeroList(roster);
  // The expected order is taken from the manager rather than written out, so the test does not
  // depend on the sort rule. It is copied before SetMostFiveHeroes runs, because that call sorts
  // the roster again.
  std::vector<int32_t> sorted;
  for (const auto& h : *heroes.GetHeroList()) sorted.push_back(h->heroid);

  auto five = MakeSharedList<Shared<D::SHero>>();
  five->push_back(Hero(99, 101, 1, 1));  // stale
  Helper_Hero::SetMostFiveHeroes(five);
  ASSERT_EQ(five->size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ((*five)[i]->heroid, sorted[i]);
    EXPECT_EQ((*five)[i], heroes.FindHerobyHeroID(sorted[i])) << "the roster's own records";
  }
  // With no heroes the five from the previous call must go too: the list is emptied, not left as
  // it was.
  heroes.SetHeroList(MakeSharedList<Shared<D::SHero>>());
  Helper_Hero::SetMostFiveHeroes(five);
  EXPECT_TRUE(five->empty());
  Helper_Hero::SetMostFiveHeroes(nullptr);  // only the re-sort
}

TEST(HeroGuildWarForms, ACheckedBattlesHeroBecomesAGuildWarHero) {
  D::SVerifyHero hero;
  hero.tableid = 101;
  hero.grade = 6;
  hero.level = 40;
  hero.slot = 3;
  hero.signature = 2;
  hero.artifact = std::make_shared<D::SArtifact>();
  hero.equips = MakeSharedList<Shared<D::SVerifyEquip>>();
  auto piece = std::make_shared<D::SVerifyEquip>();
  piece->tableid = 11;
  piece->lv = 4;
  piece->bonusid = 2;
  hero.equips->push_back(piece);
  for (int32_t skin : {0, 3101}) {
    SCOPED_TRACE(skin);
    hero.skinid = skin;
    const auto out = Helper_Hero::ConvertSGuildWarHero(hero);
    // heroid and playerid are both filled from tableid, and deckid from slot. A skinid of 0 means
    // no skin and falls back to the tableid, so 101 comes out for 0 and 3101 stays 3101.
    EXPECT_EQ((std::tuple{out->heroid, out->tableid, out->playerid, out->deckid, out->skinid}),
              (std::tuple{101, 101, int64_t{101}, 3, skin ? skin : 101}));
    EXPECT_EQ((std::tuple{out->grade, out->level, out->signature}), (std::tuple{6, 40, 2}));
    EXPECT_EQ(out->artifact, hero.artifact);
    EXPECT_EQ(out->uniqueid, "");
    ASSERT_EQ(out->equips->size(), 1u);
    const D::SEquip& made = *out->equips->front();
    // equipid and exp are never set on the checked piece and must come out as 0.
    EXPECT_EQ((std::tuple{made.tableid, made.lv, made.bonusid, made.equipid, made.exp}),
              (std::tuple{11, 4, 2, 0, 0}));
  }
  D::SBattleHero battle;
  battle.tableid = 102;
  EXPECT_EQ(Helper_Hero::ConvertSGuildWarHero(battle)->skinid, 102) << "the shown unit";
  battle.skinid = 3102;
  EXPECT_EQ(Helper_Hero::ConvertSGuildWarHero(battle)->skinid, 3102);
}

}  // namespace
