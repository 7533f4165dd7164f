#pragma once
// The guild's state as battles read it: the guild's banner, the selected guild boss and its reward
// id, the guild-war stat-bonus hero lists, the members and the guild war's captains, tactics and
// deck pool, and the guild-boss begin and guild-war deck requests. The guild screens, the guild
// map and the other guild requests build on it.

#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/base/shared.h"
#include "model/content/guild/GuildDefine.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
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
  // The guild's members; none before the member list is loaded.
  SharedList<Shared<ZKShare::Define::SGuildMember>> m_lisGuildMember;
  // The guild war's two captains; none while unset.
  Shared<ZKShare::Define::SGuildWarPlayer> m_AttackCaptain, m_DefenseCaptain;
  // The tactic ids the guild chose for its attack and its defence.
  int32_t CurrentAttackTactics = 0;
  int32_t CurrentDefenseTactics = 0;
  // The hero pool of the deck the captain panel hands to the formation editor.
  SharedList<Shared<ZKShare::Define::SGuildWarHero>> CurrentDeckHeroes;
  // The player's guild-war combat power, set when the defence deck is saved.
  int64_t m_nGuildWarCP = 0;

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
  // That member's hero in the position's list of GetCurrentMostHeroList, or none.
  Shared<ZKShare::Define::SStatBonusHero> GetCurrentMostHero(
      ZKShare::Define::GuildWarPosition position, int64_t playerID, int32_t heroID) const;
  // The member record of the player, or none.
  Shared<ZKShare::Define::SGuildMember> FindMemberData(int64_t playerID) const;
  // The attack captain for AttackCaptain and Attacker, the defence captain otherwise.
  Shared<ZKShare::Define::SGuildWarPlayer> GetGuildWarCaptain(
      ZKShare::Define::GuildWarPosition position) const;
  // The player's own guild rank (NORMAL without a member record).
  GuildDefine::GUILD_POSITION GetLocalPlayerGuildPosition() const;
  void SetGuildWarCP(int64_t cp) { m_nGuildWarCP = cp; }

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
  // GuildWar/UpdateDeck: saves a deck (`type` 0 attack, 1 defence) with its tactic and its
  // unique-ids text (ServerProtocol::MakeGuildWarDeckUniqueIds); the callback gets the reply's
  // defence heroes. A failed request reaches no callback.
  void Send_GuildWarUpdateDeck(
      int32_t type, int32_t tacticID, std::string uniqueIds,
      std::function<void(SharedList<Shared<ZKShare::Define::SLegionHero>>)> callback);

 protected:
  Shared<const TableData::TableData_Guildhuntingreward> m_HuntingRewardStep;

  bool InitInstance() override { return true; }
  void ReleaseInstance() override {}
};
