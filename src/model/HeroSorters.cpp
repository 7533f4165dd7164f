/*
 * Orders hero and friend lists by the sign of a comparison over tuple keys or single fields; the
 * header's overloads for shared records settle absent ones before calling these.
 */
#include "model/HeroSorters.h"

#include <compare>
#include <tuple>

#include "engine/base/ordering.h"
#include "engine/base/utf16.h"

int HeroPromoteCompare_Sort::Compare(const PromoteSHero& left, const PromoteSHero& right) {
  // Keys where the larger value goes first, except the unit id (negated).
  auto key = [](const PromoteSHero& p) {
    // An entry without a hero reads 0 for grade, level and id, so it can still be compared.
    const ZKShare::Define::SHero* h = p.sHero.get();
    return std::tuple{p.isEnable, h ? h->grade : 0, h ? h->level : 0,
                      h ? -static_cast<int64_t>(h->tableid) : 0};
  };
  // Swapped operands sort descending: with isEnable equal, grades 5 (left) and 3 (right) compare
  // as 3 <=> 5, negative, so the left goes first.
  return engine::sign(key(right) <=> key(left));
}

int HeroInventory_Sort::Compare(const ZKShare::Define::SHero& left,
                                const ZKShare::Define::SHero& right) {
  auto key = [](const ZKShare::Define::SHero& h) {
    // The id is widened before negation so that the lowest 32-bit value cannot overflow.
    return std::tuple{h.kind == ZKShare::Define::RecordKind::SMercenaryRent,
                      h.level,
                      h.levelsync == 0,
                      h.grade,
                      -static_cast<int64_t>(h.tableid),
                      h.factionid};
  };
  return engine::sign(key(right) <=> key(left));
}

int CFriendSort_ConnectionStatus::Compare(const ZKShare::Define::SFriend& left,
                                          const ZKShare::Define::SFriend& right) {
  const int byTime = engine::sign(right.lastaccess <=> left.lastaccess);
  if (byTime != 0) return byTime;
  // Swapped too: at equal access times "b" goes before "a", the reverse of CFriendSort_Name.
  return engine::sign(engine::compare_ordinal16(right.nickname, left.nickname));
}

int CFriendSort_Name::Compare(const ZKShare::Define::SFriend& left,
                              const ZKShare::Define::SFriend& right) {
  return engine::sign(engine::compare_ordinal16(left.nickname, right.nickname));
}
