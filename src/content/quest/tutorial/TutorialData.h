#pragma once
// The tutorials as the Tutorial table describes them: a tutorial is a run of consecutive rows with
// one Group; its first row says when it may start, whether it repeats, how it behaves and which
// content it announces, and every row of the run is one step (`TutorialTask`). The start
// conditions (`TutorialRequirementBase` and its kinds) are built from the first row's columns.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/enum.h"
#include "model/ContentType.h"
#include "tables/registry/Index.h"
#include "tables/rows/TutorialTables.h"

// How a tutorial behaves: a fixed one dims and blocks the screen around each highlight, a free
// one abandons itself on another touch or the back key; the opening kinds run the opening
// battles. Null answers that no tutorial plays.
// clang-format off
#define ZK_ENUM_TutorialType(X) \
  X(Fix, 0) X(Free, 1) X(Opening, 2) X(OpeningBattle, 3) X(OpeningFinalBattle, 4) X(Null, 5)
// clang-format on
ENGINE_ENUM(TutorialType, int32_t, ZK_ENUM_TutorialType)

// When a step is shown and how it ends.
// clang-format off
#define ZK_ENUM_TutorialProcessType(X)                                               \
  X(All, 0)                                                                          \
  X(ButtonClick, 1) X(SkillEnable, 2) X(CharacterMove, 3) X(Auto, 4) X(BattleEnd, 5) \
      X(ArenaSave, 6)
// clang-format on
ENGINE_ENUM(TutorialProcessType, int32_t, ZK_ENUM_TutorialProcessType)

// How a step's highlight target is found.
// clang-format off
#define ZK_ENUM_TutorialButtonType(X)                                                          \
  X(None, 0)                                                                                   \
  X(Unique, 1) X(HeroSlotInventory, 2) X(HeroSlotInventory_Grade, 3)                           \
      X(EquipUpHeroSlotInventory, 4) X(UnitBattleStatusSlot, 5) X(TroopCharacterViewEntity, 6) \
          X(AnotherChapterPoint, 7) X(AscendSlot, 8) X(BRankOverItem, 9) X(BountyHelp, 10)     \
              X(BountyHelpSelectSlot, 11) X(Spot, 12) X(HeroGuildWarEditSlot, 13)              \
                  X(HousingStorageSlot, 14)
// clang-format on
ENGINE_ENUM(TutorialButtonType, int32_t, ZK_ENUM_TutorialButtonType)

// The dialog a step shows: a chat bubble, an illustration or an animated character.
#define ZK_ENUM_TutorialDialogType(X) X(None, 0) X(Chat, 1) X(Image, 2) X(Skeleton, 3)
ENGINE_ENUM(DialogType, int32_t, ZK_ENUM_TutorialDialogType)

// The world-boss condition of a tutorial (its BeginType column, matched in upper case).
#define ZK_ENUM_TutorialBeginType(X) X(WORLDBOSS, 0) X(WORLDBOSSINFO, 1) X(NONE, 2)
ENGINE_ENUM(TutorialBeginType, int32_t, ZK_ENUM_TutorialBeginType)

// The occasion on which a screen asks for tutorials; a tutorial starts only on its own.
// clang-format off
#define ZK_ENUM_TutorialStartType(X)                                                               \
  X(None, 0)                                                                                       \
  X(JoinMainMenu, 1) X(JoinStage, 2) X(JoinFriend, 3) X(JoinAscend, 4) X(JoinKingsTower, 5)        \
      X(InNextChapter, 6) X(Defeat, 7) X(JoinFirstTime, 8) X(JoinMaze, 9) X(JoinArena, 10)         \
          X(JoinResetHero, 11) X(JoinRankingBoard, 12) X(JoinShop, 13) X(GachaEnd, 14)             \
              X(JoinDrav, 15) X(JoinGuild, 16) X(JoinBounty, 17) X(JoinWorldArena, 18)             \
                  X(JoinBountyTeam, 19) X(JoinDungeon, 20) X(JoinRelation, 21) X(JoinGuildWar, 22) \
                      X(JoinGuildWarByWarMemeber, 23) X(EndLimitBreak, 24) X(StartLimitBreak, 25)  \
                          X(JoinAbility, 26)
// clang-format on
ENGINE_ENUM(TutorialStartType, int32_t, ZK_ENUM_TutorialStartType)

// One step of a tutorial, from every row of its group. The tutorial window may turn a step whose
// highlight target is never found into an Auto step; the change lasts until the game restarts.
class TutorialTask {
 public:
  TutorialProcessType tutorialProcessType = TutorialProcessType::All;
  TutorialButtonType tutorialButtonType = TutorialButtonType::None;
  std::string selectButtonName;
  std::string createTemplateName;
  std::string requireSceneName;
  bool isBattlePause = false;
  float delayTime = 0.0f;
  int32_t battleStageType = 0;
  bool isShowDialog = true;
  DialogType dialogType = DialogType::None;
  float dialogTime = 0.0f;
  bool dialogClear = true;
  bool dialogIsLeft = false;
  std::string dialogIcon;
  std::string dialogText;
  float dialogYPosition = 0.0f;
  float fingerRotate = 0.0f;
  std::string voice;

  // Overwrites every field from the row's step columns; unparsable kinds give All, None, None.
  void LoadTask(const TableData::TableData_Tutorial& data);
};

class TutorialData;

// A start condition of a tutorial.
class TutorialRequirementBase {
 public:
  virtual ~TutorialRequirementBase() = default;
  // Whether the condition holds now.
  virtual bool CheckRequire(const TutorialData& tutorialData) const = 0;
  // Run once when the tutorial starts.
  virtual void EndRequire(const TutorialData& tutorialData) { (void)tutorialData; }
};

// The tutorial was not completed yet (its local completion flag is 0).
class TutorialRequirementOnce final : public TutorialRequirementBase {
 public:
  bool CheckRequire(const TutorialData& tutorialData) const override;
};

// The current normal stage is that Stage Index, and the player views the current chapter.
class TutorialRequirementStage final : public TutorialRequirementBase {
 public:
  explicit TutorialRequirementStage(int32_t stage) : stageIndex(stage) {}
  bool CheckRequire(const TutorialData& tutorialData) const override;
  int32_t stageIndex = 0;
};

// The normal campaign chapter is that chapter.
class TutorialRequirementChapter final : public TutorialRequirementBase {
 public:
  explicit TutorialRequirementChapter(int32_t value) : chapter(value) {}
  bool CheckRequire(const TutorialData& tutorialData) const override;
  int32_t chapter = 0;
};

// The content of that ContentUnlock Index is unlocked.
class TutorialRequirementContentUnlock final : public TutorialRequirementBase {
 public:
  explicit TutorialRequirementContentUnlock(int32_t index) : contentUnlockIndex(index) {}
  bool CheckRequire(const TutorialData& tutorialData) const override;
  int32_t contentUnlockIndex = 0;
};

// The player views a chapter other than the one of the current progress.
class TutorialRequirementIsAnotherChapter final : public TutorialRequirementBase {
 public:
  bool CheckRequire(const TutorialData& tutorialData) const override;
};

// Some hero of the roster wears a piece whose upgrade row allows grades (MaxGrade not 0).
class TutorialRequirementEquipUp final : public TutorialRequirementBase {
 public:
  bool CheckRequire(const TutorialData& tutorialData) const override;
  // A piece of that Equipment table id above 0 whose upgrade row allows grades.
  static bool IsUpgradeable(int32_t equipTableId);
};

// WORLDBOSS: a world boss is open; WORLDBOSSINFO: an open boss's introduction was not shown yet,
// and starting the tutorial marks it shown; NONE: always.
class TutorialRequirementBeginType final : public TutorialRequirementBase {
 public:
  explicit TutorialRequirementBeginType(TutorialBeginType type) : m_beginType(type) {}
  bool CheckRequire(const TutorialData& tutorialData) const override;
  void EndRequire(const TutorialData& tutorialData) override;
  TutorialBeginType m_beginType = TutorialBeginType::NONE;
};

// One tutorial: the first row's tutorial columns, its start conditions and its steps.
class TutorialData {
 public:
  int32_t tutorialIndex = 0;
  TutorialStartType tutorialStartType = TutorialStartType::None;
  bool isSkip = false;
  TutorialType tutorialType = TutorialType::Fix;
  int32_t priority = 0;
  ContentType contentType = ContentType::End;
  TutorialBeginType beginType = TutorialBeginType::NONE;
  std::vector<std::unique_ptr<TutorialRequirementBase>> requirementList;
  // Shared by every run of the tutorial until the game restarts.
  std::vector<std::shared_ptr<TutorialTask>> taskList;

  // The tutorial columns of the group's first row and the start conditions, in this order: not
  // completed yet (unless Refeat), stage, chapter, content unlock, another chapter, equipment
  // upgrade, and the world-boss condition for any BeginType text that is not blank.
  void InitData(const TableData::TableData_Tutorial& data);
  // A step from the row's step columns, appended.
  void AddTask(const TableData::TableData_Tutorial& data);
  // Every condition holds; the first that fails ends the check.
  bool CheckRequire() const;
  // Ends each condition that holds at this moment, in list order.
  void EndRequire();

  // The tutorials of the rows in file order: a row whose Group differs from the previous row's
  // begins a new tutorial (a Group that comes back begins a second one).
  static std::vector<std::shared_ptr<TutorialData>> BuildList(
      const TableManager::Rows<TableData::TableData_Tutorial>& rows);
};
