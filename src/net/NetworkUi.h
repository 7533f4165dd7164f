#pragma once
// What the game-server client shows and asks of the application: the loading indicator of its
// requests, the message boxes and toasts of its failure handling, and the two device actions of
// the store box. The window manager implements this; until it exists, RecordingNetworkUi stands
// in for it.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/enum.h"

namespace NetworkUiDefine {

// The canvases a popup can open on, back to front.
#define ZK_ENUM_NetworkUiDefine_ELayerType(X) X(Back, 0) X(Front, 1) X(MostFront, 2)
ENGINE_ENUM(ELayerType, int32_t, ZK_ENUM_NetworkUiDefine_ELayerType)

}  // namespace NetworkUiDefine

class NetworkUi {
 public:
  using ELayerType = NetworkUiDefine::ELayerType;

  virtual ~NetworkUi() = default;

  // With isShow false, hides the loading popup; otherwise opens it on the most-front layer,
  // fully transparent, and when isView is set makes it visible half a second of real time later.
  // One popup serves every request.
  virtual void ShowLoading(bool isShow, bool isView) = 0;
  // Opens the confirm popup on the layer: params[0] is the title key, params[1] the text key
  // (a text that is no key is shown as it is). Closing it calls onAction with the answer. A box
  // opened while one is shown takes its place, with its texts and action.
  virtual void ShowMessageBox(ELayerType eType, std::function<void(bool)> onAction, bool isYesNo,
                              bool isBgExit, std::vector<std::string> params) = 0;
  // Shows the toast with the text for `duration` seconds; a new toast replaces a shown one.
  virtual void ShowToastMessage(std::string str, float duration) = 0;
  // A single-button box on the front layer with the title and text of params, whose closing
  // quits the application.
  virtual void ShowQuitGame(std::vector<std::string> params) = 0;
  // Opens an address in the device's browser or store.
  virtual void OpenURL(std::string url) = 0;
  // Quits the application.
  virtual void DoQuit() = 0;
};
