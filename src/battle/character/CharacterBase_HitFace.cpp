// The unit's hit reactions on its skeleton: the skin it wears, the hit face in the eye and mouth
// slots, the head turned away and the body tilted while hit. They run after each pose update
// and change only the drawing.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>

#include "battle/BattleConstants.h"
#include "battle/InGameController.h"
#include "battle/Utils_Unit.h"
#include "battle/character/CharacterBase.h"
#include "tables/rows/UnitTables.h"

namespace {
// The face slots and, for each, the slot and name of its hit attachment.
struct FaceSlot {
  const char* slot;
  const char* hitSlot;
  const char* hitName;
};
constexpr FaceSlot kEyeIn{"eye_in_01", "eye_in_hit", "eye_in_hit"};
constexpr FaceSlot kEyeOut{"eye_out_01", "eye_out_hit", "eye_out_hit"};
constexpr FaceSlot kMouth{"mouth_01", "mouth_hit", "mouth_hit"};

// The slot's attachment now, and its hit attachment made available in the slot itself (a copy
// in this skeleton's skin); both "" when the skeleton has no such slot or attachment.
void FindFace(engine::anim::Skeleton* skeleton, const FaceSlot& face, std::string& origin,
              std::string& hit) {
  origin.clear();
  hit.clear();
  if (skeleton == nullptr) return;
  engine::anim::Slot* slot = skeleton->find_slot(face.slot);
  if (slot == nullptr) return;
  origin = slot->attachment;
  const engine::anim::AttachmentData* found = nullptr;
  if (const engine::anim::SkinData* skin = skeleton->skin())
    found = skin->find(face.hitSlot, face.hitName);
  engine::anim::SkinData* own = skeleton->find_skin(skeleton->skin_name());
  if (found == nullptr) {
    own = skeleton->find_skin("default");
    if (own != nullptr) found = own->find(face.hitSlot, face.hitName);
  }
  if (found == nullptr || own == nullptr) return;
  engine::anim::AttachmentData copy = *found;
  copy.slot = face.slot;
  own->set_attachment(copy);
  hit = face.hitName;
}
}  // namespace

void CharacterBase::InitHitReactions() {
  // The skin: a hero monster wears its grade, every other unit its row's skin (the skin row's
  // when skinned).
  const TableData::TableData_Unitbase* look =
      UseSkin && SkinUnitBase != nullptr ? SkinUnitBase : UnitBase;
  if (Utils::IsHeroMonster(UnitID)) {
    SkinName = std::to_string(UnitGrade);
  } else {
    SkinName = look != nullptr ? look->SkeletonSkinName : std::string();
  }
  PayOwedPose();
  if (m_Skeleton && !SkinName.empty()) m_Skeleton->set_skin(SkinName);

  m_bEyeMouthChanged = false;
  FindFace(m_Skeleton.get(), kEyeIn, m_EyeInAttach_Origin, m_EyeInAttach);
  FindFace(m_Skeleton.get(), kEyeOut, m_EyeOutAttach_Origin, m_EyeOutAttach);
  FindFace(m_Skeleton.get(), kMouth, m_MouthAttach_Origin, m_MouthAttach);
  m_bSkipMouseChange = UnitID_Enum == Battle::UnitNameID::DUALCROSS ||
                       UnitID_Enum == Battle::UnitNameID::DUALCROSS_H;

  // The handlers follow the unit row, also for a skinned unit.
  m_PoseHandlers.change_face = UnitBase != nullptr && UnitBase->SkeletonHitFaceChange;
  m_PoseHandlers.head_turn = UnitBase != nullptr && UnitBase->SkeletonHitHeadTurn;
  m_fHitAnimRotaionDegrees = UnitBase != nullptr ? UnitBase->SkeletonHitBodyDegree : 0.0f;
  m_PoseHandlers.body_rotate = m_fHitAnimRotaionDegrees != 0.0f;
  m_fHitAnimRotationDegreesTarget = 0.0f;
  m_fCurHitAnimRotationDgrees = 0.0f;
  m_bIncHitAnimRotationDgrees = false;
}

void CharacterBase::RunPoseHandlers() {
  if (m_PoseHandlers.change_face) HandleChangeFaceAttachment();
  if (m_PoseHandlers.head_turn) HandleHitHeadTurn();
  if (m_PoseHandlers.body_rotate) HandleHitBodyRotate();
}

void CharacterBase::SetHitEyeMouthChange(bool on) {
  if (on == m_bEyeMouthChanged) return;
  m_bEyeMouthChanged = on;
  if (!m_Skeleton) return;
  PayOwedPose();
  auto put = [&](const FaceSlot& face, const std::string& name) {
    if (!name.empty()) m_Skeleton->set_attachment(face.slot, name);
  };
  put(kEyeIn, on ? m_EyeInAttach : m_EyeInAttach_Origin);
  put(kEyeOut, on ? m_EyeOutAttach : m_EyeOutAttach_Origin);
  if (!m_bSkipMouseChange) put(kMouth, on ? m_MouthAttach : m_MouthAttach_Origin);
}

void CharacterBase::HandleChangeFaceAttachment() {
  if (m_bHit || FlagEqualsBuff(Battle::BuffFlag::BLIND)) {
    SetHitEyeMouthChange(!FlagEqualsBuff(Battle::BuffFlag::STUN));
  } else {
    SetHitEyeMouthChange(false);
  }
}

void CharacterBase::HandleHitHeadTurn() {
  if (!m_bHit || !m_Skeleton) return;
  PayOwedPose();
  engine::anim::Bone* head = m_Skeleton->find_bone("head");
  if (head != nullptr && head->scale_x() > 0.0f) head->set_scale_x(-head->scale_x());
}

void CharacterBase::HandleHitBodyRotate() {
  if (!m_Skeleton) return;
  PayOwedPose();
  engine::anim::Bone* body = m_Skeleton->find_bone("body_02");
  if (body == nullptr) return;
  body->set_rotation(body->rotation() - m_fCurHitAnimRotationDgrees);
  m_Skeleton->update_world_transform();
}

void CharacterBase::CheckHitAnimation() {
  if (!m_bIncHitAnimRotationDgrees) return;
  const float k = std::clamp(
      InGameController::DeltaTime() * Battle::Constants::ANIM_HIT_ROTATION_SPEED, 0.0f, 1.0f);
  m_fCurHitAnimRotationDgrees +=
      (m_fHitAnimRotationDegreesTarget - m_fCurHitAnimRotationDgrees) * k;
  if (m_fCurHitAnimRotationDgrees >= m_fHitAnimRotationDegreesTarget - 1.0f) {
    m_fHitAnimRotationDegreesTarget = 0.0f;  // the body swings back
    // A swing back to a target of 0 keeps taking this branch: once the tilt and its target are
    // both +0 every further step leaves them so, and the swing is over (a unit whose row has no
    // tilt gets there on its first step).
    if (std::bit_cast<uint32_t>(m_fCurHitAnimRotationDgrees) == 0u)
      m_bIncHitAnimRotationDgrees = false;
  } else if (m_fCurHitAnimRotationDgrees <= 1.0f) {
    m_fCurHitAnimRotationDgrees = 0.0f;
    m_bIncHitAnimRotationDgrees = false;
  }
}
