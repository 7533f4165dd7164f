#pragma once
// The kinds of profile decoration in the profile-skin table: icons, frames (PROFILE),
// backgrounds and guild emblem frames (GUILD).

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_ProfileSkinType(X) X(ICON, 0) X(PROFILE, 1) X(BACKGROUND, 2) X(GUILD, 3) X(End, 4)
ENGINE_ENUM(ProfileSkinType, int32_t, ZK_ENUM_ProfileSkinType)
