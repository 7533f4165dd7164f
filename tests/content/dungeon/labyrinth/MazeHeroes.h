#pragma once
// The owned heroes of the labyrinth tests: a hero record of an id (its unit 100 + id), level,
// grade and level synchronisation.

#include <cstdint>
#include <memory>

#include "model/define/HeroRecords.h"

namespace mazetest {

inline Shared<ZKShare::Define::SHero> Hero(int32_t id, int32_t level = 50, int32_t grade = 10,
                                           int32_t levelsync = 0) {
  auto h = std::make_shared<ZKShare::Define::SHero>();
  h->heroid = id;
  h->tableid = 100 + id;
  h->level = level;
  h->grade = grade;
  h->levelsync = levelsync;
  return h;
}

}  // namespace mazetest
