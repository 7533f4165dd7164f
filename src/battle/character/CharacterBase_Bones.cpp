// The unit's bones and facing, its size, the first-target and collision-list records, the
// signature helpers, skill cool times by slot, and the skeleton-only advance.

#include <cmath>

#include "battle/InGameController.h"
#include "battle/Utils_Unit.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

using Battle::CharacterFlag;

namespace {
constexpr const char* kHeadBone = "head";
constexpr const char* kFireBone = "fire_point";
constexpr const char* kBodyBone = "body_01";
}  // namespace

// A bone's world position: its place on the posed skeleton, scaled by the art scale and the
// unit's size and mirrored by the facing, from the unit's transform position. A missing bone (or
// skeleton) gives the centre transform's place.
static CharacterBase::Vec2 BoneWorld(const CharacterBase& u, const char* name) {
  // Settles any owed pose before the bone is looked up, so world_x and world_y are not read from a
  // pose still waiting.
  u.PayOwedPose();
  const engine::anim::Bone* bone = u.m_Skeleton ? u.m_Skeleton->find_bone(name) : nullptr;
  const CharacterBase::Vec2 root = u.RootPosition();
  const float size = u.transform().local_scale().x;
  // This fallback ignores the facing: the offset is scaled by the size alone, as in SetUnitSize.
  if (bone == nullptr)
    return {root.x + u.m_vecCenterOffset.x * size, root.y + u.m_vecCenterOffset.y * size};
  // Only x takes m_fAnimScaleX, whose sign is the facing. With root x 10, bone x 2, skeleton scale
  // 0.5 and size 2, an anim scale of 1 gives 12 and one of -1 gives 8.
  return {root.x + bone->world_x() * u.m_vecSkeletonScale.x * u.m_fAnimScaleX * size,
          root.y + bone->world_y() * u.m_vecSkeletonScale.y * size};
}

CharacterBase::Vec2 CharacterBase::HeadPosition() const { return BoneWorld(*this, kHeadBone); }
CharacterBase::Vec2 CharacterBase::FirePosition() const { return BoneWorld(*this, kFireBone); }
CharacterBase::Vec2 CharacterBase::BodyPosition() const { return BoneWorld(*this, kBodyBone); }

// The difference already includes size and mirroring, so adding it to RootPosition gives
// BodyPosition again.
CharacterBase::Vec2 CharacterBase::BodyLocalPosition() const {
  const Vec2 body = BodyPosition();
  const Vec2 root = RootPosition();
  return {body.x - root.x, body.y - root.y};
}

CharacterBase::Vec2 CharacterBase::GetBonePosition(Battle::BonePositionType type) const {
  switch (type) {
    case Battle::BonePositionType::FIREPOINT:
      return FirePosition();
    case Battle::BonePositionType::HEAD:
      return HeadPosition();
    case Battle::BonePositionType::ROOT:
      return RootPosition();
    default:
      return CenterPosition();
  }
}

// The facing is read from m_fAnimScaleX each time; there is no second field to keep in step.
Battle::Direction CharacterBase::GetDirection() const {
  return Utils::GetDirection(engine::ui::Vec2{m_fAnimScaleX, 1.0f});
}

void CharacterBase::SetDirection(Battle::Direction direction) {
  // The art faces left at a positive scale x.
  if (direction == Battle::Direction::LEFT) {
    // Taking fabs first keeps the magnitude and makes repeated calls harmless: 0.8 turned RIGHT
    // twice stays -0.8, and LEFT brings back 0.8.
    m_fAnimScaleX = std::fabs(m_fAnimScaleX);
  } else if (direction == Battle::Direction::RIGHT) {
    m_fAnimScaleX = -std::fabs(m_fAnimScaleX);
  }
}

// Compares with the centre, not the root; a point at exactly the centre's x leaves the facing as
// it is.
void CharacterBase::FlipCharacterPOS(Vec2 point) {
  const float x = CenterPosition().x;
  if (point.x < x) {
    SetDirection(Battle::Direction::LEFT);
  } else if (point.x > x) {
    SetDirection(Battle::Direction::RIGHT);
  }
}

void CharacterBase::SetUnitSize(float size) {
  if (size == UnitSize) return;
  transform().set_local_scale({size, size, size});
  UnitSize = size;
  // The centre depends on the size and is stored, so it is worked out again here. Root (10, 0)
  // with offset (0, 1.5) at size 2 gives centre (10, 3) and CenterToRootDistance (0, -3).
  const Vec2 root = RootPosition();
  m_vecCenterPosition = {root.x + m_vecCenterOffset.x * size, root.y + m_vecCenterOffset.y * size};
  CenterToRootDistance = {root.x - m_vecCenterPosition.x, root.y - m_vecCenterPosition.y};
}

void CharacterBase::SetKnockBack(Battle::Direction direction, float distance, float duration) {
  // Every direction other than RIGHT pushes towards negative x.
  SetKnockBack(Vec2{direction == Battle::Direction::RIGHT ? distance : -distance, 0.0f}, duration);
}

void CharacterBase::UpdateAnimationOnly() {
  if (!Anim) return;
  PayOwedPose();
  Anim->update(InGameController::DeltaTime());
  // The pose is applied before the pending events are raised. The skeleton is tested again
  // afterwards, so a change made by a handler is seen.
  if (m_Skeleton) Anim->apply(*m_Skeleton);
  Anim->raise_pending();
  if (m_Skeleton) m_Skeleton->update_world_transform();
}

void CharacterBase::InvokeRecentAnimEvent() {
  const std::vector<AnimEvent>* list = m_recentAnimEventList;
  // The index is not advanced here, so a second call invokes the same entry unless something else
  // moves it.
  if (list == nullptr || m_recentAnimEventIndex >= list->size()) return;
  InvokeAnimEvent((*list)[m_recentAnimEventIndex]);
}

void CharacterBase::SetFirstTargetPostiion(const CharacterBase* target) {
  // Without a target the unit records its own centre.
  const CharacterBase& from = target != nullptr ? *target : *this;
  const Vec2 c = from.CenterPosition();
  m_vFirstTargetPosition = {c.x, c.y, from.transform().position().z};
}

void CharacterBase::SetCurCollisionList(const std::vector<CharacterBase*>& targets, Vec2 centre) {
  m_lisCurCollision = targets;
  m_vCurCollisionCenterPOS = centre;
  // The list and centre are stored first, so listeners read the new values. An empty list still
  // replaces the old one but raises nothing.
  if (!m_lisCurCollision.empty()) OnSetAttackCollisionList.raise();
}

const TableData::TableData_Skillextra* CharacterBase::GetSignatureData(
    int32_t signatureLV, Battle::SkillExtraID id) const {
  // The level serves only as a gate; the row is found by id alone.
  if (!CheckSignatureEnable(signatureLV)) return nullptr;
  return TableManager::Skill::Extra::Find(id);
}

void CharacterBase::SetSkillCooltime(int32_t slot, float seconds) {
  // A slot without an active skill is ignored.
  if (CharacterSkill_Active* skill = FindActiveSkillWithSlot(slot)) skill->SetCooltime(seconds);
}

void CharacterBase::AddSkillCooltime(int32_t slot, float seconds) {
  if (CharacterSkill_Active* skill = FindActiveSkillWithSlot(slot)) skill->AddCooltime(seconds);
}
