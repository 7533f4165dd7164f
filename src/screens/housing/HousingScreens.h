#pragma once
// What the housing screens install for the housing manager and the lobby: the steps of leaving a
// visit that belong to the screens (the back sound, the way back to the own house inside the
// housing popup, the popup's close) and the lobby's housing entry request.

namespace HousingScreens {

// The window keys the steps of leaving a visit look for.
inline constexpr const char* kHousingPopup = "HousingPopup";
inline constexpr const char* kHistoryPopup = "HousingHistoryPopup";

void InstallHooks();
// The dots' questions of the furniture draw's price and the likes, the likes dot's refresh, the
// hooks above, the house popup, the furniture shop and upgrade popups, and the equipment slots'
// furniture experience.
void Install();

}  // namespace HousingScreens
