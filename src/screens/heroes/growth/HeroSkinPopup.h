#pragma once
// The skin room: a door opens onto a hero type's looks (its own row and its skins); the player
// browses them with three thumbnails (the shown look in the centre, wrapped at both ends), tries
// one in a demo battle, buys one or wears one. A purchase is worn at once. The door moves in and
// out with the letterbox fading over the time of its "alpha" event; back does nothing while it
// moves, and closing empties the window manager's queue of deferred openings.

#include <cstdint>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "tables/registry/Index.h"
#include "tables/rows/UnitTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemSlotVariants.h"
#include "ui/widgets/LocalizeString.h"

class HeroSkinPopup : public PopupBase {
 public:
  static constexpr const char* kOpen = "open";
  static constexpr const char* kClose = "close";
  static constexpr const char* kAlpha = "alpha";

  engine::Ref<engine::SceneObject> m_Parent, m_FrontGround;
  engine::Ref<engine::ui::CanvasGroup> m_LetterBoxCanvas;
  engine::Ref<engine::anim::UiSkeleton> m_DoorSkeleton, m_SkinGraphic, m_SDMirrorGraphic,
      m_SDGraphic;
  std::vector<engine::Ref<SkinInfoSlot>> m_liSkinInfoSlot;
  engine::Ref<LocalizeString> m_SkinName, m_EquipBtnText, m_BuyBtnText;
  engine::Ref<engine::ui::Button> m_EquipButton, m_BuyButton;

  Shared<ZKShare::Define::SHero> heroInfo;
  TableManager::Rows<TableData::TableData_Unitbase> liSkinUnitInfo;
  const TableData::TableData_Unitbase* unitBaseInfo = nullptr;
  bool bIsPlayingAnimation = false;
  int32_t nCurrentIndex = 0;
  bool bIsBuy = false;
  bool bIsBook = false;

  // Opens (with the door) or refreshes the room on the type's row.
  void InitializeSkin(const TableData::TableData_Unitbase* unitBase, bool initialize, bool isBook);
  // Reopens the room already open at row nIndex (-1: the worn look), as the return from the demo
  // battle does.
  void InitializeFastSkin(const TableData::TableData_Unitbase* unitBase, int32_t nIndex,
                          bool isBook);
  // The same by unit id, as the window manager's queue and the hero screen call them.
  void InitializeSkinById(int64_t unitId, bool initialize, bool isBook);
  void InitializeFastSkinById(int64_t unitId, int64_t nIndex, bool isBook);

  void Release();
  void OnInitializeAnimation();
  void OnExitAnimation();
  void RefreshSkeleton();
  void RefreshSkinSlot();
  void RefreshButton();
  void PlayHeroVoice();

  void OnSlotClickCallback(int32_t unitID);
  void OnClick_Arrow(bool bIsLeft);
  void OnClick_Equip();
  void OnClick_Buy();
  void OnClick_Experience();
  void OnEquipCallback();
  void OnBuyCallback(bool isBuy);
  void OnExit() override;

  const TableData::TableData_Unitbase* CurrentRow() const;

  static void Register();

 protected:
  void OnLeave() override;

 private:
  // The rows, the hero and, when a hero is found, the row it wears (the type's own row when no
  // hero: every index is kept inside the new rows).
  void LoadRows(const TableData::TableData_Unitbase* unitBase);
  void SetIndex(int32_t index);
  void RemoveDoorHandlers();
  float DoorAlphaTime() const;
  void SetSkeleton(engine::anim::UiSkeleton* view, const TableData::TableData_Unitbase& row);
  engine::Sequence CoLetterAlpha(float fMaximumTime, bool bIsUp);
  engine::SequenceSlot m_ieLetter;
  engine::Connection m_doorEvent, m_doorComplete;
};
