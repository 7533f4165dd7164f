#pragma once
// The quest summary of a result popup: the player's unclaimed daily, weekly and main quests that
// the battle's game mode can advance, one line each (title and progress, green once achieved),
// from the quest state as the quest manager holds it. Daily quests fill the lines first, weekly
// ones only while a line is free, main quest lines last; the layout's line count caps the list.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "content/quest/QuestPackage.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "model/QuestGroupType.h"
#include "ui/widgets/LocalizeString.h"

// One line of the summary: the quest's title and its score over the target, in one colour.
class QuestSummary : public engine::Component {
 public:
  static constexpr const char* kAchievedColor = "#A8EA2D";
  static constexpr const char* kNotAchievedColor = "#909090";

  engine::Ref<LocalizeString> m_Desc, m_Amount;
  QuestPackage questInfo{QuestAdvanceType::NONE, {}};
  int64_t amount = 0;
  std::string color;

  void InitializeQuest(const QuestPackage& package, int64_t score);
  void SetView();
};

class QuestGrid : public engine::Component {
 public:
  using Kinds = std::span<const QuestAdvanceType>;
  using Conditions = std::span<const char* const>;
  using Packages = std::vector<QuestPackage>;

  // The condition kinds a mode advances, paired by position with their sub-kind texts (the
  // names of the stage-try and arena kinds a condition row carries).
  static constexpr std::array<QuestAdvanceType, 3> _arrCampaign{
      QuestAdvanceType::ChapterClear, QuestAdvanceType::StageClear, QuestAdvanceType::StageTry};
  static constexpr std::array<const char*, 3> _arrCampaignCondition{"", "Stage", "Stage"};
  static constexpr std::array<QuestAdvanceType, 2> _arrTryTower{QuestAdvanceType::StageClear,
                                                                QuestAdvanceType::StageTry};
  static constexpr std::array<const char*, 2> _arrTryTowerCondition{"StageTower", "StageTower"};
  static constexpr std::array<QuestAdvanceType, 1> _arrSpiritTower{
      QuestAdvanceType::SpiritTowerClear};
  static constexpr std::array<const char*, 1> _arrSpiritTowerCondition{""};
  static constexpr std::array<QuestAdvanceType, 1> _arrArena{QuestAdvanceType::Arena};
  static constexpr std::array<const char*, 1> _arrGeneralAreaCondition{"Arena"};
  static constexpr std::array<const char*, 1> _arrWorldAreaCondition{"WorldArena"};
  static constexpr std::array<QuestAdvanceType, 1> _arrMaze{QuestAdvanceType::Labyrinth};
  static constexpr std::array<const char*, 1> _arrMazeCondition{""};
  // The last campaign battle id; tower battles follow it.
  static constexpr int32_t kLastCampaignBattleId = 20000;

  // The summary lines of the layout, in order.
  std::vector<engine::Ref<QuestSummary>> m_liQuestSummary;
  Battle::GameModeType eGameModeType = Battle::GameModeType::NONE;
  Packages liQuestPackage;
  std::vector<int64_t> liQuestAmount;

  // Stores the mode and rebuilds the list; a mode that advances no quest hides every line.
  void InitializeGrid(Battle::GameModeType mode);
  void ClearQuest();

  // The listed packages of the daily, weekly and main quests.
  static Packages liDailyPackage();
  static Packages liWeeklyPackage();
  static Packages liMainPackage();

  // Whether the package's condition row fits the sub-kind: campaign stage clears (battle ids up
  // to 20000) for "Stage", tower ones otherwise; a stage try or arena row of that sub-kind. A
  // chapter, labyrinth or spirit tower clear always fits, any other kind never.
  static bool CheckConditionQuest(const QuestPackage& package, const std::string& condition);

  // Append the board's unclaimed quests of the kinds; false once the lines are full, true when
  // the quests ran out first.
  bool AddDailyQuest(Kinds kinds, Conditions conditions);
  bool AddWeeklyQuest(Kinds kinds, Conditions conditions);
  bool AddMainQuest(Kinds kinds, Conditions conditions);

 private:
  void SetQuestList();
  void SetQuestSummary();
  bool AddBoardQuest(QuestGroupType group, const Packages& packages, Kinds kinds,
                     Conditions conditions);
  // Appends the package when its kind is one of the kinds and fits that kind's sub-kind; then
  // whether a line is still free.
  bool Append(const QuestPackage& package, int64_t score, Kinds kinds, Conditions conditions);
};
