#pragma once
// A reward box of the guild boss, dropped at a reward step and collected by touch. Its landing
// point and fall are presentation (engine random numbers, never the battle's).

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/canvas.h"

class BossDropItem : public engine::Component {
 public:
  enum class ItemState : int32_t { NONE = 0, DROP = 1, WAIT = 2, GET = 3 };

  ItemState CurrentItemState = ItemState::NONE;
  int32_t RewardStep = 0;
  int32_t InitCount = 0;

  void Init(int32_t rewardStep) {
    RewardStep = rewardStep;
    CurrentItemState = ItemState::DROP;
    ++InitCount;
  }
  engine::ui::Vec2 GetPosition() const;
  // The box is collected.
  void ChangeToGetRewardState() { CurrentItemState = ItemState::GET; }
};
