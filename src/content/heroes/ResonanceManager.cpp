/*
 * Keeps resonating heroes at the shared level in two places that have to agree: the roster record
 * other code reads, and a slot record that also remembers the hero's own level. Requests change
 * state only in their reply handlers, which store the server's values, patch both records,
 * recompute slot powers and then run the callback. In normal mode the shared level is derived from
 * the top five through SetResonanceMost; in unlimited mode it comes from the server and rises with
 * level-ups. SyncedLevel applies the level rule for both kinds of record, and dicTotalPower caches
 * power per slot, so it has to be refreshed after record levels, equipment or crystals change.
 */
#include "content/heroes/ResonanceManager.h"

#include <algorithm>
#include <set>
#include <utility>

#include "account/Helper_UserStatus.h"
#include "account/StatusEnvironment.h"
#include "content/ContentRequests.h"
#include "content/heroes/HeroManager.h"
#include "core/TimeManager.h"
#include "engine/base/numeric.h"
#include "net/protocol/ResonanceRecords.h"
#include "tables/registry/Common.h"
#include "tables/registry/Unit.h"
#include "tables/rewards/Helper_Reward.h"
#include "tables/rows/ResonanceVipTables.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call, ApplyAssets

namespace {

// The starting grade whose heroes pass the unit's level cap in unlimited mode.
constexpr int32_t kUncappedInitGrade = 4;
// The grade whose cap the top five must reach before the unlimited mode opens.
constexpr int32_t kUnlimitGrade = 10;
// The heroes the shared level needs; with fewer the top five give level 1.
constexpr size_t kMostHeroCount = 5;

HeroManager& Heroes() { return *HeroManager::Instance(); }

// A type without a unit row gives 0, which is below kUncappedInitGrade, so an unknown type is
// never treated as uncapped.
int32_t InitGradeOf(int32_t tableid) {
  const auto* unit = TableManager::Unit::Base::Find(tableid);
  return unit ? unit->INITGrade : 0;
}

int64_t HeroPower(const Shared<D::SHero>& hero, const D::SStatBonus& bonus, int32_t offset) {
  return StatusEnvironment::Value(StatusEnvironment::TotalPowerHero, int64_t{0}, hero, bonus,
                                  offset);
}

}  // namespace

ResonanceManager::ResonanceManager() {
  // Without the row the members keep their header defaults. The slot increase is not read from the
  // row and stays at its default in either case.
  const auto* row = TableManager::HeroLvSync();
  if (!row) return;
  CrystalMaxCount = row->LevelUpStepCount;
  CrystalHeroLevelCount = row->AddMaxLevel;
  HeroMaxLevel = TableManager::Unit::GradeLevel::Find(row->AddMaxLevelGrade)->MaxLV;
  CrystalMaxLevel = row->MaxLevel;
}

// Clears the player's state only. The configuration values stay, because the constructor is the
// only place here that reads them.
void ResonanceManager::ReleaseInstance() {
  liResonanceHero.clear();
  liResonanceSlot.clear();
  liResonanceMostHero = nullptr;
  liResonanceCacheHero.clear();
  dicTotalPower.clear();
  nResonanceSlot = 0;
  nResonanceLevel = 0;
  nResonanceCrystalCount = 0;
  IsUnlimited = false;
}

// ---- Requests ----

void ResonanceManager::Send_Enter(std::function<void()> callback) {
  if (Heroes().HeroCount() < static_cast<int32_t>(kMostHeroCount)) {
    if (AccountUi* ui = AccountManager::Ui()) {
      ui->ShowToastMessage("ui_localize_LvSync_Not_Used", 1.0f, {});
    }
    // The refusal happens before anything is sent, and the callback is not run.
    return;
  }
  Net().Send_EnterResonance(
      true, Proto::ReqResonanceEnter(Account().UserToken()),
      [this, callback = std::move(callback)](Shared<Proto::ResResonanceEnter> res) {
        liResonanceHero = res->herolist ? *res->herolist : ResonanceHeroes{};
        liResonanceSlot = res->cleanings ? *res->cleanings : Slots{};
        // A reply level of 0 or less leaves the current level alone. IsUnlimited is not set from
        // this reply, so the mode has to be known before the heroes are levelled here.
        if (res->level > 0) SetResonanceLevel(res->level, true);
        StoreSlotPowers();
        nResonanceSlot = res->resonanceslot;
        // Ids the roster does not hold are skipped.
        liResonanceMostHero = MakeSharedList<Shared<D::SHero>>();
        if (res->top5ids) {
          for (const int32_t id : *res->top5ids) {
            if (Shared<D::SHero> hero = Heroes().FindHerobyHeroID(id)) {
              liResonanceMostHero->push_back(std::move(hero));
            }
          }
        }
        // In normal mode this replaces the reply's level with the one derived from the top five
        // just stored. In unlimited mode it returns at once and the reply's level stands.
        SetResonanceMost();
        Call(callback);
      });
}

void ResonanceManager::Send_Open(std::function<void()> callback, int32_t nCurrencyType) {
  Net().Send_OpenResonance(
      true, Proto::ReqResonanceOpen(Account().UserToken(), nCurrencyType),
      [this, callback = std::move(callback)](Shared<Proto::ResResonanceOpen> res) {
        // The reply carries the new total of open slots, so it is assigned and not added.
        nResonanceSlot = res->resonanceslot;
        ApplyAssets(*res);
        Call(callback);
      });
}

void ResonanceManager::Send_Clean(std::function<void()> callback, int32_t nSlotIndex) {
  Net().Send_CleanResonance(
      true, Proto::ReqResonanceClean(Account().UserToken(), nSlotIndex),
      [this, nSlotIndex, callback = std::move(callback)](Shared<Proto::ResResonanceClean> res) {
        ApplyAssets(*res);
        std::erase_if(liResonanceSlot, [nSlotIndex](const Shared<D::SResonanceSlot>& s) {
          return s && s->slot == nSlotIndex;
        });
        Call(callback);
      });
}

void ResonanceManager::Send_Push(std::function<void(Shared<D::SHero>)> callback, int32_t nSlotid,
                                 int32_t nHeroid) {
  Net().Send_PushResonance(
      true, Proto::ReqResonancePush(Account().UserToken(), nSlotid, nHeroid),
      [this, nSlotid, nHeroid, callback = std::move(callback)](Shared<Proto::ResResonancePush>) {
        // A hero that left the roster meanwhile has no record to sync.
        const Shared<D::SHero> stored = Heroes().FindHerobyHeroID(nHeroid);
        if (!stored) return;
        // The changes go to a clone, so the stored record keeps the hero's own level until
        // OverWriteGradebyHero puts the clone in its place.
        const Shared<D::SHero> copy = stored->Clone();
        // Read before the level is overwritten, since Send_Pop restores the hero from it. With own
        // level 40, shared level 120 and a cap of 160, the roster and slot record show 120 while
        // reallevel keeps 40.
        const int32_t ownLevel = copy->level;
        copy->levelsync = IsUnlimited ? 2 : 1;
        copy->level = SyncedLevel(*copy, IsUnlimited);
        // Built after the clone has its synced level, because the record takes its level from the
        // clone and the slot power is computed from the record.
        liResonanceHero.push_back(ConvertSHeroResonance(nSlotid, ownLevel, *copy));
        Heroes().OverWriteGradebyHero(copy, false);
        RefreshTotalPower();
        Call(callback, copy);
        Helper_UserStatus::SendGuildWarUpdateMyCP(nHeroid);
      });
}

void ResonanceManager::Send_Pop(std::function<void()> callback, int32_t nHeroid) {
  Net().Send_PopResonance(
      true, Proto::ReqResonancePop(Account().UserToken(), nHeroid),
      [this, nHeroid, callback = std::move(callback)](Shared<Proto::ResResonancePop> res) {
        const int32_t slot = res->syncid;
        const auto found = std::find_if(liResonanceHero.begin(), liResonanceHero.end(),
                                        [slot](const auto& r) { return r && r->slot == slot; });
        // A slot without a record restores no hero; its cool-down still starts.
        if (found != liResonanceHero.end()) {
          // This shared pointer keeps the record alive after the erase below removes it from the
          // list.
          const Shared<D::SResonanceHero> record = *found;
          if (record->heroid > 0) {
            Heroes().OverWriteGradebyHero(ConvertResonanceSHero(true, *record), false);
          }
          // Matches by hero id and not by slot, so a second record of the same hero would go too.
          std::erase_if(liResonanceHero,
                        [id = record->heroid](const auto& r) { return r && r->heroid == id; });
        }
        auto cooling = std::make_shared<D::SResonanceSlot>();
        cooling->slot = slot;
        const auto* row = TableManager::HeroLvSync();
        // The slot opens again SlotCleanTime hours after the current server time, or immediately
        // when there is no configuration row.
        cooling->open =
            TimeManager::Instance()->GetServerNow().add_hours(row ? row->SlotCleanTime : 0);
        liResonanceSlot.push_back(std::move(cooling));
        // StoreSlotPowers only writes entries for existing records and never removes one, so
        // without this erase the hero that left would still count in GetTotalPower().
        dicTotalPower.erase(slot);
        RefreshTotalPower();
        Call(callback);
        Helper_UserStatus::SendGuildWarUpdateMyCP(nHeroid);
      });
}

void ResonanceManager::Send_Unlock(std::function<void()> callback) {
  Net().Send_UnlockResonance(
      true, Proto::ReqResonanceUnlock(Account().UserToken()),
      [this, callback = std::move(callback)](Shared<Proto::ResResonanceUnlock> res) {
        nResonanceSlot = engine::wrap_add(nResonanceSlot, CrystalHeroIncreaseSlotCount);
        liResonanceHero = res->herolist ? *res->herolist : ResonanceHeroes{};
        liResonanceSlot = res->cleanings ? *res->cleanings : Slots{};
        IsUnlimited = true;
        // The record list was replaced as a whole, so entries of slots missing from the new list
        // have to go before the powers are stored again.
        dicTotalPower.clear();
        StoreSlotPowers();
        for (const auto& record : liResonanceHero) {
          if (!record) continue;
          if (const Shared<D::SHero> hero = Heroes().FindHerobyHeroID(record->heroid)) {
            // Changes the roster's own record in place. The value 2 marks a hero synced in
            // unlimited mode, 1 one synced in normal mode; levels are not touched here.
            hero->levelsync = 2;
          }
        }
        Call(callback);
      });
}

void ResonanceManager::Send_Reinforce(std::function<void()> callback) {
  Net().Send_ReinforceResonance(
      true, Proto::ReqResonanceReinforce(Account().UserToken(), 1),
      [this, callback = std::move(callback)](Shared<Proto::ResResonanceReinforce> res) {
        ApplyAssets(*res);
        // The crystals raise the stats of heroes: the account's bonus power moves around the
        // change.
        Helper_UserStatus::RemoveBonusStat();
        nResonanceCrystalCount = res->count;
        Account().UpdateResonanceCount(nResonanceCrystalCount);
        Helper_UserStatus::AddBonusStat();
        // PowerOf takes its bonus from the account, so the slot powers are recomputed only after
        // the account has the new crystal count.
        RefreshTotalPower();
        Call(callback);
        Helper_UserStatus::SendGuildWarUpdateMyCP();
      });
}

void ResonanceManager::Send_LevelUp(std::function<void()> callback) {
  Net().Send_LevelUpResonance(
      true, Proto::ReqResonanceLevelUp(Account().UserToken()),
      [this, callback = std::move(callback)](Shared<Proto::ResResonanceLevelUp> res) {
        ApplyAssets(*res);
        Helper_UserStatus::RemoveBonusStat();
        nResonanceLevel = res->level;
        nResonanceCrystalCount = 0;
        Account().UpdateResonanceCount(0);
        for (const auto& hero : liResonanceCacheHero) {
          if (!hero) continue;
          // The cached total is adjusted once before and once after the level changes, so the old
          // level's power is exchanged for the new one's. Changing the level first would take out
          // the wrong amount.
          Helper_UserStatus::SetTotalPower(false, *hero, true);
          hero->level = SyncedLevel(*hero, true);
          Helper_UserStatus::SetTotalPower(true, *hero, true);
        }
        Helper_UserStatus::AddBonusStat();
        Helper_UserStatus::SendHighTotalCP();
        // Has to run before RefreshTotalPower, which computes power from the levels in the slot
        // records.
        RefreshResonanceHero();
        RefreshTotalPower();
        Call(callback);
        Helper_UserStatus::SendGuildWarUpdateMyCP();
      });
}

// ---- Queries ----

Shared<D::SResonanceSlot> ResonanceManager::GetResonanceSlotTime(int32_t nSlotIndex) const {
  for (const auto& s : liResonanceSlot) {
    if (s && s->slot == nSlotIndex) return s;
  }
  return nullptr;
}

bool ResonanceManager::IsUseResonanceUnitID(int32_t nUnitID) const {
  return std::any_of(liResonanceHero.begin(), liResonanceHero.end(),
                     [nUnitID](const auto& r) { return r && r->tableid == nUnitID; });
}

bool ResonanceManager::IsPossibleUnlimitCrystal() const {
  // In unlimited mode the first test ends the check, so the shared level GetMostHeroMinLevel would
  // then return is never compared.
  return !IsUnlimited &&
         GetMostHeroMinLevel(0) >= TableManager::Unit::GradeLevel::Find(kUnlimitGrade)->MaxLV;
}

int32_t ResonanceManager::GetResonanceMaxLevel() const {
  std::set<int32_t> types;
  if (const HeroList all = Heroes().GetHeroList()) {
    for (const auto& hero : *all) {
      // The set counts a type once however many copies reach grade 10. With a base of 200, a step
      // of 5 and three such heroes of two types, the result is 210, unless CrystalMaxLevel is
      // lower.
      if (hero && hero->grade > 9) types.insert(hero->tableid);
    }
  }
  const int32_t raised = engine::wrap_add(
      HeroMaxLevel, engine::wrap_mul(static_cast<int32_t>(types.size()), CrystalHeroLevelCount));
  return std::min(raised, CrystalMaxLevel);
}

int32_t ResonanceManager::GetMinResonanceLevel() const {
  if (nResonanceLevel > 0) return nResonanceLevel;
  if (!liResonanceMostHero || liResonanceMostHero->empty() || !liResonanceMostHero->front()) {
    return 0;
  }
  // SetResonanceMost() sorts the list by ascending level, so the front hero is the lowest of the
  // five.
  return liResonanceMostHero->front()->level;
}

int32_t ResonanceManager::GetSyncLimitLevel() const {
  const auto* row = TableManager::HeroLvSync();
  return row ? TableData::SyncLimitLevel(*row, GetMinResonanceLevel()) : 0;
}

int32_t ResonanceManager::GetSyncLimitLevelGap() const {
  const auto* row = TableManager::HeroLvSync();
  return engine::wrap_sub(GetSyncLimitLevel(), row ? row->SyncBaseHeroLvGap : 0);
}

int32_t ResonanceManager::GetMostHeroMinLevel(int32_t nIndex) const {
  if (IsUnlimited) return nResonanceLevel;
  if (!liResonanceMostHero) return 0;
  const auto& list = *liResonanceMostHero;
  // An empty list also ends here with -1, while a missing list gives 0. For levels 80, 90, 100,
  // 110 and 120, index 0 gives 80, index 2 gives 100 and index 5 gives -1.
  if (nIndex < 0 || static_cast<size_t>(nIndex) >= list.size()) return -1;
  int32_t lowest = 0;
  bool any = false;
  for (size_t i = static_cast<size_t>(nIndex); i < list.size(); ++i) {
    if (!list[i]) continue;
    lowest = any ? std::min(lowest, list[i]->level) : list[i]->level;
    any = true;
  }
  return any ? lowest : -1;
}

int64_t ResonanceManager::GetTotalPower() const {
  int64_t total = 0;
  for (const auto& [slot, power] : dicTotalPower) total = engine::wrap_add(total, power);
  return total;
}

int64_t ResonanceManager::GetTotalPower(int32_t offset) const {
  // Offset 0 returns the cached sum, which includes the crystal bonus; other offsets are computed
  // afresh without it, so the two results do not share a base.
  if (offset == 0) return GetTotalPower();
  int64_t total = 0;
  for (const auto& record : liResonanceHero) {
    if (!record) continue;
    int32_t levels = offset;
    if (InitGradeOf(record->tableid) < kUncappedInitGrade) {
      const auto* unit = TableManager::Unit::Base::Find(record->tableid);
      // A hero already at its cap still adds its power at the present level; only the extra levels
      // are dropped.
      if (record->level >= TableManager::Unit::GradeLevel::Find(unit ? unit->MaxGrade : 0)->MaxLV)
        levels = 0;
    }
    total = engine::wrap_add(total, PowerOf(record, levels, false));
  }
  return total;
}

void ResonanceManager::GetCurrentCrystalMaterials(RewardList& reward) const {
  reward.clear();
  // The costs are those of the row for the current shared level. Without such a row the list stays
  // empty.
  const auto* level = TableManager::Unit::Level::Find(nResonanceLevel);
  if (!level) return;
  if (level->GoldCost >= 1) {
    reward.push_back(Helper_Reward::MakeCurrency(D::Currency::GOLD, level->GoldCost));
  }
  if (level->UnitExpCost > 0) {
    reward.push_back(Helper_Reward::MakeCurrency(D::Currency::HERO_EXP, level->UnitExpCost));
  }
  if (nResonanceCrystalCount < CrystalMaxCount) return;
  // The level's own jewel cost comes first, and the tier's UpgradeCost3 is used only when that is
  // 0 or less. The item is added even if both give 0.
  int64_t amount = level->JewelCost;
  if (amount <= 0) {
    const auto* tier = TableManager::Unit::TierLevel::Find(level->TierRequire);
    amount = tier ? tier->UpgradeCost3 : 0;
  }
  reward.push_back(Helper_Reward::MakeItem(1, amount));
}

// ---- Setters ----

void ResonanceManager::SetResonanceLevel(int32_t nLevel, bool sendHighCp) {
  nResonanceLevel = nLevel;
  // Rebuilt on each call from the roster's levelsync marks, so a hero's mark has to be right
  // before the level is set.
  liResonanceCacheHero.clear();
  if (const HeroList all = Heroes().GetHeroList()) {
    for (const auto& hero : *all) {
      if (hero && hero->levelsync > 0) liResonanceCacheHero.push_back(hero);
    }
  }
  for (const auto& hero : liResonanceCacheHero) {
    Helper_UserStatus::SetTotalPower(false, *hero, true);
    hero->level = SyncedLevel(*hero, IsUnlimited);
    Helper_UserStatus::SetTotalPower(true, *hero, false);
  }
  if (sendHighCp) Helper_UserStatus::SendHighTotalCP();
}

void ResonanceManager::SetResonanceMost(const SharedList<Shared<D::SLvHero>>& member) {
  if (!member) return;
  liResonanceMostHero = MakeSharedList<Shared<D::SHero>>();
  for (const auto& entry : *member) {
    if (!entry) continue;
    // Heroes the roster does not hold are skipped.
    if (Shared<D::SHero> hero = Heroes().FindHerobyHeroID(entry->heroid)) {
      hero->level = entry->level;
      liResonanceMostHero->push_back(std::move(hero));
    }
  }
  SetResonanceMost();
}

void ResonanceManager::SetResonanceMost(const HeroList& member) {
  if (!member) return;
  // Ids and levels are copied out first, so the stored list ends up with the roster's records and
  // not the ones passed in, and member may even be liResonanceMostHero itself.
  auto entries = MakeSharedList<Shared<D::SLvHero>>();
  for (const auto& hero : *member) {
    if (!hero) continue;
    auto entry = std::make_shared<D::SLvHero>();
    entry->heroid = hero->heroid;
    entry->level = hero->level;
    entries->push_back(std::move(entry));
  }
  SetResonanceMost(entries);
}

void ResonanceManager::SetResonanceMost() {
  if (IsUnlimited || !liResonanceMostHero) return;
  auto& list = *liResonanceMostHero;
  // A top-five hero is never resonating itself (with two or more of them).
  if (list.size() >= 2) {
    for (const auto& hero : list) {
      // Has to come before SetResonanceLevel, which would otherwise collect these heroes as
      // resonating and overwrite their own levels with the shared one.
      if (hero) hero->levelsync = 0;
    }
  }
  // The comparison dereferences both entries, so the list must hold no null; the code filling it
  // here adds only heroes found in the roster.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a->level < b->level; });
  // Levels 120, 95, 110, 100 and 130 give 95; four heroes give 1 whatever their levels.
  const int32_t shared = list.size() >= kMostHeroCount ? list.front()->level : 1;
  SetResonanceLevel(shared, true);
}

void ResonanceManager::RefreshTotalPower() { StoreSlotPowers(); }

void ResonanceManager::RefreshTotalPower(const D::SHero& hero) {
  for (const auto& record : liResonanceHero) {
    if (!record || record->heroid != hero.heroid) continue;
    // Level and reallevel are left alone, as the passed hero's level may differ from the synced
    // one in the record.
    record->equips = hero.equips;
    record->artifact = hero.artifact;
    break;
  }
  RefreshTotalPower();
}

void ResonanceManager::RefreshResonanceHero() {
  for (const auto& record : liResonanceHero) {
    if (record) record->level = SyncedLevel(*record, true);
  }
}

// ---- Conversions ----

Shared<D::SHero> ResonanceManager::ConvertResonanceSHero(bool bIsReal,
                                                         const D::SResonanceHero& hero) {
  Shared<D::SHero> copy = hero.Clone();
  if (bIsReal) {
    copy->level = hero.reallevel;
    copy->levelsync = 0;
  }
  return copy;
}

Shared<D::SResonanceHero> ResonanceManager::ConvertSHeroResonance(int32_t nSlot, int32_t nLevel,
                                                                  const D::SHero& hero) const {
  auto record = std::make_shared<D::SResonanceHero>();
  // Copies the hero's current level too, so a caller that wants the synced level in the record
  // sets it on the hero first and passes the own level as nLevel.
  hero.Clone(*record, false);
  record->slot = nSlot;
  record->reallevel = nLevel;
  record->levelsync = IsUnlimited ? 2 : 1;
  return record;
}

// ---- Private ----

int32_t ResonanceManager::SyncedLevel(const D::SHero& hero, bool uncapped) const {
  // Only starting grade 4 exactly passes the cap. At shared level 300 such a hero gets 300, while
  // one with another starting grade and a cap of 160 gets 160; at shared level 100 both get 100.
  if (uncapped && InitGradeOf(hero.tableid) == kUncappedInitGrade) return nResonanceLevel;
  // A type without a unit row has no known cap (-1): it takes the shared level rather than -1.
  const int32_t cap = TableManager::GetMaxUnitLV(hero.tableid);
  return cap < 0 ? nResonanceLevel : std::min(cap, nResonanceLevel);
}

int64_t ResonanceManager::PowerOf(const Shared<D::SResonanceHero>& hero, int32_t offset,
                                  bool withCrystals) const {
  // A local copy, so clearing the crystal count below does not change the account's bonus.
  D::SStatBonus bonus = Account().StatBonus();
  if (!withCrystals) bonus.resonancecount = 0;
  return HeroPower(hero, bonus, offset);
}

void ResonanceManager::StoreSlotPowers() {
  for (const auto& record : liResonanceHero) {
    // Writes or overwrites by slot and leaves other entries in place, so code that empties a slot
    // has to drop its entry itself.
    if (record) dicTotalPower[record->slot] = PowerOf(record, 0, true);
  }
}
