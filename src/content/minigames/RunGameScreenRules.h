#pragma once
// What the run game's screens compute from the run's numbers: the chosen hero's stat bars, the
// play-time text, the key read in a frame, the value of a day's reward limit bar, the amount a
// result slot shows during its count-down, and where the help panel stands.

#include <cstdint>
#include <string>

namespace RunGameScreenRules {

// The three stat bars of a hero's RunLife row, each clamped to 0..1 and computed in single
// precision: speed spans Mov_Spd 2.8 to 3.6, jump runs from 0 at JumpAni_Spd 1.0 to 1 at 0.8 (a
// slower jump animation fills it), invincibility spans Inv_Time 0.9 to 2.3 seconds.
struct SpecBars {
  float speed = 0, jump = 0, invincible = 0;
};
SpecBars SpecBarsOf(float movSpd, float jumpAniSpd, float invTime);

// The play time as minutes and two-digit seconds: 65 → "1:05", 600 → "10:00".
std::string PlayTimeText(int32_t seconds);

// The one action of a frame's keys: Space jumps; otherwise W or the up arrow chooses the upper
// branch; otherwise S or the down arrow the lower one.
enum class KeyAction { None, Jump, Up, Down };
KeyAction KeyActionOf(bool space, bool w, bool upArrow, bool s, bool downArrow);

// A limit bar's amount at `ratio` (0 to 1) of the way from the amount before the run to today's:
// before + (today - before) × ratio truncated toward zero, capped at the daily maximum.
int64_t LimitBarValue(int64_t before, int64_t today, float ratio, int64_t max);

// The amount a result slot shows at step r (2 to 100) of the count-down of an earned amount:
// amount - min(ceil(r × 0.01 × amount), amount), in single precision; 0 at r = 100.
int64_t CountDownAmount(int64_t amount, int32_t r);

// The help panel's offset from the help button: half the panel's width right and half its height
// down, so that its corner sits at the button.
struct Offset {
  float x = 0, y = 0;
};
Offset HelpPanelOffset(float width, float height);

}  // namespace RunGameScreenRules
