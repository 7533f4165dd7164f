#pragma once
// The client's one owner of the player's guild: the guild record and its members, the guild
// search list, the unlocked bosses, the guild frames, the news flags, the guild war's calendar,
// positions, captains, most-used heroes, tactics and deck pool; and the guild's requests. Every
// request carries the login token and shows the loading indicator; its reply is applied only for
// result 0, other results go to the request's failure handler or the central error filter.
//
// The membership requests that would change who belongs to the guild, or its ranks, are refused
// during the guild war's battle phase with a toast, before anything is sent. The screens and the
// chat hub are reached through GuildUi and GuildChatHub (content/guild/GuildUi.h).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/guild/GuildFailureArgs.h"
#include "content/guild/GuildUi.h"
#include "content/guild/GuildWarInfomation.h"
#include "core/Singleton.h"
#include "engine/base/datetime.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "model/content/guild/GuildDefine.h"
#include "model/content/guild/GuildPositionStatus.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"
#include "model/define/ServerEnums.h"
#include "net/protocol/GuildRecords.h"
#include "net/protocol/GuildWarRecords.h"
#include "tables/rewards/Rewards.h"
#include "tables/rows/GuildTables.h"
#include "tables/rows/UnitTables.h"

class GuildManager : public Singleton::Data::SingletonData<GuildManager> {
 public:
  using SGuild = ZKShare::Define::SGuild;
  using SGuildMember = ZKShare::Define::SGuildMember;
  using MemberList = SharedList<Shared<SGuildMember>>;
  using Callback = std::function<void()>;

  // ---- Events ----
  // The player's guild membership changed: the new guild, or none.
  static inline engine::Signal<Shared<SGuild>> OnChangeGuild;
  // The day change refreshed the guild.
  static inline engine::Signal<> OnRefreshGuild;
  // A boss was unlocked, the day change refreshed the guild, or a sweep ended.
  static inline engine::Signal<> OnRefreshBoss;
  // A screen changed a guild red-dot flag.
  static inline engine::Signal<> OnRefreshReddot;

  static void SetUi(std::shared_ptr<GuildUi> ui);
  static void SetChatHub(std::shared_ptr<GuildChatHub> hub);
  // The installed guild screens; none before.
  static GuildUi* GetUi();

  // ---- State ----
  Shared<SGuild> m_playerGuild;
  MemberList m_playerGuildMemberList = MakeSharedList<Shared<SGuildMember>>();
  SharedList<Shared<ZKShare::Define::SGuildSummary>> m_searchGuildList =
      MakeSharedList<Shared<ZKShare::Define::SGuildSummary>>();
  SharedList<Shared<ZKShare::Define::SGuildBoss>> m_guildBossDataList =
      MakeSharedList<Shared<ZKShare::Define::SGuildBoss>>();
  SharedList<Shared<ZKShare::Define::SProfileDecorate>> m_guildFrameList =
      MakeSharedList<Shared<ZKShare::Define::SProfileDecorate>>();
  // The player's guild points of the day (the enter reply's todaypoint).
  int32_t m_dailyPoint = 0;
  // The reward id of the selected boss's row; 0 until the first boss battle begins.
  int32_t m_huntingRewardID = 0;
  Shared<ServerProtocol::ResGuildRanking> m_bossDamagePersonData;
  Shared<ServerProtocol::ResGuildGuildRanking> m_bossDamageGuildData;
  // The player's camp must be placed on the guild field (cleared by the field once placed).
  bool isNeedSetCamp = false;
  bool IsNewRequester = false;
  bool IsNewOffice = false;
  bool IsNewGuildWar = false;
  int32_t TrashCount = 0;
  // The index of the guild boss the player chose; -1 before a choice.
  int32_t SelectBoss = -1;
  // Seconds since the player joined; the previous master after a hand-over (0 when none).
  int32_t GuildStayTime = 0;
  int64_t GuildBeforeMaster = 0;
  std::map<ZKShare::Define::ArenaType, ZKShare::Define::GuildWarPosition> currentMyGuildWarPosition;
  GuildPositionStatus currentMyOrganizeStatus;
  std::vector<int32_t> currentAttackUsingHeroIds, currentDefenseUsingHeroIds;
  // The stat-bonus heroes of the guild's war formation: attacking positions and the others.
  SharedList<Shared<ZKShare::Define::SStatBonusHero>> currentAttackMostHeroList,
      currentDefenseMostHeroList;
  // The guild war's two captains; none while unset.
  Shared<ZKShare::Define::SGuildWarPlayer> currentAttackCaptainPlayer, currentDefenseCaptainPlayer;
  SharedList<Shared<ZKShare::Define::SLegionHero>> currentLegionHeroList;
  bool bNewAtkDeckReddot = false;
  bool bNewDefDeckReddot = false;
  GuildWarInfomation guildWarInfomation;
  SharedList<Shared<ZKShare::Define::SContribution>> guildWarContributionlist;
  int32_t guildWarContributionRewardIndex = 0;
  // The hero pool of the deck the captain panel hands to the formation editor.
  SharedList<Shared<ZKShare::Define::SGuildWarHero>> CurrentDeckHeroes =
      MakeSharedList<Shared<ZKShare::Define::SGuildWarHero>>();
  // The tactic ids the guild chose for its attack and its defence.
  int32_t CurrentAttackTactics = 0;
  int32_t CurrentDefenseTactics = 0;

  // Nothing to do when the object wakes.
  void AwakeInstance() {}

  // ---- Queries ----
  // The account names a guild or a guild record is held.
  bool IsHaveGuild() const;
  const Shared<SGuild>& GetPlayerGuild() const { return m_playerGuild; }
  const MemberList& GetMemberList() const { return m_playerGuildMemberList; }
  const SharedList<Shared<ZKShare::Define::SGuildSummary>>& GetSearchGuildList() const {
    return m_searchGuildList;
  }
  // Without a guild record: "", level 1, emblem 1.
  std::string GetGuildName() const { return m_playerGuild ? m_playerGuild->name : std::string(); }
  int32_t GetGuildLevel() const { return m_playerGuild ? m_playerGuild->level : 1; }
  int32_t GetGuildEmblemIndex() const { return m_playerGuild ? m_playerGuild->emblemid : 1; }
  // The experience of the level's step (GuildPointLvUp) and what is left of it (never below 0);
  // 0 without a guild record or level row.
  int32_t GetNextExp() const;
  int32_t GetLeftExp() const;
  // The guild's spendable points and its experience of the day; 0 without a guild record.
  int32_t GetConsumeGuildPoint() const { return m_playerGuild ? m_playerGuild->point : 0; }
  int32_t GetDailyEarnGuildPoint() const { return m_playerGuild ? m_playerGuild->todayexp : 0; }
  int32_t GetDayEarnGuildPoint() const { return m_dailyPoint; }
  // The points of the player's own member record this week; 0 without one.
  int32_t GetWeeklyEarnGuildPoint() const;
  // The member record of the player, or none.
  Shared<SGuildMember> FindMemberData(int64_t playerID) const;
  Shared<SGuildMember> GetLocalPlayerMemberData() const;
  // The player's own guild rank (NORMAL without a member record).
  GuildDefine::GUILD_POSITION GetLocalPlayerGuildPosition() const;
  // The member count has reached the level row's GuildMemberCount.
  bool IsMemberFull() const;
  // Daily tries per guild boss: the guild row's HuntingCount plus the VIP bonus.
  int32_t GetGuildBossTryMaxCount() const;
  // Whether the local player may manage a member of that guild and rank: NORMAL and ELDER need an
  // ELDER or MASTER, MASTER needs the MASTER; other ranks, another guild or no own member record
  // give false.
  bool IsControlMember(const std::string& guildName, int32_t position) const;
  // The lowest guild level (1 to GUILD_MAX_LEVEL) whose crest list holds the emblem; 0 for none.
  static int32_t FindNeedEmblemLevel(int32_t emblemIndex);
  // Members by higher position, then auth, then warauth, then the latest access.
  static bool SortGuildMember(const Shared<SGuildMember>& lhs, const Shared<SGuildMember>& rhs);

  // ---- Guild frames ----
  Shared<ZKShare::Define::SProfileDecorate> GetGuildFrame(int32_t id) const;
  const SharedList<Shared<ZKShare::Define::SProfileDecorate>>& GetUseGuildFrameList() const {
    return m_guildFrameList;
  }
  // The guild frame of that index may be used now (free, owned without expiry or unexpired).
  bool IsNotExpireGuildFrame(int32_t id) const;
  // The guild's frame; an expired one is replaced by frame 1 in the guild record. 1 without one.
  int32_t GetGuildFrameIndex();
  // "ui_localize_guild_border_expire" with the expiry's year, month, day, hour and minute (two
  // digits each); "" without an owned record.
  std::string GetGuildFrameExpireDate(int32_t id) const;
  // Frames of a reward: each "Guild" frame with a profile row is owned for FrameDate days more,
  // counted from its expiry or from now when that has passed.
  void UpdateGuildFrame(const SharedList<Shared<ZKShare::Define::SFrame>>& frameList);

  // ---- Guild war positions and calendar ----
  void SetGuildWarPosition(ZKShare::Define::ArenaType type,
                           ZKShare::Define::GuildWarPosition position);
  // None for a type never recorded.
  ZKShare::Define::GuildWarPosition GetCurrentMyGuildWarPosition(
      ZKShare::Define::ArenaType type) const;
  // The organisation status of that position, re-initialized when the cache holds another one.
  const GuildPositionStatus& GetCurrentOrganizeStatus(ZKShare::Define::ArenaType type);
  // Seasons of 14 days count from TimeManager::GuildWarDefaultTime at 00:00 server time; the last
  // 72 hours of each are the battle phase.
  int32_t GetGuildWarSeason() const;
  // The start of the season `offset` seasons after the current one.
  engine::DateTime GetSeasonStartTime(int32_t offset) const;
  engine::DateTime GetSeasonNextTime() const { return GetSeasonStartTime(1); }
  // The preparation time left; negative once the battle phase began.
  engine::TimeSpan GetGuildWarReadyTime() const;
  bool IsPossiableGuildWar() const;
  // The time until the next season starts.
  engine::TimeSpan GetGuildWarBattleTime() const;
  // The ten minutes before a server midnight while at least a whole day of the season is left.
  bool IsImpossibleGuildWarBattleTime() const;

  // ---- Guild war state the formation editor reads ----
  // The list of the attacking positions (AttackCaptain, Attacker) or of the others.
  SharedList<Shared<ZKShare::Define::SStatBonusHero>> GetCurrentMostHeroList(
      ZKShare::Define::GuildWarPosition position) const;
  // That member's hero in the position's list of GetCurrentMostHeroList, or none.
  Shared<ZKShare::Define::SStatBonusHero> GetCurrentMostHero(
      ZKShare::Define::GuildWarPosition position, int64_t playerID, int32_t heroID) const;
  // The attack captain for AttackCaptain and Attacker, the defence captain otherwise.
  Shared<ZKShare::Define::SGuildWarPlayer> GetGuildWarCaptain(
      ZKShare::Define::GuildWarPosition position) const;
  // The guild's war combat power becomes the saved defence line-up's.
  void SetGuildWarCP(int64_t cp) { guildWarInfomation.cp = cp; }
  // The hunting reward row of the selected boss's reward group for a total damage
  // (TableData::FindHuntingRewardStep); kept until the next call; none without rows. The group
  // is looked up again whenever the selected boss is not the one it was taken for.
  const TableData::TableData_Guildhuntingreward* GetGuildHuntingRewardData(int64_t damage);

  // ---- Guild boss ----
  using HuntingStep = Shared<const TableData::TableData_Guildhuntingreward>;
  const SharedList<Shared<ZKShare::Define::SGuildBoss>>& GetUnlockBossList() const {
    return m_guildBossDataList;
  }
  // The record of that boss index; none without one.
  Shared<ZKShare::Define::SGuildBoss> FindUnlockBoss(int32_t index) const;
  // The boss row of that index, and the unit row of the selected boss's BossID; none without.
  static Shared<const TableData::TableData_Guildboss> FindBossRow(int32_t index);
  const TableData::TableData_Unitbase* GetSelectBossTableData() const;
  // The step a damage works towards in a reward group: the first row whose StepUpDamage exceeds
  // it, or a row one step beyond the last (CreateDummyTable) once it reaches them all.
  static HuntingStep GetGuildHuntingRewardData(int32_t hutingRewardID, int64_t damage);
  // The step a damage has reached: the last row whose StepUpDamage it reaches, the first row
  // below the first threshold, or a row one step beyond the last once it reaches them all. The
  // form without a group reads the selected boss's group, as GetGuildHuntingRewardData does.
  HuntingStep GetGuildHuntingRewardDataByPrev(int64_t damage);
  static HuntingStep GetGuildHuntingRewardDataByPrev(int32_t hutingRewardID, int64_t damage);
  // A row one step past `prev` with its index, group and threshold and no rewards; none for none.
  static HuntingStep CreateDummyTable(const TableData::TableData_Guildhuntingreward* prev);
  // The equipment a damage's step may drop: the step row (the first threshold above the damage,
  // else the last row), one piece drawn uniformly from each chest with a rate, in chest order,
  // from the general random source. A chest whose list names no known piece gives none.
  static RewardList GetHuntingDropItem(int32_t bossIndex, int64_t damage);
  const Shared<ServerProtocol::ResGuildRanking>& GetBossDamagePersonRankData() const {
    return m_bossDamagePersonData;
  }
  const Shared<ServerProtocol::ResGuildGuildRanking>& GetBossDamageGuildRankData() const {
    return m_bossDamageGuildData;
  }

  // ---- Guild requests ----
  // Guild/Enter: the guild, members, points of the day, news flags, bosses, frames, stay time and
  // previous master are stored, the account's guild data updated, the members sorted; callback.
  void Send_GuildEnter(Callback callBack);
  // Guild/Office: the house's trash count; callback.
  void Send_HouseEnter(Callback callBack);
  // Guild/Create (refused in the battle phase): the creator becomes the only member, one boss
  // per always-open boss row gets full tries, then the guild is entered; the callback runs on
  // the enter reply, then OnChangeGuild.
  void Send_GuildCreate(int32_t guildMarkIndex, std::string guildName, std::string guildLang,
                        int32_t guildJoinRequire, int32_t minLevelRequire, std::string joinNotify,
                        Callback callBack);
  void Send_GuildSearch(std::string str, Callback callBack);
  // The flag: the player, without a guild, turned out to belong to one (the reply's guildid).
  void Send_GuildRecommend(std::function<void(bool)> callBack);
  void Send_GuildDetail(int32_t guildId, std::function<void(Shared<SGuild>, MemberList)> callback);
  // Guild/SendReq (refused in the battle phase): joined at once, the guild is entered and
  // OnChangeGuild raised before the callback; an application placed calls back at once.
  void Send_GuildRegisterRequest(int32_t guildId, Callback callBack);
  void Send_GuildRequesters(
      std::function<void(SharedList<Shared<ZKShare::Define::SPlayer>>)> callBack);
  void Send_AcceptGuildMember(int64_t playerId, Callback callBack);
  void Send_AllAcceptGuildMember(Callback callBack);
  void Send_DeclineGuildRequester(int64_t playerId, Callback callBack);
  void Send_AllDeclineGuildRequester(Callback callBack);
  void Send_GuildMasterInherit(int64_t playerId, Callback callBack);
  void Send_ElderPromotion(int64_t playerId, Callback callBack);
  void Send_ElderDemote(int64_t playerId, Callback callBack);
  void Send_CaptainPromotion(int64_t playerId, Callback callBack);
  void Send_CaptainDemote(int64_t playerId, Callback callBack);
  void Send_GuildKick(int64_t playerId, Callback callBack);
  // Leave and disband both send Guild/Leave; the callback runs before OnChangeGuild(none).
  void Send_GuildLeave(Callback callBack);
  void Send_GuildDestroy(Callback callBack);
  // The whole settings with the guild's current notice; needs a held guild record.
  void Send_UpdateInfo(int32_t guildMarkIndex, std::string guildLang, int32_t guildJoinRequire,
                       int32_t minLevelRequire, std::string joinNotify, Callback callBack);
  // One setting each, the others unset; nothing is sent (and nobody called) without a guild.
  void Send_UpdateEmblem(int32_t emblemIndex, int32_t frameIndex, Callback callBack);
  void Send_UpdateGuildLang(std::string lang, Callback callBack);
  void Send_UpdateGuildAcceptType(int32_t guildJoinRequire, Callback callBack);
  void Send_UpdateGuildMinReq(int32_t minLevelRequire, Callback callBack);
  void Send_UpdateJoinGuide(std::string guide, Callback callBack);
  void Send_ChangeGuildNotify(std::string notice, Callback callBack);
  void Send_ChangeGuildName(std::string str, Callback callBack);
  // The player's own camp is sent as player 0.
  void Send_SetCamp(int64_t playerId, int32_t x, int32_t y, Callback callBack);
  void Send_Clean(std::function<void(Shared<ZKShare::Define::SProperty>)> callBack);
  // No request: the callback at once.
  void Send_GuildMail(std::string name, std::string desc, Callback callBack);

  // Guild/Begin with the selected boss and the troop's hero-id text: the boss row's reward id is
  // kept, then the callback gets the reply.
  void Send_BossBegin(std::string heroids,
                      std::function<void(Shared<ServerProtocol::ResGuildBegin>)> callback);
  // Guild/Replay of a recorded guild-boss fight: the callback gets the reply (seed, play data, the
  // left side's heroes and bonus); a failed request reaches no callback.
  void Send_BossReplay(std::string replayId,
                       std::function<void(Shared<ServerProtocol::ResGuildReplay>)> callback);
  // Guild/BossOpen: the guild pays the row's RequireContribution and the boss's record starts
  // over with full tries, the reply's last damage and an expiry RemainTime hours from now; the
  // callback, then OnRefreshBoss.
  void Send_BossOpen(int32_t bossIndex, Callback callBack);
  // Guild/Finish: the wallet and the gain, the hired heroes' counts, then the selected boss's
  // record takes the tries left and the battle's total damage (truncated; the best damage and
  // player only when higher); `action` gets the gain. The damage itself is not sent.
  void Send_BossFinish(std::string statistics, std::string playData, int64_t lcp, std::string hpmps,
                       double guildBossTotalHitDamage,
                       std::function<void(Shared<ZKShare::Define::SProperty>)> action,
                       std::function<void(int32_t)> failed = nullptr);
  // Guild/MopUp: the wallet and the gain with the reward popup, then the boss's tries left and
  // its best damage raised to the last damage when lower (by the player); the last damage stays.
  void Send_SweepBoss(int32_t bossIndex, Callback callBack);
  void Send_BossHistory(
      int32_t bossIndex,
      std::function<void(SharedList<Shared<ZKShare::Define::SGuildBossHistory>>)> callBack);
  // Guild/Ranking and Guild/GuildRanking of a boss: the reply is kept, then handed on.
  void Send_BossGuildPersonDamageRanking(
      int32_t bossIndex, std::function<void(Shared<ServerProtocol::ResGuildRanking>)> callBack);
  void Send_BossGuildDamageRanking(
      int32_t bossIndex,
      std::function<void(Shared<ServerProtocol::ResGuildGuildRanking>)> callBack);
  // ---- Guild war requests ----
  using WarFail = std::function<void(int32_t code, std::string args)>;
  using LegionHero = Shared<ZKShare::Define::SLegionHero>;
  // The captains' portrait ids for the battle set-up (attack, defence), which installs it.
  static inline engine::Hook<void(int32_t attackID, int32_t defenseID)> SetWarCaptainPortraits{
      "GuildManager::SetWarCaptainPortraits"};
  // GuildWar/Enter: the war record is rebuilt from the reply (no tickets, no purchase limit).
  void Send_EnterGuildWar(Callback onSuccess);
  // GuildWar/Form: the decks' news flags, both legions' table ids, most-used heroes and captains;
  // a captain who is not the master takes the side's war authority (and the player's own when it
  // is the player); the captains' portraits reach the battle set-up.
  void Send_FormGuildWar(Callback onSuccess);
  void Send_MyFormGuildWar(std::function<void(int32_t atkHeroID, int32_t defHeroID)> onSuccess);
  // GuildWar/FormDetail: the members' copies of a hero become the legion list; each placed copy
  // replaces the hero's entries in its side's most-used list.
  void Send_FormDetailGuildWar(int32_t type, int32_t tableid,
                               std::function<void(SharedList<LegionHero>)> onSuccess);
  // GuildWar/SetForm without confirmation. A reply with no placed hero but a list of the side's
  // heroes opens the removal popup and calls nobody; one without either places the hero locally;
  // a defence hero replacing another tells the chat hub the owner's entry is gone. The callback
  // gets the hero already placed (none) and its owner.
  void Send_SetFormGuildWar(int32_t type, LegionHero hero, std::string unsetUniqueid,
                            std::function<void(Shared<ZKShare::Define::SHero>, int64_t)> onSuccess,
                            WarFail onFail);
  // GuildWar/SetForm confirmed: the hero replaces `unsetHero` (of `unsetPlayerId`).
  void Send_SetFormGuildWar(int32_t type, LegionHero hero, LegionHero unsetHero,
                            int64_t unsetPlayerId, Callback onSuccess, WarFail onFail);
  // GuildWar/UnsetForm: the owner's copies are free again and the hero leaves its side.
  void Send_UnsetFormGuildWar(int32_t type, LegionHero hero, Callback onSuccess, WarFail onFail);
  // GuildWar/Search (paid with `bIsBuy`): the wallet, items, tickets and purchase limit.
  void Send_SearchGuildWar(
      bool bIsBuy, std::function<void(SharedList<Shared<ZKShare::Define::SGuildWar>>)> onSuccess,
      WarFail onFail);
  void Send_ChoiceGuildWar(
      int32_t guildid, std::function<void(Shared<ServerProtocol::ResGuildWarChoice>)> onSuccess);
  void Send_HistoryGuildWar(
      std::function<void(SharedList<Shared<ZKShare::Define::SGuildWarHistory>>)> onSuccess);
  // GuildWar/SetCaptain: the old captains lose their war authority, the new ones take it (the
  // player's own authority follows even for the master).
  void Send_SetCaptain(int64_t playerid, ZKShare::Define::GuildWarAuth auth, Callback onSuccess);
  void Send_BuyTactic(int32_t tacticid, Callback onSuccess);
  void Send_GuildWarDeck(int32_t type, Callback onSuccess);
  // GuildWar/Ticket: the purchase limit shrinks by the tickets bought.
  void Send_GuildWarBuyTicket(int32_t count, Callback onSuccess);
  void Send_GuildWarMember(
      std::function<void(SharedList<Shared<ZKShare::Define::SGuildWarPlayer>>)> onSuccess);
  void Send_GuildWarContribution(
      std::function<void(SharedList<Shared<ZKShare::Define::SContribution>>, int32_t)> onSuccess);

  // ---- Guild war queries and line-up bookkeeping ----
  GuildWarInfomation GetGuildWarInfomation() const { return guildWarInfomation; }
  // The attack side's table ids for Attacker, the defence side's for every other position.
  const std::vector<int32_t>& GetCurrentUsingHeroIds(
      ZKShare::Define::GuildWarPosition position) const;
  bool IsCurrentUsingHero(ZKShare::Define::GuildWarPosition position, int32_t tableID) const;
  SharedList<int32_t> GetUseTacticsList() const { return guildWarInfomation.tactics; }
  // Owned, or the configured default tactic ("GB.TacDefaultID").
  bool IsUseTactics(int32_t index) const;
  void SetCurrentTactics(ZKShare::Define::GuildWarPosition position, int32_t index);
  void SetGuildWarFormReddot(bool enable) { guildWarInfomation.newForm = enable; }
  bool IsGuildWarFormReddot() const { return guildWarInfomation.newForm; }
  void SetGuildWarMyHeroReddot(bool enable) { guildWarInfomation.newMyHero = enable; }
  bool IsGuildWarMyHeroReddot() const { return guildWarInfomation.newMyHero; }
  void SetGuildWarAtkDeckReddot(bool enable) { bNewAtkDeckReddot = enable; }
  bool IsGuildWarAtkDeckReddot() const { return bNewAtkDeckReddot; }
  void SetGuildWarDefDeckReddot(bool enable) { bNewDefDeckReddot = enable; }
  bool IsGuildWarDefDeckReddot() const { return bNewDefDeckReddot; }
  const SharedList<Shared<ZKShare::Define::SContribution>>& GetCurrentContributionList() const {
    return guildWarContributionlist;
  }
  int32_t GetCurrentContributionRewardIndex() const { return guildWarContributionRewardIndex; }
  static constexpr int32_t GetLegionPlayerMaxCount() { return 20; }
  // The player's war roles: attack with auth 2, as the attack captain, as the master or with the
  // war authority ATTACK; defence with auth 1, as the defence captain or with authority DEFEND.
  bool IsLocalGuildWarAttackCaptain() const;
  bool IsLocalGuildWarDeffendCaptain() const;
  // A hero placed on a side (`status`, the deck type) in the local line-up: see the source.
  void SetFormSubMethod(int32_t status, const LegionHero& hero);

  // GuildWar/Deck of a deck type, for the developer test battle.
  void Send_GuildWarDeck_ForGuildWarTest(
      int32_t type, std::function<void(Shared<ServerProtocol::ResGuildWarDeck>)> callback);
  // GuildWar/UpdateDeck: saves a deck (`type` 0 attack, 1 defence) with its tactic and its
  // unique-ids text (ServerProtocol::MakeGuildWarDeckUniqueIds); the callback gets the reply's
  // defence heroes. A failed request reaches no callback.
  void Send_GuildWarUpdateDeck(
      int32_t type, int32_t tacticID, std::string uniqueIds,
      std::function<void(SharedList<Shared<ZKShare::Define::SLegionHero>>)> callback);
  // The chat hub learns that this member's guild war defence entry is gone.
  void Send_WarHeroId(int64_t playerId);
  // The chat hub learns the player's guild war combat power.
  void Send_GuildWarUpdateMyCp(int64_t cp);

  // ---- Other operations ----
  // The player was removed from the guild: no guild record, the account's guild data cleared,
  // the "Guild" chat channel dropped.
  void NoticeKickGuild();
  // The account's guild id, name and stored last level become the guild's (0, "" and 0 without).
  void UpdateAccountGuildData();
  // Subscribed to OnChangeGuild: the chat hub logs in again; without a guild the guild channel
  // is dropped, the management and main popups closed, and after the recommendation the search
  // popup opens with the guild-joining tutorial.
  void HandleOnChangeGuild(const Shared<SGuild>& sGuild);
  // Subscribed to the day change: with a guild and a guild popup showing, the guild is entered
  // again, then OnRefreshGuild and OnRefreshBoss.
  void HandleDailyChange();

 protected:
  // Subscribes the guild-change and day-change handlers, each once, and installs the reward
  // helpers' guild frames and the player status's guild war power report.
  bool InitInstance() override;
  // Unsubscribes the day change and drops every subscriber of the guild's events.
  void ReleaseInstance() override;

 private:
  // The battle-phase guards: true (and the toast shown) when the request must not be sent.
  bool BlockedDuringWar(const char* toastKey, const char* actionKey) const;
  bool JoinBlockedDuringWar(const char* toastKey) const;
  // The rank changes' shared reply: edits the target and toasts its nickname.
  void ChangeRank(int64_t playerId, int32_t position, Callback callBack, const char* toastKey);
  void ChangeAuth(int64_t playerId, int32_t auth, Callback callBack, const char* toastKey);
  void SendUpdateInfo(ServerProtocol::ReqGuildUpdateInfo request,
                      std::function<void(SGuild&)> apply, Callback callBack);
  void LeaveGuild(const char* actionKey, bool disband, Callback callBack);
  void SortMembers();
  void ShowSearchAfterRecommend(bool fired);

  Shared<const TableData::TableData_Guildhuntingreward> m_HuntingRewardStep;
  // The war authority of a captain's member record (unless the master) and the player's own.
  void GiveWarAuth(const Shared<ZKShare::Define::SGuildWarPlayer>& captain,
                   ZKShare::Define::GuildWarAuth auth, bool evenMaster);
  // The line-up after a hero left or joined side `status`: the side's most-used list takes the
  // hero, the other side's the strongest free legion copy.
  void MoveToSide(int32_t status, const LegionHero& hero);
  // The boss m_huntingRewardID was taken for; -1 before any.
  int32_t m_huntingRewardBoss = -1;
  // m_huntingRewardID for the selected boss, looked up again when the selection changed.
  int32_t SelectedHuntingRewardID();
};
