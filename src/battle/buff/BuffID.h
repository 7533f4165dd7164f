#pragma once
// The buff ids the code applies or asks for by name. Any id of the buff table is a legal value;
// the faction buffs' names are the keys of their texts.

#include <cstdint>

#include "engine/base/enum.h"

namespace Battle {

// clang-format off
#define ZK_ENUM_Battle_BuffID(X)                                                               \
  X(NONE, 0) X(SILENCE_DEMO, 1) X(NOSKILL_STARTHAST, 2) X(NOLESSHP_50, 3) X(BATTLE_END_POSE, 15) \
  X(WORLDBOSS_START, 19)                                                                       \
  X(factionbuff_16, 84) X(factionbuff_20, 85) X(factionbuff_24, 86) X(factionbuff_11, 87)      \
  X(factionbuff_5, 88) X(factionbuff_2, 89) X(factionbuff_12, 90) X(factionbuff_9, 91)         \
  X(factionbuff_6, 92) X(factionbuff_3, 93) X(factionbuff_18, 94) X(factionbuff_22, 95)        \
  X(BULLYGIRL_DEBUFF_LV1, 1021) X(BULLYGIRL_DEBUFF_LV2, 1022) X(BULLYGIRL_DEBUFF_LV4, 1023)    \
  X(SABRE_SP02_SNARE_LV1, 4431) X(SABRE_SP02_SNARE_LV2, 4432) X(SABRE_SP02_SNARE_LV3, 4433)
// clang-format on
ENGINE_ENUM(BuffID, int32_t, ZK_ENUM_Battle_BuffID)

}  // namespace Battle
