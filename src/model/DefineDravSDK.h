#pragma once
// Definitions of the publisher SDK layer. For now: the login providers, which the option store
// keeps by name.

#include <cstdint>

#include "engine/base/enum.h"

namespace DRAVSDK::DefineDravSDK {

#define ZK_ENUM_DRAVSDK_DefineDravSDK_DravLoginType(X) \
  X(None, 0) X(Guest, 1) X(Google, 2) X(Facebook, 3) X(Apple, 4) X(End, 5)
ENGINE_ENUM(DravLoginType, int32_t, ZK_ENUM_DRAVSDK_DefineDravSDK_DravLoginType)

}  // namespace DRAVSDK::DefineDravSDK
