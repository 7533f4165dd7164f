// The item popups' outside texts: a choice box's Containments reads as ids that each write back
// to themselves, a typed amount reads as a number or 1, and a random box's RandomPercent gives
// exactly one chance per reward, whatever its parts.
#include <string>
#include <vector>

#include "content/items/ItemAmountRules.h"
#include "fuzz/FuzzTarget.h"
#include "tables/rows/ItemGachaTables.h"

ZK_FUZZ_TARGET(item_amounts) {
  const std::string text(fuzz::Text(data, size));
  const std::vector<int32_t> ids = ItemAmountRules::ChoiceEntries(text);
  std::string written = "[";
  for (size_t i = 0; i < ids.size(); ++i) {
    written += (i > 0 ? ",\"" : "\"") + std::to_string(ids[i]) + "\"";
  }
  written += "]";
  ZK_FUZZ_CHECK(ItemAmountRules::ChoiceEntries(written) == ids);
  (void)ItemAmountRules::TypedAmount(text);
  TableData::TableData_Item row;
  row.RandomPercent = text;
  for (int32_t rewards : {0, 1, 3, static_cast<int32_t>(size % 17)}) {
    ZK_FUZZ_CHECK(TableData::ItemRandomPercents(row, rewards).size() ==
                  static_cast<size_t>(rewards));
  }
  return 0;
}
