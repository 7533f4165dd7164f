#pragma once
// The texts of a recorded guild-war battle as the history reply holds them: the output
// "allyHP;enemyHP[;...]" and the statistics, four parts per hero ("kills;damage;hit;heal"), the
// attackers' heroes from part 0 and the defenders' from part 80. Both come from the server and
// are read with bounds checks: nothing here indexes past the text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GuildWarHistoryText {

inline constexpr size_t kStatisticsPerHero = 4;
inline constexpr size_t kEnemyStatisticsStart = 80;

struct Output {
  // Both sides' total HP, when the text's first two parts are numbers.
  std::optional<double> allyHP;
  std::optional<double> enemyHP;
  // Two parts or more of which the first two are not both numbers (a data fault); a text of one
  // part or none is no fault and holds no totals.
  bool fault = false;
};
Output ReadOutput(std::string_view text);

struct HeroStatistics {
  int32_t kills = 0;
  double damage = 0.0;
  double hit = 0.0;
  double heal = 0.0;
};

// The statistics text split once; each hero's four parts read from it, a missing or non-number
// part as 0.
class Statistics {
 public:
  explicit Statistics(std::string_view text);
  // The hero at `index` (in slot order) of the side whose parts begin at `start`. A part past the
  // end of the text reads as 0 and marks the text short.
  HeroStatistics Hero(size_t start, size_t index);
  size_t Parts() const { return parts_.size(); }
  // Whether a hero read so far needed a part the text does not hold.
  bool Short() const { return short_; }

 private:
  std::string_view Part(size_t at);

  std::vector<std::string> parts_;
  bool short_ = false;
};

}  // namespace GuildWarHistoryText
