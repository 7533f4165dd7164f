// The targeting and collision queries of skill effects and the ultimate's pause, in the
// narrowest working form: completed by the battlefield and controller work.

#include "battle/InGameController.h"

#include <algorithm>
#include <cmath>

#include "battle/character/CharacterBase.h"

namespace {
// The current units of the side a target type names for the caster; SELF and NONE name none.
const std::vector<engine::Ref<CharacterBase>>* SideOf(InGameController& c, const CharacterBase* caster,
                                                       Battle::TargetType1 type) {
  if (caster == nullptr) return nullptr;
  const bool player = caster->IsPlayer();
  switch (type) {
    case Battle::TargetType1::ENEMY: return player ? &c.Units_Enemies_Current : &c.Units_Allies_Current;
    case Battle::TargetType1::ALLY:
    case Battle::TargetType1::ALLY_ALL: return player ? &c.Units_Allies_Current : &c.Units_Enemies_Current;
    default: return nullptr;
  }
}

bool Skipped(const std::vector<CharacterBase*>& list, const CharacterBase* u) {
  return std::find(list.begin(), list.end(), u) != list.end();
}

bool Inside(const Battle::ColliderData& collider, engine::ui::Vec2 centre, engine::ui::Vec2 p) {
  const engine::ui::Vec2 d = p - centre;
  if (collider.Type == Battle::ColliderType::CIRCLE) return d.x * d.x + d.y * d.y <= collider.X * collider.X;
  return std::fabs(d.x) <= collider.X * 0.5f && std::fabs(d.y) <= collider.Y * 0.5f;
}
}  // namespace

// Completed by the battlefield work (the target rules of the third target type, sight, charm and
// provoke). Here: the caster's unit for SELF, else the first valid unit of the named side in list
// order that is not skipped.
CharacterBase* InGameController::GetTarget(ObjectBase* caster, Battle::TargetType1 type1,
                                           Battle::TargetType2 /*type2*/, Battle::TargetType3 /*type3*/,
                                           const Battle::ColliderData& /*sightCollider*/,
                                           GetTargetState /*state*/,
                                           const std::vector<CharacterBase*>& exceptList) {
  CharacterBase* unit = caster != nullptr ? caster->Character : nullptr;
  if (type1 == Battle::TargetType1::SELF) return unit;
  const auto* side = SideOf(*this, unit, type1);
  if (side == nullptr) return nullptr;
  for (const auto& ref : *side) {
    CharacterBase* u = ref.get();
    if (CharacterBase::CheckTargetEnable(u, unit->IsPlayer()) && !Skipped(exceptList, u)) return u;
  }
  return nullptr;
}

// Completed by the battlefield work (hit colliders, facing, charm and projectiles). Here: the
// valid units of the named side whose centres lie inside the collider around the centre, in list
// order, without the skipped ones.
const std::vector<CharacterBase*>& InGameController::CheckAttackCollision(
    ObjectBase* caster, Battle::TargetType1 type1, Battle::RangeDirectionType /*dirType*/,
    Battle::Direction /*facing*/, engine::ui::Vec2 centre, const Battle::ColliderData& collider,
    bool /*checkCharm*/, const std::vector<CharacterBase*>& exceptList, bool /*projectile*/) {
  m_lisAttackCollisionResult.clear();
  CharacterBase* unit = caster != nullptr ? caster->Character : nullptr;
  const auto* side = SideOf(*this, unit, type1);
  if (side == nullptr) return m_lisAttackCollisionResult;
  for (const auto& ref : *side) {
    CharacterBase* u = ref.get();
    if (!CharacterBase::CheckTargetEnable(u, unit->IsPlayer()) || Skipped(exceptList, u)) continue;
    if (Inside(collider, centre, u->CenterPosition())) m_lisAttackCollisionResult.push_back(u);
  }
  return m_lisAttackCollisionResult;
}

// Completed by the battlefield work; here the target's centre lies within the collider around
// the caster's centre (a circle's radius, a rectangle's half sizes).
bool InGameController::IsTargetInSight(CharacterBase* caster, CharacterBase* target,
                                       const Battle::ColliderData& sightCollider) {
  if (caster == nullptr || !CharacterBase::CheckTargetEnable(target, caster->IsPlayer())) return false;
  return Inside(sightCollider, caster->CenterPosition(), target->CenterPosition());
}

// Completed by the battlefield work; here the target's centre.
engine::ui::Vec2 InGameController::GetSidePosition(CharacterBase* /*caster*/, const Battle::ColliderData& /*collider*/,
                                                   CharacterBase* target) {
  return target != nullptr ? target->CenterPosition() : engine::ui::Vec2{};
}

// Completed by the battlefield work; here the position itself.
engine::ui::Vec2 InGameController::GetWorldBossNearPosition(engine::ui::Vec2 position) { return position; }

// Completed by the controller work (the pause and its cut-in); here the pause time alone.
void InGameController::PauseGameForSpecialSkillStart(CharacterBase* /*unit*/, float seconds) {
  m_fCurPauseTime = seconds;
}
void InGameController::CompletePauseSkillAnimation() { m_fCurPauseTime = 0.0f; }
