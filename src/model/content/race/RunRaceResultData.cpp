/*
 * Measures a race by its tile map alone, so runners without tiles count as no players, and empties
 * the record.
 */
#include "model/content/race/RunRaceResultData.h"

int32_t RunRaceResultData::GetPlayers() const { return static_cast<int32_t>(Tile.size()); }

int32_t RunRaceResultData::GetBlockCount() const {
  const std::vector<RaceTileType>* first = Tile.find(0);
  return first ? static_cast<int32_t>(first->size()) : 0;
}

void RunRaceResultData::Clear() {
  Unit.clear();
  Tile.clear();
  Speed.clear();
  Rank.clear();
  Time.clear();
}
