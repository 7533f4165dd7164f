#pragma once
// The buff kinds, one class per effect kind (a few kinds share a class), and the factory that
// makes the object of a kind. Each kind's behaviour is written with its family (the stat,
// modifier and marker kinds in Buff_StatModifier.h, the control kinds in Buff_Control.h, the
// over-time kinds in Buff_DOT.h, the shield, reflection and sacrifice kinds in Buff_Shield.h, the
// triggered, release and stack kinds in Buff_Trigger.h); a kind listed below has none yet: it is
// a Buff_Base that only marks the unit for the code asking for its effect kind.

#include <memory>

#include "battle/buff/Buff_Base.h"
#include "battle/buff/Buff_Control.h"
#include "battle/buff/Buff_DOT.h"
#include "battle/buff/Buff_Shield.h"
#include "battle/buff/Buff_StatModifier.h"
#include "battle/buff/Buff_Trigger.h"
#include "battle/buff/hero/Buff_HeroControl.h"
#include "battle/buff/hero/Buff_HeroStacks.h"
#include "model/battle/SkillEnums.h"

#define ZK_BUFF_CLASSES(X)                                                                       \
  X(Buff_Shield_Slime) X(Buff_Shield_Baba) X(Buff_Shield_BABA_SIG) X(Buff_Shield_RDRAGON_SIG)    \
  X(Buff_Shield_FIANCE_SIG) X(Buff_Redhood) X(Buff_Redhood_Blood)                                \
  X(Buff_Flower_Provoke_Target) X(Buff_Pirate) X(Buff_Gambler_Card)                              \
  X(Buff_Baba_DOT_Heal)                                                                          \
  X(Buff_Darkelf_Blood) X(Buff_Darkelf_Mark) X(Buff_Darkelf_Bind) X(Buff_Cook_DotHeal)           \
  X(Buff_Cook_Food) X(Buff_Fiance_Reflection) X(Buff_Fiance_SIG_Reflection)                      \
  X(Buff_Flower_Seed) X(Buff_BDragon_DOT_MP) X(Buff_QUEEN_Mark)                                  \
  X(Buff_QUEEN_Slow) X(Buff_ASS_Mark)                                                            \
  X(Buff_RDRAGON_Mark)                                                                           \
  X(Buff_SUGAR_Powder)                                                                           \
  X(Buff_SUGAR_DOT_Heal) X(Buff_WATER_Blood_Mult)                                                \
  X(Buff_PARU_DotHeal)                                                                           \
  X(Buff_EVILPET_Reflection)                                                                     \
  X(Buff_BULLYGIRL_Shield) X(Buff_MIDNIGHT_Mark)

#define ZK_BUFF_DECLARE_CLASS(Name) \
  class Name : public Buff_Base {};
ZK_BUFF_CLASSES(ZK_BUFF_DECLARE_CLASS)
#undef ZK_BUFF_DECLARE_CLASS

namespace BuffClasses {

// A new object of the kind's class; a plain Buff_Base for the kinds that act only by being
// present (NONE, STAT_HOUSING, IMMUNE_DEBUFF, ...). The caller records the kind on it.
std::shared_ptr<Buff_Base> Make(Battle::BuffEffectType type);

}  // namespace BuffClasses
