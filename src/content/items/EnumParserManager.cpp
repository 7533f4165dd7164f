/*
 * Fills two name-to-value maps from the enumerations and answers lookups from them, so both
 * lookups depend on InitDictionary having run, which the constructor ensures.
 */
#include "content/items/EnumParserManager.h"

#include "core/Utils.h"

namespace D = ZKShare::Define;

void EnumParserManager::InitDictionary() {
  m_equipPartsDictionary = Utils::ToDictionaryEnum<D::EquipParts>();
  m_equipSubDictionary = Utils::ToDictionaryEnum<EquipSubType>();
}

D::EquipParts EnumParserManager::FindEquipParts(const std::string& key,
                                                D::EquipParts defaultValue) const {
  const D::EquipParts* found = m_equipPartsDictionary.find(key);
  // A null pointer means the name is unknown, which keeps a stored value of zero distinct from a
  // miss.
  return found ? *found : defaultValue;
}

EquipSubType EnumParserManager::FindEquipSubType(const std::string& key,
                                                 EquipSubType defaultValue) const {
  const EquipSubType* found = m_equipSubDictionary.find(key);
  return found ? *found : defaultValue;
}
