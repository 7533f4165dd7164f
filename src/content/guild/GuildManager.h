#pragma once
// The guild's state as battles read it: the guild's banner, the selected guild boss and its reward
// id, the guild-war stat-bonus hero lists, and the guild-boss begin and guild-war deck requests.
// The guild screens, the guild map and the other guild requests build on it.

#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "model/define/ServerEnums.h"
#include "net/protocol/GuildRecords.h"
#include "net/protocol/GuildWarRecords.h"
#include "tables/rows/GuildTables.h"

class GuildManager : public Singleton::Data::SingletonData<GuildManager> {
 public:
  // The player's guild; empty name without a guild.
  std::string m_sGuildName;
  int32_t m_nGuildLevel = 0;
  int32_t m_nEmblemIndex = 1;
  int32_t m_nFrameIndex = 1;
  // The guild boss chosen for the next battle and the reward id of its row.
  int32_t SelectBoss = 0;
  int32_t HuntingRewardID = 0;
  // The stat-bonus heroes of the guild's war formation: attacking positions and the others.
  SharedList<Shared<ZKShare::Define::SStatBonusHero>> m_lisMostHeroAttack, m_lisMostHeroDefense;
  // The guild record and the player's own member record of the last guild entry; none before.
  Shared<ZKShare::Define::SGuild> m_GuildInfo;
  Shared<ZKShare::Define::SGuildMember> m_MyMemberInfo;
  // The player's guild points of the day (the entry reply's todaypoint).
  int32_t m_dailyPoint = 0;

  // The hunting reward row of the selected boss's reward group for a total damage
  // (TableData::FindHuntingRewardStep); kept until the next call; none without rows.
  const TableData::TableData_Guildhuntingreward* GetGuildHuntingRewardData(int64_t damage);

  const std::string& GetGuildName() const { return m_sGuildName; }
  int32_t GetGuildLevel() const { return m_nGuildLevel; }
  int32_t GetGuildEmblemIndex() const { return m_nEmblemIndex; }
  int32_t GetGuildFrameIndex() const { return m_nFrameIndex; }
  // The account has a guild id or a guild record is loaded.
  bool IsHaveGuild() const;
  // The guild's spendable points and its experience of the day; 0 without a guild record.
  int32_t GetConsumeGuildPoint() const { return m_GuildInfo ? m_GuildInfo->point : 0; }
  int32_t GetDailyEarnGuildPoint() const { return m_GuildInfo ? m_GuildInfo->todayexp : 0; }
  // The points of the player's own member record; 0 without one.
  int32_t GetWeeklyEarnGuildPoint() const { return m_MyMemberInfo ? m_MyMemberInfo->point : 0; }
  // The experience still needed for the next level (the level row's GuildPointLvUp less the
  // guild's experience), never below 0; 0 without a guild record or level row.
  int32_t GetLeftExp() const;
  // The list of the attacking positions (AttackCaptain, Attacker) or of the others.
  SharedList<Shared<ZKShare::Define::SStatBonusHero>> GetCurrentMostHeroList(
      ZKShare::Define::GuildWarPosition position) const;

  // Guild/Begin with the selected boss and the troop's hero-id text: the boss row's reward id is
  // kept, then the callback gets the reply.
  void Send_BossBegin(std::string heroids,
                      std::function<void(Shared<ServerProtocol::ResGuildBegin>)> callback);
  // Guild/Replay of a recorded guild-boss fight: the callback gets the reply (seed, play data, the
  // left side's heroes and bonus); a failed request reaches no callback.
  void Send_BossReplay(std::string replayId,
                       std::function<void(Shared<ServerProtocol::ResGuildReplay>)> callback);
  // GuildWar/Deck of a deck type, for the developer test battle.
  void Send_GuildWarDeck_ForGuildWarTest(
      int32_t type, std::function<void(Shared<ServerProtocol::ResGuildWarDeck>)> callback);

 protected:
  Shared<const TableData::TableData_Guildhuntingreward> m_HuntingRewardStep;

  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
