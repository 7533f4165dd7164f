/*
 * Converts dungeon routes between step lists and their letter texts, in both directions.
 */
#include "net/protocol/DungeonRecords.h"

namespace ServerProtocol {

std::string MakeDungeonWay(std::span<const DungeonStep> steps) {
  std::string way;
  way.reserve(steps.size());
  // The enumerator's value is its letter, so the cast is the whole encoding; a new step also needs
  // a case in ReadDungeonWay.
  for (DungeonStep step : steps) way.push_back(static_cast<char>(step));
  return way;
}

std::optional<std::vector<DungeonStep>> ReadDungeonWay(std::string_view way) {
  std::vector<DungeonStep> steps;
  steps.reserve(way.size());
  for (char letter : way) {
    switch (letter) {
      case 'L':
        steps.push_back(DungeonStep::Left);
        break;
      case 'R':
        steps.push_back(DungeonStep::Right);
        break;
      case 'U':
        steps.push_back(DungeonStep::Up);
        break;
      case 'D':
        steps.push_back(DungeonStep::Down);
        break;
      default:
        // Steps already read are dropped: "RRx" gives none, not two steps.
        return std::nullopt;
    }
  }
  return steps;
}

}  // namespace ServerProtocol
