#pragma once
// The key text of a voice situation, by which the voice table of a unit is searched.

#include <cstdint>
#include <string>

#include "engine/base/enum.h"

#define ZK_ENUM_SkinKeyType(X) \
  X(NONE, 0) X(GET, 1) X(ULT, 2) X(DEATH, 3) X(ENTRY, 4) X(GREETING, 5) X(TITLE, 6)
ENGINE_ENUM(SkinKeyType, int32_t, ZK_ENUM_SkinKeyType)

namespace Helper_Skin {

// The member name of the situation; the digits of a value without a name.
inline std::string GetSkinKey(SkinKeyType type) { return engine::enum_name(type); }

}  // namespace Helper_Skin
