/*
 * Compares the hooks the program declares with those that start-up has set. Take copies the
 * engine's hook registry into rows sorted by layer, ReadWaiting parses the list of hooks that may
 * still be unset, and Check holds the two against each other and returns one text per fault, so an
 * empty result means they agree. Print writes the same rows as a table. The rows are a snapshot,
 * so Take has to run after the installers.
 */
#include "boot/HookCensus.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <tuple>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/core/hook.h"

namespace HookCensus {

namespace {

// The layer folders of the architecture, lowest first (docs/ARCHITECTURE.md).
constexpr std::array<std::string_view, 17> kLayers = {
    "engine",       "core",    "tools",        "model",    "tables",
    "net",          "account", "content",      "battle",   "battle/presentation",
    "tools/battle", "ui",      "localization", "platform", "profile",
    "screens",      "boot"};

// A layer that is not in the list, the empty one included, gets rank 17, one past the last, and so
// sorts behind the known layers.
size_t LayerRank(std::string_view layer) {
  const auto* at = std::find(kLayers.begin(), kLayers.end(), layer);
  return static_cast<size_t>(at - kLayers.begin());
}

}  // namespace

// The longest matching folder wins: "battle/presentation/X.cpp" matches both "battle" and
// "battle/presentation" and belongs to the second. The test for '/' keeps "toolset/X.cpp" out of
// "tools". The path must begin with the layer's folder; otherwise the result is empty.
std::string LayerOf(std::string_view file) {
  std::string_view best;
  for (std::string_view layer : kLayers) {
    if (file.size() > layer.size() && file.substr(0, layer.size()) == layer &&
        file[layer.size()] == '/' && layer.size() > best.size())
      best = layer;
  }
  return std::string(best);
}

std::vector<Row> Take() {
  std::vector<Row> rows;
  for (const engine::HookEntry* h : engine::hooks()) {
    Row row{std::string(h->name()),      std::string(h->file()),
            LayerOf(h->file()),          h->installed(),
            std::string(h->installer()), std::string(h->installed_again_by())};
    rows.push_back(std::move(row));
  }
  // The sort is stable, so hooks of one layer keep the registry's order. Print relies on the rows
  // of a layer standing together.
  std::ranges::stable_sort(rows, {}, [](const Row& r) { return LayerRank(r.layer); });
  return rows;
}

// Stops at the first bad line and returns its error, without the entries read so far.
engine::Result<std::vector<Waiting>> ReadWaiting(std::string_view text) {
  std::vector<Waiting> list;
  std::set<std::string, std::less<>> names;
  int line = 0;
  for (std::string_view raw : engine::split_lines(text)) {
    // Counted before blank lines and comments are skipped, so that an error names the line as an
    // editor shows it.
    ++line;
    const std::string_view trimmed = engine::trim(raw);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    // The reason is the rest of the line, '|' and all.
    std::vector<std::string> fields = engine::split(trimmed, '|');
    if (fields.size() > 3) {
      // For "A | B | C | D" the split gives four fields; the last two are joined again with their
      // spaces, and after trimming the reason is "C | D".
      for (size_t i = 3; i < fields.size(); ++i) fields[2] += "|" + fields[i];
      fields.resize(3);
    }
    for (std::string& f : fields) f = std::string(engine::trim(f));
    if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || fields[2].empty())
      return engine::Error(engine::format("line {0}: expected \"name | waits for | why\"", line));
    // The set takes its own copy of the name, which is why the field can still be moved into the
    // list afterwards.
    if (!names.insert(fields[0]).second)
      return engine::Error(engine::format("line {0}: {1} is listed twice", line, fields[0]));
    list.push_back(Waiting{std::move(fields[0]), std::move(fields[1]), std::move(fields[2])});
  }
  return list;
}

std::vector<std::string> Check(const std::vector<Row>& census,
                               const std::vector<Waiting>& waiting) {
  std::map<std::string, const Waiting*, std::less<>> listed;
  for (const Waiting& w : waiting) listed.emplace(w.name, &w);
  // A hook declared in a struct that the program makes more than once shows once per object; it
  // counts as set when any of them is, and is reported once, at its first row.
  std::map<std::string, bool, std::less<>> seen;
  std::vector<const Row*> firsts;
  for (const Row& r : census) {
    auto [at, first] = seen.try_emplace(r.name, false);
    // Two rows of one name, the first unset and the second set, end as true, while the first row
    // still supplies the file for the report.
    at->second = at->second || r.installed;
    if (first) firsts.push_back(&r);
  }
  std::vector<std::string> faults;
  for (const Row* row : firsts) {
    const Row& r = *row;
    // The find cannot fail, since each name in firsts was entered in seen above.
    const bool set = seen.find(r.name)->second;
    const bool isListed = listed.contains(r.name);
    // Of the four cases two are faults. A set hook off the list and an unset hook on it are as
    // expected and give no text.
    if (!set && !isListed)
      faults.push_back(engine::format("not installed: {0} ({1})", r.name, r.file));
    if (set && isListed)
      faults.push_back(
          engine::format("installed, but still on the waiting list: {0} ({1})", r.name, r.file));
  }
  // Goes through all rows and not just the first of each name, because the second installer is
  // recorded per object.
  for (const Row& r : census) {
    if (!r.installedAgainBy.empty())
      faults.push_back(engine::format("set twice at start-up: {0} ({1}) by {2} and {3}", r.name,
                                      r.file, r.installer, r.installedAgainBy));
  }
  for (const Waiting& w : waiting) {
    if (!seen.contains(w.name))
      faults.push_back(engine::format("on the waiting list, but no such hook: {0}", w.name));
  }
  return faults;
}

std::string Print(const std::vector<Row>& census) {
  std::string out;
  size_t setTotal = 0;
  // Each pass takes one run of rows with the same layer. The run has at least one row, so i moves
  // on every time; rows not sorted by layer would show a layer under several headings.
  for (size_t i = 0; i < census.size();) {
    size_t end = i;
    while (end < census.size() && census[end].layer == census[i].layer) ++end;
    const auto first = census.begin() + static_cast<std::ptrdiff_t>(i);
    const auto last = census.begin() + static_cast<std::ptrdiff_t>(end);
    const size_t set =
        static_cast<size_t>(std::count_if(first, last, [](const Row& r) { return r.installed; }));
    setTotal += set;
    out += engine::format("{0}: {1} hooks, {2} set, {3} unset\n",
                          census[i].layer.empty() ? std::string("(no layer)") : census[i].layer,
                          end - i, set, end - i - set);
    // The unset hooks come first within a layer, being the ones to look into.
    for (bool installed : {false, true}) {
      for (auto it = first; it != last; ++it) {
        if (it->installed != installed) continue;
        out += engine::format("  {0} {1} ({2}){3}\n", installed ? "set  " : "UNSET", it->name,
                              it->file,
                              !installed || it->installer.empty() ? "" : " by " + it->installer);
      }
    }
    i = end;
  }
  out += engine::format("{0} hooks, {1} set, {2} unset\n", census.size(), setTotal,
                        census.size() - setTotal);
  return out;
}

}  // namespace HookCensus
