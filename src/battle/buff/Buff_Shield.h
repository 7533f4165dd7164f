#pragma once
// The buffs that step into the damage their owner takes, through values and events of the
// unit's hit path: a shield absorbs damage until its amount is used up (the unit walks its
// shields in buff-list order), a reflection sends a share of each hit back to the attacker, a
// sacrifice moves a share of each hit from the owner to the caster. Hero shield and reflection
// kinds derive from Buff_Shield and Buff_Reflection and override the shield's hooks.

#include <string>

#include "battle/buff/Buff_Base.h"
#include "battle/character/PoolRef.h"
#include "model/battle/SkillEnums.h"

class ParticleBase;

// Flag SHIELD with an amount from a stat of the caster (origins CASTER and
// STAT_OWNER_SHIELD_CASTER) or of the owner: its base-plus-equipment value of the row's shield
// stat x ShieldHP_F. A PHYSICAL shield lets magical damage pass, a MAGICAL one physical damage.
// The shield breaks (removed, not by update) once its amount is 0 or less; a renewal refills it.
class Buff_Shield : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void Renew() override;
  void RemoveInitChild() override;
  // SHIELD_AMOUNT the amount left, SHIELD_AMOUNT_MAX the largest amount, SHIELD_TYPE the type.
  float GetBuffValue(BuffValueType type) const override;
  // SHIELD_AMOUNT: the amount left, raising the maximum when larger. Any key: a shield left
  // with 0 or less breaks.
  void SetBuffValue(BuffValueType type, float value) override;

  // The particle's name: SHIELD_01 for the common shield buff, else by the caster's hero.
  virtual void SetShieldEffectName();
  virtual void CreateShieldEffect();
  virtual void RemoveWithAttack();
  // The amount from the source's stat; a missing source leaves it unchanged.
  void SetShieldAmount();
  void SetShieldEffectName(const std::string& name) { m_sShieldParticleName = name; }

  // The buff id whose particle is always SHIELD_01.
  static constexpr int32_t kCommonShieldBuffID = 1000034;

 protected:
  Battle::BuffOriginType m_eBuffOriginType = Battle::BuffOriginType::OWNER;
  Battle::ShieldType m_eShieldType = Battle::ShieldType::NONE;
  float m_fShieldAmount = 0.0f;
  float m_fCurShieldAmount = 0.0f;
  PoolRef<ParticleBase> m_ShieldParticle;
  std::string m_sShieldParticleName;
};

// A shield whose amount is the first extra value given with the application.
class Buff_Shield_Amount_Param0 : public Buff_Shield {
 public:
  void StartBuffAfterInit() override;
};

// Adds Param1 to the owner's reflection share of every hit above 0 from a present attacker; the
// unit sends that share of the hit back as damage over time.
class Buff_Reflection : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  virtual void HandleCheckHit(CharacterBase* attacker, float damage);

 protected:
  float m_fReflectionRatio = 0.0f;
};

// The caster takes Param1 of every hit above 0 on the owner from a present attacker, as damage
// over time of the attacker's attack type, and the owner's hit is lowered by that share.
class Buff_Sacrifice : public Buff_Base {
 public:
  void InitChild() override;
  void StartBuffAfterInit() override;
  void RemoveInitChild() override;
  virtual void HandleCheckHit(CharacterBase* attacker, float damage);

 protected:
  float m_fSacrificeDamageRatio = 0.0f;
};
