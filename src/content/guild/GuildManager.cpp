// The guild's war stat-bonus lists, members and captains, the guild-boss begin request, the
// guild-war deck request of the developer test battle and the deck save.

#include "content/guild/GuildManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "account/AccountManager.h"
#include "content/ContentRequests.h"
#include "tables/registry/Guild.h"
#include "tables/rows/GuildTables.h"

namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

bool GuildManager::IsHaveGuild() const {
  return m_GuildInfo != nullptr || AccountManager::Instance()->GetUserData().guildid > 0;
}

int32_t GuildManager::GetLeftExp() const {
  if (!m_GuildInfo) return 0;
  const TableData::TableData_Guildlevel* row =
      TableManager::Guild::GuildLevel::Find(m_GuildInfo->level);
  if (!row) return 0;
  return std::max(0, row->GuildPointLvUp - m_GuildInfo->exp);
}

SharedList<Shared<ZKShare::Define::SStatBonusHero>> GuildManager::GetCurrentMostHeroList(
    ZKShare::Define::GuildWarPosition position) const {
  using ZKShare::Define::GuildWarPosition;
  const bool attack =
      position == GuildWarPosition::AttackCaptain || position == GuildWarPosition::Attacker;
  return attack ? m_lisMostHeroAttack : m_lisMostHeroDefense;
}

Shared<ZKShare::Define::SStatBonusHero> GuildManager::GetCurrentMostHero(
    ZKShare::Define::GuildWarPosition position, int64_t playerID, int32_t heroID) const {
  const auto list = GetCurrentMostHeroList(position);
  if (!list) return nullptr;
  for (const auto& hero : *list) {
    if (hero && hero->playerid == playerID && hero->heroid == heroID) return hero;
  }
  return nullptr;
}

Shared<ZKShare::Define::SGuildMember> GuildManager::FindMemberData(int64_t playerID) const {
  if (!m_lisGuildMember) return nullptr;
  for (const auto& member : *m_lisGuildMember) {
    if (member && member->playerid == playerID) return member;
  }
  return nullptr;
}

Shared<ZKShare::Define::SGuildWarPlayer> GuildManager::GetGuildWarCaptain(
    ZKShare::Define::GuildWarPosition position) const {
  using ZKShare::Define::GuildWarPosition;
  const bool attack =
      position == GuildWarPosition::AttackCaptain || position == GuildWarPosition::Attacker;
  return attack ? m_AttackCaptain : m_DefenseCaptain;
}

GuildDefine::GUILD_POSITION GuildManager::GetLocalPlayerGuildPosition() const {
  return m_MyMemberInfo ? static_cast<GuildDefine::GUILD_POSITION>(m_MyMemberInfo->position)
                        : GuildDefine::GUILD_POSITION::NORMAL;
}

void GuildManager::Send_BossBegin(std::string heroids,
                                  std::function<void(Shared<Proto::ResGuildBegin>)> callback) {
  const int32_t boss = SelectBoss;
  Net().Send_BeginGuild(
      true, Proto::ReqGuildBegin(Account().UserToken(), boss, std::move(heroids)),
      [this, boss, callback = std::move(callback)](Shared<Proto::ResGuildBegin> res) {
        for (const auto& row : TableManager::Guild::GuildBoss::FindAll()) {
          if (row && row->index == boss) {
            HuntingRewardID = row->HuntingRewardID;
            break;
          }
        }
        Call(callback, res);
      });
}

void GuildManager::Send_BossReplay(std::string replayId,
                                   std::function<void(Shared<Proto::ResGuildReplay>)> callback) {
  Net().Send_BossReplayGuild(
      true, Proto::ReqGuildReplay(Account().UserToken(), std::move(replayId)),
      [callback = std::move(callback)](Shared<Proto::ResGuildReplay> res) { Call(callback, res); });
}

void GuildManager::Send_GuildWarDeck_ForGuildWarTest(
    int32_t type, std::function<void(Shared<Proto::ResGuildWarDeck>)> callback) {
  Net().Send_GuildWarDeck(true, Proto::ReqGuildWarDeck(Account().UserToken(), type),
                          [callback = std::move(callback)](Shared<Proto::ResGuildWarDeck> res) {
                            Call(callback, res);
                          });
}

void GuildManager::Send_GuildWarUpdateDeck(
    int32_t type, int32_t tacticID, std::string uniqueIds,
    std::function<void(SharedList<Shared<ZKShare::Define::SLegionHero>>)> callback) {
  Net().Send_GuildWarUpdateDeck(
      true, Proto::ReqGuildWarUpdateDeck(Account().UserToken(), type, tacticID, std::move(uniqueIds)),
      [callback = std::move(callback)](Shared<Proto::ResGuildWarUpdateDeck> res) {
        auto heroes = res && res->defheroes
                          ? res->defheroes
                          : MakeSharedList<Shared<ZKShare::Define::SLegionHero>>();
        Call(callback, heroes);
      });
}

const TableData::TableData_Guildhuntingreward* GuildManager::GetGuildHuntingRewardData(
    int64_t damage) {
  const auto* group = TableManager::Guild::GuildHuntingReward::FindMany(HuntingRewardID);
  m_HuntingRewardStep =
      group != nullptr ? TableData::FindHuntingRewardStep(*group, damage) : nullptr;
  return m_HuntingRewardStep.get();
}
