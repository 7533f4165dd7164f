#pragma once
// The campaign's two modes.

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_StageDifficult(X) X(Normal, 0) X(Hard, 1)
ENGINE_ENUM(StageDifficult, int32_t, ZK_ENUM_StageDifficult)
