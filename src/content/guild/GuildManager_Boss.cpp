// The guild boss: the unlocked bosses' records, the reward steps of a damage, the drop preview,
// and the boss requests (unlocking, finishing a battle, sweeping, records and rankings).

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/ContentRequests.h"
#include "content/guild/GuildManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/TimeManager.h"
#include "engine/base/log.h"
#include "engine/base/numeric.h"
#include "engine/base/random.h"
#include "engine/core/world.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Guild.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/GuildTables.h"

namespace Proto = ServerProtocol;
namespace D = ZKShare::Define;
using namespace ContentRequests;  // Net, Account, Call

namespace {

using HuntingRow = TableData::TableData_Guildhuntingreward;

// The general random source: the running world's, else one of its own (never a battle's).
engine::Random& BossDropRandom() {
  // Built on the first call and kept for the rest of the run, so draws made while no world is
  // running continue one sequence instead of starting over each time.
  static engine::Random fallback;
  engine::World* world = engine::World::current();
  return world != nullptr ? world->random() : fallback;
}

// An unknown id and a group without rows both come back as null, so a caller needs one null check
// and may then read the group's first or last entry.
const std::vector<Shared<const HuntingRow>>* BossRewardGroup(int32_t hutingRewardID) {
  const auto* group = TableManager::Guild::GuildHuntingReward::FindMany(hutingRewardID);
  return group != nullptr && !group->empty() ? group : nullptr;
}

}  // namespace

// ---- Queries ----

Shared<D::SGuildBoss> GuildManager::FindUnlockBoss(int32_t index) const {
  // Null when no list has been stored yet or no record has this index. The result is the list's
  // own record, so the finish and sweep handlers change the stored boss through it.
  if (!m_guildBossDataList) return nullptr;
  for (const auto& boss : *m_guildBossDataList) {
    if (boss && boss->index == index) return boss;
  }
  return nullptr;
}

// A linear search that compares the row's index column and skips empty entries. Callers have to
// handle null for an index without a row.
Shared<const TableData::TableData_Guildboss> GuildManager::FindBossRow(int32_t index) {
  for (const auto& row : TableManager::Guild::GuildBoss::FindAll()) {
    if (row && row->index == index) return row;
  }
  return nullptr;
}

// Two lookups: the selected boss's row gives BossID, which is the key into the unit table. Without
// a boss row the second lookup is not tried.
const TableData::TableData_Unitbase* GuildManager::GetSelectBossTableData() const {
  const auto row = FindBossRow(SelectBoss);
  return row ? TableManager::Unit::Base::Find(row->BossID) : nullptr;
}

// The id is cached together with the boss it was read for. 0 also means "not found yet", so a
// selected boss without a row is looked up again on each call.
int32_t GuildManager::SelectedHuntingRewardID() {
  // A reward group taken for another boss would give that boss's steps.
  if (m_huntingRewardID == 0 || m_huntingRewardBoss != SelectBoss) {
    const auto row = FindBossRow(SelectBoss);
    m_huntingRewardID = row ? row->HuntingRewardID : 0;
    m_huntingRewardBoss = SelectBoss;
  }
  return m_huntingRewardID;
}

// The step is stored in m_HuntingRewardStep because a bare pointer is returned: the member keeps
// the row alive, and the next call of this overload replaces it. Use the pointer before asking for
// another damage.
const TableData::TableData_Guildhuntingreward* GuildManager::GetGuildHuntingRewardData(
    int64_t damage) {
  m_HuntingRewardStep = GetGuildHuntingRewardData(SelectedHuntingRewardID(), damage);
  return m_HuntingRewardStep.get();
}

GuildManager::HuntingStep GuildManager::GetGuildHuntingRewardData(int32_t hutingRewardID,
                                                                  int64_t damage) {
  const auto* group = BossRewardGroup(hutingRewardID);
  return group != nullptr ? TableData::FindHuntingRewardStep(*group, damage) : nullptr;
}

GuildManager::HuntingStep GuildManager::GetGuildHuntingRewardDataByPrev(int64_t damage) {
  return GetGuildHuntingRewardDataByPrev(SelectedHuntingRewardID(), damage);
}

// Finds the step already reached rather than the one being worked towards, which relies on rows in
// ascending StepUpDamage. With steps at 100 and 200, damage 100 or 150 gives the row of 100, and
// damage 200 goes past the last row and gives a derived one.
GuildManager::HuntingStep GuildManager::GetGuildHuntingRewardDataByPrev(int32_t hutingRewardID,
                                                                        int64_t damage) {
  const auto* group = BossRewardGroup(hutingRewardID);
  if (group == nullptr) return nullptr;
  HuntingStep reached;
  for (const auto& row : *group) {
    if (!row) continue;
    // Below the first threshold nothing is reached yet, so the first row itself is returned:
    // damage 50 against steps 100 and 200 gives the row of 100.
    if (damage < row->StepUpDamage) return reached ? reached : row;
    reached = row;
  }
  return CreateDummyTable(reached.get());
}

// Derives a step from the last row of the group. Null in gives null out, which covers a group
// whose entries are all empty.
GuildManager::HuntingStep GuildManager::CreateDummyTable(const HuntingRow* prev) {
  return prev != nullptr ? TableData::HuntingStepBeyond(*prev) : nullptr;
}

// Takes the first row whose threshold lies above the damage, unlike the ByPrev lookup: with steps
// at 100 and 200, damage 150 previews the row of 200. Items are drawn anew on each call, so two
// previews of the same damage can differ.
RewardList GuildManager::GetHuntingDropItem(int32_t bossIndex, int64_t damage) {
  RewardList drops;
  const auto boss = FindBossRow(bossIndex);
  const auto* group = boss ? BossRewardGroup(boss->HuntingRewardID) : nullptr;
  if (group == nullptr) return drops;
  Shared<const HuntingRow> step;
  for (const auto& row : *group) {
    if (row && damage < row->StepUpDamage) {
      step = row;
      break;
    }
  }
  // Damage at or above the last threshold stays on the last row. That entry may itself be empty,
  // hence the second check.
  if (!step) step = group->back();
  if (!step) return drops;
  for (const std::vector<int32_t>& chest : TableData::HuntingEquipChests(*step)) {
    const int32_t pick = BossDropRandom().range(0, static_cast<int32_t>(chest.size()));
    const int32_t id = chest[static_cast<size_t>(pick)];
    const auto* equip = TableManager::Equip::Find(id);
    // The row must exist and also carry the id that was asked for. Otherwise this chest adds
    // nothing to the preview, while the other chests still give their item.
    if (equip == nullptr || equip->Index != id) {
      engine::log::warning("data fault: guild boss drop has no equipment row " +
                           std::to_string(id));
      continue;
    }
    drops.push_back(Helper_Reward::MakeEquip(id, 1));
  }
  return drops;
}

// ---- Requests ----

void GuildManager::Send_BossOpen(int32_t bossIndex, Callback callBack) {
  Net().Send_BossOpenGuild(
      true, Proto::ReqGuildBossOpen(Account().UserToken(), bossIndex),
      [this, bossIndex, callBack = std::move(callBack)](Shared<Proto::ResGuildBossOpen> res) {
        // The row supplies both the price and the open time. Without it a warning is logged, no
        // points are deducted and the boss is still recorded, with a RemainTime of 0 hours.
        const auto row = FindBossRow(bossIndex);
        if (!row)
          engine::log::warning("data fault: no guild boss row " + std::to_string(bossIndex));
        // The price is deducted from the local guild record here, as the handler takes no new
        // point total from the reply.
        if (m_playerGuild && row) m_playerGuild->point -= row->RequireContribution;
        if (!m_guildBossDataList) m_guildBossDataList = MakeSharedList<Shared<D::SGuildBoss>>();
        // Drops an earlier record of the same boss before the new one is added. FindUnlockBoss
        // returns the first match, so a leftover record would hide the new one.
        std::erase_if(*m_guildBossDataList,
                      [bossIndex](const auto& boss) { return boss && boss->index == bossIndex; });
        auto boss = std::make_shared<D::SGuildBoss>();
        boss->index = bossIndex;
        boss->count = GetGuildBossTryMaxCount();
        boss->lastdamage = res->lastdamage;
        // The expiry counts from the server's time, not the device's: a RemainTime of 24 ends 24
        // hours after the moment this reply is handled.
        boss->expire = TimeManager::Instance()->GetServerNow() +
                       engine::TimeSpan::from_hours(row ? row->RemainTime : 0);
        m_guildBossDataList->push_back(std::move(boss));
        // The caller's callback runs before the refresh event, and both already see the new record
        // in the list.
        Call(callBack);
        OnRefreshBoss.raise();
      });
}

void GuildManager::Send_BossFinish(std::string statistics, std::string playData, int64_t lcp,
                                   std::string hpmps, double guildBossTotalHitDamage,
                                   std::function<void(Shared<D::SProperty>)> action,
                                   std::function<void(int32_t)> failed) {
  // Accepts whatever follows the code in a failure and drops it, since the caller's handler takes
  // the code alone. Without a handler the failure ends here.
  auto onFail = [failed = std::move(failed)](int32_t code, const auto&...) {
    if (failed) failed(code);
  };
  // Truncated once, so that the last and the top damage are stored and compared as whole numbers.
  // The total is not an argument of the request; it serves the local record when the reply
  // arrives.
  const int64_t damage = engine::trunc_to_int64(guildBossTotalHitDamage);
  Net().Send_FinishGuild(
      true,
      Proto::ReqGuildFinish(Account().UserToken(), lcp, std::move(statistics), std::move(playData),
                            std::move(hpmps)),
      [this, damage, action = std::move(action)](Shared<Proto::ResGuildFinish> res) {
        Helper_Reward::UpdateReward(res->currency, res->gain);
        MercenaryManager::Instance()->SetSModeCount(res->usemercenary);
        if (const auto boss = FindUnlockBoss(SelectBoss)) {
          boss->count = res->huntingcount;
          boss->lastdamage = damage;
          // Only a strictly higher damage takes the record: with a top of 500, another 500 keeps
          // the earlier holder and 501 replaces it.
          if (boss->topdamage < damage) {
            boss->topdamage = damage;
            boss->topplayerid = Account().PlayerID();
          }
        }
        Call(action, res->gain);
      },
      onFail);
}

void GuildManager::Send_SweepBoss(int32_t bossIndex, Callback callBack) {
  Net().Send_MopUpGuild(
      true, Proto::ReqGuildMopUp(Account().UserToken(), bossIndex),
      [this, bossIndex, callBack = std::move(callBack)](Shared<Proto::ResGuildMopUp> res) {
        Helper_Reward::UpdateReward(res->currency, res->gain);
        Helper_Reward::ShowReward(res->gain, nullptr);
        if (const auto boss = FindUnlockBoss(bossIndex)) {
          boss->count = res->huntingcount;
          // A sweep brings no new damage, so the stored last damage is measured against the top: a
          // last of 900 over a top of 800 raises the top to 900 and names this player as its
          // holder.
          if (boss->topdamage < boss->lastdamage) {
            boss->topdamage = boss->lastdamage;
            boss->topplayerid = Account().PlayerID();
          }
        }
        Call(callBack);
      });
}

void GuildManager::Send_BossHistory(
    int32_t bossIndex, std::function<void(SharedList<Shared<D::SGuildBossHistory>>)> callBack) {
  Net().Send_BossHistory(true, Proto::ReqGuildBossHistory(Account().UserToken(), bossIndex),
                         [callBack = std::move(callBack)](Shared<Proto::ResGuildBossHistory> res) {
                           // A reply without histories is passed on as an empty list, so the
                           // callback can loop over it without a null check.
                           Call(callBack, res->histories
                                              ? res->histories
                                              : MakeSharedList<Shared<D::SGuildBossHistory>>());
                         });
}

void GuildManager::Send_BossGuildPersonDamageRanking(
    int32_t bossIndex, std::function<void(Shared<Proto::ResGuildRanking>)> callBack) {
  Net().Send_BossRanking(
      true, Proto::ReqGuildRanking(Account().UserToken(), bossIndex),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGuildRanking> res) {
        // One reply is kept for all bosses, so the member holds the ranking that arrived last,
        // whichever boss it was asked for.
        m_bossDamagePersonData = res;
        Call(callBack, res);
      });
}

void GuildManager::Send_BossGuildDamageRanking(
    int32_t bossIndex, std::function<void(Shared<Proto::ResGuildGuildRanking>)> callBack) {
  Net().Send_BossGuildRanking(
      true, Proto::ReqGuildGuildRanking(Account().UserToken(), bossIndex),
      [this, callBack = std::move(callBack)](Shared<Proto::ResGuildGuildRanking> res) {
        // Kept apart from the personal ranking, so loading one does not replace the other. It is
        // stored before the callback, which may therefore read the member too.
        m_bossDamageGuildData = res;
        Call(callBack, res);
      });
}
