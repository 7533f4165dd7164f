/*
 * Runs artifacts worn by a unit and checks the buffs, HP and MP that result. A test adds table
 * rows, builds them, then places an owner and other units in the controller's lists; the artifact
 * reads its row as it is added to its owner. From there it is driven by hand, either through
 * Update, which moves its cool-down and range checks one step, or by raising the events it listens
 * to. Units record buffs instead of applying them, so a test can compare the calls made with the
 * stack counts the artifact reads back. Releasing the artifacts ends a round and shows what they
 * take back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "SkillFixture.h"
#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/buff/Buff_Base.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/artifacts/ArtifactBase.h"
#include "tables/rows/EquipmentTables.h"

namespace {

using Battle::CharacterFlag;

// A unit that keeps a ledger of the buffs given and taken instead of applying them: the stack
// counts the artifacts read follow the ledger.
class LedgerUnit : public CharacterBase {
 public:
  std::vector<std::pair<int32_t, CharacterBase*>> given;  // (buff id, caster)
  std::vector<int32_t> removedOnce, removed;
  void AddBuff(int32_t id, CharacterBase* caster, int32_t, float,
               const std::vector<float>&) override {
    // Ids below 1 leave neither a ledger entry nor a stack.
    if (id < 1) return;
    given.emplace_back(id, caster);
    ++m_dicBuffStack[id];
  }
  void RemoveBuff_Once(int32_t id, bool, bool, bool) override {
    removedOnce.push_back(id);
    // A stack of 3 drops to 2 and stays, while a stack of 1 reaches 0 and loses its key. An absent
    // id is created at 0, falls to -1 and is erased again, so no zero or negative count is left
    // behind.
    if (--m_dicBuffStack[id] <= 0) m_dicBuffStack.erase(id);
  }
  // Drops the whole stack whatever its count, and logs to a separate list so tests can tell it
  // from a single removal.
  void RemoveBuff(int32_t id, bool, bool, bool) override {
    removed.push_back(id);
    m_dicBuffStack.erase(id);
  }
  // Counts every gift ever made; removals don't lower it, unlike the stack count.
  int Given(int32_t id) const {
    int n = 0;
    for (const auto& g : given) n += g.first == id ? 1 : 0;
    return n;
  }
};

// A shield buff standing in the owner's list: its amount only.
class StandInShield : public Buff_Base {
 public:
  float amount = 0.0f;
  float GetBuffValue(BuffValueType type) const override {
    return type == BuffValueType::SHIELD_AMOUNT ? amount : 0.0f;
  }
  void SetBuffValue(BuffValueType type, float value) override {
    if (type == BuffValueType::SHIELD_AMOUNT) amount = value;
  }
};

constexpr int32_t kShield = 20001, kWing = 20002, kNecklace = 20003, kEarring = 20004,
                  kGlass = 20005, kCrown = 20006, kHeart = 20007;
constexpr int32_t kStartBuff = 700, kBuff = 710, kProvoke = 720;
constexpr float kStep = Battle::Constants::DELTA_TIME_REAL;

class ArtifactTest : public skilltest::SkillFixture {
 protected:
  void SetUp() override {
    SkillFixture::SetUp();
    Controller().IsGameStart = true;
  }
  // The rows of an artifact at table levels 0, 2 and 5; the start buff is 700 + the level.
  void Rows(int32_t id, float cd = 0, float cdInit = 0, float param1 = 0, float sight = 0) {
    // The rows differ only in level and start buff: level 5 gives buff 705, while BuffID is 710 in
    // all three.
    for (int32_t level : {0, 2, 5}) {
      auto row = registrytest::AddRow(group->ArtifactTable);
      row->EquipID = id;
      row->EquipLV = level;
      row->CD = cd;
      row->CDINIT = cdInit;
      row->Param1 = param1;
      row->SightColliderType = "CIRCLE";
      row->SightX = sight;
      row->StartBuffID = kStartBuff + level;
      row->BuffID = kBuff;
    }
  }
  LedgerUnit* Owner(int32_t id, int32_t level, bool player = true, engine::ui::Vec2 at = {}) {
    auto* u = UnitOf<LedgerUnit>(player, at);
    u->SetFlag(CharacterFlag::START, true);
    (player ? Controller().Units_Allies_Current : Controller().Units_Enemies_Current).push_back(u);
    // Added last, when the unit is already started and listed. The start buff is in the ledger by
    // the time this returns, under an id that counts of kBuff don't include.
    u->AddArtifact(id, level);
    return u;
  }
  LedgerUnit* Other(bool player, engine::ui::Vec2 at) {
    auto* u = UnitOf<LedgerUnit>(player, at);
    u->SetFlag(CharacterFlag::START, true);
    (player ? Controller().Units_Allies_Current : Controller().Units_Enemies_Current).push_back(u);
    return u;
  }
  static ArtifactBase& Of(CharacterBase* u) { return *u->m_lisArtifact.at(0); }
};

TEST_F(ArtifactTest, WornLevelsMapToTheTableLevelsAndTheirStartBuff) {
  Rows(kEarring);
  Build();
  // Worn 3 and 4 fall back to table level 2, but 6 isn't clamped to 5: every level outside 0 to 5
  // uses level 0 and so gives buff 700.
  const std::pair<int32_t, int32_t> cases[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 2}, {3, 2},
                                               {4, 2},  {5, 5}, {6, 0}, {9, 0}};
  for (const auto& [worn, table] : cases) {
    LedgerUnit* u = Owner(kEarring, worn);
    EXPECT_EQ(Of(u).ArtifactLV, table) << worn;
    ASSERT_NE(Of(u).m_tArtifactData, nullptr) << worn;
    EXPECT_EQ(Of(u).m_tArtifactData->EquipLV, table) << worn;
    EXPECT_EQ(u->given, (std::vector<std::pair<int32_t, CharacterBase*>>{{kStartBuff + table, u}}))
        << worn;
  }
}

TEST_F(ArtifactTest, CooldownActionFiresAfterTheInitialCooldownThenEveryCooldown) {
  struct Case {
    const char* name;
    float cdInit, cd;
    std::vector<float> seconds;  // when the provoke is given in 30 s
  };
  const Case cases[] = {
      {"3 then every 10", 3, 10, {3, 13, 23}},
      {"no cool-down: once", 3, 0, {3}},
      {"no initial cool-down: never", 0, 10, {}},
  };
  for (const Case& c : cases) {
    // A fresh group per case, since Rows appends and the previous case's rows have the same id.
    group = registrytest::MakeMinimalGroup();
    Rows(kShield, c.cd, c.cdInit, static_cast<float>(kProvoke), 1);
    Build();
    Controller().Units_Allies_Current.clear();
    Controller().Units_Enemies_Current.clear();
    LedgerUnit* u = Owner(kShield, 0);
    // At distance 5 with a sight of 1 the enemy is out of range, yet it is still the one provoked.
    LedgerUnit* far = Other(false, {5, 0});
    std::vector<float> at;
    const int steps = static_cast<int>(30.0f / kStep);
    for (int step = 1; step <= steps; ++step) {
      const int before = far->Given(kProvoke);
      Of(u).Update();
      // A rise in the count marks the step in which the cool-down ran out; steps start at 1, so
      // step times kStep is the time elapsed.
      if (far->Given(kProvoke) != before) at.push_back(static_cast<float>(step) * kStep);
    }
    ASSERT_EQ(at.size(), c.seconds.size()) << c.name;
    for (size_t i = 0; i < at.size(); ++i)
      EXPECT_NEAR(at[i], c.seconds[i], 2 * kStep) << c.name << " " << i;
  }
}

TEST_F(ArtifactTest, ShieldFollowsTheEnemiesInRangeAndProvokesTheFarthest) {
  // An initial cool-down of one step expires in the first Update, and the 10 s that follow keep
  // later updates free of provokes.
  Rows(kShield, 10, kStep, static_cast<float>(kProvoke), 2);
  Build();
  LedgerUnit* u = Owner(kShield, 0);
  Other(false, {1, 0});
  Other(false, {-1, 0});
  LedgerUnit* c = Other(false, {0, 1.5f});
  LedgerUnit* outside = Other(false, {3, 0});
  LedgerUnit* tie = Other(false, {-3, 0});
  LedgerUnit* ally = Other(true, {9, 0});
  // Written straight to the stack, past the ledger, which is why two gifts below make a count of
  // three.
  u->m_dicBuffStack[kBuff] = 1;
  Of(u).Update();  // three in range, one held: two added; the cool-down runs out in this step
  EXPECT_EQ(u->Given(kBuff), 2);
  EXPECT_EQ(u->GetBuffCount(kBuff), 3);
  // The farthest (a tie keeps the first in list order), never an ally.
  EXPECT_EQ(outside->Given(kProvoke), 1);
  EXPECT_EQ(tie->Given(kProvoke), 0);
  EXPECT_EQ(ally->Given(kProvoke), 0);
  EXPECT_EQ(outside->given.front().second, u);
  // At distance 5 it leaves the range of 2, so two enemies remain and one stack must go.
  c->SetUnitPosition({0, 5}, false);
  Of(u).Update();
  EXPECT_EQ(u->removedOnce, std::vector<int32_t>{kBuff});
  EXPECT_EQ(u->GetBuffCount(kBuff), 2);
  Of(u).Update();
  EXPECT_EQ(u->removedOnce.size(), 1u);
  u->ReleaseArtifacts();
  EXPECT_EQ(u->removed, std::vector<int32_t>{kBuff});
}

TEST_F(ArtifactTest, ShieldNeverProvokesAnEnemyStandingOnIt) {
  Rows(kShield, 10, kStep, static_cast<float>(kProvoke), 2);
  Build();
  LedgerUnit* u = Owner(kShield, 0);
  // The only enemy, and the cool-down expires in this step, but at distance 0 it isn't picked as
  // the farthest.
  LedgerUnit* onTop = Other(false, {0, 0});
  Of(u).Update();
  EXPECT_EQ(onTop->Given(kProvoke), 0);
}

TEST_F(ArtifactTest, WingHealsOnCriticalDamageAndBuffsOncePerCooldown) {
  // Param1 is the share of the damage healed: 100 damage at 0.5 gives back 50 HP.
  Rows(kWing, 5, 0, 0.5f);
  Build();
  LedgerUnit* u = Owner(kWing, 0);
  LedgerUnit* attacker = Other(false, {1, 0});
  EXPECT_FALSE(Of(u).m_bUpdateStart);
  u->CurHP = 500;
  struct Hit {
    bool critical;
    float damage;
    float hp;   // HP after the hit's handlers
    int buffs;  // buffs given so far
  };
  const Hit hits[] = {
      {true, 0, 500, 0},     // absorbed by a shield: nothing
      {false, 100, 500, 0},  // not critical
      {true, 100, 550, 1},   // heal 50, buff, cool-down restarts
      {true, 40, 570, 1},    // within the cool-down: heal only
  };
  for (const Hit& h : hits) {
    // Raised before the damage, whose event carries no critical flag: the artifact has to know it
    // by then.
    u->OnHitWithCritical.raise(h.critical);
    u->OnHitWithAttackerDamage_PostCalc.raise(attacker, h.damage);
    EXPECT_FLOAT_EQ(u->CurHP, h.hp) << h.damage;
    EXPECT_EQ(u->Given(kBuff), h.buffs) << h.damage;
  }
  // Its cool-down counts down by itself and its expiry fires nothing.
  for (int i = 0; i < static_cast<int>(6.0f / kStep); ++i) Of(u).Update();
  EXPECT_EQ(u->Given(kBuff), 1);
  u->OnHitWithCritical.raise(true);
  u->OnHitWithAttackerDamage_PostCalc.raise(attacker, 10.0f);
  EXPECT_EQ(u->Given(kBuff), 2);
  u->ReleaseArtifacts();
  EXPECT_EQ(u->OnHitWithAttackerDamage_PostCalc.count(), 0);
}

TEST_F(ArtifactTest, NecklaceTurnsLifeStealAboveFullHPIntoAShield) {
  Rows(kNecklace);
  Build();
  LedgerUnit* u = Owner(kNecklace, 0);
  // Keeps the order of a real heal: Pre sees the HP before it, Post the HP already capped at 1000.
  // The excess can't be read from the capped value: 950 + 100 overflows by 50.
  auto steal = [u](float before, float amount) {
    u->CurHP = before;
    u->OnSHP_Pre.raise(amount);
    u->CurHP = std::min(before + amount, 1000.0f);
    u->OnSHP_Post.raise(amount);
  };
  steal(800, 100);  // below full HP: nothing
  EXPECT_EQ(u->Given(kBuff), 0);
  // The ledger gives no object: put the shield the first heal makes in the list when it is given.
  auto shield = std::make_shared<StandInShield>();
  steal(950, 100);
  EXPECT_EQ(u->Given(kBuff), 1);
  shield->Owner = u;
  shield->BuffID = kBuff;
  shield->amount = 50;  // what the artifact would have set on the new buff
  u->m_lisBuff.push_back(shield);
  // At full HP all 30 is excess, added to the standing shield (50 + 30 = 80) without a second
  // buff.
  steal(1000, 30);
  EXPECT_EQ(u->Given(kBuff), 1);
  EXPECT_FLOAT_EQ(shield->amount, 80);
}

TEST_F(ArtifactTest, EarringBuffsOnEveryCriticalItDeals) {
  Rows(kEarring);
  Build();
  LedgerUnit* u = Owner(kEarring, 0);
  // Raised for criticals the unit deals, not those it takes.
  u->OnCritical.raise();
  u->OnCritical.raise();
  EXPECT_EQ(u->Given(kBuff), 2);
}

TEST_F(ArtifactTest, GlassActsAtTheFirstCheckAndOnEveryChange) {
  Rows(kGlass, 0, 0, 0, 2);
  Build();
  LedgerUnit* u = Owner(kGlass, 0);
  LedgerUnit* e = Other(false, {9, 0});
  struct Step {
    float enemyX;
    int given, removed;
  };
  // With a sight of 2, the buff is held while the enemy is at 9 and taken when it is at 1. The
  // first check gives it with no change before it; repeated positions do nothing.
  const Step steps[] = {{9, 1, 0}, {9, 1, 0}, {1, 1, 1}, {1, 1, 1}, {9, 2, 1}};
  for (const Step& s : steps) {
    e->SetUnitPosition({s.enemyX, 0}, false);
    Of(u).Update();
    EXPECT_EQ(u->Given(kBuff), s.given) << s.enemyX;
    EXPECT_EQ(u->removed.size(), static_cast<size_t>(s.removed)) << s.enemyX;
  }
  u->ReleaseArtifacts();
  EXPECT_EQ(u->removed.size(), 2u);
}

TEST_F(ArtifactTest, CrownFromLevelFiveGivesItsStartBuffToTheWeakestOtherAllyOnce) {
  Rows(kCrown);
  Build();
  for (int32_t level : {2, 5}) {
    // Keeps the previous round's allies out of the search for the weakest.
    Controller().Units_Allies_Current.clear();
    LedgerUnit* u = Owner(kCrown, level);
    // The lowest HP among the living, so the owner would win if it weren't excluded.
    u->CurHP = 10;
    LedgerUnit* strong = Other(true, {1, 0});
    LedgerUnit* weak = Other(true, {2, 0});
    LedgerUnit* asWeak = Other(true, {3, 0});
    LedgerUnit* dead = Other(true, {4, 0});
    // Equal HP: the first in list order gets the buff.
    weak->CurHP = asWeak->CurHP = 300;
    dead->CurHP = 0;
    dead->SetFlag(CharacterFlag::DEATH, true);
    const int32_t start = kStartBuff + (level == 5 ? 5 : 2);
    EXPECT_EQ(u->Given(start), 1);  // the base start buff on the owner
    Controller().OnGameStart.raise();
    // The second raise must give nothing more.
    Controller().OnGameStart.raise();
    EXPECT_EQ(weak->Given(start), level == 5 ? 1 : 0) << level;
    EXPECT_EQ(asWeak->Given(start) + strong->Given(start) + dead->Given(start), 0) << level;
    EXPECT_EQ(u->Given(start), 1) << level;
    u->ReleaseArtifacts();
  }
}

TEST_F(ArtifactTest, HeartGivesManaEverySecondAndFromLevelFiveSharesItAtDeath) {
  Rows(kHeart, 0, 0, 7);
  Build();
  for (int32_t level : {2, 5}) {
    Controller().Units_Allies_Current.clear();
    LedgerUnit* u = Owner(kHeart, level);
    // One raise stands for one second and gives Param1 as mana.
    u->OnCheckCooltimePerSecond.raise();
    EXPECT_FLOAT_EQ(u->CurMP, 7) << level;
    std::vector<LedgerUnit*> allies = {Other(true, {1, 0}), Other(true, {2, 0}),
                                       Other(true, {3, 0})};
    LedgerUnit* enemy = Other(false, {4, 0});
    // Split among the three other allies, 90 / 3 = 30 each; counting the owner, also in the list,
    // would make it 22.5.
    u->CurMP = 90;
    u->OnDeath.raise();
    for (LedgerUnit* a : allies) EXPECT_FLOAT_EQ(a->CurMP, level == 5 ? 30 : 0) << level;
    EXPECT_FLOAT_EQ(enemy->CurMP, 0);
    u->ReleaseArtifacts();
  }
}

}  // namespace
