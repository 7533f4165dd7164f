#pragma once
// What a training room step raises: a battle stat (Status) or an idle gain of a currency (Auto).
// The training room table names these in its StepType column; other texts read as Status.

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_TrainningStatusType(X) X(Status, 0) X(Auto, 1)
ENGINE_ENUM(TrainningStatusType, int32_t, ZK_ENUM_TrainningStatusType)
