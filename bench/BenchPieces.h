#pragma once
// The benchmarks' owned equipment: a small linear congruential sequence, the same on every run,
// and `count` pieces (equip ids 1 to count) of random rows 1 to `rows` at random levels below
// `levels`.

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

namespace benchpieces {

struct Sequence {
  uint32_t seed = 12345;
  int32_t next() {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int32_t>((seed >> 8) & 0xFFFF);
  }
};

inline SharedList<Shared<ZKShare::Define::SEquip>> MakePieces(int32_t count, int32_t rows,
                                                              int32_t levels) {
  auto pieces = MakeSharedList<Shared<ZKShare::Define::SEquip>>();
  Sequence seq;
  for (int32_t i = 0; i < count; ++i) {
    auto piece = std::make_shared<ZKShare::Define::SEquip>(1 + seq.next() % rows);
    piece->equipid = i + 1;
    piece->lv = seq.next() % levels;
    pieces->push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace benchpieces
