/*
 * Computes ticket counts, text hashes and durations with fixed integer widths, and translates
 * quest rows into trigger texts with a target count. A quest group resolves to its quest id, which
 * then goes through the quest tables in a fixed order. The first table holding the id decides
 * alone: if its row cannot be translated, the lookup fails instead of trying later tables. Trigger
 * texts are built from parts joined by semicolons, and failures travel back as error results. No
 * state is kept between calls.
 */
#include "tables/ServerFunctions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/strings.h"
#include "engine/base/utf16.h"
#include "model/define/Data.h"
#include "model/define/ServerEnums.h"
#include "model/define/Versions.h"
#include "tables/registry/Config.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/TowerTables.h"

namespace Assets::Scripts::Server {

namespace {

namespace GT = ZKShare::Define::GTrigger;
using ZKShare::Define::BattleType;
using ZKShare::Define::BountyType;
using ZKShare::Define::Faction;

// Keeps the low 32 bits, so 2147483648 becomes -2147483648. Going through the unsigned type makes
// the wrap explicit.
int32_t Wrap32(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

// The first row of a loader whose QuestID is the id, or nullptr (also without a loader).
template <class TablePtr, class Key>
auto FirstRow(const TablePtr& loader, const Key& key, auto field)
    -> decltype(loader->List.front().get()) {
  // An absent table counts as one without a match, so a quest lookup simply moves on to the next
  // table.
  if (!loader) return nullptr;
  for (const auto& row : loader->List) {
    // The compared column is passed as a member pointer, which lets one search serve quest ids,
    // group ids, stage indexes and battle ids. With duplicate keys the earliest row in list order
    // wins.
    if (row && (*row).*field == key) return row.get();
  }
  return nullptr;
}

// A text of its own rule: the matching entry's trigger, or an error.
using Rule = std::pair<std::string_view, std::string>;
engine::Result<std::string> Pick(std::string_view kind, std::initializer_list<Rule> rules) {
  for (const Rule& r : rules) {
    // The comparison is exact, including letter case. Callers build the whole rule list first, so
    // the texts of rules that do not match are computed too.
    if (r.first == kind) return r.second;
  }
  return engine::Error("");
}

std::string Join(const std::string& name, std::string_view arg) {
  return name + ";" + std::string(arg);
}

int32_t UnitSeconds(char unit) {
  switch (unit) {
    case 'd':
      return 86400;
    case 'h':
      return 3600;
    case 'm':
      return 60;
    // Only letters accepted by IsUnit reach this switch, so the default case stands for seconds
    // alone. A letter added there needs its own case here.
    default:
      return 1;  // 's'
  }
}

bool IsUnit(char c) { return c == 'd' || c == 'h' || c == 'm' || c == 's'; }

}  // namespace

int32_t Functions::PveFreeTicketCnt(engine::DateTime now, engine::DateTime valx, int32_t valy) {
  const int32_t max = TableManager::Config::FindInt("PveRank.TryCount.Max");
  const int32_t perDay = TableManager::Config::FindInt("PveRank.TryCount");
  const int64_t ticks = (now - valx).ticks();
  const int64_t days = ticks / engine::TimeSpan::kTicksPerDay;  // truncated toward zero
  // With 2 tries per day, 3.5 elapsed days and valy 4, this gives 2 * 3 - 4 = 2. The product is
  // formed in 64 bits and only the final difference is wrapped.
  const int32_t earned = Wrap32(static_cast<int64_t>(perDay) * Wrap32(days) - valy);
  // The cap applies last and there is no lower bound, so a valy above the earned tries gives a
  // negative result. A missing maximum key caps the result at -1.
  return std::min(max, earned);
}

int32_t Functions::StringHash(std::string_view str) {
  uint32_t m = 0xEDB88320u;
  uint32_t h = 0;
  engine::for_each_unit16(str, [&](char16_t c) {
    // The multiplier turns before it is used, so equal characters at neighbouring positions meet
    // different multipliers. The first unit is added to zero: "A" hashes to 65, and an empty text
    // to 0. Changing the order of these two steps changes the hash of longer texts.
    m = std::rotl(m, 1);
    h = h * m + static_cast<uint32_t>(c);
  });
  return static_cast<int32_t>(h);
}

engine::Result<int32_t> Functions::ParseTimeSpan(std::string_view data) {
  const std::string text = engine::to_lower_ascii(data);
  // These views point into the lowercased copy, which must stay alive and unchanged until the
  // numbers are parsed.
  std::vector<std::string_view> numbers;
  std::vector<char> units;
  size_t start = 0;
  // The loop runs one position past the end so that digits after the last unit letter are still
  // collected. They are then caught by the count check instead of being dropped silently.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && !IsUnit(text[i])) continue;
    // Adjacent letters add no empty number, yet each letter is still recorded as a unit. This is
    // why pairing goes by position and surplus letters are ignored; a text of letters alone gives
    // 0.
    if (i > start) numbers.push_back(std::string_view(text).substr(start, i - start));
    if (i < text.size()) units.push_back(text[i]);
    start = i + 1;
  }
  // This check also guarantees that units[i] exists for every number in the loop below.
  if (numbers.size() > units.size()) {
    return engine::Error("ParseTimeSpan: a number without a unit in \"" + std::string(data) + "\"");
  }
  int64_t total = 0;
  for (size_t i = 0; i < numbers.size(); ++i) {
    const std::optional<int32_t> n = engine::parse_int32(numbers[i]);
    if (!n) {
      return engine::Error("ParseTimeSpan: \"" + std::string(numbers[i]) + "\" is not a number");
    }
    // For "1d2h30m" the sum runs 86400, 93600, 95400. One product of a 32-bit number and 86400
    // fits easily in 64 bits, and testing after each addition keeps the running sum bounded.
    // "24855d" gives 2147472000 and passes, while "24856d" exceeds the limit.
    total += static_cast<int64_t>(*n) * UnitSeconds(units[i]);
    if (total > std::numeric_limits<int32_t>::max() ||
        total < std::numeric_limits<int32_t>::min()) {
      return engine::Error("ParseTimeSpan: \"" + std::string(data) + "\" overflows");
    }
  }
  return static_cast<int32_t>(total);
}

engine::Result<std::string> Functions::ParseTriggerByQuestGroupId(
    const TableData::TableGroup& table, std::string_view questgroupid) {
  if (questgroupid.empty()) return std::string();
  const auto* group =
      FirstRow(table.QuestGroupTable, questgroupid, &TableData::TableData_Questgroup::QuestGroupID);
  if (!group) return engine::Error("");
  auto trigger = ParseTriggerByQuestId(table, group->QuestID);
  if (!trigger.ok()) return trigger.error();
  // Only the text is handed on; the target count found with it is dropped here.
  return std::move(trigger->first);
}

engine::Result<std::pair<std::string, int32_t>> Functions::ParseTriggerByQuestId(
    const TableData::TableGroup& table, std::string_view questid) {
  using Found = engine::Result<std::pair<std::string, int32_t>>;
  // Attaches the count to a translated text and passes a failed translation through unchanged, so
  // each table branch can return its result directly.
  auto with = [](engine::Result<std::string> text, int32_t count) -> Found {
    if (!text.ok()) return text.error();
    return std::pair{std::move(*text), count};
  };
  namespace T = TableData;

  if (const auto* r =
          FirstRow(table.QuestStageIdleTable, questid, &T::TableData_Queststageidle::QuestID)) {
    return with(Pick(r->IdleKind, {{"All", Join(GT::TAKE_IDLE, "ANY")},
                                   {"Idle", Join(GT::TAKE_IDLE, "NORMAL")},
                                   {"Instance", Join(GT::TAKE_IDLE, "FAST")}}),
                r->Count);
  }
  if (const auto* r =
          FirstRow(table.QuestStageTryTable, questid, &T::TableData_Queststagetry::QuestID)) {
    // The battle type's enum name becomes the second part of the trigger. Tower and arena add a
    // third part, ";NORMAL".
    const auto battle = [](BattleType t) { return Join(GT::TRY, engine::enum_name(t)); };
    return with(Pick(r->Contents, {{"Stage", battle(BattleType::CAMPAIGN)},
                                   {"StageTower", battle(BattleType::TOWER) + ";NORMAL"},
                                   {"Arena", battle(BattleType::ARENA) + ";NORMAL"},
                                   {"GuildRaid", battle(BattleType::GUILDBOSS)},
                                   {"Maze", battle(BattleType::MAZE)}}),
                r->Count);
  }
  if (const auto* r =
          FirstRow(table.QuestHeroUpgradeTable, questid, &T::TableData_Questheroupgrade::QuestID)) {
    // "Level" uses the bare trigger name without an argument, whereas "Enhance" carries "ANY".
    return with(
        Pick(r->UpgradeKind, {{"Level", GT::HERO_LEVELUP}, {"Enhance", Join(GT::ASCEND, "ANY")}}),
        r->Count);
  }
  if (const auto* r = FirstRow(table.QuestEquipUpgradeTable, questid,
                               &T::TableData_Questequipupgrade::QuestID)) {
    if (r->Group == "All") return with(Join(GT::EQUIPMENT_UPGRADE, "ANY"), r->Count);
    if (r->Group == "Grade") {
      // The grade is looked up by its value in the row and replaced with the mapped text; a grade
      // absent from the map fails the whole lookup.
      const std::string* grade = ZKShare::Define::Data::EquipGradeRevMap.find(r->Grade);
      if (!grade) return engine::Error("");
      return with(Join(GT::EQUIPMENT_UPGRADE, *grade), r->Count);
    }
    return engine::Error("");
  }
  if (const auto* r =
          FirstRow(table.QuestFriendTable, questid, &T::TableData_Questfriend::QuestID)) {
    return with(Pick(r->PointKind, {{"Send", Join(GT::FRIENDSHIP, "SEND")},
                                    {"Reception", Join(GT::FRIENDSHIP, "RECV")}}),
                r->Count);
  }
  if (const auto* r = FirstRow(table.QuestGachaTable, questid, &T::TableData_Questgacha::QuestID)) {
    // The faction name is computed for "ALL" rows as well, since both rules are built before one
    // is picked. Only "PROPERTY" puts it in the result.
    return with(
        Pick(r->Group, {{"ALL", Join(GT::GACHA, "ANY")},
                        {"PROPERTY",
                         Join(GT::GACHA, engine::enum_name(static_cast<Faction>(r->FactionID)))}}),
        r->Count);
  }
  if (const auto* r =
          FirstRow(table.QuestLabyrinthTable, questid, &T::TableData_Questlabyrinth::QuestID)) {
    return with(Join(GT::MAZE_CLEAR, std::to_string(r->ClearFloor) + "F"), r->Count);
  }
  if (const auto* r = FirstRow(table.QuestBuyTable, questid, &T::TableData_Questbuy::QuestID)) {
    return with(Pick(r->ShopGroup, {{"All", Join(GT::SHOP_BUY, "ANY")},
                                    {"Normal", Join(GT::SHOP_BUY, "NORMAL")},
                                    {"Guild", Join(GT::SHOP_BUY, "GUILD")},
                                    {"Maze", Join(GT::SHOP_BUY, "MAZE")}}),
                r->Count);
  }
  if (const auto* r = FirstRow(table.QuestArenaTable, questid, &T::TableData_Questarena::QuestID)) {
    return with(Pick(r->ArenaKind, {{"Arena", Join(GT::ARENA_BATTLE_WIN, "NORMAL")},
                                    {"Advance", Join(GT::ARENA_BATTLE_WIN, "ADVANCE")}}),
                r->Count);
  }
  if (const auto* r =
          FirstRow(table.QuestStageClearTable, questid, &T::TableData_Queststageclear::QuestID)) {
    // The battle id is tried as a stage index first, so a stage match takes precedence over any
    // tower floor with the same id.
    if (const auto* stage = FirstRow(table.StageTable, r->BattleID, &T::TableData_Stage::Index)) {
      return with(Join(GT::CAMPAIGN_CLEAR, stage->MappiontName), 1);
    }
    // Row is deduced from the loader's element type in an unevaluated expression, so a null loader
    // or an empty list is not touched by it. FirstRow then handles both at run time.
    const auto floor = [&](const auto& loader,
                           const std::string& trigger) -> std::optional<std::string> {
      using Row = std::remove_cvref_t<decltype(*loader->List.front())>;
      if (const auto* f = FirstRow(loader, r->BattleID, &Row::BattleID)) {
        return Join(trigger, std::to_string(f->FloorID) + "F");
      }
      return std::nullopt;
    };
    // All five towers are searched before the loop starts, and the first match in this order wins.
    // A floor 12 match yields its tower's trigger followed by ";12F", with a target of 1.
    for (auto text : {floor(table.TowerNormalTable, GT::TOWER_CLEAR),
                      floor(table.TowerFireTable, GT::TOWER_FIRE_CLEAR),
                      floor(table.TowerWindTable, GT::TOWER_WIND_CLEAR),
                      floor(table.TowerNaturalTable, GT::TOWER_NATURAL_CLEAR),
                      floor(table.TowerWaterTable, GT::TOWER_WATER_CLEAR)}) {
      if (text) return with(std::move(*text), 1);
    }
    return engine::Error("");
  }
  if (const auto* r = FirstRow(table.QuestLevelTable, questid, &T::TableData_Questlevel::QuestID)) {
    if (r->Group != "Account") return engine::Error("");
    // The row's Count is the level to reach, so it goes into the text and the target is 1: a Count
    // of 30 gives the trigger with ";30" and 1, not 30 repetitions.
    return with(Join(GT::USER_LEVEL, std::to_string(r->Count)), 1);
  }
  if (const auto* r = FirstRow(table.QuestChapterClearTable, questid,
                               &T::TableData_Questchapterclear::QuestID)) {
    // The chapter id is likewise part of the condition, which is met by a single clear.
    return with(Join(GT::CHAPTER_CLEAR, std::to_string(r->ChapterID)), 1);
  }
  if (const auto* r =
          FirstRow(table.QuestPrizeBoardTable, questid, &T::TableData_Questprizeboard::QuestID)) {
    return with(Pick(r->PrizeKind,
                     {{"Single", Join(GT::DISPATCH, engine::enum_name(BountyType::SOLO))},
                      {"Collaboration", Join(GT::DISPATCH, engine::enum_name(BountyType::TEAM))}}),
                r->Count);
  }
  if (const auto* r = FirstRow(table.QuestSpiritTowerClearTable, questid,
                               &T::TableData_Questspirittowerclear::QuestID)) {
    return with(Join(GT::TOWER_SPIRIT_CLEAR, std::to_string(r->Floor) + "F"), 1);
  }
  // Reached only when none of the tables above has a row for the id.
  return engine::Error("");
}

}  // namespace Assets::Scripts::Server
