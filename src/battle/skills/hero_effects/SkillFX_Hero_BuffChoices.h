#pragma once
// Hero effects that choose which buff their buff step applies, how often and with which caster:
// a buff picked by the level of the hero's ultimate skill, a buff exchanged while the hero carries
// a marker, a second buff with every buff, a buff for the owner whenever a target accepts one, and
// a follow-up strike that runs only when the first one left its buff on a unit.

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/skills/effects/SkillFX_Kinds.h"

// The buff of the skill in slot 4 at its current level (FParam2 at level 1, FParam3 above),
// given FParam1 times; nothing at level 0. The level is read at every execution.
class SkillFX_AKIMBO_SIG_FX1 : public SkillFX_Buff {
 public:
  static constexpr int32_t kLevelSlot = 4;
  int32_t m_SIG_AddBuffCount = 0;
  int32_t m_SIG_MagnumBuffID = 0;
  using SkillFX_Buff::CheckBuff;
  void CheckBuff(int32_t buffID, bool useMPPay) override;
};

// From signature level 0, every unit given a buff first gets the signature buff FParam1, each
// grant passing the row's buff condition on its own.
class SkillFX_CRUSADER_2_FX1 : public SkillFX_Attack {
 public:
  int32_t m_SIG_AddBuffID = 0;
  void InitChild() override;
  using SkillFX_Attack::AddBuffToTarget;
  void AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID, float mpPay,
                       const std::vector<float>& parameters) override;
};

// While the owner carries buff FParam1, buff FParam2 replaces the row's buff.
class SkillFX_GDRAGON_2_FX2 : public SkillFX_Buff {
 public:
  int32_t m_nAddBuffID_Default = 0;
  int32_t m_nCheckBuffID = 0;
  int32_t m_nAddBuffID_Change = 0;
  void InitChild() override;
  using SkillFX_Buff::CheckBuff;
  void CheckBuff() override;
};

// With FParam1 above 0, while the owner is enraged buff FParam2 replaces the row's buff.
class SkillFX_GDRAGON_3_FX1 : public SkillFX_Attack {
 public:
  int32_t m_nCheckRage = 0;
  int32_t m_nAddBuffID_Default = 0;
  int32_t m_nAddBuffID_Change = 0;
  void InitChild() override;
  using SkillFX_Attack::CheckBuff;
  void CheckBuff() override;
};

// No target search: the owner gets buff FParam2 strictly below the HP ratio FParam3, else buff
// FParam1.
class SkillFX_Queen_1_FX2 : public SkillFX_Base {
 public:
  int32_t m_nATKBuffID = 0;
  int32_t m_nInvincibleBuffID = 0;
  float m_fCheckHPRatio = 0.0f;
  void InitChild() override;
  void StartFXChild() override;
};

// Units hit that already carry FParam2 stacks of buff FParam1 get buff FParam3 before the row's
// buff, so a stack added by this execution counts only for the next one.
class SkillFX_BLACKSMITH_2_FX1 : public SkillFX_Attack {
 public:
  int32_t m_nCheckBuffID = 0;
  int32_t m_nNeedBuffCount = 0;
  int32_t m_nAddBuffID = 0;
  void InitChild() override;
  using SkillFX_Attack::CheckBuff;
  void CheckBuff() override;
};

// The owner gets buff FParam1 once for every unit that accepts the row's buff.
class SkillFX_GUITAR_2_FX1 : public SkillFX_Buff {
 public:
  int32_t m_nAddBuffID = 0;
  void InitChild() override;
  bool CheckBuffAddible(CharacterBase* unit, int32_t buffID,
                        std::optional<float> parameter) override;
};

// The first strike of a pair: it tells the owner's unit whether the second strike (FX2) runs,
// which it does when FParam1 is above 0 and this strike left its buff on a unit.
class SkillFX_LAMPLIGHT_2_FX1 : public SkillFX_Attack {
 public:
  bool m_bUseAttackTwice = false;
  bool m_bAddBuff = false;
  void InitChild() override;
  void StartFXChild() override;
  using SkillFX_Attack::AddBuffToTarget;
  void AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID, float mpPay,
                       const std::vector<float>& parameters) override;
};

// The second strike: runs as the first one, on its own row, only when the owner's flag allows.
class SkillFX_LAMPLIGHT_2_FX2 : public SkillFX_LAMPLIGHT_2_FX1 {
 public:
  void StartFXChild() override;
};

// The buff's caster is the effect's current target, not the owner.
class SkillFX_PAJAMA_1_FX4 : public SkillFX_Attack {
 public:
  using SkillFX_Attack::AddBuffToTarget;
  void AddBuffToTarget(CharacterBase* unit, CharacterBase* caster, int32_t buffID, float mpPay,
                       const std::vector<float>& parameters) override;
};
