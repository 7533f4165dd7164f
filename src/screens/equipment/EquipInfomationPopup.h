#pragma once
// The information window of one equipment piece: name, description, grade, class and kind, the
// faction bonus, the stats and the power. Opened for a piece a hero wears it leads to unequip,
// change, upgrade, promotion and faction-bonus reroll; opened from an item slot it is view-only
// with only its confirm button. `EquipChangePopup` lists what a hero may put into one part: the
// pieces of that part other heroes wear first, then the owned free pieces of that part and class
// in stacks. The two dedicate windows have hooks that do nothing.

#include <cstdint>
#include <vector>

#include "battle/CharacterStat.h"
#include "content/items/HeroEquipSet.h"
#include "engine/core/sequence.h"
#include "engine/core/signal.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "screens/heroes/ui/HeroEquipmentWindow.h"
#include "screens/heroes/ui/StatusInfomationSubWindow.h"
#include "tables/Helper_Equipment.h"
#include "tables/rows/EquipmentTables.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/ItemBoxBase.h"
#include "ui/widgets/LocalizeString.h"
#include "ui/widgets/ScrollContent.h"

class AtlasImage;
class TooltipData_Faction;
class TooltipData_IconDesc;

class EquipInfomationPopup : public PopupBase {
 public:
  // The piece to take off, raised by the unequip button; the hero management window sends it.
  static inline engine::Signal<const ZKShare::Define::SEquip&> OnUnEquipEvent;
  // The bonus text's colours when the bonus counts for the hero and when not.
  static constexpr const char* kSameFactionColor = "#048500";
  static constexpr const char* kOtherFactionColor = "#795A3A";

  engine::Ref<LocalizeString> m_EquipName;
  engine::Ref<LocalizeString> m_EquipDesc;
  engine::Ref<LocalizeString> m_GradeText;
  engine::Ref<AtlasImage> m_ClassIcon;
  engine::Ref<TooltipData_IconDesc> m_ClassTooltip;  // the class icon's tooltip
  engine::Ref<LocalizeString> m_TypeText;
  engine::Ref<engine::SceneObject> m_FactionGroup;
  engine::Ref<AtlasImage> m_FactionIcon;
  engine::Ref<LocalizeString> m_FactionName;
  engine::Ref<LocalizeString> m_FactionBonusText;
  engine::Ref<TooltipData_Faction> m_FactionTooltip;
  engine::Ref<StatusInfomationSubWindow> m_ShortStatus;
  engine::Ref<StatusInfomationSubWindow> m_LongStatus;
  engine::Ref<ItemBoxBase> m_ItemBox;
  engine::Ref<LocalizeString> m_TotalPower;
  engine::Ref<engine::SceneObject> m_TopButtons;
  engine::Ref<engine::SceneObject> m_BottomButtons;
  engine::Ref<engine::SceneObject> m_ConfirmButton;
  engine::Ref<engine::SceneObject> m_PromoteButton;
  engine::Ref<engine::SceneObject> m_ResetButton;
  engine::Ref<engine::SceneObject> m_UpgradeButton;
  engine::Ref<engine::SceneObject> m_UpgradeRedDot;
  engine::Ref<engine::ui::ScrollRect> m_DescScroll;

  // The full form for a worn piece.
  void InitializePopup(const Shared<ZKShare::Define::SHero>& hero,
                       const TableData::TableData_Equipment* row,
                       const Shared<ZKShare::Define::SEquip>& piece, bool playsfx);
  // The view-only forms, judging the bonus against no faction or the given one.
  void InitializePopup(const TableData::TableData_Equipment* row,
                       const ZKShare::Define::SEquip& piece);
  void InitializePopup(const TableData::TableData_Equipment* row,
                       const ZKShare::Define::SEquip& piece, int32_t heroFactionID);

  void OnClickUpgrade();
  void OnClickUnEquip();
  void OnClickTrade();
  void OnClickReset();
  void OnClickAdvence();
  void HandlerChangeEquipInfomation(Shared<ZKShare::Define::SHero> hero,
                                    Shared<ZKShare::Define::SEquip> piece);
  void HandlerPromoteEquipInfomation(Shared<ZKShare::Define::SHero> hero,
                                     Shared<ZKShare::Define::SEquip> piece);
  void OnExit() override;

  bool IsSameFaction() const { return m_bIsSameFaction; }
  bool IsViewOnly() const { return m_bViewOnly; }
  const Battle::CharacterStat& EquipStat() const { return m_EquipStat; }

  // The shortened power text of an equipment id at a level.
  static std::string GetEquipmentCP(int32_t tableid, int32_t lv, bool bonus);
  // (FactionBonusRate x 100 - 100) in single precision, in its shortest form.
  static std::string BonusPercentText(float rate);
  // The upgrade red dot: below the reinforce row's MaxGrade, with feed to give (an owned free
  // piece whose row gives experience, or a held enhancement item).
  static bool HasUpgradeFeed();

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;
  void OnDelete() override;

 private:
  void InitializeUI(const TableData::TableData_Equipment* row,
                    const Shared<ZKShare::Define::SEquip>& piece, bool viewOnly);
  void Subscribe(bool on);
  engine::Sequence CoScrollTop();

  Shared<ZKShare::Define::SHero> m_HeroInfo;
  const TableData::TableData_Equipment* m_TableEquipInfo = nullptr;
  Shared<ZKShare::Define::SEquip> m_UserEquipInfo;
  Battle::CharacterStat m_EquipStat;
  bool m_bIsSameFaction = false;
  bool m_bViewOnly = true;
  engine::SequenceSlot m_ieScrollTop;
};

class ScrollContent_EquipChangeEntity : public ScrollContent<EquipChangeEntity> {};

class EquipChangePopup : public PopupBase {
 public:
  engine::Ref<ScrollContent_EquipChangeEntity> m_ScrollContent;
  engine::Ref<ItemBoxBase> m_ItemBox;
  engine::Ref<LocalizeString> m_EquipName;
  engine::Ref<LocalizeString> m_TotalPower;
  engine::Ref<LocalizeString> m_EmptyText;
  engine::Ref<engine::SceneObject> m_FilledPanel;
  engine::Ref<engine::SceneObject> m_EmptyPanel;

  // `piece` is what the slot holds now (an empty record for an empty slot).
  void InitializePopup(const Shared<ZKShare::Define::SHero>& hero,
                       const ZKShare::Define::SEquip& piece, ZKShare::Define::EquipParts part);
  void HandlerScrollContent(int32_t index, EquipChangeEntity* row);
  void OnExit() override;

  int32_t WornCount() const { return static_cast<int32_t>(m_liEquipSet.size()); }
  int32_t FreeCount() const { return static_cast<int32_t>(m_liEquipItem.size()); }

  static void Register();

 protected:
  void OnEnter() override;
  void OnLeave() override;

 private:
  Shared<ZKShare::Define::SHero> m_HeroInfo;
  ZKShare::Define::SEquip m_EquipInfo;
  std::vector<EquipSetItem> m_liEquipItem;
  std::vector<HeroEquipSet> m_liEquipSet;
};

// Windows kept with their templates (a frame and its close button); no code opens them and their
// hooks do nothing.
class EquipDedicateInfomationPopup : public PopupBase {
 public:
  void InitializePopup() {}
  void OnExit() override;
  static void Register();
};
class EquipDedicateUpgradePopup : public PopupBase {
 public:
  void InitializePopup() {}
  void OnExit() override;
  static void Register();
};
