/*
 * Turns run numbers into what the screens show, each function depending on its arguments alone.
 */
#include "content/minigames/RunGameScreenRules.h"

#include <algorithm>
#include <cmath>

namespace RunGameScreenRules {

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

SpecBars SpecBarsOf(float movSpd, float jumpAniSpd, float invTime) {
  SpecBars bars;
  bars.speed = Clamp01((movSpd - 2.8f) / 0.79999995f);
  // The divisor is negative because a smaller value is better: 0.9 gives -0.5 + 1, a half-filled
  // bar.
  bars.jump = Clamp01((jumpAniSpd - 0.8f) / -0.19999999f + 1.0f);
  bars.invincible = Clamp01((invTime - 0.9f) / 1.4f);
  return bars;
}

std::string PlayTimeText(int32_t seconds) {
  const int32_t m = seconds / 60;
  const int32_t s = seconds % 60;
  return std::to_string(m) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

KeyAction KeyActionOf(bool space, bool w, bool upArrow, bool s, bool downArrow) {
  if (space) return KeyAction::Jump;
  if (w || upArrow) return KeyAction::Up;
  if (s || downArrow) return KeyAction::Down;
  return KeyAction::None;
}

int64_t LimitBarValue(int64_t before, int64_t today, float ratio, int64_t max) {
  const float moved = static_cast<float>(today - before) * ratio;
  // From 100 to 151 at ratio 0.5 the move is 25.5, cut to 25, so the bar shows 125.
  const int64_t value = before + static_cast<int64_t>(std::trunc(moved));
  return std::min(value, max);
}

int64_t CountDownAmount(int64_t amount, int32_t r) {
  const float part = static_cast<float>(r) * 0.01f * static_cast<float>(amount);
  // Rounding up makes small amounts move early: 50 at r = 3 loses 1.5, taken as 2, and shows 48.
  // The minimum keeps float rounding from taking more than the amount.
  const auto taken = std::min(static_cast<int64_t>(std::ceil(part)), amount);
  return amount - taken;
}

Offset HelpPanelOffset(float width, float height) { return {width * 0.5f, -height * 0.5f}; }

}  // namespace RunGameScreenRules
