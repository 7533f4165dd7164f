#pragma once
// What a battle shows of its skills: the particle of a unit's clip event, placed on the unit and
// ended with its removal; a skill's hit particle on its target; and the hit sound of a buff or
// debuff grant, played on the unit as its other hit sounds are. All of it is presentation: the
// controller's spawns and the unit's sounds do nothing with the display off, and a particle whose
// template is missing is logged once by name and shows nothing, so the battle runs the same
// either way.
//
// Start-up installs it into the battle's hooks (CharacterBase::PresentAnimEvent,
// SkillFX_Base::SpawnHitParticle, SkillFX_Base::PlayHitSound); the headless runner installs the
// same for its runs, telling which clip effects loop.

#include <functional>
#include <string>

namespace SkillPresentation {

// Whether a clip event's effect loops (for as long as its unit is on the field).
using LoopingEffect = std::function<bool(const std::string& effectName)>;

// Installs the three hooks; without `looping` no clip effect loops.
void Install(LoopingEffect looping = nullptr);

// Forgets the templates already reported missing (for a new run).
void ResetMissingReports();

}  // namespace SkillPresentation
