/*
 * Keeps the player's ability groups in step with the game server's replies. Each roll first ends a
 * waiting confirmation and sends its request; the reply handler stores the result before the
 * caller's callback runs, so the callback reads the new state. Most results go through
 * RefreshData, which replaces the group and hands its lines to the hero roster. An item roll with
 * a pending cube goes to SetPendingResult instead, which leaves the roster alone until
 * Send_Confirm brings the final group.
 */
#include "content/heroes/AbilityManager.h"

#include <algorithm>
#include <span>
#include <utility>

#include "content/ContentRequests.h"
#include "content/heroes/HeroManager.h"
#include "model/DataStorage/DataAreas.h"
#include "model/DefineAbility.h"
#include "model/define/Versions.h"
#include "net/protocol/AbilityRecords.h"
#include "tables/registry/Ability.h"
#include "tables/registry/Config.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

namespace {

// Returns a copy, so a later change to the shared list does not reach it; a missing list reads as
// no lines.
std::vector<int32_t> Lines(const SharedList<int32_t>& lines) {
  return lines ? *lines : std::vector<int32_t>{};
}

// The paid rolls' replies: the items reach the inventory first, then the wallet is replaced.
template <class Res>
void ApplyItemsThenCurrency(const Res& res) {
  AccountRequestHooks::Call(AccountRequestHooks::ImportItems, res.items);
  // A reply without a wallet leaves the current one as it is.
  if (res.currency) Account().UpdateSAsset(res.currency);
}

const engine::Secret& Token() { return HeroManager::Instance()->UserToken(); }

}  // namespace

void AbilityManager::SetFirst(int32_t freeRollCount, const SharedList<Shared<Group>>& groups) {
  m_freeRollCount = freeRollCount;
  m_abilityList.clear();
  if (groups) m_abilityList.assign(groups->begin(), groups->end());
}

int32_t AbilityManager::GetFreeRollLimit() {
  return TableManager::Config::FindInt("Ability_Cost_Free_Count");
}

Shared<AbilityManager::Group> AbilityManager::FindAbilityGroup(int32_t heroTableId) const {
  for (const auto& group : m_abilityList) {
    if (group && group->tableid == heroTableId) return group;
  }
  return nullptr;
}

int32_t AbilityManager::FindGrade(int32_t heroTableId) const {
  const Shared<Group> group = FindAbilityGroup(heroTableId);
  return group ? group->abilitygrade : 0;
}

const TableManager::Rows<TableData::TableData_Abilityoptionvalue>*
AbilityManager::FindTableAbilityOptionValueList(int32_t abilityIndex) {
  if (abilityIndex <= 0) return nullptr;
  const auto* row = TableManager::Ability::AbilityOptionValue::Find(abilityIndex);
  // The index names one value row; its AbilityOptionID then gathers all rows of that option, the
  // starting row included.
  return row ? TableManager::Ability::AbilityOptionValue::FindMany(row->AbilityOptionID) : nullptr;
}

void AbilityManager::Send_FreeRoll(int32_t heroTableId, std::function<void()> callBack) {
  DataStorage::DATA_ABILITY::EndConfirm();
  Net().Send_AbilityFreeRoll(
      true, Proto::ReqAbilityFreeRoll(Token(), heroTableId),
      [this, callBack = std::move(callBack)](Shared<Proto::ResAbilityFreeRoll> res) {
        m_freeRollCount = res->freeability;
        RefreshData(res->newability);
        Call(callBack);
      });
}

void AbilityManager::Send_CurrencyRoll(int32_t heroTableId, D::Currency currency,
                                       const std::vector<bool>& lockAbility,
                                       std::function<void()> callBack) {
  DataStorage::DATA_ABILITY::EndConfirm();
  // A line without a flag counts as unlocked, so a shorter vector is fine: {false, true} becomes
  // false, true, false. Flags past the third are ignored.
  const bool flags[DefineAbility::kLineCount] = {lockAbility.size() > 0 && lockAbility[0],
                                                 lockAbility.size() > 1 && lockAbility[1],
                                                 lockAbility.size() > 2 && lockAbility[2]};
  const int32_t mask = DefineAbility::LockMask(flags);
  Net().Send_AbilityCurrencyRoll(
      true,
      Proto::ReqAbilityCurrencyRoll(Token(), heroTableId, static_cast<int32_t>(currency), mask),
      [this, callBack = std::move(callBack)](Shared<Proto::ResAbilityCurrencyRoll> res) {
        ApplyItemsThenCurrency(*res);
        RefreshData(res->newability);
        Call(callBack);
      });
}

void AbilityManager::Send_ItemRoll(int32_t heroTableId, int32_t itemTableId,
                                   std::function<void()> callBack) {
  DataStorage::DATA_ABILITY::EndConfirm();
  Net().Send_AbilityItemRoll(
      true, Proto::ReqAbilityItemRoll(Token(), heroTableId, itemTableId),
      [this, itemTableId, callBack = std::move(callBack)](Shared<Proto::ResAbilityItemRoll> res) {
        ApplyItemsThenCurrency(*res);
        // A pending result must not reach RefreshData, which would give the heroes the drawn lines
        // before the player has accepted them.
        if (!IsPendingCube(itemTableId)) {
          RefreshData(res->newability);
        } else if (res->newability) {
          SetPendingResult(*res->newability);
        }
        // Runs for both kinds of cube, and also when the reply carried no group.
        Call(callBack);
      });
}

void AbilityManager::Send_Confirm(int32_t heroTableId, std::function<void()> callBack) {
  Net().Send_AbilityConfirm(
      true, Proto::ReqAbilityConfirm(Token(), heroTableId),
      [this, callBack = std::move(callBack)](Shared<Proto::ResAbilityConfirm> res) {
        RefreshData(res->newability);
        Call(callBack);
      });
}

void AbilityManager::RefreshData(const Shared<Group>& group) {
  if (!group) return;  // a reply without its group changes no group
  const auto it = std::find_if(m_abilityList.begin(), m_abilityList.end(),
                               [&](const auto& g) { return g && g->tableid == group->tableid; });
  // Erasing and appending moves the changed type to the end: with types 1, 2, 3 stored, a new
  // group for 2 leaves 1, 3, 2.
  if (it != m_abilityList.end()) m_abilityList.erase(it);
  m_abilityList.push_back(group);
  // The roster copies the lines, so the heroes and the stored group do not share one list.
  HeroManager::Instance()->OverWriteAbilityHero(group->tableid, group->abilitys);
}

void AbilityManager::DailyChange() {
  m_freeRollCount = 0;
  AbilityHooks::OnRefreshUI.raise();
}

bool AbilityManager::IsPendingCube(int32_t itemTableId) {
  return itemTableId == D::ItemId::AbilityCrystalCube ||
         itemTableId == D::ItemId::AbilityDiamondCube;
}

void AbilityManager::SetPendingResult(const Group& drawn) {
  const std::vector<int32_t> after = Lines(drawn.abilitys);
  // Saved before the popup is asked for, so the drawn lines are kept even when no screen has
  // installed the hook.
  DataStorage::DATA_ABILITY::SetConfirmData(drawn.tableid, std::span<const int32_t>(after));
  Shared<Group> stored = FindAbilityGroup(drawn.tableid);
  if (!stored) {
    // A type the player has no group for yet: a fresh group without lines, so the confirmation
    // shows an empty "before".
    stored = std::make_shared<Group>();
    stored->tableid = drawn.tableid;
    stored->abilitys = MakeSharedList<int32_t>();
    m_abilityList.push_back(stored);
  }
  // Only the grade changes, in the stored object itself. With lines {5, 9} at grade 2 and a draw
  // of {7, 9} at grade 3, the group becomes grade 3 with {5, 9}, and the popup gets {5, 9} as
  // before and {7, 9} as after.
  stored->abilitygrade = drawn.abilitygrade;
  Call(AbilityHooks::ShowConfirmPopup, drawn.tableid, Lines(stored->abilitys), after);
}
