#pragma once
// The readers of the failure texts ("zkargs") the guild requests come back with; a text that does
// not parse gives none, and no text throws.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace GuildFailureArgs {

// LIMIT_GUILD_RESIGNUP: a number of seconds, as whole minutes and the remaining seconds.
std::optional<std::vector<int32_t>> ResignupWait(std::string_view text);
// NOT_SET_AUTH_YET: "hours;minutes" as days, hours of the day and the minutes (0 when the second
// number does not parse or is missing); none when the hours do not parse.
std::optional<std::vector<int32_t>> AuthWait(std::string_view text);

}  // namespace GuildFailureArgs
