/*
 * Turns a battle's game mode into the quest lines of its result popup, in two passes. SetQuestList
 * picks the mode's condition kinds and sub-kinds and walks the daily board, the weekly board and
 * the main lines, while Append collects matches into liQuestPackage and liQuestAmount, which run
 * parallel: entry i of one belongs to entry i of the other. SetQuestSummary then copies the pairs
 * onto the line widgets. The adders' bool result is the stop signal: false means the lines are
 * full and the later sources are skipped.
 */
#include "screens/quest/QuestGrid.h"

#include <algorithm>
#include <string>

#include "content/quest/QuestManager.h"
#include "model/QuestContentType.h"
#include "model/define/ContentRecords.h"

using Battle::GameModeType;

// ---- QuestSummary ----

void QuestSummary::InitializeQuest(const QuestPackage& package, int64_t score) {
  questInfo = package;
  amount = score;
  SetView();
}

void QuestSummary::SetView() {
  // The colour is settled before either text, because both wrap themselves in the same opening
  // tag. With a score of 3 and a target of 5 the amount reads 3/5 inside that tag.
  color = questInfo.IsAchieve(amount) ? kAchievedColor : kNotAchievedColor;
  const std::string open = "<color=" + color + ">";
  if (LocalizeString* desc = m_Desc.get())
    desc->SetCustomText(open + questInfo.GetTitle() + "</color>");
  if (LocalizeString* text = m_Amount.get()) {
    text->SetCustomText(open + std::to_string(amount) + "/" +
                        std::to_string(questInfo.GetConditionAmount()) + "</color>");
  }
}

// ---- QuestGrid ----

void QuestGrid::InitializeGrid(GameModeType mode) {
  eGameModeType = mode;
  SetQuestList();
}

void QuestGrid::ClearQuest() {
  for (const auto& line : m_liQuestSummary) {
    if (QuestSummary* s = line.get()) s->object().set_active(false);
  }
}

QuestGrid::Packages QuestGrid::liDailyPackage() {
  return QuestManager::Instance()->FindCacheQuestPackage(QuestContentType::Quest,
                                                         QuestGroupType::DAILY, true);
}

QuestGrid::Packages QuestGrid::liWeeklyPackage() {
  return QuestManager::Instance()->FindCacheQuestPackage(QuestContentType::Quest,
                                                         QuestGroupType::WEEKLY, true);
}

QuestGrid::Packages QuestGrid::liMainPackage() {
  return QuestManager::Instance()->FindCacheQuestPackage(QuestContentType::Quest,
                                                         QuestGroupType::MAIN, true);
}

bool QuestGrid::CheckConditionQuest(const QuestPackage& package, const std::string& condition) {
  switch (package.QuestType) {
    case QuestAdvanceType::ChapterClear:
    case QuestAdvanceType::Labyrinth:
    case QuestAdvanceType::SpiritTowerClear:
      return true;
    case QuestAdvanceType::StageClear:
      // A step whose condition row is missing advances with no battle.
      if (package.StageClear == nullptr) return false;
      // The bound itself belongs to the campaign: battle 20000 fits "Stage" and 20001 does not.
      // Any sub-kind text other than "Stage" takes the tower side, so 20001 fits "StageTower".
      return condition == "Stage" ? package.StageClear->BattleID <= kLastCampaignBattleId
                                  : package.StageClear->BattleID > kLastCampaignBattleId;
    case QuestAdvanceType::StageTry:
      return package.StageTry != nullptr && package.StageTry->Contents == condition;
    case QuestAdvanceType::Arena:
      return package.Arena != nullptr && package.Arena->ArenaKind == condition;
    default:
      return false;
  }
}

bool QuestGrid::Append(const QuestPackage& package, int64_t score, Kinds kinds,
                       Conditions conditions) {
  // The break keeps a package from being listed twice when more than one pair fits it. The result
  // is read after the push: with three line widgets, the second match returns true (2 < 3) and the
  // third returns false.
  for (size_t k = 0; k < kinds.size() && k < conditions.size(); ++k) {
    if (kinds[k] != package.QuestType || !CheckConditionQuest(package, conditions[k])) continue;
    liQuestPackage.push_back(package);
    liQuestAmount.push_back(score);
    break;
  }
  return liQuestPackage.size() < m_liQuestSummary.size();
}

bool QuestGrid::AddBoardQuest(QuestGroupType group, const Packages& packages, Kinds kinds,
                              Conditions conditions) {
  const Shared<ZKShare::Define::SQuest> board = QuestManager::Instance()->FindGroupTypeQuest(group);
  // A missing board counts as having run out of quests, so the caller goes on to the next source.
  if (board == nullptr || board->list == nullptr) return true;
  for (const auto& row : *board->list) {
    // A negative score marks a claimed quest; a score of 0 is still listed.
    if (row == nullptr || row->score < 0) continue;
    const auto package = std::find_if(packages.begin(), packages.end(), [&](const QuestPackage& p) {
      return p.QuestParent.Index == row->index;
    });
    if (package == packages.end()) continue;
    if (!Append(*package, row->score, kinds, conditions)) return false;
  }
  return true;
}

bool QuestGrid::AddDailyQuest(Kinds kinds, Conditions conditions) {
  return AddBoardQuest(QuestGroupType::DAILY, liDailyPackage(), kinds, conditions);
}

bool QuestGrid::AddWeeklyQuest(Kinds kinds, Conditions conditions) {
  return AddBoardQuest(QuestGroupType::WEEKLY, liWeeklyPackage(), kinds, conditions);
}

bool QuestGrid::AddMainQuest(Kinds kinds, Conditions conditions) {
  QuestManager* quests = QuestManager::Instance();
  const auto& lines = quests->m_MainQuest;
  if (lines == nullptr) return true;
  const Packages packages = liMainPackage();
  for (const auto& entry : *lines) {
    if (entry == nullptr || entry->score < 0) continue;
    const auto line = std::find_if(packages.begin(), packages.end(), [&](const QuestPackage& p) {
      return p.QuestParent.Index == entry->index;
    });
    if (line == packages.end()) continue;
    // The line's own package only supplies the group id. The package shown is the group's step the
    // player stands on, so title and target belong to the same step as entry->score.
    const auto& steps = quests->FindCacheQuestGroupID(line->QuestParent.QuestGroupID);
    const auto step = std::find_if(steps.begin(), steps.end(), [&](const QuestPackage& p) {
      return p.QuestGroup.QuestStep == entry->step;
    });
    if (step == steps.end()) continue;
    if (!Append(*step, entry->score, kinds, conditions)) return false;
  }
  return true;
}

// A mode without a case leaves both spans empty: nothing is added, yet SetQuestSummary still runs
// on the cleared vectors and hides the lines left from an earlier mode.
void QuestGrid::SetQuestList() {
  liQuestPackage.clear();
  liQuestAmount.clear();
  Kinds kinds;
  Conditions conditions;
  switch (eGameModeType) {
    case GameModeType::CAMPAIN:
      kinds = _arrCampaign, conditions = _arrCampaignCondition;
      break;
    case GameModeType::TOWER:
      kinds = _arrTryTower, conditions = _arrTryTowerCondition;
      break;
    case GameModeType::TOWER_FACTION:
      kinds = _arrSpiritTower, conditions = _arrSpiritTowerCondition;
      break;
    case GameModeType::ARENA:
      kinds = _arrArena, conditions = _arrGeneralAreaCondition;
      break;
    case GameModeType::ARENA_HIGH:
      kinds = _arrArena, conditions = _arrWorldAreaCondition;
      break;
    case GameModeType::MAZE:
      kinds = _arrMaze, conditions = _arrMazeCondition;
      break;
    default:
      break;
  }
  // The && chain sets the priority: a false from the daily quests skips the weekly ones and the
  // main lines.
  if (!kinds.empty() && AddDailyQuest(kinds, conditions) && AddWeeklyQuest(kinds, conditions))
    AddMainQuest(kinds, conditions);
  SetQuestSummary();
}

void QuestGrid::SetQuestSummary() {
  ClearQuest();
  // The smallest size bounds all three indexes below. In a layout without line widgets Append
  // still stores its first match, so the package count alone could not be used.
  const size_t count =
      std::min({m_liQuestSummary.size(), liQuestPackage.size(), liQuestAmount.size()});
  for (size_t i = 0; i < count; ++i) {
    QuestSummary* line = m_liQuestSummary[i].get();
    if (line == nullptr) continue;
    line->object().set_active(true);
    line->InitializeQuest(liQuestPackage[i], liQuestAmount[i]);
  }
}
