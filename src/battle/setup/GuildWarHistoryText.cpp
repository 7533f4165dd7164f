/*
 * Turns semicolon-separated result texts into numbers. ReadOutput handles its text in one call,
 * while Statistics splits its text once and then serves Hero calls, which fetch their parts
 * through Part, where the bounds check sits. Short therefore tells something only after the Hero
 * calls it is to cover.
 */
#include "battle/setup/GuildWarHistoryText.h"

#include <cstdint>

#include "engine/base/strings.h"

namespace GuildWarHistoryText {

Output ReadOutput(std::string_view text) {
  Output out;
  if (text.empty()) return out;
  const std::vector<std::string> parts = engine::split(text, ';');
  if (parts.size() < 2) return out;
  const std::optional<double> ally = engine::parse_double(parts[0]);
  const std::optional<double> enemy = engine::parse_double(parts[1]);
  // Both totals are stored or neither: "1200;x" leaves the two empty and sets the fault.
  if (ally && enemy) {
    out.allyHP = ally;
    out.enemyHP = enemy;
  } else {
    out.fault = true;
  }
  return out;
}

Statistics::Statistics(std::string_view text) : parts_(engine::split(text, ';')) {}

std::string_view Statistics::Part(size_t at) {
  if (at < parts_.size()) return parts_[at];
  // Nothing clears the mark, so one missing part counts for all later reads.
  short_ = true;
  return {};
}

HeroStatistics Statistics::Hero(size_t start, size_t index) {
  // A hero too far for any text (its parts' positions would pass SIZE_MAX) reads as short,
  // never wrapped round to an early part.
  const bool far = index >= (SIZE_MAX - start) / kStatisticsPerHero;
  // With start 80 and index 2, first is 88 and the hero's parts are 88 to 91.
  const size_t first = far ? 0 : start + index * kStatisticsPerHero;
  auto part = [&](size_t k) { return far ? Part(SIZE_MAX) : Part(first + k); };
  HeroStatistics hero;
  hero.kills = engine::parse_int32(part(0)).value_or(0);
  hero.damage = engine::parse_double(part(1)).value_or(0.0);
  hero.hit = engine::parse_double(part(2)).value_or(0.0);
  hero.heal = engine::parse_double(part(3)).value_or(0.0);
  return hero;
}

}  // namespace GuildWarHistoryText
