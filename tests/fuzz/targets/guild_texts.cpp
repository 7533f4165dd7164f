// The guild's texts from outside: the failure texts of a refused join or general promotion and a
// guild level's crest list and a hunting step's equipment chest. Any text either gives nothing or
// numbers that rebuild it: the minutes and seconds of a wait, the days and hours of a wait with its
// minutes; a crest list gives the entries that parse, never more entries than it has; a chest with
// a rate gives at most one list, never empty and never longer than the text's entries, and a chest
// without a rate none.
#include <string>

#include "content/guild/GuildFailureArgs.h"
#include "fuzz/FuzzTarget.h"
#include "tables/rows/GuildTables.h"

ZK_FUZZ_TARGET(guild_texts) {
  const std::string text(fuzz::Text(data, size));
  if (const auto wait = GuildFailureArgs::ResignupWait(text)) {
    ZK_FUZZ_CHECK(wait->size() == 2);
    ZK_FUZZ_CHECK((*wait)[1] > -60 && (*wait)[1] < 60);
  }
  if (const auto wait = GuildFailureArgs::AuthWait(text)) {
    ZK_FUZZ_CHECK(wait->size() == 3);
    ZK_FUZZ_CHECK((*wait)[1] > -24 && (*wait)[1] < 24);
  }
  TableData::TableData_Guildlevel row;
  row.GuildCrestUnlock = text;
  const auto ids = TableData::GuildCrestUnlockIds(row);
  size_t entries = 1;
  for (char c : text) entries += c == ',';
  ZK_FUZZ_CHECK(ids.size() <= entries);
  TableData::TableData_Guildhuntingreward step;
  step.HuntingChestARate = 5;
  step.HuntingEquipA = text;
  step.HuntingEquipB = text;  // no rate: never drawn from
  const auto chests = TableData::HuntingEquipChests(step);
  ZK_FUZZ_CHECK(chests.size() <= 1);
  for (const auto& chest : chests) ZK_FUZZ_CHECK(!chest.empty() && chest.size() <= entries);
  return 0;
}
