// The battlefield's geometry: the overlap test of two colliders, the push that keeps idle units
// apart, the spot beside a target a melee unit attacks from, the battle area, the world boss's
// nearest body point and the start dash destination. All of it runs on the fixed step.

#include <algorithm>
#include <cmath>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "engine/core/transform.h"

using Battle::ColliderType;
using Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE;
using Battle::Constants::BATTLE_AREA_LIMIT_POSX_IDLE;
using Battle::Constants::BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE;
using Battle::Constants::BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE;
using Vec2 = engine::ui::Vec2;

namespace {

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// A vector of length at most 0.00001 normalizes to zero.
Vec2 Normalized(Vec2 v) {
  const float len = Length(v);
  return len > 0.00001f ? Vec2{v.x / len, v.y / len} : Vec2{0.0f, 0.0f};
}

bool CircleMeetsRectangle(Vec2 c, float r, Vec2 q, float w, float h) {
  if (std::fabs(q.x - c.x) > w + r || std::fabs(c.y - q.y) > h + r) return false;
  if (c.x >= q.x - w && c.x <= q.x + w) return true;
  // The rectangle's vertical edge on the circle's side; above or below the rectangle only its
  // corner can be reached.
  const float e = c.x < q.x - w ? q.x - w : q.x + w;
  if (c.y > q.y + h) return Length({c.x - e, c.y - (q.y + h)}) <= r;
  if (c.y < q.y - h) return Length({c.x - e, c.y - (q.y - h)}) <= r;
  return true;
}

// Where a unit stands for the free-spot search: where it is going, else where it is.
Vec2 StandingPoint(const CharacterBase& unit) {
  return unit.MovePOS ? *unit.MovePOS : unit.CenterPosition();
}

}  // namespace

namespace {

// The overlap test of two colliders after the idle line and the circle-to-rectangle option
// have reshaped them.
bool ReshapedCollidersBump(Battle::ColliderData _colliderA, Vec2 _posA,
                           Battle::ColliderData _colliderB, Vec2 _posB, bool _bIdle,
                           bool _bCircleToRectangle) {
  // The idle battle's field is a line: only x is compared.
  if (_bIdle) {
    Utils::TransColliderForIdleMode(_colliderA);
    Utils::TransColliderForIdleMode(_colliderB);
  }
  if (_bCircleToRectangle) {
    Utils::TransColliderCircleToRectangle(_colliderA);
    Utils::TransColliderCircleToRectangle(_colliderB);
  }
  const bool circleA = _colliderA.Type == ColliderType::CIRCLE;
  const bool circleB = _colliderB.Type == ColliderType::CIRCLE;
  if (circleA && circleB)
    return Length({_posB.x - _posA.x, _posB.y - _posA.y}) <= _colliderA.X + _colliderB.X;
  if (!circleA && !circleB) {
    return std::fabs(_posA.y - _posB.y) <= _colliderA.Y + _colliderB.Y &&
           std::fabs(_posA.x - _posB.x) <= _colliderA.X + _colliderB.X;
  }
  if (circleA) return CircleMeetsRectangle(_posA, _colliderA.X, _posB, _colliderB.X, _colliderB.Y);
  return CircleMeetsRectangle(_posB, _colliderB.X, _posA, _colliderA.X, _colliderA.Y);
}

}  // namespace

bool InGameController::IsReshapedColliderBump(Battle::ColliderData _colliderA, Vec2 _posA,
                                              Battle::ColliderData _colliderB, Vec2 _posB,
                                              bool _bCircleToRectangle) const {
  return ReshapedCollidersBump(_colliderA, _posA, _colliderB, _posB, IsIdle, _bCircleToRectangle);
}

// The once-a-second walk over the pairs of units: two close ones of which one stands idle are
// pushed apart. Out of line: the step's test of the timer, in every step, then saves no registers
// for its loops.
[[gnu::noinline]] static void PushApartCloseUnits(
    const std::vector<engine::Ref<CharacterBase>>& units) {
  for (size_t i = 0; i < units.size(); ++i) {
    for (size_t j = i + 1; j < units.size(); ++j) {
      CharacterBase* a = units[i].get();
      CharacterBase* b = units[j].get();
      if (a == nullptr || b == nullptr) continue;
      const bool eitherIdle = a->CurStateEnum == Battle::StateAndSkillID::IDLE ||
                              b->CurStateEnum == Battle::StateAndSkillID::IDLE;
      if (!eitherIdle || b->FlagEquals(Battle::CharacterFlag::KNOCKBACK)) continue;
      const Vec2 ca = a->CenterPosition(), cb = b->CenterPosition();
      const Vec2 d{cb.x - ca.x, cb.y - ca.y};
      const float squared = d.x * d.x + d.y * d.y;
      if (!(std::sqrt(squared) < Battle::Constants::COLLISION_CHECK_POSITION_MIN_DISTANCE))
        continue;
      Vec2 dirA{0.0f, 1.0f}, dirB{0.0f, -1.0f};
      if (!(squared < 1e-10f)) {
        const Vec2 m{(ca.x + cb.x) * 0.5f, (ca.y + cb.y) * 0.5f};
        dirA = Normalized({ca.x - m.x, ca.y - m.y});
        dirB = Normalized({cb.x - m.x, cb.y - m.y});
      }
      a->SetKnockBack({dirA.x * 0.15f, dirA.y * 0.15f}, 0.1f);
      b->SetKnockBack({dirB.x * 0.15f, dirB.y * 0.15f}, 0.1f);
    }
  }
}

void InGameController::CheckUnitCollider() {
  if (IsIdle) return;
  m_fColliderCheckDelay += DeltaTimeReal();
  if (!(m_fColliderCheckDelay > 1.0f)) return;
  m_fColliderCheckDelay = 0.0f;
  PushApartCloseUnits(Units_All_Current);
}

Vec2 InGameController::GetSidePosition(const CharacterBase* _caster,
                                       Battle::ColliderData _casterCollider,
                                       const CharacterBase* _target) {
  if (_caster == nullptr) return {};
  if (_target == nullptr) return _caster->CenterPosition();
  Battle::ColliderData targetCollider = _target->HitCollider;
  Utils::TransColliderCircleToRectangle(_casterCollider);
  Utils::TransColliderCircleToRectangle(targetCollider);
  const Vec2 c = _caster->CenterPosition();
  const Vec2 t = _target->CenterPosition();

  float y = c.y, first = 0.0f, second = 0.0f;
  if (!IsIdle) {
    const float lower = t.y - targetCollider.Y - _casterCollider.Y;
    const float upper = t.y + targetCollider.Y + _casterCollider.Y;
    y = std::clamp(c.y, lower, upper);
    // The caster's own side of the target first.
    first = t.y < c.y ? upper : lower;
    second = t.y < c.y ? lower : upper;
  }
  const float e = targetCollider.X + _casterCollider.X;
  const float reach = std::fabs(c.x - t.x) > e ? e : 0.5f * e;
  // Level with the target counts as its left.
  Vec2 pos{c.x > t.x ? t.x + reach : t.x - reach, y};
  if (!IsIdle) CheckPositionOverlap(pos, _caster, y, first, second);
  CheckAndRewriteBattleLimitPosition(pos);
  return pos;
}

void InGameController::CheckPositionOverlap(Vec2& _pos, const CharacterBase* _caster,
                                            float _fStartY, float _fFirstBound,
                                            float _fSecondBound) {
  if (_caster == nullptr) return;
  const bool upward = _fStartY > _fSecondBound;
  const float d = upward ? Battle::Constants::COLLISION_CHECK_POSITION_INTERVAL
                         : -Battle::Constants::COLLISION_CHECK_POSITION_INTERVAL;
  // Where the caster's side stands, read once for every candidate.
  m_lisStandingPoints.clear();
  for (const engine::Ref<CharacterBase>& ref : GetTargetList_Current(_caster->IsPlayer(), false)) {
    const CharacterBase* u = ref.get();
    if (u != nullptr && u != _caster) m_lisStandingPoints.push_back(StandingPoint(*u));
  }
  auto takeIfFree = [&](float y) {
    for (const Vec2 s : m_lisStandingPoints) {
      if (Length({s.x - _pos.x, s.y - y}) <
          Battle::Constants::COLLISION_CHECK_POSITION_MIN_DISTANCE)
        return false;
    }
    _pos.y = y;
    return true;
  };
  // Candidates s, s + d, s + 2d, ... toward the first bound, then s - d, s - 2d, ... toward the
  // second (each the start plus a whole number of steps); the first free one is taken.
  // A bound taken from an enormous collider (the world boss's reach is 9999) would give a search
  // without end: each direction stops after kMaxSteps candidates, 76.8 units, far beyond any
  // battle area.
  constexpr int32_t kMaxSteps = 256;
  for (int32_t k = 0; k < kMaxSteps; ++k) {
    const float y = _fStartY + static_cast<float>(k) * d;
    if (upward ? !(y < _fFirstBound) : !(y > _fFirstBound)) break;
    if (takeIfFree(y)) return;
  }
  for (int32_t k = 1; k <= kMaxSteps; ++k) {
    const float y = _fStartY - static_cast<float>(k) * d;
    if (upward ? !(y > _fSecondBound) : !(y < _fSecondBound)) break;
    if (takeIfFree(y)) return;
  }
}

void InGameController::CheckAndRewriteBattleLimitPosition(Vec2& _pos) const {
  if (IsIdle) {
    _pos.x = std::clamp(_pos.x, -BATTLE_AREA_LIMIT_POSX_IDLE, BATTLE_AREA_LIMIT_POSX_IDLE);
    return;
  }
  _pos.x = std::clamp(_pos.x, -BATTLE_AREA_LIMIT_POSX_BATTLE, BATTLE_AREA_LIMIT_POSX_BATTLE);
  _pos.y =
      std::clamp(_pos.y, BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE, BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE);
}

bool InGameController::IsCatchBattleLimitPosition(Vec2 _pos) const {
  if (IsIdle)
    return _pos.x >= BATTLE_AREA_LIMIT_POSX_IDLE || _pos.x <= -BATTLE_AREA_LIMIT_POSX_IDLE;
  return _pos.x >= BATTLE_AREA_LIMIT_POSX_BATTLE || _pos.x <= -BATTLE_AREA_LIMIT_POSX_BATTLE ||
         _pos.y >= BATTLE_AREA_LIMIT_POSY_UPPER_BATTLE ||
         _pos.y <= BATTLE_AREA_LIMIT_POSY_UNDER_BATTLE;
}

Vec2 InGameController::GetWorldBossNearPosition(Vec2 _startPos, const CharacterBase* _boss) const {
  if (_boss == nullptr) return _startPos;
  float best = 9999.0f;
  Vec2 nearest = _startPos;
  for (const engine::Transform* point : _boss->BossHitPositions) {
    if (point == nullptr) continue;
    const engine::Vec3 p = point->position();
    const float d = Length({p.x - _startPos.x, p.y - _startPos.y});
    if (d < best) {
      best = d;
      nearest = {p.x, p.y};
    }
  }
  return nearest;
}

Vec2 InGameController::GetWorldBossNearPosition(Vec2 _startPos) const {
  return GetWorldBossNearPosition(_startPos, WorldBoss.get());
}

Vec2 InGameController::GetWorldBossNearPositionOffset(Vec2 _startPos) const {
  const CharacterBase* boss = WorldBoss.get();
  if (boss == nullptr) return {0.0f, 0.0f};
  const Vec2 near = GetWorldBossNearPosition(_startPos, boss);
  const Vec2 c = boss->CenterPosition();
  return {near.x - c.x, near.y - c.y};
}

Vec2 InGameController::GetDir(Vec2 _start, Vec2 _target) {
  return Normalized({_target.x - _start.x, _target.y - _start.y});
}

engine::Vec3 InGameController::GetDestPosStartHAST(engine::Vec3 _pos) const {
  const float d = IsIdle ? Battle::Constants::START_HAST_DISTANCE_IDLE
                         : Battle::Constants::START_HAST_DISTANCE_BATTLE;
  _pos.x = _pos.x < 0.0f ? _pos.x + d : _pos.x - d;
  return _pos;
}
