// The texts of a recorded guild-war battle, as the history reply brings them from the server:
// the input's first byte gives the two sides' hero counts (low and high four bits), the rest is
// the output text and, after a NUL byte, the statistics text. Any texts read without passing
// their end; a totals pair that reads holds no fault; a hero's parts past the text read as zeros
// and mark the text short exactly when some hero needed them; and what was read, written back as
// texts, reads again as the same values.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/setup/GuildWarHistoryText.h"
#include "fuzz/FuzzNumbers.h"
#include "fuzz/FuzzTarget.h"

namespace {

namespace H = GuildWarHistoryText;

using fuzz::Same;
using fuzz::Written;

bool Same(const H::HeroStatistics& a, const H::HeroStatistics& b) {
  return a.kills == b.kills && Same(a.damage, b.damage) && Same(a.hit, b.hit) &&
         Same(a.heal, b.heal);
}

std::string Written(const H::HeroStatistics& hero) {
  return std::to_string(hero.kills) + ";" + Written(hero.damage) + ";" + Written(hero.hit) + ";" +
         Written(hero.heal);
}

}  // namespace

ZK_FUZZ_TARGET(guild_war_history) {
  const auto [selector, rest] = fuzz::Pick(data, size);
  const size_t nul = rest.find('\0');
  const std::string_view outputText = rest.substr(0, nul);
  const std::string_view statisticsText =
      nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

  const H::Output output = H::ReadOutput(outputText);
  ZK_FUZZ_CHECK(output.allyHP.has_value() == output.enemyHP.has_value());
  ZK_FUZZ_CHECK(!(output.fault && output.allyHP));
  if (output.allyHP) {
    const H::Output again = H::ReadOutput(Written(*output.allyHP) + ";" + Written(*output.enemyHP));
    ZK_FUZZ_CHECK(again.allyHP && Same(*again.allyHP, *output.allyHP) &&
                  Same(*again.enemyHP, *output.enemyHP));
  }

  const size_t counts[2] = {static_cast<size_t>(selector & 15u),
                            static_cast<size_t>(selector >> 4u)};
  const size_t starts[2] = {0, H::kEnemyStatisticsStart};
  H::Statistics statistics(statisticsText);
  size_t needed = 0;
  std::vector<H::HeroStatistics> heroes;
  for (int side = 0; side < 2; ++side) {
    for (size_t h = 0; h < counts[side]; ++h) {
      heroes.push_back(statistics.Hero(starts[side], h));
      needed = std::max(needed, starts[side] + (h + 1) * H::kStatisticsPerHero);
    }
  }
  ZK_FUZZ_CHECK(statistics.Short() == (needed > statistics.Parts()));

  // The read values written back, side by side from part 0, read as the same heroes.
  std::string written;
  for (const H::HeroStatistics& hero : heroes)
    written += (written.empty() ? "" : ";") + Written(hero);
  H::Statistics again(written);
  for (size_t i = 0; i < heroes.size(); ++i) ZK_FUZZ_CHECK(Same(again.Hero(0, i), heroes[i]));
  ZK_FUZZ_CHECK(!again.Short());

  // A hero beyond any text is short and zero, never a part read from the wrong place.
  const H::HeroStatistics far = statistics.Hero(H::kEnemyStatisticsStart, SIZE_MAX / 2);
  ZK_FUZZ_CHECK(statistics.Short() && Same(far, H::HeroStatistics{}));
  return 0;
}
