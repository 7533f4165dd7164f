/*
 * Splits a wait given as text into whole units, largest first, and returns none when its leading
 * number cannot be read.
 */
#include "content/guild/GuildFailureArgs.h"

#include "engine/base/strings.h"

namespace GuildFailureArgs {

std::optional<std::vector<int32_t>> ResignupWait(std::string_view text) {
  const std::optional<int32_t> seconds = engine::parse_int32(text);
  if (!seconds) return std::nullopt;
  // "125" gives 2 and 5.
  return std::vector<int32_t>{*seconds / 60, *seconds % 60};
}

std::optional<std::vector<int32_t>> AuthWait(std::string_view text) {
  const size_t split = text.find(';');
  const std::optional<int32_t> hours = engine::parse_int32(text.substr(0, split));
  if (!hours) return std::nullopt;
  const std::optional<int32_t> minutes =
      split == std::string_view::npos ? std::nullopt : engine::parse_int32(text.substr(split + 1));
  // "50;30" gives 2, 2, 30; without a readable second part the minutes are 0.
  return std::vector<int32_t>{*hours / 24, *hours % 24, minutes.value_or(0)};
}

}  // namespace GuildFailureArgs
