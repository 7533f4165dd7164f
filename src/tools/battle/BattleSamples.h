#pragma once
// The battle sample set: a folder of balance tables, skeletons, animation sync files and battle
// settings that the headless runner, its tests, the benchmark and the client's `--battle` option
// share (samples/battle/, its README says what each file is).
//
//   tables/<Table>.csv     balance tables in the table loaders' own format, read through them;
//                          a table without a file is present and empty
//   skeletons/<name>.skel.json   skeleton data (engine/anim), registered under <name>
//   sync/<unit id>.json    a unit's animation events, one JSON record of the sync format a line
//   settings/<Record>.asset      battle settings records (BattleConstants, BattleAudios, ...)
//
// A file that does not read fails the load with an error naming it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/base/shared.h"

namespace TableData {
struct TableGroup;
}
namespace engine::anim {
class SkeletonDataAsset;
}
namespace Battle {
struct BattleConstantsGroup;
struct BattleAudioGroup;
struct BattleNameGroup;
}  // namespace Battle
class ActorAnimSyncData;

namespace headless {

// What a directly spawned unit wears beyond its level: its signature level (-1: none; a signature
// passive needs at least its row's PriorityIDLE and acts at this level) and one artifact piece
// (`artifactID` 0: none) at its worn level.
struct UnitGear {
  int32_t signatureLV = -1;
  int32_t artifactID = 0;
  int32_t artifactLV = 0;
};

// The line-ups the sample tables are made for, by position 0 to 4.
struct SampleLineUps {
  // The campaign heroes against the monsters of stage 1-1: the heroes win well before the limit.
  static constexpr int32_t kHeroes[] = {11, 12, 13, 14, 15};
  // Chapter 1, battle 1: its enemy row lists the monsters 21 to 25.
  static constexpr int32_t kCampaignBattleID = 1;
  // Bulwarks (31) and menders (32) on both sides: high HP, a scratch of damage and heals, so
  // neither side can finish the other within the time limit.
  static constexpr int32_t kEnduranceAllies[] = {31, 32, 31, 32, 31};
  static constexpr int32_t kEnduranceEnemies[] = {32, 31, 32, 31, 32};
  // Shooters of straight shots (41), bombs (42), piercing shots (43) and boomerangs (44) and a
  // comboing striker (45, with the combo state ids) against a countering striker (46, with the
  // counter state ids), bulwarks and menders: the bulwarks hold to the time limit.
  static constexpr int32_t kRangedAllies[] = {41, 42, 43, 44, 45};
  static constexpr int32_t kRangedEnemies[] = {46, 31, 32, 31, 46};
  // Bulwarks and menders whose skills chain buffs: damage, bleed and burn over time (51); shield,
  // reflection and mana over time on the ally healed (52); sacrifice with an HP-threshold buff
  // (53); a stack that adds a buff from two stacks and hits on its release (54); a chance to
  // expose the target on every attack, renewed by kills (55); against a striker whose third
  // stack turns into a stun and whose stacks give mana on expiry (56), bulwarks and menders.
  // Every side holds to the time limit.
  static constexpr int32_t kChainAllies[] = {51, 52, 53, 54, 55};
  static constexpr int32_t kChainEnemies[] = {56, 31, 32, 31, 56};
  // The endurance units geared: from signature level 3 the bulwarks' rally (every third attack
  // strikes again) and the menders' vigil (a mend at battle start), from 5 also the bulwark's oath
  // (a mend on a dodge) and the mender's grace (a strike on a critical hit); three allies wear the
  // mana heart (20007) at worn levels 1, 3 and 5, which read its table levels 0, 2 and 5.
  static constexpr int32_t kGearAllies[] = {31, 32, 31, 32, 31};
  static constexpr UnitGear kGearAllyGear[] = {
      {5, 20007, 1}, {5, 20007, 3}, {3, 0, 0}, {5, 20007, 5}, {-1, 0, 0}};
  static constexpr int32_t kGearEnemies[] = {32, 31, 32, 31, 32};
  static constexpr UnitGear kGearEnemyGear[] = {
      {3, 0, 0}, {5, 0, 0}, {-1, 0, 0}, {3, 0, 0}, {-1, 0, 0}};
  // A boss (71) whose basic attack slams a near and a far band of the field or knocks its target
  // straight down, and whose skill is the needle volley, with bulwarks and menders, against the
  // endurance allies: both sides hold to the time limit.
  static constexpr int32_t kBossAllies[] = {31, 32, 31, 32, 31};
  static constexpr int32_t kBossEnemies[] = {71, 32, 31, 32, 31};
  // Heroes whose skills are hero effects of their own: a burst that hits harder the farther its
  // target (61, at signature level 10 also a fall and a slow by chance, a knock-back and shield
  // piercing), a burst whose signature (level 20) sharpens every hit (62), a self-heal that
  // empties mana and starts the cool-downs over (63) and a cleanse of the allies around that
  // shortens their cool-downs and, at signature level 10, inspires them (64), with a bulwark;
  // against the brander and the blighter, whose debuffs the cleanse takes, bulwarks and menders.
  // Every side holds to the time limit.
  static constexpr int32_t kHeroEffectAllies[] = {61, 62, 63, 64, 31};
  static constexpr UnitGear kHeroEffectAllyGear[] = {
      {10, 0, 0}, {20, 0, 0}, {-1, 0, 0}, {10, 0, 0}, {-1, 0, 0}};
  static constexpr int32_t kHeroEffectEnemies[] = {56, 31, 32, 51, 32};
  // Heroes whose skills choose their buff, its recipients, move mana or react for the battle: a
  // brace for the weakest ally by chance that focuses the hero for every ally braced (65), an
  // inspiration passed along three allies (66), a burst that gives mana per unit hit (67) and a
  // vow that sharpens the hero at every hit it takes (68), with a bulwark; against the same
  // enemies as the line-up above. Every side holds to the time limit.
  static constexpr int32_t kHeroChoiceAllies[] = {65, 66, 67, 68, 31};
  static constexpr int32_t kHeroChoiceEnemies[] = {56, 31, 32, 51, 32};
  // Heroes whose buffs are hero kinds of their own: a mark whose owner gives every attacker of the
  // other side a buff and its caster mana and its cool-downs back (81), a shield that heals its
  // owner when it runs out unbroken (82), a heal-back that returns every hit in parts (83), a
  // sleep that leaves a debuff on waking (84) and the magnum whose fourth stack turns into five
  // magazines and the ATK buff they hold, which the ultimate's shots in magazine mode spend (85);
  // against the endurance enemies. Every side holds to the time limit.
  static constexpr int32_t kHeroBuffAllies[] = {81, 82, 83, 84, 85};
  static constexpr int32_t kHeroBuffEnemies[] = {31, 32, 31, 32, 31};
  // Heroes whose effects act through the battlefield: a summon of a sprout (90) that dies with its
  // buff (86), cannon balls raining on random points (87), the gunslinger's ultimate walking its
  // target list (85), a blast that waits in its field (88) and a strike that pushes and a hook that
  // pulls (89); against the endurance enemies. Every side holds to the time limit.
  static constexpr int32_t kHeroFieldAllies[] = {86, 87, 85, 88, 89};
  static constexpr int32_t kHeroFieldEnemies[] = {31, 32, 31, 32, 31};
  // The sprout the summoner's skill spawns.
  static constexpr int32_t kSummonedSprout = 90;
};

struct BattleSamples {
  std::filesystem::path folder;
  Shared<TableData::TableGroup> tables;
  // The skeletons by name, each an asset that lives as long as the set.
  std::map<std::string, std::unique_ptr<engine::anim::SkeletonDataAsset>, std::less<>> skeletons;
  // Unit id -> its animation events.
  std::map<int32_t, std::shared_ptr<ActorAnimSyncData>> sync;
  // The settings records the folder holds (none for a record without a file).
  Shared<const Battle::BattleConstantsGroup> constants;
  Shared<const Battle::BattleAudioGroup> audios;
  Shared<const Battle::BattleNameGroup> names;

  BattleSamples();
  ~BattleSamples();
  BattleSamples(const BattleSamples&) = delete;
  BattleSamples& operator=(const BattleSamples&) = delete;

  // Builds the table registry from the set's tables.
  engine::Result<void> InitTables() const;
  // Registers the skeletons with the game data and the events in the sync-data cache, so that
  // units spawned from now on find them. A run does this after it starts its world.
  void RegisterAssets() const;
  // The enemy unit ids of a battle row of the campaign file, by slot (0 for an empty slot).
  std::vector<int32_t> CampaignEnemies(int32_t battleID) const;
};

// The folder the build was made from holds the sample set here.
std::filesystem::path DefaultSamplesFolder();

// Reads a sample folder.
engine::Result<std::shared_ptr<const BattleSamples>> LoadBattleSamples(
    const std::filesystem::path& folder);

}  // namespace headless
