/*
 * Drives one skeleton through static state. LinkCharacter subscribes to the skeleton's completion
 * signal and resets the counts; from then on HandleAnimComplete counts each finished play and
 * starts the next through SetAnimation. SetAnimation tries the wanted type with ChangeAnimation
 * and, when that cannot play, walks the type range until one does. Clips start without looping, so
 * repeats come from the completion handler alone.
 */
#include "battle/data/AnimationTool.h"

#include <string>

#include "engine/core/world.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

namespace {

using ShowType = AnimationTool::AnimationShowType;

// A presentation random int in [a, b).
int32_t RandomRange(int32_t a, int32_t b) {
  engine::World* w = engine::World::current();
  // Without a current world the lower bound is the answer, so a RANDOM pick becomes m_eStartType.
  return w ? w->random().range(a, b) : a;
}

// The clip a type plays, NONE for a type without one.
ANIMATION_CLIP ClipOf(ShowType type) {
  auto slot = [](int i) { return AnimationTool::m_arrSkillEnable[static_cast<size_t>(i)]; };
  switch (type) {
    case ShowType::IDLE:
      return ANIMATION_CLIP::IDLE;
    case ShowType::MOVE:
      return ANIMATION_CLIP::MOVE;
    case ShowType::WIN:
      return ANIMATION_CLIP::WIN;
    case ShowType::SKILL_SLOT0:
      if (!slot(0)) return ANIMATION_CLIP::NONE;
      // The upper bound is excluded, so the draw is 0 or 1. It is made on each call, so two plays
      // of this slot can show different clips.
      return RandomRange(0, 2) == 0 ? ANIMATION_CLIP::ATK_02 : ANIMATION_CLIP::ATK_01;
    case ShowType::SKILL_SLOT1:
      return slot(1) ? ANIMATION_CLIP::ULT_01 : ANIMATION_CLIP::NONE;
    case ShowType::SKILL_SLOT2:
      return slot(2) ? ANIMATION_CLIP::SP_01 : ANIMATION_CLIP::NONE;
    case ShowType::SKILL_SLOT3:
      return slot(3) ? ANIMATION_CLIP::SP_02 : ANIMATION_CLIP::NONE;
    case ShowType::SKILL_SLOT4:
      return slot(4) ? ANIMATION_CLIP::SP_03 : ANIMATION_CLIP::NONE;
    default:
      return ANIMATION_CLIP::NONE;
  }
}

}  // namespace

void AnimationTool::LinkCharacter(engine::anim::UiSkeleton* skeleton, int32_t unitId) {
  CutLink();
  m_arrSkillEnable.fill(false);
  for (const auto& row : *TableManager::Skill::Base::FindManyActiveSkill(unitId)) {
    if (!row || row->ActiveType != "ACTIVE") continue;
    if (row->SkillSlot >= 0 && row->SkillSlot < kSkillSlotCount) {
      m_arrSkillEnable[static_cast<size_t>(row->SkillSlot)] = true;
    }
  }
  m_nCurAnimLoopCount = 0;
  // The idle already playing counts its default plays, whatever the previous hero last played.
  m_nAnimLoopCount = 3;
  m_eCurAnimation = ShowType::IDLE;
  m_Character = engine::Ref<engine::anim::UiSkeleton>(skeleton);
  if (engine::anim::AnimationState* state = skeleton ? skeleton->state() : nullptr) {
    s_subscribed = state;
    s_completion = state->on_complete.add(&AnimationTool::HandleAnimComplete);
    // m_eCurAnimation is already IDLE here, so outside a completion the same-type check returns at
    // once and the running idle is not restarted.
    SetAnimation(ShowType::IDLE, false, -1);
  }
}

void AnimationTool::CutLink() {
  // Only the state the handler was added to is touched: a skeleton initialized again since has
  // a new one, on which the connection names nothing of ours.
  if (m_Character && s_subscribed && m_Character->state() == s_subscribed) {
    s_subscribed->on_complete.remove(s_completion);
  }
  s_subscribed = nullptr;
  s_completion = {};
  m_Character = {};
}

bool AnimationTool::ChangeAnimation(AnimationShowType type, int32_t loopCount) {
  if (type == ShowType::RANDOM) {
    // The + 1 makes m_eEndType reachable: with the default range this draws from 0 to 7, never
    // RANDOM (8) itself.
    type = static_cast<ShowType>(
        RandomRange(engine::to_underlying(m_eStartType), engine::to_underlying(m_eEndType) + 1));
  }
  if (loopCount < 0) {
    loopCount = type == ShowType::IDLE ? 3 : type == ShowType::MOVE ? 2 : 1;
  }
  m_nAnimLoopCount = loopCount;
  engine::anim::UiSkeleton* character = m_Character.get();
  if (!character || !character->data) return false;
  const ANIMATION_CLIP clip = ClipOf(type);
  if (clip == ANIMATION_CLIP::NONE) return false;
  const std::string name = AnimState::StateToString(clip);
  const engine::anim::AnimationData* anim = character->data->find_animation(name);
  // Written as a negated comparison, this also turns away a NaN duration.
  if (!anim || !(anim->duration > 0)) return false;
  engine::anim::AnimationState* state = character->state();
  if (!state) return false;
  // The drawn type is stored, not RANDOM, so a repeat in HandleAnimComplete plays the same type
  // again.
  m_eCurAnimation = type;
  state->set_animation(0, name, false);
  return true;
}

bool AnimationTool::SetAnimation(AnimationShowType type, bool ignoreSame, int32_t loopCount) {
  if (!m_Character) return false;
  // The completion flag lifts the same-type check; without it the second and third idle plays
  // would be refused.
  if (!m_bAnimComplete && type == m_eCurAnimation && !ignoreSame) return false;
  if (ChangeAnimation(type, loopCount)) return true;
  for (int32_t t = engine::to_underlying(m_eStartType); t < engine::to_underlying(m_eEndType);
       ++t) {
    if (ChangeAnimation(static_cast<ShowType>(t), loopCount)) return true;
  }
  return false;
}

// Traced from IDLE with 3 plays: counts 1 and 2 replay it, count 3 resets to 0 and asks for
// RANDOM. If that gives WIN with 1 play, its first completion leads back to IDLE.
void AnimationTool::HandleAnimComplete(engine::anim::TrackEntry*) {
  m_bAnimComplete = true;
  ++m_nCurAnimLoopCount;
  if (m_nCurAnimLoopCount < m_nAnimLoopCount) {
    SetAnimation(m_eCurAnimation, false, -1);
  } else {
    const ShowType next = m_eCurAnimation == ShowType::IDLE ? ShowType::RANDOM : ShowType::IDLE;
    m_nCurAnimLoopCount = 0;
    SetAnimation(next, false, -1);
  }
  m_bAnimComplete = false;
}
