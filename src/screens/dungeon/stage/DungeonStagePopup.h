#pragma once
// The list of dungeons: a banner row per dungeon of the dungeon table with its explored percent
// and a lock cover while its unlock conditions are not met, and one teaser row at the end. An
// open row opens the dungeon's information popup; a locked one tells what unlocks it.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/skills/fx/ParticleBase.h"
#include "engine/anim/skeleton.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/content/dungeon/DungeonStageTexts.h"
#include "tables/rows/DungeonTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class DungeonStageEntity : public engine::Component {
 public:
  static constexpr const char* BANNER_KEY = "Dungeon_Banner{0}";
  static constexpr const char* kRowTemplate = "UI/Slot/DungeonStageEntity";

  engine::Ref<AtlasImage> m_bannerImage;
  engine::Ref<LocalizeString> m_titleText;
  engine::Ref<LocalizeString> m_completeText;
  engine::Ref<engine::ui::Slider> m_completeSlider;
  engine::Ref<engine::SceneObject> m_lockObject;
  engine::Ref<engine::SceneObject> m_slideObject;
  // The torches, lit on the open row of the dungeon being explored.
  std::vector<engine::Ref<ParticleBase>> m_dungoenFireParticles;
  // The door: it opens once per dungeon and device when the row unlocks, stands shut while locked.
  engine::Ref<engine::anim::UiSkeleton> m_door;
  int32_t m_dungeonID = 0;
  bool m_isBestProgress = true;
  bool m_isLock = false;
  bool m_isDummy = false;

  // Shows the dungeon of the id; nothing when it has no row.
  void InitEntity(int32_t dungeonID, bool isBestProgress);
  void Init(const TableData::TableData_Dungeon& dungeonData);
  // The teaser row: locked, without a dungeon.
  void InitDummy();
  void SetLock(bool enable);
  void OnClick();
  // Every torch shown and started, or every one hidden.
  void SetTorches(bool lit);

  // Locked while `Unlock1` is set and not met by the client's judgement, or while `Unlock2` is set
  // and the best percent (truncated) of its dungeon does not reach its goal.
  static bool IsLocked(const TableData::TableData_Dungeon& row);
  // "{0}%" with the percent formatted "0.00".
  static std::string ProgressText(float percent);
  // What the locked row's message names, with a data-fault line for a percent that does not read.
  static DefineDungeon::DungeonUnlockNeeds ReadUnlockNeeds(const TableData::TableData_Dungeon& row);

 protected:
  void on_disable() override { RemoveDoorEvent(); }

 private:
  // The door's opening is over: the progress shows and the opening is recorded as shown.
  void HandleDoorComplete();
  void RemoveDoorEvent();
  engine::Sequence CoRecordDoorShown(int32_t dungeonID);
};

class ScrollContent_DungeonStageEntity : public ScrollContent<DungeonStageEntity> {};

class DungeonStagePopup : public PopupBase {
 public:
  static constexpr int32_t DUMMY_COUNT = 1;

  engine::Ref<ScrollContent_DungeonStageEntity> m_scrollContent;
  // The first data index shown when the list was filled.
  int32_t m_firstIndex = 0;

  // Binds the rows, fills the list and starts the dungeon's tutorial.
  void InitPopup();
  void UpdateScrollContent();
  // The dungeon's help on the Front layer.
  void OnClickHelp();
  void OnExit() override;

  // The first row shown: two above the explored dungeon's id, at least 0.
  static int32_t FirstIndex(int32_t exploredDungeonID);

  static void Register();

 private:
  void HandleRow(int32_t index, DungeonStageEntity* row);
};
