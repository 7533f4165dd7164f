/*
 * Tests a battle character's UnitID against fixed inclusive ranges, and copies skill-effect rows.
 */
#include "battle/Utils_Unit.h"

#include <memory>

namespace Utils {

bool IsMonster(const engine::Ref<CharacterBase>& character) {
  const CharacterBase* c = character.get();
  return c && c->UnitID >= 1001 && c->UnitID <= 1012;
}

bool IsHeroMonster(const engine::Ref<CharacterBase>& character) {
  const CharacterBase* c = character.get();
  // The upper bound is narrower than in the overload taking an id: 2500 is a hero monster there
  // but not here.
  return c && c->UnitID >= 2001 && c->UnitID <= 2049;
}

bool IsHeroSlime(const engine::Ref<CharacterBase>& character) {
  const CharacterBase* c = character.get();
  return c && c->UnitID >= 901 && c->UnitID <= 906;
}

Shared<TableData::TableData_Skillfx> DeepCopy(const TableData::TableData_Skillfx& _skillFX) {
  return std::make_shared<TableData::TableData_Skillfx>(_skillFX);
}

}  // namespace Utils
