// The formation texts: a ranked PvE challenge's place lists read from its table row, a guild-war
// tactic's places and class codes read from its row, and a troop preset's slot text from the
// server or the device. Any text reads: a place list holds at most one place per ","-part, each
// one less than the part's number (a tactic's places read as a challenge's do); a class list holds
// at most one code per ","-part; a slot text holds one slot per ";"-part; a slot list written out
// reads back unchanged.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "net/protocol/TroopRecords.h"
#include "tables/rows/DemoPveRankingTables.h"
#include "tables/rows/GuildWarTables.h"

ZK_FUZZ_TARGET(formation_texts) {
  const std::string text(fuzz::Text(data, size));
  const auto parts = static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1;
  ZK_FUZZ_CHECK(TableData::PveFormationPlaces(text).size() <= parts);
  TableData::TableData_Guildwartactic tactic;
  tactic.Position = text;
  tactic.Class = text;
  ZK_FUZZ_CHECK(TableData::GuildWarTacticPlaces(tactic) == TableData::PveFormationPlaces(text));
  ZK_FUZZ_CHECK(TableData::GuildWarTacticClasses(tactic).size() <= parts);
  const std::vector<int32_t> slots = ServerProtocol::ReadTroopHeroIds(text);
  if (!text.empty()) {
    ZK_FUZZ_CHECK(slots.size() ==
                  static_cast<size_t>(std::count(text.begin(), text.end(), ';')) + 1);
  }
  // The bytes as place numbers and as hero ids, written out, read back.
  std::vector<int32_t> numbers;
  std::string places;
  for (size_t i = 0; i < size && i < 16; ++i) {
    numbers.push_back(data[i]);
    if (i > 0) places.push_back(',');
    places += std::to_string(static_cast<int32_t>(data[i]) + 1);
  }
  std::vector<int32_t> expected = numbers;
  ZK_FUZZ_CHECK(TableData::PveFormationPlaces(places) == expected);
  // The same numbers as a tactic's class codes read back as written.
  std::string classes;
  for (size_t i = 0; i < numbers.size(); ++i)
    classes += (i > 0 ? "," : "") + std::to_string(numbers[i]);
  tactic.Class = classes;
  ZK_FUZZ_CHECK(TableData::GuildWarTacticClasses(tactic) == numbers);
  // A list of one empty slot writes the empty text, which reads as no slots at all.
  const bool oneEmptySlot = numbers.size() == 1 && numbers[0] == 0;
  if (!numbers.empty() && !oneEmptySlot)
    ZK_FUZZ_CHECK(ServerProtocol::ReadTroopHeroIds(ServerProtocol::TroopHeroIds(numbers)) ==
                  numbers);
  if (oneEmptySlot) ZK_FUZZ_CHECK(ServerProtocol::ReadTroopHeroIds("").empty());
  return 0;
}
