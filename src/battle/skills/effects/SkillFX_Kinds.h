#pragma once
// The generic effect kinds: the class a skill-effect row gets from its SkillFXType when its id
// has no class of its own. Each kind is a SkillFX_Base subclass; their own hooks come with the
// kinds' behaviour, so until then every kind acts as a plain SkillFX_Base.

#include "battle/skills/effects/SkillFX_Base.h"

#define ZK_SKILLFX_CLASS(Name, Base) \
  class Name : public Base {         \
   public:                           \
    using Base::Base;                \
  };

// Base first: each line's base is declared above it.
#define ZK_SKILLFX_KINDS(X)                                   \
  X(SkillFX_Attack, SkillFX_Base)                             \
  X(SkillFX_Attack_AddMP, SkillFX_Attack)                     \
  X(SkillFX_Attack_BuffExit, SkillFX_Attack)                  \
  X(SkillFX_Attack_BuffExit_Force, SkillFX_Attack_BuffExit)   \
  X(SkillFX_Heal, SkillFX_Attack)                             \
  X(SkillFX_Cure, SkillFX_Attack)                             \
  X(SkillFX_Cure_BuffExit, SkillFX_Cure)                      \
  X(SkillFX_Cure_CC, SkillFX_Cure)                            \
  X(SkillFX_RemoveBuff, SkillFX_Attack)                       \
  X(SkillFX_AddMP, SkillFX_Attack)                            \
  X(SkillFX_AddHP_Ratio, SkillFX_Attack)                      \
  X(SkillFX_QUEEN_SIG_AddHP_Ratio, SkillFX_AddHP_Ratio)       \
  X(SkillFX_Buff, SkillFX_Base)                               \
  X(SkillFX_Buff_BuffExit, SkillFX_Buff)                      \
  X(SkillFX_Buff_MultiCount, SkillFX_Buff)                    \
  X(SkillFX_ChangeSkillFX, SkillFX_Base)                      \
  X(SkillFX_ChangeBuff, SkillFX_Base)                         \
  X(SkillFX_ChangeBuff_3Prev1Post, SkillFX_Base)              \
  X(SkillFX_Warp, SkillFX_Base)                               \
  X(SkillFX_Spawn, SkillFX_Base)                              \
  X(SkillFX_Tick, SkillFX_Base)                               \
  X(SkillFX_Tick_Follow, SkillFX_Tick)                        \
  X(SkillFX_Tick_Cure, SkillFX_Tick)                          \
  X(SkillFX_Tick_Cure_Follow, SkillFX_Tick_Cure)              \
  X(SkillFX_Tick_Buff, SkillFX_Tick)                          \
  X(SkillFX_Tick_Buff_Follow, SkillFX_Tick_Buff)

ZK_SKILLFX_KINDS(ZK_SKILLFX_CLASS)
