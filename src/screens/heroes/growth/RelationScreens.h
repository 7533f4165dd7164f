#pragma once
// The relation screens: the list of every relation with its illustration, its progress (the
// activatable level out of 8) and a red dot while an activation waits, and a relation's detail
// popup with its member heroes, nine level bars (bars 0 and 1 are level 1's two stats, bar n
// from 2 on is level n) showing the unlock condition, the activation or the stat, and a story
// page. All data and the activation come from RelationManager.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/heroes/RelationManager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/sequence.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

namespace TableData {
struct TableData_Relation;
struct TableData_Unitbase;
}  // namespace TableData

class HeroSlotInventory;

// A pooled illustration group: one graphic per member hero, greyed while the type was never owned.
class RelationIllustEntity : public engine::Component {
 public:
  static constexpr const char* kSmall = "RelationIllustGroupSmall_";
  static constexpr const char* kBig = "RelationIllustGroupBig_";

  std::vector<engine::Ref<engine::anim::UiSkeleton>> m_arrCharacterIllust;
  const TableData::TableData_Relation* relationTableData = nullptr;
  std::vector<int32_t> arrCharaterIndex;
  std::vector<bool> arrCharacterUse;

  void InitializeEntity(const TableData::TableData_Relation* row);
  // The pooled group of the prefix and the relation under the parent (reset transform, first
  // child); none when the pool has no such template.
  static RelationIllustEntity* Take(const char* prefix, const TableData::TableData_Relation& row,
                                    engine::SceneObject& parent);
  static void Return(engine::Ref<RelationIllustEntity>& entity);
};

class RelationListEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Title;
  engine::Ref<engine::SceneObject> m_Parent;
  engine::Ref<engine::ui::Slider> m_Slider;
  engine::Ref<engine::SceneObject> m_RedDot;
  engine::Ref<RelationIllustEntity> relationIllustEntity;
  const TableData::TableData_Relation* relationTableData = nullptr;
  Shared<ZKShare::Define::SRelation> relationData;
  std::vector<int32_t> arrRelationUnitID;
  std::vector<bool> arrRelationUnitUse;

  void InitializeEntity(const TableData::TableData_Relation* row);
  void Refresh();
  void EnableRedDot(bool enable);
  // The relation's detail popup.
  void OnClick();
};

class ScrollContent_RelationListEntity : public ScrollContent<RelationListEntity> {};

class RelationListPopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_RelationListEntity> m_ScrollContent;

  // The rows, one per relation row in table order.
  static const std::vector<const TableData::TableData_Relation*>& relationList();
  // The list from its first row, then the relations' tutorial.
  void InitializePopup();
  void InitializeScroll(bool isInitialize);
  void OnClick_Help();

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
};

// One level entry of the detail popup.
class RelationStatusBar : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> m_LockParent, m_OpenParent, m_ActiveParent, m_LockIcon;
  engine::Ref<engine::SceneObject> m_OpenParticle;
  float m_fParticleDuration = 1.0f;  // how long the unlock effect shows
  engine::Ref<LocalizeString> m_DeActiveText, m_StatusName, m_StatusValue;
  engine::Ref<engine::SceneObject> m_RedDot;
  std::optional<RelationStatus> statusInfo;
  Shared<ZKShare::Define::SRelation> relationData;
  std::function<void()> onClickCallback;
  bool bIsPossibleActivate = false;

  void InitializeStatusBar(int32_t levelIndex, Shared<ZKShare::Define::SRelation> state,
                           const RelationStatus& status, std::function<void()> callback);
  // When activatable: the activation of the relation's next level.
  void OnClick();
  void StartUnlock();
  void SetLockIcon(bool shown);
  void SetLockParent(bool shown);
  void SetOpenParent(bool shown);
  void SetActiveParent(bool shown);
  void SetRedDot(bool shown);
  void SetOpenParticle(bool shown);

  // "rel_unlock_cond" with the first condition, followed by "," and the second when it names a
  // grade (not empty and not "0").
  static std::string ConditionText(const RelationStatus& status);
  // The stat's name and its value with its measure (x 100 for a percentage stat); a stat named
  // with "CRI" reads as PCRI.
  static std::pair<std::string, std::string> StatTexts(const RelationStatus& status);

 protected:
  void on_enable() override { SetOpenParticle(false); }

 private:
  void LockedLook(bool withCondition);
  engine::Sequence CoHideParticle(float seconds);
};

class RelationStoryEntity : public engine::Component {
 public:
  engine::Ref<LocalizeString> m_Desc;
  engine::Ref<engine::SceneObject> m_LeftArrow, m_RightArrow;
  float m_defaultLineSpacing = 1.4f;
  std::vector<std::string> m_liStoryText;
  const TableData::TableData_Relation* relationData = nullptr;
  bool bInitializeStroy = false;
  int32_t m_nPageCount = 0;

  void InitializeEntity(const TableData::TableData_Relation* row);
  void OnClickNextOrPrevious(bool isPrevious);

  // The story's localization key: "rel_" + the relation index + "_story".
  static std::string StoryKey(const TableData::TableData_Relation& row);

 private:
  void RefreshArrows();
};

class RelationDetailPopup : public PopupBase {
 public:
  using Unitbase = TableData::TableData_Unitbase;

  engine::Ref<LocalizeString> m_Title;
  engine::Ref<engine::SceneObject> m_IllustParent;
  std::vector<engine::Ref<HeroSlotInventory>> m_liRelationSlot;
  std::vector<engine::Ref<RelationStatusBar>> m_liRelationBar;
  engine::Ref<RelationStoryEntity> m_RelationStory;
  engine::Ref<engine::SceneObject> m_StoryButton;
  const TableData::TableData_Relation* relationTableData = nullptr;
  Shared<ZKShare::Define::SRelation> relationData;
  std::vector<int32_t> arrCharaterIndex;
  std::vector<bool> arrCharacterUse;
  engine::Ref<RelationIllustEntity> illustEntity;
  RelationManager::StatusArray liRelationStatusInfo{};

  // The level index a bar shows: 0 for bars 0 and 1, bar - 1 from bar 2 on.
  static int32_t LevelIndexOfBar(int32_t bar) { return bar < 2 ? 0 : bar - 1; }

  void InitializePopup(const TableData::TableData_Relation* row);
  // The deferred call of the window queue: the relation by its index.
  void QueuedInitializePopup(int64_t relationIdx);
  void Refresh();
  void OnClick_Help();
  void OnClick_Story();
  // The story book of the member hero type.
  void OnClickHeroSlot(const Unitbase* unit);
  // With the story page open only the story closes.
  void OnExit() override;

  static void Register();

 protected:
  void OnEnter() override;

 private:
  void RefreshSlots();
  void RefreshBars();
  // After the manager applied the reply: the new level's bars unlock, then everything redraws.
  void CallbackActivate();
};
