// A hero's combat power from its sources, worked out by hand on a small fixture, the sums over
// line-ups and the roster, the corrected shown power and the hero record conversions.

#include "battle/Helper_Hero.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/BattleConstants.h"
#include "battle/CharacterStat.h"
#include "battle/setup/BattleStageManager.h"
#include "content/heroes/HeroManager.h"
#include "support/RegistryFixture.h"
#include "support/TableGroups.h"
#include "tables/rows/AbilityTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/UnitTables.h"

namespace {

namespace D = ZKShare::Define;

// Power = HP x 1 + 1 + ATK x 2. Unit 101 (faction 1, signature item 900) at level 10 and grade 5
// has base HP 110 (its 100 plus the level row's 1 x HP_CF 10) and ATK 50; at level 11 HP 120.
// Piece 11 at level 2: HP 10 + 1 x 2 and a quarter of the base HP, both doubled by the faction
// bonus. The signature item at level 3: ATK 5 + 3. Artifact 950: half the base ATK. Ability 1:
// HP + 7.
class HeroPower : public registrytest::RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    group->BasicTable->List.clear();
    auto basic = registrytest::AddRow(group->BasicTable);
    basic->ATTC_HP_COEF = 1;
    basic->ATTC_ATK_COEF = 2;
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->Index = unit->ID = 101;
    unit->UnitType = "HERO";
    unit->Enable = true;
    unit->FactionID = 1;
    unit->SignatureID = 900;
    unit->HP = 100;
    unit->HP_CF = 10;
    unit->ATK = 50;
    for (auto [lv, hp] : {std::pair{10, 1.0f}, {11, 2.0f}}) {
      auto row = registrytest::AddRow(group->UnitLVTable);
      row->LV = lv;
      row->HP = hp;
    }
    auto grade = registrytest::AddRow(group->UnitGradeTable);
    grade->ID = 101;
    grade->Grade = 5;
    grade->HP = 1;
    grade->ATK = 1;
    auto piece = Equipment(11);
    piece->HP = 10;
    piece->AddHP = 1;
    piece->HP_Per = 0.25f;
    piece->FactionBonusRate = 2;
    auto signature = Equipment(900);
    signature->ATK = 5;
    signature->AddATK = 1;
    Equipment(950)->ATK_Per = 0.5f;
    auto ability = registrytest::AddRow(group->AbilityOptionValueTable);
    ability->index = 1;
    ability->AbilityOptionID = "HP_UP";
    ability->AbilityValue = 7;
    ability->AbilityValueType = "STAT";
    Battle::Constants::MonsterCharRate = 0.25f;
    InitOk();
  }
  void TearDown() override {
    Battle::Constants::MonsterCharRate = 0.0f;
    Singleton::Data::SingletonData<>::ReleaseSingletons();
    Singleton::Data::SingletonData<>::CollectReleased();
  }
  Shared<TableData::TableData_Equipment> Equipment(int32_t index) {
    auto row = registrytest::AddRow(group->EquipmentTable);
    row->Index = index;
    row->Type = "T" + std::to_string(index);  // (Type, Grade) and (slot, Grade, class) are keys
    row->Grade = index;
    row->EquipSlot = "WEAPON";
    row->ClassType = "STR";
    return row;
  }
  static Shared<D::SEquip> Piece() {
    auto piece = std::make_shared<D::SEquip>(11);
    piece->lv = 2;
    piece->bonusid = 1;
    return piece;
  }
  static Shared<D::SArtifact> Artifact() {
    auto artifact = std::make_shared<D::SArtifact>();
    artifact->artifactid = 950;
    artifact->level = 1;
    return artifact;
  }
  // The fixture hero: every source; its record names faction 3, its unit row faction 1.
  static Shared<D::SHero> Hero(int32_t heroid = 1) {
    auto hero = std::make_shared<D::SHero>();
    hero->heroid = heroid;
    hero->tableid = 101;
    hero->level = 10;
    hero->grade = 5;
    hero->factionid = 3;
    hero->equips = MakeSharedList<Shared<D::SEquip>>({Piece()});
    hero->signature = 3;
    hero->artifact = Artifact();
    hero->abilitys = MakeSharedList<int32_t>({1});
    return hero;
  }
};

TEST_F(HeroPower, EachSourceByHand) {
  // HP 110 + 24 + 7 + 0.5 x 110 = 196; ATK 50 + 8 + 0.5 x 50 = 83; 196 + 1 + 166.
  const Battle::CharacterStat total = Helper_Hero::GetTotalCharacterStat(*Hero(), nullptr, 0);
  EXPECT_EQ(total.HP, 196.0f);
  EXPECT_EQ(total.ATK, 83.0f);
  EXPECT_EQ(total.GetCP(), 363);

  auto bare = Hero();
  bare->signature = -1;
  bare->artifact = nullptr;
  auto noBonus = Hero();
  noBonus->equips->at(0)->bonusid = 3;  // the record's faction: no bonus
  struct Case {
    const char* name;
    Shared<D::SHero> hero;
    int32_t offset;
    int64_t power;
  };
  const Case cases[] = {
      {"every source", Hero(), 0, 363},
      // Base HP 120: 120 + 24 + 7 + 60 = 211.
      {"a preview one level on", Hero(), 1, 378},
      // HP 196, ATK 50: no signature item (level -1) and no artifact.
      {"the worn pieces only", bare, 0, 297},
      // HP 110 + 12 + 7 + 27.5 = 156.5; 156.5 + 1 + 166 = 323.5.
      {"a piece of the record's faction, not the unit row's", noBonus, 0, 323},
      {"no hero", nullptr, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Helper_Hero::GetTotalPowerHero(c.hero, nullptr, c.offset), c.power) << c.name;
  }

  // The condition hero form reads the same sources.
  auto condition = std::make_shared<D::SConditionHero>();
  condition->tableid = 101;
  condition->level = 10;
  condition->grade = 5;
  condition->equips = MakeSharedList<Shared<D::SEquip>>({Piece()});
  condition->signature = 3;
  condition->artifact = Artifact();
  condition->abilitys = MakeSharedList<int32_t>({1});
  EXPECT_EQ(Helper_Hero::GetTotalPowerHero(condition, nullptr, 0), 363);
  EXPECT_EQ(Helper_Hero::GetTotalPowerHero(Shared<D::SConditionHero>(), nullptr, 0), 0);
}

TEST_F(HeroPower, SumsOverLineUpsAndTheRoster) {
  // A battle hero converts without artifact, signature item and abilities: HP 110 + 24 + 55,
  // ATK 50: 290.
  auto battle = std::make_shared<D::SBattleHero>();
  battle->tableid = 101;
  battle->level = 10;
  battle->grade = 5;
  battle->equips = MakeSharedList<Shared<D::SEquip>>({Piece()});
  battle->signature = 3;
  battle->artifact = Artifact();
  battle->abilitys = MakeSharedList<int32_t>({1});
  EXPECT_EQ(Helper_Hero::GetTotalPowerBattleHeroList(
                MakeSharedList<Shared<D::SBattleHero>>({battle, nullptr, battle}), nullptr),
            580);
  EXPECT_EQ(Helper_Hero::GetTotalPowerBattleHeroList(SharedList<Shared<D::SBattleHero>>(), nullptr),
            0);

  // A spawn entry carries its artifact as its last piece (without bonus): ATK 50 + 25, 340. The
  // stage's sum adds the artifact itself as well: ATK 100, 390.
  auto spawn = std::make_shared<UnitSpawnInfo>(101, 10, 5, 0, -1, 0, 100.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                               1.0f, false, Artifact(),
                                               MakeSharedList<Shared<D::SEquip>>({Piece()}));
  const auto spawns = MakeSharedList<Shared<UnitSpawnInfo>>({spawn, nullptr});
  EXPECT_EQ(Helper_Hero::GetTotalPowerBattleHeroList(spawns, nullptr), 340);
  EXPECT_EQ(Helper_Hero::GetTotalPowerbyUnitStage(spawns, nullptr), "390");
  const auto many = std::make_shared<std::vector<Shared<UnitSpawnInfo>>>(40, spawn);
  EXPECT_EQ(Helper_Hero::GetTotalPowerbyUnitStage(many, nullptr), "15K");

  // The line-up and the roster: 363 for hero 1, 297 for hero 2 without signature and artifact.
  auto second = Hero(2);
  second->signature = -1;
  second->artifact = nullptr;
  HeroManager::Instance()->SetHeroList(MakeSharedList<Shared<D::SHero>>({Hero(1), second}));
  const std::vector<Battle::HeroSelectValue> lineUp = {
      Battle::HeroSelectValue(1), Battle::HeroSelectValue(99), Battle::HeroSelectValue(2)};
  EXPECT_EQ(Helper_Hero::GetHeroSelectValueTotalPower(lineUp, nullptr), 660);
  EXPECT_EQ(Helper_Hero::GetTotalCombatPowerByUser(nullptr), 660);
}

TEST_F(HeroPower, CorrectedShownPower) {
  struct Case {
    bool correction;
    int32_t shown, monsters, result;
  };
  for (const Case& c : {Case{true, 1000, 2, 700},
                        {true, 4, 9, 4},
                        {false, 1000, 2, 1000},
                        {true, 1000, 0, 1000},
                        {true, 1000, 10, 0} /* -500: never below 0 */}) {
    EXPECT_EQ(Helper_Hero::GetFakeCp(c.correction, c.shown, c.monsters), c.result)
        << c.shown << " " << c.monsters;
    if (c.correction) {
      EXPECT_EQ(Helper_Hero::GetFakeCp(true, c.shown, c.monsters),
                BattleStageManager::CorrectedCP(c.shown, c.monsters));
    }
  }
}

TEST(HeroConversions, SmallHeroesCarryTheCoreFields) {
  D::SSmallHero small;
  small.tableid = 101;
  small.grade = 4;
  small.level = 30;
  small.skinid = 3101;
  small.slot = 2;
  const auto hero = Helper_Hero::ConvertSSmallHeroToSHero(small);
  EXPECT_EQ((std::tuple{hero->tableid, hero->grade, hero->level, hero->skinid}),
            (std::tuple{101, 4, 30, 3101}));
  EXPECT_EQ((std::tuple{hero->heroid, hero->factionid, hero->signature}), (std::tuple{0, 0, -1}));
  EXPECT_EQ(hero->equips, nullptr);

  D::SHero full;
  full.heroid = 8;
  full.tableid = 102;
  full.grade = 6;
  full.level = 12;
  full.skinid = 3102;
  full.equips = MakeSharedList<Shared<D::SEquip>>();
  const auto back = Helper_Hero::ConvertSHeroToSSmallHero(full);
  EXPECT_EQ((std::tuple{back->tableid, back->grade, back->level, back->skinid, back->slot}),
            (std::tuple{102, 6, 12, 3102, 0}));
  EXPECT_EQ(back->kind, D::RecordKind::SSmallHero);
}

}  // namespace
