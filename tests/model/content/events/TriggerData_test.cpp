// Mission triggers: the parse of a trigger text (the GTE part, the upper-cased kind, an empty
// text that keeps what was parsed), the three matches, the server judge and the local judge of
// every group of kinds over installed facts, the destination values, and the forwarders without
// an installed trigger manager.

#include "model/content/events/TriggerData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using DefineEvent::TriggerData;
using DefineEvent::TRIGGERS;
using Parts = std::vector<std::string>;

// Installs facts for a test and removes every hook after it.
class TriggerJudges : public ::testing::Test {
 protected:
  // Hooks() returns state shared by the whole test program, so a hook left behind would feed its
  // facts to the next test. Google Test calls TearDown after a failed assertion too, so the reset
  // does not depend on the test passing.
  void TearDown() override { DefineEvent::Hooks() = {}; }
  // Gives both percentages to dungeon 1 and 0 to any other id, so a judge that took the wrong text
  // part as the id would read 0 and fail its row. The lambdas capture by value because they
  // outlive this call.
  static void Percents(float progress, float reward) {
    DefineEvent::Hooks().progress = [progress](int32_t id) { return id == 1 ? progress : 0.0f; };
    DefineEvent::Hooks().conditionReward = [reward](int32_t id) { return id == 1 ? reward : 0.0f; };
  }
};

TEST(TriggerParse, PartsKindAndTheGteMarker) {
  struct Case {
    const char* text;
    bool gte;
    Parts parts;
    TRIGGERS kind;
  };
  // Parts keep their spelling, spaces and empty tails: the three semicolons of the tower row give
  // four parts, the last two empty. Only the kind lookup changes case, so "user_level" stays as
  // written in the parts and still finds USER_LEVEL. A leading GTE is taken out of the parts and
  // sets the flag instead.
  const Case cases[] = {
      {"GTE;USER_LEVEL;30", true, {"USER_LEVEL", "30"}, TRIGGERS::USER_LEVEL},
      {"USER_LEVEL;30", false, {"USER_LEVEL", "30"}, TRIGGERS::USER_LEVEL},
      {"user_level;30", false, {"user_level", "30"}, TRIGGERS::USER_LEVEL},
      // The marker is compared exactly: a lower-case one stays the kind part.
      {"gte;USER_LEVEL;30", false, {"gte", "USER_LEVEL", "30"}, TRIGGERS::NULL_},
      {"GTE", true, {}, TRIGGERS::NULL_},
      {"TOWER_CLEAR; 12F;;", false, {"TOWER_CLEAR", " 12F", "", ""}, TRIGGERS::TOWER_CLEAR},
      {"NO_SUCH_KIND;1", false, {"NO_SUCH_KIND", "1"}, TRIGGERS::NULL_},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const TriggerData trigger(c.text, {});
    EXPECT_EQ(trigger.Trigger, c.text);
    EXPECT_EQ(trigger.isGte, c.gte);
    EXPECT_EQ(trigger.TriggerSplits, c.parts);
    EXPECT_EQ(trigger.TriggerEnum, c.kind);
    // Built from a text and parameters alone, a trigger has -1 as its required value, which the
    // value checks treat as no requirement.
    EXPECT_EQ(trigger.TriggerRequireValue, -1);
    EXPECT_EQ(trigger.Index, 0);
  }
}

TEST(TriggerParse, AnEmptyTextKeepsWhatWasParsedAndGteAloneKeepsTheKind) {
  // After the text come the type, the required value, the index and the parameters. None is left
  // at zero or empty, so the checks after Clear() can see each one change.
  TriggerData trigger("GTE;HERO_GRADE;5;3", "Mission", 4, 9, {1, 2});
  EXPECT_EQ(trigger.TriggerType, "Mission");
  EXPECT_EQ(trigger.ParamArray, (std::vector<int32_t>{1, 2}));
  // Clear() resets the text, the type, both numbers and the parameters, but an empty text is not
  // parsed, so the flag, the parts and the kind of the previous text survive. A reused trigger can
  // therefore hold an empty text and still report HERO_GRADE.
  trigger.Clear();
  EXPECT_EQ(trigger.Trigger, "");
  EXPECT_EQ(trigger.TriggerType, "");
  EXPECT_EQ(trigger.TriggerRequireValue, 0);
  EXPECT_EQ(trigger.Index, 0);
  EXPECT_TRUE(trigger.ParamArray.empty());
  EXPECT_TRUE(trigger.isGte);
  EXPECT_EQ(trigger.TriggerSplits, (Parts{"HERO_GRADE", "5", "3"}));
  EXPECT_EQ(trigger.TriggerEnum, TRIGGERS::HERO_GRADE);
  // This text is not empty, so it is parsed and the old parts go. With the marker removed no first
  // part is left to look a kind up by, and the earlier kind stays, whereas a newly built trigger
  // with this text has NULL_.
  trigger.Init("GTE", "", 0, 0, {});
  EXPECT_TRUE(trigger.TriggerSplits.empty());
  EXPECT_EQ(trigger.TriggerEnum, TRIGGERS::HERO_GRADE);
  EXPECT_EQ(TriggerData().TriggerEnum, TRIGGERS::NULL_);
}

TEST(TriggerParse, ChecksMatchTheTextThenTheRequiredValueThenTheType) {
  const TriggerData any("DAILY_QUEST_EXCHANGE;3", {});
  const TriggerData bound("DAILY_QUEST_EXCHANGE;3", "QUEST", 3, 0, {});
  EXPECT_TRUE(any.CheckTrigger("DAILY_QUEST_EXCHANGE;3"));
  // The whole text is compared as written; the upper-casing done for the kind plays no part in a
  // match.
  EXPECT_FALSE(any.CheckTrigger("daily_quest_exchange;3"));
  for (int32_t value : {-1, 0, 3, 99}) {
    SCOPED_TRACE(value);
    EXPECT_TRUE(any.CheckTrigger("DAILY_QUEST_EXCHANGE;3", value));
    EXPECT_TRUE(any.CheckTrigger("DAILY_QUEST_EXCHANGE;3", "", value));
    // An empty type is not a wildcard: `any` has no type, so it matches "" and refuses "QUEST"
    // whatever the value.
    EXPECT_FALSE(any.CheckTrigger("DAILY_QUEST_EXCHANGE;3", "QUEST", value));
    // With a required value of 3 the match is for equality, not for reaching it: 99 is refused
    // just as 0 is.
    EXPECT_EQ(bound.CheckTrigger("DAILY_QUEST_EXCHANGE;3", value), value == 3);
    EXPECT_EQ(bound.CheckTrigger("DAILY_QUEST_EXCHANGE;3", "QUEST", value), value == 3);
    EXPECT_FALSE(bound.CheckTrigger("DAILY_QUEST_EXCHANGE;3", "Quest", value));
    EXPECT_FALSE(bound.CheckTrigger("DAILY_QUEST_EXCHANGE;4", "QUEST", value));
  }
}

TEST_F(TriggerJudges, TheServerJudgeComparesTheScoreWithThePartItsKindNames) {
  // A simple index that keeps chapter and stage readable: stage 3-5 becomes 3 * 100 + 5 = 305, the
  // target the campaign rows below are measured against.
  DefineEvent::Hooks().stageIndex = [](int32_t chapter, int32_t stage) {
    return chapter * 100 + stage;
  };
  Percents(0.0f, 0.0f);
  struct Case {
    const char* text;
    // `score` is what the player has reached and `dest` the target handed in by the caller. Kinds
    // that name their own target ignore `dest`: USER_LEVEL;30 is cleared by 30 against 999 and not
    // cleared by 29 against 0.
    int64_t score, dest;
    bool cleared;
  };
  const Case cases[] = {
      // Outside USER_LEVEL..DUNGEON, and the counting and purchase kinds: the caller's target.
      {"MAZE_CLEAR;5F", 3, 3, true},
      {"MAZE_CLEAR;5F", 2, 3, false},
      {"LOGIN;1", 7, 7, true},
      {"NO_SUCH_KIND", 0, 1, false},
      {"GACHA;10", 4, 4, true},
      {"PURCHASE_STORE;Daily", 0, 1, false},
      {"TRY;GUILDBOSS", 1, 1, true},
      // p1 kinds.
      {"USER_LEVEL;30", 30, 999, true},
      {"USER_LEVEL;30", 29, 0, false},
      {"HERO_TOTAL;20", 20, 0, true},
      // p2 kinds: what is counted, then how many.
      {"HERO_GRADE;5;3", 3, 99, true},
      {"HERO_GRADE;5;3", 2, 0, false},
      {"CURRENCY;GOLD;1000", 1000, 0, true},
      // The stage index of chapter-stage.
      {"CAMPAIGN_CLEAR;3-5", 305, 0, true},
      {"CAMPAIGN_CLEAR;3-5", 304, 999, false},
      {"TOWER_CLEAR;12F", 12, 0, true},
      {"TOWER_CLEAR;12F", 11, 0, false},
      // The dungeon entry ignores the score.
      {"DUNGEONENTER;1;First", 0, 0, true},
      {"DUNGEONENTER;1;Any", 0, 0, true},
      {"DUNGEONENTER;1;Other", 100, 0, false},
      // Missing or non-integer parts are never cleared.
      {"USER_LEVEL", 100, 0, false},
      {"USER_LEVEL;x", 100, 0, false},
      {"HERO_GRADE;5", 100, 0, false},
      {"CAMPAIGN_CLEAR;3", 1000, 0, false},
      {"CAMPAIGN_CLEAR", 1000, 0, false},
      {"TOWER_CLEAR;F", 100, 0, false},
      {"DUNGEONENTER;x;First", 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.score << "/" << c.dest);
    // The free function and the method must agree on every row, so each case goes through both.
    EXPECT_EQ(DefineEvent::IsClearTrigger(c.text, c.score, c.dest), c.cleared);
    EXPECT_EQ(TriggerData(c.text, {}).IsClearTrigger(c.score, c.dest), c.cleared);
  }
  // An explored dungeon is no longer entered first.
  Percents(0.5f, 0.0f);
  // "First" holds only while the progress of the dungeon reads 0, so half a percent is enough to
  // end it. The same text with the same score was cleared in the table above.
  EXPECT_FALSE(DefineEvent::IsClearTrigger("DUNGEONENTER;1;First", 0, 0));
}

TEST_F(TriggerJudges, TheLocalJudgeReadsThePlayersFacts) {
  DefineEvent::TriggerHooks& facts = DefineEvent::Hooks();
  facts.accountLevel = [] { return 30; };
  facts.highTotalPower = [] { return int64_t{1500000}; };
  facts.firstHeroLevel = [] { return 12; };
  // The chapter comes first and the stage second. Being at 3-5 means 3-4 is behind the player
  // while 3-5 itself is not yet cleared.
  facts.currentNormalStage = [] { return std::pair{3, 5}; };
  facts.currentNormalChapter = [] { return 3; };
  facts.towerFloor = [] { return 12; };
  facts.resonanceSlots = [] { return 4; };
  struct Case {
    const char* text;
    float progress, reward;
    bool cleared;
  };
  // The find rows follow the formula in full: progress 80 and reward 60 give (80 - 30) * 2 = 100,
  // which reaches 100. Progress 40 and reward 100 give (40 - 50) * 2 = -20, raised to 0, which
  // misses a target of 1 but meets a target of 0. Nothing is rounded up either: 49.9 does not
  // reach 50.
  const Case cases[] = {
      {"USER_LEVEL;30", 0, 0, true},
      {"USER_LEVEL;31", 0, 0, false},
      {"BATTLEPOWER;1500000", 0, 0, true},
      {"BATTLEPOWER;1500001", 0, 0, false},
      {"CHARACTER_LEVEL;12", 0, 0, true},
      {"CHARACTER_LEVEL;13", 0, 0, false},
      // The current stage must be past the named one: chapter first, then stage.
      {"CAMPAIGN_CLEAR;3-4", 0, 0, true},
      {"CAMPAIGN_CLEAR;3-5", 0, 0, false},
      {"CAMPAIGN_CLEAR;2-9", 0, 0, true},
      {"CAMPAIGN_CLEAR;4-1", 0, 0, false},
      {"TOWER_CLEAR;12F", 0, 0, true},
      {"TOWER_CLEAR;13F", 0, 0, false},
      {"CRYSTALROOM_SLOT;4", 0, 0, true},
      {"CRYSTALROOM_SLOT;5", 0, 0, false},
      // The chapter must be strictly past.
      {"CHAPTER_CLEAR;2", 0, 0, true},
      {"CHAPTER_CLEAR;3", 0, 0, false},
      {"DUNGEONPROGRESS;1;50", 50, 0, true},
      {"DUNGEONPROGRESS;1;50", 49.9f, 0, false},
      {"DUNGEONPROGRESS;1;0", 0, 0, true},
      {"DUNGEONCONDITIONREWARDFIND;1;40", 0, 40, true},
      {"DUNGEONCONDITIONREWARDFIND;1;40", 0, 39, false},
      // Found percent (progress - reward / 2) x 2, at least 0.
      {"DUNGEONFIND;1;100", 80, 60, true},
      {"DUNGEONFIND;1;1", 40, 100, false},
      {"DUNGEONFIND;1;0", 40, 100, true},
      {"DUNGEONENTER;1;First", 0, 0, true},
      {"DUNGEONENTER;1;First", 1, 0, false},
      {"DUNGEONENTER;1;Any", 70, 0, true},
      {"DUNGEONENTER;1;Other", 0, 0, false},
      // Kinds the local judge does not know, and missing parts.
      {"HERO_GRADE;5;3", 0, 0, false},
      {"GACHA;1", 0, 0, false},
      {"USER_LEVEL", 0, 0, false},
      {"CAMPAIGN_CLEAR;3", 0, 0, false},
      {"DUNGEONPROGRESS;1", 100, 0, false},
      {"DUNGEONFIND;x;1", 100, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " " << c.progress << " " << c.reward);
    // Replaces only the two percentage hooks for this row; the level, power, stage, tower and slot
    // facts installed above stay in place.
    Percents(c.progress, c.reward);
    EXPECT_EQ(DefineEvent::IsClearTriggerByClient(c.text), c.cleared);
    EXPECT_EQ(TriggerData(c.text, {}).IsClearTriggerClientSelf(), c.cleared);
  }
}

// An absent hook counts as a fact of 0 and not as a failure, so a target of 0 is cleared and a
// target of 1 is not. Progress 0 also makes the dungeon entry a first one.
TEST_F(TriggerJudges, WithoutFactsEveryFactReadsZero) {
  EXPECT_TRUE(DefineEvent::IsClearTriggerByClient("USER_LEVEL;0"));
  EXPECT_FALSE(DefineEvent::IsClearTriggerByClient("USER_LEVEL;1"));
  EXPECT_TRUE(DefineEvent::IsClearTriggerByClient("DUNGEONENTER;1;First"));
  // Without a stage index hook the target itself reads 0, so even a score of 0 clears the stage.
  EXPECT_TRUE(DefineEvent::IsClearTrigger("CAMPAIGN_CLEAR;1-1", 0, 0));
}

TEST(TriggerDestination, TheTargetValueByKind) {
  struct Case {
    const char* text;
    int32_t dest;
  };
  // Which part holds the target depends on the kind: HERO_TOTAL;20;9 takes the first value after
  // the kind, HERO_GRADE;5;3 the second. MAZE_CLEAR takes the count when there is one, 4 in
  // "7F;4", and otherwise the floor number, 7 in "7F".
  const Case cases[] = {
      {"USER_LEVEL;30", 30},     {"BATTLEPOWER;150000", 150000},
      {"HERO_TOTAL;20;9", 20},   {"CAMPAIGN_CLEAR;3-5", 0},  // chapter-stage is no integer
      {"HERO_GRADE;5;3", 3},     {"DUNGEONPROGRESS;1;80", 80},
      {"TOWER_CLEAR;12F", 12},   {"MAZE_CLEAR;7F", 7},
      {"MAZE_CLEAR;7F;4", 4},    {"MAZE_CLEAR", 0},
      {"ARENA_TRY;3", -5},  // the default
      {"DUNGEONFIND;1;100", -5}, {"NO_SUCH_KIND;1", -5},
      {"USER_LEVEL", 0},         {"HERO_GRADE;5", 0},
      {"USER_LEVEL;x", 0},
  };
  for (const Case& c : cases) {
    // The default of -5 differs from 0 on purpose of the check: a kind without a target returns
    // the default, while a known kind whose part is absent or no integer returns 0.
    EXPECT_EQ(TriggerData(c.text, {}).GetTriggerDestPoint(-5), c.dest) << c.text;
  }
}

TEST_F(TriggerJudges, ForwardersAnswerEmptyUntilTheTriggerManagerIsInstalled) {
  const TriggerData trigger("USER_LEVEL;30", {});
  // With no manager installed a trigger counts as unlocked but has nowhere to move to, so the two
  // answers differ. MoveTrigger() then does nothing and the keys are empty.
  EXPECT_TRUE(trigger.IsUnlockTrigger());
  EXPECT_FALSE(trigger.IsMoveDest());
  trigger.MoveTrigger();
  EXPECT_EQ(trigger.GetTriggerInfoKey(), "");
  EXPECT_EQ(trigger.GetTriggerTitleKey(), "");
  std::vector<std::string> seen;
  DefineEvent::TriggerHooks& hooks = DefineEvent::Hooks();
  hooks.isUnlock = [&seen](const TriggerData& t) {
    // The comma operator records the call and then returns false, the opposite of the answer
    // without a hook, so the result can only come from the hook.
    return seen.push_back("unlock " + t.Trigger), false;
  };
  hooks.isMoveDest = [&seen](const TriggerData& t) {
    return seen.push_back("dest " + t.Trigger), true;
  };
  hooks.moveTrigger = [&seen](const TriggerData& t) { seen.push_back("move " + t.Trigger); };
  hooks.localizeDesc = [](const TriggerData& t) { return "desc " + t.Trigger; };
  hooks.localizeTitle = [](const TriggerData& t) { return "title " + t.Trigger; };
  EXPECT_FALSE(trigger.IsUnlockTrigger());
  EXPECT_TRUE(trigger.IsMoveDest());
  trigger.MoveTrigger();
  EXPECT_EQ(trigger.GetTriggerInfoKey(), "desc USER_LEVEL;30");
  EXPECT_EQ(trigger.GetTriggerTitleKey(), "title USER_LEVEL;30");
  // Each forwarder reached its hook exactly once, in call order, and passed on the trigger itself.
  // The earlier calls without hooks left no trace here.
  EXPECT_EQ(seen, (std::vector<std::string>{"unlock USER_LEVEL;30", "dest USER_LEVEL;30",
                                            "move USER_LEVEL;30"}));
}

TEST(TriggerDefinitions, TheSmallerKindsAndThePriorityCategory) {
  EXPECT_EQ(DefineEvent::CATEGORY_1ST_KEY, "1st");
  // These numbers are pinned because reordering the enumerators would change them without any
  // compile error.
  EXPECT_EQ(static_cast<int32_t>(DefineEvent::BATTLEPASS::ROYALPASS), 1);
  EXPECT_EQ(static_cast<int32_t>(DefineEvent::BATTLEPASS::BATTLEPASS), 2);
  EXPECT_EQ(static_cast<int32_t>(DefineEvent::TAB_TYPE::SELECTED), 2);
  EXPECT_EQ(static_cast<int32_t>(DefineEvent::EXCHANGE_EVENT_TYPE::SHOP), 1);
  // This is the smallest positive float, 2 to the power -149, a denormal. The check against 0
  // below would fail in a floating-point mode that treats denormals as zero.
  EXPECT_EQ(DefineEvent::kTriggerPercentEpsilon, 1.40129846e-45f);
  EXPECT_GT(DefineEvent::kTriggerPercentEpsilon, 0.0f);
}

}  // namespace
