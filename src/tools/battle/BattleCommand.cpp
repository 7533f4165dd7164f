#include "tools/battle/BattleCommand.h"

#include <cinttypes>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"

namespace headless {

namespace {

// A line-up spawned directly from the seed, its summary appended to the line under its label.
BattleOutcome RunLineUp(const std::shared_ptr<const BattleSamples>& samples, int32_t seed,
                        const int32_t (&allies)[5], const int32_t (&enemies)[5], const char* label,
                        std::string& line, std::vector<UnitGear> allyGear = {},
                        std::vector<UnitGear> enemyGear = {}) {
  BattleOptions o;
  o.seed = seed;
  o.samples = samples;
  o.allies.assign(std::begin(allies), std::end(allies));
  o.enemies.assign(std::begin(enemies), std::end(enemies));
  o.allyGear = std::move(allyGear);
  o.enemyGear = std::move(enemyGear);
  o.keepHashes = false;
  HeadlessBattle battle;
  const BattleOutcome out = battle.Run(o);
  char text[256];
  std::snprintf(text, sizeof text, "; %s: %s, %d steps, %.0f damage dealt, digest 0x%016" PRIx64,
                label, ResultText(out), out.steps, out.damageDealt, out.digest);
  line += text;
  return out;
}

}  // namespace

int RunBattleCommand(const std::filesystem::path& folder, std::string& line) {
  auto loaded = LoadBattleSamples(folder);
  if (!loaded.ok()) {
    line = "battle: " + loaded.error().message;
    return 1;
  }
  std::shared_ptr<const BattleSamples> samples = std::move(loaded).value();
  if (auto built = samples->InitTables(); !built.ok()) {
    line = "battle: the sample tables do not build: " + built.error().message;
    return 1;
  }
  BattleOptions options;
  options.seed = 7;
  options.samples = samples;
  options.allies.assign(std::begin(SampleLineUps::kHeroes), std::end(SampleLineUps::kHeroes));
  options.campaignStage = SampleLineUps::kCampaignBattleID;
  options.keepHashes = false;
  HeadlessBattle battle;
  const BattleOutcome out = battle.Run(options);
  char text[256];
  std::snprintf(
      text, sizeof text,
      "battle: %s, %d steps, %.2f battle s, %.0f damage dealt, %d vs %d left, digest 0x%016" PRIx64,
      ResultText(out), out.steps, out.battleSeconds, out.damageDealt, out.alliesLeft,
      out.enemiesLeft, out.digest);
  line = text;
  // Then the ranged line-up (shots of every kind, the combo and counter states) and the chain
  // line-up (buffs that tick, shield, reflect, trigger, release and stack), spawned directly.
  const BattleOutcome shot = RunLineUp(samples, options.seed, SampleLineUps::kRangedAllies,
                                       SampleLineUps::kRangedEnemies, "ranged", line);
  const BattleOutcome chained = RunLineUp(samples, options.seed, SampleLineUps::kChainAllies,
                                          SampleLineUps::kChainEnemies, "chains", line);
  // And the geared line-up: passives of several kinds, signature passives and artifacts.
  using L = SampleLineUps;
  const BattleOutcome geared =
      RunLineUp(samples, options.seed, L::kGearAllies, L::kGearEnemies, "gear", line,
                {std::begin(L::kGearAllyGear), std::end(L::kGearAllyGear)},
                {std::begin(L::kGearEnemyGear), std::end(L::kGearEnemyGear)});
  // And the heroes whose skills are hero effects of their own, at their signature levels.
  const BattleOutcome heroes =
      RunLineUp(samples, options.seed, L::kHeroEffectAllies, L::kHeroEffectEnemies, "hero effects",
                line, {std::begin(L::kHeroEffectAllyGear), std::end(L::kHeroEffectAllyGear)});
  // And the boss line-up: the needle volley, the two-band slam and the downward knock.
  const BattleOutcome boss =
      RunLineUp(samples, options.seed, L::kBossAllies, L::kBossEnemies, "boss", line);
  // And the heroes whose skills choose their buffs and recipients, move mana or react.
  const BattleOutcome choosers = RunLineUp(samples, options.seed, L::kHeroChoiceAllies,
                                           L::kHeroChoiceEnemies, "hero choices", line);
  // And the heroes whose buffs are hero kinds (mark, shield, heal-back, sleep, magnum and
  // magazines), then those whose effects summon, rain, walk a list, wait in a field, push and pull.
  const BattleOutcome buffs =
      RunLineUp(samples, options.seed, L::kHeroBuffAllies, L::kHeroBuffEnemies, "hero buffs", line);
  const BattleOutcome fields = RunLineUp(samples, options.seed, L::kHeroFieldAllies,
                                         L::kHeroFieldEnemies, "hero fields", line);
  return out.decided && shot.decided && chained.decided && geared.decided && heroes.decided &&
                 boss.decided && choosers.decided && buffs.decided && fields.decided
             ? 0
             : 1;
}

}  // namespace headless
