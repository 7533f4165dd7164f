// The dungeon's services start-up installs: the return from a dungeon to the lobby opens the
// dungeon list filled on the Front layer, and the adventure area's dungeon building has its entry
// request.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "boot/ClientServicesWorld.h"
#include "boot/scenes/LoadTask_SceneChange.h"
#include "boot/scenes/SceneChangeServices.h"
#include "engine/ui/canvas.h"
#include "screens/dungeon/stage/DungeonStagePopup.h"
#include "screens/lobby/LobbySources.h"

namespace {

using ClientDungeonServices = boottest::ClientServicesWorld;

TEST_F(ClientDungeonServices, TheReturnFromADungeonOpensTheFilledListOnTheFrontLayer) {
  SceneChangeServices::OpenedLog.clear();
  LoadTask_DungeonToMain::HandlerShowPopupEvent();
  ASSERT_TRUE(gui->IsShowExistGUI<DungeonStagePopup>());
  auto* list = gui->Find<DungeonStagePopup>();
  EXPECT_EQ(engine::ui::canvas_of(list->object()), gui->FrontCanvas());
  // Filled: at least the teaser row stands in the list.
  EXPECT_GE(list->m_scrollContent->itemCount(), DungeonStagePopup::DUMMY_COUNT);
  EXPECT_EQ(std::count(SceneChangeServices::OpenedLog.begin(),
                       SceneChangeServices::OpenedLog.end(), "DungeonStagePopup::InitPopup"),
            0);
  EXPECT_TRUE(LobbySources::DungeonEnter);
  gui->Hide<DungeonStagePopup>();
  SceneChangeServices::Reset();
}

}  // namespace
