// The hero roster: loading, order, the faction index, queries, gains, losses, overwrites and the
// new-hero queue. The requests and their replies are in HeroRequests.cpp.

#include "content/heroes/HeroManager.h"

#include <algorithm>
#include <set>

#include "account/AccountManager.h"
#include "account/Helper_UserStatus.h"
#include "account/StatusEnvironment.h"
#include "content/arena/ArenaManager.h"
#include "content/heroes/HeroHooks.h"
#include "content/heroes/RelationManager.h"
#include "content/heroes/TroopManager.h"
#include "content/items/EquipManager.h"
#include "content/mercenary/MercenaryManager.h"
#include "core/Utils.h"
#include "model/HeroSorters.h"
#include "model/define/Data.h"
#include "tables/registry/Config.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Unit.h"
#include "tables/rows/UnitTables.h"

namespace D = ZKShare::Define;

namespace {

// The faction of the hero type's unit row; 0 without a row.
int32_t UnitFaction(int32_t tableID) {
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(tableID);
  return unit ? unit->FactionID : 0;
}

// The position of the hero id in the list, or -1.
int32_t IndexOf(const HeroManager::HeroList& list, int32_t heroID) {
  // A missing list gives -1 like an unknown id, and empty entries are skipped, so callers need to
  // test only for a negative index.
  if (!list) return -1;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i] && (*list)[i]->heroid == heroID) return static_cast<int32_t>(i);
  }
  return -1;
}

constexpr int32_t kFirstFaction = static_cast<int32_t>(PropertyType::Fire);
constexpr int32_t kLastFaction = static_cast<int32_t>(PropertyType::Dark);

}  // namespace

// Both lists exist from the start, and each later assignment here keeps them non-null. Methods
// such as FindFirstByTableID and IncreaseHero use them without a check.
HeroManager::HeroManager()
    : m_liHeroList(MakeSharedList<Shared<D::SHero>>()),
      m_liBookList(MakeSharedList<Shared<D::SBook>>()) {
  InitalizeDictionary();
}

bool HeroManager::InitInstance() {
  BindNewHeroEvent();
  return true;
}

void HeroManager::ReleaseInstance() {
  DeleteNewHeroEvent();
  // A new list rather than a cleared one, so whoever still holds the old roster keeps its
  // contents.
  m_liHeroList = MakeSharedList<Shared<D::SHero>>();
  m_dicPropertyHero.clear();
}

// ---- Loading
// --------------------------------------------------------------------------------------

void HeroManager::SetBookList(BookEntries books) {
  m_liBookList = books ? std::move(books) : MakeSharedList<Shared<D::SBook>>();
}

// The list is taken over, not copied, so the sort also reorders it for a caller who still holds
// it.
void HeroManager::SetHeroList(HeroList heroes) {
  m_liHeroList = heroes ? std::move(heroes) : MakeSharedList<Shared<D::SHero>>();
  SortHeroList(m_liHeroList);
}

// Sorts the list it is given, but the faction index is rebuilt from m_liHeroList in any case, even
// when `heroes` is null. The sort is stable, so heroes that compare equal keep their order.
void HeroManager::SortHeroList(const HeroList& heroes) {
  if (heroes) std::ranges::stable_sort(*heroes, HeroInventory_Sort{});
  InitalizeDictionary();
}

// Rebuilds the faction lists in roster order. They hold the same hero objects as the roster, so a
// field changed on a hero shows in both, while a replaced, added or removed object needs the index
// updated too. The lists are made anew, so one fetched earlier no longer follows the changes.
void HeroManager::InitalizeDictionary() {
  m_dicPropertyHero.clear();
  if (m_liHeroList) {
    for (const auto& hero : *m_liHeroList) {
      if (!hero) continue;
      // A hero type without a unit row has no faction to be listed under.
      const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(hero->tableid);
      if (!unit) continue;
      HeroList& list = m_dicPropertyHero[unit->FactionID];
      if (!list) list = MakeSharedList<Shared<D::SHero>>();
      list->push_back(hero);
    }
  }
  // Gives each faction from Fire to Dark a list, empty if need be, so a lookup finds one even when
  // the player owns no such hero.
  for (int32_t faction = kFirstFaction; faction <= kLastFaction; ++faction) {
    HeroList& list = m_dicPropertyHero[faction];
    if (!list) list = MakeSharedList<Shared<D::SHero>>();
  }
}

// ---- Queries
// --------------------------------------------------------------------------------------

const engine::Secret& HeroManager::UserToken() const {
  return AccountManager::Instance()->UserToken();
}

// The None type stands for the whole roster. The result points into this manager's own members,
// and is null for a faction that has no entry in the index.
const HeroManager::HeroList* HeroManager::FindList(int32_t factionId) const {
  if (factionId == static_cast<int32_t>(PropertyType::None)) return &m_liHeroList;
  auto found = m_dicPropertyHero.find(factionId);
  return found != m_dicPropertyHero.end() ? &found->second : nullptr;
}

HeroManager::HeroList HeroManager::FindHeroListbyProperty(PropertyType type) const {
  return GetTypeHeroList(static_cast<int32_t>(type));
}

// Never returns null, which GetPreviousHero and GetNextHero rely on. An existing list is the live
// one, not a copy, so changing it would change the roster or the index.
HeroManager::HeroList HeroManager::GetTypeHeroList(int32_t factionId) const {
  const HeroList* list = FindList(factionId);
  return list && *list ? *list : MakeSharedList<Shared<D::SHero>>();
}

Shared<D::SHero> HeroManager::FindHerobyHeroID(int32_t heroID) const {
  const int32_t index = IndexOf(m_liHeroList, heroID);
  return index < 0 ? nullptr : (*m_liHeroList)[index];
}

Shared<D::SHero> HeroManager::GetHeroData(int32_t heroID, int64_t playerID) const {
  return FindHerobyHeroIDandPlayerID(heroID, playerID);
}

Shared<D::SHero> HeroManager::FindHerobyHeroIDandPlayerID(int32_t heroID, int64_t playerID) const {
  // Player id 0 means the player's own roster; any other id is looked up among the rented heroes,
  // since a hero id alone does not say whose hero it is.
  if (playerID == 0) return FindHerobyHeroID(heroID);
  // No manager yet means no rentals; a read never starts the manager's first request.
  const MercenaryManager* mercenaries = MercenaryManager::ExistingInstance();
  return mercenaries ? mercenaries->FindRentHero(heroID, playerID) : nullptr;
}

bool HeroManager::IsExistHeroID(int32_t heroID, int64_t playerID) const {
  if (playerID == 0) return IsExistHeroID(heroID);
  const auto rented = FindHerobyHeroIDandPlayerID(heroID, playerID);
  // A rented record counts only with a hero id above 0, so a blank record does not pass as a hero.
  return rented && rented->heroid > 0;
}

Shared<D::SHero> HeroManager::FindFirstByTableID(int32_t tableID) const {
  for (const auto& hero : *m_liHeroList) {
    if (hero && hero->tableid == tableID) return hero;
  }
  return nullptr;
}

Shared<D::SHero> HeroManager::FindEquipArtifactHero(int32_t artifactID) const {
  for (const auto& hero : *m_liHeroList) {
    if (hero && hero->artifact && hero->artifact->artifactid == artifactID) return hero;
  }
  return nullptr;
}

int32_t HeroManager::GetHeroListIndex(const D::SHero& hero, int32_t factionId) const {
  return GetHeroListIndex(hero.heroid, factionId);
}

int32_t HeroManager::GetHeroListIndex(int32_t heroID, int32_t factionId) const {
  const HeroList* list = FindList(factionId);
  return list ? IndexOf(*list, heroID) : -1;
}

// Steps back through the faction's list and wraps: in A, B, C the one before A is C. A hero that
// is not in the list is returned unchanged, which also covers an empty list and a null hero.
Shared<D::SHero> HeroManager::GetPreviousHero(const Shared<D::SHero>& hero,
                                              int32_t factionId) const {
  const HeroList list = GetTypeHeroList(factionId);
  const int32_t index = hero ? IndexOf(list, hero->heroid) : -1;
  if (index < 0) return hero;
  return index == 0 ? list->back() : (*list)[index - 1];
}

// Steps forward and wraps: in A, B, C the one after C is A. Unlike GetPreviousHero, a hero that is
// not in the list gives the first one, and an empty list gives null.
Shared<D::SHero> HeroManager::GetNextHero(const Shared<D::SHero>& hero, int32_t factionId) const {
  const HeroList list = GetTypeHeroList(factionId);
  if (list->empty()) return nullptr;
  const int32_t index = hero ? IndexOf(list, hero->heroid) : -1;
  if (index < 0 || index + 1 >= static_cast<int32_t>(list->size())) return list->front();
  return (*list)[index + 1];
}

// Takes the first five heroes of different types in roster order, or fewer when there are not
// enough types. Types 7, 7, 3, 7, 5 give the first 7, then 3 and 5.
std::vector<Shared<D::SHero>> HeroManager::FindIdleHeroListNoOverlapTableID() const {
  constexpr size_t kIdleHeroCount = 5;
  std::vector<Shared<D::SHero>> out;
  std::set<int32_t> taken;
  for (const auto& hero : *m_liHeroList) {
    if (out.size() >= kIdleHeroCount) break;
    if (hero && taken.insert(hero->tableid).second) out.push_back(hero);
  }
  return out;
}

// The setting holds a grade's name, which the grade map turns into its number; a missing setting
// or an unknown name gives 0.
int32_t HeroManager::OverlapGrade() {
  const std::optional<std::string> name = TableManager::Config::Find("Hero.Grade.Overlap");
  if (!name) return 0;
  const int32_t* grade = D::Data::HeroGradeMap.find(*name);
  return grade ? *grade : 0;
}

// Decides whether one more promotion is allowed, given that a hero may not reach the overlap grade
// while another of its type is there. With an overlap grade of 5, a grade 3 hero passes at once (3
// < 4), while a grade 4 hero is refused if another hero of its type has grade 5 or more. Admin
// accounts and a null hero pass.
bool HeroManager::IsPromote(const Shared<D::SHero>& hero) const {
  if (AccountManager::Instance()->GetUserData().admin) return true;
  const int32_t overlap = OverlapGrade();
  if (!hero || hero->grade < overlap - 1) return true;
  for (const auto& other : *m_liHeroList) {
    // The hero itself is left out by its id; otherwise one already at the overlap grade would
    // block its own promotion.
    if (other && other->heroid != hero->heroid && other->tableid == hero->tableid &&
        other->grade >= overlap) {
      return false;
    }
  }
  return true;
}

bool HeroManager::IsNewHero(int32_t tableID) const {
  return std::any_of(m_llNewHeroPopupWaitList.begin(), m_llNewHeroPopupWaitList.end(),
                     [tableID](const auto& hero) { return hero && hero->tableid == tableID; });
}

Shared<D::SBook> HeroManager::FindSBook(int32_t tableID) const {
  if (!m_liBookList) return nullptr;
  for (const auto& book : *m_liBookList) {
    if (book && book->tableid == tableID) return book;
  }
  return nullptr;
}

// Never returns null: a type that is not in the book gives a blank record, which is not added to
// the book, so changes to it are lost.
Shared<D::SBook> HeroManager::FindSBookUnitID(int32_t tableID) const {
  Shared<D::SBook> book = FindSBook(tableID);
  return book ? book : std::make_shared<D::SBook>();
}

bool HeroManager::HaveBookReward() const {
  return m_liBookList && std::any_of(m_liBookList->begin(), m_liBookList->end(),
                                     [](const auto& book) { return book && !book->recved; });
}

// Tells whether `count` more heroes would exceed the slots, and shows a toast if so, so it is not
// a silent query. With 98 heroes and 100 slots, 2 more fit and 3 do not.
bool HeroManager::IsOutRangeInventory(int32_t count) const {
  if (AccountManager::Instance()->HeroSlot() >= HeroCount() + count) return false;
  if (AccountUi* ui = AccountManager::Ui()) {
    ui->ShowToastMessage("ui_localize_outrange_heroinventory", 1.0f, {});
  }
  return true;
}

// Tells whether the hero's equipment could be improved, in two passes: first whether a worn piece
// is reported as ready by the status hook, then whether the inventory has a piece of the hero's
// class for a slot left empty. The first hit ends the search. A null worn list gives false, while
// an empty one goes on to check all slots.
bool HeroManager::CheckHeroSmartEquipment(const SharedList<Shared<D::SEquip>>& worn,
                                          const D::SHero& hero) const {
  if (!worn) return false;
  const TableData::TableData_Unitbase* unit = TableManager::Unit::Base::Find(hero.tableid);
  const D::EquipmentType classType =
      Utils::ParseEnum(unit ? unit->EquipmentType : std::string(), D::EquipmentType::INT);
  constexpr int32_t kParts = static_cast<int32_t>(D::EquipParts::MAX);
  bool filled[kParts] = {};
  for (const auto& piece : *worn) {
    if (!piece) continue;
    const int32_t part = TableManager::Equip::FindEquipSlot(piece->tableid);
    // A slot outside the array must not be written; such a piece fills nothing but is still asked
    // about below.
    if (part >= 0 && part < kParts) filled[part] = true;
    // The test against 0 matters because a hero type without a unit row has faction 0, and a piece
    // without a bonus would otherwise match it.
    const bool bonus = piece->bonusid != 0 && piece->bonusid == hero.factionid;
    if (StatusEnvironment::Value(StatusEnvironment::ReadySmartEquip, false, piece->tableid,
                                 piece->lv, bonus, hero.factionid)) {
      return true;
    }
  }
  const EquipManager& equipment = *EquipManager::Instance();
  for (int32_t part = 0; part < kParts; ++part) {
    if (filled[part]) continue;
    if (!equipment.FindEquipListToType(static_cast<D::EquipParts>(part), classType).empty()) {
      return true;
    }
  }
  return false;
}

bool HeroManager::CheckHeroSmartEquipmentALL(int32_t count) const {
  // The count is cut to the roster's size, so asking for 50 with 12 heroes checks 12; zero or less
  // checks none.
  const int32_t end = std::min(count, HeroCount());
  for (int32_t i = 0; i < end; ++i) {
    const auto& hero = (*m_liHeroList)[i];
    if (hero && CheckHeroSmartEquipment(hero->equips, *hero)) return true;
  }
  return false;
}

int32_t HeroManager::GetHeroTableCount() {
  int32_t count = 0;
  for (const auto& row : TableManager::Unit::Base::FindAll()) {
    if (row && row->UnitType == "HERO") ++count;
  }
  return count;
}

int32_t HeroManager::RosterIndex(int32_t heroID) const { return IndexOf(m_liHeroList, heroID); }

Shared<D::SHero> HeroManager::RecordAtCurIndex() const {
  // The index is a member that outlives the call that set it. RemoveHero leaves it on the removed
  // position, which then names the next hero or, after the last one was removed, lies past the
  // end.
  if (_nCurIndex < 0 || _nCurIndex >= HeroCount()) return nullptr;
  return (*m_liHeroList)[_nCurIndex];
}

// ---- Changes
// --------------------------------------------------------------------------------------

void HeroManager::AddDicsHero(const Shared<D::SHero>& hero) {
  if (!hero) return;
  // A type without a unit row goes under faction 0, the same key DeleteDicsHero will look under.
  HeroList& list = m_dicPropertyHero[UnitFaction(hero->tableid)];
  if (!list) list = MakeSharedList<Shared<D::SHero>>();
  list->push_back(hero);
}

void HeroManager::DeleteDicsHero(const D::SHero& hero) {
  auto found = m_dicPropertyHero.find(UnitFaction(hero.tableid));
  if (found == m_dicPropertyHero.end() || !found->second) return;
  // Matched by hero id and not by object, so a separate record of the same hero works too.
  const int32_t index = IndexOf(found->second, hero.heroid);
  if (index >= 0) found->second->erase(found->second->begin() + index);
}

void HeroManager::IncreaseHero(const D::SLittleHero& gained) {
  // 1. A new record at level 1, without a signature item, equipment, artifact or abilities.
  auto hero = std::make_shared<D::SHero>();
  hero->heroid = gained.heroid;
  hero->tableid = gained.tableid;
  hero->skinid = gained.skinid;
  hero->grade = gained.grade;
  hero->factionid = UnitFaction(gained.tableid);
  hero->level = 1;
  hero->locking = false;
  hero->signature = -1;
  hero->equips = MakeSharedList<Shared<D::SEquip>>();
  // 2.
  m_liHeroList->push_back(hero);
  AddDicsHero(hero);
  // 3. The book: a best grade raised, or a newly met type waiting for its announcement.
  if (CheckUseHero(gained.tableid)) {
    ChangeMaxGradeSBook(gained);
  } else {
    auto book = std::make_shared<D::SBook>();
    book->tableid = gained.tableid;
    book->maxgrade = gained.grade;
    // Not yet received, so HaveBookReward reports true from here on.
    book->recved = false;
    m_liBookList->push_back(book);
    // The queue shares the roster's record. The type stays new for IsNewHero until
    // HandleShowNewHero takes it off.
    m_llNewHeroPopupWaitList.push_back(hero);
    RelationManager::Instance()->RefreshLatestRelation(gained.tableid);
  }
  // 4, 5.
  Helper_UserStatus::SetTotalPower(true, *hero, false);
  HeroHooks::Call(HeroHooks::RefreshRedDot, HeroHooks::RedDot::ASEND);
}

void HeroManager::IncreaseHero(const SharedList<Shared<D::SLittleHero>>& gained) {
  if (!gained) return;
  _nEndCount = static_cast<int32_t>(gained->size());
  // The counters are members, not locals, so nothing called from the loop may change them; a
  // nested batch would upset this one. Empty entries are skipped but still counted.
  for (_nStartCount = 0; _nStartCount < _nEndCount; ++_nStartCount) {
    if (const auto& hero = (*gained)[_nStartCount]) IncreaseHero(*hero);
  }
  // Sent once for the whole batch, after each hero's power has been added.
  Helper_UserStatus::SendHighTotalCP();
}

void HeroManager::DecreaseHero(const D::SHero& hero) { RemoveHero(hero, true); }

// Takes one hero out of the roster, the faction list, the troops and the total power, and returns
// its pieces to the inventory. Only the id of `hero` is used for the search; the pieces and the
// power come from the stored record, which may differ from the one passed in. Returns false when
// the id is unknown.
bool HeroManager::RemoveHero(const D::SHero& hero, bool sortPieces) {
  // 1. A hero that is not in the roster changes nothing: its pieces are not the player's to get
  // back (they would be counted twice).
  _nCurIndex = RosterIndex(hero.heroid);
  if (_nCurIndex < 0) return false;
  // This holder keeps the record alive after the erase. The roster may have been its last owner,
  // and `hero` may refer to this very object.
  const Shared<D::SHero> stored = (*m_liHeroList)[_nCurIndex];
  m_liHeroList->erase(m_liHeroList->begin() + _nCurIndex);
  // 2 to 5.
  DeleteDicsHero(*stored);
  TroopManager::Instance()->FindTroopDeleteHeroIds(stored->heroid);
  EquipManager& equips = *EquipManager::Instance();
  // With `sortPieces` false the pieces go back one by one, and the caller must call SortEquip
  // afterwards, as the batch DecreaseHero does.
  if (sortPieces) {
    equips.IncreaseEquipment(stored->equips);
  } else if (stored->equips) {
    for (const auto& piece : *stored->equips) equips.IncreaseEquipment(piece);
  }
  Helper_UserStatus::SetTotalPower(false, *stored, true);
  return true;
}

// The list must not be the roster itself or a live list from GetTypeHeroList: each removal would
// shorten it while the end count stays fixed.
void HeroManager::DecreaseHero(const HeroList& heroes) {
  if (!heroes) return;
  // Each hero's pieces are back before its power leaves the total, as for one hero; the
  // inventory is sorted once at the end, which its stable sort makes the same order as one sort
  // per hero.
  bool removed = false;
  _nEndCount = static_cast<int32_t>(heroes->size());
  for (_nStartCount = 0; _nStartCount < _nEndCount; ++_nStartCount) {
    // RemoveHero has to stand on the left of the `||`. The other way round, the first success
    // would short-circuit the rest and no further hero would be removed.
    if (const auto& hero = (*heroes)[_nStartCount]) removed = RemoveHero(*hero, false) || removed;
  }
  if (removed) EquipManager::Instance()->SortEquip();
}

void HeroManager::DecreseHerobyID(const SharedList<int32_t>& heroIDs) {
  if (!heroIDs) return;
  for (const int32_t id : *heroIDs) {
    // An unknown id is skipped, and so is a repeated one, since the hero is already gone the
    // second time.
    if (const auto hero = FindHerobyHeroID(id)) DecreaseHero(*hero);
  }
}

// Replaces a hero's record with a newer one of the same id. The old record's power leaves the
// total before the swap and the new one's is added after it, so the hero is never counted twice.
// The faction lists still hold the old object, hence the rebuild at the end. The hero keeps its
// roster position, and an unknown id adds no hero.
void HeroManager::OverWriteGradebyHero(const Shared<D::SHero>& hero, bool ignorelv) {
  // 1.
  const int32_t index = hero ? RosterIndex(hero->heroid) : -1;
  if (index >= 0) {
    const Shared<D::SHero> stored = (*m_liHeroList)[index];
    // 2 to 4.
    Helper_UserStatus::SetTotalPower(false, *stored, true);
    if (!hero->equips) hero->equips = MakeSharedList<Shared<D::SEquip>>();
    // Keeps the level the player has: a stored level of 40 wins over a 1 in the new record. It
    // must be set before the new power is added. The caller's own object is changed.
    if (ignorelv) hero->level = stored->level;
    // 5. The new object takes the place; holders of the old one no longer see the roster.
    (*m_liHeroList)[index] = hero;
    // 6.
    Helper_UserStatus::SetTotalPower(true, *hero, true);
    ArenaManager::Instance()->UpdateArenaDeckPower(hero->heroid);
    ChangeMaxGradeSBook(*hero);
  }
  // 7.
  InitalizeDictionary();
}

// Gives new ability lines to each owned hero of the type. The power is taken out with the old
// lines and put back with the new ones, so the lines must change between the two calls or the
// total would drift. With three such heroes this happens three times, but the total is sent once.
void HeroManager::OverWriteAbilityHero(int32_t tableID, const SharedList<int32_t>& abilitys) {
  for (const auto& hero : *m_liHeroList) {
    if (!hero || hero->tableid != tableID) continue;
    Helper_UserStatus::SetTotalPower(false, *hero, false);
    // Each hero gets its own copy, so a change to one hero's lines does not reach the others; a
    // missing list becomes an empty one.
    hero->abilitys =
        abilitys ? std::make_shared<std::vector<int32_t>>(*abilitys) : MakeSharedList<int32_t>();
    Helper_UserStatus::SetTotalPower(true, *hero, false);
  }
  Helper_UserStatus::SendHighTotalCP();
}

void HeroManager::ChangeAllSkinHero(int32_t tableID, int32_t skinID) {
  for (const auto& hero : *m_liHeroList) {
    if (hero && hero->tableid == tableID) hero->skinid = skinID;
  }
}

void HeroManager::ChangeMaxGradeSBook(int32_t tableID, int32_t grade) {
  const Shared<D::SBook> book = FindSBook(tableID);
  // The best grade only rises: with 5 stored, a 4 or another 5 changes nothing, while a 6 is
  // stored and refreshes the relations.
  if (!book || grade <= book->maxgrade) return;
  book->maxgrade = grade;
  RelationManager::Instance()->RefreshLatestRelation(tableID);
}

// ---- The new-hero queue
// ---------------------------------------------------------------------------

void HeroManager::BindNewHeroEvent() {
  // Removing first makes a second bind harmless; otherwise each event would run its handler twice.
  DeleteNewHeroEvent();
  OnShowNewHero.add(this, &HeroManager::HandleShowNewHero);
  OnShowNewHeroSweepStack.add(this, &HeroManager::HandleShowSweepStack);
}

void HeroManager::DeleteNewHeroEvent() {
  OnShowNewHero.remove(this, &HeroManager::HandleShowNewHero);
  OnShowNewHeroSweepStack.remove(this, &HeroManager::HandleShowSweepStack);
}

// Takes a type off the queue of new heroes, or puts it off while a popup is open. It opens nothing
// itself.
void HeroManager::HandleShowNewHero(int32_t tableID) {
  if (m_llNewHeroPopupWaitList.empty()) return;
  if (HeroHooks::Value(HeroHooks::IsNewHeroPopupShown, false)) {
    // Put off while a popup is shown, once per type, and only for a type that is waiting.
    const auto& stack = m_newHeroPopupWaitStack;
    if (std::find(stack.begin(), stack.end(), tableID) != stack.end()) return;
    if (IsNewHero(tableID)) m_newHeroPopupWaitStack.push_back(tableID);
    return;
  }
  // A negative id stands for no particular type and drops the hero that was queued last.
  if (tableID < 0) {
    m_llNewHeroPopupWaitList.pop_back();
    return;
  }
  auto found =
      std::find_if(m_llNewHeroPopupWaitList.begin(), m_llNewHeroPopupWaitList.end(),
                   [tableID](const auto& hero) { return hero && hero->tableid == tableID; });
  // Removes one entry at most, the earliest of its type; an id that is not waiting changes
  // nothing.
  if (found != m_llNewHeroPopupWaitList.end()) m_llNewHeroPopupWaitList.erase(found);
}

void HeroManager::HandleShowSweepStack() {
  if (m_newHeroPopupWaitStack.empty()) return;
  // Handles one type per call, the latest put off first: after 3 and then 8, the first call takes
  // 8 and the next takes 3.
  const int32_t tableID = m_newHeroPopupWaitStack.back();
  // Popped before the call because HandleShowNewHero may put the type off again if a popup is
  // still open. With the entry still on the stack, it would count as a duplicate and then be lost
  // by a later pop.
  m_newHeroPopupWaitStack.pop_back();
  HandleShowNewHero(tableID);
}
