/*
 * Builds the arena, profile, emoticon, world arena and training room indexes, then answers lookups
 * and reward questions on them. The Build steps have to run before the finders give any rows.
 * Settings are looked up by the name of their enum key, and reward texts from settings, tiers and
 * training steps all pass through ReadRewards. Training steps are addressed by their position in
 * the table's list, tiers by their TierStep number.
 */
#include "tables/registry/Arena.h"

#include "engine/base/strings.h"
#include "tables/TableManager.h"
#include "tables/registry/ArenaFields.h"
#include "tables/registry/Build.h"
#include "tables/registry/ConfigFields.h"
#include "tables/registry/Lookup.h"
#include "tables/rewards/Helper_Reward.h"

namespace TableManager {

RowMap<int32_t, TableData::TableData_Arenarank> mArenaRank;
ListRef<TableData::TableData_Profileskin> mProfileSkin;
ListRef<TableData::TableData_Emoticon> mEmoticon;
ListRef<TableData::TableData_Worldarenachampreward> mWorldArenaChampReward;
// Keyed by TierStep. GetTierRewardStep takes the number of entries as the highest step, so the
// steps must run from 1 upwards without gaps.
RowMap<int32_t, TableData::TableData_Worldarenatier2> mWorldArenaTier;
ListRef<TableData::TableData_Trainingroom> mTrainingRoom;

namespace Build {

engine::Result<void> ArenaRank(Group& group) {
  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.ArenaRankTable), "ArenaRank", ZK_FIELD(mArenaRank),
                         [](const TableData::TableData_Arenarank& r) { return r.Index; }));
  return engine::ok();
}

engine::Result<void> ProfileAndArena(Group& group) {
  // Decorations not in use leave the table itself: no later reader sees them.
  Index::RemoveWhere(group.ProfileSkinTable,
                     [](const TableData::TableData_Profileskin& r) { return !r.Use; });
  // Taken after the removal above, so the list holds only decorations in use.
  mProfileSkin = Index::ListOf(group.ProfileSkinTable);
  mEmoticon = Index::ListOf(group.EmoticonTable);
  mWorldArenaChampReward = Index::ListOf(group.WorldArenaChampRewardTable);

  ZK_BUILD(Index::RowsBy(Index::RowsOf(group.WorldArenaTier2Table), "WorldArenaTier2",
                         ZK_FIELD(mWorldArenaTier),
                         [](const TableData::TableData_Worldarenatier2& r) { return r.TierStep; }));

  mTrainingRoom = Index::ListOf(group.TrainingRoomTable);
  return engine::ok();
}

}  // namespace Build

namespace ArenaRank {
const TableData::TableData_Arenarank* Find(int32_t index) {
  return Index::RowOrNull(mArenaRank, index);
}
}  // namespace ArenaRank

namespace Profile {

const Rows<TableData::TableData_Profileskin>& FindAll() { return ListOrEmpty(mProfileSkin); }

// Builds a new list on each call, but the rows in it are shared with the table. Null rows are left
// out, which lets Find below read each row without a test.
Rows<TableData::TableData_Profileskin> FindSelectAll(ProfileSkinType type) {
  const std::string name = engine::to_lower_ascii(engine::enum_name(type));
  Rows<TableData::TableData_Profileskin> out;
  for (const auto& row : FindAll()) {
    if (row && engine::to_lower_ascii(row->ProfileSkinType) == name) out.push_back(row);
  }
  return out;
}

const TableData::TableData_Profileskin* Find(ProfileSkinType type, int32_t index) {
  for (const auto& row : FindSelectAll(type)) {
    // The filtered list is temporary, yet the returned pointer stays valid because the table's own
    // list also holds the row.
    if (row->index == index) return row.get();
  }
  return nullptr;
}

}  // namespace Profile

namespace Emoticon {

const Rows<TableData::TableData_Emoticon>& FindAll() { return ListOrEmpty(mEmoticon); }

const TableData::TableData_Emoticon* Find(const std::string& chat) {
  for (const auto& row : FindAll()) {
    if (row && row->Chat == chat) return row.get();
  }
  return nullptr;
}

}  // namespace Emoticon

namespace WorldArena {

namespace {

// The position of the first training step whose Contents, upper-cased, is `name`; -1 when none.
int32_t TrainingPosition(const std::string& name) {
  const auto& rows = TrainingAll();
  for (size_t i = 0; i < rows.size(); ++i) {
    // Only the table's text is upper-cased, so `name` has to be in capitals already: Contents
    // "Atk" matches "ATK". Null rows are skipped but still counted, which keeps the result a true
    // position in the list.
    if (rows[i] && engine::to_upper_ascii(rows[i]->Contents) == name) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

// Meant for results of TrainingPosition: -1 gives null, and any other value must lie inside the
// list because the upper end is not checked.
const TableData::TableData_Trainingroom* TrainingAt(int32_t position) {
  return position < 0 ? nullptr : TrainingAll()[static_cast<size_t>(position)].get();
}

}  // namespace

const Rows<TableData::TableData_Worldarenachampreward>& CampRewardAll() {
  return ListOrEmpty(mWorldArenaChampReward);
}

int32_t TierCount() { return static_cast<int32_t>(mWorldArenaTier.size()); }

const TableData::TableData_Worldarenatier2* GetTier(int32_t tierStep) {
  return Index::RowOrNull(mWorldArenaTier, tierStep);
}

const Rows<TableData::TableData_Trainingroom>& TrainingAll() { return ListOrEmpty(mTrainingRoom); }

namespace Training {
const Rows<TableData::TableData_Trainingroom>& FindAll() { return TrainingAll(); }
}  // namespace Training

const TableData::TableData_Trainingroom* GetTraining(Battle::CharacterStatEnums::StatType stat) {
  // Going through the index keeps the row and the position overloads in agreement about which step
  // is the first match.
  return TrainingAt(GetTrainingIndex(stat));
}

int32_t GetTrainingIndex(Battle::CharacterStatEnums::StatType stat) {
  return TrainingPosition(engine::enum_name(stat));
}

const TableData::TableData_Trainingroom* GetTraining(ZKShare::Define::Currency currency) {
  return TrainingAt(GetTrainingIndex(currency));
}

int32_t GetTrainingIndex(ZKShare::Define::Currency currency) {
  return TrainingPosition(engine::enum_name(currency));
}

// The setting under the key's name, or none. The names are made once, so the screens' per-frame
// reads of the season and break settings build no text.
static const std::string* FindWorldArenaConfig(WorldArenaConfigKey key) {
  // Names are stored at the position of their enum value, and the list grows to fit the highest
  // one: RankApplyTier is 27, so there are 28 entries. Initialisation of a local static runs once,
  // even with several threads.
  static const std::vector<std::string> kNames = [] {
    std::vector<std::string> names;
    for (const auto& m : engine::enum_table<WorldArenaConfigKey>().members()) {
      const auto at = static_cast<size_t>(m.value);
      if (names.size() <= at) names.resize(at + 1);
      names[at] = std::string(m.name);
    }
    return names;
  }();
  const auto at = static_cast<size_t>(key);
  // A negative key becomes a very large number in the cast, so this one comparison covers both
  // ends of the range.
  if (at >= kNames.size()) return nullptr;
  return mWorldArenaConfig.find(kNames[at]);
}

std::string GetConfig(WorldArenaConfigKey key) {
  const std::string* value = FindWorldArenaConfig(key);
  return value ? *value : std::string();
}

int32_t GetConfigInt(WorldArenaConfigKey key) {
  const std::string* value = FindWorldArenaConfig(key);
  return value ? engine::parse_int32(*value).value_or(0) : 0;
}

float GetConfigFloat(WorldArenaConfigKey key) {
  const std::string* value = FindWorldArenaConfig(key);
  return value ? engine::parse_float(*value).value_or(0.0f) : 0.0f;
}

// Without a clock function in Now, the fallback is a default-constructed DateTime.
engine::DateTime GetConfigDateTime(WorldArenaConfigKey key) {
  const std::string* value = FindWorldArenaConfig(key);
  if (auto parsed = value ? engine::DateTime::parse(*value) : std::nullopt) return *parsed;
  // A missing or mistyped date reads as the current time of the server clock, not the device's,
  // so a moved phone clock cannot move the season.
  return Now ? Now() : engine::DateTime();
}

// With four tiers and reward texts on 2 and 4, step 1 gives tier 2, step 2 passes over the empty
// tier 3 and gives tier 4, and step 4 reports the top with tier 4's text again. Without tiers the
// loop does not run and the result is the top with tier 0.
TierRewardStep GetTierRewardStep(int32_t tierStep) {
  const int32_t count = TierCount();
  for (int32_t n = 1; n <= count; ++n) {
    const auto* tier = GetTier(n);
    if (n > tierStep && tier && !tier->TierReward.empty()) return {false, n, tier->TierReward};
  }
  const auto* last = GetTier(count);
  return {true, count, last ? last->TierReward : std::string()};
}

namespace {

std::optional<RewardList> ReadRewards(const std::string& text) {
  return Helper_Reward::ReturnRewards(text, 0, 0);
}

// A reward text of a tier row; nothing for an absent tier.
template <class TextFn>
std::optional<RewardList> TierRewards(int32_t tierStep, TextFn text) {
  // Takes a function that picks the text column, so the four tier getters share one check for an
  // absent tier.
  const auto* tier = GetTier(tierStep);
  if (!tier) return std::nullopt;
  return ReadRewards(text(*tier));
}

}  // namespace

std::optional<RewardList> GetConfigRewards(WorldArenaConfigKey key) {
  return ReadRewards(GetConfig(key));
}

std::optional<RewardList> GetTrainingReward(int32_t groupIndex, int32_t position) {
  const auto& rows = TrainingAll();
  // The position comes from the caller here, so both ends are checked, unlike in TrainingAt.
  if (position < 0 || static_cast<size_t>(position) >= rows.size()) return std::nullopt;
  const auto& row = rows[static_cast<size_t>(position)];
  if (!row) return std::nullopt;
  std::optional<RewardList> basic = ReadRewards(row->BasicCost);
  // Groups below 1 get the basic cost just as parsed, without the merge at the end.
  if (groupIndex < 1) return basic;

  // Each later rotation group pays the raise cost once more; a step without one of the two
  // costs still answers the other.
  const std::optional<RewardList> raise = ReadRewards(row->RoationRaiseCost);
  // Keeps "no cost texts at all" distinct from a cost list that happens to be empty.
  if (!basic && !raise) return std::nullopt;
  RewardList cost = basic.value_or(RewardList{});
  if (raise) {
    // The raise is scaled by the group number: a basic cost of 100 and a raise of 20 of the same
    // item give 100 + 3 * 20 = 160 for group 3 once merged.
    for (const Rewards& r : *raise) cost.push_back(r * groupIndex);
  }
  // Merges in place, because the basic and raise costs can name the same item.
  Helper_Reward::CombineRewardList(cost, true);
  return cost;
}

// In this getter and the three below, the lambda's reference return type avoids copying the row's
// text; the row stays in the index while the text is parsed.
std::optional<RewardList> GetTierBattleWinReward(int32_t tierStep) {
  return TierRewards(
      tierStep, [](const auto& t) -> const auto& { return t.BattleWinReward; });
}

std::optional<RewardList> GetTierRaiseReward(int32_t tierStep) {
  return TierRewards(
      tierStep, [](const auto& t) -> const auto& { return t.RaiseReward; });
}

std::optional<RewardList> GetTierDailyReward(int32_t tierStep) {
  return TierRewards(
      tierStep, [](const auto& t) -> const auto& { return t.DailyReward; });
}

std::optional<RewardList> GetTierSeasonReward(int32_t tierStep) {
  return TierRewards(
      tierStep, [](const auto& t) -> const auto& { return t.SeasonReward; });
}

TierReward GetTierReward(int32_t tierStep) {
  const TierRewardStep step = GetTierRewardStep(tierStep);
  const std::optional<RewardList> rewards = ReadRewards(step.rewardText);
  TierReward out;
  out.reachedTop = step.reachedTop;
  out.tier = step.tier;
  // Only the first reward counts; further ones in the text are ignored. At the top this is the
  // last tier's reward, so callers need reachedTop to tell it from a reward still ahead.
  if (rewards && !rewards->empty()) out.reward = rewards->front();
  return out;
}

}  // namespace WorldArena

}  // namespace TableManager
