#pragma once
// What the dungeon screens' tests share: the dungeon manager's fixture (a logged-in player against
// the loopback game server with the dungeon tables) with the window manager, the common popups,
// the UI sounds and the dungeon's popups registered (the battle tile's popup as the tiles' window).

#include <gtest/gtest.h>

#include "../../content/dungeon/DungeonFixture.h"
#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "screens/dungeon/ClearPopup.h"
#include "screens/dungeon/ConditionBattleInfomationPopup.h"
#include "screens/dungeon/ConditionHeroListPopup.h"
#include "screens/dungeon/DungeonFunction.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "support/AudioClips.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"
#include "ui/windows/UIScreenEffect.h"

namespace dungeontest {

class DungeonScreenTest : public DungeonRequests {
 protected:
  DungeonScreenTest();
  ~DungeonScreenTest() override;

  void SetUp() override;
  void TearDown() override;
};

}  // namespace dungeontest
