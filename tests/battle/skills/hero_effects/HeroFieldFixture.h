#pragma once
// The hero effect battle with what the effects acting through the field need: summoned units
// (logging units from the unit pool), projectiles that note how they were launched, the fields'
// particles, a provoke
// buff whose provoker the test names, and a copy of the battle generator to foresee draws.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "HeroFXFixture.h"
#include "battle/BattleConstants.h"
#include "battle/BattleRandom.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/skills/ProjectileBase.h"
#include "battle/skills/fx/ParticleBase.h"

namespace herofxtest {

// One launch: the template, the start point with depth, the landing point, level and effects.
struct Launch {
  std::string name;
  engine::Vec3 from;
  engine::ui::Vec2 to;
  int32_t level = 0;
  std::vector<int32_t> ids;
};

inline std::vector<Launch>& Launches() {
  static std::vector<Launch> log;
  return log;
}

// A projectile that only notes its launch: it never flies.
class NotedProjectile : public ProjectileBase {
 public:
  std::string name;
  void Init(CharacterBase*, engine::Vec3 from, Vec2 to, int32_t level,
            const std::vector<int32_t>& ids) override {
    Launches().push_back({name, from, to, level, ids});
  }
};

// A provoke buff row: the provoked unit's latest provoker is the unit the test names.
constexpr int32_t kProvoke = 620;
// A plain buff row for effects that give one.
constexpr int32_t kGiven = 621, kGivenToo = 622;

class HeroFieldFixture : public HeroFXFixture {
 protected:
  void SetUp() override {
    HeroFXFixture::SetUp();
    Launches().clear();
    Battle::Constants::Names = std::make_shared<Battle::BattleNameGroup>();
    const Battle::BattleNameGroup& n = *Battle::Constants::Names;
    for (const std::string& name :
         {n.UNIT_36_ULT_ARROW, n.UNIT_44_ULT_SWORD, n.UNIT_09_ULT_SWORD, n.UNIT_12_ULT_BALL})
      made.builders[name] = [name](engine::SceneObject& o) {
        o.add_component<NotedProjectile>()->name = name;
      };
    for (const std::string& name : {n.UNIT_48_ULT_EXP, n.UNIT_26_ULT})
      made.builders[name] = [](engine::SceneObject& o) { o.add_component<ParticleBase>(); };
    combattest::BuffRowFields provoke;
    provoke.id = kProvoke;
    provoke.effects = {"PROVOKE"};
    provoke.buffType = "DEBUFF";
    Buff(provoke);
    for (int32_t id : {kGiven, kGivenToo}) BuffRow(id, "ADDMP");
  }
  // A buff row of one effect, stacking up to `maxStack` when given.
  void BuffRow(int32_t id, const char* effect, int32_t maxStack = 0) {
    combattest::BuffRowFields rowFields;
    rowFields.id = id;
    rowFields.effects = {effect};
    rowFields.stackable = maxStack > 0;
    rowFields.maxStack = maxStack;
    Buff(rowFields);
  }
  void TearDown() override {
    Launches().clear();
    HeroFXFixture::TearDown();
  }
  // Summons become logging units.
  void AllowSummons() {
    made.builders[std::string(Battle::Constants::UNIT_NAME)] = [](engine::SceneObject& o) {
      o.add_component<LoggingUnit>();
    };
  }
  // The unit is provoked by the provoker (given after Build).
  static void ProvokedBy(CharacterBase* unit, CharacterBase* provoker) {
    combattest::TestUnit::Kinds[Battle::BuffEffectType::PROVOKE] = {
        .flags = {Battle::BuffFlag::PROVOKE}, .refuse = false, .values = {}, .target = provoker};
    unit->AddBuff(kProvoke, provoker, 0, {});
  }
  // The placed units leave the field's lists.
  static void ClearField() {
    InGameController& c = Controller();
    c.Units_All_Current.clear();
    c.Units_Allies_Current.clear();
    c.Units_Enemies_Current.clear();
  }
  // What the calls make of the battle generator, which is left as it was.
  template <class F>
  static auto Foresee(F&& draws) {
    const Battle::BattleRandom saved = InGameController::m_RandomClass;
    auto out = draws();
    InGameController::m_RandomClass = saved;
    return out;
  }
};

}  // namespace herofxtest
