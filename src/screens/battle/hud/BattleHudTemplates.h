#pragma once
// The battle HUD's window templates, built in code: "UI/Popup/<class>" of the pause popup, the
// guild-war options and the battle HUD window, with their window classes.

namespace BattleHudTemplates {

void Register();

}  // namespace BattleHudTemplates
