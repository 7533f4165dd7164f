// The battle scene's own objects the controller keeps, the battle statistics slots and the
// battle area.

#include <algorithm>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/setup/BattleSceneManager.h"
#include "battle/setup/BattleSystemInit.h"
#include "engine/base/numeric.h"

void InGameController::SetNullBattleSceneLocalScripts() {
  CurrentBattleSystemInit.reset();
  m_CurrentBattleSceneManager.reset();
}

void InGameController::StartBattleSceneLocalScripts() {
  // The manager starts before the initializer, and either may be absent, as after
  // SetNullBattleSceneLocalScripts.
  if (BattleSceneManager* manager = m_CurrentBattleSceneManager.get()) manager->Start();
  if (BattleSystemInit* init = CurrentBattleSystemInit.get()) init->Start();
}

void InGameController::AddBattleGraphValue(Battle::BattleGraphType _eBattleGraphType,
                                           int32_t _nPositionNumber, float _fValue) {
  // The idle battle keeps no statistics, and a position without a slot is ignored without raising
  // the event.
  if (IsIdle || _nPositionNumber < 0 ||
      static_cast<size_t>(_nPositionNumber) >= m_lisGraphValue.size())
    return;
  Battle::BattleGraphValue* slot = m_lisGraphValue[static_cast<size_t>(_nPositionNumber)].get();
  if (slot == nullptr) return;
  switch (_eBattleGraphType) {
    case Battle::BattleGraphType::DAMAGE:
      // Totals are summed as doubles, since a float past 16,777,216 can no longer take in an
      // increment of 1.
      slot->TotalDamage += static_cast<double>(_fValue);
      break;
    case Battle::BattleGraphType::HEAL:
      slot->TotalHeal += static_cast<double>(_fValue);
      break;
    case Battle::BattleGraphType::HIT:
      slot->TotalHit += static_cast<double>(_fValue);
      break;
    case Battle::BattleGraphType::KILL:
      slot->Kills += engine::trunc_to_int32(_fValue);
      break;
    default:
      break;
  }
  // Raised after the total is updated, so a listener reads the new value. A type the switch does
  // not know changes no total but still raises it.
  OnAddBattleGraph.raise(_eBattleGraphType, _nPositionNumber);
}
