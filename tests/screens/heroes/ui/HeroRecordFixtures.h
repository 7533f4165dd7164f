#pragma once
// A hero record of the hero screens' tests, with the fields their cases vary.

#include <cstdint>
#include <memory>

#include "model/define/HeroRecords.h"

namespace herotest {

inline Shared<ZKShare::Define::SHero> MakeHero(int32_t heroid, int32_t tableid, int32_t grade,
                                               int32_t level = 1, int32_t skinid = 0,
                                               int32_t levelsync = 0) {
  auto h = std::make_shared<ZKShare::Define::SHero>();
  h->heroid = heroid;
  h->tableid = tableid;
  h->grade = grade;
  h->level = level;
  h->skinid = skinid;
  h->levelsync = levelsync;
  return h;
}

}  // namespace herotest
