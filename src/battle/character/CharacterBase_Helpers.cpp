// Positions, facing, knockback, remembered targets, references, colour and the battle-end pose.

#include <cmath>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/InGamePools.h"
#include "battle/InGameServices.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterState.h"
#include "engine/core/scene_object.h"

using Battle::CharacterFlag;

namespace {
// Keeps a unit's position, facing, references and colours up to date. SetUnitPosition is the path
// by which knockback moves the unit, and it keeps the centre and the transform in step. Knockback
// and the colour tween share one pattern: a setter stores the values and raises a flag and a step
// work bit, a Check method advances the effect on each call, and both marks are cleared at the
// end. Colour work is skipped while the display is off, but position and knockback go on.
float SquaredLength(CharacterBase::Vec2 v) { return v.x * v.x + v.y * v.y; }
float SquaredDistance(const engine::Color& a, const engine::Color& b) {
  const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
  return r * r + g * g + bl * bl + al * al;
}
}  // namespace

bool CharacterBase::DisplayOff() {
  return InGameServices::Installed != nullptr && InGameServices::Installed->AllCameraDisabled();
}

CharacterBase::Vec2 CharacterBase::RootPosition() const {
  const auto p = transform().position();
  return {p.x, p.y};
}

void CharacterBase::SetUnitPosition(Vec2 point, bool checkAreaLimit) {
  if (checkAreaLimit) {
    InGameController::Instance()->CheckAndRewriteBattleLimitPosition(point);
    // A MAIN_IDLE unit keeps its present height here, so only its x can change; its y changes only
    // when checkAreaLimit is false.
    if (FlagEquals(CharacterFlag::MAIN_IDLE)) point.y = m_vecCenterPosition.y;
  }
  m_vecCenterPosition = point;
  const float y = point.y + CenterToRootDistance.y;
  // The centre is the stored position and the transform sits at the root, offset by
  // CenterToRootDistance. Depth is taken from the root's y, not the centre's.
  transform().set_position({point.x + CenterToRootDistance.x, y, DepthOf(y)});
}

void CharacterBase::SetMovePOS(std::optional<Vec2> point) {
  MovePOS = point;
  if (!point) {
    MoveDIR = {};
    return;
  }
  // The direction is a unit vector fixed at this call: from centre (1, 1) to point (4, 5) the
  // difference is (3, 4), the length 5 and MoveDIR (0.6, 0.8).
  const Vec2 d{point->x - m_vecCenterPosition.x, point->y - m_vecCenterPosition.y};
  const float len = std::sqrt(SquaredLength(d));
  // A point closer than 0.00001 gives no direction.
  MoveDIR = len > 0.00001f ? Vec2{d.x / len, d.y / len} : Vec2{};
}

void CharacterBase::FlipCharacterDIR(Vec2 dir) {
  // A purely vertical direction keeps the present facing.
  if (IsWorldBoss || dir.x == 0.0f) return;
  // The art faces left at a positive scale.
  if ((dir.x > 0.0f && m_fAnimScaleX > 0.0f) || (dir.x < 0.0f && m_fAnimScaleX < 0.0f))
    m_fAnimScaleX = -m_fAnimScaleX;
}

void CharacterBase::SetKnockBack(Vec2 moveAmount, float duration) {
  // The limit applies to the squared length, so pushes shorter than 0.00001 are ignored.
  if (IsImmuneKnockback || duration < 0.0f || SquaredLength(moveAmount) < 1e-10f) return;
  m_fCurKnockBackTime = duration;
  // The share per step is fixed from the frame time at the hit. With a DeltaTime of 0.02 and a
  // duration of 0.2, each step is a tenth, so a push of 3 moves the unit 0.3 at a time.
  const float perStep = InGameController::DeltaTime() / duration;
  m_vecKnockBackMoveAmount = {moveAmount.x * perStep, moveAmount.y * perStep};
  if (FlagEquals(CharacterFlag::MAIN_IDLE)) m_vecKnockBackMoveAmount.y = 0.0f;
  m_bCheckKnockBack = true;
  SetStepWork(Battle::UnitStepWork::KNOCKBACK, true);
  SetFlag(CharacterFlag::KNOCKBACK, true);
}

void CharacterBase::CheckKnockBack() {
  if (!m_bCheckKnockBack) return;
  if (m_fCurKnockBackTime > 0.0f) {
    m_fCurKnockBackTime -= InGameController::DeltaTime();
    const Vec2 c = CenterPosition();
    // Each step passes the area limit, so a push cannot carry the unit past what the controller
    // allows.
    SetUnitPosition({c.x + m_vecKnockBackMoveAmount.x, c.y + m_vecKnockBackMoveAmount.y}, true);
  } else {
    m_bCheckKnockBack = false;
    SetStepWork(Battle::UnitStepWork::KNOCKBACK, false);
    SetFlag(CharacterFlag::KNOCKBACK, false);
  }
}

bool CharacterBase::CheckAttackEnable(const CharacterBase* target) {
  return target != nullptr &&
         CheckAttackEnableInBattle(target, InGameController::Instance()->IsIdle);
}

bool CharacterBase::CheckTargetEnable(const CharacterBase* target, bool askerIsPlayer) {
  return target != nullptr &&
         CheckTargetEnableInBattle(target, askerIsPlayer, InGameController::Instance()->IsIdle);
}

// A target that may no longer be aimed at is forgotten for good: the slot is reset, so it does not
// come back if the target becomes valid again.
CharacterBase* CharacterBase::Remembered(PoolRef<CharacterBase>& slot) {
  CharacterBase* target = slot.get();
  // CheckTargetEnable, without its call.
  if (target != nullptr &&
      !CheckTargetEnableInBattle(target, IsPlayer(), InGameController::Instance()->IsIdle)) {
    slot.reset();
    return nullptr;
  }
  return target;
}

// The map works as a set, not a counter: a reference added twice is gone after one removal. Nodes
// taken out by RemoveReference are reused with a new key, which spares an allocation.
void CharacterBase::AddReference(int64_t ref) {
  if (m_DicRefNum.contains(ref)) return;
  if (m_RefNodeSpare.empty()) {
    m_DicRefNum[ref] = true;
    return;
  }
  auto node = std::move(m_RefNodeSpare.back());
  m_RefNodeSpare.pop_back();
  node.key() = ref;
  node.mapped() = true;
  m_DicRefNum.insert(std::move(node));
}

void CharacterBase::RemoveReference(int64_t ref) {
  // Extracting an unknown key gives an empty node and stores nothing, yet the test below still
  // runs. A unit marked DEATH_REMOVE goes back to the pool once its last reference is gone.
  if (auto node = m_DicRefNum.extract(ref)) m_RefNodeSpare.push_back(std::move(node));
  if (FlagEquals(CharacterFlag::DEATH_REMOVE) && !IsExistReference() && InGamePools::Installed)
    InGamePools::Installed->ReturnItemDisableToUnused(&object(), Battle::Constants::UNIT_POOL_NAME);
}

bool CharacterBase::IsExistReference() const {
  // UNIT_MAIN counts as a standing reference, so such a unit is not returned to the pool by
  // RemoveReference even with an empty map.
  return !m_DicRefNum.empty() || FlagEquals(CharacterFlag::UNIT_MAIN);
}

void CharacterBase::SetColor(engine::Color color, bool tint, bool checkCurrent) {
  if (DisplayOff()) return;
  engine::Color& current = tint ? m_currentColorTint : m_currentColor;
  if (checkCurrent && SquaredDistance(current, color) < 1e-10f) return;
  current = color;
  // Only the base colour is written to the skeleton, after the owed pose is paid; a tint is just
  // stored. Both kinds raise m_nColorWrites.
  if (!tint && m_Skeleton) {
    PayOwedPose();
    m_Skeleton->color = color;
  }
  ++m_nColorWrites;
}

void CharacterBase::SetColorToOrigin() {
  // Both writes skip the comparison with the current colour, so they take effect even when the
  // stored value already matches.
  SetColor({1, 1, 1, 1}, false, false);
  SetColor({0, 0, 0, 1}, true, false);
}

void CharacterBase::SetColorTween(engine::Color color) {
  if (DisplayOff()) return;
  m_bTweenColorStart = true;
  SetStepWork(Battle::UnitStepWork::TWEEN_COLOR, true);
  m_bTweenColorInc = true;
  m_fTweenColorRatio = 0.0f;
  m_TweenColorCurrent = {0, 0, 0, 1};
  m_TweenColorTarget = color;
}

void CharacterBase::CheckTweenColor() {
  if (!m_bTweenColorStart || DisplayOff()) return;
  // The ratio swings between 0 and 1 and turns only after passing an end. With a ColorTweenSpeed
  // of 15 it moves 0.3 a call: 0, 0.3, 0.6, 0.9, 1.2, then back to 0.9. The step is fixed per call
  // and does not follow the frame time.
  if (m_fTweenColorRatio > 1.0f)
    m_bTweenColorInc = false;
  else if (m_fTweenColorRatio < 0.0f)
    m_bTweenColorInc = true;
  m_TweenColorCurrent = {m_TweenColorTarget.r * m_fTweenColorRatio,
                         m_TweenColorTarget.g * m_fTweenColorRatio,
                         m_TweenColorTarget.b * m_fTweenColorRatio, 1.0f};
  SetColor(m_TweenColorCurrent, true, true);
  const auto* settings = Battle::Constants::BattleConstants.get();
  const float speed = settings ? settings->ColorTweenSpeed : 0.0f;
  m_fTweenColorRatio += speed * (m_bTweenColorInc ? 0.02f : -0.02f);
}

void CharacterBase::SetColorTweenExit() {
  m_bTweenColorStart = false;
  SetStepWork(Battle::UnitStepWork::TWEEN_COLOR, false);
  SetColor({0, 0, 0, 1}, true, true);
}

bool CharacterBase::SetTouchSkillUI(bool on) {
  InGameController* controller = InGameController::Instance();
  // Automatic play refuses only switching on, so an open display can still be switched off. A
  // PositionNumber of -1 is accepted; lower ones are not.
  if ((on && controller->IsAuto) || FlagEquals(CharacterFlag::MAIN_IDLE) || PositionNumber < -1)
    return false;
  controller->SetTouchSkillUI(on, PositionNumber);
  return true;
}

void CharacterBase::SetBattleEndState() {
  RemoveBuffAll(true, false);
  // Added after the removal, which would otherwise be free to take the pose buff away with the
  // rest.
  AddBuff(Battle::BuffID::BATTLE_END_POSE, nullptr, 0);
  for (auto& s : m_lisState)
    if (s->IsSkill()) s->SetFlag(Battle::StateFlag::StateEnable, false);
  SetFlag(CharacterFlag::GAMEEND, true);
  m_fCurBossHitColorTime = 0.0f;
  SetStepWork(Battle::UnitStepWork::BOSS_HIT_COLOR, false);
  m_bHit = false;
  SetColorTweenExit();
  SetColorToOrigin();
  SetPositionZ();
}
