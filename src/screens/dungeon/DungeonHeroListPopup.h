#pragma once
// The dungeon's party list: the condition list's rows with the dungeon's marks, a jailed hero
// frozen and a hero held by an element wall locked.

#include <cstdint>

#include "screens/dungeon/ConditionHeroListPopup.h"

class DungeonHeroListPopup : public ConditionHeroListPopup {
 public:
  void HandleScrollContent(int32_t index, HeroSlotMaze* slot) override;
  static void Register();
};
