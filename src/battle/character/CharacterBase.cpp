#include "battle/character/CharacterBase.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/StatusEnvironment.h"
#include "battle/BattleConstants.h"
#include "battle/BattleSettings.h"
#include "battle/InGameController.h"
#include "battle/InGamePools.h"
#include "battle/InGameServices.h"
#include "battle/Utils_Unit.h"
#include "battle/character/CharacterSkill_Active.h"
#include "battle/character/CharacterState.h"
#include "battle/skills/artifacts/ArtifactBase.h"
#include "battle/skills/fx/ShaderChanger.h"
#include "battle/skills/passives/Passive_Base.h"
#include "engine/base/strings.h"
#include "engine/core/scene_object.h"
#include "tables/registry/Ability.h"
#include "tables/registry/Equip.h"
#include "tables/registry/Skill.h"
#include "tables/registry/Unit.h"
#include "tables/rows/AbilityTables.h"
#include "tables/rows/EquipmentTables.h"
#include "tables/rows/SkillTables.h"
#include "tables/rows/UnitTables.h"

using Battle::CharacterFlag;
using Battle::StateAndSkillID;
using Battle::StateRecursiveType;
using StatType = Battle::CharacterStat::StatType;

void ObjectBase::BaseInit(CharacterBase* owner) {
  Character = owner;
  BaseInit();
}

void ObjectBase::BaseInit() {
  BaseStartInit();
  SetUniqueNumber();
  m_InGameController = InGameController::Instance();
}

void ObjectBase::SetUniqueNumber() { UniqueNumber = InGameController::GetUniqueNumber(); }

engine::ui::Vec2 ObjectBase::CenterPosition() const {
  const engine::Vec3 p = transform().position();
  return {p.x, p.y};
}

engine::ui::Vec2 ObjectBase::FirstTargetPosition() const {
  return Character != nullptr ? Character->GetFirstTargertPosition() : CenterPosition();
}

Battle::Direction ObjectBase::GetDirection() const { return Utils::GetDirection(&transform()); }

CharacterBase* ObjectBase::GetPrevTarget() const {
  return Character != nullptr ? Character->GetPrevTarget() : nullptr;
}

float ObjectBase::GetTotalStat(Battle::CharacterStat::StatType type) const {
  return Character != nullptr ? Character->GetTotalStat(type) : 0.0f;
}

bool ObjectBase::IsPlayer() const { return Character != nullptr && Character->IsPlayer(); }

CharacterBase::CharacterBase() = default;
// The parts of the unit that refer back to it go first, in the order their members would go,
// while the whole unit stands: a passive takes its handler off OnAlways as it goes, a state or an
// artifact may reach the unit's other fields. The members themselves then go in any order, so
// that where a field is declared (the step's fields sit together) does not decide what is still
// there when these go.
CharacterBase::~CharacterBase() {
  m_lisBuffContainer.clear();
  m_lisRemovedState.clear();
  m_lisArtifact.clear();
  m_lisState.clear();
  m_lisPassive.clear();
}

// ---- Life cycle
// -----------------------------------------------------------------------------------

void CharacterBase::StartInit() {
  if (m_bStartInitialized) return;
  m_bStartInitialized = true;
  BaseInit(this);
  if (!m_StatusWorldUI) {
    const auto bars = object().components_in_children<UnitStatusBarBase>(true);
    if (!bars.empty()) m_StatusWorldUI = bars.front();
  }
  for (ShaderChanger* changer : object().components_in_children<ShaderChanger>(true))
    m_dicShaderChanger.emplace(changer->ShaderType, changer);  // each type at most once
}

bool CharacterBase::Init(int32_t unitID, int32_t skinID, int32_t level, int32_t grade, int32_t tier,
                         int32_t signatureLV, bool player, bool idle, bool syncTool, bool demo,
                         const std::vector<std::string>& parameters) {
  // A new use of the pooled unit: what others remembered of an earlier spawn reads missing.
  BeginPoolUse();
  // 1-2. Identity.
  m_lisRemovedState.clear();
  StartInit();
  PositionNumber = -1;
  TargetType3_nNextTargetCount = 0;
  UnitID = unitID;
  UnitLV = level;
  UnitGrade = grade;
  SkinID = skinID == 0 ? unitID : skinID;
  SkinID_StringNumber = std::to_string(SkinID);
  // 3. A tier below 1 is the tier of the unit's level; tier 1 without a level row (the
  // registry answers a missing level with an empty row, whose tier 0 reads as missing too).
  UnitTier = tier;
  if (UnitTier < 1) {
    const auto* lv = TableManager::Unit::Level::Find(UnitLV);
    UnitTier = lv != nullptr && lv->Tier >= 1 ? lv->Tier : 1;
  }
  // 4-6.
  UnitBase = TableManager::Unit::Base::Find(UnitID);
  IsGuildBattleSupportUnit =
      std::find(parameters.begin(), parameters.end(), "guildbattle_supporter") != parameters.end();
  UseSkin = skinID > 0 && skinID != unitID;
  SkinUnitBase = UseSkin ? TableManager::Unit::Base::Find(skinID) : nullptr;
  // A missing skin row plays the unit's own look.
  if (UseSkin && SkinUnitBase == nullptr) UseSkin = false;
  // 7.
  if (UnitBase == nullptr || UnitBase->Index == 0) return false;
  FactionID = UnitBase->FactionID;
  m_PrevTarget = m_CurTarget = m_MoveTarget = nullptr;
  m_lisCurCollision.clear();
  MovePOS.reset();
  MoveDIR = {};
  UnitID_Enum = Utils::ParseEnum_Upper(UnitBase->SkeletonDataName, Battle::UnitNameID::REDEYE);
  UnitID_StringNumber = std::to_string(UnitID);
  UnitClass = TableManager::Unit::Base::FindUnitClassType(UnitID);
  UnitAttackType = TableManager::Unit::Base::FindAttackType(UnitID);
  // 8. Flags.
  ClearFlag();
  SetFlag(CharacterFlag::PLAYER, player);
  SetFlag(CharacterFlag::MAIN_IDLE, idle);
  SetFlag(CharacterFlag::SUMMONER_DEMO, demo);
  SetFlag(CharacterFlag::SYNCTOOL_ONLY, syncTool);
  InGameController* controller = InGameController::Instance();
  SetFlag(CharacterFlag::REPLAY, controller->IsReplay);
  IsWorldBoss = IsGuildBoss = false;
  if (!BossHitPositions.empty()) {
    controller->SetWorldBoss(this);
    IsWorldBoss = true;
  }
  IsSummonerEnableULT = false;
  SetSignature(signatureLV);
  // 9-10.
  ResetEvents();
  ResetHeroFields();
  InitAnimation();
  InitStat();
  InitMethod();
  InitPassive();
  InitState();
  InitBuff();
  InitUI();
  // 11.
  SetHP(1.0f, nullptr, Battle::DamageMarkType::NONE);
  CurMP = 0.0f;
  SetSPSlider();
  return true;
}

void CharacterBase::SetSignature(int32_t level) {
  SignatureLV = std::clamp(level, -1, 40);
  SignatureEnable = level >= 0;
}

void CharacterBase::ResetEvents() {
  for (auto* s :
       {&OnStart, &OnAlways, &OnAlways_NoAffectGame, &OnCheckCooltimePerSecond, &OnSkillPause,
        &OnDeath, &OnChangeHP, &OnSkillStart, &OnCritical, &OnStateExit, &OnStartCCBuff, &OnMaxHP,
        &OnLessMaxHP, &OnAttack, &OnSetAttackCollisionList, &OnMiss})
    s->clear();
  for (auto* s : {&OnAddBuff, &OnRemoveBuff, &OnSlotSkillStart, &OnStartSkillFX_FXID}) s->clear();
  for (auto* s : {&OnChangeHPWithCaster, &OnAvoidWithAttacker, &OnAttack_PreCalc, &OnKills,
                  &OnActivateGamblerCardEffect, &OnFall})
    s->clear();
  for (auto* s : {&OnSHP_Pre, &OnSHP_Post, &OnChangeHPWithAmount}) s->clear();
  for (auto* s : {&OnAttack_SkillSlot_Critical_PostCalc, &OnRemoveBuffWithIDAndForceRemove,
                  &OnRemoveBuffWithBuffEffectTypeAndForceRemove})
    s->clear();
  OnAttack_Target_FXID_Critical.clear();
  OnAttack_Target_FXID_Damage.clear();
  OnHitWithAttackType_PostCalc.clear();
  OnHitWithAttackType_PreCalc.clear();
  OnHitWithCritical.clear();
  OnHitWithAttackerDamage_PreCalc.clear();
  OnHitWithAttackerDamage_PostCalc.clear();
  ClearCooltimeCountdown();
}

// The per-hero multipliers are reset at every spawn, so a pooled object never keeps the
// multiplier of the unit it served before.
void CharacterBase::ResetHeroFields() {
  Rabbit_bComboStart = false;
  Rabbit_nComboCount = 0;
  Swordcat_bCounter = false;
  Queen_bDebuffSuccess = Queen_bComboStart = false;
  Queen_nComboCount = 0;
  Akimbo_bMagazineOn = false;
  Akimbo_ULT_TargetList.clear();
  Sugar_fMultHPMP = 1.0f;
  Deathscythe_bUseSP01 = false;
  Sabre_ULT_Target = Sabre_SP03_Target = nullptr;
  Sabre_ULT_ProjectileCount = 0;
  Sabre_ULT_KillEnemy = false;
  Breeze_ULT_Particle = Cleric_SP01_Particle = nullptr;
  Lamplight_ULT_MultDmage = 0.0f;
  Lamplight_SP01_FX2_START = true;
  Baba_SIG_OnCC_WithCaster.clear();
  Blood_fMultDamage = 1.0f;
  Target_Passive = nullptr;
  TMP_ReflectionDamage = TMP_MultHitDamage = TMP_AddCriticalBeforeCalcDamage = 0.0f;
  TMP_SHP = TMP_AddDamage_Physical = TMP_AddDamage_Magical = 0.0f;
}

void CharacterBase::InitMethod() {
  m_DicRefNum.clear();
  m_Owner = this;
  m_bHit = false;
  m_fCurHitEffectTime = m_fCurHPSPDeltaTime = m_fCurDOTDeltaTime = 0.0f;
  m_fCurBossHitColorTime = 0.0f;
  m_bEyeMouthChanged = false;
  m_fCurKnockBackTime = 0.0f;
  m_bCheckKnockBack = false;
  SetStepWork(Battle::UnitStepWork::HIT_FACE | Battle::UnitStepWork::BOSS_HIT_COLOR |
                  Battle::UnitStepWork::KNOCKBACK,
              false);
  m_vecKnockBackMoveAmount = {};
  InitStatusBar();
  for (auto type : {Battle::UnitShaderType::ORIGINAL, Battle::UnitShaderType::DISSOLVE})
    if (auto it = m_dicShaderChanger.find(type); it != m_dicShaderChanger.end())
      it->second->Initialize();
  m_CurShaderChanger = nullptr;
  m_fCurShaderFloatPropertyDuration = 0.0f;
  ChangeShader(Battle::UnitShaderType::ORIGINAL);
  m_bTweenColorStart = false;
  SetStepWork(Battle::UnitStepWork::TWEEN_COLOR, false);
  SetColorToOrigin();
  const auto p = transform().position();
  // The centre transform's position (the "body_01" bone at the unit's scale).
  const float scale = transform().local_scale().x;
  m_vecCenterPosition = {p.x + m_vecCenterOffset.x * scale, p.y + m_vecCenterOffset.y * scale};
  KilledAttacker = nullptr;
  CenterToRootDistance = {p.x - m_vecCenterPosition.x, p.y - m_vecCenterPosition.y};
}

void CharacterBase::InitState() {
  RemoveStateAll();
  AddNewState(StateAndSkillID::IDLE, true, {});
  AddNewState(StateAndSkillID::MOVE, true, {});
  AddNewState(StateAndSkillID::DEATH, true, {});
  AddActiveSkills();
  AddStateToNextStateList(StateAndSkillID::MOVE, INT_MAX,
                          {StateAndSkillID::IDLE, StateAndSkillID::MOVE});
  AddStateToNextStateList(StateAndSkillID::IDLE, INT_MAX, {StateAndSkillID::MOVE});
  ChangeState(StateAndSkillID::IDLE, StateRecursiveType::ENABLE, false);
}

void CharacterBase::InitBuff() {
  RemoveBuffAll(true, false);
  m_lisBuff.clear();
  m_lisBuffContainer.clear();
  m_lisBuffIcon.clear();
  m_dicBuffStack.clear();
  m_dicBuffChange.clear();
  m_dicBuffIcon.clear();
  m_dicCommonCooltime.clear();
  m_bCheckNextBuffWithUdpate = false;
  SetStepWork(Battle::UnitStepWork::BUFF_CONTAINERS | Battle::UnitStepWork::COMMON_COOLTIME |
                  Battle::UnitStepWork::NEXT_BUFF,
              false);
  NoLessHP = 0.0f;
  MultHitDamage = 0.0f;
  IsImmuneKnockback = false;
  MultMPPAY = MultRestoreHP = MultRestoreMP = MultHP_InitData = MultDamage_InitData = 0.0f;
  MultMPR = MultCooltime = MultDamageCC = MultDamageBoss = MultFactionHitPenalty = 0.0f;
  MultBuffTime = MultDamageCritical_Buff = 0.0f;
}

void CharacterBase::RemoveInit() {
  ExitCurState();
  CurState = nullptr;
  ChangeState(StateAndSkillID::IDLE, StateRecursiveType::ENABLE, false);
  RemoveStateAll();
  OnMaxHP.remove(this, &CharacterBase::HandleCheckActiveSliderWhenMaxHP);
  OnLessMaxHP.remove(this, &CharacterBase::HandleCheckDisactiveSliderWhenLessMaxHP);
  RemoveInitPassive();
  RemoveBuffAll(true, true);
  InitBuff();
  ReleaseArtifacts();
  HitEffect(false);
  // The unit leaves the field for its pool: what others remember of it reads missing.
  BeginPoolUse();
}

// The unit's step pieces below are defined before UpdateObject and inline in it, so that the
// step runs them without calls: every unit takes each of them in every step.

// The accumulator's step with the step time already read: the unit's step reads it once for all
// of its timers (nothing in a unit's step changes the controller's time multiplier: only the
// controller's start, ready, end and game-over work sets it).
[[gnu::always_inline]] inline void CharacterBase::StepHPMP(float dtReal) {
  m_fCurHPSPDeltaTime += dtReal;
  if (m_fCurHPSPDeltaTime > Battle::Constants::HPSP_RECOVERY_TICK_TIME) RecoverHPMPTicks();
}

void CharacterBase::UpdateHPMP() { StepHPMP(InGameController::DeltaTimeReal()); }

// The step's rare parts are tested in groups on the step's work word: a group whose bits are all
// low is skipped with one test. That skips only what its parts' own tests would skip, in the same
// place of the step: every bit is its part's condition (SetStepWork is called by every write of
// what a condition reads, in the same statement: CharacterTest.EveryWriteKeepsTheStepWorkWord
// walks those writes, PinnedBattleTest.EveryUnitsStepWorkIsItsStateAtEveryStep every unit of the
// sample battles at every step), so a group with no bit raised has no part whose condition holds.
// Behind its group's test each part still tests its own condition, so the parts that run, run
// in the same order on the same state as without the word. The word is read again after any call
// (a part's work may raise a later part's bit: a hit face's end re-arms its timer).
// The shader fade keeps a test of its own: its duration is written by the clip's events.
[[gnu::always_inline]] inline void CharacterBase::UpdateMethod(float dt, float dtReal) {
  using Battle::UnitStepWork;
  if (HasStepWork(UnitStepWork::HIT_FACE | UnitStepWork::BOSS_HIT_COLOR)) {
    if (m_fCurHitEffectTime > 0.0f) {
      m_fCurHitEffectTime -= dt;
      if (m_fCurHitEffectTime <= 0.0f) {
        SetStepWork(UnitStepWork::HIT_FACE, false);
        if (m_bHit) HitEffect(false);  // which arms the timer once more
      }
    }
    if (m_fCurBossHitColorTime > 0.0f) {
      m_fCurBossHitColorTime -= dt;
      if (m_fCurBossHitColorTime <= 0.0f) {
        m_fCurBossHitColorTime = 0.0f;
        SetStepWork(UnitStepWork::BOSS_HIT_COLOR, false);
        if (IsGuildBoss) SetColor({1, 1, 1, 1}, false, true);
      }
    }
  }
  // The fade, the knock-back and the colour tween are mostly off: their checks are asked here,
  // without the calls.
  if (m_fCurShaderFloatPropertyDuration > 0.0f) CheckShaderFade();
  if (HasStepWork(UnitStepWork::KNOCKBACK | UnitStepWork::TWEEN_COLOR)) {
    if (m_bCheckKnockBack) CheckKnockBack();
    if (m_bTweenColorStart) CheckTweenColor();
  }
  SetPositionZ();
  StepHPMP(dtReal);
}

// The cool-downs past the unit's cells, out of line: a unit rarely has that many.
[[gnu::noinline]] static void StepOverflowCooltimes(
    const std::vector<std::pair<const CharacterSkill_Active*, float*>>& list, float step) {
  for (const auto& entry : list)
    if (*entry.second > 0.0f) *entry.second -= step;
}

[[gnu::always_inline]] inline void CharacterBase::StepCooltimes(float dtReal) {
  if ((m_nCooltimeCells == 0 && !m_bCooltimeOverflow) || !FlagEquals(CharacterFlag::START)) return;
  // The countdown changes nothing the step reads, so the step is the same for every skill, and
  // each cool-down's count is its own: where it is kept does not change a value. A free cell
  // holds zero and is left as it is.
  const float step = dtReal * GetTotalStat(StatType::HAST);
  for (size_t i = 0; i < m_nCooltimeCells; ++i)
    if (m_CooltimeCell[i] > 0.0f) m_CooltimeCell[i] -= step;
  if (m_bCooltimeOverflow) StepOverflowCooltimes(m_lisCooltimeOverflow, step);
}

void CharacterBase::CountDownCooltimes() { StepCooltimes(InGameController::DeltaTimeReal()); }

// The rare parts of the step are out of line, so that its common path saves no registers for
// their loops.
[[gnu::noinline]] static void RaiseEverySecond(CharacterBase& u) {
  do {
    u.m_fCurDOTDeltaTime -= 1.0f;
    u.OnCheckCooltimePerSecond.raise();
  } while (u.m_fCurDOTDeltaTime > 1.0f);
}

[[gnu::noinline]] static void UpdateArtifacts(
    std::vector<std::unique_ptr<ArtifactBase>>& artifacts) {
  for (auto& artifact : artifacts) artifact->Update();
}

// The step's two signals mostly have no handlers: their walk is out of line behind the test.
[[gnu::noinline]] static void RaiseStepSignal(const engine::Signal<>& signal) { signal.raise(); }

[[gnu::noinline]] void CharacterBase::SetPositionZUnderParent(engine::Transform& t) {
  const auto p = t.position();
  t.set_position({p.x, p.y, p.y});
}

// Each full second of the step time raises the per-second checks once.
[[gnu::always_inline]] inline void CharacterBase::UpdateCooltimePerSecond(float dt) {
  m_fCurDOTDeltaTime += dt;
  if (m_fCurDOTDeltaTime > 1.0f) RaiseEverySecond(*this);
}

void CharacterBase::UpdateObject() {
  const bool animationOnly = FlagEquals(CharacterFlag::GAMEEND) ||
                             FlagEquals(CharacterFlag::VICTORY) ||
                             FlagEquals(CharacterFlag::DEFEAT);
  UpdateState();
  if (animationOnly) {
    UpdateAnimation();
    if (IsRemovedFromField()) return;
    HitEffect(false);
    SetHitEyeMouthChange(false);
  } else {
    const float dt = InGameController::DeltaTime();
    const float dtReal = InGameController::DeltaTimeReal();
    UpdateMethod(dt, dtReal);
    // The dialogue's timer (the last of UpdateMethod's parts) and the buffs' three parts; the
    // cool-downs, which most units with skills count in every step, on their own.
    if (HasStepWork(Battle::UnitStepWork::DIALOGUE | Battle::UnitStepWork::COMMON_COOLTIME |
                    Battle::UnitStepWork::NEXT_BUFF | Battle::UnitStepWork::BUFF_CONTAINERS)) {
      if (m_bCheckDialogueDuration) CheckDialogueDuration();
      UpdateBuff();
    }
    if (HasStepWork(Battle::UnitStepWork::COOLTIMES)) StepCooltimes(dtReal);
    if (OnAlways.listed()) RaiseStepSignal(OnAlways);
    UpdateAnimation();
    if (IsRemovedFromField()) return;  // its death clip ended: the unit is back in the pool
    if (HasStepWork(Battle::UnitStepWork::ARTIFACTS) && !m_lisArtifact.empty())
      UpdateArtifacts(m_lisArtifact);
    UpdateCooltimePerSecond(dt);
    // Read after the per-second checks: one of them may make a kill, which arms the count.
    if (HasStepWork(Battle::UnitStepWork::KILL_COUNT) && m_fCurKillCountCooltime_GuildBattle > 0.0f)
      UpdateUI();  // a guild war's kill count
  }
  if (OnAlways_NoAffectGame.listed()) RaiseStepSignal(OnAlways_NoAffectGame);
}

Battle::UnitStepWork CharacterBase::StepWorkOfState() const {
  using Battle::UnitStepWork;
  const std::pair<UnitStepWork, bool> parts[] = {
      {UnitStepWork::HIT_FACE, m_fCurHitEffectTime > 0.0f},
      {UnitStepWork::BOSS_HIT_COLOR, m_fCurBossHitColorTime > 0.0f},
      {UnitStepWork::KNOCKBACK, m_bCheckKnockBack},
      {UnitStepWork::TWEEN_COLOR, m_bTweenColorStart},
      {UnitStepWork::DIALOGUE, m_bCheckDialogueDuration},
      {UnitStepWork::COMMON_COOLTIME, !m_dicCommonCooltime.empty()},
      {UnitStepWork::NEXT_BUFF, m_bCheckNextBuffWithUdpate},
      {UnitStepWork::BUFF_CONTAINERS, !m_lisBuffContainer.empty()},
      {UnitStepWork::ARTIFACTS, !m_lisArtifact.empty()},
      {UnitStepWork::KILL_COUNT, m_fCurKillCountCooltime_GuildBattle > 0.0f},
      {UnitStepWork::COOLTIMES, m_nCooltimeCells != 0 || m_bCooltimeOverflow},
  };
  UnitStepWork word = UnitStepWork::NONE;
  for (const auto& [bit, on] : parts)
    if (on) word = word | bit;
  return word;
}

float* CharacterBase::AddCooltimeCountdown(CharacterSkill_Active* skill, float* own) {
  m_lisCooltimeSkills.push_back(skill);
  // Every way below leaves a cell or the list in use.
  SetStepWork(Battle::UnitStepWork::COOLTIMES, true);
  // Added again, the cool-down is counted once more through the list, where it is kept.
  for (size_t i = 0; i < m_nCooltimeCells; ++i) {
    if (m_CooltimeCellOwner[i] == skill) {
      m_lisCooltimeOverflow.emplace_back(skill, &m_CooltimeCell[i]);
      m_bCooltimeOverflow = true;
      return &m_CooltimeCell[i];
    }
  }
  for (const auto& entry : m_lisCooltimeOverflow) {
    if (entry.first == skill) {
      float* kept = entry.second;
      m_lisCooltimeOverflow.emplace_back(skill, kept);
      return kept;
    }
  }
  size_t cell = 0;
  while (cell < m_nCooltimeCells && m_CooltimeCellOwner[cell] != nullptr) ++cell;
  if (cell == kCooltimeCells) {
    m_lisCooltimeOverflow.emplace_back(skill, own);
    m_bCooltimeOverflow = true;
    return own;
  }
  if (cell == m_nCooltimeCells) ++m_nCooltimeCells;
  m_CooltimeCellOwner[cell] = skill;
  m_CooltimeCell[cell] = *own;
  return &m_CooltimeCell[cell];
}

void CharacterBase::RemoveCooltimeCountdown(const CharacterSkill_Active* skill) {
  auto& list = m_lisCooltimeSkills;
  auto last = std::find(list.rbegin(), list.rend(), skill);
  if (last == list.rend()) return;
  list.erase(std::next(last).base());
  // The list holds the copies added after the first, so the last-added copy is there if any.
  auto& overflow = m_lisCooltimeOverflow;
  auto entry = std::find_if(overflow.rbegin(), overflow.rend(),
                            [skill](const auto& e) { return e.first == skill; });
  if (entry != overflow.rend()) {
    overflow.erase(std::next(entry).base());
    m_bCooltimeOverflow = !overflow.empty();
    KeepCooltimeStepWork();
    return;
  }
  for (size_t i = 0; i < m_nCooltimeCells; ++i) {
    if (m_CooltimeCellOwner[i] != skill) continue;
    m_CooltimeCellOwner[i] = nullptr;
    m_CooltimeCell[i] = 0.0f;
    // Free cells at the end are no longer walked.
    while (m_nCooltimeCells > 0 && m_CooltimeCellOwner[m_nCooltimeCells - 1] == nullptr)
      --m_nCooltimeCells;
    KeepCooltimeStepWork();
    return;
  }
}

void CharacterBase::ClearCooltimeCountdown() {
  m_lisCooltimeSkills.clear();
  m_CooltimeCellOwner.fill(nullptr);
  m_CooltimeCell.fill(0.0f);
  m_nCooltimeCells = 0;
  m_lisCooltimeOverflow.clear();
  m_bCooltimeOverflow = false;
  SetStepWork(Battle::UnitStepWork::COOLTIMES, false);
}

void CharacterBase::HitEffect(bool hit, bool effectOnly) {
  const auto* settings = Battle::Constants::BattleConstants.get();
  m_fCurHitEffectTime = settings ? settings->HitFaceDuration : 0.0f;
  SetStepWork(Battle::UnitStepWork::HIT_FACE, m_fCurHitEffectTime > 0.0f);
  if (!hit) {
    m_bHit = false;
    return;
  }
  if (!effectOnly) {
    m_bHit = true;
    // The body tilts toward the row's hit angle and swings back.
    m_fHitAnimRotationDegreesTarget = m_fHitAnimRotaionDegrees;
    m_bIncHitAnimRotationDgrees = true;
  }
}

float CharacterBase::MultDamageCritical() const {
  return MultDamageCritical_Buff + GetTotalStat(StatType::CRIDMG);
}

// ---- Stats
// ----------------------------------------------------------------------------------------

void CharacterBase::InitStat() {
  OriginStat = std::make_shared<Battle::CharacterStat>(
      Battle::CharacterStat::GetDefaultStat(UnitID, UnitLV, UnitGrade, UnitTier));
  CurStatBonus = StageStatBonus();
  Battle::CharacterStat bonus = Battle::CharacterStat::GetBonusStat(UnitID, UnitLV, &CurStatBonus);
  bonus = bonus + Battle::CharacterStat::PercentageToNormalStat(*OriginStat, bonus);
  BonusStat = std::make_shared<Battle::CharacterStat>(bonus);
  DefaultStat = std::make_shared<Battle::CharacterStat>(*OriginStat + bonus);
  EquipStat.clear();
  EquipList.clear();
  ReleaseArtifacts();
  m_lisAblities.clear();
  StatList.clear();
  StatList.push_back(DefaultStat);
  DropStatTotals();
  HitCollider = Battle::ColliderData(TableManager::Unit::Base::FindColliderType(UnitID),
                                     UnitBase ? UnitBase->ColliderX : 0.0f,
                                     UnitBase ? UnitBase->ColliderY : 0.0f);
  AttackType = TableManager::Unit::Base::FindAttackType(UnitID);
  CurGlobalCD = CurHP = MaxShield = CurShield = CurMP = 0.0f;
  DefaultMoveSpeed = UnitBase ? UnitBase->SPD : 0.0f;
  TotalPower = 0;
}

void CharacterBase::SetEquipments(const std::vector<ZKShare::Define::SEquip>* list) {
  if (list == nullptr) return;
  for (const auto& v : EquipStat) {
    auto it = std::find(StatList.begin(), StatList.end(), v);
    if (it != StatList.end()) StatList.erase(it);
  }
  EquipStat.clear();
  EquipList = *list;
  if (SignatureLV >= 0 && UnitBase && TableManager::Equip::Find(UnitBase->SignatureID)) {
    ZKShare::Define::SEquip signature;
    signature.tableid = UnitBase->SignatureID;
    signature.lv = SignatureLV;
    EquipList.push_back(signature);
  }
  for (const auto& piece : EquipList) {
    if (piece.tableid == 0) continue;
    Battle::CharacterStat v = Battle::CharacterStat::GetEquipmentStat(piece.tableid, piece.lv,
                                                                      piece.bonusid == FactionID);
    v = v + Battle::CharacterStat::PercentageToNormalStat(*OriginStat, v);
    if (IsSummoner()) v.HP = 0.0f;
    EquipStat.push_back(std::make_shared<Battle::CharacterStat>(v));
    // Only the first artifact piece is carried.
    const auto* row = TableManager::Equip::Find(piece.tableid);
    if (m_lisArtifact.empty() && row != nullptr &&
        Utils::ParseEnum(row->Type, ZKShare::Define::EquipParts::NONE) ==
            ZKShare::Define::EquipParts::ARTIFACT)
      AddArtifact(piece.tableid, piece.lv);
  }
  for (const auto& v : EquipStat) StatList.push_back(v);
  DropStatTotals();
}

void CharacterBase::SetAbilityList(const std::vector<int32_t>* list) {
  if (list == nullptr || list->empty()) return;
  m_lisAblities = *list;
  auto shared = std::make_shared<std::vector<int32_t>>(*list);
  Battle::CharacterStat a = Battle::CharacterStat::GetAbilityStat(shared, UnitLV, SignatureLV);
  a = a + Battle::CharacterStat::PercentageToNormalStat(*OriginStat, a);
  if (!BonusStat) BonusStat = std::make_shared<Battle::CharacterStat>();
  if (!DefaultStat) DefaultStat = std::make_shared<Battle::CharacterStat>();
  StatList.push_back(std::make_shared<Battle::CharacterStat>(a));
  BonusStat = std::make_shared<Battle::CharacterStat>(*BonusStat + a);
  if (auto it = std::find(StatList.begin(), StatList.end(), DefaultStat); it != StatList.end())
    StatList.erase(it);
  // The ability vector also enters the default vector: it counts twice in the totals.
  DefaultStat = std::make_shared<Battle::CharacterStat>(*DefaultStat + a);
  StatList.push_back(DefaultStat);
  DropStatTotals();
  // Options of value type BUFF change a modifier.
  for (int32_t id : *list) {
    const auto* row = TableManager::Ability::AbilityOptionValue::Find(id);
    if (row == nullptr || row->AbilityValueType != "BUFF") continue;
    const std::string option = engine::to_upper_ascii(row->AbilityOptionID);
    const float value = row->AbilityValue;
    if (option == "FACTION_DMG_PENALTY_DOWN")
      MultFactionHitPenalty += value;
    else if (option == "MP_RESTORE_UP_PER")
      MultRestoreMP += value;
    else if (option == "BOSSMONSTER_DMG")
      MultDamageBoss += value;
    else if (option == "SKILL_COOLTIME_DOWN")
      MultCooltime -= value;
    else if (option == "BUFF_TIME_UP")
      MultBuffTime += value;
    else if (option == "HP_RESTORE_UP_PER")
      MultRestoreHP += value;
    else if (option == "DEBUFF_ATK_DMG_UP")
      MultDamageCC += value;
  }
}

void CharacterBase::SetTotalPower() {
  auto hero = std::make_shared<ZKShare::Define::SHero>();
  hero->heroid = 0;
  hero->tableid = UnitID;
  hero->factionid = FactionID;
  hero->grade = UnitGrade;
  hero->level = UnitLV;
  hero->equips = std::make_shared<std::vector<Shared<ZKShare::Define::SEquip>>>();
  for (const auto& piece : EquipList)
    hero->equips->push_back(std::make_shared<ZKShare::Define::SEquip>(piece));
  hero->artifact = std::make_shared<ZKShare::Define::SArtifact>();
  if (!m_lisArtifact.empty()) {
    hero->artifact->artifactid = m_lisArtifact.front()->ArtifactID;
    hero->artifact->level = m_lisArtifact.front()->ArtifactLV;
  }
  TotalPower = StatusEnvironment::Value(StatusEnvironment::TotalPowerHero, int64_t{0},
                                        Shared<ZKShare::Define::SHero>(hero), CurStatBonus, 0);
}

float CharacterBase::GetStatFromListStruct(const StatList_t* list, StatType type, bool applyInitHP,
                                           float multHP, float multMPR) {
  if (list == nullptr) return 0.0f;
  float sum = 0.0f;
  switch (type) {
    case StatType::HP:
      for (const auto& v : *list) sum += applyInitHP && multHP != 0.0f ? v->HP * multHP : v->HP;
      return sum;
    case StatType::MPR:
      // The multiplier applies to each vector, as the HP multiplier does.
      for (const auto& v : *list) sum += v->MPR * (1.0f + multMPR);
      return sum;
    case StatType::ATK:
      for (const auto& v : *list) sum += v->ATK;
      return std::max(sum, 0.0f);
    case StatType::HAST:
      for (const auto& v : *list) sum += v->HAST;
      return 1.0f + sum / 100.0f;
    case StatType::MP:
    case StatType::DEF:
    case StatType::MR:
    case StatType::PCRI:
    case StatType::MCRI:
    case StatType::DODG:
    case StatType::SPD:
    case StatType::ACC:
    case StatType::RGHP:
    case StatType::PRDC:
    case StatType::MRDC:
    case StatType::SHP:
    case StatType::PCRIR:
    case StatType::MCRIR:
    case StatType::CRIDMG:
    case StatType::CRIDMGR:
    case StatType::CCR: {
      // The field is looked up once for the whole list: each of these types names one.
      float Battle::CharacterStat::*field = Battle::CharacterStat::FieldMember(type);
      for (const auto& v : *list) sum += (*v).*field;
      return sum;
    }
    default:
      return 0.0f;
  }
}

void CharacterBase::SumListTotals() const {
  for (size_t i = 0; i < ListStatTotals::kCount; ++i) {
    const auto type = static_cast<StatType>(i);
    // HP and MPR are never read here (GetTotalStat sums them with their multipliers).
    m_ListStatTotals.byType[i] =
        type == StatType::HP || type == StatType::MPR
            ? 0.0f
            : GetStatFromListStruct(&StatList, type, true, MultHP_InitData, MultMPR);
  }
  m_ListStatTotals.listSize = StatList.size();
}

// Each sum as the reading of the list had it, in list order: a kept total is the same float.
void CharacterBase::SumMultipliedTotals() const {
  MultipliedListTotals& t = m_MultipliedTotals;
  t.hp = 0.0f;
  for (const auto& v : StatList) t.hp += MultHP_InitData != 0.0f ? v->HP * MultHP_InitData : v->HP;
  t.mpr = 0.0f;
  for (const auto& v : StatList) t.mpr += v->MPR * (1.0f + MultMPR);
  t.listSize = StatList.size();
  t.multHPBits = std::bit_cast<uint32_t>(MultHP_InitData);
  t.multMPRBits = std::bit_cast<uint32_t>(MultMPR);
}

float CharacterBase::GetStatFromStruct(const Battle::CharacterStat* v, StatType type,
                                       bool applyInitHP, float multHP) {
  if (v == nullptr) return 0.0f;
  switch (type) {
    case StatType::HP:
      return applyInitHP && multHP != 0.0f ? v->HP * multHP : v->HP;
    case StatType::HAST:
      return 1.0f + v->HAST / 100.0f;
    case StatType::MP:
    case StatType::MPR:
    case StatType::ATK:
    case StatType::DEF:
    case StatType::MR:
    case StatType::PCRI:
    case StatType::MCRI:
    case StatType::DODG:
    case StatType::SPD:
    case StatType::ACC:
    case StatType::RGHP:
    case StatType::PRDC:
    case StatType::MRDC:
    case StatType::SHP:
      return v->GetValue(type);
    default:
      return 0.0f;
  }
}

void CharacterBase::AddStat(const Shared<Battle::CharacterStat>& stat) {
  if (!stat) return;
  StatList.push_back(stat);
  DropStatTotals();
  if (stat->HP != 0.0f && MaxHP() < CurHP) CurHP = MaxHP();
}

void CharacterBase::RemoveStat(const Shared<Battle::CharacterStat>& stat) {
  if (!stat) return;
  auto it = std::find(StatList.begin(), StatList.end(), stat);
  if (it == StatList.end()) return;
  StatList.erase(it);
  DropStatTotals();
  if (stat->HP != 0.0f && MaxHP() < CurHP) CurHP = MaxHP();
}

void CharacterBase::CheckMaxHP() { CurHP = std::min(CurHP, MaxHP()); }

void CharacterBase_WorldBoss::UpdateObject() {
  CharacterBase::UpdateObject();
  SetUnitPosition(Battle::Constants::WORLDBOSS_POSITION, false);
}
