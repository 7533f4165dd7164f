#pragma once
// What the run game's controller (RunGameManager) asks of the run game popup that drives it, and
// of the windows around it. The popup implements RunGameHud and hands itself to
// RunGameManager::Initialize; the popup's restart and the result popup are reached through
// RunGameWindows, which the run game's screens install. Until they are installed the restart and
// the result popup do nothing.

#include <cstdint>

#include "engine/core/hook.h"
#include "model/define/HeroRecords.h"

namespace engine {
class SceneObject;
}

class RunGameHud {
 public:
  virtual ~RunGameHud() = default;
  // The popup's object: the track root and the runner hang under it.
  virtual engine::SceneObject& PopupObject() = 0;
  // The first n life icons of the HUD and of the stat panel shown, the others hidden.
  virtual void SetLife(int32_t n) = 0;
  // The play time, in whole seconds.
  virtual void SetTimer(int32_t seconds) = 0;
  // The pickup row and the score refreshed from the controller's counts.
  virtual void UpdateReward() = 0;
  // The branch buttons (up and down) shown and the jump button hidden, or the other way round.
  virtual void SetActiveSelectButtons(bool b) = 0;
  // Scrolls the background by (x, y).
  virtual void TranslateBackground(float x, float y) = 0;
  // The progress bar (m_ProgressSlider) at value, 0 at the start tile and 1 at the last one.
  virtual void SetProgressSlider(float value) = 0;
  // The chosen hero's illustration, its stat panel and its running preview.
  virtual void SetSelectSkeletonGraphic(const ZKShare::Define::SHero& hero) = 0;
  virtual void SetActiveUnitSpecs(bool b) = 0;
  virtual void SetPreviewUnit(int32_t skinId) = 0;
  // The life group, shown when the run starts.
  virtual void SetActiveLifeParent(bool b) = 0;
};

namespace RunGameWindows {

// The run game popup hidden through the window manager and left (its OnExit, which ends the
// game), then shown again on the Front layer and initialized: a new track and the hero choice.
inline engine::Hook<void()> Restart{"RunGameWindows::Restart"};
// The result popup (RunGameRewardPopup) shown on the Front layer and initialized with the win
// flag.
inline engine::Hook<void(bool win)> ShowRewardPopup{"RunGameWindows::ShowRewardPopup"};

}  // namespace RunGameWindows
