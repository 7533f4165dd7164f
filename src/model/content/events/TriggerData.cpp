/*
 * Parses a trigger text into a kind and its parameter parts, then judges it against a reported
 * score or against local facts. Construction runs Init, which fills the parts and the kind that
 * both judges switch on; parameters stay text and are parsed again at each judgement. Local facts,
 * the stage look-up and the trigger table's answers come from one program-wide hook table, so an
 * answer can change as hooks are installed. The judging members forward to the free functions, and
 * the overloads taking text build a temporary trigger first.
 */
#include "model/content/events/TriggerData.h"

#include <algorithm>

#include "core/Utils.h"
#include "engine/base/strings.h"

namespace DefineEvent {

namespace {

template <class R, class F>
R TriggerFact(const F& fact) {
  // R{} is 0 for the numeric facts and (0, 0) for the stage pair, so a fact that is not installed
  // fails any positive goal.
  return fact ? fact() : R{};
}

float TriggerPercent(const std::function<float(int32_t)>& source, int32_t dungeonID) {
  return source ? source(dungeonID) : 0.0f;
}

// The kinds whose server score is compared with p1.
bool TriggerScoresAgainstP1(TRIGGERS kind) {
  switch (kind) {
    case TRIGGERS::USER_LEVEL:
    case TRIGGERS::BATTLEPOWER:
    case TRIGGERS::CHARACTER_LEVEL:
    case TRIGGERS::CRYSTALROOM_SLOT:
    case TRIGGERS::CHAPTER_CLEAR:
    case TRIGGERS::CRYSTALROOM_LEVEL:
    case TRIGGERS::HERO_TOTAL:
      return true;
    default:
      return false;
  }
}

// The kinds whose server score is compared with the caller's target.
bool TriggerScoresAgainstDest(TRIGGERS kind) {
  // IsClearTrigger asks this list before the p1 list. A kind of its number range that is in
  // neither list and has no case of its own there is compared with p2.
  switch (kind) {
    case TRIGGERS::EQUIPMENT_UPGRADE:
    case TRIGGERS::ASCEND:
    case TRIGGERS::SHOP_BUY:
    case TRIGGERS::GACHA:
    case TRIGGERS::ARENA_BATTLE_WIN:
    case TRIGGERS::TRY:
    case TRIGGERS::PURCHASE_STORE:
    case TRIGGERS::PURCHASE_GOODS:
    case TRIGGERS::FIRST_PURCHASE_STORE:
    case TRIGGERS::FIRST_PURCHASE_GOODS:
      return true;
    default:
      return false;
  }
}

// The chapter and stage of a "chapter-stage" part; none unless both are integers.
std::optional<std::pair<int32_t, int32_t>> TriggerStagePart(std::string_view part) {
  const std::vector<std::string> numbers = engine::split(part, '-');
  // Pieces after the second are ignored, so "3-12-x" still reads as chapter 3, stage 12.
  if (numbers.size() < 2) return std::nullopt;
  const std::optional<int32_t> chapter = engine::parse_int32(numbers[0]);
  const std::optional<int32_t> stage = engine::parse_int32(numbers[1]);
  if (!chapter || !stage) return std::nullopt;
  return std::pair{*chapter, *stage};
}

// DUNGEONENTER: "Any" always; "First" while the dungeon of p1 was never explored.
bool TriggerDungeonEnter(const TriggerData& trigger) {
  const std::string_view mode = trigger.Part(2);
  if (mode == "Any") return true;
  if (mode != "First") return false;
  const std::optional<int32_t> dungeonID = trigger.PartInt(1);
  // An unreadable dungeon id fails, but a progress hook that is not installed reads 0 and so
  // counts as never explored.
  return dungeonID && TriggerPercent(Hooks().progress, *dungeonID) <= kTriggerPercentEpsilon;
}

// A dungeon percent of the dungeon of p1, plus ε, reaches p2.
bool TriggerPercentReaches(const TriggerData& trigger,
                           float (*percent)(const TriggerHooks&, int32_t)) {
  const std::optional<int32_t> dungeonID = trigger.PartInt(1);
  const std::optional<int32_t> goal = trigger.PartInt(2);
  if (!dungeonID || !goal) return false;
  // The epsilon is too small to change an ordinary percent: with a goal of 50, 50 passes and 49.9
  // does not.
  return percent(Hooks(), *dungeonID) + kTriggerPercentEpsilon >= static_cast<float>(*goal);
}

}  // namespace

namespace {
// At namespace scope, so that its hooks are in the registry from the program's start.
TriggerHooks g_hooks;
}  // namespace

// Returned by mutable reference, so a hook installed here is seen by every later judgement,
// including those of triggers built earlier.
TriggerHooks& Hooks() { return g_hooks; }

void TriggerData::Init(std::string_view trigger, std::string_view triggerType,
                       int32_t triggerRequireValue, int32_t index,
                       std::vector<int32_t> paramArray) {
  Trigger = std::string(trigger);
  TriggerType = std::string(triggerType);
  TriggerRequireValue = triggerRequireValue;
  ParamArray = std::move(paramArray);
  Index = index;
  if (trigger.empty()) return;
  std::vector<std::string> parts = engine::split(trigger, ';');
  isGte = !parts.empty() && parts[0] == "GTE";
  // Dropping the prefix keeps the part numbers the same in both forms: "GTE;USER_LEVEL;10" and
  // "USER_LEVEL;10" both have the kind at part 0 and 10 at part 1.
  if (isGte) parts.erase(parts.begin());
  TriggerSplits = std::move(parts);
  // The text "GTE" alone leaves no kind name; the kind stays as it was.
  if (!TriggerSplits.empty()) {
    // An unknown name becomes NULL_, whose number 62 lies outside the range IsClearTrigger treats
    // by kind: such a trigger is compared with the caller's target there and is never cleared by
    // the local judge.
    TriggerEnum = Utils::ParseEnum_Upper<TRIGGERS>(TriggerSplits[0], TRIGGERS::NULL_);
  }
}

std::optional<int32_t> TriggerData::PartInt(size_t k) const {
  if (k >= TriggerSplits.size()) return std::nullopt;
  return engine::parse_int32(TriggerSplits[k]);
}

std::optional<int32_t> TriggerData::PartFloor(size_t k) const {
  if (k >= TriggerSplits.size()) return std::nullopt;
  std::string floor = TriggerSplits[k];
  // Removes the letter wherever it stands, so "10F" and "F10" both read as 10; a lower-case "f"
  // stays in the text.
  std::erase(floor, 'F');
  return engine::parse_int32(floor);
}

int32_t TriggerData::GetTriggerDestPoint(int32_t defaultScore) const {
  switch (TriggerEnum) {
    case TRIGGERS::USER_LEVEL:
    case TRIGGERS::BATTLEPOWER:
    case TRIGGERS::CHARACTER_LEVEL:
    case TRIGGERS::CAMPAIGN_CLEAR:
    case TRIGGERS::EQUIPMENT_UPGRADE:
    case TRIGGERS::SHOP_BUY:
    case TRIGGERS::ARENA_BATTLE_WIN:
    case TRIGGERS::CRYSTALROOM_SLOT:
    case TRIGGERS::CHAPTER_CLEAR:
    case TRIGGERS::CRYSTALROOM_LEVEL:
    case TRIGGERS::HERO_TOTAL:
      return PartInt(1).value_or(0);
    case TRIGGERS::HERO_GRADE:
    case TRIGGERS::HERO_FACTION:
    case TRIGGERS::CURRENCY:
    case TRIGGERS::CURRENCY_IDLE:
    case TRIGGERS::VISIT:
    case TRIGGERS::ARENA_WIN:
    case TRIGGERS::ARENA_POINT:
    case TRIGGERS::DUNGEONCONDITIONREWARDFIND:
    case TRIGGERS::DUNGEONPROGRESS:
      return PartInt(2).value_or(0);
    case TRIGGERS::TOWER_CLEAR:
      return PartFloor(1).value_or(0);
    case TRIGGERS::MAZE_CLEAR:
      // The size counts the kind name: "MAZE_CLEAR;5F" has two parts and gives 5, while
      // "MAZE_CLEAR;2;30" has three and gives 30.
      return (TriggerSplits.size() == 2 ? PartFloor(1) : PartInt(2)).value_or(0);
    default:
      return defaultScore;
  }
}

bool TriggerData::IsClearTrigger(int64_t score, int64_t destScore) const {
  // The namespace qualifier is required: inside the class the member of the same name hides the
  // free functions.
  return DefineEvent::IsClearTrigger(*this, score, destScore);
}

bool TriggerData::IsClearTriggerClientSelf() const {
  return DefineEvent::IsClearTriggerByClient(*this);
}

bool TriggerData::IsUnlockTrigger() const {
  const auto& unlock = Hooks().isUnlock;
  return !unlock || unlock(*this);
}

bool TriggerData::IsMoveDest() const {
  const auto& moveDest = Hooks().isMoveDest;
  return moveDest && moveDest(*this);
}

void TriggerData::MoveTrigger() const {
  // Neither IsMoveDest nor IsUnlockTrigger is consulted here; an installed hook receives the
  // trigger whatever those two would answer.
  if (const auto& move = Hooks().moveTrigger) move(*this);
}

std::string TriggerData::GetTriggerInfoKey() const {
  const auto& desc = Hooks().localizeDesc;
  return desc ? desc(*this) : std::string();
}

std::string TriggerData::GetTriggerTitleKey() const {
  const auto& title = Hooks().localizeTitle;
  return title ? title(*this) : std::string();
}

bool IsClearTrigger(std::string_view triggerString, int64_t score, int64_t destScore) {
  // The text is parsed anew on each call; a caller that already holds a TriggerData avoids that
  // with the other overload.
  return IsClearTrigger(TriggerData(triggerString, {}), score, destScore);
}

bool IsClearTrigger(const TriggerData& trigger, int64_t score, int64_t destScore) {
  const TRIGGERS kind = trigger.TriggerEnum;
  const auto number = static_cast<int32_t>(kind);
  // A missing goal fails here, unlike in GetTriggerDestPoint, where it becomes 0; a goal of 0
  // would be met by any non-negative score.
  const auto reaches = [score](std::optional<int32_t> goal) { return goal && score >= *goal; };
  // This test depends on the enum's numbers, USER_LEVEL being 4 and DUNGEON 35, so renumbering or
  // inserting kinds changes how they are judged. MAZE_CLEAR (0) and LOGIN (56) fall outside and
  // use the caller's target.
  if (number < static_cast<int32_t>(TRIGGERS::USER_LEVEL) ||
      number > static_cast<int32_t>(TRIGGERS::DUNGEON) || TriggerScoresAgainstDest(kind)) {
    return score >= destScore;
  }
  if (TriggerScoresAgainstP1(kind)) return reaches(trigger.PartInt(1));
  switch (kind) {
    case TRIGGERS::CAMPAIGN_CLEAR: {
      const auto stage = TriggerStagePart(trigger.Part(1));
      const auto& index = Hooks().stageIndex;
      if (!stage) return false;
      // The score is on the scale of the stage row's Index, so "3-12" must be translated through
      // the look-up before it can be compared.
      return score >= (index ? index(stage->first, stage->second) : 0);
    }
    case TRIGGERS::TOWER_CLEAR:
      return reaches(trigger.PartFloor(1));
    case TRIGGERS::DUNGEONENTER:
      // The score plays no part for this kind; the answer comes from the trigger's mode and the
      // local progress hook, as in the local judge.
      return TriggerDungeonEnter(trigger);
    default:
      // In these kinds p1 says what is counted and p2 how much: "HERO_GRADE;4;3" needs a score of
      // 3.
      return reaches(trigger.PartInt(2));
  }
}

bool IsClearTriggerByClient(std::string_view triggerString) {
  return IsClearTriggerByClient(TriggerData(triggerString, {}));
}

bool IsClearTriggerByClient(const TriggerData& trigger) {
  const TriggerHooks& facts = Hooks();
  // Takes 64 bits because total power is a 64-bit fact; the 32-bit goal is widened for the
  // comparison.
  const auto atLeastP1 = [&trigger](int64_t value) {
    const std::optional<int32_t> goal = trigger.PartInt(1);
    return goal && value >= *goal;
  };
  switch (trigger.TriggerEnum) {
    case TRIGGERS::USER_LEVEL:
      return atLeastP1(TriggerFact<int32_t>(facts.accountLevel));
    case TRIGGERS::BATTLEPOWER:
      return atLeastP1(TriggerFact<int64_t>(facts.highTotalPower));
    case TRIGGERS::CHARACTER_LEVEL:
      return atLeastP1(TriggerFact<int32_t>(facts.firstHeroLevel));
    case TRIGGERS::CRYSTALROOM_SLOT:
      return atLeastP1(TriggerFact<int32_t>(facts.resonanceSlots));
    case TRIGGERS::CAMPAIGN_CLEAR: {
      const auto goal = TriggerStagePart(trigger.Part(1));
      if (!goal) return false;
      const auto [chapter, stage] =
          TriggerFact<std::pair<int32_t, int32_t>>(facts.currentNormalStage);
      // The current stage must lie strictly after the goal: for "3-12", being at 3-12 is not
      // enough, while 3-13 or 4-1 clears it.
      return chapter > goal->first || (chapter == goal->first && stage > goal->second);
    }
    case TRIGGERS::TOWER_CLEAR: {
      const std::optional<int32_t> floor = trigger.PartFloor(1);
      // Unlike the campaign kinds, equality is enough: "TOWER_CLEAR;10F" clears once the tower
      // floor fact reads 10.
      return floor && TriggerFact<int32_t>(facts.towerFloor) >= *floor;
    }
    case TRIGGERS::CHAPTER_CLEAR: {
      const std::optional<int32_t> chapter = trigger.PartInt(1);
      // Strict, as with stages: a goal of chapter 3 clears only when the current chapter is 4 or
      // later.
      return chapter && TriggerFact<int32_t>(facts.currentNormalChapter) > *chapter;
    }
    case TRIGGERS::DUNGEONCONDITIONREWARDFIND:
      // The lambda must stay without captures to convert to the plain function pointer the helper
      // takes; the dungeon id arrives as an argument instead.
      return TriggerPercentReaches(trigger, [](const TriggerHooks& h, int32_t id) {
        return TriggerPercent(h.conditionReward, id);
      });
    case TRIGGERS::DUNGEONPROGRESS:
      return TriggerPercentReaches(trigger, [](const TriggerHooks& h, int32_t id) {
        return TriggerPercent(h.progress, id);
      });
    case TRIGGERS::DUNGEONENTER:
      return TriggerDungeonEnter(trigger);
    case TRIGGERS::DUNGEONFIND:
      // The found percent: twice what the progress exceeds half the condition-reward percent.
      return TriggerPercentReaches(trigger, [](const TriggerHooks& h, int32_t id) {
        // With progress 80 and condition reward 60 this is (80 - 30) * 2 = 100. With progress 40
        // and condition reward 100 it is -20, which the clamp below turns into 0.
        const float found =
            (TriggerPercent(h.progress, id) - 0.5f * TriggerPercent(h.conditionReward, id)) * 2.0f;
        return std::max(0.0f, found);
      });
    default:
      // Kinds such as HERO_GRADE, CURRENCY or LOGIN have no local fact here, so they can be
      // cleared only through a score given to IsClearTrigger.
      return false;
  }
}

}  // namespace DefineEvent
