#pragma once
// One mission trigger parsed from a trigger text of the balance tables: parts separated by ";"
// (kept as written, empty parts included), optionally led by the part "GTE", then the kind name
// and its parameters. Instances are shared by whoever built them.
//
// A trigger is judged two ways: against a score the game server reported (IsClearTrigger), and
// from the player's own state (IsClearTriggerByClient). The facts the local judge reads, the stage
// look-up of CAMPAIGN_CLEAR and the trigger table's answers (texts, unlock, go-to) live above this
// layer; they come through TriggerHooks, which the content layer installs. A fact that is not
// installed reads 0; a trigger-table answer that is not installed is empty text, unlocked, no
// destination and no go-to.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/hook.h"
#include "model/content/events/DefineEvent.h"

namespace TableData {
struct TableData_Eventcurrencylocal;
}  // namespace TableData

namespace DefineEvent {

class TriggerData;

struct TriggerHooks {
  // ---- Facts of the local judge ----
  engine::Hook<int32_t()> accountLevel{"DefineEvent::TriggerHooks::accountLevel"};
  // The highest total combat power the account has reached.
  engine::Hook<int64_t()> highTotalPower{"DefineEvent::TriggerHooks::highTotalPower"};
  // The level of the first hero record of the roster.
  engine::Hook<int32_t()> firstHeroLevel{"DefineEvent::TriggerHooks::firstHeroLevel"};
  // The chapter and stage numbers of the current normal-mode stage.
  engine::Hook<std::pair<int32_t, int32_t>()> currentNormalStage{
      "DefineEvent::TriggerHooks::currentNormalStage"};
  // The current normal-mode chapter number.
  engine::Hook<int32_t()> currentNormalChapter{"DefineEvent::TriggerHooks::currentNormalChapter"};
  // The floor number of the current tower floor.
  engine::Hook<int32_t()> towerFloor{"DefineEvent::TriggerHooks::towerFloor"};
  // The number of open resonance slots.
  engine::Hook<int32_t()> resonanceSlots{"DefineEvent::TriggerHooks::resonanceSlots"};
  // By dungeon id: its current explored percent and the percent of its condition-reward tiles
  // used. The dungeon manager installs them.
  engine::Hook<float(int32_t)> progress{"DefineEvent::TriggerHooks::progress"};
  engine::Hook<float(int32_t)> conditionReward{"DefineEvent::TriggerHooks::conditionReward"};
  // The `Index` of the normal stage row of a chapter and stage (0 for no row).
  engine::Hook<int32_t(int32_t chapter, int32_t stage)> stageIndex{
      "DefineEvent::TriggerHooks::stageIndex"};

  // ---- The trigger table's answers (the trigger manager's) ----
  engine::Hook<bool(const TriggerData&)> isUnlock{"DefineEvent::TriggerHooks::isUnlock"};
  engine::Hook<bool(const TriggerData&)> isMoveDest{"DefineEvent::TriggerHooks::isMoveDest"};
  engine::Hook<void(const TriggerData&)> moveTrigger{"DefineEvent::TriggerHooks::moveTrigger"};
  engine::Hook<std::string(const TriggerData&)> localizeDesc{
      "DefineEvent::TriggerHooks::localizeDesc"};
  engine::Hook<std::string(const TriggerData&)> localizeTitle{
      "DefineEvent::TriggerHooks::localizeTitle"};
};

// The installed hooks; one table for the program.
TriggerHooks& Hooks();

class TriggerData {
 public:
  // The index of the table row the trigger came from (0 when built from a bare text).
  int32_t Index = 0;
  // The whole trigger text, unchanged.
  std::string Trigger;
  // A type tag given by the builder (a local currency row's `Type`, "Mission" for missions).
  std::string TriggerType;
  // A value the trigger is bound to; -1 when built from a bare text; negative accepts any value.
  int32_t TriggerRequireValue = 0;
  // The parts after the optional "GTE" part: part 0 is the kind name, parts 1 and up the
  // parameters.
  std::vector<std::string> TriggerSplits;
  // Handed over at construction and kept.
  std::vector<int32_t> ParamArray;
  TRIGGERS TriggerEnum = TRIGGERS::NULL_;
  // The text begins with the part "GTE" (compared exactly). It only selects the trigger table's
  // alternative texts; judging ignores it.
  bool isGte = false;

  TriggerData() { Clear(); }
  // The usual way to build a trigger from a bare text.
  TriggerData(std::string_view trigger, std::vector<int32_t> paramArray) {
    Init(trigger, "", -1, 0, std::move(paramArray));
  }
  TriggerData(std::string_view trigger, std::string_view triggerType, int32_t triggerRequireValue,
              int32_t index, std::vector<int32_t> paramArray) {
    Init(trigger, triggerType, triggerRequireValue, index, std::move(paramArray));
  }
  // A local currency reward row: its trigger, `Type`, `EventID` and index (defined with the
  // row's table).
  explicit TriggerData(const TableData::TableData_Eventcurrencylocal& currencyLocal);

  // Stores the values and parses the text. An empty text is not parsed: the parts, the kind and
  // the GTE flag keep what they held.
  void Init(std::string_view trigger, std::string_view triggerType, int32_t triggerRequireValue,
            int32_t index, std::vector<int32_t> paramArray);
  void Clear() { Init("", "", 0, 0, {}); }

  // The text equals `trigger` exactly.
  bool CheckTrigger(std::string_view trigger) const { return Trigger == trigger; }
  // As above, and, unless this trigger's required value is negative, the required values equal.
  bool CheckTrigger(std::string_view trigger, int32_t requireValue) const {
    if (TriggerRequireValue < 0) return CheckTrigger(trigger);
    return Trigger == trigger && requireValue == TriggerRequireValue;
  }
  // As above, and the type tags equal exactly.
  bool CheckTrigger(std::string_view trigger, std::string_view triggerType,
                    int32_t requireValue) const {
    return CheckTrigger(trigger, requireValue) && TriggerType == triggerType;
  }

  // The target value by kind: p1 for the level, power, stage and count kinds, p2 for the kinds
  // whose p1 names what is counted, p1 without "F" for TOWER_CLEAR, for MAZE_CLEAR p1 without
  // "F" with exactly two parts else p2, `defaultScore` for every other kind. A part that is
  // missing or no integer gives 0 (so CAMPAIGN_CLEAR, whose p1 is "chapter-stage", gives 0).
  int32_t GetTriggerDestPoint(int32_t defaultScore) const;
  // Whether a server score clears this trigger (the static IsClearTrigger on this kind).
  bool IsClearTrigger(int64_t score, int64_t destScore) const;
  // Whether the player's own state clears this trigger (IsClearTriggerByClient).
  bool IsClearTriggerClientSelf() const;

  // Forwarded to the trigger manager: whether the content is unlocked, whether a go-to exists,
  // the go-to, and the finished localized description and title (texts, not keys).
  bool IsUnlockTrigger() const;
  bool IsMoveDest() const;
  void MoveTrigger() const;
  std::string GetTriggerInfoKey() const;
  std::string GetTriggerTitleKey() const;

  // Part k parsed as a decimal integer; none when missing or no integer.
  std::optional<int32_t> PartInt(size_t k) const;
  // Part k with every "F" removed, parsed; none when missing or no integer.
  std::optional<int32_t> PartFloor(size_t k) const;
  // Part k as written; empty when missing.
  std::string_view Part(size_t k) const {
    return k < TriggerSplits.size() ? std::string_view(TriggerSplits[k]) : std::string_view();
  }
};

// The smallest positive single-precision value (a denormal), which the percent comparisons add.
inline constexpr float kTriggerPercentEpsilon = std::numeric_limits<float>::denorm_min();

// Judges a score the game server reported against the trigger of a text; `destScore` is the
// caller's target (usually the mission's count). Kinds outside USER_LEVEL..DUNGEON, the counting
// kinds and the purchase kinds: score >= destScore; the level, power, slot and chapter kinds:
// score >= p1; CAMPAIGN_CLEAR: score >= the stage Index of p1 ("chapter-stage"); TOWER_CLEAR:
// score >= p1 without F; DUNGEONENTER: "First" while the dungeon was never explored, "Any"
// always; the other kinds of that range: score >= p2. A part the kind reads that is missing or no
// integer judges as not cleared.
bool IsClearTrigger(std::string_view triggerString, int64_t score, int64_t destScore);
bool IsClearTrigger(const TriggerData& trigger, int64_t score, int64_t destScore);

// Judges the trigger of a text from the player's local state alone; kinds the local judge does
// not know are never cleared, nor is a trigger missing a part its kind reads.
bool IsClearTriggerByClient(std::string_view triggerString);
bool IsClearTriggerByClient(const TriggerData& trigger);

}  // namespace DefineEvent
