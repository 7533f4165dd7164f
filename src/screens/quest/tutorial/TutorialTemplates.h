#pragma once
// The tutorial screens' templates, built in code and registered under their names: the window
// ("TutorialWindow"), the left and right dialogs, the fade-out and the hero grade popup. The
// tutorial bundle names them (a bundle entry's text is the builder's name); without the bundle
// the builder of the same name is used. Also the copiers a highlight copy of a control needs.

#include <string>

#include "engine/core/scene_object.h"

namespace TutorialTemplates {

// Registers the builders, the hero grade popup's window class and the highlight copiers.
void Register();
// The template `name` of the tutorial bundle (or the builder of that name) made under parent,
// named exactly so, with a reset local transform; none for a name that names nothing.
engine::SceneObject* InstantiateTutorialTemplate(const std::string& name,
                                                 engine::SceneObject* parent);
// A step's template from the popup bundle (or the builder of that name) under parent; none when
// it names nothing.
engine::SceneObject* InstantiateStepTemplate(const std::string& name, engine::SceneObject& parent);

}  // namespace TutorialTemplates
