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
  return out.decided ? 0 : 1;
}

}  // namespace headless
