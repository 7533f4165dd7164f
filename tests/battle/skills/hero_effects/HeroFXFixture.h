#pragma once
// A battle for the hero effect tests: skill-effect, buff and signature rows of the test's own,
// units that log the hits, heals and buffs they receive, and the hero buff types the effects
// count given by test buff kinds (their own kinds do not matter to the effects).

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../../CombatFixture.h"
#include "../KindProbe.h"
#include "../SkillFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleRandom.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/skills/hero_effects/SkillFX_Hero.h"

namespace herofxtest {

using Battle::AttackType;
using Battle::BuffEffectType;
using skilltest::Probed;
using UnitList = SkillFX_Base::UnitList;

// One record a unit received: the record and whether it was an add-on hit.
struct Hit {
  Battle::StatTransfer record;
  bool add = false;
};

// A unit that logs what it receives. A direct hit changes its HP by the record's amount alone
// (no dodge, defence or draw: the effects' records are what the tests look at); a record with a
// critical chance of 100 or more counts as critical; a heal gains the amount; HP at 0 kills.
class LoggingUnit : public combattest::TestUnit {
 public:
  std::vector<Hit> hits;
  std::vector<std::pair<int32_t, std::vector<float>>> given;
  using combattest::TestUnit::AddBuff;
  Battle::DamageResult RecieveDamage(CharacterBase* attacker, const Battle::StatTransfer& st,
                                     bool add, std::optional<Vec2>) override {
    hits.push_back({st, add});
    if (IsDeath()) return Battle::DamageResult::NoDamage();
    const bool heal = st.AttackType == AttackType::HEAL;
    const float amount = heal ? -std::fabs(st.Damage) : st.Damage;
    CurHP = std::min(MaxHP(), CurHP - amount);
    const bool kill = CurHP <= 0.0f;
    if (kill) SetFlag(Battle::CharacterFlag::DEATH, true);
    (void)attacker;
    return Battle::DamageResult(kill, !heal && st.CRI >= 100.0f, amount);
  }
  void AddBuff(int32_t id, CharacterBase* caster, int32_t skill, float mp,
               const std::vector<float>& params) override {
    given.emplace_back(id, params);
    TestUnit::AddBuff(id, caster, skill, mp, params);
  }
  // Calls of the one-control-effect removal and of the removal of every debuff.
  int oneCC = 0, debuffAll = 0;
  void RemoveDebuffAll() override {
    ++debuffAll;
    TestUnit::RemoveDebuffAll();
  }
  void RemoveBuff_OneCC(int32_t except) override {
    ++oneCC;
    TestUnit::RemoveBuff_OneCC(except);
  }
  std::vector<int32_t> GivenIDs() const {
    std::vector<int32_t> ids;
    for (const auto& g : given) ids.push_back(g.first);
    return ids;
  }
  // The heals received: their amounts, whatever their sign.
  std::vector<float> Heals() const {
    std::vector<float> out;
    for (const Hit& h : hits)
      if (h.record.AttackType == AttackType::HEAL) out.push_back(std::fabs(h.record.Damage));
    return out;
  }
  // The damage of each record received, in order.
  std::vector<float> Damages() const {
    std::vector<float> out;
    for (const Hit& h : hits) out.push_back(h.record.Damage);
    return out;
  }
};

// The two lists are as long and each pair within a thousandth (float products such as 100 x
// 3 x 0.2 are not exact).
inline ::testing::AssertionResult Near(const std::vector<float>& got,
                                       const std::vector<float>& want) {
  bool same = got.size() == want.size();
  for (size_t i = 0; same && i < got.size(); ++i) same = std::fabs(got[i] - want[i]) <= 1e-3f;
  if (same) return ::testing::AssertionSuccess();
  auto text = [](const std::vector<float>& v) {
    std::string s = "{";
    for (float f : v) s += " " + std::to_string(f);
    return s + " }";
  };
  return ::testing::AssertionFailure() << "got " << text(got) << ", want " << text(want);
}

// Buff rows of the hero types the effects count, stackable up to 9.
constexpr int32_t kMark = 601, kRevenge = 602, kBroken = 603, kFood = 604, kSmile = 605,
                  kPlain = 606, kOtherFood = 607;
// A removable debuff.
constexpr int32_t kDebuff = 608;

class HeroFXFixture : public combattest::CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    for (BuffEffectType t :
         {BuffEffectType::REDHOOD_MARK, BuffEffectType::CRUSADER_REVENGE,
          BuffEffectType::GUITAR_BROKEN, BuffEffectType::COOK_BUFF, BuffEffectType::PAJAMA_SMILE})
      combattest::TestUnit::Kinds[t] = {};
    const std::pair<int32_t, const char*> rows[] = {
        {kMark, "REDHOOD_MARK"},  {kRevenge, "CRUSADER_REVENGE"}, {kBroken, "GUITAR_BROKEN"},
        {kFood, "COOK_BUFF"},     {kSmile, "PAJAMA_SMILE"},       {kPlain, "ADDMP"},
        {kOtherFood, "COOK_BUFF"}};
    for (const auto& [id, effect] : rows) {
      combattest::BuffRowFields rowFields;
      rowFields.id = id;
      rowFields.effects = {effect};
      rowFields.stackable = true;
      rowFields.maxStack = 9;
      Buff(rowFields);
    }
    combattest::BuffRowFields debuff;
    debuff.id = kDebuff;
    debuff.effects = {"ADDMP"};
    debuff.buffType = "DEBUFF";
    Buff(debuff);
  }
  void TearDown() override {
    SkillFX_Base::SpawnHitParticle = nullptr;
    Battle::Constants::Names = nullptr;
    CombatFixture::TearDown();
  }

  static SkillFXTrigger Record(CharacterBase* owner) {
    return SkillFXTrigger(owner, 0, 1, AttackType::PHYSICAL, Battle::ColliderData{},
                          SkillFXTrigger::SkillTriggerType::NONE, "", {});
  }
  // An effect row at a table level: 1 x ATK on the target alone.
  Shared<TableData::TableData_Skillfx> Row(int32_t id, int32_t level = 1,
                                           const char* type = "ATTACK") {
    return skilltest::AddFXRow(*group, id, 100, level, type);
  }
  // The same row hitting every unit of the probe's list (a range that is not the target alone).
  Shared<TableData::TableData_Skillfx> WideRow(int32_t id, int32_t level = 1,
                                               const char* type = "ATTACK") {
    auto row = Row(id, level, type);
    row->RangePOSType = "CENTER";
    row->RangeX = 5;
    return row;
  }
  void Extra(int32_t id, std::array<float, 5> p) {
    auto row = registrytest::AddRow(group->SkillExtraTable);
    row->ID = id;
    row->Param1 = p[0];
    row->Param2 = p[1];
    row->Param3 = p[2];
    row->Param4 = p[3];
    row->Param5 = p[4];
  }
  // The effect on its row at a level, owned by the unit, aimed at the target, hitting the list.
  template <class FX>
  void Make(Probed<FX>& fx, CharacterBase* owner, int32_t id, int32_t level, CharacterBase* target,
            UnitList hit) {
    ASSERT_TRUE(fx.Init(id, level, Record(owner)));
    fx.target = target;
    fx.collision = std::move(hit);
  }
  // A logging unit at full HP (1000) with ATK and no mana.
  LoggingUnit* Logging(bool player, float atk = 0.0f, engine::ui::Vec2 at = {}) {
    auto* u = world().create_object("Unit")->add_component<LoggingUnit>();
    EXPECT_TRUE(u->Init(combattest::kUnitID, 0, 1, 1, 1, -1, player, false, false, false));
    auto stat = std::make_shared<Battle::CharacterStat>();
    stat->HP = 1000.0f;
    stat->MP = 100.0f;
    stat->ATK = atk;
    u->RemoveStat(u->DefaultStat);
    u->DefaultStat = stat;
    u->AddStat(stat);
    u->SetHP_NoOptions(1.0f, false);
    u->CurMP = 0.0f;
    u->m_vecCenterPosition = at;
    u->m_fAnimScaleX = -1.0f;  // facing right
    return u;
  }
  // The same unit on the field: in the current lists, with a hit collider of radius 0.1.
  LoggingUnit* Placed(bool player, engine::ui::Vec2 at, float atk = 0.0f) {
    LoggingUnit* u = Logging(player, atk, at);
    u->HitCollider = Battle::ColliderData(Battle::ColliderType::CIRCLE, 0.1f, 0.0f);
    u->SetUnitPosition(at, false);
    InGameController& c = Controller();
    c.Units_All_Current.push_back(u);
    (player ? c.Units_Allies_Current : c.Units_Enemies_Current).push_back(u);
    return u;
  }
  static void GiveStat(CharacterBase* u, Battle::CharacterStat::StatType type, float value) {
    auto stat = std::make_shared<Battle::CharacterStat>();
    *stat->Field(type) = value;
    u->AddStat(stat);
  }
  // Active skills in slots 0 to 4 of the unit, each with the cool-down left.
  static std::vector<CharacterSkill_Active*> SkillSlots(CharacterBase* u, float cooldown) {
    std::vector<CharacterSkill_Active*> slots;
    for (int32_t slot = 0; slot <= 4; ++slot) {
      auto skill = std::make_unique<CharacterSkill_Active>(true, false);
      skill->SkillSlot = static_cast<Battle::SkillSlotType>(slot);
      skill->m_Character = u;
      skill->SetCurCD(cooldown);
      slots.push_back(skill.get());
      u->m_lisState.push_back(std::move(skill));
    }
    return slots;
  }
  static std::vector<float> Cooldowns(const std::vector<CharacterSkill_Active*>& slots) {
    std::vector<float> out;
    for (const CharacterSkill_Active* s : slots) out.push_back(s->CurCD());
    return out;
  }
  static void Stack(CharacterBase* u, int32_t buffID, int n) {
    for (int i = 0; i < n; ++i) u->AddBuff(buffID, nullptr, 0, {});
  }
  // How many draws of the battle generator lie between two of its states (up to 16).
  static int DrawsBetween(Battle::BattleRandom from, Battle::BattleRandom to) {
    const int32_t next = to.Next();
    for (int n = 0; n <= 16; ++n) {
      Battle::BattleRandom probe = from;
      if (probe.Next() == next) return n;
      from.Next();
    }
    return -1;
  }
};

}  // namespace herofxtest
