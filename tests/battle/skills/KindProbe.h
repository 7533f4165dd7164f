#pragma once
// Stand-ins for the tests of the effect kinds: a kind whose target and collision answer the
// test's units, and a unit that counts the buff removals asked of it.

#include <cstdint>
#include <utility>
#include <vector>

#include "battle/character/CharacterBase.h"
#include "battle/skills/effects/SkillFX_Kinds.h"

namespace skilltest {

using UnitList = SkillFX_Base::UnitList;

// A unit that counts the buff removals asked of it and notes the buffs it is given.
class CountingUnit : public CharacterBase {
 public:
  int debuffAll = 0, ccAll = 0, oneCC = 0;
  std::vector<std::pair<int32_t, std::vector<float>>> given;
  void RemoveDebuffAll() override { ++debuffAll; }
  void RemoveBuffAll_CC() override { ++ccAll; }
  void RemoveBuff_OneCC(int32_t) override { ++oneCC; }
  void AddBuff(int32_t id, CharacterBase*, int32_t, float,
               const std::vector<float>& params) override {
    given.emplace_back(id, params);
  }
};

// A kind whose target search answers the test's unit and whose collision query answers the
// test's list; notes the queries and at which step handler call each collision came.
template <class Kind>
class Probed : public Kind {
 public:
  using Kind::FindTarget;
  CharacterBase* target = nullptr;
  UnitList collision;
  bool FindTarget(const UnitList&) override {
    this->SetTarget(target);
    return this->m_Target.present();
  }
  int queries = 0;
  std::vector<int>* hitSteps = nullptr;
  const int* step = nullptr;
  const UnitList& GetCollisionList() override {
    ++queries;
    if (hitSteps != nullptr && step != nullptr) hitSteps->push_back(*step);
    return collision;
  }
};

}  // namespace skilltest
