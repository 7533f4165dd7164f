#pragma once
// The stand-in for the window manager: it shows nothing and keeps what the game-server client
// asked for, in order, with the action of the box shown last, which a test (or a tool) can run by
// closing the box.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "net/NetworkUi.h"

// Keeps every request in order and the action of the box shown last, without showing anything.
class RecordingNetworkUi final : public NetworkUi {
 public:
  enum class Kind { Loading, MessageBox, Toast, QuitGame, OpenURL, Quit };

  struct Shown {
    Kind kind = Kind::Loading;
    ELayerType layer = ELayerType::Back;  // message boxes
    std::vector<std::string> params;      // message boxes and quit boxes
    std::string text;                     // toasts and addresses
    float duration = 0.0f;                // toasts
    bool isShow = false;                  // loading
    bool isView = false;                  // loading
    bool isYesNo = false;                 // message boxes
  };

  void ShowLoading(bool isShow, bool isView) override {
    Shown s;
    s.kind = Kind::Loading;
    s.isShow = isShow;
    s.isView = isView;
    shown.push_back(std::move(s));
    loadingOpen = isShow;
  }

  void ShowMessageBox(ELayerType eType, std::function<void(bool)> onAction, bool isYesNo,
                      bool /*isBgExit*/, std::vector<std::string> params) override {
    Shown s;
    s.kind = Kind::MessageBox;
    s.layer = eType;
    s.params = std::move(params);
    s.isYesNo = isYesNo;
    shown.push_back(std::move(s));
    boxAction = std::move(onAction);
    boxOpen = true;
  }

  void ShowToastMessage(std::string str, float duration) override {
    Shown s;
    s.kind = Kind::Toast;
    s.text = std::move(str);
    s.duration = duration;
    shown.push_back(std::move(s));
  }

  void ShowQuitGame(std::vector<std::string> params) override {
    Shown s;
    s.kind = Kind::QuitGame;
    s.layer = ELayerType::Front;
    s.params = std::move(params);
    shown.push_back(std::move(s));
    boxAction = [this](bool) { DoQuit(); };
    boxOpen = true;
  }

  void OpenURL(std::string url) override {
    Shown s;
    s.kind = Kind::OpenURL;
    s.text = std::move(url);
    shown.push_back(std::move(s));
  }

  void DoQuit() override {
    Shown s;
    s.kind = Kind::Quit;
    shown.push_back(std::move(s));
  }

  // Closes the box shown last with the answer, running its action; false when none is open.
  bool CloseMessageBox(bool answer = true) {
    if (!boxOpen) return false;
    boxOpen = false;
    std::function<void(bool)> action = std::move(boxAction);
    boxAction = nullptr;
    if (action) action(answer);
    return true;
  }

  // The entries of one kind, in order.
  std::vector<Shown> Of(Kind kind) const {
    std::vector<Shown> out;
    for (const Shown& s : shown) {
      if (s.kind == kind) out.push_back(s);
    }
    return out;
  }

  void Clear() {
    shown.clear();
    boxAction = nullptr;
    boxOpen = false;
    loadingOpen = false;
  }

  std::vector<Shown> shown;
  std::function<void(bool)> boxAction;
  bool boxOpen = false;
  bool loadingOpen = false;
};
