#pragma once
// How tests give a unit the buff state targeting reads (charm, provoke, invisibility, removable
// crowd control and debuffs): buff objects put straight into the unit's buff list, without a buff
// table. Each call of SetRemovableDebuffCC replaces the objects of the call before.

#include <cstdint>
#include <memory>
#include <utility>

#include "battle/buff/Buff_Base.h"
#include "battle/character/CharacterBase.h"
#include "tables/rows/SkillTables.h"

namespace battletest {

// A provoke pointing at its provoker.
class StandInProvoke : public Buff_Base {
 public:
  CharacterBase* provoker = nullptr;
  CharacterBase* GetBuffTarget() const override { return provoker; }
};

// The id the stand-in objects carry.
inline constexpr int32_t kStandInBuffID = -7;

inline const TableData::TableData_Buff* RemovableRow() {
  static const TableData::TableData_Buff row = [] {
    TableData::TableData_Buff r;
    r.Removable = true;
    return r;
  }();
  return &row;
}

inline Buff_Base& PutBuff(CharacterBase& unit, std::shared_ptr<Buff_Base> buff) {
  buff->Owner = &unit;
  buff->BuffID = kStandInBuffID;
  unit.m_lisBuff.push_back(buff);
  return *buff;
}

inline void GiveBuffFlag(CharacterBase& unit, Battle::BuffFlag flag) {
  PutBuff(unit, std::make_shared<Buff_Base>()).SetFlag(flag, true);
}
inline void SetProvoker(CharacterBase& unit, CharacterBase* provoker) {
  auto provoke = std::make_shared<StandInProvoke>();
  provoke->provoker = provoker;
  PutBuff(unit, provoke).SetFlag(Battle::BuffFlag::PROVOKE, true);
}
inline void SetRemovableDebuffCC(CharacterBase& unit, int32_t cc, int32_t debuffs) {
  std::erase_if(unit.m_lisBuff, [](const auto& b) { return b->BuffID == kStandInBuffID; });
  for (int32_t i = 0; i < cc; ++i) {
    Buff_Base& b = PutBuff(unit, std::make_shared<Buff_Base>());
    b.IsCC = true;
    b.m_tBuffData = RemovableRow();
  }
  for (int32_t i = 0; i < debuffs; ++i) {
    Buff_Base& b = PutBuff(unit, std::make_shared<Buff_Base>());
    b.SetFlag(Battle::BuffFlag::DEBUFF, true);
    b.m_tBuffData = RemovableRow();
  }
}

}  // namespace battletest
