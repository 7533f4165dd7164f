#pragma once
// The orders of hero and friend lists. Each comparer's Compare answers a negative number when the
// left one goes first, a positive one when the right one does, 0 when they tie; its call operator
// is the matching strict weak order for a stable sort. An absent record goes after every present
// one, and two absent ones tie.
//
//   std::ranges::stable_sort(*heroes, HeroInventory_Sort{});

#include <cstdint>
#include <memory>

#include "model/HeroClientRecords.h"
#include "model/define/HeroRecords.h"
#include "model/define/PlayerRecords.h"

namespace detail_sort {

// Compare over shared records, absent ones last.
template <class Sorter, class T>
int CompareShared(const std::shared_ptr<T>& left, const std::shared_ptr<T>& right) {
  if (!left || !right) return (left ? 0 : 1) - (right ? 0 : 1);
  return Sorter::Compare(*left, *right);
}

}  // namespace detail_sort

#define ZK_SORTER_CALLS(Sorter, Record)                                                           \
  static int Compare(const std::shared_ptr<Record>& left, const std::shared_ptr<Record>& right) { \
    return detail_sort::CompareShared<Sorter>(left, right);                                       \
  }                                                                                               \
  bool operator()(const Record& left, const Record& right) const {                                \
    return Compare(left, right) < 0;                                                              \
  }                                                                                               \
  bool operator()(const std::shared_ptr<Record>& left, const std::shared_ptr<Record>& right)      \
      const {                                                                                     \
    return Compare(left, right) < 0;                                                              \
  }

// Promotion material: usable first, then higher grade, higher level, lower unit id.
struct HeroPromoteCompare_Sort {
  static int Compare(const PromoteSHero& left, const PromoteSHero& right);
  ZK_SORTER_CALLS(HeroPromoteCompare_Sort, PromoteSHero)
};

// The hero inventory: rented mercenaries first, then higher level, unsynced before level-synced
// (any two synced ones tie at that key), higher grade, lower unit id, higher faction.
struct HeroInventory_Sort {
  static int Compare(const ZKShare::Define::SHero& left, const ZKShare::Define::SHero& right);
  ZK_SORTER_CALLS(HeroInventory_Sort, ZKShare::Define::SHero)
};

// Friends by connection: the latest access first, then nicknames in descending order of their
// UTF-16 code units.
struct CFriendSort_ConnectionStatus {
  static int Compare(const ZKShare::Define::SFriend& left, const ZKShare::Define::SFriend& right);
  ZK_SORTER_CALLS(CFriendSort_ConnectionStatus, ZKShare::Define::SFriend)
};

// Friends by nickname, ascending in UTF-16 code units.
struct CFriendSort_Name {
  static int Compare(const ZKShare::Define::SFriend& left, const ZKShare::Define::SFriend& right);
  ZK_SORTER_CALLS(CFriendSort_Name, ZKShare::Define::SFriend)
};

#undef ZK_SORTER_CALLS
