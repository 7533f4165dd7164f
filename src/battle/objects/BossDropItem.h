#pragma once
// A reward box of the guild boss, dropped at a reward step and collected by touch. Its landing
// point and fall are presentation (engine random numbers, never the battle's). This base keeps
// the step and the state the controller reads and sets (the headless runner's box); the shown box
// (screens/battle/world/BossDropItem) derives from it and flies and fades on the frame time.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/canvas.h"

class BossDropItemBase : public engine::Component {
 public:
  enum class ItemState : int32_t { NONE = 0, DROP = 1, WAIT = 2, GET = 3 };

  ItemState CurrentItemState = ItemState::NONE;
  int32_t RewardStep = 0;
  int32_t InitCount = 0;

  virtual void Init(int32_t rewardStep) {
    RewardStep = rewardStep;
    CurrentItemState = ItemState::DROP;
    ++InitCount;
  }
  // The world x and y.
  engine::ui::Vec2 GetPosition() const;
  // The box is collected.
  void ChangeToGetRewardState() { CurrentItemState = ItemState::GET; }
};
