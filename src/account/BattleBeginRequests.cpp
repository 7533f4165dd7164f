// The begin requests of the battle modes whose battle the game server opens, and what each reply
// changes of the player's state before the battle set-up gets it. The network client calls a
// handler only for a whole, decoded reply with result 0, so a failed or refused begin reaches no
// callback and changes nothing.

#include <string>
#include <utility>

#include "account/AccountEnvironment.h"
#include "account/AccountManager.h"
#include "account/AccountRequestHooks.h"
#include "account/DungeonManager.h"
#include "account/EventManager.h"
#include "account/GuildManager.h"
#include "account/MazeManager.h"
#include "account/PveRankingManager.h"
#include "account/StageManager.h"
#include "account/StagetowerManager.h"
#include "account/WorldBossManager.h"
#include "engine/base/strings.h"
#include "net/NetworkManager.h"
#include "tables/registry/Guild.h"
#include "tables/registry/MiniGame.h"
#include "tables/rows/GuildTables.h"

namespace {

namespace Proto = ServerProtocol;
namespace hooks = AccountRequestHooks;

NetworkManager& Net() { return *NetworkManager::Instance(); }
AccountManager& Account() { return *AccountManager::Instance(); }

// Callers may pass an empty callback: invoking an empty std::function throws
// std::bad_function_call, so the test here lets each reply handler finish without checking for
// itself.
template <class F, class... A>
void Run(const F& callback, A&&... args) {
  if (callback) callback(std::forward<A>(args)...);
}

// The reply's wallet and item stacks reach the account and the inventory.
template <class Res>
void ApplyAssets(const Res& res) {
  // A reply without a currency object leaves the wallet as it was; the items go to the hook
  // without such a test.
  if (res.currency) Account().UpdateSAsset(res.currency);
  hooks::Call(hooks::ImportItems, res.items);
}

}  // namespace

// Splits a stage key at its dashes: "3-12" stores chapter 3 and stage 12, and further parts are
// ignored.
void StageManager::SetLastJoin(const std::string& key) {
  const std::vector<std::string> parts = engine::split(key, '-');
  // A part that does not parse as a number is stored as 0, whereas a missing part keeps the old
  // value: the key "4" sets the chapter to 4 and leaves the last stage untouched.
  if (!parts.empty()) m_nLastJoinChapter = engine::parse_int32(parts[0]).value_or(0);
  if (parts.size() > 1) m_nLastJoinStage = engine::parse_int32(parts[1]).value_or(0);
}

// Both campaign begins: the account's progress of the difficulty and the last joined stage from
// the reply's stage key, then the callback.
template <class Res>
auto StageManager::OnCampaignBegin(StageDifficult difficulty, std::string Res::*key,
                                   std::function<void(Shared<Res>)> callback) {
  // The return type is deduced from this lambda, so the definition has to stand above both
  // senders. `key` is a pointer to member, which lets one body read `campaign` from one reply type
  // and `hcampaign` from the other. `this` is captured as a plain pointer, so the manager must
  // still exist when the reply arrives.
  return [this, difficulty, key, callback = std::move(callback)](Shared<Res> res) {
    // The account and the last joined stage are updated before the callback, so code running there
    // already reads the new progress. The reply is dereferenced first because a shared pointer
    // offers no ->* operator.
    Account().UpdateCampaign(static_cast<int32_t>(difficulty), (*res).*key);
    AccountEnvironment::Call(AccountEnvironment::LogStage, (*res).*key, true);
    SetLastJoin((*res).*key);
    Run(callback, res);
  };
}

void StageManager::Send_CampaignBegin(
    std::string heroids, std::function<void(Shared<Proto::ResCampaignBegin>)> callback) {
  // The compiler checks that the member belongs to the reply type, but not that the difficulty
  // fits it. Normal must stay paired with `campaign`, or the progress would be stored under the
  // wrong difficulty.
  Net().Send_BeginCampaign(true, Proto::ReqCampaignBegin(Account().UserToken(), std::move(heroids)),
                           OnCampaignBegin(StageDifficult::Normal, &Proto::ResCampaignBegin::campaign,
                                           std::move(callback)));
}

void StageManager::Send_HardCampaignBegin(
    std::string heroids, std::function<void(Shared<Proto::ResHardCampaignBegin>)> callback) {
  Net().Send_HardCampaignBegin(
      true, Proto::ReqHardCampaignBegin(Account().UserToken(), std::move(heroids)),
      OnCampaignBegin(StageDifficult::Hard, &Proto::ResHardCampaignBegin::hcampaign, std::move(callback)));
}

void StagetowerManager::Send_BeginStageTower(
    std::string heroids, std::function<void(Shared<Proto::ResTowerBegin>)> callback) {
  // Copied once so that the request and its reply use the same faction. If the player sends for
  // faction 2 and m_factionType becomes 3 before the answer, the floor is still recorded for 2.
  const int32_t faction = m_factionType;
  Net().Send_BeginTower(
      true, Proto::ReqTowerBegin(Account().UserToken(), std::move(heroids), faction),
      [faction, callback = std::move(callback)](Shared<Proto::ResTowerBegin> res) {
        ApplyAssets(*res);
        Account().UpdateTowerFloor(faction, res->towerfloor);
        // Only the general tower's start is an analytics event.
        if (faction == 0) AccountEnvironment::Call(AccountEnvironment::LogTowerFloor, res->towerfloor, true);
        Run(callback, res);
      });
}

void MazeManager::Send_BeginBattle(std::string heroids,
                                   std::function<void(Shared<Proto::ResMazeBegin>)> callback) {
  Net().Send_MazeBegin(true, Proto::ReqMazeBegin(Account().UserToken(), std::move(heroids)),
                       [this, callback = std::move(callback)](Shared<Proto::ResMazeBegin> res) {
                         ApplyAssets(*res);
                         // The hero lists of this battle replace the earlier ones before the
                         // callback runs, so a set-up that reads them from the manager does not
                         // meet the previous battle's heroes.
                         m_lisMyHeroes = res->myheroes;
                         m_lisVsHeroes = res->vsheroes;
                         Run(callback, res);
                       });
}

// Builds a separate bonus for dungeon battles: training level and relations come from the account,
// the buff from this manager. Other fields, such as `housinggroup`, keep their defaults, so a
// value needed in dungeons has to be copied here explicitly. Setting the buff on the new object
// leaves the account's own bonus unchanged.
ZKShare::Define::SStatBonus DungeonManager::GetStatBonus() const {
  const ZKShare::Define::SStatBonus& account = Account().StatBonus();
  ZKShare::Define::SStatBonus bonus;
  bonus.traininglv = account.traininglv;
  bonus.relations = account.relations;
  bonus.dungeonbuff = m_CurrentBuff;
  return bonus;
}

void DungeonManager::Send_BattleBegin(std::string heroids,
                                      std::function<void(Shared<Proto::ResDungeonBegin>)> callback) {
  Net().Send_DungeonBegin(true, Proto::ReqDungeonBegin(Account().UserToken(), std::move(heroids)),
                          [this, callback = std::move(callback)](Shared<Proto::ResDungeonBegin> res) {
                            // Same order as in the maze: assets, then both hero lists, then the
                            // callback, which can therefore rely on all of them.
                            ApplyAssets(*res);
                            m_lisMyHeroes = res->myheroes;
                            m_lisVsHeroes = res->vsheroes;
                            Run(callback, res);
                          });
}

SharedList<Shared<ZKShare::Define::SStatBonusHero>> GuildManager::GetCurrentMostHeroList(
    ZKShare::Define::GuildWarPosition position) const {
  using ZKShare::Define::GuildWarPosition;
  // Only the two attacking positions select the attack list; every other value, including one
  // added to the enum later, falls to the defense list.
  const bool attack =
      position == GuildWarPosition::AttackCaptain || position == GuildWarPosition::Attacker;
  return attack ? m_lisMostHeroAttack : m_lisMostHeroDefense;
}

void GuildManager::Send_BossBegin(std::string heroids,
                                  std::function<void(Shared<Proto::ResGuildBegin>)> callback) {
  // The selected boss is fixed at sending time, so the reward looked up in the reply belongs to
  // the boss that was requested, even if SelectBoss changes in between.
  const int32_t boss = SelectBoss;
  Net().Send_BeginGuild(
      true, Proto::ReqGuildBegin(Account().UserToken(), boss, std::move(heroids)),
      [this, boss, callback = std::move(callback)](Shared<Proto::ResGuildBegin> res) {
        // The scan skips null rows and stops at the first row with the boss's index. When none
        // matches, HuntingRewardID keeps its previous value. It runs before the callback, which
        // can thus read the reward id of this boss.
        for (const auto& row : TableManager::Guild::GuildBoss::FindAll()) {
          if (row && row->index == boss) {
            HuntingRewardID = row->HuntingRewardID;
            break;
          }
        }
        Run(callback, res);
      });
}

void GuildManager::Send_GuildWarDeck_ForGuildWarTest(
    int32_t type, std::function<void(Shared<Proto::ResGuildWarDeck>)> callback) {
  // The deck goes only to the callback; nothing is stored in the manager.
  Net().Send_GuildWarDeck(true, Proto::ReqGuildWarDeck(Account().UserToken(), type),
                          [callback = std::move(callback)](Shared<Proto::ResGuildWarDeck> res) {
                            Run(callback, res);
                          });
}

void EventManager::Send_BossBegin(std::string heroids,
                                  std::function<void(Shared<Proto::ResEventBegin>)> callback) {
  // The boss index is read while the request is built, so a later change does not affect it. The
  // handler captures no `this` and only forwards the reply.
  Net().Send_EventBossBegin(
      true, Proto::ReqEventBegin(Account().UserToken(), m_nCurrentBossIndex, std::move(heroids)),
      [callback = std::move(callback)](Shared<Proto::ResEventBegin> res) { Run(callback, res); });
}

// Looks the row up anew at each call, so it follows m_nCurrBossStepID as it changes. The result
// can be null and has to be tested, as GetBattleID does.
const TableData::TableData_Worldbossstep* WorldBossManager::GetWorldBossStepTableData() const {
  return TableManager::WorldBoss::Step::Find(m_nCurrBossStepID);
}

int32_t WorldBossManager::GetBattleID() const {
  const TableData::TableData_Worldbossstep* row = GetWorldBossStepTableData();
  // 0 tells the caller that the current step has no row.
  return row ? row->BattleID : 0;
}

void WorldBossManager::Send_BeginBattle(
    std::string heroids, std::function<void(Shared<Proto::ResWorldBossBegin>)> callback) {
  // The request is keyed by m_nOpenBossIndex, while GetBattleID works from m_nCurrBossStepID; code
  // that changes the current boss has to consider both fields.
  Net().Send_WorldBossBegin(
      true, Proto::ReqWorldBossBegin(Account().UserToken(), m_nOpenBossIndex, std::move(heroids)),
      [callback = std::move(callback)](Shared<Proto::ResWorldBossBegin> res) { Run(callback, res); });
}

void PveRankingManager::Send_Begin(std::string heroids,
                                   std::function<void(Shared<Proto::ResPveRankingBegin>)> callback) {
  // Difficulty and challenge are taken from the manager at sending time, so both must be set
  // before this call.
  Net().Send_PveRankingBegin(
      true,
      Proto::ReqPveRankingBegin(Account().UserToken(), m_nCurrentDifficulty, m_nCurrentChallenge,
                                std::move(heroids)),
      [callback = std::move(callback)](Shared<Proto::ResPveRankingBegin> res) { Run(callback, res); });
}
