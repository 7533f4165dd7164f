#pragma once
// What the hero managers install below them when the client starts: their steps of the first
// data after login (the roster and book, the relation states, the rentals and the mercenary
// battles left, the resonance mode, crystals and shared level, the owned and worn skins, the
// ability groups and free rolls used), the abilities' day change, the roster and the resonance
// slots the account's helpers read, and the heroes and skins a reward bag gives.

namespace HeroServices {

void Install();

}  // namespace HeroServices
