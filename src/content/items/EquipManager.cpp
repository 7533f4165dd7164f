/*
 * Keeps the unworn pieces in one list and applies equipment replies to the pieces heroes wear.
 * Pieces are found by equipid, and sorting compares four numbers read from the piece and its table
 * row. A handler that changes a worn piece finds the wearer through the roster, alters a clone,
 * hands it to HeroManager and then calls back. _CurSHero and _CurSEquip carry results between
 * those steps, so they must be set before the callback reads them. Most list operations use
 * m_liEquipList without a null check, so whatever replaces it must be a real list.
 */
#include "content/items/EquipManager.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

#include "account/Helper_UserStatus.h"
#include "content/ContentRequests.h"
#include "content/heroes/HeroManager.h"
#include "content/items/EnumParserManager.h"
#include "content/items/ItemManager.h"
#include "engine/base/enum.h"
#include "model/EquipSubType.h"
#include "model/PropertyType.h"
#include "net/protocol/EquipRecords.h"
#include "tables/registry/Equip.h"
#include "tables/rows/EquipmentTables.h"

namespace D = ZKShare::Define;
namespace Proto = ServerProtocol;
using namespace ContentRequests;  // Net, Account, Call

namespace {

// The row's slot and family cells name `part` and `type` exactly.
bool RowMatches(const Shared<D::SEquip>& piece, D::EquipParts part, D::EquipmentType type) {
  if (!piece) return false;
  // The row's cells hold text, so the enum values are turned into names for the comparison. A
  // piece whose tableid has no row matches nothing.
  const TableData::TableData_Equipment* row = TableManager::Equip::Find(piece->tableid);
  return row && row->EquipSlot == engine::enum_name(part) &&
         row->ClassType == engine::enum_name(type);
}

// The position of the first piece with that id in a list, or -1.
int32_t IndexOfPiece(const SharedList<Shared<D::SEquip>>& list, int32_t equipID) {
  // A hero's equips may be null, and callers pass it here directly; it counts as wearing nothing.
  if (!list) return -1;
  for (size_t i = 0; i < list->size(); ++i) {
    const auto& piece = (*list)[i];
    // The position is returned instead of the piece because callers erase or replace the entry
    // there.
    if (piece && piece->equipid == equipID) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace

// ---- EquipComparer_Sort ----

EquipComparer_Sort::Key EquipComparer_Sort::KeyOf(const Shared<D::SEquip>& piece) {
  constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();
  // The lowest value in all four places puts a null piece behind even a piece without a row, whose
  // grade counts as 0.
  if (!piece) return {kLowest, kLowest, kLowest, kLowest};
  const TableData::TableData_Equipment* row = TableManager::Equip::Find(piece->tableid);
  if (!row) {
    // The level is still used, so pieces without a row are ordered among themselves by level.
    return {0, piece->lv, engine::to_underlying(D::EquipParts::NONE),
            engine::to_underlying(EquipSubType::NONE)};
  }
  const EnumParserManager& names = *EnumParserManager::Instance();
  // Tuples compare from the left and the first difference decides: grade 5 at level 0 goes before
  // grade 4 at level 15, because level matters only within one grade.
  return {row->Grade, piece->lv,
          engine::to_underlying(names.FindEquipParts(row->EquipSlot, D::EquipParts::NONE)),
          engine::to_underlying(names.FindEquipSubType(row->Type, EquipSubType::NONE))};
}

int EquipComparer_Sort::Compare(const Shared<D::SEquip>& left, const Shared<D::SEquip>& right) {
  const Key l = KeyOf(left);
  const Key r = KeyOf(right);
  if (l == r) return 0;
  // SortEquip sorts by the same keys with its own greater-than test; a change of direction must be
  // made in both places.
  return l > r ? -1 : 1;  // higher keys first
}

// ---- The owned list ----

EquipManager::EquipManager() : m_liEquipList(MakeSharedList<Shared<D::SEquip>>()) {}

const engine::Secret& EquipManager::UserToken() const { return Account().UserToken(); }

void EquipManager::ReleaseInstance() {
  // A new list is made instead of clearing the old one, so a holder of the old list keeps its
  // pieces.
  m_liEquipList = MakeSharedList<Shared<D::SEquip>>();
  _CurSHero = nullptr;
  _CurSEquip = nullptr;
}

void EquipManager::SetEquipList(EquipList pieces) {
  if (pieces) {
    // The list object is shared with the caller, so the sort below and later in-place changes show
    // there as well.
    m_liEquipList = std::move(pieces);
    SortEquip();
  } else {
    // Cleared in place, so anyone holding this list sees it become empty.
    m_liEquipList->clear();
  }
}

Shared<D::SEquip> EquipManager::GetEquipId(int32_t equipID) const {
  const int32_t index = IndexOfPiece(m_liEquipList, equipID);
  return index < 0 ? nullptr : (*m_liEquipList)[index];
}

std::vector<Shared<D::SEquip>> EquipManager::FindEquipListToType(D::EquipParts part,
                                                                 D::EquipmentType type) const {
  std::vector<Shared<D::SEquip>> out;
  for (const auto& piece : *m_liEquipList) {
    if (RowMatches(piece, part, type)) out.push_back(piece);
  }
  return out;
}

void EquipManager::IncreaseEquipment(const EquipList& pieces) {
  if (!pieces) return;
  for (const auto& piece : *pieces) {
    // Ids already owned are not checked: a piece added twice is listed twice, and removing by id
    // takes out one entry per call.
    if (piece) m_liEquipList->push_back(piece);
  }
  SortEquip();
}

void EquipManager::IncreaseEquipment(const Shared<D::SEquip>& piece) {
  if (piece) m_liEquipList->push_back(piece);
}

void EquipManager::DecreaseEquipment(int32_t equipID) {
  const int32_t index = IndexOfPiece(m_liEquipList, equipID);
  // Erasing keeps the order of the rest, so a sorted list needs no new sort.
  if (index >= 0) m_liEquipList->erase(m_liEquipList->begin() + index);
}

void EquipManager::DecreaseEquipment(const Shared<D::SEquip>& piece) {
  if (piece) DecreaseEquipment(piece->equipid);
}

void EquipManager::DecreaseEquipment(const EquipList& pieces) {
  if (!pieces) return;
  // Collecting the ids first lets one pass over the owned list do the work. Unlike removal by a
  // single id, this drops each entry with a listed id.
  std::unordered_set<int32_t> gone;
  for (const auto& piece : *pieces) {
    if (piece) gone.insert(piece->equipid);
  }
  auto kept = MakeSharedList<Shared<D::SEquip>>();
  kept->reserve(m_liEquipList->size());
  for (const auto& piece : *m_liEquipList) {
    if (!piece || !gone.contains(piece->equipid)) kept->push_back(piece);
  }
  m_liEquipList = std::move(kept);
}

void EquipManager::EqualChangeEquipment(const EquipList& before, const EquipList& after) {
  // For example, a hero wore 5 and 6 and now wears 6 and 7, with 7 in the owned list. Adding 5 and
  // 6 and then removing 6 and 7 leaves 5 as the piece that came off. Adding must come first, or 6
  // would remain in the list.
  IncreaseEquipment(before);
  if (!after) return;
  for (const auto& piece : *after) DecreaseEquipment(piece);
}

void EquipManager::IncreaseEquipmentToHero(const D::SHero& hero, int32_t equipID) {
  const int32_t index = IndexOfPiece(hero.equips, equipID);
  // The hero is const here, so taking the piece off its record is left to the caller.
  if (index >= 0) m_liEquipList->push_back((*hero.equips)[index]);
  SortEquip();
}

void EquipManager::SortEquip() {
  // The keys are looked up once per piece, not once per comparison.
  auto& list = *m_liEquipList;
  std::vector<std::pair<EquipComparer_Sort::Key, Shared<D::SEquip>>> keyed;
  keyed.reserve(list.size());
  for (auto& piece : list) {
    // The key must be read before the move on the next line, which leaves the list's slot empty.
    EquipComparer_Sort::Key key = EquipComparer_Sort::KeyOf(piece);
    keyed.emplace_back(key, std::move(piece));
  }
  // The test must stay strictly greater-than: with greater-or-equal, two equal keys would each go
  // before the other, which std::stable_sort does not allow.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  // The pieces go back into the same list object, so holders of the list see the new order.
  for (size_t i = 0; i < keyed.size(); ++i) list[i] = std::move(keyed[i].second);
}

// ---- Heroes and rows ----

std::vector<HeroEquipSet> EquipManager::FindHeroEquipment(int32_t ignoreHeroid, D::EquipParts parts,
                                                          D::EquipmentType type) const {
  std::vector<HeroEquipSet> out;
  const auto heroes = HeroManager::Instance()->FindHeroListbyProperty(PropertyType::None);
  for (const auto& hero : *heroes) {
    if (!hero || hero->heroid == ignoreHeroid || !hero->equips) continue;
    for (const auto& piece : *hero->equips) {
      if (RowMatches(piece, parts, type)) {
        out.push_back({hero, piece});
        // Stops at the first match, so a hero appears at most once in the result.
        break;
      }
    }
  }
  return out;
}

Shared<D::SHero> EquipManager::FindHeroToEquipID(int32_t equipID) const {
  const auto heroes = HeroManager::Instance()->FindHeroListbyProperty(PropertyType::None);
  for (const auto& hero : *heroes) {
    if (hero && IndexOfPiece(hero->equips, equipID) >= 0) return hero;
  }
  // Callers test heroid against 0 instead of checking for null. Each miss gives a new object, so
  // nothing written to one reaches another caller.
  return std::make_shared<D::SHero>();
}

TableData::TableData_Equipment EquipManager::FindNextAdvanceEquipmentTableData(
    const TableData::TableData_Equipment& row) {
  // A grade 3 row looks for grade 4 of its Type. The result is returned as a copy, so the caller
  // holds no pointer into the table.
  const TableData::TableData_Equipment* next =
      TableManager::Equip::FindByTypeGrade(row.Type, row.Grade + 1);
  return next ? *next : TableData::TableData_Equipment();
}

// ---- Requests ----

void EquipManager::ReplaceWornPiece(const Shared<D::SEquip>& replyPiece, int32_t equipid) {
  if (!replyPiece) {
    // Without a piece in the reply an empty hero replaces the previous one, so a later callback
    // does not receive the wearer of an earlier request.
    _CurSHero = std::make_shared<D::SHero>();
    return;
  }
  _CurSHero = FindHeroToEquipID(replyPiece->equipid);
  // Nobody wears the piece: no record is written and no power is reported, and _CurSHero stays the
  // empty hero.
  if (_CurSHero->heroid == 0) return;
  const int32_t index = IndexOfPiece(_CurSHero->equips, equipid);
  if (index >= 0) {
    // The hero is written back as a new record, so that the roster's power moves from the
    // stored record's pieces to the new ones.
    Shared<D::SHero> changed = _CurSHero->Clone();
    (*changed->equips)[index] = replyPiece;
    HeroManager::Instance()->OverWriteGradebyHero(changed, false);
    // From here _CurSHero is the record just written back, which is what Send_PromoteEquip passes
    // to its callback.
    _CurSHero = changed;
  }
  Helper_UserStatus::SendGuildWarUpdateMyCP(_CurSHero->heroid);
}

void EquipManager::Send_ResetFactionBonus(std::function<void(int32_t)> callback, int32_t equipid) {
  Net().Send_ResetFactionBonus(
      true, Proto::ReqEquipResetFactionBonus(UserToken(), equipid),
      [callback = std::move(callback)](Shared<Proto::ResEquipResetFactionBonus> res) {
        if (res->items) {
          // The items are imported before the callback, so a screen that redraws there reads the
          // new counts.
          for (const auto& item : *res->items) ItemManager::Instance()->ImportItem(item);
        }
        Call(callback, res->newbonusid);
      });
}

void EquipManager::Send_ConfirmFactionBonus(HeroEquipCallback callback, int32_t equipid) {
  // The request carries only the token. The wearer is found by the id in the reply, while the
  // captured equipid picks the entry in that hero's pieces.
  Net().Send_ConfirmFactionBonus(true, Proto::ReqEquipConfirmFactionBonus(UserToken()),
                                 [this, equipid, callback = std::move(callback)](
                                     Shared<Proto::ResEquipConfirmFactionBonus> res) {
                                   // 1, 2.
                                   _CurSHero = FindHeroToEquipID(res->equipid);
                                   if (_CurSHero->heroid == 0) return;
                                   // 3. Written back as new records, so that the roster's power
                                   // follows the bonus.
                                   const int32_t index = IndexOfPiece(_CurSHero->equips, equipid);
                                   if (index >= 0) {
                                     Shared<D::SHero> changed = _CurSHero->Clone();
                                     // Taken from the clone's list, so the bonus is set on the
                                     // entry of the record that is written back.
                                     _CurSEquip = (*changed->equips)[index];
                                     _CurSEquip->bonusid = res->newbonusid;
                                     HeroManager::Instance()->OverWriteGradebyHero(changed, false);
                                     _CurSHero = changed;
                                   }
                                   // 4.
                                   Call(callback, _CurSHero, _CurSEquip);
                                 });
}

void EquipManager::Send_ReinforceEquip(std::function<void(Shared<D::SEquip>)> callback,
                                       int32_t equipid, std::span<const int32_t> materialItemID,
                                       std::span<const int32_t> materialEquipID) {
  // The feed lists go into the request here; the reply handler captures neither span and works
  // from the ids the reply returns.
  Net().Send_ReinforceHero(
      true,
      Proto::ReqEquipReinforce(UserToken(), equipid, Proto::ReinforceFeedEquipIds(materialEquipID),
                               Proto::ReinforceFeedItemIds(materialItemID)),
      [this, equipid, callback = std::move(callback)](Shared<Proto::ResEquipReinforce> res) {
        // 1.
        if (res->feedidlist) {
          // The fed pieces are removed one by one by id; an id that is not in the owned list is
          // ignored.
          for (int32_t fed : *res->feedidlist) DecreaseEquipment(fed);
        }
        // 2, 3.
        ReplaceWornPiece(res->equip, equipid);
        // 4.
        ItemManager::Instance()->ImportItem(res->items);
        Account().UpdateSAsset(res->currency);
        // 5, 6.
        Call(callback, res->equip);
        // The quest refresh is requested after the callback has returned.
        AccountRequestHooks::Call(AccountRequestHooks::SendNewQuest);
      });
}

void EquipManager::Send_PromoteEquip(HeroEquipCallback callback, int32_t equipid) {
  // The handler calls ReplaceWornPiece first because that sets _CurSHero on each of its paths, so
  // the callback's hero is not left over from an earlier reply.
  Net().Send_PromoteEquipment(
      true, Proto::ReqEquipPromote(UserToken(), equipid),
      [this, equipid, callback = std::move(callback)](Shared<Proto::ResEquipPromote> res) {
        // 1, 2.
        ReplaceWornPiece(res->equip, equipid);
        // 3.
        Account().UpdateSAsset(res->currency);
        ItemManager::Instance()->ImportItem(res->items);
        // 4, 5.
        Call(callback, _CurSHero, res->equip);
        AccountRequestHooks::Call(AccountRequestHooks::SendNewQuest);
      });
}
