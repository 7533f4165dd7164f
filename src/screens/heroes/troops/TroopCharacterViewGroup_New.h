#pragma once
// The formation views of the formation editor: a group of places on which heroes stand
// (TroopCharacterViewGroup_New), one place (TroopCharacterViewEntity) and its guild-war variant.
// The player rearranges the line-up by dragging one hero onto another place: while dragging, the
// place within POSITION_CHANGE_DISTANCE (world units) of the dragged hero previews the swap; the
// drop swaps the two places' heroes and the editor's slots. A tap on a standing hero takes it out
// of the line-up.

#include <cstdint>
#include <string>
#include <vector>

#include "battle/setup/BattleStageManager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "model/HeroClientRecords.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/tooltips/TooltipKinds.h"

class HeroTroopPopup_New;
class TroopCharacterViewGroup_New;

class TroopCharacterViewEntity : public engine::Component,
                                 public engine::ui::PointerDownHandler,
                                 public engine::ui::PointerUpHandler,
                                 public engine::ui::PointerDragHandler {
 public:
  static constexpr int32_t DEFAULT_LAYER = 5;
  static constexpr int32_t DRAGGED_LAYER = 6;

  // ---- Set on the template ----
  engine::Ref<TroopCharacterViewGroup_New> m_ViewGroup;
  engine::Ref<engine::ui::RectTransform> m_TransMove;  // follows the finger while dragged
  engine::Ref<AtlasImage> m_Foothold;
  engine::Ref<engine::anim::UiSkeleton> m_Character;
  engine::Ref<engine::ui::Image> m_ClickableImage;  // takes touches only while a hero stands
  std::vector<engine::Ref<AtlasImage>> m_arrStar;
  engine::Ref<engine::SceneObject> m_FactionLevelParent;
  engine::Ref<engine::ui::Text> m_LevelText;
  engine::Ref<AtlasImage> m_FactionImage;
  engine::Ref<TooltipData_Unit> m_UnitTooltipData;
  engine::Ref<engine::SceneObject> m_FootholdEffect;
  engine::Ref<engine::anim::UiSkeleton> m_BlindCharacter;
  engine::Ref<engine::SceneObject> m_BlindButton, m_BlindON, m_BlindOFF;

  // ---- State ----
  bool IsEmpty = true;
  const TableData::TableData_Unitbase* UnitBase = nullptr;
  SUnitPreview PreviewInfo{0, 0, 0, 1.0f, false};
  int32_t PositionNumber = 0;
  int32_t GetUnitLevel = 0;
  bool IsEnemy = false;
  bool m_bDragged = false;
  bool m_bTooltip = false;
  engine::Vec3 m_vecMovePOS;
  engine::ui::Vec2 m_vecSubPOS;
  engine::Vec3 m_vecCharacterDefaultScale{0.1f, 0.1f, 0.1f};
  engine::Vec3 m_vecFootholdDefaultScale{1, 1, 1};
  int32_t m_nSiblingIndexOrigin = 0;
  bool m_bClickable = true;
  ZKShare::Define::SHero m_cacheSHero;

  virtual ~TroopCharacterViewEntity() = default;
  virtual void Initialize(int32_t positionNumber);
  // Shows a hero; nothing without a row or for a row ID of 0 or less.
  virtual void InitializeUnit(const TableData::TableData_Unitbase* row, const SUnitPreview& preview,
                              int32_t level, bool isEnemy, bool orderToOrigin);
  virtual void ClearUnit();

  void ChangeState(const TableData::TableData_Unitbase* row, const SUnitPreview& preview);
  void RefreshState() { ChangeState(UnitBase, PreviewInfo); }
  void SetBlindData(int32_t position, bool blind);
  void OnClickBlindButton();
  void RefreshBlindButton();
  void SetActiveBlindButton(bool enable);
  void SetActiveBlindCharacter(bool enable);
  void PlayFootholdEffect(bool enable, bool loop, float speed);
  void SetPositionToOrigin();
  void SetSiblingToOrigin() { SetSibling(m_nSiblingIndexOrigin); }
  void SetSiblingToLast() { object().set_last_sibling(); }
  void SetSibling(int32_t index) { object().set_sibling_index(index); }
  // The moving part's world position.
  void SetPosition(engine::Vec3 position);
  void SetCharacterAlpha(float alpha);
  void SetUnitLevel(int32_t level);
  void SetClickable(bool enable) { m_bClickable = enable; }
  void SetPositionNumber(int32_t number) { PositionNumber = number; }
  bool IsBlind() const { return PreviewInfo.blind; }
  bool IsExistUnitTalbeID(int32_t unitID) const { return UnitBase && UnitBase->ID == unitID; }

  // World positions (world units) of the place and of its moving part.
  engine::Vec3 GetOriginPosition() const;
  engine::Vec3 GetPosition() const;
  int32_t GetSiblingIndex() const { return m_nSiblingIndexOrigin; }
  int32_t GetUnitTableID() const { return PreviewInfo.tableID; }
  int32_t GetUnitSkinID() const { return PreviewInfo.GetSkinID(); }
  bool GetUnitBlind() const { return PreviewInfo.blind; }
  static Battle::GameModeType CurrentGameMode();
  static bool IsDefense();

  // Touch handlers: press, drag (the frame's delta moves the moving part), release.
  void OnDownCharacter();
  void OnDragCharacter(const engine::ui::PointerEvent& e);
  void OnUpCharacter();
  void on_pointer_down(engine::ui::Vec2) override { OnDownCharacter(); }
  void on_drag(const engine::ui::PointerEvent& e) override { OnDragCharacter(e); }
  void on_pointer_up(engine::ui::Vec2) override { OnUpCharacter(); }

 protected:
  // Touches count only on a standing hero of a place that accepts them.
  bool AcceptsTouch() const;
};

// The guild-war place marks the player's own unit.
class TroopCharacterViewEntity_GuildWar : public TroopCharacterViewEntity {
 public:
  engine::Ref<engine::SceneObject> m_goMyUnitMarker;

  void Initialize(int32_t positionNumber) override;
  void InitializeUnit(const TableData::TableData_Unitbase* row, const SUnitPreview& preview,
                      int32_t level, bool isEnemy, bool orderToOrigin) override;
  void ClearUnit() override;
};

class TroopCharacterViewGroup_New : public engine::Component {
 public:
  // World units per screen unit: the Front camera's orthographic view (half height 5 by
  // default) over the screen's height.
  static float WorldUnitsPerScreenUnit();

  engine::Ref<HeroTroopPopup_New> m_heroTroopPopup;
  std::vector<engine::Ref<TroopCharacterViewEntity>> m_liCharacterEntity;
  int32_t m_nDragEntityIndex = -1;
  int32_t m_nChangedEntityIndex = -1;
  float POSITION_CHANGE_DISTANCE = 0.5f;
  std::vector<engine::Ref<TroopCharacterViewEntity>> m_lisCurrentViewEntity;

  // The distance within which a dragged hero selects another place, by the editor's mode.
  static float PositionChangeDistance(Battle::GameModeType mode);

  void InitializeGroup();
  // The places of these indexes, in order, become the current list; the others are hidden.
  void SetFormation(const std::vector<int32_t>* placeIndexes);
  void SetPreviewCharacter(int32_t slot, int32_t level, const TableData::TableData_Unitbase* row,
                           const SUnitPreview& preview, bool isEnemy, bool firstInitialized);
  void SetPreviewCharacterEmptyAll();
  void SetPreivewCharacterEmpty(int32_t slot);
  void SetBlindButton(bool enable);
  int32_t GetBlindCount() const;
  int32_t GetSiblingIndex(int32_t slot) const;
  void TouchStart();
  void DragUnit(int32_t positionNumber, engine::ui::Vec2 position);
  // The drop: the dragged hero swaps with the target place, if any.
  void TouchEndWithDrag(bool playVoice);
  // A tap on a standing hero: it leaves the line-up.
  void TouchEndNoDrag(int32_t tableID);
  void ChangeUnitInfo(int32_t a, int32_t b, bool orderToOrigin);
  // The hero's entry voice on the voice track (its skin's voice row when it wears one).
  static void PlayEntryVoice(int32_t unitID);

 private:
  TroopCharacterViewEntity* Current(int32_t index) const;
  // The target back at its place and drawing order.
  void RestoreTarget();
};
