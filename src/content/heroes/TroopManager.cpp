// The troop presets: the six Troop requests and what their replies change, the comparison of
// line-ups and the clean-up when a hero leaves the roster.

#include "content/heroes/TroopManager.h"

#include <algorithm>
#include <utility>

#include "content/ContentRequests.h"
#include "content/heroes/HeroManager.h"
#include "net/protocol/TroopRecords.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

const engine::Secret& TroopManager::UserToken() const { return Account().UserToken(); }

void TroopManager::Send_LoadTroop(Callback callback) {
  Net().Send_LoadTroop(true, Proto::ReqTroopLoad(UserToken()),
                       [this, callback = std::move(callback)](Shared<Proto::ResTroopLoad> res) {
                         // A reply without a list becomes an empty one, not a null pointer; the
                         // other methods count on having a list to read.
                         m_liCurTroop = res->troops ? std::move(res->troops)
                                                    : MakeSharedList<Shared<D::STroop>>();
                         // Set before the callback, so the callback already sees the list as
                         // loaded.
                         m_bLoadTroopInitialized = true;
                         Call(callback);
                       });
}

void TroopManager::Send_MakeTroop(Callback callback, const std::string& name,
                                  std::span<const int32_t> heroIDs) {
  Net().Send_MakeTroop(true, Proto::ReqTroopMake(UserToken(), name, Proto::TroopHeroIds(heroIDs)),
                       [this, callback = std::move(callback)](Shared<Proto::ResTroopMake> res) {
                         if (res->troop) m_liCurTroop->push_back(res->troop);
                         Call(callback);
                       });
}

void TroopManager::Send_RemoveTroop(Callback callback, int64_t index) {
  Net().Send_RemoveTroop(true, Proto::ReqTroopRemove(UserToken(), index),
                         [this, callback = std::move(callback)](Shared<Proto::ResTroopRemove> res) {
                           // The index in the reply is the preset's own number, not its place in
                           // the list, so it has to be turned into a position before the erase; -1
                           // means the list does not hold it.
                           const int32_t at = FindIndexTroop(res->index);
                           if (at >= 0) m_liCurTroop->erase(m_liCurTroop->begin() + at);
                           Call(callback);
                         });
}

void TroopManager::Send_UpdateTroopName(Callback callback, int64_t index, const std::string& name) {
  Net().Send_UpdateTroopName(
      true, Proto::ReqTroopUpdateName(UserToken(), index, name),
      [this, callback = std::move(callback)](Shared<Proto::ResTroopUpdateName> res) {
        // sCurTroop shares the record with the list, so the assignment below changes the listed
        // preset. A miss sets it to null rather than leaving the preset of an earlier call.
        sCurTroop = At(FindIndexTroop(res->index));
        if (sCurTroop) sCurTroop->name = res->name;
        Call(callback);
      });
}

void TroopManager::Send_UpdateTroopOrder(Callback callback, int64_t index) {
  Net().Send_UpdateTroopOrder(
      true, Proto::ReqTroopUpdateOrder(UserToken(), index),
      [this, callback = std::move(callback)](Shared<Proto::ResTroopUpdateOrder> res) {
        // A preset not in the list arrives as position -1, which ChangeTroopOrder ignores.
        ChangeTroopOrder(FindIndexTroop(res->index), res->newindex);
        Call(callback);
      });
}

void TroopManager::Send_UpdateTroopHeroes(Callback callback, int64_t index,
                                          std::span<const int32_t> heroIDs) {
  Net().Send_UpdateTroopHeroes(
      true, Proto::ReqTroopUpdateHeroes(UserToken(), index, Proto::TroopHeroIds(heroIDs)),
      [this, callback = std::move(callback)](Shared<Proto::ResTroopUpdateHeroes> res) {
        sCurTroop = At(FindIndexTroop(res->index));
        // The reply's text is stored, not the ids that were requested.
        if (sCurTroop) sCurTroop->heroids = res->heroids;
        Call(callback);
      });
}

std::string TroopManager::CheckNotVaildHeroID(std::string_view heroIDs) const {
  const HeroManager& heroes = *HeroManager::Instance();
  // Ownership is asked afresh on each call, so the same text can normalise differently once a hero
  // has left the roster.
  return Proto::NormalizedTroopHeroIds(heroIDs,
                                       [&](int32_t id) { return heroes.IsExistHeroID(id); });
}

Shared<D::STroop> TroopManager::FindTroopSameHeroIds(std::string_view heroIDs) const {
  const std::string wanted = CheckNotVaildHeroID(heroIDs);
  // Stored texts are normalised too, so a preset whose hero is no longer owned still matches a
  // line-up with that slot empty.
  for (const auto& troop : *m_liCurTroop) {
    if (troop && CheckNotVaildHeroID(troop->heroids) == wanted) return troop;
  }
  return nullptr;
}

int32_t TroopManager::FindIndexTroop(int64_t index) {
  // Cleared first so that a miss does not leave the position found by an earlier call.
  nArrIndex = -1;
  for (size_t i = 0; i < m_liCurTroop->size(); ++i) {
    const auto& troop = (*m_liCurTroop)[i];
    if (troop && troop->index == index) {
      nArrIndex = static_cast<int32_t>(i);
      break;
    }
  }
  return nArrIndex;
}

void TroopManager::FindTroopDeleteHeroIds(int32_t heroID) {
  for (auto it = m_liCurTroop->begin(); it != m_liCurTroop->end(); ++it) {
    if (!*it) continue;
    std::optional<std::string> cleaned = Proto::TroopHeroIdsWithout((*it)->heroids, heroID);
    // No value means the preset does not name the hero, so the search goes on.
    if (!cleaned) continue;
    (*it)->heroids = std::move(*cleaned);
    // erase invalidates the iterator, so the loop must be left right after it.
    if (!Proto::TroopHeroIdsHoldAny((*it)->heroids)) m_liCurTroop->erase(it);
    return;
  }
}

void TroopManager::ChangeTroopOrder(int32_t position, int64_t newIndex) {
  if (position < 0 || newIndex < 1) return;
  Shared<D::STroop> troop = At(position);
  // At also refuses a position past the end, which keeps the iterators of the rotation in range.
  if (!troop) return;
  troop->index = newIndex;
  // Only the part up to position turns: with A, B, C, D and position 2 the list becomes C, A, B,
  // D. Position 0 leaves the order as it is.
  std::rotate(m_liCurTroop->begin(), m_liCurTroop->begin() + position,
              m_liCurTroop->begin() + position + 1);
}

Shared<D::STroop> TroopManager::At(int32_t position) const {
  if (position < 0 || static_cast<size_t>(position) >= m_liCurTroop->size()) return nullptr;
  return (*m_liCurTroop)[static_cast<size_t>(position)];
}
