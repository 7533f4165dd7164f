#pragma once
// The languages the client can show its texts in. The option store keeps the chosen one as its
// number.

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_LocaleLanguageType(X)                                                         \
  X(Unknown, -1) X(English, 0) X(Korean, 1) X(Japanese, 2) X(ChineseSimplified, 3)            \
  X(ChineseTraditional, 4) X(French, 5) X(German, 6) X(Russian, 7) X(Thai, 8) X(Vietnamese, 9) \
  X(Arabic, 10) X(Spanish, 11) X(Indonesian, 12) X(Italian, 13) X(Portuguese, 14)             \
  X(Global, 15) X(End, 16)
// clang-format on
ENGINE_ENUM(LocaleLanguageType, int32_t, ZK_ENUM_LocaleLanguageType)
