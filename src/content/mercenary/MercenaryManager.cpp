/*
 * Answers the questions asked of the lending lists and holds the two edits, OverwriteOffer and
 * AddLended, that the request replies apply to them. The lookups go through Present, which copies
 * the non-null pointers into a vector: a null list counts as empty, and a change made through a
 * copied pointer still reaches the shared record. FindRepresentativeMercenaryToSHero works on the
 * offers list in place instead, so it changes the order other readers see.
 */
#include "content/mercenary/MercenaryManager.h"

#include <algorithm>
#include <tuple>

#include "content/heroes/HeroManager.h"

namespace D = ZKShare::Define;

// Tuples compare level first and grade on a tie, so level 80 grade 3 comes before level 70 grade
// 5. The comparison must stay strict: with >= equal offers would each precede the other, which a
// standard sort does not allow.
bool CMercenarySort_Grade::operator()(const Shared<D::SMercenaryRent>& x,
                                      const Shared<D::SMercenaryRent>& y) const {
  return std::tuple{x->level, x->grade} > std::tuple{y->level, y->grade};
}

namespace {

// The list without its empty entries, so the sorts and queries read only records.
template <class T>
std::vector<Shared<T>> Present(const SharedList<Shared<T>>& list) {
  std::vector<Shared<T>> out;
  if (list) {
    for (const auto& item : *list) {
      if (item) out.push_back(item);
    }
  }
  return out;
}

}  // namespace

bool MercenaryManager::InitInstance() {
  Send_LendList(nullptr);
  // Initialization succeeds whatever becomes of the request; until a reply arrives the lists keep
  // their empty defaults.
  return true;
}

void MercenaryManager::SetRentedList(const SharedList<Shared<D::SMercenaryRented>>& rentedList) {
  // A new list is built instead of clearing the old one, so whoever holds the old one keeps it
  // unchanged. A null argument leaves no rentals.
  m_curRentList = MakeSharedList<Shared<D::SMercenaryRent>>();
  for (const auto& rented : Present(rentedList)) {
    auto rent = std::make_shared<D::SMercenaryRent>();
    rented->Clone(*rent, true);
    // Both fields are assigned after the Clone, so they stand whatever it wrote to them.
    rent->levelsync = 0;
    rent->playerid = rented->playerid;
    m_curRentList->push_back(std::move(rent));
  }
}

void MercenaryManager::SetSModeCount(const Shared<D::SModeCount>& counts) {
  if (counts) UseMercenary = *counts;
}

MercenaryManager::RentList MercenaryManager::FindMercenaryList(int32_t tableid) const {
  // This hands out the live list, unfiltered and in its present order, so a caller's edits to it
  // change the manager's state.
  if (tableid <= 0) return m_curMercenaryList;
  auto out = MakeSharedList<Shared<D::SMercenaryRent>>();
  for (const auto& offer : Present(m_curMercenaryList)) {
    if (offer->tableid == tableid) out->push_back(offer);
  }
  std::stable_sort(out->begin(), out->end(), m_sortMercenaryRented);
  return out;
}

std::vector<MercenaryPlayerSet> MercenaryManager::FindRepresentativeMercenaryToSHero() {
  std::vector<MercenaryPlayerSet> out;
  if (!m_curMercenaryList) return out;
  // Empty entries go to the end, so the sort compares records only.
  auto records = std::stable_partition(m_curMercenaryList->begin(), m_curMercenaryList->end(),
                                       [](const auto& offer) { return offer != nullptr; });
  // Once sorted, the first offer met of a kind is its best. Offers of kind 7 at level 50, kind 7
  // at level 80 and kind 9 at level 60 give kind 7 at 80, then kind 9 at 60.
  std::stable_sort(m_curMercenaryList->begin(), records, m_sortMercenaryGrade);
  std::vector<int32_t> kinds;
  for (auto it = m_curMercenaryList->begin(); it != records; ++it) {
    const auto& offer = *it;
    if (std::find(kinds.begin(), kinds.end(), offer->tableid) != kinds.end()) continue;
    kinds.push_back(offer->tableid);
    // The bool argument selects the constructor that sets myReq, leaving playerid and heroid at 0.
    out.emplace_back(offer, offer->myreq);
  }
  return out;
}

Shared<D::SMercenaryRent> MercenaryManager::FindRentHero(int32_t heroID, int64_t playerID) const {
  for (const auto& rent : Present(m_curRentList)) {
    if (rent->heroid == heroID && rent->playerid == playerID) return rent;
  }
  return nullptr;
}

int32_t MercenaryManager::GetRentHeroLevel(int32_t heroID, int64_t playerID) const {
  const auto rent = FindRentHero(heroID, playerID);
  return rent ? rent->level : 0;
}

Shared<D::SMercenaryRent> MercenaryManager::GetRantHeroID(int32_t heroID) const {
  // The order of the two lists sets the precedence. The lender is not compared, so the first
  // record with the hero id is the answer.
  for (const RentList* list : {&m_curRentList, &m_curMercenaryList}) {
    for (const auto& rent : Present(*list)) {
      if (rent->heroid == heroID) return rent;
    }
  }
  return nullptr;
}

bool MercenaryManager::IsVaildRentedMercenary(int64_t playerID, int32_t heroID) const {
  return FindRentHero(heroID, playerID) != nullptr;
}

// True when at least one offer of the kind has been asked for, whichever player offers it.
bool MercenaryManager::IsVaildRequestMercenary(int32_t tableid) const {
  const auto offers = Present(m_curMercenaryList);
  return std::any_of(offers.begin(), offers.end(),
                     [&](const auto& offer) { return offer->tableid == tableid && offer->myreq; });
}

int32_t MercenaryManager::GetRequestRentCount() const {
  const auto offers = Present(m_curMercenaryList);
  return static_cast<int32_t>(
      std::count_if(offers.begin(), offers.end(), [](const auto& offer) { return offer->myreq; }));
}

std::vector<MercenaryPlayerSet> MercenaryManager::GetLendPlayersList() const {
  std::vector<MercenaryPlayerSet> out;
  Shared<D::SHero> hero;
  int32_t heroID = 0;
  // heroID starts at 0, so without this flag a first entry whose hero id is 0 would skip its
  // lookup.
  bool looked = false;
  for (const auto& entry : Present(m_curLendList)) {
    // A run of entries for the same hero looks it up once.
    if (!looked || entry->heroid != heroID) {
      heroID = entry->heroid;
      hero = HeroManager::Instance()->FindHerobyHeroID(heroID);
      looked = true;
    }
    if (!entry->reqplayerids) continue;
    // An entry for hero 12 asked for by players 5 and 8 yields two rows that share one hero
    // pointer.
    for (int64_t player : *entry->reqplayerids) {
      out.emplace_back(hero, player);
      out.back().heroid = heroID;
    }
  }
  return out;
}

// The record is changed in place and the search stops at the first match, so lists handed out
// earlier by FindMercenaryList show the new flag too.
void MercenaryManager::OverwriteOffer(int64_t playerID, int32_t heroID, bool myreq,
                                      int32_t reqcount) {
  for (const auto& offer : Present(m_curMercenaryList)) {
    if (offer->playerid == playerID && offer->heroid == heroID) {
      offer->myreq = myreq;
      offer->reqcount = reqcount;
      return;
    }
  }
}

void MercenaryManager::AddLended(const Shared<D::SMercenaryLended>& lended) {
  if (!lended) return;
  m_curLendedList->push_back(lended);
  // The whole entry goes, along with any other players who had asked for this hero.
  std::erase_if(*m_curLendList,
                [&](const auto& entry) { return entry && entry->heroid == lended->heroid; });
}
