/*
 * Joins one quest group row with its parent quest and with the condition rows found under its
 * QuestID, then derives a target, a progress and a destination from them. The constructor fetches
 * the rows, and later calls read the stored pointers; a StageClear target also looks up its floor
 * or stage at call time. GetConditionAmount chooses the row by QuestType and GetProgress divides
 * by its result, while IsThisQuest tests the pointers without regard to QuestType. MoveContents
 * prefers the parent quest's Move and turns to the step's own move row when that names no
 * destination.
 */
#include "content/quest/QuestPackage.h"

#include "content/quest/QuestHooks.h"
#include "core/Utils.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/core/world.h"
#include "engine/io/http.h"
#include "tables/registry/Campaign.h"
#include "tables/registry/Common.h"
#include "tables/registry/Quest.h"

namespace {

// Lower bounds of two battle ID ranges. They have to be tested from the higher one down, because
// an ID of 20001 or more passes the second bound as well.
constexpr int32_t kQuestPackageFirstTowerBattle = 20001;
constexpr int32_t kQuestPackageFirstOtherBattle = 15001;

// An unmatched text is not logged here; it surfaces as a target of 1 and an empty title.
QuestAdvanceType QuestPackageParseType(const std::string& text) {
  return Utils::ParseEnum(text, QuestAdvanceType::NONE);
}

// The target of a condition row of the own kind; 1 (as NONE) when the row is missing.
template <class Row, class Field>
int64_t QuestPackageTarget(const Row* row, Field field, const TableData::TableData_Questgroup& g) {
  // The member pointer lets one template read differently named columns, such as Count, Floor or
  // ChapterID, and the cast brings them to the type of the progress amounts.
  if (row) return static_cast<int64_t>(row->*field);
  engine::log::warning(engine::format("data fault: quest {0} has no {1} condition row {2}",
                                      g.QuestGroupID, g.TYPE, g.QuestID));
  // A 0 here would make IsAchieve true for an amount of 0, so a quest with missing data would
  // count as reached at once.
  return 1;
}

// BattleID 20005 asks the tower table, 15200 gives 0 and 300 asks for the campaign stage. A tower
// or campaign battle without a row falls out of the branches to the shared warning.
int64_t QuestPackageStageTarget(const TableData::TableData_Queststageclear& row) {
  if (row.BattleID >= kQuestPackageFirstTowerBattle) {
    if (const auto* floor = TableManager::Tower::FindByBattleID(0, row.BattleID))
      return floor->FloorID;
  } else if (row.BattleID >= kQuestPackageFirstOtherBattle) {
    // Returns before the warning, as this range has no floor or stage to look up. With a target of
    // 0 an amount of 0 already achieves the quest and shows 100 percent.
    return 0;
  } else if (const auto* stage = TableManager::FindStageToBattleID(row.BattleID)) {
    return stage->Index;
  }
  engine::log::warning(engine::format("data fault: quest {0} battle {1} names no stage or floor",
                                      row.QuestID, row.BattleID));
  return 1;
}

}  // namespace

// The parent and group rows are copied into the package, but the condition rows stay pointers that
// it does not own, so the table rows have to outlive it.
QuestPackage::QuestPackage(QuestAdvanceType type, const TableData::TableData_Questgroup& group)
    : QuestType(type), QuestGroup(group) {
  if (const TableData::TableData_Quest* parent = TableManager::Quest::Find(group))
    QuestParent = *parent;
  namespace Q = TableManager::Quest;
  const std::string& id = group.QuestID;
  // The lookups do not depend on QuestType: HardMode reads the ChapterClear row, and MoveContents
  // reads the Move row whatever the kind.
  PropertyPoint = Q::PropertyPoint::Find(id);
  ChapterClear = Q::ChapterClear::Find(id);
  StageClear = Q::StageClear::Find(id);
  Gacha = Q::Gacha::Find(id);
  StageIdle = Q::StageIdle::Find(id);
  StageTry = Q::StageTry::Find(id);
  HeroUpgrade = Q::HeroUpgrade::Find(id);
  EquipUpgrade = Q::EquipUpgrade::Find(id);
  Friend = Q::Friend::Find(id);
  PrizeBoard = Q::PrizeBoard::Find(id);
  Buy = Q::Buy::Find(id);
  Arena = Q::Arena::Find(id);
  HeroGet = Q::HeroGet::Find(id);
  Level = Q::Level::Find(id);
  GetItem = Q::GetItem::Find(id);
  Move = Q::Move::Find(id);
  Labyrinth = Q::Labyrinth::Find(id);
  Resonance = Q::Resonance::Find(id);
  SpiritTower = Q::SpiritTower::Find(id);
}

QuestPackage::QuestPackage(const TableData::TableData_Questgroup& group)
    : QuestPackage(QuestPackageParseType(group.TYPE), group) {}

int64_t QuestPackage::GetConditionAmount() const {
  const TableData::TableData_Questgroup& g = QuestGroup;
  using T = QuestAdvanceType;
  switch (QuestType) {
    case T::ChapterClear:
    case T::HardMode:
      // The target is the chapter number itself, so the amount compared with it is a chapter
      // reached, not a count of clears.
      return QuestPackageTarget(ChapterClear, &TableData::TableData_Questchapterclear::ChapterID,
                                g);
    case T::PropertyPoint:
      return QuestPackageTarget(PropertyPoint, &TableData::TableData_Questpropertypoint::ClearPoint,
                                g);
    case T::StageClear:
      // A missing row takes the shared path for its warning and the 1; the dereference below
      // relies on this check.
      if (!StageClear)
        return QuestPackageTarget(StageClear, &TableData::TableData_Queststageclear::BattleID, g);
      return QuestPackageStageTarget(*StageClear);
    case T::Gacha:
      return QuestPackageTarget(Gacha, &TableData::TableData_Questgacha::Count, g);
    case T::StageIdle:
      return QuestPackageTarget(StageIdle, &TableData::TableData_Queststageidle::Count, g);
    case T::StageTry:
      return QuestPackageTarget(StageTry, &TableData::TableData_Queststagetry::Count, g);
    case T::HeroUpgrade:
      return QuestPackageTarget(HeroUpgrade, &TableData::TableData_Questheroupgrade::Count, g);
    case T::EquipUpgrade:
      return QuestPackageTarget(EquipUpgrade, &TableData::TableData_Questequipupgrade::Count, g);
    case T::Friend:
      return QuestPackageTarget(Friend, &TableData::TableData_Questfriend::Count, g);
    case T::PrizeBoard:
      return QuestPackageTarget(PrizeBoard, &TableData::TableData_Questprizeboard::Count, g);
    case T::Buy:
      return QuestPackageTarget(Buy, &TableData::TableData_Questbuy::Count, g);
    case T::Arena:
      return QuestPackageTarget(Arena, &TableData::TableData_Questarena::Count, g);
    case T::HeroGet:
      return QuestPackageTarget(HeroGet, &TableData::TableData_Questheroget::Count, g);
    case T::Level:
      return QuestPackageTarget(Level, &TableData::TableData_Questlevel::Count, g);
    case T::GetItem:
      return QuestPackageTarget(GetItem, &TableData::TableData_Questgetitem::Count, g);
    case T::Move:
      return QuestPackageTarget(Move, &TableData::TableData_Questmove::Count, g);
    case T::Labyrinth:
      // ClearFloor plays no part in the target; it appears in the title alone.
      return QuestPackageTarget(Labyrinth, &TableData::TableData_Questlabyrinth::Count, g);
    case T::Resonance:
      return QuestPackageTarget(Resonance, &TableData::TableData_Questresonance::Count, g);
    case T::SpiritTowerClear:
      return QuestPackageTarget(SpiritTower, &TableData::TableData_Questspirittowerclear::Floor, g);
    default:
      return 1;
  }
}

float QuestPackage::GetProgress(int64_t amount) const {
  const int64_t target = GetConditionAmount();
  if (target == 0) return amount >= 0 ? 100.0f : 0.0f;
  // Both sides become float before the division, since 3 / 4 in integers would be 0 instead of 75
  // percent. The result is not capped: 6 of 4 gives 150.
  return static_cast<float>(amount) / static_cast<float>(target) * 100.0f;
}

// A Gacha package whose QuestID also has a move row answers true for Move as well as for Gacha.
bool QuestPackage::IsThisQuest(QuestAdvanceType type) const {
  using T = QuestAdvanceType;
  switch (type) {
    case T::ChapterClear:
      return ChapterClear != nullptr;
    case T::PropertyPoint:
      return PropertyPoint != nullptr;
    case T::StageClear:
      return StageClear != nullptr;
    case T::Gacha:
      return Gacha != nullptr;
    case T::StageIdle:
      return StageIdle != nullptr;
    case T::StageTry:
      return StageTry != nullptr;
    case T::HeroUpgrade:
      return HeroUpgrade != nullptr;
    case T::EquipUpgrade:
      return EquipUpgrade != nullptr;
    case T::Friend:
      return Friend != nullptr;
    case T::PrizeBoard:
      return PrizeBoard != nullptr;
    case T::Buy:
      return Buy != nullptr;
    case T::Arena:
      return Arena != nullptr;
    case T::HeroGet:
      return HeroGet != nullptr;
    case T::Level:
      return Level != nullptr;
    case T::GetItem:
      return GetItem != nullptr;
    case T::Move:
      return Move != nullptr;
    case T::Labyrinth:
      return Labyrinth != nullptr;
    case T::Resonance:
      return Resonance != nullptr;
    default:
      return false;
  }
}

// Static, so a trigger's go-to can use it without having a quest package.
void QuestPackage::MoveContent(DefineQuest::MoveContentsType type) {
  if (QuestHooks::MoveContent) {
    QuestHooks::MoveContent(type);
  } else {
    engine::log::info("QuestPackage::MoveContent " + std::string(engine::enum_name(type)));
  }
}

void QuestPackage::MoveContents() const {
  const auto type = Utils::ParseEnum(QuestParent.Move, DefineQuest::MoveContentsType::None);
  if (type != DefineQuest::MoveContentsType::None) {
    MoveContent(type);
    return;
  }
  // Without a move row the quest simply has no destination, so nothing is logged.
  if (!Move) return;
  if (!engine::http::is_absolute_http_url(Move->MoveContent)) {
    engine::log::warning(engine::format("data fault: quest {0} moves to no http address: {1}",
                                        QuestGroup.QuestID, Move->MoveContent));
    return;
  }
  // Without a current world there is no application to open the address, and the call does
  // nothing.
  if (engine::World* w = engine::World::current()) w->application().open_url(Move->MoveContent);
}
