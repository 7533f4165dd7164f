#pragma once
// The lobby's season music, chosen by the configuration table's "Background.Theme".

#include <cstdint>
#include <string>

#include "model/DefineAudio.h"

namespace DefineAudio {

// The lobby's season theme from the configuration value "Background.Theme", read afresh on every
// call: -1 without the value; otherwise, ignoring letter case, 1 "spring", 2 "summer", 3 "fall",
// 4 "winter", 5 "1st", and 0 for any other text.
int32_t GetThemeIndex();

// The lobby music of the season theme: "Main_Summer", "Main_Fall" or "Main_Winter" for themes 2
// to 4, BGM_LOBBY for every other theme (spring, "1st" and no theme included).
std::string GetBGM();

}  // namespace DefineAudio
