#pragma once
// The popups the publisher layer opens: message boxes, the quit box, toasts and the loading
// mark. By default they are the window manager's common popups; tests install a recording
// stand-in (RecordingDravUi) to read what was shown and answer the boxes.

#include <functional>
#include <string>
#include <vector>

#include "ui/windows/GuiManager.h"

class DravUi {
 public:
  using ELayerType = GuiManager::ELayerType;
  virtual ~DravUi() = default;

  virtual void ShowMessageBox(ELayerType layer, std::function<void(bool)> onAction, bool isYesNo,
                              bool isBgExit, std::vector<std::string> texts) = 0;
  // A one-button box whose confirmation quits the application.
  virtual void ShowQuitGame(std::vector<std::string> texts) = 0;
  virtual void ShowToastMessage(std::string key, float seconds) = 0;
  virtual void ShowLoading(bool isShow, bool isView) = 0;

  // The installed popups, else the window manager's.
  static DravUi& Current();
  // Installs a stand-in; null returns to the window manager's.
  static void Install(DravUi* ui);
};

// The window manager's common popups.
class GuiDravUi final : public DravUi {
 public:
  void ShowMessageBox(ELayerType layer, std::function<void(bool)> onAction, bool isYesNo,
                      bool isBgExit, std::vector<std::string> texts) override;
  void ShowQuitGame(std::vector<std::string> texts) override;
  void ShowToastMessage(std::string key, float seconds) override;
  void ShowLoading(bool isShow, bool isView) override;
};
