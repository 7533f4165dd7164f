#pragma once
// The housing indexes: the housing settings, floors and the highest floor, the furniture summon
// lists and the highest summon group, furniture, its effect levels and effect kinds, the
// furniture shop, floor patterns, dismantling, furniture sets, the effects of furniture on
// contents and heroes, and furniture levels and experience.
//
// Callers read them through the finders here; the indexes themselves are internal to the
// registry (tables/registry/HousingFields.h).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/registry/Index.h"
#include "tables/rows/FurnitureTables.h"
#include "tables/rows/HousingTables.h"

namespace TableManager {

namespace Housing {

// A housing setting by name, ignoring letter case; none when absent.
std::optional<std::string> Find(std::string_view name);

namespace Floor {
const TableData::TableData_Housingfloor* Find(int32_t floor);
int32_t MaxFloor();
}  // namespace Floor

namespace Gacha {
const Rows<TableData::TableData_Housinggacha>* FindGachaMany(int32_t gachaGroup);
// Every summon group, in the order of first appearance.
std::vector<int32_t> Keys();
int32_t MaxGroup();
}  // namespace Gacha

namespace Effect {
const TableData::TableData_Furniturecontentseffect* FindContentEffect(int32_t contentsEffectId);
const TableData::TableData_Furnitureheroeffect* FindHeroEffect(int32_t heroEffectId);
const Rows<TableData::TableData_Furnitureeffecttype>& FindEffectTypeAll();
// By the effect kind, matched exactly; none when absent.
const TableData::TableData_Furnitureeffecttype* FindEffectType(const std::string& type);
const Rows<TableData::TableData_Furnitureleveltypelist>* FindLevelTypeMany_EffectType(
    const std::string& effectType);
const Rows<TableData::TableData_Furnitureleveltypelist>* FindLevelTypeMany_LevelupType(
    const std::string& levelUpType);
// The next level's row of a level-up type: its first row whose FurnitureEffect_Level is
// `currentLevel` + 1; none for an absent type or at the top level.
const TableData::TableData_Furnitureleveltypelist* FindLevelType(const std::string& levelUpType,
                                                                 int32_t currentLevel);
// The first row of the level-type table with that hero effect; none when absent.
const TableData::TableData_Furnitureleveltypelist* FindLevelType(int32_t heroEffectId);
}  // namespace Effect

namespace Furniture {
const Rows<TableData::TableData_Furnitureset>& FindSetAll();
const TableData::TableData_Furniture* Find(int32_t furnitureId);
const Rows<TableData::TableData_Furniture>& FindAll();
const Rows<TableData::TableData_Furnitureshop>& FindShopAll();
const Rows<TableData::TableData_Furnitureshoplist>* FindShopListMany(int32_t shopGroup);
const TableData::TableData_Furnitureshoplist* FindShop(int32_t index);
const TableData::TableData_Housingfloorpattern* FindPattern(const std::string& patternId);
namespace LevelUp {
const Rows<TableData::TableData_Furniturelevelup>& FindAll();
const TableData::TableData_Furniturelevelup* Find(int32_t furnitureLevel);
const TableData::TableData_Furnitureexp* FindExp(const std::string& furnitureGrade);
}  // namespace LevelUp
}  // namespace Furniture

namespace Dismiss {
const Rows<TableData::TableData_Housingdismiss>& FindAll();
}  // namespace Dismiss

}  // namespace Housing

}  // namespace TableManager
