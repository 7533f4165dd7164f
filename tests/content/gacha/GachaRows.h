#pragma once
// A summon row of the tests: its kind, draw count and prices (the main price gold 100 and no
// alternative price unless given), its Index and its element kind.

#include <cstdint>

#include "support/TableGroups.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemGachaTables.h"

namespace gachatest {

struct GachaRow {
  int32_t category = 1;
  int32_t count = 1;
  const char* kind = "CURRENCY";
  const char* arg1 = "GOLD";
  const char* arg2 = "100";
  const char* subKind = "";
  const char* subArg1 = "";
  const char* subArg2 = "";
  int32_t index = 1;
  const char* faction = "Random";
};

inline TableData::TableData_Gacha MakeGachaRow(const GachaRow& r) {
  TableData::TableData_Gacha row;
  row.Index = r.index;
  row.Category = r.category;
  row.GachaCount = r.count;
  row.PriceType = r.kind;
  row.PriceArg1 = r.arg1;
  row.PriceArg2 = r.arg2;
  row.SubPricetype = r.subKind;
  row.SubPriceArg1 = r.subArg1;
  row.SubPriceArg2 = r.subArg2;
  row.FactionType = r.faction;
  return row;
}

// A hero unit row (enabled, of the element) and its chance row; the chance row is returned for
// its columns to be set.
inline Shared<TableData::TableData_Gachaunitpercent> AddRateHero(TableData::TableGroup& group,
                                                                 int32_t id, int32_t grade,
                                                                 int32_t faction) {
  auto unit = registrytest::AddRow(group.UnitBaseTable);
  unit->Index = static_cast<int32_t>(group.UnitBaseTable->List.size());
  unit->ID = id;
  unit->INITGrade = grade;
  unit->FactionID = faction;
  unit->Enable = true;
  unit->UnitType = "HERO";
  auto chance = registrytest::AddRow(group.GachaUnitPercentTable);
  chance->Index = id;
  return chance;
}

}  // namespace gachatest
