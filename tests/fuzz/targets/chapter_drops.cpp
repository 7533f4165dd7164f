// The chapters' drop texts (GetEnableEquip, GetEnableItem): any text reads as a list of numbers,
// and those numbers written as a bracketed list of quoted numbers read back unchanged.
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "tables/rows/StageTables.h"

ZK_FUZZ_TARGET(chapter_drops) {
  const std::vector<int32_t> ids = TableData::ChapterIdList(fuzz::Text(data, size));
  std::string list = "[";
  for (size_t i = 0; i < ids.size(); ++i) {
    list += (i ? ",\"" : "\"") + std::to_string(ids[i]) + "\"";
  }
  ZK_FUZZ_CHECK(TableData::ChapterIdList(list + "]") == ids);
  return 0;
}
