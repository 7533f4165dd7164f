/*
 * Picks values out of loaded configuration rows: a trigger's text key, a number, the row that
 * describes an event and the name to log for it. FindFBEventLog chooses the event row, and
 * FBEventLogKey then builds the name from a row and a value.
 */
#include "tables/rows/ClientConfigTables.h"

#include "engine/base/strings.h"
#include "tables/TableLoaderImpl.h"

namespace TableData {

namespace {

const TableText& AtLeastOr(const TableText& atLeastKey, const TableText& key, bool atLeast) {
  // A GTE cell holding only blanks falls back to the ordinary key.
  return atLeast && !engine::trim(atLeastKey).empty() ? atLeastKey : key;
}

}  // namespace

const TableText& TriggerTitleKey(const TableData_Triggerdata& row, bool atLeast) {
  return AtLeastOr(row.GTE_Title, row.Title, atLeast);
}

const TableText& TriggerDescKey(const TableData_Triggerdata& row, bool atLeast) {
  return AtLeastOr(row.GTE_Desc, row.Desc, atLeast);
}

std::optional<int32_t> ConfigIntValue(const TableData_Config& row) {
  return engine::parse_int32(row.Value);
}

const TableData_Fbeventlog* FindFBEventLog(
    const std::vector<Shared<const TableData_Fbeventlog>>& rows, std::string_view typeName,
    std::string_view typeValue) {
  for (const auto& row : rows) {
    if (!row || row->type != typeName) continue;
    if (row->typeValue.empty() || row->typeValue == typeValue) return row.get();
  }
  return nullptr;
}

std::string FBEventLogKey(const TableData_Fbeventlog& row, std::string_view typeValue) {
  std::string name;
  name.reserve(row.key.size() + typeValue.size());
  for (size_t i = 0; i < row.key.size();) {
    if (row.key.compare(i, 2, "<>") == 0) {
      name.append(typeValue);
      i += 2;
    } else {
      name.push_back(row.key[i]);
      ++i;
    }
  }
  // Runs after the insertion so that characters from typeValue change too: key "stage-<>" with
  // "1-2" gives "stage_1_2".
  for (char& c : name) {
    if (c == '-' || c == ' ') c = '_';
  }
  return name;
}

// The loaders of this group's tables.
ZK_TABLES_ClientConfig(ZK_TABLE_DEFINE)

}  // namespace TableData
