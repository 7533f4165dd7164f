/*
 * Registers the campaign's windows and popups and hands the stage map its level-up test, so the
 * map's own code needs no include of the lobby's popup.
 */
#include "screens/campaign/CampaignScreens.h"

#include "screens/campaign/CampainMainWindow.h"
#include "screens/campaign/ChapterStoryPopup.h"
#include "screens/campaign/IdleRewardPopup.h"
#include "screens/campaign/StageInformationPopup.h"
#include "screens/campaign/WorldmapPopup.h"
#include "screens/lobby/LevelupPopup.h"
#include "ui/windows/GuiManager.h"

namespace CampaignScreens {

void Install() {
  StageInformationPopup::Register();
  CampainMainWindow::Register();
  ChapterStoryPopup::Register();
  IdleRewardPopup::Register();
  WorldmapPopup::Register();
  // The stage map's clear waits while the account level-up popup shows.
  CampainMainWindow::LevelUpPopupShown = [] {
    // The quitting test comes first, so Instance() is not reached during shutdown.
    return !GuiManager::IsQuitting() && GuiManager::Instance()->IsShowExistGUI<LevelupPopup>();
  };
}

}  // namespace CampaignScreens
