#pragma once
// The buff kinds, one class per effect kind (a few kinds share a class), and the factory that
// makes the object of a kind. Each kind's behaviour is written with its family (the stat,
// modifier and marker kinds in Buff_StatModifier.h, the control kinds in Buff_Control.h, the
// over-time kinds in Buff_DOT.h, the shield, reflection and sacrifice kinds in Buff_Shield.h, the
// triggered, release and stack kinds in Buff_Trigger.h; the hero kinds under hero/); a kind listed
// below has none yet: it is a Buff_Base that only marks the unit for the code asking for its
// effect kind.

#include <memory>

#include "battle/buff/Buff_Base.h"
#include "battle/buff/Buff_Control.h"
#include "battle/buff/Buff_DOT.h"
#include "battle/buff/Buff_Shield.h"
#include "battle/buff/Buff_StatModifier.h"
#include "battle/buff/Buff_Trigger.h"
#include "battle/buff/hero/HeroBuff_Heals.h"
#include "battle/buff/hero/HeroBuff_Marks.h"
#include "battle/buff/hero/HeroBuff_Shields.h"
#include "model/battle/SkillEnums.h"

#define ZK_BUFF_CLASSES(X)                                                                       \
  X(Buff_Boss_Stack_Guild)                                                                       \
  X(Buff_Ladydeath_Debuff) X(Buff_LADYDEATH_Horror)                                              \
  X(Buff_Rabbit_Critical) X(Buff_RABBIT_SIG_Invisible) X(Buff_Swordcat_Dodge)                    \
  X(Buff_Middle_MultHitDamage)                                                                   \
  X(Buff_QUEEN_NoLimit_Kills) X(Buff_REDHEAD_Horror)                                             \
  X(Buff_AKIMBO_Critical) X(Buff_AKIMBO_Magnum) X(Buff_AKIMBO_Magazine)                          \
  X(Buff_GDRAGON_Rage) X(Buff_MIKO_Defdown) X(Buff_MIKO_Sleep)                                   \
  X(Buff_WATER_Freeze) X(Buff_Cleric_Retreat)                                                    \
  X(Buff_PARU_Defense_Miss) X(Buff_PARU_Defense_CC)                                              \
  X(Buff_EVILPET_Delay) X(Buff_GAMBLER_Charm)

#define ZK_BUFF_DECLARE_CLASS(Name) \
  class Name : public Buff_Base {};
ZK_BUFF_CLASSES(ZK_BUFF_DECLARE_CLASS)
#undef ZK_BUFF_DECLARE_CLASS

namespace BuffClasses {

// A new object of the kind's class; a plain Buff_Base for the kinds that act only by being
// present (NONE, STAT_HOUSING, IMMUNE_DEBUFF, ...). The caller records the kind on it.
std::shared_ptr<Buff_Base> Make(Battle::BuffEffectType type);

}  // namespace BuffClasses
