/*
 * Builds the single-row fields and the name-to-value maps, and answers configuration lookups as
 * text, integer or integer list. SingleRows and Config fill the fields from the table group, and
 * the finders read only the two maps made from the configuration table. Build and lookup must
 * lower the names in the same way, or a key would not be found.
 */
#include "tables/registry/Config.h"

#include <optional>

#include "engine/base/strings.h"
#include "tables/registry/Build.h"
#include "tables/registry/ConfigFields.h"

namespace TableManager {

Shared<TableData::TableGroup> mTable;
Shared<const TableData::TableData_Basic> mBasic;
Shared<const TableData::TableData_Systembasic> mSystemBasic;
Shared<const TableData::TableData_Friend> mFriend;
Shared<const TableData::TableData_Arena> mArena;
Shared<const TableData::TableData_Herolvsync> mHeroLvSync;
Shared<const TableData::TableData_Guild> mGuild;
Map<std::string, std::string> mWorldArenaConfig;
Map<std::string, std::string> mConfig1;
Map<std::string, int32_t> mConfig2;

namespace Build {

engine::Result<void> SingleRows(Group& group) {
  // Each field is assigned as soon as it is built, so a failure leaves the earlier ones set.
  ZK_BUILD(Index::FirstRow(Index::RowsOf(group.BasicTable), "Basic", ZK_FIELD(mBasic)));
  ZK_BUILD(Index::FirstRow(Index::RowsOf(group.SystemBasicTable), "SystemBasic",
                           ZK_FIELD(mSystemBasic)));
  ZK_BUILD(Index::FirstRow(Index::RowsOf(group.FriendTable), "Friend", ZK_FIELD(mFriend)));
  ZK_BUILD(Index::FirstRow(Index::RowsOf(group.ArenaTable), "Arena", ZK_FIELD(mArena)));
  // The name is the key unchanged, so names that differ only in letter case are two entries here;
  // in mConfig1 they would be one repeated key.
  ZK_BUILD(Index::NameValueMap(Index::RowsOf(group.ArenaConfigTable), "ArenaConfig",
                               ZK_FIELD(mWorldArenaConfig),
                               [](const std::string& name) { return name; }));
  ZK_BUILD(
      Index::FirstRow(Index::RowsOf(group.HeroLvSyncTable), "HeroLvSync", ZK_FIELD(mHeroLvSync)));
  ZK_BUILD(Index::FirstRow(Index::RowsOf(group.GuildTable), "Guild", ZK_FIELD(mGuild)));
  return engine::ok();
}

engine::Result<void> Config(Group& group) {
  using Row = TableData::TableData_Config;
  const Rows<Row>& rows = Index::RowsOf(group.ConfigTable);
  ZK_BUILD(Index::NameValueMap(rows, "Config", ZK_FIELD(mConfig1), [](const std::string& name) {
    return engine::to_lower_ascii(name);
  }));
  // Only the values that are integers, each read once.
  Map<std::string, int32_t> numbers;
  for (const Shared<const Row>& row : rows) {
    if (!row) continue;
    // Parsing happens here, so FindInt only looks up. A Value of "12" enters both maps; "1,2" is
    // in mConfig1 alone.
    const std::optional<int32_t> value = engine::parse_int32(row->Value);
    if (!value) continue;
    if (auto added =
            Index::Add(numbers, engine::to_lower_ascii(row->Name), *value, "Config", "mConfig2");
        !added) {
      return added;
    }
  }
  // Moved in only after the last row, so a failure above leaves mConfig2 as it was.
  mConfig2 = std::move(numbers);
  return engine::ok();
}

}  // namespace Build

namespace Config {

std::optional<std::string> Find(std::string_view name) {
  if (const std::string* value = mConfig1.find(engine::to_lower_ascii(name))) return *value;
  return std::nullopt;
}

int32_t FindInt(std::string_view name) {
  // A stored -1 looks the same as an absent key; Find can tell the two apart.
  if (const int32_t* value = mConfig2.find(engine::to_lower_ascii(name))) return *value;
  return -1;
}

std::vector<int32_t> FindIntArray(std::string_view name) {
  std::vector<int32_t> out;
  // Starts from the text because a list is not one integer and so is not in mConfig2.
  std::optional<std::string> value = Find(name);
  if (!value) return out;
  // A view into value, which must outlive it.
  std::string_view text = *value;
  while (!text.empty() && text.front() == '"') text.remove_prefix(1);
  while (!text.empty() && text.back() == '"') text.remove_suffix(1);
  for (const std::string& part : engine::split(text, ',')) {
    // For example, 10,,x,30 gives 10, 0, 0, 30.
    out.push_back(engine::parse_int32(part).value_or(0));
  }
  return out;
}

}  // namespace Config

}  // namespace TableManager
