#pragma once
// Hero records as numbers and as other record kinds: the combat power of one hero and of a
// troop, and the conversions between the hero records the server sends in different contexts.
// The stat arithmetic is the battle's stat vector (CharacterStat); this fixes which sources are
// combined, from which fields, in which order.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/shared.h"
#include "model/battle/HeroSelectValue.h"
#include "model/define/HeroRecords.h"
#include "tables/UnitSpawnInfo.h"

namespace Battle {
class CharacterStat;
struct BattleGraphValue;
}

namespace Helper_Hero {

// The combat power of a hero at its level plus the offset, with the bonus record (none adds no
// bonus): base, bonus (at the stored level), worn pieces, signature item, artifact and abilities,
// the percentage parts converted against the base. 0 for no hero.
int64_t GetTotalPowerHero(const Shared<ZKShare::Define::SHero>& hero,
                          const Shared<ZKShare::Define::SStatBonus>& bonus, int32_t levelOffset);
// The same over a condition hero's unit, grade, level, equipment, artifact, signature and
// abilities; 0 for none.
int64_t GetTotalPowerHero(const Shared<ZKShare::Define::SConditionHero>& hero,
                          const Shared<ZKShare::Define::SStatBonus>& bonus, int32_t levelOffset);
// The hero's whole stat vector, the one whose power GetTotalPowerHero gives.
Battle::CharacterStat GetTotalCharacterStat(const ZKShare::Define::SHero& hero,
                                            const Shared<ZKShare::Define::SStatBonus>& bonus,
                                            int32_t levelOffset);
// The sum over the present entries, each converted with ConvertUnitSpawnInfoToSHero; 0 for none.
int64_t GetTotalPowerBattleHeroList(const SharedList<Shared<UnitSpawnInfo>>& list,
                                    const Shared<ZKShare::Define::SStatBonus>& bonus);
// The sum over the entries, each converted with ConvertSBattleHeroToSHero (so without artifact,
// signature and abilities); 0 for none.
int64_t GetTotalPowerBattleHeroList(const SharedList<Shared<ZKShare::Define::SBattleHero>>& list,
                                    const Shared<ZKShare::Define::SStatBonus>& bonus);
// The sum over the present entries with their artifacts, shortened for display ("12K").
std::string GetTotalPowerbyUnitStage(const SharedList<Shared<UnitSpawnInfo>>& list,
                                     const Shared<ZKShare::Define::SStatBonus>& bonus);
// The sum over the line-up of the power of the player's own heroes; an id not owned counts 0.
int64_t GetHeroSelectValueTotalPower(const std::vector<Battle::HeroSelectValue>& list,
                                     const Shared<ZKShare::Define::SStatBonus>& bonus);
// The sum of the power of every hero of the roster.
int64_t GetTotalCombatPowerByUser(const Shared<ZKShare::Define::SStatBonus>& bonus);
// The shown power, or with `correction` the shown power less the monsters' share of it (the
// battle set-up's corrected power, so both agree): never below 0.
int32_t GetFakeCp(bool correction, int32_t shownCp, int32_t monsterCount);

// A new hero (id 0, faction 0) with the table id, grade, level and the same equipment list.
Shared<ZKShare::Define::SHero> ConvertSBattleHeroToSHero(const ZKShare::Define::SBattleHero& hero);
// A new hero with the unit, grade, level and the same equipment list of a spawn entry.
Shared<ZKShare::Define::SHero> ConvertUnitSpawnInfoToSHero(const UnitSpawnInfo& info);
// A new hero with the table id, grade, level and skin.
Shared<ZKShare::Define::SHero> ConvertSSmallHeroToSHero(const ZKShare::Define::SSmallHero& hero);
// A new small hero (slot 0) with the table id, grade, level and skin.
Shared<ZKShare::Define::SSmallHero> ConvertSHeroToSSmallHero(const ZKShare::Define::SHero& hero);
// A guild-war hero: the table id as table id, hero id and player id, the unit row's faction, the
// grade, level, skin, signature, equipment and artifact of the record, the slot as deck
// position and the record's unique id (empty for a plain battle hero).
Shared<ZKShare::Define::SGuildWarHero> ConvertSGuildWarHero(
    const ZKShare::Define::SBattleHero& hero);
Shared<ZKShare::Define::SGuildWarHero> ConvertSGuildWarHero(
    const ZKShare::Define::SGuildWarBattleHero& hero);

// The statistics of a recorded arena fight as ten values, the attacker's five positions first:
// the statistics text (from the server) is split at ';', three parts per position (damage dealt,
// damage taken, heal) in position order, a missing or non-number part reading as 0; each
// attacker hero's unit (skeleton name, unit id, faction, level, grade) is put at its slot, each
// defender hero's at slot + 5. A slot outside 0 to 4 is dropped, a position without a hero stays
// empty (unit id 0).
inline constexpr size_t kArenaGraphSideCount = 5;
std::vector<Shared<Battle::BattleGraphValue>> ReturnBattleGraphView(
    const std::string& statistics, const SharedList<Shared<ZKShare::Define::SSmallHero>>& attackers,
    const SharedList<Shared<ZKShare::Define::SSmallHero>>& defenders);

}  // namespace Helper_Hero
