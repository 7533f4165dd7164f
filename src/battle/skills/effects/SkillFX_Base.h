#pragma once
// One skill effect: built from one skill-effect row (an effect id at a skill level) and, in its
// default form, the whole life of a hit: find a target, collect the units inside the range around
// the start position, damage them (or give mana) from the owner's stats, knock them back and put
// the row's buff on the right units. The effect kinds and the hero effects override some of the
// virtual hooks; each hook's default here is what they keep around what they change.
//
// Runs synchronously inside the battle's fixed step when its source starts it. Scratch lists are
// members, reused from start to start, so a hit allocates nothing once they have grown.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/BattleValues.h"
#include "battle/CharacterStat.h"
#include "battle/ColliderData.h"
#include "battle/skills/SkillFXTrigger.h"
#include "engine/core/hook.h"
#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "model/battle/SkillEnums.h"

class InGameController;
namespace TableData {
struct TableData_Skillfx;
struct TableData_Skillextra;
}  // namespace TableData

class SkillFX_Base {
 public:
  using Vec2 = engine::ui::Vec2;
  using SkillFX_ParamsType = SkillFXParams::SkillFX_ParamsType;
  using SkillFX_Param = SkillFXParams::SkillFX_Param;
  using UnitList = std::vector<CharacterBase*>;
  using StatType = Battle::CharacterStat::StatType;

  SkillFX_Base() = default;
  virtual ~SkillFX_Base() = default;
  SkillFX_Base(const SkillFX_Base&) = delete;
  SkillFX_Base& operator=(const SkillFX_Base&) = delete;

  int32_t ID = 0;
  int32_t SkillLV_Table = 0;
  // The row; the table's own unless DeepCopySkillFXData made a private copy.
  const TableData::TableData_Skillfx* SkillFXData = nullptr;
  bool IsCritical = false;
  bool IsStart = false;
  bool IsIgnoreRemoveInit = false;
  int64_t UniqueNumber = 0;
  InGameController* m_InGameController = nullptr;
  engine::Ref<ObjectBase> m_Owner;
  engine::Ref<CharacterBase> m_Target;
  UnitList m_lisTarget;
  UnitList m_lisCollisionTarget;
  SkillFXTrigger m_SkillFXTrigger;
  Battle::ColliderData m_RangeCollider{};
  Battle::TargetType1 m_TargetType1 = Battle::TargetType1::NONE;
  Battle::TargetType2 m_TargetType2 = Battle::TargetType2::NULL_;
  Battle::TargetType3 m_TargetType3 = Battle::TargetType3::NONE;
  Battle::RangePositionType m_RangePOSType = Battle::RangePositionType::SELF;
  Battle::RangeDirectionType m_RangeDIRType = Battle::RangeDirectionType::FORWARD;
  StatType m_COEFType{};
  Battle::SkillFXType m_SkillFXType = Battle::SkillFXType::NONE;
  Battle::Hit_WpnType m_eHitWeaponType = Battle::Hit_WpnType::NONE;
  Battle::AttackType m_eAttackType = Battle::AttackType::NONE;
  Battle::BuffConditionType m_BuffConditionType = Battle::BuffConditionType::NONE;
  Battle::BuffTargetType m_BuffTargetType = Battle::BuffTargetType::NONE;
  Battle::DamageResult m_damageResult{};
  Battle::DamageResult m_damageResult_Origin{};
  // Raised after each damage with the unit and m_damageResult.damage.
  engine::Signal<CharacterBase*, float> OnDamageWithTarget;
  UnitList m_lisExceptCollision;
  // The units the latest collision query hit, held until the next query.
  SharedList<CharacterBase*> m_CollisionList;
  int32_t m_nMaxCollisionCount = 0;
  Vec2 m_vStartPOS{};
  bool m_bSetStartPOS = false;
  bool m_bCheckCollisionCharm = true;
  bool m_bCollisionUnitExcept = false;
  bool m_bSetCollisionList = true;
  std::vector<SkillFX_Param> m_arrParams;
  bool m_bMPPayWithAddBuff = false;
  float m_fMPPay = 0.0f;
  int32_t m_nAddBuffCount = 1;

  // The presentation of a hit: the hit particle on a unit (target, owner's unit, particle name)
  // and the hit sound of a buff grant (unit, sound kind). Installed by the battle presentation;
  // until then a hit shows nothing.
  static inline engine::Hook<void(CharacterBase&, CharacterBase*, const std::string&)>
      SpawnHitParticle{"SkillFX_Base::SpawnHitParticle"};
  static inline engine::Hook<void(CharacterBase&, Battle::Hit_WpnType)> PlayHitSound{
      "SkillFX_Base::PlayHitSound"};

  // ---- Virtual hooks, in slot order ------------------------------------------------------------
  virtual int32_t BuffID() const;
  virtual void InitChild() {}
  virtual void StartFX(const std::vector<SkillFX_Param>& parameters);
  virtual void StartFXChild() { FindTarget(static_cast<CharacterBase*>(nullptr)); }
  virtual void ExitFXChild() {}
  virtual bool FindTarget(CharacterBase* exceptUnit);
  virtual bool FindTarget(const UnitList& exceptList);
  virtual bool CheckAttackCollision();
  virtual const UnitList& GetCollisionList();
  virtual void CollisionEffect(const UnitList& units);
  virtual void KnockBackProcess(const UnitList& units);
  virtual void KnockBackProcess(CharacterBase* unit, float distance);
  virtual void CalcDamage(CharacterBase* unit);
  virtual void GiveDamageToTarget(CharacterBase* unit);
  virtual void InvokeEventsBeforeCalcDamage(CharacterBase* unit);
  virtual void InvokeEventsAfterCalcDamage(CharacterBase* unit);
  virtual void RecieveDamage(CharacterBase* unit, Battle::StatTransfer record);
  virtual void RecieveAddDamage(CharacterBase* unit, const Battle::StatTransfer& record);
  virtual float GetAddDamageMultRatio(CharacterBase* /*unit*/) { return 0.0f; }
  virtual void CheckBuff() { CheckBuff(BuffID(), true); }
  virtual void CheckBuff(int32_t buffID, bool useMPPay);
  virtual bool CheckBuffAddible(CharacterBase* unit, int32_t buffID,
                                std::optional<float> parameter);
  virtual void AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID,
                               float mpPay, const std::vector<float>& parameters);
  virtual Battle::StatTransfer GetStatTransfer();
  virtual float GetCOEF();
  virtual Vec2 CalcFXStartPOS();

  // ---- Non-virtual operations ------------------------------------------------------------------
  // False when the row or its parsed kinds are missing.
  bool Init(int32_t id, int32_t level, const SkillFXTrigger& record);
  void StartFX() {
    IsStart = true;
    StartFX(kNoParameters);
  }
  void ExitFX();
  void RemoveInitFX();
  void InitEvents() { OnDamageWithTarget.clear(); }
  void SetParams(const std::vector<SkillFX_Param>& parameters);
  void SetTarget(CharacterBase* unit);
  // The units nearest to the centre (CalcFXStartPOS() without one), at most m_nMaxCollisionCount;
  // equal distances keep list order. Writes m_lisTarget. Without a limit (every mode but the
  // guild war) it only copies the units, inline: every collision check asks.
  const UnitList& GetUnitListWithMaxCollisionUnitCount(const UnitList& units,
                                                       std::optional<Vec2> centre = {}) {
    if (&units != &m_lisTarget) m_lisTarget = units;
    if (m_nMaxCollisionCount <= 0 || m_lisTarget.empty()) return m_lisTarget;
    return KeepNearestUnits(centre);
  }
  void AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID,
                       const std::vector<float>& parameters) {
    AddBuffToTarget(unit, caster, buffID, 0.0f, parameters);
  }
  void AddBuffToOwner(CharacterBase* caster, int32_t buffID, const std::vector<float>& parameters);
  bool CheckSignatureEnable(int32_t level) const;
  const TableData::TableData_Skillextra* GetSignatureData(int32_t level, int32_t extraID) const;
  void SetCollisionUnitExcept(bool on) { m_bCollisionUnitExcept = on; }
  void ClearCollisionUnitExcept() { m_lisExceptCollision.clear(); }
  SkillFX_ParamsType GetParamsType() const {
    return m_arrParams.empty() ? SkillFX_ParamsType::NONE : m_arrParams.front().type;
  }
  Battle::StatTransfer GetStarTransferWithDamage(Battle::AttackType type, float amount);
  Battle::StatTransfer GetStatTransferWithCOEF(float c);
  Battle::StatTransfer GetStatTransferWithCOEF(Battle::AttackType type, float c);
  Battle::StatTransfer GetStatTransferWithCOEF(StatType stat, Battle::AttackType type, float c);
  Battle::StatTransfer GetStatTransferWithCOEF(StatType stat, float c);
  float GetCOEF(float c) const;
  float GetCOEF(StatType stat) const;
  float GetCOEF(StatType stat, float c) const;
  void SetFXStartPOS(CharacterBase* unit);
  void SetFXStartPOS(Vec2 offset);
  void SetFXStartPOS();
  void ClearFXStartPOS() {
    m_bSetStartPOS = false;
    m_vStartPOS = {};
  }
  Vec2 GetFXStartPOS() { return m_bSetStartPOS ? m_vStartPOS : CalcFXStartPOS(); }
  void DeepCopySkillFXData();
  void SetCheckCollisionCharm(bool on) { m_bCheckCollisionCharm = on; }
  void SetAttackType(Battle::AttackType type) { m_eAttackType = type; }
  // The effect's reference on its unit, which keeps a dead unit out of the pool while the effect
  // runs: a unique number taken on the first reference, kept for the effect's later ones.
  void AddReference();
  void RemoveReference();

  // ---- Read-only values ------------------------------------------------------------------------
  int32_t SkillBaseID() const { return m_SkillFXTrigger.SkillID; }
  int32_t SkillLV_Trigger() const { return m_SkillFXTrigger.SkillLV; }
  Battle::TargetType1 GetTargetType1() const { return m_TargetType1; }
  Battle::TargetType2 GetTargetType2() const { return m_TargetType2; }
  Battle::TargetType3 GetTargetType3() const { return m_TargetType3; }
  bool IsPlayer() const { return m_SkillFXTrigger.IsPlayer; }
  bool IsProjectile() const;
  bool IsPassive() const { return m_SkillFXTrigger.IsPassive; }
  bool IsKilled() const { return m_damageResult.isKill; }
  Vec2 GetStartPOS() const { return m_vStartPOS; }
  bool IsSetStartPOS() const { return m_bSetStartPOS; }
  const Battle::ColliderData& GetRangeCollider() const { return m_RangeCollider; }
  float DamageMult() const { return m_SkillFXTrigger.DamageMULT(); }
  float DamageMult_Critical() const { return m_SkillFXTrigger.DamageMULT_Critical(); }
  // The owner's unit, or none.
  CharacterBase* m_Character() const { return m_SkillFXTrigger.Character.get(); }
  const Battle::ColliderData& m_SightCollider() const { return m_SkillFXTrigger.SightCollider; }
  // The owner's total of a stat (the shooter's for a projectile); 0 without a unit.
  float OwnerStat(StatType stat) const;

 private:
  // The parameters of a start without any.
  static inline const std::vector<SkillFX_Param> kNoParameters{};
  // The private copy made by DeepCopySkillFXData.
  std::shared_ptr<TableData::TableData_Skillfx> m_OwnSkillFXData;
  UnitList m_lisCollisionScratch;
  UnitList m_lisOneUnit;
  std::vector<std::pair<float, size_t>> m_lisDistanceScratch;
  Vec2 OwnerCenter() const;
  // GetUnitListWithMaxCollisionUnitCount's limit on a filled m_lisTarget.
  const UnitList& KeepNearestUnits(std::optional<Vec2> centre);
  // KnockBackProcess's walk, for a distance that is not 0.
  void KnockBackUnits(const UnitList& units, float distance);
};
