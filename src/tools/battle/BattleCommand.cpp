#include "tools/battle/BattleCommand.h"

#include <cinttypes>
#include <cstdio>
#include <iterator>

#include "tools/battle/BattleSamples.h"
#include "tools/battle/HeadlessBattle.h"

namespace headless {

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
  std::snprintf(text, sizeof text,
                "battle: %s, %d steps, %.2f battle s, %.0f damage dealt, %d vs %d left, digest 0x%016" PRIx64,
                ResultText(out), out.steps, out.battleSeconds, out.damageDealt, out.alliesLeft, out.enemiesLeft,
                out.digest);
  line = text;
  // Then the ranged line-up (shots of every kind, the combo and counter states), spawned directly.
  BattleOptions ranged;
  ranged.seed = options.seed;
  ranged.samples = samples;
  ranged.allies.assign(std::begin(SampleLineUps::kRangedAllies),
                       std::end(SampleLineUps::kRangedAllies));
  ranged.enemies.assign(std::begin(SampleLineUps::kRangedEnemies),
                        std::end(SampleLineUps::kRangedEnemies));
  ranged.keepHashes = false;
  HeadlessBattle rangedBattle;
  const BattleOutcome shot = rangedBattle.Run(ranged);
  std::snprintf(text, sizeof text,
                "; ranged: %s, %d steps, %.0f damage dealt, digest 0x%016" PRIx64, ResultText(shot),
                shot.steps, shot.damageDealt, shot.digest);
  line += text;
  return out.decided && shot.decided ? 0 : 1;
}

}  // namespace headless
