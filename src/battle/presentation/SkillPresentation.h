#pragma once
// What a battle shows of its skills: the particle of a unit's clip event, placed by the event's
// target kind (on the unit, on its current target or at its first target's place, on each unit
// its hit reached, on the field's centre) and ended with the removal of the unit its owner kind
// names; a skill's hit particle on its target; the hit sound of a buff or debuff grant, played on
// the unit as its other hit sounds are; and the voice a world boss's ultimate starts with. All of
// it is presentation: the controller's spawns, the unit's sounds and the voices do nothing with
// the display off, and a particle whose template is missing is logged once by name and shows
// nothing, so the battle runs the same either way. The particles follow the battle's step.
//
// Start-up installs it into the battle's hooks (CharacterBase::PresentAnimEvent,
// SkillFX_Base::SpawnHitParticle, SkillFX_Base::PlayHitSound,
// CharacterSkill_Active::PlaySkillVoice); the headless runner installs the same for its runs,
// telling which clip effects loop (in the client none does).

#include <functional>
#include <string>

namespace SkillPresentation {

// Whether a clip event's effect loops (until the removal of the unit its owner kind names).
using LoopingEffect = std::function<bool(const std::string& effectName)>;

// Installs the four hooks and forgets the templates reported missing before; without `looping`
// no clip effect loops.
void Install(LoopingEffect looping = nullptr);

// Forgets the templates already reported missing.
void ResetMissingReports();

}  // namespace SkillPresentation
