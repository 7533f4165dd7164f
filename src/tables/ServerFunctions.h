#pragma once
// Rules the client computes exactly as the game server does: the free PvE-ranking attempts, the
// text hash that identifies a chosen product, the reading of a time-span text, and the mission
// trigger of a quest of the balance tables.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/datetime.h"
#include "engine/base/result.h"
#include "tables/TableGroup.h"

namespace Assets::Scripts::Server {

class Functions {
 public:
  // min("PveRank.TryCount.Max", "PveRank.TryCount" x whole days from valx to now - valy), in
  // 32-bit arithmetic, not floored at 0; a missing configuration key counts as -1.
  static int32_t PveFreeTicketCnt(engine::DateTime now, engine::DateTime valx, int32_t valy);

  // Over the UTF-16 code units c: the multiplier m (from 0xEDB88320) rotates left by one bit,
  // then h = h * m + c, unsigned and wrapping; the result is h as a signed 32-bit number.
  static int32_t StringHash(std::string_view str);

  // Seconds of a text such as "1d2h30m" (letters in any case; d, h, m, s). The numbers between
  // the unit letters pair with the letters by position: "h5m" is 5 hours. Fails on a number
  // that is no decimal 32-bit integer, on a number without a unit letter left for it and when
  // the sum leaves 32 bits.
  static engine::Result<int32_t> ParseTimeSpan(std::string_view data);

  // The trigger text of the first quest of the quest group; fails when no quest group row has
  // the id or the quest has no trigger. An empty id gives nothing (an empty text).
  static engine::Result<std::string> ParseTriggerByQuestGroupId(const TableData::TableGroup& table,
                                                                std::string_view questgroupid);

  // The trigger text and target count of the quest, from the first of the fourteen quest tables
  // that has a row of that id; fails when none has one or the deciding row names no known kind.
  static engine::Result<std::pair<std::string, int32_t>> ParseTriggerByQuestId(
      const TableData::TableGroup& table, std::string_view questid);
};

}  // namespace Assets::Scripts::Server
