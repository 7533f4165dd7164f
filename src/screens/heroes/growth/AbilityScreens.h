#pragma once
// The ability screen: one hero type's ability grade and its three option lines with their locks,
// and the four ways of rolling them (a free roll, a gold or star roll paying extra for locked
// lines, a cube). It resumes a cube result that still waits for confirmation, warns before an SS
// line of an SSS hero is rolled away, and opens the hero picker, the cube picker, the chance
// table, the help and the resonance screen. The confirmation popup shows a pending cube result
// beside the current lines and keeps it (Ability/Confirm) or discards it (nothing sent).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/heroes/AbilityManager.h"
#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/ui/controls.h"
#include "model/define/HeroRecords.h"
#include "tables/rows/AbilityTables.h"
#include "ui/popups/PopupBase.h"

class AbilityPopup;
class AmountSlot;
class AtlasImage;
class CurrencyTopWindow;
class LocalizeString;
class ParticleBase;
class SingleTab;
class TooltipData_Percent;
class TooltipTargetUI;

// One option line: its frame by the option's grade, its text, its lock and the roll's particle.
class AbilityEntity : public engine::Component {
 public:
  static constexpr const char* kLocked = "Lock_Locked1";
  static constexpr const char* kOpen = "Lock_Open1";
  static constexpr const char* kEmpty = "---";

  engine::Ref<AtlasImage> m_lockImage;
  engine::Ref<AtlasImage> m_frameImage;
  engine::Ref<LocalizeString> m_desc;
  engine::Ref<engine::SceneObject> m_lockMask;
  engine::Ref<ParticleBase> m_particle;
  engine::Ref<TooltipData_Percent> m_tooltipPercent;
  engine::Ref<TooltipTargetUI> m_tooltipUI;
  int32_t m_slotIndex = 0;
  AbilityPopup* m_parent = nullptr;  // none inside the confirmation popup
  int32_t m_abilityIndex = 0;        // the option row index; 0 for an empty line
  bool m_isLock = false;
  std::function<void()> m_lockCallBack;

  // Shows the line; the lock is read from the settings only on a screen that allows locks.
  void InitEntity(int32_t slotIndex, AbilityPopup* parent, int32_t abilityData,
                  std::function<void()> lockCallBack);
  // Flips and stores the lock of a line with an option, on a screen that allows locks.
  void OnClickLock();
  void ShowParticle();
  bool IsLock() const { return m_isLock; }
  // Clears the line's lock and stores it cleared.
  void Unlock();

 private:
  bool ParentAllowsLock() const;
  void UpdateLock();
};

class AbilityPopup : public PopupBase {
 public:
  enum class AbilityTabType : int32_t { FREE = 0, AMOUNT = 1, ITEM = 2, DISABLE = 3 };
  static constexpr const char* kNotFinished = "toast_ability_not_finish_select_ability";
  static constexpr const char* kAlarmTitle = "ui_localize_alarm";
  static constexpr const char* kAlarmText = "ui_locailze_ability_option_ss_reset_alram_desc";
  static constexpr const char* kItemUnlockText =
      "ui_localize_ability_use_item_option_unlock_popup_desc";

  // Raised by the day's reset and after a confirmation; the open screen refreshes on it.
  static inline engine::Signal<>& OnRefreshUI = AbilityHooks::OnRefreshUI;

  engine::Ref<engine::SceneObject> m_emptyCover;
  engine::Ref<AtlasImage> m_gradeBG, m_gradeIcon, m_gradeTextImage;
  engine::Ref<engine::anim::UiSkeleton> m_character;
  std::vector<engine::Ref<AbilityEntity>> m_abilityEntitys;
  engine::Ref<AmountSlot> m_goldAmount, m_starAmount, m_itemAmount;
  engine::Ref<LocalizeString> m_freeText, m_goldText, m_starText, m_disableText, m_characterText;
  engine::Ref<CurrencyTopWindow> m_currencyTopWindow;
  engine::Ref<SingleTab> m_buttonTabs;
  engine::Ref<engine::ui::Toggle> m_toggle;
  int32_t m_selectHero = 0;
  int32_t m_selectItem = 0;
  std::string m_grade;
  ZKShare::Define::SAbilityGroup m_ability;
  const TableData::TableData_Abilityreset* m_resetData = nullptr;

  // Opens the screen for a hero table id (0: none).
  void InitPopup(int32_t selectHero);
  int32_t GetLockCount() const;
  std::vector<bool> GetLockList() const;
  int32_t GetSelectHeroTableId() const { return m_selectHero; }
  // Locks are allowed: a cost row, a hero, and the row's OptionLock.
  bool EnableLock() const;
  // The gold and star costs of a roll with the locked lines now set.
  TableData::AbilityRollCost GetCost() const;
  // The warning before a roll: switched on, an SSS group, and an unlocked line from index 1 on
  // holding an option of grade "SS".
  bool CheckAlarm() const;
  // The shown tab (by the first rule that holds).
  AbilityTabType GetTabType() const;
  // Re-reads the group and redraws; a changed grade plays the upgrade sound.
  void Refresh();

  void OnClickHelp();
  void OnClickPercent();
  void OnClickSelectHero();
  void OnClickSelectItem();
  void OnClickFreeRoll();
  void OnClickGoldAmountRoll();
  void OnClickStarAmountRoll();
  void OnClickItemRoll();
  void OnClickExit();
  void OnClickResonance();
  void OnClickAlarm();
  void OnExit() override;

  // Registers the screen's template and window, the confirmation's and the pickers', the
  // manager's confirmation opener and the free-roll red dot.
  static void Register();

 private:
  void Clear();
  void UpdateData();
  void UpdateUI();
  void UpdateEntitys();
  void UpdateButton();
  void UpdateGrade();
  void UpdateCharacter();
  // Asks first when the warning is due, then rolls.
  void WarnThen(std::function<void()> roll);
  void CurrencyRoll(ZKShare::Define::Currency currency, int64_t cost);
  // After a successful roll: refresh, then each unlocked line's particle.
  void OnRolled();
};

class AbilityConfirmPopup : public PopupBase {
 public:
  static constexpr const char* kConfirmText = "ui_localize_ability_option_select_after_desc";
  static constexpr const char* kCancelText = "ui_localize_ability_option_select_before_desc";

  std::vector<engine::Ref<AbilityEntity>> m_beforeEntitys, m_afterEntitys;
  int32_t m_heroTableId = 0;

  void InitPopup(int32_t heroTableId, const std::vector<int32_t>& beforeAbility,
                 const std::vector<int32_t>& afterAbility);
  void OnClickConfirm();
  void OnClickCancel();
  // The back key does nothing: the choice must be made.
  void OnExit() override {}
};
