// The targeting and collision queries of skill effects, in the narrowest form: completed by the
// battlefield work. Until then no query finds anyone.

#include "battle/InGameController.h"

CharacterBase* InGameController::GetTarget(ObjectBase* /*caster*/, Battle::TargetType1 /*type1*/,
                                           Battle::TargetType2 /*type2*/, Battle::TargetType3 /*type3*/,
                                           const Battle::ColliderData& /*sightCollider*/,
                                           GetTargetState /*state*/,
                                           const std::vector<CharacterBase*>& /*exceptList*/) {
  return nullptr;
}

const std::vector<CharacterBase*>& InGameController::CheckAttackCollision(
    ObjectBase* /*caster*/, Battle::TargetType1 /*type1*/, Battle::RangeDirectionType /*dirType*/,
    Battle::Direction /*facing*/, engine::ui::Vec2 /*centre*/, const Battle::ColliderData& /*collider*/,
    bool /*checkCharm*/, const std::vector<CharacterBase*>& /*exceptList*/, bool /*projectile*/) {
  m_lisAttackCollisionResult.clear();
  return m_lisAttackCollisionResult;
}
