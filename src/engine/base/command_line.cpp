/*
 * Turns argv into a map of option values and a list of operands, stopping at the first word that
 * breaks the rules. parse looks each option up with Find, settles where its value comes from,
 * checks counts with WholeNumberIn and stores the text under the long name. Parsed reads that map
 * afterwards, and describe prints the same option list as aligned help.
 */
#include "engine/base/command_line.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace engine::cli {

std::string Parsed::text(std::string_view name, std::string fallback) const {
  const auto it = values.find(name);
  return it == values.end() ? fallback : it->second;
}

// Converts without checking, so it relies on parse having vetted the text, which happens only for
// options marked as a count.
int64_t Parsed::number(std::string_view name, int64_t fallback) const {
  const auto it = values.find(name);
  return it == values.end() ? fallback : std::strtoll(it->second.c_str(), nullptr, 10);
}

namespace {

const Option* Find(const std::vector<Option>& options, std::string_view word) {
  for (const Option& o : options) {
    if (word == o.name || (!o.shortName.empty() && word == o.shortName)) return &o;
  }
  return nullptr;
}

// Only digits pass, so signs and spaces are refused. A 19-digit number can still exceed INT64_MAX;
// errno catches that, and must be cleared first because strtoll sets it only on failure.
bool WholeNumberIn(const std::string& text, int64_t low, int64_t high) {
  if (text.empty() || text.size() > 19) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  return errno == 0 && v >= low && v <= high;
}

}  // namespace

Result<Parsed> parse(const std::vector<Option>& options, int argc, const char* const* argv,
                     size_t maxOperands) {
  Parsed out;
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    if (word.size() < 2 || word[0] != '-') {
      if (out.operands.size() >= maxOperands)
        return Error(maxOperands == 0 ? "unexpected argument \"" + word + "\""
                                      : "one argument too many: \"" + word + "\"");
      out.operands.push_back(word);
      continue;
    }
    const size_t equals = word.find('=');
    const std::string name = word.substr(0, equals);
    const Option* o = Find(options, name);
    if (o == nullptr) return Error("unknown option " + name);
    // The key is the long name, so the short and long spellings of one option also count as twice.
    if (out.has(o->name)) return Error(o->name + " given twice");
    std::string value;
    if (o->value.empty()) {
      if (equals != std::string::npos) return Error(o->name + " takes no value");
    } else if (equals != std::string::npos) {
      value = word.substr(equals + 1);
    } else if (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--") {
      // Steps past the word used as the value. Only a leading "--" bars a word here, so "-5" is
      // taken; a value starting with "--" needs the "=" form.
      value = argv[++i];
    } else {
      return Error(o->name + " needs a value " + o->value);
    }
    if (!o->value.empty() && value.empty()) return Error(o->name + " needs a value " + o->value);
    if (o->count && !WholeNumberIn(value, o->low, o->high)) {
      return Error(o->name + ": \"" + value + "\" is not a whole number from " +
                   std::to_string(o->low) + " to " + std::to_string(o->high));
    }
    out.values.emplace(o->name, std::move(value));
  }
  return out;
}

std::string describe(const std::vector<Option>& options) {
  constexpr size_t kColumn = 24;
  std::string out;
  for (const Option& o : options) {
    std::string head = "  " + (o.shortName.empty() ? "" : o.shortName + ", ") + o.name;
    if (!o.value.empty()) head += " " + o.value;
    out += head;
    const std::string pad(kColumn, ' ');
    // Keeps at least two spaces before the help: a 22-character head still fits the 24 columns, a
    // 23-character one pushes the help to the next line.
    if (head.size() + 2 > kColumn)
      out += "\n" + pad;
    else
      out += std::string(kColumn - head.size(), ' ');
    for (char c : o.help) {
      out += c;
      if (c == '\n') out += pad;
    }
    out += '\n';
  }
  return out;
}

}  // namespace engine::cli
