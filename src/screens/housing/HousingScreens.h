#pragma once
// What the housing screens install for the housing manager and the lobby: the steps of leaving a
// visit that belong to the screens (the back sound, the way back to the own house inside the
// housing popup, the popup's close) and the lobby's housing entry request.

namespace HousingScreens {

// The window keys the steps of leaving a visit look for.
inline constexpr const char* kHousingPopup = "HousingPopup";
inline constexpr const char* kHistoryPopup = "HousingHistoryPopup";

void InstallHooks();

}  // namespace HousingScreens
