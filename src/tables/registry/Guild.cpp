/*
 * Indexes the guild tables, answers guild lookups from them, and fills a GuildPositionStatus from
 * the guild war rows of one position. Build::Guild fills the indexes defined here and must run
 * before the finders and before GuildPositionStatus::Initialize, which reads through
 * FindGuildWarOrganize. Settings travel as text and are converted to a number only on request.
 */
#include "tables/registry/Guild.h"

#include <algorithm>

#include "core/Utils.h"
#include "model/content/guild/GuildPositionStatus.h"
#include "tables/registry/Build.h"
#include "tables/registry/ConfigFields.h"
#include "tables/registry/GuildFields.h"
#include "tables/registry/Lookup.h"

namespace TableManager {

RowMap<int32_t, TableData::TableData_Guildlevel> mGuildLevel;
ListRef<TableData::TableData_Guildboss> mGuildBoss;
GroupMap<int32_t, TableData::TableData_Guildhuntingreward> mGuildHunting;
Map<std::string, std::string> mGuildWarConfig;
ListRef<TableData::TableData_Guildwarpoint> mGuildWarPoint;
GroupMap<ZKShare::Define::GuildWarPosition, TableData::TableData_Guildwarorganize>
    mGuildWarOrganize;
GroupMap<int32_t, TableData::TableData_Guildwarrank> mGuildWarRank;
RowMap<std::string, TableData::TableData_Guildwarrankreward> mGuildWarRankReward;
RowMap<int32_t, TableData::TableData_Guildwartactic> mGuildTactic;

namespace Build {

engine::Result<void> Guild(Group& group) {
  using namespace TableData;
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.GuildLevelTable), "GuildLevel", ZK_FIELD(mGuildLevel),
                         [](const TableData_Guildlevel& r) { return r.GuildLV; }));

  mGuildBoss = Index::ListOf(group.GuildBossTable);
  mGuildHunting = Index::GroupBy<int32_t>(
      Index::RowsOf(group.GuildHuntingRewardTable),
      [](const TableData_Guildhuntingreward& r) { return r.HuntingRewardID; });

  // The identity function keeps setting names exactly as the table writes them, so they must match
  // the spelling that enum_name gives in GetConfig, letter case included.
  ZK_BUILD(Index::NameValueMap(Index::RowsOf(group.GuildWarTable), "GuildWar",
                               ZK_FIELD(mGuildWarConfig),
                               [](const std::string& name) { return name; }));

  mGuildWarPoint = Index::ListOf(group.GuildWarPointTable);
  // Parsed before grouping: every Position that names no position joins the None group.
  mGuildWarOrganize = Index::GroupBy<ZKShare::Define::GuildWarPosition>(
      Index::RowsOf(group.GuildWarOrganizeTable), [](const TableData_Guildwarorganize& r) {
        // Parsing inside the key function lets rows with different unknown texts share one group,
        // so no repeated key can arise.
        return Utils::ParseEnum<ZKShare::Define::GuildWarPosition>(
            r.Position, ZKShare::Define::GuildWarPosition::None);
      });
  mGuildWarRank =
      Index::GroupBy<int32_t>(Index::RowsOf(group.GuildWarRankTable),
                              [](const TableData_Guildwarrank& r) { return r.RewardGroupKey; });

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.GuildWarRankRewardTable), "GuildWarRankReward",
                         ZK_FIELD(mGuildWarRankReward), [](const TableData_Guildwarrankreward& r) {
                           // The key is text, which is why FindGuildRankRewards takes a string and
                           // not a number.
                           return r.GuildArenaRankRewardGroup;
                         }));

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.GuildWarTacticTable), "GuildWarTactic",
                         ZK_FIELD(mGuildTactic),
                         [](const TableData_Guildwartactic& r) { return r.TacticID; }));
  return engine::ok();
}

}  // namespace Build

namespace Guild {

// Reads mGuild, which Build::Guild does not fill, so the result does not depend on that step. It
// is null while no row is held.
const TableData::TableData_Guild* GuildConfig() { return mGuild.get(); }

namespace GuildLevel {
const TableData::TableData_Guildlevel* Find(int32_t guildLevel) {
  return Index::RowOrNull(mGuildLevel, guildLevel);
}
}  // namespace GuildLevel

namespace GuildBoss {
const Rows<TableData::TableData_Guildboss>& FindAll() { return ListOrEmpty(mGuildBoss); }
}  // namespace GuildBoss

namespace GuildHuntingReward {
const Rows<TableData::TableData_Guildhuntingreward>* FindMany(int32_t huntingRewardId) {
  return mGuildHunting.find(huntingRewardId);
}
}  // namespace GuildHuntingReward

namespace GuildWar {

// Returns a copy of the text; nullopt means the table has no setting of that name, which differs
// from a setting with blank text.
std::optional<std::string> GetConfig(GuildWarConfigType type) {
  if (const std::string* value = mGuildWarConfig.find(engine::enum_name(type))) return *value;
  return std::nullopt;
}

// An absent setting is converted as if its text were empty, so the two cases look alike here; use
// GetConfig where the difference matters.
int32_t GetConfigInteger(GuildWarConfigType type) {
  return TableData::GuildWarSettingInt(GetConfig(type).value_or(std::string()));
}

const Rows<TableData::TableData_Guildwarorganize>* FindGuildWarOrganize(
    ZKShare::Define::GuildWarPosition position) {
  return mGuildWarOrganize.find(position);
}

// The season is matched against RewardGroupKey. With groups 0 and 3 in the table, season 3 gets
// group 3 and season 5 gets group 0; without a group 0, season 5 gets null.
const Rows<TableData::TableData_Guildwarrank>* FindGuildRanks(int32_t season) {
  if (const auto* ranks = mGuildWarRank.find(season)) return ranks;
  // A season without its own tiers uses the default group; without that there are none.
  return mGuildWarRank.find(0);
}

const TableData::TableData_Guildwarrankreward* FindGuildRankRewards(
    const std::string& rewardGroup) {
  return Index::RowOrNull(mGuildWarRankReward, rewardGroup);
}

}  // namespace GuildWar

namespace GuildTactic {
const TableData::TableData_Guildwartactic* Find(int32_t tacticId) {
  return Index::RowOrNull(mGuildTactic, tacticId);
}
// Scans the whole index on each call, so the order of the table does not matter: ids 2, 7 and 5
// give 7. This is the largest id and not a count, as ids may have gaps.
int32_t MaxId() {
  // Starting from 0 makes an empty table, or one with only negative ids, give 0.
  int32_t largest = 0;
  for (const auto& [id, row] : mGuildTactic) largest = std::max(largest, id);
  return largest;
}
}  // namespace GuildTactic

}  // namespace Guild

}  // namespace TableManager

// Loads the values of one position; the arena type has no influence on the result.
void GuildPositionStatus::Initialize(ZKShare::Define::ArenaType /*type*/,
                                     ZKShare::Define::GuildWarPosition position) {
  // Clears first, so fields without a row for the new position do not keep values from an earlier
  // call. Position is set afterwards so that the reset cannot overwrite it.
  Reset();
  Position = position;
  const auto* rows = TableManager::Guild::GuildWar::FindGuildWarOrganize(position);
  // A position without rows is no error: the object stays in its reset state with Position set.
  if (!rows) return;
  for (const auto& row : *rows) {
    // Each row sets one field, named by its Key, in the order the group holds them.
    if (row) SetField(row->Key, row->Valuse);
  }
}
