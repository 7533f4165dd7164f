#pragma once
// One quest group step made usable: its condition kind, the quest it belongs to and the condition
// rows keyed by its QuestID. It answers the quest's target amount, whether an amount reaches it
// and the progress in percent; progress amounts always come from the game server.

#include <cstdint>
#include <string>

#include "engine/base/enum.h"
#include "model/content/quest/DefineQuest.h"
#include "tables/rows/QuestTables.h"

// The condition kinds of a quest group step (its TYPE column).
// clang-format off
#define ZK_ENUM_QuestAdvanceType(X)                                                      \
  X(NONE, 0)                                                                             \
  X(ChapterClear, 1) X(PropertyPoint, 2) X(StageClear, 3) X(Gacha, 4) X(StageIdle, 5)    \
      X(StageTry, 6) X(HeroUpgrade, 7) X(EquipUpgrade, 8) X(Friend, 9) X(PrizeBoard, 10) \
          X(Buy, 11) X(Arena, 12) X(HeroGet, 13) X(Level, 14) X(GetItem, 15) X(Move, 16) \
              X(Labyrinth, 17) X(Resonance, 18) X(SpiritTowerClear, 19) X(HardMode, 20) X(End, 21)
// clang-format on
ENGINE_ENUM(QuestAdvanceType, int32_t, ZK_ENUM_QuestAdvanceType)

class QuestPackage {
 public:
  QuestAdvanceType QuestType = QuestAdvanceType::NONE;
  // The quest whose QuestGroupID is the step's; an empty quest row when there is none.
  TableData::TableData_Quest QuestParent;
  TableData::TableData_Questgroup QuestGroup;
  // The condition rows keyed by the step's QuestID, whatever its kind; none when absent.
  const TableData::TableData_Questpropertypoint* PropertyPoint = nullptr;
  const TableData::TableData_Questchapterclear* ChapterClear = nullptr;
  const TableData::TableData_Queststageclear* StageClear = nullptr;
  const TableData::TableData_Questgacha* Gacha = nullptr;
  const TableData::TableData_Queststageidle* StageIdle = nullptr;
  const TableData::TableData_Queststagetry* StageTry = nullptr;
  const TableData::TableData_Questheroupgrade* HeroUpgrade = nullptr;
  const TableData::TableData_Questequipupgrade* EquipUpgrade = nullptr;
  const TableData::TableData_Questfriend* Friend = nullptr;
  const TableData::TableData_Questprizeboard* PrizeBoard = nullptr;
  const TableData::TableData_Questbuy* Buy = nullptr;
  const TableData::TableData_Questarena* Arena = nullptr;
  const TableData::TableData_Questheroget* HeroGet = nullptr;
  const TableData::TableData_Questlevel* Level = nullptr;
  const TableData::TableData_Questgetitem* GetItem = nullptr;
  const TableData::TableData_Questmove* Move = nullptr;
  const TableData::TableData_Questlabyrinth* Labyrinth = nullptr;
  const TableData::TableData_Questresonance* Resonance = nullptr;
  const TableData::TableData_Questspirittowerclear* SpiritTower = nullptr;

  QuestPackage(QuestAdvanceType type, const TableData::TableData_Questgroup& group);
  // A package of the step's own TYPE; a TYPE naming no kind gives NONE.
  explicit QuestPackage(const TableData::TableData_Questgroup& group);

  // The target. StageClear: battles from 20001 the tower floor of faction 0, from 15001 to 20000
  // 0, up to 15000 the campaign stage's Index. NONE, End and a missing own condition row give 1.
  int64_t GetConditionAmount() const;
  bool IsAchieve(int64_t amount) const { return amount >= GetConditionAmount(); }
  // amount / target x 100 in single precision; a target of 0 answers as IsAchieve decides (100
  // for an amount of 0 or more, else 0), so sliders and sort keys never see a non-finite value.
  float GetProgress(int64_t amount) const;
  // Whether the member named after the kind is present; NONE, SpiritTowerClear, HardMode and End
  // name no member and give false.
  bool IsThisQuest(QuestAdvanceType type) const;
  // The localized title: the own condition row's QuestName filled with the kind's arguments
  // (numbers as plain decimals). NONE, End, a missing own condition row and a sub-kind the
  // title does not know give the empty title.
  std::string GetTitle() const;
  // Whether the quest waits for another quest group's unlock.
  bool IsUnlockContents() const { return !QuestParent.RequireQuestGroupId.empty(); }
  // The first package of the quest group the quest waits for (the quest manager's cache); none
  // when it waits for nothing or the group has no package.
  const QuestPackage* GetUnlockContent() const;
  // True when the quest waits for nothing or its required group has no package; else whether
  // the unlock manager counts the required package as reached.
  bool IsUnlocked() const;
  bool IsMoveContents() const { return !QuestParent.Move.empty(); }

  // The "go" buttons' move to a destination (QuestHooks::MoveContent; logged until installed).
  static void MoveContent(DefineQuest::MoveContentsType type);
  // The quest's destination: its Move as a MoveContentsType name. A text that names none ("URL"
  // among them) opens the address of the step's QuestMove row in the device's browser; the
  // address comes from downloaded tables, so only an absolute http or https one opens, anything
  // else is logged as a data fault.
  void MoveContents() const;
};
