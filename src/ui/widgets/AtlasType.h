#pragma once
// The sprite atlases of the screens; a value's name is its atlas's asset name.

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_AtlasType(X)                                                                     \
  X(NONE, 0) X(UICOMMON, 1) X(UIICON, 2) X(UIMAIN, 3) X(UIUNIT, 4) X(UIBATTLE, 5) X(UIILLUST, 6) \
  X(UIRESDEFAULT, 7) X(TUTORIAL, 8) X(UIEQUIPMENT, 9) X(UISKILLICON, 10) X(UISUMMON, 11)         \
  X(UIASCENT, 12) X(UISTRENGTHEN, 13) X(UITOWER, 14) X(UICASHSHOP, 15) X(UIMAZE, 16)             \
  X(UIRESONATING, 17) X(UIGUILD, 18) X(UIDECORATEPROFILEBACKGROUND, 19)                          \
  X(UIDECORATEPROFILEFRAME, 20) X(UICHATICON, 21) X(UITILE, 22) X(UIDUNGEON, 23)                 \
  X(UIARTIFACT, 24) X(UISKINROOM, 25) X(DISABLED, 26) X(UIRANKINGBOARD, 27) X(UIWORLDBOSS, 28)   \
  X(UIPVERANK, 29) X(UIHOUSING, 30) X(UIABILITY, 31) X(UIEVENT, 32) X(UIADS, 33) X(End, 34)
// clang-format on
ENGINE_ENUM(AtlasType, int32_t, ZK_ENUM_AtlasType)
