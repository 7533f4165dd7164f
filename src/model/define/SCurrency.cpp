/*
 * Keeps the arithmetic, lookup and summing of fourteen amounts on one table of member pointers, so
 * loops and lookups by kind reach a field without naming it. FieldOf turns a Currency value into a
 * field or null, and Add and GetAmount turn that null into an error. Adding and scaling wrap on
 * overflow, while Create reports an overflow as an error. The operators on shared pointers settle
 * absent operands first, then hand present ones to the operators on values.
 */
#include "model/define/SCurrency.h"

#include <algorithm>
#include <array>

#include "engine/base/numeric.h"

namespace ZKShare::Define {

namespace {

using Member = int64_t SCurrency::*;

// Field of each Currency value, indexed by the value.
constexpr std::array<Member, 14> kFieldByKind = {
    &SCurrency::gold,         // GOLD 0
    &SCurrency::star,         // STAR 1
    &SCurrency::fship,        // FSHIP 2
    &SCurrency::crystal,      // CRYSTAL 3
    &SCurrency::heroexp,      // HERO_EXP 4
    &SCurrency::dismiss,      // DISMISS 5
    &SCurrency::herocard,     // HEROCARD 6
    &SCurrency::mazecoin,     // MAZECOIN 7
    &SCurrency::guildcoin,    // GUILDCOIN 8
    &SCurrency::arenacoin,    // ARENACOIN 9
    &SCurrency::worldcoin,    // WORLDCOIN 10
    &SCurrency::dungeoncoin,  // DUNGEONCOIN 11
    &SCurrency::pvecoin1,     // PVECOIN1 12
    &SCurrency::pvecoin2,     // PVECOIN2 13
};

// Applies fn(result field, p1 field, p2 field) to every amount.
template <class Fn>
SCurrency Combine(const SCurrency& p1, const SCurrency& p2, Fn&& fn) {
  SCurrency out;
  for (Member m : kFieldByKind) out.*m = fn(p1.*m, p2.*m);
  return out;
}

}  // namespace

// The parameters follow the field order, with heroexp third, not the order of kFieldByKind, where
// it has index 4. Amounts passed in Currency order would put fship into heroexp, crystal into
// fship and heroexp into crystal.
SCurrency::SCurrency(int64_t _gold, int64_t _star, int64_t _heroexp, int64_t _fship,
                     int64_t _crystal, int64_t _dismiss, int64_t _herocard, int64_t _mazecoin,
                     int64_t _guildcoin, int64_t _arenacoin, int64_t _worldcoin,
                     int64_t _dungeoncoin, int64_t _pvecoin1, int64_t _pvecoin2)
    : gold(_gold),
      star(_star),
      heroexp(_heroexp),
      fship(_fship),
      crystal(_crystal),
      dismiss(_dismiss),
      herocard(_herocard),
      mazecoin(_mazecoin),
      guildcoin(_guildcoin),
      arenacoin(_arenacoin),
      worldcoin(_worldcoin),
      dungeoncoin(_dungeoncoin),
      pvecoin1(_pvecoin1),
      pvecoin2(_pvecoin2) {}

engine::Result<SCurrency> SCurrency::Create(const SharedList<Shared<SCurrency>>& datas) {
  if (!datas) return engine::Error("Currency list is absent.");
  SCurrency sum;
  for (const Shared<SCurrency>& data : *datas) {
    if (!data) return engine::Error("Currency record is absent.");
    for (Member m : kFieldByKind) {
      // Checked at each step, because a wrapped total would look like a valid amount. On failure
      // the partial sum is dropped.
      engine::Result<int64_t> added = engine::checked_add(sum.*m, (*data).*m);
      if (!added.ok()) return added.error();
      sum.*m = added.value();
    }
  }
  return sum;
}

int64_t* SCurrency::FieldOf(Currency type) {
  const int32_t index = engine::to_underlying(type);
  // An enum variable can hold a number without a member, so both ends are tested: 13 is the last
  // valid index, while 14 and -1 give nullptr.
  if (index < 0 || index >= static_cast<int32_t>(kFieldByKind.size())) return nullptr;
  return &(this->*kFieldByKind[static_cast<size_t>(index)]);
}

const int64_t* SCurrency::FieldOf(Currency type) const {
  // The cast lets both overloads share one lookup. The other overload writes nothing, and the
  // pointer is const again for the caller.
  return const_cast<SCurrency*>(this)->FieldOf(type);
}

bool SCurrency::IsEmpty() const {
  return std::all_of(kFieldByKind.begin(), kFieldByKind.end(),
                     [this](Member m) { return this->*m == 0; });
}

engine::Result<void> SCurrency::Add(Currency type, int64_t amount) {
  int64_t* field = FieldOf(type);
  if (!field) return engine::Error("Currency Type Error");
  *field = engine::wrap_add(*field, amount);
  return engine::ok();
}

engine::Result<int64_t> SCurrency::GetAmount(Currency type) const {
  const int64_t* field = FieldOf(type);
  if (!field) return engine::Error("Currency Type2 Error");
  return *field;
}

SCurrency operator+(const SCurrency& p1, const SCurrency& p2) {
  return Combine(p1, p2, [](int64_t a, int64_t b) { return engine::wrap_add(a, b); });
}

// With 5 in p1 and 8 in p2 an amount becomes max(0, -3) = 0, so adding p2 back gives 8 and not the
// original 5.
SCurrency operator-(const SCurrency& p1, const SCurrency& p2) {
  // The difference wraps like the server's unchecked arithmetic; then no amount goes below 0.
  return Combine(p1, p2,
                 [](int64_t a, int64_t b) { return std::max<int64_t>(0, engine::wrap_sub(a, b)); });
}

SCurrency operator*(const SCurrency& p1, int32_t mul) {
  SCurrency out;
  const int64_t factor = mul;
  for (Member m : kFieldByKind) out.*m = engine::wrap_mul(p1.*m, factor);
  return out;
}

Shared<SCurrency> operator+(const Shared<SCurrency>& p1, const Shared<SCurrency>& p2) {
  if (!p1 && !p2) return nullptr;
  // A copy instead of p2 itself, so that changing the result later leaves the operand's record as
  // it was.
  if (!p1) return std::make_shared<SCurrency>(*p2);
  if (!p2) return std::make_shared<SCurrency>(*p1);
  return std::make_shared<SCurrency>(*p1 + *p2);
}

Shared<SCurrency> operator-(const Shared<SCurrency>& p1, const Shared<SCurrency>& p2) {
  if (!p1) return nullptr;
  if (!p2) return std::make_shared<SCurrency>(*p1);
  return std::make_shared<SCurrency>(*p1 - *p2);
}

Shared<SCurrency> operator*(const Shared<SCurrency>& p1, int32_t mul) {
  if (!p1) return nullptr;
  return std::make_shared<SCurrency>(*p1 * mul);
}

}  // namespace ZKShare::Define

namespace ZKShare::Define {

ENGINE_JSON_OUT_OF_LINE_DEFINE(SCurrency)

}  // namespace ZKShare::Define
