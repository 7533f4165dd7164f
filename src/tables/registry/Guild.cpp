#include "tables/registry/Guild.h"

#include "core/Utils.h"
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
  auto levels = Index::RowsBy<int32_t>(Index::RowsOf(group.GuildLevelTable), "GuildLevel",
                                       "mGuildLevel",
                                       [](const TableData_Guildlevel& r) { return r.GuildLV; });
  if (!levels) return levels.error();
  mGuildLevel = std::move(levels).value();

  mGuildBoss = Index::ListOf(group.GuildBossTable);
  mGuildHunting = Index::GroupBy<int32_t>(
      Index::RowsOf(group.GuildHuntingRewardTable),
      [](const TableData_Guildhuntingreward& r) { return r.HuntingRewardID; });

  auto config = Index::NameValueMap(Index::RowsOf(group.GuildWarTable), "GuildWar",
                                    "mGuildWarConfig",
                                    [](const std::string& name) { return name; });
  if (!config) return config.error();
  mGuildWarConfig = std::move(config).value();

  mGuildWarPoint = Index::ListOf(group.GuildWarPointTable);
  // Parsed before grouping: every Position that names no position joins the None group.
  mGuildWarOrganize = Index::GroupBy<ZKShare::Define::GuildWarPosition>(
      Index::RowsOf(group.GuildWarOrganizeTable), [](const TableData_Guildwarorganize& r) {
        return Utils::ParseEnum<ZKShare::Define::GuildWarPosition>(
            r.Position, ZKShare::Define::GuildWarPosition::None);
      });
  mGuildWarRank = Index::GroupBy<int32_t>(
      Index::RowsOf(group.GuildWarRankTable),
      [](const TableData_Guildwarrank& r) { return r.RewardGroupKey; });

  auto rewards = Index::RowsBy<std::string>(
      Index::RowsOf(group.GuildWarRankRewardTable), "GuildWarRankReward", "mGuildWarRankReward",
      [](const TableData_Guildwarrankreward& r) { return r.GuildArenaRankRewardGroup; });
  if (!rewards) return rewards.error();
  mGuildWarRankReward = std::move(rewards).value();

  auto tactics = Index::RowsBy<int32_t>(Index::RowsOf(group.GuildWarTacticTable), "GuildWarTactic",
                                        "mGuildTactic",
                                        [](const TableData_Guildwartactic& r) { return r.TacticID; });
  if (!tactics) return tactics.error();
  mGuildTactic = std::move(tactics).value();
  return engine::ok();
}

}  // namespace Build

namespace Guild {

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

std::optional<std::string> GetConfig(GuildWarConfigType type) {
  if (const std::string* value = mGuildWarConfig.find(engine::enum_name(type))) return *value;
  return std::nullopt;
}

int32_t GetConfigInteger(GuildWarConfigType type) {
  return TableData::GuildWarSettingInt(GetConfig(type).value_or(std::string()));
}

const Rows<TableData::TableData_Guildwarorganize>* FindGuildWarOrganize(
    ZKShare::Define::GuildWarPosition position) {
  return mGuildWarOrganize.find(position);
}

const Rows<TableData::TableData_Guildwarrank>* FindGuildRanks(int32_t season) {
  if (const auto* ranks = mGuildWarRank.find(season)) return ranks;
  // A season without its own tiers uses the default group; without that there are none.
  return mGuildWarRank.find(0);
}

const TableData::TableData_Guildwarrankreward* FindGuildRankRewards(const std::string& rewardGroup) {
  return Index::RowOrNull(mGuildWarRankReward, rewardGroup);
}

}  // namespace GuildWar

namespace GuildTactic {
const TableData::TableData_Guildwartactic* Find(int32_t tacticId) {
  return Index::RowOrNull(mGuildTactic, tacticId);
}
}  // namespace GuildTactic

}  // namespace Guild

}  // namespace TableManager
