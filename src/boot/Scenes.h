#pragma once
// The scenes the client is built from. Each builder creates the objects of its scene.

#include "engine/core/scene.h"

namespace Scenes {

// "Logo", the first scene (with the game manager) and "ReStart", the restart scene.
void Register(engine::SceneRegistry& registry);

}  // namespace Scenes
