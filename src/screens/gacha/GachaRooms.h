#pragma once
// What the attic room and the furniture summon room share: their help (the attic's content help)
// and the parts of their layouts (the currency bar, the lucky hero's figure with the markers of
// the one-draw and the multi-draw box, the help and rates buttons and the back button).

#include <functional>

#include "engine/core/scene_object.h"

class AtlasImage;
class CurrencyTopWindow;
class GachaCharacter;

namespace GachaRooms {

// CommonStoryPopup on the Front layer with the content help of the attic (HighGacha).
void OpenHelp();

struct Parts {
  CurrencyTopWindow* bar = nullptr;
  GachaCharacter* figure = nullptr;
  AtlasImage* percentIcon = nullptr;
};
struct Actions {
  std::function<void()> help, percent, back;
};
// Builds the shared parts under the room's root, their buttons calling the actions.
Parts BuildParts(engine::SceneObject& root, Actions actions);
// The icon of a room button, over its label.
AtlasImage* ButtonIcon(engine::SceneObject& button);

}  // namespace GachaRooms
