#include "battle/presentation/SkillPresentation.h"

#include <set>
#include <utility>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/data/AnimSyncData.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "engine/base/log.h"

namespace SkillPresentation {

namespace {

// The templates already reported missing: one warning each.
std::set<std::string>& Missing() {
  static std::set<std::string> names;
  return names;
}

void Spawn(const std::string& name, CharacterBase& on, CharacterBase* caster,
           CharacterBase* removedWith, bool loop) {
  if (name.empty() || CharacterBase::DisplayOff() || InGameController::IsQuitting()) return;
  if (InGameController::Instance()->SpawnParticleToUnit(name, &on, caster, &on, {}, removedWith,
                                                        loop, false) == nullptr &&
      Missing().insert(name).second) {
    engine::log::warning("battle: the particle " + name + " has no template; it is not shown");
  }
}

}  // namespace

void Install(LoopingEffect looping) {
  CharacterBase::PresentAnimEvent = [looping = std::move(looping)](CharacterBase& unit,
                                                                   const AnimEvent& e, bool) {
    if (e.eEventType != ANIMEVENT_TYPE::EFFECT) return;
    const std::string& name = e.info.sEffectName;
    Spawn(name, unit, &unit, &unit, !name.empty() && looping && looping(name));
  };
  SkillFX_Base::SpawnHitParticle = [](CharacterBase& target, CharacterBase* caster,
                                      const std::string& name) {
    Spawn(name, target, caster, nullptr, false);
  };
  SkillFX_Base::PlayHitSound = [](CharacterBase& unit, Battle::Hit_WpnType type) {
    unit.PlaySound_HIT(type, false, false);
  };
}

void ResetMissingReports() { Missing().clear(); }

}  // namespace SkillPresentation
