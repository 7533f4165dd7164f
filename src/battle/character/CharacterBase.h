#pragma once
// One unit on the battlefield: a hero, a monster, a boss or a summon of either side. A pooled
// scene object: Init rebuilds everything that describes one unit for every spawn, the controller
// steps it once per fixed step (UpdateObject, or Update_PauseOnly while PAUSED), RemoveInit
// releases it before it returns to the pool. Nothing of a previous spawn survives Init.
//
// Determinism: per-step code reads the step time (InGameController::DeltaTime), never frame time;
// draws that change the battle come from the battle generator; containers walked are ordered.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/BattleConstants.h"
#include "battle/BattleEventEnums.h"
#include "battle/BattleValues.h"
#include "battle/CharacterStat.h"
#include "battle/ColliderData.h"
#include "battle/buff/BuffID.h"
#include "battle/character/CharacterEnums.h"
#include "battle/character/ObjectBase.h"
#include "battle/character/PoolRef.h"
#include "battle/character/UnitStatusBarBase.h"
#include "battle/data/AnimSyncData.h"
#include "core/Utils.h"
#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/base/color.h"
#include "engine/base/shared.h"
#include "engine/core/hook.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/signal.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "model/battle/SkillEnums.h"
#include "model/define/HeroRecords.h"

namespace TableData {
struct TableData_Unitbase;
struct TableData_Skillextra;
}  // namespace TableData
namespace engine {
class Transform;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class CharacterState;
class CharacterSkill_Active;
class ShaderChanger;
class Passive_Base;
class ArtifactBase;
class Buff_Base;
class Buff_Container;
class BuffIconBase;
class ParticleBase;
namespace TableData {
struct TableData_Buff;
}

namespace Battle {
// The parts of a unit's step that have something to do, one bit each: a timer armed, a check
// asked, a list that is not empty. Each bit is the condition named beside it, kept by every
// member of CharacterBase that writes what the condition reads (CharacterBase::StepWorkOfState
// reads the conditions themselves, for the tests).
enum class UnitStepWork : uint16_t {
  NONE = 0,
  HIT_FACE = 1 << 0,         // m_fCurHitEffectTime > 0
  BOSS_HIT_COLOR = 1 << 1,   // m_fCurBossHitColorTime > 0
  KNOCKBACK = 1 << 2,        // m_bCheckKnockBack
  TWEEN_COLOR = 1 << 3,      // m_bTweenColorStart
  DIALOGUE = 1 << 4,         // m_bCheckDialogueDuration
  COMMON_COOLTIME = 1 << 5,  // m_dicCommonCooltime not empty
  NEXT_BUFF = 1 << 6,        // m_bCheckNextBuffWithUdpate
  BUFF_CONTAINERS = 1 << 7,  // m_lisBuffContainer not empty
  ARTIFACTS = 1 << 8,        // m_lisArtifact not empty
  KILL_COUNT = 1 << 9,       // m_fCurKillCountCooltime_GuildBattle > 0
  COOLTIMES = 1 << 10,       // m_nCooltimeCells > 0 or m_bCooltimeOverflow
};
constexpr UnitStepWork operator|(UnitStepWork a, UnitStepWork b) {
  return static_cast<UnitStepWork>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}
}  // namespace Battle

// A unit's states by id: a handful of entries in one array, searched in order. Every unit looks
// states up in every follow-up walk, and the entries share a cache line where a tree's nodes
// would not. The walk asks mostly for the skills' ids, and the unit makes its plain states
// (ids 1 to 10) first: a new skill's entry goes to the front and a plain state's to the back, so
// the skills are found in the first entries. An id is at most once in the array (set replaces),
// so where an entry stands changes no answer.
class CharacterStateIndex {
 public:
  CharacterState* find(Battle::StateAndSkillID id) const {
    for (const Entry& e : entries_)
      if (e.id == id) return e.state;
    return nullptr;
  }
  bool contains(Battle::StateAndSkillID id) const {
    for (const Entry& e : entries_)
      if (e.id == id) return true;
    return false;
  }
  // Sets the state of an id, adding the id when it is new.
  void set(Battle::StateAndSkillID id, CharacterState* state) {
    for (Entry& e : entries_)
      if (e.id == id) {
        e.state = state;
        return;
      }
    if (IsPlain(id))
      entries_.push_back({id, state});
    else
      entries_.insert(entries_.begin(), {id, state});
  }
  void erase(Battle::StateAndSkillID id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    Battle::StateAndSkillID id;
    CharacterState* state;
  };
  static bool IsPlain(Battle::StateAndSkillID id) {
    return id >= Battle::StateAndSkillID::IDLE && id <= Battle::StateAndSkillID::FALL;
  }
  std::vector<Entry> entries_;
};

class CharacterBase : public ObjectBase {
 public:
  using Vec2 = engine::ui::Vec2;
  using StatList_t = std::vector<Shared<Battle::CharacterStat>>;

  // ---- Kind and identity ----------------------------------------------------------------------
  bool IsWorldBoss = false;
  bool IsGuildBoss = false;
  bool IsSummonerEnableULT = false;
  int32_t UnitID = 0;
  Battle::UnitNameID UnitID_Enum = Battle::UnitNameID::REDEYE;
  std::string UnitID_StringNumber;
  int32_t SkinID = 0;
  std::string SkinID_StringNumber;
  bool UseSkin = false;
  std::string SkinName;
  int32_t FactionID = 0;
  // The HUD slot of the unit on its side; -1 until placed.
  int32_t PositionNumber = -1;
  const TableData::TableData_Unitbase* UnitBase = nullptr;
  const TableData::TableData_Unitbase* SkinUnitBase = nullptr;
  int32_t UnitLV = 1, UnitGrade = 1, UnitTier = 1;
  float UnitSize = 1.0f;
  UnitClassType UnitClass{};
  Battle::AttackType UnitAttackType{};
  bool IsGuildBattleSupportUnit = false;

  // ---- Flags ----------------------------------------------------------------------------------
  // m_eFlag is with the step's fields, below.
  bool m_bStartInitialized = false;

  // ---- Targets and geometry -------------------------------------------------------------------
  // Units remembered across steps are held for the use of them that was remembered: a unit given
  // back to its pool (and spawned again as another) reads missing.
  PoolRef<CharacterBase> m_PrevTarget;
  PoolRef<CharacterBase> m_CurTarget;
  PoolRef<CharacterBase> m_MoveTarget;
  std::vector<CharacterBase*> m_lisCurCollision;
  Vec2 m_vCurCollisionCenterPOS{};
  std::vector<int32_t> m_lisAblities;
  Vec2 CenterToRootDistance{};
  std::optional<Vec2> MovePOS;
  Vec2 MoveDIR{};
  PoolRef<CharacterBase> KilledAttacker;
  PoolRef<CharacterBase> m_Owner;
  std::map<int64_t, bool> m_DicRefNum;
  Vec2 m_vecCenterPosition{};
  engine::Vec3 m_vFirstTargetPosition{};
  // Scale x of the animation transform: positive faces left.
  float m_fAnimScaleX = 1.0f;

  // ---- Animation: the skeleton and the sync-data events, on battle time ----------------------
  ANIMATION_CLIP CurAnimID = ANIMATION_CLIP::NONE;
  bool CurAnimLoop = false;
  // The skeleton of the unit's asset; none plays the clip clock and the events alone.
  std::shared_ptr<const engine::anim::SkeletonData> SkeletonData;
  // Anim, the state that plays the clips, is with the step's fields, below.
  // The animation of each clip in the data Anim was made from (nullptr: none of its name), found
  // once so that starting a clip looks up no name.
  std::array<const engine::anim::AnimationData*, static_cast<size_t>(ANIMATION_CLIP::END) + 1>
      m_ClipAnimations{};
  // For each animation of that data, the clip whose completion it reports (-1: none), as the
  // completion handler would find it by name.
  std::vector<std::pair<const engine::anim::AnimationData*, int32_t>> m_CompletedClips;
  std::shared_ptr<ActorAnimSyncData> m_CurAnimSyncData;
  // The sync-data events of each clip (nullptr: none), indexed by the clip.
  std::array<const std::vector<AnimEvent>*, static_cast<size_t>(ANIMATION_CLIP::END) + 1>
      m_ClipAnimEvents{};
  // The hit times of each clip's events in ascending order (a time that is not a number, which
  // never fires, left out), one run per clip in SyncEventTimes(): a step fires an event of its
  // clip only when one of these lies in its window, which StepSyncEvents tells from the two
  // neighbouring times its cursor holds. The sync data is loaded whole before a unit is made and
  // its lists do not change while the unit holds it.
  struct SyncEventRun {
    uint32_t begin = 0, count = 0;
  };
  std::array<SyncEventRun, static_cast<size_t>(ANIMATION_CLIP::END) + 1> m_ClipSyncEventRuns{};
  // The runs' times: held in the unit up to kInlineSyncEventTimes of them (a unit made makes no
  // allocation for them), else in the list.
  static constexpr size_t kInlineSyncEventTimes = 32;
  std::array<float, kInlineSyncEventTimes> m_SyncEventTimesInline{};
  std::vector<float> m_SyncEventTimesMore;
  const float* SyncEventTimes() const {
    return m_SyncEventTimesMore.empty() ? m_SyncEventTimesInline.data()
                                        : m_SyncEventTimesMore.data();
  }
  // The current clip's run and the cursor's place in it: the index of the first time the last
  // seek found at or after its window's start.
  SyncEventRun m_CurSyncEventRun;
  uint32_t m_CurSyncEventIndex = 0;
  // The event the walk invoked last, as its list and index (nullptr: none yet): the list lives
  // in m_CurAnimSyncData, which is replaced only where this is reset.
  const std::vector<AnimEvent>* m_recentAnimEventList = nullptr;
  size_t m_recentAnimEventIndex = 0;
  // The presentation of an event (particle, sound, shader, shake) and the projectile launch; the
  // battle presentation installs them. Per event: the unit, the event and the effect permission
  // of the unit's state.
  static inline engine::Hook<void(CharacterBase&, const AnimEvent&, bool)> PresentAnimEvent{
      "CharacterBase::PresentAnimEvent"};
  static inline engine::Hook<void(CharacterBase&, const AnimEvent&)> FireProjectile{
      "CharacterBase::FireProjectile"};

  // ---- Shader ---------------------------------------------------------------------------------
  std::map<Battle::UnitShaderType, ShaderChanger*> m_dicShaderChanger;
  Battle::UnitShaderType m_CurShaderType = Battle::UnitShaderType::ORIGINAL;
  ShaderChanger* m_CurShaderChanger = nullptr;
  float m_fStartShaderFloatProperty = 0.0f;
  float m_fEndShaderFloatProperty = 0.0f, m_fShaderFloatPropertyDuration = 0.0f;

  // ---- Modifiers ------------------------------------------------------------------------------
  float NoLessHP = 0.0f;
  float MultHitDamage = 0.0f, MultHitDamage_Physical = 0.0f, MultHitDamage_Magical = 0.0f;
  float MultMPPAY = 0.0f, MultRestoreHP = 0.0f, MultRestoreMP = 0.0f, MultHP_InitData = 0.0f;
  float MultDamage_InitData = 0.0f, MultMPR = 0.0f, MultCooltime = 0.0f, MultDamageCC = 0.0f;
  float MultDamageBoss = 0.0f, MultFactionHitPenalty = 0.0f, MultBuffTime = 0.0f;
  float MultDamageCritical_Buff = 0.0f;
  bool IsImmuneKnockback = false, IsDarkness = false, IsAvoidMagical = false;
  float IgnoreDamagePerMaxHP = 0.0f;

  // ---- Events: emptied by every Init ----------------------------------------------------------
  // OnAlways and OnAlways_NoAffectGame, which every step tests, are with the step's fields, below.
  engine::Signal<> OnStart, OnCheckCooltimePerSecond, OnSkillPause, OnDeath, OnChangeHP,
      OnSkillStart, OnCritical, OnStateExit, OnStartCCBuff, OnMaxHP, OnLessMaxHP;
  engine::Signal<int32_t> OnAddBuff, OnRemoveBuff, OnSlotSkillStart;
  engine::Signal<CharacterBase*> OnChangeHPWithCaster, OnAvoidWithAttacker, OnAttack_PreCalc,
      OnKills;
  engine::Signal<float> OnSHP_Pre, OnSHP_Post;
  engine::Signal<> OnAttack;
  engine::Signal<int32_t, bool> OnAttack_SkillSlot_Critical_PostCalc;
  engine::Signal<CharacterBase*, int32_t, bool> OnAttack_Target_FXID_Critical;
  engine::Signal<CharacterBase*, int32_t, float> OnAttack_Target_FXID_Damage;
  engine::Signal<int32_t> OnStartSkillFX_FXID;
  engine::Signal<> OnSetAttackCollisionList, OnMiss;
  engine::Signal<CharacterBase*> OnActivateGamblerCardEffect;
  engine::Signal<int32_t, bool> OnRemoveBuffWithIDAndForceRemove,
      OnRemoveBuffWithBuffEffectTypeAndForceRemove;
  engine::Signal<Battle::AttackType> OnHitWithAttackType_PostCalc, OnHitWithAttackType_PreCalc;
  engine::Signal<bool> OnHitWithCritical;
  engine::Signal<CharacterBase*, float> OnHitWithAttackerDamage_PreCalc,
      OnHitWithAttackerDamage_PostCalc;
  engine::Signal<CharacterBase*> OnFall;
  engine::Signal<float> OnChangeHPWithAmount;

  // ---- Cool-down countdown --------------------------------------------------------------------
  // The active skills whose cool-downs count down in every step, before OnAlways runs, in the
  // order they registered; emptied by every Init with the events. Adding twice counts twice;
  // removing drops the last-added copy.
  // While a skill is registered, its cool-down is kept in one of the unit's cells, so that the
  // step counts every cool-down of the unit in one place instead of reading each skill object;
  // once the cells are taken, a cool-down stays in the skill's field (`own`) and is counted
  // through a list, as is each registration of a skill after its first. Add copies the value from
  // `own` and returns where the cool-down is kept until the skill is removed; the skill reads and
  // writes it there and takes the value back before it is removed.
  float* AddCooltimeCountdown(CharacterSkill_Active* skill, float* own);
  void RemoveCooltimeCountdown(const CharacterSkill_Active* skill);
  static constexpr size_t kCooltimeCells = 8;
  // One step of every registered cool-down, once the unit has started: each cool-down left
  // above zero loses the real step time at the unit's HAST multiplier.
  void CountDownCooltimes();
  const std::vector<CharacterSkill_Active*>& CooltimeCountdowns() const {
    return m_lisCooltimeSkills;
  }

  // ---- Timers and presentation state ----------------------------------------------------------
  Vec2 m_vecKnockBackMoveAmount{};
  float m_fCurKnockBackTime = 0.0f;
  bool m_bEyeMouthChanged = false;
  bool m_bTweenColorInc = false;
  float m_fTweenColorRatio = 0.0f;
  engine::Color m_TweenColorCurrent{0, 0, 0, 1}, m_TweenColorTarget{0, 0, 0, 1};
  engine::Color m_currentColor{1, 1, 1, 1};
  engine::Color m_currentColorTint{0, 0, 0, 1};

  // ---- Passives, artifacts and effect substitutions -------------------------------------------
  std::vector<std::unique_ptr<Passive_Base>> m_lisPassive;
  std::map<int32_t, Passive_Base*> m_dicPassive;
  std::map<int32_t, int32_t> m_dicFXChanger;
  bool IsPassiveEnable = false;
  // m_lisArtifact is with the step's fields, below.

  // ---- Hero-specific fields, shared by the hero skill, buff and passive classes: reset by Init -
  bool Rabbit_bComboStart = false;
  int32_t Rabbit_nComboCount = 0;
  bool Swordcat_bCounter = false;
  bool Queen_bDebuffSuccess = false, Queen_bComboStart = false;
  int32_t Queen_nComboCount = 0;
  bool Akimbo_bMagazineOn = false;
  std::vector<PoolRef<CharacterBase>> Akimbo_ULT_TargetList;
  float Sugar_fMultHPMP = 1.0f;
  bool Deathscythe_bUseSP01 = false;
  PoolRef<CharacterBase> Sabre_ULT_Target;
  PoolRef<CharacterBase> Sabre_SP03_Target;
  int32_t Sabre_ULT_ProjectileCount = 0;
  bool Sabre_ULT_KillEnemy = false;
  PoolRef<ParticleBase> Breeze_ULT_Particle;
  PoolRef<ParticleBase> Cleric_SP01_Particle;
  float Lamplight_ULT_MultDmage = 0.0f;
  bool Lamplight_SP01_FX2_START = true;
  engine::Signal<CharacterBase*> Baba_SIG_OnCC_WithCaster;
  float Blood_fMultDamage = 1.0f;
  PoolRef<CharacterBase> Target_Passive;
  // Written and read within one damage calculation.
  float TMP_ReflectionDamage = 0.0f, TMP_MultHitDamage = 0.0f,
        TMP_AddCriticalBeforeCalcDamage = 0.0f, TMP_SHP = 0.0f, TMP_AddDamage_Physical = 0.0f,
        TMP_AddDamage_Magical = 0.0f;

  // ---- Stats ----------------------------------------------------------------------------------
  // The stat vectors the totals sum. A vector is not changed in place once listed: the list
  // changes through the unit's stat operations, which drop the kept totals (a list edited
  // directly to another length is summed again too).
  // StatList is with the step's fields, below.
  Shared<Battle::CharacterStat> OriginStat, DefaultStat, BonusStat;
  StatList_t EquipStat;
  std::vector<ZKShare::Define::SEquip> EquipList;
  Battle::ColliderData HitCollider{};
  Battle::AttackType AttackType{};
  int64_t TotalPower = 0;
  int32_t SignatureLV = -1;
  bool SignatureEnable = false;
  ZKShare::Define::SStatBonus CurStatBonus{};

  // ---- What the battle set-up gives a unit ------------------------------------------------------
  // A unit with boss hit positions registers itself as the world boss at its initialisation.
  // The stat bonus of the unit's side: the owner's in guild war, the account's in the idle battle,
  // the battle's rule by mode otherwise.
  ZKShare::Define::SStatBonus StageStatBonus() const;

  // ---- State machine --------------------------------------------------------------------------
  std::vector<std::unique_ptr<CharacterState>> m_lisState;
  // The states RemoveState and RemoveStateAll took off the unit: the removal may run inside one of
  // their own methods (the death clip's completion removes the unit, the opening dash's check
  // removes the dash), so they are freed at the next Init or state update, not while their method
  // is still running or its caller still reads them.
  // m_lisRemovedState is with the step's fields, below.
  CharacterStateIndex m_dicState;
  Battle::StateAndSkillID PrevStateEnum = Battle::StateAndSkillID::NONE;
  Battle::StateAndSkillID NextStateEnum = Battle::StateAndSkillID::NONE;
  Battle::StateAndSkillID MoveStateEnum = Battle::StateAndSkillID::NONE;
  CharacterState* PrevState = nullptr;
  Battle::StateAndSkillID m_TouchSkillID = Battle::StateAndSkillID::NONE;
  bool IsStateChangeWhenChangeNextState = false;
  // Special-skill casts asked for by touch or by the replay (the controller's count).
  int32_t m_nNextStateTouchSkillCount = 0;

  CharacterBase();
  ~CharacterBase() override;

  // ---- Life cycle -----------------------------------------------------------------------------
  void StartInit();
  // Builds the unit for one spawn; false when the unit table has no row (or a row with Index 0).
  bool Init(int32_t unitID, int32_t skinID, int32_t level, int32_t grade, int32_t tier,
            int32_t signatureLV, bool player, bool idle, bool syncTool, bool demo,
            const std::vector<std::string>& parameters = {});
  void RemoveInit();
  void UpdateObject() override;
  void Update_PauseOnly() { CheckKnockBack(); }
  void SetSignature(int32_t level);
  // The HUD slot; the battle statistics of the slot take the unit.
  void SetPositionIndex(int32_t index);
  void SetSP(float ratio);
  // HP to a fraction of max HP through AddHP; a loss does nothing under an INVINCIBLE buff.
  void SetHP(float ratio, CharacterBase* caster = nullptr,
             Battle::DamageMarkType mark = Battle::DamageMarkType::NONE);
  void HitEffect(bool hit, bool effectOnly = false);

  // ---- Flags ----------------------------------------------------------------------------------
  bool FlagEquals(Battle::CharacterFlag flag) const { return Utils::FlagEquals(m_eFlag, flag); }
  void SetFlag(Battle::CharacterFlag flag, bool on) { Utils::SetFlag(m_eFlag, flag, on); }
  void ClearFlag() { Utils::ClearFlag(m_eFlag); }
  // The step's work word (m_eStepWork): whether any of the parts named has something to do.
  bool HasStepWork(Battle::UnitStepWork work) const {
    return (static_cast<uint16_t>(m_eStepWork) & static_cast<uint16_t>(work)) != 0;
  }
  Battle::UnitStepWork StepWork() const { return m_eStepWork; }
  // Raises or lowers every bit of work (an or, an and-not: several bits at once).
  void SetStepWork(Battle::UnitStepWork work, bool on) {
    const auto bits = static_cast<uint16_t>(work);
    const auto word = static_cast<uint16_t>(m_eStepWork);
    m_eStepWork = static_cast<Battle::UnitStepWork>(on ? word | bits : word & ~bits);
  }
  // The word as the conditions read it now: StepWork() whenever every write has kept the word.
  Battle::UnitStepWork StepWorkOfState() const;
  bool IsPlayer() const { return FlagEquals(Battle::CharacterFlag::PLAYER); }
  bool IsDeath() const { return FlagEquals(Battle::CharacterFlag::DEATH); }
  // Taken off the field (marked removed, or its object given back to the pool): the rest of its
  // step does not run.
  bool IsRemovedFromField() const {
    return FlagEquals(Battle::CharacterFlag::DEATH_REMOVE) || !is_active_and_enabled();
  }
  bool IsBoss() const { return IsWorldBoss || IsGuildBoss; }
  bool IsSummoner() const { return FlagEquals(Battle::CharacterFlag::SUMMONER); }
  float MultDamageCritical() const;

  // ---- Stats ----------------------------------------------------------------------------------
  void InitStat();
  void SetEquipments(const std::vector<ZKShare::Define::SEquip>* list);
  void SetAbilityList(const std::vector<int32_t>* list);
  // The combat power of the unit as a hero record (worn pieces with the signature piece, the
  // first artifact) with the side's stat bonus.
  void SetTotalPower();
  static float GetStatFromListStruct(const StatList_t* list, Battle::CharacterStat::StatType type,
                                     bool applyInitHP, float multHP, float multMPR);
  static float GetStatFromStruct(const Battle::CharacterStat* stat,
                                 Battle::CharacterStat::StatType type, bool applyInitHP,
                                 float multHP);
  // The unit's total of one stat over its list, as the list reading gives it. Every total is
  // kept between changes of the list (ListTotal), HP and MPR, which also read a multiplier, for
  // the multipliers they were summed with too (MultipliedTotals): the HAST multiplier and the move
  // speed are read in every step, MPR and the maxima by every recovery tick, the others by every
  // hit and skill test.
  float GetTotalStat(Battle::CharacterStat::StatType type) const {
    using Type = Battle::CharacterStat::StatType;
    switch (type) {
      case Type::HP:
        return MultipliedTotals().hp;
      case Type::MPR:
        return MultipliedTotals().mpr;
      default:
        return ListTotal(type);
    }
  }
  float MaxHP() const { return GetTotalStat(Battle::CharacterStat::StatType::HP); }
  float MaxMP() const { return GetTotalStat(Battle::CharacterStat::StatType::MP); }
  void AddStat(const Shared<Battle::CharacterStat>& stat);
  void RemoveStat(const Shared<Battle::CharacterStat>& stat);
  void CheckMaxHP();

  // ---- State machine --------------------------------------------------------------------------
  bool ChangeState(Battle::StateAndSkillID next, Battle::StateRecursiveType recursive, bool touch);
  void ChangeToNextState();
  void SetNextState(Battle::StateAndSkillID id, bool override);
  virtual void SetNextStateToTouchSkill();
  void UpdateState();
  void AddNewState(Battle::StateAndSkillID id, bool enabled,
                   const std::vector<Battle::StateAndSkillID>& nextStates);
  void AddStateToNextStateList(Battle::StateAndSkillID id, int32_t priority,
                               const std::vector<Battle::StateAndSkillID>& bases);
  void AddActiveSkills();
  std::unique_ptr<CharacterState> GetStateClass(Battle::StateAndSkillID id, bool enabled) const;
  void RemoveState(Battle::StateAndSkillID id);
  void RemoveStateAll();
  bool IsStateExist(Battle::StateAndSkillID id) const { return m_dicState.contains(id); }
  CharacterState* FindState(Battle::StateAndSkillID id) const;
  void ExitCurState();
  void SetEnableState(Battle::StateAndSkillID id, bool on);
  void SetExitCurrentStateWhenNextUpdate(bool on);
  CharacterSkill_Active* FindActiveSkillWithSlot(int32_t slot) const;
  // The switches of the active skill of a slot (nothing without one): its target search within
  // its sight collider, and its cool-down checks. A state chaining into another skill turns them
  // for the change of state.
  void SetEnableFindTargetWithSightCollider(int32_t slot, bool on);
  void SetEnableCheckSkillCooltime(int32_t slot, bool on);
  void SetStartHAST();
  // A state starts its clip: a special skill that pauses the battle sets SKILL_ULT and waits for
  // its "effect" event; the clip plays from its start.
  void StartStateSettings(bool special, ANIMATION_CLIP clip, bool loop, bool resetHitRotation);
  // An ally's special skill ends: SKILL_ULT is cleared.
  void ExitStateSettings(bool special);
  // Whether a special skill of this unit pauses the battle: not in guild war or world-boss mode,
  // not for an enemy outside the arena.
  bool IsPauseWhenSpecialSkillStart() const;
  // The skill shows its start but does not pause: the lobby's idle battle, guild war, world boss.
  bool IsNoPauseStateWhenSpecialSkill() const;
  // The battle pause of a special skill (unit, seconds, with the ally's cut scene); the
  // controller's pause installs it.
  static inline engine::Hook<void(CharacterBase&, float, bool)> PauseForSpecialSkill{
      "CharacterBase::PauseForSpecialSkill"};
  bool m_bWaitSpecialSkillEffect = false;

  // ---- Animation ------------------------------------------------------------------------------
  void InitAnimation();
  // Plays a clip on track 0 from its start; a clip already playing continues unless forced.
  void SetAnimation(ANIMATION_CLIP clip, bool loop, bool force);
  const std::vector<AnimEvent>* GetAnimEventList(ANIMATION_CLIP clip) const;
  // Runs one sync-data event: the state's handling, the projectile or the presentation.
  void InvokeAnimEvent(const AnimEvent& e);
  // The clip's duration in the skeleton data; 0 without one.
  float ClipDuration(ANIMATION_CLIP clip) const;
  void ChangeShader(Battle::UnitShaderType type);
  void SetShaderFloatProperty(Battle::UnitShaderType type, float value);
  void SetShaderFloatProperty(Battle::UnitShaderType type, float start, float end, float duration);

  // ---- Passives, artifacts, effect substitutions ---------------------------------------------
  // Removes the old passives and makes one per passive row of the unit id (none for a demo unit).
  void InitPassive();
  // RemoveInit on every passive, then the passives and the effect replacements are dropped.
  void RemoveInitPassive();
  // RemoveInit on every artifact, then the list is dropped.
  void ReleaseArtifacts();
  void AddPassiveSkills();
  void AddPassive(int32_t skillID);
  std::unique_ptr<Passive_Base> GetPassiveClass(Battle::PassiveConditionType type) const;
  Passive_Base* FindPassiveBySkillID(int32_t skillID) const;
  void AddArtifact(int32_t id, int32_t level);
  void AddFXChanger(int32_t previous, int32_t next);
  void RemoveFXChanger(int32_t previous);
  // The effect that replaces the id, or the id itself.
  int32_t GetFXChanger(int32_t id) const;

  // ---- Position, facing, knockback ------------------------------------------------------------
  // Final: no kind of unit keeps its centre elsewhere, so a read through a unit's own type (the
  // target search, the collisions, the damage) takes the field without a virtual call.
  Vec2 CenterPosition() const final { return m_vecCenterPosition; }
  Vec2 RootPosition() const override;
  void SetUnitPosition(Vec2 point, bool checkAreaLimit);
  // The depth of a unit at height y: nearer units (lower y) are drawn in front.
  static float DepthOf(float y) { return y * 0.1f - 1.0f; }
  void SetMovePOS(std::optional<Vec2> point);
  // The step's depth: z takes the height, unless a special skill holds the unit. Inline: every
  // unit sets it in every step.
  void SetPositionZ() {
    if (FlagEquals(Battle::CharacterFlag::SKILL_ULT)) return;
    engine::SceneObject& o = object();
    engine::Transform& t = o.transform();
    // Without a parent the world position is the local one: read and write it directly.
    if (o.parent() == nullptr) {
      const auto p = t.local_position();
      t.set_local_position({p.x, p.y, p.y});
      return;
    }
    SetPositionZUnderParent(t);
  }
  // SetPositionZ through the world position, out of line: units are rarely parented.
  static void SetPositionZUnderParent(engine::Transform& t);
  void FlipCharacterDIR(Vec2 dir);
  // True when the unit faces left (positive animation scale x).
  bool IsFacingLeft() const { return m_fAnimScaleX > 0.0f; }
  void SetKnockBack(Vec2 moveAmount, float duration);
  void CheckKnockBack();

  // ---- Targets and references -----------------------------------------------------------------
  // Whether the target may be hit: present, inside the idle battle's field, neither dead nor
  // removed.
  static bool CheckAttackEnable(const CharacterBase* target);
  // Whether an asker of the given side may choose the target: the attack test, and an invisible
  // unit only for its own side.
  static bool CheckTargetEnable(const CharacterBase* target, bool askerIsPlayer);
  // The two tests for a caller that holds the battle's controller and hands over its idle flag:
  // the target queries run them for every candidate, and the two above look the controller up.
  // Inline: the target queries, the skills' checks and the remembered targets run them for
  // every candidate.
  static bool CheckAttackEnableInBattle(const CharacterBase* target, bool idleBattle) {
    if (target == nullptr) return false;
    if (idleBattle) {
      const float x = target->CenterPosition().x;
      if (x > Battle::Constants::BATTLE_AREA_LIMIT_POSX_IDLE ||
          x < -Battle::Constants::BATTLE_AREA_LIMIT_POSX_IDLE)
        return false;
    }
    return !target->FlagEquals(Battle::CharacterFlag::DEATH) &&
           !target->FlagEquals(Battle::CharacterFlag::DEATH_REMOVE);
  }
  static bool CheckTargetEnableInBattle(const CharacterBase* target, bool askerIsPlayer,
                                        bool idleBattle) {
    if (!CheckAttackEnableInBattle(target, idleBattle)) return false;
    // An invisible unit can be chosen by its own side only (it can still be hit).
    if (target->FlagEqualsBuff(Battle::BuffFlag::INVISIBLE))
      return target->IsPlayer() == askerIsPlayer;
    return true;
  }
  void SetCurTarget(CharacterBase* t) { m_CurTarget = t; }
  void SetPrevTarget(CharacterBase* t) { m_PrevTarget = t; }
  void SetMoveTarget(CharacterBase* t, Battle::StateAndSkillID state) {
    m_MoveTarget = t;
    MoveStateEnum = state;
  }
  CharacterBase* GetCurTarget() { return Remembered(m_CurTarget); }
  CharacterBase* GetPrevTarget() { return Remembered(m_PrevTarget); }
  CharacterBase* GetMoveTarget() { return Remembered(m_MoveTarget); }
  void AddReference(int64_t ref);
  void RemoveReference(int64_t ref);
  bool IsExistReference() const;

  // ---- Colour ---------------------------------------------------------------------------------
  void SetColor(engine::Color color, bool tint, bool checkCurrent);
  void SetColorToOrigin();
  // A pulsing tint toward the colour, stepped with the unit; exit returns the tint to black.
  void SetColorTween(engine::Color color);
  void CheckTweenColor();
  void SetColorTweenExit();
  // Writes that reached the renderer (tests read them): colour and tint.
  int32_t m_nColorWrites = 0;

  void SetBattleEndState();
  // Tells the HUD to switch the unit's skill button; false when it was not told (switching on
  // while the battle is on auto, an idle-battle unit, a slot below -1).
  bool SetTouchSkillUI(bool on);
  // The battle runs without display (headless simulation): colour, shader and bar writes do
  // nothing.
  static bool DisplayOff();

  // ---- Combat: hits, heals, HP and SP, death (CharacterBase_Damage.cpp) -----------------------
  // Every HP and SP change goes through these: a heal is a negative amount. Direct hits are
  // truncated to whole numbers before they change HP; damage over time is not.

  bool m_bPlaySound = false;
  // A direct hit: dodge, defence, critical, reductions, multipliers, reflection, freeze and shield
  // absorption, then the HP and SP change. bAddDamage marks an extra hit (its number is delayed).
  virtual Battle::DamageResult RecieveDamage(CharacterBase* attacker,
                                             const Battle::StatTransfer& statTransfer,
                                             bool bAddDamage, std::optional<Vec2> vAttackPOS);
  // Damage or healing over time: no dodge, defence, critical or truncation.
  virtual Battle::DamageResult RecieveDotDamage(CharacterBase* attacker,
                                                const Battle::StatTransfer& statTransfer);
  // Damage (positive) or healing (negative, usually HEAL) by a fraction of max HP.
  virtual Battle::DamageResult RecievePercentageDamage(CharacterBase* attacker, float fPercentage,
                                                       Battle::AttackType eAttackType,
                                                       int32_t nFactionID, int32_t nSkillID);
  bool CheckAvoid(float fACC);
  // The same chance, at most 0.2.
  bool CheckAvoidForMagicalAttack(float fACC);
  static bool CheckCritical(float fCRI);
  // The defence formula skill effects preview damage with.
  static float CalcDamage(float fDamage, float fDEF);
  // The attacker's faction beats this unit's.
  bool IsFactionMult(int32_t nFactionID) const;
  float RecieveFreezeDamage(float fDamage);
  float RecieveShieldDamage(float fDamage, Battle::AttackType eAttackType);
  void CheckShieldAmountWithBuff();
  void SetShieldSlider();
  // The attacker's reward for its hit: SP for a kill, life steal for a direct hit.
  void GiveDamageResult(const Battle::DamageResult& result, bool bDotDamage,
                        int32_t nAttackSkillID);
  // The single raw HP change, with its events, marker and statistics.
  void AddHP(float fAddValue, CharacterBase* caster, bool bAddDamage,
             Battle::DamageMarkType eMarkType);
  void AddHPWithRatio(float fAddRatio, CharacterBase* caster, Battle::DamageMarkType eMarkType);
  void AddHPWithRatio_CurHP(float fAddRatio, CharacterBase* caster,
                            Battle::DamageMarkType eMarkType);
  float CheckUnitMaxHPAndReturnOverHeal(bool bHeal);
  // HP set without events, markers or statistics.
  void SetHP_NoOptions(float fRatio, bool bSetDecrease);
  void SetHP_NoOptions_SetAmount(float fHPAmount, bool bSetDecrease);
  void SetHPSlider(bool bSetDecrease);
  void AddSP(float fAddValue);
  void SetSPSlider();
  // Once per fixed step: regeneration every 0.1 s of battle time, paused under SKILL_ULT.
  void UpdateHPMP();
  float GetMPRatio() const;

  // The HP and SP numbers of the battle finish requests.
  int32_t GetHPRatioForReport() const;
  int32_t GetMPRatioForReport() const;
  void Death(CharacterBase* attacker);
  void PlaySound_HIT(Battle::Hit_WpnType eWeaponType, bool bCritical, bool bCheckPlayPrev);
  static std::string GetSoundName_HIT(Battle::Hit_WpnType eWeaponType, bool bCritical);
  void PlaySound_ULT();
  static std::string GetSoundName_ULT(UnitClassType eClassType);

  // ---- Buffs on the unit (CharacterBase_Buff.cpp) -----------------------------------------------
  enum class AddBuffCheckStackState : int32_t {
    NONE = 0,
    RENEW_AND_ADD_BUFF = 1,
    RENEW_AND_MAX_STACK = 2,
    NO_STACK_ADD_BUFF = 3,
    EXIST_STACK_NO_MATCH_BUFF = 4
  };
  // Every buff object, in order of addition, and every running application.
  std::vector<std::shared_ptr<Buff_Base>> m_lisBuff;
  // m_lisBuffContainer is with the step's fields, below.
  // The icons over the unit, in order of creation, and the icon of each buff id: what the status
  // bar shows. At most 6 are visible.
  std::vector<BuffIconBase*> m_lisBuffIcon;
  std::map<int32_t, BuffIconBase*> m_dicBuffIcon;
  // Stack count per buff id present, and the ids this unit applies in place of others as caster.
  std::map<int32_t, int32_t> m_dicBuffStack;
  std::map<int32_t, int32_t> m_dicBuffChange;
  // m_dicCommonCooltime and m_bCheckNextBuffWithUdpate are with the step's fields, below.

  virtual void AddBuff(int32_t nBuffID, CharacterBase* caster, int32_t nSkillID = 0,
                       float fMPPay = 0.0f, const std::vector<float>& arrParams = {});
  void AddBuff(int32_t nBuffID, CharacterBase* caster, int32_t nSkillID,
               const std::vector<float>& arrParams) {
    AddBuff(nBuffID, caster, nSkillID, 0.0f, arrParams);
  }
  virtual void AddBuff(Battle::BuffID eBuffID, CharacterBase* caster, int32_t nSkillID = 0);
  int32_t GetChangeBuff(int32_t nPrevBuffID) const;
  void AddChangeBuff(int32_t nPrevBuffID, int32_t nNewBuffID) {
    m_dicBuffChange[nPrevBuffID] = nNewBuffID;
  }
  void RemoveChangeBuff(int32_t nBuffID) { m_dicBuffChange.erase(nBuffID); }
  std::shared_ptr<Buff_Base> RegistBuff(int32_t nBuffID, Battle::BuffEffectType eBuffType,
                                        bool bIgnoreNoneType);
  virtual std::shared_ptr<Buff_Base> GetBuffClass(int32_t nBuffID,
                                                  Battle::BuffEffectType eBuffType) const;
  AddBuffCheckStackState CheckBuffStack(int32_t nBuffID) const;
  // Lists the application, shows its icon, scales its time, raises the add events and starts it.
  void AddAndStartBuffContainer(const std::shared_ptr<Buff_Container>& container,
                                CharacterBase* caster);
  void AddBuffIcon(int32_t nBuffID, const std::string& sIconName);
  void SpawnBuffParticle(Buff_Container& buffContainer);

  // Removal. bForceRemove ignores the row's Removable and ClearDeath; bDeathRemove: the owner
  // died; bUpdateRemove: the time (or the skill it was bound to) ran out.
  virtual void RemoveBuff(Buff_Base* buff, bool bForceRemove, bool bDeathRemove,
                          bool bUpdateRemove);
  virtual void RemoveBuff(int32_t nBuffID, bool bForceRemove, bool bDeathRemove,
                          bool bUpdateRemove);
  virtual void RemoveBuff(Battle::BuffID eBuffID, bool bForceRemove, bool bDeathRemove,
                          bool bUpdateRemove);
  virtual void RemoveBuffWithBuffEffectType(Battle::BuffEffectType eBuffEffectType,
                                            bool bForceRemove);
  virtual void RemoveBuff_Once(int32_t nBuffID, bool bForceRemove, bool bDeathRemove,
                               bool bUpdateRemove);
  bool RemoveBuff_One();
  void RemoveDebuff_One();
  virtual void RemoveBuffMostTime(bool bBuffOnly, bool bRemoveSameID);
  void RemoveBuffAllWithBuffFlag(Battle::BuffFlag eBuffFlag);
  virtual void RemoveBuffShield();
  virtual void RemoveBuffAll();
  virtual void RemoveDebuffAll();
  virtual void RemoveBuffAll_CC();
  virtual void RemoveBuff_OneCC(int32_t nExceptBuffID);
  int32_t FindRemoveEnableCCBuffID(int32_t nExceptBuffID) const;
  void RemoveBuffAll(bool bForceRemove, bool bDeathRemove);
  void DeleteBuffContainer(const std::shared_ptr<Buff_Container>& container);
  void DeleteBuff(const std::shared_ptr<Buff_Base>& buff, bool bUpdateRemove);

  // Queries. Crowd control is an object whose IsCC is set.
  virtual bool CheckBuffExist(int32_t nBuffID) const;
  virtual bool CheckBuffExist(Battle::BuffID eBuffIDEnum) const;
  virtual bool CheckBuffExist(Battle::BuffEffectType eBuffEffectType) const;
  virtual bool CheckBuffExist(Battle::BuffFlag eBuffFlag) const;
  // The stack count of the id (0 when absent).
  int32_t GetBuffCount(int32_t nBuffID) const;
  virtual int32_t GetBuffCount(Battle::BuffEffectType eBuffEffectType) const;
  int32_t GetBuffCount(bool bRemoveEnableOnly, bool bNoDebuff) const;
  int32_t GetBuffCount_CC(bool bRemoveEnableOnly) const;
  // (crowd-control objects, debuff objects).
  std::pair<int32_t, int32_t> GetBuffCount_Debuff_CC(bool bRemoveEnableOnly) const;
  virtual Buff_Base* FindBuffWithBuffEffectType(Battle::BuffEffectType eBuffEffectType) const;
  virtual Buff_Base* FindBuffWithBuffFlag(Battle::BuffFlag eBuffFlag) const;
  virtual Buff_Base* FindBuffWithBuffID(int32_t nBuffID) const;
  virtual bool IsDefenseDownDebuff() const;
  // Whether a buff of the unit has the flag. Inline with the empty-list test: the target and
  // damage tests ask it for every candidate and hit, and most units carry no buff.
  bool FlagEqualsBuff(Battle::BuffFlag eBuffFlag) const {
    return !m_lisBuff.empty() && FindBuffWithBuffFlag(eBuffFlag) != nullptr;
  }
  virtual bool FlagEqualsBuff(Battle::BuffEffectType eBuffEffectType) const;
  virtual bool FlagEqualsBuff(const std::vector<Battle::BuffEffectType>* types) const;

  void SetBuffCommonCooltime(int32_t nBuffID, float fCooltime) {
    m_dicCommonCooltime[nBuffID] = fCooltime;
    SetStepWork(Battle::UnitStepWork::COMMON_COOLTIME, true);
  }
  float GetBuffCommonCooltime(int32_t nBuffID) const;
  void CheckCommonBuffCooltime();
  void SetCheckNextBuffWithUpdate(bool bCheck) {
    m_bCheckNextBuffWithUdpate = bCheck;
    SetStepWork(Battle::UnitStepWork::NEXT_BUFF, bCheck);
  }
  // The next control effect starts: FREEZE, LAUNCH, FALL, SLEEP, STUN, then the first CHARM,
  // HORROR or BLIND; one per step.
  void CheckNextBuff();
  // Once per fixed step: common cool times, the next control effect, every container. Most units
  // have none of the three in most steps, so the checks are made here, in the unit's step, each
  // behind its bit of the step's work word (their conditions are tested again behind it).
  void UpdateBuff() {
    if (HasStepWork(Battle::UnitStepWork::COMMON_COOLTIME) && !m_dicCommonCooltime.empty())
      CheckCommonBuffCooltime();
    if (HasStepWork(Battle::UnitStepWork::NEXT_BUFF) && m_bCheckNextBuffWithUdpate) CheckNextBuff();
    if (HasStepWork(Battle::UnitStepWork::BUFF_CONTAINERS) && !m_lisBuffContainer.empty())
      UpdateBuffContainers();
  }
  // Every container listed when the step began, in list order, unless removed meanwhile.
  void UpdateBuffContainers();

  // ---- Buff-derived stats and crowd-control checks (CharacterBase_Buff.cpp) ---------------------
  Battle::CharacterStat GetBuffStat(int32_t nBuffID,
                                    const TableData::TableData_Buff* tBuffData) const;
  float GetBuffStatValue(const TableData::TableData_Buff& buffData,
                         Battle::CharacterStat::StatType eStatType) const;
  float GetBuffShieldAmount(int32_t nBuffID, float fShieldAmountRatio) const;
  // The type over the equipment stat list plus the default stat vector.
  float GetDefaultStat(Battle::CharacterStat::StatType type, bool bApplyInitAddHP) const;
  void CheckSkillEnableWithCCBuff();
  void SetAllSkillsEnable(bool bEnable, bool bIncludeDefault);
  void SetDefaultSkillEnable(bool bEnable);
  void SetSpecialSkillEnable(bool bEnable);
  void CheckImmuneKnockback();
  void CheckDarkness();
  void CheckAvoidMagical();
  void CheckEquipEnableWithBuff();
  void RemoveStats(const StatList_t* list);
  void AddStats(const StatList_t* list);
  void CheckNoLessValueWithBuff();
  void CheckMultDamageCriticalWithBuff();
  void CheckMultCooltimeWithBuff();
  void CheckMultMPPayWithBuff();
  CharacterBase* GetRecentProvokeTarget() const;
  bool IsCCState() const;
  bool IsCCStateForCheckAvoid() const;

  // ---- Hit reactions on the skeleton -----------------------------------------------------------
  // The face slots' own ("origin") and hit attachments; "" where the skeleton has none.
  std::string m_EyeInAttach, m_EyeInAttach_Origin, m_EyeOutAttach, m_EyeOutAttach_Origin;
  std::string m_MouthAttach, m_MouthAttach_Origin;
  // The mouth is never swapped (DUALCROSS and DUALCROSS_H).
  bool m_bSkipMouseChange = false;
  // The pose-update handlers the unit row switches on: hit face, head turn, body rotation.
  // Every step asks whether any is on: the four bytes (the last always false) are read as one
  // word, one test instead of three.
  struct PoseHandlers {
    bool change_face = false, head_turn = false, body_rotate = false;
    bool unused = false;  // never set: keeps any() a plain test of the other three
    bool any() const { return std::bit_cast<uint32_t>(*this) != 0; }
  };
  static_assert(sizeof(PoseHandlers) == sizeof(uint32_t));
  // The hit tilt of "body_02" in degrees: the row's angle, the swing's target and its place.
  float m_fHitAnimRotaionDegrees = 0.0f, m_fHitAnimRotationDegreesTarget = 0.0f;
  float m_fCurHitAnimRotationDgrees = 0.0f;
  // The hit face on or off (the mouth unless skipped); missing slots are skipped.
  void SetHitEyeMouthChange(bool on);
  // Run after each pose update, in this order, when switched on.
  void HandleChangeFaceAttachment();
  void HandleHitHeadTurn();
  void HandleHitBodyRotate();
  // One step of the hit tilt's swing.
  void CheckHitAnimation();
  const engine::anim::SkeletonData* GetSkelectonData() const { return SkeletonData.get(); }

  // ---- Status bar, HUD slot, buff-icon area and the guild-war marks --------------------------
  // Set on the unit's template; the bar is looked up on the unit's objects when left empty.
  engine::Ref<UnitStatusBarBase> m_StatusWorldUI;
  engine::Ref<engine::SceneObject> m_UnitBuffSpace;
  engine::Ref<engine::SceneObject> m_goMyUnitMarker;
  // The unit's world-space canvas (scaled with the art) and where its damage numbers start.
  engine::Ref<engine::SceneObject> m_WorldUICanvas;
  engine::Ref<engine::SceneObject> m_DamageMarkerTrans;
  // The player's HP-view option is off: the bar hides at full HP and shows below it.
  bool m_bNoStatusBarWhenFully = false, m_bMaxHP = false;
  int32_t m_nCurKillCount_GuildBattle = 0;
  // Bar operations: nothing without a bar or with display off.
  void SetActiveStatusBar(bool on);
  void SetActiveStatusSlotBar(bool on);
  void SetEnableHPSlider(bool on);
  void SetEnableMPSlider(bool on);
  void SetGrayStatusUI();
  // The MP bar takes the current MP.
  void RefreshStatusBarMP();
  // Marks the unit as guild boss and hides its HP slider.
  void SetGuildBoss();
  // Links the HUD slot: the slot and the bar are initialised with the unit's HP and MP.
  void SetStatusSlot(UnitBattleStatusSlotBase* slot);
  // OnMaxHP hides a bar that hides at full HP; OnLessMaxHP shows it again.
  void HandleCheckActiveSliderWhenMaxHP();
  void HandleCheckDisactiveSliderWhenLessMaxHP();
  // Show or hide the bar object and the buff-icon area (the guild-war display options).
  void SetActiveHPMPGage(bool on);
  void SetActiveBuffImage(bool on);
  void CheckGuildBattleUIOptions();
  // OnKills in guild war: the kill statistics and the kill streak with its cut scene.
  void HandleGuildWarKillUnit(CharacterBase* killed);

  // ---- Dialogue bubble ------------------------------------------------------------------------
  // The bubble above the unit (set on the unit's template; none for units without one): its
  // object, background and text, its running tween and the dialogue timer.
  engine::Ref<engine::SceneObject> m_DialogueParent;
  engine::Ref<engine::ui::Image> m_DialogueBackground;
  engine::Ref<engine::ui::Text> m_DialogueText;
  engine::tween::Tween m_DialogueSequence;
  float m_fCurrentDialogueDuration = 0.0f;
  // Puts a text key (no arguments) on the bubble's localized label; the battle screens install
  // it. Until then the text widget shows the key itself.
  static inline engine::Hook<void(CharacterBase&, const std::string&)> SetDialogueLocalizeKey{
      "CharacterBase::SetDialogueLocalizeKey"};
  // The bubble's grown and resting scales.
  static constexpr float kDialogueExpandScale = 0.012f;
  static constexpr float kDialogueRestScale = 0.01f;
  // A random line of the unit's own (chance DialoguePrivatePercentage) or of the common row,
  // through SetDialogue; without a line the controller tries another unit at once.
  void SetDialogueRandomText();
  // Shows the bubble with the key's text for the duration (battle seconds at speed 1); the
  // timer runs with or without a bubble, so the idle dialogue cycle never depends on display.
  void SetDialogue(std::string_view _sKey, float _fDuration);
  // The dialogue timer of the unit's step: at its end the bubble fades and the controller is asked
  // for the next dialogue delay.
  void CheckDialogueDuration();
  // One animation step with its events and completion (the world-boss intro drives its units'
  // clips itself).
  void AdvanceAnimation() { UpdateAnimation(); }
  // The skeleton as the last animation step left it. A quiet step (a plain clip in its middle,
  // nothing to raise, no pose handler) moves the clip's times and leaves its pose owed: most
  // steps of a battle read no bone. Whatever reads or writes m_Skeleton, or changes Anim's tracks
  // or times, pays it first; the pose is then recorded from the clip as the step left it, and the
  // skeleton is what the step would have made of it.
  void PayOwedPose() const {
    if (m_bPoseOwed) PayPose();
  }

  // ---- Skeleton, bones, facing and size --------------------------------------------------------
  // The posed skeleton of the unit's asset (none without one): the clip poses it every step (a
  // quiet step leaves its pose owed: PayOwedPose) and the bone positions read it.
  // m_Skeleton is with the step's fields, below.
  // The skeleton's scale on the unit (the art scale of Init): bone offsets are multiplied by it.
  engine::Vec3 m_vecSkeletonScale{1.0f, 1.0f, 1.0f};
  // Where the centre transform sits on the unit at size 1: the "body_01" bone, taken by
  // InitAnimation; (0, 0) without a skeleton.
  Vec2 m_vecCenterOffset{};
  // World positions of the bones "head", "fire_point" and "body_01"; the centre transform's place
  // for a missing bone.
  Vec2 HeadPosition() const;
  Vec2 FirePosition() const;
  Vec2 BodyPosition() const;
  // The "body_01" position from the unit's transform position.
  Vec2 BodyLocalPosition() const;
  // FIREPOINT and HEAD: their bone; ROOT: the skeleton's transform; anything else: the centre.
  Vec2 GetBonePosition(Battle::BonePositionType type) const;
  // The facing of the animation transform (positive scale x faces left).
  Battle::Direction GetDirection() const override;
  // LEFT faces left, RIGHT faces right, other values nothing.
  void SetDirection(Battle::Direction direction);
  // Faces toward the point: left when it lies left of the centre, right when right.
  void FlipCharacterPOS(Vec2 point);
  // Scales the unit; the centre is read again and the root-to-centre distance follows.
  void SetUnitSize(float size);
  // A knockback of a distance toward a side: RIGHT moves right, any other side left.
  void SetKnockBack(Battle::Direction direction, float distance, float duration);
  // Advances the skeleton by the step time alone: no events, no speed scaling.
  void UpdateAnimationOnly();
  // Runs the last animation event again (nothing when none ran since the clip list was read).
  void InvokeRecentAnimEvent();

  // ---- First target, collision list, owner ---------------------------------------------------
  // The target's centre x, y and its transform's z; without a target the unit's own.
  void SetFirstTargetPostiion(const CharacterBase* target);
  Vec2 GetFirstTargertPosition() const {
    return {m_vFirstTargetPosition.x, m_vFirstTargetPosition.y};
  }
  // Stores the units hit by the current attack and their centre; a non-empty list raises
  // OnSetAttackCollisionList.
  void SetCurCollisionList(const std::vector<CharacterBase*>& targets, Vec2 centre);
  const std::vector<CharacterBase*>& GetCurCollisionList() const { return m_lisCurCollision; }
  Vec2 GetCurCollisionCenterPOS() const { return m_vCurCollisionCenterPOS; }
  // The unit that owns this one (a summon's summoner).
  void SetOwner(CharacterBase* owner) { m_Owner = owner; }

  // ---- Signature and skill cool times by slot ------------------------------------------------
  // The signature item has reached the level (SignatureLV is -1 until it is unlocked).
  bool CheckSignatureEnable(int32_t signatureLV) const { return SignatureLV >= signatureLV; }
  // The skill extra row when the signature level is reached, else none.
  const TableData::TableData_Skillextra* GetSignatureData(int32_t signatureLV,
                                                          Battle::SkillExtraID id) const;
  void SetSkillCooltime(int32_t slot, float seconds);
  void AddSkillCooltime(int32_t slot, float seconds);
  // ---- Targeting's reads of the unit ----------------------------------------------------------
  // The rotation position of the NEXT target rule; set again by every spawn.
  int32_t TargetType3_nNextTargetCount = 0;
  // Points on the body of the world boss (children of its "Unit_Boss_Big" template); empty on
  // every other unit.
  std::vector<engine::Transform*> BossHitPositions;
  // CurHP / max HP.
  float GetHPRatio() const;

  // ---- The step's fields ----------------------------------------------------------------------
  // What every unit's step reads (UpdateObject, its timers, state, animation and cool-down
  // countdown), kept together next to the stat totals and the cool-down list below: the step of
  // all units then touches a few cache lines per unit instead of one per topic. Each field is
  // described with its topic above. The lists and the map are those whose emptiness or length
  // the step tests. The block starts a cache line. Where the fields are declared does not decide
  // when what refers to them goes: the destructor releases the unit's parts that refer back to
  // it (the buff containers, removed states, artifacts, states, passives) first, while every
  // field stands. The buff list's own entries go with the members: a buff reaches its unit only
  // through a handle the engine clears before the unit goes.
  alignas(64) std::vector<std::unique_ptr<ArtifactBase>> m_lisArtifact;
  StatList_t StatList;
  std::vector<std::unique_ptr<CharacterState>> m_lisRemovedState;
  std::vector<std::shared_ptr<Buff_Container>> m_lisBuffContainer;
  std::map<int32_t, float> m_dicCommonCooltime;
  std::unique_ptr<engine::anim::AnimationState> Anim;
  std::unique_ptr<engine::anim::Skeleton> m_Skeleton;
  engine::Signal<> OnAlways, OnAlways_NoAffectGame;
  bool m_bCheckNextBuffWithUdpate = false;
  // A quiet animation step's pose not yet recorded in m_Skeleton (PayOwedPose).
  mutable bool m_bPoseOwed = false;
  // The step's work word (Battle::UnitStepWork): one bit for each of the step's rare parts whose
  // condition holds. The step tests the word once for a group of those parts, each part's own
  // test behind it; a bit is raised by every write that makes its condition true and lowered by
  // the writes that make it false (SetStepWork), in the same statement.
  Battle::UnitStepWork m_eStepWork = Battle::UnitStepWork::NONE;
  Battle::CharacterFlag m_eFlag = Battle::CharacterFlag::NONE;
  PoseHandlers m_PoseHandlers;
  Battle::StateAndSkillID CurStateEnum = Battle::StateAndSkillID::NONE;
  CharacterState* CurState = nullptr;
  CharacterState* NextState = nullptr;
  // The current state ends only on its clip's completion, and no exit has been asked of it since
  // its update last read it: the step's state update then reads nothing of the state. Set by that
  // update, cleared by every change of state and by every exit asked.
  bool m_bCurStateWaitsForClip = false;
  float CurHP = 0.0f, MaxShield = 0.0f, CurShield = 0.0f, CurMP = 0.0f, CurGlobalCD = 0.0f;
  float DefaultMoveSpeed = 0.0f;
  float m_fCurHitEffectTime = 0.0f, m_fCurBossHitColorTime = 0.0f, m_fCurHPSPDeltaTime = 0.0f;
  float m_fCurDOTDeltaTime = 0.0f;
  float m_fCurShaderFloatPropertyDuration = 0.0f;
  float m_fCurKillCountCooltime_GuildBattle = 0.0f;
  float m_fAnimElapseTime = 0.0f;
  // The current clip's events (nullptr: it has none whose time is a number).
  const std::vector<AnimEvent>* m_lisCurEvent = nullptr;
  // The two sorted hit times around the cursor of the current clip's run (SyncEventTimes()): the
  // one before it (minus infinity at the run's start) and the one at it (infinity past the end).
  float m_fSyncEventBefore = -std::numeric_limits<float>::infinity();
  float m_fSyncEventAt = std::numeric_limits<float>::infinity();
  bool m_bHit = false;
  bool m_bCheckKnockBack = false;
  bool m_bTweenColorStart = false;
  bool m_bIncHitAnimRotationDgrees = false;
  bool m_bCheckDialogueDuration = false;
  // The cool-down cells (AddCooltimeCountdown): the first m_nCooltimeCells are walked, a free one
  // holding zero; the list of the others is walked when it is not empty.
  uint8_t m_nCooltimeCells = 0;
  bool m_bCooltimeOverflow = false;
  std::array<float, kCooltimeCells> m_CooltimeCell{};

 private:
  // The list reading of every type whose total depends on the list alone (all but HP and MPR),
  // summed, each by the list reading itself, when first read after a change of the list. The
  // totals are kept for the list size they were summed at; dropped totals keep a size no list
  // has, so that one test of the size asks for them.
  static constexpr size_t kStatTotalsDropped = std::numeric_limits<size_t>::max();
  void DropStatTotals() {
    m_ListStatTotals.listSize = kStatTotalsDropped;
    m_MultipliedTotals.listSize = kStatTotalsDropped;
  }
  struct ListStatTotals {
    static constexpr size_t kCount = static_cast<size_t>(Battle::CharacterStat::StatType::END);
    size_t listSize = kStatTotalsDropped;
    std::array<float, kCount> byType{};
  };
  mutable ListStatTotals m_ListStatTotals;
  float ListTotal(Battle::CharacterStat::StatType type) const {
    const auto index = static_cast<size_t>(type);
    if (index >= ListStatTotals::kCount) return 0.0f;
    if (m_ListStatTotals.listSize != StatList.size()) SumListTotals();
    return m_ListStatTotals.byType[index];
  }
  void SumListTotals() const;
  // The HP and MPR totals with the multipliers' bits and the list size they were summed at.
  struct MultipliedListTotals {
    size_t listSize = kStatTotalsDropped;
    uint32_t multHPBits = 0, multMPRBits = 0;
    float hp = 0.0f, mpr = 0.0f;
  };
  mutable MultipliedListTotals m_MultipliedTotals;
  const MultipliedListTotals& MultipliedTotals() const {
    const MultipliedListTotals& t = m_MultipliedTotals;
    if (t.listSize != StatList.size() || t.multHPBits != std::bit_cast<uint32_t>(MultHP_InitData) ||
        t.multMPRBits != std::bit_cast<uint32_t>(MultMPR))
      SumMultipliedTotals();
    return t;
  }
  void SumMultipliedTotals() const;

  // InitMethod's bar steps: the slot bar, the no-bar flag, the bar and the buff-icon area.
  void InitStatusBar();
  // InitAnimation's skin name, face slots and hit handlers.
  void InitHitReactions();
  void RunPoseHandlers();
  void InitUI();
  void UpdateUI();
  CharacterBase* Remembered(PoolRef<CharacterBase>& slot);
  void InitMethod();
  void InitState();
  void InitBuff();
  // The step's timers, with the step time (DeltaTime and DeltaTimeReal) read once by the step.
  // The inline steps here are defined in the one source file that runs them: the unit's step.
  inline void UpdateMethod(float dt, float dtReal);
  inline void StepHPMP(float dtReal);
  // CountDownCooltimes' walk, inline in the unit's step.
  inline void StepCooltimes(float dtReal);
  // The HP and MP recovery ticks the step time has completed (at least one).
  void RecoverHPMPTicks();
  void UpdateAnimation();
  // UpdateAnimation's road for every step but a quiet one, and the sync-data events of the
  // advanced window: the clock and the window test, then the walk over the clip's events.
  void UpdateAnimationFully(float d);
  // Records the owed pose: track 0's clip at its time, taken with its world transform.
  void PayPose() const;
  inline void StepSyncEvents(float d);  // defined where UpdateAnimation is
  // StepSyncEvents' road when the window may hold an event: the cursor moved to the window's
  // start, then the walk if a time lies in the window.
  void SeekSyncEvents(float previous, float elapsed);
  void WalkSyncEvents(float previous, float elapsed);
  // The cursor at the start of the current clip's run.
  void RewindSyncEvents();
  void CheckShaderFade();
  void HandleTrackComplete(engine::anim::TrackEntry* entry);
  // The clip whose completion an animation of this name reports, -1 for none.
  static int32_t CompletedClipOf(std::string_view animation);
  void HandleTrackEvent(engine::anim::TrackEntry* entry, const engine::anim::EventData& ev);
  inline void UpdateCooltimePerSecond(float dt);  // with the step time UpdateObject read
  void ResetEvents();
  std::vector<CharacterSkill_Active*> m_lisCooltimeSkills;
  // The skill of each cool-down cell (nullptr: free), and the registrations the cells do not
  // count, with their skills and where their cool-downs are kept: those kept in their skills'
  // fields once every cell was taken, and every registration of a skill after its first.
  std::array<const CharacterSkill_Active*, kCooltimeCells> m_CooltimeCellOwner{};
  std::vector<std::pair<const CharacterSkill_Active*, float*>> m_lisCooltimeOverflow;
  void ClearCooltimeCountdown();
  // The cool-downs' bit of the step's work word, after a change of the cells or the list.
  void KeepCooltimeStepWork() {
    SetStepWork(Battle::UnitStepWork::COOLTIMES, m_nCooltimeCells != 0 || m_bCooltimeOverflow);
  }
  void ResetHeroFields();
  // The entries of released references (m_DicRefNum), taken again by the next ones: a
  // projectile's reference on its shooter then allocates nothing after the first shots. Last, so
  // that the fields the step reads keep their places.
  std::vector<std::map<int64_t, bool>::node_type> m_RefNodeSpare;
};

// The world boss: the plain unit, held at its place every step.
class CharacterBase_WorldBoss : public CharacterBase {
 public:
  void UpdateObject() override;
};
