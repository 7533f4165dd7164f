#pragma once
// The buff kinds, one class per effect kind (a few kinds share a class), and the factory that
// makes the object of a kind. Each kind's behaviour is written with its family (the stat,
// modifier and marker kinds in Buff_StatModifier.h, the control kinds in Buff_Control.h, the
// over-time kinds in Buff_DOT.h, the shield, reflection and sacrifice kinds in Buff_Shield.h, the
// triggered, release and stack kinds in Buff_Trigger.h; the hero kinds under hero/).

#include <memory>

#include "battle/buff/Buff_Base.h"
#include "battle/buff/Buff_Control.h"
#include "battle/buff/Buff_DOT.h"
#include "battle/buff/Buff_Shield.h"
#include "battle/buff/Buff_StatModifier.h"
#include "battle/buff/Buff_Trigger.h"
#include "battle/buff/hero/Buff_HeroControl.h"
#include "battle/buff/hero/Buff_HeroStacks.h"
#include "battle/buff/hero/HeroBuff_Heals.h"
#include "battle/buff/hero/HeroBuff_Marks.h"
#include "battle/buff/hero/HeroBuff_Shields.h"
#include "model/battle/SkillEnums.h"

namespace BuffClasses {

// A new object of the kind's class; a plain Buff_Base for the kinds that act only by being
// present (NONE, STAT_HOUSING, IMMUNE_DEBUFF, ...). The caller records the kind on it.
std::shared_ptr<Buff_Base> Make(Battle::BuffEffectType type);

}  // namespace BuffClasses
