#pragma once
// The housing indexes themselves, internal to the table registry: the build steps fill them
// and the finders of tables/registry/Housing.h read them; tests reach them here. Each is defined
// once, in tables/registry/Housing.cpp.

#include "tables/registry/Housing.h"
#include "tables/registry/Index.h"

namespace TableManager {

// Housing.csv: Value by Name in lower case (lookups ignore letter case).
extern Map<std::string, std::string> mHousing;
extern RowMap<int32_t, TableData::TableData_Housingfloor> mHousingFloor;
// The largest Floor of all rows (not the number of floors).
extern int32_t mHousingMaxFloor;
extern GroupMap<int32_t, TableData::TableData_Housinggacha> mHousingGacha;
// The largest GachaListGroup of all rows.
extern int32_t mHousingGachaMaxGroup;
extern RowMap<int32_t, TableData::TableData_Furniture> mFurnitureMap;
extern ListRef<TableData::TableData_Furniture> mFurniture;
// By Furniture_LevelUpType (Furniture_EffectType) as written.
extern GroupMap<std::string, TableData::TableData_Furnitureleveltypelist>
    mFurnitureleveltypelistMap;
extern GroupMap<std::string, TableData::TableData_Furnitureleveltypelist>
    mFurnitureleveltypelistMap2;
extern RowMap<std::string, TableData::TableData_Furnitureeffecttype> mFurnitureeffecttypeMap;
extern ListRef<TableData::TableData_Furnitureeffecttype> mFurnitureeffecttype;
extern ListRef<TableData::TableData_Furnitureshop> mFurnitureshop;
extern GroupMap<int32_t, TableData::TableData_Furnitureshoplist> mFurnitureshoplist;
extern RowMap<int32_t, TableData::TableData_Furnitureshoplist> mFurnitureshopMap;
extern RowMap<std::string, TableData::TableData_Housingfloorpattern> mFloorPattern;
extern ListRef<TableData::TableData_Housingdismiss> mHousingDismiss;
extern ListRef<TableData::TableData_Furnitureset> mFurnitureSet;
extern RowMap<int32_t, TableData::TableData_Furniturecontentseffect> mContentEffect;
extern RowMap<int32_t, TableData::TableData_Furnitureheroeffect> mFurnitureUnitStatEffect;
extern RowMap<int32_t, TableData::TableData_Furniturelevelup> mFurnitureLevelUp;
extern ListRef<TableData::TableData_Furniturelevelup> mFurnitureLevelUpList;
extern RowMap<std::string, TableData::TableData_Furnitureexp> mFurnitureExp;

}  // namespace TableManager
