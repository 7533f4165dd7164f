#pragma once
// The skeletal hero of the hero windows, one at a time: it plays the idle animation three
// times, then one random other animation its default number of times, then idle again, choosing
// only the skill animations the hero's skill rows enable. Random picks use the engine's
// presentation random numbers, never the battle's.

#include <array>
#include <cstdint>

#include "battle/BattleEventEnums.h"
#include "engine/anim/skeleton.h"
#include "engine/base/enum.h"
#include "engine/core/signal.h"

namespace AnimationToolEnums {
// clang-format off
#define ZK_ENUM_AnimationTool_AnimationShowType(X)                                          \
  X(IDLE, 0) X(MOVE, 1) X(WIN, 2) X(SKILL_SLOT0, 3) X(SKILL_SLOT1, 4) X(SKILL_SLOT2, 5)     \
  X(SKILL_SLOT3, 6) X(SKILL_SLOT4, 7) X(RANDOM, 8)
// clang-format on
ENGINE_ENUM(AnimationShowType, int32_t, ZK_ENUM_AnimationTool_AnimationShowType)
}  // namespace AnimationToolEnums

class AnimationTool {
 public:
  using AnimationShowType = AnimationToolEnums::AnimationShowType;
  static constexpr int32_t kSkillSlotCount = 5;

  // The range of random picks, both ends included.
  static inline AnimationShowType m_eStartType = AnimationShowType::IDLE;
  static inline AnimationShowType m_eEndType = AnimationShowType::SKILL_SLOT4;
  static inline engine::Ref<engine::anim::UiSkeleton> m_Character;
  static inline std::array<bool, kSkillSlotCount> m_arrSkillEnable{};
  static inline AnimationShowType m_eCurAnimation = AnimationShowType::IDLE;
  static inline int32_t m_nAnimLoopCount = 3;     // plays wanted of the current animation
  static inline int32_t m_nCurAnimLoopCount = 0;  // plays done
  static inline bool m_bAnimComplete = false;     // true only inside HandleAnimComplete

  // Links the skeleton (unlinking the previous one): the slots of the unit's active skills below
  // 5 are enabled, the cycle starts at IDLE (with its three plays, none done) and completions
  // drive it.
  static void LinkCharacter(engine::anim::UiSkeleton* skeleton, int32_t unitId);
  // Stops driving the linked skeleton and forgets it.
  static void CutLink();
  // False without a linked skeleton, or for the type already playing (unless ignoreSame or a
  // completion is being handled). Else plays the type, or the first of m_eStartType up to, not
  // including, m_eEndType that plays.
  static bool SetAnimation(AnimationShowType type, bool ignoreSame, int32_t loopCount);
  // Plays the type's clip on track 0 without looping; false when the type has no clip (a
  // disabled slot) or the skeleton lacks it or its length is 0. loopCount < 0: the type's
  // default plays (3 for IDLE, 2 for MOVE, else 1). RANDOM picks a type first.
  static bool ChangeAnimation(AnimationShowType type, int32_t loopCount);
  static void HandleAnimComplete(engine::anim::TrackEntry* entry);

 private:
  static inline engine::anim::AnimationState* s_subscribed = nullptr;
  static inline engine::Connection s_completion;
};
