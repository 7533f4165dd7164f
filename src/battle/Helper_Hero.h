#pragma once
// Hero records as numbers and as other record kinds: the combat power of one hero and of a
// troop, and the conversions between the hero records the server sends in different contexts.
// The stat arithmetic is the battle's stat vector (CharacterStat); this fixes which sources are
// combined, from which fields, in which order.

#include <cstdint>

#include "engine/base/shared.h"
#include "model/define/HeroRecords.h"
#include "tables/UnitSpawnInfo.h"

namespace Helper_Hero {

// The combat power of a hero at its level plus the offset, with the bonus record (none adds no
// bonus): base, bonus (at the stored level), worn pieces, signature item, artifact and abilities,
// the percentage parts converted against the base. 0 for no hero.
int64_t GetTotalPowerHero(const Shared<ZKShare::Define::SHero>& hero,
                          const Shared<ZKShare::Define::SStatBonus>& bonus, int32_t levelOffset);
// The sum over the present entries, each converted with ConvertUnitSpawnInfoToSHero; 0 for none.
int64_t GetTotalPowerBattleHeroList(const SharedList<Shared<UnitSpawnInfo>>& list,
                                    const Shared<ZKShare::Define::SStatBonus>& bonus);

// A new hero (id 0, faction 0) with the table id, grade, level and the same equipment list.
Shared<ZKShare::Define::SHero> ConvertSBattleHeroToSHero(const ZKShare::Define::SBattleHero& hero);
// A new hero with the unit, grade, level and the same equipment list of a spawn entry.
Shared<ZKShare::Define::SHero> ConvertUnitSpawnInfoToSHero(const UnitSpawnInfo& info);
// A guild-war hero: the table id as table id, hero id and player id, the unit row's faction, the
// grade, level, skin, signature, equipment and artifact of the record, the slot as deck
// position and the record's unique id (empty for a plain battle hero).
Shared<ZKShare::Define::SGuildWarHero> ConvertSGuildWarHero(const ZKShare::Define::SBattleHero& hero);
Shared<ZKShare::Define::SGuildWarHero> ConvertSGuildWarHero(
    const ZKShare::Define::SGuildWarBattleHero& hero);

}  // namespace Helper_Hero
