#pragma once
// The quest groups (the quest table's Group column names one); a group's name is also the detail of
// its all-clear log.

#include <cstdint>

#include "engine/base/enum.h"

// clang-format off
#define ZK_ENUM_QuestGroupType(X)                                                               \
  X(None, 0) X(STAGE, 1) X(TOWER, 2) X(FIRE, 3) X(WIND, 4) X(NATURE, 5) X(WATER, 6) X(DAILY, 7) \
  X(WEEKLY, 8) X(MAIN, 9) X(DAILYEVENT, 10) X(HARDMODE, 11) X(End, 12)
// clang-format on
ENGINE_ENUM(QuestGroupType, int32_t, ZK_ENUM_QuestGroupType)
