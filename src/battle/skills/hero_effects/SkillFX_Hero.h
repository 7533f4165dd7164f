#pragma once
// The hero effects: the effect classes of particular heroes, each deriving from the generic kind
// its behaviour builds on, with their own hooks; one header per family of effects.

#include "battle/skills/effects/SkillFX_Kinds.h"
#include "battle/skills/hero_effects/SkillFX_EVILPET.h"
#include "battle/skills/hero_effects/SkillFX_Hero_BuffChoices.h"
#include "battle/skills/hero_effects/SkillFX_Hero_BuffRecipients.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Cleanses.h"
#include "battle/skills/hero_effects/SkillFX_Hero_ExtraHits.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Fields.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Heals.h"
#include "battle/skills/hero_effects/SkillFX_Hero_HitModifiers.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Mana.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Moves.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Reactions.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Summons.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Tracked.h"
