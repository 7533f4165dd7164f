#pragma once
// The greeting's rows for the lobby tests: units whose voice rows of a key name a line, and the
// player's heroes of those units.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/heroes/HeroManager.h"
#include "support/TableGroups.h"
#include "tables/rows/ContentShopSkinVoiceTables.h"
#include "tables/rows/UnitTables.h"

namespace uitest {

// A unit row per id; a voice row (id, key, "voice_<key>_<id>") for each voiced id.
template <class Group>
void AddVoicedUnits(Group& group, const std::vector<int32_t>& units,
                    const std::vector<int32_t>& voiced, const std::string& key = "GREETING") {
  for (int32_t id : units) {
    auto row = registrytest::AddRow(group.UnitBaseTable);
    row->ID = id;
    row->Enable = true;
    row->UnitType = "HERO";
  }
  for (int32_t id : voiced) {
    auto voice = registrytest::AddRow(group.VoiceTable);
    voice->UnitID = id;
    voice->Key = key;
    voice->Valuse = "voice_" + key + "_" + std::to_string(id);
  }
}

// The player's heroes: one per (table id, skin id).
inline void SetHeroes(const std::vector<std::pair<int32_t, int32_t>>& heroes) {
  auto list = std::make_shared<std::vector<Shared<ZKShare::Define::SHero>>>();
  int32_t heroid = 1;
  for (auto [table, skin] : heroes) {
    auto h = std::make_shared<ZKShare::Define::SHero>();
    h->heroid = heroid++;
    h->tableid = table;
    h->skinid = skin;
    list->push_back(h);
  }
  HeroManager::Instance()->SetHeroList(list);
}

}  // namespace uitest
