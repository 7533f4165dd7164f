#pragma once
// The scenes the client is built from. Each builder creates the objects of its scene.

#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace Scenes {

// "Logo", the first scene (with the game manager) and "ReStart", the restart scene.
void Register(engine::SceneRegistry& registry);

// "Main", the lobby scene, "Battle", the battle scene with its initializer and spawn points,
// "Maze", the labyrinth's scene (its board is a window of the Front layer), and "Dungeon", the
// dungeon's scene (its camera, the dungeon screen a window of the Front layer), of the scenes
// bundle, until they bring their own.
void RegisterLobby(engine::SceneRegistry& registry);

// The application's scenes in list order: a scene task's index entry names its place here.
const std::vector<std::string>& BuildList();

}  // namespace Scenes
