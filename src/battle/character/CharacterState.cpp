/*
 * Implements the plain states a battle unit runs: idle, move, the opening dash, crowd control and
 * death. InitState binds a state to its unit, then StartStateChild, UpdateStateChild and
 * ExitStateChild drive it. Idle and move report themselves ended on each update so the unit tries
 * its follow-up list, while launch, fall and death act on the completion of their own clip. The
 * states share data through the unit: the dash sets a move position and clears START, and the move
 * state reads both. Handlers subscribed to the unit's events must be removed again on exit.
 */
#include "battle/character/CharacterState.h"

#include <cmath>

#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/character/CharacterBase.h"
#include "battle/character/CharacterSkill_Active.h"
#include "engine/core/world.h"
#include "tables/GameDataManager.h"
#include "tables/registry/Skill.h"
#include "tables/rows/SkillTables.h"

namespace {
// May be null, so callers test it and fall back to their own default.
const Battle::BattleConstantsGroup* Settings() { return Battle::Constants::BattleConstants.get(); }
}  // namespace

CharacterState::CharacterState(bool stateEnable, bool recursiveEnable) {
  SetFlag(Battle::StateFlag::StateEnable, stateEnable);
  SetFlag(Battle::StateFlag::RecursiveEnable, recursiveEnable);
}

bool CharacterState::CheckStateEnable(bool) {
  CheckStateEnableResult = CheckStateEnableResultType::NONE;
  return true;
}

// The unit, controller and id must be set before InitStateChild runs, because overrides read them:
// the opening dash takes the unit's position there and the Swordcat idle its tier. The follow-up
// list is emptied first, so a state bound again starts without old entries.
bool CharacterState::InitState(CharacterBase* unit, int32_t id) {
  m_Character = unit;
  m_InGameController = InGameController::Instance();
  StateID = id;
  NextStateIndexList.clear();
  return InitStateChild();
}

// ---- Idle ---------------------------------------------------------------------------------------

void CharacterState_Idle::StartStateChild() {
  // Zero means that no end-pose delay has been drawn yet; SetIdleAnimation draws one on the first
  // step that sees victory or defeat.
  m_nCurEndPoseDelayCount = 0;
  SetIdleAnimation();
}

bool CharacterState_Idle::UpdateStateChild() {
  SetIdleAnimation();
  return true;
}

// Chooses the clip afresh on each call, starting from a looping IDLE, so a horror or end clip
// drops out once its flag is gone. Victory and defeat take precedence over horror.
void CharacterState_Idle::SetIdleAnimation() {
  m_bLoop = true;
  m_AnimID = ANIMATION_CLIP::IDLE;
  const bool victory = m_Character->FlagEquals(Battle::CharacterFlag::VICTORY);
  const bool defeat = m_Character->FlagEquals(Battle::CharacterFlag::DEFEAT);
  if (victory || defeat) {
    // The count staggers the end poses. If 3 is drawn, that step still shows IDLE, the next two
    // lower the count to 2 and 1, and the one after plays WIN or LOSE. The count then rests at 1,
    // so later steps keep the end clip.
    if (m_nCurEndPoseDelayCount == 0) {
      // The end pose has no effect on the battle: the general generator, not the battle's.
      const int32_t delay = Settings() ? Settings()->BattlePoseRandomDelay : 0;
      m_nCurEndPoseDelayCount = delay > 1 ? engine::World::current()->random().range(1, delay) : 1;
    } else if (m_nCurEndPoseDelayCount == 1) {
      m_AnimID = victory ? ANIMATION_CLIP::WIN : ANIMATION_CLIP::LOSE;
    } else {
      --m_nCurEndPoseDelayCount;
    }
    if (defeat) {
      // In guild hunt a defeated unit takes the looping WIN clip at once, whatever the delay count
      // says.
      if (InGameController::CurrentGameMode() == Battle::GameModeType::GUILD_HUNT) {
        m_AnimID = ANIMATION_CLIP::WIN;
        m_bLoop = true;
      } else {
        m_bLoop = false;
      }
    }
  } else if (m_Character->FlagEqualsBuff(Battle::BuffFlag::HORROR)) {
    m_AnimID = ANIMATION_CLIP::HORROR;
  }
  SetAnimation();
}

void CharacterState_Idle::SetAnimation() { m_Character->SetAnimation(m_AnimID, m_bLoop, false); }

// Replaces only a plain IDLE, so end poses and horror still show during the buff. SetIdleAnimation
// resets m_AnimID each time, which brings the normal clip back when the buff ends.
void CharacterState_BDRAGON_Idle::SetAnimation() {
  if (m_AnimID == ANIMATION_CLIP::IDLE &&
      m_Character->FlagEqualsBuff(Battle::BuffEffectType::BDRAGON_DOT_MP))
    m_AnimID = ANIMATION_CLIP::IDLE_BDRAGON_SP_03;
  CharacterState_Idle::SetAnimation();
}

void CharacterState_Idle_WorldBoss::SetAnimation() {
  CharacterState_Idle::SetAnimation();
  // Arms the voice once in the life of this state object. The sound itself waits for the skeleton
  // event, since the win clip may start only after the end-pose delay.
  if (!m_bStartGameEndVoice && m_Character->FlagEquals(Battle::CharacterFlag::VICTORY)) {
    m_bStartGameEndVoice = true;
    m_bWaitVoice = true;
  }
}

// The world boss's end voices: played once on the skeleton's "voice1" event while waited for.
static void PlayOnVoiceEvent(bool& waiting, const std::string& event, const char* voice) {
  if (!waiting || event != "voice1") return;
  // Clears the caller's own flag through the reference, so a repeated event stays silent until the
  // flag is armed again.
  waiting = false;
  InGameController::PlaySoundVoice(AssetBundleType::Voice_UnitGeneral, voice, false);
}

void CharacterState_Idle_WorldBoss::OnSkeletonEvent(const std::string& name, float trackTime) {
  CharacterState_Idle::OnSkeletonEvent(name, trackTime);
  PlayOnVoiceEvent(m_bWaitVoice, name, "WORLDBOSS_1_WIN_1");
}

// Turns the passive's level into counter values. Level 1 uses PParam1 as the chance and no MP,
// level 2 switches to PParam2, and level 3 keeps PParam2 and adds the MP of PParam3. The buff of
// PParam4 applies from level 1. Without the table row, initialisation fails.
bool CharacterState_Swordcat_Idle::InitStateChild() {
  const auto* row = TableManager::Skill::Base::Find(25041);
  if (!row) return false;
  m_nPassiveSkillLV =
      GameDataManager::Instance()->GetCurSkillLV(m_Character->UnitID, m_Character->UnitTier,
                                                 static_cast<int32_t>(Battle::SkillSlotType::SP03));
  m_fCounterPercentage = 0.0f;
  m_nAddMP = 0;
  m_nBuffID = 0;
  if (m_nPassiveSkillLV == 1) m_fCounterPercentage = row->PParam1;
  if (m_nPassiveSkillLV >= 2) m_fCounterPercentage = row->PParam2;
  if (m_nPassiveSkillLV >= 3) m_nAddMP = static_cast<int32_t>(row->PParam3);
  if (m_nPassiveSkillLV >= 1) m_nBuffID = static_cast<int32_t>(row->PParam4);
  return true;
}

void CharacterState_Swordcat_Idle::StartStateChild() {
  CharacterState_Idle::StartStateChild();
  // The flag keeps a second start without an exit in between from adding the handlers twice, which
  // would roll the counter twice for one attack.
  if (m_nPassiveSkillLV >= 1 && !subscribed_) {
    m_Character->OnHitWithAttackerDamage_PreCalc.add(this,
                                                     &CharacterState_Swordcat_Idle::HandleCheckHit);
    m_Character->OnAvoidWithAttacker.add(this, &CharacterState_Swordcat_Idle::HandleCheckAvoid);
    subscribed_ = true;
  }
}

void CharacterState_Swordcat_Idle::ExitStateChild() {
  if (subscribed_) {
    m_Character->OnHitWithAttackerDamage_PreCalc.remove(
        this, &CharacterState_Swordcat_Idle::HandleCheckHit);
    m_Character->OnAvoidWithAttacker.remove(this, &CharacterState_Swordcat_Idle::HandleCheckAvoid);
    subscribed_ = false;
  }
}

void CharacterState_Swordcat_Idle::HandleCheckHit(CharacterBase* attacker, float) {
  CheckCounter(attacker, false);
}
void CharacterState_Swordcat_Idle::HandleCheckAvoid(CharacterBase* attacker) {
  CheckCounter(attacker, true);
}

void CharacterState_Swordcat_Idle::CheckCounter(CharacterBase* attacker, bool avoided) {
  if (!attacker) return;
  // With the SWORDCAT_DODGE buff only avoided attacks count, without it only hits.
  if (avoided != m_Character->FlagEqualsBuff(Battle::BuffEffectType::SWORDCAT_DODGE)) return;
  if (attacker->CurState == nullptr) return;
  // Drawn only after the checks above, so a rejected attack uses up no random number. With a
  // chance of 0.25 a roll of 0.2 counters and 0.25 does not; a chance of 0 cannot succeed.
  const float r = InGameController::GetRandom(0.0f, 1.0f);
  if (!(r < m_fCounterPercentage)) return;
  m_Character->Swordcat_bCounter = true;
  CharacterSkill_Active* atk = m_Character->FindActiveSkillWithSlot(0);
  if (atk) {
    // These two settings hold only for the state change below. Afterwards they are set to fixed
    // values, not to whatever they were before.
    atk->m_bFindTargetWithSightCollider = true;
    atk->m_bCheckCooltime = false;
  }
  // The MP and the buff are granted only if the attack state was really entered.
  if (m_Character->ChangeState(Battle::StateAndSkillID::SWORDCAT_ATK,
                               Battle::StateRecursiveType::ENABLE, false)) {
    m_Character->AddSP(static_cast<float>(m_nAddMP));
    m_Character->AddBuff(m_nBuffID, m_Character, StateID, std::vector<float>{});
  }
  if (atk) {
    atk->m_bFindTargetWithSightCollider = false;
    atk->m_bCheckCooltime = true;
  }
}

// ---- Move ---------------------------------------------------------------------------------------

void CharacterState_Move::StartStateChild() {
  CharacterBase& u = *m_Character;
  const bool started = u.FlagEquals(Battle::CharacterFlag::START);
  // Before START is set, as during the opening dash, the unit moves at the common start speed
  // instead of its own SPD.
  m_fMoveSpeed = started ? u.GetTotalStat(Battle::CharacterStat::StatType::SPD)
                         : (Settings() ? Settings()->StartMoveSpeed : 0.0f);
  m_AnimID = m_fMoveSpeed > 0.0f ? ANIMATION_CLIP::MOVE : ANIMATION_CLIP::IDLE;
  u.SetAnimation(m_AnimID, true, false);
  u.FlipCharacterDIR(u.MoveDIR);
  if (m_fMoveSpeed > 0.0f) {
    // One start makes one step, since the state's update ends it at once. At speed 3 and a delta
    // of 0.02 the unit moves 0.06 times MoveDIR.
    const float step = m_fMoveSpeed * InGameController::DeltaTime();
    const auto c = u.CenterPosition();
    u.SetUnitPosition({c.x + u.MoveDIR.x * step, c.y + u.MoveDIR.y * step}, started);
  }
  // IsChangeableMovePOS requires a zero MoveDIR, so leaving it set would make that check fail
  // after the step.
  u.MoveDIR = {};
}

// The boss holds its place with the idle clip, but still clears MoveDIR as the normal move does.
void CharacterState_Move_WorldBoss::StartStateChild() {
  m_AnimID = ANIMATION_CLIP::IDLE;
  m_Character->SetAnimation(m_AnimID, true, false);
  m_Character->MoveDIR = {};
}

bool CharacterState_StartHAST::InitStateChild() {
  const auto c = m_Character->CenterPosition();
  const engine::Vec3 d = InGameController::Instance()->GetDestPosStartHAST({c.x, c.y, 0.0f});
  m_vecMovePos = {d.x, d.y, 0.0f};
  // A destination left of x = 0 is approached rightwards; this side decides which comparison
  // CheckStateEnable uses for arrival.
  m_bRightDIR = m_vecMovePos.x < 0.0f;
  // No skills during the dash.
  m_Character->AddBuff(Battle::BuffID::NOSKILL_STARTHAST, nullptr, 0);
  SetFlag(Battle::StateFlag::UnderControl, true);
  // With START off, the move state uses the start speed until the dash ends and sets it again.
  m_Character->SetFlag(Battle::CharacterFlag::START, false);
  return true;
}

// The check itself does the dash's work and returns false on both paths, so the move state does
// the walking. Only x is compared: for a rightward dash to x = -3, the unit has arrived from
// -3.0001 on. In world boss mode the dash ends at the first check.
bool CharacterState_StartHAST::CheckStateEnable(bool) {
  CharacterBase& u = *m_Character;
  const float x = u.CenterPosition().x;
  const bool reached = m_bRightDIR ? x >= m_vecMovePos.x - 0.0001f : x <= m_vecMovePos.x + 0.0001f;
  if (reached || InGameController::CurrentMode_IsWorldBoss()) {
    u.RemoveBuff(Battle::BuffID::NOSKILL_STARTHAST, true, false, false);
    u.SetFlag(Battle::CharacterFlag::START, true);
    // Without a move position the move state refuses entry, so the unit stops here.
    u.MovePOS.reset();
    u.RemoveState(Battle::StateAndSkillID::MOVE_STARTHAST);  // destroys this state: return at once
    return false;
  }
  // Through the setter, which also points MoveDIR there: the move state that follows steps along
  // MoveDIR, so a bare MovePOS left the unit standing at its spawn point.
  u.SetMovePOS(CharacterBase::Vec2{m_vecMovePos.x, m_vecMovePos.y});
  return false;
}

// ---- Crowd control ------------------------------------------------------------------------------

bool CharacterState_CC::InitStateChild() {
  SetFlag(Battle::StateFlag::UnderControl, true);
  return true;
}

void CharacterState_CC::StartStateChild() {
  m_AnimID = clip_;
  m_Character->StartStateSettings(false, clip_, loop_, true);
}

void CharacterState_CC::ExitStateChild() {}

void CharacterState_CC::OnAnimComplete(ANIMATION_CLIP completed) {
  // Looping clips such as stun can complete many times, so they must not end the state here. The
  // clip comparison also ignores the completion of a different clip.
  if (endsOnComplete_ && completed == clip_) m_Character->ChangeToNextState();
}

void CharacterState_Fall::StartStateChild() {
  CharacterState_CC::StartStateChild();
  // Raised after the base start, so listeners find the fall clip already requested.
  m_Character->OnFall.raise(m_Character);
}

// ---- Death --------------------------------------------------------------------------------------

bool CharacterState_Death::InitStateChild() {
  SetFlag(Battle::StateFlag::UnderControl, true);
  return true;
}

void CharacterState_Death::StartStateChild() {
  // The clip is part of the replayed battle: drawn from the battle generator.
  const int32_t r = InGameController::GetRandomInt(0, 3);
  // The roll is an offset from DEATH_01, so the death clips must stay consecutive in the enum.
  m_AnimID = static_cast<ANIMATION_CLIP>(static_cast<int32_t>(ANIMATION_CLIP::DEATH_01) + r);
  m_Character->StartStateSettings(false, m_AnimID, false, false);
  // Kept for the dissolve, which measures track time as a share of this length.
  m_fAnimDuation = m_Character->ClipDuration(m_AnimID);
  m_bStartDissolve = false;
}

void CharacterState_Death::ExitStateChild() {
  if (subscribed_)
    m_Character->OnAlways_NoAffectGame.remove(this, &CharacterState_Death::SetDissolveValue);
  subscribed_ = false;
  m_bStartDissolve = false;
}

bool CharacterState_Death::CheckUseDissolve(const CharacterBase& unit) {
  const auto mode = InGameController::CurrentGameMode();
  if (mode == Battle::GameModeType::GUILD_WAR || mode == Battle::GameModeType::ARENA ||
      mode == Battle::GameModeType::ARENA_HIGH)
    return false;
  return !unit.IsPlayer();
}

void CharacterState_Death::OnSkeletonEvent(const std::string& name, float trackTime) {
  // Only the first event of a death counts, and with the display off no handler is added.
  if (name != "dissolve" || m_bStartDissolve || CharacterBase::DisplayOff()) return;
  m_fStartAnimDuraionRatio = m_fAnimDuation > 0.0f ? trackTime / m_fAnimDuation : 1.0f;
  // An event at the clip's end (s >= 1) would divide by zero: the value is 0 from then on.
  m_fMultCurAnimRatio =
      m_fStartAnimDuraionRatio < 1.0f ? 1.0f / (1.0f - m_fStartAnimDuraionRatio) : 0.0f;
  if (!subscribed_)
    m_Character->OnAlways_NoAffectGame.add(this, &CharacterState_Death::SetDissolveValue);
  subscribed_ = true;
  m_bStartDissolve = true;
}

// Maps the time between the event and the clip's end onto 1 down to 0. For a 2 second clip with
// the event at 0.5, the start ratio is 0.25 and the multiplier 1.333; at 1.25 seconds the value is
// 1 - 0.375 * 1.333 = 0.5.
float CharacterState_Death::DissolveValue(float trackTime) const {
  if (m_fStartAnimDuraionRatio >= 1.0f || m_fAnimDuation <= 0.0f) return 0.0f;
  return 1.0f - (trackTime / m_fAnimDuation - m_fStartAnimDuraionRatio) * m_fMultCurAnimRatio;
}

void CharacterState_Death::SetDissolveValue() {
  // Uses the time of skeleton track 0 when it is playing, otherwise the elapsed time kept by the
  // unit.
  const float t = m_Character->Anim && m_Character->Anim->current(0)
                      ? m_Character->Anim->current(0)->track_time()
                      : m_Character->m_fAnimElapseTime;
  const float v = DissolveValue(t);
  if (CheckUseDissolve(*m_Character)) {
    m_Character->SetShaderFloatProperty(Battle::UnitShaderType::DISSOLVE, v);
  } else {
    // Units that do not dissolve fade instead, with the same value as the alpha of a white tint.
    m_Character->SetColor({1, 1, 1, v}, false, true);
  }
}

void CharacterState_Death::DeathAnimComplete(ANIMATION_CLIP completed) {
  // The completion of any other clip must not remove the unit before its death clip has played.
  if (completed != m_AnimID) return;
  InGameController::Instance()->RemoveCharacter(m_Character, true);
}

// The world boss stays in the lists: its death clip's end releases it where it stands, marked
// removed, its particles gone.
void CharacterState_Death_WorldBoss::DeathAnimComplete(ANIMATION_CLIP completed) {
  if (completed != m_AnimID) return;
  InGameController::Instance()->RemoveCharacter_WorldBoss(m_Character);
}

void CharacterState_Death_WorldBoss::StartStateChild() {
  CharacterState_Death::StartStateChild();
  // Armed at every start, unlike the victory voice, which is armed once per state object.
  m_bWaitVoice = true;
}

void CharacterState_Death_WorldBoss::OnSkeletonEvent(const std::string& name, float trackTime) {
  CharacterState_Death::OnSkeletonEvent(name, trackTime);
  PlayOnVoiceEvent(m_bWaitVoice, name, "WORLDBOSS_1_DEFEAT_1");
}
