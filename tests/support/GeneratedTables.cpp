/*
 * Makes a complete set of CSV tables as text, each cell worked out from its row number, and loads
 * such a set through the real table loader. GenerateTables walks the table list; for each table it
 * looks up a shape (row count and column rules), writes a ruled column with its rule and the rest
 * with a default chosen by column type. Tables that refer to one another agree because their rules
 * share the same base numbers and group sizes, so a change to one side has to be made on the other
 * too. LoadGeneratedTables puts a source over the finished set into the CSV reader for the length
 * of one load and then takes it out again.
 */
#include "support/GeneratedTables.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/result.h"
#include "engine/base/shared.h"
#include "model/ContentType.h"
#include "model/EquipSubType.h"
#include "model/GachaFactionType.h"
#include "model/HEROGRADE.h"
#include "model/ItemType.h"
#include "model/ProfileSkinType.h"
#include "model/QuestContentType.h"
#include "model/QuestGroupType.h"
#include "model/RaceTileType.h"
#include "model/TopMenuType.h"
#include "model/UnitType.h"
#include "model/battle/BattleEnums.h"
#include "model/battle/SkillEnums.h"
#include "model/content/dungeon/DefineDungeon.h"
#include "model/content/events/DefineEvent.h"
#include "model/content/guild/GuildDefine.h"
#include "model/content/housing/HousingTileEnums.h"
#include "model/content/pvp/ArenaRankType.h"
#include "model/define/ServerEnums.h"
#include "tables/CSVTableReader.h"
#include "tables/CSVTableSource.h"
#include "tables/TableLoader.h"
#include "tables/registry/Arena.h"
#include "tables/registry/Guild.h"
#include "tables/rows/AllTables.h"

namespace registrytest {

namespace gen {

namespace {

// The names an enumeration's cells take in turn (see MemberNames).
using NameList = const std::vector<std::string>& (*)();

// How a rule writes a column's cell from the row's number n (counted from 0). Plain constant
// data, so the shape table below costs nothing to build.
struct Cell {
  enum class Kind {
    Count,         // base + n + 1
    Group,         // base + n / per + 1: the same value for `per` rows in a row
    InGroup,       // base + n % per + 1: 1 to per within each group
    Every,         // (n / per) % mod + 1: the key inside groups of groups
    Text,          // text
    Numbered,      // text + (n / per + 1)
    Cycle,         // names[(n / per + base) % size]
    SlotLevel,     // (n % per + 1) * 10 + base: a level threshold that differs by slot
    Trigger,       // "Trigger<n % per + 1>;<n + 1>": a trigger with a parameter
    NumberOrText,  // n + 1 for even n, text + (n + 1) for odd n
  };
  Kind kind = Kind::Count;
  // Added to the number by Count, Group, InGroup and SlotLevel, and used by Cycle as the number of
  // names to skip at the start. The other kinds ignore it.
  int64_t base = 0;
  // Both this and mod are divisors, so they have to be at least 1. The default of 1 makes a group
  // a single row.
  int32_t per = 1;
  int32_t mod = 1;
  // A view that owns nothing: the rules below give it string literals, which live as long as the
  // program.
  std::string_view text{};
  // The function that gives the list, not the list itself. A list of strings cannot be part of the
  // constant rules, so it is fetched when a cell is written. Cycle calls it without a check and
  // needs it set.
  NameList names = nullptr;

  std::string operator()(int32_t n) const {
    switch (kind) {
      case Kind::Count:
        return std::to_string(base + n + 1);
      case Kind::Group:
        return std::to_string(base + n / per + 1);
      case Kind::InGroup:
        return std::to_string(base + n % per + 1);
      // The middle key of a three-level grouping, restarting once mod groups are used up. In the
      // labyrinth battles (chapter per 30 rows, floor per 3 rows and mod 10) row 31 is chapter 31
      // / 30 + 1 = 2 and floor (31 / 3) % 10 + 1 = 1, while row 29 is chapter 1 and floor 10.
      case Kind::Every:
        return std::to_string((n / per) % mod + 1);
      case Kind::Text:
        return std::string(text);
      case Kind::Numbered:
        return std::string(text) + std::to_string(n / per + 1);
      // Wraps round at the end of the list: the four furniture grades give A, S, SS, SSS and then
      // A again for row 4. The list must not be empty, as its size is the divisor, and the offset
      // must not be negative, as the sum is turned into an unsigned index.
      case Kind::Cycle: {
        const std::vector<std::string>& list = names();
        return list[static_cast<size_t>(n / per + base) % list.size()];
      }
      // The tens digit comes from the slot and the ones from the level. The first slot gets 11,
      // 12, 13 and 14 for levels 1 to 4 and the second 21 to 24, so thresholds rise with the level
      // and no two slots share one.
      case Kind::SlotLevel:
        return std::to_string((n % per + 1) * 10 + base);
      // With 20 triggers, row 0 gives "Trigger1;1" and row 20 gives "Trigger1;21": the trigger
      // name comes round again, but the parameter does not, so the whole text stays unique.
      case Kind::Trigger:
        return "Trigger" + std::to_string(n % per + 1) + ";" + std::to_string(n + 1);
      // Rows 0, 1 and 2 with the text "Value_" give "1", "Value_2" and "3".
      case Kind::NumberOrText:
        return n % 2 == 0 ? std::to_string(n + 1) : std::string(text) + std::to_string(n + 1);
    }
    // Each kind returns above, so this is reached only by a value outside the enumeration. A new
    // kind without a case would write empty cells.
    return {};
  }
};

// base + 1, base + 2, ... down the table.
constexpr Cell Seq(int64_t base) { return {Cell::Kind::Count, base}; }
// The same value for `per` rows in a row, then the next: a group key (base + 1, ...).
constexpr Cell Outer(int32_t per, int64_t base = 0) { return {Cell::Kind::Group, base, per}; }
// 1 to `per` within each group of `per` rows: the key inside a group.
constexpr Cell Inner(int32_t per) { return {Cell::Kind::InGroup, 0, per}; }
// 1 to `mod`, each for `per` rows in a row.
constexpr Cell Every(int32_t per, int32_t mod) { return {Cell::Kind::Every, 0, per, mod}; }
constexpr Cell Fixed(std::string_view text) { return {Cell::Kind::Text, 0, 1, 1, text}; }
// prefix1, prefix2, ... (prefix + group number when per > 1).
constexpr Cell Numbered(std::string_view prefix, int32_t per = 1) {
  return {Cell::Kind::Numbered, 0, per, 1, prefix};
}
// The names in turn, each for `per` rows in a row, starting `offset` names on.
constexpr Cell Cycle(NameList names, int32_t per = 1, int32_t offset = 0) {
  // The offset travels in the cell's base field, where the Cycle case adds it to the group number.
  return {Cell::Kind::Cycle, offset, per, 1, {}, names};
}
// The slot count is fixed here because the SkillSlot column of the same rows repeats with the same
// length. With a different one the thresholds would no longer belong to the slot written beside
// them.
constexpr Cell SlotLevel(int32_t level) { return {Cell::Kind::SlotLevel, level, kSkillSlots}; }

// The enumeration's members in turn, each for `per` rows in a row, starting `offset` members on.
template <class E>
constexpr Cell Members(int32_t per = 1, int32_t offset = 0) {
  // Only the address of the name function is taken, so the rule stays a constant and the names are
  // read when the first cell is written. Different offsets put different members in one row: with
  // offset 2, row 0 starts at the third member.
  return Cycle(&MemberNames<E>, per, offset);
}

// Hero grades as the tables write them ("A+" for A_Plus).
const std::vector<std::string>& HeroGradeTexts() {
  // Built on the first call and kept for the whole run, so the reference handed out stays valid
  // and each later cell costs only a lookup.
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> out;
    // Each name is copied on purpose: the copy is edited and moved into the new list, and the list
    // MemberNames returns stays as it was.
    for (std::string name : MemberNames<HEROGRADE>()) {
      if (const size_t plus = name.find("_Plus"); plus != std::string::npos) {
        // The 5 is the length of "_Plus", so "A_Plus" becomes "A+". Names without that part go
        // through unchanged.
        name.replace(plus, 5, "+");
      }
      out.push_back(std::move(name));
    }
    return out;
  }();
  return texts;
}
// A fixed list that serves as key and as row count: the FurnitureExp and HousingDismiss tables get
// exactly one row per grade, four in all, and the Furniture rows go round the same four, so a
// furniture's grade is found in both.
const std::vector<std::string>& FurnitureGrades() {
  static const std::vector<std::string> grades{"A", "S", "SS", "SSS"};
  return grades;
}
// The lobby's top-menu handler class of each TopMenuType member, in the enumeration's order (none
// for NONE and End): the menus the loopback game server's tables set up are the client's own.
const std::vector<std::string>& MenuComponents() {
  // Matched to the menu keys by position alone, because both columns cycle on the same row number.
  // A member added to the enumeration needs an entry at the same place here and in the red dot
  // list, or the menus after it get their neighbour's component. A list that is too short starts
  // again from its beginning. Two handlers stand twice, so a component does not identify a menu.
  static const std::vector<std::string> components{"",
                                                   "TopMenuShop",
                                                   "TopMenuEvent",
                                                   "TopMenuDaily",
                                                   "TopMenuPost",
                                                   "TopMenuFriend",
                                                   "TopMenuInventory",
                                                   "TopMenuQuest",
                                                   "TopMenuNotice",
                                                   "TopMenuSpecialSeller",
                                                   "TopMenuEvent",
                                                   "TopMenuLimitedSeller",
                                                   "TopMenuBuyInApp",
                                                   "TopMenuSpecialSeller",
                                                   ""};
  return components;
}

// Their red dots (none where the menu has no dot of its own).
const std::vector<std::string>& MenuRedDots() {
  // Has the same fifteen positions as the component list above. Position 4, for instance, pairs
  // TopMenuPost with RedDotMail.
  static const std::vector<std::string> dots{"",
                                             "RedDotCashShop",
                                             "",
                                             "",
                                             "RedDotMail",
                                             "RedDotFriend",
                                             "RedDotInventory",
                                             "RedDotQuest",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             "",
                                             ""};
  return dots;
}

// In the order of the faction numbers the Tower rule writes beside them: StageTower gets 0,
// StageTowerFire 1, and so on up to StageTowerWater with 4. Reordering the list would give the
// towers other factions.
const std::vector<std::string>& TowerContents() {
  static const std::vector<std::string> contents{"StageTower", "StageTowerFire", "StageTowerWind",
                                                 "StageTowerNature", "StageTowerWater"};
  return contents;
}

// Ties a rule to a column by the column's exact name. A name the table does not have changes no
// cell, but is noted in the set's unknownColumns.
struct Rule {
  std::string_view column;
  Cell cell;
};

// How many rows a table gets: rowsPerLargeTable, a fixed number, or one per name of a list.
struct RowCount {
  // Count is read only for Fixed and names only for OnePerName. Large takes the number the caller
  // of GenerateTables asked for.
  enum class Kind { Large, Fixed, OnePerName };
  Kind kind = Kind::Large;
  int32_t count = 0;
  NameList names = nullptr;

  int32_t Of(int32_t large) const {
    switch (kind) {
      case Kind::Large:
        return large;
      case Kind::Fixed:
        return count;
      case Kind::OnePerName:
        // The key column of such a table cycles through the same list, so the row number never
        // reaches the list's end and each name occurs in exactly one row. The table grows by
        // itself when the enumeration does.
        return static_cast<int32_t>(names().size());
    }
    return large;
  }
};
constexpr RowCount kLarge{};
constexpr RowCount Rows(int32_t count) { return {RowCount::Kind::Fixed, count}; }
constexpr RowCount OnePer(NameList names) { return {RowCount::Kind::OnePerName, 0, names}; }
template <class E>
constexpr RowCount OnePerMember() {
  return OnePer(&MemberNames<E>);
}

// A table's row count and the rules of the columns the default cells do not write.
struct TableShape {
  // Compared with the table's own TableName, so it has to be spelled the same way.
  std::string_view table;
  RowCount rows;
  // Points at one of the rule arrays, which exist for the whole run. An empty span leaves all
  // columns to the default cells.
  std::span<const Rule> rules;
};

// A cell of a column no rule names: numbers count with the row, bools are true (so no filter
// removes the row), texts are dates where the column holds a date and otherwise unique texts
// ("<Column>_<n>").
std::string DefaultCell(const TableData::TableColumn& column, int32_t n) {
  using TableData::CellType;
  // The column's declared type decides, so a new column of a known type gets a cell its reader can
  // parse without a rule being added.
  switch (column.type) {
    case CellType::Int:
    case CellType::Long:
      return std::to_string(n + 1);
    case CellType::Float:
      return "1.5";
    case CellType::Bool:
      return "True";
    case CellType::Text:
      break;
  }
  const std::string& name = column.name;
  // These two hold a time of day without a date and are matched by their whole name; together they
  // span the full day.
  if (name == "StartTime") return "00:00:00";
  if (name == "EndTime") return "23:59:59";
  // Looks for the word anywhere in the name, with its capital letter: "StartDate" is taken for a
  // date, but "Update" is not.
  if (name.find("Date") != std::string::npos || name.find("SalePeriod") != std::string::npos) {
    // A name with "End" in it gets the late date and any other the early one, so a start and end
    // pair describes a period that runs from 2024 to the end of 2099.
    return name.find("End") != std::string::npos ? "2099-12-31 23:59:59" : "2024-01-01 00:00:00";
  }
  // The column name is part of the text, so values of different columns differ as well: row 0 of a
  // column Name holds "Name_1".
  return name + "_" + std::to_string(n + 1);
}

// ---- The rules, table by table ----

namespace rules {

using namespace Battle;
using Battle::CharacterStatEnums::StatType;
namespace Define = ZKShare::Define;
using WorldArenaKey = TableManager::WorldArena::WorldArenaConfigKey;
using GuildWarKey = TableManager::Guild::GuildWar::GuildWarConfigType;

// Keyed by an enumeration or a small fixed set.
constexpr Rule kContent[] = {{"ContentId", Members<ContentType>()}};
// The labyrinth resets once a day.
constexpr Rule kSystemBasic[] = {{"MazeResetTime", Seq(23)}};
// All three columns follow the row number without grouping, so key, handler and red dot of one row
// sit at the same position of their lists.
constexpr Rule kMenuSettingBase[] = {{"Key", Members<TopMenuType>()},
                                     {"Component", Cycle(&MenuComponents)},
                                     {"RedDotComponent", Cycle(&MenuRedDots)}};
// The value is the key's position counted from 1, a plain number whatever type the column has. The
// default for a text column would be "Value_1" instead.
constexpr Rule kArenaConfig[] = {{"Name", Members<WorldArenaKey>()}, {"Value", Seq(0)}};
constexpr Rule kGuildWar[] = {{"Name", Members<GuildWarKey>()}, {"Value", Seq(0)}};
// Both columns cycle through the same members from the same start, so the two grades of a row are
// equal.
constexpr Rule kAbilityGrade[] = {{"AbilityGrade", Members<Define::AbilityGrade>()},
                                  {"OptionGrade", Members<Define::AbilityGrade>()}};
constexpr Rule kAbilityReset[] = {{"AbilityGrade", Members<Define::AbilityGrade>()}};
// Uses the same list for the cells as for the row count, so each hero grade has one row, written
// with the plus sign.
constexpr Rule kRevert[] = {{"RevertHeroGrade", Cycle(&HeroGradeTexts)}};
constexpr Rule kTrainingRoom[] = {{"Contents", Members<StatType>()}};
constexpr Rule kRaceTile[] = {{"TileType", Members<RaceTileType>()}};
constexpr Rule kFurnitureEffectType[] = {{"Type", Members<Define::ContentEffectType>()}};
constexpr Rule kFurnitureGrade[] = {{"FurnitureGrade", Cycle(&FurnitureGrades)}};
// One row per grade and slot; the level thresholds differ by slot within a grade.
constexpr Rule kSkillLV[] = {{"MaxGrade", Outer(kSkillSlots)}, {"SkillSlot", Inner(kSkillSlots)},
                             {"SkillLV1", SlotLevel(1)},       {"SkillLV2", SlotLevel(2)},
                             {"SkillLV3", SlotLevel(3)},       {"SkillLV4", SlotLevel(4)}};
constexpr Rule kTower[] = {{"UseFaction", Seq(-1)},  // faction numbers from 0
                           {"EnterDay", Fixed("ALL")},
                           {"ContentId", Cycle(&TowerContents)}};

// The battle tables, each in its own id range, and what names their battles.
constexpr Rule kBattleCampaign[] = {{"Index", Seq(kCampaignBattleBase)},
                                    {"BattleType", Fixed("CAMPAIGN")}};
// Indices start one above the base: row 0 has base + 1. The tables that name these battles count
// from the same constant, so both sides must keep using it.
constexpr Rule kBattleHardCampaign[] = {{"Index", Seq(kHardCampaignBattleBase)},
                                        {"BattleType", Fixed("HARDCAMPAIGN")}};
constexpr Rule kBattleTower[] = {{"Index", Seq(kTowerBattleBase)}, {"BattleType", Fixed("TOWER")}};
constexpr Rule kBattleDungeon[] = {{"Index", Seq(kDungeonBattleBase)},
                                   {"BattleType", Fixed("DUNGEON")}};
// Has its own index range but the battle type CAMPAIGN, as the tutorial battles do, so the type
// alone does not tell which table a battle is from.
constexpr Rule kBattleIdle[] = {{"Index", Seq(kIdleBattleBase)}, {"BattleType", Fixed("CAMPAIGN")}};
constexpr Rule kBattleTutorial[] = {{"Index", Seq(kTutorialBattleBase)},
                                    {"BattleType", Fixed("CAMPAIGN")}};
constexpr Rule kBattleGuildboss[] = {{"Index", Seq(kGuildBossBattleBase)},
                                     {"BattleType", Fixed("GUILDBOSS")}};
// Row n has the same Index as row n of BattleCampaign, and both tables are large, so a stage and
// its battle come in pairs. Chapter and stage number are the same count split in two: the first
// row after a full chapter is stage 1 of chapter 2.
constexpr Rule kStage[] = {{"Index", Seq(kCampaignBattleBase)},
                           {"ChapterID", Outer(kStagesPerChapter)},
                           {"StageID", Inner(kStagesPerChapter)}};
constexpr Rule kHardStage[] = {{"Index", Seq(kHardCampaignBattleBase)},
                               {"ChapterID", Outer(kStagesPerChapter)},
                               {"StageID", Inner(kStagesPerChapter)}};
// Row n names the battle in row n of BattleIdle, since both count from the idle base.
constexpr Rule kStageIdle[] = {{"StageBattle", Seq(kIdleBattleBase)}};
// Shared by the five floor tables, so the same row in each of them names the same tower battle.
// BattleTower needs only one set of rows for all of them.
constexpr Rule kTowerFloor[] = {{"BattleID", Seq(kTowerBattleBase)}};
// Rows 0 to 49 belong to dungeon 1 and row 50 starts dungeon 2. The map, dialog and reward tables
// use the same group of 50, so their rows fall to the same dungeons.
constexpr Rule kDungeonGroup[] = {{"DungeonID", Outer(50)},
                                  {"BattleStage", Seq(kDungeonBattleBase)}};
// The boss type goes round its members while the battle number keeps counting, so bosses of one
// type still have battles of their own.
constexpr Rule kGuildBoss[] = {{"BossType", Members<GuildDefine::GUILD_BOSSTYPE>()},
                               {"BattleID", Seq(kGuildBossBattleBase)}};

// Skills and buffs.
constexpr Rule kBuff[] = {
    {"Origin", Members<BuffOriginType>()},      {"HP_B", Members<StatType>()},
    {"RGHP_B", Members<StatType>(1, 1)},        {"ATK_B", Members<StatType>(1, 2)},
    {"DEF_B", Members<StatType>(1, 3)},         {"MR_B", Members<StatType>(1, 4)},
    {"ShieldType", Members<ShieldType>()},      {"ShieldHP_B", Members<StatType>()},
    {"Effect1", Members<BuffEffectType>()},     {"Effect2", Members<BuffEffectType>(1, 1)},
    {"Effect3", Members<BuffEffectType>(1, 2)}, {"BuffType", Members<Battle::BuffType>()}};
// Caster and slot together are unique: a caster takes one run of rows with each slot once, and the
// next run belongs to the next caster. The enumeration columns run independently of that grouping.
constexpr Rule kSkillBase[] = {{"CasterID", Outer(kSkillSlots)},
                               {"SkillSlot", Inner(kSkillSlots)},
                               {"SkillType", Members<SkillType>()},
                               {"ActiveType", Members<ActiveType>()},
                               {"PasvCOND", Members<PassiveConditionType>()},
                               {"AttackType", Members<AttackType>()},
                               {"SightColliderType", Members<ColliderType>()},
                               {"FindColliderType", Members<ColliderType>()}};
// The effect and its skill carry the same number through a run of rows, and only the level changes
// within it. The ID is therefore not unique here; ID and level together are.
constexpr Rule kSkillFX[] = {{"ID", Outer(kSkillEffectLevels)},
                             {"SkillBaseID", Outer(kSkillEffectLevels)},
                             {"SkillLV", Inner(kSkillEffectLevels)},
                             {"COEFType", Members<StatType>()},
                             {"TargetType1", Members<TargetType1>()},
                             {"TargetType2", Members<TargetType2>()},
                             {"TargetType3", Members<TargetType3>()},
                             {"RangePOSType", Members<RangePositionType>()},
                             {"RangeDIRType", Members<RangeDirectionType>()},
                             {"RangeColliderType", Members<ColliderType>()},
                             {"BuffCOND", Members<BuffConditionType>()},
                             {"SkillFXType", Members<SkillFXType>()},
                             {"BuffTargetType", Members<BuffTargetType>()},
                             {"Hit_WpnType", Members<Hit_WpnType>()}};
// Three keys nested in one another, the level changing fastest. Row 5 is caster 1, slot 5 / 4 + 1
// = 2 and level 5 % 4 + 1 = 2. The 4 stands in all three rules and has to change in all of them
// together, or rows would repeat a key or leave one out.
constexpr Rule kSkillDesc[] = {{"CasterID", Outer(kSkillSlots * 4)},
                               {"SkillSlot", Every(4, kSkillSlots)},
                               {"SkillLV", Inner(4)}};

// Equipment and units.
constexpr Rule kEquipment[] = {{"ClassType", Members<Define::ClassType>()},
                               {"Type", Members<EquipSubType>()},
                               {"EquipSlot", Members<Define::EquipParts>()}};
// The same 10 in both rules makes the pair unique: row 23 is class group 3, grade 4.
constexpr Rule kAdvanceEquip[] = {{"ClassGroup", Outer(10)}, {"AdvanceGrade", Inner(10)}};
constexpr Rule kFactionBuff[] = {{"Buff1_Stat", Members<StatType>()},
                                 {"Buff2_Stat", Members<StatType>(1, 1)}};
constexpr Rule kArtifact[] = {{"EquipID", Outer(kArtifactLevels)},
                              {"EquipLV", Inner(kArtifactLevels)},
                              {"SightColliderType", Members<ColliderType>()}};
// The first grade is 1 and the highest grade runs from 1 upwards, so no unit starts above its own
// limit. Each two neighbouring rows share an origin unit: rows 0 and 1 have origin 1, rows 2 and 3
// origin 2.
constexpr Rule kUnitBase[] = {{"UnitType", Members<UnitType>()},
                              {"AttackType", Members<AttackType>()},
                              {"Class", Members<UnitClassType>()},
                              {"EquipmentType", Members<Define::EquipmentType>()},
                              {"FactionID", Inner(6)},
                              {"INITGrade", Fixed("1")},
                              {"MaxGrade", Inner(kUnitGrades)},
                              {"ColliderType", Members<ColliderType>()},
                              {"OriginUnitID", Outer(2)}};
// Each unit takes a run of kUnitGrades rows, so a table of a given size covers fewer units than
// UnitBase has rows, and the last unit may have only its lower grades.
constexpr Rule kUnitGrade[] = {{"ID", Outer(kUnitGrades)}, {"Grade", Inner(kUnitGrades)}};
constexpr Rule kUnitTier[] = {{"ID", Outer(kUnitTiers)}, {"Tier", Inner(kUnitTiers)}};
constexpr Rule kVoice[] = {{"UnitID", Outer(4)}};

// Items, summons, quests.
constexpr Rule kItem[] = {{"Type", Members<ItemType>()}};
constexpr Rule kGacha[] = {
    {"Category", Inner(10)},          {"FactionType", Members<GachaFactionType>()},
    {"PriceType", Fixed("CURRENCY")}, {"PriceArg1", Members<Define::Currency>()},
    {"PriceArg2", Fixed("100")},      {"SubPricetype", Fixed("ITEM")},
    {"SubPriceArg1", Seq(0)},         {"SubPriceArg2", Fixed("1")}};
constexpr Rule kHighGacha[] = {
    {"PriceType", Fixed("CURRENCY")}, {"PriceArg1", Members<Define::Currency>()},
    {"PriceArg2", Fixed("100")},      {"SubPricetype", Fixed("ITEM")},
    {"SubPriceArg1", Seq(0)},         {"SubPriceArg2", Fixed("1")}};
constexpr Rule kGachaBonus[] = {{"UpgradePt", Outer(5)}};
// 4 content kinds against 13 groups: every pair occurs within 52 rows.
constexpr Rule kQuest[] = {{"Content", Members<QuestContentType>()},
                           {"Group", Members<QuestGroupType>()},
                           {"QuestGroupID", Numbered("QuestGroup")}};
// Five rows share a group, so the quest in row 0, which names "QuestGroup1", meets rows 0 to 4
// here. The prefix must be the same in both tables; the default cells would write "QuestGroupID_1"
// instead.
constexpr Rule kQuestGroup[] = {{"QuestGroupID", Numbered("QuestGroup", 5)}};

// Arena, guild, labyrinth, dungeon, bounty.
constexpr Rule kArenaRank[] = {{"ArenaType", Members<Define::ArenaSubType>()},
                               {"RankType", Members<ArenaRankType>()}};
constexpr Rule kRankType[] = {{"RankType", Members<ArenaRankType>()}};
constexpr Rule kProfileSkin[] = {{"ProfileSkinType", Members<ProfileSkinType>()}};
constexpr Rule kGuildWarOrganize[] = {{"Position", Members<Define::GuildWarPosition>()}};
// Reward groups from 0, the group of seasons without their own.
constexpr Rule kGuildWarRank[] = {{"RewardGroupKey", Outer(10, -1)},
                                  {"RankType", Members<ArenaRankType>()}};
// Ten steps per reward. Step numbers start again at 1 with each new HuntingRewardID, so a step is
// only found together with it.
constexpr Rule kGuildHuntingReward[] = {{"HuntingRewardID", Outer(10)},
                                        {"HuntingRewardStep", Inner(10)}};
// Chapter, floor and enemy kind together name one battle.
constexpr Rule kMazeBattle[] = {
    {"Chapter", Outer(30)}, {"Floor", Every(3, 10)}, {"Type", Members<Define::MazeEnemies>()}};
constexpr Rule kMazeCourse[] = {{"MazeID", Outer(10)}};
constexpr Rule kDungeonTile[] = {{"TileType", Members<DefineDungeon::TILETYPE>()}};
// Used by four tables at once and tied to the 50 rows per dungeon of the DungeonGroup rule.
constexpr Rule kDungeonPart[] = {{"DungeonID", Outer(50)}};
constexpr Rule kBountyQuest[] = {{"BountyType", Members<Define::BountyType>()}};

// Events.
constexpr Rule kEvent[] = {
    {"EventType", Members<DefineEvent::EVENT_TYPE>()},
    {"EventMissionStepCondition", Members<DefineEvent::EVENT_MISSION_TYPE>()}};
constexpr Rule kEventAttendance[] = {{"EventCheckType", Members<Define::EventCheckType>()}};
// The type changes with each row but the group only after five, so one group can hold rows of
// several types.
constexpr Rule kEventQuestGroup[] = {{"EventQuestType", Members<DefineEvent::EVENTQUESTTYPE>()},
                                     {"EventQuestGroup", Numbered("EventQuestGroup", 5)}};
// Twenty triggers, each with parameters of its own rows.
constexpr Rule kEventCurrencyLocal[] = {{"Trigger", {Cell::Kind::Trigger, 0, 20}}};
constexpr Rule kEventMission[] = {{"EventMissionID", Outer(10)}, {"EventMissionStep", Inner(10)}};
// Thirty steps for each event: row 30 is step 1 of event 2.
constexpr Rule kEventPassReward[] = {{"EventID", Outer(30)}, {"PassStepCount", Inner(30)}};
constexpr Rule kEventPage[] = {{"EventPageID", Outer(4)}};
// A group is complete only if the rows reach its end. With 12 rows the fives come out as 5, 5 and
// 2.
constexpr Rule kEventMissionPoint[] = {{"EventMissionID", Outer(5)}};
constexpr Rule kEventExchange[] = {{"EventExchageID", Outer(5)}};
constexpr Rule kEventQuest[] = {{"EventQuestID", Outer(5)}};
constexpr Rule kEventRoulette[] = {{"EventID", Outer(8)}};
constexpr Rule kEventBossReward[] = {{"EventBossRewardID", Outer(5)}};
constexpr Rule kEventComplete[] = {{"EventCompleteID", Outer(5)}};
constexpr Rule kEventCompleteMission[] = {{"EventCompleteMissionID", Outer(5)}};

// Housing.
constexpr Rule kHousingFloorPattern[] = {{"Pattern", Members<HousingTileEnums::TILE_PATTERN>()}};
constexpr Rule kHousingGacha[] = {{"GachaListGroup", Outer(20)}};
constexpr Rule kFurniture[] = {{"Furniture_Grade", Cycle(&FurnitureGrades)}};
constexpr Rule kFurnitureShopList[] = {{"FurnitureShopGroup", Outer(10)}};
constexpr Rule kFurnitureContentsEffect[] = {{"EffectType", Members<Define::ContentEffectType>()}};

// Shops and the rest.
// Every other value a number, so both configuration maps fill.
constexpr Rule kConfig[] = {{"Value", {Cell::Kind::NumberOrText, 0, 1, 1, "Value_"}}};
// Replaces the default count for Index, which here repeats for eight rows. A row is identified by
// Index and SubIndex together.
constexpr Rule kContentShopArrangement[] = {{"Index", Outer(8)}, {"SubIndex", Inner(8)}};
constexpr Rule kCashShopQuestReward[] = {{"ShopId", Numbered("ShopId", 5)}};
constexpr Rule kPackageTime[] = {{"TimeKey", Numbered("TimeKey", 3)}};
// Each package holds groups 1 to 3. The numbers 3 in the two rules belong together: with unequal
// ones a package would repeat a group or miss one.
constexpr Rule kPackageProductGroup[] = {{"PackageId", Numbered("PackageId", 3)},
                                         {"Group", Inner(3)}};
constexpr Rule kPveChallenge[] = {{"Challenge_ID", Outer(5)}, {"Challenge_Lv", Inner(5)}};
constexpr Rule kWorldBossMission[] = {{"StepID", Outer(5)}, {"MissionStep", Inner(5)}};

}  // namespace rules

// Every table that is not large or has rules; the others are large and use the default cells.
constexpr TableShape kShapes[] = {
    // Single rows.
    {"Basic", Rows(1), {}},
    {"SystemBasic", Rows(1), rules::kSystemBasic},
    {"Friend", Rows(1), {}},
    {"Arena", Rows(1), {}},
    {"HeroLvSync", Rows(1), {}},
    {"Guild", Rows(1), {}},
    {"DungeonSetting", Rows(1), {}},
    {"WorldArena", Rows(1), {}},
    // One row per key.
    {"ContentHelp", OnePerMember<ContentType>(), rules::kContent},
    {"ContentUnlock", OnePerMember<ContentType>(), rules::kContent},
    {"MenuSettingBase", OnePerMember<TopMenuType>(), rules::kMenuSettingBase},
    {"ArenaConfig", OnePerMember<rules::WorldArenaKey>(), rules::kArenaConfig},
    {"GuildWar", OnePerMember<rules::GuildWarKey>(), rules::kGuildWar},
    {"AbilityGrade", OnePerMember<ZKShare::Define::AbilityGrade>(), rules::kAbilityGrade},
    {"AbilityReset", OnePerMember<ZKShare::Define::AbilityGrade>(), rules::kAbilityReset},
    {"Revert", OnePer(&HeroGradeTexts), rules::kRevert},
    {"TrainingRoom", OnePerMember<rules::StatType>(), rules::kTrainingRoom},
    {"RaceTile", OnePerMember<RaceTileType>(), rules::kRaceTile},
    {"FurnitureEffectType", OnePerMember<ZKShare::Define::ContentEffectType>(),
     rules::kFurnitureEffectType},
    {"FurnitureExp", OnePer(&FurnitureGrades), rules::kFurnitureGrade},
    {"HousingDismiss", OnePer(&FurnitureGrades), rules::kFurnitureGrade},
    {"UnitGradeLV", Rows(kUnitGrades), {}},
    {"UnitTierLV", Rows(kUnitTiers), {}},
    {"SkillLV", Rows(kUnitGrades* kSkillSlots), rules::kSkillLV},
    {"Tower", Rows(kTowerFloorTables), rules::kTower},
    // Battles.
    {"BattleCampaign", kLarge, rules::kBattleCampaign},
    {"BattleHardCampaign", kLarge, rules::kBattleHardCampaign},
    {"BattleTower", kLarge, rules::kBattleTower},
    {"BattleDungeon", kLarge, rules::kBattleDungeon},
    {"BattleIdle", kLarge, rules::kBattleIdle},
    {"BattleTutorial", kLarge, rules::kBattleTutorial},
    {"BattleGuildboss", kLarge, rules::kBattleGuildboss},
    {"Stage", kLarge, rules::kStage},
    {"HardStage", kLarge, rules::kHardStage},
    {"StageIdle", kLarge, rules::kStageIdle},
    {"TowerNormal", kLarge, rules::kTowerFloor},
    {"TowerFire", kLarge, rules::kTowerFloor},
    {"TowerWind", kLarge, rules::kTowerFloor},
    {"TowerNatural", kLarge, rules::kTowerFloor},
    {"TowerWater", kLarge, rules::kTowerFloor},
    {"DungeonGroup", kLarge, rules::kDungeonGroup},
    {"GuildBoss", kLarge, rules::kGuildBoss},
    // Skills and buffs.
    {"Buff", kLarge, rules::kBuff},
    {"SkillBase", kLarge, rules::kSkillBase},
    {"SkillFX", kLarge, rules::kSkillFX},
    {"SkillDesc", kLarge, rules::kSkillDesc},
    // Equipment and units.
    {"Equipment", kLarge, rules::kEquipment},
    {"AdvanceEquip", kLarge, rules::kAdvanceEquip},
    {"FactionBuff", kLarge, rules::kFactionBuff},
    {"Artifact", kLarge, rules::kArtifact},
    {"UnitBase", kLarge, rules::kUnitBase},
    {"UnitGrade", kLarge, rules::kUnitGrade},
    {"UnitTier", kLarge, rules::kUnitTier},
    {"Voice", kLarge, rules::kVoice},
    // Items, summons, quests.
    {"Item", kLarge, rules::kItem},
    {"Gacha", kLarge, rules::kGacha},
    {"HighGacha", kLarge, rules::kHighGacha},
    {"GachaBonus", kLarge, rules::kGachaBonus},
    {"Quest", kLarge, rules::kQuest},
    {"QuestGroup", kLarge, rules::kQuestGroup},
    // Arena, guild, labyrinth, dungeon, bounty.
    {"ArenaRank", kLarge, rules::kArenaRank},
    {"WorldArenaChampReward", kLarge, rules::kRankType},
    {"ProfileSkin", kLarge, rules::kProfileSkin},
    {"GuildWarOrganize", kLarge, rules::kGuildWarOrganize},
    {"GuildWarRank", kLarge, rules::kGuildWarRank},
    {"GuildHuntingReward", kLarge, rules::kGuildHuntingReward},
    {"MazeBattle", kLarge, rules::kMazeBattle},
    {"MazeCourse", kLarge, rules::kMazeCourse},
    {"DungeonTile", kLarge, rules::kDungeonTile},
    {"DungeonMap", kLarge, rules::kDungeonPart},
    {"DungeonDialog", kLarge, rules::kDungeonPart},
    {"DungeonReward", kLarge, rules::kDungeonPart},
    {"DungeonDialogDirection", kLarge, rules::kDungeonPart},
    {"BountyQuest", kLarge, rules::kBountyQuest},
    // Events.
    {"Event", kLarge, rules::kEvent},
    {"EventAttendance", kLarge, rules::kEventAttendance},
    {"EventQuestGroup", kLarge, rules::kEventQuestGroup},
    {"EventCurrencyLocal", kLarge, rules::kEventCurrencyLocal},
    {"EventMission", kLarge, rules::kEventMission},
    {"EventPassReward", kLarge, rules::kEventPassReward},
    {"EventPage", kLarge, rules::kEventPage},
    {"EventMissionPoint", kLarge, rules::kEventMissionPoint},
    {"EventExchange", kLarge, rules::kEventExchange},
    {"EventQuest", kLarge, rules::kEventQuest},
    {"EventRoulette", kLarge, rules::kEventRoulette},
    {"EventBossReward", kLarge, rules::kEventBossReward},
    {"EventComplete", kLarge, rules::kEventComplete},
    {"EventCompleteMission", kLarge, rules::kEventCompleteMission},
    // Housing.
    {"HousingFloorPattern", kLarge, rules::kHousingFloorPattern},
    {"HousingGacha", kLarge, rules::kHousingGacha},
    {"Furniture", kLarge, rules::kFurniture},
    {"FurnitureShopList", kLarge, rules::kFurnitureShopList},
    {"FurnitureContentsEffect", kLarge, rules::kFurnitureContentsEffect},
    // Shops and the rest.
    {"Config", kLarge, rules::kConfig},
    {"ContentShopArrangement", kLarge, rules::kContentShopArrangement},
    {"CashShopQuestReward", kLarge, rules::kCashShopQuestReward},
    {"PackageTime", kLarge, rules::kPackageTime},
    {"PackageProductGroup", kLarge, rules::kPackageProductGroup},
    {"PveChallenge", kLarge, rules::kPveChallenge},
    {"WorldBossMission", kLarge, rules::kWorldBossMission},
};

// Goes through the list from the top for each table, which is cheap as it happens once per table
// and not per row. An entry whose name matches no table is simply never picked, and the table it
// was meant for gets the default shape without any notice.
TableShape ShapeOf(std::string_view table) {
  for (const TableShape& shape : kShapes) {
    if (shape.table == table) return shape;
  }
  return {table, kLarge, {}};
}

// Writes one table's file into the set.
void AddTable(GeneratedTables& set, std::string_view table,
              const std::vector<TableData::TableColumn>& columns, int32_t large) {
  const std::string name(table);
  const TableShape shape = ShapeOf(table);
  const int32_t count = shape.rows.Of(large);

  // The rule of each column, if any.
  std::vector<const Cell*> cellOf(columns.size(), nullptr);
  // Resolves the rules to column positions once per table, so writing a cell needs no search by
  // name.
  for (const Rule& rule : shape.rules) {
    bool found = false;
    for (size_t c = 0; c < columns.size(); ++c) {
      if (columns[c].name == rule.column) {
        // The pointer leads into the constant rule array behind the span, not into the local copy
        // of the shape. If two rules name the same column, the later one wins.
        cellOf[c] = &rule.cell;
        found = true;
      }
    }
    // A rule without a column is written down as "Table.Column" and generation goes on, so the
    // caller sees all such names of a set at once.
    if (!found) set.unknownColumns.push_back(name + "." + std::string(rule.column));
  }

  std::vector<std::vector<std::string>> rows(static_cast<size_t>(count));
  for (int32_t n = 0; n < count; ++n) {
    std::vector<std::string>& cells = rows[static_cast<size_t>(n)];
    cells.reserve(columns.size());
    for (size_t c = 0; c < columns.size(); ++c) {
      // Cells are added in the order of the columns, which is how the writer below tells them
      // apart. The same row number goes to all cells of a row, and that keeps grouped keys and
      // paired lists in step.
      cells.push_back(cellOf[c] ? (*cellOf[c])(n) : DefaultCell(columns[c], n));
    }
  }
  set.files.insert_or_assign(name, TableData::detail::WriteFixture(columns, rows));
  set.rowCounts.insert_or_assign(name, count);
  set.rows += count;
}

// The built-in balance tables of a generated set, read by table name.
class GeneratedTableSource final : public TableData::CSVTableSource {
 public:
  // Keeps a reference and no copy of the set, so the set has to outlive the source.
  explicit GeneratedTableSource(const GeneratedTables& set) : set_(set) {}

  bool IsBuiltinBalance() const override { return true; }
  std::optional<std::string> LoadResourceText(const std::string&) override { return std::nullopt; }
  void UnloadResourceText(const std::string&) override {}
  std::optional<std::string> LoadBalanceText(const std::string& name) override {
    const auto it = set_.files.find(name);
    // A table the set does not hold gives no text, which is different from a table whose text has
    // no rows.
    if (it == set_.files.end()) return std::nullopt;
    return it->second;
  }
  // Offers no bank rows for any table, so from this source table contents come only as balance
  // text.
  const BankRows* FindBankRows(const std::string&) override { return nullptr; }
  void RemoveBankRows(const std::string&) override {}

 private:
  const GeneratedTables& set_;
};

}  // namespace

}  // namespace gen

GeneratedTables GenerateTables(int32_t rowsPerLargeTable) {
  // At least one row, also for zero or a negative number, so no large table is generated empty.
  const int32_t large = rowsPerLargeTable < 1 ? 1 : rowsPerLargeTable;
  GeneratedTables set;
// Turns a list entry such as Quest into a call with the name and columns of TableData::QuestTable.
// A table added to the list is generated without a change here, as a large one with default cells
// until it gets a shape.
#define REGISTRYTEST_GENERATE_(Name) \
  gen::AddTable(set, TableData::Name##Table::TableName, TableData::Name##Table::Columns(), large);
  ZK_TABLE_LIST(REGISTRYTEST_GENERATE_)
#undef REGISTRYTEST_GENERATE_
  return set;
}

// Generated on the first call and shared by all later ones, so only the first caller pays for it.
// The set is constant and lives to the end of the program, which also suits a source that keeps a
// reference to it.
const GeneratedTables& FullSizeTables() {
  static const GeneratedTables set = GenerateTables(kFullSizeRows);
  return set;
}

// The reader's source is set for the whole process, so nothing else should read tables during the
// call. Afterwards there is no source at all: one set before the call is not put back and has to
// be set again by its owner.
engine::Result<Shared<TableData::TableGroup>> LoadGeneratedTables(const GeneratedTables& set) {
  TableData::CSVTableReader::SetSource(std::make_shared<gen::GeneratedTableSource>(set));
  // Kept in a variable so that the source is removed before the result goes back, whether the load
  // succeeded or returned an error. The set must stay alive and unchanged while this runs, as the
  // tables are read from it.
  engine::Result<Shared<TableData::TableGroup>> group = TableData::TableGroup::Create();
  TableData::CSVTableReader::SetSource(nullptr);
  return group;
}

}  // namespace registrytest
