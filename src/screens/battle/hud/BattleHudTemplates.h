#pragma once
// The battle HUD's window templates, built in code: "UI/Popup/<class>" of the pause popup, the
// guild-war options, the faction-buff information and the battle HUD window, with their window
// classes; the faction-buff icons open the information popup.

#include "engine/ui/canvas.h"

class BuffIconSpread;
namespace engine {
class SceneObject;
}

namespace BattleHudTemplates {

void Register();
// A faction-buff icon row of five icons (each opens the information popup) under `parent`.
BuffIconSpread* BuffRow(engine::SceneObject& parent, const char* name, engine::ui::Vec2 pos);

}  // namespace BattleHudTemplates
