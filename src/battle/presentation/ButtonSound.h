#pragma once
// The UI sounds, each played from the clip of the same name in the UI sound bundle. None plays
// nothing. The list grows with the screens that play them.

#include <cstdint>

#include "engine/base/enum.h"

#define ZK_ENUM_ButtonSound(X) X(None, 0) X(Btn_Normal, 5)
ENGINE_ENUM(ButtonSound, int32_t, ZK_ENUM_ButtonSound)
