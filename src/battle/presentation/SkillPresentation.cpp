/*
 * Fills the battle's static presentation hooks with functions that turn its events into particles
 * and sounds. A clip event passes the display check, is asked whether it loops, is spawned
 * according to its target kind, and may then be remembered on the unit for a channelled skill.
 * Clip and hit particles both go through one check of the spawn's result, which shares a set of
 * names already logged. The hooks stay empty of this behaviour until Install runs, and running it
 * again replaces them and clears that set.
 */
#include "battle/presentation/SkillPresentation.h"

#include <set>
#include <utility>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/data/AnimSyncData.h"
#include "battle/skills/effects/SkillFX_Base.h"
#include "battle/skills/fx/ParticleBase.h"
#include "engine/base/log.h"

namespace SkillPresentation {

namespace {

using Battle::EffectOwnerType;
using Battle::EffectTargetType;
using Battle::UnitNameID;

// The templates already reported missing: one warning each.
std::set<std::string>& Missing() {
  static std::set<std::string> names;
  return names;
}

// Both particle hooks ask this before they reach for the controller. It also lets Reported read a
// null spawn as a missing template: with the display off a null would be normal and must not be
// logged.
bool Shown() { return !CharacterBase::DisplayOff() && !InGameController::IsQuitting(); }

// A spawn that gave nothing although the display is on: its template is missing.
ParticleBase* Reported(ParticleBase* particle, const std::string& name) {
  // The name goes into the set only after a failed spawn, and insert reports true only for a new
  // name. The first null for a name therefore warns, and later ones stay silent until
  // ResetMissingReports.
  if (particle == nullptr && Missing().insert(name).second)
    engine::log::warning("battle: the particle " + name + " has no template; it is not shown");
  return particle;
}

engine::Vec3 Flat(engine::ui::Vec2 v) { return {v.x, v.y, 0.0f}; }

// The unit's current target as its skill last chose it, read without forgetting a target that
// has left (the battle forgets it at its own next look).
CharacterBase* CurrentTarget(CharacterBase& unit) {
  CharacterBase* target = unit.m_CurTarget.get();
  return CharacterBase::CheckTargetEnableInBattle(target, unit.IsPlayer(),
                                                  InGameController::Instance()->IsIdle)
             ? target
             : nullptr;
}

// Whose removal ends the particle: the caster for CASTER, `target` for TARGET, nobody for NONE.
CharacterBase* EndedBy(EffectOwnerType owner, CharacterBase& unit, CharacterBase* target) {
  // With TARGET and a null `target` the result is the same as for NONE: no unit's removal ends the
  // particle.
  switch (owner) {
    case EffectOwnerType::CASTER:
      return &unit;
    case EffectOwnerType::TARGET:
      return target;
    default:
      return nullptr;
  }
}

// A clip event's particle, placed by the event's target kind.
ParticleBase* SpawnClipParticle(CharacterBase& unit, const AnimEvent& e, bool loop) {
  InGameController& c = *InGameController::Instance();
  const std::string& name = e.info.sEffectName;
  const EffectOwnerType owner = e.eEffectOwnerType;
  const bool worldBoss = InGameController::CurrentMode_IsWorldBoss();
  switch (e.eEffectTargetType) {
    case EffectTargetType::SELF:
      // The unit is its own target here, so CASTER and TARGET both end the particle with it; only
      // NONE leaves it unbound.
      return Reported(
          c.SpawnParticleToUnit(name, &unit, &unit, &unit, {},
                                owner == EffectOwnerType::NONE ? nullptr : &unit, loop, true),
          name);
    case EffectTargetType::TARGET: {
      CharacterBase* target = CurrentTarget(unit);
      CharacterBase* endedBy = EndedBy(owner, unit, target);
      // Without a usable target the particle goes to the first target's position instead. EndedBy
      // has then already given null for TARGET, while CASTER still binds it to the unit.
      if (target != nullptr)
        return Reported(c.SpawnParticleToUnit(name, &unit, &unit, target, {}, endedBy, loop, true),
                        name);
      return Reported(
          c.SpawnParticleToPosition(name, &unit, &unit, Flat(unit.GetFirstTargertPosition()),
                                    endedBy, loop, true, true),
          name);
    }
    case EffectTargetType::COLLISION: {
      // One particle is spawned for each unit hit, and under TARGET each ends with its own unit.
      // The caller gets only the last spawn's result, which is null for an empty list or when that
      // last spawn failed.
      ParticleBase* last = nullptr;
      const engine::ui::Vec2 centre = unit.GetCurCollisionCenterPOS();
      for (CharacterBase* hit : unit.GetCurCollisionList()) {
        if (hit == nullptr) continue;
        const engine::Vec3 offset = worldBoss && hit->IsWorldBoss
                                        ? Flat(c.GetWorldBossNearPositionOffset(centre))
                                        : engine::Vec3{};
        last = Reported(c.SpawnParticleToUnit(name, &unit, &unit, hit, offset,
                                              EndedBy(owner, unit, hit), loop, true),
                        name);
      }
      return last;
    }
    case EffectTargetType::CENTER: {
      // Two ultimates that cover the players' area are shown on its centre in a world-boss fight.
      const bool onPlayersArea = worldBoss && (name == "unit_21_ult" || name == "unit_39_ult");
      const engine::Vec3 offset =
          onPlayersArea ? Flat(Battle::Constants::WORLDBOSS_PLAYER_AREA_CENTER_POSITION)
                        : engine::Vec3{};
      // The centre belongs to no unit, so TARGET binds the particle to nobody, just as NONE does.
      return Reported(
          c.SpawnParticleToCenter(name, &unit, &unit, offset,
                                  owner == EffectOwnerType::CASTER ? &unit : nullptr, loop, true),
          name);
    }
  }
  // Reached by a target kind without a case above; nothing was spawned, so nothing is reported as
  // missing.
  return nullptr;
}

// Falls back to a default-built group while the constants hold no names, so callers can compare
// without a null check.
const Battle::BattleNameGroup& Names() {
  static const Battle::BattleNameGroup defaults{};
  return Battle::Constants::Names ? *Battle::Constants::Names : defaults;
}

// The channelled particles two heroes' skills move or end themselves.
void KeepChannelParticle(CharacterBase& unit, const std::string& name, ParticleBase* particle) {
  // Unit and effect name must both match, so the unit's other effects leave the kept pointer
  // alone. A matching event whose spawn gave null overwrites the earlier particle with null.
  const UnitNameID id = unit.UnitID_Enum;
  if ((id == UnitNameID::CLERIC || id == UnitNameID::CLERIC_H) && name == Names().UNIT_47_SP_01)
    unit.Cleric_SP01_Particle = particle;
  if (id == UnitNameID::BREEZE && name == Names().UNIT_50_ULT) unit.Breeze_ULT_Particle = particle;
}

}  // namespace

void Install(LoopingEffect looping) {
  ResetMissingReports();
  // The hook owns `looping` after the move, so it stays callable after Install returns.
  CharacterBase::PresentAnimEvent = [looping = std::move(looping)](CharacterBase& unit,
                                                                   const AnimEvent& e, bool) {
    if (e.eEventType != ANIMEVENT_TYPE::EFFECT || !Shown()) return;
    const std::string& name = e.info.sEffectName;
    // `looping` is tested before the call because calling an empty std::function throws.
    const bool loop = !name.empty() && looping && looping(name);
    ParticleBase* particle = name.empty() ? nullptr : SpawnClipParticle(unit, e, loop);
    KeepChannelParticle(unit, name, particle);
  };
  // A hit particle plays once and is bound to no unit, so the target's removal does not end it.
  SkillFX_Base::SpawnHitParticle = [](CharacterBase& target, CharacterBase* caster,
                                      const std::string& name) {
    if (name.empty() || !Shown()) return;
    Reported(InGameController::Instance()->SpawnParticleToUnit(name, caster, caster, &target, {},
                                                               nullptr, false, true),
             name);
  };
  SkillFX_Base::PlayHitSound = [](CharacterBase& unit, Battle::Hit_WpnType type) {
    unit.PlaySound_HIT(type, false, false);
  };
  // The unit plays no part in the choice: the voice is found by its name alone.
  CharacterSkill_Active::PlaySkillVoice = [](CharacterBase&, const std::string& voice) {
    InGameController::PlaySoundVoice(AssetBundleType::Voice_UnitGeneral, voice, false);
  };
}

void ResetMissingReports() { Missing().clear(); }

}  // namespace SkillPresentation
