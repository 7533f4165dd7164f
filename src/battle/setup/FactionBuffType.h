#pragma once
// Which line-up a faction-buff list is for: the first ally team, the second ally team (world
// boss) and the enemies. The battle's icon rows and the UI's faction-buff marks share it.

#include <cstdint>

namespace Helper_FactionBuff {
enum class FactionBuffType : int32_t { Ally = 0, Ally2 = 1, Enemy = 2 };
}  // namespace Helper_FactionBuff
