// Whom to aim at: the unit lists by kind and side, the target and attack tests, sight, provoke,
// the target rules of skills and the units an attack shape hits. Every answer comes from the unit
// lists in their order and from the battle generator only, so a replay picks the same targets.
// Queries reuse the controller's scratch lists and allocate nothing once those have grown.

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/Utils_Unit.h"
#include "battle/character/CharacterBase.h"
#include "engine/core/transform.h"

using Battle::CharacterFlag;
using Battle::TargetType1;
using Battle::TargetType2;
using Battle::TargetType3;
using Vec2 = engine::ui::Vec2;
using UnitList = std::vector<engine::Ref<CharacterBase>>;
using StatType = Battle::CharacterStat::StatType;

namespace {

// The units each list CheckAttackCollision hands out has room for from its making (a side's full
// line-up and more), so that a list handed out again never grows in a later step.
constexpr size_t kAttackCollisionRoom = 16;

// The unit that owns the asker: its Character, or the asker itself when it is a unit not yet
// bound.
CharacterBase* OwnerOf(const ObjectBase* asker) {
  if (asker == nullptr) return nullptr;
  if (asker->Character != nullptr) return asker->Character;
  // The cast gives null for an asker that is neither bound nor a unit, so callers must be ready
  // for an asker without an owner.
  return dynamic_cast<CharacterBase*>(const_cast<ObjectBase*>(asker));
}

// A unit owns itself: an asker that is its own owner is a unit, without a dynamic cast.
const CharacterBase* AsUnit(const ObjectBase* asker) {
  // The owner is converted to ObjectBase first, so that both sides of the comparison are pointers
  // to the same base. Objects owned by another unit fail it and take the slower cast.
  if (asker->Character != nullptr && static_cast<const ObjectBase*>(asker->Character) == asker)
    return asker->Character;
  return dynamic_cast<const CharacterBase*>(asker);
}

// Inline: every target query asks it once.
[[gnu::always_inline]] inline Vec2 CenterOf(const ObjectBase* asker) {
  if (const CharacterBase* unit = AsUnit(asker)) return unit->CenterPosition();
  const engine::Vec3 p = asker->transform().position();
  return {p.x, p.y};
}

Battle::Direction DirectionOf(const ObjectBase* asker) {
  if (const CharacterBase* unit = AsUnit(asker)) return unit->GetDirection();
  return Utils::GetDirection(&asker->transform());
}

// Inline: the queries ask it for every candidate, mostly without an exception list.
[[gnu::always_inline]] inline bool InList(const std::vector<CharacterBase*>* list,
                                          const CharacterBase* unit) {
  return list != nullptr && std::find(list->begin(), list->end(), unit) != list->end();
}

// Rules listed here keep the smallest value in GetTarget's scan, and the others keep the largest.
// A new minimum rule must be added both here and to the scan's switch; if it is missing here, the
// scan picks the unit with the largest value instead.
bool IsMinRule(TargetType3 t3) {
  switch (t3) {
    case TargetType3::NEAR:
    case TargetType3::NEAR_FRONT:
    case TargetType3::NEAR_CENTER:
    case TargetType3::NEAR_ALLY:
    case TargetType3::WEAK:
    case TargetType3::MIN_ATK:
    case TargetType3::MIN_DEF:
    case TargetType3::MIN_HP:
    case TargetType3::MIN_HP_RATIO:
    case TargetType3::MIN_TOTALHP:
      return true;
    default:
      return false;
  }
}

// The units of `in` that pass, in order, into the scratch list `out` (filtered in place when the
// caller hands the scratch list itself back in).
template <class Keep>
const UnitList& FilterInto(UnitList& out, const UnitList& in, Keep&& keep) {
  // Clearing the output first would destroy the input when both are the same list. In place, kept
  // never passes i, so no unread entry is overwritten: keeping the first and third of four moves
  // the third to index 1 and erases from index 2.
  if (&out == &in) {
    size_t kept = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      const CharacterBase* u = out[i].get();
      if (u != nullptr && keep(*u)) out[kept++] = out[i];
    }
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(kept), out.end());
    return out;
  }
  out.clear();
  for (size_t i = 0; i < in.size(); ++i) {
    CharacterBase* u = in[i].get();
    if (u != nullptr && keep(*u)) out.push_back(u);
  }
  return out;
}

}  // namespace

// ---- Lists
// ---------------------------------------------------------------------------------------

UnitList& InGameController::GetUnitList(Battle::UnitListType _eType) {
  using T = Battle::UnitListType;
  switch (_eType) {
    case T::UNIT_ALLIES_CURRENT:
      return Units_Allies_Current;
    case T::UNIT_ENEMIES_CURRENT:
      return Units_Enemies_Current;
    case T::UNIT_ALL_MAIN:
      return Units_All_Main;
    case T::UNIT_ALLIES_MAIN:
      return Units_Allies_Main;
    case T::UNIT_ENEMIES_MAIN:
      return Units_Enemies_Main;
    default:
      return Units_All_Current;
  }
}

UnitList& InGameController::GetTargetList_Current(bool _bPlayer, bool _bEnemy) {
  // Enemy is meant relative to the asking side, so equal flags give the enemy list: a player
  // asking for enemies, or a non-player asking for its own side. The other two combinations give
  // the allies.
  return _bPlayer == _bEnemy ? Units_Enemies_Current : Units_Allies_Current;
}

UnitList& InGameController::GetTargetList_Main(bool _bPlayer, bool _bEnemy) {
  return _bPlayer == _bEnemy ? Units_Enemies_Main : Units_Allies_Main;
}

bool InGameController::IsPlayerObject(const ObjectBase* _object) {
  // An object without an owner counts as not belonging to the player.
  const CharacterBase* owner = OwnerOf(_object);
  return owner != nullptr && owner->IsPlayer();
}

// ---- Tests of one unit
// ---------------------------------------------------------------------------

bool InGameController::CheckTargetEnable(const CharacterBase* _target, bool _bPlayer) {
  return CharacterBase::CheckTargetEnable(_target, _bPlayer);
}

bool InGameController::CheckAttackEnable(const CharacterBase* _target, bool) {
  return CharacterBase::CheckAttackEnable(_target);
}

bool InGameController::IsTargetInSight(const CharacterBase* _caster, const CharacterBase* _target,
                                       const Battle::ColliderData& _sightCollider) {
  if (_caster == nullptr || _target == nullptr) return false;
  // Only the choice test is made here; the geometry is left to IsChoosableTargetInSight, which
  // expects both pointers to be non-null and the target already tested.
  if (!CharacterBase::CheckTargetEnableInBattle(_target, _caster->IsPlayer(), IsIdle)) return false;
  return IsChoosableTargetInSight(_caster, _target, _sightCollider);
}

bool InGameController::IsChoosableTargetInSight(const CharacterBase* _caster,
                                                const CharacterBase* _target,
                                                const Battle::ColliderData& _sightCollider) {
  // The boss is tested at its body point nearest to the caster, as a point without size, so sight
  // can reach part of its body while its centre is far off. A boss looking at itself uses its
  // ordinary collider.
  if (IsWorldBossMode && _target == WorldBoss.get() && _target != _caster) {
    const Vec2 near = GetWorldBossNearPosition(_caster->CenterPosition(), _target);
    return IsColliderBump(_sightCollider, _caster->CenterPosition(),
                          Battle::Constants::COLLIDER_NULL, near, false);
  }
  return IsColliderBump(_sightCollider, _caster->CenterPosition(), _target->HitCollider,
                        _target->CenterPosition(), false);
}

bool InGameController::IsEnemyInSight(const CharacterBase* _caster,
                                      const Battle::ColliderData& _sightCollider) {
  if (_caster == nullptr) return false;
  // The side comes from the caster's own allegiance; a charm does not flip it here as it does in
  // GetTarget.
  const UnitList& list = GetTargetList_Current(_caster->IsPlayer(), true);
  for (size_t i = 0; i < list.size(); ++i) {
    if (IsTargetInSight(_caster, list[i].get(), _sightCollider)) return true;
  }
  return false;
}

CharacterBase* InGameController::GetProvokeTarget(const ObjectBase* _caster, bool _bPlayer) {
  CharacterBase* owner = OwnerOf(_caster);
  if (owner == nullptr) return nullptr;
  CharacterBase* provoker = owner->GetRecentProvokeTarget();
  // The side passed in may already be flipped by a charm. A charmed player unit arrives with
  // false, so a provoker from the non-player side counts as its own side and is turned down.
  if (provoker == nullptr ||
      !CharacterBase::CheckTargetEnableInBattle(provoker, _bPlayer, IsIdle) ||
      provoker->IsPlayer() == _bPlayer)
    return nullptr;
  return provoker;
}

CharacterBase* InGameController::GetProvokeTarget(const ObjectBase* _caster, bool _bPlayer,
                                                  const Battle::ColliderData& _rangeCollider) {
  CharacterBase* provoker = GetProvokeTarget(_caster, _bPlayer);
  if (provoker == nullptr) return nullptr;
  // The range is measured from the asking object itself, not from its owner, which matters when
  // the two stand apart.
  if (!IsColliderBump(_rangeCollider, CenterOf(_caster), provoker->HitCollider,
                      provoker->CenterPosition(), false))
    return nullptr;
  return provoker;
}

// ---- Target choice
// -------------------------------------------------------------------------------

CharacterBase* InGameController::GetTarget(ObjectBase* _caster, TargetType1 _t1, TargetType2 _t2,
                                           TargetType3 _t3) {
  return GetTarget(_caster, _t1, _t2, _t3, Battle::Constants::COLLIDER_NULL, GetTargetState::NONE,
                   nullptr);
}

// The special rules come first and either return at once or rewrite _t3 for the steps below, so
// their order is part of the result. What remains goes through the candidate list, the sight and
// attack-kind filters and one scan. Besides the scratch lists, this method changes the owner's
// rotation counter and may take one number from the battle generator.
CharacterBase* InGameController::GetTarget(ObjectBase* _caster, TargetType1 _t1, TargetType2 _t2,
                                           TargetType3 _t3,
                                           const Battle::ColliderData& _sightCollider,
                                           GetTargetState _eState,
                                           const std::vector<CharacterBase*>* _exceptList) {
  if (_caster == nullptr) return nullptr;
  CharacterBase* owner = OwnerOf(_caster);
  const bool askerIsPlayer =
      owner != nullptr && owner->IsPlayer();  // IsPlayerObject, owner found once
  // 1. A charmed asker looks at the other side, except for a passive's skill effect.
  bool side = askerIsPlayer;
  // askerIsPlayer keeps the true allegiance while side may be flipped. Both are needed later: side
  // selects the lists and goes into the target tests, while the passive's target and the ally edge
  // go by the true allegiance.
  if (_eState != GetTargetState::SKILLFX_PASSIVE && owner != nullptr &&
      owner->FlagEqualsBuff(Battle::BuffFlag::CHARM))
    side = !side;
  // 2.
  if (_t1 == TargetType1::NONE) return nullptr;
  // Returned before any target test, and null for an asker without an owner.
  if (_t1 == TargetType1::SELF) return owner;

  // Only a circle of radius 0 means that no sight is given.
  const bool sightGiven = !Utils::ColliderEquals(_sightCollider, Battle::Constants::COLLIDER_NULL);
  const Vec2 P = CenterOf(_caster);

  // 3. The target a passive handed over; no list is scanned.
  if (_t3 == TargetType3::TARGET_PASSIVE) {
    CharacterBase* handed = owner != nullptr ? owner->Target_Passive.get() : nullptr;
    // There is no fallback: a missing or unfit handed target ends the query with null. The sight
    // collider and the exclusions are not consulted for it.
    if (handed == nullptr || !CharacterBase::CheckTargetEnableInBattle(handed, side, IsIdle))
      return nullptr;
    const bool otherSide = handed->IsPlayer() != askerIsPlayer;
    return (_t1 == TargetType1::ENEMY ? otherSide : !otherSide) ? handed : nullptr;
  }

  // 4. Provoke: the provoker, else the enemy with the largest of DEF and MR.
  if (_t1 == TargetType1::ENEMY && owner != nullptr &&
      owner->FlagEqualsBuff(Battle::BuffFlag::PROVOKE)) {
    CharacterBase* provoker = sightGiven ? GetProvokeTarget(_caster, side, _sightCollider)
                                         : GetProvokeTarget(_caster, side);
    if (provoker != nullptr) return provoker;
    // The caller's rule is replaced, so a provoked unit without a usable provoker skips the
    // RANDOM, TARGET and NEXT steps and goes straight on to the filters and the scan.
    _t3 = TargetType3::MAX_DEF;
  }

  // 5. A unit on its way to a target keeps it.
  if (_t3 == TargetType3::RANDOM && owner != nullptr) {
    // This returns before candidates are gathered, so no random number is drawn while a move
    // target exists, and sight and exclusions play no part.
    if (CharacterBase* moving = owner->GetMoveTarget()) return moving;
  }

  // 6. The current (or previous) target, when still in sight, not excluded and on the right side.
  if (_t3 == TargetType3::TARGET) {
    CharacterBase* current = owner != nullptr ? owner->GetCurTarget() : nullptr;
    // The previous target stands in only when there is no current one. A current target that fails
    // the tests below leads to NEAR, not to the previous target.
    if (current == nullptr && owner != nullptr) current = owner->GetPrevTarget();
    if (current != nullptr &&
        !(sightGiven && !IsColliderBump(_sightCollider, P, current->HitCollider,
                                        current->CenterPosition(), false)) &&
        !InList(_exceptList, current)) {
      if (_t1 != TargetType1::ENEMY) return current;
      if (current->IsPlayer() != side && current != owner) return current;
    }
    _t3 = TargetType3::NEAR;
  }

  // 7. The candidates.
  const bool excludeAsker = _t1 != TargetType1::ALLY_ALL;
  // With a charmed player unit asking for ENEMY, side is false and the flags differ, so the list
  // is Units_Allies_Current, its former friends.
  const UnitList* L = &GetTargetList_Current(side, _t1 == TargetType1::ENEMY);
  if (L->empty()) return nullptr;

  // 8. Rotation over the list, with no filter but the target test and the exclusions.
  if (_t3 == TargetType3::NEXT) {
    // The stored counter is an index into the whole side list. This step therefore runs before the
    // filters, whose shorter lists would give the same index another meaning.
    const int32_t count = static_cast<int32_t>(L->size());
    int32_t n = owner != nullptr ? owner->TargetType3_nNextTargetCount : 0;
    // The list may have shrunk since the counter was stored, and the counter may equal the size
    // after the last entry was chosen; both restart at 0. With four units and a counter of 3 the
    // order is 3, 0, 1, 2.
    if (n < 0 || n >= count) n = 0;
    for (int32_t k = 0; k < count; ++k) {
      const int32_t index = (n + k) % count;
      CharacterBase* c = (*L)[static_cast<size_t>(index)].get();
      if (!CharacterBase::CheckTargetEnableInBattle(c, side, IsIdle) || InList(_exceptList, c))
        continue;
      if (owner != nullptr) owner->TargetType3_nNextTargetCount = index + 1;
      return c;
    }
    return nullptr;
  }

  // 9-10. The sight filter and the attack-kind preference.
  if (sightGiven) {
    // L now points at a scratch list, which stays valid because the attack-kind filter below
    // writes to a different one. Nobody in sight means no target; units outside are not
    // considered.
    L = &GetMatchListSightCollider(*L, P, _sightCollider);
    if (L->empty()) return nullptr;
  }
  if (_t2 != TargetType2::NULL_) {
    L = &GetMatchListTargetType2(*L, _t2);
    if (L->empty()) return nullptr;
  }

  // 11-12. The scan: strict comparisons, so the earlier candidate keeps a tie.
  const bool isRandom = _t3 == TargetType3::RANDOM;
  if (isRandom) m_listRandomTargetIndex.clear();
  // These two rules have no value to compare, so they end here without a scan.
  if (!isRandom && (_t3 == TargetType3::NONE || _t3 == TargetType3::CENTER)) return nullptr;
  const bool minRule = IsMinRule(_t3);
  constexpr float kLargest = std::numeric_limits<float>::max();
  // The first ordinary value has to beat the starting one. MAX_BUFF_CC starts at 0 instead, so
  // under the strict comparison a unit with no debuff and no crowd control is never chosen and the
  // result can be null.
  float best = minRule ? kLargest : (_t3 == TargetType3::MAX_BUFF_CC ? 0.0f : -kLargest);
  CharacterBase* kept = nullptr;
  // The edge belongs to the asker's true side, the negated limit for the player. With an edge at
  // -10, units at x -4 and 3 measure 6 and 13, and the one at -4 wins.
  const float nearAllyEdge = askerIsPlayer ? -Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE
                                           : Battle::Constants::BATTLE_AREA_LIMIT_POSX_BATTLE;
  const Battle::Direction facing =
      _t3 == TargetType3::NEAR_FRONT ? DirectionOf(_caster) : Battle::Direction::NONE;

  for (size_t i = 0; i < L->size(); ++i) {
    CharacterBase* c = (*L)[i].get();
    if (c == nullptr) continue;
    // Asker and owner are both compared, since the asker may be an object that a unit owns and the
    // owner must not be picked in its place.
    if (excludeAsker && (c == _caster || c == owner)) continue;
    if (InList(_exceptList, c) || !CharacterBase::CheckTargetEnableInBattle(c, side, IsIdle))
      continue;
    if (_t1 != TargetType1::ENEMY && c->FlagEquals(CharacterFlag::SUMMONER)) continue;
    // The draw needs the number of candidates, so they are only collected here. The stored indices
    // refer to L, which must not change before the pick.
    if (isRandom) {
      m_listRandomTargetIndex.push_back(static_cast<int32_t>(i));
      continue;
    }
    const Vec2 cc = c->CenterPosition();
    // Distances to the world boss are measured to its body point nearest to the asker.
    auto pointOf = [&]() {
      return IsWorldBossMode && c == WorldBoss.get() ? GetWorldBossNearPosition(P, c) : cc;
    };
    float value = 0.0f;
    switch (_t3) {
      case TargetType3::NEAR:
      case TargetType3::FAR_:
        value = Utils::Distance(P, pointOf());
        break;
      case TargetType3::NEAR_FRONT:
        // Candidates must lie at least 0.1 ahead: with the asker at x 2 facing right, 2.05 is
        // dropped and 2.2 stays. Every facing other than RIGHT is handled as left. The continue
        // leaves the switch and moves on to the next candidate.
        if (facing == Battle::Direction::RIGHT ? cc.x < P.x + 0.1f : cc.x > P.x - 0.1f) continue;
        value = Utils::Distance(P, pointOf());
        break;
      case TargetType3::NEAR_CENTER:
        // Measured from the origin of the battle area rather than from the asker, and to the
        // unit's centre even for the world boss.
        value = Utils::Distance(Vec2{0.0f, 0.0f}, cc);
        break;
      case TargetType3::NEAR_ALLY:
        value = std::fabs(nearAllyEdge - cc.x);
        break;
      case TargetType3::STRONG:
      case TargetType3::WEAK:
        value = static_cast<float>(c->TotalPower);
        break;
      case TargetType3::MAX_ATK:
      case TargetType3::MIN_ATK:
        value = c->GetTotalStat(StatType::ATK);
        break;
      case TargetType3::MAX_DEF:
        // The stronger defence counts here and the weaker one under MIN_DEF: a unit with DEF 30
        // and MR 80 enters with 80 here and with 30 there.
        value = std::max(c->GetTotalStat(StatType::DEF), c->GetTotalStat(StatType::MR));
        break;
      case TargetType3::MIN_DEF:
        value = std::min(c->GetTotalStat(StatType::DEF), c->GetTotalStat(StatType::MR));
        break;
      case TargetType3::MAX_MP:
        value = c->CurMP;
        break;
      case TargetType3::MAX_HP:
      case TargetType3::MIN_HP:
        value = c->CurHP;
        break;
      case TargetType3::MAX_HP_RATIO:
      case TargetType3::MIN_HP_RATIO:
        value = c->GetHPRatio();
        break;
      case TargetType3::MAX_TOTALHP:
      case TargetType3::MIN_TOTALHP:
        value = c->GetTotalStat(StatType::HP);
        break;
      case TargetType3::MAX_BUFF_CC: {
        const auto [cc_, debuff] = c->GetBuffCount_Debuff_CC(true);
        // The weight puts crowd control ahead of plain debuffs as long as a unit has fewer than
        // 1000 of them: one effect and two debuffs give 1002, five debuffs alone give 5.
        value = 1000.0f * static_cast<float>(cc_) + static_cast<float>(debuff);
        break;
      }
      default:
        continue;
    }
    if (minRule ? value < best : value > best) {
      best = value;
      kept = c;
    }
  }

  if (isRandom) {
    // Leaving before the draw keeps the generator untouched when nobody qualifies. Otherwise
    // exactly one number is taken, even for a single candidate; an extra or missing draw would
    // shift later random choices and break replays.
    if (m_listRandomTargetIndex.empty()) return nullptr;
    const int32_t count = static_cast<int32_t>(m_listRandomTargetIndex.size());
    const int32_t pick = GetRandomInt(0, count);
    return (*L)[static_cast<size_t>(m_listRandomTargetIndex[static_cast<size_t>(pick)])].get();
  }
  return kept;
}

// ---- Filters
// -------------------------------------------------------------------------------------

const UnitList& InGameController::GetMatchListSightCollider(const UnitList& _list, Vec2 _casterPos,
                                                            const Battle::ColliderData& _collider) {
  // The result is the shared scratch list, so it holds only until the next sight query overwrites
  // it.
  return FilterInto(m_lisCheckTargetCollider, _list, [&](const CharacterBase& u) {
    const Vec2 at = IsWorldBossMode && &u == WorldBoss.get()
                        ? GetWorldBossNearPosition(_casterPos, &u)
                        : u.CenterPosition();
    return IsColliderBump(u.HitCollider, at, _collider, _casterPos, false);
  });
}

const UnitList& InGameController::GetMatchListTargetType2(const UnitList& _list, TargetType2 _t2) {
  // When the caller passes the scratch list itself, clearing it would throw away the input;
  // FilterInto then works in place.
  const bool own = &_list == &m_lisCheckTargetTargetType2;
  if (!own) m_lisCheckTargetTargetType2.clear();
  if (_t2 != TargetType2::PHYSICAL && _t2 != TargetType2::MAGICAL) return _list;
  // The cast relies on PHYSICAL and MAGICAL having the same numeric values in TargetType2 and
  // AttackType, so the two enums must be changed together.
  const auto wanted = static_cast<Battle::AttackType>(engine::to_underlying(_t2));
  auto matches = [wanted](const CharacterBase& u) { return u.AttackType == wanted; };
  // A preference, never a reason for having no target: without a match the input stands.
  const bool any =
      std::any_of(_list.begin(), _list.end(), [&](const engine::Ref<CharacterBase>& r) {
        const CharacterBase* u = r.get();
        return u != nullptr && matches(*u);
      });
  if (!any) return _list;
  return FilterInto(m_lisCheckTargetTargetType2, _list, matches);
}

// ---- Attack shapes
// -------------------------------------------------------------------------------

SharedList<CharacterBase*> InGameController::CheckAttackCollision(
    const ObjectBase* _caster, TargetType1 _t1, Battle::RangeDirectionType _eRangeDir,
    Battle::Direction _eDir, Vec2 _casterPos, const Battle::ColliderData& _attackCollider,
    bool _bCheckCharm, const std::vector<CharacterBase*>* _exceptList, bool _bProjectile) {
  bool side = IsPlayerObject(_caster);
  const CharacterBase* owner = OwnerOf(_caster);
  // Charm flips the side only when the caller asks for it, and it is read from the owner, so an
  // object fired by a charmed unit follows that unit.
  if (_bCheckCharm && owner != nullptr && owner->FlagEqualsBuff(Battle::BuffFlag::CHARM))
    side = !side;
  // NONE gives a null pointer, whereas an attack that hits nobody gives an empty list, so callers
  // must check the pointer before reading it.
  if (_t1 == TargetType1::NONE) return nullptr;
  const UnitList& list = GetTargetList_Current(side, _t1 == TargetType1::ENEMY);

  // A stored list no caller holds any more is handed out again.
  SharedList<CharacterBase*> result;
  for (const SharedList<CharacterBase*>& stored : m_lisAttackCollisionStore) {
    // A count of 1 means that only the store still holds the list. The loop must bind by
    // reference: a copy would raise the count to 2 and no list would ever be reused. A list that a
    // caller still holds keeps its contents.
    if (stored.use_count() == 1) {
      result = stored;
      result->clear();
      break;
    }
  }
  if (!result) {
    result = std::make_shared<std::vector<CharacterBase*>>();
    // Once the store is full, further lists are still handed out but not kept, and they are freed
    // when the last caller lets go.
    if (m_lisAttackCollisionStore.size() < kAttackCollisionStoreMax)
      m_lisAttackCollisionStore.push_back(result);
  }
  // No more than one entry per unit is added, so with this room the loop below never reallocates.
  result->reserve(std::max(list.size(), kAttackCollisionRoom));

  for (size_t i = 0; i < list.size(); ++i) {
    CharacterBase* u = list[i].get();
    if (u == nullptr || InList(_exceptList, u)) continue;
    // Only the asking object itself is left out, not its owner, and only for ALLY and ENEMY.
    if ((_t1 == TargetType1::ALLY || _t1 == TargetType1::ENEMY) && u == _caster) continue;
    if (!CharacterBase::CheckAttackEnableInBattle(u, IsIdle)) continue;
    bool hit = false;
    // Any one of the boss's hit points inside the shape is enough. Projectiles skip these points
    // and test the ordinary collider only.
    if (!_bProjectile && IsWorldBossMode && u == WorldBoss.get()) {
      for (const engine::Transform* point : u->BossHitPositions) {
        if (point == nullptr) continue;
        const engine::Vec3 p = point->position();
        if (IsColliderBump(_attackCollider, _casterPos, Battle::Constants::COLLIDER_NULL,
                           Vec2{p.x, p.y}, false)) {
          hit = true;
          break;
        }
      }
    }
    // A boss missed at every hit point still gets the collider test, so the points can add hits
    // but never take one away.
    if (!hit)
      hit = IsColliderBump(_attackCollider, _casterPos, u->HitCollider, u->CenterPosition(), false);
    if (!hit) continue;
    // A unit slightly behind the attack still counts, up to its collider's X. With the attack at x
    // 5 facing right and an X of 1, a centre at 4.2 stays and one at 3.5 is dropped.
    if (_eRangeDir == Battle::RangeDirectionType::FORWARD) {
      const float x = u->CenterPosition().x;
      if (_eDir == Battle::Direction::RIGHT && x < _casterPos.x - u->HitCollider.X) continue;
      if (_eDir == Battle::Direction::LEFT && x > _casterPos.x + u->HitCollider.X) continue;
    }
    // Hits keep the order of the unit list, so the same battle state gives the same sequence in a
    // replay.
    result->push_back(u);
  }
  return result;
}
