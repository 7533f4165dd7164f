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
#include "model/define/SProperty.h"
#include "tables/UnitSpawnInfo.h"
#include "tables/rewards/Rewards.h"

namespace Battle {
class CharacterStat;
struct BattleGraphValue;
}  // namespace Battle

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
// grade, level, shown unit (the skin, else the table id) as skin, signature, equipment and
// artifact of the record, the slot as deck position and the record's unique id (empty for a
// plain battle hero). A checked battle's pieces become new equipment records (table id, level,
// bonus; no piece id).
Shared<ZKShare::Define::SGuildWarHero> ConvertSGuildWarHero(
    const ZKShare::Define::SBattleHero& hero);
Shared<ZKShare::Define::SGuildWarHero> ConvertSGuildWarHero(
    const ZKShare::Define::SGuildWarBattleHero& hero);
Shared<ZKShare::Define::SGuildWarHero> ConvertSGuildWarHero(
    const ZKShare::Define::SVerifyHero& hero);

// ---- Growth checks ----
// Whether the gold and hero experience of the hero's level row can be paid, and, when the level
// needs a tier step, whether the owned count of item 1 reaches the tier's material count (item 1
// whatever material the tier row names).
bool IsPossibleLevelUpHero(const ZKShare::Define::SHero& hero);
// Whether the hero's level needs a tier step that opens a skill tier of its unit.
bool IsNextRequireTierHero(const ZKShare::Define::SHero& hero);
// Whether level + offset has reached the level cap of the hero's grade.
bool IsMaxLevelHero(const ZKShare::Define::SHero& hero, int32_t levelOffset);
// At its grade's cap and at its unit's highest ordinary grade (at most 10; star grades above
// never count as a further grade).
bool IsMaxGradeHero(const ZKShare::Define::SHero& hero);
// Whether the candidates hold the feeds of the hero's next grade by its grade row's rule (the
// hero's own record never feeds it); a locked hero needs one feed more.
bool EnablePromote(const SharedList<Shared<ZKShare::Define::SHero>>& candidates,
                   const ZKShare::Define::SHero& hero);

// ---- Material lists ----
// Fills the list with the cost of raising a hero from level base to level target + 1, read from
// the level table's positions base - 1 to target - 1: the gold, the hero experience and the tier
// material counted at the tier's target level; empty when base - 1 >= target.
void GetHeroUseMaterials(RewardList& list, int32_t baseLevel, int32_t targetLevel);
// What a reset to level 1 gives back: the worn pieces, the artifact, and the gold, hero
// experience and tier material of every level below the hero's (the material at every level row
// naming a tier).
Shared<ZKShare::Define::SProperty> GetHeroResetMaterials(const ZKShare::Define::SHero& hero);
// What lowering the hero by one grade gives back: the signature item's costs at the overlap
// grade, the revert row's faction material (items, or material heroes for Light and Dark), the
// hero one grade lower and the revert row's A+ copies of the hero.
Shared<ZKShare::Define::SProperty> GetHeroRevertMaterials(const ZKShare::Define::SHero& hero);

// Re-sorts the roster in roster order and fills the list (when given) with its first five.
void SetMostFiveHeroes(const SharedList<Shared<ZKShare::Define::SHero>>& list);

// The statistics of a recorded fight as one value per three parts of the statistics text (from
// the server), split at ';': damage dealt (an integer), damage taken and heal (decimals with '.'),
// the values numbered 0 to 4 for the player's side and 5 to 9 for the other. A text whose part
// count is not a multiple of three, or with a part that does not read as its number, gives no
// values at all: a broken text is never shown as a partial one. Each hero fills the value at its
// slot (the other side's at slot + 5) with its shown unit (the skin, else the hero's own unit:
// skeleton name, unit id, faction) and its level and grade, when that value exists and the unit
// has a row; stage enemies fill value k + 5 by their list position k. A value without a hero
// keeps empty unit fields (unit id 0).
inline constexpr size_t kArenaGraphSideCount = 5;
using BattleGraphValues = std::vector<Shared<Battle::BattleGraphValue>>;
// Own heroes against stage enemies.
BattleGraphValues ReturnBattleGraphView(
    const std::string& statistics, const SharedList<Shared<ZKShare::Define::SSmallHero>>& heroes,
    const SharedList<Shared<UnitSpawnInfo>>& enemies);
// A fight against another player.
BattleGraphValues ReturnBattleGraphView(
    const std::string& statistics, const SharedList<Shared<ZKShare::Define::SSmallHero>>& attackers,
    const SharedList<Shared<ZKShare::Define::SSmallHero>>& defenders);
// The same from full battle records.
BattleGraphValues ReturnBattleGraphView(
    const std::string& statistics, const SharedList<Shared<ZKShare::Define::SBattleHero>>& allies,
    const SharedList<Shared<ZKShare::Define::SBattleHero>>& enemies);

}  // namespace Helper_Hero
