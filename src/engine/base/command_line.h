#pragma once
// A strict command line for the project's programs: each program lists its options once (name,
// an optional short name, the value's placeholder, the range of a count, a line of help) and the
// parser refuses what the list does not allow: an unknown option, a missing value, a value that
// is not a whole number in range, an option given twice. Values come as "--name VALUE" or
// "--name=VALUE"; a word that is not an option is refused unless the program takes operands.
// The same list prints the usage, so the help and the parse cannot differ.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"

namespace engine::cli {

struct Option {
  std::string name;       // "--frames"
  std::string shortName;  // "-h", or empty
  std::string value;      // the value's placeholder ("N", "DIR"); empty for a switch
  std::string help;       // what it does; a '\n' starts an indented line of its own
  // A count: a whole number from low to high (value names the placeholder).
  bool count = false;
  int64_t low = 0;
  int64_t high = 0;
};

struct Parsed {
  std::map<std::string, std::string, std::less<>> values;  // option name -> value ("" for a switch)
  std::vector<std::string> operands;                       // words that are not options, in order

  bool has(std::string_view name) const { return values.find(name) != values.end(); }
  // The option's value, or fallback when it was not given.
  std::string text(std::string_view name, std::string fallback = {}) const;
  // A count's value (checked by the parse), or fallback when it was not given.
  int64_t number(std::string_view name, int64_t fallback) const;
};

// Parses argv[1..argc-1] against the options. With maxOperands 0 every word must be an option; a
// failure's message says which word and why ("unknown option --x", "--frames: \"abc\" is not a
// whole number from 1 to 1000000").
Result<Parsed> parse(const std::vector<Option>& options, int argc, const char* const* argv,
                     size_t maxOperands = 0);

// The options' lines of a usage text: each option with its value, its help beside it.
std::string describe(const std::vector<Option>& options);

}  // namespace engine::cli
