#pragma once
// What the labyrinth manager asks of the screens above it: the square popups, the mate popup, the
// toasts and sounds of a heal and a revival, and the refresh of the party's list popup (MazeUi,
// installed by the labyrinth screens; tests use RecordingMazeUi); and the events the screens and
// the scene router raise for it: the board's finish effect has ended (MazeWindow::
// OnEndFinishEffect) and a scene change has ended (GameSceneManager::OnEventChangedSceneEnd,
// relayed by start-up). Without a MazeUi no popup opens and no toast or sound plays.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/signal.h"

class MazeUi {
 public:
  // A square popup on the Front layer: its title and text keys, the confirm handler, no cancel
  // button and the percentage it shows.
  struct TilePopup {
    std::string title;
    std::string text;
    std::function<void(bool)> confirm;
    std::string param;
  };
  virtual ~MazeUi() = default;
  // MazePopup on the Front layer.
  virtual void OpenMazePopup(TilePopup popup) = 0;
  // MazeMatePopup on the Front layer, initialized.
  virtual void OpenMazeMatePopup() = 0;
  virtual void ShowToast(std::string key, float seconds, std::string param) = 0;
  // A unit sound on the effects track.
  virtual void PlayUnitSound(std::string name) = 0;
  // MazeHeroListPopup, when open, is initialized again.
  virtual void RefreshHeroListPopup() = 0;
};

namespace MazeHooks {

// MazeWindow::OnEndFinishEffect: the board's finish effect ended.
inline engine::Signal<> OnEndFinishEffect;
// GameSceneManager::OnEventChangedSceneEnd, raised again here by start-up.
inline engine::Signal<> OnChangedSceneEnd;

}  // namespace MazeHooks
