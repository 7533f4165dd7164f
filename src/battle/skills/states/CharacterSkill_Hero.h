#pragma once
// The heroes' own active skill states, made by the unit's state factory for their state ids
// (CharacterBase::GetStateClass): combo chains into the basic attack, counter-attacks, a channel
// that breaks on damage, an HP cost, a global cool-down factor and a fixed facing. Each changes
// one to four hooks of the plain active skill state. The chains go through ChainToState.

#include <cstdint>

#include "battle/character/CharacterSkill_Active.h"
#include "engine/core/signal.h"

class CharacterBase;

// AKIMBO's two special skills: the global cool-down they set is scaled by the signature extra.
class CharacterSkill_Akimbo : public CharacterSkill_Active {
 public:
  using CharacterSkill_Active::CharacterSkill_Active;
  float m_SIG_MultGlobalCD = 0.0f;

  bool InitStateChild() override;
  // The seconds times the factor, or unchanged while the factor is 0.
  void SetGlobalCD(float seconds) override;
};

// ALCHEMY's first special skill faces the field's centre.
class CharacterSkill_ALCHEMY_02 : public CharacterSkill_Active {
 public:
  using CharacterSkill_Active::CharacterSkill_Active;
  void FlipToTarget() override;
};

// BREEZE's ultimate, a channel: any damaging hit during it breaks it at once, and a broken channel
// gives its buff to BREEZE's own side.
class CharacterSkill_Breeze_01 : public CharacterSkill_Active {
 public:
  using CharacterSkill_Active::CharacterSkill_Active;
  int32_t m_nAddBuffID = 0;
  int32_t m_nAddBuffConditionLevel = 0;
  bool m_bAnimCompleteExit = false;

  bool InitSkill() override;
  void StartSkill() override;
  void ExitSkill() override;
  void AnimComplete(ANIMATION_CLIP clip) override;
  // A state removed from its unit leaves the unit's events.
  void RemoveSkill() override;

 private:
  void HandleCheckRecieveDamage(CharacterBase* attacker, float damage);
  engine::Connection m_HitConnection{};
  bool m_bHitSubscribed = false;
};

// ICE's second special skill: usable from 70 % HP on, it costs 20 % of the unit's max HP.
class CharacterSkill_ICE_03 : public CharacterSkill_Active {
 public:
  using CharacterSkill_Active::CharacterSkill_Active;
  static constexpr float m_fNeedHPRatio = 0.7f;
  static constexpr float m_fUseHPRatio = -0.2f;

  bool CheckSkillEnable() override;
  void StartSkill() override;
};

// LAMPLIGHT's first special skill marks its second effect's start for the hero's effect.
class CharacterSkill_Lamplight_02 : public CharacterSkill_Active {
 public:
  using CharacterSkill_Active::CharacterSkill_Active;
  void StartStateChild() override;
};

// QUEEN's basic attack and first special skill: a landed debuff of the special skill chains up
// to PParam3 basic attacks without cool-down, each with the buff PParam4.
class CharacterSkill_QUEEN_ATK_SP02 : public CharacterSkill_Active {
 public:
  using CharacterSkill_Active::CharacterSkill_Active;
  int32_t m_nContitionLV = 0;
  int32_t m_nAttackCount = 0;
  int32_t m_nAddBuffID = 0;
  int32_t m_nCurSkillLV = 0;

  bool CheckStateEnable(bool touch) override;
  bool InitSkill() override;
  void AnimComplete(ANIMATION_CLIP clip) override;
};

// RABBIT's basic attack, ultimate and first special skill: a critical chains one (passive level
// 1) or two (level 2 and more) extra basic attacks; above level 2 an enemy killed during a combo
// gives mana.
class CharacterSkill_Rabbit : public CharacterSkill_Active {
 public:
  using CharacterSkill_Active::CharacterSkill_Active;
  int32_t m_nAddMP = 0;
  int32_t m_nPassiveSkillLV = 0;

  bool InitSkill() override;
  void ExitSkill() override;
  void AnimComplete(ANIMATION_CLIP clip) override;
  void RemoveSkill() override { SubscribeKills(false); }

 private:
  // Whether the combo goes on after this attack; counts it on the unit.
  bool CheckComboEnable();
  // The combo ends: the kill handler withdrawn, the unit's combo cleared, the next state.
  void NoneComboExitInit();
  bool KillHandlerApplies() const { return m_nPassiveSkillLV > 2 && m_nAddMP > 0; }
  void SubscribeKills(bool on);
  void HandleCheckKills(CharacterBase* killed);
  engine::Connection m_KillConnection{};
  bool m_bKillSubscribed = false;
};

// SABRE's ultimate: its sabres fly at its target and count themselves on the unit.
class CharacterSkill_Sabre_01 : public CharacterSkill_Active {
 public:
  using CharacterSkill_Active::CharacterSkill_Active;
  void StartSkill() override;
};

// SABRE's first special skill: a kill during it casts it again.
class CharacterSkill_Sabre_02 : public CharacterSkill_Active {
 public:
  using CharacterSkill_Active::CharacterSkill_Active;
  bool m_bKill = false;

  void StartSkill() override;
  void ExitSkill() override;
  void AnimComplete(ANIMATION_CLIP clip) override;
  void RemoveSkill() override { SubscribeKills(false); }

 private:
  void SubscribeKills(bool on);
  engine::Connection m_KillConnection{};
  bool m_bKillSubscribed = false;
};

// SWORDCAT's basic attack and three skills: a basic attack that hits the unit (or, while it has
// the SWORDCAT_DODGE effect, one it dodges) may earn a counter-attack, a basic attack chained at
// the end of the skill with mana and a buff.
class CharacterSkill_Swordcat : public CharacterSkill_Active {
 public:
  using CharacterSkill_Active::CharacterSkill_Active;
  bool m_bHit = false;
  int32_t m_nPassiveSkillLV = 0;
  int32_t m_nAddMP = 0;
  int32_t m_nBuffID = 0;
  float m_fCounterPercentage = 0.0f;

  bool CheckStateEnable(bool touch) override;
  bool InitSkill() override;
  void StartSkill() override;
  void AnimComplete(ANIMATION_CLIP clip) override;
  void RemoveSkill() override { Subscribe(false); }

 private:
  // A hit on the unit or a dodge of it by the attacker: one battle draw decides the counter.
  void Revenge(CharacterBase* attacker, bool dodged);
  void Subscribe(bool on);
  engine::Connection m_HitConnection{}, m_AvoidConnection{};
  bool m_bSubscribed = false;
};
