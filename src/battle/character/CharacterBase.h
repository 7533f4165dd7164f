#pragma once
// One unit on the battlefield: a hero, a monster, a boss or a summon of either side. A pooled
// scene object: Init rebuilds everything that describes one unit for every spawn, the controller
// steps it once per fixed step (UpdateObject, or Update_PauseOnly while PAUSED), RemoveInit
// releases it before it returns to the pool. Nothing of a previous spawn survives Init.
//
// Determinism: per-step code reads the step time (InGameController::DeltaTime), never frame time;
// draws that change the battle come from the battle generator; containers walked are ordered.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleEventEnums.h"
#include "battle/BattleValues.h"
#include "battle/CharacterStat.h"
#include "battle/ColliderData.h"
#include "battle/character/CharacterEnums.h"
#include "battle/character/ObjectBase.h"
#include "battle/data/AnimSyncData.h"
#include "engine/anim/animation_state.h"
#include "core/Utils.h"
#include "engine/base/color.h"
#include "engine/base/shared.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "model/battle/SkillEnums.h"
#include "model/define/HeroRecords.h"

namespace TableData {
struct TableData_Unitbase;
}
class CharacterState;
class CharacterSkill_Active;
class ShaderChanger;
class Passive_Base;
class ArtifactBase;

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
  Battle::CharacterFlag m_eFlag = Battle::CharacterFlag::NONE;
  bool m_bStartInitialized = false;

  // ---- Targets and geometry -------------------------------------------------------------------
  CharacterBase* m_PrevTarget = nullptr;
  CharacterBase* m_CurTarget = nullptr;
  CharacterBase* m_MoveTarget = nullptr;
  std::vector<CharacterBase*> m_lisCurCollision;
  Vec2 m_vCurCollisionCenterPOS{};
  std::vector<int32_t> m_lisAblities;
  Vec2 CenterToRootDistance{};
  std::optional<Vec2> MovePOS;
  Vec2 MoveDIR{};
  CharacterBase* KilledAttacker = nullptr;
  CharacterBase* m_Owner = nullptr;
  std::map<int64_t, bool> m_DicRefNum;
  Vec2 m_vecCenterPosition{};
  engine::Vec3 m_vFirstTargetPosition{};
  // Scale x of the animation transform: positive faces left.
  float m_fAnimScaleX = 1.0f;

  // ---- Animation: the skeleton and the sync-data events, on battle time ----------------------
  ANIMATION_CLIP CurAnimID = ANIMATION_CLIP::NONE;
  bool CurAnimLoop = false;
  float m_fAnimElapseTime = 0.0f;
  // The skeleton of the unit's asset; none plays the clip clock and the events alone.
  std::shared_ptr<const engine::anim::SkeletonData> SkeletonData;
  std::unique_ptr<engine::anim::AnimationState> Anim;
  std::shared_ptr<ActorAnimSyncData> m_CurAnimSyncData;
  std::map<ANIMATION_CLIP, const std::vector<AnimEvent>*> m_dicAnimEventList;
  const std::vector<AnimEvent>* m_lisCurEvent = nullptr;
  std::optional<AnimEvent> m_recentInvokeAnimEvent;
  // The presentation of an event (particle, sound, shader, shake) and the projectile launch; the
  // battle presentation installs them. Per event: the unit, the event and the effect permission
  // of the unit's state.
  static inline std::function<void(CharacterBase&, const AnimEvent&, bool)> PresentAnimEvent;
  static inline std::function<void(CharacterBase&, const AnimEvent&)> FireProjectile;

  // ---- Shader ---------------------------------------------------------------------------------
  std::map<Battle::UnitShaderType, ShaderChanger*> m_dicShaderChanger;
  Battle::UnitShaderType m_CurShaderType = Battle::UnitShaderType::ORIGINAL;
  ShaderChanger* m_CurShaderChanger = nullptr;
  float m_fStartShaderFloatProperty = 0.0f, m_fCurShaderFloatPropertyDuration = 0.0f;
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
  engine::Signal<> OnStart, OnAlways, OnAlways_NoAffectGame, OnCheckCooltimePerSecond,
      OnSkillPause, OnDeath, OnChangeHP, OnSkillStart, OnCritical, OnStateExit, OnStartCCBuff,
      OnMaxHP, OnLessMaxHP;
  engine::Signal<int32_t> OnAddBuff, OnRemoveBuff, OnSlotSkillStart;
  engine::Signal<CharacterBase*> OnChangeHPWithCaster, OnAvoidWithAttacker, OnAttack_PreCalc, OnKills;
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

  // ---- Timers and presentation state ----------------------------------------------------------
  bool m_bHit = false;
  float m_fCurHitEffectTime = 0.0f, m_fCurBossHitColorTime = 0.0f, m_fCurHPSPDeltaTime = 0.0f;
  float m_fCurDOTDeltaTime = 0.0f;
  Vec2 m_vecKnockBackMoveAmount{};
  float m_fCurKnockBackTime = 0.0f;
  bool m_bCheckKnockBack = false;
  bool m_bEyeMouthChanged = false;
  bool m_bTweenColorStart = false, m_bTweenColorInc = false;
  float m_fTweenColorRatio = 0.0f;
  engine::Color m_TweenColorCurrent{0, 0, 0, 1}, m_TweenColorTarget{0, 0, 0, 1};
  engine::Color m_currentColor{1, 1, 1, 1};
  engine::Color m_currentColorTint{0, 0, 0, 1};

  // ---- Passives, artifacts and effect substitutions -------------------------------------------
  std::vector<std::unique_ptr<Passive_Base>> m_lisPassive;
  std::map<int32_t, Passive_Base*> m_dicPassive;
  std::map<int32_t, int32_t> m_dicFXChanger;
  bool IsPassiveEnable = false;
  std::vector<std::unique_ptr<ArtifactBase>> m_lisArtifact;

  // ---- Hero-specific fields, shared by the hero skill, buff and passive classes: reset by Init -
  bool Rabbit_bComboStart = false;
  int32_t Rabbit_nComboCount = 0;
  bool Swordcat_bCounter = false;
  bool Queen_bDebuffSuccess = false, Queen_bComboStart = false;
  int32_t Queen_nComboCount = 0;
  bool Akimbo_bMagazineOn = false;
  std::vector<CharacterBase*> Akimbo_ULT_TargetList;
  float Sugar_fMultHPMP = 1.0f;
  bool Deathscythe_bUseSP01 = false;
  CharacterBase* Sabre_ULT_Target = nullptr;
  CharacterBase* Sabre_SP03_Target = nullptr;
  int32_t Sabre_ULT_ProjectileCount = 0;
  bool Sabre_ULT_KillEnemy = false;
  engine::Object* Breeze_ULT_Particle = nullptr;
  engine::Object* Cleric_SP01_Particle = nullptr;
  float Lamplight_ULT_MultDmage = 0.0f;
  bool Lamplight_SP01_FX2_START = true;
  engine::Signal<CharacterBase*> Baba_SIG_OnCC_WithCaster;
  float Blood_fMultDamage = 1.0f;
  CharacterBase* Target_Passive = nullptr;
  // Written and read within one damage calculation.
  float TMP_ReflectionDamage = 0.0f, TMP_MultHitDamage = 0.0f, TMP_AddCriticalBeforeCalcDamage = 0.0f,
        TMP_SHP = 0.0f, TMP_AddDamage_Physical = 0.0f, TMP_AddDamage_Magical = 0.0f;

  // ---- Stats ----------------------------------------------------------------------------------
  StatList_t StatList;
  Shared<Battle::CharacterStat> OriginStat, DefaultStat, BonusStat;
  StatList_t EquipStat;
  std::vector<ZKShare::Define::SEquip> EquipList;
  float DefaultMoveSpeed = 0.0f;
  Battle::ColliderData HitCollider{};
  Battle::AttackType AttackType{};
  int64_t TotalPower = 0;
  float CurHP = 0.0f, MaxShield = 0.0f, CurShield = 0.0f, CurMP = 0.0f, CurGlobalCD = 0.0f;
  int32_t SignatureLV = -1;
  bool SignatureEnable = false;
  ZKShare::Define::SStatBonus CurStatBonus{};

  // ---- State machine --------------------------------------------------------------------------
  std::vector<std::unique_ptr<CharacterState>> m_lisState;
  std::map<Battle::StateAndSkillID, CharacterState*> m_dicState;
  Battle::StateAndSkillID PrevStateEnum = Battle::StateAndSkillID::NONE;
  Battle::StateAndSkillID CurStateEnum = Battle::StateAndSkillID::NONE;
  Battle::StateAndSkillID NextStateEnum = Battle::StateAndSkillID::NONE;
  Battle::StateAndSkillID MoveStateEnum = Battle::StateAndSkillID::NONE;
  CharacterState* CurState = nullptr;
  CharacterState* PrevState = nullptr;
  CharacterState* NextState = nullptr;
  CharacterState* m_TmpState = nullptr;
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
  void SetPositionIndex(int32_t index) { PositionNumber = index; }
  void SetSP(float ratio);
  // Full HP is set directly: the HP operations with shields and markers come with combat.
  void SetHP(float ratio);
  void HitEffect(bool hit, bool effectOnly = false);

  // ---- Flags ----------------------------------------------------------------------------------
  bool FlagEquals(Battle::CharacterFlag flag) const { return Utils::FlagEquals(m_eFlag, flag); }
  void SetFlag(Battle::CharacterFlag flag, bool on) { Utils::SetFlag(m_eFlag, flag, on); }
  void ClearFlag() { Utils::ClearFlag(m_eFlag); }
  bool IsPlayer() const { return FlagEquals(Battle::CharacterFlag::PLAYER); }
  bool IsDeath() const { return FlagEquals(Battle::CharacterFlag::DEATH); }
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
                                 Battle::CharacterStat::StatType type, bool applyInitHP, float multHP);
  float GetTotalStat(Battle::CharacterStat::StatType type) const;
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
  bool IsStateExist(Battle::StateAndSkillID id) const { return m_dicState.count(id) != 0; }
  CharacterState* FindState(Battle::StateAndSkillID id) const;
  void ExitCurState();
  void SetEnableState(Battle::StateAndSkillID id, bool on);
  void SetExitCurrentStateWhenNextUpdate(bool on);
  CharacterSkill_Active* FindActiveSkillWithSlot(int32_t slot) const;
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
  static inline std::function<void(CharacterBase&, float, bool)> PauseForSpecialSkill;
  bool m_bWaitSpecialSkillEffect = false;

  // ---- Animation ------------------------------------------------------------------------------
  void InitAnimation();
  // Plays a clip on track 0 from its start; a clip already playing continues unless forced.
  void SetAnimation(ANIMATION_CLIP clip, bool loop, bool force);
  const std::vector<AnimEvent>* GetAnimEventList(ANIMATION_CLIP clip) const;
  void InvokeAnimEvent(const AnimEvent& e);
  // The clip's duration in the skeleton data; 0 without one.
  float ClipDuration(ANIMATION_CLIP clip) const;
  void ChangeShader(Battle::UnitShaderType type);
  void SetShaderFloatProperty(Battle::UnitShaderType type, float value);
  void SetShaderFloatProperty(Battle::UnitShaderType type, float start, float end, float duration);

  // ---- Passives, artifacts, effect substitutions ---------------------------------------------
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
  Vec2 CenterPosition() const { return m_vecCenterPosition; }
  Vec2 RootPosition() const;
  void SetUnitPosition(Vec2 point, bool checkAreaLimit);
  // The depth of a unit at height y: nearer units (lower y) are drawn in front.
  static float DepthOf(float y) { return y * 0.1f - 1.0f; }
  void SetMovePOS(std::optional<Vec2> point);
  // The step's depth: z takes the height, unless a special skill holds the unit.
  void SetPositionZ();
  void FlipCharacterDIR(Vec2 dir);
  // True when the unit faces left (positive animation scale x).
  bool IsFacingLeft() const { return m_fAnimScaleX > 0.0f; }
  void SetKnockBack(Vec2 moveAmount, float duration);
  void CheckKnockBack();

  // ---- Targets and references -----------------------------------------------------------------
  // Whether an asker of the given side may choose the target.
  static bool CheckTargetEnable(const CharacterBase* target, bool askerIsPlayer);
  void SetCurTarget(CharacterBase* t) { m_CurTarget = t; }
  void SetPrevTarget(CharacterBase* t) { m_PrevTarget = t; }
  void SetMoveTarget(CharacterBase* t, Battle::StateAndSkillID state) {
    m_MoveTarget = t;
    MoveStateEnum = state;
  }
  CharacterBase* GetCurTarget() { return Remembered(m_CurTarget); }
  CharacterBase* GetPrevTarget() { return Remembered(m_PrevTarget); }
  CharacterBase* GetMoveTarget() { return Remembered(m_MoveTarget); }
  void AddReference(int64_t ref) { m_DicRefNum[ref] = true; }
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

  // ---- What skill effects ask of a unit ------------------------------------------------------
  // The unit's damage routine (attacker, record, additional hit, hit position in world-boss
  // mode), its mana change and its buff grant: completed by the combat work.
  Battle::DamageResult RecieveDamage(CharacterBase* attacker, const Battle::StatTransfer& record,
                                     bool additional, std::optional<Vec2> hitPosition);
  void AddSP(float amount);
  void AddBuff(int32_t buffID, CharacterBase* caster, int32_t skillID, float mpPay,
               const std::vector<float>& parameters);
  float GetHPRatio() const;
  // The units hit by the unit's latest effect that publishes its hits, and their centre; raises
  // OnSetAttackCollisionList when the list is not empty. Completed by the unit helpers work.
  void SetCurCollisionList(const std::vector<CharacterBase*>& units, Vec2 centre);
  // Where the unit's shots leave it. Completed by the unit helpers work.
  Vec2 GetFirePointPosition() const;
  // Stores the target's centre (the unit's own without one) as the first-target position.
  // Completed by the unit helpers work.
  void SetFirstTargetPostiion(CharacterBase* target);
  // Whether some buff of the unit has the flag. Completed by the combat work.
  bool FlagEqualsBuff(Battle::BuffFlag flag) const;

 private:
  CharacterBase* Remembered(CharacterBase*& slot);
  void InitMethod();
  void InitPassive();
  void ReleasePassives();
  void ReleaseArtifacts();
  void InitState();
  void InitBuff();
  void UpdateMethod();
  void UpdateAnimation();
  void CheckShaderFade();
  void HandleTrackComplete(engine::anim::TrackEntry* entry);
  void HandleTrackEvent(engine::anim::TrackEntry* entry, engine::anim::EventData ev);
  void UpdateCooltimePerSecond();
  void ResetEvents();
  void ResetHeroFields();
};

// The world boss: the plain unit, held at its place every step.
class CharacterBase_WorldBoss : public CharacterBase {
 public:
  void UpdateObject() override;
};
