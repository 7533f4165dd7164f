#pragma once
// The statistics popups' templates, built in code, and their registration with the window
// manager: "BattleGraphPopup" (five rows a side), "BattleGraphPopup_WorldBoss" (ten ally rows
// and the boss), "BattleGraphPopup_GuildWar" and its list row.

namespace BattleGraphTemplates {

inline constexpr const char* kGuildWarRow = "UI/Slot/BattleGraphEntity_GuildWar";
void Register();

}  // namespace BattleGraphTemplates
