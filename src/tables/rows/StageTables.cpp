#include "tables/rows/StageTables.h"

#include <string>

#include "engine/base/strings.h"

namespace TableData {

int32_t IdleRewardsPerMinute(const TableData_Stageidle& row) {
  if (row.BasicRewardCD <= 0) return 0;
  return 60 / row.BasicRewardCD;
}

std::vector<int32_t> ChapterIdList(std::string_view text) {
  std::string bare;
  bare.reserve(text.size());
  for (char c : text) {
    if (c != '[' && c != ']' && c != '"') bare.push_back(c);
  }
  std::vector<int32_t> ids;
  for (const std::string& part : engine::split(bare, ',')) {
    if (std::optional<int32_t> id = engine::parse_int32(part)) ids.push_back(*id);
  }
  return ids;
}

}  // namespace TableData
