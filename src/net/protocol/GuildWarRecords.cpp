/*
 * Builds the deck and HP-total texts that guild-war requests carry, and reads the HP-total text
 * back into its two numbers.
 */
#include "net/protocol/GuildWarRecords.h"

#include <charconv>
#include <system_error>
#include <vector>

#include "engine/base/strings.h"

namespace ServerProtocol {

namespace {

// Up to 15 significant digits without trailing zeros, "E" notation for exponents from 15 or
// below -4 ("1E+15", "1E-05"), never a locale's separators.
void AppendDouble(std::string& out, double value) {
  char buf[32];
  // The longest finite result, such as -1.23456789012345E-300, takes 22 characters, so 32 always
  // suffice and the error code needs no check.
  const std::to_chars_result res =
      std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  for (char* p = buf; p != res.ptr; ++p) out.push_back(*p == 'e' ? 'E' : *p);
}

}  // namespace

std::string MakeGuildWarDeckUniqueIds(const GuildWarDeckSlots& lineup,
                                      const GuildWarDeckSlots& supporters) {
  std::string text;
  for (const GuildWarDeckSlots* places : {&lineup, &supporters}) {
    for (const std::string& uniqueid : *places) {
      text += uniqueid;
      text.push_back(';');
    }
  }
  // Even with every place empty the loops have appended twenty separators, so the text is never
  // empty here.
  text.pop_back();  // nineteen separators between the twenty places
  return text;
}

std::string MakeGuildWarOutput(const GuildWarOutput& output) {
  std::string text;
  AppendDouble(text, output.ally);
  text.push_back(';');
  AppendDouble(text, output.enemy);
  return text;
}

std::optional<GuildWarOutput> ReadGuildWarOutput(std::string_view text) {
  const std::vector<std::string> parts = engine::split(text, ';');
  // Must precede the indexing below; parts after the second are ignored.
  if (parts.size() < 2) return std::nullopt;
  const std::optional<double> ally = engine::parse_double(parts[0]);
  const std::optional<double> enemy = engine::parse_double(parts[1]);
  // Tests presence, not value, so a total of 0 is accepted.
  if (!ally || !enemy) return std::nullopt;
  return GuildWarOutput{*ally, *enemy};
}

}  // namespace ServerProtocol
