#pragma once
// What a unit's combat shows: the floating numbers of HP changes, the buff icons over the unit,
// the HP, SP and shield bars, the hit sounds, the coins an idle-battle enemy drops, the particle
// of a buff, and the end of the battle pause when the unit whose special skill paused it dies.
// The battle presentation installs an implementation; until then, and while nothing is installed
// in tests, a unit's combat runs its battle part only. None of it changes a battle's outcome.

#include <cstdint>
#include <string>

#include "core/AssetBundleType.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"

class CharacterBase;
// The icon of a buff over a unit, made by the presentation; the unit only keeps and hands it back.
class BuffIcon;

class CombatPresentation {
 public:
  virtual ~CombatPresentation() = default;

  static inline CombatPresentation* Installed = nullptr;

  // InGameController::SpawnDamageMarker at the unit's marker point with the unit's size: damage
  // 3.4028235e38 shows "MISS", a negative damage a heal.
  virtual void SpawnDamageMarker(CharacterBase& unit, float damage, bool critical, bool delayed) = 0;
  // A new icon under the unit's buff space (the world-boss HUD's for the world boss), or none.
  virtual BuffIcon* SpawnBuffIcon(CharacterBase& unit, const std::string& iconName, int32_t buffID,
                                  bool worldBoss) = 0;
  // The icon goes back to its pool.
  virtual void RemoveBuffIcon(BuffIcon* icon) = 0;
  virtual void SetBuffIconCount(BuffIcon* icon, int32_t count) = 0;
  virtual void SetBuffIconActive(BuffIcon* icon, bool active) = 0;
  virtual bool IsBuffIconActive(const BuffIcon* icon) const = 0;
  // The status bar: HP (the trailing decrease part jumps to the value unless setDecrease), SP,
  // shield ((0, 1) hides it), and the bars hidden and the HUD slot greyed at death.
  virtual void SetHealthBar(CharacterBase& unit, float current, float max, bool setDecrease) = 0;
  virtual void SetStaminaBar(CharacterBase& unit, float current, float max) = 0;
  virtual void SetShieldBar(CharacterBase& unit, float current, float max) = 0;
  virtual void SetDeathStatusBar(CharacterBase& unit) = 0;
  // InGameController::PlaySoundSFX without delay or loop.
  virtual void PlaySoundSFX(AssetBundleType bundle, const std::string& name) = 0;
  // InGameController::SpawnDropCoin.
  virtual void SpawnDropCoin(engine::ui::Vec2 position, int32_t count) = 0;
  // InGameController::SpawnParticleToUnit on the unit (the caster as the particle's caster).
  virtual engine::Object* SpawnParticleToUnit(const std::string& name, CharacterBase* caster,
                                              CharacterBase& unit) = 0;
  virtual void RemoveParticle(engine::Object* particle) = 0;
  // The battle pause of this unit's special skill ends (InGameController::PauseGameForSpecialSkill
  // with no caster), when the battle is paused for it.
  virtual void EndSpecialSkillPauseOf(CharacterBase& unit) = 0;
};
