#pragma once
// Small questions the hero buff kinds share: whether an object still runs (a removed object's
// kind is NONE, and a raise that began before the removal still calls its handler once), their
// subscriptions, the battle's effect names, the unit lists of a side, and the spawn of a one-shot
// effect on a unit.

#include <string>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/InGameEnums.h"
#include "battle/buff/Buff_Base.h"
#include "battle/character/CharacterBase.h"

namespace HeroBuff {

inline bool Active(const Buff_Base& buff) { return buff.BuffType != Battle::BuffEffectType::NONE; }

// Subscribes the handler, withdrawing it first, so that it never runs twice.
template <class Signal, class Target, class Method>
void Listen(Signal& signal, Target* target, Method method) {
  signal.remove(target, method);
  signal.add(target, method);
}

// The battle name settings, their defaults before the settings are loaded.
inline const Battle::BattleNameGroup& Names() {
  static const Battle::BattleNameGroup defaults{};
  return Battle::Constants::Names ? *Battle::Constants::Names : defaults;
}

// An attacker present and of the side opposite to the unit.
inline bool FromOtherSide(const CharacterBase* attacker, const CharacterBase& unit) {
  return attacker != nullptr && attacker->IsPlayer() != unit.IsPlayer();
}

// The current unit list of the unit's own side, or of the side opposite to it.
inline Battle::UnitListType CurrentList(const CharacterBase& unit, bool ownSide) {
  return unit.IsPlayer() == ownSide ? Battle::UnitListType::UNIT_ALLIES_CURRENT
                                    : Battle::UnitListType::UNIT_ENEMIES_CURRENT;
}

// A one-shot effect following the unit, stepped with the battle, no offset.
inline void SpawnOnce(const std::string& name, CharacterBase* owner, CharacterBase* caster,
                      CharacterBase* unit) {
  InGameController::Instance()->SpawnParticleToUnit(name, owner, caster, unit, {0.0f, 0.0f, 0.0f},
                                                    nullptr, false, true);
}

}  // namespace HeroBuff
