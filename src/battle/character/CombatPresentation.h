#pragma once
// What a unit's combat asks beyond the battle objects: the hit and special-skill sounds
// (InGameController::PlaySoundSFX) and the end of the battle pause when the unit whose special
// skill paused it dies (InGameController::PauseGameForSpecialSkill with no caster). The battle
// presentation and the controller's pause install an implementation; until then a unit's combat
// runs its battle part only. Neither changes a battle's outcome.

#include <string>

#include "core/AssetBundleType.h"
#include "engine/core/hook.h"

class CharacterBase;

class CombatPresentation {
 public:
  virtual ~CombatPresentation() = default;

  static inline engine::HookSlot<CombatPresentation> Installed{"CombatPresentation::Installed"};

  // A clip without delay or loop.
  virtual void PlaySoundSFX(AssetBundleType bundle, const std::string& name) = 0;
  // The pause ends when the battle is paused for this unit's special skill.
  virtual void EndSpecialSkillPauseOf(CharacterBase& unit) = 0;
};
