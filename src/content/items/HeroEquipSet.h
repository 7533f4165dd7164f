#pragma once
// A hero with one piece that hero wears (none when the pairing found no piece).

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"

struct HeroEquipSet {
  Shared<ZKShare::Define::SHero> Hero;
  Shared<ZKShare::Define::SEquip> Equip;
};
