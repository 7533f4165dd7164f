#pragma once
// The run game popup's HUD as the run game's controller drives it, recorded: the discrete
// operations as texts in order, the per-step ones as their last value and count.

#include <cstdint>
#include <string>
#include <vector>

#include "screens/minigames/run/RunGameHud.h"

namespace runtest {

// Each discrete call is a text such as "SetLife 3" or "SelectButtons on".
class RecordingRunGameHud : public RunGameHud {
 public:
  explicit RecordingRunGameHud(engine::SceneObject& popup) : popup_(popup) {}
  engine::SceneObject& PopupObject() override { return popup_; }
  void SetLife(int32_t n) override { calls.push_back("SetLife " + std::to_string(n)); }
  void SetTimer(int32_t seconds) override {
    timer = seconds;
    ++timerCalls;
  }
  void UpdateReward() override { ++rewardUpdates; }
  void SetActiveSelectButtons(bool b) override {
    calls.push_back(std::string("SelectButtons ") + (b ? "on" : "off"));
  }
  void TranslateBackground(float x, float y) override {
    backgroundX += x;
    backgroundY += y;
  }
  void SetProgressSlider(float value) override { progress = value; }
  void SetSelectSkeletonGraphic(const ZKShare::Define::SHero& hero) override {
    calls.push_back("Illustration " + std::to_string(hero.tableid));
  }
  void SetActiveUnitSpecs(bool b) override {
    calls.push_back(std::string("UnitStats ") + (b ? "on" : "off"));
  }
  void SetPreviewUnit(int32_t skinId) override {
    calls.push_back("Preview " + std::to_string(skinId));
  }
  void SetActiveLifeParent(bool b) override {
    calls.push_back(std::string("LifeParent ") + (b ? "on" : "off"));
  }

  std::vector<std::string> calls;
  int32_t timer = -1;
  int timerCalls = 0;
  int rewardUpdates = 0;
  float backgroundX = 0, backgroundY = 0;
  float progress = -1;

 private:
  engine::SceneObject& popup_;
};

}  // namespace runtest
