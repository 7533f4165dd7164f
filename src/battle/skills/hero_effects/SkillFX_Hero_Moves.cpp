/*
 * Decides where hero effects land and how they push the units they hit. The start positions of the
 * two warps share one helper and differ only in the side of the target they choose. The
 * KnockBackProcess overrides turn the units handed to them into pushes away from the hero, toward
 * a point in front of it, or along x. One effect also narrows its collision list to one half of
 * the field.
 */
#include "battle/skills/hero_effects/SkillFX_Hero_Moves.h"

#include <algorithm>

#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/skills/hero_effects/SkillFX_HeroRow.h"
#include "tables/rows/SkillTables.h"

namespace herofx_moves {

// The push of the hero's blasts and hooks.
constexpr float kMoveSeconds = 0.2f;

float KnockBack(const SkillFX_Base& fx) {
  return fx.SkillFXData != nullptr ? fx.SkillFXData->KnockBack : 0.0f;
}

// The warp's landing point: the target's centre moved RangeX in x, toward plus for a target on
// the player's side when `plusForPlayer` is set (minus for any other target), the other way round
// when not; the first-target position without a target.
SkillFX_Base::Vec2 BesideTarget(SkillFX_Base& fx, bool plusForPlayer) {
  // A start position already set wins, so a target that moves later does not shift it.
  if (fx.IsSetStartPOS()) return fx.GetStartPOS();
  const CharacterBase* target = fx.m_Target.get();
  if (target == nullptr) {
    const ObjectBase* owner = fx.m_Owner.get();
    return owner != nullptr ? owner->FirstTargetPosition() : SkillFX_Base::Vec2{};
  }
  const float range = fx.SkillFXData != nullptr ? fx.SkillFXData->RangeX : 0.0f;
  // With a RangeX of 2 and the flag set, a player's unit at x -3 gives -1 and any other target at
  // 3 gives 1; with the flag clear they give -5 and 5.
  const float dx = target->IsPlayer() == plusForPlayer ? range : -range;
  const SkillFX_Base::Vec2 c = target->CenterPosition();
  return {c.x + dx, c.y};
}

}  // namespace herofx_moves

// The hero's centre is read once, so all units are pushed from the same point, by the row's
// distance along their own direction.
void SkillFX_DARKTEMPLAR_1_FX1::KnockBackProcess(const UnitList& units) {
  const CharacterBase* hero = m_Character();
  if (hero == nullptr) return;
  const float distance = herofx_moves::KnockBack(*this);
  const Vec2 from = hero->CenterPosition();
  for (CharacterBase* u : units) {
    if (u == nullptr) continue;
    const Vec2 dir = InGameController::GetDir(from, u->CenterPosition());
    u->SetKnockBack(Vec2{dir.x * distance, dir.y * distance}, herofx_moves::kMoveSeconds);
  }
}

// Here the push is the whole way from the unit to the gathering point, so the row's KnockBack
// plays no part. With the hero at x 0 facing right the point is at 1, and a unit at 4 is moved by
// -3 plus its scatter.
void SkillFX_DARKTEMPLAR_3_FX1::KnockBackProcess(const UnitList& units) {
  const CharacterBase* hero = m_Character();
  if (hero == nullptr) return;
  Vec2 gather = hero->CenterPosition();
  const Battle::Direction facing = hero->GetDirection();
  if (facing == Battle::Direction::LEFT)
    gather.x -= 1.0f;
  else if (facing == Battle::Direction::RIGHT)
    gather.x += 1.0f;
  for (CharacterBase* u : units) {
    if (u == nullptr) continue;
    const Vec2 c = u->CenterPosition();
    // Drawn anew for each unit, so that the group does not end up on a single spot.
    const Vec2 scatter = InGameController::GetRandomCircle(kScatterRadius, true);
    u->SetKnockBack(Vec2{gather.x - c.x + scatter.x, gather.y - c.y + scatter.y},
                    herofx_moves::kMoveSeconds);
  }
}

SkillFX_Base::Vec2 SkillFX_MIDNIGHT_1_FX1::CalcFXStartPOS() {
  return herofx_moves::BesideTarget(*this, true);
}

SkillFX_Base::Vec2 SkillFX_MIDNIGHT_2_FX1::CalcFXStartPOS() {
  return herofx_moves::BesideTarget(*this, false);
}

// Filters a copy held in a member, because the caller gets a reference that must outlive this
// call; the next call overwrites it. The player's side keeps units at x 0 or below, the other side
// those at 0 or above, so a unit exactly on the middle line counts for both. Null entries stay in
// the list, and the push below skips them.
const SkillFX_Base::UnitList& SkillFX_MIDNIGHT_3_FX1::GetCollisionList() {
  m_lisOwnHalf = SkillFX_Tick::GetCollisionList();
  const bool player = HeroFX::EffectSide(*this);
  std::erase_if(m_lisOwnHalf, [player](const CharacterBase* u) {
    if (u == nullptr) return false;
    const float x = u->CenterPosition().x;
    return player ? x > 0.0f : x < 0.0f;
  });
  return m_lisOwnHalf;
}

void SkillFX_MIDNIGHT_3_FX1::KnockBackProcess(const UnitList& units) {
  const float distance = herofx_moves::KnockBack(*this);
  // A distance of 0 starts no push at all, rather than one of no length.
  if (distance == 0.0f) return;
  // The player's side pushes right and the other side left, from the half that was struck toward
  // the middle line.
  const Battle::Direction toward =
      HeroFX::EffectSide(*this) ? Battle::Direction::RIGHT : Battle::Direction::LEFT;
  for (CharacterBase* u : units)
    if (u != nullptr) u->SetKnockBack(toward, distance, kKnockBackSeconds);
}
