#pragma once
// The battle's seeded generator is the core's (core/SeededRandom.h), under the battle's name.

#include "core/SeededRandom.h"

namespace Battle {

using BattleRandom = ::SeededRandom;

}  // namespace Battle
