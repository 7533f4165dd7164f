#pragma once
// The combat battle with what the control and stack buff tests share: buff rows with their
// parameters, a buff that only counts its applications, and the unit's removals as they are
// reported.

// Cases name only the fields of a buff row they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include <cstdint>
#include <utility>
#include <vector>

#include "../../CombatFixture.h"

namespace combattest {

// The buff factory makes the effect kind as a Kind (or a class derived from it).
template <class Kind>
bool MadeAs(BuffEffectType type) {
  return dynamic_cast<Kind*>(BuffClasses::Make(type).get()) != nullptr;
}

class HeroBuffKindFixture : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    StepSeconds(0.25f);
  }
  // A row of one effect with Param1 to Param4 (missing ones 0).
  Shared<TableData::TableData_Buff> Row(int32_t id, const char* effect,
                                        std::vector<float> params = {},
                                        BuffRowFields rowFields = {}) {
    rowFields.id = id;
    rowFields.effects = {effect};
    auto row = Buff(rowFields);
    params.resize(4, 0.0f);
    row->Param1 = params[0];
    row->Param2 = params[1];
    row->Param3 = params[2];
    row->Param4 = params[3];
    return row;
  }
  // A buff that only counts: every application is one more stack.
  void CountingRow(int32_t id) {
    Buff({.id = id, .effects = {"NONE"}, .time = 60.0f, .stackable = true, .maxStack = 100});
  }
  // The removals of the unit's buffs from now on: (id, forced); a removal by update is not
  // forced. One list, emptied by each call.
  static std::vector<std::pair<int32_t, bool>>& Removals(CharacterBase* u) {
    static std::vector<std::pair<int32_t, bool>> removed;
    removed.clear();
    u->OnRemoveBuffWithIDAndForceRemove.add(
        [](int32_t id, bool forced) { removed.emplace_back(id, forced); });
    return removed;
  }
  // The caster of the unit's first application of the id.
  static const CharacterBase* CasterOf(const CharacterBase& u, int32_t id) {
    const Buff_Base* b = u.FindBuffWithBuffID(id);
    const Buff_Container* c = b ? b->GetContainer() : nullptr;
    return c ? c->m_Caster.get() : nullptr;
  }
};

}  // namespace combattest
