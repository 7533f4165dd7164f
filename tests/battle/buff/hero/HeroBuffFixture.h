#pragma once
// The combat battle of the hero buff tests, with what those kinds read beyond the unit: the
// controller's current unit lists, the signature rows of the skill-extra table and the particle
// templates the kinds ask for.

#include <initializer_list>
#include <string>
#include <vector>

#include "../../CombatFixture.h"

namespace herobufftest {

class HeroBuffFixture : public combattest::CombatFixture {
 protected:
  // The unit, listed on the controller's current lists of its side.
  template <class Unit>
  static Unit* Listed(Unit* u) {
    InGameController& c = Controller();
    c.Units_All_Current.push_back(u);
    (u->IsPlayer() ? c.Units_Allies_Current : c.Units_Enemies_Current).push_back(u);
    return u;
  }
  static void ClearLists() {
    InGameController& c = Controller();
    c.Units_All_Current.clear();
    c.Units_Allies_Current.clear();
    c.Units_Enemies_Current.clear();
  }
  // A signature row of the skill-extra table. The registry holds the row itself: a test may
  // change it after the build.
  Shared<TableData::TableData_Skillextra> Extra(int32_t id, float p1, float p2 = 0, float p3 = 0,
                                                float p4 = 0) {
    auto row = registrytest::AddRow(group->SkillExtraTable);
    row->ID = id;
    row->Param1 = p1;
    row->Param2 = p2;
    row->Param3 = p3;
    row->Param4 = p4;
    return row;
  }
  // Particle templates of these names.
  void Particles(std::initializer_list<std::string> names) {
    for (const std::string& n : names)
      made.builders[n] = [](engine::SceneObject& o) { o.add_component<ParticleBase>(); };
  }
  // The particle templates asked for so far ("GetItem x", "ReturnItem x"), damage numbers and
  // icons left out.
  std::vector<std::string> Asked() const {
    std::vector<std::string> out;
    for (const std::string& a : made.asked)
      if (a.find("DamageMarker") == std::string::npos && a.find("BuffIcon") == std::string::npos)
        out.push_back(a.substr(0, a.rfind(' ')));
    return out;
  }
};

}  // namespace herobufftest
