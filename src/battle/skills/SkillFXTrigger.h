#pragma once
// The skill source record: what a source of skill effects (an active skill state, a passive, a
// signature passive, an artifact, a projectile) is, and the effects it may fire. A value record:
// copies share one effect list and one map by effect id, so every copy of a source sees the same
// effects; each effect keeps its own copy of the record, taken when it was added, so later
// changes to the source's fields (its hit effect, say) do not reach effects already added.
//
// The effects are made from the skill-effect table through one factory, GetSkillFXClass: a fixed
// set of hero effect ids get classes of their own, every other id the generic class of its row's
// SkillFXType.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharacterStat.h"
#include "battle/ColliderData.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "model/battle/SkillEnums.h"

class ObjectBase;
class CharacterBase;
class SkillFX_Base;

// A start parameter of an effect (SkillFX_Base::SkillFX_Param): EXCEPT_UNIT makes the effect skip
// the units it already hit.
namespace SkillFXParams {
enum class SkillFX_ParamsType : int32_t { NONE = 0, EXCEPT_UNIT = 1 };
struct SkillFX_Param {
  SkillFX_ParamsType type = SkillFX_ParamsType::NONE;
  CharacterBase* unit = nullptr;
  float value = 0.0f;
};
}  // namespace SkillFXParams

class SkillFXTrigger {
 public:
  enum class SkillTriggerType : int32_t {
    NONE = 0,
    SKILL = 1,
    PROJECTILE = 2,
    ARTIFACT = 3,
    SIGNATURE = 4
  };
  using EffectList = std::vector<std::unique_ptr<SkillFX_Base>>;

  Battle::ColliderData SightCollider{};
  Battle::AttackType AttackType = Battle::AttackType::NONE;
  // The object owning the effects (the unit, or the projectile) and its unit (the unit itself, or
  // the one that shot the projectile).
  engine::Ref<ObjectBase> Owner;
  engine::Ref<CharacterBase> Character;
  int32_t SkillID = 0;
  int32_t SkillLV = 0;
  bool IsPlayer = false;
  std::string HitEffectName;
  bool UseHitEffect = false;
  int32_t SkillSlot = 0;
  bool IsPassive = false;
  // Set by both constructors; a default record refuses to start effects.
  bool Initialized = false;

  SkillFXTrigger();
  // Skills, passives, signatures and projectiles.
  SkillFXTrigger(ObjectBase* owner, int32_t skillID, int32_t skillLV, Battle::AttackType attackType,
                 Battle::ColliderData sightCollider, SkillTriggerType triggerType,
                 const std::string& hitEffectName, const std::vector<int32_t>& extraFXIDs);
  // Artifacts: no table effects; the artifact starts its effects by id. The artifact id and its
  // parameters are not kept.
  SkillFXTrigger(ObjectBase* owner, int32_t artifactID, const std::string& hitEffectName,
                 const std::vector<float>& parameters);

  // The effects in the order they were added, and the same effects by id (one per id).
  const EffectList& m_lisSkillFX() const;
  const std::map<int32_t, SkillFX_Base*>& m_dicSkillFX() const;

  float DamageMULT() const;
  float DamageMULT_Critical() const;
  // The target types of the first effect; NONE (NULL) without effects.
  Battle::TargetType1 GetBaseTargetType1() const;
  Battle::TargetType2 GetBaseTargetType2() const;
  Battle::TargetType3 GetBaseTargetType3() const;
  int32_t GetSkillFXCount() const;

  // Creates, initialises and registers one effect; the owner's unit may replace the id first.
  void AddSkillFX(int32_t fxID, int32_t skillLV);
  // Registers an effect made elsewhere under the (replaced) id, as AddSkillFX does with the
  // factory's: dropped when the id is taken or its row is missing.
  void AddSkillFX(std::unique_ptr<SkillFX_Base> effect, int32_t fxID, int32_t skillLV);
  // Starts the effect of that id, adding it at the highest table level not above the record's
  // level when missing. False when refused, when no effect could be had, or when the effect
  // refused or finished at once.
  bool StartFX(int32_t fxID);
  bool StartFX(int32_t fxID, const std::vector<float>& /*ignored*/) { return StartFX(fxID); }
  // Starts every effect in list order, those added while starting included.
  void StartFXAll();
  void StartFXAll(const std::vector<float>& /*ignored*/) { StartFXAll(); }
  void SetParams(const std::vector<SkillFXParams::SkillFX_Param>& parameters);
  // Unregisters one effect; exits it when asked.
  void RemoveSkillFX(SkillFX_Base* effect, bool callRemoveInit);
  // Exits (unless IsIgnoreRemoveInit and not forced) and unregisters every effect.
  void RemoveSkillFXAll(bool force);
  // Takes every removed effect back into the record, in the order they were removed, for a new use
  // of the same source (a pooled projectile shot again with the same effects): no effect object
  // is made again. The game-end subscription is renewed.
  void Rearm();
  void SetHitEffectName(const std::string& name);
  float GetStat(Battle::CharacterStat::StatType type) const;
  // Whether the last damage of any effect was critical.
  bool CheckSkillCritical() const;
  // The factory: a new effect object for the id, or nothing.
  static std::unique_ptr<SkillFX_Base> GetSkillFXClass(int32_t fxID, int32_t skillLV);

  // A copy whose store handle does not keep the store alive: the copy an effect keeps, since the
  // store owns the effect.
  SkillFXTrigger WeakCopy() const;

 private:
  struct Store;
  std::shared_ptr<Store> m_Store;
  void InitCommon(ObjectBase* owner, const std::string& hitEffectName);
  void SubscribeGameEnd();
  // Initialises the effect under the id (already replaced) and appends it; dropped on failure.
  void Register(std::unique_ptr<SkillFX_Base> effect, int32_t fxID, int32_t skillLV);
};
