#pragma once
// The kinds of audio tracks: music, effect sounds, voices. Each kind has its own volume.

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_TrackPlayType(X) X(NONE, 0) X(BGM, 1) X(SFX, 2) X(VOICE, 3) X(End, 4)
ENGINE_ENUM(TrackPlayType, int32_t, ZK_ENUM_TrackPlayType)
