/*
 * Builds a complete race from a seed and then times it, leaving the outcome in `data`. Setup draws
 * the runners, then each track's blocks, then each track's speed factors; CalulationTime
 * afterwards runs every track in fixed time steps and ranks the runners by their times. All draws
 * come from one SeededRandom, so an added, dropped or reordered draw changes everything drawn
 * after it, as does a change in the order of the table rows. The tile step sets the block counts
 * that the speed step and the timing use. A failure goes through Fail, which empties the record,
 * and CalulationTime refuses to run until a Setup has succeeded.
 */
#include "content/minigames/RaceSimulrator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "content/minigames/RaceRules.h"
#include "engine/base/enum.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "tables/registry/Config.h"
#include "tables/registry/MiniGame.h"
#include "tables/registry/Unit.h"

namespace {

using TileRow = TableData::TableData_Racetile;

// A missing key and a text that is no number both read as 0, so callers must cope with a speed or
// an interval of 0.
float ConfigFloat(const char* key) {
  const std::optional<std::string> text = TableManager::Config::Find(key);
  const std::optional<float> value = text ? engine::parse_float(*text) : std::nullopt;
  return value.value_or(0.0f);
}

// The block kind a tile row names; NONE for a name of no kind.
RaceTileType KindOf(const TileRow& row) {
  const RaceTileType* kind = engine::enum_table<RaceTileType>().find(row.TileType);
  return kind ? *kind : RaceTileType::NONE;
}

// The blocks of a kind the track holds so far.
int32_t CountOf(const std::vector<RaceTileType>& track, const std::string& kindName) {
  return static_cast<int32_t>(std::count_if(track.begin(), track.end(), [&](RaceTileType kind) {
    return engine::enum_name(kind) == kindName;
  }));
}

// The row a block plays: its kind's first row; a kind without a row plays without offset or
// phases.
const TileRow& RowOf(RaceTileType kind) {
  // Static, because the function returns a reference that must outlive the call.
  static const TileRow kPlain{};
  const TileRow* row = TableManager::Race::FindTile(kind);
  return row ? *row : kPlain;
}

// The first row that `accept` takes whose running sum of weights (every row's, the refused ones'
// too) reaches total × r; row 0 without one.
template <class Accept>
size_t WeightedPick(const std::vector<float>& percents, double r, Accept accept) {
  float total = 0.0f;
  for (float p : percents) total += p;
  // For weights 50, 30 and 20 and r = 0.6 the point is 60; the running sums are 50, 80 and 100, so
  // row 1 is picked. If row 1 is refused, its share falls to row 2.
  const double point = static_cast<double>(total) * r;
  float running = 0.0f;
  for (size_t i = 0; i < percents.size(); ++i) {
    running += percents[i];
    if (accept(i) && point <= static_cast<double>(running)) return i;
  }
  // Reached when every row from the point onwards is refused. Row 0 is returned without asking
  // `accept`: GetRandomSpeed checks the row again, while GetRandomTile places it as it is.
  return 0;
}

}  // namespace

RaceSimulrator::RaceSimulrator() : RunAccelData(TableManager::Race::AccelAll()) {}

const TableManager::Rows<TableData::TableData_Racetile>& RaceSimulrator::RunTileData() {
  return TableManager::Race::TileAll();
}

float RaceSimulrator::BlockInterval() { return ConfigFloat("Race.BlockInterval"); }

int32_t RaceSimulrator::JoinPlayer() { return TableManager::Config::FindInt("Race.MaxPlayer"); }

float RaceSimulrator::OriginSpeed() { return ConfigFloat("Race.DefaultSpeed"); }

int32_t RaceSimulrator::SplitAccelInterval() {
  return TableManager::Config::FindInt("Race.AccelTerm");
}

size_t RaceSimulrator::PickTile(const std::vector<float>& percents, const std::vector<bool>& open,
                                double r) {
  // The weight test matters for r = 0: the point is then 0, and a leading row of weight 0 would
  // already reach it.
  return WeightedPick(percents, r,
                      [&](size_t i) { return percents[i] > 0.0f && i < open.size() && open[i]; });
}

size_t RaceSimulrator::PickSpeed(const std::vector<float>& percents, double r) {
  // Ignores the limits on purpose of the weights: each row keeps its full share, and
  // GetRandomSpeed draws again when the row is used up.
  return WeightedPick(percents, r, [](size_t) { return true; });
}

bool RaceSimulrator::Fail(const std::string& why) {
  engine::log::error("race simulation: " + why + "; the record is left empty");
  data.Clear();
  bIsSetup = false;
  return false;
}

bool RaceSimulrator::Setup(int32_t seed) {
  data.Clear();
  bIsSetup = false;
  SeededRandom random(seed);
  if (!SetupRunner(random) || !SetupTile(random) || !SetupSpeed(random)) return false;
  // Set only after all three steps, since the timing needs blocks and speeds from the same setup.
  bIsSetup = true;
  return true;
}

bool RaceSimulrator::SetupRunner(SeededRandom& random) {
  const int32_t players = JoinPlayer();
  if (players < 1)
    return Fail("\"Race.MaxPlayer\" is " + std::to_string(players) + ", no field to run");
  std::vector<int32_t> candidates;
  if (const auto* heroes = TableManager::Unit::Base::FindMany()) {
    for (const auto& row : *heroes)
      if (row && row->Enable && row->INITGrade > 1) candidates.push_back(row->ID);
  }
  // Guarantees that the draws below find a candidate left for each place in the field.
  if (static_cast<int32_t>(candidates.size()) < players)
    return Fail(std::to_string(candidates.size()) + " heroes can run in a field of " +
                std::to_string(players));
  for (int32_t k = 0; k < players; ++k) {
    const int32_t i = random.Next(static_cast<int32_t>(candidates.size()));
    data.Unit.insert_or_assign(k, candidates[static_cast<size_t>(i)]);
    // Removing the drawn hero keeps the runners distinct. The rest must keep its order, because
    // the next index counts into it: from 11, 12, 13 index 1 draws 12, and index 1 again then
    // draws 13.
    candidates.erase(candidates.begin() + i);
  }
  return true;
}

bool RaceSimulrator::SetupTile(SeededRandom& random) {
  nBlockCount = 0;
  nTrapBlockCount = 0;
  for (const auto& row : RunTileData()) {
    if (!row || row->Percent <= 0.0f) continue;
    // A row of Limit 3 and Interval 2 takes 6 blocks but adds only 3 to the trap count, as the
    // other 3 are plain filler. With a NORMAL row of 10 single blocks that makes 16 blocks, 3 of
    // them traps.
    nBlockCount += row->Limit * row->Interval;
    if (row->TileType != "NORMAL") nTrapBlockCount += row->Limit;
  }
  if (nBlockCount < 1)
    return Fail("the race tile rows give " + std::to_string(nBlockCount) + " blocks per track");
  const auto blocks = static_cast<size_t>(nBlockCount);
  for (int32_t k = 0; k < JoinPlayer(); ++k) {
    std::vector<RaceTileType> track{RaceTileType::START, RaceTileType::NORMAL};
    do {
      const RaceTileType kind = GetRandomTile(random, track);
      track.push_back(kind);
    } while (track.size() < blocks);
    // GetRandomTile may append blocks of its own, so the track can overshoot: from 15 of 16 blocks
    // a placement of 2 leads to 17. The cut to 15 makes room for FINISH as the last block.
    track.resize(blocks - 1);
    track.push_back(RaceTileType::FINISH);
    data.Tile.insert_or_assign(k, std::move(track));
  }
  return true;
}

RaceTileType RaceSimulrator::GetRandomTile(SeededRandom& random,
                                           std::vector<RaceTileType>& track) const {
  // Exactly one number is drawn per call, whichever row it leads to.
  const double r = random.NextDouble();
  const auto& rows = RunTileData();
  std::vector<float> percents;
  std::vector<bool> open;
  for (const auto& row : rows) {
    // A null row still gets an entry in both lists, so that the chosen index fits `rows`.
    percents.push_back(row ? row->Percent : 0.0f);
    if (!row) {
      open.push_back(false);
      continue;
    }
    // Plain blocks are counted with the filler behind traps, so their limit is everything that is
    // not a trap: 13 in a track of 16 blocks with 3 traps.
    const int32_t limit = row->TileType == "NORMAL" ? nBlockCount - nTrapBlockCount : row->Limit;
    open.push_back(CountOf(track, row->TileType) < limit);
  }
  const size_t chosen = PickTile(percents, open, r);
  const TileRow* row = chosen < rows.size() ? rows[chosen].get() : nullptr;
  if (!row) return RaceTileType::NORMAL;
  if (row->Interval < 2) return KindOf(*row);
  // A placement of Interval blocks: the kind and Interval - 1 plain blocks, the last of which is
  // the draw's result.
  track.push_back(KindOf(*row));
  // Interval 4 appends the kind and two plain blocks, and the caller appends the returned one as
  // the fourth.
  for (int32_t i = 0; i < row->Interval - 2; ++i) track.push_back(RaceTileType::NORMAL);
  return RaceTileType::NORMAL;
}

bool RaceSimulrator::SetupSpeed(SeededRandom& random) {
  const int32_t term = SplitAccelInterval();
  if (term < 1) return Fail("\"Race.AccelTerm\" is " + std::to_string(term) + ", no segment");
  if (RunAccelData.empty()) return Fail("the race acceleration table has no row");
  // Blocks per speed segment; 0 when the track has fewer blocks than segments, which
  // CalulationTime tests before dividing.
  nMaxSpeedCount = static_cast<int32_t>(
      std::floor(static_cast<double>(nBlockCount) / static_cast<double>(term)));
  for (int32_t k = 0; k < JoinPlayer(); ++k) {
    std::vector<float> speeds;
    for (int32_t segment = 0; segment < term; ++segment) {
      float speed = 0.0f;
      if (!GetRandomSpeed(random, speeds, &speed))
        return Fail("the race acceleration rows cannot fill segment " + std::to_string(segment) +
                    " of track " + std::to_string(k));
      speeds.push_back(speed);
    }
    data.Speed.insert_or_assign(k, std::move(speeds));
  }
  return true;
}

bool RaceSimulrator::GetRandomSpeed(SeededRandom& random, const std::vector<float>& track,
                                    float* speed) const {
  std::vector<float> percents;
  std::vector<bool> open;
  for (const auto& row : RunAccelData) {
    percents.push_back(row ? row->Percent : 0.0f);
    // Comparing floats for equality works here because the track's speeds are copies of the rows'
    // values. Rows with the same Speed share one count.
    open.push_back(row && std::count(track.begin(), track.end(), row->Speed) < row->Limit);
  }
  // No row under its limit: every draw would be rejected.
  if (std::find(open.begin(), open.end(), true) == open.end()) return false;
  // The only rows left may have weights so small that they hardly come up; the bound ends the
  // search and lets the setup fail. Each rejected draw still uses up a random number.
  for (int32_t draw = 0; draw < kMaxSpeedDraws; ++draw) {
    const size_t chosen = PickSpeed(percents, random.NextDouble());
    if (open[chosen]) {
      *speed = RunAccelData[chosen]->Speed;
      return true;
    }
  }
  return false;
}

bool RaceSimulrator::CalulationTime() {
  if (!bIsSetup) return false;
  const float interval = BlockInterval();
  const float origin = OriginSpeed();
  const float maxDistance = MaxDistance();
  const int32_t term = SplitAccelInterval();
  // Timing again replaces the times and the order of the timing before.
  data.Time.clear();
  data.Rank.clear();
  std::vector<int32_t> keys;
  for (int32_t k = 0; k < JoinPlayer(); ++k) {
    const std::vector<RaceTileType>* blocks = data.Tile.find(k);
    const std::vector<float>* speeds = data.Speed.find(k);
    // A runner skipped here gets neither a time nor a place in the ranking.
    if (!blocks || !speeds || speeds->empty()) continue;
    float distance = 0.0f, time = 0.0f;
    float beginTime = 0.0f, beginSpeed = 0.0f, finishTime = 0.0f, finishSpeed = 0.0f;
    int32_t next = 0, segment = 0;
    int64_t steps = 0;
    while (distance < maxDistance) {
      // With an origin speed of 0 the distance would stay at 0 and the loop would not end.
      if (++steps > kMaxSteps)
        return Fail("runner " + std::to_string(k) + " has not finished after " +
                    std::to_string(kMaxSteps) + " steps");
      if (next < static_cast<int32_t>(blocks->size())) {
        const TileRow& row = RowOf((*blocks)[static_cast<size_t>(next)]);
        // At most one block is entered per step. With an interval of 2 and a StartOffset of 1,
        // block 3 is entered at distance 8.
        if (distance >= interval * static_cast<float>(row.StartOffset + next)) {
          const int32_t entered = next++;
          // A block with a first phase replaces both phases, even a running second one; a block
          // with only a second phase leaves a running first phase alone; a plain block changes
          // neither.
          if (row.BeginTileTime > 0.0f) {
            beginTime = row.BeginTileTime;
            beginSpeed = row.BeginSpeedValue;
            finishTime = row.FinishTileTime;
            finishSpeed = row.FinishSpeedValue;
          } else if (row.FinishTileTime > 0.0f) {
            finishTime = row.FinishTileTime;
            finishSpeed = row.FinishSpeedValue;
          }
          segment = nMaxSpeedCount > 0 ? entered / nMaxSpeedCount : 0;
          segment = std::min(segment, term - 1);
        }
      }
      const float b = beginTime > 0.0f ? beginSpeed : 1.0f;
      const float f = finishTime > 0.0f && beginTime <= 0.0f ? finishSpeed : 1.0f;
      // The timers may drop below 0 here, unlike in RunStep; both sides test for > 0, so the
      // multipliers come out the same.
      const float newBegin = RaceRules::RoundedCountDown(beginTime, kMoveFrameSpeed);
      const float newFinish =
          RaceRules::RoundedCountDown(finishTime, newBegin > 0.0f ? 0.0f : kMoveFrameSpeed);
      // The number of segments is read from the configuration anew, so the index is held within
      // the speeds drawn at setup.
      const float factor = (*speeds)[static_cast<size_t>(
          std::clamp(segment, 0, static_cast<int32_t>(speeds->size()) - 1))];
      time += kMoveFrameSpeed;
      distance += (b * f) * (origin * factor) * kMoveFrameSpeed;
      beginTime = newBegin;
      finishTime = newFinish;
    }
    data.Time.insert_or_assign(k, time);
    keys.push_back(k);
  }
  // Times grow by whole steps, so two runners can tie exactly; the stable sort then leaves the
  // lower track first.
  std::stable_sort(keys.begin(), keys.end(), [this](int32_t a, int32_t b) {
    return *data.Time.find(a) < *data.Time.find(b);
  });
  data.Rank = std::move(keys);
  return true;
}
