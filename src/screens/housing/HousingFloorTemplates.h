#pragma once
// The templates of the floors, built in code: a floor button with its four looks, spinner and
// label, and the floor-opening and opening-progress popups.

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"

class HousingFloorButton;

namespace HousingFloorTemplates {

inline constexpr engine::ui::Vec2 kButtonSize{160, 80};

// A floor button "Floor" at pos under the parent; a click calls its OnClickButton.
HousingFloorButton* BuildFloorButton(engine::SceneObject& parent, engine::ui::Vec2 pos);
// The same parts on `root` itself, sized kButtonSize (a list row's template).
HousingFloorButton* BuildFloorButtonOn(engine::SceneObject& root);
// "UI/Popup/HousingFloorOpenPopup" and "UI/Popup/HousingFloorProcessingPopup".
void Register();

}  // namespace HousingFloorTemplates
