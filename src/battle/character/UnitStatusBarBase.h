#pragma once
// The unit's status bars as the unit drives them: its world-space bar above its head and its slot
// in the battle HUD. Both are screens (UnitStatusBar and UnitBattleStatusSlot of
// screens/battle/world/ derive from these bases); the unit only reports to them and reads back
// whether its bar is shown.

#include <cstdint>

#include "engine/core/component.h"

class CharacterBase;

class UnitBattleStatusSlotBase : public engine::Component {
 public:
  // Links the unit to the slot with its side flag (the unit passes its PLAYER flag), id, grade
  // and HP.
  virtual void Init(CharacterBase* unit, bool isPlayer, int32_t unitID, int32_t grade, float health,
                    float maxHealth) = 0;
};

class UnitStatusBarBase : public engine::Component {
 public:
  // Side colours, HP and MP bars, both sliders on; the HUD slot is linked (none unlinks).
  virtual void Init(bool enemy, float health, float maxHealth, float stamina, float maxStamina,
                    UnitBattleStatusSlotBase* slot) = 0;
  virtual void SetHealthBar(float health, float maxHealth) = 0;
  virtual void SetSteminaBar(float stamina, float maxStamina) = 0;
  // (0, 1) hides the shield bar.
  virtual void SetShieldBar(float shield, float maxShield) = 0;
  virtual void SetDecreaseToCurrent() = 0;
  // Shows or hides the bar's parent; IsParentActive keeps the value.
  virtual void SetActiveStatusBar(bool on) = 0;
  // Shows or hides the linked HUD slot's bar.
  virtual void SetActiveStatusSlotBar(bool on) = 0;
  virtual void EnableGray(bool on) = 0;
  virtual void SetEnableHPSlider(bool on) = 0;
  virtual void SetEnableMPSlider(bool on) = 0;
  virtual bool IsParentActive() const = 0;
};
