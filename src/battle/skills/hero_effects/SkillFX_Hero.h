#pragma once
// The hero effects: the effect classes of particular heroes, each deriving from the generic kind
// its behaviour builds on. Their own hooks come with the hero effects; until then each acts as its
// generic kind.

#include "battle/skills/effects/SkillFX_Kinds.h"
#include "battle/skills/hero_effects/SkillFX_EVILPET.h"
#include "battle/skills/hero_effects/SkillFX_Hero_BuffChoices.h"
#include "battle/skills/hero_effects/SkillFX_Hero_BuffRecipients.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Cleanses.h"
#include "battle/skills/hero_effects/SkillFX_Hero_ExtraHits.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Heals.h"
#include "battle/skills/hero_effects/SkillFX_Hero_HitModifiers.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Mana.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Reactions.h"

// Base first: a hero class that derives from another hero class comes after it.
#define ZK_SKILLFX_HERO_CLASSES(X) \
  X(SkillFX_HIGHELF_1_FX1, SkillFX_Tick) \
  X(SkillFX_PIRATE_1_FX1, SkillFX_Tick) \
  X(SkillFX_FLOWER_1_FX1, SkillFX_Tick) \
  X(SkillFX_MIDDLE_2_FX1, SkillFX_Spawn) \
  X(SkillFX_FOXY_4_FX1, SkillFX_Base) \
  X(SkillFX_MIKO_1_FX1, SkillFX_Base) \
  X(SkillFX_AKIMBO_0_FX1, SkillFX_Attack) \
  X(SkillFX_AKIMBO_1_FX1, SkillFX_Attack) \
  X(SkillFX_AKIMBO_1_FX2, SkillFX_Base) \
  X(SkillFX_DEATHSCYTHE_2_FX1, SkillFX_Tick_Follow) \
  X(SkillFX_Sabre_1_FX1, SkillFX_Attack) \
  X(SkillFX_SABRE_4_FX1, SkillFX_Base) \
  X(SkillFX_SABRE_5_FX1, SkillFX_Attack) \
  X(SkillFX_FLORA_1_FX1, SkillFX_Tick) \
  X(SkillFX_FLORA_2_FX1, SkillFX_Tick) \
  X(SkillFX_MIDNIGHT_1_FX1, SkillFX_Warp) \
  X(SkillFX_MIDNIGHT_2_FX1, SkillFX_Warp) \
  X(SkillFX_MIDNIGHT_3_FX1, SkillFX_Tick) \
  X(SkillFX_DARKTEMPLAR_1_FX1, SkillFX_Attack) \
  X(SkillFX_DARKTEMPLAR_3_FX1, SkillFX_Attack) \
  X(SkillFX_JACKRABBIT_3_FX1, SkillFX_AddHP_Ratio)

ZK_SKILLFX_HERO_CLASSES(ZK_SKILLFX_CLASS)
