// The statistics of a recorded arena fight, as the history reply brings them from the server: the
// input's first byte gives the two sides' hero counts (low and high four bits), the rest is the
// statistics text and, after a NUL byte, two bytes per hero (a unit id picked from a few, and a
// slot that may lie outside the five places). Any text and lists read without passing their end:
// a whole text gives one value per three parts, any other none; a value's unit is a hero of its
// side placed at that slot, or none; and the numbers read, written back as a text, read again as
// the same numbers.
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleValues.h"
#include "battle/Helper_Hero.h"
#include "fuzz/FuzzNumbers.h"
#include "fuzz/FuzzTarget.h"

namespace {

namespace D = ZKShare::Define;

using fuzz::Same;
using fuzz::Written;

}  // namespace

ZK_FUZZ_TARGET(arena_history_statistics) {
  const auto [selector, rest] = fuzz::Pick(data, size);
  const size_t nul = rest.find('\0');
  const std::string statistics(rest.substr(0, nul));
  const std::string_view heroBytes =
      nul == std::string_view::npos ? std::string_view() : rest.substr(nul + 1);

  constexpr int32_t kUnits[] = {0, 11, 21, 2025};
  const size_t counts[2] = {static_cast<size_t>(selector & 15u),
                            static_cast<size_t>(selector >> 4u)};
  SharedList<Shared<D::SSmallHero>> sides[2];
  size_t at = 0;
  for (int side = 0; side < 2; ++side) {
    sides[side] = MakeSharedList<Shared<D::SSmallHero>>({});
    for (size_t h = 0; h < counts[side] && at + 1 < heroBytes.size(); ++h, at += 2) {
      auto hero = std::make_shared<D::SSmallHero>();
      hero->tableid = kUnits[static_cast<uint8_t>(heroBytes[at]) % 4];
      hero->slot = static_cast<int8_t>(heroBytes[at + 1]);
      // Every other byte pair leaves a hole in the list, as a reply with a null entry does.
      sides[side]->push_back(static_cast<uint8_t>(heroBytes[at]) & 4u ? nullptr : hero);
    }
  }

  const auto values = Helper_Hero::ReturnBattleGraphView(statistics, sides[0], sides[1]);
  size_t parts = statistics.empty() ? 0 : 1;
  for (char c : statistics) parts += c == ';' ? 1 : 0;
  ZK_FUZZ_CHECK(values.empty() || values.size() * 3 == parts);
  for (size_t k = 0; k < values.size(); ++k) {
    ZK_FUZZ_CHECK(values[k] != nullptr);
    const int32_t unit = values[k]->unitID;
    if (unit == 0) continue;
    // Only the two sides' ten values have heroes.
    ZK_FUZZ_CHECK(k < 2 * Helper_Hero::kArenaGraphSideCount);
    // The unit stands at its slot on its own side.
    const size_t side = k / Helper_Hero::kArenaGraphSideCount;
    bool placed = false;
    for (const auto& hero : *sides[side]) {
      placed =
          placed || (hero && hero->tableid == unit &&
                     hero->slot == static_cast<int32_t>(k % Helper_Hero::kArenaGraphSideCount));
    }
    ZK_FUZZ_CHECK(placed);
  }

  // The numbers written back, three per position, read as the same numbers.
  std::string written;
  for (const auto& v : values) {
    // The damage was read as a 64-bit integer; its largest value comes back as 2^63.
    const bool top = v->TotalDamage >= static_cast<double>(std::numeric_limits<int64_t>::max());
    written +=
        (written.empty() ? "" : ";") + (top ? std::to_string(std::numeric_limits<int64_t>::max())
                                            : std::to_string(static_cast<int64_t>(v->TotalDamage)));
    for (double n : {v->TotalHit, v->TotalHeal}) written += ";" + Written(n);
  }
  const SharedList<Shared<D::SSmallHero>> none;
  const auto again = Helper_Hero::ReturnBattleGraphView(written, none, none);
  ZK_FUZZ_CHECK(again.size() == values.size());
  for (size_t k = 0; k < values.size(); ++k) {
    ZK_FUZZ_CHECK(Same(again[k]->TotalDamage, values[k]->TotalDamage) &&
                  Same(again[k]->TotalHit, values[k]->TotalHit) &&
                  Same(again[k]->TotalHeal, values[k]->TotalHeal));
    ZK_FUZZ_CHECK(again[k]->unitID == 0);
  }
  return 0;
}
