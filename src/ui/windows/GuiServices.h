#pragma once
// The window manager behind the narrow interfaces that lower layers own: the network client's
// boxes, toasts, loading indicator and store page (NetworkUi) and the game data's table error
// boxes (GameDataUi). Start-up installs these, so the lower layers never include the UI.

#include "net/NetworkUi.h"
#include "tables/GameDataManager.h"

class GuiNetworkUi final : public NetworkUi {
 public:
  void ShowLoading(bool isShow, bool isView) override;
  void ShowMessageBox(ELayerType eType, std::function<void(bool)> onAction, bool isYesNo,
                      bool isBgExit, std::vector<std::string> params) override;
  void ShowToastMessage(std::string str, float duration) override;
  void ShowQuitGame(std::vector<std::string> params) override;
  void OpenURL(std::string url) override;
  void DoQuit() override;
};

class GuiGameDataUi final : public GameDataUi {
 public:
  void ShowMessageBox(ELayerType eType, std::function<void(bool)> onAction, bool isYesNo,
                      bool isBgExit, std::vector<std::string> params) override;
};

namespace GuiServices {
// Installs both into the network client and the game data manager.
void Install();
}  // namespace GuiServices
