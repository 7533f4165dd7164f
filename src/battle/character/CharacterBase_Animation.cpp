// The unit's skeleton on battle time: the clip of track 0, the per-step advance scaled by the
// unit's speed, the sync-data events of the advanced window, the skeleton's completions and
// events handed to the current state, and the shader switch and fade.

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <type_traits>

#include "battle/BattleConstants.h"
#include "battle/BattleEventEnums.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterState.h"
#include "battle/skills/ProjectileBase.h"
#include "battle/skills/fx/ShaderChanger.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "tables/GameDataManager.h"
#include "tables/rows/UnitTables.h"

using Battle::CharacterFlag;
using Battle::StateAndSkillID;
using StatType = Battle::CharacterStat::StatType;

void CharacterBase::InitAnimation() {
  // The skeleton of the skin row when the unit wears a skin, else of the unit row, from the game
  // data's store; a unit whose skeleton the store lacks keeps the data it was given.
  const TableData::TableData_Unitbase* look =
      UseSkin && SkinUnitBase != nullptr ? SkinUnitBase : UnitBase;
  if (const GameDataManager* data = GameDataManager::ExistingInstance();
      data != nullptr && look != nullptr) {
    if (const SkeletonDataAsset asset = data->GetSkeletalAnimAsset(look->SkeletonDataName))
      SkeletonData = asset->data();
  }
  m_bPoseOwed = false;  // a pose of the state and skeleton replaced here
  if (SkeletonData) {
    Anim = std::make_unique<engine::anim::AnimationState>(SkeletonData);
    Anim->log_name = "Unit";
    Anim->on_complete.add<&CharacterBase::HandleTrackComplete>(this);
    Anim->on_event.add<&CharacterBase::HandleTrackEvent>(this);
    m_Skeleton = std::make_unique<engine::anim::Skeleton>(SkeletonData);
    for (size_t c = 0; c < m_ClipAnimations.size(); ++c)
      m_ClipAnimations[c] =
          SkeletonData->find_animation(AnimState::StateToString(static_cast<ANIMATION_CLIP>(c)));
    m_CompletedClips.clear();
    for (const engine::anim::AnimationData& a : SkeletonData->animations)
      m_CompletedClips.emplace_back(&a, CompletedClipOf(a.name));
  } else {
    Anim.reset();
    m_Skeleton.reset();
    m_ClipAnimations.fill(nullptr);
    m_CompletedClips.clear();
  }
  // The art scale: a unit of the sync tool at 1, the world boss larger than every other unit.
  if (FlagEquals(CharacterFlag::SYNCTOOL_ONLY)) {
    m_vecSkeletonScale = {1.0f, 1.0f, 1.0f};
  } else {
    m_vecSkeletonScale = IsWorldBoss ? Battle::Constants::WorldBossEvilPetScale
                                     : Battle::Constants::DefaultCharacterScale;
    if (engine::SceneObject* canvas = m_WorldUICanvas.get())
      canvas->transform().set_local_scale(Battle::Constants::DefaultCharacterWorldUICanvasScale);
  }
  // The centre transform sits on the "body_01" bone of the setup pose.
  m_vecCenterOffset = {};
  if (m_Skeleton) {
    m_Skeleton->set_to_setup_pose();
    m_Skeleton->update_world_transform();
    if (const engine::anim::Bone* body = m_Skeleton->find_bone("body_01"))
      m_vecCenterOffset = {body->world_x() * m_vecSkeletonScale.x * m_fAnimScaleX,
                           body->world_y() * m_vecSkeletonScale.y};
  }
  // Damage numbers start above the centre, higher for the two tall units.
  if (engine::SceneObject* anchor = m_DamageMarkerTrans.get()) {
    const std::string name =
        UnitBase != nullptr ? engine::to_upper_ascii(UnitBase->SkeletonDataName) : std::string();
    const float above = name == "SUITCAT" || name == "JACKRABBIT" ? 0.6f : 0.2f;
    const engine::Vec3 root = transform().position();
    const float size = transform().local_scale().x;
    anchor->transform().set_position(
        {root.x + m_vecCenterOffset.x * size, root.y + m_vecCenterOffset.y * size + above, root.z});
  }
  InitHitReactions();
  m_fAnimElapseTime = 0.0f;
  m_ClipAnimEvents.fill(nullptr);
  m_ClipSyncEventRuns.fill(SyncEventRun{});
  m_SyncEventTimesMore.clear();
  m_CurAnimSyncData.reset();
  m_lisCurEvent = nullptr;
  m_CurSyncEventRun = SyncEventRun{};
  RewindSyncEvents();
  // Events always follow the unit row, also for a skinned unit.
  if (UnitBase != nullptr && !UnitBase->Name.empty())
    m_CurAnimSyncData = ActorAnimSyncData::LoadSyncData(*UnitBase);
  // Each clip's times, a NaN left out (it compares false with every window: never fires).
  size_t total = 0;
  for (int32_t c = 1; c < ActorAnimSyncData::kClipCount; ++c) {
    const std::vector<AnimEvent>* list = GetAnimEventList(static_cast<ANIMATION_CLIP>(c));
    m_ClipAnimEvents[static_cast<size_t>(c)] = list;
    if (list == nullptr) continue;
    for (const AnimEvent& e : *list) total += std::isnan(e.info.timeHit) ? 0 : 1;
  }
  if (total > kInlineSyncEventTimes) m_SyncEventTimesMore.resize(total);
  float* times =
      m_SyncEventTimesMore.empty() ? m_SyncEventTimesInline.data() : m_SyncEventTimesMore.data();
  uint32_t at = 0;
  for (int32_t c = 1; c < ActorAnimSyncData::kClipCount; ++c) {
    const std::vector<AnimEvent>* list = m_ClipAnimEvents[static_cast<size_t>(c)];
    if (list == nullptr) continue;
    SyncEventRun& run = m_ClipSyncEventRuns[static_cast<size_t>(c)];
    run.begin = at;
    for (const AnimEvent& e : *list)
      if (!std::isnan(e.info.timeHit)) times[at++] = e.info.timeHit;
    run.count = at - run.begin;
    std::sort(times + run.begin, times + at);
  }
  m_recentAnimEventList = nullptr;
  m_recentAnimEventIndex = 0;
  CurAnimID = ANIMATION_CLIP::IDLE;
  SetAnimation(ANIMATION_CLIP::IDLE, true, true);
}

const std::vector<AnimEvent>* CharacterBase::GetAnimEventList(ANIMATION_CLIP clip) const {
  if (!m_CurAnimSyncData) return nullptr;
  auto it = m_CurAnimSyncData->eventInfoDic.find(clip);
  return it == m_CurAnimSyncData->eventInfoDic.end() ? nullptr : &it->second;
}

void CharacterBase::SetAnimation(ANIMATION_CLIP clip, bool loop, bool force) {
  if (!force && clip == CurAnimID) return;
  PayOwedPose();  // of the clip playing until now
  CurAnimID = clip;
  CurAnimLoop = loop;
  const auto c = static_cast<size_t>(clip);  // past the tables for a value of no clip
  if (Anim) {
    const engine::anim::AnimationData* a =
        c < m_ClipAnimations.size() ? m_ClipAnimations[c] : nullptr;
    if (a != nullptr) {
      Anim->set_animation(0, *a, loop);
    } else {
      Anim->set_animation(0, AnimState::StateToString(clip), loop);  // logs the missing clip
    }
  }
  m_CurSyncEventRun = c < m_ClipSyncEventRuns.size() ? m_ClipSyncEventRuns[c] : SyncEventRun{};
  // A list without a time that is a number fires nothing: the step looks at none.
  m_lisCurEvent = m_CurSyncEventRun.count > 0 ? m_ClipAnimEvents[c] : nullptr;
  RewindSyncEvents();
  m_fAnimElapseTime = 0.0f;
}

void CharacterBase::RewindSyncEvents() {
  m_CurSyncEventIndex = 0;
  m_fSyncEventBefore = -std::numeric_limits<float>::infinity();
  m_fSyncEventAt = m_CurSyncEventRun.count > 0 ? SyncEventTimes()[m_CurSyncEventRun.begin]
                                               : std::numeric_limits<float>::infinity();
}

float CharacterBase::ClipDuration(ANIMATION_CLIP clip) const {
  if (!SkeletonData) return 0.0f;
  const auto* a = SkeletonData->find_animation(AnimState::StateToString(clip));
  return a ? a->duration : 0.0f;
}

void CharacterBase::UpdateAnimation() {
  // The step's animation time: moving by the unit's speed against its row speed, dying by the
  // step, every other state by the HAST multiplier.
  if (m_bIncHitAnimRotationDgrees) CheckHitAnimation();  // the hit tilt, while it swings
  const float dt = InGameController::DeltaTime();
  float d = dt;
  const bool moving =
      CurStateEnum == StateAndSkillID::MOVE || CurStateEnum == StateAndSkillID::MOVE_STARTHAST;
  if (moving && !IsWorldBoss) {
    if (DefaultMoveSpeed > 0.0f || FlagEquals(CharacterFlag::START))
      d = DefaultMoveSpeed > 0.0f
              ? dt * std::max(0.0f, GetTotalStat(StatType::SPD) / DefaultMoveSpeed)
              : 0.0f;
  } else if (!moving && CurStateEnum != StateAndSkillID::DEATH) {
    d = dt * GetTotalStat(StatType::HAST);
  }
  // Most steps: an entry in its quiet middle (or in its first step after a clip start, which ends
  // the mix of no length over the clip before), no pose handler, nothing queued to raise and the
  // unit on the field. The entry's times move and the pose is left owed (PayOwedPose), with no
  // call and few registers to save; every other step takes the full road out of line, which pays
  // the pose owed by the step before. Owing is exact: the full road would take that pose with its
  // world transform and run nothing after it, and every later reader or writer of the skeleton,
  // and every change of the clip state, pays it first, from the state as this step left it.
  // The two one-bit flags that leave the short road, a sync-tool unit and one marked removed
  // (IsRemovedFromField's flag), are tested in one look at the flag word.
  using FlagBits = std::make_unsigned_t<std::underlying_type_t<CharacterFlag>>;
  constexpr FlagBits kOffRoad = static_cast<FlagBits>(CharacterFlag::SYNCTOOL_ONLY) |
                                static_cast<FlagBits>(CharacterFlag::DEATH_REMOVE);
  static_assert(std::has_single_bit(static_cast<FlagBits>(CharacterFlag::SYNCTOOL_ONLY)) &&
                std::has_single_bit(static_cast<FlagBits>(CharacterFlag::DEATH_REMOVE)));
  engine::anim::AnimationState* anim = Anim.get();
  // A unit without a clip state (a battle run without skeletons) steps only its sync-data
  // events' clock, as the full road does for it.
  if (anim == nullptr) {
    StepSyncEvents(d);
    return;
  }
  engine::anim::Skeleton* skeleton = m_Skeleton.get();
  if (skeleton == nullptr || (static_cast<FlagBits>(m_eFlag) & kOffRoad) != 0 ||
      m_PoseHandlers.any() || anim->has_pending() || !is_active_and_enabled() ||
      !anim->quiet_update(d)) {
    UpdateAnimationFully(d);
    return;
  }
  m_bPoseOwed = true;
  StepSyncEvents(d);
}

void CharacterBase::PayPose() const {
  m_bPoseOwed = false;
  if (Anim && m_Skeleton) Anim->apply_and_take(*m_Skeleton);
}

[[gnu::noinline]] void CharacterBase::UpdateAnimationFully(float d) {
  PayOwedPose();  // the last step's, before this one moves the clip
  // The state and the skeleton are read once: nothing before the callbacks replaces them (the
  // skeleton is read again after them).
  engine::anim::AnimationState* anim = Anim.get();
  if (anim != nullptr && !FlagEquals(CharacterFlag::SYNCTOOL_ONLY)) {
    anim->update(d);
    engine::anim::Skeleton* skeleton = m_Skeleton.get();
    const bool handlers = m_PoseHandlers.any();
    if (skeleton != nullptr && !handlers && !anim->has_pending() && !IsRemovedFromField()) {
      // Nothing runs between the pose and its world transform: both in one.
      anim->apply_and_take(*skeleton);
    } else {
      if (skeleton != nullptr) {
        anim->apply(*skeleton);
        if (handlers) RunPoseHandlers();
      }
      anim->raise_pending();  // completions and skeleton events may change the state and clip
      if (IsRemovedFromField()) return;  // a completed death clip removed the unit
      if (m_Skeleton) m_Skeleton->update_world_transform();
    }
  }
  StepSyncEvents(d);
}

// An event of the clip fires in the step whose window [previous, elapsed) holds its time, where
// previous is elapsed - d, rounded. That start is not always the last step's end: it can round
// one unit in the last place below it (an event just below the last end then fires again) or
// above it (an event at the last end never fires). So no cursor can take "every time before the
// last end has passed" for granted; it is exact from each window alone. With the clip's times
// sorted, b and a two neighbours among them (b the one just before a; b minus infinity at the
// run's start, a infinity past its end): a window with b < previous and elapsed <= a holds no
// time, as every time at or after previous is one from a on, none below elapsed. That is most
// steps, two comparisons; any other step seeks the neighbours of its own start, either way,
// and walks the list, in its order and with the window's own test, only when a time lies in the
// window. The same events thus fire at the same steps, in the same order, as a walk in every
// step would fire them.
inline void CharacterBase::StepSyncEvents(float d) {
  m_fAnimElapseTime += d;
  const float elapsed = m_fAnimElapseTime;
  if (m_lisCurEvent == nullptr) return;  // most clips of a unit: no event time
  if (elapsed <= m_fSyncEventAt && m_fSyncEventBefore < elapsed - d) return;
  SeekSyncEvents(elapsed - d, elapsed);
}

void CharacterBase::SeekSyncEvents(float previous, float elapsed) {
  const float* times = SyncEventTimes() + m_CurSyncEventRun.begin;
  const uint32_t n = m_CurSyncEventRun.count;
  uint32_t k = m_CurSyncEventIndex;
  // The first time at or after previous (a start that is not a number leaves the cursor where it
  // is: its window holds no time, and the walk's own test agrees).
  while (k > 0 && times[k - 1] >= previous) --k;
  while (k < n && times[k] < previous) ++k;
  m_CurSyncEventIndex = k;
  m_fSyncEventBefore = k > 0 ? times[k - 1] : -std::numeric_limits<float>::infinity();
  m_fSyncEventAt = k < n ? times[k] : std::numeric_limits<float>::infinity();
  // Set before the walk: an event may change the clip, which rewinds the cursor.
  if (k < n && times[k] < elapsed) WalkSyncEvents(previous, elapsed);
}

void CharacterBase::WalkSyncEvents(float previous, float elapsed) {
  const std::vector<AnimEvent>* list = m_lisCurEvent;
  // Only an event's run changes the clip or the list: the clip and the size are looked at again
  // after each event that ran, not after each one passed over.
  size_t n = list->size();
  for (size_t i = 0; i < n; ++i) {
    const float t = (*list)[i].info.timeHit;
    if (!(previous <= t && t < elapsed)) continue;
    m_recentAnimEventList = list;
    m_recentAnimEventIndex = i;
    InvokeAnimEvent((*list)[i]);
    // An event that changed the clip: the new clip's events start on its own clock next step.
    if (m_lisCurEvent != list) return;
    n = list->size();
  }
}

void CharacterBase::InvokeAnimEvent(const AnimEvent& e) {
  const bool permission = CurState != nullptr && CurState->InvokeAnimEvent(e);
  if (e.eEventType == ANIMEVENT_TYPE::PROJECTILE) {
    // The battle's own launch unless a stand-in is installed.
    if (FireProjectile) {
      FireProjectile(*this, e);
    } else {
      ProjectileBase::FireFromAnimEvent(*this, e);
    }
    return;
  }
  if (DisplayOff() || e.eEventType == ANIMEVENT_TYPE::SKILL_FX) return;
  if (e.eEventType == ANIMEVENT_TYPE::EFFECT && e.eSkillFXID != Battle::SkillFXID::NONE &&
      !permission)
    return;
  if (e.eEventType == ANIMEVENT_TYPE::SHADER) {
    ChangeShader(e.eShaderType);
    if (e.info.fUnitShaderDruation > 0.0f) {
      SetShaderFloatProperty(e.eShaderType, 1.0f);
      m_fCurShaderFloatPropertyDuration = e.info.fUnitShaderDruation;
      m_fStartShaderFloatProperty = 1.0f;
      m_fEndShaderFloatProperty = 0.0f;
      m_fShaderFloatPropertyDuration = 0.0f;
    }
  }
  if (PresentAnimEvent) PresentAnimEvent(*this, e, permission);
}

int32_t CharacterBase::CompletedClipOf(std::string_view animation) {
  const ANIMATION_CLIP clip = AnimState::StateToEnum(animation);
  return AnimState::StateToString(clip) == animation ? static_cast<int32_t>(clip) : -1;
}

void CharacterBase::HandleTrackComplete(engine::anim::TrackEntry* entry) {
  if (entry == nullptr || entry->track_index() != 0 || CurState == nullptr) return;
  // The clip of the skeleton's own animations was found when it was made; another by its name.
  const engine::anim::AnimationData* a = &entry->animation();
  int32_t clip = -2;
  for (const auto& [animation, completed] : m_CompletedClips) {
    if (animation == a) {
      clip = completed;
      break;
    }
  }
  if (clip == -2) clip = CompletedClipOf(a->name);
  if (clip < 0) return;
  CurState->OnAnimComplete(static_cast<ANIMATION_CLIP>(clip));
}

void CharacterBase::HandleTrackEvent(engine::anim::TrackEntry* entry,
                                     const engine::anim::EventData& ev) {
  if (entry == nullptr) return;
  if (m_bWaitSpecialSkillEffect && ev.name == "effect") {
    m_bWaitSpecialSkillEffect = false;
    const bool stillSpecial = !IsDeath() && (CurState == nullptr || CurState->IsSkillULT());
    if (stillSpecial && !IsNoPauseStateWhenSpecialSkill() && PauseForSpecialSkill) {
      const auto* settings = Battle::Constants::BattleConstants.get();
      float duration = settings ? settings->SkillPauseDuration : 0.0f;
      const bool arena = InGameController::CurrentGameMode() == Battle::GameModeType::ARENA ||
                         InGameController::CurrentGameMode() == Battle::GameModeType::ARENA_HIGH;
      if (arena && !IsPlayer() && settings) duration -= settings->SkillCasterPauseDuration;
      PauseForSpecialSkill(*this, duration, IsPlayer());
    }
  }
  if (CurState != nullptr) CurState->OnSkeletonEvent(ev.name, entry->track_time());
}

void CharacterBase::StartStateSettings(bool special, ANIMATION_CLIP clip, bool loop, bool) {
  if (special && IsPauseWhenSpecialSkillStart()) {
    SetFlag(CharacterFlag::SKILL_ULT, true);
    m_bWaitSpecialSkillEffect = true;
  }
  SetAnimation(clip, loop, true);
}

void CharacterBase::ExitStateSettings(bool special) {
  if (special && IsPlayer()) SetFlag(CharacterFlag::SKILL_ULT, false);
}

bool CharacterBase::IsPauseWhenSpecialSkillStart() const {
  const auto mode = InGameController::CurrentGameMode();
  if (mode == Battle::GameModeType::GUILD_WAR || mode == Battle::GameModeType::WORLDBOSS)
    return false;
  const bool arena =
      mode == Battle::GameModeType::ARENA || mode == Battle::GameModeType::ARENA_HIGH;
  return IsPlayer() || arena;
}

bool CharacterBase::IsNoPauseStateWhenSpecialSkill() const {
  const auto mode = InGameController::CurrentGameMode();
  return FlagEquals(CharacterFlag::MAIN_IDLE) || mode == Battle::GameModeType::GUILD_WAR ||
         mode == Battle::GameModeType::WORLDBOSS;
}

void CharacterBase::ChangeShader(Battle::UnitShaderType type) {
  if (DisplayOff()) return;
  auto it = m_dicShaderChanger.find(type);
  if (it == m_dicShaderChanger.end() || (m_CurShaderChanger != nullptr && m_CurShaderType == type))
    return;
  if (m_CurShaderChanger != nullptr) m_CurShaderChanger->ExitShader();
  m_CurShaderChanger = it->second;
  m_CurShaderChanger->SetShader();
  m_CurShaderType = type;
}

void CharacterBase::SetShaderFloatProperty(Battle::UnitShaderType type, float value) {
  if (type != m_CurShaderType || m_CurShaderChanger == nullptr) ChangeShader(type);
  m_fCurShaderFloatPropertyDuration = 0.0f;
  if (m_CurShaderChanger != nullptr) m_CurShaderChanger->SetFloatProperty(value);
}

void CharacterBase::SetShaderFloatProperty(Battle::UnitShaderType type, float start, float end,
                                           float duration) {
  SetShaderFloatProperty(type, start);
  m_fCurShaderFloatPropertyDuration = duration;
  m_fStartShaderFloatProperty = start;
  m_fEndShaderFloatProperty = end;
  // The fade's total time is its duration (not its end value).
  m_fShaderFloatPropertyDuration = duration;
}

void CharacterBase::CheckShaderFade() {
  if (m_fCurShaderFloatPropertyDuration <= 0.0f) return;
  m_fCurShaderFloatPropertyDuration -= InGameController::DeltaTime();
  if (m_CurShaderChanger == nullptr) return;
  float t;
  if (m_fShaderFloatPropertyDuration > 0.0f)
    t = std::clamp(m_fCurShaderFloatPropertyDuration / m_fShaderFloatPropertyDuration, 0.0f, 1.0f);
  else
    t = m_fCurShaderFloatPropertyDuration > 0.0f ? 1.0f : 0.0f;
  m_CurShaderChanger->SetFloatProperty(
      m_fStartShaderFloatProperty + (m_fEndShaderFloatProperty - m_fStartShaderFloatProperty) * t);
}
