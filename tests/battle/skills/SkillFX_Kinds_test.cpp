/*
 * Checks the skill effect kinds against tables of cases. A typical test edits row 1010, rebuilds
 * the registry, initialises a kind with a record naming its owner, starts it and compares what
 * happened to the units. Probed kinds take their targets from a list the test sets and count how
 * often they asked for them, while CountingUnit notes the cures and buffs it is given. Tick tests
 * drive time by raising the per-step event, with the fixture's step counter as their clock.
 */
#include "battle/skills/effects/SkillFX_Kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KindProbe.h"
#include "SkillFixture.h"
#include "battle/InGameController.h"
#include "battle/buff/Buff_Container.h"

namespace {

using Battle::AttackType;
using StatType = Battle::CharacterStat::StatType;
using UnitList = SkillFX_Base::UnitList;
using skilltest::CountingUnit;
using skilltest::Probed;

class SkillFXKindsTest : public skilltest::SkillFixture {
 protected:
  // The particle hook is static and outlives a test. One test stores a lambda there that holds a
  // reference to a local counter, so leaving it set would let a later hit write to a variable that
  // is gone.
  void TearDown() override {
    SkillFX_Base::SpawnHitParticle = nullptr;
    SkillFixture::TearDown();
  }
  static SkillFXTrigger Record(CharacterBase* owner) {
    return SkillFXTrigger(owner, 0, 1, AttackType::PHYSICAL, Battle::ColliderData{},
                          SkillFXTrigger::SkillTriggerType::NONE, "hit", {});
  }
  // Returns void because ASSERT_TRUE needs a void function. A failed Init leaves only this helper,
  // so the calling test still runs on.
  template <class Kind>
  static void Make(Probed<Kind>& fx, CharacterBase* owner, int32_t id = 1010) {
    ASSERT_TRUE(fx.Init(id, 1, Record(owner)));
  }
  // Row 1010 hitting everything within 1 of the centre.
  Shared<TableData::TableData_Skillfx> AreaRow(const char* type = "ATTACK") {
    // The row is returned so that a test can go on changing its type and parameters; those tests
    // call Build again after each change.
    auto row = FX(1010, 100, 1, type);
    row->RangePOSType = "CENTER";
    row->RangeX = 1;
    Build();
    return row;
  }
  // Row 1010 of skill 100: a tick every 0.1 s, count times (the caller builds the registry).
  void TickRow(float count) {
    auto row = FX(1010, 100, 1, "TICK");
    row->FParam1 = 0.1f;
    row->FParam2 = count;
  }
  // Raises the per-step event n times, counting the calls in step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted before the event is raised, so a hit recorded during the call carries the number
      // of the step it happened in, starting from 1.
      ++step;
      Controller().OnSyncUpdate.raise();
    }
  }
  // Probed ticks hold a pointer to this counter to stamp their hits, so tests set it back to 0
  // where step numbers are compared.
  int step = 0;
};

// ---- The attack sequence -----------------------------------------------------------------------

TEST_F(SkillFXKindsTest, TargetPositionedAttackWithoutTargetDoesNothing) {
  auto row = FX(1010, 100, 1);
  row->RangeX = 1;
  Build();
  CharacterBase* owner = Unit(true);
  GiveStat(owner, StatType::ATK, 100);
  CharacterBase* enemy = Unit(false, {1, 0});
  struct Case {
    const char* pos;
    bool withTarget;
    int queries;
  };
  const Case cases[] = {
      {"TARGET", false, 0}, {"TARGET_FORWARD", false, 0}, {"TARGET_BACKWARD", false, 0},
      {"TARGET", true, 1},  {"SELF", false, 1},           {"CENTER", false, 1},
  };
  for (const Case& c : cases) {
    row->RangePOSType = c.pos;
    Build();
    // One enemy serves all the cases, so its HP is restored before each attack for the comparison
    // with 1000 to mean anything.
    enemy->CurHP = 1000;
    Probed<SkillFX_Attack> fx;
    Make(fx, owner);
    fx.collision = {enemy};
    fx.target = c.withTarget ? enemy : nullptr;
    fx.StartFX();
    EXPECT_EQ(fx.queries, c.queries) << c.pos << c.withTarget;
    // Ties damage to the query in both directions: asking once must hurt the enemy, and not asking
    // must leave it untouched.
    EXPECT_EQ(enemy->CurHP < 1000, c.queries == 1) << c.pos << c.withTarget;
  }
}

// The ratio kind works on max HP, not current HP: 0.25 gives 250 to a unit at 500 HP, which
// matches a maximum of 1000. An attack whose coefficient type is MP hands out its coefficient as
// mana, here 7, and leaves HP alone, yet still shows a hit effect.
TEST_F(SkillFXKindsTest, WhatEachKindGivesTheUnitsHit) {
  auto row = AreaRow();
  struct Case {
    const char* type;
    const char* coef;
    float coefNum, f1;
    float hpChange;  // NAN: some damage
    float mpChange;
    int particles;
  };
  const Case cases[] = {
      {"ATTACK", "ATK", 1, 0, NAN, 0, 1},
      {"ATTACK", "MP", 7, 0, 0, 7, 1},
      {"ATTACK_ADDMP", "ATK", 1, 2.5f, NAN, 2, 1},  // nearest, halves to even
      {"ATTACK_ADDMP", "ATK", 1, 3.5f, NAN, 4, 1},
      {"ADDMP", "ATK", 1, 2.9f, 0, 2, 0},  // truncated, no hit effect
      {"HEAL", "ATK", 1, 0, 100, 0, 1},
      {"ADDHP_RATIO", "ATK", 1, 0.25f, 250, 0, 0},
      {"ADDHP_RATIO", "ATK", 1, -0.1f, -100, 0, 0},
  };
  for (const Case& c : cases) {
    row->SkillFXType = c.type;
    row->COEFType = c.coef;
    row->COEFNum = c.coefNum;
    row->FParam1 = c.f1;
    Build();
    CharacterBase* owner = Unit(true);
    GiveStat(owner, StatType::ATK, 100);
    CharacterBase* hit = Unit(true, {1, 0});
    // Starting at 500 leaves room both ways, so neither the gain of 250 nor the loss of 100 runs
    // into a limit.
    hit->CurHP = 500;
    hit->CurMP = 10;
    int particles = 0;
    // Replaced on each pass, so the hook refers to the counter of the current case.
    SkillFX_Base::SpawnHitParticle = [&](CharacterBase&, CharacterBase*, const std::string&) {
      ++particles;
    };
    // The kind, with its collision answered by the unit hit.
    std::unique_ptr<SkillFX_Base> probed;
    const std::string type = c.type;
    if (type == "ATTACK") probed = std::make_unique<Probed<SkillFX_Attack>>();
    if (type == "ATTACK_ADDMP") probed = std::make_unique<Probed<SkillFX_Attack_AddMP>>();
    if (type == "ADDMP") probed = std::make_unique<Probed<SkillFX_AddMP>>();
    if (type == "HEAL") probed = std::make_unique<Probed<SkillFX_Heal>>();
    if (type == "ADDHP_RATIO") probed = std::make_unique<Probed<SkillFX_AddHP_Ratio>>();
    ASSERT_TRUE(probed->Init(1010, 1, Record(owner)));
    // Each Probed type has its own collision and target members with no common base for them, so
    // the object is tried against each type. Just the one that was built matches.
    if (auto* p = dynamic_cast<Probed<SkillFX_Attack>*>(probed.get()))
      p->collision = {hit}, p->target = hit;
    if (auto* p = dynamic_cast<Probed<SkillFX_Attack_AddMP>*>(probed.get()))
      p->collision = {hit}, p->target = hit;
    if (auto* p = dynamic_cast<Probed<SkillFX_AddMP>*>(probed.get()))
      p->collision = {hit}, p->target = hit;
    if (auto* p = dynamic_cast<Probed<SkillFX_Heal>*>(probed.get()))
      p->collision = {hit}, p->target = hit;
    if (auto* p = dynamic_cast<Probed<SkillFX_AddHP_Ratio>*>(probed.get()))
      p->collision = {hit}, p->target = hit;
    probed->StartFX();
    // NAN is unequal even to itself, so the marker must be tested with isnan. These cases ask only
    // for a loss of HP and leave the exact damage open.
    if (std::isnan(c.hpChange)) {
      EXPECT_LT(hit->CurHP, 500) << c.type;
    } else {
      EXPECT_FLOAT_EQ(hit->CurHP - 500, c.hpChange) << c.type;
    }
    EXPECT_FLOAT_EQ(hit->CurMP - 10, c.mpChange) << c.type << " " << c.f1;
    EXPECT_EQ(particles, c.particles) << c.type;
  }
}

// A heal travels through the same record as damage, with the sign turned: 100 ATK times 1.5 gives
// -150. The kind also replaces the PHYSICAL type it was given by the record with HEAL.
TEST_F(SkillFXKindsTest, HealRecordIsNegativeWithAttackTypeHeal) {
  auto row = FX(1010, 100, 1, "HEAL");
  row->COEFNum = 1.5f;
  Build();
  CharacterBase* owner = Unit(true);
  GiveStat(owner, StatType::ATK, 100);
  Probed<SkillFX_Heal> fx;
  Make(fx, owner);
  const Battle::StatTransfer t = fx.GetStatTransfer();
  EXPECT_FLOAT_EQ(t.Damage, -150.0f);
  EXPECT_EQ(t.AttackType, AttackType::HEAL);
  EXPECT_EQ(fx.m_eAttackType, AttackType::HEAL);
}

// ---- Cures and removals ------------------------------------------------------------------------

TEST_F(SkillFXKindsTest, CureKindsRemoveByCountWithoutCharmSwap) {
  auto row = AreaRow();
  struct Case {
    const char* type;
    float f1;
    int debuffAll, ccAll, oneCC;
    bool charm;
  };
  const Case cases[] = {
      {"CURE", 0, 1, 0, 0, false},        {"CURE_CC", 999, 0, 1, 0, false},
      {"CURE_CC", 998, 0, 0, 998, false}, {"CURE_CC", 2, 0, 0, 2, false},
      {"CURE_CC", 2.5f, 0, 0, 2, false},  {"CURE_CC", 0, 0, 0, 0, false},
      {"CURE_CC", -3, 0, 0, 0, false},
  };
  for (const Case& c : cases) {
    row->SkillFXType = c.type;
    row->FParam1 = c.f1;
    Build();
    CharacterBase* owner = Unit(true);
    auto* a = UnitOf<CountingUnit>(true, {1, 0});
    // Two units show that the count is not shared out: with 2, both a and b must reach 2.
    auto* b = UnitOf<CountingUnit>(true, {2, 0});
    std::unique_ptr<SkillFX_Base> fx;
    UnitList* list = nullptr;
    if (std::string(c.type) == "CURE") {
      auto p = std::make_unique<Probed<SkillFX_Cure>>();
      // Points into the heap object, which stays in place when its owner pointer is moved to the
      // base type, so the list can still be filled after Init.
      list = &p->collision;
      fx = std::move(p);
    } else {
      auto p = std::make_unique<Probed<SkillFX_Cure_CC>>();
      list = &p->collision;
      fx = std::move(p);
    }
    ASSERT_TRUE(fx->Init(1010, 1, Record(owner)));
    *list = {a, b};
    fx->StartFX();
    for (CountingUnit* u : {a, b}) {
      EXPECT_EQ(u->debuffAll, c.debuffAll) << c.type << c.f1;
      EXPECT_EQ(u->ccAll, c.ccAll) << c.type << c.f1;
      EXPECT_EQ(u->oneCC, c.oneCC) << c.type << c.f1;
    }
    EXPECT_EQ(fx->m_bCheckCollisionCharm, c.charm) << c.type;
  }
}

// The flag is settled by Init, before any start. For TICK it depends on the count in FParam2: 3
// turns it off and 0 leaves it on. CURE_BUFFEXIT keeps it on although plain CURE turns it off.
TEST_F(SkillFXKindsTest, CharmSideSwapByKind) {
  auto row = FX(1010, 100, 1);
  Build();
  CharacterBase* owner = Unit(true);
  struct Case {
    const char* type;
    float f1, f2;
    bool charm;
  };
  const Case cases[] = {
      {"ATTACK", 0, 0, true},   {"CURE", 0, 0, false},           {"CURE_BUFFEXIT", 5, 0, true},
      {"CURE_CC", 1, 0, false}, {"REMOVE_BUFF", 1, 0, false},    {"TICK", 0.5f, 3, false},
      {"TICK", 0.5f, 0, true},  {"TICK_FOLLOW", 0.5f, 2, false}, {"TICK_BUFF", 5, 0.5f, true},
  };
  for (const Case& c : cases) {
    row->SkillFXType = c.type;
    row->FParam1 = c.f1;
    row->FParam2 = c.f2;
    Build();
    // The kind comes from the factory here, so the type string in the row must also lead to a
    // class that exists.
    auto fx = SkillFXTrigger::GetSkillFXClass(1010, 1);
    ASSERT_NE(fx, nullptr) << c.type;
    ASSERT_TRUE(fx->Init(1010, 1, Record(owner))) << c.type;
    EXPECT_EQ(fx->m_bCheckCollisionCharm, c.charm) << c.type << c.f2;
    fx->ExitFX();
  }
}

// ---- Buff-exit reactions -----------------------------------------------------------------------

TEST_F(SkillFXKindsTest, BuffExitKindsActOnTheirBuffsRemoval) {
  auto row = AreaRow();
  struct Removal {
    int32_t id;
    bool forced;
  };
  struct Case {
    const char* type;
    float f1;
    std::vector<Removal> removals;
    int onStart, afterRemovals;
  };
  const Case cases[] = {
      {"ATTACK_BUFFEXIT", 5, {{5, false}}, 0, 1},
      {"ATTACK_BUFFEXIT", 5, {{6, true}, {5, true}, {5, false}}, 0, 2},
      {"ATTACK_BUFFEXIT", 0, {{0, true}}, 0, 0},
      {"ATTACK_BUFFEXIT_FORCE", 5, {{5, false}}, 0, 0},
      {"ATTACK_BUFFEXIT_FORCE", 5, {{5, true}, {5, false}}, 0, 1},
      {"CURE_BUFFEXIT", 5, {{5, false}, {7, false}}, 1, 2},
      {"CURE_BUFFEXIT", 0, {{0, false}}, 1, 1},
  };
  for (const Case& c : cases) {
    row->SkillFXType = c.type;
    row->FParam1 = c.f1;
    Build();
    CharacterBase* owner = Unit(true);
    CharacterBase* enemy = Unit(false, {1, 0});
    std::unique_ptr<SkillFX_Base> fx;
    int* queries = nullptr;
    const std::string type = c.type;
    auto probe = [&](auto p) {
      p->collision = {enemy};
      // Taken while the Probed type is still known; fx sees only the base class.
      queries = &p->queries;
      fx = std::move(p);
    };
    if (type == "ATTACK_BUFFEXIT") probe(std::make_unique<Probed<SkillFX_Attack_BuffExit>>());
    if (type == "ATTACK_BUFFEXIT_FORCE")
      probe(std::make_unique<Probed<SkillFX_Attack_BuffExit_Force>>());
    if (type == "CURE_BUFFEXIT") probe(std::make_unique<Probed<SkillFX_Cure_BuffExit>>());
    ASSERT_TRUE(fx->Init(1010, 1, Record(owner)));
    fx->StartFX();
    // Separates the start from the reaction: the attack kinds wait for a removal, while
    // CURE_BUFFEXIT already acts once when started and again when buff 5 goes.
    EXPECT_EQ(*queries, c.onStart) << c.type;
    for (const Removal& r : c.removals)
      owner->OnRemoveBuffWithIDAndForceRemove.raise(r.id, r.forced);
    EXPECT_EQ(*queries, c.afterRemovals) << c.type << c.f1;
    // After its exit the kind no longer listens.
    fx->ExitFX();
    for (const Removal& r : c.removals)
      owner->OnRemoveBuffWithIDAndForceRemove.raise(r.id, r.forced);
    EXPECT_EQ(*queries, c.afterRemovals) << c.type << c.f1;
  }
}

// BUFF_BUFFEXIT gives its buff at the start and once more when the buff named in FParam1 is
// removed, hence 2. Plain BUFF ignores that same removal and stays at 1. For BUFF_MULTICOUNT,
// FParam1 is the number of times to give, so 2.5 gives 2.
TEST_F(SkillFXKindsTest, BuffKindsGiveTheirBuffOnStartAndOnRemoval) {
  auto row = FX(1010, 100, 1);
  row->BuffID = 40;
  row->BuffTargetType = "SELF";
  Build();
  struct Case {
    const char* type;
    float f1;
    bool remove;
    size_t given;
  };
  const Case cases[] = {
      {"BUFF", 0, true, 1},
      {"BUFF_BUFFEXIT", 5, false, 1},
      {"BUFF_BUFFEXIT", 5, true, 2},
      {"BUFF_MULTICOUNT", 3, false, 3},
      {"BUFF_MULTICOUNT", 2.5f, false, 2},
  };
  for (const Case& c : cases) {
    row->SkillFXType = c.type;
    row->FParam1 = c.f1;
    Build();
    auto* owner = UnitOf<CountingUnit>(true);
    auto fx = SkillFXTrigger::GetSkillFXClass(1010, 1);
    ASSERT_TRUE(fx->Init(1010, 1, Record(owner)));
    fx->StartFX();
    if (c.remove) owner->OnRemoveBuffWithIDAndForceRemove.raise(5, false);
    EXPECT_EQ(owner->given.size(), c.given) << c.type << c.f1;
    // The buff given must be the row's 40, not 5, the one whose removal set it off.
    for (const auto& g : owner->given) EXPECT_EQ(g.first, 40) << c.type;
    fx->ExitFX();
  }
}

// ---- Replacements ------------------------------------------------------------------------------

TEST_F(SkillFXKindsTest, ChangeKindsHoldTheirReplacementFromStartToExit) {
  auto row = FX(1010, 100, 1);
  Build();
  struct Case {
    const char* type;
    float f1, f2, f3, f4;
    std::map<int32_t, int32_t> buffChange;
    std::pair<int32_t, int32_t> fxChange;
  };
  const Case cases[] = {
      {"CHANGE_SKILLFX", 11, 12, 0, 0, {}, {11, 12}},
      {"CHANGE_SKILLFX", 0, 12, 0, 0, {}, {0, 0}},
      {"CHANGE_BUFF", 21.9f, 22.9f, 0, 0, {{21, 22}}, {11, 11}},
      {"CHANGE_BUFF_3PREV1POST", 1, 2, 3, 9, {{1, 9}, {2, 9}, {3, 9}}, {11, 11}},
  };
  for (const Case& c : cases) {
    row->SkillFXType = c.type;
    row->FParam1 = c.f1;
    row->FParam2 = c.f2;
    row->FParam3 = c.f3;
    row->FParam4 = c.f4;
    Build();
    CharacterBase* owner = Unit(true);
    auto fx = SkillFXTrigger::GetSkillFXClass(1010, 1);
    ASSERT_TRUE(fx->Init(1010, 1, Record(owner)));
    // Init must not install anything yet; the replacement belongs to the time between StartFX and
    // ExitFX.
    EXPECT_TRUE(owner->m_dicBuffChange.empty()) << c.type;
    fx->StartFX();
    EXPECT_EQ(owner->m_dicBuffChange, c.buffChange) << c.type;
    EXPECT_EQ(owner->GetFXChanger(c.fxChange.first), c.fxChange.second) << c.type;
    fx->ExitFX();
    EXPECT_TRUE(owner->m_dicBuffChange.empty()) << c.type;
    // After the exit the lookup must give back the id it was asked for, as it does for an effect
    // that has no replacement.
    EXPECT_EQ(owner->GetFXChanger(c.fxChange.first), c.fxChange.first) << c.type;
  }
}

// ---- Movement -----------------------------------------------------------------------------------

TEST_F(SkillFXKindsTest, WarpMovesNextToTheTargetFacingIt) {
  auto row = FX(1010, 100, 1, "WARP");
  row->RangeX = 1;
  row->BuffID = 40;
  row->BuffTargetType = "SELF";
  Build();
  using Vec2 = engine::ui::Vec2;
  struct Case {
    const char* name;
    const char* pos;
    bool withTarget;
    Vec2 targetAt;
    bool targetFacesLeft;
    Vec2 ownerAfter;
    bool ownerFacesLeft;
  };
  const Case cases[] = {
      {"behind a target facing right", "TARGET_BACKWARD", true, {3, 0}, false, {2, 0}, false},
      {"behind a target facing left", "TARGET_BACKWARD", true, {-3, 0}, true, {-2, 0}, true},
      {"before a target facing left", "TARGET_FORWARD", true, {3, 0}, true, {2, 0}, false},
      {"no target: stays, buff still given",
       "TARGET_BACKWARD",
       false,
       {3, 0},
       false,
       {0, 0},
       false},
  };
  for (const Case& c : cases) {
    row->RangePOSType = c.pos;
    Build();
    auto* owner = UnitOf<CountingUnit>(true);
    CharacterBase* target = Unit(false, c.targetAt, c.targetFacesLeft);
    Probed<SkillFX_Warp> fx;
    Make(fx, owner);
    fx.target = c.withTarget ? target : nullptr;
    fx.StartFX();
    EXPECT_EQ(owner->CenterPosition(), c.ownerAfter) << c.name;
    EXPECT_EQ(owner->IsFacingLeft(), c.ownerFacesLeft) << c.name;
    // The buff is given once in each case, including the one where there is no target and the
    // owner does not move.
    ASSERT_EQ(owner->given.size(), 1u) << c.name;
    EXPECT_EQ(owner->given[0].first, 40) << c.name;
  }
}

// ---- Ticks -------------------------------------------------------------------------------------

TEST_F(SkillFXKindsTest, TickCountsAndTiming) {
  auto row = AreaRow();
  struct Case {
    const char* type;
    float f1, f2;
    std::vector<int> hits;
    int exitStep;
  };
  const Case cases[] = {
      {"TICK", 0.5f, 3, {26, 52, 78}, 79},   {"TICK", 0.5f, 0, {}, 1},
      {"TICK", 0.5f, 1.9f, {26}, 27},  // count truncated
      {"TICK_FOLLOW", 0.1f, 2, {6, 12}, 13}, {"TICK_CURE", 0.1f, 1, {6}, 7},
      {"TICK_BUFF", 0, 0.5f, {}, 1},  // no buff id: never ticks
      {"TICK_BUFF", 5, 0.1f, {}, 6},  // the buff is gone at the first tick
  };
  for (const Case& c : cases) {
    row->SkillFXType = c.type;
    row->FParam1 = c.f1;
    row->FParam2 = c.f2;
    Build();
    CharacterBase* owner = Unit(true);
    CharacterBase* enemy = Unit(false, {1, 0});
    std::vector<int> hits;
    std::unique_ptr<SkillFX_Tick> fx;
    auto probe = [&](auto p) {
      p->collision = {enemy};
      // The probe writes the current step into this list at each hit, so the test compares the
      // timing as well as the number of hits.
      p->hitSteps = &hits;
      p->step = &step;
      fx = std::move(p);
    };
    const std::string type = c.type;
    if (type == "TICK") probe(std::make_unique<Probed<SkillFX_Tick>>());
    if (type == "TICK_FOLLOW") probe(std::make_unique<Probed<SkillFX_Tick_Follow>>());
    if (type == "TICK_CURE") probe(std::make_unique<Probed<SkillFX_Tick_Cure>>());
    if (type == "TICK_BUFF") probe(std::make_unique<Probed<SkillFX_Tick_Buff_Follow>>());
    ASSERT_TRUE(fx->Init(1010, 1, Record(owner)));
    step = 0;
    fx->StartFX();
    EXPECT_TRUE(fx->m_bStart) << c.type;
    EXPECT_EQ(fx->IsIgnoreRemoveInit, type == "TICK" || type == "TICK_CURE") << c.type;
    // Steps are numbered from 1, so 0 can stand for "not ended yet".
    int exitStep = 0;
    while (step < 200 && exitStep == 0) {
      Steps(1);
      if (!fx->m_bStart) exitStep = step;
    }
    EXPECT_EQ(hits, c.hits) << c.type << c.f1 << " " << c.f2;
    EXPECT_EQ(exitStep, c.exitStep) << c.type << c.f1 << " " << c.f2;
    // Unsubscribed: further steps do nothing.
    Steps(100);
    EXPECT_EQ(hits, c.hits) << c.type;
  }
}

// Three steps fall short of the first tick at step 6, so the battle ends before anything is hit.
// Five ticks would be over by step 31, so the 50 further steps would expose a tick that was still
// listening.
TEST_F(SkillFXKindsTest, TickEndsWithTheBattle) {
  TickRow(5);
  Build();
  CharacterBase* owner = Unit(true);
  Probed<SkillFX_Tick> fx;
  Make(fx, owner);
  fx.StartFX();
  Steps(3);
  InGameController::OnGameEnd.raise();
  EXPECT_FALSE(fx.m_bStart);
  EXPECT_EQ(fx.m_nCurCount, 0);
  Steps(50);
  EXPECT_EQ(fx.queries, 0);
}

// Two ticks of 6 steps and the closing step give 13. An expected 0 means the tick had not ended
// within 50 steps: a pause stops its clock, except when the unit also carries the SKILL_ULT flag.
TEST_F(SkillFXKindsTest, TickHoldsStillWhileItsUnitIsPausedUnlessItsUltimatePaused) {
  TickRow(2);
  Build();
  struct Case {
    const char* name;
    bool paused, ultimate;
    int exitStep;
  };
  const Case cases[] = {
      {"running", false, false, 13},
      {"paused", true, false, 0},
      {"paused by its own ultimate", true, true, 13},
  };
  for (const Case& c : cases) {
    CharacterBase* owner = Unit(true);
    owner->SetFlag(Battle::CharacterFlag::PAUSED, c.paused);
    owner->SetFlag(Battle::CharacterFlag::SKILL_ULT, c.ultimate);
    Probed<SkillFX_Tick> fx;
    Make(fx, owner);
    fx.StartFX();
    int exitStep = 0;
    // The loop has no increment of its own because Steps moves the counter on.
    for (step = 0; step < 50 && exitStep == 0;) {
      Steps(1);
      if (!fx.m_bStart) exitStep = step;
    }
    EXPECT_EQ(exitStep, c.exitStep) << c.name;
    // The paused tick is still running here and has to be ended before the local object goes out
    // of scope and the next case raises the event again.
    fx.ExitFX();
  }
}

// The caster counts as referenced while any number is left in its table. The buff and the tick
// each hold one, so the tick must release its own and no other when it ends.
TEST_F(SkillFXKindsTest, ATickTakesAReferenceNumberOfItsOwnAndItsEndLeavesTheBuffsReference) {
  TickRow(2);
  Build();
  CharacterBase* caster = Unit(true);
  CharacterBase* target = Unit(false, {1, 0});
  // A buff the caster put on the target names the caster by the container's number.
  auto buff = std::make_shared<Buff_Container>();
  buff->Init(1, target, caster, nullptr, 0);
  Probed<SkillFX_Tick> fx;
  Make(fx, caster);
  fx.StartFX();
  EXPECT_NE(fx.UniqueNumber, 0);
  EXPECT_NE(fx.UniqueNumber, buff->UniqueNumber);
  // One entry for the buff and one for the tick; a shared number would leave a single entry.
  EXPECT_EQ(caster->m_DicRefNum.size(), 2u);
  for (step = 0; step < 50 && fx.m_bStart;) Steps(1);
  ASSERT_FALSE(fx.m_bStart);
  // The tick let go of its own number only: the buff still holds the caster.
  EXPECT_EQ(caster->m_DicRefNum.count(buff->UniqueNumber), 1u);
  EXPECT_TRUE(caster->IsExistReference());
  // The buff's number is the last one left, so releasing it must free the caster.
  buff->RemoveInit();
  EXPECT_FALSE(caster->IsExistReference());
}

// Starting the same effect again puts a new instance in the record's table under id 1010. The old
// one is marked as removed and no longer counted, but keeps ticking until its own count is used
// up.
TEST_F(SkillFXKindsTest, RestartingATickLeavesTheOldInstanceTickingOut) {
  TickRow(2);
  Skill(100, 1);
  Build();
  CharacterBase* owner = Unit(true);
  SkillFXTrigger record(owner, 100, 1, AttackType::PHYSICAL, Battle::ColliderData{},
                        SkillFXTrigger::SkillTriggerType::NONE, "", {});
  ASSERT_TRUE(record.StartFX(1010));
  // This pointer is used after the restart, so the test relies on the replaced instance staying
  // alive while it still ticks.
  auto* first = dynamic_cast<SkillFX_Tick*>(record.m_dicSkillFX().at(1010));
  ASSERT_NE(first, nullptr);
  step = 0;
  Steps(5);
  record.StartFX(1010);
  auto* second = dynamic_cast<SkillFX_Tick*>(record.m_dicSkillFX().at(1010));
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->m_bRemovedFromStartFX);
  EXPECT_EQ(record.GetSkillFXCount(), 1);
  // Each ticks out on its own: the first 13 steps after its start, the second 5 steps later.
  int firstExit = 0, secondExit = 0;
  while (step < 60 && secondExit == 0) {
    Steps(1);
    // The check of firstExit comes first, so the old instance is no longer read once its end has
    // been noted.
    if (firstExit == 0 && !first->m_bStart) firstExit = step;
    if (!second->m_bStart) secondExit = step;
  }
  EXPECT_EQ(firstExit, 13);
  EXPECT_EQ(secondExit, 18);
}

// ---- The signature heal ------------------------------------------------------------------------

TEST_F(SkillFXKindsTest, QueenHealTurnsOverflowPastHalfIntoAShield) {
  auto row = FX(1010, 100, 1, "QUEEN_SIG_ADDHP_RATIO");
  row->RangePOSType = "SELF";
  row->RangeX = 1;
  row->FParam1 = 1.0f;   // 1% of max HP per point of mana
  row->FParam2 = 77.4f;  // the shield buff
  Build();
  struct Case {
    float hp, mp;
    float shield;  // 0: none
    float hpAfter;
  };
  const Case cases[] = {
      {400, 30, 200, 500},  // 40% + 30%: 20% over half
      {600, 30, 400, 500},  // 60% + 30%: 40% over half
      {100, 30, 0, 400},    // ends at 40%: no shield
      {300, 20, 0, 500},    // ends at exactly half: no shield
  };
  for (const Case& c : cases) {
    auto* owner = UnitOf<CountingUnit>(true);
    owner->CurHP = c.hp;
    owner->CurMP = c.mp;
    Probed<SkillFX_QUEEN_SIG_AddHP_Ratio> fx;
    Make(fx, owner);
    fx.collision = {owner};
    fx.StartFX();
    EXPECT_FLOAT_EQ(owner->CurMP, 0.0f) << c.hp;
    // Each point of mana is worth 0.01 of max HP, so 30 mana gives a ratio of 0.3.
    EXPECT_FLOAT_EQ(fx.m_fAddHPRatio, c.mp * 0.01f) << c.hp;
    if (c.shield > 0) {
      ASSERT_EQ(owner->given.size(), 1u) << c.hp;
      // The buff id is read from a float as well: 77.4 gives 77. The shield amount travels as the
      // single value handed over with the buff.
      EXPECT_EQ(owner->given[0].first, 77) << c.hp;
      ASSERT_EQ(owner->given[0].second.size(), 1u);
      EXPECT_NEAR(owner->given[0].second[0], c.shield, 0.01f) << c.hp;
    } else {
      EXPECT_TRUE(owner->given.empty()) << c.hp;
    }
    EXPECT_NEAR(owner->CurHP, c.hpAfter, 0.01f) << c.hp;
  }
}

}  // namespace
