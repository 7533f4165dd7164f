#pragma once
// The server region popup, opened from the player options: one row per game-server region
// (ASIA1, ASIA2, NORTHAMERICA, EUROPE, as many as it has rows), each leading to a restart in
// its region. Its hooks do nothing and its close action hides it.

#include <vector>

#include "profile/RegionSelectEntity.h"
#include "ui/popups/PopupBase.h"

class RegionSelectPopup : public PopupBase {
 public:
  std::vector<engine::Ref<RegionSelectEntity>> m_liSelectEntity;

  // Initializes row (region - 1) of each region that has a row, with the label key
  // "ui_localize_server_local_" + the region's name in lower case.
  void InitializePopup();

  // Registers the template "UI/Popup/RegionSelectPopup" (four rows) and the window.
  static void Register();
};
