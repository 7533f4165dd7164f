// The hero effects that choose who receives their buffs.

#include "battle/skills/hero_effects/SkillFX_Hero_BuffRecipients.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "HeroFXFixture.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

namespace {

using herofxtest::kBroken;
using herofxtest::kDebuff;
using herofxtest::kMark;
using herofxtest::kPlain;
using herofxtest::kSmile;
using herofxtest::LoggingUnit;
using herofxtest::Near;
using herofxtest::Probed;
using herofxtest::UnitList;

// A chain whose target search answers the first candidate not in the exception list.
class ChainProbe : public SkillFX_HIGHELF_4_FX1 {
 public:
  using SkillFX_HIGHELF_4_FX1::FindTarget;
  // Order matters: the search takes the first entry not excluded, so the allies expected to be
  // buffed are the leading indices of this list.
  UnitList candidates;
  std::vector<size_t> exceptSizes;
  // Replaces the search on the field, so the test decides who is found and needs no positions. It
  // both sets the target and returns whether one is present.
  bool FindTarget(const UnitList& except) override {
    exceptSizes.push_back(except.size());
    CharacterBase* found = nullptr;
    for (CharacterBase* c : candidates)
      if (std::find(except.begin(), except.end(), c) == except.end()) {
        found = c;
        break;
      }
    // Runs with null as well: once each candidate is excluded, the previous recipient must not
    // stay on as the target and be buffed again.
    SetTarget(found);
    return m_Target.present();
  }
};

class SkillFXHeroBuffRecipientsTest : public herofxtest::HeroFXFixture {
 protected:
  // Empties the controller's lists between cases. Units placed by an earlier case would otherwise
  // still be candidates, for instance as a nearer ally or an enemy with more buffs.
  void ClearField() {
    Controller().Units_All_Current.clear();
    Controller().Units_Allies_Current.clear();
    Controller().Units_Enemies_Current.clear();
  }
};

TEST_F(SkillFXHeroBuffRecipientsTest, HighElfPassesItsBuffAlongDistinctAllies) {
  auto row = Row(90411, 1, "BUFF");
  row->TargetType1 = "ALLY";
  row->BuffID = kPlain;
  row->BuffCOND = "CHANCE";
  // The signature's values as the expectations use them: kMark is its buff, 0.5 heals 0.5 x 100
  // ATK = 50, and 1 adds one recipient to FParam1.
  Extra(901, {kMark, 0.5f, 1, 0, 0});
  Build();
  struct Case {
    const char* what;
    int32_t signature;
    float recipients, chance;
    size_t allies;
    std::vector<size_t> buffed;  // indices of the allies given the row's buff (and the rest)
    bool allAllies;
  };
  // FParam1 plus the signature's extra gives the repetitions: 2 + 1 = 3 at level 0. Without a
  // signature only FParam1 counts, and 1.6 rounds to 2. With two allies the third search finds
  // nobody and gives nothing.
  const Case cases[] = {
      {"two plus the signature's one", 0, 2, 1, 4, {0, 1, 2}, true},
      {"fewer allies than recipients", 0, 2, 1, 2, {0, 1}, true},
      {"no signature, one recipient", -1, 1, 1, 4, {0}, false},
      {"no signature, to the nearest", -1, 1.6f, 1, 4, {0, 1}, false},
      {"row buff refused, signature still given", 0, 2, 0, 4, {0, 1, 2}, true},
  };
  for (const Case& c : cases) {
    row->FParam1 = c.recipients;
    row->BParam1 = c.chance;
    LoggingUnit* owner = Logging(true, 100);
    owner->SignatureLV = c.signature;
    std::vector<LoggingUnit*> allies;
    ChainProbe fx;
    for (size_t i = 0; i < c.allies; ++i) {
      allies.push_back(Logging(true));
      fx.candidates.push_back(allies.back());
    }
    ASSERT_TRUE(fx.Init(90411, 1, Record(owner)));
    EXPECT_EQ(fx.m_TargetType1 == Battle::TargetType1::ALLY_ALL, c.allAllies) << c.what;
    fx.StartFX();
    const bool sig = c.signature >= 0;
    for (size_t i = 0; i < allies.size(); ++i) {
      const bool chosen = std::find(c.buffed.begin(), c.buffed.end(), i) != c.buffed.end();
      std::vector<int32_t> want;
      // The row's buff comes before the signature's. A chance of 1 lets the grant through and 0
      // refuses it, but the refusal touches neither kMark nor the heal, and the chosen ally still
      // joins the exception list.
      if (chosen && c.chance >= 1.0f) want.push_back(kPlain);
      if (chosen && sig) want.push_back(kMark);
      EXPECT_EQ(allies[i]->GivenIDs(), want) << c.what << " ally " << i;
      EXPECT_TRUE(
          Near(allies[i]->Heals(), chosen && sig ? std::vector<float>{50} : std::vector<float>{}))
          << c.what << " ally " << i;
    }
    // The exception list grows by one recipient per repetition.
    std::vector<size_t> sizes;
    // With two allies and three repetitions the sizes are 0, 1, 2: the last search has both allies
    // excluded. The minimum stops the expectation from growing further, since a failed search adds
    // nobody.
    for (size_t i = 0; i < static_cast<size_t>(fx.m_nBuffCount); ++i)
      sizes.push_back(std::min(i, c.allies));
    EXPECT_EQ(fx.exceptSizes, sizes) << c.what;
  }
}

TEST_F(SkillFXHeroBuffRecipientsTest, FianceBuffsASecondUnitOrTheWholeSideWithItsShieldUp) {
  auto row = Row(220311, 1, "BUFF");
  row->TargetType1 = "ALLY";
  row->TargetType3 = "NEAR";
  row->BuffID = kPlain;
  row->MPPay = 5;
  combattest::TestUnit::Kinds[Battle::BuffEffectType::SHIELD_FIANCE_SIG] = {};
  constexpr int32_t kShield = 621;
  combattest::BuffRowFields shield;
  shield.id = kShield;
  shield.effects = {"SHIELD_FIANCE_SIG"};
  Buff(shield);
  Build();
  struct Case {
    int32_t signature;
    bool shield;
    std::vector<int> given;  // per ally a, b, c: buffs received
  };
  // The row gives to the target a and, through NEAR, to the closest other ally b; far at x = 500
  // is reached only when the whole side is buffed. Even then a receives one buff, not two.
  const Case cases[] = {
      {-1, true, {1, 1, 0}},  // no signature: the shield does not count
      {0, false, {1, 1, 0}},
      {0, true, {1, 1, 1}},  // every ally on the field
  };
  for (const Case& c : cases) {
    ClearField();
    LoggingUnit* owner = Placed(true, {0, 0});
    owner->SignatureLV = c.signature;
    if (c.shield) owner->AddBuff(kShield, nullptr, 0, {});
    // Adding the shield is itself logged; without this the check that the owner receives nothing
    // would fail.
    owner->given.clear();
    LoggingUnit* a = Placed(true, {1, 0});
    LoggingUnit* b = Placed(true, {2, 0});
    LoggingUnit* far = Placed(true, {500, 0});
    LoggingUnit* enemy = Placed(false, {1, 0});
    Probed<SkillFX_FIANCE_3_FX1> fx;
    Make(fx, owner, 220311, 1, a, {});
    fx.StartFX();
    const std::vector<LoggingUnit*> allies = {a, b, far};
    for (size_t i = 0; i < allies.size(); ++i)
      EXPECT_EQ(allies[i]->GivenIDs().size(), static_cast<size_t>(c.given[i]))
          << c.signature << c.shield << " ally " << i;
    EXPECT_TRUE(owner->given.empty());  // the owner is never among its side's units
    EXPECT_TRUE(enemy->given.empty());
  }
}

TEST_F(SkillFXHeroBuffRecipientsTest, HarpStripsTheEnemyWithTheMostBuffs) {
  auto row = Row(420311, 1, "BUFF");
  row->FParam2 = kDebuff;  // a debuff: it never counts among the buffs removed
  combattest::BuffRowFields positive;
  // Two ids let one enemy carry two separate buffs. The counts in buffsBefore must not exceed 2,
  // because the ids added are 630 + n.
  for (int32_t id : {630, 631}) {
    positive.id = id;
    positive.effects = {"ADDMP"};
    positive.removable = true;
    Buff(positive);
  }
  Build();
  struct Case {
    float removals;
    std::vector<int> buffsBefore;  // positive buffs of enemies x, y
    int stripped;                  // index of the enemy losing buffs; -1: none
    std::vector<size_t> marks;     // debuffs given to x, y
  };
  // A debuff is given per removal attempt, not per buff removed. In the first case y holds two
  // buffs, loses both and gets two marks, while x keeps its one.
  const Case cases[] = {
      {2, {1, 2}, 1, {0, 2}},
      {2, {2, 2}, 0, {2, 0}},   // the first of equal counts
      {2, {1, 0}, 0, {2, 0}},   // one buff: the second removal finds nothing, the mark twice
      {1, {0, 0}, -1, {1, 0}},  // nobody buffed: the ordinary target, no removal
  };
  for (const Case& c : cases) {
    row->FParam1 = c.removals;
    ClearField();
    LoggingUnit* owner = Placed(true, {0, 0});
    std::vector<LoggingUnit*> enemies = {Placed(false, {1, 0}), Placed(false, {2, 0})};
    for (size_t i = 0; i < enemies.size(); ++i) {
      for (int n = 0; n < c.buffsBefore[i]; ++n) enemies[i]->AddBuff(630 + n, nullptr, 0, {});
      enemies[i]->AddBuff(kDebuff, nullptr, 0, {});  // a debuff never counts
      enemies[i]->given.clear();
    }
    Probed<SkillFX_HARP_3_FX1> fx;
    Make(fx, owner, 420311, 1, enemies[0], {});
    fx.StartFX();
    for (size_t i = 0; i < enemies.size(); ++i) {
      const int left = enemies[i]->GetBuffCount(true, true);
      const int removed = static_cast<int>(i) == c.stripped
                              ? std::min(c.buffsBefore[i], static_cast<int>(c.removals))
                              : 0;
      EXPECT_EQ(left, c.buffsBefore[i] - removed) << c.removals << " enemy " << i;
      EXPECT_EQ(enemies[i]->GivenIDs(), std::vector<int32_t>(c.marks[i], kDebuff))
          << c.removals << " enemy " << i;
      EXPECT_TRUE(enemies[i]->CheckBuffExist(kDebuff));
    }
  }
}

TEST_F(SkillFXHeroBuffRecipientsTest, IceBuffsEveryUnitItsBasicAttackDamages) {
  auto row = Row(200411, 1, "BUFF");
  row->BuffID = kMark;
  Build();
  LoggingUnit* owner = Logging(true);
  LoggingUnit* a = Logging(false);
  LoggingUnit* b = Logging(false);
  auto fx = std::make_unique<SkillFX_ICE_4_FX1>();
  ASSERT_TRUE(fx->Init(200411, 1, Record(owner)));
  fx->InitChild();  // a second initialisation subscribes no second time
  // The effect is never started: the event alone triggers the buff, and the handler tells the
  // basic attack 200011 from others by the id passed with it.
  owner->OnAttack_Target_FXID_Damage.raise(a, 200011, 10.0f);
  owner->OnAttack_Target_FXID_Damage.raise(b, 200011, 10.0f);
  owner->OnAttack_Target_FXID_Damage.raise(b, 200012, 10.0f);  // another effect
  EXPECT_EQ(a->GivenIDs(), std::vector<int32_t>{kMark});
  EXPECT_EQ(b->GivenIDs(), std::vector<int32_t>{kMark});
  // Leaving must unsubscribe; otherwise the next event would give a second mark.
  fx->ExitFX();
  owner->OnAttack_Target_FXID_Damage.raise(a, 200011, 10.0f);
  EXPECT_EQ(a->GivenIDs(), std::vector<int32_t>{kMark});
}

TEST_F(SkillFXHeroBuffRecipientsTest, TailorDressesThePreviousHitsByEquipment) {
  // The two rows order the equipment types differently: INT, DEX, STR here and STR, DEX, INT in
  // the signature row. The buffs are arranged so that both effects give a type the same one.
  auto tailor = Row(560311, 1, "BUFF");
  tailor->FParam1 = kMark;    // INT
  tailor->FParam2 = kBroken;  // DEX
  tailor->FParam3 = kSmile;   // STR
  auto sig = Row(561511, 1, "BUFF");
  sig->FParam1 = kSmile;   // STR: heavy weapon
  sig->FParam2 = kBroken;  // DEX: light weapon
  sig->FParam3 = kMark;    // INT: staff
  sig->FParam4 = kPlain;   // every unit
  constexpr int32_t kDex = 701, kStr = 702, kInt = 703;
  const std::pair<int32_t, const char*> heroes[] = {{kDex, "DEX"}, {kStr, "STR"}, {kInt, "INT"}};
  for (const auto& [id, type] : heroes) {
    auto unit = registrytest::AddRow(group->UnitBaseTable);
    unit->Index = unit->ID = id;
    unit->UnitType = "HERO";
    unit->EquipmentType = type;
    unit->Enable = true;
  }
  Build();
  LoggingUnit* owner = Logging(true);
  LoggingUnit* dex = Logging(false);
  LoggingUnit* str = Logging(false);
  LoggingUnit* in = Logging(false);
  LoggingUnit* monster = Logging(false);  // the fixture's monster row: no equipment type
  dex->UnitID = kDex;
  str->UnitID = kStr;
  in->UnitID = kInt;
  monster->UnitID = 999;  // no row at all
  // Both effects read their units from this list on the owner. The null entry has to be skipped
  // without ending the walk, as the units behind it still expect buffs.
  owner->m_lisCurCollision = {dex, str, nullptr, in, monster};
  SkillFX_TAILOR_3_FX1 fx;
  ASSERT_TRUE(fx.Init(560311, 1, Record(owner)));
  // A start that refilled the list would replace the hits the effect is meant to read.
  EXPECT_FALSE(fx.m_bSetCollisionList);
  fx.StartFX();
  EXPECT_EQ(dex->GivenIDs(), std::vector<int32_t>{kBroken});
  EXPECT_EQ(str->GivenIDs(), std::vector<int32_t>{kSmile});
  EXPECT_EQ(in->GivenIDs(), std::vector<int32_t>{kMark});
  EXPECT_TRUE(monster->given.empty());
  SkillFX_TAILOR_SIG_FX1 weapons;
  ASSERT_TRUE(weapons.Init(561511, 1, Record(owner)));
  weapons.StartFX();
  // The log is not cleared between the effects, so the first entry is the earlier dress. The
  // signature adds the buff for the type, then kPlain; a unit without a base row gets kPlain
  // alone.
  EXPECT_EQ(dex->GivenIDs(), (std::vector<int32_t>{kBroken, kBroken, kPlain}));
  EXPECT_EQ(str->GivenIDs(), (std::vector<int32_t>{kSmile, kSmile, kPlain}));
  EXPECT_EQ(in->GivenIDs(), (std::vector<int32_t>{kMark, kMark, kPlain}));
  EXPECT_EQ(monster->GivenIDs(), std::vector<int32_t>{kPlain});
}

}  // namespace
