// The guild's texts from outside: the failure texts of a refused join or general promotion and a
// guild level's crest list. Any text either gives nothing or numbers that rebuild it: the minutes
// and seconds of a wait, the days and hours of a wait with its minutes; a crest list gives the
// entries that parse, never more entries than it has.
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
  return 0;
}
