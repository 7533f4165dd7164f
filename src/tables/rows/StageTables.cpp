/*
 * Derives an idle reward rate from a stage row and turns chapter id texts into number lists.
 */
#include "tables/rows/StageTables.h"

#include <string>

#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"
#include "tables/rows/CellText.h"

namespace TableData {

int32_t IdleRewardsPerMinute(const TableData_Stageidle& row) {
  if (row.BasicRewardCD <= 0) return 0;
  // Whole-number division gives 0 once BasicRewardCD exceeds 60.
  return 60 / row.BasicRewardCD;
}

std::vector<int32_t> ChapterIdList(std::string_view text) {
  std::string bare;
  bare.reserve(text.size());
  for (char c : text) {
    if (c != '[' && c != ']' && c != '"') bare.push_back(c);
  }
  return IntList(bare);
}

// The loaders of this group's tables.
ZK_TABLES_Stage(ZK_TABLE_DEFINE)

}  // namespace TableData
