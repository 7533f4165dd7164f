/*
 * Fills a region row and, after a yes in the message box, stores its region and restarts the game.
 */
#include "profile/RegionSelectEntity.h"

#include "core/GameRestart.h"
#include "model/DataStorage/Option_Game.h"
#include "net/GameServer.h"
#include "ui/popups/PopupTemplates.h"
#include "ui/windows/GuiManager.h"

void RegionSelectEntity::InitializeEntity(std::string nameKey, ServerRegion region) {
  eRegion = region;
  url = GameServer::GetRegionServerURL(region);
  if (LocalizeString* label = m_ServerName.get()) label->SetLocaleKey(std::move(nameKey));
  if (AtlasImage* back = m_BackImage.get()) {
    // Compared once, while the row is filled; a later change of the stored region does not repaint
    // it.
    const bool stored = region == DataStorage::Option_Game::LoadUserRegion();
    back->SetImageName(stored ? kBackImageStored : kBackImage);
  }
}

void RegionSelectEntity::OnClick_Button() {
  PopupTemplates::PlayUiSound(ButtonSound::Btn_Tap);
  // Copied so that the box's answer does not depend on this row still existing.
  const ServerRegion region = eRegion;
  GuiManager::Instance()->ShowMessageBox(
      GuiManagerDefine::ELayerType::Front,
      [region](bool yes) {
        if (!yes) return;
        // Stored before the restart is requested, so that the new run finds it.
        GameServer::SaveUserRegionServer(region);
        GameRestart::Request();
      },
      true, true,
      {"ui_localize_server_local_area_change", "ui_localize_server_local_area_change_desc"});
}
