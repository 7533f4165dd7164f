#pragma once
// A unit's status bars: the world-space bar above its head (HP, stamina and shield gauges) and
// its slot in the battle HUD, which repeats the unit's bars. The bars keep the values reported to
// them (ratios 0..1, shown and greyed states); the gauges' sprites, the delayed HP trail and the
// slot's portrait and skill effects join them with the HUD.

#include <cstdint>

#include "battle/character/UnitStatusBarBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"

class UnitBattleStatusSlot : public UnitBattleStatusSlotBase {
 public:
  engine::Ref<CharacterBase> m_LinkCharacter;
  // The side flag the unit passed (its PLAYER flag), and the grade and HP it reported.
  bool m_bPlayerFlag = false;
  int32_t m_nGrade = 0;
  float m_fHealth = 0.0f, m_fMaxHealth = 0.0f;
  bool IsInitialized = false;
  // The unit's position number for touch skills; -1 until set.
  int32_t m_TouchIndex = -1;
  bool IsStatusSlotBarActive = true;
  bool IsGray = false;

  // Links the unit (without one nothing happens); the unit id is not used.
  void Init(CharacterBase* unit, bool isPlayer, int32_t unitID, int32_t grade, float health,
            float maxHealth) override;
  void SetActiveStatusSlotBar(bool on) { IsStatusSlotBarActive = on; }
  void EnableGray(bool on) { IsGray = on; }
  void SetTouchIndex(int32_t index) { m_TouchIndex = index; }
  // The slot's button: asks the controller to fire the special skill of its position (nothing for
  // a negative index); whether the controller accepted.
  bool TouchSkillUI();
};

class UnitStatusBar : public UnitStatusBarBase {
 public:
  // The part SetActiveStatusBar shows and hides (the template's; none keeps only the flag).
  engine::Ref<engine::SceneObject> m_Parent;
  engine::Ref<UnitBattleStatusSlot> m_UnitStatusSlot;
  bool m_Enemy = false;
  float m_fHealth = 0.0f, m_fMaxHealth = 0.0f;
  float HealthRatio = 0.0f, HealthDecreaseRatio = 0.0f, SteminaRatio = 0.0f, ShieldRatio = 0.0f;
  bool IsHPSliderEnabled = true, IsMPSliderEnabled = true, IsShieldShown = false, IsGray = false;

  void Init(bool enemy, float health, float maxHealth, float stamina, float maxStamina,
            UnitBattleStatusSlotBase* slot) override;
  // Stores the HP and repeats it on the linked slot; HP 0 greys the bar and keeps the last ratio.
  void SetHealthBar(float health, float maxHealth) override;
  // Only while the bar is active in the scene.
  void SetSteminaBar(float stamina, float maxStamina) override;
  void SetShieldBar(float shield, float maxShield) override;
  // The delayed HP trail takes the HP bar's ratio.
  void SetDecreaseToCurrent() override { HealthDecreaseRatio = HealthRatio; }
  void SetActiveStatusBar(bool on) override;
  void SetActiveStatusSlotBar(bool on) override;
  void EnableGray(bool on) override;
  void SetEnableHPSlider(bool on) override { IsHPSliderEnabled = on; }
  void SetEnableMPSlider(bool on) override { IsMPSliderEnabled = on; }
  bool IsParentActive() const override { return m_bParentActive; }

  // Makes the unit templates' builders add a bar to each unit's "StatusBar" child, that child
  // being the part the bar shows and hides.
  static void InstallOnUnitTemplates();

 private:
  bool m_bParentActive = true;
};
