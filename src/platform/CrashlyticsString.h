#pragma once
// The log lines and custom keys of the crash report; each text equals its name.

namespace CrashlyticsString {

inline constexpr const char* Login = "Login";
inline constexpr const char* Logout = "Logout";
inline constexpr const char* Conversion = "Conversion";
inline constexpr const char* MainScene = "MainScene";
inline constexpr const char* MazeScene = "MazeScene";
inline constexpr const char* BattleScene = "BattleScene";
inline constexpr const char* DungeonScene = "DungeonScene";
inline constexpr const char* UserUID = "UserUID";
inline constexpr const char* LoginPlatform = "LoginPlatform";
inline constexpr const char* UserName = "UserName";

}  // namespace CrashlyticsString
