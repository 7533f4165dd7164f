#pragma once
// The battle HUD's window templates, built in code: "UI/Popup/<class>" of the pause popup, the
// guild-war options, the faction-buff information and the battle HUD window, with their window
// classes; the faction-buff icons open the information popup.

namespace BattleHudTemplates {

void Register();

}  // namespace BattleHudTemplates
