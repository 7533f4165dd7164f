#pragma once
// The fourteen currency amounts of the game: the player's wallet, the currency part of a reward
// or cost bag and the price part of a payment. The server shares this record, so the field names
// are the JSON keys and the arithmetic (zero floor on subtraction, absent operands) matches its
// own.

#include <cstdint>

#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "engine/io/json.h"
#include "model/define/ServerEnums.h"

namespace ZKShare::Define {

// Wire order. Hero experience is the third field although Currency numbers it 4; access by kind
// always goes through SCurrency's own mapping, never through field positions.
// clang-format off
#define ZK_FIELDS_SCurrency(F, W)                                                       \
  F(int64_t, gold, 0) F(int64_t, star, 0) F(int64_t, heroexp, 0) F(int64_t, fship, 0)   \
  F(int64_t, crystal, 0) F(int64_t, dismiss, 0) F(int64_t, herocard, 0)                 \
  F(int64_t, mazecoin, 0) F(int64_t, guildcoin, 0) F(int64_t, arenacoin, 0)             \
  F(int64_t, worldcoin, 0) F(int64_t, dungeoncoin, 0) F(int64_t, pvecoin1, 0)           \
  F(int64_t, pvecoin2, 0)
// clang-format on

struct SCurrency {
  ENGINE_FIELDS(SCurrency, ZK_FIELDS_SCurrency)

  SCurrency() = default;
  // Fourteen amounts in field order.
  SCurrency(int64_t _gold, int64_t _star, int64_t _heroexp, int64_t _fship, int64_t _crystal,
            int64_t _dismiss, int64_t _herocard, int64_t _mazecoin, int64_t _guildcoin,
            int64_t _arenacoin, int64_t _worldcoin, int64_t _dungeoncoin, int64_t _pvecoin1,
            int64_t _pvecoin2);

  // Each amount summed over the records in order; an empty list gives all zeros. Fails when the
  // list or one of its records is absent, or when a sum overflows 64 bits.
  static engine::Result<SCurrency> Create(const SharedList<Shared<SCurrency>>& datas);

  // All fourteen amounts are 0 (a negative amount makes the bag non-empty).
  bool IsEmpty() const;
  // Adds a signed amount to the currency of that kind; nothing is clamped. A kind outside the
  // fourteen fails with "Currency Type Error" and changes nothing.
  engine::Result<void> Add(Currency type, int64_t amount);
  // The amount of that kind; a kind outside the fourteen fails with "Currency Type2 Error".
  engine::Result<int64_t> GetAmount(Currency type) const;

 private:
  // The field of a kind, or nullptr for a value outside the fourteen kinds.
  int64_t* FieldOf(Currency type);
  const int64_t* FieldOf(Currency type) const;
};

// Present operands. Addition and scaling wrap on 64-bit overflow; subtraction floors every
// amount at 0, scaling applies a zero or negative factor as it is.
SCurrency operator+(const SCurrency& p1, const SCurrency& p2);
SCurrency operator-(const SCurrency& p1, const SCurrency& p2);
SCurrency operator*(const SCurrency& p1, int32_t mul);

// Possibly absent operands; the result is a new record, or absent:
//   absent + absent = absent, absent + x = x + absent = a copy of x;
//   absent - anything = absent, x - absent = a copy of x;
//   absent * mul = absent.
Shared<SCurrency> operator+(const Shared<SCurrency>& p1, const Shared<SCurrency>& p2);
Shared<SCurrency> operator-(const Shared<SCurrency>& p1, const Shared<SCurrency>& p2);
Shared<SCurrency> operator*(const Shared<SCurrency>& p1, int32_t mul);

// Read and written in many files: compiled once, in SCurrency.cpp.
ENGINE_JSON_OUT_OF_LINE(SCurrency)

}  // namespace ZKShare::Define
