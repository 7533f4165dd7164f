#pragma once
// The hero effects: the effect classes of particular heroes, each deriving from the generic kind
// its behaviour builds on. Their own hooks come with the hero effects; until then each acts as its
// generic kind.

#include "battle/skills/effects/SkillFX_Kinds.h"
#include "battle/skills/hero_effects/SkillFX_EVILPET.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Cleanses.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Fields.h"
#include "battle/skills/hero_effects/SkillFX_Hero_ExtraHits.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Heals.h"
#include "battle/skills/hero_effects/SkillFX_Hero_HitModifiers.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Moves.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Summons.h"
#include "battle/skills/hero_effects/SkillFX_Hero_Tracked.h"

// Base first: a hero class that derives from another hero class comes after it.
#define ZK_SKILLFX_HERO_CLASSES(X) \
  X(SkillFX_SKYBLUE_1_FX1, SkillFX_Tick) \
  X(SkillFX_HIGHELF_4_FX1, SkillFX_Buff) \
  X(SkillFX_BULLYGIRL_3_FX1, SkillFX_Attack) \
  X(SkillFX_BULLYGIRL_4_FX1, SkillFX_Base) \
  X(SkillFX_BLACKSMITH_2_FX1, SkillFX_Attack) \
  X(SkillFX_GAMBLER_4_FX1, SkillFX_Base) \
  X(SkillFX_BABA_3_FX1, SkillFX_Base) \
  X(SkillFX_CRUSADER_2_FX1, SkillFX_Attack) \
  X(SkillFX_CRUSADER_4_FX1, SkillFX_Base) \
  X(SkillFX_Jungle_1_FX1, SkillFX_Attack) \
  X(SkillFX_DARKELF_SIG, SkillFX_Base) \
  X(SkillFX_NUN_2_FX1, SkillFX_Attack) \
  X(SkillFX_ICE_4_FX1, SkillFX_Base) \
  X(SkillFX_FIANCE_3_FX1, SkillFX_Buff) \
  X(SkillFX_Queen_1_FX2, SkillFX_Base) \
  X(SkillFX_GDRAGON_2_FX2, SkillFX_Buff) \
  X(SkillFX_GDRAGON_3_FX1, SkillFX_Attack) \
  X(SkillFX_GDRAGON_4_FX1, SkillFX_Base) \
  X(SkillFX_DUALCROSS_4_FX1, SkillFX_Base) \
  X(SkillFX_AKIMBO_SIG_FX1, SkillFX_Buff) \
  X(SkillFX_SUGAR_1_FX1, SkillFX_AddMP) \
  X(SkillFX_GUITAR_2_FX1, SkillFX_Buff) \
  X(SkillFX_GUITAR_4_FX1, SkillFX_Buff) \
  X(SkillFX_HARP_3_FX1, SkillFX_Base) \
  X(SkillFX_CLERIC_2_FX1, SkillFX_Attack) \
  X(SkillFX_PAJAMA_1_FX4, SkillFX_Attack) \
  X(SkillFX_LAMPLIGHT_2_FX1, SkillFX_Attack) \
  X(SkillFX_TAILOR_3_FX1, SkillFX_Base) \
  X(SkillFX_TAILOR_SIG_FX1, SkillFX_Base) \
  X(SkillFX_SHAMAN_4_FX1, SkillFX_Attack_AddMP) \
  X(SkillFX_LAMPLIGHT_2_FX2, SkillFX_LAMPLIGHT_2_FX1)

ZK_SKILLFX_HERO_CLASSES(ZK_SKILLFX_CLASS)
