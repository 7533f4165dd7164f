/*
 * Keeps the values a unit reports for its bars as ratios and flags, and draws nothing itself. The
 * bar passes HP, grey state and visibility on to its linked slot, if it has one, while stamina and
 * shield stay on the bar. The slot calls back into the battle only when it is touched.
 */
#include "battle/presentation/UnitStatusBar.h"

#include "battle/InGameController.h"
#include "battle/UnitTemplates.h"
#include "battle/character/CharacterBase.h"

namespace {
// 150 of 200 gives 0.75; a maximum of 0 or less gives 0 instead of dividing by it.
float Ratio(float value, float max) { return max > 0.0f ? value / max : 0.0f; }
}  // namespace

void UnitBattleStatusSlot::Init(CharacterBase* unit, bool isPlayer, int32_t, int32_t grade, float health,
                                float maxHealth) {
  // The link is set before the check, so a null unit clears it while the other fields keep their
  // earlier values.
  m_LinkCharacter = unit;
  if (unit == nullptr) return;
  m_bPlayerFlag = isPlayer;
  m_nGrade = grade;
  m_fHealth = health;
  m_fMaxHealth = maxHealth;
  IsGray = false;
  IsInitialized = true;
}

bool UnitBattleStatusSlot::TouchSkillUI() {
  if (m_TouchIndex < 0) return false;
  return InGameController::Instance()->TouchSkillUI(m_TouchIndex, true);
}

void UnitStatusBar::InstallOnUnitTemplates() {
  // m_Parent is the very object the bar sits on, so hiding it through SetActiveStatusBar also
  // makes the stamina and shield setters ignore reports until it is shown again.
  UnitTemplates::AddStatusBar = [](engine::SceneObject& place) {
    place.add_component<UnitStatusBar>()->m_Parent = &place;
  };
}

void UnitStatusBar::Init(bool enemy, float health, float maxHealth, float stamina, float maxStamina,
                         UnitBattleStatusSlotBase* slot) {
  // Must come before EnableGray, which also resets the slot linked here. A null slot or one of
  // another type leaves the bar unlinked.
  m_UnitStatusSlot = dynamic_cast<UnitBattleStatusSlot*>(slot);
  m_Enemy = enemy;
  EnableGray(false);
  if (UnitBattleStatusSlot* s = m_UnitStatusSlot.get()) s->object().set_active(true);
  m_fHealth = health;
  m_fMaxHealth = maxHealth;
  HealthRatio = HealthDecreaseRatio = Ratio(health, maxHealth);
  ShieldRatio = 0.0f;
  IsShieldShown = false;
  // Subject to the setter's own check: on an inactive bar the earlier stamina ratio stays.
  SetSteminaBar(stamina, maxStamina);
  IsMPSliderEnabled = IsHPSliderEnabled = true;
}

void UnitStatusBar::SetHealthBar(float health, float maxHealth) {
  m_fHealth = health;
  m_fMaxHealth = maxHealth;
  if (UnitBattleStatusSlot* s = m_UnitStatusSlot.get()) {
    s->m_fHealth = health;
    s->m_fMaxHealth = maxHealth;
  }
  if (health <= 0.0f) {
    EnableGray(true);
    return;
  }
  EnableGray(false);
  // From 80 to 50 of 100 the bar drops to 0.5 and the trail stays at 0.8; a heal to 90 then lifts
  // both to 0.9.
  HealthRatio = Ratio(health, maxHealth);
  // A heal or no change: the trail follows at once (a loss lets it fall behind).
  if (HealthDecreaseRatio <= HealthRatio) HealthDecreaseRatio = HealthRatio;
}

void UnitStatusBar::SetSteminaBar(float stamina, float maxStamina) {
  if (!object().active_in_hierarchy()) return;
  SteminaRatio = Ratio(stamina, maxStamina);
}

void UnitStatusBar::SetShieldBar(float shield, float maxShield) {
  if (!object().active_in_hierarchy()) return;
  ShieldRatio = Ratio(shield, maxShield);
  IsShieldShown = ShieldRatio > 0.0f;
}

void UnitStatusBar::SetActiveStatusBar(bool on) {
  // Kept even without a parent, so IsParentActive answers with the last request, not the scene's
  // state.
  m_bParentActive = on;
  if (engine::SceneObject* parent = m_Parent.get()) parent->set_active(on);
}

void UnitStatusBar::SetActiveStatusSlotBar(bool on) {
  if (UnitBattleStatusSlot* s = m_UnitStatusSlot.get()) s->SetActiveStatusSlotBar(on);
}

void UnitStatusBar::EnableGray(bool on) {
  IsGray = on;
  if (UnitBattleStatusSlot* s = m_UnitStatusSlot.get()) s->EnableGray(on);
}
