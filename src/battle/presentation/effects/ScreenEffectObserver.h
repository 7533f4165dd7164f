#pragma once
// The battle units that want the screen dark. The first darkens it and holds it dark; it brightens
// again once the last of them lets go.

#include <vector>

#include "engine/core/object.h"

class CharacterBase;

class ScreenEffectObserver {
 public:
  static ScreenEffectObserver& Instance();

  // Adds the unit once and darkens from the current light, held until undone.
  void IncDarkChange(CharacterBase* occurActor, float intensive, float executeTime);
  // Removes the unit; the last one out undoes the darkening.
  void DecDarkChange(CharacterBase* occurActor);

  // Not owned: weak handles of the units.
  std::vector<engine::Ref<CharacterBase>> pause_occur_list;
};
