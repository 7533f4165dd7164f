#pragma once
// A summon row of the tests: its kind, draw count and prices (the main price gold 100 and no
// alternative price unless given), its Index and its element kind.

#include <cstdint>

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

}  // namespace gachatest
