#pragma once
// Music and sound names, default volumes and the lobby's season music.

#include <cstdint>
#include <string>
#include <string_view>

namespace DefineAudio {

// Default volumes.
inline constexpr float DEFAULT_BGM = 0.75f;
inline constexpr float DEFAULT_SFX = 1.0f;

// Music.
inline constexpr std::string_view BGM_LOBBY = "Lobby";
inline constexpr std::string_view BGM_BATTLE = "Battle";
inline constexpr std::string_view BGM_GUILDBATTLE = "GuildWar";
inline constexpr std::string_view BGM_TUTORIAL = "Tutorial";
inline constexpr std::string_view BGM_DUNGEON = "Dungeon";
inline constexpr std::string_view BGM_RACE = "Race";
inline constexpr std::string_view BGM_WORLDBOSS = "WorldBoss";
inline constexpr std::string_view BGM_PVERANK = "PvERanking";
inline constexpr std::string_view BGM_STAGE_CLEAR = "Stage_Clear";

// Guild-battle kill announcements.
inline constexpr std::string_view GUILDBATTLE_DOUBLEKILL = "DoubleKill";
inline constexpr std::string_view GUILDBATTLE_TRIPLEKILL = "TripleKill";
inline constexpr std::string_view GUILDBATTLE_QUADRAKILL = "QuadraKill";
inline constexpr std::string_view GUILDBATTLE_PENTAKILL = "PentaKill";
inline constexpr std::string_view GUILDBATTLE_LEGENDARYKILL = "LegendaryKill";

// Unit and world-boss sounds.
inline constexpr std::string_view BREEZE_ULT_SONG = "50_ULT_SONG";
inline constexpr std::string_view WORLDBOSS_1_APPEAR_1 = "WORLDBOSS_1_APPEAR_1";
inline constexpr std::string_view WORLDBOSS_1_APPEAR_PRODUCTION_1 =
    "WORLDBOSS_1_APPEAR_PRODUCTION_1";
inline constexpr std::string_view WORLDBOSS_1_DEFEAT_1 = "WORLDBOSS_1_DEFEAT_1";
inline constexpr std::string_view WORLDBOSS_1_WIN_1 = "WORLDBOSS_1_WIN_1";
inline constexpr std::string_view WORLDBOSS_1_ULT_1 = "WORLDBOSS_1_ULT_1";
inline constexpr std::string_view WORLDBOSS_ULT_NIDDLE_EXP = "Hit_Expls";

// The lobby's season theme from the configuration value "Background.Theme", read afresh on every
// call: -1 without the value; otherwise, ignoring letter case, 1 "spring", 2 "summer", 3 "fall",
// 4 "winter", 5 "1st", and 0 for any other text.
int32_t GetThemeIndex();

// The lobby music of the season theme: "Main_Summer", "Main_Fall" or "Main_Winter" for themes 2
// to 4, BGM_LOBBY for every other theme (spring, "1st" and no theme included).
std::string GetBGM();

}  // namespace DefineAudio
