/*
 * Holds compile-time constants: volume levels as floats, and the names of tracks and sounds as
 * views of string literals, which stay valid for the whole run. The names are plain text, so the
 * compiler cannot notice a misspelt or renamed one.
 */
#pragma once
// Music and sound names and default volumes. The lobby's season music, which reads the
// configuration table, is in battle/presentation/AudioTheme.h.

#include <string_view>

namespace DefineAudio {

// Default volumes.
inline constexpr float DEFAULT_BGM = 0.75f;
// Option_Sound does not read these two defaults: for an absent key it returns its own 1.0, so a
// change here leaves that fallback as it is.
inline constexpr float DEFAULT_SFX = 1.0f;

// Music.
inline constexpr std::string_view BGM_LOBBY = "Lobby";
inline constexpr std::string_view BGM_BATTLE = "Battle";
// The text can differ from the constant's name, as here and in BGM_PVERANK, so search for both
// when renaming a track.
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

}  // namespace DefineAudio
