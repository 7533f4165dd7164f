#include "battle/Utils_Unit.h"

#include <memory>

#include "battle/character/CharacterEnums.h"
#include "core/Utils.h"
#include "tables/registry/Unit.h"

namespace Utils {

bool IsMonster(const engine::Ref<CharacterBase>& character) {
  const CharacterBase* c = character.get();
  return c && c->UnitID >= 1001 && c->UnitID <= 1012;
}

bool IsHeroMonster(const engine::Ref<CharacterBase>& character) {
  const CharacterBase* c = character.get();
  return c && c->UnitID >= 2001 && c->UnitID <= 2049;
}

bool IsHeroSlime(const engine::Ref<CharacterBase>& character) {
  const CharacterBase* c = character.get();
  return c && c->UnitID >= 901 && c->UnitID <= 906;
}

bool CheckUnitID(int32_t _nUnitID) {
  const TableData::TableData_Unitbase* row = TableManager::Unit::Base::Find(_nUnitID);
  if (row == nullptr) return false;
  return ParseEnum_Upper(row->SkeletonDataName, Battle::UnitNameID::NONE) !=
         Battle::UnitNameID::NONE;
}

Shared<TableData::TableData_Skillfx> DeepCopy(const TableData::TableData_Skillfx& _skillFX) {
  return std::make_shared<TableData::TableData_Skillfx>(_skillFX);
}

}  // namespace Utils
