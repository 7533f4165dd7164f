#pragma once
// Hero effects that keep listening to battle events after their initialisation:
// hits taken, critical hits, kills, HP changes, control buffs, buffs added or
// removed, skill starts and the passing of time. Each handler is bound once
// (removed, then added) and unbound at the effect's exit, or at its destruction
// for those that react until the battle ends.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/CharacterStat.h"
#include "battle/skills/effects/SkillFX_Kinds.h"

// Tears gained from hits taken (FParam2 per critical) and control buffs
// (FParam3 each); at FParam4 tears the owner is enraged with buff FParam1,
// below it the rage ends.
class SkillFX_GDRAGON_4_FX1 : public SkillFX_Base {
 public:
  ~SkillFX_GDRAGON_4_FX1() override;
  int32_t m_nBuffID_Tear = 0;
  int32_t m_nBuffID_Rage = 0;
  int32_t m_nAddBuffCount_Critical = 0;
  int32_t m_nAddBuffCount_CC = 0;
  int32_t m_nAddBuffCondition_Rage = 0;
  int32_t m_nCurBuffCount = 0;
  bool m_bRageBuffOn = false;
  void InitChild() override;
  void ExitFXChild() override;
  void HandleCheckHit(bool critical);
  void HandleCheckCC();
  void HandleCheckBuff(int32_t buffID);

 private:
  engine::Ref<CharacterBase> m_Subscribed;
  void Unsubscribe();
};

// HP lost is absorbed and every FParam1 seconds (or at once on a lethal loss,
// when the emergency cool-down FParam4 allows) released: FParam2 of it healed
// back, FParam3 of it dealt over time to the weakest enemy in sight. Listens
// until the battle ends.
class SkillFX_DARKELF_SIG : public SkillFX_Base {
 public:
  ~SkillFX_DARKELF_SIG() override;
  float m_fAbsorbTime = 10.0f;
  float m_fHealRatio = 0.0f;
  float m_fDamageRatio = 0.0f;
  float m_fEmergencyCooltime = 0.0f;
  float m_fCurAbosrbTime = 0.0f;
  float m_fCurEmergencyCooltime = 0.0f;
  // The HP lost since the last release: a running, negative total.
  float m_fTotalAbsorb = 0.0f;
  void InitChild() override;
  void HandleCheckAbsorbTime();
  void HandleChangeHP(float amount);
  void PainRealse();

 private:
  engine::Ref<CharacterBase> m_Subscribed;
};

// Strength that grows at the first step and every 10 s after, nine times at
// most: ATK by FParam1 (FParam3 at or below half HP) and SPD by FParam2 (not
// below -0.5); a kill heals over time by FParam4 of the killed unit's HP.
class SkillFX_BABA_3_FX1 : public SkillFX_Base {
 public:
  static constexpr int32_t kDotHealBuffID = 1431;
  ~SkillFX_BABA_3_FX1() override;
  int32_t m_nMaxCount = 8;
  int32_t m_nCurAddCount = 0;
  int32_t m_nDotHealBuffID = 0;
  float m_fCurTime = 0.0f;
  float m_fTimeTick = 0.0f;
  float m_fAddATK = 0.0f;
  float m_fDecreaseSPD = 0.0f;
  float m_fAddATK_Under50 = 0.0f;
  float m_fDrainHPRatio = 0.0f;
  float m_fCurAddATK = 0.0f;
  float m_fCurDecreaseSPD = 0.0f;
  // The one bonus on the owner, replaced in place at each growth.
  std::shared_ptr<Battle::CharacterStat> m_AddStat = std::make_shared<Battle::CharacterStat>();
  void InitChild() override;
  void ExitFXChild() override;
  void HandleCheckCondition();
  void HandleCheckKills(CharacterBase *killed);

 private:
  engine::Ref<CharacterBase> m_Subscribed;
  bool m_bStatOn = false;
  std::vector<float> m_DrainParams = std::vector<float>(1, 0.0f);
  void Unsubscribe();
};

// ATK (FParam2) and DEF and MR (FParam1) of the default stats for every whole
// percent of HP missing.
class SkillFX_BULLYGIRL_4_FX1 : public SkillFX_Base {
 public:
  ~SkillFX_BULLYGIRL_4_FX1() override;
  float m_fDEFRatio = 0.0f;
  float m_fATKRatio = 0.0f;
  float m_fHPRatioTarget = 0.0f;
  float m_fPrevHPRatio = 0.0f;
  float m_fCurHPRatio = 0.0f;
  int32_t m_nCurCount = 0;
  std::shared_ptr<Battle::CharacterStat> m_AddStat = std::make_shared<Battle::CharacterStat>();
  void InitChild() override;
  void ExitFXChild() override;
  void CheckCondition();

 private:
  engine::Ref<CharacterBase> m_Subscribed;
  bool m_bStatOn = false;
  void Unsubscribe();
};

// Every damaging hit taken gives the row's buff; an enemy killed while in
// revenge heals FParam1 of the owner's HP and ends the revenge, unless the
// signature is at level 30. Listens until the battle ends.
class SkillFX_CRUSADER_4_FX1 : public SkillFX_Base {
 public:
  ~SkillFX_CRUSADER_4_FX1() override;
  float m_fHealAmount = 0.0f;
  bool m_SIG_IgnoreRemoveRevengeBuff = false;
  void InitChild() override;
  void HandleHit(bool critical);
  void HandleKillUnit(CharacterBase *unit);

 private:
  engine::Ref<CharacterBase> m_Subscribed;
};

// The basic attack gives a clover, or on a unit that has one a card drawn from
// the battle generator; a card's effect hits its unit with this effect's stat
// transfer.
class SkillFX_GAMBLER_4_FX1 : public SkillFX_Base {
 public:
  static constexpr int32_t kBasicAttackFXID = 130011;
  ~SkillFX_GAMBLER_4_FX1() override;
  int32_t m_nCloverBuffID = 0;
  // Diamond, heart, spade.
  std::array<int32_t, 3> m_lisCardBuffID{};
  void InitChild() override;
  void ExitFXChild() override;
  void HandleCheckCondition(CharacterBase *unit, int32_t fxID, bool critical);
  void HandleActivateCardEffect(CharacterBase *unit);

 private:
  engine::Ref<CharacterBase> m_Subscribed;
  void Unsubscribe();
};

// The target is marked with the row's buff every FParam1 seconds while it stays
// a valid target; a hit of that target on the hero takes the marks away.
class SkillFX_DUALCROSS_4_FX1 : public SkillFX_Base {
 public:
  ~SkillFX_DUALCROSS_4_FX1() override;
  float m_fBuffCheckDuration = 0.0f;
  // Not reset between executions.
  float m_fCurTime = 0.0f;
  void InitChild() override;
  void StartFXChild() override;
  void ExitFXChild() override;
  void HandleCheckTime();
  void HandleCheckAttackTarget(CharacterBase *unit, int32_t fxID, bool critical);

 private:
  engine::Ref<CharacterBase> m_TimeSubscribed;
  // The targets whose hits this effect listens to; kept past the exit.
  std::vector<engine::Ref<CharacterBase>> m_TargetsSubscribed;
  void UnsubscribeTime();
};

// Once the owner carries FParam1 broken strings, every later basic attack adds
// FParam2 to its temporary life-steal.
class SkillFX_GUITAR_4_FX1 : public SkillFX_Buff {
 public:
  ~SkillFX_GUITAR_4_FX1() override;
  int32_t m_nNeedBuffCount = 0;
  float m_fAddSHD = 0.0f;
  bool m_bBuffFull = false;
  void InitChild() override;
  void ExitFXChild() override;
  using SkillFX_Buff::CheckBuff;
  void CheckBuff() override;
  void HandleCheckNormalSHP(int32_t slot);

 private:
  engine::Ref<CharacterBase> m_Subscribed;
  void Unsubscribe();
};

// The skill's particle is placed at the hero's fire point and removed 0.5 s
// after the hero leaves the skill's state.
class SkillFX_CLERIC_2_FX1 : public SkillFX_Attack {
 public:
  // The state of the hero's skill that keeps the particle.
  static constexpr int32_t kSkillState = 47021;
  static constexpr float kParticleLinger = 0.5f;
  ~SkillFX_CLERIC_2_FX1() override;
  void StartFXChild() override;
  void HandleCheckSkillExit();

 private:
  engine::Ref<CharacterBase> m_Subscribed;
  void Unsubscribe();
};
