#pragma once
// Text helpers that never depend on the C or C++ locale: trimming, splitting, ASCII case mapping
// and culture-independent number parsing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Removes white space at both ends: ASCII blanks and the Unicode space characters.
std::string_view trim(std::string_view s);
// Splits at every separator; empty parts are kept unless skip_empty.
std::vector<std::string> split(std::string_view s, char sep, bool skip_empty = false);
std::vector<std::string> split(std::string_view s, std::string_view sep, bool skip_empty = false);
// The lines of a text, split at every line break: CR LF and LF CR are one break each, a lone CR
// or LF another. A text without breaks is one line; a break at the end leaves an empty last line.
std::vector<std::string_view> split_lines(std::string_view s);

std::string to_upper_ascii(std::string_view s);
std::string to_lower_ascii(std::string_view s);
bool iequals_ascii(std::string_view a, std::string_view b);
bool starts_with(std::string_view s, std::string_view prefix);

// Blanks around, an optional sign, ASCII digits, within range.
std::optional<int32_t> parse_int32(std::string_view s);
std::optional<int64_t> parse_int64(std::string_view s);
std::optional<uint64_t> parse_uint64(std::string_view s);
// Blanks, a sign, digits with "." and an exponent; "," is a thousands separator ("1,5" is 15).
std::optional<float> parse_float(std::string_view s);
std::optional<double> parse_double(std::string_view s);
// "true" or "false" in any letter case, with blanks around.
std::optional<bool> parse_bool(std::string_view s);

}  // namespace engine
