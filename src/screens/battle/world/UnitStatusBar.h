#pragma once
// A unit's status bars: the world-space bar above its head (HP, delayed HP, stamina and shield
// gauges), the copy of those bars in the unit's battle HUD slot (UnitStatusSlotBar) and the slot
// itself (portrait, grade, name and the special-skill effects). The unit reports every change to
// its world bar, which repeats HP and stamina on the linked slot's bar; nothing flows back. The
// bars only show battle state: the one thing a slot asks of the battle is the touch of a ready
// special skill, a queued input of the controller.

#include <cstdint>
#include <vector>

#include "battle/character/UnitStatusBarBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/sequence.h"
#include "engine/media/particles.h"
#include "tables/rows/UnitTables.h"
#include "ui/widgets/AtlasImage.h"
#include "ui/widgets/LocalizeString.h"

class UnitBattleStatusSlot;

class UnitStatusBar : public UnitStatusBarBase {
 public:
  // Layout: the gauges' fills and frames (none leaves a gauge undrawn) and the part
  // SetActiveStatusBar shows and hides (the template's; none keeps only the flag).
  engine::Ref<AtlasImage> m_HealthImage, m_HealthFrame, m_SteminaImage, m_SteminaFrame,
      m_ShieldImage;
  engine::Ref<engine::SceneObject> m_Parent;
  // The delayed HP bar waits this long after a loss, then drops by the amount once per tick.
  float m_HealthBarDecreaseWaitTime = 0.1f;
  float m_HealthBarDecreaseTickTime = 0.1f;
  float m_HealthBarDecreaseAmount = 0.01f;

  engine::Ref<UnitBattleStatusSlot> m_UnitStatusSlot;
  bool m_Enemy = false;
  float m_fHealth = 0.0f, m_fMaxHealth = 0.0f;
  // The HP bar's ratio before the last report.
  float m_fPrevHealth = 0.0f;
  // A delayed-bar run is under way.
  bool m_bStartProgress = false;
  // The sliders' values (0..1) and the shown and greyed states.
  float HealthRatio = 0.0f, HealthDecreaseRatio = 0.0f, SteminaRatio = 0.0f, ShieldRatio = 0.0f;
  bool IsHPSliderEnabled = true, IsMPSliderEnabled = true, IsShieldShown = false, IsGray = false;

  void Init(bool enemy, float health, float maxHealth, float stamina, float maxStamina,
            UnitBattleStatusSlotBase* slot) override;
  // Stores the HP, repeats it on the linked slot's bar, then moves the bars (StartDecrease).
  void SetHealthBar(float health, float maxHealth) override;
  // Only while the bar is active in the scene: repeated on the slot's bar, then shown.
  void SetSteminaBar(float stamina, float maxStamina) override;
  // Only while active; shown exactly when above 0; never repeated on the slot.
  void SetShieldBar(float shield, float maxShield) override;
  // The delayed bar takes the HP bar's ratio, here and on the linked slot's bar.
  void SetDecreaseToCurrent() override;
  void SetActiveStatusBar(bool on) override;
  void SetActiveStatusSlotBar(bool on) override;
  // Fills and frames grey (0.5) or white, then the linked slot.
  void EnableGray(bool on) override;
  void SetEnableHPSlider(bool on) override { IsHPSliderEnabled = on; }
  void SetEnableMPSlider(bool on) override { IsMPSliderEnabled = on; }
  bool IsParentActive() const override { return m_bParentActive; }
  bool IsDecreaseRunning() const { return m_ieAnimation.running(); }

  // Makes the unit templates' builders add a bar to each unit's "StatusBar" child, that child
  // being the part the bar shows and hides.
  static void InstallOnUnitTemplates();

 protected:
  // The bars after an HP report: HP 0 or less greys them and keeps the HP bar; a heal sets the
  // delayed bar at once; a loss starts (or restarts from the previous HP) the delayed-bar run,
  // unless the bar is inactive in the scene.
  void StartDecrease();
  engine::Sequence CoDecreaseHealthBar();
  // The side's gauge sprites (0 ally, 1 enemy).
  void SetGaugeSprites(bool enemy);
  void TintGauges(bool gray);

  engine::SequenceSlot m_ieAnimation;

 private:
  bool m_bParentActive = true;
};

// The bars of a HUD slot: the world bar's gauges, fed by the unit's world bar and forwarding
// nothing.
class UnitStatusSlotBar : public UnitStatusBar {
 public:
  // Side sprites and HP ratios; no stamina or shield value is set here.
  void Init(bool enemy, float health, float maxHealth, UnitBattleStatusSlot* slot);
  // Stores the HP; while active, moves the bars.
  void SetHealthBar(float health, float maxHealth) override;
  void SetSteminaBar(float stamina, float maxStamina) override;
  void SetShieldBar(float shield, float maxShield) override;
  // Its own delayed bar only: the chain from the world bar stops here.
  void SetDecreaseToCurrent() override { HealthDecreaseRatio = HealthRatio; }
};

class UnitBattleStatusSlot : public UnitBattleStatusSlotBase {
 public:
  // Layout.
  engine::Ref<UnitStatusSlotBar> m_StatusBar;
  engine::Ref<AtlasImage> m_Frame, m_Background, m_Character, m_PropertyIcon, m_BackgroundHPMP;
  engine::Ref<AtlasImage> m_originalEpicIcon;
  engine::Ref<LocalizeString> m_CharacterName;
  // The glow while the special skill is ready, and the burst when it is used.
  engine::Ref<engine::SceneObject> m_SkillOnParticle;
  engine::Ref<engine::ParticleSystem> m_SkillUseParticle;
  // The object holding the burst, moved with the glow to the slot's parent during a battle.
  engine::Ref<engine::SceneObject> m_SkillUseParticleParentTrans;
  std::vector<engine::Ref<AtlasImage>> m_arrStar;

  bool IsInitialized = false;
  // The unit's position number for touch skills; -1 until set.
  int32_t m_TouchIndex = -1;
  engine::Ref<engine::SceneObject> m_ParentTransform;
  engine::Ref<CharacterBase> m_LinkCharacter;
  bool m_bSkillEnable = false;
  const TableData::TableData_Unitbase* m_BaseInfo = nullptr;
  // The shown states the bars and effects leave (read by the HUD and tests).
  bool IsStatusSlotBarActive = true;
  bool IsGray = false;

  // Links the unit (without one nothing happens), fills portrait, frame, faction, name, stars
  // and mark, and subscribes to the unit's skill and the battle's start and end; the unit id is
  // not used.
  void Init(CharacterBase* unit, bool isEnemy, int32_t unitID, int32_t grade, float health,
            float maxHealth) override;
  UnitStatusSlotBar* StatusBar() { return m_StatusBar.get(); }
  bool IsReadySkill() const { return m_bSkillEnable; }

  void SetActiveUIParticles(bool on);
  void SetActiveOriginalEpicIcon(bool on);
  void SetActiveStatusSlotBar(bool on);
  void SetActiveBattleStatusSlot(bool on) { object().set_active(on); }
  // Frame, portrait, background, bar background and mark grey (0.5) or white.
  void EnableGray(bool on);
  void SetTouchIndex(int32_t index) { m_TouchIndex = index; }
  void SetDecreaseToCurrent();
  // The slot's button: when the special skill is ready and the touch index is not negative, asks
  // the controller to fire it; an accepted touch clears the ready mark. Whether it was accepted.
  bool TouchSkillUI();
  // The controller's touch-skill state of the slot changed: the ready mark and glow follow, and
  // off auto the unit's special-skill sound plays.
  void SetActiveSkillEnableParticle(bool on);

  // The unit started a skill: the special skill (slot 1) bursts, with its sound on auto.
  void HandleCheckUseSkillULT(int32_t skillSlot);
  // Battle start, once: the effects move to the slot's parent.
  void HandleParticleSetParent();
  // Battle end or exit: the effects come back under the slot, hidden.
  void HandleParticleDisenable();

 private:
  // Signals drop the handlers of a destroyed slot themselves; a re-initialized slot removes its
  // own first so that it holds each once.
  void Unsubscribe();
  void MoveEffectsUnder(engine::SceneObject* parent);
};
