#pragma once
// The names of the equipment table's part and sub-type cells mapped to their values, for the
// equipment order. Each map holds every name of its enumeration exactly as declared (letter case
// counts); a text that names nothing gives the caller's default. The maps are built with the
// manager, which the post-login load starts with the other feature managers. It is a plain data
// manager, so that the equipment order also runs where no scene exists.

#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/base/ordered_map.h"
#include "model/EquipSubType.h"
#include "model/define/ServerEnums.h"

class EnumParserManager : public Singleton::Data::SingletonData<EnumParserManager> {
 public:
  EnumParserManager() { InitDictionary(); }

  engine::OrderedMap<std::string, ZKShare::Define::EquipParts> m_equipPartsDictionary;
  engine::OrderedMap<std::string, EquipSubType> m_equipSubDictionary;

  // Fills both maps with every name of their enumerations.
  void InitDictionary();

  ZKShare::Define::EquipParts FindEquipParts(const std::string& key,
                                             ZKShare::Define::EquipParts defaultValue) const;
  EquipSubType FindEquipSubType(const std::string& key, EquipSubType defaultValue) const;

 protected:
  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
