#pragma once
// The result popups' window templates, built in code ("UI/Popup/<class>"), and the opening of a
// result popup by its class and initialization names with a finish reply, as the battle's end
// asks for it (the battle cannot name the popup classes).

#include <string>

#include "battle/BattleResultServices.h"
#include "engine/core/scene_object.h"

class ResultPopupBase;

namespace ResultPopupTemplates {

// Registers the templates and the window classes; the title clips "in" and "idle" come with the
// layouts' own skeleton.
void Register();

// Shows the popup on the Front layer and calls the initialization with the reply's record: the
// reward bag of the mode's reply, the ranked PvE's scores first. A missing record or one of
// another kind shows the frame without rewards or scores and logs a data fault. False for an
// unknown popup or initialization.
bool Show(const std::string& popup, const std::string& operation,
          const BattleResultServices::FinishReply* reply);

// The frame every result popup shares on the root, for a popup whose template is built with its
// own screens: the win and lose groups with their titles and celebration, the reward list, the
// quest summary and the retry, next and statistics buttons. Answers the frame.
engine::SceneObject* BuildFrame(engine::SceneObject& root, ResultPopupBase* popup);

}  // namespace ResultPopupTemplates
